/*
 * Tracks one finger's points in view pixels and converts to GL space on each request, so results
 * follow the current frame height.
 */
#include "engine/core/Touch.h"

#include "engine/core/Director.h"

namespace eng {

void Touch::setTouchInfo(int id, float viewX, float viewY) {
    mId = id;
    // Moving from (10, 10) to (15, 10) leaves (10, 10) as previous.
    mPrevPoint = mStarted ? mPoint : Vec2(viewX, viewY);
    mPoint = Vec2(viewX, viewY);
    if (!mStarted) {
        mStartPoint = mPoint;
        mStarted = true;
    }
}

Vec2 Touch::getLocation() const {
    return Director::getInstance()->convertToGL(mPoint);
}

Vec2 Touch::getPreviousLocation() const {
    return Director::getInstance()->convertToGL(mPrevPoint);
}

}  // namespace eng
