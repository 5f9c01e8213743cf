#pragma once
// UTF-8 / UTF-16 / code point conversions shared by labels and the JNI seam.
// Malformed input never fails: each bad sequence becomes U+FFFD, so outside text always converts.
#include <cstdint>
#include <string>

namespace eng {

class UnicodeText {
  public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Strict UTF-8 decode: rejects overlongs, surrogates, values above U+10FFFF and truncated
    // sequences (one U+FFFD per maximal bad subpart).
    static std::u32string utf8ToCodePoints(const std::string& utf8);
    // Lone surrogates and values above U+10FFFF are written as U+FFFD.
    static std::string codePointsToUtf8(const std::u32string& codePoints);
    static void appendUtf8(std::string& out, char32_t cp);

    // Code points outside the BMP become surrogate pairs.
    static std::u16string utf8ToUtf16(const std::string& utf8);
    // Paired surrogates join into one 4-byte sequence; lone ones become U+FFFD.
    static std::string utf16ToUtf8(const char16_t* units, size_t count);
    static std::string utf16ToUtf8(const std::u16string& units) {
        return utf16ToUtf8(units.data(), units.size());
    }
};

}  // namespace eng
