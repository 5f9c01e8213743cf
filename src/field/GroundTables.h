#pragma once
// Per-ground constants of the ball (index = ground state 0..7: tee, fairway, rough, bunker,
// green, water hazard, cup, out of bounds) and the sounds of the ball items.

class GroundTables {
  public:
    static constexpr int CNT_GROUND = 8;
    static const float LANDING_FACTOR[CNT_GROUND];  // horizontal speed and spin kept on landing
    static const float BASE_DAMPING[CNT_GROUND];
    static const float GROUND_RESISTANCE[CNT_GROUND];  // damping added per step
    static const int BOUNCE_SOUND[5];                  // by equipped ball item
    static const int GROUND_TEXT_SOUND[10];            // by ground-text frame, -1 none
    static const char* const GROUND_TEXT_FRAMES[10];
    static const char* const BALL_STATE_FRAMES[7];
    static const char* const BALL_FRAMES[5];
    static const char* const OB_BALL_FRAMES[5];
    static const char* const HAZARD_SPLASH_FRAMES[5];
    static const char* const EMOTICONS[8];

    static float landingFactor(int g) { return valid(g) ? LANDING_FACTOR[g] : 0.f; }
    static float baseDamping(int g) { return valid(g) ? BASE_DAMPING[g] : 1.f; }
    static float resistance(int g) { return valid(g) ? GROUND_RESISTANCE[g] : 0.f; }

  private:
    static bool valid(int g) { return g >= 0 && g < CNT_GROUND; }
};
