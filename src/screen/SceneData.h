#pragma once

#include "engine/base/Types.h"

// The design screen (800 by 480 points) fitted to the device, the scene's scissor stack and the
// timing of the current frame. Process-wide, frame thread only.
class SceneData {
  public:
    static constexpr float DESIGN_W = 800.f;
    static constexpr float DESIGN_H = 480.f;
    static constexpr float FRAME_DURATION = 1.f / 60.f;  // seconds
    static constexpr int CLIP_MAX = 10;

    static float CAMERA_W;        // design width in points (grows on relatively wide screens)
    static float CAMERA_H;        // design height in points (grows on relatively tall screens)
    static float SCENE_CX;        // half the view width, pixels
    static float SCENE_CY;        // half the view height, pixels
    static float CAMERA_SCALE_X;  // pixels per design point
    static float CAMERA_SCALE_Y;
    static float CAMERA_SCALE;
    static float VIEW_WIDTH;  // window size, pixels
    static float VIEW_HEIGHT;
    static eng::Rect VIEW_BOUND;  // (0, 0, view width, view height)
    static float SCENE_X;         // pixel origin and size of the scene
    static float SCENE_Y;
    static float SCENE_WIDTH;
    static float SCENE_HEIGHT;
    static float DURATION;      // seconds of game time of this frame
    static float RATE_FPS;      // this frame's length relative to 1/60 s
    static unsigned int FRAME;  // frames since the current scene became active
    static bool IS_RATINA;

    // Back to the initial values and an empty clip stack (start of a run, tests).
    static void reset();

    // Fits the design screen to a view of the given size in pixels: keeps the aspect, fills the
    // tighter axis and widens the other design dimension (no letter-box). Sizes <= 0 are ignored.
    static void fitScreen(float viewWidth, float viewHeight);

    // Per-frame timing from the root layer's update: the first two frames of a scene count as
    // exactly 1/60 s whatever `dt` (seconds) was.
    static void advanceFrame(float dt);

    // Scissor stack in pixels, intersected with the rectangle below and applied to the
    // director's renderer. A push beyond ten is refused; its matching pop is absorbed so that
    // push/pop pairs stay balanced. A pop on an empty stack does nothing.
    static void setClip(float x, float y, float w, float h);
    static void setClip();  // the scene rectangle
    static void unClip();
    // Design points -> pixels (in/out).
    static void setClipScalePos(float& x, float& y, float& w, float& h);
    // A design point -> the view's pixel with y down, where a host's touch arrives.
    static void designToView(float x, float y, float& viewX, float& viewY);

    // Inspection for tests and debugging.
    static int getClipDepth();  // -1 when empty
    static int getClipOverflow();
    static eng::Rect getClipTop();  // ZERO when empty
};
