// A real SDL window (run under xvfb-run): mouse events arrive as touches with the right finger
// ids and design-point locations, keys as back/menu, focus as background/foreground.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "GlTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/Requires.h"

namespace eng {
namespace test {
namespace {

// One touch as the layer received it, with the location already converted into the root scene's
// coordinates.
struct Seen {
    char phase;  // b m e c
    int id;
    Vec2 design;
};

// Records what reaches the root layer, converted to design points as the game does (the root
// scene carries the screen scale).
class RecordingLayer : public Layer {
  public:
    // Touches and keys are switched on here so that the overrides below get called. The new layer
    // is handed to the autorelease pool, so the caller has to add it to a parent before the pool
    // is drained.
    static RecordingLayer* create() {
        auto* l = new RecordingLayer();
        l->init();
        l->setTouchEnabled(true);
        l->setKeypadEnabled(true);
        l->autorelease();
        return l;
    }
    void touchesBegan(const std::vector<Touch*>& t) override { record('b', t); }
    void touchesMoved(const std::vector<Touch*>& t) override { record('m', t); }
    void touchesEnded(const std::vector<Touch*>& t) override { record('e', t); }
    void touchesCancelled(const std::vector<Touch*>& t) override { record('c', t); }
    void keyBackClicked() override { ++backs; }
    void keyMenuClicked() override { ++menus; }

    std::vector<Seen> seen;
    int backs = 0, menus = 0;

  private:
    // Adds one entry per touch, in the order of the batch. The conversion goes through the parent,
    // so the layer must already be a child of the scaled scene when the first touch comes in. With
    // the scene at one half, a location of 100 is stored as 200.
    void record(char phase, const std::vector<Touch*>& touches) {
        Node* root = getParent();
        for (Touch* t : touches)
            seen.push_back({phase, t->getID(), root->convertToNodeSpace(t->getLocation())});
    }
};

// The event is zeroed first, so the fields not set here stay 0. The state is derived from the
// type, which keeps the two from contradicting each other.
SDL_Event mouseButton(SDL_Window* w, Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(SDL_Window* w, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(w);
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Only the key symbol is filled in. The scancode and modifiers stay 0, so a key is recognised by
// its symbol alone.
SDL_Event keyDown(SDL_Window* w, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(w);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event windowEvent(SDL_Window* w, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = what;
    return e;
}

class WindowTest : public ::testing::Test {
  protected:
    // The driver is pinned before the window opens. The scene is run only after open() has
    // succeeded, since a failed assertion leaves SetUp() at that point with window_, scene_ and
    // layer_ still null.
    void SetUp() override {
        pinGlDriver();
        GOLF_REQUIRE(std::getenv("DISPLAY") != nullptr, "no display (run under xvfb-run)");
        const char* argv[] = {"golf", "--window", "400x240"};
        SdlRunnerOptions options;
        std::string error;
        ASSERT_TRUE(SdlWindowRunner::parseArguments(3, argv, &options, &error)) << error;
        // Set after the arguments are parsed, so it has the last word; frames then do not wait for
        // the display to refresh.
        options.vsync = false;
        SdlRunnerHooks hooks;
        // Both hooks capture the fixture. That holds because the runner is a member of it and is
        // closed in TearDown().
        hooks.didEnterBackground = [this]() { ++backgrounds_; };
        hooks.willEnterForeground = [this]() { ++foregrounds_; };
        ASSERT_TRUE(runner_.open(options, hooks)) << runner_.lastError();
        window_ = runner_.context().window();
        // Design 800x480 on a 400x240 window: the root scene is scaled by one half.
        scene_ = Scene::create();
        // 400 / 800 and 240 / 480 both give 0.5, so one uniform factor fits both axes.
        scene_->setScale(0.5f);
        layer_ = RecordingLayer::create();
        scene_->addChild(layer_);
        Director::getInstance()->runWithScene(scene_);
    }
    // The window runner closes first, then the two singletons go. The pool is drained last, so
    // that objects autoreleased by those steps are let go as well and nothing is carried into the
    // next test.
    void TearDown() override {
        runner_.close();
        Director::destroyInstance();
        GLProgramCache::destroyInstance();
        AutoreleasePool::drain();
    }
    // SDL copies the event into its queue, so passing a local by value is enough. It returns 1
    // when the event was queued, 0 when a filter dropped it and a negative number on error. The
    // assertion leaves only this helper, not the test that called it.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    SdlWindowRunner runner_;
    SDL_Window* window_ = nullptr;
    Scene* scene_ = nullptr;
    RecordingLayer* layer_ = nullptr;
    int backgrounds_ = 0, foregrounds_ = 0;
};

TEST_F(WindowTest, OpensTheRequestedSizeWithStencil) {
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(400, 240));
    EXPECT_EQ(runner_.renderer()->getViewportWidth(), 400);
    EXPECT_GE(runner_.context().stencilBits(), 8);
    EXPECT_TRUE(runner_.step(1.f / 60.f));
}

// Everything is queued first and handled by a single step, so the recorded order is the queue
// order. The right button goes down first yet has id 1, which shows that ids follow the button and
// not the order of pressing.
TEST_F(WindowTest, MouseArrivesAsTouchesInDesignPoints) {
    // Window pixels (y down) -> design points: x * 2, (240 - y) * 2.
    push(mouseButton(window_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 120));
    push(mouseButton(window_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60));
    push(mouseMotion(window_, 110, 70));
    push(mouseButton(window_, SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 80));
    push(mouseButton(window_, SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 300, 200));
    push(keyDown(window_, SDLK_ESCAPE));
    push(keyDown(window_, SDLK_F1));
    ASSERT_TRUE(runner_.step(1.f / 60.f));

    // The left press at window (100, 60) becomes (100 * 2, (240 - 60) * 2) = (200, 360). The
    // motion yields an entry for finger 0 only. Finger 1 is expected to end where it was pressed,
    // at (400, 240), although its release at (300, 200) would map to (600, 80).
    const std::vector<Seen> want = {{'b', 1, {400, 240}},
                                    {'b', 0, {200, 360}},
                                    {'m', 0, {220, 340}},
                                    {'e', 0, {240, 320}},
                                    {'e', 1, {400, 240}}};
    // This has to be a fatal check, because the loop indexes both lists with the same i.
    ASSERT_EQ(layer_->seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layer_->seen[i].phase, want[i].phase);
        EXPECT_EQ(layer_->seen[i].id, want[i].id);
        EXPECT_NEAR(layer_->seen[i].design.x, want[i].design.x, 0.01f);
        EXPECT_NEAR(layer_->seen[i].design.y, want[i].design.y, 0.01f);
    }
    EXPECT_EQ(layer_->backs, 1);
    EXPECT_EQ(layer_->menus, 1);
}

TEST_F(WindowTest, FocusLossIsBackgroundAndCancelsHeldFingers) {
    // The X server sends its own focus events when the window maps; let them pass first, then
    // hand the runner focus changes directly so none of those can interleave.
    ASSERT_TRUE(runner_.step(1.f / 60.f));
    // The step above may already have run the hooks for the X server's own events, so counting
    // starts again from zero.
    foregrounds_ = backgrounds_ = 0;
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_FOCUS_GAINED));  // already in front
    EXPECT_EQ(foregrounds_, 0);
    runner_.handleEvent(mouseButton(window_, SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    // Losing focus with the left button held must cancel finger 0, because its release may never
    // reach the window.
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_FOCUS_LOST));
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_MINIMIZED));  // still one background
    EXPECT_TRUE(runner_.isInBackground());
    EXPECT_EQ(backgrounds_, 1);
    ASSERT_EQ(layer_->seen.size(), 2u);
    EXPECT_EQ(layer_->seen[0].phase, 'b');
    EXPECT_EQ(layer_->seen[1].phase, 'c');
    EXPECT_EQ(layer_->seen[1].id, 0);
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_FOCUS_GAINED));
    // Gaining focus and being restored are two events for one return to the front, so the hook may
    // run only once.
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(runner_.isInBackground());
    EXPECT_EQ(foregrounds_, 1);
}

TEST_F(WindowTest, ResizeReachesRendererAndDirector) {
    SDL_SetWindowSize(window_, 640, 360);
    // The event is handed over directly, so the result does not depend on when the queue is
    // pumped.
    runner_.handleEvent(windowEvent(window_, SDL_WINDOWEVENT_SIZE_CHANGED));
    int w = 0, h = 0;
    runner_.context().drawableSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    EXPECT_EQ(Director::getInstance()->getFrameSize(), Size(static_cast<float>(w), static_cast<float>(h)));
    EXPECT_EQ(runner_.renderer()->getViewportWidth(), w);
    EXPECT_EQ(runner_.renderer()->getViewportHeight(), h);
}

// Ends the run after a few frames, keeping the dt each frame was given.
class FrameCounter : public Node {
  public:
    // The count must be at least 1, because update() lowers it before comparing with 0.
    static FrameCounter* create(int frames) {
        auto* n = new FrameCounter();
        n->init();
        n->left_ = frames;
        n->scheduleUpdate();
        n->autorelease();
        return n;
    }
    // The dt is stored before the countdown, so the frame that ends the run is kept too: starting
    // from 3, the count reaches 0 on the third update and dts holds three values.
    void update(float dt) override {
        dts.push_back(dt);
        if (--left_ == 0) Director::getInstance()->end();
    }
    std::vector<float> dts;

  private:
    int left_ = 0;
};

TEST_F(WindowTest, RunLoopsUntilTheDirectorEndsWithRealFrameTimes) {
    Director::getInstance()->setAnimationInterval(0.0001);  // pacing without measurable sleeps
    FrameCounter* counter = FrameCounter::create(3);
    scene_->addChild(counter);
    EXPECT_EQ(runner_.run(), 0);
    ASSERT_EQ(counter->dts.size(), 3u);
    // The bounds are wide because these are measured times, which depend on the load of the
    // machine.
    for (float dt : counter->dts) {
        EXPECT_GE(dt, 0.f);
        EXPECT_LT(dt, 5.f);
    }
}

// step() takes the quit event, reports it by returning false and leaves the director ended.
// Nothing in the scene would end the later run(), so it would loop forever if it ignored that
// state.
TEST_F(WindowTest, QuitEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(runner_.step(1.f / 60.f));
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(runner_.run(), 0);  // returns at once
}

}  // namespace
}  // namespace test
}  // namespace eng
