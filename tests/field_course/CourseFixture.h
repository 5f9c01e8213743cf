#pragma once
// A bare world and scene root for building holes with the generated assets (no round scene).
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>

#include "field/Field.h"

namespace eng {
class Node;
}

std::string courseAssetDir();
// Adds the generated asset tree to the search path; false when it is missing.
bool courseAssetsPresent();
// The theme for course id 0..4.
Field* makeField(int id);

class CourseWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Course `id` with its sheets loaded (replaces the previous one).
    Field* useCourse(int id);
    // Clears the last hole and builds row `hole` of the current course (table mode).
    eng::Sprite* build(int hole, float length = 0.f, int mode = 0);
    // A plain ball body as the round makes it: circle 8 px, category 1, mask 0xFFFE.
    b2Body* dropBall(float x, float y);
    // Steps until the body sleeps or `steps` have passed; returns the steps taken.
    int settle(b2Body* body, int steps);
    // Loads a sheet (name without ".plist").
    static void loadSheet(const char* name);

    b2World* world = nullptr;
    eng::Node* root = nullptr;
    Field* field = nullptr;
    HOLE_INFO_ info;
};
