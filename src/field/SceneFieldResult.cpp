// Hole scoring and round results: the end of a hole, score names and sounds, the hole and course
// results with their score board, experience and level-ups, trophies, the leaderboard, mission
// judging with its stars and rewards, and the full-screen ad cues.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "data/OptionDatas.h"
#include "data/ShotData.h"
#include "data/Sound.h"
#include "data/TextTables.h"
#include "data/Trophy.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/FieldTexts.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"

// Decides when a hole, a round or a mission is over, scores it and hands out what follows.
// checkResult judges the shot and moves the ball state on to hole finish or, in a mission, to
// mission finish; mMissionState is 1 while a mission runs, 2 once it has failed and 3 once it is
// cleared. openHoleResult and openMissionResult then fill mResult and mPop and collect the pending
// follow-ups as bits in sHoleFinishChk. actHoleResult and actMissionResult work these bits off
// through actFinishChecks, one popup at a time. A hole's score has to be stored in its HoleResult
// before the board, the totals or the stars read it.
int SceneField::mCntMissionResultOpen = 0;
// Read by the boss mission when the ball is holed: set means cleared, unset means failed.
bool SceneField::mIsMissionFlag = false;
// Set by chkMissionStateTime when the clock fails a mission; openMissionResult then leaves out the
// hole score icon.
bool SceneField::mIsMissionTimeOut = false;

namespace {

constexpr int kChannelLeaderboard = 14;
constexpr int kChannelTrophy = 16;
constexpr int kChannelAd = 29;
// The mission's scoreCond holds either a plain score limit or one of the codes '`' to 'd'. This
// code skips the per-hole limit in chkMissionState, and in the two mission score checks it asks
// for an exact match instead of "at most".
constexpr int kScoreCondAny = '`';

void sendHost(int channel, int* values, int count) {
    GameUtil::setHandlerMessage(channel, values, count, nullptr);
}

void sendAdCue() {
    int v = SceneField::AD_CUE;
    sendHost(kChannelAd, &v, 1);
}

// "+n" above 0, the plain number otherwise.
void appendSigned(JString& out, int v) {
    // Only a positive value needs a sign added: 2 gives "+2", 0 gives "0", and -1 brings its own
    // minus.
    if (v > 0) out.addString("+");
    out.addString(v, false);
}

// A sub-condition range: low byte minimum, second byte maximum (999 when below the minimum).
void rangeOf(int t, int& lo, int& hi) {
    // For example 25690 is 100 * 256 + 90 and gives 90 to 100. A plain 90 has a second byte of 0,
    // which is below the minimum, so it reads as 90 to 999, in effect "at least 90".
    lo = t & 0xff;
    hi = (t >> 8) & 0xff;
    if (hi < lo) hi = 999;
}

// Both ends belong to the range.
bool inRange(float v, int lo, int hi) {
    return v >= static_cast<float>(lo) && v <= static_cast<float>(hi);
}

// A missing shot counts as no putt, so callers that need a real shot still have to test for null
// themselves.
bool isPutt(const ShotData* s) {
    return s != nullptr && s->club == Player::CLUB_PUTTER;
}

// Club -1 accepts any club, but a missing shot never matches.
bool clubMatches(const ShotData* s, int club) {
    return s != nullptr && (club == -1 || s->club == club);
}

}  // namespace

// ---------------------------------------------------------------- score names and sounds

int SceneField::getScoreIconFrame(int score, int par) {
    // A score of par over par means twice par in strokes, which has its own frame: on a par 4, +4
    // gives 10 and not 8. A par of 0 (no hole) skips this test.
    if (par > 0 && score >= par) return 10;
    // Frames follow the score with par at 4, so -1 gives 3 and +2 gives 6. Scores beyond either
    // end stay on the first or last frame, -1 or 8.
    return std::max(-1, std::min(8, score + 4));
}

int SceneField::getScoreSound(int score, int par) {
    // Same double-par rule as getScoreIconFrame, so that picture and sound agree.
    if (par > 0 && score >= par) return SND_SCORE_DOUBLE_PAR;
    // The score sounds run from the best (-5) to the worst (+4) around par.
    return std::max<int>(SND_SCORE_OSTORICH, std::min<int>(SND_SCORE_QUADRUPLE_BOGEY, score + SND_SCORE_PAR));
}

// ---------------------------------------------------------------- the end of a hole

bool SceneField::checkDoublePar(HoleResult* hole, bool addShot) {
    // Without a par the limit would be 0 strokes and would count as reached at once.
    if (hole == nullptr || hole->getPar() <= 0) return false;
    // addShot asks about the stroke being judged before it is counted: on a par 4 with 7 strokes,
    // 7 + 1 reaches the limit of 8. The hole itself is not changed.
    return hole->getShots() + (addShot ? 1 : 0) >= 2 * hole->getPar();
}

// Judges the current hole after a shot. A normal round only asks whether the hole is over; a
// mission first goes through its main condition, then its two sub-conditions, and picks the next
// ball state from mMissionState.
void SceneField::checkResult(bool holed, bool addShot) {
    HoleResult* hole = getHoleResult();
    if (hole == nullptr) return;
    if (mFieldGubun != 1) {
        if (checkResult(hole, holed, addShot)) setBallState(STATE_HOLE_FINISH, true);
        return;
    }
    // A mission that no longer runs (a time-out while the ball rested) ends with this shot.
    if (mMissionState != 1) {
        // Returns before the shot is counted or judged, so a mission already decided keeps its
        // result and its failure reason.
        setBallState(STATE_MISSION_FINISH, true);
        return;
    }
    const bool ended = chkMissionState(hole, holed, addShot);
    // Only a failure stops the loop. A mission that the main or the first sub-condition has just
    // set to cleared is still checked against the rest, and a failure there overrides the clear.
    for (int i = 0; i < 2 && mMissionState != 2; ++i) chkMissionSubState(i, hole, holed, ended);
    // Nothing left to decide on the last hole: its conditions were met.
    if (ended && mMissionState == 1 && mFieldResult != nullptr && mFieldResult->getIndexHole() >= mEndHole)
        mMissionState = 3;
    // The end of the mission goes before the end of the hole: when both come with the same shot,
    // the mission result is shown and not the hole result.
    if (mMissionState != 1)
        setBallState(STATE_MISSION_FINISH, true);
    else if (ended)
        setBallState(STATE_HOLE_FINISH, true);
}

// Counts the shot if asked, and returns true once the hole is over, either holed or at twice par.
// The score is stored only then; a hole still in play keeps its old one.
bool SceneField::checkResult(HoleResult* hole, bool holed, bool addShot) {
    if (hole == nullptr) return false;
    const int par = hole->getPar();
    // The count is not raised past twice par, so a par 4 stops at 8 strokes.
    if (hole->getShots() < 2 * par && addShot) hole->addShots(1);
    const int shots = hole->getShots();
    int score = 0;
    // The same as shots < 2 * par. On a par 4, holing out with 5 strokes gives 5 - 4 = +1, while
    // the 8th stroke ends the hole at +4 whether or not the ball went in.
    if (shots - par < par) {
        if (!holed) return false;
        score = shots - par;
    } else {
        score = par;
        playSound(SND_HOLE_RESULT_DOUBLE_PAR);
    }
    hole->setScore(score);
    // Par counts as a nice result too, since 0 passes.
    if (score <= 0) playSound(SND_HOLE_RESULT_NICE);
    return true;
}

int SceneField::getHoleScore(HoleResult* hole) {
    // An unplayed hole scores 0; without this test a par 4 with no strokes would come out as -4.
    if (hole == nullptr || hole->getShots() == 0) return 0;
    // Caps the score at par over par, in line with checkResult.
    if (hole->isDoublePar()) return hole->getPar();
    return hole->getShots() - hole->getPar();
}

void SceneField::setHoleScore() {
    // Recomputes the stored score from the strokes, for when the count changed outside
    // checkResult.
    if (HoleResult* h = getHoleResult()) h->setScore(getHoleScore(h));
}

// ---------------------------------------------------------------- HUD values

void SceneField::setCntShot(HoleResult* hole, bool animate) {
    // Shows the number of the stroke about to be played, one more than those taken; with no hole
    // it is the first.
    setCntShot(hole != nullptr ? hole->getShots() + 1 : 1, animate);
}

void SceneField::setCntShot(int shot, bool animate) {
    // The HUD value is updated in any case, while the sprite changes only with the animation.
    mResult.hudShotNum = shot;
    if (!animate || mSpriteHoleCntShot == nullptr) return;
    mSpriteHoleCntShot->setNumber(shot);
    // A pop still running would go on scaling against the new one, and stopping it midway leaves
    // the sprite enlarged. Hence the stop by tag first and then the reset to scale 1.
    mSpriteHoleCntShot->stopActionByTag(TAG_ACT_ONCE);
    mSpriteHoleCntShot->setScale(1.f);
    eng::Action* pop =
        eng::Sequence::create(eng::ScaleTo::create(0.25f, 2.f), eng::ScaleTo::create(0.25f, 1.f));
    if (pop == nullptr) return;
    // The tag is what lets the next call find and stop this action.
    pop->setTag(TAG_ACT_ONCE);
    mSpriteHoleCntShot->runAction(pop);
}

void SceneField::addShotCnt(HoleResult* hole, int n) {
    if (hole == nullptr) return;
    hole->addShots(n);
    // Passes the count as it is, so the HUD shows the strokes taken, whereas the HoleResult
    // overload of setCntShot adds one.
    setCntShot(hole->getShots(), false);
}

void SceneField::addShotCnt(int n) {
    addShotCnt(getHoleResult(), n);
}

void SceneField::setPlayerScore() {
    int sum = 0;
    if (mFieldResult != nullptr) {
        const int current = mFieldResult->getIndexHole();
        // Starts at the round's first hole and takes in the current one.
        for (int i = std::max(0, mStartHole); i <= current && i < CNT_HOLE; ++i) {
            const HoleResult* h = mFieldResult->getHoleResult(i);
            // Holes without strokes are left out, so a stored score counts only once the hole has
            // been played.
            if (h != nullptr && h->getShots() > 0) sum += h->getScore();
        }
    }
    mResult.hudScore = sum;
}

void SceneField::setExpGauge(GameData* data, bool) {
    if (data == nullptr) return;
    const float rate = data->getRateExp();
    mResult.hudExpRate = rate;
    // The star moves from 1 to 81 as the rate goes from 0 to 1: a rate of 0.5 puts it at 41. A
    // negative rate is held at the start.
    mResult.hudExpStarX = rate <= 0.f ? 1.f : 1.f + 80.f * rate;
    mResult.hudLevelText.setString("Lv ");
    mResult.hudLevelText.addString(data->getLevel(), false);
}

// ---------------------------------------------------------------- course totals

int SceneField::getFieldScores(FieldResult* result, int first, int last) {
    int sum = 0;
    for (int i = std::max(0, first); result != nullptr && i <= last && i < CNT_HOLE; ++i)
        sum += result->getHoleResult(i)->getScore();
    return sum;
}

// Same range rules as getFieldScores, with the times of the holes added up.
float SceneField::getFieldTimes(FieldResult* result, int first, int last) {
    float sum = 0.f;
    for (int i = std::max(0, first); result != nullptr && i <= last && i < CNT_HOLE; ++i)
        sum += result->getHoleResult(i)->getTimes();
    return sum;
}

// ---------------------------------------------------------------- finishing a hole and a course

bool SceneField::setFinishHole(int hole) {
    HoleResult* h = getHoleResult();
    const int score = getHoleScore(h);
    if (h != nullptr) h->setScore(score);
    GameData* data = getGameData();
    if (mFieldGubun != 1 && data != nullptr) {
        data->addExpScore(score);
        // Bit 1 asks actFinishChecks to look for a level-up, needed now that experience was added.
        sHoleFinishChk |= 1;
    }
    if (mFieldResult != nullptr) mFieldResult->setFinishHole(true);
    const bool finished = chkFinishField(hole);
    // A failed mission gets no score icon and, since setIconHoleScore plays it, no score sound
    // either.
    if (mMissionState != 2) setIconHoleScore(mSpriteRsltIcon, score, 1.f);
    setChckFinishField(finished, hole);
    return finished;
}

void SceneField::setChckFinishField(bool finished, int hole) {
    if (!finished) return;
    GameData* data = getGameData();
    // Only a normal round whose last hole has index 17, the 18th hole, counts as a finished course
    // for the records and the leaderboard. A shorter round only gets its state set below.
    if (mFieldGubun != 1 && mEndHole > 16 && data != nullptr) {
        data->chkFieldFinishHole(hole, true);
        // Bit 2 asks actFinishChecks to look for new trophies.
        sHoleFinishChk |= 2;
        // The leaderboard gets the course number counted from 1 and the score over all 18 holes:
        // the first course finished three under par sends 1 and -3.
        int values[2] = {mFieldID + 1, getFieldScores(mFieldResult, 0, 17)};
        sendHost(kChannelLeaderboard, values, 2);
    }
    if (mFieldResult != nullptr) mFieldResult->setStateField(3);
}

// Shows the icon of a hole score, animates it and plays its sound. A null icon skips only the
// picture; mResult and the sound are still handled.
void SceneField::setIconHoleScore(JSprite* icon, int score, float scale) {
    HoleResult* h = getHoleResult();
    const int par = h != nullptr ? h->getPar() : 0;
    mResult.iconFrame = getScoreIconFrame(score, par);
    mResult.iconScale = scale;
    mResult.iconVisible = true;
    if (icon != nullptr) {
        // An earlier animation would go on moving or scaling the icon against the new one.
        icon->stopAllActions();
        icon->setFrameIndex(mResult.iconFrame);
        icon->setVisible(true);
        // Its place in the layout, whatever an interrupted fall-in left.
        eng::Vec2 sRest;
        getIconHoleScoreRest(icon, sRest.x, sRest.y);
        icon->setPosition(sRest);
        // Over par the icon drops 60 units into place; par or better shrinks from five times its
        // size. Both take 0.2 seconds and end at the rest position and the given scale.
        if (score > 0) {
            // Falls in from above.
            icon->setScale(scale);
            icon->setPosition(sRest.x, sRest.y + 60.f);
            icon->runAction(eng::MoveTo::create(0.2f, sRest));
        } else {
            icon->setScale(5.f * scale);
            icon->runAction(eng::ScaleTo::create(0.2f, scale));
        }
    }
    playSound(getScoreSound(score, par));
}

// ---------------------------------------------------------------- score board

void SceneField::initScoreBoards(int fromHole) {
    for (int r = 0; r < CNT_PLAYER; ++r) initScoreBoard(mFieldResult, r, fromHole);
}

// Clears one row from a hole onward, together with its three totals. The cleared scoreShown flags
// are what make setScoreBoard write these cells again; holes before fromHole keep their text.
void SceneField::initScoreBoard(FieldResult*, int row, int fromHole) {
    if (row < 0 || row >= CNT_PLAYER) return;
    // Raised with each change to the board's text, so a reader can tell from the number that it
    // has to redraw.
    ++mBook.scoreBoardRevision;
    for (int c = std::max(0, fromHole); c < CNT_HOLE; ++c) {
        mResult.scoreText[row][c].setString("");
        mResult.scoreShown[row][c] = false;
    }
    // The totals go even when the front nine stays, since they may contain holes that were just
    // cleared.
    for (int c : {CELL_FRONT_NINE, CELL_BACK_NINE, CELL_ROUND_TOTAL}) {
        mResult.scoreText[row][c].setString("");
        mResult.scoreShown[row][c] = false;
    }
}

void SceneField::setScoreBoard(int lastHole, bool final) {
    setScoreBoard(mFieldResult, lastHole, final, 0);
}

// Fills a row up to lastHole and then the totals. With lastHole -1, as when the board is opened
// during the first hole, nothing is written.
void SceneField::setScoreBoard(FieldResult* result, int lastHole, bool, int row) {
    if (result == nullptr || row < 0 || row >= CNT_PLAYER) return;
    ++mBook.scoreBoardRevision;
    lastHole = std::min(lastHole, CNT_HOLE - 1);
    for (int i = 0; i <= lastHole; ++i) {
        // Cells already filled are kept, except the last hole, whose score may have changed since
        // it was shown.
        if (mResult.scoreShown[row][i] && i != lastHole) continue;
        const HoleResult* h = result->getHoleResult(i);
        JString& txt = mResult.scoreText[row][i];
        txt.setString("");
        if (h == nullptr || h->getShots() == 0)
            txt.setString("-");
        else
            appendSigned(txt, h->getScore());
        mResult.scoreShown[row][i] = true;
    }
    // Writes strokes with the score in brackets: holes of 4 and 5 strokes scored 0 and +1 give
    // "9(+1)". Holes without strokes add 0 strokes and their stored score.
    auto total = [&](int cell, int first, int last) {
        int shots = 0, score = 0;
        for (int i = first; i <= last; ++i) {
            const HoleResult* h = result->getHoleResult(i);
            shots += h->getShots();
            score += h->getScore();
        }
        JString& txt = mResult.scoreText[row][cell];
        txt.setString("");
        txt.addString(shots, false);
        txt.addString("(");
        appendSigned(txt, score);
        txt.addString(")");
        mResult.scoreShown[row][cell] = true;
    };
    // The front nine total changes only while the round is on those holes. Later it is written
    // just once if it is missing, for instance after initScoreBoard cleared it.
    if (lastHole >= 0 && (lastHole <= 8 || !mResult.scoreShown[row][CELL_FRONT_NINE]))
        total(CELL_FRONT_NINE, 0, std::min(lastHole, 8));
    if (lastHole >= 9) total(CELL_BACK_NINE, 9, lastHole);
    if (lastHole >= 0) total(CELL_ROUND_TOTAL, 0, lastHole);
}

const char* SceneField::getScoreBoardText(int row, int cell) const {
    // Cells take in the totals as well as the holes; an index out of range gives an empty text
    // instead of reading past the array.
    if (row < 0 || row >= CNT_PLAYER || cell < 0 || cell >= CNT_SCORE_TEXT) return "";
    return mResult.scoreText[row][cell].getChars();
}

// ---------------------------------------------------------------- hole result

void SceneField::openHoleResult(bool final) {
    const bool mission = mFieldGubun == 1;
    const int hole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    // Hole indexes 8 and 17 are the 9th and the 18th, the end of either nine.
    if (final && !mission && (hole == 8 || hole == 17)) sendAdCue();
    // Has to come before setFinishHole, which adds its level-up and trophy bits to this value;
    // setting it afterwards would lose them. Bit 4 stands for the knocked-out object items. A
    // mission starts from 0 here because openMissionResult queues its own follow-ups.
    sHoleFinishChk = final && !mission ? 4 : 0;
    bool finished = false;
    if (final) {
        setObjKOItems();
        // Before the board is filled, as this stores the score that the last cell and the totals
        // show.
        finished = setFinishHole(hole);
    }
    mResult.fieldTitle = finished;
    const int last = final ? hole : hole - 1;
    setScoreBoard(last, final);
    {
        // Whole seconds of the holes shown. With no finished hole the range is empty and gives
        // "00:00".
        const int secs = static_cast<int>(getFieldTimes(mFieldResult, mStartHole, last));
        char buf[16];
        // Minutes are not turned into hours: 3725 seconds read "62:05". The cap at 99 keeps two
        // digits.
        std::snprintf(buf, sizeof buf, "%02d:%02d", std::min(secs / 60, 99), secs % 60);
        mResult.fieldTimeText.setString(buf);
    }
    // True when another hole follows: this one is over, the round is not, and no mission has
    // failed. Then button set 1 (mission) or 3 (normal round) is used, otherwise set 2.
    const bool g = final && mMissionState != 2 && !finished;
    mResult.btnSet = g ? (mission ? 1 : 3) : 2;
    mResult.retryBtn = mission || !g;
    // The board can be closed back into the game only when it was opened during play.
    mResult.closeBtn = !final;
    mPop.holeResultOpen = true;
    for (eng::Node* n : {mSpriteUseTicket, mSpriteTxtUseTicket})
        if (n != nullptr) n->setVisible(false);
    closeChallengePop();
    if (final) {
        mResult.holeScoreShown = 0;  // the new hole's text pops in later
        if (GameUtil::mOption != nullptr) GameUtil::mOption->playMediaPlayer(8, true, 1.f);
        setBallState(STATE_HOLE_RESULT, true);
        playSound(SND_POPUP_OPEN1);
    }
}

void SceneField::closeHoleResult() {
    mPop.holeResultOpen = false;
    mResult.iconVisible = false;
    for (eng::Node* n : {mSpriteUseTicket, mSpriteTxtUseTicket})
        if (n != nullptr) n->setVisible(false);
    // The mission result may lie open along with the board, so both go together.
    closeMissionResult();
}

// The follow-up checks, one per frame, each waiting for its popup; true while they run.
bool SceneField::actFinishChecks() {
    if (sHoleFinishChk == FINISH_CHK_DONE) return false;
    // A shared popup (the reward's get-item popup, a message) is answered before the next one opens.
    if (mPop.lvUpOpen || mPop.trophyOpen || mPop.fieldClearOpen || mPop.reviewOpen || mPop.koItemOpen ||
        isOpenCommPopup())
        return true;
    GameData* data = getGameData();
    // Tests the bits in a fixed order and returns after one step. For example 7 (level, items,
    // trophies) with nothing to show goes 7, 6, 2, 1, 0, and the frame after that finishes the
    // round, unless another popup comes in between.
    if (sHoleFinishChk & 1) {
        // The bit stays set after a level-up, so the check runs again once the popup is closed and
        // clears the bit only when no further level is due.
        if (data != nullptr && data->chkLevelUp() > 0 && data->applyExpToLevel(true)) {
            openLevelUpPop(true);
            setSendMailOpenPop(7);
        } else {
            sHoleFinishChk &= ~1;
        }
        setExpGauge(data, false);
        return true;
    }
    if (sHoleFinishChk & 4) {
        // Also stays set while there are items to show, so they come up one popup after another.
        if (openObjKOItemPop())
            setSendMailOpenPop(9);
        else
            sHoleFinishChk &= ~4;
        return true;
    }
    if (sHoleFinishChk & 2) {
        int group = 0, id = 0;
        if (data != nullptr && data->chkGetTrophys(group, id, true)) {
            openTrophyPop(group, id);
            setSendMailOpenPop(8);
        } else {
            // Works as a swap of bits because bits 1 and 4 are known to be clear at this point: 2
            // becomes 1, and 18 becomes 17 with bit 16 untouched. Were bit 1 still set, the
            // subtraction would clear that one and leave the trophy bit.
            sHoleFinishChk -= 1;  // leaves the level-up bit for one more check
        }
        return true;
    }
    // Has no bit of its own; while it returns true, the review, the field clear popup and the
    // finish of the round wait.
    if (chkOpenGetItemPop()) return true;
    if (sHoleFinishChk & 32) {
        // Cleared before the popup opens, so that it is shown only once.
        sHoleFinishChk &= ~32;
        openGameReviewPop();
        return true;
    }
    if (sHoleFinishChk & 16) {
        sHoleFinishChk &= ~16;
        openFieldClearPop(mFieldID);
        return true;
    }
    sHoleFinishChk &= ~8;
    finishField();
    // With this mark set, later calls return false at once and finishField is not run again.
    sHoleFinishChk = FINISH_CHK_DONE;
    return true;
}

void SceneField::actHoleResult() {
    // Serves as both clock and step marker. After half a second it jumps to 100, after another
    // half to 200, and from the next frame on the follow-up checks run, about one second after
    // opening.
    double& t = mCurState->mTimeSubState;
    t += SceneData::DURATION;
    if (t > 0.5 && t < 100.0) {
        mResult.holeScoreShown = 1;
        t = 100.0;
        return;
    }
    if (t > 100.5 && t < 200.0) {
        t = 200.0;
        return;
    }
    if (t <= 200.0 || sHoleFinishChk == FINISH_CHK_DONE) return;
    // Set again for the case that the clock was moved past the first step from outside.
    mResult.holeScoreShown = 1;
    // Both hold back the checks: a scene-specific finish still at work, or an open level-up popup.
    if (chckActHoleFinishEachScene() != 0 || mPop.lvUpOpen) return;
    actFinishChecks();
}

// ---------------------------------------------------------------- follow-up popups

// The pictures are the HUD's; a popup counts as open (and holds the checks) only when it has one.
eng::Node* SceneField::mResultPopups[CNT_RESULT_POPUP] = {};

bool SceneField::hasResultPopup(int kind) const {
    return kind >= 0 && kind < CNT_RESULT_POPUP && mResultPopups[kind] != nullptr;
}

// The UI part is told even when there is no picture node.
void SceneField::showResultPopup(int kind, bool show) {
    if (hasResultPopup(kind)) mResultPopups[kind]->setVisible(show);
    setResultPopupUI(kind, show);
}

void SceneField::openLevelUpPop(bool refreshTickets) {
    GameData* data = getGameData();
    mPop.lvUpLevel = data != nullptr ? data->getLevel() : 0;
    if (refreshTickets) setTicketUI();
    // Follows the picture and not the call. A flag set without a picture to close would hold up
    // actFinishChecks for good.
    mPop.lvUpOpen = hasResultPopup(POPUP_LEVEL_UP);
    showResultPopup(POPUP_LEVEL_UP, true);
    playSound(SND_LEVEL_UP);
}

void SceneField::closeLevelUpPop() {
    mPop.lvUpOpen = false;
    showResultPopup(POPUP_LEVEL_UP, false);
}

void SceneField::openTrophyPop(int group, int id) {
    mPop.trophyGroup = group;
    mPop.trophyID = id;
    mPop.trophyOpen = hasResultPopup(POPUP_TROPHY);
    showResultPopup(POPUP_TROPHY, true);
    playSound(SND_TROPHY_GET);
    // The trophy is reported to the host even when there is no popup picture to show it.
    int index = Trophy::getTrophyIndex(group, id);
    sendHost(kChannelTrophy, &index, 1);
}

void SceneField::closeTrophyPop() {
    mPop.trophyOpen = false;
    showResultPopup(POPUP_TROPHY, false);
}

void SceneField::openFieldClearPop(int) {
    mPop.fieldClearOpen = hasResultPopup(POPUP_FIELD_CLEAR);
    showResultPopup(POPUP_FIELD_CLEAR, true);
}

void SceneField::closeFieldClearPop() {
    mPop.fieldClearOpen = false;
    showResultPopup(POPUP_FIELD_CLEAR, false);
}

void SceneField::openGameReviewPop() {
    // Reset on opening, so that an answer from an earlier popup cannot earn the reward.
    mPop.reviewFollowed = false;
    mPop.reviewOpen = hasResultPopup(POPUP_REVIEW);
    showResultPopup(POPUP_REVIEW, true);
}

void SceneField::closeGameReviewPop() {
    mPop.reviewOpen = false;
    showResultPopup(POPUP_REVIEW, false);
    if (!mPop.reviewFollowed) return;
    // Cleared before the mails go out, so that closing the popup a second time does not send them
    // again.
    mPop.reviewFollowed = false;
    // Two tickets and one dia, as the popup offers.
    if (GameData* data = getGameData()) {
        data->addMail(12, 2, 0, 2, 0);
        data->addMail(12, 0, 0, 1, 0);
        setSendMailOpenPop(12);
    }
}

// ---------------------------------------------------------------- mission checks

void SceneField::failMission(int reason, int value) {
    mMissionState = 2;
    mMissionFailRsnIndex = reason;
    mMissionFailValue = value;
}

// Decides the mission on the spot, whichever hole is being played; passMission is the one that
// waits for the last hole.
void SceneField::settleMission(bool met, int reason, int value) {
    if (met)
        mMissionState = 3;
    else
        failMission(reason, value);
}

// A condition met: the mission is cleared on its last hole and goes on before it.
void SceneField::passMission() {
    const int hole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    if (hole >= mEndHole) mMissionState = 3;
}

// Judges the shot against the score condition first and then the mission type, and returns whether
// the hole is over. Depending on the type the mission is decided by a single shot, at the holing,
// at the end of a hole or on the last hole only.
bool SceneField::chkMissionState(HoleResult* hole, bool holed, bool addShot) {
    const MISSION_DATA_* m = mMISSION_DATA;
    if (m == nullptr || hole == nullptr) return checkResult(hole, holed, addShot);
    const int cond = m->scoreCond;
    bool ended = false;
    // Condition 'c' plays without a stroke limit: the hole goes on past twice par and only holing
    // out, or an end of the mission, stops it.
    if (cond != 'c') {
        ended = checkResult(hole, holed, addShot);
        // Over without the ball in the cup can only mean that the stroke limit was reached.
        const bool doublePar = ended && !holed;
        if (cond == 'b') {
            // Only a hole-in-one passes: the second stroke already fails the mission, before the
            // ball is holed.
            if (hole->getShots() > 1) failMission(-3, 1);
        } else if (cond == 'd') {
            if (doublePar) failMission(-1, 0);
        } else if (cond != kScoreCondAny && cond != 'a') {
            // A plain number is the highest score allowed per hole: with 0, a bogey (+1) fails and
            // par passes.
            if (holed && hole->getScore() > cond) failMission(-2, cond);
        }
    } else if (holed) {
        ended = checkResult(hole, true, addShot);
    } else if (addShot) {
        hole->addShots(1);
    }
    // A failed score condition stands; the type check below could otherwise replace its reason or
    // set the mission to cleared.
    if (mMissionState != 1) return ended;

    const int roundHole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    const ShotData* last = hole->getLastShotData();
    const int target = m->target, param = m->param;
    const int score = hole->getScore();
    switch (mMissionType) {
        case MISSION_LONGEST_SHOT: {
            const float d = last != nullptr ? last->flyDistance : 0.f;
            // Kept in tenths, so 253.4 becomes 2534; getMissionStarValue divides by 10 again.
            mMissionValue = static_cast<int>(std::lround(d * 10.f));
            // Settles with this one shot, whether the hole is over or not.
            settleMission(d >= static_cast<float>(target), 0, target);
            break;
        }
        case MISSION_HOLE_OUT:
        case MISSION_PUTT_OUT:
            // One shot decides here as well. With param above 0 it is enough to stop within that
            // distance of the cup, and the failure text then names the distance; otherwise the
            // ball has to go in.
            settleMission(
                holed || (param > 0 && last != nullptr && last->cupDistance <= static_cast<float>(param)),
                param > 0 ? 1 : 0, param);
            break;
        case MISSION_TIME_LIMIT:
            // The time goes first, so a ball holed too late still fails.
            if (hole->getTimes() > static_cast<float>(target))
                failMission(0, target);
            else if (holed)
                mMissionState = 3;
            break;
        case MISSION_HIT_OBJECTS:
            if (holed) settleMission(chkObjectHit(target, param), param < 1 ? 1 : 0, param);
            break;
        case MISSION_KO_OBJECTS:
            if (holed) settleMission(chkObjectKO(target, param), 0, param);
            break;
        case MISSION_COURSE_SCORE:
            // Called after each hole, but chkMissionScoreField decides nothing before the last
            // one.
            if (ended) chkMissionScoreField(getFieldScores(mFieldResult, 0, mEndHole), target, roundHole);
            break;
        case MISSION_SUB_ONLY_A:
        case MISSION_SUB_ONLY_B:
            // Decided by chkMissionSubState alone.
            break;
        case MISSION_NO_PUTT:
        case MISSION_ONE_CLUB_NO_PUTT:
            // Holing out with the putter fails at once; any other end of the hole is judged by its
            // score.
            if (holed && isPutt(last))
                failMission(1, 0);
            else if (ended)
                chkMissionScoreEachHole(score, target, roundHole);
            break;
        case MISSION_LAND_ON:
            if (holed) chkOnGround(hole, target, roundHole);
            break;
        case MISSION_NO_LAND_ON:
            if (holed) chkNoOnGround(hole, target, roundHole, true);
            break;
        case MISSION_BOSS:
            if (holed) {
                // Holing out settles it through the flag. Otherwise the mission fails once param
                // strokes are used up, without waiting for the stroke limit of the hole.
                settleMission(mIsMissionFlag, 0, 0);
            } else if (hole->getShots() >= param) {
                failMission(0, param);
            }
            break;
        case MISSION_HIT_NO_LAND_ON:
            if (holed) {
                if (!chkObjectHit(target, 1)) {
                    failMission(0, target);
                } else {
                    chkNoOnGround(hole, param, roundHole, false);
                    // Reason 0 is taken by the missed object above, so the reasons of
                    // chkNoOnGround move up by one.
                    if (mMissionState == 2) ++mMissionFailRsnIndex;
                }
            }
            break;
        case MISSION_DRIVE_DISTANCE:
            if (ended) {
                // Only the tee shot counts for the distance (param); the score then has to meet
                // target as well. A missing shot counts as 0.
                const ShotData* first = hole->getShotData(0);
                const float d = first != nullptr ? first->flyDistance : 0.f;
                mMissionValue = static_cast<int>(std::lround(d * 10.f));
                if (d < static_cast<float>(param))
                    failMission(1, param);
                else
                    chkMissionScoreEachHole(score, target, roundHole);
            }
            break;
        case MISSION_ALTERNATE_SCORE:
            // Odd hole numbers are judged by param and even ones by target: index 0 is hole 1 and
            // uses param, index 1 is hole 2 and uses target.
            if (ended) chkMissionScoreEachHole(score, (roundHole + 1) % 2 == 1 ? param : target, roundHole);
            break;
        default:
            if (mMissionType < MISSION_SCORE_ONLY && ended) chkMissionScoreEachHole(score, target, roundHole);
            break;
    }
    return ended;
}

void SceneField::chkMissionScoreEachHole(int score, int target, int hole) {
    // With target 0, a birdie (-1) passes the usual "at most" but fails the exact match.
    const bool met = mMISSION_DATA != nullptr && mMISSION_DATA->scoreCond == kScoreCondAny ? score == target
                                                                                           : score <= target;
    mMissionFailValue = target;
    if (!met)
        failMission(0, target);
    else if (hole >= mEndHole)
        mMissionState = 3;
}

void SceneField::chkMissionScoreField(int total, int target, int hole) {
    // The total is not final before the last hole, so an interim total neither fails nor clears.
    if (hole < mEndHole) return;
    const bool met = mMISSION_DATA != nullptr && mMISSION_DATA->scoreCond == kScoreCondAny ? total == target
                                                                                           : total <= target;
    if (met)
        mMissionState = 3;
    else
        failMission(0, target);
}

// Checks one of the two extra conditions after a shot. Failing takes effect at once; meeting it
// goes through passMission and clears only on the last hole. A negative kind means that there is
// no condition in this slot.
void SceneField::chkMissionSubState(int index, HoleResult* hole, bool, bool holeEnded) {
    const MISSION_DATA_* m = mMISSION_DATA;
    if (m == nullptr || hole == nullptr || mMissionState == 2) return;
    const int kind = index == 0 ? m->subKind0 : m->subKind1;
    if (kind < 0) return;
    // The first slot shares target and param with the mission type; the second has fields of its
    // own.
    const int t = index == 0 ? m->target : m->target2;
    const int p = index == 0 ? m->param : m->param2;
    const int n = hole->getCntShotDatas();
    const int reason = 10 + index;  // sub-condition failures read the sub-condition's text
    int lo = 0, hi = 0;
    rangeOf(t, lo, hi);
    auto shot = [&](int i) { return hole->getShotData(i); };
    switch (kind) {
        case 0:  // shots at most t
            if (hole->getShots() > t)
                failMission(reason, t);
            else if (holeEnded)
                passMission();
            break;
        case 1:    // longest flight at least t
        case 2: {  // a shot with club p at least t
            float best = 0.f;
            for (int i = 0; i < n; ++i) {
                const ShotData* s = shot(i);
                if (s == nullptr || isPutt(s)) continue;
                if (kind == 2 && !clubMatches(s, p)) continue;
                best = std::max(best, s->flyDistance);
            }
            // Keeps the longest flight over the holes so far in tenths for the stars, while the
            // condition below is judged on this hole's shots alone.
            mMissionValue = std::max(mMissionValue, static_cast<int>(std::lround(best * 10.f)));
            if (!holeEnded) break;
            if (best >= static_cast<float>(t))
                passMission();
            else
                failMission(reason, t);
            break;
        }
        case 3: {  // putts at most t
            int putts = 0;
            for (int i = 0; i < n; ++i) putts += isPutt(shot(i)) ? 1 : 0;
            if (putts > t)
                failMission(reason, t);
            else if (holeEnded)
                passMission();
            break;
        }
        case 4: {
            const ShotData* s = hole->getLastShotData();
            // With -2 no shot may leave the range: the first one outside fails the mission and
            // only the end of the hole passes. Putts are exempt.
            if (p == -2) {
                if (s != nullptr && !isPutt(s) && !inRange(s->accuracy, lo, hi))
                    failMission(reason, t);
                else if (holeEnded)
                    passMission();
            } else if (s != nullptr && !isPutt(s) && clubMatches(s, p) && inRange(s->accuracy, lo, hi)) {
                passMission();
            } else if (holeEnded) {
                failMission(reason, t);
            }
            break;
        }
        case 5:
        case 6:
        case 7: {
            int inside = 0;
            bool nth = false;
            int count = 0;
            for (int i = 0; i < n; ++i) {
                const ShotData* s = shot(i);
                if (s == nullptr || isPutt(s)) continue;
                const bool ok = inRange(s->accuracy, lo, hi);
                if (kind == 6 && !clubMatches(s, p)) continue;
                if (ok) ++inside;
                // With p at 0 or below, one particular shot has to be in range, counted from 0
                // without putts: 0 is the first shot, -2 the third.
                if (kind == 7 && p <= 0 && count == -p) nth = ok;
                ++count;
            }
            // One good shot with the club is enough, so this need not wait for the end of the
            // hole.
            if (kind == 6 && inside > 0) {
                passMission();
                break;
            }
            if (!holeEnded) break;
            // Kind 5, and kind 7 with p above 0, need at least p shots in range. Kind 6 can only
            // have missed by now, as a hit left above.
            const bool ok = kind == 5 ? inside >= p : (kind == 6 ? false : (p > 0 ? inside >= p : nth));
            if (ok)
                passMission();
            else
                failMission(reason, t);
            break;
        }
        case 8: {  // a shot ending on the green or in the cup within t of the cup
            const ShotData* s = hole->getLastShotData();
            const bool onGreen =
                s != nullptr && (s->lieAfter == Player::LIE_GREEN || s->lieAfter == Player::LIE_CUP);
            if (onGreen && s->cupDistance <= static_cast<float>(t))
                passMission();
            else if (onGreen || holeEnded)
                failMission(reason, t);
            break;
        }
        case 9: {  // shots to the green, penalties twice
            int count = 0;
            bool reached = false;
            for (int i = 0; i < n && !reached; ++i) {
                const ShotData* s = shot(i);
                if (s == nullptr || isPutt(s)) continue;
                // A shot into a hazard or out of bounds costs 2: fairway, hazard, green adds up to
                // 1 + 2 + 1 = 4. Putts are not counted, and neither is anything after the green is
                // reached.
                count += (s->lieAfter == Player::LIE_HAZARD || s->lieAfter == Player::LIE_OB) ? 2 : 1;
                reached = s->lieAfter == Player::LIE_GREEN || s->lieAfter == Player::LIE_CUP;
            }
            if (count > t)
                failMission(reason, t);
            else if (reached || holeEnded)
                passMission();
            break;
        }
        default:
            break;
    }
}

void SceneField::chkMissionStateTime(float holeTime) {
    if (mMissionState != 1 || mMissionType != MISSION_TIME_LIMIT || mMISSION_DATA == nullptr) return;
    // Exactly the limit is still in time.
    if (holeTime <= static_cast<float>(mMISSION_DATA->target)) return;
    failMission(0, mMISSION_DATA->target);
    mIsMissionTimeOut = true;
    // With the ball at rest nothing else would end the mission: it ends here, two seconds into
    // the wait. A ball still moving ends it when it stops (checkResult).
    if (mCurState->mState <= STATE_CLUB_DRAG || mCurState->mState == STATE_BALL_STOP) {
        setBallState(STATE_MISSION_FINISH, true);
        // A failed mission waits 3 seconds in actSceneStateMissionFinish, so starting at 2 leaves
        // one.
        mCurState->mTimeSubState = 2.0;
    }
}

// ---------------------------------------------------------------- stars and the mission result

float SceneField::getMissionStarValue(bool& higherIsBetter) {
    higherIsBetter = false;
    const int kind = mMISSION_DATA != nullptr ? mMISSION_DATA->starKind : -1;
    const int hole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    HoleResult* h = getHoleResult();
    switch (kind) {
        case 0:
            higherIsBetter = true;
            // mMissionValue is in tenths, so 2534 gives back 253.4.
            return static_cast<float>(mMissionValue) / 10.f;
        case 1:
            return h != nullptr ? h->getTimes() : 0.f;
        case 2:
            return getFieldTimes(mFieldResult, 0, hole);
        case 3:
            return h != nullptr ? static_cast<float>(h->getScore()) : 0.f;
        case 4:
            return static_cast<float>(getFieldScores(mFieldResult, 0, hole));
        case 5:
            return static_cast<float>(hole + 1);
        case 6:
            return static_cast<float>(getFieldScoreGap());
        case 8:
            return h != nullptr ? static_cast<float>(h->getShots()) : 0.f;
        default:
            return 0.f;
    }
}

// Grades a cleared mission with 1 to 3 stars, never 0. Upward, with star2 at 200 and star3 at 250,
// a flight of 230.4 earns 2; downward, with limits of 5 and 4, four strokes earn 3.
int SceneField::chkMissionStar() {
    bool higher = false;
    const float v = 10.f * getMissionStarValue(higher);
    const float a = mMISSION_DATA != nullptr ? 10.f * static_cast<float>(mMISSION_DATA->star2) : 0.f;
    const float b = mMISSION_DATA != nullptr ? 10.f * static_cast<float>(mMISSION_DATA->star3) : 0.f;
    int stars = 1;
    if (higher)
        stars = v >= b ? 3 : (v >= a ? 2 : 1);
    else
        stars = v <= b ? 3 : (v <= a ? 2 : 1);
    // Stored in tenths again, so a distance keeps its value: 2534 becomes 253.4 and then 2534.
    mMissionValue = static_cast<int>(std::lround(v));
    mMissionStar = stars;
    return stars;
}

int SceneField::getMissionOKExp() {
    // On field 2 a mission is worth 2 * 10 + 80 = 100 and a boss twice that, 200.
    return mMissionType == MISSION_BOSS ? mFieldID * 20 + 160 : mFieldID * 10 + 80;
}

// Serves two purposes: while the mission runs it shows its information for a while; once decided
// it pays out or names the failure. The rewards are given right here, so opening it twice for one
// clear would pay twice.
void SceneField::openMissionResult(bool zoom) {
    ++mCntMissionResultOpen;
    // The counter is static and takes in the information openings too; each seventh opening sends
    // the cue.
    if (mCntMissionResultOpen % 7 == 0) sendAdCue();
    mPop.missionResultOpen = true;
    mResult.missionText.setString("");
    if (mMissionState == 1) {
        mCurState->mTimeSubState = 0.0;  // the mission information, closed after 3 s
        openMissionResultUI(zoom);
        return;
    }
    // Cleared here so that only the follow-ups of this result are queued below; a failure leaves
    // it at 0.
    sHoleFinishChk = 0;
    GameData* data = getGameData();
    if (mMissionState == 3) {
        const int stars = chkMissionStar();
        sHoleFinishChk |= 4;
        setObjKOItems();
        // Read before this clear is stored below, since the full experience, the reward mail and
        // the popups depend on it being the first.
        const bool before =
            data != nullptr && data->isMissionState(mFieldID, mMissionID, Mission::STATE_CLEAR);
        int exp = getMissionOKExp();
        // A repeated clear earns a fifth: on field 0, 80 becomes 16.
        if (before) exp /= 5;
        exp = std::max(1, exp);
        if (data != nullptr) {
            data->addExp(exp);
            sHoleFinishChk |= 1;
            data->setMissionStar(mFieldID, mMissionID, stars);
            if (!before && mMISSION_DATA != nullptr) {
                data->addMail(3, mMISSION_DATA->rwdKind, mMISSION_DATA->rwdID,
                              MissionData::getRWDValue(mMISSION_DATA), mFieldID + 256 * mMissionID);
                // The reward mail goes out on the first clear only.
                setSendMailOpenPop(3);
                mResult.missionText.setString(
                    FieldTexts::get(FieldTexts::TXT_MISSION_ITEM, TextTables::getLanguage()));
                // Clearing the last mission of field 0 for the first time also gives the field
                // reward, and bit 16 queues its popup.
                if (mFieldID == 0 && mMissionID == MissionData::getCntMission(0)) {
                    MissionData::rwdItemFieldClear(0, data);
                    sHoleFinishChk |= 16;
                }
                // Bit 32 queues the review popup, after the first clear of this one mission.
                if (mFieldID == 0 && mMissionID == 3) sHoleFinishChk |= 32;
            } else {
                mResult.missionText.setString(
                    FieldTexts::get(FieldTexts::TXT_MISSION_COMPLETE, TextTables::getLanguage()));
            }
            // One ticket for a cleared mission, shown rising "+1".
            addTicket(1);
            useTicket(nullptr, 0, false);
        }
        playSound(SND_MISSION_OK);
        missionLog(mFieldID, mMissionID, 1);
    } else {
        mResult.missionText.setString(
            MissionData::getMissionFailRsn(mMISSION_DATA, mMissionFailRsnIndex, mMissionFailValue));
        playSound(SND_MISSION_FAIL);
        sendGATEvent_mission(mFieldID, mMissionID, "fail");
        missionLog(mFieldID, mMissionID, 2);
    }
    // These missions may be decided before the hole is over, so there is no hole score to show as
    // an icon.
    const bool set2 = mMissionType == MISSION_LONGEST_SHOT || mMissionType == MISSION_HOLE_OUT ||
                      mMissionType == MISSION_PUTT_OUT || mMissionType == MISSION_BOSS;
    mResult.missionBtnSet = set2 ? 2 : 1;
    mResult.missionHoleIcon = !set2 && !mIsMissionTimeOut;
    // Also plays the score sound, on top of the mission sound above.
    if (mResult.missionHoleIcon) setIconHoleScore(mSpriteMissionHoleScoreIcon, getHoleScore(), 0.75f);
    openMissionResultUI(zoom);
}

void SceneField::closeMissionResult() {
    mPop.missionResultOpen = false;
    mResult.missionHoleIcon = false;
    closeMissionResultUI();
}

void SceneField::actSceneStateMissionFinish() {
    if (mPop.missionResultOpen) return;
    if (mCurState->mTimeSubState >= 103.0) {
        openMissionResult(false);
        return;
    }
    const bool holeInOneSign = mSpriteGroundBallHIOBG != nullptr && mSpriteGroundBallHIOBG->isVisible();
    // A clear is shown after one second; a failure, or a clear with the hole-in-one sign still up,
    // gets three.
    const double wait = mMissionState == 3 && !holeInOneSign ? 1.0 : 3.0;
    // 103 marks the wait as over, and the result opens on the next call. The mark lies far beyond
    // either wait, so the two cannot be mixed up.
    if (mCurState->mTimeSubState >= wait) mCurState->mTimeSubState = 103.0;
}

// While the mission result is shown the round stands still; true then.
bool SceneField::actMissionResult() {
    // With the hole result open as well, actHoleResult does the work, so this steps back.
    if (!mPop.missionResultOpen || mPop.holeResultOpen) return false;
    if (mMissionState == 1) {
        mCurState->mTimeSubState += SceneData::DURATION;
        if (mCurState->mTimeSubState > 3.0) closeMissionResult();
    } else if (mMissionState == 3) {
        // Only a cleared mission has follow-ups to work off.
        actFinishChecks();
    }
    return true;
}

// ---------------------------------------------------------------- test operations

void SceneField::testSetScore(HoleResult* hole, bool finish) {
    if (hole == nullptr) return;
    hole->setScore(getHoleScore(hole));
    if (finish) setBallState(STATE_HOLE_FINISH, true);
}

void SceneField::testFinishHole() {
    HoleResult* h = getHoleResult();
    if (h == nullptr) return;
    // In a state before the hit the coming stroke is not yet counted, so one is added; with no
    // strokes at all getHoleScore would give 0.
    if (mCurState->mState < STATE_HIT_PAUSE) h->addShots(1);
    testSetScore(h, true);
    mCurState->mTimeSubState = 150.0;
}

void SceneField::testFinishField() {
    if (mFieldResult == nullptr) return;
    // Jumps to the last hole of the round before asking for the finish check, which then sees the
    // round at its end.
    mFieldResult->setIndexHole(std::max(0, mEndHole), true);
    mCurState->mTimeSubState = 200.0;
    chkFinishHole();
}

void SceneField::testFinishMission(bool ok) {
    if (mFieldGubun != 1) return;
    // Set before the state change, as the mission finish takes its waiting time and its result
    // from it.
    mMissionState = ok ? 3 : 2;
    setBallState(STATE_MISSION_FINISH, true);
}
