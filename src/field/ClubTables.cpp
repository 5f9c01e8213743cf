/*
 * Holds the per-club and per-lie numbers of a shot, with two lookups that accept any club index
 * and fall back to a fixed answer outside the table.
 */
#include "field/ClubTables.h"

const float ClubTables::GAUGE_SPEED[CNT_CLUB] = {1.2f, 1.1f, 1.1f, 0.8f, 0.8f, 0.8f,
                                                 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f};
const float ClubTables::NOMINAL_DISTANCE[CNT_CLUB] = {200.f, 180.f, 160.f, 150.f, 140.f, 130.f,
                                                      120.f, 110.f, 100.f, 80.f,  60.f,  30.f};
const float ClubTables::GAUGE_LIE_ADD[CNT_LIE] = {0.f, 0.f, 0.1f, 0.4f, 0.f, 0.f, 0.f, 0.f};
const char* const ClubTables::CLUB_NAMES_EN[CNT_CLUB] = {"Driver", "Wood 2", "Wood 3", "Iron 4",
                                                         "Iron 5", "Iron 6", "Iron 7", "Iron 8",
                                                         "Iron 9", "P/W",    "S/W",    "Putter"};
const int ClubTables::HIT_SOUND_BY_CLUB_ITEM[5] = {22, 22, 22, 24, 22};

double ClubTables::getMaxDistance(int club, double powerBonus) {
    if (club < 0 || club >= CNT_CLUB) return 0.0;
    // The driver without a bonus gives 200 × 0.75 = 150; a bonus of 0.1 raises that to 165.
    return NOMINAL_DISTANCE[club] * 0.75 * (1.0 + powerBonus);
}

// The fallback of 0.8 is the speed the table holds from index 3 up.
float ClubTables::getGaugeSpeed(int club) {
    return club >= 0 && club < CNT_CLUB ? GAUGE_SPEED[club] : 0.8f;
}
