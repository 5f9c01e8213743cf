/*
 * Pins the conversions between UTF-8, UTF-16 and code points, above all for malformed input: bad
 * bytes become U+FFFD instead of being dropped or ending the conversion. One test decodes a table
 * of byte sequences, the other goes to UTF-16 and back.
 */
#include <gtest/gtest.h>

#include "engine/platform/UnicodeText.h"

using eng::UnicodeText;

namespace {

TEST(UnicodeText, DecodesValidAndReplacesMalformedUtf8) {
    struct Case {
        const char* name;
        std::string in;
        std::u32string out;
    };
    // A cut-off but so far valid sequence gives one U+FFFD, as F0 9F 98 at the end does. Where the
    // second byte cannot follow the lead, every byte gets its own: E0 80 AF gives three.
    const Case cases[] = {
        {"ascii", "Lv 12", U"Lv 12"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"hangul", "\xEA\xB3\xA8\xED\x94\x84", U"\uACE8\uD504"},  // 골프
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"truncated at end", "ok\xF0\x9F\x98", U"ok\uFFFD"},
        {"truncated before ascii", "\xE3\x81z", U"\uFFFDz"},
    };
    for (const Case& c : cases) EXPECT_EQ(UnicodeText::utf8ToCodePoints(c.in), c.out) << c.name;
}

// Texts crossing the JNI seam go through UTF-16: characters outside the BMP must survive as one
// 4-byte sequence, and broken halves must not turn into invalid UTF-8.
TEST(UnicodeText, Utf16RoundTripKeepsSupplementaryCharacters) {
    const std::string nick = "Kim\xF0\x9F\x8F\x8C\xEA\xB3\xA8";  // "Kim⛳골" with U+1F3CC
    const std::u16string units = UnicodeText::utf8ToUtf16(nick);
    // Three letters, a surrogate pair and one Hangul unit make six.
    ASSERT_EQ(units.size(), 6u);
    EXPECT_EQ(units[3], 0xD83C);
    EXPECT_EQ(units[4], 0xDFCC);
    EXPECT_EQ(UnicodeText::utf16ToUtf8(units), nick);

    const char16_t lone[] = {u'a', 0xD83C, u'b', 0xDFCC};
    // The literal is split because "b" is a hex digit and would be read as part of the \xBD
    // escape.
    EXPECT_EQ(UnicodeText::utf16ToUtf8(lone, 4),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
    EXPECT_EQ(UnicodeText::utf16ToUtf8(nullptr, 3), "");
    EXPECT_EQ(UnicodeText::codePointsToUtf8(U"\U0010FFFF"), "\xF4\x8F\xBF\xBF");
}

}  // namespace
