// The world map through real touches: dragging and tapping the pages, the stroke button, the
// ticket display, the continue check, the unlock offer, a round without a ticket and the back key.
#include <gtest/gtest.h>

#include "core/GameUtil.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mail/MailPopups.h"
#include "core/JString.h"
#include "front/shop/GolferPopup.h"
#include "front/shop/ItemShopPopup.h"
#include "front/worldmap/MapGolfer.h"
#include "sprite/JSprite.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/Mission.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front/worldmap/WorldMapTables.h"
#include "front_flow/FlowFixture.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteAnimater.h"

namespace {

class MapFlow : public FlowTest {
  protected:
    float worldX() { return map()->getWorldX(); }
    // A finger down at (x, y), moved by `dx` per move `moves` times, then lifted.
    void drag(float x, float y, float dx, int moves) {
        game->touchDown(x, y);
        step();
        for (int i = 1; i <= moves; ++i) {
            game->touchMove(x + dx * static_cast<float>(i), y);
            step();
        }
        game->touchUp(x + dx * static_cast<float>(moves), y);
        step();
    }
    // Opens the stroke-play popup of the current page with its button and waits for the panel.
    void openStroke() {
        ASSERT_TRUE(tap(map()->getStrokeButton()));
        ASSERT_TRUE(map()->isOpenItemSel());
        step(30);
    }
};

TEST_F(MapFlow, ADragOfEightPointsIsATapAndTwelveScroll) {
    enterMap();
    ASSERT_EQ(map()->getCurPage(), 0);  // a new player starts on the tutorial page
    // 8 points and release: the tutorial page was tapped, so the tutorial round starts.
    drag(400.f, 200.f, 8.f, 1);
    step(2);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_TUTORIAL);
}

TEST_F(MapFlow, TwelvePointsScrollAndReleaseSnapsToThePageUnderTheCentre) {
    enterMap();
    const float start = worldX();
    game->touchDown(400.f, 200.f);
    step();
    game->touchMove(388.f, 200.f);  // 12 points: the scroll starts here
    step();
    EXPECT_TRUE(map()->isScrolling());
    EXPECT_EQ(worldX(), start);
    // Each further move shifts the world by four times the finger's move: 150 points = 600.
    for (int i = 1; i <= 30; ++i) {
        game->touchMove(388.f - 5.f * static_cast<float>(i), 200.f);
        step();
    }
    EXPECT_FLOAT_EQ(worldX(), SceneData::CAMERA_W / 2 - 600.f);
    EXPECT_EQ(SceneWorldMap::getPageAt(worldX()), 1);  // (600 + 542) / 1085 = 1
    game->touchUp(238.f, 200.f);
    step(30);
    EXPECT_FALSE(map()->isScrolling());
    EXPECT_EQ(map()->getCurPage(), 1);
    EXPECT_FLOAT_EQ(worldX(), SceneWorldMap::getPageX(1));
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);  // no page was tapped
    // The current page's dot moved under page 1.
    EXPECT_TRUE(shown(map()->getStatusPlate(0)));
}

TEST_F(MapFlow, TheStrokeButtonShowsOnlyOnUnlockedFieldPages) {
    enterMap(tutorialDone);
    const struct {
        int page;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {2, false}, {6, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        map()->setCenterWorldField(c.page, true);
        step(20);
        EXPECT_EQ(SpriteManager::getSpritePosY(map()->getStrokeButton()), c.shown ? 0.f : -120.f);
    }
}

// With the field's last stage cleared its trophy button shows; a tap opens the field's
// stroke-play popup with the trophy in its selected picture until the popup closes.
TEST_F(MapFlow, TheTrophyButtonOpensStrokePlayWithTheTrophyHighlighted) {
    enterMap([](GameData& g) {
        tutorialDone(g);
        for (int i = 0; i < 18; ++i) g.setMissionState(0, i, Mission::STATE_OPEN | Mission::STATE_CLEAR);
    });
    map()->setCenterWorldField(1, true);
    step(30);
    eng::Node* trophy = map()->getTrophyButton(0);
    ASSERT_NE(trophy, nullptr);
    ASSERT_TRUE(trophy->isVisible());
    EXPECT_FALSE(map()->isTrophyHighlighted(0));
    ASSERT_TRUE(tap(trophy));
    EXPECT_TRUE(map()->isOpenPopMission());
    EXPECT_TRUE(map()->isTrophyHighlighted(0));
    step(30);
    game->pressBack();
    step(30);
    EXPECT_FALSE(map()->isOpenPopMission());
    EXPECT_FALSE(map()->isTrophyHighlighted(0));
}

TEST_F(MapFlow, SevenTicketsShowFiveIconsAndPlusTwo) {
    enterMap();
    SceneBase::sGameData->setTickets(7);
    map()->setTicketUI();
    for (int i = 0; i < SceneWorldMap::CNT_TICKET_ICON; ++i) EXPECT_TRUE(shown(map()->getTicketIcon(i))) << i;
    EXPECT_TRUE(shown(map()->getTicketPlus()));
    EXPECT_EQ(text(map()->getTicketPlus()), std::string("+2"));
    SceneBase::sGameData->setTickets(3);
    map()->setTicketUI();
    EXPECT_TRUE(shown(map()->getTicketIcon(2)));
    EXPECT_FALSE(shown(map()->getTicketIcon(3)));
    EXPECT_FALSE(shown(map()->getTicketPlus()));
}

// A saved stroke round asks before it is continued; a finished or new one starts fresh at once.
TEST_F(MapFlow, TheContinueCheckAsksOnlyForARoundInProgress) {
    const struct {
        int state;
        int holes;
        bool asks;
    } cases[] = {{1, 3, false}, {3, 3, false}, {2, 3, true}, {2, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state * 10 + c.holes);
        enterMap(tutorialDone);
        FieldResult* r = SceneBase::sGameData->getFieldResultCourse(0);
        r->setFIeldID(0);
        r->setStateField(c.state);
        r->setIndexHole(c.holes, true);
        map()->setCenterWorldField(1, false);
        step(20);
        openStroke();
        const int tickets = SceneBase::sGameData->getTickets();
        ASSERT_TRUE(tap(map()->getStartButton()));
        Popup* p = PopupManager::mPopup;
        EXPECT_EQ(p->isOpenPopup() && p->isPopup(16), c.asks);
        if (c.asks) {
            EXPECT_NE(std::string(p->getText()).find("Hole : 3\nPlaytime:  "), std::string::npos)
                << p->getText();
            EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets);
            ASSERT_TRUE(waitPopupReady());
            ASSERT_TRUE(tap(p->getSpriteBtn(2)));  // continue
            EXPECT_EQ(r->getIndexHole(), 3);
        } else {
            EXPECT_EQ(r->getIndexHole(), 0);
        }
        EXPECT_TRUE(map()->isTicketFlying());
        EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);
        ASSERT_TRUE(stepUntil([this] { return game->sceneID() == SceneManager::SCENE_FIELD; }, 120));
        TearDown();
    }
}

TEST_F(MapFlow, WithoutATicketNoRoundStarts) {
    enterMap(tutorialDone);
    map()->setCenterWorldField(1, false);
    step(20);
    SceneBase::sGameData->setTickets(0);
    openStroke();
    ASSERT_TRUE(tap(map()->getStartButton()));
    EXPECT_EQ(map()->getLastHook(), SceneWorldMap::HOOK_ITEM_SHOP_TICKET);
    auto* shop = static_cast<ItemShopPopup*>(PopupManager::mItemShopPopup);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpenPopup(map()));  // on the tickets' page
    EXPECT_EQ(shop->getPage(), 0);
    EXPECT_FALSE(map()->isTicketFlying());
    step(60);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

// The map's mailbox asks the map for its list, which answers at once: the rows are made one a
// frame and the loading cover goes.
TEST_F(MapFlow, TheMailboxGetsItsListFromTheMapAndShowsItsRows) {
    enterMap([](GameData& g) {
        tutorialDone(g);
        for (int i = 0; i < 3; ++i) g.addMail(3, 1, 0, 100 + i, 0, static_cast<uint32_t>(GameUtil::getTime()));
    });
    map()->openShopHook(SceneWorldMap::HOOK_MAILBOX, 0);
    MailBoxPopup* box = MailPopups::getMailBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(stepUntil([box] { return box->getRowCount() >= 3 && box->getRowsMade() == box->getRowCount(); }, 60));
    step(2);
    EXPECT_FALSE(box->getCover()->isVisible());
}

// The map's own popups hold its idle work as the shared ones do: the tutorial a profile without
// its mark gets waits under the day's attendance card, and under the mailbox opened by its button.
TEST_F(MapFlow, TheMapsIdleWorkWaitsUnderTheAttendanceCardAndTheMailbox) {
    enterMap([](GameData& g) { g.setClearTutorial(0); }, false);
    ASSERT_NE(PopupManager::mAttendancePopup, nullptr);
    ASSERT_TRUE(PopupManager::mAttendancePopup->isOpenPopup(nullptr));
    EXPECT_TRUE(PopupManager::isOpenAnyPopup());
    game->tap(400.f, 140.f);  // on the tutorial page, under the card: the card takes it
    step(120);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    EXPECT_FALSE(map()->isOpenTutorial());
    ASSERT_TRUE(closeAttendance());
    ASSERT_TRUE(stepUntil([this] { return map()->isOpenTutorial(); }, 10));
    TearDown();

    // The map's first part done, its second not: the tutorial's pictures are loaded.
    enterMap([](GameData& g) {
        tutorialDone(g);
        g.setClearTutorial(SceneWorldMap::TUTORIAL_BIT_MAP | 4);
    });
    ASSERT_FALSE(map()->isOpenTutorial());
    ASSERT_TRUE(tap(map()->getMenuButton(2)));
    MailBoxPopup* box = MailPopups::getMailBox();
    ASSERT_TRUE(box->isOpenPopup(nullptr));
    EXPECT_TRUE(PopupManager::isOpenAnyPopup());
    SceneBase::sGameData->setClearTutorial(0);  // the map would start its tutorial when idle
    step(120);
    EXPECT_FALSE(map()->isOpenTutorial());
    ASSERT_TRUE(stepUntil([box] { return box->isActivePopup(); }, 120));
    game->pressBack();  // the mailbox closes before the quit question is asked
    step();
    EXPECT_FALSE(box->isOpenPopup(nullptr));
    EXPECT_FALSE(PopupManager::mPopup->isOpenPopup());
    ASSERT_TRUE(stepUntil([this] { return map()->isOpenTutorial(); }, 10));
}

// The golfer in use stands on the map and in the player panel, and now and then swings or turns.
TEST_F(MapFlow, TheGolferIdlesOnTheMapAndInThePlayerPanel) {
    enterMap(tutorialDone);
    const MapGolfer& onMap = map()->getMapGolfer();
    ASSERT_NE(onMap.getSprite(MapGolfer::MOTION_SWING), nullptr);
    EXPECT_EQ(onMap.getKind(), SceneBase::sGameData->getUseGolferID());
    EXPECT_TRUE(shown(onMap.getSprite(onMap.getMotion())));
    // Over 20 s it rests (2 s on the first frame, 1 s after a swing) and moves.
    int moving = 0, motions = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        step();
        if (onMap.isAnimating()) ++moving;
        if (onMap.getMotion() == MapGolfer::MOTION_SHORT) motions |= 2;
        if (onMap.getMotion() == MapGolfer::MOTION_SWING && onMap.isAnimating()) motions |= 1;
    }
    EXPECT_GT(moving, 0);
    EXPECT_LT(moving, 60 * 20);
    EXPECT_EQ(motions, 3);

    map()->setCenterWorldField(1, false);
    step(20);
    openStroke();
    const MapGolfer& inPanel = map()->getPopGolfer();
    EXPECT_TRUE(shown(inPanel.getSprite(inPanel.getMotion())));
    moving = 0;
    for (int i = 0; i < 60 * 10; ++i) {
        step();
        if (inPanel.isAnimating()) ++moving;
        EXPECT_FALSE(onMap.isAnimating() && i > 60);  // the map's golfer rests under the popup
    }
    EXPECT_GT(moving, 0);
}

// The player panel's training button asks with the price of the golfer in use; "yes" checks the
// coins, then the golfer swings, the gain is applied and paid, and touches wait until it is shown.
TEST_F(MapFlow, TrainingFromThePlayerPanel) {
    const struct {
        long long extraCoins;  // beyond the price
        bool trains;
    } cases[] = {{10, true}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extraCoins);
        enterMap([](GameData& g) {
            tutorialDone(g);
            g.buyGolfer(1);
            g.setUseGolferID(1);
        });
        GameData* g = SceneBase::sGameData;
        const int id = g->getUseGolferID();
        const long long price = GolferPopup::getTrainingPrice(g, id);
        ASSERT_GT(price, 0);
        g->setCoins(price + c.extraCoins);
        const int power = g->getGolferPower(id);
        map()->setCenterWorldField(1, false);
        step(20);
        openStroke();
        ASSERT_TRUE(tap(map()->getTrainingButton()));
        PopupMini* mini = PopupManager::mPopupMini;
        ASSERT_TRUE(mini->isOpenPopup() && mini->isPopup(SceneWorldMap::MINI_TRAINING));
        EXPECT_NE(std::string(mini->getText()).find(JString(price, true, 0).getChars()), std::string::npos)
            << mini->getText();
        ASSERT_TRUE(waitPopupReady());
        ASSERT_TRUE(tap(mini->getSpriteBtn(0)));  // yes
        if (!c.trains) {
            EXPECT_TRUE(PopupManager::mPopup->isOpenPopup() && PopupManager::mPopup->isPopup(14));
            EXPECT_FALSE(map()->getTraining().isRunning());
            EXPECT_EQ(g->getCoins(), price - 1);
            EXPECT_EQ(g->getGolferCntTraining(id), 0);
            TearDown();
            continue;
        }
        ASSERT_TRUE(map()->getTraining().isRunning());
        EXPECT_FALSE(map()->isApplyIOEvent());
        EXPECT_TRUE(map()->getPopGolfer().isAnimating());  // the swing
        tap(map()->getItemSelClose());  // ignored while the training runs
        EXPECT_TRUE(map()->isOpenPopMission());
        ASSERT_TRUE(stepUntil([this] { return map()->getTraining().gain != 0; }, 120));
        const int gain = map()->getTraining().gain;
        EXPECT_GE(gain, 1);
        EXPECT_LE(gain, 4);
        EXPECT_EQ(g->getCoins(), 10);
        EXPECT_EQ(g->getGolferPower(id), power + gain);
        EXPECT_EQ(g->getGolferCntTraining(id), 1);
        EXPECT_NE(map()->getTraining().effect, nullptr);
        ASSERT_TRUE(stepUntil([this] { return !map()->getTraining().isRunning(); }, 180));
        EXPECT_TRUE(map()->isApplyIOEvent());
        // The next training costs twice as much.
        EXPECT_EQ(GolferPopup::getTrainingPrice(g, id), 2 * price);
        ASSERT_TRUE(tap(map()->getItemSelClose()));
        EXPECT_FALSE(map()->isOpenPopMission());
        TearDown();
    }
}

TEST_F(MapFlow, TheUnlockOfferChecksTheDiaAndOpensTheField) {
    enterMap(tutorialDone);
    GameData* g = SceneBase::sGameData;
    const int price = WorldMapTables::getFieldPrice(1);
    ASSERT_GT(price, 0);
    map()->setCenterWorldField(2, false);
    step(20);
    ASSERT_TRUE(map()->isLockField(1));
    g->setDias(price - 1);
    game->tap(400.f, 240.f);  // the locked page
    PopupMini* mini = PopupManager::mPopupMini;
    ASSERT_TRUE(mini->isOpenPopup() && mini->isPopup(6));
    ASSERT_TRUE(waitPopupReady());
    ASSERT_TRUE(tap(mini->getSpriteBtn(0)));  // yes
    Popup* p = PopupManager::mPopup;
    ASSERT_TRUE(p->isOpenPopup() && p->isPopup(13));
    EXPECT_EQ(std::string(p->getText()), "Insufficient Dia.");
    EXPECT_TRUE(map()->isLockField(1));
    ASSERT_TRUE(waitPopupReady());
    ASSERT_TRUE(tap(p->getSpriteBtn(5)));

    g->setDias(price + 5);
    step(10);
    game->tap(400.f, 240.f);
    ASSERT_TRUE(mini->isOpenPopup());
    ASSERT_TRUE(waitPopupReady());
    ASSERT_TRUE(tap(mini->getSpriteBtn(0)));
    EXPECT_EQ(g->getDias(), 5);
    EXPECT_EQ(g->getMissionState(1, 0), Mission::STATE_NEW | Mission::STATE_OPEN);
    EXPECT_TRUE(map()->isState(SceneWorldMap::STATE_FIELD_UNLOCK));
    step(130);
    EXPECT_TRUE(mapIdle());
    EXPECT_FALSE(map()->isLockField(1));
    EXPECT_EQ(SpriteManager::getSpritePosY(map()->getStrokeButton()), 0.f);
}

TEST_F(MapFlow, TheBackKeyClosesTheOpenPanelFirstThenAsksToQuit) {
    enterMap(tutorialDone);
    map()->setCenterWorldField(1, false);
    step(20);
    openStroke();
    game->pressBack();
    step();
    EXPECT_FALSE(map()->isOpenPopMission());
    EXPECT_FALSE(PopupManager::mPopup->isOpenPopup());
    game->pressBack();
    step();
    EXPECT_TRUE(PopupManager::mPopup->isOpenPopup() && PopupManager::mPopup->isPopup(7));
    ASSERT_TRUE(waitPopupReady());
    ASSERT_TRUE(tap(PopupManager::mPopup->getSpriteBtn(0)));  // yes: the game closes, saved
    EXPECT_TRUE(map()->isState(SceneBase::STATE_CLOSE));
    EXPECT_TRUE(game->fileExists("game.sav"));
}

// The map's tutorial (a new profile has both of its marks; this one has none): part 1 when the
// map is first idle, part 2 when the mission popup rests.
TEST_F(MapFlow, TheTutorialWalksThroughTheMapThenAMissionCard) {
    enterMap([](GameData& g) { g.setClearTutorial(0); });
    GameData* g = SceneBase::sGameData;
    ASSERT_TRUE(map()->isOpenTutorial());
    EXPECT_EQ(map()->getTutorialStep(), 0);
    EXPECT_EQ(map()->getTopPanel(), SceneWorldMap::PANEL_TUTORIAL);
    // Nothing else takes a touch, the back key neither.
    game->tap(100.f, 300.f);
    game->pressBack();
    step(2);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    EXPECT_FALSE(PopupManager::mPopup->isOpenPopup());
    EXPECT_EQ(map()->getTutorialStep(), 0);
    const struct {
        int step;
        int sel;  // the highlight that blinks, -1 none
    } steps[] = {{1, -1},
                 {2, SceneWorldMap::SEL_TOP},
                 {3, SceneWorldMap::SEL_GGP},
                 {4, SceneWorldMap::SEL_MAILBOX},
                 {5, SceneWorldMap::SEL_PAGE0},
                 {6, SceneWorldMap::SEL_PAGE1},
                 {7, SceneWorldMap::SEL_STROKE}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        ASSERT_TRUE(tap(map()->getTutorialNext()));
        EXPECT_EQ(map()->getTutorialStep(), s.step);
        if (s.sel >= 0) {
            ASSERT_NE(map()->getTutorialSel(s.sel), nullptr);
            EXPECT_GT(map()->getTutorialSel(s.sel)->getNumberOfRunningActions(), 0);  // it blinks
        }
        if (s.step == 6) {
            EXPECT_EQ(map()->getCurPage(), 1);
        }
    }
    EXPECT_FALSE(g->isClearTutorial(SceneWorldMap::TUTORIAL_BIT_MAP));
    ASSERT_TRUE(tap(map()->getTutorialNext()));
    EXPECT_FALSE(map()->isOpenTutorial());
    EXPECT_TRUE(g->isClearTutorial(SceneWorldMap::TUTORIAL_BIT_MAP));
    EXPECT_EQ(map()->getTopPanel(), 0);

    // Part 2 when the mission popup rests.
    g->setMissionState(0, 0, 2);
    map()->openPopMission(0, 0, false);
    ASSERT_TRUE(stepUntil([this] { return map()->isOpenTutorial(); }, 60));
    EXPECT_EQ(map()->getTutorialStep(), 8);
    ASSERT_TRUE(tap(map()->getTutorialNext()));
    ASSERT_TRUE(tap(map()->getTutorialNext()));
    EXPECT_EQ(map()->getTutorialStep(), 10);
    EXPECT_TRUE(shown(map()->getTutorialHand()));
    ASSERT_TRUE(tap(map()->getTutorialNext()));
    EXPECT_FALSE(map()->isOpenTutorial());
    EXPECT_TRUE(g->isClearTutorial(SceneWorldMap::TUTORIAL_BIT_MISSION));
    EXPECT_TRUE(map()->isOpenPopMission());
}

}  // namespace
