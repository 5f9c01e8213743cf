// The mailbox and the attendance card over the running game, driven by taps; the mails' times are
// set against the game's virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/MailData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "scene/SceneManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mail/MailPopups.h"
#include "scene/SceneBase.h"
#include "sprite/SpriteManager.h"
#include "support/HeadlessGame.h"

namespace {

// Runs the real game headless, files mails straight into its profile, and checks what the mailbox
// and the attendance card show, pay and leave behind. The fixture makes the shared popups and then
// the mail popups over the running scene. A test opens one with the struct below as its owner,
// which plays the map: it answers the list request and counts the reports. Time moves only through
// the fixture's frame helper, which steps the game first and the popups second, so waits are
// counted in frames at 60 to the second.
struct MapOwner : PopupOwner {
    bool answer = true;
    int lists = 0, taken = 0, closed = 0;
    void callbackPopup(int kind, int event, int, int, int) override {
        if (kind != MailBoxPopup::KIND) return;
        // The list is granted from inside the callback. With answer set to false the request is
        // still counted, but the box is left waiting, which is how the missing-list case is
        // played.
        if (event == MailBoxPopup::EVENT_LIST) {
            ++lists;
            if (answer) MailPopups::getMailBox()->downListDone();
        }
        if (event == MailBoxPopup::EVENT_TAKEN) ++taken;
        if (event == PopupOwner::POPUP_EVENT_CLOSE) ++closed;
    }
};

class MailTest : public ::testing::Test {
  protected:
    // The order matters: the game has to be running before its root scene can take the popups, and
    // the mail popups are made only after the profile has been emptied.
    void SetUp() override {
        HeadlessGame::Options options;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        options.assets = std::string(build != nullptr ? build : ".") + "/assets";
        game = new HeadlessGame(options);
        game->step(70);
        // The title makes the shared popups (and loads their sheets) once its logos have passed.
        PopupManager::laodSpriteFrames();
        PopupManager::createPopups(game->manager()->getRootScene());
        data = SceneBase::sGameData;
        ASSERT_NE(data, nullptr);
        data->setLoaded(true);
        // Both stores are emptied so that row r and mail r are exactly the ones a test adds.
        data->clearMailAll(false);
        data->clearMailAUseAll();
        MailPopups::createSprites(nullptr, data);
        box = MailPopups::getMailBox();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getSpritePopup(), nullptr);
        // The flag is static, so it would otherwise carry over from an earlier test in the same
        // process.
        AttendancePopup::setOpenChk(false);
    }
    void TearDown() override {
        // The mail popups go while the game they were made over still exists.
        MailPopups::destroy();
        delete game;
        game = nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->step();
            PopupManager::doActionPopups(&owner);
        }
    }
    // True says only that the node was visible and got a press and a lift, a frame apart; whether
    // the tap had an effect is for the caller to check.
    bool tap(eng::Node* node) {
        if (node == nullptr || !SpriteManager::isVisibleSprite(node)) return false;
        float x = 0.f, y = 0.f;
        SpriteManager::getSpriteAbsCentre(node, x, y);
        touch(0, x, y);
        frames(1);
        touch(2, x, y);
        frames(1);
        return true;
    }
    // The world map hands its touches to these popups first.
    void touch(int action, float x, float y) {
        // Action 0 is the press, 1 a move and 2 the lift. The touch goes straight to the popups
        // and bypasses the game's own input.
        TOUCH_DATA t{action, 0, x, y, 0};
        PopupManager::onTouchPopups(t);
    }
    // Waits out the opening, with a frame more for each row counted right after the call. The
    // assertion here ends only this helper, so after a failure the test body still runs on.
    void openReady() {
        MailPopups::openMailBox(&owner);
        frames(40 + box->getRowCount() + 20);
        ASSERT_EQ(box->getStep(), MailBoxPopup::STEP_READY);
    }
    // A null node or one that is not a label gives an empty string, so a missing text shows up as
    // a failed comparison instead of a crash.
    std::string text(eng::Node* n) {
        auto* label = dynamic_cast<eng::Label*>(n);
        return label != nullptr ? label->getString() : std::string();
    }
    uint32_t now() { return static_cast<uint32_t>(GameUtil::getTime()); }

    HeadlessGame* game = nullptr;
    GameData* data = nullptr;
    MailBoxPopup* box = nullptr;
    MapOwner owner;
};

// A mail lives seven days. At 6 days 23 hours, 3600 seconds remain and the row says 1hour; at
// exactly 7 days it has already expired. A receipt time ahead of the clock counts as expired too.
TEST_F(MailTest, TimeLeftTimeOverAndTheRemovalOfExpiredMails) {
    struct Case {
        long long age;  // seconds since receipt (negative: ahead of the clock)
        bool takeable;
        const char* time;
    } cases[] = {
        {-3600, false, "Time Over"},
        {6 * 86400 + 23 * 3600, true, "1hour"},
        {7 * 86400, false, "Time Over"},
        {8 * 86400, false, "Time Over"},
    };
    // The box keeps the newest first.
    for (int i = 3; i >= 0; --i)
        data->addMail(3, 1, 0, 100 + i, 0, static_cast<uint32_t>(now() - cases[i].age));
    openReady();
    ASSERT_EQ(box->getRowCount(), 4);
    EXPECT_EQ(text(box->getCountText()), "4");
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        // An expired row has no take button at all, rather than a hidden one, hence the comparison
        // with null.
        EXPECT_EQ(box->getRowPart(r, MailBoxPopup::TAG_TAKE) != nullptr, cases[r].takeable);
        // rfind from position 0 yields 0 only when the text starts with the expected words, so
        // anything after them is ignored.
        EXPECT_EQ(text(box->getTimeText(r)).rfind(cases[r].time, 0), 0u) << text(box->getTimeText(r));
        EXPECT_EQ(data->getMail(r)->state,
                  cases[r].takeable ? MailData::STATE_SEEN : MailData::STATE_EXPIRED);
    }
    ASSERT_TRUE(tap(box->getCloseButton()));
    EXPECT_FALSE(box->isOpenPopup(nullptr));
    EXPECT_EQ(owner.closed, 1);
    // Closing is what drops the three expired mails. The one left is case 1, whose reward was 100
    // + 1 = 101.
    ASSERT_EQ(data->getSizeMailBox(), 1);
    EXPECT_EQ(data->getMail(0)->reward->getItemCnt(), 101);
}

TEST_F(MailTest, TakingARewardShowsItAndTellsTheMap) {
    // All five share one receipt time and are expected in the order they were added, so row 3 pays
    // 1000 + 3 = 1003.
    for (int i = 0; i < 5; ++i) data->addMail(7, 1, 0, 1000 + i, 0, now());
    const long long coins = data->getCoins();
    openReady();
    eng::Node* take = box->getRowPart(3, MailBoxPopup::TAG_TAKE);
    ASSERT_TRUE(tap(take));
    EXPECT_FALSE(box->getRowPart(3, MailBoxPopup::TAG_MESSAGE)->isVisible());
    EXPECT_TRUE(box->getRowPart(3, MailBoxPopup::TAG_REWARD)->isVisible());
    EXPECT_FALSE(take->isVisible());
    EXPECT_EQ(owner.taken, 1);
    EXPECT_EQ(data->getCoins(), coins + 1003);
    EXPECT_EQ(data->getMail(3)->state, MailData::STATE_RECEIVED);
    ASSERT_TRUE(tap(box->getCloseButton()));
    // The received mail leaves the box on closing; the four untaken ones stay.
    EXPECT_EQ(data->getSizeMailBox(), 4);
    ASSERT_TRUE(data->saveGameFile());
    GameData saved;
    saved.initData(true);
    ASSERT_EQ(saved.loadGameFile(), 1);
    EXPECT_EQ(saved.getCoins(), coins + 1003);
}

TEST_F(MailTest, ListLimitsSnapAndDrag) {
    for (int i = 0; i < 12; ++i) data->addMail(3, 1, 0, 10, 0, now());
    openReady();
    EXPECT_FLOAT_EQ(box->getMaxListY(false), 827.f);
    // The argument is a distance, so the current position is subtracted to land on 500 exactly.
    box->scrollItemList(500.f - box->getListY());
    EXPECT_FLOAT_EQ(box->getListY(), 500.f);
    // Rows are 72 apart starting from 322. From 500 the list has passed (500 - 322) / 72 = 2.47
    // rows, so it settles on row 2 at 322 + 144 = 466.
    box->endScrollscrollItemList();
    EXPECT_EQ(box->getFirstRow(), 2);
    EXPECT_FLOAT_EQ(box->getListY(), 466.f);
    frames(10);
    EXPECT_FLOAT_EQ(box->getRow(0)->getParent()->getPositionY(), 466.f);
    // A finger drag moves the list up by as much as it moved, then it settles on a row.
    eng::Node* row = box->getRow(4);
    // Read before the press, because the row moves along with the drag.
    const float x = SpriteManager::getSpriteAbsPosX(row), y = SpriteManager::getSpriteAbsPosY(row);
    touch(0, x, y);
    frames(1);
    for (int i = 1; i <= 5; ++i) {
        touch(1, x, y + 20.f * i);
        frames(1);
    }
    // Five moves of 20 add 100 to the 466 the list was resting at.
    EXPECT_FLOAT_EQ(box->getListY(), 566.f);
    touch(2, x, y + 100.f);
    frames(120);
    const float settled = box->getListY();
    // The row it comes to rest on is left open; the position must match that row exactly and stay
    // within the limits.
    EXPECT_FLOAT_EQ(settled, 322.f + 72.f * box->getFirstRow());
    EXPECT_GE(settled, 466.f);
    EXPECT_LE(settled, 827.f);
}

TEST_F(MailTest, WithoutAListTheCoverStaysAndTheCloseButtonComesAfterFiveSeconds) {
    owner.answer = false;
    data->addMail(3, 1, 0, 10, 0, now());
    MailPopups::openMailBox(&owner);
    frames(60);
    EXPECT_EQ(owner.lists, 1);
    EXPECT_TRUE(box->getCover()->isVisible());
    EXPECT_FALSE(box->getCloseButton()->isVisible());
    // The key is reported as handled even though the box stays open.
    EXPECT_TRUE(PopupManager::keyBackPopups());
    EXPECT_TRUE(box->isOpenPopup(nullptr));  // the back key waits for the close button
    frames(5 * 60);
    EXPECT_TRUE(box->getCloseButton()->isVisible());
    PopupManager::keyBackPopups();
    EXPECT_FALSE(box->isOpenPopup(nullptr));
    EXPECT_EQ(data->getSizeMailBox(), 1);  // an unseen mail stays
}

// The index counts days from 0: 9 is week 9 / 7 = 1 and day 9 % 7 = 2, so days 0 and 1 are stamped
// at once. 27 gives week 3 with six stamps, and 0 none.
TEST_F(MailTest, AttendanceWeeksAndStamps) {
    struct Case {
        int index;
        const char* title;
        int stamped;  // days stamped at once, before today's zoom
    } cases[] = {{9, "attendance_popup_rwd01.png", 2},
                 {27, "attendance_popup_rwd03.png", 6},
                 {0, "attendance_popup_rwd00.png", 0}};
    AttendancePopup* card = MailPopups::getAttendance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        MailPopups::openAttendance(&owner, c.index);
        EXPECT_FALSE(AttendancePopup::chkOpen());
        EXPECT_EQ(card->getWeek(), c.index / 7);
        EXPECT_NE(SpriteManager::getEgSpriteFrame(c.title), nullptr);
        for (int d = 0; d < 7; ++d) {
            // A day without a stamp may have no node or a hidden one; both count as not shown.
            const bool shown = card->getStamp(d) != nullptr && card->getStamp(d)->isVisible();
            EXPECT_EQ(shown, d < c.stamped) << d;
        }
        // Today's stamp lands with the zoom; closing waits for it.
        frames(20);
        ASSERT_TRUE(card->getStamp(c.index % 7)->isVisible());
        EXPECT_GT(card->getStamp(c.index % 7)->getScale(), 1.f);
        EXPECT_TRUE(PopupManager::keyBackPopups());
        EXPECT_TRUE(card->isOpenPopup(nullptr));
        frames(60);
        EXPECT_NEAR(card->getStamp(c.index % 7)->getScale(), 1.f, 0.01f);
        EXPECT_TRUE(card->isStamped());
        ASSERT_TRUE(tap(card->getCloseButton()));
        EXPECT_FALSE(card->isOpenPopup(nullptr));
    }
    // No reward today: the card is not asked for again this run.
    AttendancePopup::setOpenChk(false);
    // An index of -1 stands for no reward: the card stays closed, yet the check is settled as if
    // it had been shown.
    MailPopups::openAttendance(&owner, -1);
    EXPECT_FALSE(AttendancePopup::chkOpen());
    EXPECT_FALSE(card->isOpenPopup(nullptr));
}

}  // namespace
