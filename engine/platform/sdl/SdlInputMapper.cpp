/*
 * Translates SDL mouse, wheel and key events into touch and key events. Buttons and keys are
 * appended to the caller's list at once, while a wheel notch is queued in pending_ as a whole
 * two-finger gesture that nextFrame releases one pair at a time. The down flags keep each finger's
 * events paired: a press is reported only when the finger is up, and a release only when it is
 * down. cancelAll resets those flags and the queue together.
 */
#include "engine/platform/sdl/SdlInputMapper.h"

#include <SDL.h>

namespace eng {

namespace {

SdlInputEvent touch(SdlInputEvent::Kind kind, int finger, float x, float y) {
    SdlInputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.x = x;
    e.y = y;
    return e;
}

}  // namespace

bool SdlInputMapper::isFingerDown(int finger) const {
    switch (finger) {
        case kMouseFinger:
            return leftDown_;
        case kSecondFinger:
            return rightDown_;
        case kWheelFingerA:
        // The wheel fingers share one flag because they go down and up as a pair.
        case kWheelFingerB:
            return wheelActive_;
        default:
            return false;
    }
}

void SdlInputMapper::translate(const SDL_Event& event, std::vector<SdlInputEvent>* out) {
    using K = SdlInputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also makes mouse events out of real touches, marked with this id; they are
            // dropped here and in the cases below.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            // Kept for the wheel case, which centres its pinch on the last known mouse position.
            mouseX_ = x;
            mouseY_ = y;
            if (event.button.button == SDL_BUTTON_LEFT && !leftDown_) {
                leftDown_ = true;
                leftX_ = x;
                leftY_ = y;
                out->push_back(touch(K::TouchBegan, kMouseFinger, x, y));
            } else if (event.button.button == SDL_BUTTON_RIGHT && !rightDown_) {
                rightDown_ = true;
                rightX_ = x;
                rightY_ = y;
                out->push_back(touch(K::TouchBegan, kSecondFinger, x, y));
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const float x = static_cast<float>(event.button.x), y = static_cast<float>(event.button.y);
            // A release whose press was not reported, or was already ended by cancelAll, fails
            // this test and appends nothing.
            if (event.button.button == SDL_BUTTON_LEFT && leftDown_) {
                leftDown_ = false;
                out->push_back(touch(K::TouchEnded, kMouseFinger, x, y));
            } else if (event.button.button == SDL_BUTTON_RIGHT && rightDown_) {
                rightDown_ = false;
                // Ends where it was pressed, not at the mouse: this finger never moved, so ending
                // elsewhere would look like a jump.
                out->push_back(touch(K::TouchEnded, kSecondFinger, rightX_, rightY_));
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Tracked with no button held too, so that a later wheel pinch starts under the mouse.
            mouseX_ = static_cast<float>(event.motion.x);
            mouseY_ = static_cast<float>(event.motion.y);
            if (leftDown_) {
                leftX_ = mouseX_;
                leftY_ = mouseY_;
                out->push_back(touch(K::TouchMoved, kMouseFinger, leftX_, leftY_));
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            int notches = event.wheel.y;
            // A flipped wheel reports its values negated; undoing that keeps the same sign for the
            // same zoom direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) wheel(mouseX_, mouseY_, notches);
            break;
        }
        case SDL_KEYDOWN: {
            // Holding a key down gives one event, not a stream of them.
            if (event.key.repeat) break;
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                out->push_back(touch(K::Back, 0, 0.f, 0.f));
            } else if (key == SDLK_F1 || key == SDLK_MENU) {
                out->push_back(touch(K::Menu, 0, 0.f, 0.f));
            } else if (key >= SDLK_F2 && key <= SDLK_F12) {
                // The codes from F2 to F12 are consecutive, so F5 gives 2 + 3 = 5.
                out->push_back(touch(K::FunctionKey, 2 + static_cast<int>(key - SDLK_F2), 0.f, 0.f));
            }
            break;
        }
        default:
            break;
    }
}

// Queues a gesture around (x, y). One notch up at (400, 300) queues began at x 300 and 500, moved
// to 290 and 510, then ended there: three pairs, so three frames. While a pinch is running,
// further notches keep its original centre and ignore x and y.
void SdlInputMapper::wheel(float x, float y, int notches) {
    using K = SdlInputEvent::Kind;
    if (!wheelActive_) {
        wheelActive_ = true;
        wheelCx_ = x;
        wheelCy_ = y;
        wheelHalf_ = kWheelHalfSpan;
        pending_.push_back(touch(K::TouchBegan, kWheelFingerA, wheelCx_ - wheelHalf_, wheelCy_));
        pending_.push_back(touch(K::TouchBegan, kWheelFingerB, wheelCx_ + wheelHalf_, wheelCy_));
    } else if (!pending_.empty() && pending_.back().kind == K::TouchEnded) {
        // Another notch before the gesture finished: keep it going instead of ending it.
        pending_.pop_back();
        // Two pops because the queue ends with one TouchEnded per finger. The new moves then go on
        // from the current wheelHalf_, so a second notch up takes it from 110 to 121.
        pending_.pop_back();
    }
    const int steps = notches > 0 ? notches : -notches;
    for (int i = 0; i < steps; ++i) {
        // Multiplying and dividing by the same factor lets a notch down undo a notch up, and the
        // span stays above zero.
        wheelHalf_ = notches > 0 ? wheelHalf_ * kWheelStepScale : wheelHalf_ / kWheelStepScale;
        pending_.push_back(touch(K::TouchMoved, kWheelFingerA, wheelCx_ - wheelHalf_, wheelCy_));
        pending_.push_back(touch(K::TouchMoved, kWheelFingerB, wheelCx_ + wheelHalf_, wheelCy_));
    }
    pending_.push_back(touch(K::TouchEnded, kWheelFingerA, wheelCx_ - wheelHalf_, wheelCy_));
    pending_.push_back(touch(K::TouchEnded, kWheelFingerB, wheelCx_ + wheelHalf_, wheelCy_));
}

void SdlInputMapper::nextFrame(std::vector<SdlInputEvent>* out) {
    // Both fingers of a step arrive in the same frame, as a two-finger move would.
    for (int i = 0; i < 2 && !pending_.empty(); ++i) {
        // Events are queued in pairs, A before B, and taken in pairs, so the two fingers stay in
        // step.
        out->push_back(pending_.front());
        pending_.pop_front();
    }
    // Cleared as soon as the last pair leaves, so the next notch begins a new pinch at the mouse's
    // position then.
    if (pending_.empty()) wheelActive_ = false;
}

void SdlInputMapper::cancelAll(std::vector<SdlInputEvent>* out) {
    using K = SdlInputEvent::Kind;
    if (leftDown_) out->push_back(touch(K::TouchCancelled, kMouseFinger, leftX_, leftY_));
    if (rightDown_) out->push_back(touch(K::TouchCancelled, kSecondFinger, rightX_, rightY_));
    if (wheelActive_) {
        out->push_back(touch(K::TouchCancelled, kWheelFingerA, wheelCx_ - wheelHalf_, wheelCy_));
        out->push_back(touch(K::TouchCancelled, kWheelFingerB, wheelCx_ + wheelHalf_, wheelCy_));
    }
    leftDown_ = rightDown_ = wheelActive_ = false;
    // Without this, nextFrame would go on sending moves for fingers that were just cancelled.
    pending_.clear();
}

}  // namespace eng
