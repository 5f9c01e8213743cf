#pragma once
// The aim guide: a ribbon from the ball to where the shot lands, drawn with moving dashes that
// show whether the path rises or falls, a landing marker with the height difference, and for the
// putter a line along the green. It also computes every launch velocity (`getForce`, from the
// club's launch table) and the landing point of a club (automatic club choice, computer golfers).
//
// The guide has a ball of its own in the round's world (a circle of 8 pixels, category 1, mask 94:
// ground kinds only), enabled only while it simulates the first steps of a shot. The round's
// contact listener calls `contactBall()` when that ball touches ground (`isGuideBall` tells).
// The world and its bodies belong to the round; the guide never destroys them.
//
// Units: field-layer pixels for points and positions, metres and m/s for velocities, degrees for
// angles. The point list is preallocated: aiming allocates nothing. Frame thread only; the
// physical test steps the world and must not run while the round is stepping it.

#include <box2d/box2d.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "field/CollisionCategory.h"
#include "field/RayCast.h"

namespace eng {
class Sprite;
}

class BallDirectGuide : public eng::Node, public b2ContactListener {
  public:
    static constexpr int CNT_CLUB = 12;
    static constexpr int CLUB_PUTTER = 11;
    static constexpr int CNT_CURVE = 201;
    static constexpr int MAX_POINTS = 10000;
    static constexpr int MAX_DRAWN = 50;  // analytic points drawn
    static constexpr int PUTTER_SAMPLES = 200;
    static constexpr int PHYSICAL_STEPS = 10;
    static constexpr float BALL_RADIUS = 8.f;  // pixels
    static constexpr uint16_t BALL_MASK = CATEGORY_SOLID_GROUND;

    static const double LAUNCH_SPEED[CNT_CLUB];  // m/s at full rate
    static const float LOFT[CNT_CLUB];           // degrees
    static const double CLUB_CURVE[CNT_CURVE];
    static const double PUTTER_CURVE[CNT_CURVE];  // read x 1.5

    static RayCast mRayCast;  // the shared ground probe

    // The guide ball is made in `world` (borrowed; may be null: then nothing is simulated and
    // probes find nothing). With `new` the caller holds one reference; `create` autoreleases.
    explicit BallDirectGuide(b2World* world);
    static BallDirectGuide* create(b2World* world);
    ~BallDirectGuide() override;

    // The world was rebuilt or is going away: forget the old guide ball, make one in `world`.
    void setWorld(b2World* world);
    // Destroys the guide ball in the current world (when the guide goes while the world stays).
    void clearGuideBall();

    void initDatas();
    // Landing marker "position.png" with its height label, on the guide's parent (on the guide
    // when it has none).
    void createLandSprites();
    void setHolecupPos(float x, float y);
    // Guide for a full shot from (x, y); recomputed only when club or rate change.
    void setGuide_club(float x, float y, int club, float rate, bool flip);
    // Putter line from ball x along the green: rate x 450 pixels in 200 samples.
    void setGuide_green(float x, float rate, bool flip);
    // Launch velocity of `club` at `angle` degrees and `rate`; the power-curve index is clamped to
    // 0..200. Returns the speed; 0 (and v zero) for an unknown club.
    float getForce(b2Vec2& v, int club, float angle, float rate, bool flip);
    float getForce(b2Vec2& v, int club, float rate, bool flip);
    // Landing point (pixels) of a shot from `start` by the analytic trajectory; returns
    // |landing x - start x|.
    float getLandingPoint(eng::Vec2& landing, const eng::Vec2& start, int club, float rate, bool flip);
    // Probe straight down from (x, y) pixels; the hit height in pixels (0 when nothing was hit).
    float getRayCastBallOnField(float x, float y, int kind);
    // Ground height at x2 minus at x1 (probes from the camera height), pixels; kind 1: 0 when the
    // second probe met the cup floor.
    float getGapY(int kind, float x1, float x2);
    void setScaleField(float scale);
    void initShootInfo();
    void stop();
    void contactBall() { mContact = true; }
    void setVisible(bool visible) override;
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;
    // The dashes run on in every shown frame, drawn or not, so a picture taken after unseen
    // frames shows them where a watched run would.
    void visit() override;

    void BeginContact(b2Contact*) override {}
    void EndContact(b2Contact*) override {}

    // Static helpers of the launch table.
    static int getCurveIndex(float rate);
    static double getPowerCurve(int club, int k);
    static float getLaunchAngle(int club);  // degrees: loft - 5, 0 for the putter
    static float computeForce(b2Vec2& v, int club, float angle, float rate, bool flip);

    // Inspection.
    b2Body* getGuideBall() const { return mBall; }
    bool isGuideBall(const b2Fixture* fixture) const {
        return fixture != nullptr && fixture->GetBody() == mBall;
    }
    int getPointCount() const { return mPointCount; }
    const b2Vec2& getPoint(int i) const {
        return mPoints[i < 0 ? 0 : (i >= MAX_POINTS ? MAX_POINTS - 1 : i)];
    }
    const b2Vec2& getLanding() const { return mLanding; }
    const b2Vec2& getGuideVelocity() const { return mGuideVelocity; }
    int getShownClub() const { return mShownClub; }
    float getShownAngle() const { return mShownAngle; }
    float getShownRate() const { return mShownRate; }
    bool isShownFlip() const { return mShownFlip; }
    int getMetCategories() const { return mMetCategories; }
    bool isPhysicalPath() const { return mPhysical; }
    eng::Sprite* getLandSprite() const { return mLandSprite; }
    eng::Node* getLandHeightText() const { return mLandText; }
    // The moving dashes' phase in segments; it runs on at 30 a second with every drawing.
    float getDashPhase() const { return mDashPhase; }
    void setDashPhase(float phase) { mDashPhase = phase; }

  protected:
    BallDirectGuide();

  private:
    void createGuideBall();
    void setPoints(float x, float y, int club, float speed);
    // The first steps simulated with the guide ball; true when it touched ground.
    bool chkContactBall();
    // Analytic walk from `start` (metres) with `v`; probes from index `firstProbe` on. Returns the
    // last point (pixels); stores up to MAX_POINTS points when `store`.
    b2Vec2 walkTrajectory(const b2Vec2& start, const b2Vec2& v, int firstProbe, bool store);
    void setShootInfo(int club, float angle, bool flip);

    b2World* mWorld = nullptr;
    b2Body* mBall = nullptr;
    int mPointCount = 0;
    b2Vec2 mPoints[MAX_POINTS];
    b2Vec2 mGuideVelocity{0.f, 0.f};
    b2Vec2 mStart{0.f, 0.f};
    int mShownClub = -1;
    float mShownAngle = -99.f;
    bool mShownFlip = false;
    float mShownRate = 0.f;
    float mCupX = 0.f, mCupY = 0.f;
    b2Vec2 mLanding{0.f, 0.f};
    eng::Sprite* mLandSprite = nullptr;  // borrowed
    eng::Node* mLandText = nullptr;      // borrowed
    int mMetCategories = 0;
    bool mContact = false;
    bool mPhysical = false;
    bool mPutter = false;
    float mDashPhase = 0.f;
    std::vector<b2Body*> mDisabled;       // reserved once
    std::vector<eng::V2F_C4B> mVertices;  // reserved once
};
