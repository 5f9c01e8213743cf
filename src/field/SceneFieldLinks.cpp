// The round's calls into the course, the aim guide and the actors. Each has an absent path so
// that the round runs (and is tested) while one of them is not linked in.
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/FieldLink.h"
#include "field/Player.h"
#include "field/RayCast.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "scene/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {

// Used by the fallback path of linkLandingDistance, apart from the guide's shared
// BallDirectGuide::mRayCast, so a range estimate does not overwrite the hit point that groundAt
// reads from the shared one. It holds no world of its own; linkLandingDistance sets one before
// each series of casts.
RayCast sLinkProbe;

}  // namespace

// ---------------------------------------------------------------- course

void SceneField::linkCreateField(int id) {
    // An earlier course goes first, in a fixed order: its bodies leave the world while the field
    // object still exists to remove them, then its resources are unloaded, then it is deleted. The
    // new course therefore starts with none of the old grounds in mWorld.
    if (mField != nullptr) {
        if (mWorld != nullptr) mField->clearFields(mWorld);
        mField->unloadResources(mLayerBaseField, mLayerField);
        delete mField;
        mField = nullptr;
    }
    switch (id) {
        case 1:
            mField = new FieldCemetery();
            break;
        case 2:
            mField = new FieldThemePark();
            break;
        case 3:
            mField = new FieldCity();
            break;
        case 4:
            mField = new FieldIce();
            break;
        // Any id outside 1 to 4 gives the forest, so mField is set after this call whatever was
        // asked for; id 0 and id 9 both end here.
        default:
            mField = new FieldForest();
            break;
    }
}

// Same teardown order as in linkCreateField. Setting mField to null makes a second call harmless
// and switches the other course calls to their absent path.
void SceneField::linkDeleteField() {
    if (mField == nullptr) return;
    if (mWorld != nullptr) mField->clearFields(mWorld);
    mField->unloadResources(mLayerBaseField, mLayerField);
    delete mField;
    mField = nullptr;
}

bool SceneField::linkHasField() const {
    return mField != nullptr;
}

int SceneField::linkGetParCnt(int hole) const {
    return mField != nullptr ? mField->getParCnt(hole) : 0;
}

// Without a course the answer is -1, which cannot be mistaken for hole index 0. linkGetParCnt can
// use 0 because it returns a count.
int SceneField::linkSpecifiedParHole(int par, bool random, int minHazards) const {
    return mField != nullptr ? mField->getSpecifiedParHole(0, par, random, minHazards) : -1;
}

void SceneField::linkBuildHole(int holeIndex) {
    if (mField == nullptr || mLayerField == nullptr) return;
    // The world is handed over through a static of Box2DManager, so it is set before
    // createFieldGround runs; otherwise the ground could be built against the world of an earlier
    // round.
    Box2DManager::m_world = mWorld;
    mField->createFieldGround(mLayerField, holeIndex, mHoleInfo, 0.f, 0);
}

// Builds the far background and then moves the existing mLayerField from its present parent into
// it. The early returns come before the move, so a theme that yields no far background leaves
// mLayerField where it was.
void SceneField::linkCreateBackgrounds() {
    if (mField == nullptr || mLayer == nullptr || mLayerField == nullptr) return;
    mField->createSpriteFrames();
    mLayerBaseField = mField->createFarBG(mLayer);
    if (mLayerBaseField == nullptr) return;
    mLayerBG = mField->createBG(nullptr);
    // The extra reference keeps mLayerField alive between its two parents, when no parent holds
    // it. The release below gives that reference back once the new parent has taken the node.
    // Passing false for cleanup keeps the actions and state of the layer's nodes through the move.
    mLayerField->retain();
    mLayerField->removeFromParentAndCleanup(false);
    // Above every background sprite (the z-0 rule): a theme's last far sprite may carry a z above 0.
    SpriteManager::addChild(mLayerBaseField, mLayerField, 0);
    mLayerField->release();
}

// Empties the course of its grounds but keeps the field object, so another hole can be built with
// linkBuildHole. firstGroundSprite is set to null after removal so that a repeated call does not
// touch a removed node.
void SceneField::linkClearGrounds() {
    if (mField != nullptr && mWorld != nullptr) mField->clearFields(mWorld);
    if (mField != nullptr && mField->firstGroundSprite != nullptr) {
        mField->firstGroundSprite->removeFromParentAndCleanup(true);
        mField->firstGroundSprite = nullptr;
    }
}

void SceneField::linkInitFieldHole() {
    if (mField != nullptr) mField->initFieldHole(mHoleInfo, 0.25f);
    // The guide gets its own copy of the cup position, so this must run again whenever mHoleInfo
    // changes to another hole.
    if (mBallDirectGuide != nullptr) mBallDirectGuide->setHolecupPos(mHoleInfo.cupX, mHoleInfo.cupY);
}

void SceneField::linkActionField() {
    if (mField != nullptr) mField->actionField(mHoleInfo.holeLength, 0.25f);
}

void SceneField::linkFlag(bool raise) {
    if (mField != nullptr) mField->actHolecupFlag(raise, true);
}

// ---------------------------------------------------------------- aim guide

void SceneField::linkCreateGuide() {
    // Needs both the field layer and the world. When either is absent mBallDirectGuide is left as
    // it is, and the guide calls below test it for null before use.
    if (mLayerField == nullptr || mWorld == nullptr) return;
    mBallDirectGuide = BallDirectGuide::create(mWorld);
    if (mBallDirectGuide == nullptr) return;
    mLayerField->addChild(mBallDirectGuide, getZOrderBallSprite() - 2);
    mBallDirectGuide->createLandSprites();
    BallDirectGuide::mRayCast.setWorld(mWorld);
}

void SceneField::linkGuideClub(int club, float rate, bool flip) {
    if (mBallDirectGuide == nullptr) return;
    // The guide's own test steps the world: never from inside a step.
    if (mWorld == nullptr || mWorld->IsLocked()) return;
    // Club 11 takes the green guide, which gets just the ball's x. Other clubs start their guide
    // one pixel above the ball's y.
    if (club == 11)
        mBallDirectGuide->setGuide_green(getBallX(), rate, flip);
    else
        mBallDirectGuide->setGuide_club(getBallX(), getBallY() + 1.f, club, rate, flip);
}

void SceneField::linkGuideStop() {
    if (mBallDirectGuide != nullptr) mBallDirectGuide->stop();
}

void SceneField::linkGuideReset() {
    if (mBallDirectGuide != nullptr) mBallDirectGuide->initShootInfo();
}

bool SceneField::linkIsGuideBall(b2Fixture* fixture) const {
    return mBallDirectGuide != nullptr && mBallDirectGuide->isGuideBall(fixture);
}

void SceneField::linkGuideContact() {
    if (mBallDirectGuide != nullptr) mBallDirectGuide->contactBall();
}

// Writes the launch velocity into v on both paths; linkLandingDistance relies on this, as it
// passes a b2Vec2 that has no value yet. Without a guide the static computeForce does the work,
// with the launch angle looked up from the club.
float SceneField::linkGetForce(b2Vec2& v, int club, float rate, bool flip) {
    if (mBallDirectGuide != nullptr) return mBallDirectGuide->getForce(v, club, rate, flip);
    return BallDirectGuide::computeForce(v, club, BallDirectGuide::getLaunchAngle(club), rate, flip);
}

// Horizontal distance to the landing point, in pixels and without sign, so a flipped shot gives a
// positive range too. With a guide the guide answers; otherwise the flight is followed here point
// by point. A result of 0 also stands for no world or no landing found.
float SceneField::linkLandingDistance(int club, float rate, bool flip) {
    if (mBallDirectGuide != nullptr) {
        eng::Vec2 landing;
        return mBallDirectGuide->getLandingPoint(landing, eng::Vec2(getBallX(), getBallY()), club, rate,
                                                 flip);
    }
    b2Vec2 v;
    linkGetForce(v, club, rate, flip);
    if (mWorld == nullptr) return 0.f;
    sLinkProbe.setWorld(mWorld);
    const b2Vec2 start(Box2DManager::toMetre(getBallX()), Box2DManager::toMetre(getBallY()));
    b2Vec2 prev = start;
    // Each pass casts from the previous point to 0.45 m below the new one, so ground just under
    // the path counts as a landing. With the start at x = 2 m and a hit at x = 5 m, the result is
    // 3 m turned into pixels. The next cast starts from the true point, not the lowered one, and
    // the step limit ends a flight that never comes down.
    for (int i = 1; i < 10000; ++i) {
        const b2Vec2 pt =
            Box2DManager::getTrajectoryPoint(mWorld->GetGravity(), start, v, static_cast<float>(i));
        if (sLinkProbe.setRayCast(0, prev, b2Vec2(pt.x, pt.y - 0.45f), nullptr))
            return std::fabs(Box2DManager::toPixel(sLinkProbe.getPoint().x - start.x));
        // A path that drops below y = 0 without meeting ground ends there, measured to the current
        // point.
        if (pt.y < 0.f) return std::fabs(Box2DManager::toPixel(pt.x - start.x));
        prev = pt;
    }
    return 0.f;
}

// ---------------------------------------------------------------- actors

namespace {
// Without golfer frames the swing is timed as its animation would be: 0.1 s a frame (0.2 s with
// the putter) from the start of the swing.
bool sSwingPutter = false;

bool hasGolfer(const Player* p) {
    return p != nullptr && p->golfer != nullptr && p->golfer->getSpriteNode() != nullptr;
}
}  // namespace

void SceneField::linkCreateActors(Player* p) {
    if (p == nullptr || mLayerField == nullptr) return;
    // Old actors are removed first, so calling this again for the same player does not leave a
    // second golfer and caddie on the layer.
    linkClearActors(p);
    p->golferZ = getZOrderGolfer();
    p->caddieZ = getZOrderGolfer() - 1;
    p->createGolferNCaddie(mLayerField, nullptr);
    if (p->golfer != nullptr) {
        p->golfer->reorder(p->golferZ);
        p->golfer->createEffectGolferShots();
    }
    if (p->caddie != nullptr) p->caddie->reorder(p->caddieZ);
}

void SceneField::linkClearActors(Player* p) {
    if (p == nullptr) return;
    // The nodes are fetched before clearDatas, since the player may no longer lead to them
    // afterwards.
    eng::Node* golfer = p->golfer != nullptr ? p->golfer->getSpriteNode() : nullptr;
    eng::Node* caddie = p->caddie != nullptr ? p->caddie->getSpriteNode() : nullptr;
    // The actors stop their nodes' actions as they forget them; the nodes go afterwards.
    p->clearDatas(false);
    if (golfer != nullptr) golfer->removeFromParentAndCleanup(true);
    if (caddie != nullptr) caddie->removeFromParentAndCleanup(true);
}

namespace {
// Takes x in pixels and returns the ground height there in pixels. The fallback is used when the
// ray hits nothing or the height is not above 0, which keeps an actor at its present height over a
// gap. The ray needs its world set beforehand, as linkPlaceActors does.
float groundAt(float x, float fallback) {
    RayCast& probe = BallDirectGuide::mRayCast;
    if (!probe.setRayCast(4, x, nullptr)) return fallback;
    const float y = Box2DManager::toPixel(probe.getPoint().y);
    return y > 0.f ? y : fallback;
}
}  // namespace

void SceneField::linkPlaceActors(Player* p, bool appear) {
    if (p == nullptr || p->ballBody == nullptr) return;
    BallDirectGuide::mRayCast.setWorld(mWorld);
    const float bx = Box2DManager::toPixel(p->ballBody->GetPosition().x);
    const bool inCup = p->groundState == Player::LIE_CUP;
    const bool flip = isFlipGolfer(bx);
    if (p->golfer != nullptr) {
        // With the ball in the cup the golfer stands 100 pixels to its right instead of at the
        // ball.
        const float gx = inCup ? bx + 100.f : bx;
        p->golfer->stopAniMotion();
        p->golfer->setPosition(gx, groundAt(gx, p->golfer->getPosY()));
        p->golfer->visibleMotion(p->isPutter() ? Golfer::MOTION_SHORT : Golfer::MOTION_SWING, flip);
        p->golfer->flipAll(flip);
        if (appear) p->golfer->appearGolfer(0.f);
    }
    if (p->caddie != nullptr) {
        // The caddie stands on the side away from the cup. With the cup at x = 900, a ball at 500
        // puts the caddie at 440 and a ball at 950 puts it at 1010. In the cup it goes right of
        // the ball, 40 pixels short of the golfer.
        const float cx = (bx < mHoleInfo.cupX && !inCup) ? bx - 60.f : bx + 60.f;
        // The caddie stands 20 pixels above the ground height. The fallback takes the 20 off
        // first, so a caddie at 120 with no ground found gets 100 + 20 and stays at 120.
        const float ground = groundAt(cx, p->caddie->getPosY() - 20.f);
        p->caddie->setPosition(cx, ground + 20.f);
        p->caddie->flipAll(flip);
        if (appear) p->caddie->appearCaddie();
    }
}

void SceneField::linkGolferPose(Player* p, bool putting) {
    if (!hasGolfer(p)) return;
    const int m = putting ? Golfer::MOTION_SHORT : Golfer::MOTION_SWING;
    p->golfer->stopAniMotion();
    p->golfer->visibleMotion(m, isFlipGolfer());
    p->golfer->setFrameMotion(m, 0);
}

void SceneField::linkGolferSwing(Player* p, bool putter) {
    // Stored before the golfer check, because linkGolferFrame needs it exactly when there is no
    // golfer to ask.
    sSwingPutter = putter;
    if (!hasGolfer(p)) return;
    // The full swing stops at SWING_HIT_FRAME; linkGolferFollowThrough plays the rest from
    // FOLLOW_FRAME. The putter's motion is given no end frame.
    if (putter)
        p->golfer->startAniMotion(Golfer::MOTION_SHORT, 0, 0.2f, false);
    else
        p->golfer->startAniMotion(Golfer::MOTION_SWING, 0, Golfer::SWING_HIT_FRAME, 0.1f, false);
    // Effects run in pairs: sTypeShotAcc 4 starts effects 0 and 1, 2 or 3 starts effects 2 and 3.
    // Below 2, or with the putter, none start.
    const int effects = sTypeShotAcc == 4 ? 0 : 2;
    if (!putter && sTypeShotAcc >= 2) {
        p->golfer->startEffectShotAction(effects, 0.1f);
        p->golfer->startEffectShotAction(effects + 1, 0.1f);
    }
}

void SceneField::linkGolferFollowThrough(Player* p) {
    if (hasGolfer(p)) p->golfer->startAniMotion(Golfer::MOTION_SWING, Golfer::FOLLOW_FRAME, 0.1f, false);
}

// Keeps the current motion and returns it to frame 0, also stopping any shot effects that
// linkGolferSwing started.
void SceneField::linkGolferIdle(Player* p) {
    if (!hasGolfer(p)) return;
    p->golfer->stopAniMotion();
    p->golfer->stopEffectShotActionAll();
    p->golfer->setFrameMotion(p->golfer->getMotion(), 0);
}

void SceneField::linkGolferOBMotion(Player* p) {
    linkGolferIdle(p);
}

int SceneField::linkGolferFrame(const Player* p) const {
    if (mState != STATE_SWING) return 0;
    if (hasGolfer(p) && p->golfer->getMotionSprite(p->golfer->golferKind, p->golfer->getMotion()) != nullptr)
        return p->golfer->getFrame();
    // Estimates the frame from the time in the substate: at 0.35 s a club swing is at frame 3 and
    // a putt at frame 1.
    return static_cast<int>(mTimeSubState / (sSwingPutter ? 0.2 : 0.1));
}

bool SceneField::linkGolferAnimating(const Player* p) const {
    if (hasGolfer(p) && p->golfer->getMotionSprite(p->golfer->golferKind, p->golfer->getMotion()) != nullptr)
        return p->golfer->isAniMotion();
    // With no frames to ask, the swing counts as running for as long as the state is STATE_SWING.
    // The path above asks the golfer whatever the state, so it can also report a follow-through.
    return mState == STATE_SWING;
}

int SceneField::getGolferSwingFrame() const {
    return linkGolferFrame(mCurPlayer);
}

bool SceneField::isGolferSwingRunning() const {
    return linkGolferAnimating(mCurPlayer);
}

void SceneField::moveGolferNCaddieToBall(Player* player) {
    linkPlaceActors(player, true);
}
