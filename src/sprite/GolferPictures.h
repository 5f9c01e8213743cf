#pragma once
// The golfer pictures every screen draws: the names of each golfer's shot and run pictures and
// portrait, which pictures make the full swing (0), the short swing (1) and the run (2), where the
// feet are in them, and the idle pick of the menus' standing golfer. Names are static strings,
// built at compile time; null for a kind, motion or frame out of range. Frame thread only.

class GolferPictures {
  public:
    static constexpr int CNT_KIND = 13;
    enum Motion : int { MOTION_SWING = 0, MOTION_SHORT = 1, MOTION_RUN = 2, CNT_MOTION = 3 };
    static constexpr int CNT_SHOT = 9;  // shot pictures a golfer has, numbered 0-8
    static constexpr int CNT_RUN = 4;
    static constexpr int SWING_FRAMES[15] = {0, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8};  // shot pictures
    static constexpr int SHORT_FRAMES[8] = {0, 4, 3, 3, 4, 5, 5, 5};
    static constexpr float SWING_DELAY = 0.05f;  // seconds a frame in the idle swings
    static constexpr float SHORT_DELAY = 0.1f;
    // Anchor of the shot pictures (feet at the centre, 18% up); the run's x is by kind.
    static constexpr float SHOT_ANCHOR_X = 0.5f;
    static constexpr float SHOT_ANCHOR_Y = 0.18f;
    static const float RUN_ANCHOR_X[CNT_KIND];

    static constexpr int getFrameCount(int m) {
        return m == MOTION_SWING ? 15 : (m == MOTION_SHORT ? 8 : CNT_RUN);
    }
    // The number in a golfer's picture names: there is no figure 9, so kinds 9-12 use 10-13.
    static constexpr int getPictureNumber(int kind) { return kind >= 9 ? kind + 1 : (kind < 0 ? 0 : kind); }
    static float getRunAnchorX(int kind);

    // "golfer<n>_shot<ss>.png" for shot picture `shot` (0-8).
    static const char* getShot(int kind, int shot);
    // Frame `frame` of motion `m`: a shot picture, or "golfer<n>_run<ff>.png".
    static const char* getMotionFrame(int kind, int m, int frame);
    // "photo_golfer<nn>.png".
    static const char* getPhoto(int kind);

    // What a standing golfer does next once its motion is over and it has waited getIdleWait.
    struct IdlePick {
        int motion = MOTION_SWING;  // MOTION_RUN: the caller runs somewhere (only when it may)
        bool flipped = false;       // mirrored; not drawn for a run
        bool animate = false;       // play the motion once at `delay` s a frame, else show frame 0
        float delay = 0.f;
    };
    // Seconds to wait after a swing: 2 s resting on its first frame, else 1 s.
    static float getIdleWait(int frame) { return frame == 0 ? 2.f : 1.f; }
    // One of three with equal chance from the game's generator: the swing, the short swing, or the
    // swing's first frame (a run when `mayRun`).
    static IdlePick pickIdle(bool mayRun);
};
