/*
 * Pins down the conventions of CoordinateUtil with small tables of cases. Angles grow clockwise
 * from straight up, and boxes are given as x, y, width and height.
 */
#include "sprite/CoordinateUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;

TEST(CoordinateUtil, AnglesAreMeasuredFromUpTowardsRight) {
    struct Case {
        float x2, y2, angle;
    } cases[] = {{0, 10, 0}, {10, 0, kPi / 2}, {-10, 0, -kPi / 2}, {0, -10, kPi}, {5, 5, kPi / 4}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CoordinateUtil::getRadian(0, 0, c.x2, c.y2), c.angle, 1e-5f) << c.x2 << "," << c.y2;
    }
}

TEST(CoordinateUtil, StepsFollowTheAngleConvention) {
    float out[2];
    // At a quarter turn the whole step of 90 goes into x, so (90, 90) becomes (180, 90).
    CoordinateUtil::getRadianToPosition(kPi / 2, 90, 90, 90, out);
    EXPECT_NEAR(out[0], 180, 1e-4f);
    EXPECT_NEAR(out[1], 90, 1e-4f);

    float p[2] = {0, 0};
    // The target is 5 away, and a step of 10 along the direction (0.6, 0.8) ends at (6, 8), beyond
    // it.
    CoordinateUtil::moveToPosition(p, 3, 4, 10);  // overshoots the target
    EXPECT_NEAR(p[0], 6, 1e-4f);
    EXPECT_NEAR(p[1], 8, 1e-4f);

    EXPECT_FLOAT_EQ(CoordinateUtil::getDistance(1, 1, 4, 5), 5);
    EXPECT_FLOAT_EQ(CoordinateUtil::getDistance(4, 5, 1, 1, true), 5);
}

TEST(CoordinateUtil, ContainsHasInclusiveEdges) {
    // The box spans x from 10 to 40 and y from 20 to 60, and points on those limits count as
    // inside.
    const float b[4] = {10, 20, 30, 40};
    struct Case {
        float px, py;
        bool in;
    } cases[] = {{10, 20, true}, {40, 60, true}, {25, 40, true}, {9.99f, 30, false}, {20, 60.01f, false}};
    for (const Case& c : cases) EXPECT_EQ(CoordinateUtil::contains(b, c.px, c.py), c.in);
    EXPECT_FALSE(CoordinateUtil::contains(nullptr, 0.f, 0.f));
}

TEST(CoordinateUtil, IntersectsByCornersOnly) {
    struct Case {
        float a[4], b[4];
        bool hit;
    } cases[] = {
        {{0, 0, 10, 10}, {10, 10, 5, 5}, true},  // shared corner
        {{0, 0, 10, 10}, {10, 2, 5, 5}, true},   // touching edge
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},    // second inside first
        {{2, 2, 3, 3}, {0, 0, 10, 10}, true},    // first inside second
        {{0, 4, 10, 2}, {4, 0, 2, 10}, false},   // a cross: no corner inside
        {{0, 0, 10, 10}, {11, 0, 5, 5}, false},
    };
    // Containment is tested in both directions, since a box that surrounds the other has none of
    // its own corners inside it.
    for (const Case& c : cases) EXPECT_EQ(CoordinateUtil::intersects(c.a, c.b), c.hit);
}
}  // namespace
