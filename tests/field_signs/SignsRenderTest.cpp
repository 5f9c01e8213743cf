// The round drawn for real offscreen just after a drive came to rest: the lie sign and the
// flight-distance panel are on screen over the field. The picture is saved as signs_landing.png
// in the build folder and compared at the signs' places with the frame drawn before the shot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/gles2/Gles2Renderer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/OffscreenRound.h"
#include "sprite/SpriteManager.h"

namespace {

class SignsRender : public OffscreenRoundTest {};

int brightness(const eng::test::Rgba& c) {
    return c.r + c.g + c.b;
}

TEST_F(SignsRender, LieSignAndDistancePanelAfterADrive) {
    SceneField* r = enterRound(0);
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 60; ++i) frame();

    // Where the lie sign's and the panel's backgrounds show, clear of their texts.
    const float cx = 400.f, cy = 240.f;
    // The panel's probe lies above its caption and clear of its balls, which roll out sideways.
    const float lieX = cx - 165.f, lieY = cy, panelX = cx - 100.f, panelY = cy - 80.f + 26.f;
    draw();
    const eng::test::Rgba lieBefore = at(lieX, lieY), panelBefore = at(panelX, panelY);
    show();

    r->touchGauge(0.6f);
    r->releaseGauge();
    for (int i = 0; i < 3000 && r->getRoundState() != SceneField::STATE_BALL_STOP; ++i) frame();
    ASSERT_EQ(r->getRoundState(), SceneField::STATE_BALL_STOP);
    for (int i = 0; i < 45; ++i) frame();  // the panel has opened
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteGroundBallBG));
    ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteFlyDstBG));

    draw();
    const std::string png = buildDir + "/signs_landing.png";
    ASSERT_TRUE(runner.renderer()->saveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    // The lie sign is a dark panel for its white word, the distance panel a light one for its
    // red words, both drawn over the field wherever the camera now looks.
    const eng::test::Rgba lie = at(lieX, lieY), panel = at(panelX, panelY);
    EXPECT_LT(brightness(lie), 200) << lie.r << " " << lie.g << " " << lie.b;
    EXPECT_GT(brightness(panel), 600) << panel.r << " " << panel.g << " " << panel.b;
    EXPECT_NE(brightness(lie), brightness(lieBefore));
    EXPECT_NE(brightness(panel), brightness(panelBefore));
    show();
}

}  // namespace
