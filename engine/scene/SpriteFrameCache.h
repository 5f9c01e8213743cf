#pragma once
// Frames by name, loaded from sheets. A sheet "<base>.plist" is an XML property list:
//   frames   dict name -> dict with "frame" (or "textureRect") "{{x,y},{w,h}}", optional
//            "rotated" (must be false) — or format-0 keys x, y, width, height;
//   metadata dict with "textureFileName" (or "realTextureFileName"), relative to the sheet's folder.
// The sheet's texture is loaded through TextureCache and also keyed "<base>.pvr.ccz" (a named
// ".pvr.ccz"/".pvr" file that does not exist is looked for as ".png"; the format of the bytes is
// detected, whatever the extension). Loading a
// sheet twice is harmless; removing a sheet removes exactly the frames it added (later sheets that
// reused a name own that name).
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class SpriteFrame;

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // False (logged, nothing added) when the sheet or its texture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Same with a given texture file instead of the sheet's metadata.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void removeSpriteFramesFromFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Retains; replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // Borrowed; null when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t getSpriteFrameCount() const { return mFrames.size(); }

    ~SpriteFrameCache();

  private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plist, const std::string* textureFile);

    std::unordered_map<std::string, SpriteFrame*> mFrames;              // retained
    std::unordered_map<std::string, std::string> mOwner;                // frame name -> sheet
    std::unordered_map<std::string, std::vector<std::string>> mSheets;  // sheet -> frame names
};

}  // namespace eng
