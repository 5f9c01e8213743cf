#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioEngine.h"
#include "support/RecordingHost.h"

class SceneBase;
class SceneField;
class SceneManager;

namespace eng {
class NullRenderer;
}

// Boots the real GameApp headless, through the same native-init entry the hosts use: null
// renderer, recording audio, recording host, a fresh temporary writable directory and a virtual
// clock that advances only with the frames stepped. Touches are given in design points.
// One instance at a time (the engine and the game hold process-wide state); the destructor shuts
// the run down and removes the directory. See tests/support/README.md.
class HeadlessGame {
  public:
    struct Options {
        int width = 800;  // view pixels
        int height = 480;
        long long startMS = 1767268800000LL;  // virtual wall clock at start (a fixed date)
        bool launch = true;                   // false: call launch() yourself (files first)
        std::string assets;                   // extra asset search path ("" none)
        // Scene objects for the run (SceneManager::setSceneCreator) while the game lives;
        // null keeps the game's own scenes (or whatever creator the test installed).
        SceneBase* (*scenes)(int id) = nullptr;
    };

    HeadlessGame();
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The renderer's native-init entry (first start). Harmless when already launched.
    void launch();

    // Runs `frames` engine frames of `dt` seconds each; the clock advances by dt per frame.
    void step(int frames = 1, float dt = 1.f / 60.f);
    // Moves the wall clock without running a frame (ms).
    void advanceClock(long long ms);
    long long nowMS() const { return mNowUS / 1000; }

    // Input, delivered at once (between frames), as the window runner would. Design points.
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);
    // Down, one frame, up, one frame.
    void tap(float x, float y, int finger = 0);
    void pressBack();
    // Answers each open shared popup (a reward's get-item popup, a message) with the back key, as
    // a player would, a few frames apart, until none is open; the number answered.
    int answerSharedPopups(int limit = 8);

    // The background and foreground events of the host.
    void pause();
    void resume();

    SceneManager* manager() const;
    SceneBase* scene() const;  // the current scene, or null
    SceneField* round() const;  // the current scene when it is a round, else null
    int sceneID() const;       // -1 without a current scene

    RecordingHost& host() { return mHost; }
    eng::RecordingAudioEngine& audio() { return mAudio; }
    eng::NullRenderer* renderer() const;  // the Director's null renderer

    // The writable directory (ends with '/') and files in it.
    const std::string& dir() const { return mDir; }
    std::string path(const std::string& name) const { return mDir + name; }
    bool writeFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
    bool readFile(const std::string& name, std::vector<uint8_t>& bytes) const;
    bool fileExists(const std::string& name) const;

    // Design points -> view pixels (y down), with the current screen fit.
    static void designToView(float x, float y, float& viewX, float& viewY);

  private:
    void touch(int phase, float x, float y, int finger);

    Options mOptions;
    RecordingHost mHost;
    eng::RecordingAudioEngine mAudio;
    std::string mDir;
    long long mNowUS = 0;
};
