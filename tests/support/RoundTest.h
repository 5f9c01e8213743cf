#pragma once
// A GoogleTest fixture for tests of the round on a headless screen (see RoundScreen): a fresh game
// with the generated assets for every test, and the finger's helpers. Header only: the support
// library itself does not link GoogleTest.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sprite/SpriteManager.h"
#include "support/RoundScreen.h"

class RoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen = std::make_unique<RoundScreen>();
        game = &screen->game();
        ASSERT_TRUE(screen->assetsFound()) << "assets missing in " << screen->assetDir();
    }
    void TearDown() override {
        game = nullptr;
        screen.reset();
    }

    SceneField* enter(int course, int mission, int hole = 0) { return screen->enter(course, mission, hole); }
    bool stepUntil(SceneField* round, int state, int limit) { return screen->stepUntil(round, state, limit); }
    static void centre(eng::Node* node, float& x, float& y) { SpriteManager::getSpriteAbsCentre(node, x, y); }
    void press(eng::Node* node) { screen->press(node); }
    void release(eng::Node* node) { screen->release(node); }
    void tap(eng::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(RoundScreen::shown(node));
        screen->tap(node);
    }
    void tapAt(float x, float y) { screen->tapAt(x, y); }
    static std::string text(eng::Node* node) { return RoundScreen::text(node); }
    static bool shown(eng::Node* node) { return RoundScreen::shown(node); }
    int soundCount(int number) { return screen->soundCount(number); }

    std::unique_ptr<RoundScreen> screen;
    HeadlessGame* game = nullptr;  // the screen's
};
