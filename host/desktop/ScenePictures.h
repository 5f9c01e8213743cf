#pragma once
// Pictures of a headless run: the last drawn frame of each scene the run passes, written as
// DIR/NN-<scene>.png when the scene is left and when the run ends. Frames are drawn only every
// `kDrawInterval` frames (offscreen drawing is what makes a headless run slow), so "last" means
// the last of those. Frame thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Gles2Renderer;
}

class ScenePictures {
  public:
    static constexpr int kDrawInterval = 30;  // frames: half a second of game time

    // `dir` must exist; the renderer is borrowed and must outlive this.
    ScenePictures(std::string dir, eng::Gles2Renderer* renderer);

    // Whether frame `frame` should be drawn for a picture.
    bool wantsFrame(long long frame) const { return frame % kDrawInterval == 0; }
    // After a drawn frame: keeps its pixels as the picture of scene `sceneId`.
    void keep(int sceneId);
    // After every frame: when the scene changed, the kept picture of the one left is written.
    void sceneShown(int sceneId);
    // Writes the picture of the current scene (the run's end). False when a file failed.
    bool finish();

    const std::vector<std::string>& written() const { return mWritten; }
    bool hasFailed() const { return mFailed; }
    static const char* sceneName(int sceneId);

  private:
    void writeKept();

    std::string mDir;
    eng::Gles2Renderer* mRenderer;  // borrowed
    std::vector<uint8_t> mPixels;   // bottom row first, as GL reads them; reused
    int mKeptScene = -1;            // scene of mPixels, -1 none
    int mShownScene = -1;
    int mCount = 0;
    bool mFailed = false;
    std::vector<std::string> mWritten;
};
