/*
 * Builds a flat test hole and drives a round on it frame by frame. boot starts the headless game
 * with a creator that puts StraightHoleRound in place of the field scene, then enters it. The
 * piece count travels through the static sPieces, so it must be set before the ground is built.
 * stepUntil, shoot and onScreen need a successful boot first.
 */
#include "CameraFixture.h"

#include <cstdlib>
#include <string>

#include "core/GameUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "screen/SceneData.h"
#include "scene/SceneFactory.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

int StraightHoleRound::sPieces = 4;

namespace {

std::string assetDir() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}

SceneBase* makeScene(int id) {
    if (id == SceneManager::SCENE_FIELD) return new StraightHoleRound();
    return SceneFactory::create(id);
}

}  // namespace

void StraightHoleRound::createFieldGround(bool first) {
    if (first) linkCreateBackgrounds();
    for (b2Body* b : mBodies)
        if (mWorld != nullptr) mWorld->DestroyBody(b);
    mBodies.clear();
    if (mWorld == nullptr) return;
    Box2DManager::m_world = mWorld;
    Box2DManager::createShapes("b2dshape/shapes_field0.plist");
    float cursor = 0.f;
    // With sPieces 4 this makes five bodies at x 0, 399, 798, 1197 and 1596, the last one the
    // green, and cursor ends at 1995, the hole length.
    for (int i = 0; i <= sPieces; ++i) {
        const char* name = i == sPieces ? "green00_hole1" : (i == 0 ? "fairway00" : "fairway01");
        mBodies.push_back(Box2DManager::createBody(b2_staticBody, cursor, 0.f, 0.f, nullptr, name, 0.f, 0.f));
        cursor += 399.f;
    }
    mHoleInfo.holeIndex = 4;
    mHoleInfo.par = 4;
    mHoleInfo.holeLength = cursor;
    // The cup is 276 into the green piece: 4 * 399 + 276 = 1872.
    mHoleInfo.cupX = static_cast<float>(sPieces) * 399.f + 276.f;
    mHoleInfo.cupY = 151.f;
    mHoleInfo.greenStartX = static_cast<float>(sPieces) * 399.f;
    mHoleInfo.hazardCount = 0;
    mHoleInfo.teeX = 200.f;
    mHoleInfo.teeY = 163.f;
}

void StraightHoleRound::unloadResources() {
    mBodies.clear();  // the world goes with the scene
    SceneField::unloadResources();
}

void CameraRound::TearDown() {
    GameUtil::setSleep({});
    delete game;
    game = nullptr;
    round = nullptr;
    SceneManager::setSceneCreator(nullptr);
}

StraightHoleRound* CameraRound::boot(int pieces, int width, int height) {
    StraightHoleRound::sPieces = pieces;
    HeadlessGame::Options options;
    options.assets = assetDir();
    options.width = width;
    options.height = height;
    options.scenes = &makeScene;
    game = new HeadlessGame(options);
    // The missed swing holds the frame thread for a second: the virtual clock needs no real wait.
    GameUtil::setSleep([](int) {});
    // Leaving early keeps game set, so TearDown still deletes it.
    if (!eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist")) return nullptr;
    game->step(3);
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    game->manager()->changeScene(data, 7);
    round = dynamic_cast<StraightHoleRound*>(game->scene());
    return round;
}

bool CameraRound::stepUntil(int state, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (round->getRoundState() == state) return true;
        game->step();
    }
    // The loop checks before it steps, so the state after the last step is checked here.
    return round->getRoundState() == state;
}

// No frame is stepped between the presses, so the gauges do not run on over the values written
// here.
void CameraRound::shoot(int club, float power, float accuracy) {
    round->setClubIndex(club, false);
    round->setCtrlShot(0);
    player()->power = power;
    round->setCtrlShot(0);
    player()->accuracy = accuracy;
    round->setCtrlShot(0);
}

void CameraRound::onScreen(float x, float y, float& sx, float& sy) {
    const eng::Vec2 world = layer()->convertToWorldSpace(eng::Vec2(x, y));
    // Takes off the scene's offset before its scale: with offset 0 and scale 2, world x 800
    // becomes design x 400.
    sx = (world.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
    sy = (world.y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
}
