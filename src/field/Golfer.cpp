/*
 * Draws and animates a golfer with a club, a name tag, shot effects and a dark curtain, all hung
 * under one node. createSprites makes that node and has to come before the tag and the effects,
 * which do nothing without it. Motion sprites sit in two tables, by golfer kind and by club kind,
 * and are built on demand; golferKind, clubKind and motion select the pair in use. Runs pair a
 * looping animation with a move action tagged TAG_MOVE, which the stop, done and idle code looks
 * up.
 */
#include "field/Golfer.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "core/JString.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"
#include "sprite/PictureName.h"

// Unscaled height for each kind; getGolferHeight multiplies it by the current scale.
const int Golfer::HEIGHTS[CNT_KIND] = {130, 130, 130, 135, 135, 130, 130, 135, 135, 135, 135, 135, 135};

namespace {

// Anchor of each effect as fractions of its picture, x then y, so that effects with different
// artwork line up on the golfer's spot.
const float kEffectAnchor[Golfer::CNT_EFFECT][2] = {
    {0.31f, 0.257f}, {0.335f, 0.324f}, {0.31f, 0.257f}, {0.327f, 0.265f}};
constexpr int kEffectFrames = 15;
constexpr float kRunDelay = 0.1f;

bool validKind(int k) {
    return k >= 0 && k < Golfer::CNT_KIND;
}
bool validMotion(int m) {
    return m >= 0 && m < Golfer::CNT_MOTION;
}

// The club and name-tag pictures (the golfer's own are in GolferPictures), written at compile time: a
// returned name stays valid for the run and nothing is written behind it.
constexpr int kMaxFrames = 15;
// Cells for club 0, for the run and past a motion's last frame are not written by makeNames, so
// getRsrcClub has to refuse them.
struct NameTable {
    PictureName club[Golfer::CNT_CLUB][Golfer::CNT_MOTION][kMaxFrames];
    PictureName label[Golfer::CNT_KIND];
};

// "<prefix><n>_run03.png" / "<prefix><n>_shot05.png" for the frames of motion m.
constexpr void writeMotion(PictureName (&out)[kMaxFrames], const char* prefix, int n, int m) {
    // Must not exceed kMaxFrames. As kNames is constexpr, writing past the row would stop the
    // build.
    const int count = Golfer::getFrameCount(m);
    for (int i = 0; i < count; ++i) {
        // Shot names take their number from the SWING_FRAMES or SHORT_FRAMES entry, not from i: an
        // entry of 5 for club 3 gives "club3_shot05.png". Run names use i directly.
        PictureNameWriter w{out[i]};
        w.text(prefix).number(n, 1);
        if (m == Golfer::MOTION_RUN)
            w.text("_run").number(i, 2);
        else
            w.text("_shot").number(
                m == Golfer::MOTION_SWING ? GolferPictures::SWING_FRAMES[i] : GolferPictures::SHORT_FRAMES[i],
                2);
        w.text(".png");
    }
}

// Clubs start at 1 because kind 0 has no pictures, and the run is left out because it is drawn
// without a club.
constexpr NameTable makeNames() {
    NameTable t;
    for (int k = 0; k < Golfer::CNT_KIND; ++k)
        PictureNameWriter{t.label[k]}.text("golfer_name").number(k, 2).text(".png");
    for (int c = 1; c < Golfer::CNT_CLUB; ++c)
        for (int m = 0; m < Golfer::CNT_MOTION; ++m)
            if (m != Golfer::MOTION_RUN) writeMotion(t.club[c][m], "club", c, m);
    return t;
}

constexpr NameTable kNames = makeNames();

// Frames of a list of names; empty when one is missing (a partial swing would hit on a wrong
// frame).
std::vector<eng::SpriteFrame*> framesOf(const std::vector<std::string>& names) {
    std::vector<eng::SpriteFrame*> frames;
    for (const std::string& n : names) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(n.c_str());
        if (f == nullptr) return {};
        frames.push_back(f);
    }
    return frames;
}

// Reads just the first count names, since the rest of the row is unwritten for shorter motions.
std::vector<eng::SpriteFrame*> framesOf(const PictureName (&names)[kMaxFrames], int count) {
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(names[i].text);
        if (f == nullptr) return {};
        frames.push_back(f);
    }
    return frames;
}

}  // namespace

// ---------------------------------------------------------------- catalogue

int Golfer::getPictureNumber(int kind) {
    return GolferPictures::getPictureNumber(kind);
}

const char* Golfer::getRsrcGolfer(int kind, int m, int frame) {
    return GolferPictures::getMotionFrame(kind, m, frame);
}

// Returns null for club 0, the run and any index out of range. validMotion stands before
// getFrameCount in the test, so a bad motion is turned down before its frame count is asked for.
const char* Golfer::getRsrcClub(int clubKind, int m, int frame) {
    if (clubKind < 1 || clubKind >= CNT_CLUB || m == MOTION_RUN || !validMotion(m) || frame < 0 ||
        frame >= getFrameCount(m))
        return nullptr;
    return kNames.club[clubKind][m][frame].text;
}

const char* Golfer::getRsrcGolferPhoto(int kind) {
    return GolferPictures::getPhoto(kind);
}

const char* Golfer::getRsrcGolferName(int kind) {
    return validKind(kind) ? kNames.label[kind].text : nullptr;
}

JSprite* Golfer::getSpriteGolfers(eng::Node* parent, float x, float y, bool visible) {
    std::vector<std::string> names;
    // One frame per kind, pushed in kind order, so the frame index in the strip equals the golfer
    // kind. If any picture is missing, framesOf returns an empty list and no shifted strip can
    // arise.
    for (int k = 0; k < CNT_KIND; ++k) names.emplace_back(getRsrcGolfer(k, MOTION_SWING, 0));
    return createKindStrip(framesOf(names), parent, x, y, visible);
}

// Works like getSpriteGolfers, with the photo of each kind as its frame.
JSprite* Golfer::getSpriteGolferPhotos(eng::Node* parent, float x, float y, bool visible) {
    std::vector<std::string> names;
    for (int k = 0; k < CNT_KIND; ++k) names.emplace_back(getRsrcGolferPhoto(k));
    return createKindStrip(framesOf(names), parent, x, y, visible);
}

// ---------------------------------------------------------------- building

JSprite* Golfer::createMotion(int kind, int m) {
    if (node == nullptr || !validKind(kind) || !validMotion(m)) return nullptr;
    // A sprite already built is returned as it is, so callers may ask again freely without making
    // duplicates.
    if (motions[kind][m] != nullptr) return motions[kind][m];
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < getFrameCount(m); ++i) {
        eng::SpriteFrame* f = SpriteManager::getEgSpriteFrame(getRsrcGolfer(kind, m, i));
        if (f == nullptr) {
            frames.clear();  // a partial swing would hit on a wrong frame
            break;
        }
        frames.push_back(f);
    }
    JSprite* s = addMotionSprite(
        frames,
        m == MOTION_RUN ? eng::Vec2(GolferPictures::getRunAnchorX(kind), 0.f)
                        : eng::Vec2(GolferPictures::SHOT_ANCHOR_X, GolferPictures::SHOT_ANCHOR_Y),
        NODE_W / 2.f, 0);
    // The slot stays null on failure, so a later call tries to build the motion again.
    if (s == nullptr) return nullptr;
    // A sprite built after setBlendFunc gets the stored blend here; otherwise a golfer changed
    // later would look different from the earlier ones.
    s->setBlendFunc(eng::BlendFunc{static_cast<uint32_t>(blendSrc), static_cast<uint32_t>(blendDst)});
    // The handler goes on the golfer's sprite; createClubMotion sets none, so a swing is not
    // reported a second time for the club.
    s->setActCallbackHandler(mHandler);
    motions[kind][m] = s;
    return s;
}

JSprite* Golfer::createClubMotion(int ck, int m) {
    // Club kind 0 has no pictures: the golfer is drawn without a separate club.
    if (node == nullptr || ck < 1 || ck >= CNT_CLUB || m == MOTION_RUN || !validMotion(m)) return nullptr;
    if (clubMotions[ck][m] != nullptr) return clubMotions[ck][m];
    // The club strip has the golfer's frame count for the same motion, which lets setClubIndex
    // carry a frame index from one to the other.
    JSprite* s = addMotionSprite(framesOf(kNames.club[ck][m], getFrameCount(m)), eng::Vec2(0.5f, 0.18f),
                                 NODE_W / 2.f, 1);
    if (s == nullptr) return nullptr;
    clubMotions[ck][m] = s;
    return s;
}

void Golfer::createSprites(eng::Node* parent, float x, float y, float s, bool allKinds,
                           ActCallbackHandler* handler, bool withClubs) {
    // A second call changes nothing, not even the position or the handler, until unloadSprites has
    // cleared node.
    if (node != nullptr) return;
    // Stored before the loop, because createMotion passes it to the sprites it builds.
    mHandler = handler;
    createNodeWithShadow(parent, x, y, s, NODE_W, NODE_H);
    for (int k = 0; k < CNT_KIND; ++k) {
        // Without allKinds just the current golfer is built; setGolferIndex builds another kind
        // when it is chosen.
        if (!allKinds && k != golferKind) continue;
        for (int m = 0; m < CNT_MOTION; ++m) createMotion(k, m);
    }
    if (withClubs) {
        for (int c = 1; c < CNT_CLUB; ++c)
            for (int m = 0; m < 2; ++m) createClubMotion(c, m);
    } else {
        // With clubKind 0 this builds nothing, since createClubMotion turns that kind down.
        for (int m = 0; m < 2; ++m) createClubMotion(clubKind, m);
    }
    // Comes last, when the sprites it has to choose among exist.
    showOnly(motion);
}

void Golfer::createGolferName(const char* text, unsigned int colour, float size, bool visible) {
    if (node == nullptr || nameTag != nullptr) return;
    nameTag = eng::Sprite::createWithSpriteFrameName("golfer_name_tag_bg.png");
    if (nameTag == nullptr) return;
    nameTag->setPosition(NODE_W / 2.f, NAME_TAG_Y);
    nameTag->setVisible(visible);
    node->addChild(nameTag, 2);
    // Uses the same limits as changeGolferName, so a name is cut alike at creation and on change.
    // The buffer belongs to this method and is released after the text sprite has been made;
    // delete[] accepts null.
    char* cut = JString::substringUCode(text != nullptr ? text : "", 0, 7, "...");
    nameText = SpriteManager::createTextSprite(nameTag, cut != nullptr ? cut : "", 70.f, 25.f, 140.f, 35.f,
                                               size, colour, 1, true, false);
    delete[] cut;
    if (nameText != nullptr) nameText->setScaleX(0.75f);
}

void Golfer::setIsVisibleGolferName(bool visible) {
    if (nameTag != nullptr) nameTag->setVisible(visible);
}

// The lift counts from NAME_TAG_Y and does not add up: 20 set twice is still 20, and 0 puts the
// tag back.
void Golfer::setGolferNameLift(float lift) {
    if (nameTag != nullptr) nameTag->setPositionY(NAME_TAG_Y + lift);
}

// Gives the tag's rectangle in world space. On false, box is left untouched.
bool Golfer::getGolferNameBox(eng::Rect& box) const {
    if (nameTag == nullptr || node == nullptr || !nameTag->isVisible() || !node->isVisible()) return false;
    const eng::Size s = nameTag->getContentSize();
    const eng::Vec2 a = nameTag->convertToWorldSpace(eng::Vec2(0.f, 0.f));
    const eng::Vec2 b = nameTag->convertToWorldSpace(eng::Vec2(s.width, s.height));
    // Smaller corner and absolute differences keep the size positive even under a mirrored parent:
    // corners at x 120 and 50 give x 50 and width 70.
    box = eng::Rect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    return true;
}

void Golfer::changeGolferName(const char* text) {
    if (nameText == nullptr) return;
    char* cut = JString::substringUCode(text != nullptr ? text : "", 0, 7, "...");
    SpriteManager::changeText(nameText, cut != nullptr ? cut : "");
    delete[] cut;
}

void Golfer::createEffectGolferShots() {
    if (node == nullptr || curtain != nullptr) return;
    const float w = SceneData::CAMERA_W * 2.f, h = SceneData::CAMERA_H * 2.f;
    curtain = eng::LayerColor::create(eng::Color4B(0, 0, 0, 180), w, h);
    if (curtain != nullptr) {
        // Centred on the node at twice the camera size, the curtain reaches a full camera width
        // and height from the node's middle, in node units.
        curtain->setPosition(NODE_W / 2.f - w / 2.f, NODE_H / 2.f - h / 2.f);
        curtain->setVisible(false);
        // The very low depth puts the curtain behind the golfer, the club and the effects.
        node->addChild(curtain, -100);
    }
    for (int e = 0; e < CNT_EFFECT; ++e) {
        std::vector<std::string> names;
        char buf[64];
        for (int i = 0; i < kEffectFrames; ++i) {
            // Effect digit, then two frame digits: effect 2, frame 7 gives
            // "effect_field_shot_golfer207.png".
            std::snprintf(buf, sizeof buf, "effect_field_shot_golfer%d%02d.png", e, i);
            names.emplace_back(buf);
        }
        std::vector<eng::SpriteFrame*> frames = framesOf(names);
        JSprite* s = frames.empty() ? nullptr : JSprite::spriteWithSpriteFrames(frames, true, 0.f);
        // A missing effect leaves its slot null and the others are still built.
        if (s == nullptr) continue;
        s->setAnchorPoint(eng::Vec2(kEffectAnchor[e][0], kEffectAnchor[e][1]));
        s->setPosition(NODE_W / 2.f, 0.f);
        // Additive blending: the picture's colour is added to what lies behind it, so black areas
        // do not show.
        s->setBlendFunc(eng::BlendFunc{eng::blend::ONE, eng::blend::ONE});
        s->setVisible(false);
        // Effects 0 and 2 go behind the golfer, 1 and 3 in front, even of the name tag at depth 2.
        node->addChild(s, e == 0 || e == 2 ? -2 : 3);
        shotEffects[e] = s;
    }
}

// ---------------------------------------------------------------- motions

JSprite* Golfer::getMotionSprite(int kind, int m) const {
    return body().at(kind, m);
}

JSprite* Golfer::getClubSprite(int ck, int m) const {
    return clubs().at(ck, m);
}

void Golfer::setGolferIndex(int kind, bool keepAnimation) {
    if (!validKind(kind)) return;
    if (kind == golferKind) return;
    // Fetched before golferKind changes, because current() depends on the selected kind and
    // handOver needs the sprite being left.
    JSprite* old = current();
    golferKind = kind;
    // Before createSprites just the choice is kept, and the sprites are built from it later.
    if (node == nullptr) return;
    for (int m = 0; m < CNT_MOTION; ++m) createMotion(kind, m);
    handOver(old, current(), keepAnimation);
    showOnly(motion);
}

void Golfer::setClubIndex(int ck) {
    if (ck < 0 || ck >= CNT_CLUB) return;
    // The old club is stopped and hidden while clubKind still names it; after the change its
    // sprites would no longer be reached here.
    for (int m = 0; m < CNT_MOTION; ++m)
        if (clubMotions[clubKind][m] != nullptr) {
            clubMotions[clubKind][m]->stopAnimate(true);
            clubMotions[clubKind][m]->setVisible(false);
        }
    clubKind = ck;
    if (node == nullptr) return;
    JSprite* club = createClubMotion(ck, motion);
    if (club != nullptr) {
        club->setFlipX(mFlip);
        JSprite* g = current();
        // The new club takes over the golfer's frame, so a change in mid-swing, say at frame 6,
        // goes on from frame 6.
        if (g != nullptr) club->setFrameIndex(g->getCurrentFrameIndex());
        club->setVisible(current() != nullptr && current()->isVisible());
    }
}

void Golfer::startAniMotion(int m, int first, float delay, bool loop) {
    startAniMotion(m, first, -1, delay, loop);
}

void Golfer::startAniMotionDur(int m, int from, float duration, float delay) {
    // The timed start below works on current() and currentClub(), so motion m has to be started
    // first.
    startAniMotion(m, from, -1, delay, true);
    // The duration ends the run; the club follows the golfer's frames.
    if (JSprite* g = current()) {
        g->startAnimateDur(duration, delay, false, -1);
        // Set after the start, so that the timed run begins at from.
        g->setFrameIndex(from);
    }
    if (JSprite* c = currentClub()) {
        c->startAnimateDur(duration, delay, false, -1);
        c->setFrameIndex(from);
    }
}

void Golfer::stopAniMotion(int kind, int m) {
    body().stop(kind, m);
    // The club in use is stopped along with the golfer, whatever kind was passed in.
    clubs().stop(clubKind, m);
    // A run and its move end together; otherwise the golfer would go on gliding without moving his
    // legs.
    if (m == MOTION_RUN && node != nullptr) node->stopActionByTag(TAG_MOVE);
}

void Golfer::stopAniMotion(int m) {
    stopAniMotion(golferKind, m);
}

void Golfer::stopAniMotion() {
    for (int m = 0; m < CNT_MOTION; ++m) stopAniMotion(golferKind, m);
}

// A golfer is done when neither the current animation nor a tagged move is left. Without a node
// there is nothing to wait for, so the answer is true.
bool Golfer::isDoneAction() const {
    if (isAniMotion(motion)) return false;
    return node == nullptr || node->getActionByTag(TAG_MOVE) == nullptr;
}

// True when the target lies to the left: from 300, a target of 200 gives true, while 300 itself
// gives false.
bool Golfer::chkFlip(float x) const {
    return getPosX() > x;
}

// ---------------------------------------------------------------- moving

void Golfer::moveGolfer(float x, float y, float duration) {
    if (node == nullptr) return;
    // Ends any motion and any earlier move first, so two moves can't pull at the node together.
    stopAniMotion();
    node->stopActionByTag(TAG_MOVE);
    const bool left = chkFlip(x);
    startAniMotion(MOTION_RUN, left, kRunDelay, true);
    eng::Action* move = eng::MoveTo::create(duration > 0.f ? duration : 0.f, eng::Vec2(x, y));
    // stopAniMotion, isDoneAction and actRadom find the move by this tag; without it they would
    // take the golfer as arrived.
    move->setTag(TAG_MOVE);
    node->runAction(move);
}

void Golfer::moveGolfer(float x, float duration) {
    moveGolfer(x, getPosY(), duration);
}

void Golfer::moveGolferSpeed(float x, float speed) {
    // Distance over speed: from 100 to 500 at 200 per second takes 2 seconds. A speed of zero or
    // less gives a duration of 0 and avoids the division.
    const float d = speed > 0.f ? std::fabs(x - getPosX()) / speed : 0.f;
    moveGolfer(x, d);
}

// ---------------------------------------------------------------- effects

void Golfer::startEffectShotAction(int effect, float delay) {
    JSprite* e = getEffect(effect);
    // The curtain is set before the effect is checked, so effects 0 and 1 darken the scene even
    // without pictures, and the others lift it.
    setVisibleCurtain(effect == 0 || effect == 1);
    if (e == nullptr) return;
    e->setFlipX(mFlip);
    e->setVisible(true);
    e->startAnimate(delay, false, true, -1);
}

// Leaves the curtain as it is; stopEffectShotActionAll lowers it too.
void Golfer::stopEffectShotAction(int effect) {
    if (JSprite* e = getEffect(effect)) {
        e->stopAnimate(true);
        e->setVisible(false);
    }
}

void Golfer::stopEffectShotActionAll() {
    for (int e = 0; e < CNT_EFFECT; ++e) stopEffectShotAction(e);
    setVisibleCurtain(false);
}

void Golfer::setVisibleCurtain(bool visible) {
    if (curtain != nullptr) curtain->setVisible(visible);
}

bool Golfer::isVisibleCurtain() const {
    return curtain != nullptr && curtain->isVisible();
}

// ---------------------------------------------------------------- appearance

void Golfer::appearGolfer(float delay) {
    if (node == nullptr) return;
    // Cancels a move in progress as well, since that is an action of the same node.
    node->stopAllActions();
    // Starts at half size and grows to full in 0.1 seconds: a scale of 0.8 goes from 0.4 to 0.8.
    // With a delay the golfer waits at half size.
    node->setScale(scale / 2.f);
    if (delay > 0.f)
        node->runAction(
            eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.1f, scale)));
    else
        node->runAction(eng::ScaleTo::create(0.1f, scale));
}

float Golfer::getGolferHeight() const {
    // A kind out of range falls back on the first height. At scale 0.5 a height of 130 gives 65.
    return static_cast<float>(HEIGHTS[validKind(golferKind) ? golferKind : 0]) * scale;
}

void Golfer::setBlendFunc(int src, int dst) {
    blendSrc = src;
    blendDst = dst;
    const eng::BlendFunc b{static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
    for (auto& row : motions)
        for (JSprite* s : row)
            if (s != nullptr) s->setBlendFunc(b);
    for (auto& row : clubMotions)
        for (JSprite* s : row)
            if (s != nullptr) s->setBlendFunc(b);
}

void Golfer::addTouchSprites(SpriteTouchManager* manager, int tag) {
    if (manager != nullptr && node != nullptr) manager->addSprite(node, tag);
}

// Forgets the pointers without removing or freeing any node, so it suits the moment when the scene
// disposes of them itself. Kind, club and motion are kept, and createSprites can build anew.
void Golfer::unloadSprites() {
    node = nullptr;
    shadow = nullptr;
    nameTag = nullptr;
    nameText = nullptr;
    curtain = nullptr;
    body().forget();
    clubs().forget();
    for (JSprite*& e : shotEffects) e = nullptr;
}

// Finds which golfer kind and motion a sprite stands for by comparing pointers. Club sprites are
// not searched; for them, as for null, both outputs are -1 and the result is false.
bool Golfer::getMotion(const eng::Node* sprite, int& kind, int& m) const {
    kind = -1;
    m = -1;
    if (sprite == nullptr) return false;
    for (int k = 0; k < CNT_KIND; ++k)
        for (int i = 0; i < CNT_MOTION; ++i)
            if (motions[k][i] == sprite) {
                kind = k;
                m = i;
                return true;
            }
    return false;
}

// ---------------------------------------------------------------- idle behaviour

void Golfer::actRadom(float xMin, float xMax) {
    if (!isVisible()) return;
    // Advances by a fixed step per call, so the idle pace relies on one call per frame.
    idleTimer += SceneData::DURATION;
    if (motion == MOTION_RUN && mRunning) {
        // Arrival is seen by the tagged move having vanished; until then the run is left alone.
        if (node->getActionByTag(TAG_MOVE) != nullptr) return;
        mRunning = false;
        visibleMotion(MOTION_SWING, false);
        // Starting from 1 instead of 0 shortens the next wait: with an idle wait of 3, only 2 more
        // have to pass.
        idleTimer = 1.f;
        return;
    }
    if (isAniMotion(motion)) return;
    // The wait holds for the swing pose, with a length that depends on the frame shown. Other
    // motions go on to the next pick as soon as their animation ends.
    if (motion == MOTION_SWING && idleTimer <= GolferPictures::getIdleWait(getFrame())) return;
    idleTimer = 0.f;
    // Equal bounds leave no room to walk, and the false passed here tells pickIdle so.
    const GolferPictures::IdlePick pick = GolferPictures::pickIdle(xMin != xMax);
    if (pick.motion != MOTION_RUN) {
        visibleMotion(pick.motion, pick.flipped);
        if (pick.animate) startAniMotion(pick.motion, 0, -1, pick.delay, false);
    } else {
        const float x = GameUtil::getRandom(xMin, xMax);
        moveGolferSpeed(x, 200.f);
        // Marks the run as started by the idle code. moveGolfer does not set it, so the arrival
        // branch above tells the two kinds of run apart.
        mRunning = true;
    }
}

Golfer::Golfer() : MotionActor(CNT_MOTION) {}

// Hands the base class both sprite tables with the row in use in each, golfer first and club
// second. The caller's arrays need room for two entries.
int Golfer::grids(MotionGrid* out, int* kinds) const {
    out[0] = body();
    kinds[0] = golferKind;
    out[1] = clubs();
    kinds[1] = clubKind;
    return 2;
}

// Builds golfer and club for the motion together. For club 0 or a run the second call makes
// nothing.
void Golfer::makeMotion(int m) {
    createMotion(golferKind, m);
    createClubMotion(clubKind, m);
}
