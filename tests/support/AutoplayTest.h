#pragma once
// A GoogleTest fixture for rounds played by the autoplay: a fresh game with the generated assets,
// a fixed random seed, and sleeps that move only the virtual clock (the missed swing holds the
// frame thread). Header only: the support library itself does not link GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "core/GameUtil.h"
#include "engine/base/FileUtils.h"
#include "support/AutoplayRun.h"
#include "support/HeadlessGame.h"

class AutoplayTest : public ::testing::Test {
  protected:
    static constexpr long long kSeed = 20261223;

    static std::string assetDir() {
        const char* build = std::getenv("GOLF_BUILD_DIR");
        return std::string(build != nullptr ? build : ".") + "/assets";
    }
    void SetUp() override {
        HeadlessGame::Options options;
        options.assets = assetDir();
        game = new HeadlessGame(options);
        ASSERT_TRUE(eng::FileUtils::getInstance()->isFileExist("b2dshape/shapes_field0.plist"))
            << "assets missing in " << options.assets;
        GameUtil::setSleep([this](int ms) { game->advanceClock(ms); });
        GameUtil::setRandomSeed(kSeed);
        game->step(3);
    }
    void TearDown() override {
        GameUtil::setSleep({});
        delete game;
        game = nullptr;
    }
    void play(AutoPlayer& player, long long frameLimit = 60LL * 60 * 60,
              const std::function<void()>& each = {}) {
        runAutoplay(*game, player, frameLimit, each);
    }

    HeadlessGame* game = nullptr;  // owned
};
