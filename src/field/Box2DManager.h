#pragma once
// Static physics helpers of the round: shape files, worlds, bodies and fixtures, the deferred
// destroy list and the analytic trajectory. 20 field pixels are one metre; positions given in
// pixels are divided by PTM here. Frame thread only.

#include <box2d/box2d.h>

#include <cstdint>

namespace eng {
class Node;
}

// Settings for building a world. The two floats after gravity are not read.
struct B2D_WORLD_DATA_ {
    float gravityX = 0.f;  // m/s²
    float gravityY = 0.f;
    float unused0 = 0.f;
    float unused1 = 0.f;
    float width = 0.f;  // pixels
    float height = 0.f;
    uint16_t category = 1;
    uint16_t mask = 0xFFFF;
    int16_t group = 0;
};

// Attached to ball and field-object bodies (and the ball's fixture). Created by the round,
// deleted in clearBalls / by the object that made it.
struct B2D_USER_DATA_ {
    enum : uint8_t { KIND_BALL = 1, KIND_OBJECT = 2 };
    uint8_t kind = 0;
    eng::Node* sprite = nullptr;  // borrowed: the sprite that follows the body
    void* owner = nullptr;        // borrowed: the Player of a ball, the FieldObject of an object
};

class Box2DManager {
  public:
    static constexpr float PTM = 20.f;  // field pixels per metre
    static constexpr int MAX_DESTROY = 100;

    static float toMetre(float pixels) { return pixels / PTM; }
    static float toPixel(float metres) { return metres * PTM; }

    static b2World* m_world;     // borrowed: the round owns its world
    static b2Draw* m_debugDraw;  // process-wide; made by createWorldBox
    static b2Filter m_filter;
    static b2Body* m_destroyBodies[MAX_DESTROY];
    static int m_destroyCnt;

    // Loads shape files into the one shared shape cache (a later file's body replaces a body of
    // the same name). A file that is already the last one loaded is not read again. False when
    // a file could not be read.
    static bool createShapes(const char* file);
    static bool createShapes(const char* const* files, int count);
    // Forget which file was loaded last (after the cache was emptied).
    static void resetShapesMemo();

    // A world with the data's gravity and `listener` (borrowed, may be null); the debug drawer
    // is attached. Owned by the caller. Null for null data.
    static b2World* createWorldBox(const B2D_WORLD_DATA_* data, b2ContactListener* listener);

    // Bodies in m_world at (x/20, y/20) pixels, `angle` radians; null without a world.
    static b2Body* createBody(b2BodyType type, float x, float y, float angle, void* userData,
                              float linearDamping, float angularDamping);
    // Adds the fixtures of shape `name` (none for null or an unknown name).
    static b2Body* createBody(b2BodyType type, float x, float y, float angle, void* userData,
                              const char* name, float linearDamping, float angularDamping);
    // Null body: createBody; else retypes and moves it to (x/20, y/20) with angle 0.
    static b2Body* setBody(b2Body* body, b2BodyType type, float x, float y, float angle, void* userData,
                           float linearDamping, float angularDamping);

    static void setFixtureDef(b2FixtureDef* def, float density, float friction, float restitution);
    static void setFixtureDefFilter(b2FixtureDef* def, uint16_t category, uint16_t mask, int16_t group);
    // Box of half extents (w/20, h/20).
    static b2Fixture* addFixtureDefRect(b2Body* body, b2FixtureDef* def, float w, float h);
    static b2Fixture* addFixtureDefRect(b2Body* body, b2FixtureDef* def, float w, float h, float density,
                                        float friction, float restitution);
    static b2Body* createBodyRect(b2BodyType type, float x, float y, float angle, void* userData, float w,
                                  float h, b2FixtureDef* def, float linearDamping, float angularDamping);
    // Circle of radius r/20.
    static b2Fixture* addFixtureDefCircle(b2Body* body, b2FixtureDef* def, float r);
    static b2Fixture* addFixtureDefCircle(b2Body* body, b2FixtureDef* def, float r, float density,
                                          float friction, float restitution);
    static b2Body* createBodyCircle(b2BodyType type, float x, float y, float angle, void* userData, float r,
                                    b2FixtureDef* def, float linearDamping, float angularDamping);
    // Vertices in metres, 3..8, convex. Null on a bad count.
    static b2Fixture* addFixtureDefPolygon(b2Body* body, b2FixtureDef* def, const b2Vec2* vertices,
                                           int count);
    static b2Fixture* addFixtureDefPolygon(b2Body* body, b2FixtureDef* def, const b2Vec2* vertices, int count,
                                           float density, float friction, float restitution);
    static b2Body* createBodyPolygon(b2BodyType type, float x, float y, float angle, void* userData,
                                     const b2Vec2* vertices, int count, b2FixtureDef* def,
                                     float linearDamping, float angularDamping);

    static b2Filter setFilter(uint16_t category, uint16_t mask, int16_t group);

    // Deferred destruction: never destroy inside a contact callback; queue and call
    // destroyBodies() after the step. Null is ignored; beyond 100 pending bodies more are dropped.
    static void initDestroyBodies();
    static void addDestroyBody(b2Body* body);
    // Destroys the pending bodies last to first (only with a world) and empties the list.
    static void destroyBodies();

    // Position after n steps of 1/60 s: start + n·v/60 + (n² + n)/2 · g/3600.
    static b2Vec2 getTrajectoryPoint(const b2Vec2& gravity, const b2Vec2& start, const b2Vec2& velocity,
                                     float n);

    static void drawDebug(b2World* world);
};
