// A generic popup drawn for real offscreen over a scene, saved as a PNG and checked at a few
// pixels: the dimmed scene, the panel and its OK button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/TextTables.h"
#include "engine/core/Director.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Scene.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupOwner.h"
#include "render/GlTestSupport.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"
#include "sprite/TestFrames.h"

namespace {

struct Owner : PopupOwner {
    void callbackPopup(int, int, int, int, int) override {}
};

class PopupRenderTest : public eng::test::OffscreenTest {
  protected:
    void TearDown() override {
        PopupManager::destroyPopups();
        SceneData::reset();
        eng::test::OffscreenTest::TearDown();
    }
};

void expectNear(const eng::test::Rgba& p, int r, int g, int b, const char* what) {
    EXPECT_NEAR(p.r, r, 6) << what;
    EXPECT_NEAR(p.g, g, 6) << what;
    EXPECT_NEAR(p.b, b, 6) << what;
}

TEST_F(PopupRenderTest, MessageOverASceneDimsTheSceneAndShowsPanelAndButton) {
    // 160 x 120 pixels: the design screen becomes 800 x 600 points at 0.2 pixels a point.
    SceneData::reset();
    SceneData::fitScreen(kWidth, kHeight);
    ASSERT_FLOAT_EQ(SceneData::CAMERA_SCALE, 0.2f);
    TextTables::setLanguage(1);
    testart::installFont();
    testart::addFrame("popup_bg.png", 494, 170, 0xFFF0F0F0u);
    testart::addFrame("popup_btn_ok.png", 120, 50, 0xFF2040E0u);
    testart::addFrame("ui_loading.png", 64, 64, 0xFFFFFFFFu);

    eng::Scene* scene = eng::Scene::create();
    scene->setScale(SceneData::CAMERA_SCALE_X, SceneData::CAMERA_SCALE_Y);
    eng::Director::getInstance()->runWithScene(scene);
    SpriteManager::createLayerColor(scene, 0xFF00C800u, true);  // the scene: plain green
    PopupManager::createPopups(scene);
    PopupManager::reorderPopups(scene);
    Popup* popup = PopupManager::mPopup;
    ASSERT_NE(popup, nullptr);
    Owner owner;
    popup->openPopup(3, &owner, "Ready");
    for (int i = 0; i < 45; ++i) {
        PopupManager::doActionPopups(&owner);
        drawFrame();
    }
    ASSERT_EQ(popup->getStep(), 2);

    std::string dir = std::getenv("GOLF_BUILD_DIR") ? std::getenv("GOLF_BUILD_DIR")
                                                    : std::filesystem::temp_directory_path().string();
    std::string png = dir + "/popup_render.png";
    ASSERT_TRUE(renderer()->saveScreenshot(png));
    EXPECT_TRUE(std::filesystem::file_size(png) > 100);

    // Black at opacity 128 over green 200.
    expectNear(pixel(5, 5), 0, 100, 0, "dimmed scene");
    expectNear(pixel(155, 115), 0, 100, 0, "dimmed scene, far corner");
    // Panel: 494 x 170 points centred at (400, 300) -> pixels x 31..129, y 43..77.
    expectNear(pixel(40, 70), 240, 240, 240, "panel");
    // OK button at (246, -32) on the panel -> centre (399, 183) points, about (80, 37) pixels.
    expectNear(pixel(80, 37), 32, 64, 224, "OK button");
}

}  // namespace
