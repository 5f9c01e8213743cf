#include "front/worldmap/MapGolfer.h"

#include <cstdio>
#include <vector>

#include "core/GameUtil.h"
#include "engine/scene/Node.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {

constexpr int kCntKind = 13;
// Picture suffixes of the swing and the short swing; the run has four pictures in order.
const int kSwingFrames[] = {0, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8};
const int kShortFrames[] = {0, 4, 3, 3, 4, 5, 5, 5};
constexpr int kRunFrames = 4;
// Where the feet are in the run pictures, by golfer (the swing pictures all have them at the
// centre, 18% up).
const float kRunAnchorX[kCntKind] = {0.524f, 0.524f, 0.551f, 0.551f, 0.551f, 0.524f, 0.551f,
                                     0.551f, 0.551f, 0.6f,   0.546f, 0.634f, 0.62f};

// Golfer id to the number in its picture names (there is no figure 9).
int figure(int kind) {
    return kind < 9 ? kind : kind + 1;
}

JSprite* makeMotion(eng::Node* node, int kind, int motion) {
    std::vector<eng::SpriteFrame*> frames;
    char name[40];
    const int* seq = motion == MapGolfer::MOTION_SWING ? kSwingFrames : kShortFrames;
    const int n = motion == MapGolfer::MOTION_SWING   ? static_cast<int>(sizeof kSwingFrames / sizeof(int))
                  : motion == MapGolfer::MOTION_SHORT ? static_cast<int>(sizeof kShortFrames / sizeof(int))
                                                      : kRunFrames;
    for (int i = 0; i < n; ++i) {
        if (motion == MapGolfer::MOTION_RUN)
            std::snprintf(name, sizeof name, "golfer%d_run%02d.png", figure(kind), i);
        else
            std::snprintf(name, sizeof name, "golfer%d_shot%02d.png", figure(kind), seq[i]);
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(name);
        if (f == nullptr) return nullptr;
        frames.push_back(f);
    }
    JSprite* s = JSprite::spriteWithSpriteFrames(frames, true, 0.f);
    if (s == nullptr) return nullptr;
    s->setAnchorPoint(motion == MapGolfer::MOTION_RUN ? eng::Vec2(kRunAnchorX[kind], 0.f)
                                                      : eng::Vec2(0.5f, 0.18f));
    s->setVisible(false);
    node->addChild(s, 0);
    return s;
}

}  // namespace

bool MapGolfer::create(eng::Node* node, float x, float y, float scale, int kind) {
    clear();
    mNode = node;
    mX = x;
    mY = y;
    mScale = scale;
    setKind(kind);
    return mMotions[MOTION_SWING] != nullptr;
}

void MapGolfer::setKind(int kind) {
    if (mNode == nullptr || kind < 0 || kind >= kCntKind || kind == mKind) return;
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
    if (s == nullptr || !mNode->isVisible()) return;
    mTimer += SceneData::DURATION;
    if (mMotion == MOTION_RUN || s->isAnimateRunning()) return;
    if (mMotion == MOTION_SWING) {
        const float wait = s->getCurrentFrameIndex() == 0 ? 2.f : 1.f;
        if (mTimer <= wait) return;
    }
    mTimer = 0.f;
    const int action = GameUtil::getRandomInt(0, 3);
    const bool flipped = GameUtil::getRandomInt(0, 2) == 1;
    if (action == MOTION_SWING || action == MOTION_SHORT) {
        show(action, flipped);
        if (JSprite* m = getSprite(action))
            m->startAnimate(0, -1, action == MOTION_SWING ? SWING_DELAY : SHORT_DELAY, false, false, -1);
    } else {
        show(MOTION_SWING, flipped);
    }
}

void MapGolfer::startRun(bool faceLeft) {
    show(MOTION_RUN, faceLeft);
    if (JSprite* s = getSprite(MOTION_RUN)) s->startAnimate(0, -1, RUN_DELAY, true, false, -1);
}

void MapGolfer::stopRun() {
    if (mMotion != MOTION_RUN) return;
    show(MOTION_SWING, false);
    mTimer = 1.f;
}

void MapGolfer::startSwingFor(float seconds) {
    show(MOTION_SWING, false);
    if (JSprite* s = getSprite(MOTION_SWING)) s->startAnimateDur(seconds, SWING_DELAY, false, 0);
    mTimer = 0.f;
}
