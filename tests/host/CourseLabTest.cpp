/*
 * Checks how autoplay reports become statistics per hole and per skill level. The report helper
 * builds the JSON text of one run, addReport adds it to the holes under one of the requested
 * levels, and finish comes after the last report, before any mean or share is read. The finished
 * holes then go into a LabResult, from which the table and the JSON are written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/CourseLab.h"

namespace {

// One autoplay report of two holes, as `golf --report` writes it (only what the lab reads).
std::string report(int strokes1, bool water1, int strokes2, bool holed2) {
    // Whatever the arguments, hole 1 has one bunker shot and hole 2 one shot out of bounds, so
    // those two shares come out as 1.0 in the test below.
    return R"({"holes": [
      {"hole": 1, "par": 4, "strokes": )" + std::to_string(strokes1) +
           R"(, "holed": true, "seconds": 50.5,
       "shots": [{"result": ")" + std::string(water1 ? "hazard" : "fairway") + R"(", "penalty": 1},
                 {"result": "bunker"}, {"result": "cup"}]},
      {"hole": 2, "par": 3, "strokes": )" + std::to_string(strokes2) + R"(, "holed": )" +
           (holed2 ? "true" : "false") + R"(, "seconds": 20,
       "shots": [{"result": "out of bounds"}, {"result": "green"}]}]})";
}

// At level 10, hole 1 takes 4 and 6 strokes: the mean is 5, and the spread is sqrt((1 + 1) / 2) =
// 1, dividing by the number of runs. One run of two is within par 4, and one of two meets water,
// hence 0.5 for each.
TEST(CourseLabTest, RunsAddUpToMeansSharesAndFlagsPerLevel) {
    const std::vector<int> levels{10, 90};
    std::vector<LabHole> holes;
    ASSERT_TRUE(CourseLab::addReport(report(4, true, 6, false), 10, levels, holes));
    ASSERT_TRUE(CourseLab::addReport(report(6, false, 6, false), 10, levels, holes));
    ASSERT_TRUE(CourseLab::addReport(report(2, false, 1, true), 90, levels, holes));
    CourseLab::finish(holes);
    ASSERT_EQ(holes.size(), 2u);
    const LabHoleLevel& low = holes[0].levels[0];
    EXPECT_EQ(low.level, 10);
    EXPECT_EQ(low.played, 2);
    EXPECT_DOUBLE_EQ(low.meanStrokes, 5.0);
    EXPECT_DOUBLE_EQ(low.spread, 1.0);
    EXPECT_DOUBLE_EQ(low.withinPar, 0.5);
    EXPECT_DOUBLE_EQ(low.water, 0.5);
    EXPECT_DOUBLE_EQ(low.bunker, 1.0);
    EXPECT_DOUBLE_EQ(low.longestSeconds, 50.5);
    EXPECT_DOUBLE_EQ(holes[1].levels[0].outOfBounds, 1.0);
    EXPECT_DOUBLE_EQ(holes[1].levels[0].withinPar, 0.0);  // not holed
    // The best level decides: hole 1's best mean is 2 on a par 4, hole 2's 1 on a par 3.
    EXPECT_TRUE(holes[0].tooEasy);
    EXPECT_FALSE(holes[0].tooHard);
    EXPECT_TRUE(holes[1].tooEasy);

    LabOptions o;
    o.levels = levels;
    LabResult r;
    r.holes = holes;
    const std::string table = CourseLab::table(o, r);
    EXPECT_NE(table.find("too easy"), std::string::npos) << table;
    EXPECT_NE(CourseLab::toJson(o, r).find("\"meanStrokes\": 5.0"), std::string::npos);
}

TEST(CourseLabTest, WhatIsNotAReportIsRefused) {
    const std::vector<int> levels{10};
    // The cases run from text that does not parse, through a wrong outer shape, to single members
    // that are out of range or of the wrong type.
    for (const std::string& bad :
         {std::string(""), std::string("{"), std::string("[]"), std::string(R"({"holes": 3})"),
          std::string(R"({"holes": [{"hole": 19, "par": 4, "strokes": 4}]})"),
          std::string(R"({"holes": [{"hole": "1", "par": 4, "strokes": 4}]})"),
          std::string(R"({"holes": [{"hole": 1, "par": "4", "strokes": 4}]})"),  // a member of another type
          std::string(R"({"holes": [{"hole": 1, "par": 4, "strokes": [4]}]})")}) {
        // A fresh vector per case keeps one refusal from influencing the next.
        std::vector<LabHole> holes;
        EXPECT_FALSE(CourseLab::addReport(bad, 10, levels, holes)) << bad;
    }
    std::vector<LabHole> holes;
    // The report itself is well formed; it is refused because 50 is not among the levels, which
    // hold only 10.
    EXPECT_FALSE(CourseLab::addReport(report(4, false, 3, true), 50, levels, holes));  // a level not asked
}

}  // namespace
