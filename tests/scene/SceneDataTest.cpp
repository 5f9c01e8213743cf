/*
 * Checks the global screen values: how a view is fitted around the 800x480 design area, how the
 * frame time is counted, and how nested clips become scissor boxes. A clip goes onto a static
 * stack and its box on to the renderer that the director holds. Here that is a null renderer which
 * only records, so tests read back the newest box. Stack and director outlive a test, so the
 * fixture resets both before and after and attaches the renderer before any clip is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "screen/SceneData.h"

namespace {

class SceneDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Director::destroyInstance();
        SceneData::reset();
        eng::Director::getInstance()->setRenderer(&renderer);
    }
    // Clips left open by a failed assertion are popped while the renderer is still attached.
    // Refused pushes are counted apart from the stack, so both counts have to run out. The
    // renderer is a member of the fixture, so the director must let go of it before it is
    // destroyed.
    void TearDown() override {
        while (SceneData::getClipDepth() >= 0 || SceneData::getClipOverflow() > 0) SceneData::unClip();
        eng::Director::getInstance()->setRenderer(nullptr);
        eng::Director::destroyInstance();
        SceneData::reset();
    }
    // The last scissor box the renderer was given.
    bool lastBox(int& x, int& y, int& w, int& h) const {
        const auto& records = renderer.getRecords();
        // Searches from the newest record back. If there is no box, the outputs are left
        // untouched, so callers assert the result before using them.
        for (auto it = records.rbegin(); it != records.rend(); ++it) {
            if (it->kind == eng::NullRenderer::Kind::SCISSOR_BOX) {
                x = it->x, y = it->y, w = it->width, h = it->height;
                return true;
            }
        }
        return false;
    }
    eng::NullRenderer renderer;
};

// A view size with the scale it should give and the part of the design space that is then visible.
struct FitCase {
    float viewW, viewH;
    float scale, cameraW, cameraH;
};

TEST_F(SceneDataTest, FitsTheDesignScreenAlongTheTighterAxis) {
    // The scale is the smaller of width / 800 and height / 480. For 1280x720 these are 1.6 and
    // 1.5, so 1.5 is used and the visible width is 1280 / 1.5 = 853.33. For 1024x768 they are 1.28
    // and 1.6, so the height grows to 768 / 1.28 = 600.
    const FitCase cases[] = {
        {800, 480, 1.f, 800.f, 480.f},           // exact
        {1280, 720, 1.5f, 853.3333f, 480.f},     // wider: height decides, width grows
        {1024, 768, 1.28f, 800.f, 600.f},        // taller: width decides, height grows
        {1600, 960, 2.f, 800.f, 480.f},          // same aspect, doubled
        {2400, 1080, 2.25f, 1066.6666f, 480.f},  // very wide phone
        {400, 400, 0.5f, 800.f, 800.f},          // square and small
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewW << "x" << c.viewH);
        SceneData::reset();
        SceneData::fitScreen(c.viewW, c.viewH);
        EXPECT_FLOAT_EQ(SceneData::CAMERA_SCALE, c.scale);
        EXPECT_FLOAT_EQ(SceneData::CAMERA_SCALE_X, c.scale);
        EXPECT_FLOAT_EQ(SceneData::CAMERA_SCALE_Y, c.scale);
        EXPECT_NEAR(SceneData::CAMERA_W, c.cameraW, 1e-3);
        EXPECT_NEAR(SceneData::CAMERA_H, c.cameraH, 1e-3);
        EXPECT_FLOAT_EQ(SceneData::SCENE_CX, c.viewW / 2);
        EXPECT_FLOAT_EQ(SceneData::SCENE_CY, c.viewH / 2);
        EXPECT_EQ(SceneData::VIEW_BOUND, eng::Rect(0, 0, c.viewW, c.viewH));
        EXPECT_FLOAT_EQ(SceneData::SCENE_WIDTH, c.viewW);
        EXPECT_FLOAT_EQ(SceneData::SCENE_HEIGHT, c.viewH);
        // Nothing is letter-boxed: the design area covers the view exactly.
        EXPECT_NEAR(SceneData::CAMERA_W * SceneData::CAMERA_SCALE, c.viewW, 1e-2);
        EXPECT_NEAR(SceneData::CAMERA_H * SceneData::CAMERA_SCALE, c.viewH, 1e-2);
    }
}

TEST_F(SceneDataTest, IgnoresAnEmptyView) {
    SceneData::fitScreen(0.f, 720.f);
    // With a width of 0 nothing is fitted, so the values from reset() remain.
    EXPECT_FLOAT_EQ(SceneData::CAMERA_SCALE, 1.f);
    EXPECT_FLOAT_EQ(SceneData::VIEW_WIDTH, 800.f);
}

TEST_F(SceneDataTest, FirstTwoFramesOfASceneCountAsOneSixtieth) {
    SceneData::FRAME = 0;
    SceneData::advanceFrame(0.5f);
    EXPECT_FLOAT_EQ(SceneData::DURATION, 1.f / 60.f);
    // The rate is taken from the time passed in, 0.5 * 60 = 30, even while the duration is held at
    // 1/60. Only from the third frame on do both follow the real time.
    EXPECT_FLOAT_EQ(SceneData::RATE_FPS, 30.f);
    SceneData::advanceFrame(0.5f);
    EXPECT_FLOAT_EQ(SceneData::DURATION, 1.f / 60.f);
    SceneData::advanceFrame(0.5f);
    EXPECT_FLOAT_EQ(SceneData::DURATION, 0.5f);
    SceneData::advanceFrame(1.f / 30.f);
    EXPECT_FLOAT_EQ(SceneData::DURATION, 1.f / 30.f);
    EXPECT_FLOAT_EQ(SceneData::RATE_FPS, 2.f);
    EXPECT_EQ(SceneData::FRAME, 4u);
}

TEST_F(SceneDataTest, NestedClipsIntersectAndPopsRestore) {
    int x, y, w, h;
    SceneData::setClip(0, 0, 800, 480);
    SceneData::setClip(100.7f, 50.2f, 200.9f, 100.f);
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(w, 200);  // truncated toward zero
    EXPECT_EQ(h, 100);
    // Clips are intersected before they are truncated. The right edge of the clip below is 100.7 +
    // 200.9 = 301.6, which leaves 51.6 and so 51. Truncating first would put that edge at 300 and
    // give 50.
    SceneData::setClip(250, 100, 200, 200);  // overlaps the right and top edges
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(x, 250);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(w, 51);  // up to 301.6
    EXPECT_EQ(h, 50);  // up to 150.2
    // A pop sends the restored box to the renderer again; the last one switches the scissor test
    // off.
    SceneData::unClip();
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(w, 200);
    SceneData::unClip();
    SceneData::unClip();
    EXPECT_FALSE(renderer.isScissorEnabled());
}

TEST_F(SceneDataTest, AClipOutsideTheTopIsEmpty) {
    int x, y, w, h;
    SceneData::setClip(100, 100, 100, 100);
    SceneData::setClip(300, 300, 50, 50);
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 350);  // the empty height sits at y + h
    // The test must stay on with an empty box, so that nothing is drawn; switched off, everything
    // would show.
    EXPECT_TRUE(renderer.isScissorEnabled());
    SceneData::unClip();
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(w, 100);
}

// A push beyond ten is refused and its pop absorbed, so the box stays right and the stack never
// goes below empty.
TEST_F(SceneDataTest, PushesBeyondTenStayBalanced) {
    int x, y, w, h;
    // Depth is the index of the top entry, so ten rectangles give 9 and an empty stack gives -1.
    // The eleventh push only raises the overflow count, and the first pop only lowers it.
    for (int i = 0; i < 11; ++i) SceneData::setClip(static_cast<float>(i), 0, 800, 480);
    EXPECT_EQ(SceneData::getClipDepth(), 9);
    EXPECT_EQ(SceneData::getClipOverflow(), 1);
    SceneData::unClip();
    ASSERT_TRUE(lastBox(x, y, w, h));
    EXPECT_EQ(x, 9);  // still the tenth rectangle
    EXPECT_EQ(SceneData::getClipDepth(), 9);
    for (int i = 0; i < 9; ++i) SceneData::unClip();
    EXPECT_EQ(SceneData::getClipDepth(), 0);
    SceneData::unClip();  // the eleventh pop empties the stack
    EXPECT_EQ(SceneData::getClipDepth(), -1);
    EXPECT_FALSE(renderer.isScissorEnabled());
    // With the records emptied, any call made by the surplus pop would show up.
    renderer.clearRecords();
    SceneData::unClip();  // one pop too many changes nothing
    EXPECT_EQ(SceneData::getClipDepth(), -1);
    EXPECT_TRUE(renderer.getRecords().empty());
    // The stack must still work after that pop, with the new clip as its first entry.
    SceneData::setClip(1, 2, 3, 4);
    EXPECT_EQ(SceneData::getClipTop(), eng::Rect(1, 2, 3, 4));
    SceneData::unClip();
}

TEST_F(SceneDataTest, ScalesDesignRectanglesToPixels) {
    SceneData::fitScreen(1280, 720);
    float x = 10, y = 20, w = 100, h = 50;
    // The four values are changed in place by the scale of 1.5. The y is only scaled, not flipped:
    // 20 becomes 30.
    SceneData::setClipScalePos(x, y, w, h);
    EXPECT_FLOAT_EQ(x, 15.f);
    EXPECT_FLOAT_EQ(y, 30.f);
    EXPECT_FLOAT_EQ(w, 150.f);
    EXPECT_FLOAT_EQ(h, 75.f);
}

}  // namespace
