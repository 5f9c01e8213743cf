/*
 * Checks TrueType labels against the font's own metrics and against the pixels they render. The
 * fixture links an installed CJK font into the temporary asset folder and hands the Director a
 * capturing renderer, which keeps the last texture upload. Layout tests compare a label's box and
 * line widths with sums of glyph advances and kerning taken from FontFace. Alignment tests look
 * for ink in the captured pixels, so they must inspect a label before the next one is created and
 * replaces the upload.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "CapturingRenderer.h"
#include "ExtraFixture.h"
#include "engine/core/Director.h"
#include "engine/scene/FontFace.h"
#include "engine/scene/Label.h"
#include "engine/scene/Texture2D.h"
#include "support/Requires.h"

using eng::Label;
using eng::TextHAlignment;
using eng::TextVAlignment;

namespace {

// The Director is given a plain pointer to the renderer held here. TearDown therefore takes it
// back before the fixture, and the renderer with it, is destroyed.
class LabelTest : public engtest::ExtraFixture {
  protected:
    void SetUp() override {
        ExtraFixture::SetUp();
        // Checked before the link is made, because the link needs the font's path.
        GOLF_REQUIRE(!cjkFontPath().empty(), "fonts-wqy-microhei is not installed");
        // The game opens the collection under its own .ttf name.
        std::filesystem::create_directories(dir() + "/fonts");
        // A link gives the font the expected name inside the temporary folder without copying the
        // collection.
        std::filesystem::create_symlink(cjkFontPath(), dir() + "/fonts/GodoB.ttf");
        eng::Director::getInstance()->setRenderer(&renderer);
    }
    void TearDown() override {
        // Done before the base class cleans up, so the Director no longer refers to a renderer
        // that is about to go away.
        eng::Director::getInstance()->setRenderer(nullptr);
        ExtraFixture::TearDown();
    }
    static constexpr const char* kFont = "fonts/GodoB.ttf";

    // Sum of advances and kerning as FreeType gives them.
    static float measure(eng::FontFace& face, const std::u32string& text) {
        // The sum stays unrounded. A label's own box is rounded up to whole pixels, so callers
        // apply ceil when they compare boxes, but not when they compare line widths.
        float w = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Kerning sits between two neighbours, so the first character has none.
            if (i > 0) w += face.getKerning(text[i - 1], text[i]);
            w += face.getGlyph(text[i]).advance;
        }
        return w;
    }

    // Holds only the most recent upload: the ink checks always see the label that was rendered
    // last.
    engtest::CapturingRenderer renderer;
};

TEST_F(LabelTest, OneLineMetricsComeFromTheFontInEveryScript) {
    auto face = eng::FontFace::get(kFont, 18);
    ASSERT_TRUE(face);
    // utf8 is what the label receives and text holds the same characters as code points for
    // measure(); the two must be kept in step.
    struct Case {
        const char* name;
        const char* utf8;
        std::u32string text;
    };
    const Case cases[] = {
        {"english", "Nice Shot!", U"Nice Shot!"},
        {"korean", "\xEB\x82\x98\xEC\x9D\xB4\xEC\x8A\xA4 \xEC\x83\xB7",
         U"\uB098\uC774\uC2A4 \uC0F7"},  // 나이스 샷
        {"japanese", "\xE3\x83\x8A\xE3\x82\xA4\xE3\x82\xB9\xE3\x82\xB7\xE3\x83\xA7\xE3\x83\x83\xE3\x83\x88",
         U"\u30CA\u30A4\u30B9\u30B7\u30E7\u30C3\u30C8"},  // ナイスショット
        {"traditional han and marks", "\xE5\x9C\x8B\xE8\xAA\x9E\xE2\x80\xA6\xE2\x80\x99",
         U"\u570B\u8A9E\u2026\u2019"},
    };
    for (const Case& c : cases) {
        // A missing glyph would make the width comparison below meaningless, so the font's
        // coverage is checked first. The space is exempt, as it needs no picture.
        for (char32_t cp : c.text)
            EXPECT_TRUE(cp == U' ' || face->hasGlyph(cp)) << c.name << " lacks U+" << std::hex << cp;
        Label* label = Label::createWithTTF(c.utf8, kFont, 18);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_FALSE(label->isBitmapFont());
        EXPECT_EQ(label->getLineCount(), 1) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().width, std::ceil(measure(*face, c.text))) << c.name;
        EXPECT_FLOAT_EQ(label->getContentSize().height, std::ceil(face->getLineHeight())) << c.name;
        // The texture holds the rendered text at the box size.
        ASSERT_NE(label->getTexture(), nullptr);
        EXPECT_EQ(label->getTexture()->getPixelsWide(), static_cast<int>(label->getContentSize().width));
    }
    // Size scales the metrics.
    Label* small = Label::createWithTTF("Nice Shot!", kFont, 12);
    Label* big = Label::createWithTTF("Nice Shot!", kFont, 24);
    // Both boxes are rounded up to whole pixels, so the ratio comes only near 2.
    EXPECT_NEAR(big->getContentSize().width / small->getContentSize().width, 2.0, 0.15);
}

TEST_F(LabelTest, WrapsEnglishAtSpacesAndCjkBetweenCharacters) {
    auto face = eng::FontFace::get(kFont, 20);
    ASSERT_TRUE(face);
    // English: no line is wider than the box and no word is split.
    Label* en = Label::createWithTTF("Hit the ball onto the green to finish the hole", kFont, 20, 150,
                                     TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(en, nullptr);
    EXPECT_GT(en->getLineCount(), 2);
    for (float w : en->getLineWidths()) EXPECT_LE(w, 150.f);
    // With a given width the box keeps that width, even when the longest line is shorter.
    EXPECT_FLOAT_EQ(en->getContentSize().width, 150.f);
    EXPECT_FLOAT_EQ(en->getContentSize().height, std::ceil(face->getLineHeight() * en->getLineCount()));
    // Greedy by words: the first line takes every word that still fits.
    const float firstLine = measure(*face, U"Hit the ball onto");
    // These two limits confirm, for the installed font, that the break really belongs after
    // "onto"; with other metrics the test stops here instead of blaming the wrapping.
    ASSERT_LE(firstLine, 150.f);
    ASSERT_GT(measure(*face, U"Hit the ball onto the"), 150.f);
    // The measured text has no space at its end, so the space at the break must not count towards
    // the line width.
    EXPECT_FLOAT_EQ(en->getLineWidths()[0], firstLine);

    // Korean and Japanese without spaces: full-width glyphs, so a box of 4 advances holds 4.
    const float cjkAdvance = face->getGlyph(U'\uACE8').advance;
    // Korean and Japanese glyphs must be equally wide for the one box below to suit both texts.
    EXPECT_FLOAT_EQ(face->getGlyph(U'\u30B4').advance, cjkAdvance);
    // The extra pixel keeps rounding from pushing out the fourth glyph, while a fifth still cannot
    // fit. Ten characters then give lines of 4, 4 and 2, and eight give 4 and 4.
    const float box = cjkAdvance * 4 + 1;
    Label* ko = Label::createWithTTF(
        "\xEA\xB3\xA8\xED\x94\x84\xEC\x9E\xA5\xEC\x97\x90\xEC\x84\x9C\xEA\xB3\xB5\xEC\x9D"
        "\x84\xEC\xB9\xA9\xEB\x8B\x88\xEB\x8B\xA4",  // 골프장에서공을칩니다 (10)
        kFont, 20, box, TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(ko, nullptr);
    EXPECT_EQ(ko->getLineCount(), 3);
    EXPECT_FLOAT_EQ(ko->getLineWidths()[0], cjkAdvance * 4);
    EXPECT_FLOAT_EQ(ko->getLineWidths()[2], cjkAdvance * 2);
    Label* ja = Label::createWithTTF(
        "\xE3\x82\xB4\xE3\x83\xAB\xE3\x83\x95\xE3\x81\xAE\xE5\xA0\xB4"
        "\xE6\x89\x80\xE3\x81\xA7\xE3\x81\x99",  // ゴルフの場所です (8)
        kFont, 20, box, TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(ja, nullptr);
    EXPECT_EQ(ja->getLineCount(), 2);

    // Explicit breaks count with or without a box; an empty line keeps its height.
    Label* lines = Label::createWithTTF("one\n\nthree", kFont, 20);
    EXPECT_EQ(lines->getLineCount(), 3);
    // Without a box the widest line sets the width.
    EXPECT_FLOAT_EQ(lines->getContentSize().width, std::ceil(measure(*face, U"three")));
}

TEST_F(LabelTest, AlignsLinesInsideTheBox) {
    // Centre: the short line's ink sits around the middle of the box.
    Label* centre = Label::createWithTTF("i\nWWWWWW", kFont, 24, eng::Size(300, 0), TextHAlignment::CENTER,
                                         TextVAlignment::TOP);
    ASSERT_NE(centre, nullptr);
    const int lineHeight = static_cast<int>(centre->getLineHeight());
    int minX = 0, maxX = 0;
    // Only the rows of the first line are scanned, so the wide second line cannot affect the
    // result.
    ASSERT_TRUE(renderer.inkColumns(0, lineHeight, minX, maxX));
    EXPECT_NEAR((minX + maxX) / 2.0, 150.0, 4.0);

    Label* right =
        Label::createWithTTF("ab", kFont, 24, eng::Size(300, 0), TextHAlignment::RIGHT, TextVAlignment::TOP);
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(renderer.inkColumns(0, renderer.lastHeight, minX, maxX));
    // Both limits are needed: the ink must reach the right edge, and it must also start far to the
    // right, which rules out a line that begins at the left.
    EXPECT_GE(maxX, 290);
    EXPECT_GT(minX, 250);

    // Fixed box, bottom: ink only in the lowest line's band; top: only in the first band.
    Label* bottom = Label::createWithTTF("Go", kFont, 24, eng::Size(100, 200), TextHAlignment::LEFT,
                                         TextVAlignment::BOTTOM);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getContentSize(), eng::Size(100, 200));
    int minY = 0, maxY = 0;
    ASSERT_TRUE(renderer.inkRows(minY, maxY));
    // The lowest band starts at 200 - lineHeight. One more row is allowed because lineHeight was
    // cut to a whole number.
    EXPECT_GT(minY, 200 - lineHeight - 1);
    Label* top =
        Label::createWithTTF("Go", kFont, 24, eng::Size(100, 200), TextHAlignment::LEFT, TextVAlignment::TOP);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(renderer.inkRows(minY, maxY));
    EXPECT_LT(maxY, lineHeight);
}

TEST_F(LabelTest, SetStringRelaysOutAndTintsThroughTheSprite) {
    Label* label = Label::createWithTTF("1", kFont, 20);
    ASSERT_NE(label, nullptr);
    const float one = label->getContentSize().width;
    label->setString("1,500");
    EXPECT_EQ(label->getString(), "1,500");
    // Five characters must be much wider than one, which shows that the box was laid out again and
    // not kept from "1".
    EXPECT_GT(label->getContentSize().width, one * 3);
    label->setColor(eng::Color3B(255, 0, 0));
    label->setOpacity(128);
    label->draw(&renderer, eng::Mat::IDENTITY);
    ASSERT_FALSE(renderer.getRecords().empty());
    const auto& rec = renderer.getRecords().back();
    EXPECT_EQ(rec.texture, label->getTexture());
    EXPECT_EQ(rec.color.a, 128);
    EXPECT_EQ(rec.color.g, 0);
    EXPECT_NEAR(rec.color.r, 128, 1);  // premultiplied
    // A lost context: every TrueType label renders its texture again.
    eng::Texture2D* texture = label->getTexture();
    // Both counts are taken before the reload, so the checks below see only what the reload
    // changed.
    const int uploads = renderer.getUploadCount();
    const int live = renderer.getLiveTextureCount();
    EXPECT_GE(Label::reloadAllTrueTypeLabels(), 1);
    EXPECT_GT(renderer.getUploadCount(), uploads);
    EXPECT_EQ(label->getTexture(), texture) << "same object, new backend texture";
    EXPECT_NE(texture->getBackendHandle(), 0u);
    EXPECT_GE(renderer.getLiveTextureCount(), live);
    // setString re-renders into the same object too.
    label->setString("2,000");
    // The texture pointer held since before the reload must still be the label's own after the
    // text changes.
    EXPECT_EQ(label->getTexture(), texture);
}

// Three separate causes: no file, a file that is not a font, and a good font asked for at size 0.
TEST_F(LabelTest, MissingFontGivesNull) {
    EXPECT_EQ(Label::createWithTTF("x", "fonts/none.ttf", 20), nullptr);
    writeFile("fonts/bad.ttf", "this is not a font");
    EXPECT_EQ(Label::createWithTTF("x", "fonts/bad.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", kFont, 0), nullptr);
}

}  // namespace
