// The whole tutorial played headless by its autoplay, through real touches: the reward once, a
// second visit without the reward lines, and the player's file changed by the reward only.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/MailData.h"
#include "field/modes/SceneFieldTutorial.h"
#include "field/modes/TutorialPlayer.h"
#include "scene/SceneManager.h"
#include "support/AutoplayTest.h"

namespace {

class TutorialPlay : public AutoplayTest {
  protected:
    void SetUp() override {
        AutoplayTest::SetUp();
        // The player's profile as the game holds it after loading its file.
        SceneBase::sGameData->loadGameFile("game.sav");  // none yet: a new profile
        IOUtilBinary::mIsIO = false;
        ASSERT_TRUE(SceneBase::sGameData->saveGameFile("game.sav"));
        IOUtilBinary::mIsIO = false;
    }
    // One visit of the tutorial; the steps whose line was shown are collected.
    void visit(TutorialPlayer& player, std::set<int>& lines) {
        int data[7] = {SceneManager::SCENE_TUTORIAL, 0, -1, -1, -1, 1, -1};
        game->manager()->changeScene(data, 7);
        ASSERT_NE(dynamic_cast<SceneFieldTutorial*>(game->scene()), nullptr);
        for (long long i = 0; i < 60LL * 60 * 30 && !player.isFinished(); ++i) {
            game->step();
            if (auto* t = dynamic_cast<SceneFieldTutorial*>(game->scene());
                t != nullptr && t->isSpeechShown())
                lines.insert(t->getStep());
            player.update(game->scene());
        }
        ASSERT_TRUE(player.isComplete()) << player.stopReason();
        EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    }
    std::string read(const std::string& name) {
        std::ifstream f(game->path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static int rewardMails(GameData* g) {
        int n = 0;
        for (int i = 0; i < g->getSizeMailBox(); ++i) {
            const MailData* m = g->getMail(i);
            if (m != nullptr && m->type == SceneFieldTutorial::MAIL_REWARD && m->reward != nullptr &&
                m->reward->getItemCnt(true) == SceneFieldTutorial::REWARD_COUNT)
                ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(TutorialPlay, TheRewardIsPaidOnceAndTheFileChangesByItOnly) {
    GameData* real = SceneBase::sGameData;
    ASSERT_FALSE(real->isClearTutorial(SceneFieldTutorial::TUTORIAL_BIT_ROUND));
    const std::string before = read("game.sav");
    const int mails = real->getSizeMailBox();

    TutorialPlayer first;
    std::set<int> lines;
    visit(first, lines);
    ASSERT_EQ(SceneBase::sGameData, real);  // the player's profile is the game's again
    EXPECT_EQ(first.report().testsPassed, 4);
    EXPECT_GE(first.report().testsFailed, 1);  // a test failed and was repeated
    EXPECT_TRUE(first.report().rewardPaid);
    EXPECT_TRUE(first.report().tutorialBit);
    EXPECT_EQ(lines.size(), 64u);
    EXPECT_EQ(real->getSizeMailBox(), mails + 1);
    EXPECT_EQ(rewardMails(real), 1);

    // The file the game writes now is the one before with the reward, the mark and the first
    // mission opened, nothing else.
    ASSERT_TRUE(real->saveGameFile("game.sav"));
    IOUtilBinary::mIsIO = false;
    {
        std::ofstream f(game->path("before.sav"), std::ios::binary);
        f << before;
    }
    GameData expected;
    expected.initData(true);
    ASSERT_GT(expected.loadGameFile("before.sav"), 0);
    IOUtilBinary::mIsIO = false;
    const MailData* reward = real->getMail(0);
    ASSERT_NE(reward, nullptr);
    expected.addMail(SceneFieldTutorial::MAIL_REWARD, SceneFieldTutorial::REWARD_KIND,
                     SceneFieldTutorial::REWARD_ID, SceneFieldTutorial::REWARD_COUNT, 0, reward->time);
    expected.addClearTutorial(SceneFieldTutorial::TUTORIAL_BIT_ROUND);
    expected.setMissionState(0, 0, 1);
    ASSERT_TRUE(expected.saveGameFile("expected.sav"));
    IOUtilBinary::mIsIO = false;
    const std::string after = read("game.sav");
    EXPECT_GT(after.size(), 100u);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after == read("expected.sav"));

    // A second visit pays nothing and skips line 2 and the reward lines.
    TutorialPlayer second;
    std::set<int> again;
    visit(second, again);
    EXPECT_FALSE(second.report().rewardPaid);
    EXPECT_EQ(rewardMails(real), 1);
    EXPECT_EQ(real->getSizeMailBox(), mails + 1);
    EXPECT_EQ(again.count(2), 0u);
    EXPECT_EQ(again.count(62), 0u);
    EXPECT_EQ(again.count(63), 0u);
    EXPECT_EQ(again.count(61), 1u);
    EXPECT_EQ(again.size(), 61u);
}
