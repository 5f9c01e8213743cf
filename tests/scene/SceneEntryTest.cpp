#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingScene.h"
#include "core/XVector.h"
#include "sprite/JSprite.h"
#include "sprite/RsrcData.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"
#include "support/HeadlessGame.h"

namespace {

// The world map takes the profile from disk when it is first made; coming back to it keeps the
// profile in memory, whatever was played in between.
TEST(SceneEntryTest, TheWorldMapLoadsTheProfileOnlyOnItsFirstEntry) {
    RecordingScene::log().clear();
    SceneManager::setSceneCreator(&RecordingScene::create);
    {
        HeadlessGame game;
        game.step(2);
        auto* title = static_cast<RecordingScene*>(game.scene());
        title->requestChangeScene(1);
        game.step(2);
        ASSERT_EQ(game.sceneID(), 1);
        static_cast<RecordingScene*>(game.scene())->requestChangeScene(2);
        game.step(2);
        ASSERT_EQ(game.sceneID(), 2);
        static_cast<RecordingScene*>(game.scene())->requestChangeScene(1);
        game.step(2);
        ASSERT_EQ(game.sceneID(), 1);
        const auto& log = RecordingScene::log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "1:loadGameData"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "2:loadGameData"), 0);
    }
    SceneManager::setSceneCreator(nullptr);
}

// The factory's animated-sprite and reuse lists are emptied when a scene is left, also of sprites
// something else still holds, so nothing in them points at the old scene afterwards.
TEST(SceneEntryTest, LeavingASceneEmptiesTheSpriteFactoryLists) {
    SceneManager::setSceneCreator(&RecordingScene::create);
    {
        HeadlessGame game;
        game.step(2);
        testart::addFrame("anim_00.png", 4, 4);
        testart::addFrame("anim_01.png", 4, 4);
        static const RSRC_DATA kAnim = {"anim_%%.png", 0, 0, 4, 4, 0x6000000 | 0x0A0000 | 0x0102, 0, 0};
        JSprite* animated = SpriteManager::createSprite(game.scene()->getLayer(), &kAnim, true);
        ASSERT_NE(animated, nullptr);
        animated->retain();  // outlives the scene's layer
        SpriteManager::addUselessSprite(animated);
        ASSERT_EQ(SpriteManager::mAniSprites.size(), 1);
        ASSERT_EQ(SpriteManager::mUselessSprites.size(), 1);
        static_cast<RecordingScene*>(game.scene())->requestChangeScene(1);
        game.step(2);
        ASSERT_EQ(game.sceneID(), 1);
        EXPECT_EQ(SpriteManager::mAniSprites.size(), 0);
        EXPECT_EQ(SpriteManager::mUselessSprites.size(), 0);
        SpriteManager::stopAnimate();
        SpriteManager::startAnimate();
        animated->release();
    }
    SceneManager::setSceneCreator(nullptr);
}

}  // namespace
