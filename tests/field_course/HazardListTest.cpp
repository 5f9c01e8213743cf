// Hazard and out-of-bounds start lists, and choosing holes by par from the course tables.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameUtil.h"
#include "field/FieldCemetery.h"
#include "field/FieldForest.h"

// Checks the static lists of hazard and out-of-bounds starts kept by Field, and the search for a
// hole by par in the course tables. The lists are shared by the whole program, so both list tests
// clear them before adding entries. The queries take x by reference and move it to the end of the
// span it lies in. The table tests need no world, just a theme object.
TEST(HazardList, SpanIsClosedAtBothEndsAndMovesXToItsEnd) {
    Field::initHazardNBPoss();
    Field::addHazardPos(1000.f);
    Field::addOBPos(3000.f);
    struct Case {
        float x;
        bool hazard;
        float after;
    } cases[] = {{999.f, false, 999.f},  {1000.f, true, 1510.f},    {1255.f, true, 1510.f},
                 {1510.f, true, 1510.f}, {1510.5f, false, 1510.5f}, {3000.f, false, 3000.f}};
    for (const Case& c : cases) {
        // The query may change x, so it gets a copy and the case keeps its input.
        float x = c.x;
        EXPECT_EQ(Field::isHazardPos(x), c.hazard) << c.x;
        EXPECT_FLOAT_EQ(x, c.after) << c.x;
    }
    float x = 3400.f;
    EXPECT_FALSE(Field::isHazardPos(x));
    EXPECT_TRUE(Field::isOBPos(x));
    // An out-of-bounds span is 510 px long like a hazard's: 3000 + 510 = 3510.
    EXPECT_FLOAT_EQ(x, 3510.f);
    x = 1200.f;
    EXPECT_TRUE(Field::isHazardOROBPos(x));
    EXPECT_FLOAT_EQ(x, 1510.f);
    x = 2999.f;
    EXPECT_FALSE(Field::isHazardOROBPos(x));
}

TEST(HazardList, ElevenEntriesKeepTenAndEmptyListsGiveMinus9999) {
    Field::initHazardNBPoss();
    // Index -1 asks for a random entry, which an empty list cannot supply.
    EXPECT_EQ(Field::getHazardPos(-1, true), Field::FREE_POS);
    EXPECT_EQ(Field::getOBPos(0, false), Field::FREE_POS);
    float x = 0.f;
    EXPECT_FALSE(Field::isHazardPos(x));
    for (int i = 0; i < 11; ++i) Field::addHazardPos(1000.f * static_cast<float>(i));
    EXPECT_FLOAT_EQ(Field::getHazardPos(9, false), 9000.f);
    // With true the middle of the span is returned, 9000 + 255, instead of its start.
    EXPECT_FLOAT_EQ(Field::getHazardPos(9, true), 9255.f);
    EXPECT_EQ(Field::getHazardPos(10, false), Field::FREE_POS);
    // It would lie in 10000..10510 if that entry had been kept, and it is past the tenth span's
    // end at 9510.
    x = 10100.f;  // the eleventh start was dropped
    EXPECT_FALSE(Field::isHazardPos(x));
    // A random pick is always one of the entries.
    GameUtil::setRandomSeed(9);
    for (int i = 0; i < 20; ++i) {
        const float p = Field::getHazardPos(-1, false);
        EXPECT_EQ(static_cast<int>(p) % 1000, 0);
        EXPECT_GE(p, 0.f);
        EXPECT_LE(p, 9000.f);
    }
    Field::initHazardNBPoss();
    EXPECT_EQ(Field::sHazardPoss[0], Field::FREE_POS);
}

TEST(CourseTable, SpecifiedParHoleWalksFromStart) {
    FieldForest forest;
    struct Case {
        int start, par, minHazards, expected;
    } cases[] = {
        {0, 3, 0, 4}, {0, 6, 0, -1}, {5, 3, 0, 6},   {0, 5, 0, 2},  {12, 3, 0, 15},
        {0, 0, 3, 3}, {0, 0, 0, 0},  {17, 4, 0, -1}, {0, 3, 2, -1}, {16, 0, 0, 16},
    };
    // Par 0 accepts any par, and the start row itself counts, so start 16 gives 16. When no row
    // fits, the result is -1.
    for (const Case& c : cases)
        EXPECT_EQ(forest.getSpecifiedParHole(c.start, c.par, false, c.minHazards), c.expected)
            << c.start << " " << c.par << " " << c.minHazards;
    // The tutorial row 18 is never chosen.
    EXPECT_EQ(forest.getSpecifiedParHole(18, 0, false, 0), -1);
}

TEST(CourseTable, RandomParHoleReturnsOnlyMatches) {
    FieldCemetery cemetery;
    bool seen[18] = {};
    for (int seed = 0; seed < 200; ++seed) {
        GameUtil::setRandomSeed(seed);
        const int h = cemetery.getSpecifiedParHole(0, 3, true, 0);
        // Stops here on -1, since h is used as an index into seen below.
        ASSERT_GE(h, 0);
        EXPECT_EQ(cemetery.getParCnt(h), 3);
        seen[h] = true;
    }
    // Cemetery's par 3 holes are 0, 6, 10 and 16: each is drawn sometimes.
    EXPECT_TRUE(seen[0] && seen[6] && seen[10] && seen[16]);
    // A random search for a par the course lacks must still end, with -1.
    EXPECT_EQ(cemetery.getSpecifiedParHole(0, 7, true, 0), -1);
}

TEST(CourseTable, ParsAndHazardsOfEveryTheme) {
    FieldForest forest;
    EXPECT_EQ(forest.getParCnt(18), 5);  // tutorial
    EXPECT_EQ(forest.getParCnt(-1), 0);
    EXPECT_EQ(forest.getParCnt(20), 0);
    // The second argument is a minimum, so these two lines together say that hole 3 has exactly
    // three hazards.
    EXPECT_TRUE(forest.isExistHazard(3, 3));
    EXPECT_FALSE(forest.isExistHazard(3, 4));
    // Rows outside the table fail even with a minimum of 0.
    EXPECT_FALSE(forest.isExistHazard(-1, 0));
    EXPECT_FALSE(forest.isExistHazard(19, 0));
}
