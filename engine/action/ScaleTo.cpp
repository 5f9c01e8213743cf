/*
 * Blends the two scale axes separately from the values read in startWithTarget() to fixed end
 * values. The one-value create() forwards to the two-value one with the same scale for both axes.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = new ScaleTo();
    a->initWithDuration(duration);
    a->mEndX = scaleX;
    a->mEndY = scaleY;
    a->autorelease();
    return a;
}

ScaleTo* ScaleTo::clone() const {
    return create(mDuration, mEndX, mEndY);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        mStartX = target->getScaleX();
        mStartY = target->getScaleY();
    }
}

void ScaleTo::update(float t) {
    if (!mTarget) return;
    // Assigning the end values directly keeps rounding out of the final scale.
    if (t >= 1.f) {
        mTarget->setScaleX(mEndX);
        mTarget->setScaleY(mEndY);
        return;
    }
    // From (1, 2) to (3, 3), t = 0.5 gives (2, 2.5), so unequal start scales even out gradually.
    mTarget->setScaleX(mStartX + (mEndX - mStartX) * t);
    mTarget->setScaleY(mStartY + (mEndY - mStartY) * t);
}

}  // namespace eng
