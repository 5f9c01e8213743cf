#pragma once

#include <cstdint>
#include <vector>

#include "sprite/RsrcData.h"

namespace eng {
class Node;
class Action;
class FiniteTimeAction;
}  // namespace eng

// Appearance animations described by a descriptor's aniType/aniTime (slide in or out, fade, spin,
// zoom, each with an optional bounce), one-shot zoom and drop motions, and running or stopping
// actions by tag. Times in seconds, angles in degrees clockwise. Static only; frame thread only.
class SpriteAnimater {
  public:
    // aniType bits.
    static constexpr int32_t SLIDE_IN = 0x1;
    static constexpr int32_t SLIDE_IN_RIGHT = 0x2;
    static constexpr int32_t SLIDE_IN_TOP = 0x4;
    static constexpr int32_t SLIDE_IN_BOTTOM = 0x8;
    static constexpr int32_t SLIDE_OUT = 0x10;
    static constexpr int32_t SLIDE_OUT_LEFT = 0x20;
    static constexpr int32_t SLIDE_OUT_BOTTOM = 0x40;
    static constexpr int32_t SLIDE_OUT_TOP = 0x80;
    static constexpr int32_t FADE_IN = 0x100;
    static constexpr int32_t FADE_OUT = 0x200;  // with FADE_IN
    static constexpr int32_t SPIN = 0x4000;
    static constexpr int32_t SPIN_CCW = 0x8000;  // with SPIN
    static constexpr int32_t ZOOM = 0x10000;
    static constexpr int32_t BOUNCE = static_cast<int32_t>(0x80000000u);
    static constexpr int TAG_ACTION = 99;

    // The shared descriptors (centre, UI, pop), refreshed from the screen size on each use.
    static RSRC_DATA mAniCenter;
    static RSRC_DATA mAniUI;
    static RSRC_DATA mAniPop;
    static void initAnimater();

    // (t AND 0xFF) / 10 seconds.
    static float getAniTime(int32_t aniTime) { return static_cast<float>(aniTime & 0xFF) / 10.f; }
    static void setAniTime(int32_t& aniTime, int tenths) { aniTime = (aniTime & ~0xFF) | (tenths & 0xFF); }
    static int getAniSpinHalfTurns(int32_t aniTime) { return (aniTime >> 8) & 0xFF; }
    static float getAniZoomScale(int32_t aniTime) {
        return static_cast<float>((aniTime >> 16) & 0xFF) / 10.f;
    }

    static bool animate(eng::Node* node, const RSRC_DATA* descriptor, bool reverse);
    static bool animate(eng::Node* node, const RSRC_DATA* descriptor, int tenths, bool reverse);
    static bool animate(eng::Node* node, const RSRC_DATA* descriptor, const int32_t* pair, bool reverse);
    static bool animate(eng::Node* node, int32_t aniType, int32_t aniTime, bool reverse);
    // Every kind together (a spawn), tagged aniType. False for a null node.
    static bool animate(eng::Node* node, const RSRC_DATA* descriptor, int32_t aniType, int32_t aniTime,
                        bool reverse);
    // Builds the actions (autoreleased) and sets start values on the node; runs nothing.
    static std::vector<eng::FiniteTimeAction*> getAnimate(eng::Node* node, const RSRC_DATA* descriptor,
                                                          int32_t aniType, int32_t aniTime, bool reverse);
    static bool appearUI(eng::Node* node, bool reverse);
    static bool appearPop(eng::Node* node, bool bounce, bool reverse);
    static bool isFinishAppearPop(eng::Node* node);
    static bool isFinishAppearUI(eng::Node* node);
    static bool isFinishAnimate(eng::Node* node, const RSRC_DATA* descriptor);
    static bool isFinishAnimate(eng::Node* node, int tag);
    static bool isFinishAction(eng::Node* node, int tag);

    // The node's scale is set to `from` now; amplitude < 0 derives the bounce from `to` and t.
    static eng::FiniteTimeAction* zoom(eng::Node* node, float seconds, float from, float to, bool bounce,
                                       float amplitude, float delay);
    static eng::Action* zoomAct(eng::Node* node, float seconds, float from, float to, bool bounce,
                                float amplitude, float delay);
    static eng::Action* drop(eng::Node* node, float fromY, float toY, float seconds, bool bounce);

    static eng::Action* runAction(eng::Node* node, eng::Action* action, int tag);
    static eng::Action* runAction(eng::Node* node, eng::Action* action);
    static void stopAction(eng::Node* node, int tag);
    static void stopAction(eng::Node* node);
    static void stopActionAll(eng::Node* node);
    static eng::Action* getAction(eng::Node* node, int tag);
};
