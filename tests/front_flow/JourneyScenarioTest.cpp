// Whole visits played by themselves with a fixed seed: title, world map, the round, and back to
// the map through the hole result; and a mission stage played to its progress animation.
#include <gtest/gtest.h>

#include <string>

#include "app/JourneyPlayer.h"
#include "data/GameData.h"
#include "data/Mission.h"
#include "field/SceneField.h"
#include "field/modes/AutoPlayer.h"
#include "field/modes/SceneFieldTutorial.h"
#include "front/mail/AttendancePopup.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front_flow/FlowFixture.h"
#include "host/desktop/AutoplayReport.h"
#include "scene/SceneManager.h"

namespace {

class Journey : public FlowTest {
  protected:
    void play(JourneyPlayer& j, long long limit = 60LL * 60 * 30) {
        for (long long i = 0; i < limit && !j.isFinished(); ++i) {
            step();
            j.update(game->scene());
            if (j.isWaitingForTicket() && SceneBase::sGameData != nullptr)
                game->advanceClock((SceneBase::sGameData->getRemainTicketTime() + 1) * 1000);
        }
    }
    static JourneyPlayer::Options holes(int last) {
        JourneyPlayer::Options o;
        o.round.lastHole = last;
        return o;
    }
};

TEST_F(Journey, AReturningPlayerGoesFromTheTitleToARoundAndBack) {
    start([] { writeProfile(tutorialDone); });
    JourneyPlayer j(holes(1));
    play(j);
    ASSERT_TRUE(j.isComplete()) << j.stopReason();
    EXPECT_EQ(j.scenes(), (std::vector<int>{0, 1, 2, 1}));
    ASSERT_EQ(j.round().holes().size(), 2u);
    // One ticket for the round and one for its second hole.
    EXPECT_EQ(j.after().tickets, j.before().tickets - 2);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    EXPECT_TRUE(game->fileExists("game.sav"));
    // The day's attendance card was shown on the way in and closed by its button.
    auto* card = static_cast<AttendancePopup*>(PopupManager::mAttendancePopup);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->getTitle(), nullptr);  // made when the card opens
    EXPECT_TRUE(card->isStamped());
    EXPECT_FALSE(PopupManager::isOpenAnyPopup());

    AutoplayRun run;
    run.journey = &j;
    const std::string json = AutoplayReport::toJson(j.round(), run);
    EXPECT_NE(json.find("\"scenes\": [\n    0,\n    1,\n    2,\n    1\n  ]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"tickets\": " + std::to_string(j.before().tickets)), std::string::npos);
    EXPECT_NE(json.find("\"complete\": true"), std::string::npos);
}

TEST_F(Journey, ANewPlayerPlaysTheTutorialFirst) {
    start();
    JourneyPlayer j(holes(0));
    play(j);
    ASSERT_TRUE(j.isComplete()) << j.stopReason();
    EXPECT_EQ(j.scenes(), (std::vector<int>{0, 1, 3, 1, 2, 1}));
    // The tutorial was really played: its lines and tests, and the reward with the mark.
    ASSERT_TRUE(j.playedTutorial());
    EXPECT_TRUE(j.tutorial().isComplete()) << j.tutorial().stopReason();
    EXPECT_GE(j.tutorial().report().linesShown, 64);
    EXPECT_EQ(j.tutorial().report().testsPassed, 4);
    EXPECT_TRUE(j.tutorial().report().rewardPaid);
    EXPECT_TRUE(SceneBase::sGameData->isClearTutorial(SceneFieldTutorial::TUTORIAL_BIT_ROUND));
    AutoplayRun run;
    run.journey = &j;
    run.tutorial = &j.tutorial();
    const std::string json = AutoplayReport::toJson(j.round(), run);
    EXPECT_NE(json.find("\"rewardPaid\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"tutorialBit\": true"), std::string::npos) << json;
    EXPECT_EQ(j.after().tickets, j.before().tickets - 1);
    EXPECT_TRUE(SceneBase::sGameData->isMissionState(0, 0, Mission::STATE_OPEN));
}

// The second mission (a stroke limit) played from its stage marker: its stars, the next stage
// opening, the golfer's walk.
TEST_F(Journey, AMissionStageEndsInTheProgressAnimation) {
    enterMap([](GameData& g) {
        tutorialDone(g);
        g.setMissionState(0, 0, Mission::STATE_OPEN | Mission::STATE_CLEAR);
        g.getMission(0, 0)->setStar(1);
        g.setMissionState(0, 1, Mission::STATE_OPEN);
    });
    map()->setCenterWorldField(1, false);
    step(20);
    ASSERT_TRUE(tap(map()->getStageMarker(0, 1)));
    ASSERT_TRUE(map()->isOpenPopMission());
    EXPECT_EQ(map()->getMissionSlot(), 1);
    step(40);
    ASSERT_TRUE(tap(map()->getStartButton()));
    ASSERT_TRUE(stepUntil([this] { return game->sceneID() == SceneManager::SCENE_FIELD; }, 120));
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer round(o);
    for (int i = 0; i < 60 * 60 * 10 && !round.isFinished(); ++i) {
        step();
        round.update(game->scene());
    }
    ASSERT_TRUE(round.isComplete()) << "stopped: " << round.stopReason() << " frames " << round.frames();
    ASSERT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    GameData* g = SceneBase::sGameData;
    const int stars = g->getMission(0, 1)->getStar();
    ASSERT_GT(stars, 0) << "the autoplayed mission earned no star with this seed";
    ASSERT_TRUE(stepUntil([this] { return map()->isState(SceneWorldMap::STATE_PROGRESS); }, 30));
    EXPECT_EQ(g->getMissionState(0, 2), Mission::STATE_NEW_OPEN);
    EXPECT_FALSE(shown(map()->getStageMarker(0, 2)) &&
                 SpriteManager::getSpriteAlpha(map()->getStageMarker(0, 2)) > 0);
    // The golfer runs to the next stage, then stands there.
    ASSERT_TRUE(stepUntil([this] { return map()->getMapGolfer().getMotion() == MapGolfer::MOTION_RUN; }, 60 * 5));
    ASSERT_TRUE(stepUntil([this] { return mapIdle(); }, 60 * 10));
    EXPECT_NE(map()->getMapGolfer().getMotion(), MapGolfer::MOTION_RUN);
    // The next stage is open and new, the golfer stands on it.
    EXPECT_EQ(g->getMissionState(0, 2), Mission::STATE_NEW | Mission::STATE_OPEN);
    EXPECT_TRUE(shown(map()->getStageMarker(0, 2)));
    const eng::Vec2 golfer = map()->getGolfer()->getPosition();
    const eng::Vec2 marker = SpriteManager::getSpriteAbsPos(map()->getStageMarker(0, 2));
    const eng::Vec2 golferAbs = SpriteManager::getSpriteAbsPos(map()->getGolfer());
    EXPECT_NEAR(golferAbs.x, marker.x, 40.f) << golfer.x;
}

}  // namespace
