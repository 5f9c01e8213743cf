// The whole tutorial played headless by its autoplay, through real touches.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "field/Player.h"
#include "field/modes/SceneFieldTutorial.h"
#include "field/modes/TutorialPlayer.h"
#include "scene/SceneManager.h"
#include "support/AutoplayTest.h"

namespace {

class TutorialPlay : public AutoplayTest {
  protected:
    SceneFieldTutorial* enter() {
        int data[7] = {SceneManager::SCENE_TUTORIAL, 0, -1, -1, -1, 1, -1};
        game->manager()->changeScene(data, 7);
        return dynamic_cast<SceneFieldTutorial*>(game->scene());
    }
    void run(TutorialPlayer& player) {
        for (long long i = 0; i < 60LL * 60 * 40 && !player.isFinished(); ++i) {
            game->step();
            player.update(game->scene());
        }
    }
};

}  // namespace

TEST_F(TutorialPlay, Explore) {
    ASSERT_NE(enter(), nullptr);
    TutorialPlayer player;
    int lastStep = -2, lastRun = -1, lastState = -1;
    for (long long i = 0; i < 72000 && !player.isFinished(); ++i) {
        game->step();
        player.update(game->scene());
        if (auto* t = dynamic_cast<SceneFieldTutorial*>(game->scene())) {
            if (t->getStep() != lastStep || t->getRunState() != lastRun ||
                (i < 0 && t->getRoundState() != lastState)) {
                lastState = t->getRoundState();
                lastStep = t->getStep();
                lastRun = t->getRunState();
                printf("frame %lld step %d run %d state %d fly %.1f speech %d power %.2f acc %.3f club %d\n",
                       i, lastStep, lastRun, t->getRoundState(), SceneField::sBallFlyDst, t->isSpeechShown(),
                       SceneField::mCurPlayer->power, SceneField::mCurPlayer->accuracy,
                       SceneField::mCurPlayer->club);
            }
        }
    }
    printf("finished %d complete %d reason %s lines %d pass %d fail %d\n", player.isFinished(),
           player.isComplete(), player.stopReason().c_str(), player.report().linesShown,
           player.report().testsPassed, player.report().testsFailed);
}
