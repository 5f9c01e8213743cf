/*
 * Gives each course test a fresh physics world and scene root, and tears both down in an order
 * that keeps the world alive while bodies and nodes go. SetUp makes the world and root but no
 * field, so a test calls useCourse before build. The world is also shared through the static
 * Box2DManager::m_world, which is set and cleared along with it.
 */
#include "CourseFixture.h"

#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/physics/ShapeCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "screen/SceneData.h"

std::string courseAssetDir() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}

bool courseAssetsPresent() {
    // Looking for the file first avoids adding the search path again once the assets are found.
    if (!eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist"))
        eng::FileUtils::getInstance()->addSearchPath(courseAssetDir());
    return eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist");
}

Field* makeField(int id) {
    return Field::create(id);
}

void CourseWorld::loadSheet(const char* name) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(std::string(name) + ".plist");
}

void CourseWorld::SetUp() {
    ASSERT_TRUE(courseAssetsPresent()) << "generated assets missing in " << courseAssetDir();
    SceneData::DURATION = 1.f / 60.f;
    // The memo and the shape cache are emptied so that no shapes from an earlier test are reused.
    Box2DManager::resetShapesMemo();
    eng::ShapeCache::getInstance()->removeAllShapes();
    world = new b2World(b2Vec2(0.f, -9.806f));
    Box2DManager::m_world = world;
    root = eng::Node::create();
    // The extra reference keeps the root alive when a test drains the autorelease pool midway.
    root->retain();
    info = HOLE_INFO_();
}

void CourseWorld::TearDown() {
    if (field != nullptr) {
        field->clearFields(world);
        field->clearSprites();
        delete field;
        field = nullptr;
    }
    if (root != nullptr) root->release();
    root = nullptr;
    // Draining comes before the world is deleted, so pooled objects are freed while it still
    // exists.
    eng::AutoreleasePool::drain();
    Box2DManager::m_world = nullptr;
    delete world;
    world = nullptr;
}

Field* CourseWorld::useCourse(int id) {
    if (field != nullptr) {
        field->clearFields(world);
        field->clearSprites();
        delete field;
    }
    root->removeAllChildren();
    field = makeField(id);
    field->createSpriteFrames();
    return field;
}

eng::Sprite* CourseWorld::build(int hole, float length, int mode) {
    field->clearFields(world);
    if (field->firstGroundSprite != nullptr) field->firstGroundSprite->removeFromParentAndCleanup(true);
    return field->createFieldGround(root, hole, info, length, mode);
}

b2Body* CourseWorld::dropBall(float x, float y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // Positions are in pixels and the world in metres, 20 px to one, so the 8 px radius becomes
    // 0.4 m.
    def.position.Set(x / 20.f, y / 20.f);
    b2Body* b = world->CreateBody(&def);
    b2CircleShape c;
    c.m_radius = 8.f / 20.f;
    b2FixtureDef fd;
    fd.shape = &c;
    fd.density = 1.f;
    fd.friction = 0.3f;
    fd.restitution = 0.f;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFE;
    b->CreateFixture(&fd);
    return b;
}

int CourseWorld::settle(b2Body* body, int steps) {
    for (int i = 0; i < steps; ++i) {
        world->Step(1.f / 60.f, 8, 3);
        // A return equal to `steps` can mean asleep on the last step or still awake.
        if (!body->IsAwake()) return i + 1;
    }
    return steps;
}
