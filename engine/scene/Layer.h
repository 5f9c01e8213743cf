#pragma once
// A full-screen container that receives input. Content size defaults to the Director's design
// size (setDefaultSize), the position is its lower-left corner (anchor ignored for position) and
// scale turns around the anchor (0.5, 0.5). The Director hands touches and keys to the running
// scene's direct Layer children that have them enabled.
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

class Touch;

class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled) { mTouchEnabled = enabled; }
    bool isTouchEnabled() const { return mTouchEnabled; }
    void setKeypadEnabled(bool enabled) { mKeypadEnabled = enabled; }
    bool isKeypadEnabled() const { return mKeypadEnabled; }
    // Kept as a flag only (no accelerometer exists).
    void setAccelerometerEnabled(bool enabled) { mAccelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return mAccelerometerEnabled; }

    // Touch objects are borrowed for the call; ids are stable from began to ended.
    virtual void touchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    // Default: treated as ended.
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

    // Content size given to new layers (points). Default 800 x 480.
    static void setDefaultSize(const Size& size);
    static Size getDefaultSize();

  protected:
    Layer() = default;
    bool mTouchEnabled = false;
    bool mKeypadEnabled = false;
    bool mAccelerometerEnabled = false;
};

}  // namespace eng
