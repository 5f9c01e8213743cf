// The round drawn for real offscreen mid-hole, with the power gauge running: the picture is saved
// as hud_midhole.png in the build folder and checked at a few pixels of the HUD.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/OffscreenRound.h"
#include "sprite/SpriteManager.h"

namespace {

class HudRender : public OffscreenRoundTest {};

TEST_F(HudRender, MidHoleWithThePowerGaugeRunning) {
    SceneField* r = enterRound(0);
    ASSERT_NE(r, nullptr);
    r->setCtrlShot(0);
    for (int i = 0; i < 24; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
    const float power = SceneField::mCurPlayer->power;
    ASSERT_GT(power, 0.2f);

    // The picture is read before the swap, while the frame is still in the buffer.
    draw();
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
    show();
}

// The hole result over the round: the board, its score icon and the next-hole button are drawn.
TEST_F(HudRender, HoleResultPopup) {
    SceneField* r = enterRound(0);
    ASSERT_NE(r, nullptr);
    r->openHoleResult(true);
    for (int i = 0; i < 30; ++i) frame();
    draw();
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
    show();
}

// The round's frame is the same picture whether batches follow the visit order strictly or
// commands join earlier batches, on the tee of every course (the ground pieces of two sheets
// laid into each other at every seam), and joining saves draw calls.
TEST_F(HudRender, ReorderedBatchesDrawTheSamePictureWithFewerCalls) {
    eng::Gles2Renderer* gl = runner.renderer();
    const int w = gl->getViewportWidth(), h = gl->getViewportHeight();
    eng::Director* director = eng::Director::getInstance();
    for (int course = 0; course < 5; ++course) {
        SCOPED_TRACE("course " + std::to_string(course));
        ASSERT_NE(enterRound(course), nullptr);
        std::vector<uint8_t> strict, reordered;
        gl->setReordering(false);
        director->mainLoop(0.f);  // no time passes: the same frame twice
        const int strictCalls = gl->getLastFrameDrawCalls();
        ASSERT_TRUE(gl->readPixels(0, 0, w, h, &strict));
        show();
        gl->setReordering(true);
        director->mainLoop(0.f);
        const int reorderedCalls = gl->getLastFrameDrawCalls();
        ASSERT_TRUE(gl->readPixels(0, 0, w, h, &reordered));
        show();
        ASSERT_EQ(strict.size(), reordered.size());
        size_t differing = 0;
        for (size_t i = 0; i < strict.size(); i += 4) {
            if (strict[i] != reordered[i] || strict[i + 1] != reordered[i + 1] || strict[i + 2] != reordered[i + 2])
                ++differing;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_LT(reorderedCalls, strictCalls - 10) << strictCalls << " -> " << reorderedCalls;
    }
}

}  // namespace
