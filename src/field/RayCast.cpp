/*
 * Finds the ground point a ray meets under the rules of the chosen kind. The setRayCast overloads
 * turn pixels into metres and end in the first one, which clears the last result and lets Box2D
 * call ReportFixture for the fixtures along the ray. The hit, the point and the met categories
 * stay readable until the next cast.
 */
#include "field/RayCast.h"
#include "field/CollisionCategory.h"

#include "field/Box2DManager.h"
#include "screen/SceneData.h"

void RayCast::initData() {
    hit = false;
    categories = 0;
    point.SetZero();
}

bool RayCast::setRayCast(int k, const b2Vec2& from, const b2Vec2& to, b2Body* body) {
    // Cleared ahead of the early returns, so a refused cast reads as a miss.
    initData();
    kind = k;
    if (world == nullptr) return false;
    // Box2D asserts on a zero-length ray.
    if (b2DistanceSquared(from, to) <= 0.f) return false;
    world->RayCast(this, from, to);
    if (hit && body != nullptr) {
        b2Vec2 at = point;
        // Only the body is lifted; getPoint still gives the ground itself.
        if (kind == 3) at.y += 0.5f;
        body->SetTransform(at, 0.f);
    }
    return hit;
}

bool RayCast::setRayCast(int k, float x, float y, b2Body* body) {
    const float mx = Box2DManager::toMetre(x);
    // With y = 0 both ends coincide and the cast returns false.
    return setRayCast(k, b2Vec2(mx, Box2DManager::toMetre(y)), b2Vec2(mx, 0.f), body);
}

bool RayCast::setRayCast(int k, float x, b2Body* body) {
    return setRayCast(k, x, SceneData::CAMERA_H, body);
}

float RayCast::ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2&, float fraction) {
    if (fixture->GetBody()->GetType() != b2_staticBody) return -1.f;
    const int c = fixture->GetFilterData().categoryBits;
    if (c > CATEGORY_GROUND_LAST) return -1.f;
    const bool metCupBefore = (categories & CATEGORY_CUP_FLOOR) != 0;
    // Added before the kind's choice, so isMet also knows fixtures that are then skipped.
    categories |= c;
    const bool sensor = fixture->IsSensor();
    bool take = true;
    switch (kind) {
        case 0:
            take = c != CATEGORY_FAIRWAY_THIN;
            break;
        case 1:
            if (c == CATEGORY_CUP_FLOOR)
                take = true;
            else if (c == CATEGORY_FAIRWAY_THIN || c == CATEGORY_CUP_ZONE)
                take = false;
            else
                take = !metCupBefore;
            break;
        case 3:
            take = !sensor;
            break;
        case 5:
            take = c == CATEGORY_WATER;
            break;
        case 7:
            take = !sensor || c == CATEGORY_WATER;
            break;
        case 8:
            if (sensor && c != CATEGORY_WATER)
                take = false;
            else if (c == CATEGORY_FAIRWAY_THIN && metCupBefore)
                take = false;
            break;
        default:
            break;
    }
    if (!take) return -1.f;
    hit = true;
    point = hitPoint;
    // Returning the fraction cuts the ray here, so later reports can only be nearer; -1 ignores a
    // fixture and leaves the ray's length alone.
    return fraction;
}
