/*
 * Steps the Director's main loop a counted number of times with no wait between frames, and
 * forwards launch and background/foreground calls to the registered Application. A duration is
 * first turned into a frame count and then takes the same loop.
 */
#include "engine/platform/HeadlessRunner.h"

#include "engine/core/Director.h"
#include "engine/platform/Application.h"

namespace eng {

int HeadlessRunner::runFrames(int frames, float dt) {
    Director* director = Director::getInstance();
    int run = 0;
    // The Director is asked before each frame, so one that has already ended gives 0.
    for (; run < frames && !director->isEnded(); ++run) {
        if (dt > 0.f) {
            director->mainLoop(dt);
        } else {
            director->mainLoop();
        }
    }
    return run;
}

int HeadlessRunner::runSeconds(double seconds) {
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    // Rounds to the nearest frame: 0.99 s at 0.02 s per frame is 49.5, plus 0.5 gives 50. A
    // non-positive interval runs nothing.
    int frames = interval > 0.0 ? static_cast<int>(seconds / interval + 0.5) : 0;
    return runFrames(frames);
}

bool HeadlessRunner::launch() {
    Application* app = Application::getInstance();
    return app && app->applicationDidFinishLaunching();
}

bool HeadlessRunner::enterBackground() {
    Application* app = Application::getInstance();
    if (!app) return false;
    app->applicationDidEnterBackground();
    return true;
}

bool HeadlessRunner::enterForeground() {
    Application* app = Application::getInstance();
    if (!app) return false;
    app->applicationWillEnterForeground();
    return true;
}

}  // namespace eng
