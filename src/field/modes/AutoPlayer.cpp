#include "field/modes/AutoPlayer.h"

#include "field/modes/FingerTouch.h"

#include <cmath>

#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/ClubTables.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/Roulette.h"
#include "field/SceneField.h"
#include "front/GetItemPopup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"

namespace {

constexpr int kChecksDone = SceneField::FINISH_CHK_DONE;
// Frames a follow-up popup is looked at before it is closed, and between two tries.
constexpr long long kPopupReadFrames = 150;
constexpr long long kPopupRepeatFrames = 60;
// Frames after a touch ended before a press the round did not take is made again.
constexpr long long kRetryFrames = 20;
// Frames a result or popup button is looked at before it is tapped (its opening has played).
constexpr long long kButtonReadFrames = 30;
// Frames the hole result may show without the button the autoplay needs.
constexpr long long kButtonMissingFrames = 600;
// The club list scrolls twice the finger's vertical move, 64 points a club.
constexpr float kClubStepPoints = 32.f;
// The engine's id of the finger: none of the window's mouse fingers (0, 1, 20, 21), so that a
// click in the window does not take the autoplay's touch over.
constexpr int kFingerId = 30;

using FingerTouch::isShown;

eng::Node* firstShown(eng::Node* const* nodes, int count) {
    for (int i = 0; i < count; ++i)
        if (isShown(nodes[i])) return nodes[i];
    return nullptr;
}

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
    touchUp();  // no finger stays on the screen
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
    // A tap lifts the frame after it went down; a held finger waits for its release.
    if (mFinger.down && !mFinger.hold && mFrames > mFinger.downFrame) touchUp();
    auto* round = scene != nullptr && (scene->getSceneID() == SceneManager::SCENE_FIELD ||
                                       scene->getSceneID() == SceneManager::SCENE_FIELD_AI)
                      ? dynamic_cast<SceneField*>(scene)
                      : nullptr;
    if (mLeaving) {
        // The main-menu button was tapped: done once the round has gone.
        if (round == nullptr) {
            stop("", true);
        } else if (++mWaitFrames > mOptions.openFrameLimit) {
            stop("the round did not close", false);
        } else if (round->getRoundState() == SceneField::STATE_HOLE_RESULT &&
                   idleFrames() > 3 * kRetryFrames) {
            pressMain();  // the tap was not taken
        } else if (round->getRoundState() == SceneField::STATE_MISSION_FINISH &&
                   idleFrames() > 3 * kRetryFrames) {
            tap(firstShown(SceneField::mSpriteMissionBtnSelMission, 2));
        }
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
    // A held shot button whose gauge is no longer running (the press was not taken, or the
    // gauge ran back to nothing) is let go.
    if (mFinger.down && mFinger.hold && !mDrag.active && state != SceneField::STATE_GAUGE_POWER &&
        mFrames > mFinger.downFrame + 1)
        touchUp();

    if (!mStarted) {
        if (roundHole != mOptions.firstHole) {
            // A bet offered on the tee is declined before the restart is asked for.
            if (!round->isPausePopOpen() && eventPopups(round, state)) return;
            startRound(round, state, roundHole);
            return;
        }
        mStarted = true;
    }
    if (roundHole != mCurrentHole) {
        mCurrentHole = roundHole;
        mHoleFrames = 0;
        mHoleRecorded = false;
        mPlanned = false;
        mClubTried = false;
        mHole = Hole();
        mHole.roundHole = roundHole;
        mResultFrames = 0;
        mLastShotX = -1e9f;
        mPenalties = 0;
        mShotOpen = false;
        mStrokesCounted = 0;
    }
    if (mShotOpen) {
        // A ball judged out where it stopped is put back in the same frame: the lie it had
        // before is what tells.
        const Player* p = SceneField::mCurPlayer;
        const bool stopped = state == SceneField::STATE_BALL_STOP;
        mSawWater = mSawWater || state == SceneField::STATE_HAZARD || p->groundState == Player::LIE_HAZARD ||
                    (stopped && p->prevGroundState == Player::LIE_HAZARD);
        mSawOut = mSawOut || state == SceneField::STATE_FLY_OB || p->groundState == Player::LIE_OB ||
                  (stopped && p->prevGroundState == Player::LIE_OB);
    }
    // The wait for a ticket to refill is the clock's, not the hole's.
    if (!mWaitingTicket && ++mHoleFrames > mOptions.holeFrameLimit) {
        stop("hole " + std::to_string(roundHole + 1) + " did not finish (round state " +
                 std::to_string(state) + ")",
             false);
        return;
    }
    if (mDrag.active) {
        actClubDrag(round);
        return;
    }
    // The pause popup (the resume form after the game was in the background) is closed with its
    // continue button.
    if (round->isPausePopOpen()) {
        if (++mPauseFrames >= kButtonReadFrames && !mFinger.down && idleFrames() >= kRetryFrames)
            tap(SceneField::mSpritePausePopBtnContinue);
        return;
    }
    mPauseFrames = 0;
    if (shopPopups(round)) return;
    if (eventPopups(round, state)) return;

    struct StateStep {
        int state;
        void (AutoPlayer::*step)(SceneField*);
    };
    static constexpr StateStep kSteps[] = {
        {SceneField::STATE_AIM, &AutoPlayer::aim},
        {SceneField::STATE_GAUGE_POWER, &AutoPlayer::gaugePower},
        {SceneField::STATE_GAUGE_ACCURACY, &AutoPlayer::gaugeAccuracy},
        {SceneField::STATE_HOLE_RESULT, &AutoPlayer::holeResult},
        {SceneField::STATE_MISSION_FINISH, &AutoPlayer::missionResult},
    };
    for (const StateStep& s : kSteps)
        if (s.state == state) return (this->*s.step)(round);
}

void AutoPlayer::startRound(SceneField* round, int state, int roundHole) {
    // A course record saved mid-round reopens at its hole; the first hole needs the restart,
    // which the pause popup's retry button gives for a ticket.
    if (mOptions.firstHole != 0) {
        if (state == SceneField::STATE_AIM)
            stop("the round opened at hole " + std::to_string(roundHole + 1), false);
        return;
    }
    if (mFinger.down) return;
    if (round->isPausePopOpen()) {
        ++mResultFrames;
        if (mRestartTaps > 0 && idleFrames() > 3 * kRetryFrames) {
            stop("no ticket to restart the course at hole 1", false);
        } else if (mRestartTaps == 0 && mResultFrames >= kButtonReadFrames) {
            if (tap(SceneField::mSpritePausePopBtnRetry)) ++mRestartTaps;
        }
        return;
    }
    mResultFrames = 0;
    if (state == SceneField::STATE_AIM && mRestartTaps == 0 && idleFrames() >= kRetryFrames)
        tap(SceneField::mSpriteBtnPause);
}

// ---------------------------------------------------------------- the shot

void AutoPlayer::aim(SceneField* round) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned) {
        if (mShotOpen) closeShot(round, p->groundState);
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
        mPlan = mOptions.computerLevel > 0 ? computerPlan(round, p) : mPlanner.plan(s, guide, *mRandom);
        mPending = Shot();
        mPending.planClub = mPlan.club;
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
        mClubTried = false;
    }
    if (mFinger.down) return;
    if (mPlan.club != p->club && !mClubTried) {
        mClubTried = true;
        if (startClubDrag(round, mPlan.club)) return;
    }
    // A press the round has not taken yet (the first second of a scene ignores touches).
    if (idleFrames() < kRetryFrames) return;
    mPending.club = p->club;
    // The one-stage control swings on the release: the finger holds while the gauge runs.
    if (!pressShotButton(round->getCtrlMode() == 0) && SceneField::mSpriteShotBtn == nullptr)
        stop("the round shows no shot button", false);
}

ShotPlan AutoPlayer::computerPlan(SceneField* round, Player* p) {
    // What a computer golfer of that level would stop the gauges at, with the round's club.
    double metres = 0.0;
    round->getMaxDstClub(p->club, metres);
    ComputerShotSituation s;
    s.club = p->club;
    s.reach = static_cast<float>(metres * Box2DManager::PTM);
    s.distance = round->getHoleCupDst(true);
    s.cupHeight = SceneField::mHoleInfo.cupY - round->getBallY();
    s.level = mOptions.computerLevel;
    const int ball = p->gameData != nullptr ? p->gameData->getEuipItemID(Item::KIND_BALL) : 0;
    s.ballItem = ball == 255 ? 0 : ball;
    s.course = SceneField::mFieldID;
    s.gaugeSpeed = std::fabs(SceneField::mAddGauge);
    GameUtilComputerRandom random;
    const ComputerShotPlan c = ShotPlanner::planComputer(s, random);
    ShotPlan plan;
    plan.club = p->club;
    plan.power = c.power;
    plan.accuracy = c.accuracy;
    return plan;
}

void AutoPlayer::gaugePower(SceneField* round) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned) return;  // a gauge this player did not start
    const float step = SceneField::getPowerGaugeStep(p);
    const float next = std::min(1.f, p->power + step);
    if (!stopNow(p->power, next, mPlan.power)) return;
    if (round->getCtrlMode() == 0) {
        // One-stage control: the release fixes the power and swings.
        if (!mFinger.down || !mFinger.hold) return;
        mPending.power = p->power;
        mPending.accuracy = 0.f;
        recordShot();
        touchUp();
        return;
    }
    if (mFinger.down) return;
    mPending.power = p->power;
    pressShotButton(false);
}

void AutoPlayer::gaugeAccuracy(SceneField*) {
    Player* p = SceneField::mCurPlayer;
    if (!mPlanned || mFinger.down) return;
    const float next = p->accuracy + SceneField::mAddGauge * SceneData::DURATION;
    if (!stopNow(p->accuracy, next, mPlan.accuracy)) return;
    mPending.accuracy = p->accuracy * ShotPlanner::GAUGE_POINTS;
    if (pressShotButton(false)) recordShot();
}

void AutoPlayer::recordShot() {
    mHole.shots.push_back(mPending);
    mPlanned = false;
    mShotOpen = true;
    mSawWater = false;
    mSawOut = false;
}

void AutoPlayer::closeShot(SceneField* round, int restLie) {
    mShotOpen = false;
    HoleResult* h = round->getHoleResult();
    if (h == nullptr || mHole.shots.empty()) return;
    Shot& shot = mHole.shots.back();
    const int strokes = h->getShots();
    shot.penalty = strokes - mStrokesCounted - 1;
    // A ball that only crossed the water or the line came to rest where the round found it.
    const bool punished = shot.penalty > 0;
    shot.result = punished && mSawWater ? Player::LIE_HAZARD : punished && mSawOut ? Player::LIE_OB : restLie;
    mStrokesCounted = strokes;
}

// ---------------------------------------------------------------- the hole result

void AutoPlayer::recordHole(SceneField* round) {
    mHoleRecorded = true;
    mResultFrames = 0;
    HoleResult* h = round->getHoleResult();
    mHole.courseHole = SceneField::mHoleInfo.holeIndex;
    const bool holed = SceneField::mCurPlayer->groundState == Player::LIE_CUP;
    if (mShotOpen) closeShot(round, holed ? Player::LIE_CUP : SceneField::mCurPlayer->groundState);
    if (h != nullptr) {
        mHole.par = h->getPar();
        mHole.strokes = h->getShots();
        mHole.score = h->getScore();
        mHole.doublePar = h->isDoublePar();
        mHole.seconds = h->getTimes();
    }
    mHole.holed = holed;
    mHoles.push_back(mHole);
    if (mOnHole) mOnHole(mHoles.back());
}

void AutoPlayer::missionResult(SceneField* round) {
    if (!round->mPop.missionResultOpen) return;
    if (!mHoleRecorded) recordHole(round);
    // A level-up, chest-item or trophy popup of the last hole opens above the mission result.
    if (round->isOpenChallengePop() || round->mPop.trophyOpen || round->mPop.lvUpOpen ||
        round->isOpenObjKOItemPop() || round->mPop.reviewOpen || round->mPop.fieldClearOpen) {
        followUpPopup(round);
        return;
    }
    ++mResultFrames;
    if (mFinger.down || mResultFrames < kButtonReadFrames || idleFrames() < kRetryFrames) return;
    if (tap(firstShown(SceneField::mSpriteMissionBtnSelMission, 2))) {
        mLeaving = true;
        mWaitFrames = 0;
    } else if (mResultFrames > kButtonMissingFrames) {
        stop("the mission result shows no mission-select button", false);
    }
}

void AutoPlayer::holeResult(SceneField* round) {
    if (SceneField::sHoleFinishChk != kChecksDone) {
        followUpPopup(round);
        return;
    }
    if (!mHoleRecorded) recordHole(round);
    ++mResultFrames;
    if (mFinger.down || mResultFrames < kButtonReadFrames || idleFrames() < kRetryFrames) return;
    // The round may end before the asked last hole (a nine-hole match, a mission's holes).
    const int roundLast = SceneField::mEndHole % 100;
    if (mCurrentHole >= mOptions.lastHole || mCurrentHole >= roundLast) {
        if (pressMain()) {
            mLeaving = true;
            mWaitFrames = 0;
        } else if (mResultFrames > kButtonMissingFrames) {
            stop("the hole result shows no main-menu button", false);
        }
        return;
    }
    // Without a ticket the next hole waits for one to refill (the host moves the clock).
    const bool noTicket = SceneBase::sGameData != nullptr && SceneBase::sGameData->getTickets() <= 0;
    if (noTicket && !mWaitingTicket) ++mTicketWaits;
    mWaitingTicket = noTicket;
    if (noTicket) return;
    if (!pressNextHole(round) && mResultFrames > kButtonMissingFrames)
        stop("the hole result shows no next-hole button", false);
}

void AutoPlayer::followUpPopup(SceneField* round) {
    // The follow-up checks run, one a frame; a popup they open (level up, trophy, course clear)
    // holds them until it is closed: with its button once it shows one, else the back key.
    if (mFinger.down || ++mResultFrames < kPopupReadFrames) return;
    mResultFrames = kPopupReadFrames - kPopupRepeatFrames;
    // The popup drawn last answers first: a challenge (declined), a trophy, a level-up, a chest's
    // item, then the course clear; the review request has only the button that follows it.
    eng::Node* button = nullptr;
    if (round->isOpenChallengePop())
        button = SceneField::mSpriteRsltChllngBtnNo;
    else if (round->mPop.trophyOpen)
        button = SceneField::mSpriteTrophyOkBtn;
    else if (round->mPop.lvUpOpen)
        button = SceneField::mSpriteLvUpOkBtn;
    else if (round->isOpenObjKOItemPop())
        button = SceneField::mSpriteKOItemOkBtn;
    else if (round->mPop.reviewOpen)
        button = nullptr;
    else if (round->mPop.fieldClearOpen)
        button = SceneField::mSpriteMissionFieldClearPop;
    if (button == nullptr || !tap(button)) pressBack();
}

bool AutoPlayer::eventPopups(SceneField* round, int state) {
    Roulette* wheel = SceneField::mRoulette;
    GetItemPopup* prize = PopupManager::mPopGetItem;
    // The prize mails of the finished hole (the hole result's checks close their own).
    const bool prizeMail =
        state == SceneField::STATE_HOLE_FINISH && prize != nullptr && prize->isOpenPopup(round);
    const bool open =
        round->isOpenEventPopup() || round->isOpenEventRsltPopup() || round->isOpenRoulette() || prizeMail;
    if (!open) {
        mEventFrames = 0;
        return false;
    }
    if (++mEventFrames < kButtonReadFrames || mFinger.down || idleFrames() < kRetryFrames) return true;
    eng::Node* button = nullptr;
    if (prizeMail)
        button = prize->getCloseButton();
    else if (round->isOpenEventRsltPopup())
        button = SceneField::mSpriteEventRsltPopOkBtn;
    else if (round->isOpenEventPopup())
        button = SceneField::mSpriteEventPopBtnNo;
    else if (wheel != nullptr && wheel->isOpenRWDPopup())
        button = wheel->getRWDButton();
    else
        return true;  // the wheel is still turning
    mEventFrames = kButtonReadFrames - kPopupRepeatFrames;
    if (!tap(button) && prizeMail) pressBack();
    return true;
}

// ---------------------------------------------------------------- the round's elements

bool AutoPlayer::pressShotButton(bool hold) {
    return touchDown(SceneField::mSpriteShotBtn, hold);
}

bool AutoPlayer::startClubDrag(SceneField* round, int club) {
    Player* p = SceneField::mCurPlayer;
    if (p == nullptr || p->club < 0 || club < 0 || club >= ShotPlanner::CLUB_PUTTER || club == p->club)
        return false;
    const int clubs = club - p->club;
    // A more lofted club lies further down the list: the finger moves up. Start where the whole
    // move stays on the screen, on the field rather than on an element of the HUD.
    const float step = clubs > 0 ? kClubStepPoints : -kClubStepPoints;
    const float y = clubs > 0 ? 100.f : 380.f;
    const float xs[3] = {400.f, 250.f, 550.f};
    SpriteTouchManager& elements = round->getSpriteTouchManager();
    for (float x : xs) {
        int index = -1, group = 0;
        if (elements.getTouchSprite(x, y, index, group) != nullptr) continue;
        if (!touchDownAt(x, y, true)) return false;
        mDrag.active = true;
        mDrag.target = club;
        mDrag.moves = 0;
        mDrag.maxMoves = std::abs(clubs) + 2;
        mDrag.step = step;
        return true;
    }
    return false;
}

void AutoPlayer::actClubDrag(SceneField* round) {
    const int state = round->getRoundState();
    const bool choosing = state == SceneField::STATE_AIM || state == SceneField::STATE_CLUB_DRAG;
    if (!mFinger.down || !choosing || SceneField::mCurPlayer->club == mDrag.target ||
        mDrag.moves >= mDrag.maxMoves) {
        // Lifted on the chosen club (or where the list would go no further).
        touchUp();
        mDrag.active = false;
        return;
    }
    touchMoveTo(mFinger.x, mFinger.y + mDrag.step);
    ++mDrag.moves;
}

bool AutoPlayer::pressNextHole(SceneField*) {
    return tap(firstShown(SceneField::mSpriteRsltBtnNext, 2));
}

bool AutoPlayer::pressMain() {
    return tap(firstShown(SceneField::mSpriteRsltBtnMain, 3));
}

void AutoPlayer::pressBack() {
    if (eng::Director* d = eng::Director::getInstance()) d->handleKeyBack();
}

// ---------------------------------------------------------------- the finger

bool AutoPlayer::tap(eng::Node* node) {
    return touchDown(node, false);
}

bool AutoPlayer::touchDown(eng::Node* node, bool hold) {
    if (mFinger.down || !isShown(node)) return false;
    float x = 0.f, y = 0.f;
    SpriteManager::getSpriteAbsCentre(node, x, y);
    return touchDownAt(x, y, hold);
}

bool AutoPlayer::touchDownAt(float x, float y, bool hold) {
    if (mFinger.down || eng::Director::getInstance() == nullptr) return false;
    deliver(0, x, y);
    mFinger.down = true;
    mFinger.hold = hold;
    mFinger.x = x;
    mFinger.y = y;
    mFinger.downFrame = mFrames;
    return true;
}

void AutoPlayer::touchMoveTo(float x, float y) {
    if (!mFinger.down) return;
    deliver(1, x, y);
    mFinger.x = x;
    mFinger.y = y;
}

void AutoPlayer::touchUp() {
    if (!mFinger.down) return;
    deliver(2, mFinger.x, mFinger.y);
    mFinger.down = false;
    mFinger.hold = false;
    mFinger.upFrame = mFrames;
}

void AutoPlayer::deliver(int phase, float x, float y) {
    if (FingerTouch::deliver(phase, kFingerId, x, y)) ++mTouchEvents;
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
