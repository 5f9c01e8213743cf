/*
 * Checks sprites that show numbers and texts: digit sprites built from picture frames, time texts,
 * font labels and bitmap-font labels. Digit sheets and the bitmap font are made up by the tests
 * with known widths, so positions and scales can be worked out by hand. Most objects come from
 * SpriteManager and are changed afterwards through their own setters or through changeText. Tests
 * that touch shared state reset SceneData first and the test world at the end.
 */
#include "sprite/NumberSprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/JString.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "sprite/GraySprite.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"
#include "support/Requires.h"

namespace {

// Provides digit sheet 3 and a parent node. Sheet 1 gets no frames, which one test relies on.
class NumberSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        // Sheet 3 ("num03_%%.png"): digits 32 wide, comma and point 12, units 32.
        for (int i = 0; i <= 16; ++i) {
            char name[32];
            snprintf(name, sizeof name, "num03_%02d.png", i);
            // Frames 12 and 13 are narrower than the digits, so a width shows whether a comma or
            // point was counted.
            testart::addFrame(name, (i == 12 || i == 13) ? 12 : 32, 40);
        }
        root = eng::Node::create();
        // Keeps the parent alive for the whole test; the matching release is in TearDown.
        root->retain();
    }
    void TearDown() override {
        root->release();
        testart::resetWorld();
    }
    // Builds a left-aligned number in a box 300 wide from sheet 3. The arguments are the ones the
    // tests vary.
    NumberSprite* make(int digits, bool sign, bool comma, int decimals, int spacing = 0) {
        return SpriteManager::createNumberSprite(root, SpriteManager::getNumData(3), 400, 240, 300, 40,
                                                 digits, 0, 0xFFFFFFFFu, 40, true, spacing, sign, comma,
                                                 decimals, -1);
    }
    eng::Node* root = nullptr;
};

TEST_F(NumberSpriteTest, ValuesClampToTheDigitsInBothDirections) {
    NumberSprite* n = make(3, true, true, 0);
    ASSERT_NE(n, nullptr);
    n->setNumber(5000);
    // 5000 does not fit into three digits, so the largest value that does, 999, is shown instead
    // of the last three digits.
    EXPECT_EQ(n->getShownDigits(), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(n->getSignSprite()->getCurrentFrameIndex(), 1);  // plus
    // A negative value beyond the digits needs no more sprites than exist.
    n->setNumber(-5000);
    EXPECT_EQ(n->getShownDigits(), (std::vector<int>{9, 9, 9}));
    EXPECT_TRUE(n->getSignSprite()->isVisible());
    EXPECT_EQ(n->getSignSprite()->getCurrentFrameIndex(), 0);  // minus
    n->setNumber(0);
    EXPECT_FALSE(n->getSignSprite()->isVisible());  // zero has no sign
    // Zero still takes one digit; the number does not become empty.
    EXPECT_EQ(n->getShownDigits(), std::vector<int>{0});
}

TEST_F(NumberSpriteTest, CommasAndSpacingSetTheWidth) {
    NumberSprite* n = make(6, false, true, 0);
    ASSERT_EQ(n->getCommaSprites().size(), 1);  // 6 / 3 - 1
    n->setNumber(123456);
    // The comma adds its own width of 12, not that of a digit.
    EXPECT_FLOAT_EQ(n->getWidth(), 204);                                     // 6 x 32 + 12
    EXPECT_FLOAT_EQ(n->getCommaSprites().elementAt(0)->getPositionX(), 96);  // after three digits
    EXPECT_EQ(n->getShownDigits(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    NumberSprite* s = make(6, false, true, 0, 4);
    s->setNumber(123456);
    // The spacing of 4 is counted 5.5 times: 204 + 22 = 226.
    EXPECT_FLOAT_EQ(s->getWidth(), 204 + 5.5f * 4);
    NumberSprite* seven = make(7, false, true, 0);
    // Seven digits group as 1,234,567 and need two commas, so the count rounds up where 7 / 3 - 1
    // in whole numbers would give one.
    EXPECT_EQ(seven->getCommaSprites().size(), 2);
}

TEST_F(NumberSpriteTest, DecimalsNeedAPointSprite) {
    NumberSprite* whole = make(3, false, false, 0);
    whole->setNumber(12.7, true, false);
    // Without decimals the fraction is cut off, not rounded: 12.7 shows 12.
    EXPECT_EQ(whole->getShownDigits(), (std::vector<int>{1, 2}));
    NumberSprite* one = make(3, false, false, 1);
    one->setNumber(12.7, true, false);
    // The three digits include the decimal one, which is listed after the whole part.
    EXPECT_EQ(one->getShownDigits(), (std::vector<int>{1, 2, 7}));
    ASSERT_NE(one->getDotSprite(), nullptr);
    EXPECT_TRUE(one->getDotSprite()->isVisible());
    // Three digits of 32 and the point of 12 make 108.
    EXPECT_FLOAT_EQ(one->getWidth(), 32 * 3 + 12);
}

TEST_F(NumberSpriteTest, AlignmentPlacesTheFirstDigit) {
    NumberSprite* n = SpriteManager::createNumberSprite(root, SpriteManager::getNumData(3), 0, 0, 300, 40, 3,
                                                        2, 0xFFFFFFFFu, 40, true, 0, false, false, 0, -1);
    n->setNumber(42);
    // Alignment 2 is to the right: two digits take 64 of the 300 points, so the first one starts
    // at 236.
    EXPECT_FLOAT_EQ(n->getFirstSprite()->getPositionX(), 300 - 64);
    // Centred, the first digit moves to 118 without the number being set again.
    n->setAlign(1);
    EXPECT_FLOAT_EQ(n->getFirstSprite()->getPositionX(), (300 - 64) / 2.f);
    EXPECT_EQ(SpriteManager::createNumberSprite(root, SpriteManager::getNumData(1), 0, 0, 10, 10, 3, 0, 0, 10,
                                                true, 0, false, false, 0, -1),
              nullptr);  // sheet 1 has no frames here
}

TEST(TextSprites, TimeTexts) {
    // 3725 s is 1 h, 2 min and 5 s. The cap turns the 100 minutes of 6000 s into 99:00. Hours of
    // zero are left out unless padding is on, and a negative time shows as zero.
    struct Case {
        int seconds;
        bool cap99, hours, pad;
        const char* text;
    } cases[] = {
        {3725, false, true, false, "01:02:05"}, {125, false, false, false, "02:05"},
        {6000, true, false, false, "99:00"},    {125, false, true, true, "00:02:05"},
        {125, false, true, false, "02:05"},     {-4, false, false, false, "00:00"},
    };
    for (const Case& c : cases) {
        JString s;
        SpriteManager::getTxtTime(s, c.seconds, c.cap99, c.hours, c.pad);
        EXPECT_STREQ(s.getChars(), c.text) << c.seconds;
    }
    const char* units[5] = {"d", "h", "m", "s", "ms"};
    JString t;
    // 90061.5 s is one day, one hour, one minute and 1.5 s. The bits choose the units from days
    // upwards in the array's order; milliseconds (16) are not chosen, so the half second is
    // dropped.
    SpriteManager::getTxtTimer(t, 90061.5, units, 1 | 2 | 4 | 8, false);
    EXPECT_STREQ(t.getChars(), "01d01h01m01s");
    // With days and hours left out, 3605.25 s becomes 60 minutes, 5 s and 250 ms. The text
    // replaces the earlier one, and the last argument turns the leading zeros off.
    SpriteManager::getTxtTimer(t, 3605.25, units, 4 | 8 | 16, true);  // minutes take all hours
    EXPECT_STREQ(t.getChars(), "60m5s250ms");
    // One hour exactly: the zero minutes and seconds are omitted, and without unit names only the
    // number remains.
    SpriteManager::getTxtTimer(t, 3600, nullptr, 2 | 4 | 8, true);
    EXPECT_STREQ(t.getChars(), "1");
}

// Labels need a real font, so the fixture asks for a system one before any label is made.
class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneData::reset();
        GOLF_REQUIRE(testart::installFont(), "no system CJK font");
    }
    void TearDown() override { testart::resetWorld(); }
};

TEST_F(LabelTest, ChangeTextFormatsNumbersAndKeepsY) {
    eng::Node* l =
        SpriteManager::createTextSprite(nullptr, nullptr, 10, 20, 200, 0, 32, 0xFF000000u, 1, true, false);
    ASSERT_NE(l, nullptr);
    auto* label = static_cast<eng::Label*>(l);
    // A null text at creation becomes a single space.
    EXPECT_EQ(label->getString(), " ");
    // The font is set to three quarters of the requested size: 32 * 0.75 = 24.
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    // The plus sign is for positive values only: zero stays bare and a negative value keeps its
    // minus.
    struct Case {
        long long v;
        bool comma, plus;
        const char* text;
    } cases[] = {{1234567, true, false, "1,234,567"},
                 {5, false, true, "+5"},
                 {0, false, true, "0"},
                 {-20, true, true, "-20"}};
    for (const Case& c : cases) {
        SpriteManager::changeText(l, c.v, c.comma, c.plus);
        EXPECT_EQ(label->getString(), c.text);
        // A new text must not shift the label from the height it was created at.
        EXPECT_FLOAT_EQ(l->getPositionY(), 20);
    }
    // The loop's last case left "-20" in the label; the result tells whether the text changed.
    EXPECT_FALSE(SpriteManager::changeText(l, "-20"));  // unchanged
    // A null text is replaced by a visible placeholder and counts as a change.
    EXPECT_TRUE(SpriteManager::changeText(l, static_cast<const char*>(nullptr)));
    EXPECT_EQ(label->getString(), "?????");
    // A node that is not a label is refused.
    EXPECT_FALSE(SpriteManager::changeText(eng::Node::create(), "x"));
    SpriteManager::changeText(l, 2.5, true, 1, false);
    EXPECT_EQ(label->getString(), "+2.5");
}

TEST_F(LabelTest, FloatingCounterRisesAndFades) {
    eng::Node* l =
        SpriteManager::createTextSprite(nullptr, "x", 0, 0, 100, 0, 20, 0xFFFFFFFFu, 0, false, false);
    ASSERT_NE(l, nullptr);
    SpriteManager::setAddCntSpriteTxtPos(l, 50, 60, 150, 0.5f, 3, true);
    EXPECT_EQ(static_cast<eng::Label*>(l)->getString(), "+3");
    EXPECT_TRUE(l->isVisible());
    // The movement and fade run as an action under this tag, by which it can be found again.
    EXPECT_NE(l->getActionByTag(SpriteManager::TAG_ACTION), nullptr);
    // A count of zero gets no plus sign, even though one is asked for.
    SpriteManager::setAddCntSpriteTxt(l, 150, 0.5f, 0, true);
    EXPECT_EQ(static_cast<eng::Label*>(l)->getString(), "0");
}

}  // namespace

namespace {

// A one-glyph bitmap font under both names, in a temporary asset folder.
bool installBitmapFonts() {
    namespace fs = std::filesystem;
    // Receives a failure of the directory call, which would otherwise throw.
    std::error_code ec;
    fs::path dir = testart::processDir("golf_sprite_bmfont");
    fs::create_directories(dir / "fonts", ec);
    std::vector<uint8_t> page = testart::makePng(8, 8);
    for (const char* base : {"font0", "font0_outline"}) {
        // The stream is a temporary, so the picture is written and closed at the end of this
        // statement.
        std::ofstream(dir / "fonts" / (std::string(base) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(page.data()), static_cast<std::streamsize>(page.size()));
        std::ofstream fnt(dir / "fonts" / (std::string(base) + ".fnt"));
        // The description holds one glyph, character 65 ("A"), which is 8 units wide and advances
        // by 8, in a font of size 48. Texts in these tests therefore use only that letter.
        fnt << "info face=\"t\" size=48\n"
               "common lineHeight=48 base=40 scaleW=8 scaleH=8 pages=1 packed=0\n"
               "page id=0 file=\""
            << base
            << ".png\"\n"
               "chars count=1\n"
               "char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=0\n";
    }
    // Added once both fonts are complete on disk, so a lookup by name finds them.
    eng::FileUtils::getInstance()->addSearchPath(dir.string() + "/");
    return true;
}

TEST(BitmapText, SizeFontAndAlignmentFollowTheConvention) {
    SceneData::reset();
    ASSERT_TRUE(installBitmapFonts());
    eng::Node* l =
        SpriteManager::createTextSpriteBMPFont(nullptr, "A", 100, 50, 200, 0, 48, 0xFFFFFFFFu, 0, true);
    ASSERT_NE(l, nullptr);
    // The requested size is taken times 0.75 and divided by the font's own 48, so size 48 gives
    // 0.75.
    EXPECT_FLOAT_EQ(l->getScaleX(), 0.75f);
    EXPECT_EQ(l->getAnchorPoint(), eng::Vec2(0.f, 0.5f));
    EXPECT_FLOAT_EQ(l->getPositionX(), 0);  // x - w / 2 for left alignment
    eng::Node* r = SpriteManager::createTextSpriteBMPFont(nullptr, "A", 100, 50, 200, 0, 24, 0xFFFFFFFFu, 2,
                                                          true, 0, 2.f, 1.f);
    ASSERT_NE(r, nullptr);
    // Size 24 gives 24 * 0.75 / 48 = 0.375; the horizontal factor of 2 doubles it to 0.75, and the
    // vertical factor of 1 leaves it.
    EXPECT_FLOAT_EQ(r->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(r->getScaleY(), 0.375f);
    // Right alignment puts the position at x + w / 2 = 100 + 100.
    EXPECT_FLOAT_EQ(r->getPositionX(), 200);
    EXPECT_TRUE(SpriteManager::changeText(r, "AA"));
    testart::resetWorld();
}

// The box is in screen points: a text drawn small still fills it before it breaks. Six letters
// of 8 units at size 20 are 15 points wide.
TEST(BitmapText, TheBoxIsMeasuredOnTheScreen) {
    SceneData::reset();
    ASSERT_TRUE(installBitmapFonts());
    // At size 20 the scale is 20 * 0.75 / 48 = 0.3125, so 48 units become 15 points. They fit a
    // box of 20; a box of 10 holds four letters and sends the other two to a second line.
    for (const auto& [box, lines] : {std::pair{20.f, size_t{1}}, std::pair{10.f, size_t{2}}}) {
        auto* l = dynamic_cast<eng::Label*>(
            SpriteManager::createTextSpriteBMPFont(nullptr, "AAAAAA", 0, 0, box, 0, 20, 0xFFFFFFFFu, 1, true));
        ASSERT_NE(l, nullptr);
        // There is one width for each line, so the size of the list is the number of lines.
        EXPECT_EQ(l->getLineWidths().size(), lines) << box;
    }
    testart::resetWorld();
}

}  // namespace
