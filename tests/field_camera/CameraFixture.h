#pragma once
// A headless round on a straight hole of a chosen length (Forest fairway pieces and the first
// cup green), driven frame by frame through the real engine.

#include <gtest/gtest.h>

#include <vector>

#include "field/FieldLink.h"
#include "field/Player.h"
#include "field/SceneField.h"

class HeadlessGame;
namespace eng {
class Node;
}

class StraightHoleRound : public SceneField {
  public:
    static int sPieces;  // fairway pieces before the green (399 pixels each)
    void createFieldGround(bool first) override;
    void unloadResources() override;
    using SceneField::linkPlaceActors;
    using SceneField::mFlight;
    using SceneField::mSpriteOBBall;
    using SceneField::mTimeSubState;

  private:
    std::vector<b2Body*> mBodies;
};

class CameraRound : public ::testing::Test {
  protected:
    void TearDown() override;
    // Boots the game on a view of width x height pixels and enters the round; null on failure.
    StraightHoleRound* boot(int pieces, int width = 800, int height = 480);
    bool stepUntil(int state, int limit = 600);
    // The shot button three times: power, then the accuracy marker stopped at `accuracy`.
    void shoot(int club, float power, float accuracy);
    // Where field point (x, y) is on the screen, in design points.
    static void onScreen(float x, float y, float& sx, float& sy);
    static eng::Node* layer() { return SceneField::mLayerField; }
    static Player* player() { return SceneField::mCurPlayer; }

    HeadlessGame* game = nullptr;
    StraightHoleRound* round = nullptr;
};
