#pragma once
// Breaks text into lines for labels: explicit '\n', and, with a box width, wrapping at spaces
// for Latin text and between any two characters of CJK text (Hangul, kana, Han, CJK and
// full-width punctuation). A word wider than the box is cut between characters.
// Measures with caller-supplied advances, so TrueType and bitmap fonts share it.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class TextLayout {
  public:
    struct Line {
        std::u32string text;      // without the break character and the spaces it wrapped at
        std::vector<float> penX;  // pen position of each character from the line's left edge
        float width = 0;          // up to the end of the last character's advance
    };
    // Pen advance of one character.
    using Advance = std::function<float(char32_t cp)>;
    // Pen shift before `cp` when it follows `previous` on the same line (kerning).
    using Kerning = std::function<float(char32_t previous, char32_t cp)>;

    // `maxWidth` <= 0: no wrapping. An empty text gives one empty line. `kerning` may be empty.
    static std::vector<Line> layout(const std::u32string& text, float maxWidth, const Advance& advance,
                                    const Kerning& kerning = Kerning());

    // True for characters that allow a break before and after them.
    static bool isCjk(char32_t cp);
    static bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }
};

}  // namespace eng
