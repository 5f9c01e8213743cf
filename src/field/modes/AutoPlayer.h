#pragma once
// Plays a round by itself, as a person would: each frame it reads the round's state and moves a
// finger on the screen. It waits for the aim, taps the shot button, lets the power gauge run to
// the stop its `ShotPlanner` chose and taps again, then stops the accuracy marker the same way
// (the one-stage control, the putter's: hold the button and release it at the stop); a club the
// planner prefers to the round's own choice is taken by a vertical drag on the field; after the
// hole result it taps the next-hole button, and the main-menu button after the last hole; a
// mission's result is left with its mission-list button.
// It never moves the ball, sets a gauge value or calls the round's controls itself: every press
// is a touch delivered through the engine's touch entry (the one a window's or a phone's touches
// take), at the centre of the element's rectangle on the screen as the node reports it, down
// and lifted a frame later; so every rule of the round and its HUD applies.
//
// A touch reaches the round at the start of the next frame, before the gauges move: pressing
// when the next frame would leave the gauge farther from the stop than it is now stops it there.
// A follow-up popup of the hole or mission result (level up, a chest's item, trophy, course clear)
// is closed with its OK button when it shows one, otherwise with the back key (the phone's real
// key) after a moment.
// A hole event offered on the tee is declined with its "later" button (the autoplay never bets);
// after a hole under par the wheel spins by itself and its prize popup is closed with its
// button, the event result with OK, and the prize's get-item popup with its close button (else
// the back key). None of these draw random numbers, so a seed plays the same round.
//
// Drive it with `update(scene)` once after every engine frame (between frames, where a window's
// touches arrive). Holes are round holes, 0-based. Frame thread only; the scene is borrowed.

#include <functional>
#include <string>
#include <vector>

#include "field/modes/ShotPlanner.h"

class SceneBase;
class Player;
class SceneField;
namespace eng {
class Node;
}

class AutoPlayer {
  public:
    struct Options {
        int firstHole = 0;  // round holes, 0-based, inclusive
        int lastHole = 17;
        ShotSkill skill;
        // 1..99: the shots are decided by the computer golfers' rule at that player level (the
        // course lab); 0: by the autoplay's own plan and `skill`.
        int computerLevel = 0;
        // Frames a hole may take before the autoplay gives up on it (60 per second).
        long long holeFrameLimit = 60LL * 60 * 12;
        // Frames to wait for the round scene to open.
        long long openFrameLimit = 60LL * 30;
    };

    struct Shot {
        int club = -1;          // the club the shot was played with
        int planClub = -1;      // the club the plan chose (the list is dragged to it)
        int lie = -1;           // ground state the shot was played from
        float distance = 0.f;   // metres to the cup before the shot
        float power = 0.f;      // where the power gauge stopped, 0..1
        float accuracy = 0.f;   // where the accuracy marker stopped, points from the zero point
        float planPower = 0.f;  // where the plan wanted it
        float planAccuracy = 0.f;
        float planLanding = 0.f;  // metres from the ball where the guide lands the planned power
        // Where the ball came to rest (LIE_HAZARD: in the water, LIE_OB: out of bounds) and the
        // strokes the round added for it besides the shot itself, so a hole's strokes are its
        // shots plus their penalties.
        int result = -1;
        int penalty = 0;
    };

    struct Hole {
        int roundHole = 0;   // 0-based
        int courseHole = 0;  // the course's hole index
        int par = 0;
        int strokes = 0;  // shots and penalty strokes as the round counted them
        int score = 0;    // strokes minus par (par at double par)
        bool holed = false;
        bool doublePar = false;
        float seconds = 0.f;  // the hole's time on the round's clock
        std::vector<Shot> shots;
    };

    explicit AutoPlayer(const Options& options);
    AutoPlayer(const Options& options, ShotRandom* random);  // random borrowed (null: GameUtil's)

    // One frame of the player; `scene` is the current scene (any scene, or null).
    void update(SceneBase* scene);

    bool isFinished() const { return mFinished; }
    // Finished because every asked hole was played (false: stopped early, see `stopReason`).
    bool isComplete() const { return mComplete; }
    const std::string& stopReason() const { return mStopReason; }
    // Ends the play from outside (a frame limit ran out); `reason` becomes the stop reason.
    void abandon(const std::string& reason) { stop(reason, false); }
    // The next-hole button found no ticket; it is pressed again each frame.
    bool isWaitingForTicket() const { return mWaitingTicket; }
    int ticketWaits() const { return mTicketWaits; }

    const std::vector<Hole>& holes() const { return mHoles; }
    long long frames() const { return mFrames; }
    // Touch events (downs, moves and ups) the finger delivered.
    long long touchEvents() const { return mTouchEvents; }
    int totalStrokes() const;
    int totalPar() const;
    int totalScore() const;

    // Called when a hole's result is in (after the round's follow-up checks).
    void setHoleListener(std::function<void(const Hole&)> listener) { mOnHole = std::move(listener); }

    // English name of a hole score: "eagle", "par", "double bogey", ...; "double par" at +par.
    static const char* scoreName(int score, int par);
    static const char* clubName(int club);
    static const char* lieName(int lie);

  private:
    // The finger: one touch at a time, in design points.
    struct Finger {
        bool down = false;
        bool hold = false;  // stays down until `touchUp`; otherwise lifted on the next update
        float x = 0.f, y = 0.f;
        long long downFrame = 0;
        long long upFrame = -1000;  // the update the last touch ended
    };
    // A vertical drag on the field that scrolls the club list one club per move.
    struct ClubDrag {
        bool active = false;
        int target = -1;
        int moves = 0;
        int maxMoves = 0;
        float step = 0.f;  // points per move, up for a more lofted club
    };

    void stop(const std::string& reason, bool complete);
    void startRound(SceneField* round, int state, int roundHole);
    void aim(SceneField* round);
    void gaugePower(SceneField* round);
    void gaugeAccuracy(SceneField* round);
    void holeResult(SceneField* round);
    void recordHole(SceneField* round);
    // A mission round ends on its result popup: the hole is recorded and the mission-select
    // button leaves the round.
    void missionResult(SceneField* round);
    void followUpPopup(SceneField* round);
    // The hole event's popups, the roulette and its prize popup; true while one is open.
    bool eventPopups(SceneField* round, int state);
    // AutoPlayerShops.cpp: a shared shop open over the round; true while one is.
    bool shopPopups(SceneField* round);
    void recordShot();
    ShotPlan computerPlan(SceneField* round, Player* p);
    // The last shot has come to rest at `restLie`: its result and penalty are taken.
    void closeShot(SceneField* round, int restLie);

    // Presses on the round's elements; false when the element is not there to be touched.
    bool pressShotButton(bool hold);
    bool startClubDrag(SceneField* round, int club);
    void actClubDrag(SceneField* round);
    bool pressNextHole(SceneField* round);
    bool pressMain();
    void pressBack();

    bool tap(eng::Node* node);
    bool touchDown(eng::Node* node, bool hold);
    bool touchDownAt(float x, float y, bool hold);
    void touchMoveTo(float x, float y);
    void touchUp();
    void deliver(int phase, float x, float y);
    // Frames since the last touch ended (large when there was none).
    long long idleFrames() const { return mFrames - mFinger.upFrame; }

    Options mOptions;
    ShotPlanner mPlanner;
    GameUtilShotRandom mDefaultRandom;
    ShotRandom* mRandom = nullptr;
    std::function<void(const Hole&)> mOnHole;

    bool mFinished = false;
    bool mComplete = false;
    std::string mStopReason;
    bool mStarted = false;
    bool mLeaving = false;
    bool mWaitingTicket = false;
    int mTicketWaits = 0;
    long long mFrames = 0;
    long long mWaitFrames = 0;  // frames waited outside the round
    long long mHoleFrames = 0;
    long long mTouchEvents = 0;
    Finger mFinger;
    ClubDrag mDrag;
    bool mClubTried = false;     // this shot's club drag was made
    int mRestartTaps = 0;        // taps on the pause popup's retry button
    long long mPauseFrames = 0;  // frames the pause popup has been open during play
    long long mEventFrames = 0;  // frames an event popup or the roulette has been open
    long long mShopFrames = 0;   // frames since the last press in a shop
    int mShopTries = 0;          // purchases tried in the shop open now

    bool mPlanned = false;
    ShotPlan mPlan;
    Shot mPending;
    float mLastShotX = -1e9f;  // pixels: where the last shot was played from
    int mPenalties = 0;        // penalties taken in a row from mLastShotX
    bool mShotOpen = false;    // the last recorded shot has not come to rest yet
    bool mSawWater = false, mSawOut = false;  // where the open shot went
    int mStrokesCounted = 0;   // the hole's strokes the closed shots account for
    bool mHoleRecorded = false;
    long long mResultFrames = 0;  // frames the hole result's follow-up checks have run
    int mCurrentHole = -1;
    Hole mHole;
    std::vector<Hole> mHoles;
};
