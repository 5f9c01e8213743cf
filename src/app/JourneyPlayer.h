#pragma once
// Plays a whole visit by itself, the way a finger would: from the title (it confirms the language,
// passes the logos and the login, starts from the touch prompt) to the world map, where it opens
// the stroke-play popup of the first field (a swipe to its page, a tap on the stroke button) and
// starts the round with the start button (the map's tutorial, when it shows, is read through with
// its next button); the round is played by an `AutoPlayer`; the visit ends
// on the world map once the round has returned there and the map has settled. While the first
// field is still locked (the tutorial not yet played) it taps the tutorial page and plays the
// tutorial round through with a `TutorialPlayer` first.
//
// Every press is a touch delivered through the engine's touch entry at the centre of the element
// on the screen; nothing is called on the scenes. Drive it with `update(scene)` once after every
// engine frame. Frame thread only; the scene is borrowed.

#include <string>
#include <vector>

#include "field/modes/AutoPlayer.h"
#include "field/modes/TutorialPlayer.h"

class SceneBase;
namespace eng {
class Node;
}

class JourneyPlayer {
  public:
    struct Options {
        AutoPlayer::Options round;
        ShotRandom* random = nullptr;  // the round's shot draws (borrowed; null: the game's generator)
        // Frames one step of the journey (a scene, a popup) may take before it gives up.
        long long stepFrameLimit = 60LL * 60;
    };
    struct Profile {
        long long coins = 0;
        long long dias = 0;
        int tickets = 0;
        int exp = 0;
        int level = 0;
        bool known = false;
    };
    // Before the round (the title, the map), in it, back on the map after it, finished.
    enum Phase : int { PHASE_BEFORE_ROUND, PHASE_ROUND, PHASE_BACK, PHASE_DONE };

    explicit JourneyPlayer(const Options& options);

    void update(SceneBase* scene);

    bool isFinished() const { return mFinished; }
    bool isComplete() const { return mComplete; }
    const std::string& stopReason() const { return mStopReason; }
    // Ends the visit from outside (a frame limit ran out); `reason` becomes the stop reason.
    void abandon(const std::string& reason) { stop(reason, false); }
    bool isWaitingForTicket() const { return mRound.isWaitingForTicket(); }
    // Scene ids in the order they were shown.
    const std::vector<int>& scenes() const { return mScenes; }
    // The profile when the world map first showed it, and at the end.
    const Profile& before() const { return mBefore; }
    const Profile& after() const { return mAfter; }
    const AutoPlayer& round() const { return mRound; }
    // The tutorial round when the visit played it (a fresh profile).
    const TutorialPlayer& tutorial() const { return mTutorial; }
    bool playedTutorial() const { return mTutorialSeen; }
    long long frames() const { return mFrames; }
    long long touchEvents() const { return mTouchEvents + mRound.touchEvents() + mTutorial.touchEvents(); }

    static Profile readProfile();

  private:
    void stop(const std::string& reason, bool complete);
    void title(SceneBase* scene);
    void map(SceneBase* scene);
    bool tap(eng::Node* node);
    bool tapAt(float x, float y);
    void deliver(int phase, float x, float y);
    // True while a drag is under way (one move a frame).
    bool actDrag();

    Options mOptions;
    AutoPlayer mRound;
    TutorialPlayer mTutorial;
    bool mTutorialSeen = false;
    int mPhase = PHASE_BEFORE_ROUND;
    bool mFinished = false;
    bool mComplete = false;
    std::string mStopReason;
    std::vector<int> mScenes;
    Profile mBefore, mAfter;
    long long mFrames = 0;
    long long mStepFrames = 0;  // frames in the current step
    long long mIdle = 0;        // frames since the last touch ended
    long long mTouchEvents = 0;
    bool mDown = false;
    float mX = 0.f, mY = 0.f;
    // A swipe: remaining moves and the step per move.
    int mDragMoves = 0;
    float mDragStep = 0.f;
    int mLastScene = -1;
};
