#pragma once
// A bitmap font read from an AngelCode text ".fnt" file: line metrics, pages, glyph rectangles
// and kerning pairs. Pure data; the page textures are loaded by the label. Loaded fonts are
// shared by file name.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class BitmapFont {
  public:
    struct Char {
        int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels, origin top-left
        int xOffset = 0, yOffset = 0;             // from the pen to the glyph's top-left, y down
        int xAdvance = 0;
        int page = 0;
    };

    // Parses .fnt text. `fntPath` names the file in messages and gives the folder the page
    // files are relative to. Null (and *error) on bad input: no "common" or "page" line, a page
    // id out of range, a char on a missing page, numbers out of range, over 65536 chars.
    static std::shared_ptr<BitmapFont> parse(const uint8_t* bytes, size_t size, const std::string& fntPath,
                                             std::string* error);
    // Shared font of a file read through FileUtils; null when missing or bad.
    static std::shared_ptr<BitmapFont> get(const std::string& fntFile, std::string* error = nullptr);
    static void purgeCache();

    int getLineHeight() const { return _lineHeight; }
    int getBase() const { return _base; }
    int getPageWidth() const { return _scaleW; }
    int getPageHeight() const { return _scaleH; }
    int getFontSize() const { return _size; }
    // Page image paths (the .fnt's folder + each page's file), by page id.
    const std::vector<std::string>& getPages() const { return _pages; }

    // Null when the font has no such character.
    const Char* findChar(char32_t id) const;
    int getKerning(char32_t first, char32_t second) const;
    size_t getCharCount() const { return _chars.size(); }

  private:
    int _lineHeight = 0, _base = 0, _scaleW = 0, _scaleH = 0, _size = 0;
    std::vector<std::string> _pages;
    std::unordered_map<char32_t, Char> _chars;
    std::unordered_map<uint64_t, int> _kernings;
};

}  // namespace eng
