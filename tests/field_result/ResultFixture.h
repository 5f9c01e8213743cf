#pragma once
// A real course round booted headless, stopped in the aim state of its first hole; the tests
// fill the hole records and call the scoring as the ball-stop logic and the buttons would.

#include <gtest/gtest.h>

#include <string>

#include "field/SceneField.h"
#include "support/HeadlessGame.h"

class HoleResult;

class ResultRound : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Enters course `course` (mission -1: a course round) and steps to the aim state.
    SceneField* enter(int course, int mission);
    // Frames until the round is in `state`; false after `limit` frames.
    bool stepUntil(int state, int limit = 600);
    // Gives round hole i par and shots and its stored score, as a played hole.
    HoleResult* playedHole(int i, int par, int shots);
    // Times the effect of catalogue sound `n` was played since the last clear.
    int sounds(int n) const;
    // Host calls described as "method(sig) args" equal to `text`.
    int hostCalls(const std::string& text) const;

    // Some result sounds exist in the Korean catalogue only.
    void korean();

    HeadlessGame* game = nullptr;
    int mLanguage = 1;
    SceneField* round = nullptr;
};
