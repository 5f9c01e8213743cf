#pragma once
// Fixed tables of the data layer, defined in CatalogueTables.cpp, MissionTables.cpp and
// TextTables.cpp. Internal to src/data.

#include <cstdint>

#include "data/MissionData.h"

namespace DataTables {

constexpr int CNT_LANG = 4;
// Any language index other than 0..3 reads English.
constexpr int lang(int l) {
    return (l >= 0 && l < CNT_LANG) ? l : 1;
}

struct GolferRow {
    int restrictLevel, power, accuracy, spin, trainingLimit;
};
extern const GolferRow kGolfers[13];
extern const char* const kGolferNames[CNT_LANG][13];
extern const char* const kCaddieNames[CNT_LANG][4];

struct ItemRow {
    const char* rsrc;
    uint32_t flags;
    uint32_t value;
};
extern const ItemRow kClubs[5];
extern const ItemRow kBalls[5];
extern const ItemRow kConsumables[3];
extern const char* const kClubRsrcs[5];
extern const char* const kBallRsrcs[5];
extern const char* const kConsumableRsrcs[3];
// Names of each kind plus, for clubs and balls, the "next" placeholder after the catalogue.
extern const char* const kClubNames[CNT_LANG][6];
extern const char* const kBallNames[CNT_LANG][6];
extern const char* const kConsumableNames[CNT_LANG][3];

// Attendance (entries 0..27) and invitation (28, 29) rewards; counts held scrambled.
struct RewardRow {
    int8_t kind;
    uint8_t id;
    int32_t countStored;
};
extern const RewardRow kAttendance[30];

// Trophies: 15 rows of icon, check kind, earn kind, condition type, condition value, reward kind,
// reward amount (scrambled).
struct TrophyRow {
    int icon, chkType, getType, missionType, missionValue, rewardType, rewardStored;
};
extern const TrophyRow kTrophies[15];
extern const char* const kTrophyRewardFormat[CNT_LANG][3];

// Mission texts: title and description per course and mission.
extern const char* const kMissionTitles[CNT_LANG][5][20];
extern const char* const kMissionContents[CNT_LANG][5][20];
extern const char* const kMissionFailRsn[CNT_LANG];
extern const char* const kMissionSubFailRsn[CNT_LANG];

}  // namespace DataTables

namespace MissionTables {
// Copied into a writable image on first use; computed star thresholds are stored there.
extern const MISSION_DATA_ kMissions[5][20];
extern const MISSION_DATA_ kNoMission;
extern const int kStarPass[5];
extern const RWD_ITEM_ kFieldClear[5][6];
extern const MISSION_MATCH_DATA_ kMatches[11];
}  // namespace MissionTables
