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
#include "scene/SceneData.h"
#include "sprite/JSprite.h"

namespace {

RayCast sLinkProbe;

}  // namespace

// ---------------------------------------------------------------- course

#if GOLF_HAS_FIELD
void SceneField::linkCreateField(int id) {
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
        default:
            mField = new FieldForest();
            break;
    }
}

void SceneField::linkDeleteField() {
    if (mField == nullptr) return;
    if (mWorld != nullptr) mField->clearFields(mWorld);
    mField->unloadResources(mLayerBaseField, mLayerField);
    delete mField;
    mField = nullptr;
}

bool SceneField::linkHasField() const { return mField != nullptr; }

int SceneField::linkGetParCnt(int hole) const { return mField != nullptr ? mField->getParCnt(hole) : 0; }

int SceneField::linkSpecifiedParHole(int par, bool random, int minHazards) const {
    return mField != nullptr ? mField->getSpecifiedParHole(0, par, random, minHazards) : -1;
}

void SceneField::linkBuildHole(int holeIndex) {
    if (mField == nullptr || mLayerField == nullptr) return;
    Box2DManager::m_world = mWorld;
    mField->createFieldGround(mLayerField, holeIndex, mHoleInfo, 0.f, 0);
}

void SceneField::linkClearGrounds() {
    if (mField != nullptr && mWorld != nullptr) mField->clearFields(mWorld);
    if (mField != nullptr && mField->firstGroundSprite != nullptr) {
        mField->firstGroundSprite->removeFromParentAndCleanup(true);
        mField->firstGroundSprite = nullptr;
    }
}

void SceneField::linkInitFieldHole() {
    if (mField != nullptr) mField->initFieldHole(mHoleInfo, 0.25f);
    if (mBallDirectGuide != nullptr) mBallDirectGuide->setHolecupPos(mHoleInfo.cupX, mHoleInfo.cupY);
}

void SceneField::linkActionField() {
    if (mField != nullptr) mField->actionField(mHoleInfo.holeLength, 0.25f);
}

void SceneField::linkFlag(bool raise) {
    if (mField != nullptr) mField->actHolecupFlag(raise, true);
}
#else
void SceneField::linkCreateField(int) {}
void SceneField::linkDeleteField() {}
bool SceneField::linkHasField() const { return false; }
int SceneField::linkGetParCnt(int) const { return 4; }
int SceneField::linkSpecifiedParHole(int, bool, int) const { return -1; }
void SceneField::linkBuildHole(int holeIndex) {
    mHoleInfo.holeIndex = holeIndex;
    mHoleInfo.par = linkGetParCnt(holeIndex);
}
void SceneField::linkClearGrounds() {}
void SceneField::linkInitFieldHole() {}
void SceneField::linkActionField() {}
void SceneField::linkFlag(bool) {}
#endif

// ---------------------------------------------------------------- aim guide

void SceneField::linkCreateGuide() {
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

float SceneField::linkGetForce(b2Vec2& v, int club, float rate, bool flip) {
    if (mBallDirectGuide != nullptr) return mBallDirectGuide->getForce(v, club, rate, flip);
    return BallDirectGuide::computeForce(v, club, BallDirectGuide::getLaunchAngle(club), rate, flip);
}

float SceneField::linkLandingDistance(int club, float rate, bool flip) {
    if (mBallDirectGuide != nullptr) {
        eng::Vec2 landing;
        return mBallDirectGuide->getLandingPoint(landing, eng::Vec2(getBallX(), getBallY()), club, rate, flip);
    }
    b2Vec2 v;
    linkGetForce(v, club, rate, flip);
    if (mWorld == nullptr) return 0.f;
    sLinkProbe.setWorld(mWorld);
    const b2Vec2 start(Box2DManager::toMetre(getBallX()), Box2DManager::toMetre(getBallY()));
    b2Vec2 prev = start;
    for (int i = 1; i < 10000; ++i) {
        const b2Vec2 pt = Box2DManager::getTrajectoryPoint(mWorld->GetGravity(), start, v, static_cast<float>(i));
        if (sLinkProbe.setRayCast(0, prev, b2Vec2(pt.x, pt.y - 0.45f), nullptr))
            return std::fabs(Box2DManager::toPixel(sLinkProbe.getPoint().x - start.x));
        if (pt.y < 0.f) return std::fabs(Box2DManager::toPixel(pt.x - start.x));
        prev = pt;
    }
    return 0.f;
}

// ---------------------------------------------------------------- actors

void SceneField::linkCreateActors(Player*) {}
void SceneField::linkClearActors(Player*) {}
void SceneField::linkPlaceActors(Player*, bool) {}
void SceneField::linkGolferPose(Player*, bool) {}
void SceneField::linkGolferFollowThrough(Player*) {}
void SceneField::linkGolferIdle(Player*) {}
void SceneField::linkGolferOBMotion(Player*) {}

namespace {
// Without the golfer actor the swing is timed as its animation would be: frames of 0.1 s
// (0.2 s with the putter) from the start of the swing.
double sSwingStart = -1.0;
bool sSwingPutter = false;
}  // namespace

void SceneField::linkGolferSwing(Player* player, bool putter) {
    (void)player;
    sSwingStart = 0.0;
    sSwingPutter = putter;
}

int SceneField::linkGolferFrame(const Player*) const {
    if (mState != STATE_SWING || sSwingStart < 0.0) return 0;
    return static_cast<int>(mTimeSubState / (sSwingPutter ? 0.2 : 0.1));
}

bool SceneField::linkGolferAnimating(const Player*) const { return mState == STATE_SWING; }

int SceneField::getGolferSwingFrame() const { return linkGolferFrame(mCurPlayer); }

bool SceneField::isGolferSwingRunning() const { return linkGolferAnimating(mCurPlayer); }

void SceneField::moveGolferNCaddieToBall(Player* player) { linkPlaceActors(player, true); }
