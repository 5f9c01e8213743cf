/*
 * Draws a golfer on a borrowed node as one sprite per motion, with a single one shown at a time.
 * create stores the node and place and lets setKind build the sprites; show then switches between
 * them for the idle, run and swing calls. actIdle must be called once a frame, since its waits are
 * counted by mTimer in steps of SceneData::DURATION.
 */
#include "front/worldmap/MapGolfer.h"

#include <vector>

#include "engine/scene/Node.h"
#include "screen/SceneData.h"
#include "sprite/GolferPictures.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {

JSprite* makeMotion(eng::Node* node, int kind, int motion) {
    std::vector<eng::SpriteFrame*> frames;
    const int n = GolferPictures::getFrameCount(motion);
    for (int i = 0; i < n; ++i) {
        eng::SpriteFrame* f =
            SpriteManager::getEgSpriteFrame(GolferPictures::getMotionFrame(kind, motion, i));
        // One missing frame gives up the motion before a sprite exists, so nothing half built
        // reaches the node.
        if (f == nullptr) return nullptr;
        frames.push_back(f);
    }
    JSprite* s = JSprite::spriteWithSpriteFrames(frames, true, 0.f);
    if (s == nullptr) return nullptr;
    s->setAnchorPoint(motion == MapGolfer::MOTION_RUN
                          ? eng::Vec2(GolferPictures::getRunAnchorX(kind), 0.f)
                          : eng::Vec2(GolferPictures::SHOT_ANCHOR_X, GolferPictures::SHOT_ANCHOR_Y));
    s->setVisible(false);
    node->addChild(s, 0);
    return s;
}

}  // namespace

bool MapGolfer::create(eng::Node* node, float x, float y, float scale, int kind) {
    // clear sets mKind to -1, so setKind builds the sprites even when the same kind is asked for
    // again; mNode must be set after it.
    clear();
    mNode = node;
    mX = x;
    mY = y;
    mScale = scale;
    setKind(kind);
    return mMotions[MOTION_SWING] != nullptr;
}

void MapGolfer::setKind(int kind) {
    if (mNode == nullptr || kind < 0 || kind >= GolferPictures::CNT_KIND || kind == mKind) return;
    for (JSprite*& s : mMotions) {
        if (s != nullptr) s->removeFromParentAndCleanup(true);
        s = nullptr;
    }
    mKind = kind;
    for (int m = 0; m < CNT_MOTION; ++m) {
        mMotions[m] = makeMotion(mNode, kind, m);
        if (mMotions[m] == nullptr) continue;
        mMotions[m]->setPosition(mX, mY);
        mMotions[m]->setScale(mScale);
    }
    mTimer = 0.f;
    show(MOTION_SWING, false);
}

void MapGolfer::clear() {
    mNode = nullptr;
    for (JSprite*& s : mMotions) s = nullptr;
    mKind = -1;
    mMotion = MOTION_SWING;
    mFlip = false;
    mTimer = 0.f;
}

JSprite* MapGolfer::getSprite(int motion) const {
    return motion >= 0 && motion < CNT_MOTION ? mMotions[motion] : nullptr;
}

bool MapGolfer::isAnimating() const {
    const JSprite* s = getSprite(mMotion);
    return s != nullptr && s->isAnimateRunning();
}

void MapGolfer::show(int motion, bool flipped) {
    for (int m = 0; m < CNT_MOTION; ++m) {
        JSprite* s = mMotions[m];
        // A motion that could not be built is skipped, yet mMotion still names it; isAnimating
        // then reports false.
        if (s == nullptr) continue;
        if (m != motion) {
            s->stopAnimate(true);
            s->setVisible(false);
            continue;
        }
        s->stopAnimate(true);
        s->setFrameIndex(0);
        s->setFlipX(flipped);
        s->setVisible(true);
    }
    mMotion = motion;
    mFlip = flipped;
}

void MapGolfer::actIdle() {
    JSprite* s = getSprite(mMotion);
    // A sprite exists only after create has set mNode, so the null test covers the node too.
    if (s == nullptr || !mNode->isVisible()) return;
    // The timer also runs during an animation, so a swing's wait counts from the moment it was
    // picked, not from its last frame.
    mTimer += SceneData::DURATION;
    if (mMotion == MOTION_RUN || s->isAnimateRunning()) return;
    if (mMotion == MOTION_SWING && mTimer <= GolferPictures::getIdleWait(s->getCurrentFrameIndex())) return;
    mTimer = 0.f;
    const GolferPictures::IdlePick pick = GolferPictures::pickIdle(false);
    show(pick.motion, pick.flipped);
    if (JSprite* m = getSprite(pick.motion); m != nullptr && pick.animate)
        m->startAnimate(0, -1, pick.delay, false, false, -1);
}

void MapGolfer::startRun(bool faceLeft) {
    show(MOTION_RUN, faceLeft);
    if (JSprite* s = getSprite(MOTION_RUN)) s->startAnimate(0, -1, RUN_DELAY, true, false, -1);
}

void MapGolfer::stopRun() {
    if (mMotion != MOTION_RUN) return;
    show(MOTION_SWING, false);
    // Starting at 1 instead of 0 takes one second off the wait before the next idle pick.
    mTimer = 1.f;
}

void MapGolfer::startSwingFor(float seconds) {
    show(MOTION_SWING, false);
    if (JSprite* s = getSprite(MOTION_SWING)) s->startAnimateDur(seconds, SWING_DELAY, false, 0);
    mTimer = 0.f;
}
