#pragma once
// The fixed mission table: 5 courses × 20 records, each course ended by a record of type -1;
// 18 regular missions (0..17) and a final challenge (18) per course. Also the course tables
// (stars needed for the final challenge, course-clear gifts), the computer-opponent records of
// match missions, and the mission texts.

#include <cstdint>

class GameData;

// Mission types (`MISSION_DATA_::type`): what a mission judges besides its score condition and
// sub-conditions.
enum MissionType : int {
    MISSION_LONGEST_SHOT = 0,  // the last flight distance reaches the target
    MISSION_HOLE_OUT = 1,      // holed, or within the parameter's distance of the cup
    MISSION_PUTT_OUT = 2,      // as 1, starting on the green
    MISSION_TIME_LIMIT = 3,    // holed within the target's seconds
    MISSION_HIT_OBJECTS = 4,   // holed with enough hits on the target's objects
    MISSION_KO_OBJECTS = 5,    // holed with enough of the target's objects knocked out
    MISSION_COURSE_SCORE = 6,  // the course score at each hole end
    MISSION_SUB_ONLY_A = 8,    // only the sub-conditions judge
    MISSION_SUB_ONLY_B = 9,
    MISSION_NO_PUTT = 10,           // holing with the putter fails
    MISSION_ONE_CLUB = 11,          // the target's club for every shot off the green
    MISSION_LAND_ON = 12,           // the ball must land on the target's ground
    MISSION_NO_LAND_ON = 13,        // the ball must not land on the target's ground
    MISSION_NO_SPIN = 14,           // no spin window
    MISSION_BOSS = 15,              // knock the boss out before holing
    MISSION_NO_ITEMS = 16,          // the parameter's instant items are hidden
    MISSION_LENT_EQUIPMENT = 17,    // played with the mission's own equipment
    MISSION_ONE_CLUB_NO_PUTT = 18,  // as 11, and holing with the putter fails
    MISSION_HIT_NO_LAND_ON = 19,    // hit the target's objects, then 13
    MISSION_DRIVE_DISTANCE = 20,    // the first shot's distance; par-3 holes skipped
    MISSION_ALTERNATE_SCORE = 21,   // the score limit alternates between holes
    MISSION_FREE_POWER_DRINK = 22,  // the power drink may be free
    MISSION_SCORE_ONLY = 23,        // from here on only the score and sub-conditions judge
};

// One mission record. Field order is the table's.
struct MISSION_DATA_ {
    int8_t type;      // -1 ends the course (or: no mission)
    int8_t subKind0;  // first sub-condition kind, negative = none
    int8_t subKind1;  // second sub-condition kind, negative = none
    int32_t target;   // shared with the first sub-condition; field-object kind for types 4, 5, 15
    int32_t param;    // shared with the first sub-condition
    int32_t target2;  // second sub-condition
    int32_t param2;
    int8_t scoreCond;   // highest hole score, or '`', 'a', 'b', 'c', 'd'
    uint8_t holeCount;  // 0 = the mission's own single hole
    uint64_t seed;      // hole plan; low 32 bits scale computed star thresholds
    int8_t rwdKind;     // reward kind (0 dia, 1 coins, 2 tickets, ..., 6 + k item kind k)
    uint8_t rwdID;
    int32_t rwdValueStored;  // scrambled; read it through MissionData::getRWDValue
    int8_t starKind;         // which value rates the stars
    int32_t star1;           // 9999 in most records; unused by the rating
    int32_t star2;
    int32_t star3;
    int32_t objectSet;  // bit k = field-object kind k present
    int32_t reserved;
};

// Computer opponent of a match mission (all signed bytes).
struct MISSION_MATCH_PLAYER_ {
    int8_t golferID;  // above 12: a copy of the player's golfer
    int8_t minLevel;
    int8_t levelLimit;
    int8_t caddieID;  // negative: random
    int8_t clubID;    // negative: random
    int8_t ballID;    // negative: random
};

struct MISSION_MATCH_DATA_ {
    int8_t cntPlayer;  // 1..3 computer opponents
    int8_t passPlace;  // the player must finish within this many places
    int8_t shareOK;    // 1: a shared place still counts
    MISSION_MATCH_PLAYER_ players[3];
};
static_assert(sizeof(MISSION_MATCH_DATA_) == 21, "match records are 21 signed bytes");

struct RWD_ITEM_ {
    int kind;
    int id;
    int count;
};

class MissionData {
  public:
    static constexpr int CNT_FIELD = 5;
    static constexpr int CNT_SLOT = 20;
    static constexpr int CNT_MATCH = 11;

    // The record of `mission` on `course`; the no-mission record (type -1) for (-1, -1) and for
    // anything out of range. Computed star thresholds are filled in on the first read.
    static const MISSION_DATA_* getMISSION_DATA(int course, int mission);
    static int getMissionType(int course, int mission);
    // Index of the last record before the end mark (18 for every course); 0 for bad courses.
    static int getCntMission(int course);
    static int getCntMissionStarAll(int course) { return getCntMission(course) * 3; }
    // Computes the per-course mission counts (done on first use anyway).
    static void setCntMissionAll();
    static int getCntStarPassField(int course);
    // The field-object kind for types 4, 5 and 15, else -1.
    static int getFieldObject(int course, int mission);
    // Bit `kind` of the object set; kind -1: any bit.
    static bool isFieldObject(int course, int mission, int kind);
    static bool isFieldObjectMission(int course, int mission, int kind = -1) {
        return isFieldObject(course, mission, kind);
    }
    // Texts in the current language; "" when missing.
    static const char* getTitle(int course, int mission);
    static const char* getTitle(int course, int mission, int lang);
    static const char* getContents(int course, int mission);
    static const char* getContents(int course, int mission, int lang);
    static const char* getMissionFailRsn(const MISSION_DATA_* record, int reason, int failValue);
    static const char* getMissionSubFailRsn(const MISSION_DATA_* record, int reason, int failValue);
    // The plain reward amount of a record (0 for null).
    static int getRWDValue(const MISSION_DATA_* record);
    // Sends the course-clear gifts as mails of type 12 (value: the course); returns how many.
    static int rwdItemFieldClear(int course, GameData* gameData);
    // The gifts of a course: up to 5 entries, ended by kind -1; null for bad courses.
    static const RWD_ITEM_* getRwdItemFieldClear(int course);
    // Match record of a match mission (types 8 and 9: the record's target); null otherwise.
    static const MISSION_MATCH_DATA_* getMISSION_MATCH_DATA_(int course, int mission);
    static const MISSION_MATCH_PLAYER_* getMISSION_MATCH_PLAYER_(int course, int mission, int k);
    static const MISSION_MATCH_DATA_* getMatchRecord(int index);
};
