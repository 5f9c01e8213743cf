/*
 * Runs the game in an offscreen window, one frame at a time, so that a test can play it and read
 * its pixels. SetUp opens the window, puts the virtual clock and the recording audio and host in
 * place, and then starts the game; TearDown takes these away again. A frame is drawn first and
 * swapped afterwards, and pixels are to be read between the two steps. enterRound runs whole
 * frames until the field waits for an aim.
 */
#include "render/OffscreenRound.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlGlContext.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "field/SceneField.h"
#include "scene/SceneManager.h"
#include "support/Requires.h"

void OffscreenRoundTest::SetUp() {
    eng::test::pinGlDriver();
    std::string reason;
    GOLF_REQUIRE(eng::SdlGlContext::offscreenAvailable(&reason), "no GLES 2 context: " << reason);
    const char* build = std::getenv("GOLF_BUILD_DIR");
    buildDir = build != nullptr ? build : ".";
    const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
    // The process id keeps test processes that run side by side apart. Tests of one suite in the
    // same process get the same name, so the folder is emptied first.
    dir = (std::filesystem::temp_directory_path() / ("golf_" + suite + "_" + std::to_string(getpid())))
              .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Director::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::SdlRunnerOptions options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    options.vsync = false;
    ASSERT_TRUE(runner.open(options)) << runner.lastError();
    eng::FileUtils::getInstance()->setWritablePath(dir + "/");
    eng::FileUtils::getInstance()->addSearchPath(buildDir + "/assets");
    GameUtil::setClock([this] { return nowUS; });
    // Sleeping does nothing, since time moves only when draw() adds a frame.
    GameUtil::setSleep([](int) {});
    eng::AudioEngine::setInstance(&audio);
    HostBridge::setInstance(&host);
    IOUtilBinary::clearLoadData();
    IOUtilBinary::mIsIO = false;
    SceneManager::resetRunStatics();
    NativeEntries::setPhoneInfo("", "", "en");
    NativeEntries::nativeInit(width, height);
    launched = true;
}

void OffscreenRoundTest::TearDown() {
    // TearDown also runs when SetUp skipped or failed, and then the game was not started.
    if (launched) NativeEntries::nativeShutdown();
    runner.close();
    // The host and the audio are members of this fixture, so the global pointers must let go of
    // them before it is destroyed.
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
    // The clock captured `this`; left in place it would read a destroyed fixture.
    GameUtil::setClock({});
    GameUtil::setSleep({});
    if (!dir.empty()) std::filesystem::remove_all(dir);
}

void OffscreenRoundTest::draw() {
    // 16667 microseconds is a sixtieth of a second, matching the step given to the main loop.
    nowUS += 16667;
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
}

void OffscreenRoundTest::show() {
    runner.context().swap();
}

void OffscreenRoundTest::frame() {
    draw();
    show();
}

SceneField* OffscreenRoundTest::enterRound(int course) {
    for (int i = 0; i < 3; ++i) frame();
    int data[7] = {SceneManager::SCENE_FIELD, course, -1, 0, 0, 0, 0};
    SceneManager* manager = SceneManager::getInstance();
    if (manager == nullptr) return nullptr;
    manager->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(manager->getCurrentScene());
    if (r == nullptr) return nullptr;
    // Waits at most 600 frames, about ten seconds of game time.
    for (int i = 0; i < 600 && r->getRoundState() != SceneField::STATE_AIM; ++i) frame();
    return r->getRoundState() == SceneField::STATE_AIM ? r : nullptr;
}

eng::test::Rgba OffscreenRoundTest::at(float x, float y) {
    std::vector<uint8_t> px;
    eng::test::Rgba out;
    // The width sets the scale for both axes, so the window must keep the 5:3 shape of 800 x 480.
    // At 400 x 240 the point (600, 120) reads pixel (300, 60).
    const float s = static_cast<float>(width) / 800.f;
    if (!runner.renderer()->readPixels(static_cast<int>(x * s), static_cast<int>(y * s), 1, 1, &px)) {
        ADD_FAILURE() << "cannot read " << x << "," << y;
        return out;
    }
    // Alpha is not copied and stays 0.
    out.r = px[0];
    out.g = px[1];
    out.b = px[2];
    return out;
}
