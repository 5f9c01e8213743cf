// The hole plan of a round on the Forest course table.
#include "RoundFixture.h"
#include "data/MissionData.h"
#include "field/Field.h"

namespace {

// Each test gets its own round on course 0, has a plan made and reads it from mPlan, where indexes
// lists course holes in playing order, pars the par of each, and -1 marks unused entries. The hole
// range lives in statics of SceneField, so the tests that call setHoleIndexes write mEndHole
// first.
class HolePlan : public ::testing::Test {
  protected:
    void SetUp() override {
        round = new TestRound();
        round->initSceneData();
        round->setFieldID(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests use mField
        // unchecked.
        ASSERT_NE(SceneField::mField, nullptr);
    }
    void TearDown() override { delete round; }
    TestRound* round = nullptr;
};

}  // namespace

TEST_F(HolePlan, SeedDigitsGiveTheParsUnitsFirst) {
    // Repeated because the same number may draw other holes; only their pars are fixed.
    for (int run = 0; run < 20; ++run) {
        SceneField::mEndHole = 2;
        round->setHoleIndexes(345);
        // The end index is inclusive, so 2 means three round holes, one for each digit of 345.
        const int pars[3] = {5, 4, 3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(round->mPlan.pars[i], pars[i]);
            const int hole = round->mPlan.indexes[i];
            ASSERT_GE(hole, 0);
            ASSERT_LT(hole, 18);
            EXPECT_EQ(SceneField::mField->getParCnt(hole), pars[i]) << "round hole " << i;
            if (i > 0) {
                EXPECT_NE(hole, round->mPlan.indexes[i - 1]);
            }
        }
        for (int i = 3; i < 18; ++i) EXPECT_EQ(round->mPlan.indexes[i], -1);
    }
}

// A par nobody has, or a single qualifying hole for two round holes in a row: the plan stays
// valid and the draw ends.
TEST_F(HolePlan, NoMatchingHoleStillGivesValidHoles) {
    SceneField::mEndHole = 1;
    round->setHoleIndexes(66);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(round->mPlan.indexes[i], 0);
        EXPECT_LT(round->mPlan.indexes[i], 18);
    }
    EXPECT_EQ(round->getHoleIndex(0), round->mPlan.indexes[0]);
}

TEST_F(HolePlan, CourseAndNineHoleRoundsAreConsecutive) {
    SceneField::mEndHole = 17;
    round->setHoleIndexes(0);
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(round->mPlan.indexes[i], i);
        EXPECT_EQ(round->mPlan.pars[i], SceneField::mField->getParCnt(i));
    }
    // Nine holes with argument 1 start at course hole 9, so the last is 9 + 8 = 17.
    SceneField::mEndHole = 8;
    round->setHoleIndexes(1);
    EXPECT_EQ(round->mPlan.indexes[0], 9);
    EXPECT_EQ(round->mPlan.indexes[8], 17);
    EXPECT_EQ(round->mPlan.indexes[9], -1);
    SceneField::mStartHole = 5;
    SceneField::mEndHole = 102;
    // The end of 102 is brought down to 2, and the start is added to each index: 5, 6, 7.
    round->setHoleIndexes(0);
    EXPECT_EQ(SceneField::mEndHole, 2);
    EXPECT_EQ(round->mPlan.indexes[0], 5);
    EXPECT_EQ(round->mPlan.indexes[2], 7);
}

TEST_F(HolePlan, FinalChallengeOfTheFirstCourseGetsAParFourHole) {
    int data[3] = {2, 0, 18};
    round->setSceneData(data, 3);
    ASSERT_GE(SceneField::mMissionType, 0);
    const int hole = round->mPlan.indexes[0];
    ASSERT_GE(hole, 0);
    ASSERT_LT(hole, 18);
    EXPECT_EQ(round->mPlan.pars[0], 4);
    EXPECT_EQ(SceneField::mField->getParCnt(hole), 4);
    // Par alone is not enough: the chosen hole must also pass the hazard query.
    EXPECT_TRUE(SceneField::mField->isExistHazard(hole, 1));
}
