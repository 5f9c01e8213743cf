/*
 * Plane geometry helpers for distances, directions and rectangles. Angles run from the +y axis
 * towards +x, and the functions that make or use them rely on that same convention. Rectangles are
 * x, y, width, height, with (x, y) the corner of lowest coordinates.
 */
#include "sprite/CoordinateUtil.h"

#include <cmath>

float CoordinateUtil::getDistance(float dx, float dy) {
    return std::sqrt(dx * dx + dy * dy);
}

float CoordinateUtil::getDistance(float x1, float y1, float x2, float y2) {
    return getDistance(x2 - x1, y2 - y1);
}

float CoordinateUtil::getDistance(float x1, float y1, float x2, float y2, bool absolute) {
    float d = getDistance(x1, y1, x2, y2);
    return absolute ? std::fabs(d) : d;
}

float CoordinateUtil::getRadian(float dx, float dy) {
    // dx comes first on purpose: (0, 1) gives 0 and (1, 0) gives pi/2.
    return std::atan2(dx, dy);
}

float CoordinateUtil::getRadian(float x1, float y1, float x2, float y2) {
    return getRadian(x2 - x1, y2 - y1);
}

void CoordinateUtil::getRadianToPosition(float angle, float radius, float cx, float cy, float* out) {
    if (!out) return;
    // Sine goes with x to match getRadian: angle pi/2, radius 10 around (5, 5) gives (15, 5).
    out[0] = cx + std::sin(angle) * radius;
    out[1] = cy + std::cos(angle) * radius;
}

void CoordinateUtil::moveToPosition(float* point, float tx, float ty, float step) {
    if (!point) return;
    float a = getRadian(point[0], point[1], tx, ty);
    // The step isn't limited to the distance left: from (0, 0) towards (3, 4), step 5 arrives and
    // step 10 ends at (6, 8).
    point[0] += std::sin(a) * step;
    point[1] += std::cos(a) * step;
}

bool CoordinateUtil::contains(float x, float y, float w, float h, float px, float py) {
    // Edges count as inside; a negative width or height contains nothing.
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool CoordinateUtil::contains(const float* bound, float px, float py) {
    if (!bound) return false;
    return contains(bound[0], bound[1], bound[2], bound[3], px, py);
}

bool CoordinateUtil::contains(const float* bound, const float* point) {
    if (!bound || !point) return false;
    return contains(bound, point[0], point[1]);
}

static bool anyCornerIn(float x, float y, float w, float h, float cx, float cy, float cw, float ch) {
    return CoordinateUtil::contains(x, y, w, h, cx, cy) ||
           CoordinateUtil::contains(x, y, w, h, cx + cw, cy) ||
           CoordinateUtil::contains(x, y, w, h, cx, cy + ch) ||
           CoordinateUtil::contains(x, y, w, h, cx + cw, cy + ch);
}

bool CoordinateUtil::intersects(float x1, float y1, float w1, float h1, float x2, float y2, float w2,
                                float h2) {
    // Tested both ways, since a large rectangle around a small one has no corner inside it.
    // Touching corners count.
    return anyCornerIn(x1, y1, w1, h1, x2, y2, w2, h2) || anyCornerIn(x2, y2, w2, h2, x1, y1, w1, h1);
}

bool CoordinateUtil::intersects(const float* bound, const float* other) {
    if (!bound || !other) return false;
    return intersects(bound[0], bound[1], bound[2], bound[3], other[0], other[1], other[2], other[3]);
}
