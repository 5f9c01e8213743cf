/*
 * Owns SDL's video subsystem, one window and one GLES 2 context, built in that order by open() and
 * taken down in reverse by close(). A step of open() that fails in SDL goes through fail(), which
 * records the error and closes whatever was already built. makeContext() serves both the first
 * opening and recreateContext(), which replaces the context while the window stays.
 */
#include "engine/platform/sdl/SdlGlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

namespace eng {

SdlGlContext::~SdlGlContext() {
    close();
}

bool SdlGlContext::fail(const std::string& what) {
    // The error is read before close(), whose own SDL calls could replace it.
    error_ = what + ": " + SDL_GetError();
    close();
    return false;
}

bool SdlGlContext::open(Mode mode, int width, int height, const std::string& title, bool resizable) {
    close();
    mode_ = mode;
    if (width <= 0 || height <= 0) {
        error_ = "window size must be positive";
        return false;
    }
    // The hint outlives this context: a window opened after an offscreen run must not inherit it.
    if (mode == Mode::Offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video init failed");
    // Set only after success, so close() matches each counted SDL_InitSubSystem with exactly one
    // quit.
    videoInit_ = true;

    // These attributes have to be set before the window is created, because SDL picks its pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Mode::Window && resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return fail("cannot create window");
    if (!makeContext()) return fail("cannot create GLES 2 context");
    return true;
}

bool SdlGlContext::makeContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    // On failure context_ stays set, and the caller's fail() deletes it through close().
    if (SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)) != 0) return false;
    GLint bits = 0;
    // The driver may grant a different stencil depth from the one requested, so the real value is
    // read back; this needs the context to be current.
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    stencilBits_ = bits;
    return true;
}

bool SdlGlContext::recreateContext() {
    if (!window_) {
        error_ = "no window";
        return false;
    }
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    // A failure here also closes the window, so the caller has to go through open() again.
    if (!makeContext()) return fail("cannot re-create GLES 2 context");
    return true;
}

// Each handle is cleared as it is released, so a second call does nothing. error_ is left alone,
// which lets the message stored by fail() outlive the close.
void SdlGlContext::close() {
    if (context_) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoInit_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoInit_ = false;
    }
    stencilBits_ = 0;
}

bool SdlGlContext::setVsync(bool on) {
    return context_ && SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void SdlGlContext::swap() {
    if (window_ && context_) SDL_GL_SwapWindow(window_);
}

void SdlGlContext::drawableSize(int* width, int* height) const {
    int w = 0, h = 0;
    // Without a window the size reported is 0 x 0.
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

bool SdlGlContext::offscreenAvailable(std::string* reason) {
    static int state = -1;  // -1 unknown, 0 no, 1 yes
    static std::string why;
    if (state < 0) {
        // The probe is a full open at 16 x 16, closed again by its destructor at the end of this
        // block.
        SdlGlContext probe;
        state = probe.open(Mode::Offscreen, 16, 16, "probe", false) ? 1 : 0;
        why = state ? "" : probe.lastError();
    }
    if (reason) *reason = why;
    return state == 1;
}

}  // namespace eng
