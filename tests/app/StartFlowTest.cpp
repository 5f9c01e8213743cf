// From the first scene to a round with the game's own scenes and the generated assets, through
// real touches on the title and the world map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/JourneyPlayer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "front/PopupManager.h"
#include "host/desktop/DesktopHost.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

TEST(StartFlowTest, ARoundReachedFromTheTitleHasItsActorSheets) {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    const std::string assets = std::string(build != nullptr ? build : ".") + "/assets";
    ASSERT_TRUE(std::filesystem::exists(assets + "/comm.plist")) << "the generated assets are missing in " << assets;
    HeadlessGame::Options o;
    o.assets = assets;
    HeadlessGame game(o);
    // The desktop's host services answer the login, as a phone host would.
    DesktopHost host(game.dir(), [](const std::string&) {});
    HostBridge::setInstance(&host);
    game.step(70);
    ASSERT_EQ(game.sceneID(), SceneManager::SCENE_LOGO);
    JourneyPlayer::Options jo;
    jo.round.lastHole = 0;
    JourneyPlayer journey(jo);
    // A new player plays the tutorial round first (about three minutes of game time).
    for (int i = 0; i < 60 * 300 && game.sceneID() != SceneManager::SCENE_FIELD && !journey.isFinished();
         ++i) {
        host.update();
        game.step();
        journey.update(game.scene());
    }
    ASSERT_EQ(game.sceneID(), SceneManager::SCENE_FIELD) << journey.stopReason();
    // The title made the shared popups, which bring the golfer and caddie sheets.
    EXPECT_NE(PopupManager::mPopup, nullptr);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName("golfer0_shot00.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("caddie0_stand00.png"), nullptr);
    HostBridge::setInstance(&game.host());
}
