/*
 * Treats a flat array of sprite pointers, owned by the caller, as a table of kinds by motions.
 * Cells may be null: the single-cell methods look theirs up through `at` and do nothing, or return
 * 0 or false, when it is empty or out of range. The methods are const because they change the
 * sprites or the caller's array, not the grid itself.
 */
#include "field/MotionGrid.h"

#include "sprite/JSprite.h"

JSprite* MotionGrid::at(int kind, int m) const {
    if (kind < 0 || kind >= mKinds || m < 0 || m >= mMotions) return nullptr;
    // One row per kind: with 3 motions, kind 2 and motion 1 give cell 2 * 3 + 1 = 7.
    return mCells[kind * mMotions + m];
}

// A kind or motion outside the table matches no cell, so everything is hidden.
void MotionGrid::showOnly(int kind, int m) const {
    for (int k = 0; k < mKinds; ++k)
        for (int i = 0; i < mMotions; ++i)
            if (JSprite* s = mCells[k * mMotions + i]) s->setVisible(k == kind && i == m);
}

void MotionGrid::setFlipX(bool flipped) const {
    for (int i = 0; i < mKinds * mMotions; ++i)
        if (mCells[i] != nullptr) mCells[i]->setFlipX(flipped);
}

void MotionGrid::setGray(bool gray) const {
    for (int i = 0; i < mKinds * mMotions; ++i)
        if (mCells[i] != nullptr) mCells[i]->setGray(gray);
}

void MotionGrid::forget() const {
    // Clears the caller's own pointers without deleting the sprites.
    for (int i = 0; i < mKinds * mMotions; ++i) mCells[i] = nullptr;
}

void MotionGrid::setFrame(int kind, int m, int frame) const {
    if (JSprite* s = at(kind, m)) s->setFrameIndex(frame);
}

int MotionGrid::getFrame(int kind, int m) const {
    const JSprite* s = at(kind, m);
    return s != nullptr ? s->getCurrentFrameIndex() : 0;
}

void MotionGrid::flip(int kind, int m, bool flipped) const {
    if (JSprite* s = at(kind, m)) s->setFlipX(flipped);
}

void MotionGrid::start(int kind, int m, int first, int last, float delay, bool loop) const {
    if (JSprite* s = at(kind, m)) s->startAnimate(first, last, delay, loop, false, -1);
}

void MotionGrid::stop(int kind, int m) const {
    if (JSprite* s = at(kind, m)) s->stopAnimate(true);
}

void MotionGrid::leave(int kind, int m) const {
    if (JSprite* s = at(kind, m)) {
        s->stopAnimate(true);
        s->setVisible(false);
    }
}

bool MotionGrid::isRunning(int kind, int m) const {
    const JSprite* s = at(kind, m);
    return s != nullptr && s->isAnimateRunning();
}
