// Each shop, the option popup, the mailbox with rows and the attendance card drawn for real
// offscreen over the running game: the pictures are saved in the build folder and checked at a
// few pixels (the dimmed game, the panel, a button on it).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mail/MailPopups.h"
#include "front/shop/CharBasePopup.h"
#include "front/shop/ItemShopPopup.h"
#include "front/shop/OptionPopup.h"
#include "front/shop/ShopPopups.h"
#include "render/OffscreenRound.h"
#include "scene/SceneBase.h"
#include "sprite/SpriteManager.h"

namespace {

struct Owner : PopupOwner {
    void callbackPopup(int kind, int event, int, int, int) override {
        if (kind == MailBoxPopup::KIND && event == MailBoxPopup::EVENT_LIST)
            MailPopups::getMailBox()->downListDone();
    }
};

int distance(const eng::test::Rgba& a, const eng::test::Rgba& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class ShopRender : public OffscreenRoundTest {
  protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            PopupManager::doActionPopups(&owner);
            PopupManager::doActionPopups(&owner);
            frame();
        }
    }
    eng::test::Rgba centre(eng::Node* n) {
        return at((SpriteManager::getSpriteAbsLeft(n) + SpriteManager::getSpriteAbsRight(n)) / 2.f,
                  (SpriteManager::getSpriteAbsBottom(n) + SpriteManager::getSpriteAbsTop(n)) / 2.f);
    }
    // Saves the frame as `name`.png and checks the dimmed corner, the panel at (px, py) and
    // `button` against the panel.
    void check(const std::string& name, BasePopup* popup, float px, float py, eng::Node* button) {
        ASSERT_TRUE(popup->isActivePopup()) << name;
        draw();
        ASSERT_TRUE(runner.renderer()->saveScreenshot(buildDir + "/" + name + ".png")) << name;
        const eng::test::Rgba corner = at(4.f, 4.f);
        const eng::test::Rgba panel = at(px, py);
        const eng::test::Rgba btn = centre(button);
        show();
        EXPECT_GT(distance(panel, corner), 40) << name << ": the panel over the dimmed game";
        EXPECT_GT(distance(btn, panel), 30) << name << ": a button on the panel";
    }
    Owner owner;
};

TEST_F(ShopRender, EveryShopOptionMailboxAndAttendance) {
    frames(80);
    // The title makes the shared popups once its logos have passed; the shops are needed now.
    PopupManager::laodSpriteFrames();
    PopupManager::createPopups(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(PopupManager::mClubShopPopup, nullptr);
    // What every scene change does: the shared layer above the scene.
    PopupManager::reorderPopups(eng::Director::getInstance()->getRunningScene());
    GameData* data = SceneBase::sGameData;
    ASSERT_NE(data, nullptr);
    struct Shop {
        const char* name;
        BasePopup* popup;
        int arg;
    } shops[] = {
        {"shop_club", PopupManager::mClubShopPopup, 0},
        {"shop_ball", PopupManager::mBallShopPopup, 0},
        {"shop_golfer", PopupManager::mGolferShopPopup, 0},
        {"shop_caddie", PopupManager::mCaddieShopPopup, 0},
        {"shop_item", PopupManager::mItemShopPopup, 2},
        {"shop_coin", PopupManager::mCoinShop, 0},
    };
    for (const Shop& s : shops) {
        ShopPopups::open(s.popup, &owner, s.arg);
        frames(40);
        eng::Node* button = nullptr;
        float px = 400.f, py = 240.f;
        if (auto* cards = dynamic_cast<CharBasePopup*>(s.popup)) {
            button = cards->getCloseButton();
            px = 400.f + 170.f;  // between the second and third cards
            py = 240.f + 150.f;
        } else if (auto* list = dynamic_cast<ShopBasePopup*>(s.popup)) {
            button = list->getBuyButton(1);
            px = 400.f - 358.f + 190.f;
            py = 240.f + 165.f - 50.f;
        }
        check(s.name, s.popup, px, py, button);
        s.popup->closePopup();
        frames(2);
    }
    auto* options = static_cast<OptionPopup*>(PopupManager::mOptionPopup);
    ShopPopups::openOption(&owner);
    frames(40);
    check("option_popup", options, 400.f - 60.f, 240.f - 20.f, options->getSwitch(1));
    options->closePopup();

    MailPopups::createSprites(nullptr, data);
    const uint32_t now = static_cast<uint32_t>(GameUtil::getTime());
    for (int i = 0; i < 6; ++i) data->addMail(3 + i, 1, 0, 100 * (i + 1), 0, now - 3600 * i);
    MailBoxPopup* box = MailPopups::getMailBox();
    MailPopups::openMailBox(&owner);
    frames(80);
    ASSERT_EQ(box->getStep(), MailBoxPopup::STEP_READY);
    ASSERT_GE(box->getRowsMade(), 5);
    check("mailbox_rows", box, 400.f - 150.f, 240.f - 205.f, box->getRowPart(0, MailBoxPopup::TAG_TAKE));
    // A row is drawn over the panel.
    draw();
    const eng::test::Rgba row = centre(box->getRow(1));
    const eng::test::Rgba panel = at(400.f - 160.f, 240.f - 205.f);
    show();
    EXPECT_GT(distance(row, panel), 20);
    box->closePopup();
    frames(2);

    AttendancePopup* card = MailPopups::getAttendance();
    MailPopups::openAttendance(&owner, 9);
    frames(60);
    check("attendance_card", card, 400.f - 370.f, 240.f + 90.f, card->getStamp(1));
}

}  // namespace
