/*
 * Turns packed animation bits and timing into engine actions and runs them on nodes under tags.
 * The animate overloads end in the one that takes a type and timing: it gets the action list from
 * getAnimate, stops the earlier run of the same type and starts the new actions together. Building
 * is not free of effects, since getAnimate and zoom write start position, opacity, scale or
 * visibility to the node at once. Finish checks look up the same tag, so a caller must ask with
 * the type it started with. The shortcuts without a descriptor share static ones, which
 * initAnimater refreshes first.
 */
#include "sprite/SpriteAnimater.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "screen/SceneData.h"
#include "sprite/ActionVisible.h"

RSRC_DATA SpriteAnimater::mAniCenter = {nullptr, 400, 240, 800, 480, 0, 0, 0};
// The timing 0x50002 reads as 0.2 s, no half turns and a zoom start of 0.5; the type holds the
// ZOOM and BOUNCE bits.
RSRC_DATA SpriteAnimater::mAniUI = {nullptr, 0, 0, 800, 480, 0, static_cast<int32_t>(0x80030000u), 0x50002};
// appearPop rewrites the type here on each call. With bounce it equals the type of mAniUI, so on
// one node those two share a tag and replace each other.
RSRC_DATA SpriteAnimater::mAniPop = {nullptr, 400, 240, 800, 480, 0, static_cast<int32_t>(0x80030000u),
                                     0x50002};

namespace {
// A mask of several bits needs all of them: FADE_IN | FADE_OUT does not match FADE_IN alone.
bool has(int32_t v, int32_t mask) {
    return (v & mask) == mask;
}

// Five steps that add up to zero: +1, -1.5, +0.75, -0.375, +0.125 times `amount`.
const float kBounce[5] = {1.f, -1.5f, 0.75f, -0.375f, 0.125f};

// The steps are relative and cancel out, so the node ends where the main move left it, 0.35 s
// later.
void appendMoveBounce(std::vector<eng::FiniteTimeAction*>& steps, float r, bool vertical) {
    for (float k : kBounce) {
        eng::Vec2 d = vertical ? eng::Vec2(0.f, r * k) : eng::Vec2(r * k, 0.f);
        steps.push_back(eng::MoveBy::create(0.07f, d));
    }
}

// Gives null for an empty list and hands a lone action back unwrapped.
eng::FiniteTimeAction* sequenceOf(const std::vector<eng::FiniteTimeAction*>& steps) {
    if (steps.empty()) return nullptr;
    if (steps.size() == 1) return steps[0];
    return eng::Sequence::create(steps);
}
}  // namespace

void SpriteAnimater::initAnimater() {
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    for (RSRC_DATA* d : {&mAniCenter, &mAniPop}) {
        d->x = W / 2;
        d->y = H / 2;
        d->width = static_cast<int32_t>(W);
        d->height = static_cast<int32_t>(H);
    }
    mAniUI.x = 0;
    mAniUI.y = 0;
    mAniUI.width = static_cast<int32_t>(W);
    mAniUI.height = static_cast<int32_t>(H);
}

// Slides and spins use relative moves, so they rely on where the node stands when they run. Of the
// two slides, SLIDE_IN wins when both bits are set; fade, spin and zoom are added independently.
std::vector<eng::FiniteTimeAction*> SpriteAnimater::getAnimate(eng::Node* node, const RSRC_DATA* d,
                                                               int32_t type, int32_t aniTime, bool reverse) {
    std::vector<eng::FiniteTimeAction*> out;
    if (!node || !d) return out;
    const float t = getAniTime(aniTime);
    const float x = d->x, y = d->y, w = static_cast<float>(d->width), h = static_cast<float>(d->height);
    const eng::Vec2 a = node->getAnchorPointInPoints();
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    const bool bounce = has(type, BOUNCE);
    // A duration of 0 would make the bounce amounts infinite: the bounce is left out then.
    const bool canBounce = bounce && t > 0.f;

    if (has(type, SLIDE_IN)) {
        float dx = 0, dy = 0;
        // The axis that does not slide keeps the node's present coordinate.
        eng::Vec2 start = node->getPosition();
        if (has(type, SLIDE_IN_RIGHT)) {
            // With W = 800, x = 400 and an anchor offset of 50, the node starts at 850 and moves
            // by -450, which lands it on x.
            start.x = W + a.x;
            dx = -(W - x + a.x);
        } else if (has(type, SLIDE_IN_TOP)) {
            start.y = H + a.y;
            dy = -(H - y + a.y);
        } else if (has(type, SLIDE_IN_BOTTOM)) {
            start.y = -a.y;
            dy = y + a.y;
        } else {
            start.x = -(w - a.x);
            dx = x + (w - a.x);
        }
        std::vector<eng::FiniteTimeAction*> steps;
        if (!reverse) {
            // Placed now, so the node is already at the start when the relative move begins. The
            // reverse branch sets no position and expects the node to be at rest at the
            // descriptor's place.
            node->setPosition(start);
            steps.push_back(eng::MoveBy::create(t, eng::Vec2(dx, dy)));
            if (canBounce) {
                // A slide changes one axis, so the nonzero distance is the one to bounce along.
                // The square makes the amount positive for either direction: -450 in 0.2 s gives
                // 202500 / 10000 = 20.25 points.
                float dd = dx != 0 ? dx : dy;
                appendMoveBounce(steps, dd * dd / (50000.f * t), dx == 0);
            }
        } else {
            steps.push_back(eng::MoveBy::create(t, eng::Vec2(-dx, -dy)));
        }
        out.push_back(sequenceOf(steps));
    } else if (has(type, SLIDE_OUT)) {
        float dx = 0, dy = 0;
        if (has(type, SLIDE_OUT_LEFT)) {
            dx = -(x + (w - a.x));
        } else if (has(type, SLIDE_OUT_BOTTOM)) {
            dy = -(y + (h - a.y));
        } else if (has(type, SLIDE_OUT_TOP)) {
            dy = H - y + a.y;
        } else {
            dx = W - x + a.x;
        }
        std::vector<eng::FiniteTimeAction*> steps;
        if (!reverse) {
            steps.push_back(eng::MoveBy::create(t, eng::Vec2(dx, dy)));
        } else {
            // Reversed, a slide out brings the node back, so it must already stand off screen by
            // that distance. The bounce belongs to the arrival and is added only here.
            steps.push_back(eng::MoveBy::create(t, eng::Vec2(-dx, -dy)));
            if (canBounce) {
                float dd = dx != 0 ? dx : dy;
                appendMoveBounce(steps, dd * dd / (50000.f * t), dx == 0);
            }
        }
        out.push_back(sequenceOf(steps));
    }

    if (has(type, FADE_IN) && dynamic_cast<eng::Sprite*>(node)) {
        // With both fade bits the node fades out whatever `reverse` says; FADE_OUT without FADE_IN
        // has no effect.
        bool out255 = reverse || has(type, FADE_IN | FADE_OUT);
        node->setOpacity(out255 ? 255 : 0);
        out.push_back(eng::FadeTo::create(t, out255 ? 0 : 255));
    }

    if (has(type, SPIN)) {
        float angle = getAniSpinHalfTurns(aniTime) * 180.f;
        // Clockwise is positive, and `reverse` swaps the direction: a counterclockwise spin played
        // in reverse turns clockwise.
        if (has(type, SPIN | SPIN_CCW) != reverse) angle = -angle;
        std::vector<eng::FiniteTimeAction*> steps;
        steps.push_back(eng::RotateBy::create(t, angle));
        if (canBounce && !reverse) {
            // 360 degrees in 0.5 s gives 129600 / 50000 = 2.592 degrees; the first step turns
            // against the positive direction, and the five cancel out.
            float g = angle * angle / (100000.f * t);
            for (float k : kBounce) steps.push_back(eng::RotateBy::create(0.07f, -g * k));
        }
        out.push_back(sequenceOf(steps));
    }

    if (has(type, ZOOM)) {
        float s = getAniZoomScale(aniTime);
        // The plain `bounce` flag is enough here because zoom checks for a zero duration itself.
        eng::FiniteTimeAction* z =
            reverse ? zoom(node, t, 1.f, s, bounce, -1.f, 0.f) : zoom(node, t, s, 1.f, bounce, -1.f, 0.f);
        if (z) out.push_back(z);
    }
    // Keeps null entries out of the list, so that animate counts and spawns real actions only.
    out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
    return out;
}

// True means the arguments were usable, not that something runs: a type without a known kind still
// stops the action with that tag and returns true.
bool SpriteAnimater::animate(eng::Node* node, const RSRC_DATA* d, int32_t type, int32_t aniTime,
                             bool reverse) {
    if (!node || !d) return false;
    std::vector<eng::FiniteTimeAction*> list = getAnimate(node, d, type, aniTime, reverse);
    node->stopActionByTag(type);
    if (list.empty()) return true;
    // The type becomes the tag, so animations of different types can run on one node side by side.
    eng::Action* a = list.size() == 1 ? static_cast<eng::Action*>(list[0])
                                      : static_cast<eng::Action*>(eng::Spawn::create(list));
    runAction(node, a, type);
    return true;
}

bool SpriteAnimater::animate(eng::Node* node, const RSRC_DATA* d, bool reverse) {
    if (!d) return false;
    return animate(node, d, d->aniType, d->aniTime, reverse);
}

bool SpriteAnimater::animate(eng::Node* node, const RSRC_DATA* d, int tenths, bool reverse) {
    if (!d) return false;
    int32_t t = d->aniTime;
    // Changes a local copy, so the descriptor keeps its own time and the spin and zoom fields stay
    // as they are. Only 8 bits fit: 300 tenths would become 44, or 4.4 s.
    setAniTime(t, tenths);
    return animate(node, d, d->aniType, t, reverse);
}

// The pair holds type, then timing, and replaces the descriptor's own; position and box still come
// from the descriptor.
bool SpriteAnimater::animate(eng::Node* node, const RSRC_DATA* d, const int32_t* pair, bool reverse) {
    if (!pair) return false;
    return animate(node, d, pair[0], pair[1], reverse);
}

bool SpriteAnimater::animate(eng::Node* node, int32_t type, int32_t aniTime, bool reverse) {
    initAnimater();
    mAniCenter.aniType = type;
    mAniCenter.aniTime = aniTime;
    return animate(node, &mAniCenter, type, aniTime, reverse);
}

bool SpriteAnimater::appearUI(eng::Node* node, bool reverse) {
    initAnimater();
    return animate(node, &mAniUI, reverse);
}

bool SpriteAnimater::appearPop(eng::Node* node, bool bounce, bool reverse) {
    initAnimater();
    mAniPop.aniType = bounce ? static_cast<int32_t>(0x80030000u) : 0x30000;
    return animate(node, &mAniPop, reverse);
}

bool SpriteAnimater::isFinishAppearPop(eng::Node* node) {
    return isFinishAction(node, mAniPop.aniType);
}

bool SpriteAnimater::isFinishAppearUI(eng::Node* node) {
    return isFinishAction(node, mAniUI.aniType);
}

bool SpriteAnimater::isFinishAnimate(eng::Node* node, const RSRC_DATA* d) {
    return d ? isFinishAction(node, d->aniType) : true;
}

bool SpriteAnimater::isFinishAnimate(eng::Node* node, int tag) {
    return isFinishAction(node, tag);
}

// No action under the tag counts as finished, so this is also true for an animation that was never
// started.
bool SpriteAnimater::isFinishAction(eng::Node* node, int tag) {
    if (!node) return true;
    eng::Action* a = node->getActionByTag(tag);
    return !a || a->isDone();
}

// Returns the action without running it. Amplitude and delay matter only with `bounce`; without it
// the plain scale action comes back.
eng::FiniteTimeAction* SpriteAnimater::zoom(eng::Node* node, float t, float from, float to, bool bounce,
                                            float amplitude, float delay) {
    if (!node) return nullptr;
    node->setScale(from);
    eng::FiniteTimeAction* scale = eng::ScaleTo::create(t, to);
    if (!bounce) return scale;
    std::vector<eng::FiniteTimeAction*> steps;
    if (delay > 0.f) {
        // Hidden from this call until the delay has passed, when ActionVisible comes up in the
        // sequence, so the node is not seen waiting at its start scale.
        node->setVisible(false);
        steps.push_back(eng::DelayTime::create(delay));
        steps.push_back(ActionVisible::create(true));
    }
    steps.push_back(scale);
    if (t > 0.f) {
        // A given amplitude is a fraction of `to`. Derived, it grows as the time shrinks: to = 1
        // in 0.2 s gives 1 / 200 / 0.2 = 0.025, so the first target is 1.025, reached in 0.08 s.
        float e = to * (amplitude < 0.f ? to / (t * 1000.f) / 0.2f : amplitude);
        const float targets[5] = {to + e, to - 1.5f * e, to + 0.75f * e, to - 0.375f * e, to + 0.125f * e};
        for (float s : targets) steps.push_back(eng::ScaleTo::create(0.4f * t, s));
    }
    return sequenceOf(steps);
}

eng::Action* SpriteAnimater::zoomAct(eng::Node* node, float t, float from, float to, bool bounce,
                                     float amplitude, float delay) {
    return runAction(node, zoom(node, t, from, to, bounce, amplitude, delay), TAG_ACTION);
}

eng::Action* SpriteAnimater::drop(eng::Node* node, float fromY, float toY, float t, bool bounce) {
    if (!node) return nullptr;
    node->setPositionY(fromY);
    float d = toY - fromY;
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::MoveBy::create(t, eng::Vec2(0.f, d)));
    if (bounce && t > 0.f) {
        // A drop of 240 in 0.4 s gives 57600 / 8000 = 7.2, so the hops are 7.2, 3.6 and 0.9 high,
        // 0.2 s each. Each hop has no net move and comes down on toY again.
        float j = d * d / (20000.f * t);
        for (float k : {1.f, 0.5f, 0.125f}) {
            steps.push_back(eng::JumpBy::create(t / 2, eng::Vec2(0.f, 0.f), j * k, 1));
        }
    }
    return runAction(node, sequenceOf(steps), TAG_ACTION);
}

// One action per tag: the old one is stopped before the new one gets the tag, otherwise the stop
// would not tell them apart by tag. A null action returns early and leaves the running one alone.
eng::Action* SpriteAnimater::runAction(eng::Node* node, eng::Action* action, int tag) {
    if (!node || !action) return nullptr;
    node->stopActionByTag(tag);
    action->setTag(tag);
    return node->runAction(action);
}

// Shares its tag with zoomAct and drop, so starting one of these on a node ends the one before it.
eng::Action* SpriteAnimater::runAction(eng::Node* node, eng::Action* action) {
    return runAction(node, action, TAG_ACTION);
}

void SpriteAnimater::stopAction(eng::Node* node, int tag) {
    if (node) node->stopActionByTag(tag);
}

void SpriteAnimater::stopAction(eng::Node* node) {
    stopAction(node, TAG_ACTION);
}

void SpriteAnimater::stopActionAll(eng::Node* node) {
    if (node) node->stopAllActions();
}

eng::Action* SpriteAnimater::getAction(eng::Node* node, int tag) {
    return node ? node->getActionByTag(tag) : nullptr;
}
