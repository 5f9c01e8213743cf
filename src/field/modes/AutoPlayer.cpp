#include "field/modes/AutoPlayer.h"

#include <cmath>

#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/ClubTables.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/SceneData.h"
#include "scene/SceneManager.h"

namespace {

constexpr int kChecksDone = 0x1000000;
// Frames a follow-up popup is looked at before it is closed, and between two tries.
constexpr long long kPopupReadFrames = 150;
constexpr long long kPopupRepeatFrames = 60;

// The round's aim guide from where the ball lies now.
class RoundGuide : public ShotGuide {
  public:
    RoundGuide(BallDirectGuide* guide, float x, float y) : mGuide(guide), mX(x), mY(y) {}
    float landingDistance(int club, float rate, bool flip) const override {
        if (mGuide == nullptr) return 0.f;
        eng::Vec2 landing;
        return mGuide->getLandingPoint(landing, eng::Vec2(mX, mY + 1.f), club, rate, flip);
    }
    bool isPenalty(float distance, bool flip) const override {
        float x = flip ? mX - distance : mX + distance;
        if (x < 0.f || x > SceneField::mHoleInfo.holeLength) return true;
        return Field::isHazardOROBPos(x);
    }

  private:
    BallDirectGuide* mGuide;
    float mX, mY;
};

// Pressing now leaves the gauge nearer the target than pressing after one more frame.
bool stopNow(float value, float next, float target) {
    return std::fabs(value - target) <= std::fabs(next - target);
}

}  // namespace

AutoPlayer::AutoPlayer(const Options& options) : AutoPlayer(options, nullptr) {}

AutoPlayer::AutoPlayer(const Options& options, ShotRandom* random)
    : mOptions(options), mPlanner(options.skill), mRandom(random != nullptr ? random : &mDefaultRandom) {
    if (mOptions.firstHole < 0) mOptions.firstHole = 0;
    if (mOptions.lastHole > SceneField::CNT_HOLE - 1) mOptions.lastHole = SceneField::CNT_HOLE - 1;
    if (mOptions.lastHole < mOptions.firstHole) mOptions.lastHole = mOptions.firstHole;
}

void AutoPlayer::stop(const std::string& reason, bool complete) {
    if (mFinished) return;
    mFinished = true;
    mComplete = complete;
    mStopReason = reason;
    mWaitingTicket = false;
}

int AutoPlayer::totalStrokes() const {
    int n = 0;
    for (const Hole& h : mHoles) n += h.strokes;
    return n;
}

int AutoPlayer::totalPar() const {
    int n = 0;
    for (const Hole& h : mHoles) n += h.par;
    return n;
}

int AutoPlayer::totalScore() const {
    int n = 0;
    for (const Hole& h : mHoles) n += h.score;
    return n;
}

// ---------------------------------------------------------------- per frame

void AutoPlayer::update(SceneBase* scene) {
    if (mFinished) return;
    ++mFrames;
    auto* round = scene != nullptr && scene->getSceneID() == SceneManager::SCENE_FIELD
                      ? dynamic_cast<SceneField*>(scene)
                      : nullptr;
    if (mLeaving) {
        // The main-menu button was pressed: done once the round has gone.
        if (round == nullptr || ++mWaitFrames > mOptions.openFrameLimit) stop("", true);
        return;
    }
    if (round == nullptr || SceneField::mCurPlayer == nullptr || SceneField::mFieldResult == nullptr) {
        if (++mWaitFrames > mOptions.openFrameLimit)
            stop(mStarted ? "the round closed" : "the round did not open", false);
        return;
    }
    mWaitFrames = 0;
    const int state = round->getRoundState();
    const int roundHole = SceneField::mFieldResult->getIndexHole();

    if (!mStarted) {
        // A course record saved mid-round reopens at its hole; the first hole needs the restart.
        if (roundHole != mOptions.firstHole) {
            if (state == SceneField::STATE_AIM && mOptions.firstHole == 0) {
                if (!pressRestart(round)) stop("no ticket to restart the course at hole 1", false);
            } else if (state == SceneField::STATE_AIM) {
                stop("the round opened at hole " + std::to_string(roundHole + 1), false);
            }
            return;
        }
        mStarted = true;
    }
    if (roundHole != mCurrentHole) {
        mCurrentHole = roundHole;
        mHoleFrames = 0;
        mHoleRecorded = false;
        mPlanned = false;
        mHole = Hole();
        mHole.roundHole = roundHole;
        mResultFrames = 0;
        mLastShotX = -1e9f;
        mPenalties = 0;
    }
    if (++mHoleFrames > mOptions.holeFrameLimit) {
        stop("hole " + std::to_string(roundHole + 1) + " did not finish (round state " +
                 std::to_string(state) + ")",
             false);
        return;
    }

    switch (state) {
        case SceneField::STATE_AIM:
            aim(round);
            break;
        case SceneField::STATE_GAUGE_POWER:
            gaugePower(round);
            break;
        case SceneField::STATE_GAUGE_ACCURACY:
            gaugeAccuracy(round);
            break;
        case SceneField::STATE_HOLE_RESULT:
            holeResult(round);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- the shot

void AutoPlayer::aim(SceneField* round) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned) {
        ShotSituation s;
        s.lie = p->groundState;
        s.distance = std::fabs(SceneField::mHoleInfo.cupX - round->getBallX());
        s.cupHeight = SceneField::mHoleInfo.cupY - round->getBallY();
        s.flip = round->isFlipGolfer();
        s.club = p->club;  // the round's own choice
        s.powerBonus = round->getItemEffectPower(p, p->club);
        s.caddie = p->gameData != nullptr ? p->gameData->getUseCaddieID() : 0;
        // Back on the spot of the last shot after a penalty: that shot went out of bounds.
        const bool penalty = p->prevGroundState == Player::LIE_OB || p->prevGroundState == Player::LIE_HAZARD;
        if (penalty && std::fabs(round->getBallX() - mLastShotX) < 1.f)
            ++mPenalties;
        else
            mPenalties = 0;
        s.penalties = mPenalties;
        mLastShotX = round->getBallX();
        const RoundGuide guide(SceneField::mBallDirectGuide, round->getBallX(), round->getBallY());
        mPlan = mPlanner.plan(s, guide, *mRandom);
        if (mPlan.club != p->club) pickClub(round, mPlan.club);
        mPending = Shot();
        mPending.club = p->club;
        mPending.lie = p->groundState;
        mPending.distance = s.distance / Box2DManager::PTM;
        mPending.planPower = mPlan.power;
        mPending.planAccuracy = mPlan.accuracy * ShotPlanner::GAUGE_POINTS;
        if (!p->isPutter()) {
            const float rate = mPlan.power * (1.f + static_cast<float>(s.powerBonus)) *
                               ShotPlanner::caddieFactor(mPlan.club, s.caddie);
            mPending.planLanding = guide.landingDistance(mPlan.club, rate, s.flip) / Box2DManager::PTM;
        }
        mPlanned = true;
    }
    pressShotButton(round, 0);
}

void AutoPlayer::gaugePower(SceneField* round) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned) return;  // a gauge this player did not start
    const float step = SceneField::mAddGauge * (p->isPutter() ? 0.0125f : SceneData::DURATION);
    const float next = std::min(1.f, p->power + step);
    if (!stopNow(p->power, next, mPlan.power)) return;
    mPending.power = p->power;
    if (round->getCtrlMode() == 0) {
        // One-stage control: the release fixes the power and swings.
        mPending.accuracy = 0.f;
        recordShot(round);
        pressShotButton(round, 2);
    } else {
        pressShotButton(round, 0);
    }
}

void AutoPlayer::gaugeAccuracy(SceneField* round) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned) return;
    const float next = p->accuracy + SceneField::mAddGauge * SceneData::DURATION;
    if (!stopNow(p->accuracy, next, mPlan.accuracy)) return;
    mPending.accuracy = p->accuracy * ShotPlanner::GAUGE_POINTS;
    recordShot(round);
    pressShotButton(round, 0);
}

void AutoPlayer::recordShot(SceneField*) {
    mHole.shots.push_back(mPending);
    mPlanned = false;
}

// ---------------------------------------------------------------- the hole result

void AutoPlayer::holeResult(SceneField* round) {
    if (SceneField::sHoleFinishChk != kChecksDone) {
        // The follow-up checks run, one a frame; a popup they open (level up, trophy, course
        // clear) holds them until it is closed, which the back key does.
        if (++mResultFrames >= kPopupReadFrames) {
            mResultFrames = kPopupReadFrames - kPopupRepeatFrames;
            pressBack();
        }
        return;
    }
    mResultFrames = 0;
    if (!mHoleRecorded) {
        mHoleRecorded = true;
        HoleResult* h = round->getHoleResult();
        mHole.courseHole = SceneField::mHoleInfo.holeIndex;
        if (h != nullptr) {
            mHole.par = h->getPar();
            mHole.strokes = h->getShots();
            mHole.score = h->getScore();
            mHole.doublePar = h->isDoublePar();
            mHole.seconds = h->getTimes();
        }
        mHole.holed = SceneField::mCurPlayer->groundState == Player::LIE_CUP;
        mHoles.push_back(mHole);
        if (mOnHole) mOnHole(mHoles.back());
    }
    if (mCurrentHole >= mOptions.lastHole) {
        pressMain(round);
        return;
    }
    const bool pressed = pressNextHole(round);
    if (!pressed && !mWaitingTicket) ++mTicketWaits;
    mWaitingTicket = !pressed;
}

// ---------------------------------------------------------------- the finger

void AutoPlayer::pressShotButton(SceneField* round, int phase) {
    round->setCtrlShot(phase);
}

void AutoPlayer::pickClub(SceneField* round, int club) {
    // Where a drag of the club list ends.
    round->setClubIndex(club, false);
}

void AutoPlayer::pressBack() {
    if (eng::Director* d = eng::Director::getInstance()) d->handleKeyBack();
}

bool AutoPlayer::pressNextHole(SceneField* round) {
    return round->useTicket(SceneField::STATE_NEXT_HOLE);
}

bool AutoPlayer::pressRestart(SceneField* round) {
    return round->useTicket(SceneField::STATE_RESTART_FIELD);
}

void AutoPlayer::pressMain(SceneField* round) {
    mLeaving = true;
    mWaitFrames = 0;
    round->goMain(false);
}

// ---------------------------------------------------------------- names

const char* AutoPlayer::scoreName(int score, int par) {
    static const char* const kNames[10] = {
        "ostrich", "condor", "albatross",    "eagle",        "birdie",
        "par",     "bogey",  "double bogey", "triple bogey", "quadruple bogey"};
    if (par > 0 && score >= par) return "double par";
    if (score < -5) return kNames[0];
    if (score > 4) return "double par";
    return kNames[score + 5];
}

const char* AutoPlayer::clubName(int club) {
    return club >= 0 && club < ClubTables::CNT_CLUB ? ClubTables::CLUB_NAMES_EN[club] : "-";
}

const char* AutoPlayer::lieName(int lie) {
    static const char* const kLies[8] = {"tee",   "fairway", "rough", "bunker",
                                         "green", "hazard",  "cup",   "out of bounds"};
    return lie >= 0 && lie < 8 ? kLies[lie] : "-";
}
