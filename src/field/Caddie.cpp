/*
 * Builds the caddie's animation sprites from a compile-time table of picture names, then switches,
 * moves and zooms them. The motions array holds one sprite per kind and motion, filled by
 * createMotion as needed, and caddieKind with motion selects the current one. createSprites has to
 * run first, because sprites hang on its node; a kind chosen earlier is merely remembered.
 * MotionActor reaches the same array through grids and makeMotion. After unloadSprites the object
 * can be built again.
 */
#include "field/Caddie.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"
#include "sprite/PictureName.h"

// One anchor (x, y) per kind, as fractions of the picture, used for both of its motions.
const float Caddie::ANCHORS[CNT_KIND][2] = {{0.466f, 0.04f}, {0.459f, 0.077f}, {0.5f, 0.12f}, {0.5f, 0.05f}};

namespace {

// (picture word, number) pairs per kind and motion.
struct Pic {
    const char* word;
    int number;
};
// Steps are listed in playing order and may repeat a picture: kind 0 stands 0 1 2 3 4 3 2 1 and
// wraps to 0, a loop of 8 × 0.12 = 0.96 s. Shorter rows end in entries with a null word.
constexpr Pic kFrames[Caddie::CNT_KIND][Caddie::CNT_MOTION][8] = {
    {{{"stand", 0},
      {"stand", 1},
      {"stand", 2},
      {"stand", 3},
      {"stand", 4},
      {"stand", 3},
      {"stand", 2},
      {"stand", 1}},
     {{"stand", 0},
      {"cheer", 0},
      {"cheer", 1},
      {"cheer", 2},
      {"cheer", 3},
      {"cheer", 2},
      {"cheer", 1},
      {"cheer", 0}}},
    {{{"stand", 0}, {"stand", 1}, {"stand", 2}, {"stand", 3}, {"stand", 4}, {"stand", 5}, {"stand", 6}},
     {{"stand", 0}, {"stand", 1}, {"stand", 2}, {"stand", 3}, {"stand", 4}, {"stand", 5}, {"stand", 6}}},
    {{{"stand", 0}, {"stand", 1}, {"stand", 2}, {"stand", 3}, {"stand", 2}}, {{"cheer", 0}, {"cheer", 1}}},
    {{{"stand", 0}, {"stand", 1}, {"stand", 2}, {"stand", 1}, {"stand", 0}, {"stand", 5}},
     {{"stand", 0}, {"stand", 2}, {"stand", 3}, {"stand", 4}, {"stand", 5}, {"stand", 0}}},
};
// Must match the rows above: a count too high would run into the null words, one too low would cut
// the loop short.
constexpr int kCounts[Caddie::CNT_KIND][Caddie::CNT_MOTION] = {{8, 8}, {7, 7}, {5, 2}, {6, 6}};

// "caddie<kind>_<word><nn>.png" of every frame, written at compile time: a returned name stays
// valid for the run and nothing is written behind it.
struct NameTable {
    PictureName frame[Caddie::CNT_KIND][Caddie::CNT_MOTION][8];
};

constexpr NameTable makeNames() {
    NameTable t;
    for (int k = 0; k < Caddie::CNT_KIND; ++k) {
        for (int m = 0; m < Caddie::CNT_MOTION; ++m) {
            for (int i = 0; i < kCounts[k][m]; ++i) {
                // Kind 0, motion 1, step 2 is {"cheer", 1} and gives "caddie0_cheer01.png".
                PictureNameWriter{t.frame[k][m][i]}
                    .text("caddie")
                    .number(k, 1)
                    .text("_")
                    .text(kFrames[k][m][i].word)
                    .number(kFrames[k][m][i].number % 100, 2)
                    .text(".png");
            }
        }
    }
    return t;
}

constexpr NameTable kNames = makeNames();

bool validKind(int k) {
    return k >= 0 && k < Caddie::CNT_KIND;
}
bool validMotion(int m) {
    return m >= 0 && m < Caddie::CNT_MOTION;
}

}  // namespace

// The 0 for a bad kind or motion also guards getRsrcCaddie, where no frame number is then below
// the count.
int Caddie::getFrameCount(int kind, int m) {
    return validKind(kind) && validMotion(m) ? kCounts[kind][m] : 0;
}

const char* Caddie::getRsrcCaddie(int kind, int m, int frame) {
    if (frame < 0 || frame >= getFrameCount(kind, m)) return nullptr;
    return kNames.frame[kind][m][frame].text;
}

JSprite* Caddie::getSpriteCaddies(eng::Node* parent, float x, float y, bool visible) {
    std::vector<eng::SpriteFrame*> frames;
    for (int k = 0; k < CNT_KIND; ++k) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(getRsrcCaddie(k, 0, 0));
        // One missing picture gives up the whole strip, since a gap would shift the later frames
        // away from their kind numbers.
        if (f == nullptr) return nullptr;
        frames.push_back(f);
    }
    return createKindStrip(frames, parent, x, y, visible);
}

JSprite* Caddie::createMotion(int kind, int m) {
    if (node == nullptr || !validKind(kind) || !validMotion(m)) return nullptr;
    // A sprite made before is returned as it is, so callers may ask repeatedly.
    if (motions[kind][m] != nullptr) return motions[kind][m];
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < getFrameCount(kind, m); ++i) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(getRsrcCaddie(kind, m, i));
        // Leaving before the sprite exists keeps the slot null, so a later call tries again.
        if (f == nullptr) return nullptr;
        frames.push_back(f);
    }
    JSprite* s = addMotionSprite(frames, eng::Vec2(ANCHORS[kind][0], ANCHORS[kind][1]), NODE_W / 2.f, 0);
    if (s == nullptr) return nullptr;
    motions[kind][m] = s;
    return s;
}

void Caddie::createSprites(eng::Node* parent, float x, float y, float s, bool allKinds) {
    // A second call does nothing until unloadSprites has cleared the node.
    if (node != nullptr) return;
    createNodeWithShadow(parent, x, y, s, NODE_W, NODE_H);
    for (int k = 0; k < CNT_KIND; ++k) {
        if (!allKinds && k != caddieKind) continue;
        for (int m = 0; m < CNT_MOTION; ++m) createMotion(k, m);
    }
    showOnly(motion);
}

JSprite* Caddie::getMotionSprite(int kind, int m) const {
    return grid().at(kind, m);
}

void Caddie::setCaddieIndex(int kind, bool keepAnimation) {
    if (!validKind(kind) || kind == caddieKind) return;
    // Taken before caddieKind changes, because current() looks the sprite up by it.
    JSprite* old = current();
    caddieKind = kind;
    if (node == nullptr) return;
    // The new kind's sprites may not exist yet if only one kind was built; they are made before
    // handOver asks for the current one.
    for (int m = 0; m < CNT_MOTION; ++m) createMotion(kind, m);
    handOver(old, current(), keepAnimation);
    showOnly(motion);
}

void Caddie::startAniMotion() {
    startAniMotion(motion, 0, -1, FRAME_DELAY, true);
}

// Stops the motion for the current kind only.
void Caddie::stopAniMotion(int m) {
    grid().stop(caddieKind, m);
}

void Caddie::stopAniMotion() {
    for (int m = 0; m < CNT_MOTION; ++m) stopAniMotion(m);
}

bool Caddie::chkFlip(float x) const {
    return getPosX() > x;
}

void Caddie::moveCaddie(float x, float duration) {
    if (node == nullptr) return;
    // Ends a walk still under way, or two moves would set the position in turn; other actions on
    // the node go on.
    node->stopActionByTag(TAG_MOVE);
    // A target to the left flips the sprite: from x = 300 to 100 chkFlip is true. The loop is
    // separate from the move and does not end with it.
    startAniMotion(MOTION_CHEER, chkFlip(x), FRAME_DELAY, true);
    eng::Action* move = eng::MoveTo::create(duration > 0.f ? duration : 0.f, eng::Vec2(x, getPosY()));
    move->setTag(TAG_MOVE);
    node->runAction(move);
}

void Caddie::moveCaddieSpeed(float x, float speed) {
    // From x = 100 to 250 at 50 pixels per second takes 3 s. A speed of 0 or less skips the
    // division and passes duration 0.
    moveCaddie(x, speed > 0.f ? std::fabs(x - getPosX()) / speed : 0.f);
}

void Caddie::appearCaddie() {
    if (node == nullptr) return;
    // This also cuts off a walk, leaving the caddie where it had got to.
    node->stopAllActions();
    node->setScale(scale / 2.f);
    visibleMotion(MOTION_STAND, mFlip);
    // The loop starts on the sprite itself: the action must not reach back into this object,
    // which its player may delete first.
    JSprite* stand = current();
    if (stand == nullptr) {
        node->runAction(eng::ScaleTo::create(0.1f, scale));
        return;
    }
    node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, scale), eng::CallFunc::create([stand]() {
                                              stand->startAnimate(FRAME_DELAY, true, false, -1);
                                          })));
}

void Caddie::addTouchSprites(SpriteTouchManager* manager, int tag) {
    // Registers the node, not a motion sprite, so the touch entry survives a change of motion or
    // kind.
    if (manager != nullptr && node != nullptr) manager->addSprite(node, tag);
}

// Drops the pointers and deletes nothing, as the node tree owns the sprites. Call it while the
// node is still alive, since its actions are stopped first.
void Caddie::unloadSprites() {
    if (node != nullptr) node->stopAllActions();
    node = nullptr;
    shadow = nullptr;
    // Stale entries left in motions would be returned by createMotion as finished sprites after a
    // rebuild.
    grid().forget();
}

Caddie::Caddie() : MotionActor(CNT_MOTION) {}

// Offers a single grid with the current kind as its row; both arrays need room for one entry.
int Caddie::grids(MotionGrid* out, int* kinds) const {
    out[0] = grid();
    kinds[0] = caddieKind;
    return 1;
}

void Caddie::makeMotion(int m) {
    createMotion(caddieKind, m);
}
