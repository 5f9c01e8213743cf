// The end of a course: the records and trophies of the profile, the leaderboard, the level-up,
// the result popup's buttons, the ad cues, and the profile saved on the way back to the map.
#include <filesystem>

#include "ResultFixture.h"
#include "data/FieldResult.h"
#include "data/FieldResultSum.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/TextTables.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"

TEST_F(ResultRound, FinishedCourseUpdatesRecordsTrophiesAndLeaderboardAndIsSaved) {
    int map[7] = {SceneManager::SCENE_WORLDMAP, 0, -1, 0, 0, 0, 0};
    game->manager()->changeScene(map, 7);
    game->step(5);
    ASSERT_NE(enter(0, -1), nullptr);
    korean();
    GameData* data = SceneBase::sGameData;
    data->setLevel(1);
    data->setExp(45);
    // Every hole at par but a birdie on hole 3 and 7 strokes on hole 5 (not double par): +2.
    for (int i = 0; i < 18; ++i) playedHole(i, 4, i == 3 ? 3 : (i == 5 ? 7 : 4));
    SceneField::mFieldResult->setIndexHole(17, true);
    round->testFinishField();

    EXPECT_EQ(round->getRoundState(), SceneField::STATE_HOLE_RESULT);
    EXPECT_EQ(hostCalls("updateLeaderboards(II)V 1, 2"), 1);
    EXPECT_EQ(hostCalls("setAd(I)V 4352"), 1);
    EXPECT_EQ(SceneField::mFieldResult->getStateField(), 3);
    EXPECT_TRUE(game->round()->mResult.fieldTitle);
    EXPECT_EQ(game->round()->mResult.btnSet, 2);  // retry and main: the course is over
    EXPECT_TRUE(game->round()->mResult.retryBtn);
    EXPECT_FALSE(game->round()->mResult.closeBtn);
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_FRONT_NINE), "38(+2)");
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_BACK_NINE), "36(0)");
    EXPECT_STREQ(game->round()->mResult.fieldTimeText.getChars(), "18:00");
    ASSERT_NE(data->getLastFieldResult(0), nullptr);
    EXPECT_EQ(data->getLastFieldResult(0)->getScore(), 2);
    EXPECT_EQ(data->getFieldResultBest(0)->getCntPlay(), 1u);

    // The follow-up checks: the level-up, then one trophy per frame, each reported to the host.
    // Each popup holds the checks until the player closes it (here with the back key).
    for (int i = 0; i < 400 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
        if (game->round()->mPop.lvUpOpen || game->round()->mPop.trophyOpen || PopupManager::isOpenAnyPopup())
            game->pressBack();
        game->step();
    }
    ASSERT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    EXPECT_EQ(data->getLevel(), 2);
    EXPECT_STREQ(game->round()->mResult.hudLevelText.getChars(), "Lv 2");
    EXPECT_EQ(sounds(83), 1);
    EXPECT_EQ(hostCalls("updateTrophy(I)V 0"), 1);  // the course at 9 or better
    EXPECT_EQ(hostCalls("updateTrophy(I)V 1"), 1);  // a birdie
    EXPECT_EQ(hostCalls("updateTrophy(I)V 6"), 1);  // no double par: 7 on a par 4 is not one
    const int trophies = game->host().count("updateTrophy");
    EXPECT_GE(trophies, 3);
    EXPECT_EQ(sounds(84), trophies);
    EXPECT_EQ(data->getTrophyState(0, 1), Trophy::STATE_SENT);

    // Back to the map: the profile is written and reads back with the round's records.
    std::filesystem::remove(game->path("game.sav"));
    round->goMain(false);
    game->step(3);
    ASSERT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    ASSERT_TRUE(game->fileExists("game.sav"));
    data->initData(true);
    ASSERT_TRUE(game->scene()->loadGameData());
    EXPECT_EQ(data->getLevel(), 2);
    EXPECT_EQ(data->getLastFieldResult(0)->getScore(), 2);
    EXPECT_EQ(data->getFieldResultBest(0)->getCntPlay(), 1u);
    EXPECT_EQ(data->getTrophyState(0, 1), Trophy::STATE_SENT);
}

// The ad cue comes with the results of the ninth and eighteenth holes only; a result opened from
// the HUD mid-hole shows the board to the previous hole with its close button and changes nothing.
TEST_F(ResultRound, HoleResultsAdCueAndTheHudOpening) {
    ASSERT_NE(enter(0, -1), nullptr);
    for (const int hole : {7, 8, 9}) {
        game->host().clear();
        SceneField::mFieldResult->setIndexHole(hole, true);
        playedHole(hole, 4, 5);
        round->openHoleResult(true);
        EXPECT_EQ(hostCalls("setAd(I)V 4352"), hole == 8 ? 1 : 0) << hole;
        EXPECT_EQ(game->round()->mResult.btnSet, 3) << hole;  // next hole and main
        EXPECT_FALSE(game->round()->mResult.retryBtn);
        EXPECT_EQ(SceneField::sHoleFinishChk, 4 | 1);
        round->closeHoleResult();
        EXPECT_FALSE(round->isOpenHoleResult());
    }
    SceneField::mFieldResult->setIndexHole(10, true);
    round->setBallState(SceneField::STATE_AIM, false);
    game->host().clear();
    round->openHoleResult(false);
    EXPECT_TRUE(round->isOpenHoleResult());
    EXPECT_TRUE(game->round()->mResult.closeBtn);
    EXPECT_EQ(game->round()->mResult.btnSet, 2);
    EXPECT_EQ(SceneField::sHoleFinishChk, 0);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(game->host().calls().size(), 0u);
    EXPECT_STREQ(round->getScoreBoardText(0, 9), "+1");
    EXPECT_STREQ(round->getScoreBoardText(0, 10), "");
}

// A follow-up popup with a picture holds the checks until it closes; closing hides it.
TEST_F(ResultRound, LevelUpPopupHoldsTheChecksUntilClosed) {
    ASSERT_NE(enter(0, -1), nullptr);
    eng::Node* picture = eng::Node::create();
    ASSERT_NE(picture, nullptr);
    picture->retain();
    picture->setVisible(false);
    SceneField::mResultPopups[SceneField::POPUP_LEVEL_UP] = picture;
    GameData* data = SceneBase::sGameData;
    data->setLevel(1);
    data->setExp(45);
    playedHole(0, 4, 4);  // par: 10 experience
    round->openHoleResult(true);
    game->step(90);  // the score pops in, then the checks start
    EXPECT_TRUE(game->round()->mPop.lvUpOpen);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(game->round()->mPop.lvUpLevel, 2);
    game->step(60);
    EXPECT_NE(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    round->closeLevelUpPop();
    EXPECT_FALSE(picture->isVisible());
    game->step(30);
    // The level's reward waits in its get-item popup: nothing else opens over it until answered.
    EXPECT_TRUE(PopupManager::isOpenAnyPopup());
    EXPECT_NE(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    game->answerSharedPopups();
    game->step(30);
    EXPECT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
    SceneField::mResultPopups[SceneField::POPUP_LEVEL_UP] = nullptr;
    picture->release();
}

// The level-up reward ("チケット 3枚 獲得" in Japanese) stays on one line inside its 140-point box.
TEST_F(ResultRound, LevelUpRewardIsOneLineInItsBox) {
    TextTables::setLanguage(2);
    ASSERT_NE(enter(0, -1), nullptr);
    auto* reward = dynamic_cast<eng::Label*>(SceneField::mSpriteTxtLvUpRWD);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getString(), "チケット 3枚 獲得");
    EXPECT_EQ(reward->getLineCount(), 1);
    ASSERT_EQ(reward->getLineWidths().size(), 1u);
    EXPECT_LE(reward->getLineWidths()[0] * reward->getScaleX(), 140.f + 0.01f);
}
