#pragma once
// Plays a round by itself, as a person would: each frame it reads the round's state and does
// what a player's finger does then. It waits for the aim, presses the shot button, lets the power
// gauge run to the stop its `ShotPlanner` chose and presses again, then stops the accuracy marker
// the same way (the putter: hold and release); after the hole result it presses the next-hole
// button. It never moves the ball or sets a gauge value itself, so every rule of the round applies.
//
// Every press goes through `pressShotButton` / `pickClub` (the club list) / `pressNextHole` /
// `pressRestart` / `pressMain` / `pressBack`: the one place to change when the round's HUD
// buttons take the touches. A follow-up popup of the hole result (level up, trophy) is closed
// with the back key, the phone's real key, after a moment.
//
// Drive it with `update(scene)` once after every engine frame (between frames, where a window's
// touches arrive). Holes are round holes, 0-based. Frame thread only; the scene is borrowed.

#include <functional>
#include <string>
#include <vector>

#include "field/modes/ShotPlanner.h"

class SceneBase;
class SceneField;

class AutoPlayer {
  public:
    struct Options {
        int firstHole = 0;  // round holes, 0-based, inclusive
        int lastHole = 17;
        ShotSkill skill;
        // Frames a hole may take before the autoplay gives up on it (60 per second).
        long long holeFrameLimit = 60LL * 60 * 12;
        // Frames to wait for the round scene to open.
        long long openFrameLimit = 60LL * 30;
    };

    struct Shot {
        int club = -1;
        int lie = -1;           // ground state the shot was played from
        float distance = 0.f;   // metres to the cup before the shot
        float power = 0.f;      // where the power gauge stopped, 0..1
        float accuracy = 0.f;   // where the accuracy marker stopped, points from the zero point
        float planPower = 0.f;  // where the plan wanted it
        float planAccuracy = 0.f;
        float planLanding = 0.f;  // metres from the ball where the guide lands the planned power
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
    // The next-hole button found no ticket; it is pressed again each frame.
    bool isWaitingForTicket() const { return mWaitingTicket; }
    int ticketWaits() const { return mTicketWaits; }

    const std::vector<Hole>& holes() const { return mHoles; }
    long long frames() const { return mFrames; }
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
    void stop(const std::string& reason, bool complete);
    void aim(SceneField* round);
    void gaugePower(SceneField* round);
    void gaugeAccuracy(SceneField* round);
    void holeResult(SceneField* round);
    void recordShot(SceneField* round);

    // The finger on the round's buttons.
    void pressShotButton(SceneField* round, int phase);
    void pickClub(SceneField* round, int club);
    bool pressNextHole(SceneField* round);
    bool pressRestart(SceneField* round);
    void pressMain(SceneField* round);
    void pressBack();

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

    bool mPlanned = false;
    ShotPlan mPlan;
    Shot mPending;
    float mLastShotX = -1e9f;  // pixels: where the last shot was played from
    int mPenalties = 0;        // penalties taken in a row from mLastShotX
    bool mHoleRecorded = false;
    long long mResultFrames = 0;  // frames the hole result's follow-up checks have run
    int mCurrentHole = -1;
    Hole mHole;
    std::vector<Hole> mHoles;
};
