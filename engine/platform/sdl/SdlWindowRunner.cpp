/*
 * Drives the engine from SDL on a desktop: run() paces calls to step(), which drains SDL's event
 * queue, hands the mapped input to the Director, runs one Director frame and swaps. open() has to
 * succeed first; it makes the GL context, then the renderer on top of it, then points the Director
 * at both, and close() takes this apart in reverse. Window events lead to background, foreground
 * or resize handling, while input goes through input_ into events_, a scratch list cleared before
 * each use and read by deliver(). A quit event only sets a flag, which step() acts on once the
 * queue is empty.
 */
#include "engine/platform/sdl/SdlWindowRunner.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {

// The first strtol has to stop exactly at the x and the second at the end of the string, so
// "800x480" gives 800 and 480 while "800x" and "800x480px" fail. An overflowing number comes back
// from strtol as a huge long and fails the range check, which therefore runs before the narrowing
// to int. The outputs are written only on success.
bool parseSize(const char* text, int* w, int* h) {
    char* end = nullptr;
    const long width = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    const long height = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0') return false;
    if (width < 1 || width > 8192 || height < 1 || height > 8192) return false;
    *w = static_cast<int>(width);
    *h = static_cast<int>(height);
    return true;
}

}  // namespace

SdlWindowRunner::SdlWindowRunner() = default;

SdlWindowRunner::~SdlWindowRunner() {
    close();
}

bool SdlWindowRunner::parseArguments(int argc, const char* const argv[], SdlRunnerOptions* options,
                                     std::string* error) {
    // Work on a copy, so that a bad size late in the line leaves the caller's options as they
    // were. When a size is given twice, the last one wins.
    SdlRunnerOptions parsed = *options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* size = nullptr;
        if (std::strcmp(arg, "--window") == 0) {
            if (i + 1 >= argc) {
                if (error) *error = "--window needs a size, e.g. --window 800x480";
                return false;
            }
            // Steps over the value too, so the loop does not look at it again as an argument of
            // its own.
            size = argv[++i];
        } else if (std::strncmp(arg, "--window=", 9) == 0) {
            size = arg + 9;
        } else if (std::strcmp(arg, "--offscreen") == 0) {
            parsed.offscreen = true;
            continue;
        } else {
            continue;
        }
        if (!parseSize(size, &parsed.width, &parsed.height)) {
            if (error) *error = std::string("bad window size '") + size + "' (expected WxH, 1..8192)";
            return false;
        }
    }
    *options = parsed;
    return true;
}

bool SdlWindowRunner::open(const SdlRunnerOptions& options, SdlRunnerHooks hooks) {
    // Reopening starts from a closed state; the old renderer must go while its own context still
    // exists. The hooks are replaced even if the opening then fails.
    close();
    hooks_ = std::move(hooks);
    const auto mode = options.offscreen ? SdlGlContext::Mode::Offscreen : SdlGlContext::Mode::Window;
    if (!context_.open(mode, options.width, options.height, options.title, options.resizable)) {
        error_ = context_.lastError();
        return false;
    }
    // True only when vsync was asked for, the window is real and the context accepted it; the &&
    // order means offscreen never asks.
    vsync_ = options.vsync && !options.offscreen && context_.setVsync(true);
    int w = 0, h = 0;
    context_.drawableSize(&w, &h);
    renderer_ = std::make_unique<Gles2Renderer>();
    if (!renderer_->init(w, h)) {
        error_ = "the GLES 2 renderer cannot start";
        renderer_.reset();
        context_.close();
        return false;
    }
    Director* director = Director::getInstance();
    director->setRenderer(renderer_.get());
    director->setOpenGLView();
    director->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    background_ = false;
    // Without this reset, a runner reopened after a quit would end the Director on its first step.
    quit_ = false;
    return true;
}

void SdlWindowRunner::close() {
    if (renderer_) {
        Director* director = Director::getInstance();
        // The Director may have been given another renderer since open(); only our own is taken
        // off it, before the object it points to is destroyed.
        if (director->getRenderer() == renderer_.get()) director->setRenderer(nullptr);
        renderer_.reset();  // needs the context still current
    }
    context_.close();
}

void SdlWindowRunner::applySize(int width, int height) {
    // A zero size is dropped and the last usable viewport and frame size stay in force. The hook
    // comes last so that it sees both already updated.
    if (width <= 0 || height <= 0 || !renderer_) return;
    renderer_->setViewportSize(width, height);
    Director::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (hooks_.resized) hooks_.resized(width, height);
}

void SdlWindowRunner::enterBackground() {
    // Minimising can bring both a minimised and a focus-lost event; the flag lets the first one
    // through and the hook is raised once per change.
    if (background_) return;
    background_ = true;
    events_.clear();
    // Touches still down are cancelled before the hook runs, so the game is not left holding a
    // finger whose release may go to another window.
    input_.cancelAll(&events_);
    deliver(events_);
    if (hooks_.didEnterBackground) hooks_.didEnterBackground();
}

void SdlWindowRunner::enterForeground() {
    if (!background_) return;
    background_ = false;
    if (hooks_.willEnterForeground) hooks_.willEnterForeground();
}

void SdlWindowRunner::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            return;
        case SDL_APP_WILLENTERFOREGROUND:
            enterForeground();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int w = 0, h = 0;
                    // Asks the context for the drawable size instead of using the event's numbers,
                    // because on high-DPI displays SDL reports window sizes in units that can
                    // differ from pixels.
                    context_.drawableSize(&w, &h);
                    applySize(w, h);
                    break;
                }
                default:
                    break;
            }
            return;
        default:
            break;
    }
    events_.clear();
    // Translation runs even while input is ignored; only the delivery is held back.
    input_.translate(event, &events_);
    if (!inputIgnored_) deliver(events_);
}

void SdlWindowRunner::deliver(const std::vector<SdlInputEvent>& events) {
    Director* director = Director::getInstance();
    for (const SdlInputEvent& e : events) {
        // Each touch is passed as an array of one, hence the addresses of locals. For a function
        // key the same finger field carries the key's number.
        const int id = e.finger;
        const float x = e.x, y = e.y;
        switch (e.kind) {
            case SdlInputEvent::Kind::TouchBegan:
                director->handleTouchesBegin(1, &id, &x, &y);
                break;
            case SdlInputEvent::Kind::TouchMoved:
                director->handleTouchesMove(1, &id, &x, &y);
                break;
            case SdlInputEvent::Kind::TouchEnded:
                director->handleTouchesEnd(1, &id, &x, &y);
                break;
            case SdlInputEvent::Kind::TouchCancelled:
                director->handleTouchesCancel(1, &id, &x, &y);
                break;
            case SdlInputEvent::Kind::Back:
                director->handleKeyBack();
                break;
            case SdlInputEvent::Kind::Menu:
                director->handleKeyMenu();
                break;
            case SdlInputEvent::Kind::FunctionKey:
                if (hooks_.functionKey) hooks_.functionKey(e.finger);
                break;
        }
    }
}

bool SdlWindowRunner::step(float dt) {
    if (!isOpen()) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    events_.clear();
    input_.nextFrame(&events_);
    if (!inputIgnored_) deliver(events_);
    Director* director = Director::getInstance();
    // Comes before the isEnded() test, so that a quit taken from the queue above can stop this
    // step before another frame is run.
    if (quit_) director->end();
    if (director->isEnded()) return false;
    director->mainLoop(dt);
    context_.swap();
    return !director->isEnded();
}

int SdlWindowRunner::run() {
    Director* director = Director::getInstance();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [freq]() { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    double last = seconds();
    double deadline = last;
    while (isOpen()) {
        const double now = seconds();
        const float dt = static_cast<float>(now - last);
        last = now;
        if (!step(dt)) break;
        // The swap may already have waited for the display; sleeping out what is left of the
        // interval keeps the Director's rate when vsync is off, absent, or faster.
        const double interval = director->getAnimationInterval();
        // Deadlines advance by whole intervals rather than from the current time, so the fraction
        // of a millisecond cut off below does not add up. With a 16.7 ms interval and a step of 5
        // ms, 11.7 ms are left and the delay is 11. After a 20 ms step the loop is 3.3 ms late,
        // keeps the deadline and sleeps less next time; after 50 ms it is 33.3 ms late, more than
        // one interval, and starts afresh.
        deadline += interval;
        const double after = seconds();
        if (deadline > after) {
            SDL_Delay(static_cast<Uint32>((deadline - after) * 1000.0));
        } else if (after - deadline > interval) {
            deadline = after;  // far behind: no burst of frames to catch up
        }
    }
    return 0;
}

bool SdlWindowRunner::simulateContextLoss() {
    if (!renderer_) return false;
    // The cached GL state describes the old context, so it is forgotten before anything is issued
    // to the new one.
    renderer_->invalidateStateCache();
    if (!context_.recreateContext()) {
        error_ = context_.lastError();
        return false;
    }
    int w = 0, h = 0;
    context_.drawableSize(&w, &h);
    renderer_->setViewportSize(w, h);
    if (hooks_.contextRestored) {
        hooks_.contextRestored();
    } else {
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        TextureCache::getInstance()->reloadAllTextures();
        Label::reloadAllTrueTypeLabels();
    }
    // Runs after the reload, since building programs and uploading textures can itself change GL
    // state.
    renderer_->restoreDefaults();
    return true;
}

}  // namespace eng
