// The mission table, course tables and match records.
//
// Courses 1-4 follow course 0's plan: a long drive to open, a mix of stroke limits, putting,
// accuracy and approach challenges with field objects, two matches against computer golfers,
// and a final challenge; every target tightens course by course. Most stages rate their stars
// by time, a few by shots; the match-play finals of courses 1 and 4 by holes won.

#include "data/DataTables.h"
#include "data/MissionData.h"
#include "data/Scramble.h"

namespace MissionTables {

namespace {

// Fills sub0 and sub1 where a row has no sub type. It can't be 0, because 0 is a real sub type
// that many type 23 rows use.
constexpr int8_t NONE = -1;
// Reward kinds for the rwdKind column and for kFieldClear. The id beside the kind varies only for
// BALL and CONS; DIA, COIN and TICKET entries carry id 0. Since DIA is 0, an absent reward has to
// be written as -1.
constexpr int8_t DIA = 0, COIN = 1, TICKET = 2, BALL = 7, CONS = 8;
constexpr int32_t CMP = 0;     // star thresholds computed on the first read
// Holds the place of s1 in rows of star kinds 6, 7 and 8, so that s2 and s3 keep their positions:
// in NO1, 7, 5 the real thresholds are 7 and 5.
constexpr int32_t NO1 = 9999;  // first threshold, unused by the rating

// Packs two bounds into the one target field, lo in the low byte and hi above it. range(95, 105)
// gives 95 + 105 * 256 = 26975; 26975 % 256 is 95 again and 26975 / 256 is 105. lo must stay
// within 0 to 255, or it would spill into hi.
constexpr int32_t range(int lo, int hi) {
    return lo + hi * 256;
}

// Builds one row from the fields that vary, in the order MISSION_DATA_ holds them. Most arguments
// are plain ints, so two swapped numbers still compile. Being constexpr, it lets the table be
// built at compile time, independent of the initialisation order of other files. rwdValue is given
// plain but stored permuted: 2 becomes 8 and 100 becomes 145, and a reader has to apply
// Scramble::value again to get the amount.
constexpr MISSION_DATA_ M(int type, int sub0, int sub1, int32_t target, int32_t param, int32_t target2,
                          int holes, uint64_t seed, int rwdKind, int rwdID, int32_t rwdValue, int starKind,
                          int32_t s1, int32_t s2, int32_t s3, int32_t objects) {
    // The casts are required, as brace initialisation rejects narrowing an int parameter. They
    // also hide a number that does not fit, so types, subs and kinds must stay within -128 to 127,
    // holes and reward ids within 0 to 255.
    return MISSION_DATA_{static_cast<int8_t>(type),
                         static_cast<int8_t>(sub0),
                         static_cast<int8_t>(sub1),
                         target,
                         param,
                         target2,
                         0,
                         'c',
                         static_cast<uint8_t>(holes),
                         seed,
                         static_cast<int8_t>(rwdKind),
                         static_cast<uint8_t>(rwdID),
                         Scramble::value(rwdValue),
                         static_cast<int8_t>(starKind),
                         s1,
                         s2,
                         s3,
                         objects,
                         0};
}

// Closes each course's list, recognisable by type -1, which no M row uses. The reward value needs
// no scrambling here, because 0 permutes to 0. A field added to MISSION_DATA_ has to be placed
// both here and in M.
constexpr MISSION_DATA_ END = MISSION_DATA_{-1, -1, -1, 0, 0, 0, 0, 'c', 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

// Indexed by course, then mission. 19 missions and END fill the 20 places, so one more mission
// needs a larger second dimension, with END still last. The objects column is a mask in which bit
// k stands for object kind k: 0x2b is 0x20 + 0x8 + 0x2 + 0x1, so kinds 5, 3, 1 and 0. From s2 to
// s3 the thresholds rise for star kind 0 and 7 and fall for 6 and 8; star kind 2 rows leave all
// three to CMP.
const MISSION_DATA_ kMissions[5][20] = {
    // Course 0
    {
        M(23, 2, NONE, 100, 0, 0, 0, 4, TICKET, 0, 2, 0, 100, 120, 140, 0),
        M(23, 0, NONE, 10, 0, 0, 0, 4, COIN, 0, 100, 8, NO1, 7, 5, 0),
        M(23, 3, NONE, 3, 0, 0, 0, 5, COIN, 0, 100, 2, CMP, CMP, CMP, 0x3),
        M(23, 4, NONE, 80, 0, 0, 0, 4, BALL, 1, 3, 2, CMP, CMP, CMP, 0x9),
        M(23, 0, NONE, 8, 0, 0, 0, 3, COIN, 0, 150, 8, NO1, 7, 5, 0x3),
        M(4, NONE, NONE, 0, 1, 0, 0, 4, COIN, 0, 150, 2, CMP, CMP, CMP, 0x3),
        M(23, 0, NONE, 6, 0, 0, 0, 3, DIA, 0, 2, 8, NO1, 5, 4, 0x1),
        M(23, 8, NONE, 10, 0, 0, 0, 5, COIN, 0, 200, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 2, 0, 0, 0, 4, TICKET, 0, 2, 2, CMP, CMP, CMP, 0xb),
        M(23, 0, NONE, 5, 0, 0, 0, 5, COIN, 0, 200, 2, CMP, CMP, CMP, 0),
        M(12, NONE, NONE, 8, 3, 0, 0, 4, COIN, 0, 250, 8, NO1, 6, 5, 0),
        M(22, NONE, 9, 99, 256, 1, 0, 3, CONS, 1, 2, 2, CMP, CMP, CMP, 0),
        M(16, NONE, NONE, 0, 255, 0, 0, 4, COIN, 0, 250, 2, CMP, CMP, CMP, 0x2),
        M(23, 7, 0, range(95, 105), 1, 6, 0, 4, DIA, 0, 3, 8, NO1, 5, 4, 0x2),
        M(23, 0, NONE, 7, 0, 0, 0, 4, TICKET, 0, 3, 8, NO1, 5, 4, 0xb),
        M(4, NONE, NONE, 3, 1, 0, 0, 3, COIN, 0, 300, 2, CMP, CMP, CMP, 0x9),
        M(23, 0, NONE, 4, 0, 0, 0, 4, TICKET, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 5, DIA, 0, 3, 2, CMP, CMP, CMP, 0),
        M(15, NONE, NONE, 9, 20, 0, 1, 4, COIN, 0, 1000, 8, NO1, 16, 12, 0x5),
        END,
    },
    // Course 1: longer drives, the vampire (kind 5) joins the objects.
    {
        M(23, 2, NONE, 115, 0, 0, 0, 4, TICKET, 0, 2, 0, 115, 135, 155, 0),
        M(23, 0, NONE, 9, 0, 0, 0, 4, COIN, 0, 150, 8, NO1, 6, 5, 0),
        M(23, 3, NONE, 3, 0, 0, 0, 5, COIN, 0, 150, 2, CMP, CMP, CMP, 0x21),
        M(23, 4, NONE, 85, 0, 0, 0, 4, CONS, 0, 2, 2, CMP, CMP, CMP, 0x9),
        M(23, 0, NONE, 7, 0, 0, 0, 3, COIN, 0, 200, 2, CMP, CMP, CMP, 0),
        M(8, NONE, NONE, 0, 0, 0, 0, 4, DIA, 0, 2, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 6, 0, 0, 0, 3, DIA, 0, 2, 2, CMP, CMP, CMP, 0x21),
        M(23, 8, NONE, 8, 0, 0, 0, 5, CONS, 0, 2, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 2, 0, 0, 0, 4, TICKET, 0, 2, 2, CMP, CMP, CMP, 0x2b),
        M(4, NONE, NONE, 5, 2, 0, 0, 4, COIN, 0, 250, 2, CMP, CMP, CMP, 0x23),
        M(23, 0, NONE, 5, 0, 0, 0, 5, CONS, 1, 2, 2, CMP, CMP, CMP, 0),
        M(23, 9, NONE, 2, 0, 0, 0, 3, CONS, 1, 2, 2, CMP, CMP, CMP, 0),
        M(8, NONE, NONE, 3, 0, 0, 0, 4, COIN, 0, 300, 2, CMP, CMP, CMP, 0),
        M(23, 7, 0, range(90, 110), 2, 5, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0x22),
        M(23, 0, NONE, 6, 0, 0, 0, 4, TICKET, 0, 3, 8, NO1, 5, 4, 0x2b),
        M(23, 1, NONE, 130, 0, 0, 0, 3, COIN, 0, 300, 2, CMP, CMP, CMP, 0x29),
        M(23, 0, NONE, 4, 0, 0, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 5, DIA, 0, 3, 2, CMP, CMP, CMP, 0x20),
        M(9, NONE, NONE, 1, 0, 0, 9, 2, COIN, 0, 1500, 7, NO1, 5, 7, 0),
        END,
    },
    // Course 2: tighter stroke limits, the samurai (kind 6).
    {
        M(23, 2, NONE, 130, 0, 0, 0, 4, TICKET, 0, 2, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 8, 0, 0, 0, 4, COIN, 0, 200, 8, NO1, 6, 5, 0),
        M(23, 3, NONE, 2, 0, 0, 0, 5, COIN, 0, 200, 2, CMP, CMP, CMP, 0x41),
        M(23, 4, NONE, 90, 0, 0, 0, 4, CONS, 0, 2, 2, CMP, CMP, CMP, 0x9),
        M(13, NONE, NONE, 0x28, -1, 0, 0, 3, COIN, 0, 250, 2, CMP, CMP, CMP, 0),
        M(9, NONE, NONE, 4, 0, 0, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 5, 0, 0, 0, 3, DIA, 0, 2, 2, CMP, CMP, CMP, 0x41),
        M(23, 8, NONE, 6, 0, 0, 0, 5, CONS, 2, 2, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 2, 0, 0, 0, 4, TICKET, 0, 2, 2, CMP, CMP, CMP, 0x4b),
        M(4, NONE, NONE, 6, 2, 0, 0, 4, COIN, 0, 300, 2, CMP, CMP, CMP, 0x45),
        M(23, 0, NONE, 4, 0, 0, 0, 5, CONS, 0, 2, 2, CMP, CMP, CMP, 0),
        M(22, NONE, 9, 99, 256, 1, 0, 3, CONS, 2, 2, 2, CMP, CMP, CMP, 0),
        M(8, NONE, NONE, 6, 0, 0, 0, 4, COIN, 0, 350, 2, CMP, CMP, CMP, 0),
        M(23, 7, 0, range(95, 105), 2, 5, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0x42),
        M(23, 0, NONE, 5, 0, 0, 0, 4, TICKET, 0, 3, 8, NO1, 4, 3, 0x4b),
        M(23, 1, NONE, 150, 0, 0, 0, 3, COIN, 0, 350, 2, CMP, CMP, CMP, 0x49),
        M(23, 0, NONE, 4, 0, 0, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 5, DIA, 0, 4, 2, CMP, CMP, CMP, 0x40),
        M(8, NONE, NONE, 7, 0, 0, 9, 2, COIN, 0, 2000, 6, NO1, -2, -4, 0),
        END,
    },
    // Course 3: accuracy ranges narrow, the footballer (kind 7).
    {
        M(23, 2, NONE, 145, 0, 0, 0, 4, TICKET, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 8, 0, 0, 0, 4, COIN, 0, 250, 8, NO1, 5, 4, 0x1),
        M(23, 3, NONE, 2, 0, 0, 0, 5, COIN, 0, 250, 2, CMP, CMP, CMP, 0x83),
        M(23, 4, NONE, 92, 0, 0, 0, 4, CONS, 0, 3, 2, CMP, CMP, CMP, 0x9),
        M(14, 0, NONE, 5, 0, 0, 0, 3, COIN, 0, 300, 2, CMP, CMP, CMP, 0),
        M(9, NONE, NONE, 8, 0, 0, 0, 4, DIA, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 5, 0, 0, 0, 3, DIA, 0, 3, 2, CMP, CMP, CMP, 0x83),
        M(23, 8, NONE, 5, 0, 0, 0, 5, CONS, 1, 2, 2, CMP, CMP, CMP, 0),
        M(17, 0, NONE, 5, 0, 0, 0, 4, TICKET, 0, 3, 2, CMP, CMP, CMP, 0),
        M(4, NONE, NONE, 7, 2, 0, 0, 4, COIN, 0, 350, 2, CMP, CMP, CMP, 0x89),
        M(23, 0, NONE, 4, 0, 0, 0, 5, COIN, 0, 350, 2, CMP, CMP, CMP, 0x1),
        M(23, 9, NONE, 2, 0, 0, 0, 3, CONS, 1, 3, 2, CMP, CMP, CMP, 0x5),
        M(8, NONE, NONE, 9, 0, 0, 0, 4, COIN, 0, 400, 2, CMP, CMP, CMP, 0),
        M(23, 7, 0, range(97, 103), 2, 4, 0, 4, DIA, 0, 4, 2, CMP, CMP, CMP, 0x82),
        M(23, 0, NONE, 4, 0, 0, 0, 4, TICKET, 0, 3, 8, NO1, 4, 3, 0x8b),
        M(23, 1, NONE, 165, 0, 0, 0, 3, COIN, 0, 400, 2, CMP, CMP, CMP, 0x89),
        M(23, 0, NONE, 3, 0, 0, 0, 4, BALL, 2, 1, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 5, DIA, 0, 4, 2, CMP, CMP, CMP, 0x83),
        M(21, NONE, NONE, 0, 1, 0, 9, 2, COIN, 0, 2500, 2, CMP, CMP, CMP, 0),
        END,
    },
    // Course 4: the hardest limits, the polar bear (kind 8).
    {
        M(23, 2, NONE, 160, 0, 0, 0, 4, TICKET, 0, 3, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 8, 0, 0, 0, 4, COIN, 0, 300, 8, NO1, 5, 4, 0x101),
        M(23, 3, NONE, 2, 0, 0, 0, 5, COIN, 0, 300, 2, CMP, CMP, CMP, 0x103),
        M(23, 4, NONE, 95, 0, 0, 0, 4, CONS, 0, 3, 2, CMP, CMP, CMP, 0x9),
        M(16, 0, NONE, 5, 7, 0, 0, 3, COIN, 0, 350, 2, CMP, CMP, CMP, 0x2),
        M(8, NONE, NONE, 5, 0, 0, 0, 4, DIA, 0, 4, 2, CMP, CMP, CMP, 0),
        M(23, 0, NONE, 4, 0, 0, 0, 3, DIA, 0, 3, 2, CMP, CMP, CMP, 0x101),
        M(23, 8, NONE, 4, 0, 0, 0, 5, CONS, 2, 2, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 4, TICKET, 0, 3, 2, CMP, CMP, CMP, 0x10b),
        M(23, 0, NONE, 4, 0, 0, 0, 4, COIN, 0, 400, 2, CMP, CMP, CMP, 0x101),
        M(4, NONE, NONE, 8, 3, 0, 0, 4, COIN, 0, 400, 2, CMP, CMP, CMP, 0x109),
        M(23, 0, NONE, 4, 0, 0, 0, 5, CONS, 1, 3, 2, CMP, CMP, CMP, 0x1),
        M(9, NONE, NONE, 10, 0, 0, 0, 4, COIN, 0, 450, 2, CMP, CMP, CMP, 0),
        M(23, 7, 0, range(98, 102), 2, 4, 0, 4, DIA, 0, 5, 2, CMP, CMP, CMP, 0x102),
        M(23, 0, NONE, 4, 0, 0, 0, 4, TICKET, 0, 4, 2, CMP, CMP, CMP, 0x10b),
        M(23, 1, NONE, 180, 0, 0, 0, 3, COIN, 0, 450, 2, CMP, CMP, CMP, 0x109),
        M(23, 0, NONE, 3, 0, 0, 0, 4, TICKET, 0, 5, 2, CMP, CMP, CMP, 0),
        M(23, 3, NONE, 1, 0, 0, 0, 5, DIA, 0, 5, 2, CMP, CMP, CMP, 0x10b),
        M(9, NONE, NONE, 2, 0, 0, 9, 2, COIN, 0, 3000, 7, NO1, 5, 7, 0),
        END,
    },
};

// Has the same content as END, which the unnamed namespace keeps local to this file, so one test
// for type -1 recognises both.
const MISSION_DATA_ kNoMission = END;

// One value per course. 19 missions with three thresholds each give at most 57 stars, so a value
// above 57 could not be reached within one course.
const int kStarPass[5] = {27, 30, 35, 40, 45};

// Up to six rewards per course as kind, id and amount, closed by kind -1. Course 0 lists three;
// the other courses start with the closing entry and so grant nothing. Amounts are written here
// without the Scramble::value step that M applies.
const RWD_ITEM_ kFieldClear[5][6] = {
    {{CONS, 1, 5}, {CONS, 0, 5}, {COIN, 0, 1000}, {-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
    {{-1, 0, 0}},
};

// The targets of the type 8 and type 9 missions run through 0 to 10, each used once, matching the
// indexes of this table: the final of course 1 has target 1, that of course 4 target 2. Inserting
// or reordering records would therefore shift the pairing with kMissions. The first number of a
// record equals the count of filled entries in its array of three, 2 for records 3 and 5 and 1 for
// the rest, so both have to change together.
const MISSION_MATCH_DATA_ kMatches[11] = {
    {1, 1, 0, {{2, 60, 60, 0, 0, 1}, {}, {}}},
    {1, 1, 0, {{4, 70, 70, 0, 3, 1}, {}, {}}},
    {1, 1, 0, {{10, 100, 100, 2, 4, 3}, {}, {}}},
    {2, 2, 1, {{-1, 60, 60, -1, -1, -1}, {-1, 70, 70, -1, -1, -1}, {}}},
    {1, 1, 0, {{7, 70, 70, -1, -1, -1}, {}, {}}},
    {2, 1, 1, {{-1, 80, 80, -1, -1, -1}, {-1, 80, 80, -1, -1, -1}, {}}},
    {1, 1, 0, {{13, 80, 80, -1, -1, -1}, {}, {}}},
    {1, 1, 0, {{8, 80, 80, -1, -1, -1}, {}, {}}},
    {1, 1, 0, {{6, 80, 80, -1, -1, -1}, {}, {}}},
    {1, 1, 0, {{12, 80, 80, -1, -1, -1}, {}, {}}},
    {1, 1, 0, {{11, 90, 90, 3, 4, 3}, {}, {}}},
};

}  // namespace MissionTables
