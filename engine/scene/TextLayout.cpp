#include "engine/scene/TextLayout.h"

namespace eng {

bool TextLayout::isCjk(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul jamo
           (cp >= 0x2E80 && cp <= 0x2FFF) ||  // radicals
           (cp >= 0x3000 && cp <= 0x303F) ||  // CJK punctuation
           (cp >= 0x3040 && cp <= 0x30FF) ||  // kana
           (cp >= 0x3100 && cp <= 0x31FF) ||  // bopomofo, jamo compat, kana ext
           (cp >= 0x3200 && cp <= 0x4DBF) ||  // enclosed, compat, ext A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // unified ideographs
           (cp >= 0xA960 && cp <= 0xA97F) ||  // jamo ext A
           (cp >= 0xAC00 && cp <= 0xD7FF) ||  // Hangul syllables, jamo ext B
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compat ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||  // compat forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width and half-width forms
           (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

namespace {

struct Builder {
    std::vector<TextLayout::Line>& lines;
    const TextLayout::Advance& advance;
    const TextLayout::Kerning& kerning;
    TextLayout::Line cur;
    float pen = 0;

    void push(char32_t cp) {
        if (!cur.text.empty() && kerning) pen += kerning(cur.text.back(), cp);
        cur.text.push_back(cp);
        cur.penX.push_back(pen);
        pen += advance(cp);
        cur.width = pen;
    }
    // Width of the line if it ended after character i (trailing spaces do not count).
    float widthWithoutTrailingSpaces() const {
        size_t n = cur.text.size();
        while (n > 0 && TextLayout::isSpace(cur.text[n - 1])) --n;
        if (n == cur.text.size()) return cur.width;
        return n == 0 ? 0 : cur.penX[n - 1] + advance(cur.text[n - 1]);
    }
    void finish() {
        // Spaces at the end of a wrapped line take no room.
        while (!cur.text.empty() && TextLayout::isSpace(cur.text.back())) {
            cur.text.pop_back();
            cur.penX.pop_back();
        }
        // The width ends with the last kept character's advance.
        cur.width = cur.text.empty() ? 0 : cur.penX.back() + advance(cur.text.back());
        lines.push_back(std::move(cur));
        cur = TextLayout::Line{};
        pen = 0;
    }
    // Moves characters [from, end) of the current line into a new line after finishing it.
    void breakAt(size_t from) {
        std::u32string rest = cur.text.substr(from);
        cur.text.resize(from);
        cur.penX.resize(from);
        finish();
        size_t skip = 0;
        while (skip < rest.size() && TextLayout::isSpace(rest[skip])) ++skip;
        for (size_t i = skip; i < rest.size(); ++i) push(rest[i]);
    }
};

}  // namespace

std::vector<TextLayout::Line> TextLayout::layout(const std::u32string& text, float maxWidth,
                                                 const Advance& advance, const Kerning& kerning) {
    std::vector<Line> lines;
    Builder b{lines, advance, kerning, {}, 0};
    // Index in the current line where a break may go (characters from there move down).
    size_t breakPos = 0;
    bool haveBreak = false;
    for (char32_t cp : text) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            b.finish();
            haveBreak = false;
            continue;
        }
        if (isSpace(cp)) {
            b.push(cp);
            breakPos = b.cur.text.size();  // after the space
            haveBreak = true;
            continue;
        }
        if (isCjk(cp) && !b.cur.text.empty()) {
            breakPos = b.cur.text.size();  // before a CJK character
            haveBreak = true;
        }
        b.push(cp);
        if (maxWidth > 0 && b.widthWithoutTrailingSpaces() > maxWidth && b.cur.text.size() > 1) {
            if (haveBreak && breakPos > 0 && breakPos < b.cur.text.size()) {
                b.breakAt(breakPos);
            } else {
                b.breakAt(b.cur.text.size() - 1);  // the word alone is too wide: cut it
            }
            haveBreak = false;
            // The carried-over text may still be too wide (a long word): cut it until it fits.
            while (b.cur.text.size() > 1 && b.widthWithoutTrailingSpaces() > maxWidth)
                b.breakAt(b.cur.text.size() - 1);
        }
        if (isCjk(cp)) {
            breakPos = b.cur.text.size();  // after a CJK character
            haveBreak = true;
        }
    }
    b.finish();
    return lines;
}

}  // namespace eng
