#pragma once
// Downward ground probe (a Box2D ray-cast callback). The probe kind decides which fixtures count:
//   0 landing and ground height: skips category 128
//   1 green guide: takes 64, skips 128 and 256, skips everything else once 64 was met
//   3 placing the ball: skips sensors          5 water surface: only 32
//   7 shadow: non-sensors and sensors of 32   8 skips sensors except 32, and 128 once 64 was met
//   others (4, 6, ...) take everything
// Fixtures of non-static bodies are skipped; categories above 0x3FFF are or-ed into nothing.
// The nearest taken fixture wins. Positions in metres. Frame thread only.

#include <box2d/box2d.h>

class RayCast : public b2RayCastCallback {
  public:
    b2World* world = nullptr;  // borrowed
    int kind = 0;
    bool hit = false;
    b2Vec2 point{0.f, 0.f};  // metres
    int categories = 0;      // every category met along the ray

    void setWorld(b2World* w) { world = w; }
    void initData();
    bool isHit() const { return hit; }
    const b2Vec2& getPoint() const { return point; }
    int getCategories() const { return categories; }
    bool isMet(int category) const { return (categories & category) != 0; }

    // Casts from `from` to `to` (metres). On a hit with `body` given, the body moves to the hit
    // point (kind 3: lifted 0.5 m) with angle 0. Returns hit.
    bool setRayCast(int kind, const b2Vec2& from, const b2Vec2& to, b2Body* body);
    // Straight down from (x/20, y/20) pixels to (x/20, 0).
    bool setRayCast(int kind, float x, float y, b2Body* body);
    // Straight down from (x pixels, camera height).
    bool setRayCast(int kind, float x, b2Body* body);

    float ReportFixture(b2Fixture* fixture, const b2Vec2& hitPoint, const b2Vec2& normal,
                        float fraction) override;
};
