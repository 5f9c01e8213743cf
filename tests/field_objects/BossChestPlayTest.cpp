// The boss mission played through by the autoplay, touch by touch: the ball knocks the boss
// about, the chests it drops land and open into rewards, and once the mission is cleared each
// reward is mailed behind the chest-item popup, which the player answers before leaving.
#include <gtest/gtest.h>

#include <string>

#include "data/GameData.h"
#include "data/MailData.h"
#include "field/SceneField.h"
#include "field/modes/AutoPlayer.h"
#include "field/objects/FieldObject.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "support/AutoplayTest.h"

namespace {

constexpr int kCourse = 0;
constexpr int kBossMission = 18;

int chestMails() {
    int n = 0;
    GameData* data = SceneBase::sGameData;
    for (int i = 0; i < data->getSizeMailBox(); ++i)
        if (MailData* m = data->getMail(i); m != nullptr && m->type == SceneField::KO_ITEM_MAIL) ++n;
    return n;
}

class BossMissionPlay : public AutoplayTest {};

}  // namespace

TEST_F(BossMissionPlay, ThrownChestsLandTheirRewardsAreMailedAndThePopupIsAnswered) {
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    const int mailsBefore = chestMails();
    int data[7] = {SceneManager::SCENE_FIELD, kCourse, kBossMission, 0, 0, 0, 0};
    game->manager()->changeScene(data, 7);

    struct Seen {
        int throws = 0, landings = 0, rewards = 0, popups = 0;  // counted as they begin
        bool thrown = false, landed = false, popup = false, cleared = false;
        int rewardCount = 0;
    } seen;
    play(player, 60LL * 60 * 20, [&] {
        auto* round = dynamic_cast<SceneField*>(game->scene());
        FieldObject* boss = round != nullptr ? SceneField::mFieldObjects[0] : nullptr;
        if (boss == nullptr || !boss->isBoss()) return;
        const bool thrown = boss->chestTimer >= 0.0;
        if (thrown && !seen.thrown) ++seen.throws;
        if (boss->chestLanded && !seen.landed) ++seen.landings;
        if (boss->rewardCount > seen.rewardCount) seen.rewards += boss->rewardCount - seen.rewardCount;
        if (round->isOpenObjKOItemPop() && !seen.popup) ++seen.popups;
        seen.thrown = thrown;
        seen.landed = boss->chestLanded;
        seen.rewardCount = boss->rewardCount;  // taken (and zeroed) when the mission is cleared
        seen.popup = round->isOpenObjKOItemPop();
        seen.cleared = seen.cleared || SceneField::mMissionState == 3;
    });

    ASSERT_TRUE(seen.cleared) << "the seed no longer knocks the boss out before holing";
    ASSERT_GE(seen.throws, 2);  // at 70 % and at the knock-out
    EXPECT_EQ(seen.landings, seen.throws);
    EXPECT_EQ(seen.rewards, seen.landings);
    // The popup shows each reward in turn (the next at once when OK closes one) as it is mailed;
    // then the mission result is left for the mission list.
    EXPECT_GE(seen.popups, 1);
    EXPECT_EQ(chestMails(), mailsBefore + seen.rewards);
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    EXPECT_NE(game->sceneID(), SceneManager::SCENE_FIELD);
}
