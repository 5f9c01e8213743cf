/*
 * Maps design points to view pixels, nests scissor rectangles and times frames, all in
 * process-wide state. fitScreen derives the scale that setClipScalePos and designToView apply, so
 * values converted before a refit keep the old scale. setClip stores each rectangle already cut to
 * the one below it, so applyTop sends just the top entry to the renderer. Each setClip needs its
 * own unClip, even when the push was refused.
 */
#include "screen/SceneData.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

float SceneData::CAMERA_W = SceneData::DESIGN_W;
float SceneData::CAMERA_H = SceneData::DESIGN_H;
float SceneData::SCENE_CX = 400.f;
float SceneData::SCENE_CY = 240.f;
float SceneData::CAMERA_SCALE_X = 1.f;
float SceneData::CAMERA_SCALE_Y = 1.f;
float SceneData::CAMERA_SCALE = 1.f;
float SceneData::VIEW_WIDTH = SceneData::DESIGN_W;
float SceneData::VIEW_HEIGHT = SceneData::DESIGN_H;
eng::Rect SceneData::VIEW_BOUND(0.f, 0.f, SceneData::DESIGN_W, SceneData::DESIGN_H);
float SceneData::SCENE_X = 0.f;
float SceneData::SCENE_Y = 0.f;
float SceneData::SCENE_WIDTH = SceneData::DESIGN_W;
float SceneData::SCENE_HEIGHT = SceneData::DESIGN_H;
float SceneData::DURATION = SceneData::FRAME_DURATION;
float SceneData::RATE_FPS = 1.f;
unsigned int SceneData::FRAME = 0;
bool SceneData::IS_RATINA = false;

namespace {

eng::Rect sClips[SceneData::CLIP_MAX];
int sClipDepth = -1;
int sClipOverflow = 0;

eng::Renderer* renderer() {
    return eng::Director::getInstance()->getRenderer();
}

// Enabling is left to setClip; an empty stack switches the scissor off here.
void applyTop() {
    eng::Renderer* r = renderer();
    if (r == nullptr) return;
    if (sClipDepth < 0) {
        r->setScissorEnabled(false);
        return;
    }
    const eng::Rect& top = sClips[sClipDepth];
    r->setScissorBox(static_cast<int>(top.origin.x), static_cast<int>(top.origin.y),
                     static_cast<int>(top.size.width), static_cast<int>(top.size.height));
}

}  // namespace

void SceneData::reset() {
    CAMERA_W = DESIGN_W;
    CAMERA_H = DESIGN_H;
    SCENE_CX = 400.f;
    SCENE_CY = 240.f;
    CAMERA_SCALE_X = CAMERA_SCALE_Y = CAMERA_SCALE = 1.f;
    VIEW_WIDTH = DESIGN_W;
    VIEW_HEIGHT = DESIGN_H;
    VIEW_BOUND = eng::Rect(0.f, 0.f, DESIGN_W, DESIGN_H);
    SCENE_X = SCENE_Y = 0.f;
    SCENE_WIDTH = DESIGN_W;
    SCENE_HEIGHT = DESIGN_H;
    DURATION = FRAME_DURATION;
    RATE_FPS = 1.f;
    FRAME = 0;
    IS_RATINA = false;
    // Lowering the index is enough, because slots above it are written before they are read.
    sClipDepth = -1;
    sClipOverflow = 0;
}

void SceneData::fitScreen(float viewWidth, float viewHeight) {
    // Written as negations so that NaN is rejected too.
    if (!(viewWidth > 0.f) || !(viewHeight > 0.f)) return;
    // The last fit may have widened either dimension, and both ratios below divide by them.
    CAMERA_W = DESIGN_W;
    CAMERA_H = DESIGN_H;
    VIEW_WIDTH = viewWidth;
    VIEW_HEIGHT = viewHeight;
    VIEW_BOUND = eng::Rect(0.f, 0.f, viewWidth, viewHeight);
    SCENE_CX = viewWidth / 2.f;
    SCENE_CY = viewHeight / 2.f;
    const float sx = viewWidth / CAMERA_W;
    const float sy = viewHeight / CAMERA_H;
    // The smaller ratio wins. 1600 by 1200 gives 2 and 2.5, so the scale is 2 and CAMERA_H becomes
    // 600; 1920 by 960 gives 2.4 and 2, so CAMERA_W becomes 960.
    if (viewHeight >= CAMERA_H * sx) {
        CAMERA_SCALE = CAMERA_SCALE_X = CAMERA_SCALE_Y = sx;
        CAMERA_H = viewHeight / sx;
    } else {
        CAMERA_SCALE = CAMERA_SCALE_X = CAMERA_SCALE_Y = sy;
        CAMERA_W = viewWidth / sy;
    }
    SCENE_X = SCENE_Y = 0.f;
    SCENE_WIDTH = viewWidth;
    SCENE_HEIGHT = viewHeight;
}

void SceneData::advanceFrame(float dt) {
    // FRAME is tested before its increment, so 0 and 1 get the fixed step. RATE_FPS still follows
    // the real dt.
    DURATION = FRAME > 1 ? dt : FRAME_DURATION;
    ++FRAME;
    RATE_FPS = dt / FRAME_DURATION;
}

void SceneData::setClip(float x, float y, float w, float h) {
    if (sClipDepth >= CLIP_MAX - 1) {
        ++sClipOverflow;
        return;
    }
    if (eng::Renderer* r = renderer()) r->setScissorEnabled(true);
    eng::Rect rect(x, y, w, h);
    if (sClipDepth >= 0) {
        const eng::Rect& top = sClips[sClipDepth];
        const float tx = top.origin.x, ty = top.origin.y;
        const float tw = top.size.width, th = top.size.height;
        // A disjoint push is stored with zero width, so clips nested in it stay empty. Otherwise
        // the overlap is kept: x 250, width 100 over a top spanning 100 to 300 gives 250, width
        // 50.
        if (x > tx + tw || x + w < tx) {
            rect.origin.x = x;
            rect.size.width = 0.f;
        } else {
            rect.origin.x = std::max(x, tx);
            rect.size.width = std::min(x + w, tx + tw) - rect.origin.x;
        }
        if (y > ty + th || y + h < ty) {
            rect.origin.y = y + h;
            rect.size.height = 0.f;
        } else {
            rect.origin.y = std::max(y, ty);
            rect.size.height = std::min(y + h, ty + th) - rect.origin.y;
        }
    }
    sClips[++sClipDepth] = rect;
    applyTop();
}

void SceneData::setClip() {
    setClip(SCENE_X, SCENE_Y, SCENE_WIDTH, SCENE_HEIGHT);
}

void SceneData::unClip() {
    // Refused pushes are the innermost, so their pops come first and must not remove a stored
    // rectangle.
    if (sClipOverflow > 0) {
        --sClipOverflow;
        return;
    }
    if (sClipDepth < 0) return;
    --sClipDepth;
    applyTop();
}

void SceneData::setClipScalePos(float& x, float& y, float& w, float& h) {
    x = x * CAMERA_SCALE_X + SCENE_X;
    y = y * CAMERA_SCALE_Y + SCENE_Y;
    w *= CAMERA_SCALE_X;
    h *= CAMERA_SCALE_Y;
}

int SceneData::getClipDepth() {
    return sClipDepth;
}

int SceneData::getClipOverflow() {
    return sClipOverflow;
}

eng::Rect SceneData::getClipTop() {
    return sClipDepth >= 0 ? sClips[sClipDepth] : eng::Rect::ZERO;
}

void SceneData::designToView(float x, float y, float& viewX, float& viewY) {
    viewX = x * CAMERA_SCALE_X + SCENE_X;
    // Flips the axis: at scale 2 in a 960-pixel-high view, design y 50 becomes 860.
    viewY = VIEW_HEIGHT - (y * CAMERA_SCALE_Y + SCENE_Y);
}
