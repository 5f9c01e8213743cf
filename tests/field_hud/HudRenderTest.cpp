// The round drawn for real offscreen mid-hole, with the power gauge running: the picture is saved
// as hud_midhole.png in the build folder and checked at a few pixels of the HUD.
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

class HudRender : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::test::pinGlDriver();
        std::string reason;
        if (!eng::SdlGlContext::offscreenAvailable(&reason)) GTEST_SKIP() << "no GLES 2 context: " << reason;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        buildDir = build != nullptr ? build : ".";
        dir = (std::filesystem::temp_directory_path() / ("golf_hud_render_" + std::to_string(getpid())))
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

TEST_F(HudRender, MidHoleWithThePowerGaugeRunning) {
    for (int i = 0; i < 3; ++i) frame();
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    SceneManager* manager = SceneManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(manager->getCurrentScene());
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_AIM);
    r->setCtrlShot(0);
    for (int i = 0; i < 24; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    const float power = SceneField::mCurPlayer->power;
    ASSERT_GT(power, 0.2f);

    // The picture is read before the swap, while the frame is still in the buffer.
    nowUS += 16667;
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    const std::string png = buildDir + "/hud_midhole.png";
    ASSERT_TRUE(runner.renderer()->saveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // The power bar (red) runs from the gauge's zero point: panel at (550, 47), 300 wide, so
    // the zero point is at design x 449, the bar at y 39.
    const eng::test::Rgba bar = at(449.f + 10.f, 39.f);
    EXPECT_GT(bar.r, bar.g + 60) << bar.r << " " << bar.g << " " << bar.b;
    EXPECT_GT(bar.r, bar.b + 60);
    // Past the power the bar is not drawn.
    const eng::test::Rgba past = at(449.f + 220.f * power + 25.f, 39.f);
    EXPECT_FALSE(past.r > past.g + 60 && past.r > past.b + 60) << past.r << " " << past.g << " " << past.b;
    // The pause button (blue) at the top right.
    const eng::test::Rgba pause = at(800.f - 25.f - 15.f, 480.f - 23.f);
    EXPECT_GT(pause.b, pause.r + 40) << pause.r << " " << pause.g << " " << pause.b;
    runner.context().swap();
}

// The hole result over the round: the board, its score icon and the next-hole button are drawn.
TEST_F(HudRender, HoleResultPopup) {
    for (int i = 0; i < 3; ++i) frame();
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    SceneManager* manager = SceneManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(manager->getCurrentScene());
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) frame();
    r->openHoleResult(true);
    for (int i = 0; i < 30; ++i) frame();
    nowUS += 16667;
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/hud_result.png"));
    // The next-hole button of set 3: board bottom strip under the board, button at (508, 45) of
    // the set, which is centred at (338, -33) of the strip.
    ASSERT_NE(SceneField::mSpriteRsltBtnNext[1], nullptr);
    const float x = (SpriteManager::getSpriteAbsLeft(SceneField::mSpriteRsltBtnNext[1]) +
                     SpriteManager::getSpriteAbsRight(SceneField::mSpriteRsltBtnNext[1])) /
                    2.f;
    const float y = SpriteManager::getSpriteAbsBottom(SceneField::mSpriteRsltBtnNext[1]) + 6.f;
    const eng::test::Rgba next = at(x, y);
    const eng::test::Rgba curtain = at(10.f, 10.f);  // dimmed round in the corner
    EXPECT_GT(next.r + next.g + next.b, curtain.r + curtain.g + curtain.b + 60)
        << next.r << " " << next.g << " " << next.b << " / " << curtain.r << " " << curtain.g << " "
        << curtain.b;
    runner.context().swap();
}

}  // namespace
