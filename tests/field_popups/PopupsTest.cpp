// The round's in-field popups on the real round, headless: the scoring opens them as it would
// after a hole, and every button is pressed by a tap at its place on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "data/ShotData.h"
#include "data/Trophy.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "support/RoundTest.h"

namespace {

class Popups : public RoundTest {
  protected:
    // Aiming at `hole` of `course` (mission -1: the course itself), with the host's calls so far
    // forgotten.
    SceneField* enter(int course, int mission, int hole = 0) {
        SceneField* r = RoundTest::enter(course, mission, hole);
        game->host().clear();
        return r;
    }
    // Runs the follow-up checks to their end, closing each popup with its own button.
    void finishChecks() {
        for (int i = 0; i < 900 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
            if (game->round()->mPop.lvUpOpen) tap(SceneField::mSpriteLvUpOkBtn);
            if (game->round()->mPop.trophyOpen) tap(SceneField::mSpriteTrophyOkBtn);
            if (PopupManager::isOpenAnyPopup()) game->pressBack();  // a reward's get-item popup
            game->step();
        }
    }
    static HoleResult* playedHole(SceneField* r, int i, int par, int shots) {
        HoleResult* h = SceneField::mFieldResult->getHoleResult(i);
        h->initData();
        h->setPar(par);
        h->setShots(shots);
        h->setTimes(60.f);
        h->setScore(r->getHoleScore(h));
        return h;
    }
    static ShotData* shot(int club, float fly, int lieAfter) {
        auto* s = new ShotData();
        s->club = static_cast<int8_t>(club);
        s->flyDistance = fly;
        s->lieAfter = static_cast<int8_t>(lieAfter);
        s->accuracy = 100.f;
        s->cupDistance = 10.f;
        return s;
    }
    // Course 0's first mission (the longest drive) played as a drive of `metres` and a holed putt;
    // steps until its result shows.
    void playDriveMission(SceneField* r, float metres) {
        HoleResult* h = r->getHoleResult();
        h->addShotData(shot(0, metres, Player::LIE_FAIRWAY));
        h->setShots(1);
        r->checkResult(false, false);
        h->addShotData(shot(Player::CLUB_PUTTER, 0.f, Player::LIE_CUP));
        h->setShots(2);
        r->checkResult(true, false);
        for (int i = 0; i < 300 && !game->round()->mPop.missionResultOpen; ++i) game->step();
    }

};

}  // namespace

// A level-up after a hole: its popup shows the new level and the ticket reward over the result,
// behind its own curtain; the next-hole button cannot be reached until OK closes it.
TEST_F(Popups, LevelUpAfterAHoleHoldsTheNextHoleUntilOK) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SceneField::mSpriteMissionPop1, nullptr);  // missions only
    GameData* data = SceneBase::sGameData;
    data->setLevel(1);
    data->setExp(data->getMaxExpOnLevel() - 1);
    playedHole(r, 0, 4, 4);
    r->openHoleResult(true);
    for (int i = 0; i < 600 && !game->round()->mPop.lvUpOpen; ++i) game->step();
    ASSERT_TRUE(game->round()->mPop.lvUpOpen);
    EXPECT_EQ(data->getLevel(), 2);
    EXPECT_TRUE(shown(SceneField::mSpriteLvUpPop));
    EXPECT_TRUE(shown(SceneField::mSpriteRectCurtainPop));
    EXPECT_EQ(text(SceneField::mSpriteTxtLvUpLevel), "Lv 2");
    EXPECT_EQ(text(SceneField::mSpriteTxtLvUpRWD), "Ticket 3  Get");

    tap(SceneField::mSpriteRsltBtnNext[1]);  // under the curtain
    game->step(60);
    EXPECT_TRUE(game->round()->mPop.lvUpOpen);
    EXPECT_NE(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 0);

    tap(SceneField::mSpriteLvUpOkBtn);
    EXPECT_FALSE(game->round()->mPop.lvUpOpen);
    EXPECT_FALSE(shown(SceneField::mSpriteLvUpPop));
    EXPECT_FALSE(shown(SceneField::mSpriteRectCurtainPop));
    // The level's reward comes by mail: its get-item popup holds the checks until answered.
    game->step(30);
    EXPECT_TRUE(PopupManager::isOpenAnyPopup());
    EXPECT_NE(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    finishChecks();
    ASSERT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    ASSERT_FALSE(PopupManager::isOpenAnyPopup());
    tap(SceneField::mSpriteRsltBtnNext[1]);
    for (int i = 0; i < 120 && SceneField::mFieldResult->getIndexHole() == 0; ++i) game->step();
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 1);
}

// The course result earns trophies one at a time: each popup shows the trophy's own picture and
// reward text, reports it on host channel 16, and closes on OK; the back key closes one too.
TEST_F(Popups, TrophyPopupsReportChannel16AndCloseOnOK) {
    SceneField* r = enter(0, -1, 17);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 18; ++i) playedHole(r, i, 4, i == 3 ? 3 : 4);
    r->openHoleResult(true);
    int shownTrophies = 0;
    int last = -1;  // index of the trophy whose popup was closed last
    for (int i = 0; i < 900 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
        if (game->round()->mPop.lvUpOpen) tap(SceneField::mSpriteLvUpOkBtn);
        if (game->round()->mPop.trophyOpen) {
            const int group = game->round()->mPop.trophyGroup, id = game->round()->mPop.trophyID;
            const int index = Trophy::getTrophyIndex(group, id);
            ASSERT_NE(index, last) << "the popup stayed open";
            SCOPED_TRACE(index);
            ++shownTrophies;
            EXPECT_EQ(game->host().count("updateTrophy"), shownTrophies);
            EXPECT_EQ(game->host().described().back(), "updateTrophy(I)V " + std::to_string(index));
            EXPECT_TRUE(shown(SceneField::mSpriteTrophyPop));
            EXPECT_TRUE(shown(SceneField::mSpriteRectCurtainPop));
            ASSERT_NE(SceneField::mSpriteTrophyIcon, nullptr);
            EXPECT_EQ(SceneField::mSpriteTrophyIcon->getParent(), SceneField::mSpriteTrophyPop);
            EXPECT_NE(SceneField::mSpriteTrophyName, nullptr);
            EXPECT_EQ(text(SceneField::mSpriteTxtTrophyRwd), Trophy::getTxtRWD(group, id));
            if (last < 0) {
                game->pressBack();  // handled at once
                EXPECT_FALSE(game->round()->mPop.trophyOpen);
                EXPECT_FALSE(shown(SceneField::mSpriteTrophyPop));
            } else {
                tap(SceneField::mSpriteTrophyOkBtn);
            }
            last = index;
        }
        if (PopupManager::isOpenAnyPopup()) game->pressBack();  // a reward's get-item popup
        game->step();
    }
    EXPECT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    EXPECT_GE(shownTrophies, 2);  // the course at par or better, a birdie
    EXPECT_EQ(game->host().count("updateTrophy"), shownTrophies);
}

// The board after hole 9 holds nine hole texts and the front-nine total; the back-nine total
// only appears from hole 10 on. The new hole's text pops in after the result opens.
TEST_F(Popups, BoardShowsTheBackNineTotalOnlyFromHoleTen) {
    SceneField* r = enter(0, -1, 8);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteRsltScoreBoards[0], nullptr);
    EXPECT_FLOAT_EQ(SceneField::mSpriteRsltScoreBoards[0]->getPositionY(), SceneField::getScorBoardPosY(0));
    for (int i = 0; i < 9; ++i) playedHole(r, i, 4, i == 2 ? 5 : (i == 6 ? 3 : 4));
    r->openHoleResult(true);
    game->step();
    eng::Node* const* cells = SceneField::mSpriteRsltScoreRowCells[0];
    EXPECT_FALSE(cells[8]->isVisible());  // held back, then popped in
    game->step(60);
    EXPECT_TRUE(cells[8]->isVisible());
    EXPECT_FLOAT_EQ(cells[8]->getScale(), 1.f);
    const char* holes[9] = {"0", "0", "+1", "0", "0", "0", "-1", "0", "0"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(text(cells[i]), holes[i]) << i;
    EXPECT_EQ(text(cells[9]), "-");
    EXPECT_EQ(text(cells[SceneField::CELL_FRONT_NINE]), "36(0)");
    EXPECT_EQ(text(cells[SceneField::CELL_BACK_NINE]), " ");

    r->closeHoleResult();
    SceneField::mFieldResult->setIndexHole(9, true);
    playedHole(r, 9, 5, 6);
    r->openHoleResult(true);
    game->step(40);
    EXPECT_EQ(text(cells[9]), "+1");
    EXPECT_EQ(text(cells[SceneField::CELL_FRONT_NINE]), "36(0)");
    EXPECT_EQ(text(cells[SceneField::CELL_BACK_NINE]), "6(+1)");
}

// The result icon: double par shows the last frame and falls in from above; an eagle shows its
// frame and zooms in from five times its size.
TEST_F(Popups, ResultIconFrameAndAnimationByScore) {
    struct Case {
        int par, shots, frame;
        bool fallsIn;
    };
    for (const Case c :
         {Case{4, 8, 9, true}, Case{4, 2, 2, false}, Case{4, 5, 5, true}, Case{3, 3, 4, false}}) {
        SCOPED_TRACE(c.shots);
        SceneField* r = enter(0, -1);
        ASSERT_NE(r, nullptr);
        JSprite* icon = SceneField::mSpriteRsltIcon;
        ASSERT_NE(icon, nullptr);
        const float restY = icon->getPositionY();
        playedHole(r, 0, c.par, c.shots);
        r->openHoleResult(true);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->getCurrentFrameIndex(), c.frame);
        game->step(2);
        if (c.fallsIn) {
            EXPECT_GT(icon->getPositionY(), restY + 1.f);
            EXPECT_FLOAT_EQ(icon->getScale(), 1.f);
        } else {
            EXPECT_FLOAT_EQ(icon->getPositionY(), restY);
            EXPECT_GT(icon->getScale(), 2.f);
        }
        game->step(30);
        EXPECT_FLOAT_EQ(icon->getPositionY(), restY);
        EXPECT_FLOAT_EQ(icon->getScale(), 1.f);
    }
}

// Two score icons animated in turn, each restarted before its fall-in ended: both come to rest
// at their own places.
TEST_F(Popups, ScoreIconsInterruptedInTurnComeToRestInPlace) {
    SceneField* r = enter(0, 0);
    ASSERT_NE(r, nullptr);
    JSprite* board = SceneField::mSpriteRsltIcon;
    JSprite* mission = SceneField::mSpriteMissionHoleScoreIcon;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(mission, nullptr);
    const float boardY = board->getPositionY(), missionY = mission->getPositionY();
    for (JSprite* icon : {board, mission, board, mission}) {
        r->setIconHoleScore(icon, 1, icon == board ? 1.f : 0.75f);
        game->step(3);
    }
    game->step(30);
    EXPECT_FLOAT_EQ(board->getPositionY(), boardY);
    EXPECT_FLOAT_EQ(mission->getPositionY(), missionY);
}

// A three-star clear: the stars pop in one after the other, the flag reads cleared, and the
// reward of a first clear shows; the goal popup of a running mission closes on a tap anywhere.
TEST_F(Popups, MissionClearPopsItsStarsInOrder) {
    SceneField* r = enter(0, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteMissionPop0, nullptr);
    r->openMissionResult(true);  // zooms in from 4 times its size in 0.5 s
    game->step();
    EXPECT_TRUE(shown(SceneField::mSpriteMissionPop0));
    EXPECT_GT(SceneField::mSpriteMissionPop0->getScale(), 3.5f);
    game->step(31);
    EXPECT_FLOAT_EQ(SceneField::mSpriteMissionPop0->getScale(), 1.f);
    EXPECT_EQ(text(SceneField::mSpriteTxtMissionTitle0), MissionData::getTitle(0, 0));
    EXPECT_EQ(text(SceneField::mSpriteTxtMissionCntnt0), MissionData::getContents(0, 0));
    tapAt(40.f, 40.f);
    EXPECT_FALSE(game->round()->mPop.missionResultOpen);
    EXPECT_FALSE(shown(SceneField::mSpriteMissionPop0));

    ASSERT_NE(SceneField::mMISSION_DATA, nullptr);
    playDriveMission(r, static_cast<float>(SceneField::mMISSION_DATA->star3) + 10.f);
    ASSERT_TRUE(game->round()->mPop.missionResultOpen);
    ASSERT_EQ(SceneField::mMissionStar, 3);
    EXPECT_TRUE(shown(SceneField::mSpriteMissionPop1));
    EXPECT_TRUE(shown(SceneField::mSpriteRectCurtain));
    EXPECT_EQ(SceneField::mSpriteMissionFlag1->getCurrentFrameIndex(), 0);
    EXPECT_TRUE(shown(SceneField::mSpriteMissionStarBGs));
    EXPECT_TRUE(shown(SceneField::mSpriteMissionReward));
    EXPECT_FALSE(shown(SceneField::mSpriteTxtMissionFailCntnt));
    EXPECT_EQ(text(SceneField::mSpriteTxtMissionCntnt1), game->round()->mResult.missionText.getChars());
    eng::Node* const* stars = SceneField::mSpriteMissionStars;
    game->step(6);  // 0.1 s: the first star grows, the others wait
    EXPECT_GT(stars[0]->getScale(), 0.f);
    EXPECT_FLOAT_EQ(stars[1]->getScale(), 0.f);
    EXPECT_FLOAT_EQ(stars[2]->getScale(), 0.f);
    game->step(12);  // 0.3 s
    EXPECT_GT(stars[1]->getScale(), 0.f);
    EXPECT_FLOAT_EQ(stars[2]->getScale(), 0.f);
    game->step(60);
    for (int i = 0; i < SceneField::CNT_MISSION_STAR; ++i) {
        EXPECT_TRUE(shown(stars[i])) << i;
        EXPECT_FLOAT_EQ(stars[i]->getScale(), 1.f) << i;
    }
    // Button set 1 with the hole's score icon (a birdie here) at three quarters of its size.
    EXPECT_EQ(game->round()->mResult.missionBtnSet, 1);
    EXPECT_TRUE(shown(SceneField::mSpriteMissionPop1Btns1));
    EXPECT_FALSE(shown(SceneField::mSpriteMissionPop1Btns2));
    EXPECT_TRUE(shown(SceneField::mSpriteMissionHoleScoreIcon));
    EXPECT_EQ(SceneField::mSpriteMissionHoleScoreIcon->getCurrentFrameIndex(),
              SceneField::getScoreIconFrame(r->getHoleScore(), r->getHoleResult()->getPar()));
    EXPECT_FLOAT_EQ(SceneField::mSpriteMissionHoleScoreIcon->getScale(), 0.75f);
}

// A failed drive shows the fail flag and the scoring's reason under the description, no star;
// its retry button restarts the mission for a ticket.
TEST_F(Popups, FailedMissionShowsItsReasonAndRetries) {
    SceneField* r = enter(0, 0);
    ASSERT_NE(r, nullptr);
    playDriveMission(r, 50.f);
    ASSERT_TRUE(game->round()->mPop.missionResultOpen);
    ASSERT_EQ(SceneField::mMissionState, 2);
    EXPECT_EQ(SceneField::mSpriteMissionFlag1->getCurrentFrameIndex(), 1);
    EXPECT_TRUE(shown(SceneField::mSpriteTxtMissionFailCntnt));
    const std::string reason = MissionData::getMissionFailRsn(
        SceneField::mMISSION_DATA, SceneField::mMissionFailRsnIndex, SceneField::mMissionFailValue);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(text(SceneField::mSpriteTxtMissionFailCntnt), reason);
    EXPECT_EQ(text(SceneField::mSpriteTxtMissionCntnt1), MissionData::getContents(0, 0));
    EXPECT_FALSE(shown(SceneField::mSpriteMissionStarBGs));
    EXPECT_FALSE(shown(SceneField::mSpriteMissionReward));

    const int tickets = SceneBase::sGameData->getTickets();
    ASSERT_GT(tickets, 0);
    tap(SceneField::mSpriteMissionBtnRetry[0]);
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
    for (int i = 0; i < 200 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(SceneField::mMissionState, 1);
    EXPECT_FALSE(shown(SceneField::mSpriteMissionPop1));
    EXPECT_FALSE(shown(SceneField::mSpriteRectCurtain));
}

// The review's go button opens the store page through host channel 9 and, as the popup
// closes, mails the two rewards; the course-clear popup closes on a tap anywhere.
TEST_F(Popups, ReviewGoOpensTheStorePageAndCourseClearClosesOnATap) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    GameData* data = SceneBase::sGameData;
    const int mails = data->getSizeMailBox();
    r->openGameReviewPop();
    game->step();
    ASSERT_TRUE(game->round()->mPop.reviewOpen);
    EXPECT_TRUE(shown(SceneField::mSpriteReviewPop));
    EXPECT_TRUE(shown(SceneField::mSpriteRectCurtainPop));
    tapAt(40.f, 40.f);  // outside: nothing
    EXPECT_TRUE(game->round()->mPop.reviewOpen);
    // Back from the background the popup stays on top: no pause popup over it.
    game->pause();
    game->resume();
    game->step();
    EXPECT_FALSE(r->isPausePopOpen());
    tap(SceneField::mSpriteReviewPopBtnGo);
    EXPECT_EQ(game->host().count("openWebView"), 1);
    EXPECT_EQ(game->host().described().back(),
              std::string("openWebView(Ljava/lang/String;)V \"") + SceneField::sStorePageURL + "\"");
    EXPECT_FALSE(game->round()->mPop.reviewOpen);
    EXPECT_FALSE(shown(SceneField::mSpriteRectCurtainPop));
    EXPECT_EQ(data->getSizeMailBox(), mails + 2);

    r->openFieldClearPop(0);
    game->step();
    ASSERT_TRUE(game->round()->mPop.fieldClearOpen);
    EXPECT_TRUE(shown(SceneField::mSpriteMissionFieldClearPop));
    const int state = r->getRoundState();
    tapAt(40.f, 40.f);
    EXPECT_FALSE(game->round()->mPop.fieldClearOpen);
    EXPECT_FALSE(shown(SceneField::mSpriteMissionFieldClearPop));
    EXPECT_EQ(r->getRoundState(), state);  // the tap went to no one else
}

// The caddie's bubble keeps its size on screen whatever the camera's scale.
TEST_F(Popups, CaddieSpeechKeepsItsSizeUnderTheCameraScale) {
    SceneField* r = enter(0, -1);
    ASSERT_NE(r, nullptr);
    eng::Node* bubble = SceneField::mSpriteCaddieSpeechFrame;
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->isVisible());
    r->setCaddieSpeech("Aim for the flag.");
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(text(SceneField::mSpriteTxtCaddieSpeech), "Aim for the flag.");
    // Its size on screen is the product of its own scale and its parents'.
    auto onScreen = [](eng::Node* n) {
        float s = 1.f;
        for (; n != nullptr; n = n->getParent()) s *= n->getScale();
        return s;
    };
    const float before = onScreen(bubble);
    for (float zoom : {0.5f, 0.7f, 1.f}) {
        r->setScaleFieldLayer(zoom, false);
        EXPECT_FLOAT_EQ(onScreen(bubble), before) << zoom;
    }
    r->setCaddieSpeech(nullptr);
    EXPECT_FALSE(bubble->isVisible());
}
