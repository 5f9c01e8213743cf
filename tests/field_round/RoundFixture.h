#pragma once
// Fixtures of the round tests: a round scene object with its real Box2D world and ground pieces
// from the generated shape files, driven step by step without the engine's frame loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/Player.h"
#include "field/SceneField.h"

class GameData;

// Opens the round's internals to the tests.
class TestRound : public SceneField {
  public:
    using SceneField::mFlight;
    using SceneField::resetRolling;
    std::vector<float> steps;  // k of every stepB2DWorld call, when recording
    bool recordSteps = false;
    void stepB2DWorld(float k) override {
        if (recordSteps) steps.push_back(k);
        SceneField::stepB2DWorld(k);
    }
};

// "<GOLF_BUILD_DIR>/assets", added to the engine's search path once.
std::string roundAssetDir();
bool roundAssetsPresent();

class BallWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A static ground piece of the loaded theme file at x (pixels), as the course builder lays it.
    b2Body* lay(const char* body, float x);
    b2Fixture* fixtureOf(b2Body* body, int category) const;
    Player* player() const { return SceneField::mCurPlayer; }
    b2Body* ball() const { return SceneField::mCurPlayer->ballBody; }
    // Puts the ball at (x, y) pixels, inactive, bookkeeping reset.
    void placeBall(float x, float y);
    // Launches the ball from where it is with velocity v (m/s).
    void launch(const b2Vec2& v);
    // Frames of physics at the current speed factor until the ball rests (body inactive) or the
    // limit; returns the frames run.
    int runUntilRest(int maxFrames);

    TestRound* round = nullptr;
    GameData* data = nullptr;
};
