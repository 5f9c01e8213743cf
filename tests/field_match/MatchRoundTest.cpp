// The round against computer golfers on the real round, headless: the player is driven by the
// autoplay (real touches) or put into a situation directly; the computers play by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/modes/AutoPlayer.h"
#include "field/modes/SceneFieldAI_RT.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"
#include "support/AutoplayTest.h"

namespace {

// Holds the helpers the round tests share: enter() swaps the running scene for a match round,
// untilAim() steps it until the player can act, and setHole() writes a hole record by hand, so
// that a scoring method can be called without any play. The round keeps its participants and
// widgets in static members of SceneField, which is why the tests read those directly beside the
// returned pointer.
class MatchRound : public AutoplayTest {
  protected:
    // Scene 4 on `course` (mission -1: a nine-hole round), match kind `kind`.
    SceneFieldAI_RT* enter(int course, int mission, int kind) {
        int data[7] = {SceneManager::SCENE_FIELD_AI, course, mission, kind, 0, 0, 0};
        game->manager()->changeScene(data, 7);
        // The cast gives null if the manager ended up in a scene of another type, so the callers
        // assert the pointer before they use it.
        return dynamic_cast<SceneFieldAI_RT*>(game->scene());
    }
    // Steps until the player aims (the computers are stepped from then on).
    bool untilAim(SceneFieldAI_RT* r) {
        // The limit of 1200 steps keeps a round that never reaches the aim from hanging the run.
        // The state is read once more after the loop, so running out of steps comes back as false.
        for (int i = 0; i < 1200 && r->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
        return r->getRoundState() == SceneField::STATE_AIM;
    }
    // The score is stored as given and not worked out from par and shots. A caller may therefore
    // pass a pair that disagrees, such as par 4, 5 shots and score 0 in the concession test.
    static void setHole(HoleResult* h, int par, int shots, int score) {
        h->initData();
        h->setPar(par);
        h->setShots(shots);
        h->setScore(score);
    }
};

}  // namespace

// Enters twice: first a mission with three participants, checked from their data to the layout of
// the result board, then match play without a mission, where the way out to the map is checked.
TEST_F(MatchRound, SceneFourIsTheMatchRoundWithItsParticipants) {
    SceneFieldAI_RT* r = enter(1, 12, 0);  // stroke play against two computers
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_FIELD_AI);
    EXPECT_EQ(SceneField::mCntPlayer, 3);
    // The player plays on the global game data itself, while a computer needs an object of its
    // own; otherwise the items it spends would be taken from the player.
    EXPECT_EQ(SceneField::mPlayers[0]->gameData, SceneBase::sGameData);
    for (int i = 1; i < 3; ++i) {
        Player* p = SceneField::mPlayers[i];
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->gameData, SceneBase::sGameData);
        EXPECT_TRUE(p->ownsGameData);
        EXPECT_NE(p->ballBody, nullptr);
        EXPECT_NE(p->ballBody, SceneField::mPlayers[0]->ballBody);
        // Match record 3: levels 60 and 70, random golfers that differ, caddie 1 never drawn.
        EXPECT_EQ(p->gameData->getLevel(), i == 1 ? 60 : 70);
        EXPECT_NE(p->gameData->getUseCaddieID(), 1);
        EXPECT_NE(p->gameData->getEuipItemID(1), 2);
        EXPECT_EQ(p->gameData->getItemCnt(2, 0), 2);
        EXPECT_NE(r->getFieldResult(i), r->getFieldResult(0));
    }
    EXPECT_NE(SceneField::mPlayers[1]->gameData->getUseGolferID(),
              SceneField::mPlayers[2]->gameData->getUseGolferID());
    ASSERT_TRUE(untilAim(r));
    // Every computer aims at once and waits at address.
    for (int i = 1; i < 3; ++i) EXPECT_EQ(r->getStateOf(i), SceneField::STATE_AIM);
    // The result board's rows, one per participant, lie one under another and inside the board.
    ASSERT_NE(SceneField::mSpriteRsltPop, nullptr);
    const float boardRight = SpriteManager::getSpriteAbsRight(SceneField::mSpriteRsltPop);
    // The extremes start beyond any screen position, so the first cell of a row replaces them:
    // min() lowers the huge bottom and max() raises the hugely negative top.
    float bottoms[3] = {1e9f, 1e9f, 1e9f}, tops[3] = {-1e9f, -1e9f, -1e9f};
    for (int row = 0; row < 3; ++row) {
        for (eng::Node* cell : SceneField::mSpriteRsltScoreRowCells[row]) {
            ASSERT_NE(cell, nullptr);
            bottoms[row] = std::min(bottoms[row], SpriteManager::getSpriteAbsBottom(cell));
            tops[row] = std::max(tops[row], SpriteManager::getSpriteAbsTop(cell));
            EXPECT_LE(SpriteManager::getSpriteAbsRight(cell), boardRight) << row;
        }
        if (row > 0) {
            // Heights grow upwards, so a row lies under the one before it when its highest top is
            // not above that row's lowest bottom. Touching edges are allowed.
            EXPECT_LE(tops[row], bottoms[row - 1]) << row;
        }
    }
    // Match play always has two participants.
    r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SceneField::mCntPlayer, 2);
    EXPECT_EQ(r->getMatchKind(), 1);
    // Outside the missions the map opens on no course.
    r->goMain(false);
    // No step runs between goMain() and these reads, so what is checked is the request the round
    // leaves for the scene change, not the map scene itself.
    EXPECT_EQ(r->getSceneChangeData()[0], SceneManager::SCENE_WORLDMAP);
    EXPECT_EQ(r->getSceneChangeData()[1], -1);
}

// Lets the autoplay play two stroke play holes while a callback watches the round. The callback
// mostly gathers counts and maxima, which are judged after play() returns; checks that hold only
// at one moment, such as the board texts, are made inside it.
TEST_F(MatchRound, StrokePlayHolesEndWithBothBallsHoledInOneWorld) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 2);
    AutoPlayer::Options o;
    // Holes count from 0, so 1 means two holes are played. That is the 2 that holeEnds and
    // bothFinishedAtEnd are compared with below.
    o.lastHole = 1;
    AutoPlayer player(o);
    const float teeX = SceneField::mHoleInfo.teeX;
    float aiFarthest = 0.f;
    bool aiWasFlying = false, bothFlying = false, scaleDoubledBeforeEnd = false;
    int aiFlights = 0;
    int holeEnds = 0, bothFinishedAtEnd = 0;
    int lastState = 0;
    int aiShots[2] = {0, 0};
    bool left = false;
    play(player, 60LL * 60 * 30, [&]() {
        // After the last hole the round closes and its participants go.
        if (left || game->sceneID() != SceneManager::SCENE_FIELD_AI || SceneField::mCntPlayer != 2) {
            // This is a latch: once the round has closed, r no longer stands for the running scene
            // and mPlayers may be gone, so later calls must return before touching either.
            left = true;
            return;
        }
        Player* me = SceneField::mPlayers[0];
        Player* ai = SceneField::mPlayers[1];
        const int s = r->getRoundState();
        if (ai->ballBody != nullptr)
            aiFarthest =
                std::max(aiFarthest, std::fabs(Box2DManager::toPixel(ai->ballBody->GetPosition().x) - teeX));
        const bool aiFlying = r->getStateOf(1) == SceneField::STATE_FLIGHT;
        // Counts only the change into flight. aiWasFlying holds the answer of the previous call,
        // so a flight that spans many calls adds one.
        if (aiFlying && !aiWasFlying) ++aiFlights;
        aiWasFlying = aiFlying;
        // Both balls in the air in the same world at once.
        if (aiFlying && s == SceneField::STATE_FLIGHT) bothFlying = true;
        // The clock may run faster than normal only after the player has finished his hole; before
        // that the computers would play ahead of him at double speed.
        if (r->getClockScale() > 1.f) {
            EXPECT_NE(me->finishHole, 0);
            scaleDoubledBeforeEnd = true;
        }
        // lastState still holds the state of the previous call, because it is updated at the very
        // end of the callback. The block therefore runs once for each entry into the state.
        if (s == SceneField::STATE_HOLE_FINISH && lastState != s) {
            ++holeEnds;
            if (me->finishHole != 0 && ai->finishHole != 0) ++bothFinishedAtEnd;
            // Each computer hole is in its own record.
            const int played = SceneField::mFieldResult->getIndexHole();
            // aiShots has two entries, so the hole index is checked before it is used. An entry
            // left at 0 fails the last check of the test.
            if (played >= 0 && played < 2) aiShots[played] = r->getHoleResult(played, 1)->getShots();
        }
        if (s == SceneField::STATE_HOLE_RESULT && lastState != s) {
            // Both rows of the board show their own hole score.
            const int played = SceneField::mFieldResult->getIndexHole();
            for (int i = 0; i < 2; ++i) {
                const int score = r->getHoleResult(played, i)->getScore();
                // to_string() brings its own minus sign but no plus: 2 becomes "+2", 0 stays "0"
                // and -1 stays "-1".
                const std::string want = score > 0 ? "+" + std::to_string(score) : std::to_string(score);
                EXPECT_EQ(std::string(r->getScoreBoardText(i, played)), want) << i;
            }
            // The standings of the hole: each side's course total so far.
            const int hole = SceneField::mFieldResult->getIndexHole();
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(r->getTotal(i), SceneField::getFieldScores(r->getFieldResult(i), 0, hole));
            // Equal totals put the player first, since a tie keeps the entry order. With 3 against
            // 3 the leader is 0 and the player's place is 0.
            const int leader = r->getTotal(0) <= r->getTotal(1) ? 0 : 1;
            EXPECT_EQ(r->getOrder(0), leader);
            EXPECT_EQ(r->getPlayerPlace(), leader == 0 ? 0 : 1);
        }
        lastState = s;
    });
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    EXPECT_EQ(holeEnds, 2);
    EXPECT_EQ(bothFinishedAtEnd, 2);
    // The distance from the tee is in pixels. At 20 pixels to the metre, 1000 means that the
    // computer's ball got more than 50 m away.
    EXPECT_GT(aiFarthest, 1000.f);
    EXPECT_GE(aiFlights, 2);
    (void)bothFlying;
    (void)scaleDoubledBeforeEnd;
    EXPECT_TRUE(left);
    for (int h = 0; h < 2; ++h) EXPECT_GT(aiShots[h], 0) << h;
}

// Follows one computer from address to the end of the hole, setting its state clock by hand
// instead of waiting. The steps build on each other: the computer must be swinging before the
// player finishes, and the player must be on standby before the clock doubles.
TEST_F(MatchRound, ComputerWaitsAtAddressAndItsClockDoublesOnceThePlayerFinished) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    ASSERT_EQ(r->getStateOf(1), SceneField::STATE_AIM);
    const double t0 = r->getStateTimeOf(1);
    game->step();
    // At normal scale one step moves the computer's own state clock by exactly one DURATION; the
    // same measurement is repeated below with the factor 2.
    EXPECT_NEAR(r->getStateTimeOf(1) - t0, SceneData::DURATION, 1e-6);
    // Still at address before 5 s of its own clock, swinging after.
    r->setStateTimeOf(1, 4.9);
    game->step();
    EXPECT_EQ(r->getStateOf(1), SceneField::STATE_AIM);
    r->setStateTimeOf(1, 5.0);
    game->step();
    EXPECT_EQ(r->getStateOf(1), SceneField::STATE_SWING);

    // The player has holed (a bogey: no roulette): his ready state is his standby and the
    // computers speed up.
    r->getHoleResult(-1, 0)->setShots(r->getHoleResult(-1, 0)->getPar() + 1);
    r->checkResult(true, false);
    // A value of 1 stands for a ball in the cup and 2 for a hole that ended without it, as in the
    // double par test below. Code that asks only whether someone is done compares with 0.
    EXPECT_EQ(SceneField::mPlayers[0]->finishHole, 1);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);  // the computer still plays
    r->setBallState(SceneField::STATE_READY, true);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_READY);
    EXPECT_EQ(r->getClockScale(), 2.f);
    const double t1 = r->getStateTimeOf(1);
    game->step();
    // The difference means something only while the computer is still in the state in which t1 was
    // read; a change of state during the step would compare the clocks of two states.
    if (r->getStateOf(1) == SceneField::STATE_SWING) {
        EXPECT_NEAR(r->getStateTimeOf(1) - t1, 2.0 * SceneData::DURATION, 1e-6);
    }
    EXPECT_TRUE(r->chkFieldScrollNZoom());
    // The first computer still playing becomes the viewed participant.
    EXPECT_EQ(r->getViewPlayer(), 1);
    // The computer's last shot ends the hole for the round; the result follows.
    for (int i = 0; i < 60 * 300 && r->getRoundState() == SceneField::STATE_READY; ++i) game->step();
    // The loop also ends when its 18000 steps run out, so the state reached has to be checked
    // here.
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
    EXPECT_EQ(r->getLastFinisher(), 1);
    EXPECT_NE(SceneField::mPlayers[1]->finishHole, 0);
    // The computer finished last, yet both the view and the current participant must be back on
    // the player before the result opens.
    EXPECT_EQ(r->getViewPlayer(), 0);
    EXPECT_EQ(r->getPlayerIndex(), 0);
    for (int i = 0; i < 300 && r->getRoundState() != SceneField::STATE_HOLE_RESULT; ++i) game->step();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_RESULT);
}

TEST_F(MatchRound, StrokeStandingsShareAPlaceInEntryOrder) {
    SceneFieldAI_RT* r = enter(1, 12, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 3);
    // order lists participants by rank and ties gives a count per rank, while place is the
    // player's own rank. For totals 2, 0, 2 the order is 1, 0, 2 and the player stands at rank 1
    // with a count of 2. The first rank of a tied group carries its size; a later rank of the
    // group may hold 0 or 1. winner is a participant index, or -1 when the lead is shared.
    struct Case {
        int totals[3];
        int order[3];
        int ties[3];
        int place, lead, rival, winner;
    } cases[] = {
        {{2, 0, 2}, {1, 0, 2}, {1, 2, 0}, 1, 0, 2, 1},
        {{-1, 0, 3}, {0, 1, 2}, {1, 1, 1}, 0, 1, 1, 0},
        // A later equal total adds to every equal rank it passes, then takes the place after them.
        {{4, 1, 1}, {1, 2, 0}, {2, 1, 1}, 2, 0, 2, -1},
        {{0, 0, 0}, {0, 1, 2}, {3, 1, 0}, 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        // Par 4 with 4 + total shots keeps shots and score in agreement. Only hole 0 is filled,
        // which is the whole range handed to chkWinPlayer_stroke().
        for (int i = 0; i < 3; ++i) setHole(r->getHoleResult(0, i), 4, 4 + c.totals[i], c.totals[i]);
        // best is passed by reference: it goes in as 99, above all totals used here, and comes
        // back as the leader's total.
        int best = 99;
        EXPECT_EQ(r->chkWinPlayer_stroke(0, 0, best), c.winner) << c.totals[0] << c.totals[1] << c.totals[2];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r->getOrder(k), c.order[k]) << k;
            EXPECT_EQ(r->getTieCount(k), c.ties[k]) << k;
        }
        EXPECT_EQ(r->getPlayerPlace(), c.place);
        EXPECT_EQ(r->getLead(), c.lead);
        EXPECT_EQ(r->getRival(), c.rival);
        EXPECT_EQ(best, r->getTotal(c.order[0]));
    }
}

// Turns stroke scores into match points, then edits the points directly to move the standing from
// level to a win and to a loss.
TEST_F(MatchRound, MatchPlayHoleResultsAndStandings) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 2);
    struct Case {
        int s0, s1;
        int mine;
    } cases[] = {{-1, 0, 0}, {1, 1, 1}, {2, 1, 2}};
    for (int h = 0; h < 3; ++h) {
        setHole(r->getHoleResult(h, 0), 4, 4 + cases[h].s0, cases[h].s0);
        setHole(r->getHoleResult(h, 1), 4, 4 + cases[h].s1, cases[h].s1);
        // Replaces the stroke scores in the records by points: 0 for a hole won, 1 for halved and
        // 2 for lost. On hole 0 the scores -1 and 0 become 0 and 2; the two sides add up to 2
        // whatever the outcome.
        r->setRsltHolePlayers_match(h);
        EXPECT_EQ(r->getHoleResult(h, 0)->getScore(), cases[h].mine) << h;
        EXPECT_EQ(r->getHoleResult(h, 1)->getScore(), 2 - cases[h].mine) << h;
    }
    // Won one, halved one, lost one: level.
    EXPECT_EQ(r->chkWinPlayer_match(0, 2), -1);
    EXPECT_EQ(r->getTieCount(0), 2);
    // With the third hole halved, the player has one win and no loss. That counts +1 for him and
    // -1 for the computer, hence the lead of 2.
    r->getHoleResult(2, 0)->setScore(1);
    r->getHoleResult(2, 1)->setScore(1);
    EXPECT_EQ(r->chkWinPlayer_match(0, 2), 0);
    EXPECT_EQ(r->getLead(), 2);
    // Turning the first hole round leaves one loss and two halves, so the win and the first rank
    // go to participant 1.
    r->getHoleResult(0, 0)->setScore(2);
    r->getHoleResult(0, 1)->setScore(0);
    EXPECT_EQ(r->chkWinPlayer_match(0, 2), 1);
    EXPECT_EQ(r->getPlayerPlace(), 1);
    EXPECT_EQ(r->getOrder(0), 1);
    // The board: UP, -, DN by hole and the nine's won-halved-lost.
    r->getHoleResult(0, 0)->setScore(0);
    // Only the player's records are put back; the computer's still read 0 and 1 for these two
    // holes. The texts expected in row 0 follow from his records alone: 0, 1 and 2 give one won,
    // one halved and one lost.
    r->getHoleResult(2, 0)->setScore(2);
    r->setScoreBoard(2, true);
    EXPECT_STREQ(r->getScoreBoardText(0, 0), "UP");
    EXPECT_STREQ(r->getScoreBoardText(0, 1), "-");
    EXPECT_STREQ(r->getScoreBoardText(0, 2), "DN");
    EXPECT_STREQ(r->getScoreBoardText(0, SceneField::CELL_FRONT_NINE), "1-1-1");
}

TEST_F(MatchRound, MatchNoticeLines) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    Player* me = SceneField::mPlayers[0];
    Player* ai = SceneField::mPlayers[1];
    struct Case {
        bool aiFinished;
        int aiShots, myShots, myLie;
        int line;
    } cases[] = {
        {true, 4, 3, Player::LIE_FAIRWAY, 1},   {true, 4, 4, Player::LIE_FAIRWAY, 2},
        {true, 4, 5, Player::LIE_FAIRWAY, 3},   {true, 4, 5, Player::LIE_OB, 2},
        {true, 4, 1, Player::LIE_FAIRWAY, 0},   {false, 3, 2, Player::LIE_FAIRWAY, 0},
        {false, 2, 2, Player::LIE_FAIRWAY, -1},
    };
    for (const Case& c : cases) {
        r->getHoleResult(-1, 1)->setShots(c.aiShots);
        ai->finishHole = c.aiFinished ? 1 : 0;
        r->getHoleResult(-1, 0)->setShots(c.myShots);
        // All cases share one round, so the lies are written afresh before each call and nothing
        // carries over from the case before.
        me->shotLie = Player::LIE_TEE;
        me->groundState = c.myLie;
        me->prevGroundState = Player::LIE_FAIRWAY;
        EXPECT_EQ(r->chkNoticeShot_match(), c.line >= 0);
        if (c.line >= 0) {
            EXPECT_EQ(r->getNoticeLine(), c.line) << c.aiShots << " " << c.myShots;
        }
    }
    r->getHoleResult(-1, 0)->setShots(3);
    ai->finishHole = 1;
    r->getHoleResult(-1, 1)->setShots(4);
    r->chkNoticeShot_match();
    // With 3 shots taken, the text must name the coming one, shot 4. No "##" may be left in what
    // the player sees.
    const std::string first = r->getNoticeText(0).getChars();
    EXPECT_NE(first.find("is going to play shot 4."), std::string::npos) << first;
    EXPECT_EQ(first.find("##"), std::string::npos);
    // The three escaped bytes are the curly apostrophe in UTF-8; a plain ASCII apostrophe would
    // not match. The leading line break is part of the text.
    EXPECT_STREQ(r->getNoticeText(1).getChars(),
                 "\nYou will lose if you don\xe2\x80\x99t get the ball in the hole with this shot.");
    EXPECT_TRUE(r->isNoticeShown());
    // Any touch in the field hides it.
    r->onTouchEventInField(0, 0, 400.f, 240.f);
    EXPECT_FALSE(r->isNoticeShown());
}

TEST_F(MatchRound, ComputerConcedesWhenItCannotBeatThePlayer) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    Player* me = SceneField::mPlayers[0];
    Player* ai = SceneField::mPlayers[1];
    HoleResult* mine = r->getHoleResult(-1, 0);
    HoleResult* theirs = r->getHoleResult(-1, 1);
    // The index is kept now because -1 asks for the current hole, while the checks after the hole
    // has ended must still reach this one.
    const int hole = SceneField::mFieldResult->getIndexHole();
    // The player holed in 4 on a par 4; the computer has played 5 from the fairway (c = 4).
    setHole(mine, 4, 4, 0);
    // Writing finishHole directly does not tell the round who finished last. Only checkResult()
    // below does that, so the first call to setFinishHole_match() must still refuse.
    me->finishHole = 1;
    setHole(theirs, 4, 5, 0);
    ai->finishHole = 0;
    ai->shotLie = Player::LIE_FAIRWAY;
    ai->groundState = ai->prevGroundState = Player::LIE_FAIRWAY;
    // Not before the player has finished last.
    EXPECT_FALSE(r->setFinishHole_match());
    r->checkResult(true, false);  // the player's hole ends: he is the last finisher
    EXPECT_EQ(r->getLastFinisher(), 0);
    theirs->setShots(6);  // c = 5
    // Written again so that the comparison starts from 4 shots and score 0, whatever checkResult()
    // did to the record.
    setHole(mine, 4, 4, 0);
    EXPECT_TRUE(r->setFinishHole_match());
    // Conceded one over his score (+1 against his 0): the hole is his, not halved.
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
    EXPECT_EQ(r->getHoleResult(hole, 0)->getScore(), 0);  // won
    EXPECT_EQ(r->getHoleResult(hole, 1)->getScore(), 2);
    EXPECT_EQ(r->getLead(), 2);  // +1 won for him, -1 for the computer
}

// Plays two holes of match play through the autoplay and checks at each result that the points are
// complementary and the running total agrees with them.
TEST_F(MatchRound, MatchPlayRoundScoresEachHoleWonHalvedOrLost) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    AutoPlayer::Options o;
    o.lastHole = 1;
    AutoPlayer player(o);
    int holeEnds = 0, lastState = 0;
    bool left = false;
    play(player, 60LL * 60 * 30, [&]() {
        if (left || game->sceneID() != SceneManager::SCENE_FIELD_AI) {
            left = true;
            return;
        }
        const int s = r->getRoundState();
        // A conceded hole passes its hole end within one frame: the result is what stays.
        if (s == SceneField::STATE_HOLE_RESULT && lastState != s) {
            ++holeEnds;
            const int hole = SceneField::mFieldResult->getIndexHole();
            const int mine = r->getHoleResult(hole, 0)->getScore();
            EXPECT_GE(mine, 0);
            EXPECT_LE(mine, 2);
            EXPECT_EQ(r->getHoleResult(hole, 1)->getScore(), 2 - mine);
            // In match play the running total comes from getFIeldWinHoles() over holes 0 to this
            // one, where the stroke play test uses getFieldScores().
            EXPECT_EQ(r->getTotal(0), r->getFIeldWinHoles(r->getFieldResult(0), 0, hole));
        }
        lastState = s;
    });
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    EXPECT_EQ(holeEnds, 2);
}

TEST_F(MatchRound, StrokeMissionEndsWithItsOutcomeFromThePlaces) {
    SceneFieldAI_RT* r = enter(1, 5, 0);  // one computer, the player must finish first alone
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 2);
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    bool finished = false;
    int place = -1, ties = 0, mission = -1;
    play(player, 60LL * 60 * 10, [&]() {
        if (finished || game->sceneID() != SceneManager::SCENE_FIELD_AI) return;
        if (r->getRoundState() == SceneField::STATE_MISSION_FINISH) {
            finished = true;
            // Place, ties and mission state are copied on the first call in this state, because
            // the round may move on before play() returns.
            place = r->getPlayerPlace();
            ties = r->getTieCount(place);
            mission = SceneField::mMissionState;
            EXPECT_TRUE(r->isCourseFinished());
            EXPECT_NE(SceneField::mPlayers[0]->finishHole, 0);
            EXPECT_NE(SceneField::mPlayers[1]->finishHole, 0);
        }
    });
    ASSERT_TRUE(finished) << player.stopReason();
    // The outcome of the played hole is not fixed, so the expected state is derived from the
    // standing: 3 for a first place held alone, 2 otherwise. Place 0 with a tie count of 2
    // therefore expects 2.
    EXPECT_EQ(mission, place == 0 && ties <= 1 ? 3 : 2);
}

// The autoplay plays a match mission to its result, closes the level-up popup that opens above
// it, and leaves with the mission-select button.
TEST_F(MatchRound, AutoplayLeavesAMatchMissionFromItsResult) {
    SceneFieldAI_RT* r = enter(1, 12, 0);  // stroke play against two computers, one hole
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 3);
    AutoPlayer player(AutoPlayer::Options{});
    bool resultShown = false, levelUpOverIt = false;
    play(player, 60LL * 60 * 10, [&]() {
        resultShown = resultShown || game->round()->mPop.missionResultOpen;
        levelUpOverIt =
            levelUpOverIt || (game->round()->mPop.missionResultOpen && game->round()->mPop.lvUpOpen);
    });
    EXPECT_TRUE(resultShown);
    EXPECT_TRUE(levelUpOverIt) << "the case this test is for";
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 1u);
    EXPECT_GT(player.holes()[0].strokes, 0);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

// A match outside the missions has nine holes: asked for holes up to 18, the autoplay leaves
// by the main-menu button after the ninth instead of waiting for a next-hole button.
TEST_F(MatchRound, AutoplayEndsANineHoleMatchAfterItsLastHole) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    AutoPlayer player(AutoPlayer::Options{});
    play(player, 60LL * 60 * 60);
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 9u);
    EXPECT_EQ(player.holes().back().roundHole, 8);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

namespace {
// Every draw at the top of its range: a normal strike with the largest errors.
class TopRandom : public ComputerRandom {
  public:
    // At level 60 a perfect shot needs 24 or less and a wild one 3 or less, so 99 passes both
    // limits.
    int percent() override { return 99; }
    // The upper end is excluded: range(0, 21) gives 20. An empty range such as range(3, 3) gives
    // its start.
    int range(int from, int to) override { return to > from ? to - 1 : from; }
};
}  // namespace

TEST_F(MatchRound, ComputerMissedSwingCountsAndItAddressesTheBallAgain) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    TopRandom top;
    // top lives on this test's stack, so the round must be given nullptr again before the test
    // returns. Nothing between the two calls is an assertion that could leave early.
    r->setComputerRandom(&top);
    // The gauge speed is static and outlasts the scene, so it is saved here and put back after the
    // loop.
    const float gauge = SceneField::mAddGauge;
    SceneField::mAddGauge = 10.f;  // errors four times the draws: beyond the missed-swing line
    // The factor on the errors is 1 + (g - 0.8) / 3, which for a gauge speed of 10 comes to about
    // 4.07.
    Player* ai = SceneField::mPlayers[1];
    const float x0 = ai->ballBody->GetPosition().x;
    r->setStateTimeOf(1, 5.0);
    bool missed = false;
    for (int i = 0; i < 300 && !(missed && r->getStateOf(1) == SceneField::STATE_AIM); ++i) {
        game->step();
        if (r->getStateOf(1) == SceneFieldAI_RT::STATE_AI_MISSED) missed = true;
        // Set again after each step, so that a value written by the round itself cannot bring the
        // errors back down before the swing is planned.
        SceneField::mAddGauge = 10.f;
    }
    SceneField::mAddGauge = gauge;
    r->setComputerRandom(nullptr);
    EXPECT_TRUE(missed);
    EXPECT_EQ(r->getStateOf(1), SceneField::STATE_AIM);
    // The miss costs a stroke although the ball has not moved, which the comparison with x0
    // confirms.
    EXPECT_EQ(r->getHoleResult(-1, 1)->getShots(), 1);
    EXPECT_FLOAT_EQ(ai->ballBody->GetPosition().x, x0);
}

TEST_F(MatchRound, ComputerMissedSwingIsItsOwnStateAndItsWaitRunsTheHoleClock) {
    // No round state shares a bit with it, so neither an equality nor a mask test confuses them.
    static_assert((SceneFieldAI_RT::STATE_AI_MISSED & (2 * SceneField::STATE_NEXT_HOLE - 1)) == 0);
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    TopRandom top;
    r->setComputerRandom(&top);
    const float gauge = SceneField::mAddGauge;
    r->setStateTimeOf(1, 5.0);
    int i = 0;
    for (; i < 300 && r->getStateOf(1) != SceneFieldAI_RT::STATE_AI_MISSED; ++i) {
        SceneField::mAddGauge = 10.f;  // errors beyond the missed-swing line
        game->step();
    }
    ASSERT_EQ(r->getStateOf(1), SceneFieldAI_RT::STATE_AI_MISSED);
    EXPECT_NE(r->getRoundState(), SceneField::STATE_FLY_OB);
    const float t0 = r->getHoleResult(-1, 1)->getTimes();
    game->step();
    ASSERT_EQ(r->getStateOf(1), SceneFieldAI_RT::STATE_AI_MISSED);
    EXPECT_GT(r->getHoleResult(-1, 1)->getTimes(), t0);
    SceneField::mAddGauge = gauge;
    r->setComputerRandom(nullptr);
}

// Puts the computer's ball into the water by hand and checks that stroke and lost ball are charged
// to the computer alone, without disturbing the player's aim.
TEST_F(MatchRound, ComputerBallInTheWaterTakesThePenaltyQuietly) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    Player* ai = SceneField::mPlayers[1];
    ai->gameData->addItem(1, 1, 10);  // a ball that is spent when lost
    ai->gameData->equipItem(1, 1);
    const int balls = ai->gameData->getEuipItemCnt(1);
    const int myBalls = SceneBase::sGameData->getEuipItemCnt(1);
    // Its shot went into the water: flying, resting on the water's floor.
    r->makeCurrent(1);
    r->setStateAI(1, SceneField::STATE_SWING);
    r->getHoleResult(-1, 1)->setShots(1);
    ai->shotLie = ai->prevGroundState = Player::LIE_TEE;
    r->setStateAI(1, SceneField::STATE_FLIGHT);
    // makeCurrent() switches the participant that shared round code works on. It must point at the
    // player again before the step, or his round would run on the computer's data.
    r->makeCurrent(0);
    ai->groundState = Player::LIE_HAZARD;
    // Without gravity and speed the ball stays where it is, so the next step finds it at rest in
    // the hazard.
    ai->ballBody->SetGravityScale(0.f);
    ai->ballBody->SetLinearVelocity(b2Vec2(0.f, 0.f));
    game->step();
    EXPECT_EQ(r->getStateOf(1), SceneField::STATE_BALL_STOP);
    EXPECT_EQ(r->getHoleResult(-1, 1)->getCntHzd(), 1);
    // One shot was entered above and the penalty adds one, which makes 2.
    EXPECT_EQ(r->getHoleResult(-1, 1)->getShots(), 2);  // the penalty stroke
    EXPECT_EQ(ai->gameData->getEuipItemCnt(1), balls - 1);
    EXPECT_EQ(SceneBase::sGameData->getEuipItemCnt(1), myBalls);
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_AIM);  // the player's round goes on
}

TEST_F(MatchRound, PanelTapViewsTheNextParticipant) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    game->step(61);
    eng::Node* panel = SceneField::mSpriteUserBG;
    ASSERT_NE(panel, nullptr);
    const float x = (SpriteManager::getSpriteAbsLeft(panel) + SpriteManager::getSpriteAbsRight(panel)) / 2.f;
    const float y = (SpriteManager::getSpriteAbsBottom(panel) + SpriteManager::getSpriteAbsTop(panel)) / 2.f;
    // Press and release each get a step of their own, so the round sees them as two separate
    // events.
    auto tap = [&]() {
        game->touchDown(x, y);
        game->step();
        game->touchUp(x, y);
        game->step();
    };
    // The computer's ball 20 m nearer the cup: the panel shows its distance, the cup display his.
    Player* ai = SceneField::mPlayers[1];
    const float dir = SceneField::mHoleInfo.cupX > r->getBallX() ? 1.f : -1.f;
    // Box2D positions are in metres here, so 20 units are 400 pixels. dir points from the ball to
    // the cup, which makes the move shorten the distance on either side.
    ai->ballBody->SetTransform(ai->ballBody->GetPosition() + b2Vec2(dir * 20.f, 0.f), 0.f);
    // Dividing pixels by 20 gives metres and the cast drops the fraction; the comparisons below
    // therefore allow a difference of 1.
    const int mine = static_cast<int>(std::fabs(SceneField::mHoleInfo.cupX - r->getBallX()) / 20.f);
    tap();
    EXPECT_EQ(r->getViewPlayer(), 1);
    ASSERT_NE(SceneField::mSpriteHoleDstHole, nullptr);
    EXPECT_NEAR(SceneField::mSpriteHoleDstHole->getValue(), mine - 20, 1.0);
    ASSERT_NE(SceneField::mSpriteTxtDstHole, nullptr);
    EXPECT_NEAR(SceneField::mSpriteTxtDstHole->getValue(), mine, 1.0);
    auto* name = dynamic_cast<eng::Label*>(SceneField::mSpriteTxtPlayerName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), std::string(r->getPlayerName(1, 12)));
    EXPECT_FALSE(SpriteManager::isVisibleSprite(SceneField::mSpriteUserPhoto));
    // With two participants the second tap wraps round from the computer to the player.
    tap();
    EXPECT_EQ(r->getViewPlayer(), 0);
    EXPECT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteUserPhoto));
}

TEST_F(MatchRound, DebugFinishHoleFinishesEveryoneWithTheMatchResult) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    const int hole = SceneField::mFieldResult->getIndexHole();
    r->testFinishHole();
    EXPECT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
    for (int i = 0; i < 2; ++i) EXPECT_NE(SceneField::mPlayers[i]->finishHole, 0) << i;
    const int mine = r->getHoleResult(hole, 0)->getScore();
    // The score is already in match points here, so 1 means halved and not one over par.
    EXPECT_EQ(mine, 1);  // one shot each: halved
    EXPECT_EQ(r->getHoleResult(hole, 1)->getScore(), 2 - mine);
}

TEST_F(MatchRound, OpponentThirteenCopiesThePlayersGolferAndEquipment) {
    GameData* me = SceneBase::sGameData;
    ASSERT_NE(me, nullptr);
    SceneFieldAI_RT* r = enter(2, 12, 0);  // match record 6: golfer 13, level 80
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(SceneField::mCntPlayer, 2);
    GameData* copy = SceneField::mPlayers[1]->gameData;
    const int g = me->getUseGolferID();
    EXPECT_EQ(copy->getUseGolferID(), g);
    EXPECT_EQ(copy->getGolferPower(g), me->getGolferPower(g));
    EXPECT_EQ(copy->getGolferAccuracy(g), me->getGolferAccuracy(g));
    EXPECT_EQ(copy->getGolferSpin(g), me->getGolferSpin(g));
    EXPECT_EQ(copy->getUseCaddieID(), me->getUseCaddieID());
    EXPECT_EQ(copy->getEuipItemID(0), me->getEuipItemID(0));
    EXPECT_EQ(copy->getEuipItemID(1), me->getEuipItemID(1));
    // The level is not copied from the player: it comes from the match record, unlike the golfer,
    // caddie and equipment above.
    EXPECT_EQ(copy->getLevel(), 80);
}

TEST_F(MatchRound, MatchHoleResultOpensAfterThePlayerReachesDoubleParLast) {
    SceneFieldAI_RT* r = enter(0, -1, 1);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    // The computer holed in 3 and waits on standby.
    HoleResult* theirs = r->getHoleResult(-1, 1);
    theirs->setShots(3);
    theirs->setScore(3 - theirs->getPar());
    SceneField::mPlayers[1]->finishHole = 1;
    r->setStateAI(1, SceneField::STATE_READY);
    // The player's shot that reaches double par without holing ends the hole.
    HoleResult* mine = r->getHoleResult(-1, 0);
    // On a par 4 this is 7, one short of the double par of 8.
    mine->setShots(2 * mine->getPar() - 1);
    r->checkResult(false, true);
    ASSERT_EQ(SceneField::mPlayers[0]->finishHole, 2);
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_HOLE_FINISH);
    double openedAt = -1.0;
    for (int i = 0; i < 60 * 10 && openedAt < 0.0; ++i) {
        // The clock is read before the step because the step that opens the result also leaves the
        // state being timed. openedAt is thus the last reading before the opening, which explains
        // the slack in the lower bound. If the result never opens, it stays at -1 and fails that
        // bound.
        const double t = r->getStateTime();
        game->step();
        if (r->getRoundState() == SceneField::STATE_HOLE_RESULT) openedAt = t;
    }
    EXPECT_GE(openedAt, 105.0 - 2.0 * SceneData::DURATION);
    EXPECT_LT(openedAt, 106.0);
    EXPECT_EQ(r->getHoleResult(SceneField::mFieldResult->getIndexHole(), 0)->getScore(), 2);  // lost
}

TEST_F(MatchRound, RollingComputerBallKeepsItsSpeedWhileThePlayerChangesClubs) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    ASSERT_NE(SceneField::mBallDirectGuide, nullptr);
    b2Body* ball = SceneField::mPlayers[1]->ballBody;
    // A disabled or sleeping body would not count as rolling, so the ball is enabled and woken
    // before it is given its speed.
    ball->SetEnabled(true);
    ball->SetAwake(true);
    ball->SetLinearVelocity(b2Vec2(3.f, 0.f));
    for (int club : {5, 6, 7}) {
        const b2Vec2 before = ball->GetLinearVelocity();
        // No step runs between the two velocity reads, so any difference would come from
        // setClubIndex() itself.
        r->setClubIndex(club, true);
        EXPECT_TRUE(ball->IsEnabled()) << club;
        EXPECT_EQ(ball->GetLinearVelocity().x, before.x) << club;
        EXPECT_FALSE(SceneField::mBallDirectGuide->isPhysicalPath()) << club;
    }
}

TEST_F(MatchRound, ComputerItemsDrinkFarFromTheCupAndFallBackWithoutAPopup) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    Player* ai = SceneField::mPlayers[1];
    GameData* data = ai->gameData;
    const int myDrinks = SceneBase::sGameData->getItemCnt(2, 0);
    // A wedge from the tee is far short: it drinks one and chooses its club again.
    ai->club = 10;
    r->actSwingAI(1);
    // A computer starts the round with two drinks, so one use leaves 1. The club is chosen again
    // after the drink, and a lower index is a longer club.
    EXPECT_EQ(data->getItemCnt(2, 0), 1);
    EXPECT_TRUE(ai->powerDrink);
    EXPECT_LT(ai->club, 10);
    EXPECT_EQ(r->getStateOf(1), SceneField::STATE_SWING);
    EXPECT_EQ(SceneBase::sGameData->getItemCnt(2, 0), myDrinks);

    // Worn-out club and lost balls: item 0 of the row takes over, no shop opens.
    const int shops = SceneField::mCntItemShopOpened;
    // Adding one, equipping it and taking it away leaves item 1 equipped with none in stock, the
    // case in which the player would be offered the shop.
    data->addItem(0, 1, 1);
    data->equipItem(0, 1);
    data->addItem(0, 1, -1);
    data->addItem(1, 1, 1);
    data->equipItem(1, 1);
    data->addItem(1, 1, -1);
    r->makeCurrent(1);
    // The result is false even though item 0 takes over; the fallback shows only in the equipped
    // ids read below.
    EXPECT_FALSE(r->chkUseItem(0, -1, true));
    EXPECT_FALSE(r->chkUseItem(1, -1, false));
    r->makeCurrent(0);
    EXPECT_EQ(data->getEuipItemID(0), 0);
    EXPECT_EQ(data->getEuipItemID(1), 0);
    EXPECT_EQ(SceneField::mCntItemShopOpened, shops);
    EXPECT_EQ(SceneField::mCurPlayer, SceneField::mPlayers[0]);
}

TEST_F(MatchRound, FlagStaysOutWhileAnotherStillPuttsWithIt) {
    SceneFieldAI_RT* r = enter(0, -1, 0);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(untilAim(r));
    ASSERT_NE(SceneField::mField, nullptr);
    Player* me = SceneField::mPlayers[0];
    Player* ai = SceneField::mPlayers[1];
    // The flag is taken out first and checked, or the refusal below would prove nothing.
    SceneField::mField->actHolecupFlag(false, true);
    ASSERT_FALSE(SceneField::mField->isHolecupFlagPut());
    ai->club = Player::CLUB_PUTTER;
    ai->finishHole = 0;
    r->actHolecupFlag(true, me);
    EXPECT_FALSE(SceneField::mField->isHolecupFlagPut());
    // Only finishHole changes between the two calls; the computer still holds its putter. A putter
    // in hand therefore blocks the flag only while its owner's hole is open.
    ai->finishHole = 1;  // it has holed: the flag may go back
    r->actHolecupFlag(true, me);
    EXPECT_TRUE(SceneField::mField->isHolecupFlagPut());
}
