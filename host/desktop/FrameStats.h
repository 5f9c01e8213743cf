#pragma once
// Figures of the frames a run computes (`golf --stats`): process CPU time per frame, draw calls,
// texture uploads, heap allocations per frame, peak resident memory. A frame is measured from
// just before the engine runs it to just after (the window's event polling and buffer swap
// included; the desktop host's services and the autoplay's finger excluded).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Renderer;
}

class FrameStats {
  public:
    // With `keepHistory` every frame's CPU time is kept for the percentiles of `report` (the list
    // grows between frames, outside the measured interval); without it only the last kRecent,
    // enough for the on-screen line, so a long window session holds a fixed amount.
    explicit FrameStats(bool keepHistory = true);

    // Brackets one frame. `renderer` is the one drawing it (borrowed, may be null).
    void beginFrame();
    void endFrame(const eng::Renderer* renderer);

    long long frames() const { return mFrames; }
    // Over the whole run: "stats: ..." lines, one figure family a line.
    std::string report() const;
    // The last `kRecent` frames, one line, for the on-screen figures.
    std::string recentLine() const;

    static constexpr int kRecent = 60;

  private:
    bool mKeepHistory = true;
    long long mFrames = 0;
    std::vector<int64_t> mCpuNs;  // per frame with keepHistory; reserved ahead
    int64_t mRecentCpu[kRecent] = {};
    int64_t mFrameStartNs = 0;
    long mFrameStartAllocs = 0;
    long long mAllocTotal = 0;
    long mAllocMax = 0;
    long long mFramesAllocating = 0;
    long long mDrawCallTotal = 0;
    int mDrawCallMax = 0;
    bool mHasDrawCalls = false;
    int mUploadsAtStart = -1;
    int mUploads = 0;
    int mLastDrawCalls = -1;
    long mRecentAllocs[kRecent] = {};
};
