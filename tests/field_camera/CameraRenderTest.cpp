// The field camera drawn for real offscreen on every course: the ground fills the screen below
// its surface at the widest zoom, the view ends at the hole's right end near the green and at
// its left end on the tee, and the pin carries its flag. Each picture is saved in the build
// folder (camera_*.png) and checked at a few pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "field/Field.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "render/OffscreenRound.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A colour of the theme's palette in assets/palettes.txt ("key=#rrggbb").
Rgb paletteColour(int course, const std::string& key) {
    static const char* const kThemes[5] = {"forest", "cemetery", "park", "city", "ice"};
    const char* src = std::getenv("GOLF_SOURCE_DIR");
    std::ifstream in(std::string(src != nullptr ? src : ".") + "/assets/palettes.txt");
    std::string line;
    const std::string head = std::string("palette ") + kThemes[course] + " ";
    while (std::getline(in, line)) {
        if (line.rfind(head, 0) != 0) continue;
        const size_t at = line.find(" " + key + "=#");
        if (at == std::string::npos) break;
        const unsigned long v = std::strtoul(line.substr(at + key.size() + 3, 6).c_str(), nullptr, 16);
        return {static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff),
                static_cast<int>(v & 0xff)};
    }
    ADD_FAILURE() << "no " << key << " for course " << course;
    return {};
}

bool near(const eng::test::Rgba& px, const Rgb& c, int tolerance) {
    return std::abs(px.r - c.r) <= tolerance && std::abs(px.g - c.g) <= tolerance &&
           std::abs(px.b - c.b) <= tolerance;
}

// Between the soil's two colours (its gradient), with room for a stone blended in.
bool isSoil(const eng::test::Rgba& px, int course) {
    const Rgb a = paletteColour(course, "soil"), b = paletteColour(course, "soil_deep"),
              c = paletteColour(course, "stone");
    auto inside = [](int v, int x, int y, int z) {
        return v >= std::min({x, y, z}) - 12 && v <= std::max({x, y, z}) + 12;
    };
    return inside(px.r, a.r, b.r, c.r) && inside(px.g, a.g, b.g, c.g) && inside(px.b, a.b, b.b, c.b);
}

std::string text(const eng::test::Rgba& px) {
    std::ostringstream s;
    s << px.r << "," << px.g << "," << px.b;
    return s.str();
}

class CameraRender : public OffscreenRoundTest {
  protected:
    // Where field point (x, y) is on the design screen.
    static void onScreen(float x, float y, float& sx, float& sy) {
        const eng::Vec2 world = SceneField::mLayerField->convertToWorldSpace(eng::Vec2(x, y));
        sx = (world.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
        sy = (world.y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
    }
    void save(const std::string& name) {
        ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/" + name));
    }
    // The field alone: the HUD covers the screen's bottom corners, and the tee's bet popup of a
    // par 3 or 5 dims the screen.
    static void hideHud() {
        for (eng::Node* n : {SceneField::mLayerTop, SceneField::mLayerBottom, SceneField::mSpriteRectCurtain,
                             SceneField::mSpriteEventPopup})
            if (n != nullptr) n->setVisible(false);
    }
    // The ball at field x on the fairway, and the shot button pressed in the frame the aim
    // begins (its zoom to 0.7 not yet under way); then 30 frames of the power gauge.
    void gaugeRightAfterTheAim(SceneField* r, float ballX) {
        Player* p = SceneField::mCurPlayer;
        p->ballBody->SetTransform(b2Vec2(Box2DManager::toMetre(ballX), Box2DManager::toMetre(163.f)), 0.f);
        p->groundState = Player::LIE_FAIRWAY;
        r->setScaleFieldLayer(1.f, false);
        r->setBallState(SceneField::STATE_AIM, true);
        r->setClubIndex(0, false);
        r->setCtrlShot(0);
        ASSERT_EQ(r->getRoundState(), SceneField::STATE_GAUGE_POWER);
        for (int i = 0; i < 30; ++i) frame();
    }
};

// Zoomed out to the whole hole (the pinch's limit) around y 200, the layer's bottom lies above
// the screen's: the strip between is the ground's, not the far background's.
TEST_F(CameraRender, TheGroundFillsTheScreenBelowItsSurfaceAtTheWidestZoom) {
    for (int course = 0; course < 5; ++course) {
        SCOPED_TRACE("course " + std::to_string(course));
        SceneField* r = enterRound(course);
        ASSERT_NE(r, nullptr);
        hideHud();
        r->touchPinchZoom(1.0e6f);
        for (int i = 0; i < 3; ++i) frame();
        const float s = r->getScaleFieldLayer();
        ASSERT_NEAR(s, SceneData::CAMERA_W / SceneField::mHoleInfo.holeLength, 1e-4f);
        draw();
        save("camera_zoomout_" + std::to_string(course) + ".png");
        float sx = 0.f, bottom = 0.f;
        onScreen(0.f, 0.f, sx, bottom);
        ASSERT_GT(bottom, 20.f) << "the layer's bottom is at the screen's: nothing to check";
        const Rgb fill = paletteColour(course, "soil_deep");
        for (float x : {4.f, 200.f, 400.f, 600.f, 796.f}) {
            for (float y : {4.f, bottom * 0.5f, bottom - 6.f}) {
                const eng::test::Rgba px = at(x, y);
                EXPECT_TRUE(near(px, fill, 8)) << "at " << x << "," << y << ": " << text(px);
            }
        }
        show();
    }
}

// Past the green, 100 from the hole's end, the gauge's view of the ball is stopped by the hole's
// right end: the right edge of the screen shows the last piece's soil, not what lies past it. On
// the tee the left edge shows the first piece's.
TEST_F(CameraRender, TheViewEndsAtTheHolesEndsOnTheTeeAndNearTheGreen) {
    for (int course = 0; course < 5; ++course) {
        SCOPED_TRACE("course " + std::to_string(course));
        SceneField* r = enterRound(course);
        ASSERT_NE(r, nullptr);
        hideHud();
        const float length = SceneField::mHoleInfo.holeLength;
        gaugeRightAfterTheAim(r, SceneField::mHoleInfo.teeX);
        draw();
        save("camera_tee_" + std::to_string(course) + ".png");
        float sx = 0.f, sy = 0.f;
        onScreen(0.f, 0.f, sx, sy);
        EXPECT_NEAR(sx, 0.f, 0.5f);
        for (float fy : {30.f, 80.f, 130.f}) {
            onScreen(0.f, fy, sx, sy);
            const eng::test::Rgba px = at(3.f, sy);
            EXPECT_TRUE(isSoil(px, course)) << "left edge at field y " << fy << ": " << text(px);
        }
        show();

        gaugeRightAfterTheAim(r, length - 100.f);
        draw();
        save("camera_green_" + std::to_string(course) + ".png");
        onScreen(length, 0.f, sx, sy);
        EXPECT_NEAR(sx, SceneData::CAMERA_W, 0.5f);
        for (float fy : {30.f, 80.f, 130.f}) {
            onScreen(length, fy, sx, sy);
            const eng::test::Rgba px = at(797.f, sy);
            EXPECT_TRUE(isSoil(px, course)) << "right edge at field y " << fy << ": " << text(px);
        }
        show();
    }
}

// The raised flag's pennant, in the theme's flag colour, beside the top of the pole above the
// cup; once lowered on the green it is gone with the pole, and the cup is a bare hole.
TEST_F(CameraRender, ThePinCarriesItsFlagUntilItIsTakenOut) {
    for (int course = 0; course < 5; ++course) {
        SCOPED_TRACE("course " + std::to_string(course));
        SceneField* r = enterRound(course);
        ASSERT_NE(r, nullptr);
        Field* field = SceneField::mField;
        ASSERT_NE(field->flagSprite, nullptr);
        hideHud();
        // The view at the cup, scale 1, the cup in the middle of the screen.
        r->setScaleFieldLayer(1.f, false);
        r->setAnchorPointFieldLayer(0.f, 0.f);
        r->setPositionFieldLayer(SceneData::CAMERA_W / 2.f - SceneField::mHoleInfo.cupX, -40.f, true, 1.f);
        for (int i = 0; i < 2; ++i) frame();
        draw();
        save("camera_pin_" + std::to_string(course) + ".png");
        const Rgb flag = paletteColour(course, "flag");
        // The pennant: right of the pole, in the upper part of the flag picture.
        const eng::Vec2 flagWorld = field->flagSprite->convertToWorldSpace(eng::Vec2(0.f, 0.f));
        const float fx = (flagWorld.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
        const float fy = (flagWorld.y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
        const eng::Size size = field->flagSprite->getContentSize();
        int flagPixels = 0;
        for (float dx = 14.f; dx < size.width - 8.f; dx += 4.f)
            for (float dy = size.height - 36.f; dy < size.height - 6.f; dy += 4.f)
                if (near(at(fx + dx, fy + dy), flag, 20)) ++flagPixels;
        EXPECT_GE(flagPixels, 6) << "no pennant in the flag's colour";
        show();

        // Taken out: after the lift and the fade nothing stands above the cup.
        field->actHolecupFlag(false, true);
        for (int i = 0; i < 70; ++i) frame();
        draw();
        save("camera_pin_out_" + std::to_string(course) + ".png");
        float cx = 0.f, cy = 0.f;
        onScreen(SceneField::mHoleInfo.cupX, SceneField::mHoleInfo.cupY, cx, cy);
        // Against the same frame without the cup: above the cup point nothing of it is drawn.
        std::vector<eng::test::Rgba> with;
        for (float dy = 8.f; dy <= 30.f; dy += 2.f) with.push_back(at(cx, cy + dy));
        show();
        field->cupSprite->setVisible(false);
        r->setPositionFieldLayer(SceneField::mLayerField->getPositionX(),
                                 SceneField::mLayerField->getPositionY(), true, 1.f);
        draw();
        int poleRows = 0;
        size_t k = 0;
        for (float dy = 8.f; dy <= 30.f; dy += 2.f, ++k) {
            const eng::test::Rgba o = at(cx, cy + dy);
            if (std::abs(o.r - with[k].r) > 16 || std::abs(o.g - with[k].g) > 16 ||
                std::abs(o.b - with[k].b) > 16)
                ++poleRows;
        }
        field->cupSprite->setVisible(true);
        EXPECT_EQ(poleRows, 0) << "something still stands above the cup";
        show();
    }
}

// The shot button's disc and the experience star at an empty gauge lie wholly on the screen:
// below the disc and left of the star only the screen's edge rows, in another colour.
TEST_F(CameraRender, TheShotButtonAndTheExperienceStarStayOnTheScreen) {
    SceneField* r = enterRound(0);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(SceneField::mSpriteShotBtn, nullptr);
    ASSERT_NE(SceneField::mSpritePlayerGaugeExpStar, nullptr);
    SceneField::mSpritePlayerGaugeExpStar->setPositionX(1.f);  // an empty gauge
    for (int i = 0; i < 2; ++i) frame();
    draw();
    save("camera_hud_corners.png");
    const eng::Vec2 c = SceneField::mSpriteShotBtn->convertToWorldSpace(
        eng::Vec2(SceneField::mSpriteShotBtn->getContentSize().width / 2.f,
                  SceneField::mSpriteShotBtn->getContentSize().height / 2.f));
    const float bx = (c.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
    const float by = (c.y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
    auto red = [](const eng::test::Rgba& px) { return px.r > px.g + 80 && px.r > px.b + 80; };
    // Below the ball symbol and left of it the disc is red; at the screen's bottom row and right
    // column it is no longer.
    EXPECT_TRUE(red(at(bx, 12.f))) << text(at(bx, 12.f));
    EXPECT_TRUE(red(at(bx + 28.f, by))) << text(at(bx + 28.f, by));
    EXPECT_FALSE(red(at(bx, 1.f))) << "the disc reaches the screen's bottom: " << text(at(bx, 1.f));
    EXPECT_FALSE(red(at(797.f, by))) << "the disc reaches the screen's right edge: " << text(at(797.f, by));
    // The star: gold at its centre, not at the screen's left column.
    const eng::Vec2 st = SceneField::mSpritePlayerGaugeExpStar->convertToWorldSpace(
        eng::Vec2(SceneField::mSpritePlayerGaugeExpStar->getContentSize().width / 2.f,
                  SceneField::mSpritePlayerGaugeExpStar->getContentSize().height / 2.f));
    const float sx = (st.x - SceneData::SCENE_X) / SceneData::CAMERA_SCALE_X;
    const float sy = (st.y - SceneData::SCENE_Y) / SceneData::CAMERA_SCALE_Y;
    const float half = SceneField::mSpritePlayerGaugeExpStar->getContentSize().width / 2.f;
    EXPECT_GE(sx - half, 0.f) << "the star's picture starts left of the screen";
    const eng::test::Rgba gold = at(sx, sy);
    EXPECT_GT(gold.r, gold.b + 80) << text(gold);
    show();
}

}  // namespace
