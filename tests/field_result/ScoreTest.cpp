// Score names by their icon frames and sounds, double par, the HUD's score and the score board.
#include "ResultFixture.h"
#include "data/FieldResult.h"
#include "data/HoleResult.h"

namespace {
struct ScoreCase {
    const char* name;
    int par, shots;
    int score, frame, sound;
};
}  // namespace

// Each score holed on the current hole: its stored score, then the result icon and its sound.
TEST_F(ResultRound, ScoreNamesFramesAndSounds) {
    ASSERT_NE(enter(0, -1), nullptr);
    const ScoreCase cases[] = {
        {"ostrich (par 6)", 6, 1, -5, -1, 66},
        {"condor: par 5 hole in one", 5, 1, -4, 0, 67},
        {"albatross", 5, 2, -3, 1, 68},
        {"eagle: par 3 hole in one", 3, 1, -2, 2, 69},
        {"birdie", 4, 3, -1, 3, 70},
        {"par", 4, 4, 0, 4, 71},
        {"bogey", 4, 5, 1, 5, 72},
        {"double bogey", 4, 6, 2, 6, 73},
        {"triple bogey", 5, 8, 3, 7, 74},
        {"quadruple bogey on a par 5", 5, 9, 4, 8, 75},
        {"double par: par 4 holed with the 8th shot", 4, 8, 4, 10, 76},
        {"double par on a par 3", 3, 6, 3, 10, 76},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoleResult* h = round->getHoleResult();
        h->initData();
        h->setPar(c.par);
        h->setShots(c.shots);
        game->audio().clearCalls();
        ASSERT_TRUE(round->checkResult(h, true, false));
        EXPECT_EQ(h->getScore(), c.score);
        EXPECT_EQ(sounds(33), c.frame == 10 ? 1 : 0);  // the double-par sound
        EXPECT_EQ(sounds(32), c.score <= 0 ? 1 : 0);   // par or better
        round->setIconHoleScore(nullptr, h->getScore(), 1.f);
        EXPECT_EQ(game->round()->mResult.iconFrame, c.frame);
        EXPECT_EQ(sounds(c.sound), 1);
    }
}

// Not holed: nothing ends until the shots reach twice the par, then the hole ends at +par.
TEST_F(ResultRound, DoubleParEndsTheHole) {
    ASSERT_NE(enter(0, -1), nullptr);
    HoleResult* h = round->getHoleResult();
    h->setPar(4);
    h->setShots(6);
    EXPECT_FALSE(round->checkDoublePar(h, true));
    EXPECT_FALSE(round->checkResult(h, false, false));
    h->setShots(7);
    EXPECT_FALSE(round->checkDoublePar(h, false));
    EXPECT_TRUE(round->checkDoublePar(h, true));
    // A penalty shot is the eighth: the hole is over, unholed, at +4.
    round->checkResult(false, true);
    EXPECT_EQ(h->getShots(), 8);
    EXPECT_EQ(h->getScore(), 4);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_HOLE_FINISH);
    // No further shot is counted past the limit.
    EXPECT_TRUE(round->checkResult(h, false, true));
    EXPECT_EQ(h->getShots(), 8);
}

// The board after the ninth hole: nine texts and the front-nine totals; the back-nine total only
// from the tenth. Holes without a shot read "-"; a shown text is kept, the last one rewritten.
TEST_F(ResultRound, ScoreBoardRows) {
    ASSERT_NE(enter(0, -1), nullptr);
    const int pars[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    const int shots[9] = {5, 4, 2, 6, 4, 0, 3, 7, 5};  // hole 5 unplayed
    for (int i = 0; i < 9; ++i) playedHole(i, pars[i], shots[i]);
    round->setScoreBoard(8, true);
    const char* expected[9] = {"+1", "0", "-1", "+1", "0", "-", "0", "+2", "+1"};
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(round->getScoreBoardText(0, i), expected[i]) << i;
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_FRONT_NINE), "36(+4)");
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_BACK_NINE), "");
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_ROUND_TOTAL), "36(+4)");
    // A shown hole keeps its text even when its record changes; the last one is rewritten.
    playedHole(0, 4, 3);
    playedHole(9, 4, 3);
    round->setScoreBoard(9, true);
    EXPECT_STREQ(round->getScoreBoardText(0, 0), "+1");
    EXPECT_STREQ(round->getScoreBoardText(0, 9), "-1");
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_FRONT_NINE), "36(+4)");
    EXPECT_STREQ(round->getScoreBoardText(0, SceneField::CELL_BACK_NINE), "3(-1)");
    // The HUD's score sums the played holes up to the current one.
    SceneField::mFieldResult->setIndexHole(9, true);
    round->setPlayerScore();
    EXPECT_EQ(game->round()->mResult.hudScore, 1);
}
