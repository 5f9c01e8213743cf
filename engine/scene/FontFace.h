#pragma once
// A TrueType face at one point size, through FreeType, with a cache of rasterised glyphs.
// Works headless: metrics and bitmaps are real, so label sizes and wrapping match every backend.
// Faces are shared by (file, size); the font file's bytes are read once and kept.
// Frame thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class FontFace {
  public:
    // 8-bit coverage bitmap of one glyph; `left`/`top` place it from the pen position on the
    // baseline (top is upward, in pixels).
    struct Glyph {
        float advance = 0;
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> coverage;  // width * height, row 0 at the top
    };

    // Shared face of `fontFile` (through FileUtils) at `pointSize` points (72 dpi: points are
    // pixels). Collections open their first face. Null (and *error) when the file is missing or
    // not a font, or the size is not in (0, 1024].
    static std::shared_ptr<FontFace> get(const std::string& fontFile, float pointSize,
                                         std::string* error = nullptr);
    // Drops cached faces no label holds any more.
    static void purgeUnused();

    ~FontFace();

    float getPointSize() const { return _pointSize; }
    // Baseline to the top of the line box, and to its bottom (negative), in pixels.
    float getAscender() const { return _ascender; }
    float getDescender() const { return _descender; }
    float getLineHeight() const { return _lineHeight; }

    // Glyph of a code point; a code point the font lacks gives its missing-glyph box.
    // Never null. The reference stays valid for the face's life.
    const Glyph& getGlyph(char32_t codePoint);
    // Horizontal kerning between two code points in pixels (0 without a kerning table).
    float getKerning(char32_t left, char32_t right) const;
    bool hasGlyph(char32_t codePoint) const;

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The FreeType library, kept alive by every face made with it.
    struct Library;

  private:
    FontFace() = default;

    std::shared_ptr<Library> _library;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;  // FreeType reads the face from these
    void* _face = nullptr;                               // FT_Face
    float _pointSize = 0;
    float _ascender = 0, _descender = 0, _lineHeight = 0;
    bool _hasKerning = false;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> _glyphs;
};

}  // namespace eng
