#pragma once

// Plane geometry on plain floats. Angles are radians measured from +y towards +x: 0 is up,
// pi/2 right, -pi/2 left, +-pi down; a step of d along a moves by (d sin a, d cos a).
// A point is float[2] (x, y); a bound is float[4] (x, y, width, height) with (x, y) the
// bottom-left corner. Stateless; every operation is static.
class CoordinateUtil {
  public:
    static float getDistance(float dx, float dy);
    static float getDistance(float x1, float y1, float x2, float y2);
    static float getDistance(float x1, float y1, float x2, float y2, bool absolute);

    // atan2(dx, dy), in [-pi, pi].
    static float getRadian(float dx, float dy);
    static float getRadian(float x1, float y1, float x2, float y2);

    // out = the point at `radius` from (cx, cy) in direction `angle`.
    static void getRadianToPosition(float angle, float radius, float cx, float cy, float* out);
    // Moves `point` in place by `step` towards (tx, ty); it may pass the target.
    static void moveToPosition(float* point, float tx, float ty, float step);

    // Edges inclusive. A null bound or point gives false.
    static bool contains(float x, float y, float w, float h, float px, float py);
    static bool contains(const float* bound, float px, float py);
    static bool contains(const float* bound, const float* point);

    // True when a corner of either box lies in the other (edges inclusive). Boxes that cross
    // like a plus sign with no corner inside the other do not count.
    static bool intersects(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
    static bool intersects(const float* bound, const float* other);
};
