/*
 * Runs the prize wheel as a small state machine stepped by doAction: wait or auto, spin, stop,
 * prize. initRwds picks the table row and a random start angle, the spin only adds to that angle,
 * and openRWDPopup reads the prize from where it ends. Icons, labels and the final prize all come
 * from getRWD, so the wheel shows what it can pay. Sprites are optional: without them the phases
 * still run and the owner still hears the prize.
 */
#include "field/Roulette.h"

#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "core/JString.h"
#include "data/GameBaseData.h"
#include "data/Item.h"
#include "data/Scramble.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/FieldTexts.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {

// A prize as stored: the count through the profile's byte permutation, like every reward table.
struct StoredPrize {
    int kind;
    int type;
    // Not a usable number as it stands; getRWD turns it back.
    int countStored;
};

constexpr StoredPrize P(int kind, int type, int count) {
    // The same permutation is applied again in getRWD, so it has to be its own inverse for the
    // counts in the table to come back.
    return {kind, type, Scramble::value<int32_t>(count)};
}

// Rows by minus the hole score; segments in wheel order. Row 0 is never spun (par or worse).
constexpr StoredPrize kPrizes[Roulette::CNT_ROW][Roulette::CNT_SEGMENT] = {
    {P(2, 0, 1), P(2, 0, 2), P(3, 0, 1), P(3, 0, 2), P(3, 0, 3), P(1, 0, 1), P(1, 0, 2), P(7, 1, 1)},
    {P(2, 0, 1), P(2, 0, 2), P(3, 0, 3), P(3, 0, 4), P(1, 0, 2), P(1, 0, 3), P(1, 0, 4), P(7, 2, 1)},
    {P(2, 0, 1), P(2, 0, 2), P(3, 0, 4), P(3, 0, 5), P(1, 0, 4), P(1, 0, 5), P(1, 0, 6), P(7, 3, 1)},
    {P(2, 0, 2), P(2, 0, 3), P(3, 0, 6), P(3, 0, 7), P(1, 0, 8), P(1, 0, 9), P(1, 0, 10), P(7, 4, 1)},
};

constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000;
constexpr int kTagPointer = 99;

// The wheel's layout, design points.
constexpr float kWheelX = 400.f, kWheelY = 235.f;
constexpr float kWheelRadius = 150.f;
// Distances from the wheel's centre: icons on the outer ring, labels inside them.
constexpr float kIconRadius = 108.f, kTextRadius = 66.f;
constexpr float kIconScale = 0.6f;

bool inside(float rx, float ry) {
    return rx >= 0.f && rx <= 1.f && ry >= 0.f && ry <= 1.f;
}

}  // namespace

Roulette::Roulette() {
    mPopupKind = KIND;
}

Roulette::~Roulette() = default;

// ---------------------------------------------------------------- tables

int Roulette::getRow(int score) {
    // A score of -2 gives row 2, -5 is held at row 3, and +1 gives row 0.
    return std::max(0, std::min(CNT_ROW - 1, -score));
}

int Roulette::getSegment(float angle) {
    float a = std::fmod(angle, 360.f);
    // fmod keeps the sign of its input, so -10 becomes 350 and lands in segment 7.
    if (a < 0.f) a += 360.f;
    const int s = static_cast<int>(std::floor(a / SEGMENT_DEGREES));
    // The clamp matters for a tiny negative angle: adding 360 can round to exactly 360, which
    // would otherwise give index 8.
    return std::max(0, std::min(CNT_SEGMENT - 1, s));
}

ROULETTE_DATA_ Roulette::getRWD(int row, int segment) {
    const StoredPrize& p =
        kPrizes[std::max(0, std::min(CNT_ROW - 1, row))][std::max(0, std::min(CNT_SEGMENT - 1, segment))];
    ROULETTE_DATA_ d;
    d.kind = p.kind;
    d.type = p.type;
    d.count = Scramble::value<int32_t>(p.countStored);
    return d;
}

int Roulette::getIconFrame(int kind, int type) {
    if (kind >= 0 && kind <= 3) return kind;
    // Item frames follow the four currencies in blocks, so kind 7 with type 2 is frame 11. A
    // negative type counts as 0, and a type past its block gives -1 rather than a picture of the
    // next block.
    const int t = std::max(0, type);
    if (kind == 6 && t < 5) return 4 + t;
    if (kind == 7 && t < 5) return 9 + t;
    if (kind == 8 && t < 3) return 14 + t;
    return -1;
}

void Roulette::getRWDText(JString& out, const ROULETTE_DATA_& data, int language) {
    // Kinds from 6 up are items, with kind - 6 as the item row; the lower ones are named by their
    // kind alone.
    out = JString(data.kind >= 6 ? Item::getItemName(data.kind - 6, data.type, language)
                                 : FieldTexts::getRewardKindName(data.kind, language));
    out.addString(" +");
    out.addString(JString(data.count).getChars());
}

// ---------------------------------------------------------------- sprites

JSprite* Roulette::createIconSprite(eng::Node* parent, float x, float y) {
    // One frame per prize picture, in the frame order of getIconFrame.
    const char* names[CNT_ICON_FRAME] = {};
    int n = 0;
    for (int kind = 0; kind < 4; ++kind) names[n++] = Item::getRWDRsrc(kind, 0);
    // Rows of 5, 5 and 3 after the 4 currencies fill all 17 entries. These counts, CNT_ICON_FRAME
    // and the offsets in getIconFrame must change together, or icons show the wrong prize or the
    // array overruns.
    for (int row = 0; row < 3; ++row) {
        const int count = row == 2 ? 3 : 5;
        for (int id = 0; id < count; ++id) names[n++] = Item::getRsrc(row, id);
    }
    // One missing picture gives up the whole sprite, since leaving a gap would shift the frames
    // behind it. Callers accept the null.
    for (const char* name : names)
        if (name == nullptr || SpriteManager::getEgSpriteFrame(name) == nullptr) return nullptr;
    return SpriteManager::createTiledSprite(parent, names, CNT_ICON_FRAME, x, y, true, false, 0, 0);
}

void Roulette::createSprites(eng::Node* parent) {
    // A second call while the panel exists does nothing, so the nodes are not made twice.
    if (parent == nullptr || mSpritePopup != nullptr) return;
    BasePopup::createSprites(parent);
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    // The panel is the whole screen: the wheel, the caddie beside it and the prize popup on top.
    mSpritePopup = SpriteManager::createEgNode(parent, W / 2.f, H / 2.f, W, H, false);
    if (mSpritePopup == nullptr) return;
    mSpriteWheel = SpriteManager::createEgSprite(mSpritePopup, "roulette_wheel.png", kWheelX, kWheelY, true);
    if (mSpriteWheel != nullptr) {
        const eng::Size& size = mSpriteWheel->getContentSize();
        const float cx = size.width / 2.f, cy = size.height / 2.f;
        for (int i = 0; i < CNT_SEGMENT; ++i) {
            // Segment i lies counter-clockwise of the top: turned clockwise by 45 i .. 45 (i + 1)
            // degrees, the wheel brings it under the pointer.
            const float mid = -(i + 0.5f) * SEGMENT_DEGREES;
            // Segment 0 has mid = -22.5: its icon sits about 41 left of the centre and 100 above
            // it, and turning the wheel by 22.5 brings it to the top.
            const float rad = mid * 3.14159265f / 180.f;
            mSpriteIcons[i] = createIconSprite(mSpriteWheel, cx + kIconRadius * std::sin(rad),
                                               cy + kIconRadius * std::cos(rad));
            if (mSpriteIcons[i] != nullptr) {
                mSpriteIcons[i]->setScale(kIconScale);
                // The icon's own turn cancels the wheel's when the middle of its segment is under
                // the pointer, so it then stands upright.
                mSpriteIcons[i]->setRotation(mid);
            }
            mSpriteTxts[i] = SpriteManager::createTextSprite(
                mSpriteWheel, " ", cx + kTextRadius * std::sin(rad), cy + kTextRadius * std::cos(rad), 90.f,
                0.f, 14.f, kBlack, 1, true, false);
            if (mSpriteTxts[i] != nullptr) mSpriteTxts[i]->setRotation(mid);
        }
    }
    mSpritePointer = SpriteManager::createEgSprite(mSpritePopup, "roulette_pointer.png", kWheelX,
                                                   kWheelY + kWheelRadius + 12.f, true);
    if (mSpritePointer != nullptr) mSpritePointer->setAnchorPoint(eng::Vec2(0.5f, 0.8f));
    mCaddie.createSprites(mSpritePopup, kWheelX - kWheelRadius - 90.f, kWheelY - kWheelRadius + 10.f, 1.4f,
                          true);
    // Every later use of the caddie asks this flag, so a caddie that failed to load is simply left
    // out.
    mHasCaddie = mCaddie.getSpriteNode() != nullptr;

    mSpriteRWDPopup =
        SpriteManager::createEgSprite(mSpritePopup, "roulette_prize_pop.png", W / 2.f, H / 2.f, false);
    if (eng::Node* pop = mSpriteRWDPopup) {
        const eng::Size& size = pop->getContentSize();
        mSpriteRWDIcon = createIconSprite(pop, size.width / 2.f, size.height * 0.62f);
        mSpriteRWDTxt = SpriteManager::createTextSprite(pop, " ", size.width / 2.f, size.height * 0.36f,
                                                        size.width - 20.f, 0.f, 26.f, kWhite, 1, true, false);
        mSpriteRWDBtn =
            SpriteManager::createSprite(pop, "roulette_prize_btn_ok.png", size.width / 2.f, 14.f, true);
        if (mSpriteRWDBtn != nullptr) mTouch.addSprite(mSpriteRWDBtn, 0);
    }
}

void Roulette::clearSprites() {
    mSpriteWheel = mSpritePointer = nullptr;
    for (int i = 0; i < CNT_SEGMENT; ++i) {
        mSpriteIcons[i] = nullptr;
        mSpriteTxts[i] = nullptr;
    }
    mSpriteRWDPopup = mSpriteRWDTxt = mSpriteRWDBtn = nullptr;
    mSpriteRWDIcon = nullptr;
    // The nodes may already be on their way out with the scene: forget them, touch nothing.
    mCaddie.node = nullptr;
    mCaddie.shadow = nullptr;
    for (auto& row : mCaddie.motions)
        for (JSprite*& m : row) m = nullptr;
    // Keeps the popup from animating a caddie whose nodes were just forgotten.
    mHasCaddie = false;
    BasePopup::clearSprites();
}

void Roulette::setRWDIcon(JSprite* icon, const ROULETTE_DATA_& data) {
    if (icon == nullptr) return;
    const int frame = getIconFrame(data.kind, data.type);
    icon->setVisible(frame >= 0);
    // A kind without a picture has frame -1, which must not reach the sprite; the icon is hidden
    // instead.
    if (frame >= 0) icon->setFrameIndex(frame);
}

void Roulette::setRWDText(eng::Node* node, const ROULETTE_DATA_& data) {
    if (node == nullptr) return;
    JString text;
    getRWDText(text, data, GameBaseData::sLANGUAGE);
    SpriteManager::changeText(node, text.getChars());
}

// ---------------------------------------------------------------- opening and the spin

void Roulette::openPopup(PopupOwner* owner, int score, int caddie, bool autoSpin) {
    // The wheel is filled and turned to its start before the popup opens, so the previous round's
    // state does not show.
    initRwds(score, autoSpin);
    if (mHasCaddie) {
        mCaddie.setCaddieIndex(std::max(0, std::min(Caddie::CNT_KIND - 1, caddie)), false);
        mCaddie.visibleMotion(Caddie::MOTION_STAND, false);
        mCaddie.startAniMotion();
    }
    // The prize popup may still be visible from an earlier spin.
    closeRWDPopup();
    // The prize popup plays the opening sound; the wheel opens quietly.
    openPopupSND(owner, false);
}

void Roulette::initRwds(int score, bool autoSpin) {
    mRow = getRow(score);
    // Back to kind -1, so getPrize reports no prize until this spin has ended.
    mPrize = ROULETTE_DATA_();
    // The spin's length is nearly fixed: 1080 degrees per second slowing by 360 takes 3 seconds
    // and covers about 1620 degrees, four and a half turns. This start therefore decides the
    // prize: from 100 the wheel ends near 1720, which is 280 on the circle, segment 6.
    mAngle = static_cast<float>(GameUtil::getRandomInt(0, 359));
    for (int i = 0; i < CNT_SEGMENT; ++i) {
        const ROULETTE_DATA_ d = getRWD(mRow, i);
        setRWDIcon(mSpriteIcons[i], d);
        setRWDText(mSpriteTxts[i], d);
    }
    if (mSpriteWheel != nullptr) mSpriteWheel->setRotation(mAngle);
    if (mSpritePointer != nullptr) {
        mSpritePointer->stopActionByTag(kTagPointer);
        mSpritePointer->setRotation(0.f);
    }
    mSpeed = START_SPEED;
    mTimer = 0.f;
    mPhase = autoSpin ? PHASE_AUTO : PHASE_WAIT;
}

void Roulette::flickPointer() {
    if (mSpritePointer == nullptr) return;
    // At full speed a segment border passes about every 0.04 seconds, sooner than the 0.1 second
    // swing back ends. The old swing is stopped by its tag so that two do not pull at the pointer
    // together.
    mSpritePointer->stopActionByTag(kTagPointer);
    mSpritePointer->setRotation(-25.f);
    eng::Action* back = eng::RotateTo::create(0.1f, 0.f);
    if (back == nullptr) return;
    back->setTag(kTagPointer);
    mSpritePointer->runAction(back);
}

bool Roulette::doAction() {
    if (!BasePopup::doAction()) return false;
    const float dt = SceneData::DURATION;
    switch (mPhase) {
        case PHASE_AUTO:
        case PHASE_WAIT:
            // The caller's spin starts at once; otherwise the wheel shows itself for a second.
            mTimer += dt;
            // PHASE_AUTO passes on its first frame, whatever the timer says.
            if (mPhase == PHASE_AUTO || mTimer >= WAIT_SECONDS) {
                mPhase = PHASE_SPIN;
                mTimer = 0.f;
                GameUtil::playSoundIndex(39, 1.f);
            }
            break;
        case PHASE_SPIN: {
            const float before = mAngle;
            // Left unwrapped on purpose of the border test below: the segment number keeps rising
            // through 360 instead of jumping back to 0. Only the rotation given to the sprite is
            // wrapped.
            mAngle += mSpeed * dt;
            // At most one flick a frame, however many borders the step crossed.
            if (std::floor(before / SEGMENT_DEGREES) != std::floor(mAngle / SEGMENT_DEGREES)) flickPointer();
            mSpeed -= SLOW_DOWN * dt;
            if (mSpeed <= 0.f) {
                // The last step usually overshoots below zero; without the clamp getSpeed would
                // report a backward turn.
                mSpeed = 0.f;
                mPhase = PHASE_STOP;
                mTimer = 0.f;
                GameUtil::playSoundIndex(40, 1.f);
            }
            if (mSpriteWheel != nullptr) mSpriteWheel->setRotation(std::fmod(mAngle, 360.f));
            break;
        }
        case PHASE_STOP:
            mTimer += dt;
            // openRWDPopup moves on to PHASE_PRIZE, where doAction has nothing left to do, so the
            // prize is given once per spin.
            if (mTimer >= STOP_SECONDS) openRWDPopup();
            break;
        default:
            break;
    }
    return true;
}

void Roulette::openRWDPopup() {
    mPhase = PHASE_PRIZE;
    // Uses the row kept by initRwds and the final angle, the same pair that labelled the segment
    // under the pointer.
    mPrize = getRWD(mRow, getSegment(mAngle));
    setRWDIcon(mSpriteRWDIcon, mPrize);
    setRWDText(mSpriteRWDTxt, mPrize);
    if (mSpriteRWDPopup != nullptr) {
        mSpriteRWDPopup->setVisible(true);
        SpriteAnimater::appearPop(mSpriteRWDPopup, true, false);
    }
    if (mHasCaddie) mCaddie.startAniMotion(Caddie::MOTION_CHEER, false, Caddie::FRAME_DELAY, true);
    GameUtil::playSoundIndex(3, 1.f);
    // Told last, when mPrize and the popup are already set, so the owner can read either from
    // inside the callback. This happens as the prize appears, not when the player confirms it.
    if (mOwner != nullptr) mOwner->callbackPopup(KIND, EVENT_RESULT, mPrize.kind, mPrize.type, mPrize.count);
}

void Roulette::closeRWDPopup() {
    if (mSpriteRWDPopup != nullptr) mSpriteRWDPopup->setVisible(false);
}

bool Roulette::isOpenRWDPopup() const {
    // Without a popup sprite the prize phase alone counts as open, so the back key can still close
    // the roulette.
    return mPhase == PHASE_PRIZE && (mSpriteRWDPopup == nullptr || mSpriteRWDPopup->isVisible());
}

void Roulette::closePopup() {
    closeRWDPopup();
    if (mHasCaddie) mCaddie.stopAniMotion();
    if (mSpritePointer != nullptr) mSpritePointer->stopActionByTag(kTagPointer);
    // Leaving PHASE_PRIZE makes isOpenRWDPopup false, even where there is no popup sprite to hide.
    mPhase = PHASE_WAIT;
    BasePopup::closePopup();
}

void Roulette::keyBackClicked() {
    if (!chkInputEvent(nullptr)) return;
    // While the wheel waits, spins or rests, the key has no effect, so the prize cannot be
    // skipped.
    if (isOpenRWDPopup()) closePopup();
}

eng::Node* Roulette::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) {
    (void)group;
    (void)multiCount;
    if (node == nullptr) return nullptr;
    // Runs before the checks, so the button gets its release effect even when the finger was
    // lifted outside it.
    SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    if (!isActivePopup() || !inside(rateX, rateY)) return node;
    // The rates passed the 0..1 test, so the finger was lifted on the button; sliding off it first
    // cancels the press.
    if (node == mSpriteRWDBtn && isOpenRWDPopup()) closePopup();
    return node;
}
