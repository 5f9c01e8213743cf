// The course tables: piece names by code, pars and layout rows (codes left to right, ended by
// the first 0), cup positions and hazard drop offsets of each theme, and the course names.
#include "field/Field.h"
#include "field/FieldCemetery.h"
#include "field/FieldCity.h"
#include "field/FieldForest.h"
#include "field/FieldIce.h"
#include "field/FieldThemePark.h"

namespace {

// Forest
const char* const kForestNames[27] = {
    nullptr,         "fairway00",     "fairway01",    "fairway02", "fairway03", "fairway04_0",
    "fairway04_1",   "rough00",       "rough01",      "rough02",   "bunker00",  "bunker01",
    "bunker02",      "bunker03_0",    "bunker03_1",   "hazard00",  "hazard01",  "ob00",
    "ob01",          "green00",       "green01",      "green02",   "green03",   "green00_hole1",
    "green01_hole1", "green02_hole1", "green03_hole1"};
// Twenty pars stand against nineteen layout rows. getParCnt checks the index against parCount
// alone, so hole 19 gives the closing 0, the same answer as an index out of range. Hole 18 has a
// par and a row, but getSpecifiedParHole stops at 17 and can't return it.
const int kForestPar[20] = {4, 4, 5, 4, 3, 4, 3, 5, 4, 5, 4, 3, 4, 4, 4, 3, 4, 5, 5, 0};
// Each number indexes kForestNames, so a name inserted in the middle shifts the meaning of every
// later code in the rows, the cup table and the theme's ranges. Split pieces take two codes in
// order, 5 then 6 and 13 then 14, because a code lays one piece only. Each row has exactly one cup
// green, a code from 23 to 26. Columns left out are zero by the language's rules, and buildHole
// stops at the first 0, so a 0 can't serve as a gap inside a row.
const int kForestLayout[19][25] = {
    {1, 2, 7, 11, 2, 4, 16, 11, 4, 2, 11, 4, 17, 23, 17},
    {3, 13, 14, 16, 2, 1, 9, 8, 12, 4, 16, 12, 24, 5, 6},
    {1, 7, 16, 11, 4, 3, 5, 6, 7, 12, 2, 11, 3, 5, 6, 7, 12, 4, 16, 25, 12},
    {1, 5, 6, 7, 3, 4, 16, 8, 2, 16, 2, 16, 26, 11},
    {4, 2, 8, 16, 3, 26, 11},
    {2, 15, 11, 5, 6, 2, 11, 2, 16, 12, 7, 12, 23, 12},
    {4, 2, 13, 14, 16, 25, 18},
    {2, 13, 14, 7, 16, 4, 11, 5, 6, 8, 2, 1, 15, 17, 2, 13, 14, 4, 25, 18},
    {1, 7, 17, 15, 2, 16, 2, 1, 11, 17, 2, 5, 6, 11, 23, 2},
    {1, 7, 15, 11, 4, 13, 14, 16, 7, 3, 4, 11, 5, 6, 8, 17, 25, 11},
    {2, 1, 15, 7, 2, 13, 14, 2, 17, 11, 4, 11, 5, 6, 8, 16, 4, 24, 11, 15},
    {4, 13, 14, 18, 25, 17},
    {4, 2, 8, 16, 3, 2, 1, 15, 17, 5, 6, 11, 2, 26, 11},
    {3, 13, 14, 16, 2, 4, 11, 5, 6, 11, 4, 13, 14, 23, 15},
    {4, 4, 13, 14, 1, 5, 6, 15, 4, 25, 11},
    {4, 13, 14, 4, 16, 25, 17},
    {4, 11, 5, 6, 11, 4, 12, 4, 5, 6, 11, 15, 25, 13, 14},
    {2, 1, 13, 14, 2, 4, 4, 11, 15, 2, 13, 14, 13, 14, 11, 4, 18, 26, 16},
    {1, 1, 7, 4, 2, 4, 2, 5, 6, 8, 15, 2, 17, 1, 2, 1, 4, 4, 23, 5, 6},
};
// Cemetery
const char* const kCemeteryNames[30] = {
    nullptr,           "fairway00",       "fairway01",       "fairway02",     "fairway03_0",
    "fairway03_1",     "fairway03_2",     "fairway04",       "rough00",       "rough01",
    "rough02",         "bunker00",        "bunker01",        "bunker02",      "bunker03_0",
    "bunker03_1",      "hazard00",        "hazard01",        "ob00",          "ob01",
    "green00",         "green01_0",       "green01_1",       "green00_hole1", "green00_hole2",
    "green01_0_hole1", "green01_1_hole2", "green01_1_hole3", "fairway00_1",   "green"};
// Par and layout share the hole index, but the theme counts the two arrays separately. A new row
// needs a par at the same index, or getParCnt answers 0 for it.
const int kCemeteryPar[18] = {3, 4, 5, 4, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 4, 3, 5};
// Code 4 opens a long fairway, 6 continues it as often as wanted and 5 closes it: row 12 has 4, 6,
// 6, 6, 5. In the same way 21 is followed by 22, the two halves of one green. That order matters
// for more than the picture, because the cup may be passed over on 21 and then has to find its
// place on 22.
const int kCemeteryLayout[18][25] = {
    {1, 1, 17, 11, 9, 1, 20},
    {2, 1, 1, 9, 1, 3, 11, 8, 17, 11, 20, 19},
    {1, 1, 13, 10, 17, 4, 6, 5, 10, 11, 8, 1, 18, 10, 20, 13},
    {1, 1, 11, 4, 5, 8, 4, 5, 13, 7, 16, 20},
    {1, 10, 4, 5, 8, 16, 17, 13, 3, 21, 22, 19},
    {1, 8, 7, 13, 1, 1, 3, 16, 10, 19, 20, 11},
    {1, 1, 4, 5, 17, 20, 18},
    {1, 8, 3, 16, 1, 11, 4, 6, 6, 5, 20, 19},
    {1, 1, 13, 8, 1, 4, 5, 16, 19, 11, 10, 1, 17, 13, 20, 19},
    {1, 16, 10, 7, 1, 11, 4, 5, 17, 13, 21, 22},
    {1, 1, 3, 11, 10, 20, 19},
    {1, 1, 3, 11, 1, 4, 5, 16, 9, 16, 20, 18},
    {1, 1, 4, 5, 1, 4, 6, 6, 6, 5, 11, 10, 18, 1, 21, 22},
    {1, 1, 16, 4, 5, 10, 16, 13, 16, 3, 20, 18},
    {1, 9, 13, 9, 1, 16, 3, 17, 4, 5, 21, 22},
    {1, 18, 9, 10, 1, 16, 3, 16, 18, 11, 21, 22},
    {1, 4, 5, 19, 20, 18},
    {1, 1, 4, 5, 11, 4, 5, 17, 16, 11, 8, 18, 13, 1, 21, 22},
};
// ThemePark
const char* const kThemeParkNames[40] = {
    nullptr,         "fairway00",     "fairway01",       "fairway02",       "fairway03",
    "fairway04",     "fairway05",     "fairway06",       "fairway07_0",     "fairway07_1",
    "fairway08_0",   "fairway08_1",   "fairway09_0",     "fairway09_1",     "bunker00",
    "bunker01",      "fairway02",     "bunker03",        "bunker04",        "fairway05",
    "fairway06",     "bunker07_0",    "bunker07_1",      "bunker08_0",      "bunker08_1",
    "fairway09_0",   "bunker09_1",    "hazard00",        "hazard01",        "ob00",
    "ob01",          "ob02",          "green00",         "green01_0",       "green01_1",
    "green00_hole1", "green00_hole2", "green01_0_hole1", "green01_1_hole2", "green01_1_hole3"};
// Holes 2, 5, 11 and 14 are the par 3s. A search that starts at hole 3 for a par 3, not random and
// with no hazards asked for, passes 3 and 4 and returns 5.
const int kThemeParkPar[18] = {4, 4, 3, 5, 4, 3, 4, 4, 5, 4, 4, 3, 5, 4, 3, 4, 4, 5};
// Several codes share a name: 16 repeats 3, 19 repeats 6, 20 repeats 7 and 25 repeats 12. They lay
// the same picture and body, so only the number kept in mPieceCodes tells them apart. Row 3 has
// code 27 four times, so isExistHazard(3, 4) is true and isExistHazard(3, 5) is false.
const int kThemeParkLayout[18][25] = {
    {1, 4, 5, 17, 5, 3, 27, 4, 1, 18, 5, 17, 7, 32, 29},
    {17, 4, 1, 14, 1, 2, 4, 8, 9, 1, 1, 1, 7, 29, 32},
    {5, 1, 21, 22, 27, 33, 34},
    {17, 4, 27, 4, 4, 1, 1, 21, 22, 1, 7, 27, 27, 4, 7, 27, 4, 14, 33, 34},
    {1, 4, 21, 22, 3, 1, 27, 5, 21, 22, 3, 7, 32, 29},
    {5, 1, 27, 15, 23, 24, 32, 27},
    {1, 4, 5, 27, 3, 1, 27, 5, 21, 22, 4, 6, 29, 32, 29},
    {4, 2, 1, 27, 4, 2, 8, 9, 12, 13, 1, 15, 7, 27, 32},
    {17, 4, 5, 27, 4, 1, 21, 22, 5, 8, 9, 2, 4, 15, 23, 24, 27, 33, 34, 13},
    {1, 4, 7, 27, 27, 1, 3, 4, 27, 18, 21, 22, 4, 32, 29},
    {4, 1, 8, 9, 1, 2, 4, 8, 9, 29, 1, 25, 26, 32, 29},
    {5, 2, 27, 32, 2},
    {17, 4, 21, 22, 2, 1, 1, 27, 4, 12, 13, 4, 14, 8, 9, 1, 27, 33, 34, 2},
    {1, 4, 21, 22, 3, 1, 27, 5, 8, 9, 27, 7, 32, 29},
    {23, 24, 27, 32, 27},
    {1, 4, 5, 27, 3, 1, 21, 22, 4, 15, 15, 6, 29, 32},
    {4, 1, 27, 2, 14, 1, 27, 8, 9, 4, 1, 21, 22, 27, 32},
    {17, 4, 5, 15, 4, 1, 2, 23, 24, 2, 1, 4, 27, 15, 1, 5, 2, 27, 33, 34},
};
// City
const char* const kCityNames[31] = {
    nullptr,          "fairway00",     "fairway01",     "fairway02",       "fairway03_0",
    "fairway03_1",    "fairway04",     "fairway05_0",   "fairway05_1",     "rough00",
    "rough01",        "rough02",       "bunker00",      "bunker01",        "bunker02",
    "bunker03_0",     "bunker03_1",    "bunker05_0",    "bunker05_1",      "hazard00",
    "hazard00",       "ob00",          "ob00",          "green00",         "green01_0",
    "green01_1",      "green00_hole1", "green00_hole2", "green01_0_hole1", "green01_1_hole2",
    "green01_1_hole3"};
// From hole 13 on, hole 16 is the one par 3, and its row has no hazard. getSpecifiedParHole(13, 3,
// false, 1) therefore finds nothing and returns -1, a result that callers have to expect.
const int kCityPar[18] = {4, 3, 4, 5, 4, 4, 5, 4, 3, 5, 4, 4, 3, 4, 4, 4, 3, 5};
// Rows 1, 8 and 12 are identical, and so are 2 and 13; an edit to one has to be repeated by hand
// if they are to stay alike. Split pieces keep their order: 4 then 5, 7 then 8, 15 then 16, 17
// then 18, 24 then 25. Codes 19 and 20 name the same hazard, 21 and 22 the same OB piece, and the
// rows use the lower code of each pair.
const int kCityLayout[18][25] = {
    {1, 2, 1, 15, 16, 1, 17, 18, 19, 9, 10, 3, 21, 23, 19},
    {4, 5, 19, 13, 23, 21},
    {1, 15, 16, 10, 19, 11, 4, 5, 7, 8, 21, 11, 13, 24, 25},
    {17, 18, 19, 19, 10, 6, 7, 8, 21, 3, 10, 6, 19, 13, 19, 4, 5, 15, 16, 24, 25},
    {1, 10, 19, 17, 18, 7, 8, 21, 11, 13, 15, 16, 19, 23, 21},
    {1, 10, 19, 17, 18, 7, 8, 19, 7, 8, 11, 13, 21, 24, 25},
    {7, 8, 19, 3, 21, 6, 17, 18, 10, 6, 7, 8, 11, 12, 21, 4, 5, 19, 10, 23, 21},
    {1, 10, 15, 16, 19, 11, 17, 18, 19, 1, 10, 21, 24, 25, 21},
    {4, 5, 19, 13, 23, 21},
    {6, 7, 8, 3, 21, 10, 1, 13, 19, 11, 3, 21, 7, 8, 3, 19, 12, 17, 18, 19, 23},
    {19, 21, 11, 4, 5, 4, 5, 13, 21, 11, 6, 6, 17, 18, 21, 23},
    {1, 15, 16, 10, 19, 10, 1, 10, 19, 1, 21, 11, 24, 25, 13},
    {4, 5, 19, 13, 23, 21},
    {1, 15, 16, 10, 19, 11, 4, 5, 7, 8, 21, 11, 13, 24, 25},
    {1, 19, 10, 19, 10, 4, 5, 19, 7, 8, 3, 11, 21, 19, 24, 25},
    {1, 10, 19, 2, 21, 1, 13, 11, 2, 1, 4, 5, 19, 21, 23, 11},
    {4, 5, 23, 21},
    {7, 8, 19, 3, 21, 17, 18, 10, 6, 19, 7, 8, 12, 11, 11, 4, 5, 21, 10, 23, 19},
};
// Ice
const char* const kIceNames[41] = {
    nullptr,         "fairway00",     "fairway01",       "fairway02",       "fairway03",      "fairway04_0",
    "fairway04_1",   "fairway05_0",   "fairway05_1",     "rough00",         "rough01",        "rough02",
    "bunker00",      "bunker01",      "bunker02",        "bunker03",        "bunker04_0",     "bunker04_1",
    "bunker05_0",    "bunker05_1",    "hazard00",        "hazard00",        "ob00",           "ob00",
    "green00",       "green01",       "green02",         "green03",         "green04_0",      "green04_1",
    "green00_hole1", "green00_hole2", "green01_hole1",   "green01_hole2",   "green02_hole1",  "green02_hole2",
    "green03_hole1", "green03_hole2", "green04_0_hole1", "green04_1_hole2", "green04_1_hole3"};
// With one hazard asked for, a search from hole 0 for a par 4 rejects hole 0, whose row has no
// hazard code, and hole 1, a par 3, then returns hole 2.
const int kIcePar[18] = {4, 3, 4, 5, 3, 5, 4, 4, 4, 4, 5, 4, 3, 4, 4, 3, 4, 5};
// Greens 24 to 27 are whole pieces. The split green, 28 then 29, appears in row 3 only. Codes 21
// and 23 repeat the names of 20 and 22 and occur in no row.
const int kIceLayout[18][25] = {
    {2, 3, 4, 4, 9, 9, 10, 15, 22, 3, 25, 22},
    {1, 2, 16, 17, 20, 26, 20},
    {1, 2, 4, 20, 2, 3, 22, 2, 9, 10, 25, 15},
    {2, 3, 10, 15, 18, 19, 10, 9, 20, 5, 6, 22, 3, 28, 29, 12},
    {1, 2, 16, 17, 20, 1, 2, 27, 22},
    {2, 3, 4, 4, 10, 9, 18, 19, 20, 5, 6, 12, 22, 3, 24, 20},
    {2, 9, 22, 14, 22, 3, 4, 4, 20, 11, 3, 4, 24, 22},
    {2, 9, 9, 22, 3, 4, 20, 4, 22, 11, 16, 17, 27, 4},
    {2, 9, 9, 10, 4, 4, 20, 3, 12, 22, 25, 15},
    {2, 9, 12, 22, 4, 4, 20, 3, 18, 19, 25, 22},
    {2, 3, 18, 19, 20, 3, 10, 9, 3, 4, 12, 22, 3, 11, 27, 10},
    {2, 9, 22, 4, 3, 4, 4, 14, 20, 11, 3, 26, 22},
    {1, 2, 12, 22, 10, 9, 26, 20},
    {2, 9, 18, 19, 11, 10, 20, 3, 4, 4, 12, 22, 25, 11},
    {2, 20, 3, 4, 3, 11, 20, 3, 3, 15, 26, 22},
    {1, 7, 8, 11, 20, 25, 18, 19},
    {2, 18, 19, 22, 2, 10, 20, 3, 4, 11, 15, 20, 27, 20},
    {2, 20, 3, 4, 3, 10, 9, 15, 22, 9, 12, 4, 18, 19, 26, 20},
};

// Codes 23 to 26 name bodies with a hole, and this table gives them the picture of the plain
// green: code 23 shows green00.png over the body green00_hole1. Where an entry is nullptr,
// layPiece uses the piece name for the picture too. Both tables are indexed by the same code, so
// they must stay equally long and in step.
const char* const kForestPictures[27] = {nullptr, nullptr, nullptr,   nullptr,   nullptr,   nullptr,  nullptr,
                                         nullptr, nullptr, nullptr,   nullptr,   nullptr,   nullptr,  nullptr,
                                         nullptr, nullptr, nullptr,   nullptr,   nullptr,   nullptr,  nullptr,
                                         nullptr, nullptr, "green00", "green01", "green02", "green03"};
// Cup positions count from the lower left corner of the green piece: code 23 laid at cursor 1000
// puts the cup at (1276, 151). An entry with one variant repeats its values in the second place,
// which layPiece doesn't read because it then uses variant 0. The last pair holds indices into the
// cover frames.
const FIELD_CUP_ kForestCups[] = {
    {23, 1, {276.f, 276.f}, {151.f, 151.f}, {"green00_hole1", "green00_hole1"}, {0, 0}},
    {24, 1, {276.f, 276.f}, {180.f, 180.f}, {"green01_hole1", "green01_hole1"}, {1, 1}},
    {25, 1, {340.f, 340.f}, {188.f, 188.f}, {"green02_hole1", "green02_hole1"}, {2, 2}},
    {26, 1, {276.f, 276.f}, {146.f, 146.f}, {"green03_hole1", "green03_hole1"}, {3, 3}},
};
// Codes 28 and 29 both show fairway00, each over a body of its own. They lie outside the filler,
// hazard, OB and green ranges of the theme, and no layout row uses them.
const char* const kCemeteryPictures[30] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,     nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,     nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "fairway00", "fairway00"};
// A green split over 21 and 22 gets one cup between its halves. On 21 a draw decides whether the
// cup goes there; if not, cupX is still 0 and 22 takes it with one of its two variants. With even
// draws hole1 comes up half the time, hole2 and hole3 a quarter each. A row with 21 but no 22
// could end up without a cup.
const FIELD_CUP_ kCemeteryCups[] = {
    {20, 2, {186.f, 342.f}, {157.f, 157.f}, {"green00_hole1", "green00_hole2"}, {0, 1}},
    {21, 1, {261.f, 261.f}, {161.f, 161.f}, {"green01_0_hole1", "green01_0_hole1"}, {2, 2}},
    {22, 2, {20.f, 342.f}, {162.f, 159.f}, {"green01_1_hole2", "green01_1_hole3"}, {3, 4}},
};
// The body named here replaces the green's own, while the picture stays that of the piece. Variant
// 1 of code 32 thus shows green00.png over the body green00_hole2, with the cup 368 pixels from
// the left edge of the piece.
const FIELD_CUP_ kThemeParkCups[] = {
    {32, 2, {199.f, 368.f}, {161.f, 159.f}, {"green00_hole1", "green00_hole2"}, {0, 1}},
    {33, 1, {232.f, 232.f}, {162.f, 162.f}, {"green01_0_hole1", "green01_0_hole1"}, {2, 2}},
    {34, 2, {19.f, 258.f}, {158.f, 161.f}, {"green01_1_hole2", "green01_1_hole3"}, {3, 4}},
};
// Cover numbers follow the order of the cover frames: 0 and 1 for green00, 2 for green01_0, 3 and
// 4 for green01_1. In kCoverBase those are cover00, cover01, cover10, cover11 and cover12.
// Reordering the frames without changing these numbers would put the wrong cover over the cup.
const FIELD_CUP_ kCityCups[] = {
    {23, 2, {161.f, 372.f}, {156.f, 155.f}, {"green00_hole1", "green00_hole2"}, {0, 1}},
    {24, 1, {193.f, 193.f}, {153.f, 153.f}, {"green01_0_hole1", "green01_0_hole1"}, {2, 2}},
    {25, 2, {19.f, 342.f}, {155.f, 157.f}, {"green01_1_hole2", "green01_1_hole3"}, {3, 4}},
};
// Four whole greens with two cups each, plus the split one, bring the cover numbers up to 10. This
// theme therefore needs a list of at least eleven cover frames, where kCoverBase has five.
const FIELD_CUP_ kIceCups[] = {
    {24, 2, {186.f, 342.f}, {157.f, 157.f}, {"green00_hole1", "green00_hole2"}, {0, 1}},
    {25, 2, {167.f, 364.f}, {160.f, 166.f}, {"green01_hole1", "green01_hole2"}, {2, 3}},
    {26, 2, {167.f, 335.f}, {151.f, 174.f}, {"green02_hole1", "green02_hole2"}, {4, 5}},
    {27, 2, {161.f, 366.f}, {175.f, 138.f}, {"green03_hole1", "green03_hole2"}, {6, 7}},
    {28, 1, {261.f, 261.f}, {161.f, 161.f}, {"green04_0_hole1", "green04_0_hole1"}, {8, 8}},
    {29, 2, {20.f, 342.f}, {162.f, 159.f}, {"green04_1_hole2", "green04_1_hole3"}, {9, 10}},
};
}  // namespace

// The values are matched to the fields of FIELD_THEME_ by position, so a field added in the middle
// must be added to all five themes. Hazard code 15 laid at 800 records a drop at 855, code 16 one
// at 900. The green range starts at 23, which leaves out the plain greens 19 to 22. The three
// closing zeros mean no fixed cup green and no split green; buildHole then skips its mode 4 step
// to green2 and, for field 0, recognises the green through isCupGreen.
const FIELD_THEME_ FieldForest::THEME = {"b2dshape/shapes_field0.plist",
                                         kForestNames,
                                         kForestPictures,
                                         sizeof(kForestNames) / sizeof(kForestNames[0]),
                                         {15, 16},
                                         {55.f, 100.f},
                                         17,
                                         18,
                                         23,
                                         26,
                                         kForestCups,
                                         sizeof(kForestCups) / sizeof(kForestCups[0]),
                                         kForestPar,
                                         sizeof(kForestPar) / sizeof(kForestPar[0]),
                                         kForestLayout,
                                         sizeof(kForestLayout) / sizeof(kForestLayout[0]),
                                         1,
                                         3,
                                         0,
                                         0,
                                         0};

// The green range reaches 27, but the cup table lists 20 to 22 only. A code from 23 to 27 in a row
// would mark the start of the green without bringing a cup. In random holes 20 is the usual cup
// green, while mode 4 lays 21 and 22.
const FIELD_THEME_ FieldCemetery::THEME = {"b2dshape/shapes_field1.plist",
                                           kCemeteryNames,
                                           kCemeteryPictures,
                                           sizeof(kCemeteryNames) / sizeof(kCemeteryNames[0]),
                                           {16, 17},
                                           {90.f, 52.f},
                                           18,
                                           19,
                                           20,
                                           27,
                                           kCemeteryCups,
                                           sizeof(kCemeteryCups) / sizeof(kCemeteryCups[0]),
                                           kCemeteryPar,
                                           sizeof(kCemeteryPar) / sizeof(kCemeteryPar[0]),
                                           kCemeteryLayout,
                                           sizeof(kCemeteryLayout) / sizeof(kCemeteryLayout[0]),
                                           1,
                                           2,
                                           20,
                                           21,
                                           22};

// With nullptr for the pictures, each piece uses its name for both picture and body. OB has three
// codes, 29 to 31, and layPiece tests them as a range. Fillers 1 to 7 are the whole fairways; from
// 8 on come split pieces, and a random draw would lay one half without the other.
const FIELD_THEME_ FieldThemePark::THEME = {"b2dshape/shapes_field2.plist",
                                            kThemeParkNames,
                                            nullptr,
                                            sizeof(kThemeParkNames) / sizeof(kThemeParkNames[0]),
                                            {27, 28},
                                            {114.f, 10.f},
                                            29,
                                            31,
                                            32,
                                            39,
                                            kThemeParkCups,
                                            sizeof(kThemeParkCups) / sizeof(kThemeParkCups[0]),
                                            kThemeParkPar,
                                            sizeof(kThemeParkPar) / sizeof(kThemeParkPar[0]),
                                            kThemeParkLayout,
                                            sizeof(kThemeParkLayout) / sizeof(kThemeParkLayout[0]),
                                            1,
                                            7,
                                            32,
                                            33,
                                            34};

// Both hazard codes have the same drop, so a hazard laid at 1500 records 1530 whichever code it
// has. Raising the filler limit from 2 to 3 would add one more whole fairway, but 4 is already
// half of a split piece.
const FIELD_THEME_ FieldCity::THEME = {"b2dshape/shapes_field3.plist",
                                       kCityNames,
                                       nullptr,
                                       sizeof(kCityNames) / sizeof(kCityNames[0]),
                                       {19, 20},
                                       {30.f, 30.f},
                                       21,
                                       22,
                                       23,
                                       30,
                                       kCityCups,
                                       sizeof(kCityCups) / sizeof(kCityCups[0]),
                                       kCityPar,
                                       sizeof(kCityPar) / sizeof(kCityPar[0]),
                                       kCityLayout,
                                       sizeof(kCityLayout) / sizeof(kCityLayout[0]),
                                       1,
                                       2,
                                       23,
                                       24,
                                       25};

// A random hole has to end on 24 or on the pair 28 and 29: buildHole starts its closing fillers
// after 24 or after a code above 28, so 25 to 27 wouldn't trigger them. Those greens come from the
// layout rows.
const FIELD_THEME_ FieldIce::THEME = {"b2dshape/shapes_field4.plist",
                                      kIceNames,
                                      nullptr,
                                      sizeof(kIceNames) / sizeof(kIceNames[0]),
                                      {20, 21},
                                      {90.f, 90.f},
                                      22,
                                      23,
                                      24,
                                      40,
                                      kIceCups,
                                      sizeof(kIceCups) / sizeof(kIceCups[0]),
                                      kIcePar,
                                      sizeof(kIcePar) / sizeof(kIcePar[0]),
                                      kIceLayout,
                                      sizeof(kIceLayout) / sizeof(kIceLayout[0]),
                                      1,
                                      3,
                                      24,
                                      28,
                                      29};

// The row is the language and the column the field ID. getHoleName sends an unknown language to
// row 1 and an unknown course to column 0, so the order of both has to stay as it is.
const char* const Field::COURSE_NAMES[4][5] = {
    {"대한민국", "중국", "일본", "미국", "얼음왕국"},
    {"Korea", "China", "Japan", "USA", "Ice Kingdom"},
    {"韓国", "中国", "日本", "アメリカ", "氷の王国"},
    {"大韓民國", "中國", "日本", "美國", "冰雪王國"},
};
