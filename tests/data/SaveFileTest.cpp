// game.sav: byte layout, round trips, damaged files and the save path.

#include <sys/stat.h>

#include "DataTestSupport.h"
#include "data/Scramble.h"

namespace {

// Little-endian writer for hand-built fixtures.
struct Bytes {
    // The file image built so far; putU32 patches the header in it afterwards.
    std::vector<char> b;
    // Copies the value's bits into a zeroed 64-bit word and emits its low bytes first, so 100001u
    // becomes A1 86 01 00. Floats go out as their bit pattern. The argument's type sets the width,
    // so a missing u or ull suffix or cast would shift all that follows.
    template <typename T>
    Bytes& put(T v) {
        uint64_t u = 0;
        std::memcpy(&u, &v, sizeof(T));
        for (size_t i = 0; i < sizeof(T); ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& u8(int v) { return put(static_cast<uint8_t>(v)); }
    // The s writers scramble at the field's own width, so the value is narrowed first: -1 becomes
    // 0xFF. They use the program's own Scramble, so the fixtures check the layout and not the
    // scrambling itself.
    Bytes& s8(int v) { return put(Scramble::value(static_cast<uint8_t>(v))); }
    Bytes& s16(int v) { return put(Scramble::value(static_cast<uint16_t>(v))); }
    Bytes& s32(uint32_t v) { return put(Scramble::value(v)); }
    Bytes& i32(int v) { return put(static_cast<int32_t>(v)); }
    // Stands for empty slots, each a single 0 byte, and for whole empty records. Some fields in
    // those records are scrambled, so this relies on 0 staying 0 when scrambled.
    Bytes& zeros(int n) {
        b.insert(b.end(), static_cast<size_t>(n), 0);
        return *this;
    }
};

// Overwrites four bytes in place without scrambling. The vector must already reach at + 4.
void putU32(std::vector<char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The new profile's file, written from the layout table by hand.
std::vector<char> newProfileFixture(unsigned long long rankTime) {
    Bytes f;
    // The version, then a size of 0 as a placeholder; the real size is known only when the rest
    // has been written.
    f.put(100001u).put(0u);
    // Tutorial, level, experience, upgrade points, dias, coins and tickets take 16 bytes together,
    // followed by the id of the golfer in use.
    f.s8(3).s16(1).s16(0).s8(0).s32(0).s32(100).s16(5).s8(0);
    f.i32(13);
    const int stats[13][3] = {{100, 100, 100}, {104, 102, 100}, {110, 105, 100}, {100, 105, 110},
                              {106, 105, 104}, {108, 105, 102}, {115, 110, 104}, {104, 110, 115},
                              {120, 115, 108}, {130, 130, 170}, {170, 130, 130}, {150, 150, 150},
                              {150, 150, 150}};
    // Six bytes per golfer: state, id, three scrambled stats and the training count. Golfer 0
    // starts as the selected one.
    for (int i = 0; i < 13; ++i)
        f.u8(i == 0 ? 2 : 0).u8(i).s8(stats[i][0]).s8(stats[i][1]).s8(stats[i][2]).s8(0);
    f.s8(0).i32(4);
    for (int i = 0; i < 4; ++i) f.u8(i == 0 ? 2 : 0).u8(i);
    // Three kinds of item, each with its own slot count. A filled slot takes 6 bytes: a 1, kind,
    // id, a scrambled 16-bit count and the equipped flag.
    f.i32(3);
    f.i32(5).u8(1).u8(0).u8(0).s16(100).u8(1).zeros(4);  // clubs: the basic club, equipped
    f.i32(5).u8(1).u8(1).u8(0).s16(999).u8(1).zeros(4);  // balls: the basic ball, equipped
    f.i32(3).zeros(3);
    f.i32(3);
    for (int g = 0; g < 3; ++g) f.i32(5).zeros(5);
    f.i32(5);
    // Two bytes per mission, state and stars, so 20 missions take 40.
    for (int c = 0; c < 5; ++c) f.i32(20).zeros(40);
    // In order: total distance, rank time, notice day, ticket time, attendance mark, attendance
    // day, attendance count and invitations.
    f.put(0ull).put(rankTime).put(0u).put(0u).put(100000u).put(0u).s32(0).s32(0);
    f.i32(0);  // mails
    // The best and then the last results, 14 bytes each: course id, score, time, distance and play
    // count.
    f.i32(5).zeros(5 * 14);
    f.i32(5).zeros(5 * 14);
    f.i32(5);
    // 296 bytes per course: id, state, current hole and finish flag, a 4-byte hole count and 18
    // holes of 16 bytes. 0xFF is the id -1, for a course with no round.
    for (int c = 0; c < 5; ++c) f.u8(0xFF).u8(1).s8(0).u8(0).i32(18).zeros(18 * 16);
    f.put(0u).s8(5);
    // The header's size leaves out the header itself, hence the total less 8.
    putU32(f.b, 4, static_cast<uint32_t>(f.b.size() - 8));
    return f.b;
}

// A profile with one entry in every list, each field a value of its own, so that two fields
// swapped in both the writer and the reader still show; `day` is today's day number.
void fillDistinct(GameData& g) {
    g.setClearTutorial(7);
    g.setLevel(23);
    g.setExp(321);
    g.setUpgradePoint(4);
    g.setDias(123456);
    g.setCoins(7654321);
    g.setTickets(42);
    g.buyGolfer(9);
    // Training by 3 raises each of golfer 9's stats by 3, so the fixture expects 133, 133, 173 and
    // a training count of 1.
    g.applyGolferTraining(9, 3);
    g.buyCaddie(2);
    g.addItem(0, 3, 57);
    g.addItem(2, 2, 4);
    g.setTrophyCnt(2, 4, 9);
    // The last mission of the last course, so a reader that stops one row short or swaps the two
    // indexes is noticed.
    g.getMission(4, 19)->setState(65);
    g.getMission(4, 19)->setStar(2);
    g.setTotalFlyDst(987654321ull);
    g.setNoticeDay(25500);
    g.setLastTicketTime(1800000000u);
    // Sets today's attendance, which also posts a mail. That mail is cleared next, so the file
    // holds just the one added below.
    g.chkAttendance();
    g.clearMailAll(false);
    g.setCntInvite(2);
    g.addMail(3, 1, 0, 250, 2 + 5 * 256);
    FieldResultSum best;
    best.setData(1, -2, 700.25f, 199.5f, false);
    g.setFieldResultBest(1, best);
    // Three plays on top of the stored best round; the fixture expects 3 in that record's play
    // count.
    for (int i = 0; i < 3; ++i) g.addCntPlayFieldResultBest(1);
    FieldResultSum last;
    last.setData(2, -4, 812.5f, 231.25f, false);
    g.addLastFieldResult(last);
    FieldResult* r = g.getFieldResultCourse(3);
    r->setFIeldID(3);
    r->setStateField(2);
    r->setIndexHole(6);
    HoleResult* h = r->getHoleResult(5);
    h->setPar(5);
    h->setShots(4);
    h->setScore(-1);
    h->setTimes(61.5f);
    h->setCntOB(1);
    h->setCntHzd(2);
    h->setCntMllgn(3);
    h->setCoins(300);
    h->setMaxDst(244.5f);
    // Stores today as the ad day before ads are spent. The other way round, the check would meet a
    // new day and fill the count back to 5 instead of leaving 3.
    g.chkVideoAD();
    g.addCntVideoAD(-2);
}

// fillDistinct's file, written from the layout table by hand.
std::vector<char> distinctFixture(unsigned long long rankTime, uint32_t day, uint32_t now) {
    Bytes f;
    f.put(100001u).put(0u);
    f.s8(7).s16(23).s16(321).s8(4).s32(123456).s32(7654321).s16(42).s8(0);
    f.i32(13);
    f.u8(2).u8(0).s8(100).s8(100).s8(100).s8(0);
    const int stats[13][3] = {{},
                              {104, 102, 100},
                              {110, 105, 100},
                              {100, 105, 110},
                              {106, 105, 104},
                              {108, 105, 102},
                              {115, 110, 104},
                              {104, 110, 115},
                              {120, 115, 108},
                              {133, 133, 173},
                              {170, 130, 130},
                              {150, 150, 150},
                              {150, 150, 150}};
    // Golfer 9 is the exception: owned, and trained once.
    for (int i = 1; i < 13; ++i)
        f.u8(i == 9 ? 1 : 0).u8(i).s8(stats[i][0]).s8(stats[i][1]).s8(stats[i][2]).s8(i == 9 ? 1 : 0);
    f.s8(0).i32(4).u8(2).u8(0).u8(0).u8(1).u8(1).u8(2).u8(0).u8(3);
    f.i32(3);
    // Slots 1, 2 and 4 are empty and take one byte each; slot 3 holds 57 of club 3, not equipped.
    f.i32(5).u8(1).u8(0).u8(0).s16(100).u8(1).zeros(2).u8(1).u8(0).u8(3).s16(57).u8(0).zeros(1);
    f.i32(5).u8(1).u8(1).u8(0).s16(999).u8(1).zeros(4);
    f.i32(3).zeros(2).u8(1).u8(2).u8(2).s16(4).u8(0);
    // A filled trophy slot is a 1, then state, grade, index and a scrambled 16-bit count: here 9
    // trophies in the last slot of the last grade.
    f.i32(3).i32(5).zeros(5).i32(5).zeros(5).i32(5).zeros(4).u8(1).u8(1).u8(2).u8(4).s16(9);
    f.i32(5);
    for (int c = 0; c < 4; ++c) f.i32(20).zeros(40);
    // 19 empty missions take 38 bytes, then comes the one set to state 65 with 2 stars.
    f.i32(20).zeros(38).u8(65).s8(2);
    f.put(Scramble::value(987654321ull)).put(rankTime).put(25500u).put(1800000000u);
    f.put(100000u).put(day).s32(1).s32(2);
    // A mail takes 17 bytes: a 1, state, type, value, time, a flag for the reward, and the reward
    // as kind, id, count and equipped flag. 1282 is 2 + 5 * 256.
    f.i32(1).u8(1).u8(1).u8(3).put(1282u).put(now).u8(1).u8(1).u8(0).s16(250).u8(0);
    f.i32(5).zeros(14).u8(1).s8(-2).put(700.25f).put(199.5f).put(3u).zeros(3 * 14);
    f.i32(5).u8(2).s8(-4).put(812.5f).put(231.25f).put(0u).zeros(4 * 14);
    f.i32(5);
    for (int c = 0; c < 5; ++c) {
        if (c != 3) {
            f.u8(0xFF).u8(1).s8(0).u8(0).i32(18).zeros(18 * 16);
            continue;
        }
        // Five empty holes, the filled one and twelve more empty ones make up the 18.
        f.u8(3).u8(2).s8(6).u8(0).i32(18).zeros(5 * 16);
        // Hole fields in file order: shots, score, par, time, the three penalty and mulligan
        // counts, coins, distance. They add up to 16 bytes.
        f.s8(4).s8(-1).u8(5).put(61.5f).s8(1).s8(2).s8(3).s16(300).put(244.5f);
        f.zeros(12 * 16);
    }
    f.put(day).s8(3);
    putU32(f.b, 4, static_cast<uint32_t>(f.b.size() - 8));
    return f.b;
}

// Gives every saved field a value other than the new profile's.
void fillProfile(GameData& g) {
    // Unlike fillDistinct, this also changes the golfer, caddie and club in use, and it keeps the
    // attendance mail, so the box ends up with three mails that all carry a reward.
    g.setClearTutorial(7);
    g.setLevel(23);
    g.setExp(321);
    g.setUpgradePoint(4);
    g.setDias(123456);
    g.setCoins(7654321);
    g.setTickets(42);
    g.buyGolfer(9);
    g.setUseGolferID(9);
    g.applyGolferTraining(9, 3);
    g.buyCaddie(2);
    g.setUseCaddieID(2);
    g.addItem(0, 3, 57);
    g.equipItem(0, 3);
    g.addItem(1, 4, 12);
    g.addItem(2, 0, 9);
    g.addItem(2, 2, 1);
    g.addTrophy(1, 3, 1);
    g.setTrophyState(2, 0, Trophy::STATE_SHOWN);
    g.setMissionStar(0, 0, 3);
    g.setMissionStar(0, 1, 2);
    g.setMissionState(3, 5, 6);
    g.setTotalFlyDst(987654321ull);
    g.setNoticeDay(25500);
    g.setLastTicketTime(1800000000u);
    g.chkAttendance();
    g.addCntInvite();
    g.addMail(3, 1, 0, 250, 2 + 5 * 256);
    g.addMail(9, 8, 1, 2, 0);
    FieldResultSum s;
    s.setData(2, -4, 812.5f, 231.25f, false);
    g.addLastFieldResult(s);
    g.setFieldResultBest(2, s);
    g.addCntPlayFieldResultBest(2);
    FieldResult* r = g.getFieldResultCourse(3);
    r->setFIeldID(3);
    r->setStateField(2);
    r->setIndexHole(6);
    HoleResult* h = r->getHoleResult(5);
    h->setPar(5);
    h->setShots(4);
    h->setScore(-1);
    h->setTimes(61.5f);
    h->setCntOB(1);
    h->setCntHzd(2);
    h->setCntMllgn(1);
    h->setCoins(300);
    h->setMaxDst(244.5f);
    g.addCntVideoAD(-2);
}

// Compares two profiles through their getters, so a failure names the field that differs, where a
// byte comparison would show only that something does.
void expectSameProfile(GameData& a, GameData& b) {
    EXPECT_EQ(a.getClearTutorial(), b.getClearTutorial());
    EXPECT_EQ(a.getLevel(), b.getLevel());
    EXPECT_EQ(a.getExp(), b.getExp());
    EXPECT_EQ(a.getUpgradePoint(), b.getUpgradePoint());
    EXPECT_EQ(a.getDias(), b.getDias());
    EXPECT_EQ(a.getCoins(), b.getCoins());
    EXPECT_EQ(a.getTickets(), b.getTickets());
    EXPECT_EQ(a.getUseGolferID(), b.getUseGolferID());
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(a.getStateGolfer(i), b.getStateGolfer(i)) << i;
        EXPECT_EQ(a.getGolferPower(i), b.getGolferPower(i)) << i;
        EXPECT_EQ(a.getGolferAccuracy(i), b.getGolferAccuracy(i)) << i;
        EXPECT_EQ(a.getGolferSpin(i), b.getGolferSpin(i)) << i;
        EXPECT_EQ(a.getGolferCntTraining(i), b.getGolferCntTraining(i)) << i;
    }
    EXPECT_EQ(a.getUseCaddieID(), b.getUseCaddieID());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.getStateCaddie(i), b.getStateCaddie(i));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < Item::getCntItem(k); ++i) {
            EXPECT_EQ(a.getItem(k, i) != nullptr, b.getItem(k, i) != nullptr) << k << "/" << i;
            EXPECT_EQ(a.getItemCnt(k, i), b.getItemCnt(k, i)) << k << "/" << i;
            EXPECT_EQ(a.isEquipItem(k, i), b.isEquipItem(k, i)) << k << "/" << i;
        }
    for (int gr = 0; gr < 3; ++gr)
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(a.getTrophyState(gr, i), b.getTrophyState(gr, i));
            EXPECT_EQ(a.getTrophyCnt(gr, i), b.getTrophyCnt(gr, i));
        }
    for (int c = 0; c < 5; ++c)
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(a.getMissionState(c, i), b.getMissionState(c, i));
            EXPECT_EQ(a.getMissionStar(c, i), b.getMissionStar(c, i));
        }
    EXPECT_EQ(a.getTotalFlyDst(), b.getTotalFlyDst());
    EXPECT_EQ(a.getRankUpdateTime(), b.getRankUpdateTime());
    EXPECT_EQ(a.chkNoticeDay(), b.chkNoticeDay());
    EXPECT_EQ(a.getLastTicketTime(), b.getLastTicketTime());
    EXPECT_EQ(a.getAttendanceDay(), b.getAttendanceDay());
    EXPECT_EQ(a.getAttendanceCount(), b.getAttendanceCount());
    EXPECT_EQ(a.getCntInvite(), b.getCntInvite());
    // Stops here on a mismatch: the loop below takes its bound from a and would read past the end
    // of a shorter box in b.
    ASSERT_EQ(a.getSizeMailBox(), b.getSizeMailBox());
    for (int i = 0; i < a.getSizeMailBox(); ++i) {
        EXPECT_EQ(a.getMail(i)->state, b.getMail(i)->state);
        EXPECT_EQ(a.getMail(i)->type, b.getMail(i)->type);
        EXPECT_EQ(a.getMail(i)->value, b.getMail(i)->value);
        EXPECT_EQ(a.getMail(i)->time, b.getMail(i)->time);
        EXPECT_EQ(a.getMail(i)->reward->getType(), b.getMail(i)->reward->getType());
        EXPECT_EQ(a.getMail(i)->reward->getItemCnt(true), b.getMail(i)->reward->getItemCnt(true));
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.getLastFieldResult(i)->getScore(), b.getLastFieldResult(i)->getScore());
        EXPECT_EQ(a.getLastFieldResult(i)->getTIme(), b.getLastFieldResult(i)->getTIme());
        EXPECT_EQ(a.getFieldResultBest(i)->getMaxDst(), b.getFieldResultBest(i)->getMaxDst());
        EXPECT_EQ(a.getFieldResultBest(i)->getCntPlay(), b.getFieldResultBest(i)->getCntPlay());
        FieldResult* ra = a.getFieldResultCourse(i);
        FieldResult* rb = b.getFieldResultCourse(i);
        EXPECT_EQ(ra->getFIeldID(), rb->getFIeldID());
        EXPECT_EQ(ra->getStateField(), rb->getStateField());
        EXPECT_EQ(ra->getIndexHole(), rb->getIndexHole());
        for (int hIdx = 0; hIdx < 18; ++hIdx) {
            const HoleResult* ha = ra->getHoleResult(hIdx);
            const HoleResult* hb = rb->getHoleResult(hIdx);
            EXPECT_EQ(ha->getShots(), hb->getShots());
            EXPECT_EQ(ha->getScore(), hb->getScore());
            EXPECT_EQ(ha->getPar(), hb->getPar());
            EXPECT_EQ(ha->getTimes(), hb->getTimes());
            // Packs three small counters into one number, for example 1, 2 and 1 into 121. This
            // tells them apart as long as each stays below 10.
            EXPECT_EQ(ha->getCntOB() + 10 * ha->getCntHzd() + 100 * ha->getCntMllgn(),
                      hb->getCntOB() + 10 * hb->getCntHzd() + 100 * hb->getCntMllgn());
            EXPECT_EQ(ha->getCoins(), hb->getCoins());
            EXPECT_EQ(ha->getMaxDst(), hb->getMaxDst());
        }
    }
    EXPECT_EQ(a.getVideoADDay(), b.getVideoADDay());
    EXPECT_EQ(a.getCntVideoAD(), b.getCntVideoAD());
}

using SaveFile = DataTest;

// Offsets in a new profile's file.
constexpr size_t kOffUseGolfer = 8 + 16;
// The first golfer record, after the id in use and the 4-byte golfer count. The count itself
// therefore sits at kOffGolfers - 4, where tests overwrite it.
constexpr size_t kOffGolfers = kOffUseGolfer + 1 + 4;
constexpr size_t kOffItems = kOffGolfers + 78 + 1 + 4 + 8 + 4;  // item kind count

}  // namespace

TEST_F(SaveFile, NewProfileMatchesTheHandBuiltLayout) {
    GameData g;
    std::vector<char> bytes = saveBytes(g);
    std::vector<char> expect = newProfileFixture(20270115120000ull);
    ASSERT_EQ(bytes.size(), expect.size());
    EXPECT_EQ(bytes, expect);
    uint32_t version = 0, size = 0;
    std::memcpy(&version, bytes.data(), 4);
    std::memcpy(&size, bytes.data() + 4, 4);
    EXPECT_EQ(version, 100001u);
    EXPECT_EQ(size, bytes.size() - 8);
    // Saving must not alter the profile, and the test clock stands still, so time stamps cannot
    // cause a difference either.
    EXPECT_EQ(saveBytes(g), bytes) << "saving again gives the same bytes";
}

TEST_F(SaveFile, EveryRecordKindMatchesTheHandBuiltLayout) {
    GameData g;
    fillDistinct(g);
    // Both the attendance day and the ad day in the file are today's day number, taken from the
    // same clock as the program's.
    const uint32_t day = static_cast<uint32_t>(GameUtil::getDays());
    const std::vector<char> bytes = saveBytes(g);
    EXPECT_EQ(bytes, distinctFixture(20270115120000ull, day, static_cast<uint32_t>(kNow)));
    loadBuffer(bytes);
    GameData back;
    ASSERT_EQ(back.loadDatas(), 1);
    // Loading and saving again must give the same bytes, so the reader drops no field that the
    // writer puts out.
    EXPECT_EQ(saveBytes(back), bytes);
}

TEST_F(SaveFile, FullProfileRoundTripsFieldByField) {
    GameData g;
    fillProfile(g);
    std::vector<char> bytes = saveBytes(g);
    loadBuffer(bytes);
    GameData back;
    EXPECT_EQ(back.loadDatas(), 1);
    expectSameProfile(g, back);
    EXPECT_EQ(back.getCoins(), 7654321);
    EXPECT_EQ(back.getGolferCntTraining(9), 1);
    EXPECT_EQ(back.getFieldResultCourse(3)->getHoleResult(5)->getCoins(), 300);
    EXPECT_EQ(saveBytes(back), bytes);
}

TEST_F(SaveFile, DefaultEquipmentIsNotWrittenOverThePlayersOwn) {
    GameData g;
    fillProfile(g);
    std::vector<char> own = saveBytes(g);
    // Puts the default golfer and club in use in place of golfer 9 and club 3. The save has to
    // write the player's own choice and then put the defaults back.
    g.setDefaultEquipItem(true);
    EXPECT_EQ(saveBytes(g), own);
    EXPECT_EQ(g.getUseGolferID(), 0) << "the defaults are on again after the save";
    EXPECT_EQ(g.getEuipItemID(0), 0);
}

TEST_F(SaveFile, OlderVersionAndAttendanceMark) {
    GameData source;
    fillProfile(source);
    std::vector<char> bytes = saveBytes(source);

    // Version 100000 has no video-ad rows: the allowance stays as it was.
    std::vector<char> old(bytes.begin(), bytes.end() - 5);
    // Cutting the last 5 bytes, the ad day and count, is not enough: the size in the header must
    // match the new length or the file is refused before its version matters.
    putU32(old, 0, 100000);
    putU32(old, 4, static_cast<uint32_t>(old.size() - 8));
    loadBuffer(old);
    GameData g;
    g.addCntVideoAD(-4);
    ASSERT_EQ(g.loadDatas(), 1);
    // 5 - 4 = 1 is the allowance held before the load, since the file has nothing to replace it
    // with.
    EXPECT_EQ(g.getCntVideoAD(), 1);
    EXPECT_EQ(g.getCoins(), 7654321);

    // An attendance mark other than 100000 resets attendance.
    const size_t mailBytes = 17 * static_cast<size_t>(source.getSizeMailBox());
    // Counts back from the end: ad rows, five courses of 296, their count, the last and best
    // results with theirs, the mails with theirs, then the 16 bytes of mark, day, attendance count
    // and invitations. A change to any of those records moves this offset.
    const size_t markAt = bytes.size() - 5 - 5 * 296 - 4 - 5 * 14 - 4 - 5 * 14 - 4 - mailBytes - 4 - 16;
    uint32_t mark = 0;
    std::memcpy(&mark, bytes.data() + markAt, 4);
    // Confirms that the offset really hits the mark before it is overwritten; a layout change then
    // fails here and not in a confusing way later.
    ASSERT_EQ(mark, 100000u);
    putU32(bytes, markAt, 0);
    loadBuffer(bytes);
    GameData h;
    ASSERT_EQ(h.loadDatas(), 1);
    EXPECT_EQ(h.getAttendanceCount(), 0u);
    EXPECT_EQ(h.getAttendanceDay(), 0u);
    // The invitation count lies right behind the attendance fields and must survive their reset.
    EXPECT_EQ(h.getCntInvite(), 1u);
}

TEST_F(SaveFile, ExtraGolfersAreSkipped) {
    GameData source;
    fillProfile(source);
    std::vector<char> bytes = saveBytes(source);
    // 20 golfers: seven more records after the thirteen.
    putU32(bytes, kOffGolfers - 4, 20);
    // 42 bytes of filler for the seven golfers the program does not know. The reader has to
    // consume them, or each later field would be read 42 bytes too early.
    std::vector<char> extra(7 * 6, 0x55);
    bytes.insert(bytes.begin() + static_cast<long>(kOffGolfers + 78), extra.begin(), extra.end());
    putU32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    loadBuffer(bytes);
    GameData g;
    ASSERT_EQ(g.loadDatas(), 1);
    expectSameProfile(source, g);
}

TEST_F(SaveFile, IndexesFromTheFileAreBroughtIntoRange) {
    GameData source;
    source.addMail(3, 1, 0, 5, 0);
    source.addMail(3, 1, 0, 6, 0);
    std::vector<char> good = saveBytes(source);
    std::vector<char> bytes = good;
    // The id is stored scrambled, so the bad value is scrambled too; written plainly, it would be
    // read as some other number. 200 is beyond the 13 golfers and falls back to 0.
    bytes[kOffUseGolfer] = static_cast<char>(Scramble::value(static_cast<uint8_t>(200)));
    // Club slot 0 stored as kind 1, id 9.
    const size_t club0 = kOffItems + 4 + 4 + 1;
    bytes[club0] = 1;
    bytes[club0 + 1] = 9;
    // Course 0's record: hole byte 250.
    const size_t courses = bytes.size() - 5 - 5 * 296;
    bytes[courses + 2] = static_cast<char>(Scramble::value(static_cast<uint8_t>(250)));
    bytes[courses] = 3;  // a course id other than its own
    // The first mail's reward kind 20.
    const size_t mails = courses - 4 - 5 * 14 - 4 - 5 * 14 - 4 - 2 * 17;
    // Skips the mail's leading flag, the 10 bytes of state, type, value and time, and the reward
    // flag to reach the reward's kind.
    bytes[mails + 1 + 10 + 1] = 20;
    loadBuffer(bytes);
    GameData g;
    ASSERT_EQ(g.loadDatas(), 1);
    EXPECT_EQ(g.getUseGolferID(), 0);
    ASSERT_NE(g.getItem(0, 0), nullptr);
    EXPECT_EQ(g.getItem(0, 0)->getType(), 0);
    EXPECT_EQ(g.getItem(0, 0)->getItemID(), 0);
    // Hole 250 is clamped to the last index, 17, so that asking for the current hole still gives a
    // record.
    EXPECT_EQ(g.getFieldResultCourse(0)->getIndexHole(), 17);
    EXPECT_NE(g.getFieldResultCourse(0)->getHoleResult(), nullptr);
    // Record 0 claims course 3. An id other than the record's own is taken as no course, -1.
    EXPECT_EQ(g.getFieldResultCourse(0)->getFIeldID(), -1);
    EXPECT_EQ(g.getSizeMailBox(), 1) << "the mail naming no reward is dropped";

    loadBuffer(good);
    GameData clean;
    ASSERT_EQ(clean.loadDatas(), 1);
    EXPECT_EQ(saveBytes(clean), good) << "a program-written file saves back unchanged";
}

TEST_F(SaveFile, MailsWithoutRewardAreDroppedAndTheBoxIsCapped) {
    GameData source;
    std::vector<char> base = saveBytes(source);
    // Rebuild the mail list: one mail without reward, then 170 rewarded ones (as many as fit the buffer).
    const size_t mails = base.size() - 5 - 5 * 296 - 4 - 5 * 14 - 4 - 5 * 14 - 4 - 4;  // the mail count
    Bytes list;
    list.i32(171);
    // A mail whose reward flag is 0 ends there, so it takes 12 bytes, against 17 for the ones
    // below.
    list.u8(1).u8(1).u8(6).put(0u).put(77u).u8(0);
    for (int i = 0; i < 170; ++i)
        list.u8(1).u8(1).u8(3).put(static_cast<uint32_t>(i)).put(5u).u8(1).u8(1).u8(0).s16(1).u8(0);
    std::vector<char> bytes(base.begin(), base.begin() + static_cast<long>(mails));
    bytes.insert(bytes.end(), list.b.begin(), list.b.end());
    // Skips the 4-byte count of the empty list, since the new list brings its own, and joins the
    // rest of the file behind it.
    bytes.insert(bytes.end(), base.begin() + static_cast<long>(mails + 4), base.end());
    putU32(bytes, 4, static_cast<uint32_t>(bytes.size() - 8));
    ASSERT_GT(bytes.size(), 5120u - 1000);
    // 2095 bytes for a new profile plus 12 + 170 * 17 for the mails give 4997. If the records
    // grow, this reports it before the load fails for a reason the test is not about.
    ASSERT_LE(bytes.size(), 5120u) << "the fixture must fit the buffer to be loaded";
    loadBuffer(bytes);
    GameData g;
    ASSERT_EQ(g.loadDatas(), 1);
    ASSERT_EQ(g.getSizeMailBox(), 100);
    // Value 0 belongs to the first rewarded mail: the one without a reward is gone and does not
    // use up one of the 100 places.
    EXPECT_EQ(g.getMail(0)->value, 0u) << "file order kept, first 100";
    std::vector<char> next = saveBytes(g);
    EXPECT_LT(next.size(), 5120u);
}

TEST_F(SaveFile, AHugeCountEndsWithARejectionNotAHang) {
    GameData source;
    fillProfile(source);
    std::vector<char> bytes = saveBytes(source);
    // The count asks for over two billion golfers. Reading has to end when the bytes run out, and
    // the coins must show that nothing was applied.
    putU32(bytes, kOffGolfers - 4, 0x7FFFFFFF);
    loadBuffer(bytes);
    GameData g;
    g.setCoins(4242);
    EXPECT_EQ(g.loadDatas(), -1);
    EXPECT_EQ(g.getCoins(), 4242);
}

TEST_F(SaveFile, EveryTruncationLeavesTheProfileUntouched) {
    GameData source;
    fillProfile(source);
    const std::vector<char> bytes = saveBytes(source);
    GameData target;
    target.setCoins(4242);
    // Gives the target contents of its own, so that a load that resets or partly fills it would
    // show up against the bytes saved next.
    target.addMail(6, 0, 0, 9, 1);
    const std::vector<char> before = saveBytes(target);
    for (size_t len = 0; len < bytes.size(); ++len) {
        std::vector<char> cut(bytes.begin(), bytes.begin() + static_cast<long>(len));
        loadBuffer(cut);
        // 0 and -1 are both accepted here, because a cut of length 0 leaves nothing to load, which
        // need not count as damage.
        EXPECT_LE(target.loadDatas(), 0) << len;
        if (len >= 8) {
            // Even with a header that agrees with the cut, a short profile is not applied.
            putU32(cut, 4, static_cast<uint32_t>(len - 8));
            loadBuffer(cut);
            EXPECT_EQ(target.loadDatas(), -1) << len;
        }
    }
    // Nothing was applied in any of the rounds: the file must be read to its end before the
    // profile is changed.
    EXPECT_EQ(saveBytes(target), before);
    loadBuffer(bytes);
    // The many refusals leave no state behind that would block a complete file.
    EXPECT_EQ(target.loadDatas(), 1);
    EXPECT_EQ(target.getCoins(), 7654321);
}

TEST_F(SaveFile, NoSaveBeforeTheProfileWasLoaded) {
    GameData real;
    real.setLevel(20);
    // Marks the profile as loaded, without which a save is refused.
    real.setLoaded(true);
    ASSERT_TRUE(real.saveGameFile());
    const std::vector<char> file = readFile("game.sav");
    GameData title;  // the profile of a run that has not loaded yet
    // Saving here would put a level 1 profile over the player's file, so both save calls must
    // refuse until a load has been done.
    EXPECT_FALSE(title.saveDatas());
    EXPECT_FALSE(title.saveGameFile());
    EXPECT_FALSE(IOUtilBinary::mIsIO) << "the refusal leaves no save running";
    EXPECT_EQ(readFile("game.sav"), file);
    EXPECT_EQ(title.loadGameFile(), 1);
    EXPECT_EQ(title.getLevel(), 20);
    EXPECT_TRUE(title.saveGameFile());
}

TEST_F(SaveFile, AFailedWriteIsReportedAndTheOldFileKept) {
    GameData g;
    g.setLoaded(true);
    g.setCoins(11);
    ASSERT_TRUE(g.saveGameFile());
    const std::vector<char> file = readFile("game.sav");
    // A directory of this name blocks the temporary file that a save writes first. game.sav is
    // replaced only after that succeeds, so the failure leaves the old coins on disk.
    std::filesystem::create_directory(path("game.sav.tmp"));  // the temporary file cannot be made
    g.setCoins(22);
    EXPECT_FALSE(g.saveGameFile());
    EXPECT_FALSE(IOUtilBinary::mIsIO);
    EXPECT_EQ(readFile("game.sav"), file);
    std::filesystem::remove(path("game.sav.tmp"));
    // Saving works again once the cause is gone, which also needs the busy flag to have been
    // released.
    EXPECT_TRUE(g.saveGameFile());
    EXPECT_FALSE(exists("game.sav.tmp"));
}

TEST_F(SaveFile, DamagedFilesAreKeptAsideNotDeleted) {
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    GameData source;
    source.setLevel(30);
    std::vector<char> good = saveBytes(source);
    std::vector<char> longer = good;
    // One byte more makes the length no longer equal to the header's size plus 8.
    longer.push_back(0);  // data size no longer matches the length
    std::vector<char> zeroSize = good;
    putU32(zeroSize, 4, 0);
    const Case cases[] = {
        {"length disagrees with the header", longer},
        {"data size 0", zeroSize},
        {"shorter than a header", std::vector<char>(good.begin(), good.begin() + 5)},
        {"longer than the save buffer", std::vector<char>(6000, 1)},
        // Stands for any file that is there but cannot be read: it must not be replaced.
        {"empty", std::vector<char>()},
    };
    for (const Case& c : cases) {
        writeFile("game.sav", c.bytes);
        // Removes the copy kept by the previous case, so the file found afterwards belongs to this
        // one.
        std::filesystem::remove(path("game.sav.bad"));
        // Drops what is left in the shared load buffer, so loadGameFile has to read the file just
        // written.
        IOUtilBinary::clearLoadData();
        GameData g;
        g.setCoins(4242);
        EXPECT_EQ(g.loadGameFile(), -1) << c.what;
        EXPECT_EQ(g.getCoins(), 4242) << c.what;
        EXPECT_FALSE(exists("game.sav")) << c.what;
        // The file is renamed with its bytes unchanged, so it can still be examined or restored,
        // and the name game.sav is free for a new save.
        EXPECT_EQ(readFile("game.sav.bad"), c.bytes) << c.what;
        EXPECT_TRUE(g.isLoaded()) << "a new profile may be saved now that the file is safe";
    }
    // The title's header check keeps a damaged file aside too, and accepts a good one.
    writeFile("game.sav", zeroSize);
    EXPECT_FALSE(GameData::chkGameSaveFile());
    EXPECT_TRUE(exists("game.sav.bad"));
    EXPECT_FALSE(exists("game.sav"));
    // The check before moved the file away, so this call finds none. That counts as acceptable, as
    // on a first start.
    EXPECT_TRUE(GameData::chkGameSaveFile()) << "missing is fine";
    writeFile("game.sav", good);
    EXPECT_TRUE(GameData::chkGameSaveFile());
    // Empties the shared buffer after the header check, so the load below depends on the file
    // alone.
    IOUtilBinary::clearLoadData();
    GameData g;
    EXPECT_EQ(g.loadGameFile(), 1);
    EXPECT_EQ(g.getLevel(), 30);
}

TEST_F(SaveFile, ARejectedBufferIsNeverParsedAgain) {
    // 40 bytes of 7 read as a size of 0x07070707, far from the 32 bytes that follow the header, so
    // the file is refused.
    writeFile("game.sav", std::vector<char>(40, 7));
    GameData g;
    ASSERT_EQ(g.loadGameFile(), -1);
    g.setCoins(999);
    // The refused load still marks the profile as loaded, so this save is allowed and creates a
    // new game.sav.
    ASSERT_TRUE(g.saveGameFile());  // a good file now, written through the same buffer
    const std::vector<char> good = readFile("game.sav");
    GameData again;
    EXPECT_EQ(again.loadGameFile(), 1) << "read from the file, not from stale bytes";
    EXPECT_EQ(again.getCoins(), 999);
    EXPECT_EQ(readFile("game.sav"), good);
}

TEST_F(SaveFile, MissingFileGivesTheNewProfile) {
    GameData g;
    // 0 tells a missing file apart from a damaged one, -1, and from a loaded one, 1. The profile
    // still counts as loaded, so the first save of a new player goes through.
    EXPECT_EQ(g.loadGameFile(), 0);
    EXPECT_TRUE(g.isLoaded());
    EXPECT_EQ(g.getCoins(), 100);
}
