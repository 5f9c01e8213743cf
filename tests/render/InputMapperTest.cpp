// Mouse, wheel and keys as the phone's touches and keys; and the runner's command line.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlInputMapper.h"
#include "engine/platform/sdl/SdlWindowRunner.h"

namespace eng {
namespace {

using K = SdlInputEvent::Kind;

// One builder serves both presses and releases; `type` decides which of the two the mapper sees.
SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Builds key presses, with no releases. `repeat` marks the extra presses that a held key sends.
SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The normal direction keeps the sign of `y` as it is; SDL's flipped direction would mean the
// opposite turn.
SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

struct Expect {
    K kind;
    int finger;
    float x, y;
};

// Compares in order, so the sequence counts as well as the content. The size check returns from
// this helper before any indexing, but the calling test carries on.
void expectEvents(const std::vector<SdlInputEvent>& got, const std::vector<Expect>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].finger, want[i].finger);
        EXPECT_FLOAT_EQ(got[i].x, want[i].x);
        EXPECT_FLOAT_EQ(got[i].y, want[i].y);
    }
}

// Ten mouse events go in and five touches come out. Hovering, moves while the right button alone
// is held, and a repeated press or release give nothing.
TEST(SdlInputMapper, LeftIsFingerZeroRightIsAHeldSecondFinger) {
    SdlInputMapper m;
    std::vector<SdlInputEvent> out;
    m.translate(motion(5, 5), &out);  // hover: nothing
    m.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 200), &out);
    m.translate(motion(300, 200), &out);  // the right finger stays where it was pressed
    m.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200), &out);
    m.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200), &out);  // duplicate down
    m.translate(motion(350, 210), &out);
    // The release carries its own position, (360, 215), and no extra move is sent from (350, 210)
    // first.
    m.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 360, 215), &out);
    m.translate(motion(370, 215), &out);  // no finger down on the left any more
    // The mouse is at (370, 215) by now, yet finger 1 ends where it was pressed, at (100, 200),
    // because it does not follow the mouse.
    m.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 370, 215), &out);
    m.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 370, 215), &out);  // duplicate up
    expectEvents(out, {{K::TouchBegan, 1, 100, 200},
                       {K::TouchBegan, 0, 300, 200},
                       {K::TouchMoved, 0, 350, 210},
                       {K::TouchEnded, 0, 360, 215},
                       {K::TouchEnded, 1, 100, 200}});
}

TEST(SdlInputMapper, KeysMapToBackMenuAndFunctionKeysOnce) {
    SdlInputMapper m;
    std::vector<SdlInputEvent> out;
    m.translate(key(SDLK_ESCAPE), &out);
    m.translate(key(SDLK_ESCAPE, true), &out);  // auto-repeat is not a second press
    m.translate(key(SDLK_F1), &out);
    // A letter key has no mapping. With the repeated escape also dropped, six presses leave four
    // events.
    m.translate(key(SDLK_a), &out);
    m.translate(key(SDLK_F3), &out);
    m.translate(key(SDLK_F12), &out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].kind, K::Back);
    EXPECT_EQ(out[1].kind, K::Menu);
    EXPECT_EQ(out[2].kind, K::FunctionKey);
    // For a function key `finger` carries the key's number, so F3 gives 3. F1 is not among them,
    // since it comes out as Menu.
    EXPECT_EQ(out[2].finger, 3);
    EXPECT_EQ(out[3].finger, 12);
}

TEST(SdlInputMapper, WheelPinchesAroundTheMouseOneStepPerFrame) {
    SdlInputMapper m;
    std::vector<SdlInputEvent> out;
    // No finger is down, so this sends no event, but it sets the centre that the pinch below uses.
    m.translate(motion(400, 240), &out);
    m.translate(wheel(1), &out);
    EXPECT_TRUE(out.empty());  // steps come with the frames
    // `h0` is each finger's distance from the mouse at the start, and `h1` the distance after one
    // notch.
    const float h0 = SdlInputMapper::kWheelHalfSpan, h1 = h0 * SdlInputMapper::kWheelStepScale;
    m.nextFrame(&out);
    expectEvents(out, {{K::TouchBegan, 20, 400 - h0, 240}, {K::TouchBegan, 21, 400 + h0, 240}});
    out.clear();
    // The first frame only put the two fingers down, so the waiting notch shows as a move in this
    // second frame.
    m.nextFrame(&out);
    expectEvents(out, {{K::TouchMoved, 20, 400 - h1, 240}, {K::TouchMoved, 21, 400 + h1, 240}});
    // A notch the other way before the end continues the same gesture.
    m.translate(wheel(-1), &out);
    out.clear();
    m.nextFrame(&out);
    expectEvents(out, {{K::TouchMoved, 20, 400 - h0, 240}, {K::TouchMoved, 21, 400 + h0, 240}});
    out.clear();
    // With no notch left, the pinch ends where its fingers last were, and the frame after that is
    // silent.
    m.nextFrame(&out);
    expectEvents(out, {{K::TouchEnded, 20, 400 - h0, 240}, {K::TouchEnded, 21, 400 + h0, 240}});
    EXPECT_FALSE(m.isFingerDown(20));
    out.clear();
    m.nextFrame(&out);
    EXPECT_TRUE(out.empty());
}

// Cancelling reports each finger at its last position and forgets it, so a button release that
// arrives later has no touch to end.
TEST(SdlInputMapper, CancelAllEndsEveryFingerDown) {
    SdlInputMapper m;
    std::vector<SdlInputEvent> out;
    m.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), &out);
    m.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), &out);
    out.clear();
    m.cancelAll(&out);
    expectEvents(out, {{K::TouchCancelled, 0, 10, 20}, {K::TouchCancelled, 1, 30, 40}});
    out.clear();
    m.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20), &out);  // up after cancel: dropped
    EXPECT_TRUE(out.empty());
}

// A refused size leaves the default 800 x 480 in place and sets an error text. A capital X also
// separates the numbers, and an unknown argument is passed over without failing.
TEST(SdlWindowRunner, ParsesWindowSizeAndRejectsBadOnes) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {{"golf"}, true, 800, 480},
        {{"golf", "--window", "1024x600"}, true, 1024, 600},
        {{"golf", "--window=640X360", "--other"}, true, 640, 360},
        {{"golf", "--window"}, false, 800, 480},
        {{"golf", "--window", "800"}, false, 800, 480},
        {{"golf", "--window", "0x480"}, false, 800, 480},
        {{"golf", "--window", "800x480junk"}, false, 800, 480},
        {{"golf", "--window", "99999x480"}, false, 800, 480},
        {{"golf", "--window", "-5x480"}, false, 800, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size() > 2 ? c.args[2] : "(none)");
        SdlRunnerOptions o;
        std::string error;
        // The vector holds no null pointer after its last argument, so the count alone tells the
        // parser where to stop. The case with a bare `--window` depends on this.
        EXPECT_EQ(SdlWindowRunner::parseArguments(static_cast<int>(c.args.size()), c.args.data(), &o, &error),
                  c.ok);
        EXPECT_EQ(o.width, c.w);
        EXPECT_EQ(o.height, c.h);
        EXPECT_EQ(error.empty(), c.ok);
    }
}

}  // namespace
}  // namespace eng
