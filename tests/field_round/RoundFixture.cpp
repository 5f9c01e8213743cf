/*
 * Builds a fresh round for each test and drives it by hand. SetUp loads the shapes, fills the hole
 * info and creates the world, the player and then the balls. A test then lays ground, places the
 * ball, launches it and counts steps until it rests. Hole info and the current player are statics
 * of SceneField, not members of the fixture.
 */
#include "RoundFixture.h"

#include <cstdlib>

#include "data/GameData.h"
#include "engine/base/FileUtils.h"
#include "engine/physics/ShapeCache.h"
#include "field/Box2DManager.h"
#include "field/Field.h"

std::string roundAssetDir() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}

bool roundAssetsPresent() {
    // The engine's file utilities are rebuilt by every headless game.
    if (!eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist"))
        eng::FileUtils::getInstance()->addSearchPath(roundAssetDir());
    return eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist");
}

void BallWorld::SetUp() {
    ASSERT_TRUE(roundAssetsPresent()) << "generated assets missing in " << roundAssetDir();
    Box2DManager::resetShapesMemo();
    eng::ShapeCache::getInstance()->removeAllShapes();
    ASSERT_TRUE(Box2DManager::createShapes("b2dshape/shapes_field0.plist"));
    round = new TestRound();
    round->initSceneData();
    SceneField::mHoleInfo = HOLE_INFO_();
    SceneField::mHoleInfo.holeLength = 4000.f;
    SceneField::mHoleInfo.cupX = 3000.f;
    SceneField::mHoleInfo.cupY = 151.f;
    round->mFlight.speed = 1.f;
    round->createWorldBox();
    round->createPlayer();
    data = new GameData();
    player()->gameData = data;
    round->createBalls();
    ASSERT_NE(ball(), nullptr);
}

void BallWorld::TearDown() {
    // The player points at data, so the round goes first. After a failed SetUp these may still be
    // null, which delete accepts.
    delete round;
    round = nullptr;
    delete data;
    data = nullptr;
}

b2Body* BallWorld::lay(const char* body, float x) {
    b2Body* b = Box2DManager::createBody(b2_staticBody, x, 0.f, 0.f, nullptr, body, 0.f, 0.f);
    EXPECT_NE(b, nullptr);
    if (b == nullptr) return nullptr;
    EXPECT_NE(b->GetFixtureList(), nullptr) << body;
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        // 94 is 2+4+8+16+64: category 4 gains the 0x8000 mask bit, category 32 keeps its mask.
        if (filter.categoryBits & 94) filter.maskBits |= 0x8000;
        f->SetFilterData(filter);
    }
    return b;
}

b2Fixture* BallWorld::fixtureOf(b2Body* body, int category) const {
    for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext())
        if (f->GetFilterData().categoryBits == category) return f;
    return nullptr;
}

void BallWorld::placeBall(float x, float y) {
    SceneField::setStaticBall(ball());
    // 20 pixels make a metre: x = 200 becomes 10.
    ball()->SetTransform(b2Vec2(x / 20.f, y / 20.f), 0.f);
    round->resetRolling(player());
    player()->shotStart = ball()->GetPosition();
}

void BallWorld::launch(const b2Vec2& v) {
    // runUntilRest returns 0 at once for a disabled ball.
    ball()->SetEnabled(true);
    ball()->SetAwake(true);
    ball()->SetLinearVelocity(v);
}

int BallWorld::runUntilRest(int maxFrames) {
    int frames = 0;
    while (frames < maxFrames && ball()->IsEnabled()) {
        round->actionB2DWorld();
        ++frames;
    }
    // A result of maxFrames may also mean the ball is still moving.
    return frames;
}
