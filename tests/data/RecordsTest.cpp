// Shot, hole and round records.

#include "DataTestSupport.h"

// Checks the limits of a hole's fields: counts stay within their stored width, time cannot be
// negative, and a score may be.
TEST(HoleResult, CountsParAndDistances) {
    HoleResult h;
    h.setPar(4);
    h.setShots(11);
    // With true the count is capped at twice the par: 11 shots on a par 4 read as 8.
    EXPECT_EQ(h.getShots(true), 8);
    EXPECT_TRUE(h.isDoublePar());
    h.setPar(0);
    // Par 0 means no par is set yet, so the 11 shots must not count as double par.
    EXPECT_FALSE(h.isDoublePar());
    h.setMaxDst(150);
    // With true the distance can only grow, so 120 does not replace 150. With false it is
    // overwritten, even by a smaller one.
    h.setMaxDst(120, true);
    EXPECT_FLOAT_EQ(h.getMaxDst(), 150);
    h.setMaxDst(120, false);
    EXPECT_FLOAT_EQ(h.getMaxDst(), 120);
    h.setTimes(-4);
    EXPECT_FLOAT_EQ(h.getTimes(), 0);
    h.setCoins(70000);
    EXPECT_EQ(h.getCoins(), 65535);
    h.setScore(-3);
    EXPECT_EQ(h.getScore(), -3);
    // The counter stops at 255 instead of wrapping to 44.
    EXPECT_EQ(h.addCntOB(300), 255);
}

TEST(HoleResult, CopiesOwnTheirShots) {
    HoleResult h;
    ShotData* s = new ShotData();
    s->flyDistance = 33;
    h.addShotData(s);
    h.addShotData(new ShotData());
    HoleResult copy(h);
    ASSERT_EQ(copy.getCntShotDatas(), 2);
    // The copy holds shots of its own with equal values. Sharing the pointer would tie the copy to
    // shots that the source can still remove.
    EXPECT_NE(copy.getShotData(0), s);
    EXPECT_FLOAT_EQ(copy.getShotData(0)->flyDistance, 33);
    EXPECT_TRUE(h.removeLastShotData(true));
    // Removal takes the shot added last, so s, the first one, is now the last that remains.
    EXPECT_EQ(h.getLastShotData(), s);
    h.initData();
    EXPECT_EQ(h.getCntShotDatas(), 0);

    HoleResult a, b;
    a.setShots(4);
    a.setScore(0);
    a.setMaxDst(90);
    b.setShots(3);
    b.setScore(-1);
    b.setMaxDst(120);
    // Shots and scores are summed, 4 + 3 and 0 - 1, but the distance is the larger of the two,
    // 120, not a sum.
    a.addValues(b);
    EXPECT_EQ(a.getShots(), 7);
    EXPECT_EQ(a.getScore(), -1);
    EXPECT_FLOAT_EQ(a.getMaxDst(), 120);
}

TEST(FieldResult, HolesAndSums) {
    FieldResult r;
    EXPECT_EQ(r.getFIeldID(), -1);
    for (int i = 0; i < 6; ++i) r.getHoleResult(i)->setScore(i == 5 ? 2 : -1);
    r.setIndexHole(5);
    // The current hole does not count until it is finished: holes 0 to 4 give -5, and hole 5 with
    // its +2 joins once the finish flag is set, giving -3.
    EXPECT_EQ(r.getFIeldScore(), -5);
    r.setFinishHole(true);
    EXPECT_EQ(r.getFIeldScore(), -3);
    EXPECT_EQ(r.getHoleResult(18), nullptr);
    EXPECT_EQ(r.getHoleResult(-1), nullptr);

    r.setIndexHole(17);
    // With true the last hole is the end, so the index stays at 17 and the call fails. With false
    // it may move on to 18, one past the last, while setIndexHole never goes beyond 17.
    EXPECT_FALSE(r.nextHole(true));
    EXPECT_EQ(r.getIndexHole(), 17);
    EXPECT_FALSE(r.isFinishHole());
    EXPECT_TRUE(r.nextHole(false));
    EXPECT_EQ(r.getIndexHole(), 18);
    r.setIndexHole(40);
    EXPECT_EQ(r.getIndexHole(), 17);
}

TEST(FieldResultSum, BestResultRule) {
    struct Case {
        int score;
        float time, dst;
        bool replaces;
    };
    const Case cases[] = {
        {-2, 28, 100, true},   // faster
        {-2, 30, 260, true},   // same time, longer drive
        {-2, 30, 100, false},  // same time, shorter drive
        {-1, 10, 300, false},  // worse score
        {-3, 99, 10, true},    // better score
    };
    for (const Case& c : cases) {
        FieldResultSum best;
        best.setData(2, -2, 30, 200, false);
        best.setCntPlay(4);
        best.setData(2, c.score, c.time, c.dst, true);
        // Score, time and distance must match together, so a result merged from old and new values
        // does not count as replaced.
        const bool replaced =
            best.getScore() == c.score && best.getTIme() == c.time && best.getMaxDst() == c.dst;
        EXPECT_EQ(replaced, c.replaces) << c.score << " " << c.time << " " << c.dst;
        // The play count belongs to the course and not to the best round, so it survives a
        // replacement.
        EXPECT_EQ(best.getCntPlay(), 4u);
    }
    FieldResultSum s;
    s.setTime(-1);
    EXPECT_FLOAT_EQ(s.getTIme(), 0);
}

using Rounds = DataTest;

TEST_F(Rounds, LastFiveAndRoundSummary) {
    GameData g;
    for (int i = 1; i <= 6; ++i) {
        FieldResultSum s;
        s.setData(0, -i, static_cast<float>(i * 100), 50, false);
        // Five rounds fit. The sixth returns false and pushes out the oldest, leaving -2 to -6,
        // whose average is -4.
        EXPECT_EQ(g.addLastFieldResult(s), i <= 5);
    }
    EXPECT_EQ(g.getLastFieldResult(0)->getScore(), -2) << "the oldest was dropped";
    EXPECT_EQ(g.getLastFieldResult(4)->getScore(), -6);
    EXPECT_FLOAT_EQ(g.getScoreLastFieldAvg(), -4.0f);

    GameData::mPlayFieldID = 1;
    FieldResult* r = g.getFieldResult(false);
    for (int i = 0; i < 18; ++i) {
        HoleResult* h = r->getHoleResult(i);
        h->setPar(4);
        h->setShots(4);
        h->setTimes(10);
        h->setMaxDst(static_cast<float>(100 + i));
    }
    r->getHoleResult(3)->setScore(-1);
    r->getHoleResult(3)->setShots(3);
    // Finishing index 17 closes the round: 18 holes of 10 seconds give 180, the longest drive is
    // 100 + 17, and the score is the single -1 of hole 3.
    g.chkFieldFinishHole(17, true);
    EXPECT_EQ(g.getLastFieldResult(4)->getScore(), -1);
    EXPECT_FLOAT_EQ(g.getLastFieldResult(4)->getTIme(), 180);
    EXPECT_FLOAT_EQ(g.getLastFieldResult(4)->getMaxDst(), 117);
    EXPECT_EQ(g.getCntPlayFieldGame(1), 1u);
    EXPECT_EQ(g.getFieldResultBest(1)->getScore(), -1);
    EXPECT_EQ(g.getCntPlayFieldGame(-1), 1u);
}
