#include <gtest/gtest.h>

#include <string>

#include "engine/render/NullRenderer.h"
#include "host/desktop/FrameStats.h"

namespace {

// A renderer that reports the draw calls the test gives it.
class CountingRenderer : public eng::NullRenderer {
  public:
    int calls = 0;
    int getLastFrameDrawCalls() const override { return calls; }
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(FrameStatsTest, CountsTheAllocationsAndDrawCallsOfEachFrame) {
    FrameStats stats;
    CountingRenderer renderer;
    renderer.calls = 40;
    stats.beginFrame();
    // The only allocation inside a frame; kept through a volatile pointer so that no compiler
    // may leave the new/delete pair out.
    int* volatile one = new int(1);
    stats.endFrame(&renderer);
    delete one;
    renderer.calls = 60;
    stats.beginFrame();
    stats.endFrame(&renderer);
    const std::string report = stats.report();
    EXPECT_EQ(stats.frames(), 2);
    EXPECT_TRUE(has(report, "stats: 2 frames")) << report;
    EXPECT_TRUE(has(report, "heap allocations per frame  mean 0.50  max 1  frames with any 1")) << report;
    EXPECT_TRUE(has(report, "draw calls per frame  mean 50.0  max 60")) << report;
    EXPECT_TRUE(has(report, "cpu per frame  median")) << report;
    EXPECT_TRUE(has(report, "peak resident memory")) << report;
}

TEST(FrameStatsTest, ARendererWithoutRealDrawsIsSaidSo) {
    FrameStats stats;
    eng::NullRenderer renderer;
    stats.beginFrame();
    stats.endFrame(&renderer);
    EXPECT_TRUE(has(stats.report(), "draw calls per frame  none (no GL renderer)"));
    EXPECT_TRUE(has(stats.recentLine(), "allocs/frame 0.0"));
}

}  // namespace
