// The match against computer golfers drawn at the full design size in English and Japanese, saved
// in the build folder (match_<picture>_<language>.png) for a person to look at, and held where
// each participant's name must read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/GameBaseData.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/SkeletonNode.h"
#include "field/FieldTexts.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/modes/AutoPlayer.h"
#include "field/modes/SceneFieldAI_RT.h"
#include "render/OffscreenRound.h"
#include "scene/SceneManager.h"

namespace {

struct Language {
    int index;
    const char* suffix;
};

// The names' blue (0xff0000ff) as drawn over a light plate, antialiased.
bool blue(int r, int g, int b) {
    return b > 150 && r < 110 && g < 110;
}

eng::Rect box(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0.f, 0.f));
    const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(s.width, s.height));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() - 1.f && b.getMinX() < a.getMaxX() - 1.f &&
           a.getMinY() < b.getMaxY() - 1.f && b.getMinY() < a.getMaxY() - 1.f;
}

class MatchPictures : public OffscreenRoundTest, public ::testing::WithParamInterface<Language> {
  protected:
    MatchPictures() {
        width = 800;
        height = 480;
    }
    // Scene 4 on `course` (mission -1: a nine-hole stroke match against one computer), at the
    // player's first aim.
    SceneFieldAI_RT* enter(int course, int mission) {
        GameBaseData::sLANGUAGE = GetParam().index;
        for (int i = 0; i < 3; ++i) frame();
        int data[7] = {SceneManager::SCENE_FIELD_AI, course, mission, 0, 0, 0, 0};
        SceneManager::getInstance()->changeScene(data, 7);
        auto* r = dynamic_cast<SceneFieldAI_RT*>(SceneManager::getInstance()->getCurrentScene());
        if (r == nullptr) return nullptr;
        for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) frame();
        return r->getRoundState() == SceneField::STATE_AIM ? r : nullptr;
    }
    // Draws the frame, saves it and keeps its pixels for count(); shown after.
    void drawAndSave(const std::string& name) {
        draw();
        ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/match_" + name + "_" + GetParam().suffix +
                                                      ".png"));
        ASSERT_TRUE(runner.renderer()->readPixels(0, 0, width, height, &pixels));
        show();
    }
    int count(const eng::Rect& r, const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.getMinY()));
             y < std::min(height, static_cast<int>(r.getMaxY())); ++y)
            for (int x = std::max(0, static_cast<int>(r.getMinX()));
                 x < std::min(width, static_cast<int>(r.getMaxX())); ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                if (test(p[0], p[1], p[2])) ++n;
            }
        return n;
    }
    std::vector<uint8_t> pixels;
};

// At the tee every participant stands on the same spot: the name tags stack, the player's
// lowest, each with its name in it, none over another, and the player's face beside his tag.
TEST_P(MatchPictures, NameTagsOfGolfersStandingTogetherStackAndRead) {
    SceneFieldAI_RT* r = enter(1, 12);  // stroke play against two computers
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 3);
    for (int i = 0; i < 30; ++i) frame();
    drawAndSave("tee");
    eng::Rect tags[3];
    for (int i = 0; i < 3; ++i) {
        Golfer* g = SceneField::mPlayers[i]->golfer;
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->getGolferNameBox(tags[i])) << i;
        auto* label = dynamic_cast<eng::Label*>(g->nameText);
        ASSERT_NE(label, nullptr);
        // A new profile has no nickname: the player's tag reads as the panel does.
        if (i == 0) {
            EXPECT_EQ(label->getString(), FieldTexts::get(FieldTexts::TXT_PLAYER, GetParam().index));
        }
        EXPECT_GT(count(tags[i], blue), 40) << "no name drawn on tag " << i;
        for (int k = 0; k < i; ++k) EXPECT_FALSE(overlap(tags[i], tags[k])) << i << " over " << k;
    }
    EXPECT_LT(tags[0].getMinY(), tags[1].getMinY());
    EXPECT_LT(tags[1].getMinY(), tags[2].getMinY());
    // The player's lie face: outside every tag, right of his own and level with it.
    auto* face = dynamic_cast<eng::SkeletonNode*>(SceneField::mPlayers[0]->emoticon);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->isVisible());
    const eng::Rect f = box(face);
    const float faceLeft = f.getMaxX() - f.size.height;  // the round face is the box's outer square
    EXPECT_GE(faceLeft, tags[0].getMaxX() - 1.f);
    EXPECT_LT(faceLeft, tags[0].getMaxX() + 20.f);
    EXPECT_LT(f.getMinY(), tags[0].getMaxY());
    EXPECT_GT(f.getMaxY(), tags[0].getMinY());
    // Once apart, a tag goes back down over its golfer's head.
    const float lifted = tags[2].getMinY();
    SceneField::mPlayers[2]->golfer->setPosX(SceneField::mPlayers[0]->golfer->getPosX() + 600.f);
    frame();
    eng::Rect apart;
    ASSERT_TRUE(SceneField::mPlayers[2]->golfer->getGolferNameBox(apart));
    EXPECT_NEAR(apart.getMinY(), tags[0].getMinY(), 1.f);
    EXPECT_LT(apart.getMinY(), lifted);
}

// The result board of a match: a row per participant on its own background, led by the
// participant's name, every cell inside it.
TEST_P(MatchPictures, ResultBoardRowsNameTheirParticipants) {
    SceneFieldAI_RT* r = enter(1, -1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 2);
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    for (long long f = 0; f < 60LL * 60 * 10 && r->getRoundState() != SceneField::STATE_HOLE_RESULT; ++f) {
        player.update(SceneManager::getInstance()->getCurrentScene());
        frame();
    }
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_HOLE_RESULT);
    for (int i = 0; i < 90; ++i) frame();
    drawAndSave("board");
    eng::Rect rows[2];
    for (int i = 0; i < 2; ++i) {
        eng::Node* bg = SceneField::mSpriteRsltRankListItemBG[i];
        ASSERT_NE(bg, nullptr);
        rows[i] = box(bg);
        for (eng::Node* cell : SceneField::mSpriteRsltScoreRowCells[i]) {
            const eng::Rect c = box(cell);
            EXPECT_GE(c.getMinX(), rows[i].getMinX()) << i;
            EXPECT_LE(c.getMaxX(), rows[i].getMaxX()) << i;
        }
        // The name at the row's left end.
        bool named = false;
        for (eng::Node* child : SceneField::mSpriteRsltScoreBoards[i]->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label == nullptr || label->getString() != r->getPlayerName(i, 8)) continue;
            named = true;
            EXPECT_LT(box(label).getMaxX(), box(SceneField::mSpriteRsltScoreRowCells[i][0]).getMinX());
        }
        EXPECT_TRUE(named) << i;
    }
    EXPECT_FALSE(overlap(rows[0], rows[1]));
    // The player's name (row 0) in blue at his row's left end.
    EXPECT_GT(count(eng::Rect(rows[0].getMinX(), rows[0].getMinY(), 110.f, rows[0].size.height), blue), 30);
}

INSTANTIATE_TEST_SUITE_P(Languages, MatchPictures, ::testing::Values(Language{1, "en"}, Language{2, "ja"}),
                         [](const ::testing::TestParamInfo<Language>& i) {
                             return std::string(i.param.suffix);
                         });

}  // namespace
