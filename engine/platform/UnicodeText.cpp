/*
 * Converts text between UTF-8, UTF-16 and code points without keeping state between calls. The
 * UTF-8 readers loop over decodeOne, which moves the index on by at least one byte per call, so
 * they finish on any input. The UTF-8 writers go through appendUtf8, which swaps values with no
 * legal encoding for the replacement character.
 */
#include "engine/platform/UnicodeText.h"

namespace eng {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at s[i]; advances i past what was consumed.
char32_t decodeOne(const std::string& s, size_t& i) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test below
    // without this cast.
    const unsigned char c0 = static_cast<unsigned char>(s[i]);
    if (c0 < 0x80) {
        ++i;
        return c0;
    }
    size_t need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, so they reach the last branch along with
    // stray continuation bytes and 0xF5 and above.
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        need = 1;
        cp = c0 & 0x1F;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        need = 2;
        cp = c0 & 0x0F;
        if (c0 == 0xE0) lo = 0xA0;  // overlong
        if (c0 == 0xED) hi = 0x9F;  // surrogates
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        need = 3;
        cp = c0 & 0x07;
        if (c0 == 0xF0) lo = 0x90;  // overlong
        if (c0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        ++i;
        return UnicodeText::kReplacement;
    }
    ++i;
    for (size_t k = 0; k < need; ++k) {
        if (i >= s.size()) return UnicodeText::kReplacement;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // i stays on the offending byte, which the next call decodes afresh: E2 82 41 gives U+FFFD
        // and then 'A'.
        if (k == 0 ? (c < lo || c > hi) : !isContinuation(c)) return UnicodeText::kReplacement;
        // Each further byte adds six bits: for E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
        ++i;
    }
    return cp;
}

}  // namespace

std::u32string UnicodeText::utf8ToCodePoints(const std::string& utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) out.push_back(decodeOne(utf8, i));
    return out;
}

void UnicodeText::appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string UnicodeText::codePointsToUtf8(const std::u32string& codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::u16string UnicodeText::utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = decodeOne(utf8, i);
        if (cp >= 0x10000) {
            // Example: U+1F600 leaves v = 0xF600; its upper bits 0x3D give 0xD83D and its lower
            // ten, 0x200, give 0xDE00.
            const char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string UnicodeText::utf16ToUtf8(const char16_t* units, size_t count) {
    std::string out;
    if (!units) return out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const char16_t u = units[i];
        // The bound on i + 1 comes before the read, so a high surrogate in the last unit counts as
        // lone.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            const char32_t cp =
                0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            appendUtf8(out, cp);
            // Skips the low half, which would otherwise be written again as U+FFFD.
            ++i;
        } else {
            appendUtf8(out, u);  // a lone surrogate becomes U+FFFD inside appendUtf8
        }
    }
    return out;
}

}  // namespace eng
