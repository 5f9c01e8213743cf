#pragma once
// Turns SDL mouse and keyboard events into the touches and keys a phone would give:
//   left button            finger 0 (down, drag, up);
//   right button           finger 1, put down where the button was pressed and held still until
//                          the button is released, so a left drag against it makes a pinch;
//   wheel                  a two-finger pinch (fingers 20 and 21) around the mouse, one step per
//                          frame: down, move apart (wheel up) or together (wheel down), up;
//   Escape / Android back  the back key;  F1 / menu  the menu key.
// Locations are window pixels with y down (what a phone's view reports; Director::convertToGL
// flips them). Frame thread only.
#include <cstdint>
#include <deque>
#include <vector>

union SDL_Event;

namespace eng {

struct SdlInputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Back, Menu, FunctionKey };
    Kind kind = Kind::TouchBegan;
    int finger = 0;  // FunctionKey: the key's number, 2..12 (F1 is the menu key)
    float x = 0.f, y = 0.f;  // window pixels, y down
};

class SdlInputMapper {
  public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kSecondFinger = 1;
    static constexpr int kWheelFingerA = 20;
    static constexpr int kWheelFingerB = 21;
    // Half the distance between the wheel fingers when the pinch starts, and the factor one
    // wheel notch applies to it.
    static constexpr float kWheelHalfSpan = 100.f;
    static constexpr float kWheelStepScale = 1.1f;

    // Appends what `event` means to `out`; events of no interest append nothing.
    void translate(const SDL_Event& event, std::vector<SdlInputEvent>* out);
    // Appends the next step of a wheel pinch, if one is under way. Call once per frame.
    void nextFrame(std::vector<SdlInputEvent>* out);
    // Ends every finger still down (focus loss): appends a cancel for each.
    void cancelAll(std::vector<SdlInputEvent>* out);

    bool isFingerDown(int finger) const;

  private:
    void wheel(float x, float y, int notches);

    bool leftDown_ = false;
    bool rightDown_ = false;
    float leftX_ = 0.f, leftY_ = 0.f;
    float rightX_ = 0.f, rightY_ = 0.f;
    float mouseX_ = 0.f, mouseY_ = 0.f;
    // Wheel pinch: steps still to deliver, one per frame.
    std::deque<SdlInputEvent> pending_;
    bool wheelActive_ = false;
    float wheelCx_ = 0.f, wheelCy_ = 0.f, wheelHalf_ = 0.f;
};

}  // namespace eng
