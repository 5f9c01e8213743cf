// Clubs, the power and accuracy gauges, the shot's rates and type, the hit and the spin.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "data/ShotData.h"
#include "data/Sound.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/ClubTables.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "sprite/SpriteManager.h"

namespace {
// Gives -1 without a player or game data, so the tests for caddie 1 and caddie 2 in this file fail
// instead of reading a null pointer.
int caddieOf(const Player* p) {
    return p != nullptr && p->gameData != nullptr ? p->gameData->getUseCaddieID() : -1;
}
}  // namespace

// ---------------------------------------------------------------- bonuses

float SceneField::getItemEffectPower(Player* p, int) {
    // The result is a fraction that callers add to 1, so 0 means no bonus and 0.1 means ten
    // percent more. The second argument is unnamed: whatever club is passed, the value depends on
    // the player and mFieldID alone.
    if (p == nullptr || p->gameData == nullptr) return 0.f;
    return static_cast<float>(p->gameData->getEffectPower(mFieldID));
}

float SceneField::getItemEffectAccuracy(Player* p, int) {
    if (p == nullptr || p->gameData == nullptr) return 0.f;
    return static_cast<float>(p->gameData->getEffectAccuracy(mFieldID));
}

float SceneField::getItemEffectSpin(Player* p, int) {
    if (p == nullptr || p->gameData == nullptr) return 0.f;
    return static_cast<float>(p->gameData->getEffectSpin(mFieldID));
}

// Widening factor of the sweet zone: a bonus of 0.1 gives 1.5. getRateAccuracy scores with it and
// setGaugeAccuracyInfo draws with it, so a change here moves both together.
float SceneField::getScaleGaueAccMid(Player* p) {
    return 1.f + 5.f * getItemEffectAccuracy(p, -1);
}

// ---------------------------------------------------------------- distances

float SceneField::getHoleDstMeter() {
    // Horizontal distance only, in metres; a cup far above or below the ball counts no further
    // away.
    return std::fabs(mHoleInfo.cupX - getBallX()) / Box2DManager::PTM;
}

// Always writes metres with the bonus worked in. The return value says only whether a power bonus
// applies, not whether the lookup succeeded.
bool SceneField::getMaxDstClub(int club, double& metres) {
    const double bonus = getItemEffectPower(mCurPlayer, club);
    metres = ClubTables::getMaxDistance(club, bonus);
    return bonus > 0.0;
}

// Club 0 is considered only on the tee, club 1 elsewhere, as in selectClub. The result is in field
// units, not metres.
float SceneField::getMaxDst() {
    double m = 0.0;
    const bool onTee = mCurPlayer != nullptr && mCurPlayer->groundState == Player::LIE_TEE;
    getMaxDstClub(onTee ? 0 : 1, m);
    return static_cast<float>(m * Box2DManager::PTM);
}

void SceneField::setGaugeDstInfo(int club) {
    double m = 0.0;
    getMaxDstClub(club, m);
    setNoticeDst(true, static_cast<float>(m * Box2DManager::PTM));
    setTxtAddDst(club);
}

// Stores the rate for a distance in field units, capped at 1. Passing false, or a distance of 0,
// keeps the previous rate rather than clearing it.
void SceneField::setNoticeDst(bool on, float x) {
    if (on && x > 0.f) sRateShotNoticeDST = std::min(getRateNoticeDstHolecup(x), 1.f);
}

// ---------------------------------------------------------------- club choice

int SceneField::selectClub() {
    const int d = static_cast<int>(getHoleDstMeter());
    const int lowest = mCurPlayer != nullptr && mCurPlayer->groundState == Player::LIE_TEE ? 0 : 1;
    // Walks down from club 10 and takes the first that reaches the hole with 5% to spare: a club
    // good for 100 m is accepted up to 105 m. If none reaches, the lowest allowed index is
    // returned.
    for (int c = 10; c > lowest; --c) {
        double m = 0.0;
        getMaxDstClub(c, m);
        if (m * 1.05 >= d) return c;
    }
    return lowest;
}

// Raises the index while the guide's landing point falls short of half the club's full distance,
// as when something stops the ball early. With a full distance of 2000 field units, a landing at
// 900 moves on to the next club and one at 1000 stops the search.
int SceneField::chckClub(int club) {
    const float rate = 1.f + getItemEffectPower(mCurPlayer, club);
    const bool flip = isFlipGolfer();
    int c = std::max(0, club);
    while (c < 10) {
        double m = 0.0;
        getMaxDstClub(c, m);
        const float landing = landingDistance(c, rate, flip);
        if (m * Box2DManager::PTM / 2.0 > landing)
            ++c;
        else
            break;
    }
    return c;
}

void SceneField::setClub(bool check) {
    int c = selectClub();
    if (check) c = chckClub(c);
    setClubIndex(c, true);
}

void SceneField::setClubIndex(int club, bool animate) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    club = std::max(0, std::min(ClubTables::CLUB_PUTTER, club));
    // One-club missions swap any choice except the putter for the mission's target, provided the
    // target is a valid club below the putter. This comes after the clamp and before the
    // comparison, so a forced club that is already held makes no sound.
    if (mMissionState == 1 &&
        (mMissionType == MISSION_ONE_CLUB_NO_PUTT || mMissionType == MISSION_ONE_CLUB) &&
        club != ClubTables::CLUB_PUTTER && mMISSION_DATA != nullptr && mMISSION_DATA->target >= 0 &&
        mMISSION_DATA->target < ClubTables::CLUB_PUTTER)
        club = mMISSION_DATA->target;
    if (club != p->club) {
        p->club = club;
        playSound(SND_CHANGE_CLUB);
        mCtrlMode = getCtrlMode(club);
        if (animate) actionClubIcon();
    }
    // Runs even when the club is unchanged, because the ball may have moved and the guide and
    // gauge marks depend on more than the club.
    changeClub();
}

void SceneField::changeClub() {
    Player* p = mCurPlayer;
    if (p == nullptr || p->club < 0) return;
    // The rate is full power plus the item bonus, so the guide shows the longest shot rather than
    // the one on the gauge.
    showGuide(p->club, 1.f + getItemEffectPower(p, p->club), isFlipGolfer());
    setGaugeDstInfo(p->club);
    setGaugeAccuracyInfo(p->club);
}

// Rows are 64 apart, with club 0 at 50, so club 3 scrolls to -142. scrollClub inverts this: (50 +
// 142) / 64 = 3. Change the two together.
void SceneField::actionClubIcon() {
    if (mCurPlayer != nullptr && mCurPlayer->club >= 0) mClubScrollY = 50.f - 64.f * mCurPlayer->club;
}

void SceneField::scrollClub(float dy) {
    const bool onTee = mCurPlayer != nullptr && mCurPlayer->groundState == Player::LIE_TEE;
    // The upper limit decides whether club 0 can be reached: 70 rounds to index 0, but 6 gives 44
    // / 64 = 0.69, which rounds to 1. The lower limit of -610 gives 10.3, so club 10.
    mClubScrollY = std::max(-610.f, std::min(onTee ? 70.f : 6.f, mClubScrollY + dy));
    // No animation here, since actionClubIcon would snap the list to a row in the middle of a
    // drag.
    setClubIndex(static_cast<int>(std::lround((50.f - mClubScrollY) / 64.f)), false);
}

void SceneField::setControlClub() {
    sClubSelect = true;
    setBallState(STATE_CLUB_DRAG, true);
}

void SceneField::endControlClub() {
    sClubSelect = false;
    setBallState(STATE_AIM, true);
}

// ---------------------------------------------------------------- shot control

bool SceneField::setCtrlShot(int phase) {
    Player* p = mCurPlayer;
    if (p == nullptr) return true;
    if (phase == 1) return mCtrlMode != 1;
    // In mode 0, phase 0 starts the gauge and phase 2 swings. In the other modes only phase 0
    // counts, and successive calls step through power, accuracy and swing.
    if (mCtrlMode == 0) {
        if (phase == 0 && mCurState->mState == STATE_AIM) {
            setBallState(STATE_GAUGE_POWER, true);
        } else if (phase == 2 && mCurState->mState == STATE_GAUGE_POWER) {
            // Zero is the centre of the accuracy gauge, so this mode has no accuracy step and
            // getRateAccuracy returns 1.
            p->accuracy = 0.f;
            setBallState(STATE_SWING, true);
        }
        return false;
    }
    if (phase != 0) return false;
    switch (mCurState->mState) {
        case STATE_AIM:
            setBallState(STATE_GAUGE_POWER, true);
            break;
        case STATE_GAUGE_POWER:
            setBallState(STATE_GAUGE_ACCURACY, true);
            break;
        case STATE_GAUGE_ACCURACY:
            setBallState(STATE_SWING, true);
            break;
        default:
            break;
    }
    return false;
}

void SceneField::touchGauge(float fraction) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (mCurState->mState == STATE_AIM) setBallState(STATE_GAUGE_POWER, true);
    // Checked again after the call above, so power is written only if the gauge state was really
    // entered.
    if (mCurState->mState != STATE_GAUGE_POWER) return;
    p->power = std::max(0.f, std::min(1.f, fraction));
    p->accuracy = p->power;
}

void SceneField::releaseGauge() {
    if (mCurPlayer == nullptr || mCurState->mState != STATE_GAUGE_POWER) return;
    mCurPlayer->accuracy = 0.f;
    setBallState(STATE_SWING, true);
}

float SceneField::getGaugePowerSpeed() {
    Player* p = mCurPlayer;
    if (p == nullptr) return 0.f;
    const int lie = p->groundState;
    float add = lie >= 0 && lie < ClubTables::CNT_LIE ? ClubTables::GAUGE_LIE_ADD[lie] : 0.f;
    // Caddie 2 cancels the extra gauge speed of rough and bunker; additions for other lies stay.
    if ((lie == Player::LIE_ROUGH || lie == Player::LIE_BUNKER) && caddieOf(p) == 2) add = 0.f;
    return ClubTables::getGaugeSpeed(p->club) + 1.2f * add;
}

void SceneField::setGaugePower(bool reset) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // Must return before the test below, because a freshly reset power of 0 would otherwise read
    // as a cancelled attempt.
    if (reset) {
        p->power = p->accuracy = 0.f;
        mAddGauge = 0.f;
        return;
    }
    if (p->power <= 0.f) {
        // Run down to nothing: the attempt is cancelled without a shot.
        p->power = p->accuracy = 0.f;
        mAddGauge = 0.f;
        setBallState(STATE_AIM, false);
        setScrollFieldLayerGolferPos(0.2f, true);
        golferPose(p, p->isPutter());
        return;
    }
    // At the top the step turns negative, so the gauge runs back down, and reaching 0 then cancels
    // the attempt.
    if (p->power > 1.f) {
        p->power = 1.f;
        mAddGauge = -getGaugePowerSpeed();
    }
    p->accuracy = p->power;
}

void SceneField::setGaugeAccuracy() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // The marker passed the limit without a tap: it is held there and the swing starts anyway, to
    // be scored from that position.
    if (p->accuracy < ACC_LIMIT) {
        p->accuracy = ACC_LIMIT;
        setBallState(STATE_SWING, true);
    }
}

// ---------------------------------------------------------------- rates

float SceneField::getRateAccuracy(Player* p) {
    if (p == nullptr) return 0.f;
    const float d = std::fabs(p->accuracy * GAUGE_LENGTH);
    // Beyond 26 gauge units a club misses outright, while a putter still gets a random 0.01 to
    // 0.03, so the putt counts as hit.
    if (d > 26.f) return p->isPutter() ? GameUtil::getRandom(1.f, 3.f) / 100.f : 0.f;
    const float m = 1.5f * getScaleGaueAccMid(p);
    const float over = d - m;
    if (over <= 0.f) return 1.f;
    // Falls in a straight line from 1 at the zone's edge to 0.5 at 26 units. With no bonus the
    // edge is 1.5, so d = 13.75 gives 1 - 12.25 * 0.5 / 24.5 = 0.75. A zone of 26 or more never
    // reaches this division.
    return 1.f - over * 0.5f / (26.f - m);
}

// Clears what the last roll left on the player, so a new launch does not start with old damping,
// contacts or slope.
void SceneField::resetRolling(Player* p) {
    if (p == nullptr) return;
    p->lastGroundY = -999.f;
    p->damping = p->groundResistance = p->greenFactor = 0.f;
    p->contactCount = 0;
    p->seenCategories = 0;
    p->lastGround = nullptr;
    p->slope = 0;
}

// Does more than compute: it also sets the ball's velocity and resets its rolling state. A
// rateAccuracy of 0 means "work it out here". The returned rate leaves out the item bonus, which
// goes into the launch force only.
float SceneField::getRatePower(Player* p, float rateAccuracy) {
    if (p == nullptr) return 0.f;
    if (rateAccuracy == 0.f) rateAccuracy = getRateAccuracy(p);
    float rate = rateAccuracy * p->power;
    // Caddie 1 adds a tenth to near-perfect club shots: power 0.8 at accuracy 1 becomes 0.88, and
    // full power goes above 1.
    if (!p->isPutter() && rateAccuracy >= 0.95f && caddieOf(p) == 1) rate *= 1.1f;
    b2Vec2 v(0.f, 0.f);
    const float power = rate * (1.f + getItemEffectPower(p, p->club));
    BallDirectGuide::computeForce(v, p->club, BallDirectGuide::getLaunchAngle(p->club), power,
                                  isFlipGolfer());
    if (p->ballBody != nullptr) p->ballBody->SetLinearVelocity(v);
    resetRolling(p);
    return rate;
}

// On a miss getRatePower is skipped, so the ball gets no velocity and the power rate stays 0. The
// shot type is marked as a miss even when withType is false.
void SceneField::setRateValueShot(bool withType) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    const float rateAccuracy = getRateAccuracy(p);
    float ratePower = 0.f;
    if (rateAccuracy <= 0.f)
        sTypeShotAcc = 1;
    else
        ratePower = getRatePower(p, rateAccuracy);
    mRateAccuracy = rateAccuracy;
    mRatePower = ratePower;
    sRateShotNoticeDST = rateAccuracy;
    setShotGaugeRate(ratePower, rateAccuracy);
    if (withType) setShotType(ratePower, rateAccuracy, true);
}

void SceneField::setShotGaugeRate(float ratePower, float rateAccuracy) {
    char text[16];
    if (mSpriteTxtPerPower != nullptr) {
        // The cast cuts off decimals, so 0.756 shows as 75%.
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(ratePower * 100.f));
        SpriteManager::changeText(mSpriteTxtPerPower, text);
    }
    if (mSpriteTxtPerAccuracy != nullptr) {
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(rateAccuracy * 100.f));
        SpriteManager::changeText(mSpriteTxtPerAccuracy, text);
    }
}

// Types run from 0 for a putt and 1 for a miss up to 4 for the best, and the narrow band is tested
// before the wide one: 0.97 gives 4, 0.92 gives 3, 0.8 gives 2. The power argument is not used.
void SceneField::setShotType(float, float rateAccuracy, bool withEffects) {
    if (mCurPlayer != nullptr && mCurPlayer->isPutter())
        sTypeShotAcc = 0;
    else if (rateAccuracy <= 0.f)
        sTypeShotAcc = 1;
    else if (rateAccuracy >= 0.95f && rateAccuracy <= 1.05f) {
        sTypeShotAcc = 4;
        if (withEffects) playShotEffectsUI();
    } else if (rateAccuracy >= 0.9f && rateAccuracy <= 1.1f)
        sTypeShotAcc = 3;
    else
        sTypeShotAcc = 2;
}

bool SceneField::setHitPower(bool fromTouch) {
    return setHitPower(mCurPlayer, mRateAccuracy, fromTouch);
}

bool SceneField::setHitPower(Player* p, float rateAccuracy, bool fromTouch) {
    if (p == nullptr) return false;
    const int prev = p->prevGroundState, lie = p->groundState;
    if ((prev == Player::LIE_OB || prev == Player::LIE_HAZARD)) p->shotLieMask |= 1ULL << prev;
    // Records the lies played from as bits; the range check keeps the shift inside 64 bits. After
    // a hazard only the hazard's own bit is added, not the present lie.
    if (prev != Player::LIE_HAZARD && lie >= 0 && lie < 64) p->shotLieMask |= 1ULL << lie;
    if (p->ballBody != nullptr) p->shotStart = p->ballBody->GetPosition();
    p->shotLie = lie;
    // Overwritten only after prev was read above, since the mask needs the older value.
    p->prevGroundState = lie;
    // The stroke is counted even when the accuracy rate is 0 and the function goes on to report a
    // miss.
    if (HoleResult* h = getHoleResult()) h->addShots(1);
    if (!fromTouch && rateAccuracy > 0.f) getRatePower(p, rateAccuracy);
    return rateAccuracy > 0.f;
}

// ---------------------------------------------------------------- spin

void SceneField::setVisibleSpinTime(bool on) {
    // Only opening is refused in a no-spin mission; closing always goes through.
    if (on && mMissionState == 1 && mMissionType == MISSION_NO_SPIN) return;
    mIsSpinTimeVisible = on;
    setVisibleSpinTimeUI(on);
}

void SceneField::setVisibleCoinTime(bool on) {
    mIsCoinTimeVisible = on;
    setVisibleCoinTimeUI(on);
    setPosCoinsForCoinTime(on);
}

void SceneField::setSpinBall(bool left) {
    Player* p = mCurPlayer;
    if (p == nullptr || p->ballBody == nullptr) return;
    // The step is added to the present spin, so taps in one direction build up and opposite taps
    // cancel. A club with a 0.2 bonus changes it by 24 each time.
    const float step = (p->isPutter() ? 3.f : 20.f) * (1.f + getItemEffectSpin(p, p->club));
    const float w = p->ballBody->GetAngularVelocity();
    p->ballBody->SetAngularVelocity(left ? w + step : w - step);
    playSound(SND_SPIN);
    actSpinTouchUI(left);
}

// ---------------------------------------------------------------- the aim guide

void SceneField::showGuide(int club, float rate, bool flip) {
    // Test rounds play without a guide; the guide's own test steps the world: never inside a step.
    if (mBallDirectGuide == nullptr || mWorld == nullptr || mWorld->IsLocked()) return;
    if (club == ClubTables::CLUB_PUTTER)
        mBallDirectGuide->setGuide_green(getBallX(), rate, flip);
    else
        mBallDirectGuide->setGuide_club(getBallX(), getBallY() + 1.f, club, rate, flip);
}

bool SceneField::isGuideBall(b2Fixture* fixture) const {
    return mBallDirectGuide != nullptr && mBallDirectGuide->isGuideBall(fixture);
}

float SceneField::landingDistance(int club, float rate, bool flip) {
    eng::Vec2 landing;
    return mBallDirectGuide->getLandingPoint(landing, eng::Vec2(getBallX(), getBallY()), club, rate, flip);
}
