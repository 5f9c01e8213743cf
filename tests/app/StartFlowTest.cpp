// From the first scene to a round with the game's own scenes and the generated assets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/SpriteFrameCache.h"
#include "front/PopupManager.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

TEST(StartFlowTest, ARoundReachedFromTheTitleHasItsActorSheets) {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    const std::string assets = std::string(build != nullptr ? build : ".") + "/assets";
    ASSERT_TRUE(std::filesystem::exists(assets + "/comm.plist")) << "the generated assets are missing in " << assets;
    HeadlessGame::Options o;
    o.assets = assets;
    HeadlessGame game(o);
    game.step(70);
    ASSERT_EQ(game.sceneID(), SceneManager::SCENE_LOGO);
    // The title makes the shared popups, which bring the golfer and caddie sheets.
    EXPECT_NE(PopupManager::mPopup, nullptr);
    game.tap(400, 240);
    game.step(70);
    ASSERT_EQ(game.sceneID(), SceneManager::SCENE_WORLDMAP);
    game.tap(400, 240);
    game.step(90);
    ASSERT_EQ(game.sceneID(), SceneManager::SCENE_FIELD);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName("golfer0_shot00.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("caddie0_stand00.png"), nullptr);
}
