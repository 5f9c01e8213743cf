#pragma once

#include <string>

#include "support/HeadlessGame.h"

class SceneField;

namespace eng {
class Node;
}

// The round on a headless screen with the generated assets, driven as a finger would: every press
// is a touch at the element's place on the screen. Owns its HeadlessGame (one at a time); sleeps are
// switched off while it lives. Positions are design points.
class RoundScreen {
  public:
    // `assets` "" means $GOLF_BUILD_DIR/assets.
    explicit RoundScreen(const std::string& assets = "");
    ~RoundScreen();
    RoundScreen(const RoundScreen&) = delete;
    RoundScreen& operator=(const RoundScreen&) = delete;

    HeadlessGame& game() { return *mGame; }
    const std::string& assetDir() const { return mAssets; }
    // The round's sheets were found (false: the `assets` target was not built).
    bool assetsFound() const;

    // Enters course `course` (mission -1: the course itself) at round hole `hole` and waits for the
    // aim, then past the first second in which touches and keys do not count; a bet offered on
    // the tee is declined. Null when the aim never comes.
    SceneField* enter(int course, int mission, int hole = 0);
    // Steps until the round is in `state`, at most `limit` frames; true when it got there.
    bool stepUntil(SceneField* round, int state, int limit);

    void press(eng::Node* node);    // finger down on it, one frame
    void release(eng::Node* node);  // finger up on it, one frame
    // Press and release; false (no touch) when the node is null or not visible.
    bool tap(eng::Node* node);
    void tapAt(float x, float y);

    // A label's text ("" for anything else) and whether a node and all its parents are shown.
    static std::string text(eng::Node* node);
    static bool shown(eng::Node* node);
    // How often sound `number` (the sound catalogue's) was played as an effect.
    int soundCount(int number);

  private:
    std::string mAssets;
    HeadlessGame* mGame = nullptr;  // owned
};
