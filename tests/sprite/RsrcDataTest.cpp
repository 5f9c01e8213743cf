/*
 * Checks the helpers that unpack, test and pack the bit fields of sprite descriptors, using
 * hand-written hex values and no scene.
 */
#include "sprite/RsrcData.h"

#include <gtest/gtest.h>

#include "sprite/SpriteAnimater.h"

TEST(RsrcData, FrameLayoutFlagsUnpack) {
    struct Case {
        int32_t flags;
        int cols, rows;
        float delay;
        bool tiled, animated, flipV, flipH;
    } cases[] = {
        {0, 1, 1, 0.f, false, false, false, false},  // columns and rows read as at least 1
        {0x02060304, 4, 3, 0.06f, true, false, false, false},
        {0x06140A02, 2, 10, 0.20f, true, true, false, false},
        {0x04000101, 1, 1, 0.f, false, false, false, false},  // animated alone is not animated
        {static_cast<int32_t>(0x18000000), 1, 1, 0.f, false, false, true, true},
    };
    // Read from the low byte up, 0x06140A02 is 2 columns, 0x0A = 10 rows and 0x14 = 20 hundredths
    // of a second, with the tiled and animated bits on top.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(rsrcCols(c.flags), c.cols);
        EXPECT_EQ(rsrcRows(c.flags), c.rows);
        EXPECT_FLOAT_EQ(rsrcDelay(c.flags), c.delay);
        EXPECT_EQ(rsrcHas(c.flags, RSRC_TILED), c.tiled);
        // This mask holds two bits and both must be set, so 0x04000101 reads as false.
        EXPECT_EQ(rsrcHas(c.flags, RSRC_TILED_ANIMATED), c.animated);
        EXPECT_EQ(rsrcHas(c.flags, RSRC_FLIP_V), c.flipV);
        EXPECT_EQ(rsrcHas(c.flags, RSRC_FLIP_H), c.flipH);
    }
    EXPECT_EQ(rsrcMakeFlags(10, 1, 10), 0x000A010A);
}

TEST(RsrcData, AppearanceTimingUnpacks) {
    // 0.2 s, 3 half turns, zoom from 0.5.
    const int32_t t = 0x050302;
    EXPECT_FLOAT_EQ(SpriteAnimater::getAniTime(t), 0.2f);
    EXPECT_EQ(SpriteAnimater::getAniSpinHalfTurns(t), 3);
    EXPECT_FLOAT_EQ(SpriteAnimater::getAniZoomScale(t), 0.5f);
    int32_t u = t;
    // Takes raw tenths of a second: 15 is stored as 0x0F, and the spin and zoom bytes above stay
    // unchanged.
    SpriteAnimater::setAniTime(u, 15);
    EXPECT_EQ(u, 0x05030F);
}
