#pragma once
// Plays the tutorial round by itself through touches, as a person would: it reads the tutorial's
// run state and taps on through the lines (on a free spot of the field), holds the view-range
// button, plays each test with the shot button (two taps and a stop of the accuracy marker, or
// the putter's hold and release), drags the club line, closes the wheel's prize and the reward's
// popup with their buttons, and ends when the world map is shown again. A failed test teaches it:
// the next try stops the power gauge further or sooner by how far the ball missed.
//
// Drive it with `update(scene)` once after every engine frame. Frame thread only.

#include <string>

class SceneBase;
class SceneFieldTutorial;
namespace eng {
class Node;
}

class TutorialPlayer {
  public:
    struct Report {
        int linesShown = 0;
        int testsPassed = 0;
        int testsFailed = 0;
        bool rewardPaid = false;
        bool tutorialBit = false;  // the player's profile has the finished-tutorial mark afterwards
    };

    explicit TutorialPlayer(long long frameLimit = 60LL * 60 * 40);

    void update(SceneBase* scene);
    bool isFinished() const { return mFinished; }
    bool isComplete() const { return mComplete; }
    const std::string& stopReason() const { return mStopReason; }
    const Report& report() const { return mReport; }
    long long frames() const { return mFrames; }
    long long touchEvents() const { return mTouchEvents; }
    bool isFingerDown() const { return mDown; }
    // Ends the play from outside (a frame limit ran out).
    void abandon(const std::string& reason) { stop(reason, false); }

  private:
    void stop(const std::string& reason, bool complete);
    void play(SceneFieldTutorial* t);
    void shoot(SceneFieldTutorial* t);
    void learn(SceneFieldTutorial* t);
    bool tapFree(SceneFieldTutorial* t);
    bool tap(eng::Node* node, bool hold);
    bool touchDownAt(float x, float y, bool hold);
    void touchUp();
    void deliver(int phase, float x, float y);

    long long mFrameLimit;
    long long mFrames = 0;
    long long mTouchEvents = 0;
    long long mIdle = 0;  // frames since the last touch ended
    bool mFinished = false, mComplete = false;
    std::string mStopReason;
    bool mSeen = false;  // the tutorial was shown
    Report mReport;

    bool mDown = false, mHold = false;
    float mX = 0.f, mY = 0.f;
    int mHoldFrames = 0;
    int mDragMoves = 0;

    // The shot under way: the power chosen for each test (drive, iron, wedge, putt), the one
    // played, and the results already taken into account.
    float mPower[4] = {0.7f, 0.55f, 0.45f, 0.1f};
    int mTest = -1;
    bool mShotStarted = false;
    int mJudged = 0;
    int mSeenStep = -2, mSeenRun = -1;
};
