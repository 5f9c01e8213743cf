/*
 * Serves mission records, texts, star requirements, match data and rewards by course and mission.
 * Records are copied from MissionTables into sTable on first use, because getMISSION_DATA fills in
 * missing star thresholds there the first time a record is asked for. Code that needs a record
 * should go through getMISSION_DATA so that it sees the completed values. Mission counts are
 * cached separately and come straight from the source table.
 */
#include "data/MissionData.h"

#include "data/DataTables.h"
#include "data/GameData.h"
#include "data/TextTables.h"

namespace {

MISSION_DATA_ sTable[MissionData::CNT_FIELD][MissionData::CNT_SLOT];
bool sRead[MissionData::CNT_FIELD][MissionData::CNT_SLOT];
bool sTableReady = false;
int sCntMission[MissionData::CNT_FIELD];
bool sCountsReady = false;
// Returned for slots out of range, so getMISSION_DATA never gives null and getMissionType can
// dereference without a test.
MISSION_DATA_ sNoMission;

void prepareTable() {
    if (sTableReady) return;
    for (int c = 0; c < MissionData::CNT_FIELD; ++c)
        for (int m = 0; m < MissionData::CNT_SLOT; ++m) {
            sTable[c][m] = MissionTables::kMissions[c][m];
            sRead[c][m] = false;
        }
    sNoMission = MissionTables::kNoMission;
    sTableReady = true;
}

bool validSlot(int course, int mission) {
    return course >= 0 && course < MissionData::CNT_FIELD && mission >= 0 && mission < MissionData::CNT_SLOT;
}

}  // namespace

const MISSION_DATA_* MissionData::getMISSION_DATA(int course, int mission) {
    prepareTable();
    if (!validSlot(course, mission)) return &sNoMission;
    MISSION_DATA_& r = sTable[course][mission];
    if (!sRead[course][mission]) {
        sRead[course][mission] = true;
        // Only records of star kind 2 with a zero first threshold are completed. When the low 32
        // bits of the seed are 100, course 2 has factors 24 and 19, giving 2400 and 1900; from
        // course 5 on the factors stay at their floors of 15 and 10.
        if (r.starKind == 2 && r.star1 == 0) {
            const long long d = static_cast<long long>(r.seed & 0xFFFFFFFFull);
            const int a = 30 - 3 * course, b = 25 - 3 * course;
            r.star1 = 9999;
            r.star2 = static_cast<int32_t>((a > 15 ? a : 15) * d);
            r.star3 = static_cast<int32_t>((b > 10 ? b : 10) * d);
        }
    }
    return &r;
}

int MissionData::getMissionType(int course, int mission) {
    return getMISSION_DATA(course, mission)->type;
}

// A course with records 0 to 9 followed by the end mark stores 9, not 10, so a loop over its
// missions has to include the returned index; a course without records stores -1.
void MissionData::setCntMissionAll() {
    for (int c = 0; c < CNT_FIELD; ++c) {
        int n = 0;
        while (n < CNT_SLOT && MissionTables::kMissions[c][n].type != -1) ++n;
        sCntMission[c] = n - 1;  // index of the last record before the end mark
    }
    sCountsReady = true;
}

int MissionData::getCntMission(int course) {
    if (course < 0 || course >= CNT_FIELD) return 0;
    if (!sCountsReady) setCntMissionAll();
    return sCntMission[course];
}

int MissionData::getCntStarPassField(int course) {
    return (course >= 0 && course < CNT_FIELD) ? MissionTables::kStarPass[course] : 0;
}

int MissionData::getFieldObject(int course, int mission) {
    const MISSION_DATA_* r = getMISSION_DATA(course, mission);
    // target is read as a field object only for these types; for types 8 and 9
    // getMISSION_MATCH_DATA_ uses it as a match index.
    return (r->type == 4 || r->type == 5 || r->type == 15) ? r->target : -1;
}

bool MissionData::isFieldObject(int course, int mission, int kind) {
    if (!validSlot(course, mission)) return false;
    const MISSION_DATA_* r = getMISSION_DATA(course, mission);
    // A negative kind asks whether the mission has objects at all. Otherwise objectSet is a bit
    // mask: 5 contains kinds 0 and 2, but not 1.
    if (kind < 0) return r->objectSet != 0;
    if (kind >= 31) return false;
    return (r->objectSet >> kind) & 1;
}

const char* MissionData::getTitle(int course, int mission) {
    return getTitle(course, mission, TextTables::getLanguage());
}
const char* MissionData::getTitle(int course, int mission, int lang) {
    if (!validSlot(course, mission)) return "";
    const char* t = DataTables::kMissionTitles[DataTables::lang(lang)][course][mission];
    return t ? t : "";
}

const char* MissionData::getContents(int course, int mission) {
    return getContents(course, mission, TextTables::getLanguage());
}
const char* MissionData::getContents(int course, int mission, int lang) {
    if (!validSlot(course, mission)) return "";
    const char* t = DataTables::kMissionContents[DataTables::lang(lang)][course][mission];
    return t ? t : "";
}

// The record and both numbers are ignored; the text depends on the language alone.
const char* MissionData::getMissionFailRsn(const MISSION_DATA_*, int, int) {
    return DataTables::kMissionFailRsn[DataTables::lang(TextTables::getLanguage())];
}

const char* MissionData::getMissionSubFailRsn(const MISSION_DATA_*, int, int) {
    return DataTables::kMissionSubFailRsn[DataTables::lang(TextTables::getLanguage())];
}

int MissionData::getRWDValue(const MISSION_DATA_* record) {
    return record ? Scramble::value(record->rwdValueStored) : 0;
}

const RWD_ITEM_* MissionData::getRwdItemFieldClear(int course) {
    return (course >= 0 && course < CNT_FIELD) ? MissionTables::kFieldClear[course] : nullptr;
}

int MissionData::rwdItemFieldClear(int course, GameData* gameData) {
    const RWD_ITEM_* gifts = getRwdItemFieldClear(course);
    if (!gifts || !gameData) return 0;
    int n = 0;
    // A gift list ends at kind -1 or after five entries. Only gifts for which addMail returns true
    // are counted, so the result can be lower than the list's length.
    for (int i = 0; i < 5 && gifts[i].kind != -1; ++i) {
        if (gameData->addMail(12, gifts[i].kind, gifts[i].id, gifts[i].count, course)) ++n;
    }
    return n;
}

const MISSION_MATCH_DATA_* MissionData::getMatchRecord(int index) {
    return (index >= 0 && index < CNT_MATCH) ? &MissionTables::kMatches[index] : nullptr;
}

// Null means that the slot is invalid, the type is neither 8 nor 9, or target lies outside the
// match table; getMISSION_MATCH_PLAYER_ passes that null on.
const MISSION_MATCH_DATA_* MissionData::getMISSION_MATCH_DATA_(int course, int mission) {
    if (!validSlot(course, mission)) return nullptr;
    const MISSION_DATA_* r = getMISSION_DATA(course, mission);
    if (r->type != 8 && r->type != 9) return nullptr;
    return getMatchRecord(r->target);
}

const MISSION_MATCH_PLAYER_* MissionData::getMISSION_MATCH_PLAYER_(int course, int mission, int k) {
    const MISSION_MATCH_DATA_* m = getMISSION_MATCH_DATA_(course, mission);
    if (!m || k < 0 || k >= 3) return nullptr;
    return &m->players[k];
}
