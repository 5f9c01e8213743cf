#pragma once
// The golfer in use as the menus show it: its full swing (0), short swing (1) and run (2) drawn
// from the golfer sheets the shared popups keep loaded, standing with its feet on a point of a
// node. Idle, it waits, swings or turns round now and then; the map walks it with the run and the
// mission popup's training swings it. The sprites belong to the node; frame thread only.
#include "sprite/GolferPictures.h"

class JSprite;
namespace eng {
class Node;
}

class MapGolfer {
  public:
    enum Motion : int {
        MOTION_SWING = GolferPictures::MOTION_SWING,
        MOTION_SHORT = GolferPictures::MOTION_SHORT,
        MOTION_RUN = GolferPictures::MOTION_RUN,
        CNT_MOTION = GolferPictures::CNT_MOTION
    };
    static constexpr float SWING_DELAY = GolferPictures::SWING_DELAY;  // seconds a frame
    static constexpr float RUN_DELAY = 0.1f;

    // Builds golfer `kind`'s motions on `node` (borrowed) with the feet at (x, y) of the node.
    // False (nothing shown) when a frame is missing.
    bool create(eng::Node* node, float x, float y, float scale, int kind);
    // Rebuilds the motions for another golfer; nothing when it is the one shown.
    void setKind(int kind);
    int getKind() const { return mKind; }
    // Forgets the sprites (the node tree owns them).
    void clear();

    // One frame of the idle behaviour while the golfer stands: once the motion shown is done
    // (and 1 s more, 2 s when resting on the first frame of the swing) one of three is drawn with
    // equal chance: the swing, the short swing (each mirrored or not), or the swing's first frame
    // mirrored or not.
    void actIdle();
    // The run, facing left or right, until stopRun shows the swing's first frame unmirrored.
    void startRun(bool faceLeft);
    void stopRun();
    // The swing looped for `seconds` (the training), then its first frame.
    void startSwingFor(float seconds);

    int getMotion() const { return mMotion; }
    bool isFlipped() const { return mFlip; }
    bool isAnimating() const;
    JSprite* getSprite(int motion) const;

  private:
    void show(int motion, bool flipped);

    eng::Node* mNode = nullptr;  // borrowed
    JSprite* mMotions[CNT_MOTION] = {};
    float mX = 0.f, mY = 0.f, mScale = 1.f;
    int mKind = -1;
    int mMotion = MOTION_SWING;
    bool mFlip = false;
    float mTimer = 0.f;
};
