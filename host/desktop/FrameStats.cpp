/*
 * Measures the frames bracketed by beginFrame and endFrame and turns the figures into text.
 * beginFrame stores the starting clock and allocation count, and endFrame takes the differences,
 * so the two must be called in pairs. Totals and maxima cover the whole run, while two ring
 * buffers hold the latest kRecent frames for recentLine. report takes its percentiles from the
 * full history if that was kept, otherwise from the ring.
 */
#include "host/desktop/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/render/Renderer.h"
#include "engine/base/AllocationCounter.h"

namespace {

// CPU time of all the process's threads together: time spent asleep or blocked adds nothing, and
// parallel threads can add up to more than the elapsed time.
int64_t processCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double ms(int64_t ns) {
    return static_cast<double>(ns) / 1e6;
}

// Nearest-rank percentile of sorted values.
int64_t percentile(const std::vector<int64_t>& sorted, double p) {
    if (sorted.empty()) return 0;
    // Adding 0.999999 before the cut rounds up: for 60 values the 99th percentile is 59.4, so rank
    // 60, while the 95th is exactly 57 and stays 57.
    size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(sorted.size()) + 0.999999);
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

}  // namespace

FrameStats::FrameStats(bool keepHistory) : mKeepHistory(keepHistory) {
    // Room for 65536 frames, about 18 minutes at 60 per second, before the list has to grow.
    if (mKeepHistory) mCpuNs.reserve(1 << 16);
}

void FrameStats::beginFrame() {
    mFrameStartAllocs = eng::allocationCount();
    mFrameStartNs = processCpuNs();
}

void FrameStats::endFrame(const eng::Renderer* renderer) {
    const int64_t cpu = processCpuNs() - mFrameStartNs;
    const long allocs = eng::allocationCount() - mFrameStartAllocs;
    const size_t index = static_cast<size_t>(mFrames);
    // The ring is indexed by frame number: with 60 slots, frame index 60 overwrites slot 0.
    mRecentAllocs[index % kRecent] = allocs;
    mRecentCpu[index % kRecent] = cpu;
    mAllocTotal += allocs;
    mAllocMax = std::max(mAllocMax, allocs);
    if (allocs > 0) ++mFramesAllocating;
    if (renderer != nullptr) {
        const int calls = renderer->getLastFrameDrawCalls();
        // A negative count means the renderer has none to give, so the frame stays out of the draw
        // figures.
        if (calls >= 0) {
            mHasDrawCalls = true;
            mDrawCallTotal += calls;
            mDrawCallMax = std::max(mDrawCallMax, calls);
            mLastDrawCalls = calls;
        }
        // The baseline is read after the first frame with a renderer. If that frame ends at 12
        // uploads and the run at 15, report counts 3 as later ones.
        if (mUploadsAtStart < 0) mUploadsAtStart = renderer->getUploadCount();
        mUploads = renderer->getUploadCount();
    }
    ++mFrames;
    if (mKeepHistory) mCpuNs.push_back(cpu);  // past the measured interval: a growth is not the frame's
}

std::string FrameStats::report() const {
    char line[256];
    std::string s;
    const long long n = frames();
    std::snprintf(line, sizeof line, "stats: %lld frames\n", n);
    s += line;
    // Leaving here avoids dividing by zero and calling back() on an empty list below.
    if (n == 0) return s;
    std::vector<int64_t> sorted = mCpuNs;
    // Before the ring is full only its first n slots hold frames, so no unused zeros are taken in.
    if (sorted.empty()) sorted.assign(mRecentCpu, mRecentCpu + std::min<long long>(n, kRecent));
    std::sort(sorted.begin(), sorted.end());
    std::snprintf(line, sizeof line,
                  "stats: cpu per frame  median %.2f ms  95th %.2f ms  99th %.2f ms  max %.2f ms\n",
                  ms(percentile(sorted, 50)), ms(percentile(sorted, 95)), ms(percentile(sorted, 99)),
                  ms(sorted.back()));
    s += line;
    if (mHasDrawCalls) {
        std::snprintf(line, sizeof line, "stats: draw calls per frame  mean %.1f  max %d\n",
                      static_cast<double>(mDrawCallTotal) / static_cast<double>(n), mDrawCallMax);
    } else {
        std::snprintf(line, sizeof line, "stats: draw calls per frame  none (no GL renderer)\n");
    }
    s += line;
    std::snprintf(line, sizeof line, "stats: texture uploads  %d (%d of them after the first frame)\n",
                  mUploads, mUploadsAtStart >= 0 ? mUploads - mUploadsAtStart : 0);
    s += line;
    std::snprintf(line, sizeof line,
                  "stats: heap allocations per frame  mean %.2f  max %ld  frames with any %lld\n",
                  static_cast<double>(mAllocTotal) / static_cast<double>(n), mAllocMax, mFramesAllocating);
    s += line;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the single division by 1024.
    std::snprintf(line, sizeof line, "stats: peak resident memory  %.1f MB\n",
                  static_cast<double>(usage.ru_maxrss) / 1024.0);
    s += line;
    return s;
}

std::string FrameStats::recentLine() const {
    // The slots are summed regardless of age, so it does not matter where the ring currently
    // starts.
    const size_t n = static_cast<size_t>(std::min<long long>(mFrames, kRecent));
    if (n == 0) return "";
    int64_t sum = 0, worst = 0;
    long allocs = 0;
    for (size_t i = 0; i < n; ++i) {
        sum += mRecentCpu[i];
        worst = std::max(worst, mRecentCpu[i]);
        allocs += mRecentAllocs[i];
    }
    char line[160];
    std::snprintf(line, sizeof line, "cpu %.1f ms (max %.1f)  draws %d  allocs/frame %.1f  uploads %d",
                  ms(sum) / static_cast<double>(n), ms(worst), mLastDrawCalls,
                  static_cast<double>(allocs) / static_cast<double>(n), mUploads);
    return line;
}
