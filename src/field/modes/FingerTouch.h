#pragma once
// The finger of the players that play by themselves (the round's, the tutorial's and the
// visit's autoplay): every press is a touch through the engine's touch entry, the one the window
// and the test harness use, at a place in design points. Each player has its own finger id, none
// of the window's mouse fingers, so a click in the window never takes a player's touch over.
namespace eng {
class Node;
}

namespace FingerTouch {
// Whether the node shows on the screen (it and all its ancestors visible).
bool isShown(eng::Node* node);
// One touch: phase 0 down, 1 move, 2 up, at (x, y) in design points. False without a Director.
bool deliver(int phase, int finger, float x, float y);
}  // namespace FingerTouch
