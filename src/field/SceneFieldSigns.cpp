// The round's signs and windows on the bottom layer (lie, hole in one, flight distance, putt
// chance, coin and spin time, tap hints), the gauge panel's sweet zone, bonus texts and flashes,
// and the full-screen effects under the HUD. Built once, hidden; the round's steps show them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/GameBaseData.h"
#include "data/HoleResult.h"
#include "data/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "field/GroundTables.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"

// These statics are plain pointers to nodes that hang in the scene tree. They outlive a round, so
// clearUISigns must null them; the null checks below rely on that.
eng::Node* SceneField::mSpriteGroundBallBG = nullptr;
JSprite* SceneField::mSpriteGroundBall = nullptr;
eng::Node* SceneField::mSpriteGroundBallHIOBG = nullptr;
eng::Node* SceneField::mSpriteGroundBallHIO = nullptr;
eng::Node* SceneField::mSpriteFlyDstBG = nullptr;
NumberSprite* SceneField::mSpriteTxtFlyDst = nullptr;
// Index 0 is the left half, 1 the right half and 2 the whole ball.
eng::Node* SceneField::mSpriteFlyDstBalls[3] = {};
eng::Node* SceneField::mSpriteCoinTime = nullptr;
eng::Node* SceneField::mSpriteCoinTimeCombo = nullptr;
NumberSprite* SceneField::mSpriteNumCoinTimeCombo = nullptr;
eng::Node* SceneField::mSpriteTouchNoticeBG0 = nullptr;
eng::Node* SceneField::mSpriteTouchNoticeBG1 = nullptr;
eng::Node* SceneField::mSpriteSpinTime = nullptr;
// Index 0 belongs to a left spin and 1 to a right spin; actSpinTouchUI picks by that order.
eng::Node* SceneField::mSpriteSpinEffects[2] = {};
eng::Node* SceneField::mSpriteSpinTouch = nullptr;
eng::Node* SceneField::mSpriteSpinArrow = nullptr;
eng::Node* SceneField::mSpriteAccs[2] = {};
eng::Node* SceneField::mSpriteAccMid = nullptr;
eng::Node* SceneField::mSpriteTxtAddAccuracy = nullptr;
eng::Node* SceneField::mSpriteTxtAddDst = nullptr;
JSprite* SceneField::mSpriteShotBtnEffect = nullptr;
JSprite* SceneField::mSpriteGaugeEffectShot = nullptr;

namespace {

constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kWhite = 0xffffffff;
constexpr int kFlyDstGlyphs = 16;  // "%.2fm" of any flight's distance
constexpr float kAccZero = 28.f;   // the sweet zone's centre on the accuracy gauge
constexpr int TAG_ACT_POP = 98;    // one-off pops over an endless action

constexpr int kSheetPointAndUnit = 3;  // the digit sheet with a decimal point and "m" (unit 0)

// Left-aligned: each number follows its caption. A number with decimals or a unit takes the
// sheet that has a point and units; the plain sheet has neither.
NumberSprite* signNumber(eng::Node* parent, float x, float y, int digits, uint32_t color, int size,
                         bool visible, int decimals, int unit = -1) {
    const int sheet = decimals > 0 || unit >= 0 ? kSheetPointAndUnit : 1;
    // The width allows 16 for each digit and decimal plus one spare: 3 digits with 2 decimals give
    // 96.
    return SpriteManager::createNumberSprite(
        parent, SpriteManager::getNumData(sheet), x, y, static_cast<float>((digits + decimals + 1) * 16),
        static_cast<float>(size), digits, 0, color, size, visible, 0, false, false, decimals, unit);
}

// Stops the action already running under the tag, so repeated calls replace it instead of piling
// up. Actions with other tags on the node keep going.
void runTagged(eng::Node* n, eng::Action* a, int tag) {
    if (n == nullptr || a == nullptr) return;
    n->stopActionByTag(tag);
    a->setTag(tag);
    n->runAction(a);
}

// Stopping the actions matters as much as hiding: a delayed callback, such as the one in
// setFlyDstPanel, could otherwise make the node visible again.
void hide(eng::Node* n) {
    if (n == nullptr) return;
    n->stopAllActions();
    n->setVisible(false);
}

// The small addition makes up for float error before the cast cuts off decimals: a product of
// 28.99999 still prints as +29%.
void percentText(char* out, size_t size, float fraction) {
    std::snprintf(out, size, "+%d%%", static_cast<int>(fraction * 100.f + 0.0001f));
}

}  // namespace

// ---------------------------------------------------------------- building

void SceneField::createUIEffects() {
    if (mLayer == nullptr) return;
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    mSpriteItemUseEffect = SpriteManager::createEgSprite(mLayer, "useitem_effect.png", cx, cy, false);
    // The item pictures and the texts below share one order, so the same frame index must select a
    // matching pair. Add new items to both lists at the same place.
    const char* items[] = {"useitem_pjuice.png", "useitem_mulligan.png", "useitem_no_fieldobj_gimbab.png"};
    mSpriteItemUseItem = SpriteManager::createTiledSprite(mLayer, items, 3, cx, cy, false, false, 0, 0);
    const char* texts[] = {"useitem_txt_pjuice.png", "useitem_txt_mulligan.png",
                           "useitem_txt_noobj_gimbab.png"};
    mSpriteItemUseTxt = SpriteManager::createTiledSprite(mLayer, texts, 3, cx, cy - 80.f, false, false, 0, 0);
    // Picture 03 is listed twice on purpose of the sequence: it plays both before and after 04,
    // which makes seven frames from six pictures.
    const char* nice[] = {"effect_niceshot00.png", "effect_niceshot01.png", "effect_niceshot02.png",
                          "effect_niceshot03.png", "effect_niceshot04.png", "effect_niceshot03.png",
                          "effect_niceshot05.png"};
    mSpriteEffectNiceShot =
        SpriteManager::createTiledSprite(mLayer, nice, 7, cx, cy + 100.f, false, false, 0, 0);
}

void SceneField::createUIGaugeExtras() {
    // The extras are children of the shot button, the accuracy gauge and the gauge panel, so those
    // must exist first. Where a parent is missing, its extras are skipped and their pointers stay
    // null.
    if (mSpriteShotBtn != nullptr) {
        const char* flash[] = {"effect_shot_btn00.png", "effect_shot_btn01.png", "effect_shot_btn02.png",
                               "effect_shot_btn03.png"};
        mSpriteShotBtnEffect =
            SpriteManager::createTiledSprite(mSpriteShotBtn, flash, 4, 57.f, 75.f, false, false, 0, 0);
        // Additive blending adds the flash's colour to what lies beneath, so it brightens the
        // button instead of covering it.
        if (mSpriteShotBtnEffect != nullptr) mSpriteShotBtnEffect->setBlendFunc(eng::BlendFunc::ADDITIVE);
    }
    if (mSpriteAccsGaugeBG != nullptr) {
        // At scale 1 the zone is 3 wide around kAccZero, which matches the 1.5 to either side that
        // getRateAccuracy scores as perfect. Change the width and that constant together.
        mSpriteAccMid = RectSprite::spriteWithData(kAccZero, 7.f, 3.f, 9.f, kWhite, mSpriteAccsGaugeBG, true);
        // Starts hidden with a blank text; setGaugeAccuracyInfo fills it in and shows it once
        // there is a bonus.
        mSpriteTxtAddAccuracy = SpriteManager::createTextSprite(mSpriteAccsGaugeBG, " ", 85.f, 8.f, 60.f, 0.f,
                                                                15.f, kRed, 0, false, false);
    }
    if (mSpriteGaugePanel != nullptr) {
        mSpriteTxtAddDst = SpriteManager::createTextSprite(mSpriteGaugePanel, " ", 27.f, 0.f, 60.f, 0.f, 15.f,
                                                           kRed, 2, false, false);
        const char* burst[] = {"effect_gauge_shot00.png", "effect_gauge_shot01.png",
                               "effect_gauge_shot02.png", "effect_gauge_shot03.png",
                               "effect_gauge_shot04.png", "effect_gauge_shot05.png",
                               "effect_gauge_shot06.png"};
        mSpriteGaugeEffectShot =
            SpriteManager::createTiledSprite(mSpriteGaugePanel, burst, 7, 56.f, 60.f, false, false, 0, 0);
        if (mSpriteGaugeEffectShot != nullptr) mSpriteGaugeEffectShot->setBlendFunc(eng::BlendFunc::ADDITIVE);
    }
}

void SceneField::createUISigns() {
    eng::Node* layer = mLayerBottom;
    if (layer == nullptr) return;
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    // The frame index is the number of strokes under par, 0 for par up to 3 for albatross.
    // setReadySigns computes its index from this order.
    const char* chance[] = {"putting_chance_txt_par.png", "putting_chance_txt_birdie.png",
                            "putting_chance_txt_eagle.png", "putting_chance_txt_albatross.png"};
    mSpritePuttChance =
        SpriteManager::createTiledSprite(layer, chance, 4, cx, cy + 140.f, false, false, 0, 0);

    mSpriteGroundBallBG = SpriteManager::createEgSprite(layer, "ground_ball_bg.png", cx, cy, false);
    // Ten frames, matching the clamp to 0..9 in visibleGroundBallStat.
    mSpriteGroundBall = SpriteManager::createTiledSprite(layer, GroundTables::GROUND_TEXT_FRAMES, 10, cx, cy,
                                                         false, false, 0, 0);

    // A bare node that holds the background and the balls. The children are created visible
    // because the hidden panel keeps them off the screen until setFlyDstPanel runs.
    mSpriteFlyDstPanel = SpriteManager::createEgNode(layer, cx, cy - 80.f, 0.f, 0.f, false);
    if (mSpriteFlyDstPanel != nullptr) {
        mSpriteFlyDstBG =
            SpriteManager::createUIEgSprite(mSpriteFlyDstPanel, "fly_dst_bg.png", 0.f, 0.f, true);
        if (mSpriteFlyDstBG != nullptr) {
            char caption[64];
            std::snprintf(caption, sizeof caption, "%s : ", getTxtDistance(GameBaseData::sLANGUAGE));
            mSpriteFlyDst = SpriteManager::createTextSprite(mSpriteFlyDstBG, caption, 185.f, 35.f, 160.f, 0.f,
                                                            40.f, kRed, 2, true, false);
            // The caption is anchored by its right edge and the number by its left edge, both at x
            // = 185. They meet there whatever the length of the caption in the chosen language.
            if (mSpriteFlyDst != nullptr) mSpriteFlyDst->setAnchorPoint(eng::Vec2(1.f, 0.5f));
            mSpriteTxtFlyDst = signNumber(mSpriteFlyDstBG, 185.f, 35.f, 3, kRed, 36, true, 2, 0);
            if (mSpriteTxtFlyDst != nullptr) mSpriteTxtFlyDst->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        }
        const char* balls[] = {"fly_dst_ball_left.png", "fly_dst_ball_right.png", "fly_dst_ball.png"};
        // The left half hangs by its right edge and the right half by its left edge, so at x = 0
        // the two join into one ball, centred on the whole one.
        const float anchorX[] = {1.f, 0.f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            mSpriteFlyDstBalls[i] =
                SpriteManager::createEgSprite(mSpriteFlyDstPanel, balls[i], 0.f, 0.f, true);
            if (mSpriteFlyDstBalls[i] != nullptr)
                mSpriteFlyDstBalls[i]->setAnchorPoint(eng::Vec2(anchorX[i], 0.5f));
        }
    }

    mSpriteGroundBallHIOBG =
        SpriteManager::createEgSprite(layer, "ground_ball_holein_one_bg.png", cx, cy, false);
    mSpriteGroundBallHIO =
        SpriteManager::createEgSprite(layer, "ground_ball_txt_holein_one.png", cx, cy, false);

    mSpriteCoinTime = SpriteManager::createEgSprite(layer, "coin_txt_time.png", cx, cy + 100.f, false);
    if (mSpriteCoinTime != nullptr) {
        mSpriteCoinTimeCombo = SpriteManager::createTextSprite(mSpriteCoinTime, "COMBO : ", 50.f, -20.f,
                                                               140.f, 0.f, 30.f, kRed, 2, false, false);
        // A plain count without decimals or unit, so signNumber takes the simple digit sheet. It
        // starts hidden, like its caption.
        mSpriteNumCoinTimeCombo = signNumber(mSpriteCoinTime, 180.f, -20.f, 3, kRed, 36, false, 0);
    }

    mSpriteTouchNoticeBG0 =
        SpriteManager::createEgSprite(layer, "touch_notice_bg.png", cx - 100.f, cy - 50.f, false);
    if (mSpriteTouchNoticeBG0 != nullptr) {
        SpriteManager::createEgSprite(mSpriteTouchNoticeBG0, "touch_notice_txt0.png", 33.f, 61.f, true);
        SpriteManager::createEgSprite(mSpriteTouchNoticeBG0, "touch_notice_txt1.png", 65.f, 27.f, true);
    }
    mSpriteTouchNoticeBG1 =
        SpriteManager::createEgSprite(layer, "touch_notice_bg.png", cx + 100.f, cy - 50.f, false);
    if (mSpriteTouchNoticeBG1 != nullptr) {
        // The pointer is held as a plain Node, so the cast is needed to reach setFlipX. The right
        // hint thereby mirrors the left one; its texts have positions of their own.
        if (auto* s = dynamic_cast<eng::Sprite*>(mSpriteTouchNoticeBG1)) s->setFlipX(true);
        SpriteManager::createEgSprite(mSpriteTouchNoticeBG1, "touch_notice_txt0.png", 56.f, 65.f, true);
        SpriteManager::createEgSprite(mSpriteTouchNoticeBG1, "touch_notice_txt1.png", 56.f, 27.f, true);
    }

    mSpriteSpinTime = SpriteManager::createEgSprite(layer, "spin_txt_time.png", cx, cy + 100.f, false);
    if (mSpriteSpinTime != nullptr) {
        mSpriteSpinEffects[0] =
            SpriteManager::createEgSprite(mSpriteSpinTime, "spin_effect0.png", 17.f, 44.f, true);
        mSpriteSpinEffects[1] =
            SpriteManager::createEgSprite(mSpriteSpinTime, "spin_effect1.png", 222.f, 44.f, true);
        mSpriteSpinTouch =
            SpriteManager::createEgSprite(mSpriteSpinTime, "spin_effect_touch.png", 120.f, -130.f, true);
        // The arrow is a child of the touch prompt, so it pulses with the prompt and disappears
        // with it after the last tap.
        if (mSpriteSpinTouch != nullptr)
            mSpriteSpinArrow =
                SpriteManager::createEgSprite(mSpriteSpinTouch, "spin_effect_arrow.png", 70.f, 70.f, true);
    }

    // The distance above the flying ball lives on the field, under the HUD.
    if (mLayerField != nullptr) {
        // Bitmap glyphs: the text changes every frame of a flight and must not render a texture.
        mLabelFlyDst = dynamic_cast<eng::Label*>(SpriteManager::createTextSpriteBMPFont(
            nullptr, " ", 0.f, 0.f, 0.f, 0.f, 24.f, kWhite, 1, false, 0, 1.f, 1.f));
        if (mLabelFlyDst != nullptr) {
            // Room for the glyphs is set aside once, in keeping with the rule above that a
            // changing text must stay cheap during a flight.
            mLabelFlyDst->reserveGlyphs(kFlyDstGlyphs);
            // Created without a parent and added here, so that it can be given a depth just above
            // the ball sprite.
            mLayerField->addChild(mLabelFlyDst, getZOrderBallSprite() + 5);
        }
    }
}

// Only forgets the pointers; it neither removes nor frees a node. Call it when the nodes are going
// away, since afterwards the methods here treat the signs as never built.
void SceneField::clearUISigns() {
    mSpriteGroundBallBG = mSpriteGroundBallHIOBG = mSpriteGroundBallHIO = nullptr;
    mSpriteGroundBall = nullptr;
    mSpriteFlyDstBG = nullptr;
    mSpriteTxtFlyDst = nullptr;
    for (eng::Node*& n : mSpriteFlyDstBalls) n = nullptr;
    mSpriteCoinTime = mSpriteCoinTimeCombo = nullptr;
    mSpriteNumCoinTimeCombo = nullptr;
    mSpriteTouchNoticeBG0 = mSpriteTouchNoticeBG1 = nullptr;
    mSpriteSpinTime = mSpriteSpinTouch = mSpriteSpinArrow = nullptr;
    for (eng::Node*& n : mSpriteSpinEffects) n = nullptr;
    for (eng::Node*& n : mSpriteAccs) n = nullptr;
    mSpriteAccMid = mSpriteTxtAddAccuracy = mSpriteTxtAddDst = nullptr;
    mSpriteShotBtnEffect = mSpriteGaugeEffectShot = nullptr;
    mLabelFlyDst = nullptr;
}

// ---------------------------------------------------------------- the lie and hole-in-one signs

eng::Node* SceneField::getGroundText() const {
    return mSpriteGroundBall;
}

void SceneField::visibleGroundBallStat(int state, bool show) {
    // Hiding covers the ordinary sign, the hole-in-one sign and the flight panel together, so the
    // caller need not know which was up. A frame of -1 records that no sign is shown.
    if (!show) {
        mGroundTextFrame = -1;
        // The cast is needed because a braced list in a range-for must hold a single type, and
        // mSpriteGroundBall is a JSprite pointer.
        for (eng::Node* n : {mSpriteGroundBallBG, static_cast<eng::Node*>(mSpriteGroundBall),
                             mSpriteGroundBallHIOBG, mSpriteGroundBallHIO})
            hide(n);
        setFlyDstPanel(false);
        return;
    }
    HoleResult* hole = getHoleResult();
    // setHitPower counts the stroke at the hit, so by the time the ball is in the cup a hole in
    // one reads as exactly 1.
    if (state == Player::LIE_CUP && hole != nullptr && hole->getShots() == 1) {
        mGroundTextFrame = 100;  // hole in one
        if (mSpriteGroundBallHIOBG != nullptr) {
            mSpriteGroundBallHIOBG->stopAllActions();
            // The background may still be scaled and turned from an earlier showing, so both are
            // reset before it grows from nothing.
            mSpriteGroundBallHIOBG->setScale(0.f);
            mSpriteGroundBallHIOBG->setRotation(0.f);
            mSpriteGroundBallHIOBG->setVisible(true);
            mSpriteGroundBallHIOBG->runAction(eng::ScaleTo::create(0.2f, 1.f));
            // The endless turn, 50 degrees a second, runs beside the growth above. It goes on
            // until hide stops it.
            runTagged(mSpriteGroundBallHIOBG, eng::RepeatForever::create(eng::RotateBy::create(1.f, 50.f)),
                      TAG_ACT_SIGN);
        }
        if (mSpriteGroundBallHIO != nullptr) mSpriteGroundBallHIO->setVisible(true);
        playSound(SND_HOLE_IN_ONE);
        // Leaves before the ordinary sign, so the two are not shown on top of each other and only
        // one sound plays.
        return;
    }
    // Keeps the index inside both the ten frames and the sound table read at the end.
    int frame = std::max(0, std::min(9, state));
    // A ball that reaches the green from a club other than the putter gets a better sign the
    // nearer it lies: a distance of 30 takes frame 9, 60 takes frame 8, and 100 keeps the green's
    // own frame.
    if (state == Player::LIE_GREEN && mCurPlayer != nullptr && !mCurPlayer->isPutter()) {
        const float d = getHoleCupDst(true);
        if (d <= 40.f)
            frame = 9;
        else if (d <= 80.f)
            frame = 8;
    }
    mGroundTextFrame = frame;
    if (mSpriteGroundBall != nullptr) {
        mSpriteGroundBall->setFrameIndex(frame);
        mSpriteGroundBall->setVisible(true);
    }
    if (mSpriteGroundBallBG != nullptr) {
        mSpriteGroundBallBG->stopAllActions();
        // Starts with no width but full height, so the strip opens sideways.
        mSpriteGroundBallBG->setScale(0.f, 1.f);
        mSpriteGroundBallBG->setVisible(true);
        mSpriteGroundBallBG->runAction(eng::ScaleTo::create(0.2f, 1.f, 1.f));
    }
    // A negative entry in the table means that this sign has no sound.
    if (GroundTables::GROUND_TEXT_SOUND[frame] >= 0) playSound(GroundTables::GROUND_TEXT_SOUND[frame]);
}

// ---------------------------------------------------------------- the flight distance

void SceneField::setFlyDstPanel(bool show) {
    if (mSpriteFlyDstPanel == nullptr) return;
    if (!show) {
        // The children are hidden one by one as well, because their running actions must stop;
        // hiding the panel alone would leave them pending.
        mSpriteFlyDstPanel->setVisible(false);
        for (eng::Node* n : mSpriteFlyDstBalls) hide(n);
        hide(mSpriteFlyDstBG);
        return;
    }
    // The number is set once, when the panel opens, from the distance held at that moment.
    if (mSpriteTxtFlyDst != nullptr) mSpriteTxtFlyDst->setNumber(sBallFlyDst, true);
    mSpriteFlyDstPanel->setVisible(true);
    // The balls open the panel: the background shows once they have parted.
    if (mSpriteFlyDstBG != nullptr) {
        mSpriteFlyDstBG->stopAllActions();
        // Timeline from the call: the whole ball flashes until 0.3 s while the halves move apart;
        // the background appears at 0.3 s and is full size at 0.6 s; the halves turn until 0.5 s
        // and are gone at 0.7 s. The 0.3 s delay must therefore match the time of the halves'
        // move.
        mSpriteFlyDstBG->setVisible(false);
        mSpriteFlyDstBG->setScale(0.1f, 0.8f);
        // The callback works on this local copy, so it reaches the same node even if the static
        // pointer is cleared. The action runs on that node itself.
        eng::Node* bg = mSpriteFlyDstBG;
        mSpriteFlyDstBG->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3f), eng::CallFunc::create([bg] { bg->setVisible(true); }),
            eng::ScaleTo::create(0.3f, 1.f), nullptr));
    }
    if (eng::Node* ball = mSpriteFlyDstBalls[2]) {
        ball->stopAllActions();
        // FadeIn needs a transparent start, otherwise the ball would stand at full strength for a
        // moment.
        ball->setOpacity(0);
        ball->setVisible(true);
        ball->runAction(
            eng::Sequence::create(eng::FadeIn::create(0.15f), eng::FadeOut::create(0.15f), nullptr));
    }
    for (int i = 0; i < 2; ++i) {
        eng::Node* ball = mSpriteFlyDstBalls[i];
        if (ball == nullptr) continue;
        ball->stopAllActions();
        // MoveBy is relative, so without this reset a second showing would start from where the
        // last one ended, 150 to the side, and drift further out.
        ball->setPosition(0.f, 0.f);
        ball->setRotation(0.f);
        ball->setOpacity(0);
        ball->setVisible(true);
        const float out = i == 0 ? -150.f : 150.f;
        ball->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::FadeIn::create(0.3f), eng::MoveBy::create(0.3f, eng::Vec2(out, 0.f)),
                               nullptr),
            eng::RotateTo::create(0.2f, i == 0 ? 270.f : 90.f), eng::FadeOut::create(0.2f), nullptr));
    }
}

eng::Node* SceneField::getFlyDstOnBall() const {
    return mLabelFlyDst;
}

void SceneField::setFlyDstOnBall(float x, float y, bool show) {
    if (mLabelFlyDst == nullptr) return;
    mLabelFlyDst->setVisible(show);
    if (!show) return;
    // Placed 30 above the ball so the text does not cover it.
    mLabelFlyDst->setPosition(x, y + 30.f);
    // The ball steps several times a frame: the text follows when the frame is drawn
    // (refreshFlyDstOnBall from the HUD's refresh).
}

void SceneField::refreshFlyDstOnBall() {
    // Does nothing while the label is hidden or the number is the one last written, so the glyphs
    // are rebuilt only when the distance has changed.
    if (mLabelFlyDst == nullptr || !mLabelFlyDst->isVisible() || mHudView.flyDstShown == sBallFlyDst) return;
    mHudView.flyDstShown = sBallFlyDst;
    char text[32];
    std::snprintf(text, sizeof text, "%.2fm", static_cast<double>(sBallFlyDst));
    SpriteManager::changeText(mLabelFlyDst, text);
}

// ---------------------------------------------------------------- ready and the putt chance

void SceneField::setReadySigns(Player* p) {
    // Signs of the previous shot are put away first, so a player whose ball is not on the green
    // sees no leftover putt sign.
    setFlyDstPanel(false);
    setVisiblePuttChance(false);
    if (p != nullptr && p->groundState == Player::LIE_GREEN) {
        HoleResult* h = getHoleResult();
        // The score relative to par if the next stroke goes in. On a par 4 with 2 strokes taken, v
        // = 2 + 1 - 4 = -1, a birdie chance. Without a hole result v is 1, which shows no sign.
        const int v = h != nullptr ? h->getShots() + 1 - h->getPar() : 1;
        if (v <= 0 && mSpritePuttChance != nullptr) {
            // Negating v gives the strokes under par: 0 selects the par picture, -1 the birdie.
            mSpritePuttChance->setFrameIndex(-v);
            // Starts at half size and overshoots to 1.2 before settling at 1, which makes the sign
            // pop.
            mSpritePuttChance->setScale(0.5f);
            mSpritePuttChance->setVisible(true);
            runTagged(mSpritePuttChance,
                      eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.2f), eng::ScaleTo::create(0.1f, 1.f),
                                            nullptr),
                      TAG_ACT_POP);
        }
    }
    // The combo counts field coins taken in one coin time; with none laid out it stays hidden.
    if (mSpriteNumCoinTimeCombo != nullptr) {
        mSpriteNumCoinTimeCombo->setNumber(0);
        mSpriteNumCoinTimeCombo->setVisible(false);
    }
    if (mSpriteCoinTimeCombo != nullptr) mSpriteCoinTimeCombo->setVisible(false);
}

// Only takes the sign away. Passing true leaves it as it is, since setReadySigns chooses the frame
// and shows it.
void SceneField::setVisiblePuttChance(bool on) {
    if (mSpritePuttChance == nullptr) return;
    if (!on) hide(mSpritePuttChance);
}

// ---------------------------------------------------------------- coin and spin windows

bool SceneField::chckCoinTimeOnTouch() {
    return mIsCoinTimeVisible;
}

void SceneField::setVisibleCoinTimeUI(bool on) {
    if (mSpriteCoinTime != nullptr) mSpriteCoinTime->setVisible(on);
    // The tap hints end with the window. Opening it does not show them; that takes a separate call
    // to setActTouchNotices.
    if (!on) setActTouchNotices(false);
}

void SceneField::setVisibleSpinTimeUI(bool on) {
    if (mSpriteSpinTime == nullptr) return;
    mSpriteSpinTime->setVisible(on);
    // Runs for closing as well as opening: the old turn is stopped and the pose reset either way,
    // so the next opening does not begin half turned or enlarged by a tap.
    for (int i = 0; i < 2; ++i) {
        eng::Node* fx = mSpriteSpinEffects[i];
        if (fx == nullptr) continue;
        fx->stopAllActions();
        fx->setScale(1.f);
        fx->setRotation(0.f);
        // The two spins turn against each other, as the ball can be spun either way.
        if (on)
            runTagged(fx, eng::RepeatForever::create(eng::RotateBy::create(1.f, i == 0 ? -360.f : 360.f)),
                      TAG_ACT_SIGN);
    }
    if (mSpriteSpinTouch != nullptr) {
        mSpriteSpinTouch->stopAllActions();
        mSpriteSpinTouch->setScale(1.f);
        // Set on its own and not left to the parent, because actSpinTouchUI hides the prompt after
        // the last tap and it has to come back with the next window.
        mSpriteSpinTouch->setVisible(on);
        if (on)
            runTagged(mSpriteSpinTouch,
                      eng::RepeatForever::create(eng::Sequence::create(
                          eng::ScaleTo::create(0.3f, 1.2f), eng::ScaleTo::create(0.3f, 1.f), nullptr)),
                      TAG_ACT_SIGN);
    }
    if (mSpriteSpinArrow != nullptr) {
        mSpriteSpinArrow->stopAllActions();
        // Points the arrow back to neutral, as the last tap left it turned to one side.
        mSpriteSpinArrow->setRotation(0.f);
    }
}

void SceneField::actSpinTouchUI(bool left) {
    // Taps can spin the ball without the window being open; then there is nothing to animate.
    if (mSpriteSpinTime == nullptr || !mSpriteSpinTime->isVisible()) return;
    if (mSpriteSpinArrow != nullptr)
        runTagged(mSpriteSpinArrow, eng::RotateTo::create(0.1f, left ? 270.f : 90.f), TAG_ACT_POP);
    // Only the effect on the tapped side jumps. The pop has its own tag, so the endless turn under
    // TAG_ACT_SIGN carries on beneath it.
    if (eng::Node* fx = mSpriteSpinEffects[left ? 0 : 1])
        runTagged(
            fx,
            eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.5f), eng::ScaleTo::create(0.1f, 1.f), nullptr),
            TAG_ACT_POP);
    // With the allowed taps used up the prompt goes away, although the window itself stays until
    // it is closed.
    if (mCntSpin >= MAX_SPIN_TAPS) hide(mSpriteSpinTouch);
}

// ---------------------------------------------------------------- tap hints

void SceneField::setActTouchNotice(eng::Node* hint) {
    // A hint already on screen is left alone, so calling this repeatedly does not restart its
    // pulse.
    if (hint == nullptr || hint->isVisible()) return;
    // Half size is the low point of the pulse, so the first swing up to 1.5 starts without a jump.
    hint->setScale(0.5f);
    hint->setVisible(true);
    if (eng::Action* pulse = getHintPulse(hint == mSpriteTouchNoticeBG0 ? 0 : 1))
        runTagged(hint, pulse, TAG_ACT_SIGN);
}

eng::Action* SceneField::getHintPulse(int k) {
    // Made once per hint and run again: the hints come and go as coins pass the ball.
    eng::Action*& pulse = mBook.hintPulses[k != 0 ? 1 : 0];
    // One action is kept per hint, not one for both, because an action works on a single node at a
    // time and both hints pulse together.
    if (pulse == nullptr) {
        pulse = eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1.5f),
                                                                 eng::ScaleTo::create(0.3f, 0.5f), nullptr));
        // Without this reference the action would be freed once the hint stops it, and the stored
        // pointer would dangle at the next showing.
        if (pulse != nullptr) pulse->retain();
    }
    return pulse;
}

void SceneField::setActTouchNotices(bool on) {
    if (on) {
        setActTouchNotice(mSpriteTouchNoticeBG0);
        setActTouchNotice(mSpriteTouchNoticeBG1);
        return;
    }
    // The hints are switched on as a pair, so the first one stands for both and a repeated call to
    // hide them ends here.
    if (mSpriteTouchNoticeBG0 == nullptr || !mSpriteTouchNoticeBG0->isVisible()) return;
    for (eng::Node* hint : {mSpriteTouchNoticeBG0, mSpriteTouchNoticeBG1}) {
        if (hint == nullptr) continue;
        // Stopping the pulse detaches it from the hint, which leaves the kept action ready to run
        // again.
        hint->stopActionByTag(TAG_ACT_SIGN);
        hint->setVisible(false);
    }
}

// ---------------------------------------------------------------- gauge extras

void SceneField::setGaugeAccuracyInfo(int club) {
    // Called on each club refresh; it brings the drawn zone and the bonus text in line with the
    // player's current items.
    const float bonus = getItemEffectAccuracy(mCurPlayer, club);
    const float scale = getScaleGaueAccMid(mCurPlayer);
    if (mSpriteAccMid != nullptr) mSpriteAccMid->setScaleX(scale);
    // Distance of the two side marks from the centre, in whole units and at least 1. A bonus of
    // 0.2 gives scale 2 and trunc(3 - 1) = 2; a bonus of 0.1 gives scale 1.5 and trunc(1.25) = 1.
    const float a = scale > 1.f ? std::trunc(1.5f * scale - 1.f) : 1.f;
    if (mSpriteAccs[0] != nullptr) mSpriteAccs[0]->setPositionX(kAccZero - a);
    if (mSpriteAccs[1] != nullptr) mSpriteAccs[1]->setPositionX(kAccZero + a);
    if (mSpriteTxtAddAccuracy == nullptr) return;
    // Without a bonus the text is hidden and its old content left alone; it is rewritten before it
    // counts again.
    mSpriteTxtAddAccuracy->setVisible(bonus > 0.f);
    if (bonus > 0.f) {
        char text[16];
        percentText(text, sizeof text, bonus);
        SpriteManager::changeText(mSpriteTxtAddAccuracy, text);
    }
}

// The counterpart for power, reached from setGaugeDstInfo. It shows the same bonus that
// getMaxDstClub has already worked into the distance, so it is not a further addition.
void SceneField::setTxtAddDst(int club) {
    if (mSpriteTxtAddDst == nullptr) return;
    const float bonus = getItemEffectPower(mCurPlayer, club);
    mSpriteTxtAddDst->setVisible(bonus > 0.f);
    if (bonus > 0.f) {
        char text[16];
        percentText(text, sizeof text, bonus);
        SpriteManager::changeText(mSpriteTxtAddDst, text);
    }
}

void SceneField::playShotEffectsUI() {
    for (JSprite* fx : {mSpriteGaugeEffectShot, mSpriteShotBtnEffect}) {
        if (fx == nullptr) continue;
        // Back to the first frame, so a second perfect shot restarts a burst that is still
        // playing.
        fx->setFrameIndex(0);
        fx->setVisible(true);
        fx->startAnimate(0.12f, false, true, -1);
    }
}

// Like the shot effects, it rewinds before it starts. The sprite is null until createUIEffects has
// run, and then nothing is played.
void SceneField::effectNiceShot() {
    if (mSpriteEffectNiceShot == nullptr) return;
    mSpriteEffectNiceShot->setFrameIndex(0);
    mSpriteEffectNiceShot->setVisible(true);
    mSpriteEffectNiceShot->startAnimate(0.1f, false, true, -1);
}
