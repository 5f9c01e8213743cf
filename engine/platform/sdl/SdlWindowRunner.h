#pragma once
// The desktop frame loop: an SDL2 window (or the offscreen driver) with a GLES 2 context, the
// Gles2Renderer installed on the Director, SDL events turned into touches and keys, frames paced at
// the Director's animation interval (vsync when the display offers it), window focus as
// background/foreground. Frame thread only; one runner at a time.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/sdl/SdlGlContext.h"
#include "engine/platform/sdl/SdlInputMapper.h"

union SDL_Event;

namespace eng {

class Gles2Renderer;

struct SdlRunnerOptions {
    int width = 800;  // window pixels
    int height = 480;
    std::string title;  // the window's caption, set by the application
    bool offscreen = false;  // SDL's offscreen driver: no display, same renderer
    bool resizable = true;
    bool vsync = true;
};

// The application's lifecycle hooks, raised by the runner. Any may be empty.
struct SdlRunnerHooks {
    std::function<void()> didEnterBackground;   // focus lost or minimised
    std::function<void()> willEnterForeground;  // focus back
    // After a re-created context: the runner has already invalidated the renderer's state; the
    // hook reloads programs and textures. When empty the runner does the default reload (every
    // cached program re-linked, every cached texture and TrueType label reloaded). GL defaults
    // are restored after either.
    std::function<void()> contextRestored;
    // After the window changed size (pixels); the Director's frame size is already updated.
    std::function<void(int width, int height)> resized;
    // A function key F2..F12 was pressed (its number); the game has no use for them, tools do.
    std::function<void(int number)> functionKey;
};

class SdlWindowRunner {
  public:
    SdlWindowRunner();
    ~SdlWindowRunner();
    SdlWindowRunner(const SdlWindowRunner&) = delete;
    SdlWindowRunner& operator=(const SdlWindowRunner&) = delete;

    // Reads "--window WxH" (also "--window=WxH") and "--offscreen" from the command line into
    // `options`; other arguments are left for the caller. False with a message in `error` when the
    // size is malformed or not in 1..8192; `options` is then unchanged.
    static bool parseArguments(int argc, const char* const argv[], SdlRunnerOptions* options,
                               std::string* error);

    // Opens the window and context, installs the renderer on the Director (frame size, GL view).
    // False with lastError() when no GLES 2 context can be made.
    bool open(const SdlRunnerOptions& options, SdlRunnerHooks hooks = {});
    // Uninstalls the renderer from the Director and closes the window. Safe when not open.
    void close();
    void setHooks(SdlRunnerHooks hooks) { hooks_ = std::move(hooks); }
    // While on, the window's touches and keys are read but not given to the Director (the
    // window only shows a run that gets its input elsewhere); closing still works.
    void setInputIgnored(bool ignored) { inputIgnored_ = ignored; }
    bool isOpen() const { return context_.isOpen(); }

    // Runs frames until the Director ends or the window is closed. Returns 0.
    int run();
    // One iteration: handle pending SDL events, deliver input, run one Director frame of `dt`
    // seconds, swap. False once the Director has ended or a quit was requested.
    bool step(float dt);
    // Handles one SDL event as the loop would (tests push events through here or SDL_PushEvent).
    void handleEvent(const SDL_Event& event);

    // Destroys and re-creates the GL context, then runs the reload path (hooks.contextRestored or
    // the default). False when the new context cannot be made.
    bool simulateContextLoss();

    bool isInBackground() const { return background_; }
    Gles2Renderer* renderer() const { return renderer_.get(); }
    SdlGlContext& context() { return context_; }
    bool hasVsync() const { return vsync_; }
    const std::string& lastError() const { return error_; }

  private:
    void deliver(const std::vector<SdlInputEvent>& events);
    void enterBackground();
    void enterForeground();
    void applySize(int width, int height);

    SdlGlContext context_;
    std::unique_ptr<Gles2Renderer> renderer_;
    SdlInputMapper input_;
    SdlRunnerHooks hooks_;
    bool inputIgnored_ = false;
    std::vector<SdlInputEvent> events_;
    bool background_ = false;
    bool quit_ = false;
    bool vsync_ = false;
    std::string error_;
};

}  // namespace eng
