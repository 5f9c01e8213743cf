#pragma once
// The page and its named rectangles that a skeleton's pictures come from (format in
// SkeletonFormat.md). Pure data: no texture is loaded here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class SkeletonAtlas {
  public:
    // Rectangle in page pixels, origin at the image's top-left, y down.
    struct Region {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
    };

    // Parses atlas bytes. `atlasPath` names the file in messages and gives the folder the page
    // image is relative to. Null (and *error set when given) on any bad input.
    static std::shared_ptr<SkeletonAtlas> parse(const uint8_t* bytes, size_t size,
                                                const std::string& atlasPath, std::string* error);
    // Reads the file through FileUtils, then parse. Null when unreadable or bad.
    static std::shared_ptr<SkeletonAtlas> createFromFile(const std::string& atlasFile, std::string* error);

    // Page image path: the atlas's folder + the file's "image".
    const std::string& getImagePath() const { return _imagePath; }
    const std::vector<Region>& getRegions() const { return _regions; }
    // -1 when absent.
    int findRegion(const std::string& name) const;

    // False (with *error) when a region lies outside a page of the given size in pixels.
    bool fitsPage(float pageWidth, float pageHeight, std::string* error) const;

  private:
    std::string _imagePath;
    std::vector<Region> _regions;
    std::unordered_map<std::string, int> _byName;
};

}  // namespace eng
