/*
 * Checks line breaking and pen positions by laying out short texts with a fixed advance of 10 per
 * character, so the expected widths can be worked out by hand. A table covers where lines break,
 * going through a helper that turns UTF-8 into code points and each resulting line back into
 * UTF-8. A second test reads the layout lines directly for widths, pen positions and kerning.
 */
#include <gtest/gtest.h>

#include "engine/platform/UnicodeText.h"
#include "engine/scene/TextLayout.h"

using eng::TextLayout;

namespace {

// Every character 10 wide, so widths count characters.
float fixedAdvance(char32_t) {
    return 10.f;
}

std::vector<std::string> lineTexts(const std::string& text, float width) {
    std::vector<std::string> out;
    for (const auto& line : TextLayout::layout(eng::UnicodeText::utf8ToCodePoints(text), width, fixedAdvance))
        out.push_back(eng::UnicodeText::codePointsToUtf8(line.text));
    return out;
}

TEST(TextLayout, WrapsLatinAtSpacesAndCjkAnywhere) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Fitting is inclusive: "abcd" takes 40 of 40 and stays whole. In the mixed case "ab cd" would
    // need 50 of 40, so the break falls at the space and "cd" keeps the CJK character after it, 30
    // wide together.
    const Case cases[] = {
        {"no width keeps one line", "hello golf world", 0, {"hello golf world"}},
        {"at spaces", "hello golf world", 100, {"hello golf", "world"}},
        {"exact fit", "abcd efgh", 40, {"abcd", "efgh"}},
        {"spaces at the break vanish", "ab    cd", 30, {"ab", "cd"}},
        {"long word is cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"explicit breaks", "a\nb\n\nc", 0, {"a", "b", "", "c"}},
        {"crlf", "a\r\nb", 0, {"a", "b"}},
        {"korean by character",
         "\xEA\xB3\xA8\xED\x94\x84\xEA\xB3\xA8\xED\x94\x84\xEA\xB3\xA8",
         20,
         {"\xEA\xB3\xA8\xED\x94\x84", "\xEA\xB3\xA8\xED\x94\x84", "\xEA\xB3\xA8"}},
        {"japanese by character",
         "\xE3\x82\xB4\xE3\x83\xAB\xE3\x83\x95\xE5\xA0\xB4",
         30,
         {"\xE3\x82\xB4\xE3\x83\xAB\xE3\x83\x95", "\xE5\xA0\xB4"}},
        {"latin word before cjk moves whole", "ab cd\xE5\xA0\xB4", 40, {"ab", "cd\xE5\xA0\xB4"}},
        {"empty", "", 50, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(lineTexts(c.text, c.width), c.lines) << c.name;
}

TEST(TextLayout, LineWidthIgnoresTrailingSpacesAndCountsKerning) {
    // The spaces would push the first line to 40, past 35, yet its width stays 20. Pen positions
    // restart on each line, so "d" is at 10.
    auto lines = TextLayout::layout(U"ab  cd", 35, fixedAdvance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 20.f);
    EXPECT_FLOAT_EQ(lines[1].width, 20.f);
    EXPECT_FLOAT_EQ(lines[1].penX[1], 10.f);

    // "AV" kerned by -3: the second glyph starts 3 earlier.
    auto kerned = TextLayout::layout(U"AVA", 0, fixedAdvance, [](char32_t prev, char32_t cp) {
        return (prev == U'A' && cp == U'V') ? -3.f : 0.f;
    });
    // V starts at 10 - 3 = 7, and the shift carries on: the last A starts at 17 and the line ends
    // at 27.
    EXPECT_FLOAT_EQ(kerned[0].penX[1], 7.f);
    EXPECT_FLOAT_EQ(kerned[0].penX[2], 17.f);
    EXPECT_FLOAT_EQ(kerned[0].width, 27.f);
}

}  // namespace
