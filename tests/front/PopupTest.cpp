/*
 * Drives the popups through PopupManager without drawing and checks what their owner is told. A
 * fixture builds a scene with small generated frames, lets PopupManager create its popups and
 * keeps pointers to them. The tests open a popup for an owner, run frames until its animation has
 * ended, then send touches or the back key and compare the callbacks recorded in order. Input sent
 * before the opening animation ends is expected to do nothing, so most checks need those frames
 * first. The popups, the frame counter and the language are static state shared between tests,
 * which is why setup and teardown rebuild them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/TextTables.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "front/BasePopup.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

// Holds the first three arguments of callbackPopup, so that a whole exchange can be compared as
// one vector, order included.
struct Report {
    int kind, event, value;
    bool operator==(const Report& o) const { return kind == o.kind && event == o.event && value == o.value; }
};
// GoogleTest uses this operator to print a report in a failed comparison; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << "{" << r.kind << "," << r.event << "," << r.value << "}";
}

// Records callbacks in arrival order and drops the last two arguments. A press on "yes" of a
// generic message, for example, leaves {0,0,0} and then {0,3,0}.
struct Owner : PopupOwner {
    std::vector<Report> reports;
    void callbackPopup(int kind, int event, int value, int, int) override {
        reports.push_back({kind, event, value});
    }
};

// A full-size popup with one button, standing in for a shop.
struct ShopPopup : BasePopup {
    eng::Node* button = nullptr;
    int presses = 0;
    // The kind comes back as the first value of the reports: closing this popup gives its owner
    // {13, POPUP_EVENT_CLOSE, 0}.
    ShopPopup() { mPopupKind = 13; }
    void createSprites(eng::Node* parent) override {
        BasePopup::createSprites(parent);
        createSpritePopup(parent, "shop_bg.png");
        button = SpriteManager::createSprite(mSpritePopup, "shop_btn.png", 100, 100, true);
        // The backdrop is in touch group 0 and the button in group 1. callbackTouchUp counts group
        // 1 only, so a release on the backdrop leaves presses unchanged.
        mTouch.addSprite(mSpriteDim, 0);
        mTouch.addSprite(button, 1);
    }
    eng::Node* callbackTouchUp(eng::Node* node, int group, int, float, float) override {
        if (group == 1) ++presses;
        return node;
    }
};

class PopupTest : public ::testing::Test {
  protected:
    // The order matters: language, font and frames are in place before createPopups, because the
    // popups build their labels and sprites from them.
    void SetUp() override {
        SceneData::reset();
        // The shared sheets do not exist here; their absence is expected and not logged.
        eng::Log::setSink([](const char*) {});
        TextTables::setLanguage(1);
        testart::installFont();
        const struct {
            const char* name;
            int w, h;
        } frames[] = {
            {"popup_bg.png", 494, 170},
            {"ui_loading.png", 64, 64},
            {"popup_btn_yes.png", 120, 50},
            {"popup_btn_no.png", 120, 50},
            {"popup_btn_yes1.png", 100, 50},
            {"popup_btn_no1.png", 100, 50},
            {"popup_btn_cancel.png", 100, 50},
            {"popup_btn_ok.png", 120, 50},
            {"ui_btn_close_popup2.png", 40, 40},
            {"pop_get_item.png", 800, 300},
            {"ui_btn_close_popup4.png", 40, 40},
            {"pop_get_item_box_shine.png", 100, 100},
            {"pop_deco_light.png", 100, 100},
            {"shop_bg.png", 600, 400},
            {"shop_btn.png", 80, 40},
        };
        for (const auto& f : frames) testart::addFrame(f.name, f.w, f.h, 0xFF808080u);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        // The shop goes into its slot before createPopups, since no test calls its createSprites
        // directly, yet they use its button. The fixture does not delete it either.
        PopupManager::mItemShopPopup = shop = new ShopPopup();
        PopupManager::createPopups(scene);
        popup = PopupManager::mPopup;
        mini = PopupManager::mPopupMini;
    }
    void TearDown() override {
        // Popups go first, while the scene and sprite data they use still exist. The log sink is
        // lifted last, so messages logged during teardown are swallowed too.
        PopupManager::destroyPopups();
        testart::resetWorld();
        eng::Log::setSink(nullptr);
    }
    // Frames until the owner's popups have appeared (the owner steps them once per frame).
    void frames(int n, PopupOwner* owner = nullptr) {
        for (int i = 0; i < n; ++i) {
            // The popups are stepped before the engine loop and FRAME is raised last, so a pass
            // sees the old value: starting at FRAME 1, frames(1) steps with 1 and leaves 2.
            PopupManager::doActionPopups(owner);
            eng::Director::getInstance()->mainLoop(1.f / 60.f);
            ++SceneData::FRAME;
        }
    }
    void tap(eng::Node* n) { tapAt(SpriteManager::getSpriteAbsPosX(n), SpriteManager::getSpriteAbsPosY(n)); }
    void tapAt(float x, float y) {
        // The first field is the touch phase: 0 down, 1 move, 2 up. Both touches go out with no
        // frame between them, so callers can check the reports straight after the tap.
        TOUCH_DATA down{0, 0, x, y, 0}, up{2, 0, x, y, 0};
        PopupManager::onTouchPopups(down);
        PopupManager::onTouchPopups(up);
    }
    eng::Scene* scene = nullptr;
    Popup* popup = nullptr;
    PopupMini* mini = nullptr;
    ShopPopup* shop = nullptr;
    Owner owner;
};

TEST_F(PopupTest, OpensOverTheSceneAboveEverything) {
    // This layer is made after the popup layer, so the test covers a scene that fills itself once
    // the popups exist.
    eng::Node* sceneLayer = SpriteManager::createLayer(scene, true);  // a scene's root layer
    PopupManager::reorderPopups(scene);
    EXPECT_EQ(scene->getChildren().back(), PopupManager::mLayer);
    EXPECT_EQ(PopupManager::mLayer->getLocalZOrder(), 100);
    (void)sceneLayer;

    // Type 7 is given no text and takes its wording from the language table. It uses buttons 0 and
    // 1, while button 5 is the OK button of type 3.
    popup->openPopup(7, &owner, nullptr);
    EXPECT_TRUE(popup->isOpenPopup(&owner, 7));
    frames(1, &owner);
    EXPECT_TRUE(popup->getSpriteDim()->isVisible());
    EXPECT_TRUE(popup->getSpritePanel()->isVisible());
    EXPECT_FALSE(popup->getSpriteSpinner()->isVisible());
    EXPECT_TRUE(popup->getSpriteBtn(0)->isVisible());
    EXPECT_TRUE(popup->getSpriteBtn(1)->isVisible());
    EXPECT_FALSE(popup->getSpriteBtn(5)->isVisible());
    EXPECT_STREQ(popup->getText(), "Quit the game?");
}

TEST_F(PopupTest, BackKeyReportsTheFirstDismissingButton) {
    // The value in the first report matches the button's index: type 3 gives 5, the OK button that
    // getSpriteBtn(5) returns. Types 19 and 0 expect no report, so the back key must leave them
    // open.
    struct Case {
        int type;
        std::vector<Report> expected;
    } cases[] = {
        {7, {{0, 2, 1}, {0, 3, 0}}},
        {3, {{0, 0, 5}, {0, 3, 0}}},
        {6, {{0, 1, 6}, {0, 3, 0}}},
        {16, {{0, 2, 4}, {0, 3, 0}}},
        {19, {}},
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        owner.reports.clear();
        popup->openPopup(c.type, &owner, "9");
        popup->keyBackClicked();  // still zooming in: ignored
        EXPECT_TRUE(owner.reports.empty());
        frames(40, &owner);
        ASSERT_EQ(popup->getStep(), 2);
        PopupManager::keyBackPopups();
        EXPECT_EQ(owner.reports, c.expected);
        // An empty expectation also means the popup stayed open, so one table column checks both
        // results.
        EXPECT_EQ(popup->isOpenPopup(), c.expected.empty());
        // Types 19 and 0 are still open here and are closed by hand, so that the next type starts
        // from a closed popup.
        if (popup->isOpenPopup()) popup->closePopup();
    }
}

TEST_F(PopupTest, TouchesPickButtonsOrDismissOnlyOkAndCloseLayouts) {
    popup->openPopup(7, &owner, nullptr);
    tap(popup->getSpriteBtn(0));  // before the zoom has finished
    EXPECT_TRUE(owner.reports.empty());
    frames(40, &owner);
    tapAt(20, 20);  // the backdrop of a yes/no message
    EXPECT_TRUE(owner.reports.empty());
    tap(popup->getSpriteBtn(0));
    EXPECT_EQ(owner.reports, (std::vector<Report>{{0, 0, 0}, {0, 3, 0}}));

    owner.reports.clear();
    popup->openPopup(6, &owner, "50");
    frames(40, &owner);
    tapAt(20, 20);  // the backdrop of a close-button message acts as back
    EXPECT_EQ(owner.reports, (std::vector<Report>{{0, 1, 6}, {0, 3, 0}}));

    // A press that slides off the button is cancelled.
    owner.reports.clear();
    popup->openPopup(3, &owner, "hello");
    frames(40, &owner);
    eng::Node* ok = popup->getSpriteBtn(5);
    float x = SpriteManager::getSpriteAbsPosX(ok), y = SpriteManager::getSpriteAbsPosY(ok);
    // The OK frame is 120 wide, so 300 to the right is far past its edge at both the move and the
    // release.
    TOUCH_DATA down{0, 0, x, y, 0}, move{1, 0, x + 300, y, 0}, up{2, 0, x + 300, y, 0};
    PopupManager::onTouchPopups(down);
    PopupManager::onTouchPopups(move);
    PopupManager::onTouchPopups(up);
    EXPECT_TRUE(owner.reports.empty());
    EXPECT_STREQ(popup->getText(), "hello");
}

TEST_F(PopupTest, CountChecksOpenTheRightMessage) {
    // 100 - 150 is -50, below zero, so the check fails and opens message 14 itself.
    EXPECT_FALSE(popup->chkCntValue(14, &owner, 100, -150, 999999999, "gold", nullptr));
    EXPECT_TRUE(popup->isOpenPopup(&owner, 14));
    popup->clearSprites(false);
    PopupManager::destroyPopups();
    PopupManager::createPopups(scene);
    // The popup was destroyed and made again, so the pointer taken in SetUp is stale and must be
    // read anew.
    popup = PopupManager::mPopup;
    // 150 - 150 leaves exactly 0, which is allowed, and a check that passes opens nothing.
    EXPECT_TRUE(popup->chkCntValue(14, &owner, 150, -150, 999999999, "gold", nullptr));
    EXPECT_FALSE(popup->isOpenPopup());
    EXPECT_TRUE(popup->chkCntValue(4, &owner, 5, 0, 10, "x", "y"));
    // 999999990 + 20 is 1000000010, over the limit of 999999999. The two strings fill the name and
    // the limit in the message.
    EXPECT_FALSE(popup->chkCntValue(4, &owner, 999999990, 20, 999999999, "Tickets", "999,999,999"));
    EXPECT_TRUE(popup->isOpenPopup(&owner, 4));
    EXPECT_STREQ(popup->getText(), "The maximum limit for Tickets is 999,999,999.\nYou cannot buy any more.");
    // 64-bit sums: no wrap-around near the limits.
    EXPECT_FALSE(popup->chkCntValue(4, &owner, 2147483000LL, 2147483000LL, 4000000000LL, "a", "b"));
}

TEST_F(PopupTest, SpinnerTypesShowOnlyTheTurningSpinner) {
    // The spinner turns 30 degrees when FRAME is a multiple of 10, so the counter needs a known
    // start for the angles below.
    SceneData::FRAME = 1;
    popup->openPopup(1, &owner, nullptr);
    frames(1, &owner);
    EXPECT_TRUE(popup->getSpriteSpinner()->isVisible());
    EXPECT_FALSE(popup->getSpritePanel()->isVisible());
    EXPECT_FLOAT_EQ(popup->getSpriteSpinner()->getRotation(), 0);
    frames(9, &owner);  // frames 2..10: one tenth frame
    EXPECT_FLOAT_EQ(popup->getSpriteSpinner()->getRotation(), 30);
    frames(10, &owner);
    EXPECT_FLOAT_EQ(popup->getSpriteSpinner()->getRotation(), 60);
    // These passes see FRAME 21 to 120, which holds ten multiples of 10: 60 + 10 x 30 = 360, shown
    // as 0.
    frames(100, &owner);
    EXPECT_FLOAT_EQ(popup->getSpriteSpinner()->getRotation(), 0);  // 360 wraps
}

TEST_F(PopupTest, AMessageOverAShopTakesTheTouchesUntilItCloses) {
    shop->openPopup(&owner);
    frames(30, &owner);
    ASSERT_TRUE(shop->isActivePopup());
    tap(shop->button);
    EXPECT_EQ(shop->presses, 1);

    // The message belongs to the shop, not to the test's owner, so its events go to the shop and
    // it is stepped through the shop.
    popup->openPopup(14, shop, nullptr);
    frames(40, &owner);  // the shop steps the message it owns
    EXPECT_EQ(popup->getStep(), 2);
    tap(shop->button);  // lands on the message's backdrop, not the shop
    EXPECT_EQ(shop->presses, 1);
    EXPECT_TRUE(popup->isOpenPopup(shop));
    PopupManager::keyBackPopups();  // "no" closes the message only
    EXPECT_FALSE(popup->isOpenPopup());
    EXPECT_TRUE(shop->isOpenPopup(&owner));
    tap(shop->button);
    EXPECT_EQ(shop->presses, 2);

    // With the message gone, the same key now reaches the shop. The owner's list holds only the
    // shop's close, because the message reported elsewhere.
    PopupManager::keyBackPopups();
    EXPECT_FALSE(shop->isOpenPopup(nullptr));
    EXPECT_EQ(owner.reports, (std::vector<Report>{{13, PopupOwner::POPUP_EVENT_CLOSE, 0}}));
}

TEST_F(PopupTest, MiniPopupReportsPositionsAndBackClosesQuietly) {
    // The text "300" is placed into the type's own wording, as the check on getText below shows.
    // Mini popup reports carry kind 1.
    mini->openPopup(2, &owner, "300");
    frames(40, &owner);
    EXPECT_FALSE(mini->getSpriteBtn(1)->isVisible());
    tapAt(20, 20);  // beside the buttons: nothing
    EXPECT_TRUE(owner.reports.empty());
    tap(mini->getSpriteBtn(0));
    EXPECT_EQ(owner.reports, (std::vector<Report>{{1, 0, 0}, {1, 3, 0}}));
    EXPECT_STREQ(mini->getText(), "Train character?\nYou will be charged 300 Gold.");

    owner.reports.clear();
    const char* texts[2] = {"Ball", "50 Gold"};
    mini->openPopup(3, &owner, texts, 2);
    frames(40, &owner);
    PopupManager::keyBackPopups();
    // Unlike a generic yes/no message, back reports no button here, just the closing event 3.
    EXPECT_EQ(owner.reports, (std::vector<Report>{{1, 3, 0}}));
}

TEST_F(PopupTest, GetItemPopupSlidesInAndClosesOnAnyTap) {
    GetItemPopup* g = PopupManager::mPopGetItem;
    ASSERT_NE(g, nullptr);
    g->openPopup(&owner);
    // The panel starts centred half a screen left of the edge and ends at mid-screen: with a width
    // of 800 it moves from -400 to 400.
    EXPECT_FLOAT_EQ(g->getSpritePopup()->getPositionX(), -SceneData::CAMERA_W / 2);
    EXPECT_FALSE(g->getLight()->isVisible());
    frames(31, &owner);
    EXPECT_TRUE(g->isActivePopup());
    EXPECT_FLOAT_EQ(g->getSpritePopup()->getPositionX(), SceneData::CAMERA_W / 2);
    frames(2, &owner);
    EXPECT_TRUE(g->getLight()->isVisible());
    EXPECT_GE(GetItemPopup::mTimer, 100.f);  // the fade-in phase
    EXPECT_LT(GetItemPopup::mTimer, 102.f);
    tapAt(10, 470);
    EXPECT_FALSE(g->isOpenPopup(nullptr));
    EXPECT_EQ(owner.reports, (std::vector<Report>{{17, PopupOwner::POPUP_EVENT_CLOSE, 0}}));
}

TEST_F(PopupTest, QuitMessagesCueTheFullScreenAd) {
    std::vector<int> channels;
    GameUtil::setMessageHandler([&](int channel, const int* values, int count, const void*) {
        // Only a single value of 4352 on channel 29 is counted; other messages sent while popups
        // open are ignored.
        if (channel == 29 && count == 1 && values[0] == 4352) channels.push_back(channel);
    });
    popup->openPopup(7, &owner, nullptr);
    popup->openPopup(18, &owner, nullptr);
    popup->openPopup(3, &owner, "x");
    // The handler captures a local vector by reference, so it must be removed before the test
    // returns.
    GameUtil::setMessageHandler(nullptr);
    EXPECT_EQ(channels.size(), 2u);
}

TEST_F(PopupTest, GetItemPopupFirstReportsGiftsTheFullMailboxUsedUp) {
    GameData data;
    data.initData(true);
    // 103 mails are three more than the 100 that the notice names, so closing the item popup has
    // something to report first.
    for (int i = 0; i < 103; ++i) data.addMail(1, 1, 0, 10, 0);  // a gift mail of 10 coins
    GetItemPopup* g = PopupManager::mPopGetItem;
    g->setGameData(&data);
    g->openPopup(&owner);
    frames(31, &owner);
    tap(g->getCloseButton());
    // The first tap on close opens notice 29, owned by the item popup, which stays open beneath
    // it. Confirming the notice closes both, and only then does the owner get its one report.
    ASSERT_TRUE(popup->isOpenPopup(g, 29));
    EXPECT_TRUE(g->isOpenPopup(&owner));
    frames(40, &owner);  // the item popup steps the notice it owns
    EXPECT_EQ(popup->getStep(), 2);
    EXPECT_NE(std::string(popup->getText()).find("100 messages"), std::string::npos);
    PopupManager::keyBackPopups();  // OK on the notice
    EXPECT_FALSE(popup->isOpenPopup());
    EXPECT_FALSE(g->isOpenPopup(nullptr));
    EXPECT_EQ(owner.reports, (std::vector<Report>{{17, PopupOwner::POPUP_EVENT_CLOSE, 0}}));
}

TEST_F(PopupTest, SheetsAndTextsFollowTheLanguage) {
    // getSheetNames fills the caller's array and returns the count, so the array needs room for 12
    // names.
    const char* names[12];
    ASSERT_EQ(PopupManager::getSheetNames(2, names), 12);
    EXPECT_STREQ(names[9], "popup_txt_jp");
    EXPECT_STREQ(names[10], "item_trophy_txt_eng");
    PopupManager::getSheetNames(0, names);
    EXPECT_STREQ(names[11], "popup_char_txt");
    // Language 7 has no sheets of its own and falls back to the English names.
    PopupManager::getSheetNames(7, names);
    EXPECT_STREQ(names[9], "popup_txt_eng");

    TextTables::setLanguage(0);
    // The popups are not rebuilt after the language change: openPopup looks the text up anew.
    popup->openPopup(7, &owner, nullptr);
    EXPECT_STREQ(popup->getText(), "게임을 종료하시겠습니까?");
    TextTables::setLanguage(1);
}

}  // namespace
