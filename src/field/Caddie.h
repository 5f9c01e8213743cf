#pragma once
// The caddie actor: one node (70 x 80, anchor (0.5, 0)) with, per caddie kind, a standing loop (0)
// and a cheering or walking loop (1), and a shadow. Like the golfer it only animates, moves and
// shows itself. Ownership: the node tree owns the sprites; `Player` owns the Caddie object.
// Units: pixels of the parent, seconds. Frame thread only.

#include "field/MotionActor.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class JSprite;
class SpriteTouchManager;

class Caddie : public MotionActor {
  public:
    static constexpr int CNT_KIND = 4;
    static constexpr int CNT_MOTION = 2;
    enum : int { MOTION_STAND = 0, MOTION_CHEER = 1 };
    static constexpr int TAG_MOVE = 99;
    static constexpr float NODE_W = 70.f;
    static constexpr float NODE_H = 80.f;
    static constexpr float FRAME_DELAY = 0.12f;
    static const float ANCHORS[CNT_KIND][2];

    Caddie();
    ~Caddie() = default;
    Caddie(const Caddie&) = delete;
    Caddie& operator=(const Caddie&) = delete;

    // Builds the node at (x, y) on `parent` (borrowed) with every kind's motions (`allKinds`) or the
    // current kind's only.
    void createSprites(eng::Node* parent, float x, float y, float scale, bool allKinds);
    void setCaddieIndex(int kind, bool keepAnimation);

    using MotionActor::startAniMotion;
    // A caddie's frame animations loop unless told otherwise.
    void startAniMotion(int m, int first, int last, float delay) {
        MotionActor::startAniMotion(m, first, last, delay, true);
    }
    // The current motion at 0.12 s a frame, looping.
    void startAniMotion();
    void stopAniMotion(int m);
    void stopAniMotion();

    // True when the caddie stands right of x.
    bool chkFlip(float x) const;

    // Motion 1 at 0.12 s a frame towards x, moving there in `duration` s (action tag 99).
    void moveCaddie(float x, float duration);
    void moveCaddieSpeed(float x, float speed);
    // Zoom in from half the scale in 0.1 s, then the standing loop.
    void appearCaddie();

    void addTouchSprites(SpriteTouchManager* manager, int tag);
    void unloadSprites();

    static const char* getRsrcCaddie(int kind, int m, int frame);
    static int getFrameCount(int kind, int m);
    // The 4-frame portrait sprite "caddie0_stand00.png" .. "caddie3_stand00.png".
    static JSprite* getSpriteCaddies(eng::Node* parent, float x, float y, bool visible);

    JSprite* getMotionSprite(int kind, int m) const;

    int caddieKind = 0;
    int blendSrc = 1;
    int blendDst = 0x303;
    JSprite* motions[CNT_KIND][CNT_MOTION] = {};
    float idleTimer = 0.f;

  protected:
    int grids(MotionGrid* out, int* kinds) const override;
    void makeMotion(int m) override;

  private:
    MotionGrid grid() const {
        return MotionGrid(const_cast<JSprite**>(&motions[0][0]), CNT_KIND, CNT_MOTION);
    }
    JSprite* createMotion(int kind, int m);
    JSprite* current() const { return getMotionSprite(caddieKind, motion); }
};
