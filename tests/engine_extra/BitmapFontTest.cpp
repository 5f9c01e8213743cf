/*
 * Checks a bitmap font all the way from its text description to the quads a label draws. The first
 * two tests work in memory: the sample, or a deliberately broken text, goes through parse(), and
 * the parsed fields or the error string are compared. The last test writes the sample and a
 * matching PNG into the fixture's temporary folder, builds labels from them and reads the draw
 * records of a NullRenderer. Its expected widths and positions are worked out by hand from the
 * sample's offsets, advances and kerning, so a change to the sample changes them too.
 */
#include <gtest/gtest.h>

#include "ExtraFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"

using eng::BitmapFont;
using eng::Label;

namespace {

// Digits 0-2, 'A', 'V', space; 'V' kerned after 'A'. Page 64×32.
const char* kFnt =
    "info face=\"Test Font\" size=48 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\r\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1 packed=0\r\n"
    "page id=0 file=\"digits.png\"\r\n"
    "chars count=6\r\n"
    "char id=48 x=0 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0 chnl=15\r\n"
    "char id=49 x=10 y=0 width=6 height=12 xoffset=2 yoffset=4 xadvance=10 page=0 chnl=15\r\n"
    "char id=50 x=20 y=0 width=8 height=12 xoffset=1 yoffset=4 xadvance=10 page=0 chnl=15\r\n"
    "char id=65 x=30 y=0 width=10 height=12 xoffset=0 yoffset=4 xadvance=11 page=0 chnl=15\r\n"
    "char id=86 x=42 y=0 width=10 height=12 xoffset=0 yoffset=4 xadvance=11 page=0 chnl=15\r\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=86 amount=-2\r\n";

// Passes the size explicitly, so a zero byte inside the text reaches the parser instead of ending
// the input. No file has to exist at the path: it supplies the folder for page images and the
// prefix of error messages.
std::shared_ptr<BitmapFont> parse(const std::string& text, std::string* error) {
    return BitmapFont::parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), "fonts/t.fnt",
                             error);
}

class BitmapFontTest : public engtest::ExtraFixture {};

TEST_F(BitmapFontTest, ParsesTheTextFormat) {
    std::string error;
    auto font = parse(kFnt, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->getLineHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    EXPECT_EQ(font->getFontSize(), 48);
    ASSERT_EQ(font->getPages().size(), 1u);
    // The page line says only digits.png; the folder comes from the path handed to the parser.
    EXPECT_EQ(font->getPages()[0], "fonts/digits.png");
    EXPECT_EQ(font->getCharCount(), 6u);
    // Among the digits, 1 has a width and xoffset of its own, so returning a neighbouring glyph
    // would show.
    const BitmapFont::Char* one = font->findChar(U'1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->x, 10);
    EXPECT_EQ(one->width, 6);
    EXPECT_EQ(one->xOffset, 2);
    EXPECT_EQ(one->yOffset, 4);
    EXPECT_EQ(one->xAdvance, 10);
    EXPECT_EQ(font->findChar(U'Z'), nullptr);
    EXPECT_EQ(font->getKerning(U'A', U'V'), -2);
    // Kerning belongs to an ordered pair, and a pair without an entry counts as 0.
    EXPECT_EQ(font->getKerning(U'V', U'A'), 0);
}

TEST_F(BitmapFontTest, RejectsBadFilesWithAReason) {
    const std::string common = "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=1\n";
    const std::string page = "page id=0 file=\"p.png\"\n";
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The character outside the page starts at x=60 and is 10 wide, so it reaches 70 on a page of
    // 64. The binary case gives its length of 8, since the zero byte would otherwise cut the
    // string to "common". In the second-common case the character on page 1 is valid under pages=2
    // but would refer to a page that no longer exists under pages=1.
    const Case cases[] = {
        {"empty", "", "no common"},
        {"binary", std::string("common\0x", 8), "binary"},
        {"no page", common, "page 0 has no file"},
        {"page id out of range", common + "page id=3 file=\"p.png\"\n", "page id"},
        {"page before common", page + common, "page before common"},
        {"unterminated quote", common + "page id=0 file=\"p.png\n", "quote"},
        {"char outside page", common + page + "char id=65 x=60 y=0 width=10 height=12 xadvance=5\n",
         "outside"},
        {"char on missing page", common + page + "char id=65 x=0 y=0 width=1 height=1 xadvance=5 page=1\n",
         "bad char"},
        {"negative width", common + page + "char id=65 x=0 y=0 width=-1 height=1 xadvance=5\n", "bad char"},
        {"number with junk", common + page + "char id=65x x=0 y=0 width=1 height=1 xadvance=5\n", "bad char"},
        {"huge number", common + page + "char id=65 x=99999999999999 y=0 width=1 height=1 xadvance=5\n",
         "bad char"},
        {"zero line height", "common lineHeight=0 base=0 scaleW=64 scaleH=32\n" + page, "common needs"},
        {"second common shrinks the pages",
         "common lineHeight=20 base=16 scaleW=64 scaleH=32 pages=2\n" + page + "page id=1 file=\"q.png\"\n" +
             "char id=65 x=0 y=0 width=1 height=1 xadvance=5 page=1\n" + common,
         "second common"},
        {"too many pages", "common lineHeight=1 base=0 scaleW=64 scaleH=32 pages=65\n", "common needs"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.text, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // for a prefix.
        EXPECT_EQ(error.rfind("fonts/t.fnt", 0), 0u) << "the message names the file";
    }
}

TEST_F(BitmapFontTest, LabelLaysOutGlyphQuadsWithKerningAndWrapping) {
    writeFile("fonts/t.fnt", kFnt);
    // The image has the 64×32 size the font declares, and it must be there before the label is
    // created, because creation loads it.
    writePng("fonts/digits.png", 64, 32);
    Label* label = Label::createWithBMFont("fonts/t.fnt", "AV 012");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isBitmapFont());
    // A(11) V(11 - 2 kerning) space(5) 0 1 2 (10 each).
    EXPECT_FLOAT_EQ(label->getContentSize().width, 11 + 9 + 5 + 30);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 20);

    eng::NullRenderer renderer;
    label->setOpacity(200);
    label->draw(&renderer, eng::Mat::IDENTITY);
    ASSERT_EQ(renderer.getRecords().size(), 1u);
    const auto& rec = renderer.getRecords()[0];
    EXPECT_EQ(rec.count, 5) << "the space draws nothing";
    EXPECT_EQ(rec.color.a, 200);
    // '0' sits at pen 25 + xoffset 1, its top 4 below the line top (20).
    EXPECT_FLOAT_EQ(rec.worldBounds.getMinX(), 0.f);
    EXPECT_FLOAT_EQ(rec.worldBounds.getMaxY(), 16.f);
    // The drawn glyphs are all 12 high, so their bottoms lie at 16 - 12 = 4.
    EXPECT_FLOAT_EQ(rec.worldBounds.getMinY(), 4.f);

    // Wrapping at a line width; unknown characters are skipped, and the string can change.
    label->setMaxLineWidth(30);
    // "AV" takes 20 and "012" takes 30; with the space they would need 55, so the line breaks at
    // the space. The second line is exactly as wide as the limit and still fits, and two lines of
    // 20 give the height of 40.
    EXPECT_EQ(label->getLineCount(), 2);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 30);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 40);
    label->setString("0?1");
    EXPECT_EQ(label->getLineCount(), 1);
    // The question mark has no glyph and adds no advance: 10 + 10 = 20.
    EXPECT_FLOAT_EQ(label->getLineWidths()[0], 20);

    // A line that fits its box is laid out as the shared layout does (that one takes the text
    // with a character outside ASCII, unknown to the font and so without a glyph): the same box
    // and glyphs, centred alike.
    Label* fast = Label::createWithBMFont("fonts/t.fnt", "01", eng::TextHAlignment::CENTER, 40);
    Label* shared = Label::createWithBMFont("fonts/t.fnt", "01\xc3\xa9", eng::TextHAlignment::CENTER, 40);
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(fast->getContentSize(), shared->getContentSize());
    // One renderer per label, so that each record list holds that label's draw alone.
    eng::NullRenderer a, b;
    fast->draw(&a, eng::Mat::IDENTITY);
    shared->draw(&b, eng::Mat::IDENTITY);
    ASSERT_EQ(a.getRecords().size(), 1u);
    ASSERT_EQ(b.getRecords().size(), 1u);
    EXPECT_EQ(a.getRecords()[0].count, 2);
    EXPECT_FLOAT_EQ(a.getRecords()[0].worldBounds.getMinX(), b.getRecords()[0].worldBounds.getMinX());
    EXPECT_FLOAT_EQ(a.getRecords()[0].worldBounds.getMinX(), 11.f);  // (40 - 20) / 2 + xoffset 1

    EXPECT_EQ(Label::createWithBMFont("fonts/none.fnt", "1"), nullptr);
    // The font names an image that is never written; without its page picture there must be no
    // label at all.
    writeFile("fonts/nopage.fnt",
              "common lineHeight=20 base=16 scaleW=64 scaleH=32\npage id=0 file=\"gone.png\"\n");
    EXPECT_EQ(Label::createWithBMFont("fonts/nopage.fnt", "1"), nullptr);
}

}  // namespace
