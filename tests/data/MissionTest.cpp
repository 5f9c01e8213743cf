// Mission chains, the mission table, and trophies judged from round records.

#include "DataTestSupport.h"

using Missions = DataTest;

// Mission slots run from 0 to 18 on each of the five courses, so index 19 is the first one past
// the end. The test walks the whole table for basic validity, then pins single records and the
// answers given for indexes outside the table.
TEST_F(Missions, TableShape) {
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(MissionData::getCntMission(c), 18) << c;
        EXPECT_EQ(MissionData::getMissionType(c, 19), -1) << c;
        // 54 is 18 missions at 3 stars each, so slot 18 adds nothing to the total, just as
        // getCntMission leaves it out.
        EXPECT_EQ(MissionData::getCntMissionStarAll(c), 54);
        for (int m = 0; m < 19; ++m) {
            const MISSION_DATA_* r = MissionData::getMISSION_DATA(c, m);
            EXPECT_NE(r->type, -1);
            EXPECT_EQ(r->scoreCond, 'c');
            EXPECT_GT(MissionData::getRWDValue(r), 0) << c << "/" << m;
            EXPECT_TRUE(Item::isValidReward(r->rwdKind, r->rwdID)) << c << "/" << m;
            EXPECT_STRNE(MissionData::getTitle(c, m, 1), "") << c << "/" << m;
            EXPECT_STRNE(MissionData::getContents(c, m, 3), "") << c << "/" << m;
            // Types 8 and 9 depend on a second record with the match setup, so the two tables must
            // stay in step.
            if (r->type == 8 || r->type == 9) {
                EXPECT_NE(MissionData::getMISSION_MATCH_DATA_(c, m), nullptr);
            }
        }
        const MISSION_DATA_* last = MissionData::getMISSION_DATA(c, 18);
        EXPECT_EQ(last->holeCount, c == 0 ? 1 : 9);
    }
    // An index outside the table yields a record whose type is -1, not a null pointer, which is
    // why the result can be dereferenced directly.
    EXPECT_EQ(MissionData::getMISSION_DATA(-1, -1)->type, -1);
    EXPECT_EQ(MissionData::getMISSION_DATA(7, 3)->type, -1);
    EXPECT_STREQ(MissionData::getTitle(0, 0, 1), "My First Drive");
    EXPECT_STREQ(MissionData::getTitle(0, 19, 1), "");
    EXPECT_EQ(MissionData::getCntStarPassField(4), 45);
    EXPECT_EQ(MissionData::getFieldObject(0, 15), 3);
    EXPECT_EQ(MissionData::getFieldObject(0, 0), -1);
    // Mission 8 carries object 3. Passing -1 asks whether the mission has any object, so mission 0
    // must answer false although getFieldObject itself reports -1 for it.
    EXPECT_TRUE(MissionData::isFieldObject(0, 8, 3));
    EXPECT_FALSE(MissionData::isFieldObject(0, 8, 2));
    EXPECT_TRUE(MissionData::isFieldObject(0, 8, -1));
    EXPECT_FALSE(MissionData::isFieldObject(0, 0, -1));
    // Two numbers share the target field: 95 in the low byte and 105 in the next one, 26975
    // together.
    EXPECT_EQ(MissionData::getMISSION_DATA(0, 13)->target, 95 + 105 * 256);
    const MISSION_MATCH_PLAYER_* p = MissionData::getMISSION_MATCH_PLAYER_(1, 12, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->minLevel, 70);
}

// What the whole table holds, counted from the records the game reads.
TEST_F(Missions, TableHoldsItsMixOfTypesStarKindsAndRewards) {
    int records = 0, type23 = 0;
    int starKinds[10] = {};
    int rewards[9] = {};
    bool typesUsed[32] = {};
    for (int c = 0; c < 5; ++c) {
        for (int m = 0; m < 19; ++m) {
            const MISSION_DATA_* r = MissionData::getMISSION_DATA(c, m);
            ++records;
            if (r->type == 23) ++type23;
            // The range checks protect the local arrays. A value outside them is not counted, but
            // for star kinds and rewards it would show up as a total short of 95.
            if (r->type >= 0 && r->type < 32) typesUsed[r->type] = true;
            if (r->starKind >= 0 && r->starKind < 10) ++starKinds[r->starKind];
            if (r->rwdKind >= 0 && r->rwdKind < 9) ++rewards[r->rwdKind];
        }
    }
    EXPECT_EQ(records, 95);
    EXPECT_EQ(type23, 68);
    for (int t : {4, 8, 9, 12, 13, 14, 15, 16, 17, 21, 22}) EXPECT_TRUE(typesUsed[t]) << t;
    // The star kind counts below account for every record: 76 + 14 + 5 = 95.
    EXPECT_EQ(starKinds[2], 76);
    EXPECT_EQ(starKinds[8], 14);
    EXPECT_GT(starKinds[0], 0);
    EXPECT_GT(starKinds[7], 0);  // the rating by holes won applies
    EXPECT_GT(starKinds[6], 0);
    EXPECT_EQ(starKinds[0] + starKinds[6] + starKinds[7], 5);
    EXPECT_EQ(starKinds[1] + starKinds[3] + starKinds[4] + starKinds[5], 0);
    // The reward counts also add up to the whole table: 40 + 21 + 17 + 15 + 2 = 95. Changing one
    // record's reward kind therefore breaks two of these lines.
    EXPECT_EQ(rewards[1], 40);     // coins
    EXPECT_EQ(rewards[0], 21);     // dia
    EXPECT_EQ(rewards[2], 17);     // tickets
    EXPECT_EQ(rewards[8], 15);     // consumables
    EXPECT_EQ(rewards[6 + 1], 2);  // balls
    // Kind 7 rates match play: only matches carry it.
    for (int c = 0; c < 5; ++c)
        for (int m = 0; m < 19; ++m) {
            const MISSION_DATA_* r = MissionData::getMISSION_DATA(c, m);
            if (r->starKind == 7) {
                EXPECT_EQ(r->type, 9) << c << "/" << m;
            }
        }
}

// Some thresholds are worked out from a seed and the course. With seed 5, course 0 gives 30 * 5 =
// 150 and 25 * 5 = 125, while course 4 gives 18 * 5 = 90 and 13 * 5 = 65.
TEST_F(Missions, ComputedStarThresholds) {
    const MISSION_DATA_* r = MissionData::getMISSION_DATA(0, 2);  // seed 5, course 0
    EXPECT_EQ(r->star1, 9999);
    EXPECT_EQ(r->star2, 150);
    EXPECT_EQ(r->star3, 125);
    r = MissionData::getMISSION_DATA(4, 7);  // seed 5, course 4: max(18, 15), max(13, 10)
    EXPECT_EQ(r->star2, 90);
    EXPECT_EQ(r->star3, 65);
    r = MissionData::getMISSION_DATA(0, 1);
    EXPECT_EQ(r->star2, 7) << "given thresholds stay";
}

TEST_F(Missions, StarsNeverFallAndTheChainOpens) {
    GameData g;
    g.setMissionStar(0, 4, 3);
    // A worse result after a better one must leave the 3 stars in place.
    g.setMissionStar(0, 4, 2);
    EXPECT_EQ(g.getMissionStar(0, 4), 3);
    EXPECT_TRUE(g.isMissionState(0, 4, 10));
    EXPECT_EQ(g.getMissionState(0, 5), Mission::STATE_NEW_OPEN);
    // Storing 0 stars does not count as clearing the mission, so mission 7 stays at state 0.
    g.setMissionStar(0, 6, 0);
    EXPECT_EQ(g.getMissionState(0, 7), 0) << "no stars, nothing happens";
}

// Slot 18 opens on two conditions: mission 17 is cleared and the course holds 27 stars. Each part
// below meets them in a different order.
TEST_F(Missions, FinalChallengeWaitsForStars) {
    GameData g;
    // 26 stars over missions 0..16, then mission 17 cleared with 0 new stars beyond that.
    for (int i = 0; i < 17; ++i) g.setMissionStar(0, i, i < 8 ? 2 : 1);  // 16 + 9 = 25
    g.setMissionStar(0, 17, 1);                                          // 26
    EXPECT_EQ(g.getMissionStars(0), 26);
    EXPECT_EQ(g.getMissionState(0, 18), 192);
    // Mission 10 goes from 1 star to 2, which lifts the total from 26 to 27. An improved replay of
    // an earlier mission must therefore recheck slot 18, not just a clear of mission 17.
    g.setMissionStar(0, 10, 2);  // the 27th star
    EXPECT_EQ(g.getMissionState(0, 18), Mission::STATE_NEW_OPEN);
    g.setMissionStar(0, 18, 1);
    EXPECT_EQ(g.getMissionState(1, 0), Mission::STATE_NEW_OPEN) << "next course opens";

    GameData enough;
    // Here the stars come first: the total reaches 28 at i = 13, and the clear of mission 17 comes
    // last.
    for (int i = 0; i < 18; ++i) enough.setMissionStar(0, i, 2);
    EXPECT_EQ(enough.getMissionState(0, 18), 65);

    GameData last;
    // Course 4 is the last one, so clearing its slot 18 must neither wrap round to course 0 nor
    // open any other course.
    last.setMissionStar(4, 18, 3);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(last.getMissionState(c, 0), 0) << "after the last course nothing opens";
}

TEST_F(Missions, OfferedMission) {
    GameData g;
    EXPECT_EQ(g.getOpenMissionID(0), -1) << "slot 0 locked";
    g.setMissionState(0, 0, Mission::STATE_NEW_OPEN);
    EXPECT_EQ(g.getOpenMissionID(0), 0);
    EXPECT_EQ(g.getNewMissionID(0), 0);
    // Once mission 0 is in state 10, asking for the open mission moves on to mission 1 and also
    // changes that mission's state. getOpenMissionID is thus not a plain read.
    g.setMissionState(0, 0, 10);
    EXPECT_EQ(g.getOpenMissionID(0), 1);
    EXPECT_EQ(g.getMissionState(0, 1), Mission::STATE_NEW_OPEN) << "opened on the way";
    g.setMissionState(0, 1, 6);
    g.setMissionStateNewToOpen(0);
    EXPECT_EQ(g.getMissionState(0, 1), Mission::STATE_OPEN);
    EXPECT_EQ(g.getOpenMissionID(0), 1);
}

TEST_F(Missions, CourseClearGifts) {
    GameData g;
    EXPECT_EQ(MissionData::rwdItemFieldClear(0, &g), 3);
    // Course 2 has no gifts, so the mailbox still holds just the three mails from course 0.
    EXPECT_EQ(MissionData::rwdItemFieldClear(2, &g), 0);
    ASSERT_EQ(g.getSizeMailBox(), 3);
    EXPECT_EQ(g.getMail(0)->type, 12);
    EXPECT_EQ(g.getMail(0)->reward->getItemCnt(true), 1000);
}

namespace {
// Fills course 0's record with 18 holes of par 4 played at the given scores.
void playRound(GameData& g, const std::vector<int>& scores, float longest = 200) {
    // getFieldResult is not told a course here, so the static course index has to be set before
    // the call.
    GameData::mPlayFieldID = 0;
    FieldResult* r = g.getFieldResult(false);
    for (int i = 0; i < 18; ++i) {
        HoleResult* h = r->getHoleResult(i);
        // Holes beyond the given list are filled with bogeys, which add neither pars nor birdies.
        int s = i < static_cast<int>(scores.size()) ? scores[i] : 1;
        h->initData();
        h->setPar(4);
        h->setScore(s);
        h->setShots(4 + s);
        // Only the first hole gets the longest flight, so a check that read just the last hole
        // would miss it.
        h->setMaxDst(i == 0 ? longest : 100);
        h->setTimes(30);
        h->setCntOB(1);
    }
}
}  // namespace

TEST_F(Missions, TrophiesAreJudgedFromTheRound) {
    GameData g;
    std::vector<int> scores(18, 1);
    scores[3] = -1;  // one birdie
    playRound(g, scores, 230);
    // The argument is the index of the hole just finished, so 17 ends a full round.
    g.chkFieldFinishHole(17, false);
    EXPECT_EQ(g.getTrophyState(0, 1), Trophy::STATE_EARNED) << "birdie";
    EXPECT_EQ(g.getTrophyState(0, 2), Trophy::STATE_EARNED) << "longest flight exactly 230";
    EXPECT_EQ(g.getTrophyState(0, 4), Trophy::STATE_NONE) << "no hole at par";
    EXPECT_EQ(g.getTrophyState(0, 3), Trophy::STATE_NONE) << "18 out-of-bounds shots";
    EXPECT_EQ(g.getTrophyCnt(0, 1), 1);
    // Judging the same round again must not raise the count.
    g.chkFieldFinishHole(17, false);
    EXPECT_EQ(g.getTrophyCnt(0, 1), 1) << "earned once";

    int group = -1, id = -1;
    // The claim reports its trophy through group and id. Trophies 0/1 and 0/2 are both earned, and
    // the lower id comes first.
    EXPECT_TRUE(g.chkGetTrophys(group, id, true));
    EXPECT_EQ(group, 0);
    EXPECT_EQ(id, 1);
    ASSERT_EQ(g.getSizeMailBox(), 1);
    EXPECT_EQ(g.getMail(0)->type, 8);
    // The mail packs the trophy as group + id * 256, so 0/1 becomes 256.
    EXPECT_EQ(g.getMail(0)->value, 0u + 1u * 256u);
    EXPECT_EQ(g.getMail(0)->reward->getItemCnt(true), 20);
    EXPECT_FALSE(g.chkGetTrophy(0, 1, true)) << "already sent";
    EXPECT_EQ(g.getSizeMailBox(), 1);
    EXPECT_EQ(g.getTrophyState(1, 1), Trophy::STATE_EARNED) << "no hole at double par";
    // Of the three trophies found earned above (0/1, 0/2 and 1/1), one was claimed by hand, which
    // leaves two to pay out.
    EXPECT_EQ(g.applyTrophyRewards(), 2);
    EXPECT_EQ(g.setChkNewTrophy(), 3);
}

TEST_F(Missions, RunsAndDoublePars) {
    struct Case {
        std::vector<int> scores;
        int parRun, birdieRun;
    };
    // par, birdie, par = par run 2, birdie run 1; par, bogey, par = par run 2; eagle ends both.
    const Case cases[] = {
        {{0, -1, 0}, 2, 1},
        {{0, 1, 0}, 2, 0},
        {{-1, -1, -1, -2, -1}, 0, 3},
        {{0, 0, 0, 0, -2, 0}, 4, 0},
    };
    for (const Case& c : cases) {
        GameData g;
        playRound(g, c.scores);
        g.chkFieldFinishHole(static_cast<int>(c.scores.size()) - 1, false);
        // The run length itself is not readable, so each case only tests which side of the limit
        // it falls on: 4 pars in a row for trophy 1/3, 3 birdies for 1/2. A run of 2 pars just has
        // to earn nothing.
        EXPECT_EQ(g.getTrophyState(1, 3) != 0, c.parRun >= 4) << "par run " << c.parRun;
        EXPECT_EQ(g.getTrophyState(1, 2) != 0, c.birdieRun >= 3) << "birdie run " << c.birdieRun;
    }
    // Seven strokes on a par 4 is not double par, however score >= strokes / 2 reads.
    GameData g;
    playRound(g, std::vector<int>(18, 3));
    g.chkFieldFinishHole(17, false);
    EXPECT_EQ(g.getTrophyState(1, 1), Trophy::STATE_EARNED);
    GameData h;
    // A score of 4 on a par 4 is 8 strokes, exactly double par and the lowest score that loses the
    // trophy.
    playRound(h, std::vector<int>(18, 4));
    h.chkFieldFinishHole(17, false);
    EXPECT_EQ(h.getTrophyState(1, 1), Trophy::STATE_NONE);
}

// Each pair of values sits on both sides of a limit. Trophy 0/2 needs at least 230, while 0/0
// allows at most 9 and 2/4 at most 1.
TEST_F(Missions, TrophyOutsideValueChecks) {
    EXPECT_TRUE(Trophy::chkMission(0, 2, 230));
    EXPECT_FALSE(Trophy::chkMission(0, 2, 229));
    EXPECT_TRUE(Trophy::chkMission(0, 0, 9));
    EXPECT_FALSE(Trophy::chkMission(0, 0, 10));
    EXPECT_TRUE(Trophy::chkMission(2, 4, 1));
    EXPECT_FALSE(Trophy::chkMission(2, 4, 2));
    EXPECT_FALSE(Trophy::chkMission(3, 0, 0));
    EXPECT_STREQ(Trophy::getRsrc(1, 2), "trophy12.png");
    EXPECT_STREQ(Trophy::getTxtRWD(0, 0, 1), "Reward 15G");
    EXPECT_STREQ(Trophy::getTxtRWD(1, 0, 1), "Reward 2 Tickets");
    Trophy t(1, 1);
    // Setting a count also moves the state to earned, and the count is capped at 999.
    t.setCntTrophy(2);
    EXPECT_EQ(t.getState(), Trophy::STATE_EARNED);
    t.setCntTrophy(5000);
    EXPECT_EQ(t.getCntTrophy(), 999);
}
