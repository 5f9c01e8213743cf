#pragma once
// The frame figures on screen (F3 in a window): one line over a dark strip at the top of the
// design screen, above everything the game draws, rewritten twice a second from the glyphs of
// the generated bitmap font (no texture is made per change).
namespace eng {
class Label;
class LayerColor;
}  // namespace eng
class FrameStats;

class StatsOverlay {
  public:
    static constexpr int kRefreshFrames = 30;

    StatsOverlay() = default;
    ~StatsOverlay();
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    void toggle() { mShown = !mShown; }
    bool isShown() const { return mShown; }
    // Between frames: keeps the strip on the running scene and its line current.
    void update(const FrameStats& stats, long long frame);

  private:
    bool build();
    void detach();

    bool mShown = false;
    bool mBuildFailed = false;
    eng::LayerColor* mStrip = nullptr;  // retained
    eng::Label* mLine = nullptr;        // retained, child of mStrip
};
