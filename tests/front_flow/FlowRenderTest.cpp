// The title, the world map on its first two pages and the mission popup drawn for real offscreen:
// each picture is saved in the build folder and checked at a few pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "front/GetItemPopup.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/title/SceneLogo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "render/OffscreenRound.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

namespace {

class FlowRender : public OffscreenRoundTest {
  protected:
    void tapNode(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        float x = 0.f, y = 0.f;
        SpriteManager::getSpriteAbsCentre(node, x, y);
        float vx = 0.f, vy = 0.f;
        SceneData::designToView(x, y, vx, vy);
        eng::Director::getInstance()->handleTouch(0, 0, vx, vy);
        frame();
        eng::Director::getInstance()->handleTouch(2, 0, vx, vy);
        frame();
    }
    void save(const std::string& name) {
        draw();
        const std::string png = buildDir + "/" + name;
        ASSERT_TRUE(runner.renderer()->saveScreenshot(png));
        EXPECT_GT(std::filesystem::file_size(png), 1000u);
    }
    static int sum(const eng::test::Rgba& p) { return p.r + p.g + p.b; }
    SceneWorldMap* enterMap() {
        for (int i = 0; i < 3; ++i) frame();
        int data[7] = {SceneManager::SCENE_WORLDMAP, -1, -1, -1, -1, -1, -1};
        SceneManager::getInstance()->changeScene(data, 7);
        auto* map = dynamic_cast<SceneWorldMap*>(SceneManager::getInstance()->getCurrentScene());
        for (int i = 0; i < 90; ++i) frame();
        // The day's attendance card, then the get-item popup its close opens, closed by their buttons.
        auto* card = static_cast<AttendancePopup*>(PopupManager::mAttendancePopup);
        for (int i = 0; i < 240 && card != nullptr && card->isOpenPopup(nullptr); ++i) {
            if (card->isActivePopup() && card->isStamped()) tapNode(card->getCloseButton());
            frame();
        }
        GetItemPopup* gift = PopupManager::mPopGetItem;
        for (int i = 0; i < 240 && gift != nullptr && gift->isOpenPopup(nullptr); ++i) {
            if (gift->isActivePopup()) tapNode(gift->getCloseButton());
            frame();
        }
        for (int i = 0; i < 30; ++i) frame();
        return map;
    }
};

TEST_F(FlowRender, TitleAfterTheLanguageChoice) {
    for (int i = 0; i < 80; ++i) frame();
    auto* logo = dynamic_cast<SceneLogo*>(SceneManager::getInstance()->getCurrentScene());
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->isOpenLangPop());
    tapNode(logo->getLangPopOK());
    for (int i = 0; i < 60 * 12 && logo->getState() < SceneLogo::STATE_POPUPS; ++i) frame();
    ASSERT_GE(logo->getState(), SceneLogo::STATE_POPUPS);
    for (int i = 0; i < 30; ++i) frame();
    save("title.png");
    // The title picture covers the black background; the version text is drawn at the right.
    EXPECT_GT(sum(at(100.f, 300.f)), 120);
    EXPECT_GT(sum(at(700.f, 100.f)), 120);
    show();
}

TEST_F(FlowRender, WorldMapPagesZeroAndOne) {
    SceneWorldMap* map = enterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getCurPage(), 0);
    save("worldmap_page0.png");
    const eng::test::Rgba bar = at(250.f, 470.f);  // the dark top bar
    EXPECT_LT(sum(bar), 300) << bar.r << " " << bar.g << " " << bar.b;
    const eng::test::Rgba sky = at(30.f, 300.f);  // the sky beside the tutorial page
    EXPECT_GT(sky.b, sky.r) << sky.r << " " << sky.g << " " << sky.b;
    const eng::test::Rgba dot = at(310.f, 12.f);  // the current page's gold dot
    EXPECT_GT(dot.r, dot.b + 60) << dot.r << " " << dot.g << " " << dot.b;
    show();

    map->setCenterWorldField(1, false);
    for (int i = 0; i < 30; ++i) frame();
    save("worldmap_page1.png");
    // The first field is locked for a new player: its picture is tinted dark, the dot moved.
    const eng::test::Rgba field = at(150.f, 330.f);
    EXPECT_LT(sum(field), 330) << field.r << " " << field.g << " " << field.b;
    const eng::test::Rgba dot1 = at(340.f, 12.f);
    EXPECT_GT(dot1.r, dot1.b + 60) << dot1.r << " " << dot1.g << " " << dot1.b;
    show();

    // Bought open: the stroke button slides in beside the field's status plate.
    map->openFieldLock(1);
    for (int i = 0; i < 200; ++i) frame();
    ASSERT_FALSE(map->isLockField(0));
    save("worldmap_page1_open.png");
    show();
}

TEST_F(FlowRender, MissionPopup) {
    SceneWorldMap* map = enterMap();
    ASSERT_NE(map, nullptr);
    map->openPopMission(0, 0, false);
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_TRUE(map->isOpenPopMission());
    save("mission_popup.png");
    // The player panel and the first mission card are drawn over the dimmed map.
    const eng::test::Rgba panel = at(200.f, 150.f);
    EXPECT_GT(sum(panel), 450) << panel.r << " " << panel.g << " " << panel.b;
    const eng::test::Rgba card = at(700.f, 370.f);  // the first card, at the list node's centre
    EXPECT_GT(sum(card), 200) << card.r << " " << card.g << " " << card.b;
    const eng::test::Rgba dim = at(402.f, 240.f);  // between the panels: the map behind the dim
    EXPECT_LT(sum(dim), 400) << dim.r << " " << dim.g << " " << dim.b;
    show();
}

}  // namespace
