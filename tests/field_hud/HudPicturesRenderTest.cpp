// The round's panels and popups drawn at the full design size, in English and Japanese, saved as
// PNGs in the build folder (hud_<picture>_<language>.png) for a person to look at, and held at
// the pixels where their words and numbers must show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/HoleResult.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "field/FieldTexts.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/OffscreenRound.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"

namespace {

struct Language {
    int index;
    const char* suffix;
};

using Pixel = std::function<bool(int r, int g, int b)>;

bool gold(int r, int g, int b) {
    return r > 200 && g > 150 && b < 110;
}
bool white(int r, int g, int b) {
    return r > 215 && g > 215 && b > 215;
}
bool ink(int r, int g, int b) {
    return r + g + b < 180;
}
bool red(int r, int g, int b) {
    return r > 170 && g < 90 && b < 90;
}
bool cream(int r, int g, int b) {
    return r > 225 && g > 215 && b > 180;
}

class HudPictures : public OffscreenRoundTest, public ::testing::WithParamInterface<Language> {
  protected:
    HudPictures() {
        width = 800;
        height = 480;
    }
    SceneField* enter(int course) {
        GameBaseData::sLANGUAGE = GetParam().index;
        return enterRound(course);
    }
    // Draws the frame, saves it and keeps it for count(); show() ends it.
    void drawAndSave(const std::string& name) {
        draw();
        ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/hud_" + name + "_" + GetParam().suffix + ".png"));
        ASSERT_TRUE(runner.renderer()->readPixels(0, 0, width, height, &pixels));
    }
    // Pixels of the kept frame inside a rectangle of design points that pass the test.
    int count(float left, float bottom, float right, float top, const Pixel& test) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(bottom)); y < std::min(height, static_cast<int>(top)); ++y)
            for (int x = std::max(0, static_cast<int>(left)); x < std::min(width, static_cast<int>(right)); ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                if (test(p[0], p[1], p[2])) ++n;
            }
        return n;
    }
    // A node's box on the screen, through every parent's scale.
    static eng::Rect box(eng::Node* node) {
        const eng::Size s = node->getContentSize();
        const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0.f, 0.f));
        const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(s.width, s.height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // The same over a node's box.
    int count(eng::Node* node, const Pixel& test) const {
        if (node == nullptr) return -1;
        const eng::Rect r = box(node);
        return count(r.origin.x, r.origin.y, r.origin.x + r.size.width, r.origin.y + r.size.height, test);
    }
    // The panel's label whose text is `text` (its words are made once, from the round's texts).
    std::vector<uint8_t> pixels;
};

// The top panel names what its numbers are, shows the hole's length in metres and the player's
// name on a light plate; the cup distance stands on its own dark plate with its unit.
TEST_P(HudPictures, TopPanelWordsAndCupDistance) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    drawAndSave("tee");
    eng::Node* panel = SceneField::mSpriteUserBG;
    ASSERT_NE(panel, nullptr);
    for (int word = 0; word < 4; ++word) {
        eng::Node* label = panel->getChildByTag(SceneField::TAG_PANEL_WORD + word);
        ASSERT_NE(label, nullptr) << word;
        EXPECT_GT(count(label, gold), 12) << word;
        // Above the numbers' row, not on it.
        EXPECT_GT(SpriteManager::getSpriteAbsBottom(label), SpriteManager::getSpriteAbsTop(SceneField::mSpriteTxtHoleNum) - 4.f);
    }
    // "m" right after the hole length's digits.
    const float lengthRight = box(SceneField::mSpriteNumHoleDst).getMaxX();
    const float rowY = SpriteManager::getSpriteAbsPosY(SceneField::mSpriteNumHoleDst);
    EXPECT_GT(count(lengthRight, rowY - 8.f, lengthRight + 14.f, rowY + 4.f, white), 6);
    // The name in black on the light plate.
    eng::Node* name = SceneField::mSpriteTxtPlayerName;
    ASSERT_NE(name, nullptr);
    EXPECT_GT(count(name, ink), 20);
    EXPECT_GT(count(name, cream), 200);
    // Cup distance: white digits and their unit over a dark plate, whatever ground lies behind.
    NumberSprite* cup = SceneField::mSpriteTxtDstHole;
    ASSERT_NE(cup, nullptr);
    ASSERT_TRUE(SpriteManager::isVisibleSprite(cup));
    const float cupRight = box(cup).getMaxX(), cupY = box(cup).getMidY();
    EXPECT_GT(count(cup, white), 30);
    EXPECT_GT(count(cup, ink), 150);
    EXPECT_GT(count(cupRight, cupY - 10.f, cupRight + 14.f, cupY + 4.f, white), 6);
    show();
}

// After a drive the landing sign reads "Distance : 116.10m": a visible point between the whole
// metres and the decimals, the unit after them, red on a light panel.
TEST_P(HudPictures, LandingSignPointAndUnit) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    r->touchGauge(0.6f);
    r->releaseGauge();
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    for (int i = 0; i < 45; ++i) frame();
    drawAndSave("landing");
    NumberSprite* n = SceneField::mSpriteTxtFlyDst;
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->getDotSprite(), nullptr);
    ASSERT_NE(n->getUnitSprite(), nullptr);
    ASSERT_TRUE(SpriteManager::isVisibleSprite(n->getDotSprite()));
    ASSERT_TRUE(SpriteManager::isVisibleSprite(n->getUnitSprite()));
    EXPECT_GT(count(n->getDotSprite(), red), 2);
    EXPECT_GT(count(n->getUnitSprite(), red), 40);
    // Neither the point nor the unit lies on a digit.
    const auto& digits = n->getDigitSprites();
    for (int i = 0; i < digits.size(); ++i) {
        eng::Node* d = digits.elementAt(i);
        if (d == nullptr || !d->isVisible()) continue;
        for (eng::Node* part : {static_cast<eng::Node*>(n->getDotSprite()), static_cast<eng::Node*>(n->getUnitSprite())}) {
            const eng::Rect a = box(d), b = box(part);
            const bool apart = a.origin.x + a.size.width <= b.origin.x + 0.5f ||
                               a.origin.x >= b.origin.x + b.size.width - 0.5f;
            EXPECT_TRUE(apart) << "digit " << i;
        }
    }
    EXPECT_GT(count(SceneField::mSpriteFlyDstBG, cream), 5000);
    show();
}

TEST_P(HudPictures, HoleResult) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    HoleResult* h = SceneField::mFieldResult->getHoleResult(0);
    h->setShots(h->getPar() + 2);
    r->testFinishHole();
    for (int i = 0; i < 50; ++i) frame();
    drawAndSave("hole_result");
    // The badge lies inside the board, and the buttons below it clear the HUD's boxes.
    eng::Node* board = SceneField::mSpriteRsltPop;
    JSprite* icon = SceneField::mSpriteRsltIcon;
    ASSERT_TRUE(SpriteManager::isVisibleSprite(icon));
    EXPECT_LE(SpriteManager::getSpriteAbsRight(icon), SpriteManager::getSpriteAbsRight(board));
    EXPECT_LE(SpriteManager::getSpriteAbsTop(icon), SpriteManager::getSpriteAbsTop(board));
    EXPECT_FALSE(SpriteManager::isVisibleSprite(SceneField::mSpriteRsltRoundBadge));
    EXPECT_GE(SpriteManager::getSpriteAbsBottom(SceneField::mSpriteRsltBtnNext[1]),
              SpriteManager::getSpriteAbsTop(SceneField::mSpriteEquipListBGs[0]));
    show();
}

// A finished course shows the round's total under the nine-hole totals, and its badge tells the
// round's score.
TEST_P(HudPictures, RoundResultTotalAndBadge) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    FieldResult* course = SceneField::mFieldResult;
    for (int i = 0; i < 17; ++i) {
        HoleResult* h = course->getHoleResult(i);
        h->setPar(4);
        h->setShots(i % 3 == 0 ? 5 : 4);
        h->setTimes(60.f);
        h->setScore(r->getHoleScore(h));
    }
    course->setIndexHole(17, true);
    HoleResult* last = course->getHoleResult(17);
    last->setPar(4);
    last->setShots(3);
    r->testFinishHole();
    for (int i = 0; i < 50; ++i) frame();
    drawAndSave("round_result");
    // 17 holes at 4 or 5 shots (six bogeys), the last in 2 shots after the forced finish's shot.
    EXPECT_STREQ(r->getScoreBoardText(0, SceneField::CELL_ROUND_TOTAL), "78(+6)");
    eng::Node* total = SceneField::mSpriteTxtRsltRoundTotal;
    ASSERT_TRUE(SpriteManager::isVisibleSprite(total));
    EXPECT_EQ(static_cast<eng::Label*>(total)->getString(), "78(+6)");
    EXPECT_GT(count(total, ink), 20);
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteRsltRoundBadge));
    EXPECT_EQ(static_cast<eng::Label*>(SceneField::mSpriteTxtRsltRoundScore)->getString(), "+6");
    EXPECT_GT(count(SceneField::mSpriteTxtRsltRoundScore, ink), 20);
    show();
}

// The bet's yellow prize and stake stand on dark plates, not on the cream panel.
TEST_P(HudPictures, BetPopupYellowOnDark) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    SceneField::mEventState = SceneField::EVENT_HIO;
    SceneField::mEventPrice = 300;
    SceneField::mEventRwrd = 3000;
    r->openEventPopup();
    for (int i = 0; i < 30; ++i) frame();
    drawAndSave("bet");
    auto yellow = [](int red, int green, int blue) { return red > 200 && green > 200 && blue < 90; };
    for (eng::Node* text : {SceneField::mSpriteTxtEventPopRwd, SceneField::mSpriteTxtEventPopPrice}) {
        ASSERT_NE(text, nullptr);
        EXPECT_GT(count(text, yellow), 40);
        EXPECT_LT(count(text, cream), 5);
    }
    show();
}

// Pictures placed off their parent's middle are drawn to fit it: the view-range eye inside its
// button, the bet popup's contents round its middle with the title tab on the panel, the
// celebration clear of the trophy popup's edge, and the course-clear words in the language.
TEST_P(HudPictures, PicturesFitTheirButtonsAndPopups) {
    SceneField* r = enter(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 30; ++i) frame();
    drawAndSave("view_button");
    const eng::Rect button = box(SceneField::mSpriteBtnViewBound);
    EXPECT_GT(count(button.getMinX(), button.getMinY(), button.getMaxX(), button.getMaxY(), ink), 40);
    EXPECT_EQ(count(button.getMinX() - 30.f, button.getMinY(), button.getMinX(), button.getMaxY(), ink), 0);
    show();

    SceneField::mEventState = SceneField::EVENT_HIO;
    SceneField::mEventPrice = 300;
    SceneField::mEventRwrd = 3000;
    r->openEventPopup();
    for (int i = 0; i < 30; ++i) frame();
    drawAndSave("bet_panel");
    eng::Node* pop = SceneField::mSpriteEventPopup;
    const eng::Rect panel = box(pop);
    eng::Rect contents = box(SceneField::mSpriteEventPopBtnNo);
    for (eng::Node* child : pop->getChildren()) contents = contents.unionWithRect(box(child));
    EXPECT_GE(contents.getMinX(), panel.getMinX() - 20.f);  // the title frame's clear ends only
    EXPECT_LE(contents.getMaxX(), panel.getMaxX());
    EXPECT_LE(contents.getMaxY(), panel.getMaxY());
    EXPECT_NEAR(panel.getMidX() - contents.getMidX(), 0.f, 20.f);
    EXPECT_NEAR(panel.getMidY() - contents.getMidY(), 0.f, 20.f);
    auto orange = [](int cr, int cg, int cb) { return cr > 200 && cg > 120 && cg < 200 && cb < 90; };
    const eng::Rect title = box(SceneField::mSpriteEventPopTitle->getParent());
    EXPECT_GT(count(panel.getMinX(), title.getMinY(), panel.getMidX(), title.getMaxY(), orange), 500);
    EXPECT_EQ(count(panel.getMinX() - 20.f, title.getMinY(), panel.getMinX() + 2.f, title.getMaxY(), orange),
              0);
    show();
    r->closeEventPopup();

    r->openTrophyPop(0, 0);
    for (int i = 0; i < 40; ++i) frame();
    drawAndSave("trophy");
    const eng::Rect trophy = box(SceneField::mSpriteTrophyPop);
    const eng::Rect words = box(SceneField::mSpriteTrophyTxt);
    EXPECT_GT(count(words.getMinX(), words.getMinY(), words.getMaxX(), words.getMaxY(), gold), 100);
    EXPECT_EQ(count(trophy.getMinX(), words.getMinY(), trophy.getMinX() + 24.f, words.getMaxY(), gold), 0);
    show();

    // The course-clear picture comes from the language's own text sheet, the one the hole
    // result's title comes from.
    eng::SpriteFrame* clear =
        eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("pop_mission_field_clear.png");
    eng::SpriteFrame* title2 =
        eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_result_popup_title_game.png");
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(title2, nullptr);
    EXPECT_EQ(clear->getTexture(), title2->getTexture());
}

INSTANTIATE_TEST_SUITE_P(Languages, HudPictures, ::testing::Values(Language{1, "en"}, Language{2, "ja"}),
                         [](const ::testing::TestParamInfo<Language>& i) {
                             return std::string(i.param.suffix);
                         });

}  // namespace
