/*
 * Turns field pixels into Box2D metres and builds worlds, bodies and fixtures from them. A body
 * always goes into m_world, which createWorldBox does not set: its caller stores the new world
 * there before making bodies. The createBody... variants make the body first and then hand it,
 * with the caller's fixture definition, to the matching addFixtureDef... helper. Bodies to remove
 * are queued by addDestroyBody, also from contact callbacks, and freed by destroyBodies once the
 * step is over. The state is static, so one world, one filter and one queue serve at a time.
 */
#include "field/Box2DManager.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/ShapeCache.h"

b2World* Box2DManager::m_world = nullptr;
b2Draw* Box2DManager::m_debugDraw = nullptr;
b2Filter Box2DManager::m_filter;
b2Body* Box2DManager::m_destroyBodies[Box2DManager::MAX_DESTROY] = {};
int Box2DManager::m_destroyCnt = 0;

namespace {

// Development aid: counts what a debug pass would draw; the look is not part of the game.
class CountingDebugDraw : public b2Draw {
  public:
    void DrawPolygon(const b2Vec2*, int32, const b2Color&) override { ++mCalls; }
    void DrawSolidPolygon(const b2Vec2*, int32, const b2Color&) override { ++mCalls; }
    void DrawCircle(const b2Vec2&, float, const b2Color&) override { ++mCalls; }
    void DrawSolidCircle(const b2Vec2&, float, const b2Vec2&, const b2Color&) override { ++mCalls; }
    void DrawSegment(const b2Vec2&, const b2Vec2&, const b2Color&) override { ++mCalls; }
    void DrawTransform(const b2Transform&) override { ++mCalls; }
    void DrawPoint(const b2Vec2&, float, const b2Color&) override { ++mCalls; }

  private:
    long mCalls = 0;
};

// Box2D asserts on a degenerate hull; such input is refused before it gets there.
bool isConvex(const b2Vec2* v, int n) {
    // Twice the signed area gathers in area by the shoelace sum, while sign holds the direction of
    // the last real turn. For the unit square (0,0), (1,0), (1,1), (0,1) the four turns are +1 and
    // the sum is 2, so the area is 1. Clockwise input gives negative values and passes too.
    float sign = 0.f, area = 0.f;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = v[i];
        const b2Vec2& b = v[(i + 1) % n];
        const b2Vec2& c = v[(i + 2) % n];
        const float cross = b2Cross(b - a, c - b);
        // A zero turn means three points in line or a repeated point; it tells nothing about
        // direction and is skipped.
        if (cross != 0.f) {
            if (sign != 0.f && (cross > 0.f) != (sign > 0.f)) return false;
            sign = cross;
        }
        area += b2Cross(a, b);
    }
    // Points on one line never produce a turn to reject, so only this area test stops them.
    return std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

}  // namespace

bool Box2DManager::createShapes(const char* file) {
    if (file == nullptr) return false;
    eng::ShapeCache* cache = eng::ShapeCache::getInstance();
    // Re-reading the same file gives the same bodies; only a change of theme needs a load.
    if (cache->getLastFile() == file && cache->getShapeCount() > 0) return true;
    return cache->addShapesWithFile(file);
}

// A null list is false; an empty one is true.
bool Box2DManager::createShapes(const char* const* files, int count) {
    bool ok = files != nullptr;
    // The call stands left of && ok so that a file that fails does not keep the later ones from
    // being loaded.
    for (int i = 0; files != nullptr && i < count; ++i) ok = createShapes(files[i]) && ok;
    return ok;
}

void Box2DManager::resetShapesMemo() {
    eng::ShapeCache::getInstance()->forgetLastFile();
}

// The world keeps the bare listener pointer, so the listener has to outlive it.
b2World* Box2DManager::createWorldBox(const B2D_WORLD_DATA_* data, b2ContactListener* listener) {
    if (data == nullptr) return nullptr;
    auto* world = new b2World(b2Vec2(data->gravityX, data->gravityY));
    if (listener != nullptr) world->SetContactListener(listener);
    // Made for the first world and shared by the later ones, so deleting a world must not delete
    // the drawer.
    if (m_debugDraw == nullptr) {
        m_debugDraw = new CountingDebugDraw();
        m_debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_pairBit |
                              b2Draw::e_centerOfMassBit);
    }
    world->SetDebugDraw(m_debugDraw);
    return world;
}

b2Body* Box2DManager::createBody(b2BodyType type, float x, float y, float angle, void* userData,
                                 float linearDamping, float angularDamping) {
    // Without a world the result is null, which the fixture helpers accept, so the createBody...
    // variants need no check of their own.
    if (m_world == nullptr) return nullptr;
    b2BodyDef def;
    def.type = type;
    // A ball placed at pixel (100, 40) gets its body at (5, 2) metres.
    def.position.Set(toMetre(x), toMetre(y));
    def.angle = angle;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1.f;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    // Only the address is stored: the body neither owns nor frees the data, which must live as
    // long as the body can report it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(userData);
    return m_world->CreateBody(&def);
}

// An unknown shape name is logged and the body is still returned, without fixtures; a non-null
// result does not prove that it can collide.
b2Body* Box2DManager::createBody(b2BodyType type, float x, float y, float angle, void* userData,
                                 const char* name, float linearDamping, float angularDamping) {
    b2Body* body = createBody(type, x, y, angle, userData, linearDamping, angularDamping);
    if (body != nullptr && name != nullptr && !eng::ShapeCache::getInstance()->addFixturesToBody(body, name))
        ENG_LOG("Box2DManager: no shape named %s", name);
    return body;
}

// Reuses a body instead of making one: fixtures already on it stay, so the caller must not add
// them again.
b2Body* Box2DManager::setBody(b2Body* body, b2BodyType type, float x, float y, float angle, void* userData,
                              float linearDamping, float angularDamping) {
    if (body == nullptr) return createBody(type, x, y, angle, userData, linearDamping, angularDamping);
    body->SetType(type);
    body->SetTransform(b2Vec2(toMetre(x), toMetre(y)), 0.f);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(userData);
    body->SetLinearDamping(linearDamping);
    body->SetAngularDamping(angularDamping);
    return body;
}

void Box2DManager::setFixtureDef(b2FixtureDef* def, float density, float friction, float restitution) {
    if (def == nullptr) return;
    def->density = density;
    def->friction = friction;
    def->restitution = restitution;
}

// In Box2D both fixtures must accept the other's category, except that two equal non-zero groups
// decide alone: positive collides, negative does not.
void Box2DManager::setFixtureDefFilter(b2FixtureDef* def, uint16_t category, uint16_t mask, int16_t group) {
    if (def == nullptr) return;
    def->filter.categoryBits = category;
    def->filter.maskBits = mask;
    def->filter.groupIndex = group;
}

b2Fixture* Box2DManager::addFixtureDefRect(b2Body* body, b2FixtureDef* def, float w, float h) {
    if (body == nullptr || def == nullptr || w <= 0.f || h <= 0.f) return nullptr;
    b2PolygonShape box;
    // SetAsBox takes half extents, so w = 40 and h = 20 give 2 and 1, a box of 4 by 2 metres or 80
    // by 40 pixels.
    box.SetAsBox(toMetre(w), toMetre(h));
    box.m_radius = 0.01f;
    def->shape = &box;
    b2Fixture* f = body->CreateFixture(def);
    // CreateFixture clones the shape, so the local one may go; clearing the pointer keeps the
    // caller's reusable definition from pointing into this dead stack frame.
    def->shape = nullptr;
    return f;
}

// The material values are written into the caller's definition and stay there for its next use.
b2Fixture* Box2DManager::addFixtureDefRect(b2Body* body, b2FixtureDef* def, float w, float h, float density,
                                           float friction, float restitution) {
    setFixtureDef(def, density, friction, restitution);
    return addFixtureDefRect(body, def, w, h);
}

// A refused size or a null definition still returns the body, only without a fixture.
b2Body* Box2DManager::createBodyRect(b2BodyType type, float x, float y, float angle, void* userData, float w,
                                     float h, b2FixtureDef* def, float linearDamping, float angularDamping) {
    b2Body* body = createBody(type, x, y, angle, userData, linearDamping, angularDamping);
    addFixtureDefRect(body, def, w, h);
    return body;
}

b2Fixture* Box2DManager::addFixtureDefCircle(b2Body* body, b2FixtureDef* def, float r) {
    if (body == nullptr || def == nullptr || r <= 0.f) return nullptr;
    b2CircleShape circle;
    // Here the size is a true radius: r = 10 pixels becomes 0.5 metres.
    circle.m_radius = toMetre(r);
    def->shape = &circle;
    b2Fixture* f = body->CreateFixture(def);
    def->shape = nullptr;
    return f;
}

b2Fixture* Box2DManager::addFixtureDefCircle(b2Body* body, b2FixtureDef* def, float r, float density,
                                             float friction, float restitution) {
    setFixtureDef(def, density, friction, restitution);
    return addFixtureDefCircle(body, def, r);
}

b2Body* Box2DManager::createBodyCircle(b2BodyType type, float x, float y, float angle, void* userData,
                                       float r, b2FixtureDef* def, float linearDamping,
                                       float angularDamping) {
    b2Body* body = createBody(type, x, y, angle, userData, linearDamping, angularDamping);
    addFixtureDefCircle(body, def, r);
    return body;
}

// Unlike the box and the circle, the vertices are not divided by PTM, so the caller converts
// pixels first. They are relative to the body's origin.
b2Fixture* Box2DManager::addFixtureDefPolygon(b2Body* body, b2FixtureDef* def, const b2Vec2* vertices,
                                              int count) {
    if (body == nullptr || def == nullptr || vertices == nullptr || count < 3 ||
        count > b2_maxPolygonVertices)
        return nullptr;
    if (!isConvex(vertices, count)) return nullptr;
    b2PolygonShape polygon;
    polygon.Set(vertices, count);
    def->shape = &polygon;
    b2Fixture* f = body->CreateFixture(def);
    def->shape = nullptr;
    return f;
}

b2Fixture* Box2DManager::addFixtureDefPolygon(b2Body* body, b2FixtureDef* def, const b2Vec2* vertices,
                                              int count, float density, float friction, float restitution) {
    setFixtureDef(def, density, friction, restitution);
    return addFixtureDefPolygon(body, def, vertices, count);
}

b2Body* Box2DManager::createBodyPolygon(b2BodyType type, float x, float y, float angle, void* userData,
                                        const b2Vec2* vertices, int count, b2FixtureDef* def,
                                        float linearDamping, float angularDamping) {
    b2Body* body = createBody(type, x, y, angle, userData, linearDamping, angularDamping);
    addFixtureDefPolygon(body, def, vertices, count);
    return body;
}

// Overwrites the shared m_filter and returns a copy, so a filter obtained earlier does not change
// with the next call.
b2Filter Box2DManager::setFilter(uint16_t category, uint16_t mask, int16_t group) {
    m_filter.categoryBits = category;
    m_filter.maskBits = mask;
    m_filter.groupIndex = group;
    return m_filter;
}

// Forgets the queue without destroying anything: bodies still waiting stay in their world. It fits
// when that world is gone and its pointers are dead.
void Box2DManager::initDestroyBodies() {
    for (b2Body*& b : m_destroyBodies) b = nullptr;
    m_destroyCnt = 0;
}

void Box2DManager::addDestroyBody(b2Body* body) {
    if (body == nullptr || m_destroyCnt >= MAX_DESTROY) return;
    for (int i = 0; i < m_destroyCnt; ++i)
        if (m_destroyBodies[i] == body) return;  // destroying twice would free twice
    // Entries fill 0 to m_destroyCnt - 1 without gaps; the limit test above keeps the index at 99
    // or less.
    m_destroyBodies[m_destroyCnt++] = body;
}

void Box2DManager::destroyBodies() {
    // Inside a step (a contact callback) the world is locked: the list waits for the next call.
    if (m_world == nullptr || m_world->IsLocked()) return;
    // DestroyBody frees the body's fixtures and joints too, so pointers to them held elsewhere are
    // dead afterwards. The user data is not freed here.
    for (int i = m_destroyCnt - 1; i >= 0; --i)
        if (m_destroyBodies[i] != nullptr) m_world->DestroyBody(m_destroyBodies[i]);
    initDestroyBodies();
}

b2Vec2 Box2DManager::getTrajectoryPoint(const b2Vec2& gravity, const b2Vec2& start, const b2Vec2& velocity,
                                        float n) {
    const float t = 1.f / 60.f;
    // Box2D updates velocity before position, so gravity adds 1 + 2 + ... + n = (n² + n)/2
    // portions of t². For n = 60 this is 1830/3600 = 0.508, not the 0.5 of the continuous formula.
    // Damping is not included, so a damped body falls short of this path.
    const float g = (n * n + n) * 0.5f * t * t;
    return b2Vec2(start.x + n * t * velocity.x + g * gravity.x, start.y + n * t * velocity.y + g * gravity.y);
}

void Box2DManager::drawDebug(b2World* world) {
    if (world != nullptr) world->DebugDraw();
}
