#pragma once
// What golfer and caddie share of their motions: which motion shows, its frame, its frame
// animation and the mirroring, over the actor's motion grids (the body's; the golfer's clubs
// follow in a second grid). The sprites belong to the actor's node; frame thread only.

#include <vector>

#include "engine/base/Types.h"
#include "field/ActorNode.h"
#include "field/MotionGrid.h"

namespace eng {
class SpriteFrame;
}  // namespace eng

class MotionActor : public ActorNode {
  public:
    // Shows motion `m` from its first frame, mirrored or not; the motion left stops and hides.
    void visibleMotion(int m, bool flipped);
    void setFrameMotion(int m, int frame);
    int getFrameMotion(int m) const;
    int getFrame() const { return getFrameMotion(motion); }
    int getMotion() const { return motion; }
    bool isMotion(int m) const { return motion == m; }

    // Frames [first, last] (last < 0: to the end) of motion `m`, `delay` seconds a frame.
    void startAniMotion(int m, int first, int last, float delay, bool loop);
    void startAniMotion(int m, bool flipped, float delay, bool loop);
    bool isAniMotion(int m) const;

    void flip(bool flipped);
    void flipMotion(int m, bool flipped);
    void flipAll(bool flipped);
    bool isFlip() const { return mFlip; }
    void setGray(bool gray);
    bool isGray() const { return mGray; }

    int motion = 0;

    virtual ~MotionActor() = default;

  protected:
    static constexpr int MAX_GRIDS = 2;
    explicit MotionActor(int motionCount) : mMotionCount(motionCount) {}

    // The actor's grids, the body's first, each with the kind it shows; returns how many.
    virtual int grids(MotionGrid* out, int* kinds) const = 0;
    // Makes motion `m`'s sprites of the kinds shown, if not made yet.
    virtual void makeMotion(int m) = 0;
    void showOnly(int m);
    // A change of kind: the running animation of `old` goes on in `now` (when `keepAnimation`),
    // `old` stops and `now` takes the mirroring. Either may be null.
    void handOver(JSprite* old, JSprite* now, bool keepAnimation) const;
    bool hasMotion(int m) const { return m >= 0 && m < mMotionCount; }
    // A new motion sprite of `frames` (none may be null) at (x, 0) of the node with `anchor`,
    // hidden, with the actor's mirroring and gray, added at z `z`; null when it cannot be made.
    JSprite* addMotionSprite(const std::vector<eng::SpriteFrame*>& frames, const eng::Vec2& anchor, float x,
                             int z) const;
    // Calls f(grid, kind) for each grid.
    template <typename F>
    void eachGrid(F&& f) const {
        MotionGrid g[MAX_GRIDS];
        int kinds[MAX_GRIDS] = {};
        const int n = grids(g, kinds);
        for (int i = 0; i < n && i < MAX_GRIDS; ++i) f(g[i], kinds[i]);
    }
    // The body's grid and kind.
    MotionGrid bodyGrid(int& kind) const {
        MotionGrid g[MAX_GRIDS];
        int kinds[MAX_GRIDS] = {};
        grids(g, kinds);
        kind = kinds[0];
        return g[0];
    }

    bool mFlip = false;
    bool mGray = false;

  private:
    int mMotionCount;
};
