#pragma once
// One finger. The id is stable from began to ended; locations are view pixels with y down, as the
// window reports them. getLocation() is the same point in GL space (y up, Director::convertToGL).
#include "engine/base/Types.h"

namespace eng {

class Touch {
  public:
    Touch() = default;
    Touch(int id, float viewX, float viewY) { setTouchInfo(id, viewX, viewY); }

    // The first call after construction also sets the start and previous points.
    void setTouchInfo(int id, float viewX, float viewY);
    int getID() const { return mId; }
    Vec2 getLocationInView() const { return mPoint; }
    Vec2 getPreviousLocationInView() const { return mPrevPoint; }
    Vec2 getStartLocationInView() const { return mStartPoint; }
    // GL space (y up) through the Director's frame height.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;

  private:
    int mId = 0;
    bool mStarted = false;
    Vec2 mPoint;
    Vec2 mPrevPoint;
    Vec2 mStartPoint;
};

}  // namespace eng
