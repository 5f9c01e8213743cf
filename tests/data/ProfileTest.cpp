// Profile, economy, tickets, mail, attendance, invitations, friends.

#include "DataTestSupport.h"

namespace {

// Listener that keeps a copy of each change record, so a test can check how many were sent and
// what they held after the calls have returned.
class RecordingListener : public NetworkManager {
  public:
    void changeItemLog(const CHG_ITEM_LOG_& r) override { records.push_back(r); }
    std::vector<CHG_ITEM_LOG_> records;
};

using Profile = DataTest;

}  // namespace

TEST_F(Profile, NewProfileHasTheStartingValues) {
    GameData g;
    EXPECT_EQ(g.getClearTutorial(), 3);
    EXPECT_EQ(g.getLevel(), 1);
    EXPECT_EQ(g.getExp(), 0);
    EXPECT_EQ(g.getCoins(), 100);
    EXPECT_EQ(g.getDias(), 0);
    EXPECT_EQ(g.getTickets(), 5);
    EXPECT_EQ(g.getCntVideoAD(), 5);
    EXPECT_EQ(g.getStateGolfer(0), GolferData::STATE_SELECTED);
    EXPECT_EQ(g.getStateCaddie(0), CaddieData::STATE_SELECTED);
    EXPECT_EQ(g.getStateGolfer(1), GolferData::STATE_NONE);
    EXPECT_EQ(g.getFieldResult(true)->getStateField(), 1);
    for (int c = 0; c < GameData::CNT_FIELD; ++c) EXPECT_EQ(g.getFieldResultCourse(c)->getStateField(), 1);
}

TEST_F(Profile, CurrenciesAndCountersClampToTheirRanges) {
    GameData g;
    g.setCoins(200);
    // 200 - 500 would be -300. The clamp gives 0, and the return value is the new total, not the
    // amount applied.
    EXPECT_EQ(g.addCoins(-500), 0);
    g.setCoins(999999999);
    EXPECT_EQ(g.addCoins(1), 999999999);
    // 5,000,000,000 cut to 32 bits would be 705,032,704, which is a legal balance. Getting
    // 999,999,999 shows that the clamp happens before any narrowing.
    EXPECT_EQ(g.addDias(5000000000LL), 999999999);
    g.setDias(-3);
    EXPECT_EQ(g.getDias(), 0);
    g.setTickets(1000);
    EXPECT_EQ(g.getTickets(), 999);
    EXPECT_EQ(g.addTickets(-5000), 0);
    g.setLevel(150);
    EXPECT_EQ(g.getLevel(), 99);
    g.setLevel(-2);
    EXPECT_EQ(g.getLevel(), 1);
    // 70000 does not fit in 16 bits and would wrap to 4464; it has to stop at 65535 instead.
    g.setExp(70000);
    EXPECT_EQ(g.getExp(), 65535);
}

TEST_F(Profile, ChangesAreReportedUnlessTheReasonIs255) {
    GameData g;
    RecordingListener listener;
    g.setNetworkManager(&listener);
    CHG_LOG_ log{7, 1, 2};
    g.addCoins(50, &log);
    CHG_LOG_ silent{255, 0, 0};
    g.addDias(3, &silent);
    g.addTickets(-1, 9);
    // Three changes were made but two records arrive: coins with reason 7 and tickets with reason
    // 9. The dia change carried 255 and is left out.
    ASSERT_EQ(listener.records.size(), 2u);
    EXPECT_EQ(listener.records[0].kind, 1);
    // value is the balance after the change, 100 + 50, while delta is the change itself.
    EXPECT_EQ(listener.records[0].value, 150);
    EXPECT_EQ(listener.records[0].delta, 50);
    EXPECT_EQ(listener.records[0].reason, 7);
    EXPECT_EQ(listener.records[0].sub2, 2);
    EXPECT_EQ(listener.records[1].kind, 2);
    EXPECT_EQ(listener.records[1].delta, -1);
    // initData drops the listener pointer, so a profile that is reset has to be given its listener
    // again before changes are reported.
    g.initData(false);
    g.addCoins(1);
    EXPECT_EQ(listener.records.size(), 2u) << "initData removes the listener";
}

TEST_F(Profile, ExperienceAndLevelUps) {
    GameData g;
    EXPECT_EQ(GameData::getExpPoint(1), 0);
    // The argument is a score: 1 earns nothing, and lower scores earn more, from 10 at 0 up to 200
    // at -9.
    EXPECT_EQ(GameData::getExpPoint(0), 10);
    EXPECT_EQ(GameData::getExpPoint(-3), 50);
    EXPECT_EQ(GameData::getExpPoint(-9), 200);

    g.setLevel(3);
    // Level 3 needs 3 * 50 = 150 points, so 160 gives one level and leaves 10. The level-up also
    // posts a mail of type 7 that carries the new level as its value.
    g.setExp(160);
    EXPECT_EQ(g.chkLevelUp(), 1);
    EXPECT_TRUE(g.applyExpToLevel(false));
    EXPECT_EQ(g.getLevel(), 4);
    EXPECT_EQ(g.getExp(), 10);
    ASSERT_EQ(g.getSizeMailBox(), 1);
    EXPECT_EQ(g.getMail(0)->type, 7);
    EXPECT_EQ(g.getMail(0)->value, 4u);
    EXPECT_EQ(g.getMail(0)->reward->getType(), 2);
    EXPECT_EQ(g.getMail(0)->reward->getItemCnt(true), 3);
    EXPECT_FALSE(g.applyExpToLevel(false));

    g.setLevel(1);
    g.setExp(50 + 100 + 150);  // three levels' worth
    // With true one level is taken per call, 1 to 2 for 50 points. The call with false then spends
    // the remaining 250 on two more levels, 100 and 150, and ends at 4 with nothing left.
    EXPECT_TRUE(g.applyExpToLevel(true));
    EXPECT_EQ(g.getLevel(), 2);
    EXPECT_TRUE(g.applyExpToLevel(false));
    EXPECT_EQ(g.getLevel(), 4);
    EXPECT_EQ(g.getExp(), 0);

    g.setLevel(98);
    // Level 98 needs 4900, so 50 points would remain, but level 99 is the last and the rest is
    // dropped to 0. Experience added there stays at 0 too.
    g.setExp(4950);
    EXPECT_TRUE(g.applyExpToLevel(false));
    EXPECT_EQ(g.getLevel(), 99);
    EXPECT_EQ(g.getExp(), 0);
    EXPECT_EQ(g.addExp(500), 0);
    g.setExp(60000);  // nothing can raise the level past 99
    EXPECT_EQ(g.chkLevelUp(), 0);
    EXPECT_FALSE(g.applyExpToLevel(false));
    // At the last level the progress rate reads as full, whatever number is stored.
    EXPECT_FLOAT_EQ(g.getRateExp(), 1.0f);
}

TEST_F(Profile, TicketRefillFollowsTheInjectedClock) {
    struct Case {
        int tickets;
        long long elapsed;
        int expectTickets;
        long long expectPeriodAgo;  // seconds between now and the new period start
    };
    // One ticket comes back per 600 seconds, up to 5. 1500 seconds are two periods with 300 left
    // over, so 2 becomes 4. 3700 seconds are six periods, which would give 8 and is cut to 5.
    const Case cases[] = {
        {2, 1500, 4, 300},     // partial period carries over
        {2, 3700, 5, 0},       // capped: the period starts now
        {2, 599, 2, 599},      // not yet
        {5, 5000, 5, 5000},    // full: nothing happens
        {2, -4000, 2, -4000},  // clock went back: no refill
    };
    for (const Case& c : cases) {
        GameData g;
        g.setTickets(c.tickets);
        g.setLastTicketTime(static_cast<uint32_t>(kNow - c.elapsed));
        g.chkTicketTime();
        EXPECT_EQ(g.getTickets(), c.expectTickets) << c.elapsed;
        // The subtraction is done in signed 64 bits: a period start in the future has to come out
        // as -4000 and not as a huge unsigned number.
        EXPECT_EQ(kNow - static_cast<long long>(g.getLastTicketTime()), c.expectPeriodAgo) << c.elapsed;
    }

    GameData g;
    EXPECT_FALSE(g.chkTicketTime());
    EXPECT_EQ(g.getLastTicketTime(), static_cast<uint32_t>(kNow)) << "the first check starts the clock";
    advance(1234);
    // The period starts when the count first falls below 5. A later spend must not move it, or a
    // player who keeps spending would never finish a period.
    g.addTickets(-1);  // 5 -> 4 starts the period at the spend
    EXPECT_EQ(g.getLastTicketTime(), static_cast<uint32_t>(kNow + 1234));
    advance(100);
    g.addTickets(-1);  // 4 -> 3 does not move it
    EXPECT_EQ(g.getLastTicketTime(), static_cast<uint32_t>(kNow + 1234));
    // 100 of the 600 seconds have passed since the period began, which leaves 500.
    EXPECT_EQ(g.getRemainTicketTime(), 500);
}

TEST_F(Profile, RewardsOfEveryKind) {
    GameData g;
    // addRWDItem returns the new total of whatever it changed: 0 + 7 dias, then 100 + 5 coins,
    // then 5 + 2 tickets. Rewarded tickets may pass the refill limit of 5.
    EXPECT_EQ(g.addRWDItem(0, 0, 7), 7);
    EXPECT_EQ(g.addRWDItem(1, 0, 5), 105);
    EXPECT_EQ(g.addRWDItem(2, 0, 2), 7);
    EXPECT_EQ(g.addRWDItem(3, 0, 30), 30);
    EXPECT_EQ(g.addRWDItem(4, 5, 0), 0);
    // An amount of 0 for golfer 5 grants nothing, and an amount of 1 makes the golfer owned.
    EXPECT_EQ(g.addRWDItem(4, 5, 1), 1);
    EXPECT_EQ(g.getStateGolfer(5), GolferData::STATE_OWNED);
    EXPECT_EQ(g.addRWDItem(5, 2, 1), 1);
    EXPECT_EQ(g.addRWDItem(8, 1, 3), 3);
    // An amount of 0 changes nothing and reads back the current count, which is still 3.
    EXPECT_EQ(g.addRWDItem(8, 1, 0), 3);
    // An unknown kind, below 0 or above 8, gives -1, as does an id that the kind does not have.
    EXPECT_EQ(g.addRWDItem(-1, 0, 3), -1);
    EXPECT_EQ(g.addRWDItem(9, 0, 3), -1);
    EXPECT_EQ(g.addRWDItem(6, 7, 3), -1) << "no club 7";
}

TEST_F(Profile, FullMailboxReceivesTheOldestMailForThePlayer) {
    GameData g;
    // Mail i holds 10 + i coins and has i as its value. New mails go to the front, so the oldest,
    // with 10 coins, ends at index 99.
    for (int i = 0; i < 100; ++i) g.addMail(6, 1, 0, 10 + i, i);
    ASSERT_EQ(g.getSizeMailBox(), 100);
    EXPECT_EQ(g.getMail(99)->value, 0u) << "newest first";
    g.addMail(12, 0, 0, 4, 777);
    EXPECT_EQ(g.getSizeMailBox(), 100);
    EXPECT_EQ(g.getMail(0)->value, 777u);
    // The mail pushed out by the 101st is not lost: its reward is paid out and it moves to a
    // second list, where chkMailAUses marks it as reported and returns how many it handled.
    ASSERT_EQ(g.getSizeMailAUse(), 1);
    EXPECT_EQ(g.getMailAUse(0)->state, MailData::STATE_AUTO_RECEIVED);
    EXPECT_EQ(g.getCoins(), 110) << "the oldest mail's 10 coins were given";
    EXPECT_EQ(g.chkMailAUses(), 1);
    EXPECT_EQ(g.getMailAUse(0)->state, MailData::STATE_AUTO_REPORTED);
    // Reward kind -1 cannot be built, so no mail is made and the caller gets a null pointer.
    EXPECT_EQ(g.addMail(1, -1, 0, 1, 0), nullptr);
}

TEST_F(Profile, ReadingMails) {
    GameData g;
    g.addMail(3, 0, 0, 5, 0);
    EXPECT_EQ(g.getMail(0)->reward->getItemCnt(), 5) << "5 dia, not the unlimited basic club";
    g.clearMailAll(false);
    g.addMail(3, 1, 0, 40, 0);
    g.addMail(0, 1, 0, 40, 0);  // type 0 gives nothing
    EXPECT_TRUE(g.isNewMail());
    // Index 0 is the type 0 mail, since the newest comes first. Reading does not shift the box:
    // getMail(1) below still finds the same mail after it was received, and the second try returns
    // 0.
    EXPECT_EQ(g.readMail(g.getMail(0)), 0);
    EXPECT_EQ(g.readMail(g.getMail(1)), 140);
    EXPECT_EQ(g.readMail(g.getMail(1)), 0) << "a received mail cannot be read again";
    EXPECT_EQ(g.getCoins(), 140);
    EXPECT_FALSE(g.isNewMail());
    EXPECT_EQ(g.getSizeMailBox(), 0);

    g.addMail(3, 1, 0, 1, 0);
    g.addMail(3, 1, 0, 2, 0);
    EXPECT_FALSE(g.clearMail(0, true, true)) << "unread mails are kept when asked";
    g.readMailIAll();
    EXPECT_EQ(g.getSizeMailBox(), 0);
    // 140 coins plus the 1 and 2 from the two mails that the refused clearMail left in place.
    EXPECT_EQ(g.getCoins(), 143);

    // An explicit time sorts the mail before the newest older one.
    g.addMail(3, 1, 0, 1, 1, 1000);
    g.addMail(3, 1, 0, 1, 2, 3000);
    g.addMail(3, 1, 0, 1, 3, 2000);
    // The mails were added with times 1000, 3000 and 2000, and the box orders them 3000, 2000,
    // 1000, so their values read 2, 3, 1.
    EXPECT_EQ(g.getMail(0)->value, 2u);
    EXPECT_EQ(g.getMail(1)->value, 3u);
    EXPECT_EQ(g.getMail(2)->value, 1u);
}

TEST_F(Profile, AttendanceOncePerDayFor28Days) {
    GameData g;
    // A successful check returns the zero-based index of the day taken, so day 1 gives 0 and the
    // loop below expects 1 to 27. -1 means nothing was given.
    EXPECT_EQ(g.chkAttendance(), 0);
    EXPECT_EQ(g.chkAttendance(), -1) << "same day";
    ASSERT_EQ(g.getSizeMailBox(), 1);
    EXPECT_EQ(g.getMail(0)->type, 1);
    EXPECT_EQ(g.getMail(0)->reward->getType(), 2) << "day 1 gives tickets";
    advance(-86400);
    EXPECT_EQ(g.chkAttendance(), -1) << "clock went back";
    for (int day = 1; day < 28; ++day) {
        advance(86400);
        // The clock was set back one day above. The first advance only returns to the day already
        // taken, so a second one is needed to reach a new day.
        if (day == 1) advance(86400);
        EXPECT_EQ(g.chkAttendance(), day);
    }
    advance(86400);
    EXPECT_EQ(g.chkAttendance(), -1) << "all 28 taken";
    int kind = 0, id = 0;
    // kind and id are filled in through references, and the return value is the amount.
    EXPECT_GT(GameData::getAttendanceRWDItem(0, 3, kind, id), 0);
    EXPECT_EQ(kind, 8);
    EXPECT_EQ(id, 0);
}

TEST_F(Profile, InvitationMilestones) {
    GameData g;
    int results[31] = {};
    // Runs one call past the second milestone. results[i - 1] holds the answer to the i-th
    // invitation: the milestone's index, 0 or 1, when one is reached and -1 otherwise.
    for (int i = 1; i <= 31; ++i) results[i - 1] = g.addCntInvite();
    EXPECT_EQ(results[9], 0) << "10th";
    EXPECT_EQ(results[10], -1) << "11th";
    EXPECT_EQ(results[29], 1) << "30th";
    ASSERT_EQ(g.getSizeMailBox(), 2);
    // Newest first: the mail for 30 invitations lies before the one for 10, and each carries its
    // invitation count as its value.
    EXPECT_EQ(g.getMail(0)->value, 30u);
    EXPECT_EQ(g.getMail(0)->reward->getType(), 5);
    EXPECT_EQ(g.getMail(0)->reward->getItemID(), 1);
    EXPECT_EQ(g.getMail(1)->value, 10u);
}

TEST_F(Profile, VideoAdsAndNoticesPerDay) {
    GameData g;
    EXPECT_TRUE(g.chkVideoAD());
    // Uses up the day's allowance of 5, so the next check fails until the date changes and the
    // count is filled again.
    g.addCntVideoAD(-5);
    EXPECT_FALSE(g.chkVideoAD());
    advance(86400);
    EXPECT_TRUE(g.chkVideoAD());
    EXPECT_EQ(g.getCntVideoAD(), 5);
    advance(-3 * 86400);
    // A date earlier than the last one seen does not count as a new day. It also leaves the
    // allowance at 0, so setting the clock back earns no ads.
    EXPECT_FALSE(g.chkVideoAD());
    EXPECT_EQ(g.getCntVideoAD(), 0);

    EXPECT_TRUE(g.chkNoticeDay());
    // With 0 the notice stays hidden for the rest of the current day and is due again on the next
    // one.
    g.setNoticeDay(0);
    EXPECT_FALSE(g.chkNoticeDay());
    advance(86400);
    EXPECT_TRUE(g.chkNoticeDay());
}

TEST_F(Profile, WeeklyDistanceResetsAtTheStartOfTheWeek) {
    GameData g;
    g.addTotalFlyDstMeter(123.45);
    // Distance is stored as whole tenths of a metre: 123.45 becomes 1234, and the last digit is
    // gone when it is read back as 123.4.
    EXPECT_EQ(g.getTotalFlyDst(), 1234u);
    EXPECT_DOUBLE_EQ(g.getTotalFlyDstMeter(), 123.4);
    EXPECT_FALSE(g.chkInitTotalFlyDstMeter()) << "updated this week";
    advance(3 * 86400);  // Friday -> Monday of the next week
    EXPECT_TRUE(g.chkInitTotalFlyDstMeter());
    EXPECT_EQ(g.getTotalFlyDst(), 0u);
}

TEST_F(Profile, FriendListAndInvitationFile) {
    GameData g;
    // The last argument allows creation. Slot 0 is taken from the start, so the three friends fill
    // slots 1 to 3 and the count becomes 4.
    for (unsigned long long no : {111ULL, 222ULL, 333ULL}) GameData::getGFProfile_userNo(no, true, true);
    EXPECT_EQ(GameData::mCntGFFriendList, 4);
    GF_PROFILE_* third = GameData::mGFProfileList[3];
    EXPECT_EQ(GameData::getGFProfile_userNo(333, true, false), third);
    EXPECT_EQ(GameData::mCntGFFriendList, 4) << "search creates nothing";
    EXPECT_EQ(GameData::getFriendProfileIndex(222), 2);
    GameData::mGFProfileList[1]->nickName.setString("가나다라마바");
    // The limit counts characters, not bytes: three Korean letters take nine bytes in UTF-8 and
    // must not be cut in the middle. A limit of 0 returns the whole name.
    EXPECT_STREQ(GameData::getUserNickName(1, 3), "가나다...");
    EXPECT_STREQ(GameData::getUserNickName(1, 0), "가나다라마바");

    GameData::mGFProfileList[2]->invited = true;
    int size = 0;
    char* bytes = GameData::saveFriendInviteList(nullptr, size);
    // An 8-byte header, then 9 bytes per friend: an 8-byte user number and a 1-byte invited flag.
    // Slot 0 is not written.
    ASSERT_EQ(size, 8 + 3 * 9);
    // The first four bytes are 100000 in little-endian order, the next four the number of friends.
    const unsigned char expectHead[8] = {0xA0, 0x86, 0x01, 0x00, 3, 0, 0, 0};
    EXPECT_EQ(0, memcmp(bytes, expectHead, 8));
    EXPECT_EQ(bytes[8 + 9 + 8], 1) << "invited flag of slot 2";

    // Clears the flag in memory, so that finding it set afterwards can only come from the file.
    GameData::mGFProfileList[2]->invited = false;
    GameData::setFriendInviteList_file(bytes, size);
    EXPECT_TRUE(GameData::mGFProfileList[2]->invited);
    EXPECT_EQ(GameData::mCntInviteList_file, 3);
    delete[] bytes;

    GameData::clearGFFriendList();
    EXPECT_EQ(GameData::mCntGFFriendList, 1);
    // A nonzero size shows that the call itself resets it to 0 when there is no friend to save and
    // no buffer is returned.
    size = 5;
    EXPECT_EQ(GameData::saveFriendInviteList(nullptr, size), nullptr);
    EXPECT_EQ(size, 0);

    // Pretends the list is full by setting the count alone. No profiles stand behind the new
    // slots, so the count has to go back to 1 before anything walks the list.
    GameData::mCntGFFriendList = GameData::MAX_GF_PROFILE;
    EXPECT_EQ(GameData::getGFProfile_userNo(999, true, true), nullptr);
    GameData::mCntGFFriendList = 1;
}

TEST_F(Profile, InvitationFileCountIsBoundedByItsBytes) {
    GameData g;
    GameData::getGFProfile_userNo(10, true, true);
    GameData::getGFProfile_userNo(20, true, true);
    std::vector<char> file(8 + 2 * 9, 0);
    int pos = 0;
    IOUtilBinary::setSaveData(file.data(), pos, 100000u);
    // The header claims over four billion entries while the file holds two. The reader has to stop
    // at the bytes it was given.
    IOUtilBinary::setSaveData(file.data(), pos, 0xFFFFFFFFu);
    // The entries are stored in the reverse of the list order, so a match by position would pair
    // them wrongly; they are found by user number.
    IOUtilBinary::setSaveData(file.data(), pos, 20ULL);
    IOUtilBinary::setSaveData(file.data(), pos, true);
    IOUtilBinary::setSaveData(file.data(), pos, 10ULL);
    IOUtilBinary::setSaveData(file.data(), pos, true);
    GameData::setFriendInviteList_file(file.data(), static_cast<int>(file.size()));
    EXPECT_TRUE(GameData::mGFProfileList[1]->invited);
    EXPECT_TRUE(GameData::mGFProfileList[2]->invited);
}

TEST_F(Profile, AShortInvitationFileReadsZerosWhereBytesAreMissing) {
    // Missing bytes count as 0. A count cut to its one byte 5 still reads as 5, no count at all
    // reads as 0, and an entry cut after one byte does not change the count of 3.
    const struct {
        std::vector<char> bytes;
        int count;
    } cases[] = {
        {{char(0xA0), char(0x86), 1, 0, 2, 0}, 2},
        {{char(0xA0), char(0x86), 1, 0, 5}, 5},
        {{char(0xA0), char(0x86), 1, 0}, 0},
        {{char(0xA0), char(0x86), 1, 0, 3, 0, 0, 0, 7}, 3},
    };
    for (const auto& c : cases) {
        // -1 is a count that no case expects, so a load that never sets the count cannot pass by
        // chance, not even where 0 is expected.
        GameData::mCntInviteList_file = -1;
        GameData::setFriendInviteList_file(c.bytes.data(), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(GameData::mCntInviteList_file, c.count) << c.bytes.size();
    }
}

TEST_F(Profile, RankingRowsAreReused) {
    GameData g;
    g.setLevel(12);
    g.addRankData(5, 1, false, 3, 2, 900, 0);
    g.addMyRankData();
    ASSERT_EQ(GameData::mRankDataSize, 2);
    RANKING_DATA_* first = GameData::mRankDatas.elementAt(0);
    EXPECT_EQ(GameData::mRankDatas.elementAt(1)->level, 12u);
    GameData::initRankDatas();
    // initRankDatas resets the rows in use but keeps the row objects, so the next row added is the
    // same object as before. A pointer kept across initRankDatas therefore shows new data.
    EXPECT_EQ(g.addRankData(7, 1, true, 1, 1, 4321, 0), first);
    EXPECT_EQ(first->level, 12u) << "the player's own row takes the profile's level";
    // The row is marked as the player's own, so its distance of 4321 also replaces the profile's
    // total.
    EXPECT_EQ(g.getTotalFlyDst(), 4321u);
    EXPECT_EQ(GameData::mRankDatas.size(), 2);
}

TEST_F(Profile, CopyTakesProfileButNotMissionsOrMails) {
    GameData g;
    g.setCoins(5555);
    g.addItem(2, 1, 4);
    g.setMissionStar(0, 0, 2);
    g.addMail(3, 1, 0, 1, 0);
    g.getFieldResultCourse(4)->setIndexHole(7);
    // Coins, items and course progress come along, while mission stars and mails start empty in
    // the copy although the source has both.
    GameData copy(g);
    EXPECT_EQ(copy.getCoins(), 5555);
    EXPECT_EQ(copy.getItemCnt(2, 1), 4);
    EXPECT_NE(copy.getItem(2, 1), g.getItem(2, 1)) << "items are copied, not shared";
    EXPECT_EQ(copy.getMissionStar(0, 0), 0);
    EXPECT_EQ(copy.getSizeMailBox(), 0);
    EXPECT_EQ(copy.getFieldResultCourse(4)->getIndexHole(), 7);
    EXPECT_FALSE(copy.isLoaded()) << "a copy is never the saved profile";
}
