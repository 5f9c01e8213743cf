#pragma once
// Per-club constants of the shot (index 0..11, 11 the putter) and the per-lie gauge additions.

class ClubTables {
  public:
    static constexpr int CNT_CLUB = 12;
    static constexpr int CLUB_PUTTER = 11;
    static constexpr int CNT_LIE = 8;

    static const float GAUGE_SPEED[CNT_CLUB];       // gauge widths per second
    static const float NOMINAL_DISTANCE[CNT_CLUB];  // metres
    static const float GAUGE_LIE_ADD[CNT_LIE];      // added after × 1.2
    static const int SWING_HIT_FRAME = 8;           // golfer frame that hits (4 with the putter)
    static const int PUTT_HIT_FRAME = 4;
    static const char* const CLUB_NAMES_EN[CNT_CLUB];
    static const int HIT_SOUND_BY_CLUB_ITEM[5];  // sound of the equipped club item

    // Nominal × 0.75 × (1 + power bonus); 0 outside 0..11.
    static double getMaxDistance(int club, double powerBonus);
    static float getGaugeSpeed(int club);
};
