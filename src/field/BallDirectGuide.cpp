/*
 * Works out where a shot goes and draws it as a dashed ribbon. `setGuide_club` turns club and rate
 * into a velocity, lets a private ball try the first steps in the world, and walks the formula
 * path when that gives no touch; `setGuide_green` samples the ground along x instead. Both leave
 * their result in `mPoints`, `mPointCount` and `mLanding`, from which `setShootInfo` places the
 * marker and `draw` builds the ribbon. The probe `mRayCast` is shared and holds its latest result,
 * so each answer is read before the next probe.
 */
#include "field/BallDirectGuide.h"
#include "field/CollisionCategory.h"

#include <algorithm>
#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Sprite.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

RayCast BallDirectGuide::mRayCast;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kProbeDrop = 0.45f;  // metres below each analytic point
constexpr int kMaxDrawnSegments = 256;

eng::Color4B guideColour(int j, float phase, int dashLength, float y0, float y1, float opacity) {
    const uint8_t a = static_cast<uint8_t>(std::max(0.f, std::min(1.f, opacity)) * 255.f);
    // The phase has to have passed j, which also keeps the remainder non-negative. At phase 20.5
    // with length 2, j 4 and 5 are lit (16 and 15 give 1 and 0) and j 6 is not (14); a growing
    // phase moves the dash towards the landing.
    const bool dash = phase - static_cast<float>(j) > 0.f && (static_cast<int>(phase) - j) % 15 < dashLength;
    if (!dash) return eng::Color4B(255, 255, 255, a);
    if (y0 < y1) return eng::Color4B(255, 0, 0, a);
    if (y0 == y1) return eng::Color4B(0, 255, 0, a);
    return eng::Color4B(0, 0, 255, a);
}

}  // namespace

BallDirectGuide::BallDirectGuide() {
    Node::init();
}

BallDirectGuide::BallDirectGuide(b2World* world) : BallDirectGuide() {
    mDisabled.reserve(64);
    mVertices.reserve(kMaxDrawnSegments * 6);
    setWorld(world);
    initDatas();
}

BallDirectGuide* BallDirectGuide::create(b2World* world) {
    auto* g = new BallDirectGuide(world);
    g->autorelease();
    return g;
}

BallDirectGuide::~BallDirectGuide() = default;

void BallDirectGuide::setWorld(b2World* world) {
    mWorld = world;
    // The old body is dropped without being destroyed, as its world may already be gone and bodies
    // die with their world. If the world stays, `clearGuideBall` has to come first.
    mBall = nullptr;
    mRayCast.setWorld(world);
    createGuideBall();
}

void BallDirectGuide::clearGuideBall() {
    // Box2D forbids destroying bodies while the world is locked inside a step.
    if (mWorld != nullptr && mBall != nullptr && !mWorld->IsLocked()) mWorld->DestroyBody(mBall);
    mBall = nullptr;
}

void BallDirectGuide::createGuideBall() {
    if (mWorld == nullptr) return;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(0.f, 0.f);
    def.enabled = false;
    mBall = mWorld->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = Box2DManager::toMetre(BALL_RADIUS);
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.f;
    fd.friction = 0.3f;
    fd.restitution = 0.f;
    fd.filter.categoryBits = CATEGORY_BALL;
    fd.filter.maskBits = BALL_MASK;
    fd.filter.groupIndex = 0;
    mBall->CreateFixture(&fd);
}

void BallDirectGuide::initDatas() {
    mPointCount = 0;
    mShownClub = -1;
    mShownAngle = -99.f;
    mShownFlip = false;
    mShownRate = 0.f;
    mGuideVelocity.SetZero();
    mContact = false;
}

void BallDirectGuide::createLandSprites() {
    if (mLandSprite != nullptr) return;
    eng::Node* parent = getParent() != nullptr ? getParent() : this;
    mLandSprite = eng::Sprite::createWithSpriteFrameName("position.png");
    if (mLandSprite == nullptr) return;
    mLandSprite->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    mLandSprite->setVisible(false);
    parent->addChild(mLandSprite, 0);
    eng::Sprite* bg = SpriteManager::createEgSprite(mLandSprite, "land_height_bg.png", 14.f, 45.f, true);
    if (bg != nullptr)
        mLandText = SpriteManager::createTextSpriteBMPFont(bg, "0m", 32.f, 14.f, 50.f, 22.f, 20.f, 0xffff0000,
                                                           1, true);
}

void BallDirectGuide::setHolecupPos(float x, float y) {
    mCupX = x;
    mCupY = y;
}

// ---------------------------------------------------------------- launch table

int BallDirectGuide::getCurveIndex(float rate) {
    // Rate 1 gives index 75 and rate 0.5 gives 37, cut down from 37.5; the last index, 200, is
    // reached at a rate of about 2.67. The negated test below also sends a NaN to 0.
    const double k = static_cast<double>(rate) * 0.75 * 100.0;
    // Bonuses can lift the rate past the table: the last value holds from there on.
    if (!(k > 0.0)) return 0;
    if (k >= CNT_CURVE - 1) return CNT_CURVE - 1;
    return static_cast<int>(k);
}

double BallDirectGuide::getPowerCurve(int club, int k) {
    k = std::max(0, std::min(CNT_CURVE - 1, k));
    return club == CLUB_PUTTER ? PUTTER_CURVE[k] * 1.5 : CLUB_CURVE[k];
}

float BallDirectGuide::getLaunchAngle(int club) {
    if (club < 0 || club >= CNT_CLUB) return 0.f;
    return LOFT[club] - 5.f;
}

float BallDirectGuide::computeForce(b2Vec2& v, int club, float angle, float rate, bool flip) {
    if (club < 0 || club >= CNT_CLUB) {
        v.SetZero();
        return 0.f;
    }
    const double curve = getPowerCurve(club, getCurveIndex(rate));
    const float speed = static_cast<float>(LAUNCH_SPEED[club] * curve);
    const float a = angle * kDegToRad;
    // Flip mirrors x alone, and the returned speed is not mirrored. Speed 20 at 30 degrees gives
    // about (17.3, 10), or (-17.3, 10) flipped.
    v.Set(std::cos(a) * speed * (flip ? -1.f : 1.f), std::sin(a) * speed);
    return speed;
}

float BallDirectGuide::getForce(b2Vec2& v, int club, float angle, float rate, bool flip) {
    return computeForce(v, club, angle, rate, flip);
}

float BallDirectGuide::getForce(b2Vec2& v, int club, float rate, bool flip) {
    return computeForce(v, club, getLaunchAngle(club), rate, flip);
}

// ---------------------------------------------------------------- trajectories

b2Vec2 BallDirectGuide::walkTrajectory(const b2Vec2& start, const b2Vec2& v, int firstProbe, bool store) {
    const b2Vec2 gravity = mWorld != nullptr ? mWorld->GetGravity() : b2Vec2(0.f, -9.806f);
    b2Vec2 prev = start;
    b2Vec2 last(Box2DManager::toPixel(start.x), Box2DManager::toPixel(start.y));
    for (int i = 0; i < MAX_POINTS; ++i) {
        const b2Vec2 p = Box2DManager::getTrajectoryPoint(gravity, start, v, static_cast<float>(i));
        last.Set(Box2DManager::toPixel(p.x), Box2DManager::toPixel(p.y));
        if (store) {
            mPoints[i] = last;
            // Only the first 50 points are drawn, but the walk goes on to find the landing.
            mPointCount = std::min(i + 1, MAX_DRAWN);
        }
        // The ray runs from the previous point to 0.45 m under this one, so ground crossed between
        // two points is met too. Points before `firstProbe` are not tested.
        if (i >= firstProbe && mWorld != nullptr &&
            mRayCast.setRayCast(0, prev, b2Vec2(p.x, p.y - kProbeDrop), nullptr))
            break;
        // Where no ground is met, falling below height 0 ends the walk, with that point as the
        // result.
        if (p.y < 0.f) break;
        prev = p;
    }
    return last;
}

bool BallDirectGuide::chkContactBall() {
    // The test steps the world itself, which Box2D does not allow inside another step.
    if (mWorld == nullptr || mBall == nullptr || mWorld->IsLocked()) return false;
    // Another participant's ball still rolling would lose speed to the contacts that disabling
    // and re-enabling it recreate; the analytic path is used instead.
    for (b2Body* b = mWorld->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b == mBall || b->GetType() != b2_dynamicBody || !b->IsEnabled() || !b->IsAwake()) continue;
        const auto* data = reinterpret_cast<const B2D_USER_DATA_*>(b->GetUserData().pointer);
        if (data != nullptr && data->kind == B2D_USER_DATA_::KIND_BALL) return false;
    }
    mDisabled.clear();
    for (b2Body* b = mWorld->GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b == mBall || b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        // The list remembers exactly the bodies switched off here, so bodies that were disabled
        // before stay disabled afterwards.
        mDisabled.push_back(b);
    }
    for (b2Body* b : mDisabled) b->SetEnabled(false);
    mBall->SetEnabled(true);
    mContact = false;
    mPointCount = 0;
    bool touched = false;
    for (int k = 0; k < PHYSICAL_STEPS; ++k) {
        mWorld->Step(1.f / 60.f, 8, 3);
        const b2Vec2& p = mBall->GetPosition();
        mPoints[k].Set(Box2DManager::toPixel(p.x), Box2DManager::toPixel(p.y));
        // Contacts are not looked up after the first step, but a touch the listener reported there
        // still counts at k = 1.
        if (k < 1) continue;
        mLanding = mPoints[k];
        if (!mContact) {
            for (b2ContactEdge* e = mBall->GetContactList(); e != nullptr; e = e->next)
                if (e->contact->IsTouching()) mContact = true;
        }
        if (mContact) {
            // A touch at k = 4 keeps five points. Without one the count stays 0 and `setPoints`
            // overwrites the points by the formula walk.
            mPointCount = k + 1;
            touched = true;
            break;
        }
    }
    mBall->SetEnabled(false);
    for (b2Body* b : mDisabled) b->SetEnabled(true);
    mDisabled.clear();
    return touched;
}

void BallDirectGuide::setPoints(float x, float y, int club, float speed) {
    (void)club;
    (void)speed;
    mPutter = false;
    mStart.Set(x, y);
    const b2Vec2 start(Box2DManager::toMetre(x), Box2DManager::toMetre(y));
    // The ball needs its start and velocity before the test enables it; `mGuideVelocity` must
    // already hold this shot.
    if (mBall != nullptr) {
        mBall->SetTransform(start, 0.f);
        mBall->SetAngularVelocity(0.f);
        mBall->SetLinearVelocity(mGuideVelocity);
        if (mGuideVelocity.LengthSquared() > 0.f) mBall->SetAwake(true);
    }
    mPhysical = chkContactBall();
    if (mPhysical) return;
    mLanding = walkTrajectory(start, mGuideVelocity, 10, true);
}

void BallDirectGuide::setGuide_club(float x, float y, int club, float rate, bool flip) {
    // x and y are not compared: after the ball has moved, `initShootInfo` or `initDatas` has to
    // clear the points before the same shot is worked out anew.
    if (club == mShownClub && rate == mShownRate && flip == mShownFlip && mPointCount > 0) {
        setVisible(true);
        return;
    }
    const float angle = getLaunchAngle(club);
    const float speed = computeForce(mGuideVelocity, club, angle, rate, flip);
    mShownRate = rate;
    setPoints(x, y, club, speed);
    setShootInfo(club, angle, flip);
}

void BallDirectGuide::setGuide_green(float x, float rate, bool flip) {
    computeForce(mGuideVelocity, CLUB_PUTTER, 0.f, rate, flip);
    mShownRate = rate;
    mPointCount = 0;
    mPutter = true;
    mPhysical = false;
    const float length = rate * 450.f;
    const float d = length / static_cast<float>(PUTTER_SAMPLES) * (flip ? -1.f : 1.f);
    const float x0 = x;
    for (int i = 0; i < PUTTER_SAMPLES; ++i) {
        mRayCast.setRayCast(1, x, nullptr);
        const int met = mRayCast.getCategories();
        // An x of -1 marks a sample that met bit 64, and `draw` leaves out the segments touching
        // it.
        mPoints[i].Set((met & 64) != 0 ? -1.f : x, Box2DManager::toPixel(mRayCast.getPoint().y));
        mPointCount = i + 1;
        // The first six samples never end the line; from the seventh on, ground with neither bit
        // 16 nor bit 64 does.
        if (i >= 6 && (met & (16 | 64)) == 0) break;
        x += d;
    }
    mStart.Set(x0, mPoints[0].y);
    mLanding = mPoints[mPointCount - 1];
    if (mLanding.x < 0.f) mLanding.x = x;
    setShootInfo(CLUB_PUTTER, 0.f, flip);
}

float BallDirectGuide::getLandingPoint(eng::Vec2& landing, const eng::Vec2& start, int club, float rate,
                                       bool flip) {
    b2Vec2 v;
    computeForce(v, club, getLaunchAngle(club), rate, flip);
    const b2Vec2 s(Box2DManager::toMetre(start.x), Box2DManager::toMetre(start.y));
    // A local velocity and no storing leave the shown guide as it is, so clubs can be compared
    // while aiming.
    const b2Vec2 last = walkTrajectory(s, v, 1, false);
    landing = eng::Vec2(last.x, last.y);
    return std::fabs(last.x - start.x);
}

void BallDirectGuide::setShootInfo(int club, float angle, bool flip) {
    mShownClub = club;
    mShownAngle = angle;
    mShownFlip = flip;
    float mx = mLanding.x, my = mLanding.y;
    // A shot passing the cup is marked at the cup: from 100 with the cup at 500 and a landing at
    // 620, the marker goes to 500. The second half covers shots to the left, and a cup x of 0
    // switches this off.
    const bool beyond = (mCupX > mStart.x && mLanding.x > mCupX) || (mCupX < mStart.x && mLanding.x < mCupX);
    if (mCupX != 0.f && beyond) {
        mx = mCupX;
        my = mCupY;
    }
    if (mLandSprite != nullptr) {
        mLandSprite->setPosition(mx, my);
        mLandSprite->setVisible(true);
    }
    if (mLandText != nullptr) {
        const float metres = (my - mStart.y) / Box2DManager::PTM;
        SpriteManager::changeText(mLandText, metres, true, 2, true);
        SpriteManager::setSpriteColor(mLandText, metres < 0.f ? 0xff0000ffu : 0xffff0000u);
    }
    setVisible(true);
}

// ---------------------------------------------------------------- probes

float BallDirectGuide::getRayCastBallOnField(float x, float y, int kind) {
    mRayCast.setRayCast(kind, x, y, nullptr);
    // Cleared on a miss, so `getMetCategories` does not report an earlier probe.
    mMetCategories = mRayCast.isHit() ? mRayCast.getCategories() : 0;
    return Box2DManager::toPixel(mRayCast.getPoint().y);
}

float BallDirectGuide::getGapY(int kind, float x1, float x2) {
    mRayCast.setRayCast(kind, x1, nullptr);
    const float y1 = Box2DManager::toPixel(mRayCast.getPoint().y);
    mRayCast.setRayCast(kind, x2, nullptr);
    if (kind == 1 && mRayCast.isMet(CATEGORY_CUP_FLOOR)) return 0.f;
    return Box2DManager::toPixel(mRayCast.getPoint().y) - y1;
}

// ---------------------------------------------------------------- showing

void BallDirectGuide::setScaleField(float scale) {
    // The inverse cancels the field's scale: at 2 the marker gets 0.5. The test keeps zero out of
    // the division.
    if (mLandSprite != nullptr && scale > 0.f) mLandSprite->setScale(1.f / scale);
}

void BallDirectGuide::initShootInfo() {
    mPointCount = 0;
    mShownClub = -1;
    mShownAngle = -99.f;
}

void BallDirectGuide::stop() {
    if (mBall != nullptr && mWorld != nullptr && !mWorld->IsLocked()) mBall->SetEnabled(false);
    setVisible(false);
}

void BallDirectGuide::setVisible(bool visible) {
    Node::setVisible(visible);
    // The marker is normally a sibling, so hiding the guide does not hide it.
    if (mLandSprite != nullptr) mLandSprite->setVisible(visible);
}

void BallDirectGuide::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (renderer == nullptr || mPointCount <= 0) return;
    const int count = std::min(mPointCount, kMaxDrawnSegments);
    const float w = mPutter ? 2.5f : 4.f;
    const int dashLength = mPutter ? 8 : 2;
    mVertices.clear();
    // The segment at the ball is left out, so 50 points give 48 segments.
    for (int j = 1; j + 1 < count; ++j) {
        const b2Vec2& a = mPoints[j];
        const b2Vec2& b = mPoints[j + 1];
        if (a.x < 0.f || b.x < 0.f) continue;
        const float opacity = BallFlyTail::getSegmentOpacity(j, count);
        const eng::Color4B c = guideColour(j, mDashPhase, dashLength, a.y, b.y, opacity);
        BallFlyTail::addSegment(mVertices, a.x, a.y, b.x, b.y, w, c);
    }
    BallFlyTail::drawSegments(renderer, transform, mVertices);
}

void BallDirectGuide::visit() {
    if (isVisible()) {
        mDashPhase += 30.f * SceneData::DURATION;
        // The dash test only needs the phase modulo the dash period beyond the drawn length.
        if (mDashPhase > 1.0e6f) mDashPhase = std::fmod(mDashPhase, 15.f) + 15.f * 20.f;
    }
    eng::Node::visit();
}
