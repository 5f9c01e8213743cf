#pragma once
// Textures by key. A file's key is the name it was loaded by; lookups also match by full path, so
// two names of one file share one texture. Aliases add more keys for the same texture: a sheet
// "<base>.plist" registers its texture under "<base>.pvr.ccz" too, whatever the file is called.
// The cache retains its textures; removing a key drops the cache's reference only, so sprites
// still using the texture keep it.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture2D;

class TextureCache {
  public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // Loads (or finds) a texture by file name. Borrowed; null when missing or undecodable.
    Texture2D* addImage(const std::string& file);
    // Decodes encoded bytes under `key` (a key already present returns the cached texture).
    // The bytes are kept for reloadAllTextures. Borrowed; null on failure.
    Texture2D* addImageFromMemory(const std::string& key, const uint8_t* bytes, size_t size);
    Texture2D* addImageFromMemory(const std::string& key, const std::vector<uint8_t>& bytes) {
        return addImageFromMemory(key, bytes.data(), bytes.size());
    }
    // Makes `alias` one more key of the texture cached under `key`. False when `key` is unknown.
    bool addAlias(const std::string& alias, const std::string& key);

    // Borrowed; null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Removes the entry the key (or alias) names, with all its keys. Unknown keys do nothing.
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Removes entries only the cache still holds.
    void removeUnusedTextures();

    // Re-decodes every cached texture into the same object (after a lost context).
    // Returns the number reloaded; failures are logged and keep the old size.
    int reloadAllTextures();

    size_t getTextureCount() const { return mEntries.size(); }

    ~TextureCache();

  private:
    TextureCache() = default;
    struct Entry {
        Texture2D* texture = nullptr;  // retained
        std::string path;              // full path, "" for memory textures
        std::vector<uint8_t> bytes;    // encoded bytes of memory textures
    };
    // Index of the entry for a key, full path or alias; -1 when none.
    int findEntry(const std::string& key) const;
    void eraseEntry(size_t index);

    std::vector<Entry> mEntries;
    std::unordered_map<std::string, Texture2D*> mKeys;  // every key and alias
};

}  // namespace eng
