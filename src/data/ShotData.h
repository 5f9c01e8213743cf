#pragma once
// One stroke of a hole: made when the ball is hit, completed when it stops. Lies are the ball's
// ground codes (0 tee .. 7 out of bounds), -1 unknown.

#include <cstdint>

class ShotData {
  public:
    ShotData() = default;
    virtual ~ShotData() = default;

    void initData() { *this = ShotData(); }

    int8_t lie = -1;
    int8_t club = -1;       // club index, 11 the putter
    float accuracy = 0.0f;  // accuracy rate × 100
    float power = 0.0f;     // power rate × 100
    float flyDistance = 0.0f;
    float cupDistance = 0.0f;  // ball to cup after the stroke
    int8_t lieAfter = -1;
};
