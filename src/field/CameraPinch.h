#pragma once
// The field camera's anchor and the pinch's remembered point: one of the round's own records
// beside the names the system gives (owned by `SceneField`, frame thread only).

// Reset when the field layer's camera is set up (`initFieldLayerCamera`). Design points.
struct CameraPinch {
    float anchorX = 0.f, anchorY = 0.f;  // the field layer's anchor
    bool centred = false;                // a pinch has remembered its field point
    float fieldX = 0.f;                  // field x under the pinch centre

    void reset() { *this = CameraPinch(); }
};
