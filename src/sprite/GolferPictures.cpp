/*
 * Builds all golfer picture names into one constant table and hands out pointers into it, so
 * lookups allocate nothing and the pointers stay valid for the whole run. Motions map a frame
 * number to a shot or run picture through the frame lists of the class. The idle pick is separate
 * and only draws random numbers.
 */
#include "sprite/GolferPictures.h"

#include "core/GameUtil.h"
#include "sprite/PictureName.h"

const float GolferPictures::RUN_ANCHOR_X[CNT_KIND] = {0.524f, 0.524f, 0.551f, 0.551f, 0.551f, 0.524f, 0.551f,
                                                      0.551f, 0.551f, 0.6f,   0.546f, 0.634f, 0.62f};

namespace {


struct NameTable {
    PictureName shot[GolferPictures::CNT_KIND][GolferPictures::CNT_SHOT];
    PictureName run[GolferPictures::CNT_KIND][GolferPictures::CNT_RUN];
    PictureName photo[GolferPictures::CNT_KIND];
};

constexpr NameTable makeNames() {
    NameTable t;
    for (int k = 0; k < GolferPictures::CNT_KIND; ++k) {
        // Kind 9 gives "golfer10_shot00.png" and "photo_golfer10.png", kind 3 "golfer3_shot00.png"
        // and "photo_golfer03.png": the portrait pads the number, the others do not.
        const int n = GolferPictures::getPictureNumber(k);
        for (int s = 0; s < GolferPictures::CNT_SHOT; ++s)
            PictureNameWriter{t.shot[k][s]}.text("golfer").number(n, 1).text("_shot").number(s, 2).text(".png");
        for (int r = 0; r < GolferPictures::CNT_RUN; ++r)
            PictureNameWriter{t.run[k][r]}.text("golfer").number(n, 1).text("_run").number(r, 2).text(".png");
        PictureNameWriter{t.photo[k]}.text("photo_golfer").number(n, 2).text(".png");
    }
    return t;
}

constexpr NameTable kNames = makeNames();

bool validKind(int k) {
    return k >= 0 && k < GolferPictures::CNT_KIND;
}

}  // namespace

float GolferPictures::getRunAnchorX(int kind) {
    return validKind(kind) ? RUN_ANCHOR_X[kind] : SHOT_ANCHOR_X;
}

const char* GolferPictures::getShot(int kind, int shot) {
    return validKind(kind) && shot >= 0 && shot < CNT_SHOT ? kNames.shot[kind][shot].text : nullptr;
}

// The frame limit depends on the motion. Swing frame 6 maps to shot picture 2, while run frames
// are used as they are.
const char* GolferPictures::getMotionFrame(int kind, int m, int frame) {
    if (!validKind(kind) || m < 0 || m >= CNT_MOTION || frame < 0 || frame >= getFrameCount(m))
        return nullptr;
    if (m == MOTION_RUN) return kNames.run[kind][frame].text;
    return kNames.shot[kind][m == MOTION_SWING ? SWING_FRAMES[frame] : SHORT_FRAMES[frame]].text;
}

const char* GolferPictures::getPhoto(int kind) {
    return validKind(kind) ? kNames.photo[kind].text : nullptr;
}

GolferPictures::IdlePick GolferPictures::pickIdle(bool mayRun) {
    IdlePick p;
    const int action = GameUtil::getRandomInt(0, 3);
    // The draw is 0, 1 or 2. A 2 without leave to run keeps the default motion and no animation,
    // which is the standing pose, possibly mirrored.
    if (action >= MOTION_RUN && mayRun) {
        p.motion = MOTION_RUN;
        return p;
    }
    p.flipped = GameUtil::getRandomInt(0, 2) == 1;
    if (action == MOTION_SWING || action == MOTION_SHORT) {
        p.motion = action;
        p.animate = true;
        p.delay = action == MOTION_SWING ? SWING_DELAY : SHORT_DELAY;
    }
    return p;
}
