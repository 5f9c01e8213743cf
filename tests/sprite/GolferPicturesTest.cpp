/*
 * Checks how a golfer's kind, motion and frame become picture names, and how a standing golfer's
 * idle motion is picked at random. The name lookups are compared with fixed tables that include
 * values out of range. The idle pick is compared with a second run of the same seed, in which the
 * test makes the draws itself.
 */
#include "sprite/GolferPictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameUtil.h"

namespace {

TEST(GolferPictures, NamesSkipFigureNineAndFollowTheMotionSequences) {
    // Kinds run without a gap from 0 to 12, but the pictures have no figure 9: kind 8 stays 8,
    // kind 9 becomes 10 and kind 12 becomes 13. The frame is a step in the motion, not the
    // picture's number, so swing frame 1 shows shot04. A null name marks a combination that must
    // be refused.
    struct Case {
        int kind, motion, frame;
        const char* name;
    } cases[] = {
        {0, GolferPictures::MOTION_SWING, 0, "golfer0_shot00.png"},
        {8, GolferPictures::MOTION_SWING, 1, "golfer8_shot04.png"},
        {9, GolferPictures::MOTION_SWING, 14, "golfer10_shot08.png"},
        {12, GolferPictures::MOTION_SHORT, 5, "golfer13_shot05.png"},
        {10, GolferPictures::MOTION_RUN, 3, "golfer11_run03.png"},
        {0, GolferPictures::MOTION_RUN, 4, nullptr},
        {0, GolferPictures::MOTION_SHORT, 8, nullptr},
        {13, GolferPictures::MOTION_SWING, 0, nullptr},
        {-1, GolferPictures::MOTION_SWING, 0, nullptr},
        {0, GolferPictures::CNT_MOTION, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* got = GolferPictures::getMotionFrame(c.kind, c.motion, c.frame);
        if (c.name == nullptr)
            EXPECT_EQ(got, nullptr) << c.kind << "/" << c.motion << "/" << c.frame;
        else
            EXPECT_STREQ(got, c.name) << c.kind << "/" << c.motion << "/" << c.frame;
    }
    // Here the second number is the picture itself, not a step of a motion; 8 is valid and 9 is
    // refused.
    EXPECT_STREQ(GolferPictures::getShot(9, 8), "golfer10_shot08.png");
    EXPECT_EQ(GolferPictures::getShot(9, 9), nullptr);
    EXPECT_STREQ(GolferPictures::getPhoto(8), "photo_golfer08.png");
    // Photos skip figure 9 in the same way.
    EXPECT_STREQ(GolferPictures::getPhoto(12), "photo_golfer13.png");
    EXPECT_EQ(GolferPictures::getPhoto(13), nullptr);
    std::set<std::string> photos;
    for (int k = 0; k < GolferPictures::CNT_KIND; ++k) photos.insert(GolferPictures::getPhoto(k));
    // A set drops duplicates, so the full size proves that no two kinds share a photo.
    EXPECT_EQ(photos.size(), static_cast<size_t>(GolferPictures::CNT_KIND));
}

// The pick must draw from the generator exactly as the standing golfers always have, or every
// seeded run after a menu changes: the action, then the mirror unless it runs.
TEST(GolferPictures, IdlePickDrawsActionThenMirrorExceptForARun) {
    for (bool mayRun : {false, true}) {
        for (long long seed = 1; seed <= 40; ++seed) {
            // Makes the expected draws by hand, in the order the pick has to keep.
            GameUtil::setRandomSeed(seed);
            const int action = GameUtil::getRandomInt(0, 3);
            const bool runs = mayRun && action == 2;
            // The short circuit matters: for a run the second number is not drawn at all, which
            // shifts everything that follows.
            const bool flipped = !runs && GameUtil::getRandomInt(0, 2) == 1;
            // One more draw reveals how many came before it: if the pick took one too many or too
            // few, the value after it would differ.
            const int next = GameUtil::getRandomInt(0, 1000);

            GameUtil::setRandomSeed(seed);
            const GolferPictures::IdlePick p = GolferPictures::pickIdle(mayRun);
            EXPECT_EQ(GameUtil::getRandomInt(0, 1000), next) << seed;
            // Action 2 without permission to run falls back to motion 0 and, as checked below,
            // stands still.
            EXPECT_EQ(p.motion, runs ? GolferPictures::MOTION_RUN : action == 1 ? 1 : 0) << seed;
            EXPECT_EQ(p.flipped, flipped) << seed;
            EXPECT_EQ(p.animate, action < 2) << seed;
            if (p.animate) {
                EXPECT_FLOAT_EQ(p.delay,
                                action == 0 ? GolferPictures::SWING_DELAY : GolferPictures::SHORT_DELAY);
            }
        }
    }
}

}  // namespace
