#pragma once
// An SDL2 window with an OpenGL ES 2.0 context: 8 stencil bits, no depth, double buffered.
// The same class serves a real window and headless rendering: with `Mode::Offscreen` SDL's
// "offscreen" video driver gives an EGL pbuffer on Mesa's software renderer, so no display is
// needed and glReadPixels works. Everything runs on the frame thread.
#include <string>

struct SDL_Window;

namespace eng {

class SdlGlContext {
  public:
    enum class Mode { Window, Offscreen };

    SdlGlContext() = default;
    ~SdlGlContext();
    SdlGlContext(const SdlGlContext&) = delete;
    SdlGlContext& operator=(const SdlGlContext&) = delete;

    // Initialises SDL video, opens a width x height (pixels) window and makes a GLES 2 context
    // current. `resizable` only matters for a real window. Returns false (with lastError())
    // when SDL, the window or the context cannot be created; the object is then closed.
    bool open(Mode mode, int width, int height, const std::string& title, bool resizable = true);
    // Destroys the context and the window and shuts SDL video down. Safe when not open.
    void close();

    // Destroys the GL context and makes a new one on the same window, as when a phone
    // loses its context in the background. Every GL object is gone afterwards: the caller
    // reloads textures and re-links programs. False when the new context cannot be made.
    bool recreateContext();

    bool isOpen() const { return context_ != nullptr; }
    // Asks for vsync; false when the display does not offer it (frames are then paced by
    // the runner's own timer).
    bool setVsync(bool on);
    void swap();
    // Size of the drawable in pixels (follows window resizes).
    void drawableSize(int* width, int* height) const;

    SDL_Window* window() const { return window_; }
    Mode mode() const { return mode_; }
    int stencilBits() const { return stencilBits_; }
    const std::string& lastError() const { return error_; }

    // True when an offscreen context can be made on this machine; probed once and cached.
    // Render tests skip (with this reason) only when it is false.
    static bool offscreenAvailable(std::string* reason = nullptr);

  private:
    bool makeContext();
    bool fail(const std::string& what);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    Mode mode_ = Mode::Offscreen;
    int stencilBits_ = 0;
    bool videoInit_ = false;
    std::string error_;
};

}  // namespace eng
