#pragma once
// The real game headless from its first scene, with the generated assets, a fixed seed and the
// desktop's host services answering the login on a later frame as a phone host would. Helpers
// drive the title and the world map with real touches at the centre of their elements.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "scene/HostBridge.h"
#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/GetItemPopup.h"
#include "front/mail/AttendancePopup.h"
#include "front/worldmap/SceneWorldMap.h"
#include "host/desktop/DesktopHost.h"
#include "scene/SceneBase.h"
#include "sprite/SpriteManager.h"
#include "support/HeadlessGame.h"
#include "support/Requires.h"

class FlowTest : public ::testing::Test {
  public:
    // A player who has played the tutorial: the first field is open.
    static void tutorialDone(GameData& g) {
        g.setMissionState(0, 0, 2);
        g.addClearTutorial(1 | 2 | 4);
    }

  protected:
    static constexpr long long kSeed = 20261223;

    static std::string assetDir() {
        const char* build = std::getenv("GOLF_BUILD_DIR");
        return std::string(build != nullptr ? build : ".") + "/assets";
    }
    // `prepare` runs on the title's first frame, before anything read the profile (files, login mode).
    void start(const std::function<void()>& prepare = {}) {
        HeadlessGame::Options options;
        options.assets = assetDir();
        options.launch = false;
        game = std::make_unique<HeadlessGame>(options);
        host = std::make_unique<DesktopHost>(game->dir(), [](const std::string&) {});
        // The options live for the whole program: each game starts with no language chosen.
        if (GameUtil::mOption != nullptr) {
            const int fresh[6] = {1, 1, 1, 1, 1, -1};
            GameUtil::mOption->setLoadData(reinterpret_cast<const char*>(fresh), sizeof fresh);
        }
        HostBridge::setInstance(host.get());
        game->launch();
        HostBridge::setInstance(host.get());
        // The title never reads the profile; the world map loads game.sav when it is first made.
        if (prepare) prepare();
        GameUtil::setSleep([this](int ms) { game->advanceClock(ms); });
        GameUtil::setRandomSeed(kSeed);
    }
    void SetUp() override {
        GOLF_REQUIRE(eng::FileUtils::getInstance()->isFileExist(assetDir() + "/worldmap0.plist") ||
                         std::getenv("GOLF_BUILD_DIR") != nullptr,
                     "no generated assets");
    }
    void TearDown() override {
        GameUtil::setSleep({});
        if (game) HostBridge::setInstance(&game->host());
        game.reset();
        host.reset();
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host->update();
            game->step();
        }
    }
    // Steps until `done` holds or `limit` frames have run; true when it holds.
    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    static std::string text(eng::Node* node) {
        auto* label = dynamic_cast<eng::Label*>(node);
        return label != nullptr ? label->getString() : std::string();
    }
    static bool shown(eng::Node* node) { return node != nullptr && SpriteManager::isVisibleSprite(node); }
    // The open generic or mini popup has finished zooming in (it takes input from then on).
    bool waitPopupReady() {
        return stepUntil(
            [] {
                Popup* p = PopupManager::mPopup;
                PopupMini* m = PopupManager::mPopupMini;
                return (p != nullptr && p->isOpenPopup() && p->getStep() == 2) ||
                       (m != nullptr && m->isOpenPopup() && m->getStep() == 2);
            },
            120);
    }
    // A tap at the centre of the node on the screen; false when it is not shown.
    bool tap(eng::Node* node) {
        if (!shown(node)) return false;
        float x = 0.f, y = 0.f;
        SpriteManager::getSpriteAbsCentre(node, x, y);
        game->touchDown(x, y);
        step();
        game->touchUp(x, y);
        step();
        return true;
    }

    SceneWorldMap* map() { return dynamic_cast<SceneWorldMap*>(game->scene()); }
    bool mapIdle() {
        SceneWorldMap* m = map();
        return m != nullptr && m->isState(SceneWorldMap::STATE_PLACE_GOLFER) && m->getSubState() == 1;
    }
    // A profile written as game.sav before the first scene: `setup` changes a new one.
    static void writeProfile(const std::function<void(GameData&)>& setup) {
        GameData g;
        g.initData(true);
        g.loadGameFile("game.sav");  // none yet: a new profile, ready to be saved
        setup(g);
        ASSERT_TRUE(g.saveGameFile("game.sav"));
        IOUtilBinary::clearLoadData();  // the game reads the file itself
        IOUtilBinary::mIsIO = false;
    }
    // The day's attendance card, when the map opened it, closed by its button once the stamp has
    // landed, and the get-item popup that follows by its own. True when the card was open.
    bool closeAttendance() {
        auto* card = static_cast<AttendancePopup*>(PopupManager::mAttendancePopup);
        if (card == nullptr || !card->isOpenPopup(nullptr)) return false;
        EXPECT_TRUE(stepUntil([card] { return card->isActivePopup() && card->isStamped(); }, 240));
        EXPECT_TRUE(tap(card->getCloseButton()));
        EXPECT_FALSE(card->isOpenPopup(nullptr));
        GetItemPopup* gift = PopupManager::mPopGetItem;
        EXPECT_TRUE(gift->isOpenPopup(nullptr));
        EXPECT_TRUE(stepUntil([gift] { return gift->isActivePopup(); }, 240));
        EXPECT_TRUE(tap(gift->getCloseButton()));
        EXPECT_TRUE(stepUntil([] { return !PopupManager::isOpenAnyPopup(); }, 120));
        return true;
    }
    // The world map entered from the title's start request (as --start worldmap does), settled and
    // past its first second, on the profile `setup` makes (none: a new player); the day's
    // attendance card is closed with `attendance`, else left open.
    void enterMap(const std::function<void(GameData&)>& setup = {}, bool attendance = true) {
        start([&setup] {
            if (setup) writeProfile(setup);
        });
        step(3);
        const int params[1] = {-1};
        game->scene()->requestChangeScene(1, params, 1);
        step(1);
        ASSERT_NE(map(), nullptr);
        GameData::mIsNewUser = false;
        ASSERT_TRUE(stepUntil([this] { return mapIdle(); }, 600));
        step(61);
        if (attendance) closeAttendance();
    }

    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<DesktopHost> host;
};
