#pragma once
// The frame loop. One root scene for the whole run; `mainLoop` runs one frame:
//   scheduler updates -> action steps -> renderer frame with the scene's visit -> pool drain.
// The clock is virtual: each frame advances by the animation interval, or by the dt given to
// mainLoop(dt) (the headless runner and tests step it; the window runner passes real time).
// Input is delivered by the runner between frames, to the running scene's direct Layer children
// that enabled it (in draw order). Frame thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class Touch;

class Director {
  public:
    static Director* getInstance();
    // The instance when it exists, else null (for destructors running at shutdown).
    static Director* peekInstance();
    // Releases the scene, stops everything, clears the caches and drains the pool (tests call
    // it between cases; also what end() leads to at shutdown).
    static void destroyInstance();

    // Retains the scene; replaces a previous one (released).
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return mScene; }

    // Seconds per frame; values <= 0 are ignored. Default 1/60.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return mInterval; }

    // One frame with dt = the animation interval.
    void mainLoop();
    // One frame with the given dt in seconds (negative treated as 0).
    void mainLoop(float dt);
    // The dt of the frame being run (or last run).
    float getDeltaTime() const { return mDeltaTime; }
    // Virtual seconds since start and frames run.
    double getTotalTime() const { return mTotalTime; }
    unsigned long getTotalFrames() const { return mFrames; }

    // Updates and actions stop; drawing continues.
    void pause();
    void resume();
    bool isPaused() const { return mPaused; }
    // Asks the runner to stop; the next mainLoop does nothing.
    void end();
    bool isEnded() const { return mEnded; }

    // Borrowed; the Director owns a NullRenderer used when none is set. Null restores it.
    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return mRenderer; }
    // The last frame as a PNG, through the current renderer; false when it keeps no pixels.
    bool saveScreenshot(const std::string& path);
    Scheduler* getScheduler() const { return mScheduler; }
    ActionManager* getActionManager() const { return mActionManager; }

    // The GL view: attaching marks it present (a second native init then means a lost context).
    void setOpenGLView();
    bool hasOpenGLView() const { return mHasView; }
    // Window size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return mFrameSize; }
    Size getWinSizeInPixels() const { return mFrameSize; }
    Size getWinSize() const { return mFrameSize; }
    // View pixels (y down) to GL pixels (y up).
    Vec2 convertToGL(const Vec2& viewPoint) const;
    // Asks the renderer to restore its default state.
    void setGLDefaultValues();
    // Background colour cleared at each frame start.
    void setClearColor(const Color4F& color) { mClearColor = color; }

    // Input, delivered at once. Touches are kept per id from began to ended.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // One finger: phase 0 began, 1 moved, 2 ended, anything else cancelled.
    void handleTouch(int phase, int id, float x, float y);
    void handleKeyBack();
    void handleKeyMenu();

    // Sees every input before it is dispatched, as it was given (a recorder). Touch phases as
    // `handleTouch` (0 began, 1 moved, 2 ended, 3 cancelled) with the arrays of the call; the
    // back key is phase 4 and the menu key phase 5, with count 0. Empty: none.
    enum InputPhase { INPUT_BEGAN = 0, INPUT_MOVED, INPUT_ENDED, INPUT_CANCELLED, INPUT_BACK, INPUT_MENU };
    using InputObserver =
        std::function<void(int phase, int count, const int ids[], const float xs[], const float ys[])>;
    void setInputObserver(InputObserver observer) { mInputObserver = std::move(observer); }

    ~Director();

  private:
    Director();
    enum class Phase { BEGAN, MOVED, ENDED, CANCELLED };
    void dispatchTouches(Phase phase, int count, const int ids[], const float xs[], const float ys[]);
    Touch* findTouch(int id, bool create);
    void releaseTouch(int id);
    void collectInputLayers(bool keys);

    Scene* mScene = nullptr;
    double mInterval = 1.0 / 60.0;
    float mDeltaTime = 0.f;
    double mTotalTime = 0.0;
    unsigned long mFrames = 0;
    bool mPaused = false;
    bool mEnded = false;
    bool mHasView = false;
    Size mFrameSize{800.f, 480.f};
    Color4F mClearColor{0.f, 0.f, 0.f, 1.f};
    Renderer* mRenderer = nullptr;
    Renderer* mNullRenderer = nullptr;        // owned
    Scheduler* mScheduler = nullptr;          // owned
    ActionManager* mActionManager = nullptr;  // owned
    std::vector<Touch*> mTouches;             // owned, live fingers
    std::vector<Touch*> mTouchBatch;          // reused
    std::vector<class Layer*> mInputLayers;   // reused
    InputObserver mInputObserver;
};

}  // namespace eng
