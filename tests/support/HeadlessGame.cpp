/*
 * Runs the game in-process for tests by standing in for the host: it installs a virtual clock,
 * audio, host bridge and writable folder, then drives the native entry points. The constructor
 * clears process-wide state before launching, and the destructor undoes the set-up. Time moves
 * only through step() and advanceClock(), while input goes straight to the Director between
 * frames. The scene accessors go through GameApp and give null or -1 when there is no app.
 */
#include "support/HeadlessGame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/GameApp.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "field/SceneField.h"
#include "front/PopupManager.h"
#include "scene/SceneBase.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"

namespace {

// mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer
// rather than the string's constant data. An empty result means no folder was made.
std::string makeTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/golf-test-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) return "";
    return std::string(buf.data()) + "/";
}

}  // namespace

HeadlessGame::HeadlessGame() : HeadlessGame(Options()) {}

HeadlessGame::HeadlessGame(const Options& options) : mOptions(options) {
    // The clock is kept in microseconds, so 1 ms of start time becomes 1000.
    mNowUS = options.startMS * 1000;
    mDir = makeTempDir();

    eng::Director::destroyInstance();
    eng::FileUtils::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setWritablePath(mDir);
    if (!options.assets.empty()) files->addSearchPath(options.assets);

    // The clock reads this object's field, so the destructor has to replace it before the object
    // goes away.
    GameUtil::setClock([this] { return mNowUS; });
    eng::AudioEngine::setInstance(&mAudio);
    HostBridge::setInstance(&mHost);
    IOUtilBinary::clearLoadData();
    IOUtilBinary::mIsIO = false;
    SceneManager::resetRunStatics();
    if (options.scenes != nullptr) SceneManager::setSceneCreator(options.scenes);

    // Launching comes last so that start-up already sees the clock, audio, host and paths
    // installed above.
    if (options.launch) launch();
}

HeadlessGame::~HeadlessGame() {
    // Shutdown runs first, while the clock, audio and host are still installed. The audio and host
    // are members, so their global pointers are cleared here before the members are destroyed.
    NativeEntries::nativeShutdown();
    HostBridge::setInstance(nullptr);
    eng::AudioEngine::setInstance(nullptr);
    eng::Director::destroyInstance();
    eng::FileUtils::destroyInstance();
    IOUtilBinary::clearLoadData();
    SceneManager::resetRunStatics();
    if (mOptions.scenes != nullptr) SceneManager::setSceneCreator(nullptr);
    GameUtil::setClock({});
    // The error code overload reports a failed removal without throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    if (!mDir.empty()) std::filesystem::remove_all(mDir, ec);
}

void HeadlessGame::launch() {
    if (GameApp::getInstance() != nullptr) return;
    NativeEntries::nativeInit(mOptions.width, mOptions.height);
}

void HeadlessGame::step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the frame, so the frame sees its own time. The fraction is
        // dropped: at 1/60 s a frame adds 16666 microseconds, and 60 frames add 999960.
        mNowUS += static_cast<long long>(static_cast<double>(dt) * 1e6);
        NativeEntries::nativeRender(dt);
    }
}

void HeadlessGame::advanceClock(long long ms) {
    mNowUS += ms * 1000;
}

void HeadlessGame::designToView(float x, float y, float& viewX, float& viewY) {
    SceneData::designToView(x, y, viewX, viewY);
}

void HeadlessGame::touch(int phase, float x, float y, int finger) {
    float vx = 0.f, vy = 0.f;
    designToView(x, y, vx, vy);
    eng::Director::getInstance()->handleTouch(phase, finger, vx, vy);
}

void HeadlessGame::touchDown(float x, float y, int finger) {
    touch(0, x, y, finger);
}
void HeadlessGame::touchMove(float x, float y, int finger) {
    touch(1, x, y, finger);
}
void HeadlessGame::touchUp(float x, float y, int finger) {
    touch(2, x, y, finger);
}

void HeadlessGame::tap(float x, float y, int finger) {
    touchDown(x, y, finger);
    // This frame runs with the finger still down, so the game gets to update between the press and
    // the release.
    step();
    touchUp(x, y, finger);
    step();
}

void HeadlessGame::pressBack() {
    eng::Director::getInstance()->handleKeyBack();
}

int HeadlessGame::answerSharedPopups(int limit) {
    int answered = 0;
    // The limit ends the loop even if a popup ignores the back key; the count is then the number
    // of presses, not of popups closed.
    while (answered < limit && PopupManager::isOpenAnyPopup()) {
        pressBack();
        step(20);
        ++answered;
    }
    return answered;
}

void HeadlessGame::pause() {
    NativeEntries::nativeOnPause();
}

void HeadlessGame::resume() {
    NativeEntries::nativeOnResume();
}

SceneManager* HeadlessGame::manager() const {
    GameApp* app = GameApp::getInstance();
    return app != nullptr ? app->getSceneManager() : nullptr;
}

SceneBase* HeadlessGame::scene() const {
    SceneManager* m = manager();
    return m != nullptr ? m->getCurrentScene() : nullptr;
}

SceneField* HeadlessGame::round() const {
    // A dynamic_cast of null gives null, so this also covers the case without a scene.
    return dynamic_cast<SceneField*>(scene());
}

int HeadlessGame::sceneID() const {
    SceneManager* m = manager();
    return m != nullptr && m->checkCurrentScene() ? m->getCurrentSceneID() : -1;
}

eng::NullRenderer* HeadlessGame::renderer() const {
    return dynamic_cast<eng::NullRenderer*>(eng::Director::getInstance()->getRenderer());
}

bool HeadlessGame::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool HeadlessGame::readFile(const std::string& name, std::vector<uint8_t>& bytes) const {
    // A file that cannot be opened leaves `bytes` untouched, while an empty file succeeds and
    // clears it.
    std::ifstream in(path(name), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool HeadlessGame::fileExists(const std::string& name) const {
    return std::filesystem::exists(path(name));
}
