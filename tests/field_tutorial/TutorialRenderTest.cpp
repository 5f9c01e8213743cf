// The tutorial drawn for real offscreen at line 6, the hand pointer on the view-range button: the
// picture is saved as tutorial_line_hand.png in the build folder and checked at a few pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Node.h"
#include "field/modes/SceneFieldTutorial.h"
#include "field/modes/TutorialPlayer.h"
#include "render/OffscreenRound.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

namespace {

class TutorialRender : public OffscreenRoundTest {};

TEST_F(TutorialRender, ALineWithTheHandPointer) {
    for (int i = 0; i < 3; ++i) frame();
    int data[7] = {SceneManager::SCENE_TUTORIAL, 0, -1, -1, -1, 1, -1};
    SceneManager* manager = SceneManager::getInstance();
    ASSERT_NE(manager, nullptr);
    manager->changeScene(data, 7);
    auto* t = dynamic_cast<SceneFieldTutorial*>(manager->getCurrentScene());
    ASSERT_NE(t, nullptr);
    TutorialPlayer player;
    for (int i = 0; i < 3000 && !(t->getStep() == 6 && !player.isFingerDown()); ++i) {
        frame();
        player.update(manager->getCurrentScene());
    }
    ASSERT_EQ(t->getStep(), 6);
    for (int i = 0; i < 30; ++i) frame();  // the hand has shrunk to its size
    eng::Node* hand = t->getHand();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(SpriteManager::isVisibleSprite(hand));
    ASSERT_TRUE(t->isSpeechShown());

    draw();
    const std::string png = buildDir + "/tutorial_line_hand.png";
    ASSERT_TRUE(runner.renderer()->saveScreenshot(png));
    EXPECT_GT(std::filesystem::file_size(png), 1000u);

    // The speech frame is white left of its text, near its top edge (404 x 160 at (400, 300)).
    const eng::test::Rgba frameWhite = at(400.f - 180.f, 300.f + 62.f);
    EXPECT_GT(frameWhite.r, 230) << frameWhite.r << " " << frameWhite.g << " " << frameWhite.b;
    EXPECT_GT(frameWhite.g, 230);
    EXPECT_GT(frameWhite.b, 230);
    // The line's text is dark ink in the frame's middle row.
    int dark = 0;
    for (float x = 250.f; x < 550.f; x += 2.f)
        for (float y = 290.f; y < 320.f; y += 2.f) {
            const eng::test::Rgba p = at(x, y);
            if (p.r < 90 && p.g < 90 && p.b < 90) ++dark;
        }
    EXPECT_GT(dark, 5);
    // The hand's palm, skin coloured, lower right of the fingertip.
    const float left = SpriteManager::getSpriteAbsLeft(hand), right = SpriteManager::getSpriteAbsRight(hand);
    const float bottom = SpriteManager::getSpriteAbsBottom(hand), top = SpriteManager::getSpriteAbsTop(hand);
    const eng::test::Rgba palm = at(left + 0.64f * (right - left), bottom + 0.3f * (top - bottom));
    EXPECT_GT(palm.r, 200) << palm.r << " " << palm.g << " " << palm.b;
    EXPECT_GT(palm.r, palm.b + 30);
    EXPECT_GT(palm.g, palm.b);
    show();
}

}  // namespace
