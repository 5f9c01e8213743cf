// The round drawn for real offscreen just after a drive came to rest: the lie sign and the
// flight-distance panel are on screen over the field. The picture is saved as signs_landing.png
// in the build folder and compared at the signs' places with the frame drawn before the shot.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlGlContext.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/GlTestSupport.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"
#include "support/RecordingHost.h"

namespace {

constexpr int kW = 400;  // half the design screen
constexpr int kH = 240;

class SignsRender : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::test::pinGlDriver();
        std::string reason;
        if (!eng::SdlGlContext::offscreenAvailable(&reason)) GTEST_SKIP() << "no GLES 2 context: " << reason;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        buildDir = build != nullptr ? build : ".";
        dir = (std::filesystem::temp_directory_path() / ("golf_signs_render_" + std::to_string(getpid())))
                  .string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Director::destroyInstance();
        eng::FileUtils::destroyInstance();
        eng::SdlRunnerOptions options;
        options.offscreen = true;
        options.width = kW;
        options.height = kH;
        options.vsync = false;
        ASSERT_TRUE(runner.open(options)) << runner.lastError();
        eng::FileUtils::getInstance()->setWritablePath(dir + "/");
        eng::FileUtils::getInstance()->addSearchPath(buildDir + "/assets");
        GameUtil::setClock([this] { return nowUS; });
        GameUtil::setSleep([](int) {});
        eng::AudioEngine::setInstance(&audio);
        HostBridge::setInstance(&host);
        IOUtilBinary::clearLoadData();
        IOUtilBinary::mIsIO = false;
        SceneManager::resetRunStatics();
        NativeEntries::setPhoneInfo("", "", "en");
        NativeEntries::nativeInit(kW, kH);
        launched = true;
    }
    void TearDown() override {
        if (launched) NativeEntries::nativeShutdown();
        runner.close();
        HostBridge::setInstance(nullptr);
        eng::AudioEngine::setInstance(nullptr);
        eng::Director::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::GLProgramCache::destroyInstance();
        eng::AutoreleasePool::drain();
        eng::FileUtils::destroyInstance();
        IOUtilBinary::clearLoadData();
        SceneManager::resetRunStatics();
        GameUtil::setClock({});
        GameUtil::setSleep({});
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    void frame() {
        nowUS += 16667;
        eng::Director::getInstance()->mainLoop(1.f / 60.f);
        runner.context().swap();
    }
    // Design point -> window pixel, origin bottom left.
    eng::test::Rgba at(float x, float y) {
        std::vector<uint8_t> px;
        eng::test::Rgba out;
        const float s = static_cast<float>(kW) / 800.f;
        if (!runner.renderer()->readPixels(static_cast<int>(x * s), static_cast<int>(y * s), 1, 1, &px)) {
            ADD_FAILURE() << "cannot read " << x << "," << y;
            return out;
        }
        out.r = px[0];
        out.g = px[1];
        out.b = px[2];
        return out;
    }

    eng::SdlWindowRunner runner;
    eng::RecordingAudioEngine audio;
    RecordingHost host;
    std::string dir, buildDir;
    long long nowUS = 1767268800000000LL;
    bool launched = false;
};

int brightness(const eng::test::Rgba& c) {
    return c.r + c.g + c.b;
}

TEST_F(SignsRender, LieSignAndDistancePanelAfterADrive) {
    for (int i = 0; i < 3; ++i) frame();
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    SceneManager* manager = SceneManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(manager->getCurrentScene());
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    for (int i = 0; i < 60; ++i) frame();

    // Where the lie sign's and the panel's backgrounds show, clear of their texts.
    const float cx = 400.f, cy = 240.f;
    const float lieX = cx - 165.f, lieY = cy, panelX = cx + 170.f, panelY = cy - 80.f;
    nowUS += 16667;
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    const eng::test::Rgba lieBefore = at(lieX, lieY), panelBefore = at(panelX, panelY);
    runner.context().swap();

    r->touchGauge(0.6f);
    r->releaseGauge();
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    for (int i = 0; i < 45; ++i) frame();  // the panel has opened
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteGroundBallBG));
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteFlyDstBG));

    nowUS += 16667;
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    const std::string png = buildDir + "/signs_landing.png";
    ASSERT_TRUE(runner.renderer()->saveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    // Both backgrounds are dark panels drawn over the field, wherever the camera now looks.
    const eng::test::Rgba lie = at(lieX, lieY), panel = at(panelX, panelY);
    EXPECT_LT(brightness(lie), 200) << lie.r << " " << lie.g << " " << lie.b;
    EXPECT_LT(brightness(panel), 200) << panel.r << " " << panel.g << " " << panel.b;
    EXPECT_NE(brightness(lie), brightness(lieBefore));
    EXPECT_NE(brightness(panel), brightness(panelBefore));
    runner.context().swap();
}

}  // namespace
