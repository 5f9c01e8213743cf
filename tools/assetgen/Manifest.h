#pragma once
// The frame manifest (assets/sheets.txt): sheets with their frames, loose pictures, and the sets
// of sheets loaded together. Needs no drawing library, so the asset tests read it too.
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct FrameSpec {
    std::string name;
    int width = 1, height = 1;
    std::string style;
    std::map<std::string, std::string> options;   // $n already substituted
    std::map<std::string, std::string> captions;  // "" (English), "ko", "ja", "zh"
    int line = 0;

    std::string option(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    // Caption for a sheet variant ("" Korean base, "_eng", "_jp", "_tw"); English when missing.
    std::string caption(const std::string& variant) const;
};

// The drawing styles a frame line may name.
bool isFrameStyle(const std::string& style);

// One inset plate of a frame's "plates=x,y,w,h,colour;..." option (y from the frame's top).
struct PlateSpec {
    double x = 0, y = 0, w = 0, h = 0;
    std::string colour;
};
// The plates of the option; false (with `bad` the item) when one is not x,y,w,h,colour.
bool parsePlates(const std::string& list, std::vector<PlateSpec>& out, std::string& bad);

struct SheetDef {
    std::string base;
    std::vector<std::string> variants;  // extra language suffixes
    int theme = -1;                     // background sheets draw with a course palette
    std::vector<FrameSpec> frames;
    int line = 0;
};

struct FileDef {
    std::string path;
    FrameSpec spec;
};

struct SceneDef {
    std::string name;
    std::vector<std::string> sheets;
};

class Manifest {
  public:
    bool load(const std::string& path);
    const std::vector<SheetDef>& sheets() const { return mSheets; }
    const std::vector<FileDef>& files() const { return mFiles; }
    const std::vector<SceneDef>& scenes() const { return mScenes; }

  private:
    std::vector<SheetDef> mSheets;
    std::vector<FileDef> mFiles;
    std::vector<SceneDef> mScenes;
};

}  // namespace assetgen
