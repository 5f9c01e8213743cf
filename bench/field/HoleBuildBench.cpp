// Building a hole between two holes of a round (the theme's shapes and sheets already loaded),
// and the first hole of a course (its shape file read again). Each build includes the world step
// the round makes right after it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/physics/ShapeCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "field/Field.h"

namespace {

struct Course {
    explicit Course(int id) {
        const char* build = std::getenv("GOLF_BUILD_DIR");
        eng::FileUtils::getInstance()->addSearchPath(build != nullptr ? std::string(build) + "/assets"
                                                                      : std::string(GOLF_BENCH_ASSETS));
        world = new b2World(b2Vec2(0.f, -9.806f));
        Box2DManager::m_world = world;
        root = eng::Node::create();
        root->retain();
        field = Field::create(id);
        field->createSpriteFrames();
        GameUtil::setRandomSeed(1);
    }
    ~Course() {
        clear();
        field->clearSprites();
        delete field;
        root->release();
        eng::AutoreleasePool::drain();
        Box2DManager::m_world = nullptr;
        delete world;
    }
    void clear() {
        field->clearFields(world);
        if (field->firstGroundSprite != nullptr) field->firstGroundSprite->removeFromParentAndCleanup(true);
        field->firstGroundSprite = nullptr;
    }
    // As the round does at the start of a hole: lay it, then one step of 1/60 s (which also
    // settles the broad phase's new proxies).
    bool build(int hole) {
        clear();
        const bool ok = field->createFieldGround(root, hole, info, 0.f, 0) != nullptr;
        world->Step(1.f / 60.f, 8, 3);
        return ok;
    }
    b2World* world = nullptr;
    eng::Node* root = nullptr;
    Field* field = nullptr;
    HOLE_INFO_ info;
};

// The next hole of the same course: what the round does between holes.
void BM_BuildHole(benchmark::State& state) {
    Course course(static_cast<int>(state.range(0)));
    int hole = 0;
    for (auto _ : state) {
        if (!course.build(hole)) state.SkipWithError("hole not built");
        hole = (hole + 1) % 18;
        eng::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_BuildHole)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The first hole after a change of course: the theme's shape file is read again.
void BM_BuildFirstHoleOfCourse(benchmark::State& state) {
    Course course(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Box2DManager::resetShapesMemo();
        if (!course.build(0)) state.SkipWithError("hole not built");
        eng::AutoreleasePool::drain();
    }
}
BENCHMARK(BM_BuildFirstHoleOfCourse)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
