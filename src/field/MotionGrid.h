#pragma once
// The motion sprites of an actor, kind by motion: a view over the actor's own array with the
// operations golfer and caddie share (the golfer has a second grid for its clubs). The sprites
// belong to the actor's node tree; the view borrows the array. Frame thread only.

class JSprite;

class MotionGrid {
  public:
    MotionGrid() = default;  // empty: every operation does nothing
    MotionGrid(JSprite** cells, int kinds, int motions) : mCells(cells), mKinds(kinds), mMotions(motions) {}

    // Null outside the grid or where the sprite was not made.
    JSprite* at(int kind, int m) const;
    // Only (kind, m) is shown.
    void showOnly(int kind, int m) const;
    void setFlipX(bool flipped) const;
    void setGray(bool gray) const;
    // Forgets every sprite (the node tree owns them).
    void forget() const;

    void setFrame(int kind, int m, int frame) const;
    int getFrame(int kind, int m) const;  // 0 without the sprite
    void flip(int kind, int m, bool flipped) const;
    // Frames [first, last] (last < 0: to the end), `delay` seconds a frame.
    void start(int kind, int m, int first, int last, float delay, bool loop) const;
    void stop(int kind, int m) const;
    // Stopped and hidden: the motion being left.
    void leave(int kind, int m) const;
    bool isRunning(int kind, int m) const;

  private:
    JSprite** mCells = nullptr;
    int mKinds = 0;
    int mMotions = 0;
};
