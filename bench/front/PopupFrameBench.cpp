// One engine frame with a shared popup open and idle over the first scene: the club shop's card
// row, the item shop, the mailbox with twenty rows and the attendance card. Reports the heap
// allocations per frame (target: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mail/MailPopups.h"
#include "front/shop/ShopPopups.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "engine/base/AllocationCounter.h"
#include "support/HeadlessGame.h"


namespace {

struct Owner : PopupOwner {
    void callbackPopup(int kind, int event, int, int, int) override {
        if (kind == MailBoxPopup::KIND && event == MailBoxPopup::EVENT_LIST)
            MailPopups::getMailBox()->downListDone();
    }
};

enum Which : int { CLUB_SHOP, ITEM_SHOP, MAILBOX, ATTENDANCE };

void BM_PopupFrame(benchmark::State& state) {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    HeadlessGame::Options options;
    options.assets = std::string(build != nullptr ? build : ".") + "/assets";
    HeadlessGame game(options);
    game.step(70);
    // The title makes the shared popups once its logos have passed; the bench needs them now.
    PopupManager::laodSpriteFrames();
    PopupManager::createPopups(game.manager()->getRootScene());
    Owner owner;
    GameData* data = SceneBase::sGameData;
    if (data == nullptr || PopupManager::mClubShopPopup == nullptr) {
        state.SkipWithError("no shared popups");
        return;
    }
    const int which = static_cast<int>(state.range(0));
    if (which == CLUB_SHOP) ShopPopups::openClubShop(&owner, false);
    if (which == ITEM_SHOP) ShopPopups::openItemShop(&owner, 1);
    if (which >= MAILBOX) MailPopups::createSprites(nullptr, data);
    if (which == MAILBOX) {
        const auto now = static_cast<uint32_t>(GameUtil::getTime());
        for (int i = 0; i < 20; ++i) data->addMail(3, 1, 0, 10, 0, now);
        MailPopups::openMailBox(&owner);
    }
    if (which == ATTENDANCE) MailPopups::openAttendance(&owner, 9);
    auto frame = [&] {
        game.step();
        PopupManager::doActionPopups(&owner);
        PopupManager::doActionPopups(&owner);
    };
    for (int i = 0; i < 120; ++i) frame();  // opened, rows made, the stamp landed
    BasePopup* open = which == CLUB_SHOP   ? PopupManager::mClubShopPopup
                      : which == ITEM_SHOP ? PopupManager::mItemShopPopup
                      : which == MAILBOX   ? static_cast<BasePopup*>(MailPopups::getMailBox())
                                           : static_cast<BasePopup*>(MailPopups::getAttendance());
    if (open == nullptr || !open->isActivePopup() ||
        (which == MAILBOX && MailPopups::getMailBox()->getStep() != MailBoxPopup::STEP_READY)) {
        state.SkipWithError("the popup is not open and ready");
        return;
    }
    long frames = 0;
    const long before = eng::allocationCount();
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(eng::allocationCount() - before) / static_cast<double>(frames) : 0.0;
    MailPopups::destroy();
}
BENCHMARK(BM_PopupFrame)
    ->Arg(CLUB_SHOP)
    ->Arg(ITEM_SHOP)
    ->Arg(MAILBOX)
    ->Arg(ATTENDANCE)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
