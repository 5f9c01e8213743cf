// The round's HUD: the top layer (player panel, coins, pause button), the bottom layer (gauge
// panel and shot button, equipment boxes, cup distance, view range, signs), the enabling of its
// buttons and the values it shows. Touches on it are routed in SceneFieldPopups.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/JString.h"
#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/Field.h"
#include "field/FieldTexts.h"
#include "field/Golfer.h"
#include "field/GroundTables.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteManager.h"

// The HUD's nodes are statics because the touch tables name them by address as template arguments,
// which needs static storage. They are null until createUI has built them, and a node can stay
// null if its picture could not be made, so the code tests each before using it. After building,
// refreshHUD writes the values once per frame, while setVisibleShotBtn, setNoticeShot and
// enableUIBtns change what is shown.
eng::Node* SceneField::mLayerTop = nullptr;
eng::Node* SceneField::mLayerBottom = nullptr;
eng::Node* SceneField::mSpriteUserBG = nullptr;
eng::Node* SceneField::mSpriteUserPhoto = nullptr;
eng::Node* SceneField::mSpriteTxtPlayerName = nullptr;
eng::Node* SceneField::mSpriteNumLevel = nullptr;
NumberSprite* SceneField::mSpriteNumScore = nullptr;
NumberSprite* SceneField::mSpriteTxtHoleNum = nullptr;
NumberSprite* SceneField::mSpriteNumParNum = nullptr;
NumberSprite* SceneField::mSpriteNumHoleDst = nullptr;
NumberSprite* SceneField::mSpriteHoleDstHole = nullptr;
NumberSprite* SceneField::mSpriteHoleCntShot = nullptr;
eng::Node* SceneField::mSpriteTxtTime = nullptr;
eng::Node* SceneField::mSpriteTxtCoin = nullptr;
eng::Node* SceneField::mSpriteBuyCoinBtn = nullptr;
eng::Node* SceneField::mSpriteTicketBG = nullptr;
eng::Node* SceneField::mSpriteTxtTicket = nullptr;
eng::Node* SceneField::mSpriteBuyTicketBtn = nullptr;
eng::Node* SceneField::mSpriteBtnPause = nullptr;
eng::Node* SceneField::mSpriteBtnViewBound = nullptr;
eng::Node* SceneField::mSpriteDstHole = nullptr;
NumberSprite* SceneField::mSpriteTxtDstHole = nullptr;
JSprite* SceneField::mSpriteDstHoleArrow = nullptr;
// One slot per equipment box: the first array holds the box itself, the second its content. The
// index is also the offset from TAG_TOUCH_EQUIP under which the box is registered for touches.
eng::Node* SceneField::mSpriteEquipListBGs[CNT_EQUIP_BOX] = {};
eng::Node* SceneField::mSpriteEquipLists[CNT_EQUIP_BOX] = {};
eng::Node* SceneField::mSpriteGaugePanel = nullptr;
JSprite* SceneField::mSpriteShotBtn = nullptr;
eng::Node* SceneField::mSpriteShotOn = nullptr;
eng::Node* SceneField::mSpriteClubNameBG = nullptr;
eng::Node* SceneField::mSpriteTxtClubName = nullptr;
eng::Node* SceneField::mSpriteAccsGaugeBG = nullptr;
JSprite* SceneField::mSpriteGaugePower = nullptr;
JSprite* SceneField::mSpriteGaugeAccuracy = nullptr;
eng::Node* SceneField::mSpriteGauge = nullptr;
eng::Node* SceneField::mSpriteGaugePowerPoint = nullptr;
eng::Node* SceneField::mSpriteGaugeAccuracyPoint = nullptr;
eng::Node* SceneField::mSpriteGaugeDstPoint = nullptr;
eng::Node* SceneField::mSpriteGaugeHolecup = nullptr;
eng::Node* SceneField::mSpriteTxtGaugeMaxDst = nullptr;
eng::Node* SceneField::mSpriteTxtGaugeMidDst = nullptr;
eng::Node* SceneField::mSpriteTxtPerPower = nullptr;
eng::Node* SceneField::mSpriteTxtPerAccuracy = nullptr;
JSprite* SceneField::mSpritePuttChance = nullptr;
eng::Node* SceneField::mSpriteFlyDstPanel = nullptr;
eng::Node* SceneField::mSpriteFlyDst = nullptr;
eng::Node* SceneField::mSpriteItemUseEffect = nullptr;
JSprite* SceneField::mSpriteItemUseItem = nullptr;
JSprite* SceneField::mSpriteItemUseTxt = nullptr;
JSprite* SceneField::mSpriteEffectNiceShot = nullptr;

namespace {

constexpr float kGaugeZero = 49.f;  // x of the gauge's zero point on the panel
constexpr uint32_t kWhite = 0xffffffff;

// The HUD's own per-frame hook, drawn after the round's frame: it writes the round's values in
// every state, whether the round is suspended or not.
class HudRefresher : public eng::Node {
  public:
    // The node comes back autoreleased, so the layer it is added to becomes its owner.
    static HudRefresher* create(SceneField* round) {
        auto* n = new HudRefresher();
        n->mRound = round;
        n->autorelease();
        return n;
    }
    void visit() override {
        if (mRound != nullptr) mRound->refreshHUD();
        eng::Node::visit();
    }

  private:
    // A plain pointer that does not keep the round alive: the node must go with the round's layer,
    // before the round itself.
    SceneField* mRound = nullptr;
};

constexpr float kWordBox = 80.f;  // the panel words' pictures
constexpr float kUnitBox = 24.f;  // the "m" after a distance

// A number of the HUD, anchored at its centre: white digits of sheet 1 unless told otherwise.
// `box` is the width its digits align in (a right-aligned number ends at x + box / 2).
NumberSprite* hudNumber(eng::Node* parent, float x, float y, int digits, int align, uint32_t color, int size,
                        bool visible, float box, bool sign = false, int sheet = 1) {
    return SpriteManager::createNumberSprite(parent, SpriteManager::getNumData(sheet), x, y, box,
                                             static_cast<float>(size), digits, align, color, size, visible, 0,
                                             sign, false, 0, -1);
}

// A word of the panel, a picture of the language's text sheet (so it joins the sheet's draw call):
// `align` 0 starts it at x, 1 centres it on x, 2 ends it at x; the picture is `box` wide with its
// text set against the side it is aligned to.
eng::Node* hudWord(eng::Node* parent, const char* picture, float x, float y, int align, float box, int tag) {
    // A sprite is placed by its centre, so the side is converted to one. With align 0, x 197 and
    // box 24 the centre is 209; with align 2, x 257 and box 80 it is 217.
    const float centre = align == 0 ? x + box / 2.f : align == 2 ? x - box / 2.f : x;
    eng::Node* word = SpriteManager::createEgSprite(parent, picture, centre, y, true);
    if (word != nullptr) word->setTag(tag);
    return word;
}

// A number of the HUD (the sprite lays out its digits only when the value changes).
void setNumberOnChange(NumberSprite* n, int value) {
    if (n != nullptr) n->setNumber(value);
}

}  // namespace

// ---------------------------------------------------------------- building

void SceneField::createUI() {
    // mHudView holds the values last written to the sprites. It has to be cleared before new ones
    // are built: the new coin text starts as "0", and with the old amount still remembered
    // refreshHUD would see no change and leave the "0" standing.
    mHudView.reset();
    mBook.reset();
    if (mLayer == nullptr) return;
    createUIEffects();
    createUITop();
    createUIBottom();
    // Visited first, so that everything drawn in this frame shows this frame's values.
    mLayer->addChild(HudRefresher::create(this), -100000);
}

void SceneField::createUITop() {
    // A node the size of the screen that carries the upper HUD.
    mLayerTop = SpriteManager::createEgNode(mLayer, 0.f, 0.f, SceneData::CAMERA_W, SceneData::CAMERA_H, true);
    if (mLayerTop == nullptr) return;
    // With anchor and position at the origin, the children's coordinates are plain screen
    // coordinates.
    mLayerTop->setAnchorPoint(eng::Vec2(0.f, 0.f));
    mLayerTop->setPosition(0.f, 0.f);
    createUIUser();
    mSpriteTicketBG = SpriteManager::createUIEgSprite(mLayerTop, "ui_ticket_bg.png", 596.f, 440.f, false);
    if (mSpriteTicketBG != nullptr) {
        mSpriteTxtTicket = SpriteManager::createTextSpriteBMPFont(mSpriteTicketBG, "0", 114.f, 47.f, 95.f,
                                                                  0.f, 26.f, 0xffffbb30, 2, true);
        mSpriteBuyTicketBtn =
            SpriteManager::createSprite(mSpriteTicketBG, "ui_btn_add.png", 176.f, 47.f, true);
        // The whole box is the button, found by its tag; the plus drawn on it is not registered
        // separately.
        mSpriteTouch.addSprite(mSpriteTicketBG, TAG_TOUCH_TICKET);
    }
    mSpriteBtnPause = SpriteManager::createSprite(mLayerTop, "ui_btn_pause.png", SceneData::CAMERA_W - 25.f,
                                                  SceneData::CAMERA_H - 23.f, true);
    // Tag 0 will do, because the pause button's row in the touch table matches by node.
    if (mSpriteBtnPause != nullptr) mSpriteTouch.addSprite(mSpriteBtnPause, 0);
    createUITopItems();
}

void SceneField::createUIUser() {
    if (mLayerTop == nullptr) return;
    mSpriteUserBG = SpriteManager::createEgSprite(mLayerTop, "game_ui_info_bg.png", 166.f,
                                                  SceneData::CAMERA_H - 54.f, true);
    eng::Node* panel = mSpriteUserBG;
    if (panel == nullptr) return;
    // A player without a downloaded photo is shown with the golfer in use.
    if (GF_PROFILE_* me = GameData::mGFProfileList[0]; me != nullptr && sGameData != nullptr)
        me->portrait = static_cast<int8_t>(sGameData->getUseGolferID());
    createUIUserPhoto(panel);
    const char* name = getPlayerName(0, 12);
    // A null name and an empty one are treated alike: both give way to the word for a player in
    // the current language.
    if (name == nullptr || name[0] == '\0') name = FieldTexts::get(FieldTexts::TXT_PLAYER, GameBaseData::sLANGUAGE);
    mSpriteTxtPlayerName = SpriteManager::createTextSprite(panel, name, 215.f, 47.f, 140.f,
                                                           0.f, 20.f, 0xff000000, 1, true, false);
    if (mSpriteTxtPlayerName != nullptr) mSpriteTxtPlayerName->setScaleX(0.75f);
    mSpriteNumLevel = SpriteManager::createTextSpriteBMPFont(panel, "Lv 1", 120.f, 47.f, 0.f, 0.f, 20.f,
                                                             0xff092d57, 1, true);
    if (eng::Node* bg = SpriteManager::createEgSprite(panel, "ui_user_exp_gauge_bg.png", 49.f, 14.f, true)) {
        mSpritePlayerGaugeExp = SpriteManager::createSprite(bg, "ui_user_exp_gauge_bar.png", 41.f, 5.f, true);
        mSpritePlayerGaugeExpStar =
            SpriteManager::createEgSprite(bg, "ui_user_exp_gauge_star.png", 0.f, 6.f, true);
    }
    // Built hidden and signed; refreshHUD decides each frame whether it shows.
    mSpriteNumScore = hudNumber(panel, 156.f, 22.f, 2, 1, 0xffff0000, 24, false, 32.f, true);
    if (mSpriteNumScore != nullptr) {
        // Red on the dark panel reads poorly: the score stands on its own light plate.
        const eng::Size box = mSpriteNumScore->getContentSize();
        if (eng::Node* plate = SpriteManager::createEgSprite(mSpriteNumScore, "ui_score_plate.png", box.width / 2.f,
                                                             box.height / 2.f, true))
            plate->setLocalZOrder(-1);
    }
    // The top row: hole number, hole length, par and the shot being played, each under its word.
    // The hole length's box reaches past its place so that three digits clear a two-digit hole.
    mSpriteTxtHoleNum = hudNumber(panel, 142.f, 77.f, 2, 1, kWhite, 22, true, 32.f);
    mSpriteNumParNum = hudNumber(panel, 250.f, 77.f, 2, 1, kWhite, 22, true, 32.f);
    // Its box of 56 is centred on 167 and so ends at 195, whatever the number of digits. The unit
    // below starts at 197, which leaves a gap of 2.
    mSpriteNumHoleDst = hudNumber(panel, 167.f, 77.f, 3, 2, kWhite, 22, true, 56.f);
    // Built hidden. refreshHUD keeps its value up to date all the same, so it is right as soon as
    // it is shown.
    mSpriteHoleDstHole = hudNumber(panel, 197.f, 17.f, 4, 2, kWhite, 22, false, 64.f);
    mSpriteHoleCntShot = hudNumber(panel, 269.f, 77.f, 2, 1, kWhite, 22, true, 32.f);
    constexpr float kCaptionY = 97.f;
    hudWord(panel, "ui_txt_panel_hole.png", 142.f, kCaptionY, 1, kWordBox, TAG_PANEL_WORD + 0);
    hudWord(panel, "ui_txt_panel_dist.png", 178.f, kCaptionY, 1, kWordBox, TAG_PANEL_WORD + 1);
    // This word ends at 257 and the next starts at 262. Setting the two against each other keeps a
    // gap of 5 however long the words are in a language.
    hudWord(panel, "ui_txt_panel_par.png", 257.f, kCaptionY, 2, kWordBox, TAG_PANEL_WORD + 2);
    hudWord(panel, "ui_txt_panel_shot.png", 262.f, kCaptionY, 0, kWordBox, TAG_PANEL_WORD + 3);
    hudWord(panel, "ui_txt_unit_m16.png", 197.f, 75.f, 0, kUnitBox, TAG_PANEL_UNIT);
    if (mSpriteHoleDstHole != nullptr) {
        // The match's distance of the viewed ball to the cup: its unit shows and hides with it.
        const eng::Size box = mSpriteHoleDstHole->getContentSize();
        // Placed in the number's own coordinates: 2 past the right edge of its box, where its
        // right-aligned digits end.
        hudWord(mSpriteHoleDstHole, "ui_txt_unit_m16.png", box.width + 2.f, box.height / 2.f - 2.f, 0, kUnitBox,
                TAG_PANEL_UNIT);
    }
    SpriteManager::createEgSprite(panel, "game_ui_time_bg.png", 400.f, 78.f, true);
    mSpriteTxtTime =
        SpriteManager::createTextSpriteBMPFont(panel, "00:00", 440.f, 76.f, 0.f, 0.f, 28.f, kWhite, 1, true);
    if (mSpriteTxtTime != nullptr) mSpriteTxtTime->setScaleX(0.75f);
    SpriteManager::createEgSprite(panel, "game_ui_coin_bg.png", 576.f, 78.f, true);
    mSpriteTxtCoin = SpriteManager::createTextSpriteBMPFont(panel, "0", 582.f, 77.f, 120.f, 0.f, 26.f,
                                                            0xffffbb30, 2, true);
    mSpriteBuyCoinBtn = SpriteManager::createSprite(panel, "ui_btn_add.png", 657.f, 76.f, true);
    // The amount and the plus carry the same tag, so a tap on either opens the coin shop.
    if (mSpriteTxtCoin != nullptr) mSpriteTouch.addSprite(mSpriteTxtCoin, TAG_TOUCH_COIN);
    if (mSpriteBuyCoinBtn != nullptr) mSpriteTouch.addSprite(mSpriteBuyCoinBtn, TAG_TOUCH_COIN);
}

// Can be called again when the golfer changes: it keeps a picture that is still right and replaces
// one that is not. Without a profile an existing picture on this panel stays.
void SceneField::createUIUserPhoto(eng::Node* panel) {
    if (panel == nullptr) return;
    GF_PROFILE_* me = GameData::mGFProfileList[0];
    const int golfer = sGameData != nullptr ? sGameData->getUseGolferID() : 0;
    // The parent is compared as well, so a picture that hangs on another panel does not stop a new
    // one from being made here.
    if (mSpriteUserPhoto != nullptr && mSpriteUserPhoto->getParent() == panel) {
        // A downloaded photo (portrait -1) or the portrait of the golfer in use stays.
        if (me == nullptr || me->portrait < 0 || me->portrait == golfer) return;
        mSpriteUserPhoto->removeFromParent();
        mSpriteUserPhoto = nullptr;
    }
    // Written before the picture is asked for, since getPhotoGF gets the player's index and not
    // the golfer. The ID must fit in 0 to 127; a larger one would turn negative here and be taken
    // for a downloaded photo by the test above.
    if (me != nullptr) me->portrait = static_cast<int8_t>(golfer);
    mSpriteUserPhoto = DataSprites::getPhotoGF(0, panel, 49.f, 48.f, 78.f, 78.f, true);
    if (mSpriteUserPhoto != nullptr) setWHUserPhoto(mSpriteUserPhoto, 78.f, 78.f);
}

// Scales each axis on its own to fill the given box, without keeping the proportions: a 156 by 100
// picture in a 78 by 78 box gets 0.5 and 0.78. An axis of size zero is left alone, which avoids a
// division by zero.
void SceneField::setWHUserPhoto(eng::Node* node, float w, float h) {
    if (node == nullptr) return;
    const eng::Size size = node->getContentSize();
    if (size.width > 0.f) node->setScaleX(w / size.width);
    if (size.height > 0.f) node->setScaleY(h / size.height);
}

void SceneField::createUIBottom() {
    mLayerBottom =
        SpriteManager::createEgNode(mLayer, 0.f, 0.f, SceneData::CAMERA_W, SceneData::CAMERA_H, true);
    if (mLayerBottom == nullptr) return;
    mLayerBottom->setAnchorPoint(eng::Vec2(0.f, 0.f));
    mLayerBottom->setPosition(0.f, 0.f);
    const float W = SceneData::CAMERA_W;
    // Built hidden at its right-hand place; enableUIBtns shows it and moves it to the side that
    // suits the golfer.
    mSpriteBtnViewBound =
        SpriteManager::createUIEgSprite(mLayerBottom, "ui_btn_view_bound.png", 720.f, 300.f, false);
    if (mSpriteBtnViewBound != nullptr) {
        SpriteManager::createEgSprite(mSpriteBtnViewBound, "ui_btn_view_bound_icon.png", -5.f, 23.f, true);
        // Tag 0 again: the button's row in the touch table matches by node.
        mSpriteTouch.addSprite(mSpriteBtnViewBound, 0);
    }
    mSpriteDstHole =
        SpriteManager::createEgSprite(mLayerBottom, "ui_holecup_dst_icon.png", W - 84.f, 170.f, false);
    mSpriteBallStat = SpriteManager::createTiledSprite(mLayerBottom, GroundTables::BALL_STATE_FRAMES, 7,
                                                       W - 84.f, 230.f, false, false, 0, 0);
    if (mSpriteDstHole != nullptr) {
        // The icon is a tab over a plate that holds the arrow and the distance, so that white
        // digits read over any ground; the number ends where its unit starts.
        if (eng::Node* plate =
                SpriteManager::createEgSprite(mSpriteDstHole, "ui_holecup_dst_plate.png", 52.f, -13.f, true))
            plate->setLocalZOrder(-1);
        // The box of 40 centred on 70 ends at 90, and the unit starts at 91, so one, two or three
        // digits stand equally close to it.
        mSpriteTxtDstHole = hudNumber(mSpriteDstHole, 70.f, -13.f, 3, 2, kWhite, 30, true, 40.f);
        hudWord(mSpriteDstHole, "ui_txt_unit_m18.png", 91.f, -15.f, 0, kUnitBox, TAG_PANEL_UNIT);
        const char* arrow[] = {"game_ui_dst_hole_arrow0.png", "game_ui_dst_hole_arrow1.png",
                               "game_ui_dst_hole_arrow2.png"};
        mSpriteDstHoleArrow =
            SpriteManager::createTiledSprite(mSpriteDstHole, arrow, 3, 16.f, -14.f, true, false, 0, 0);
        if (mSpriteDstHoleArrow != nullptr) mSpriteDstHoleArrow->startAnimate(0.3f, true, false, -1);
    }
    createUIClub();
    createUIEquipLists();
    createUIGaugeNShotBtn();
    createUIGaugeExtras();
    createUISigns();
}

void SceneField::createUIEquipLists() {
    const char* captions[CNT_EQUIP_BOX] = {"ui_equip_label_golfer.png", "ui_equip_label_caddie.png",
                                           "ui_equip_label_club.png", "ui_equip_label_ball.png",
                                           "ui_equip_label_inst_item.png"};
    for (int i = 0; i < CNT_EQUIP_BOX; ++i) {
        // Stacked at the first place; showEquipList spreads them along the bottom edge.
        mSpriteEquipListBGs[i] =
            SpriteManager::createSprite(mLayerBottom, "ui_equip_box.png", 42.f, 42.f, true);
        // The content is filled in by createUIEquipContents after the loop, when the boxes are in
        // place. Clearing the slot here drops the pointer from an earlier build.
        mSpriteEquipLists[i] = nullptr;
        if (mSpriteEquipListBGs[i] == nullptr) continue;
        // The caption is a band drawn over the box's picture, which may reach down to it.
        if (eng::Node* caption =
                SpriteManager::createEgSprite(mSpriteEquipListBGs[i], captions[i], 40.f, 17.f, true))
            caption->setLocalZOrder(10);
        // With lent equipment the first four boxes stay visible but are not registered, so their
        // shops cannot be opened from here. Box 4, the instant items, stays usable.
        const bool touchable = mMissionType != MISSION_LENT_EQUIPMENT || i == 4;
        if (touchable) mSpriteTouch.addSprite(mSpriteEquipListBGs[i], TAG_TOUCH_EQUIP + i);
    }
    // Comes after the loop because it fills the boxes the loop has made.
    createUIEquipContents();
}

void SceneField::createUIGaugeNShotBtn() {
    mSpriteGaugePanel = SpriteManager::createUIEgSprite(mLayerBottom, "ui_pgauge00.png", 550.f, 47.f, true);
    eng::Node* panel = mSpriteGaugePanel;
    if (panel == nullptr) return;
    // Frames 0 and 2 are the same picture, so a run through the three ends on the look of the
    // button at rest. setVisibleShotBtn goes back to frame 0 when it hides the button.
    const char* shot[] = {"ui_bt_shot0.png", "ui_bt_shot1.png", "ui_bt_shot0.png"};
    // The visibility comes from the stored flag, so a setVisibleShotBtn call made before the
    // button existed still takes effect.
    mSpriteShotBtn =
        SpriteManager::createTiledSprite(panel, shot, 3, 335.f, 25.f, mIsShotBtnVisible, false, 0, 0);
    if (mSpriteShotBtn != nullptr) {
        // The lit picture lies over the button, hidden until setNoticeShot makes it blink. As a
        // child it disappears with the button.
        mSpriteShotOn = SpriteManager::createEgSprite(mSpriteShotBtn, "ui_bt_shot1.png", 65.f, 65.f, false);
        mSpriteClubNameBG =
            SpriteManager::createEgSprite(mSpriteShotBtn, "ui_clubname_bg.png", 39.f, 114.f, true);
        if (mSpriteClubNameBG != nullptr) {
            mSpriteClubNameBG->setAnchorPoint(eng::Vec2(0.9f, 0.5f));
            mSpriteTxtClubName = SpriteManager::createTextSprite(mSpriteClubNameBG, " ", 48.f, 10.f, 90.f,
                                                                 0.f, 16.f, kWhite, 1, true, false);
        }
    }
    mSpriteAccsGaugeBG =
        SpriteManager::createEgSprite(panel, "ui_pgauge_accuracy00.png", kGaugeZero, -2.f, false);
    if (mSpriteAccsGaugeBG != nullptr) {
        // The left half hangs by its right edge and the right half by its left edge, both at x 28.
        // They meet there, and a change of width in either leaves the joint where it is.
        if (eng::Node* l = SpriteManager::createEgSprite(mSpriteAccsGaugeBG, "ui_pgauge_accuracy01.png", 28.f,
                                                         7.f, true))
            (mSpriteAccs[0] = l)->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        if (eng::Node* r = SpriteManager::createEgSprite(mSpriteAccsGaugeBG, "ui_pgauge_accuracy03.png", 28.f,
                                                         7.f, true))
            (mSpriteAccs[1] = r)->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    }
    // The bars start at the zero point and are clipped to their values.
    mSpriteGaugePower = SpriteManager::createSprite(panel, "ui_pgauge11.png", kGaugeZero, 22.f, false);
    mSpriteGaugeAccuracy = SpriteManager::createSprite(panel, "ui_pgauge10.png", kGaugeZero, 22.f, false);
    // Both bars are anchored at their left edge, so their x is the point where they start. The
    // position is set again after the anchor so that the edge, not the centre, lies on the zero
    // point. The clip of 0 wide keeps them empty until setGaugeUI.
    for (JSprite* bar : {mSpriteGaugePower, mSpriteGaugeAccuracy}) {
        if (bar == nullptr) continue;
        bar->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        bar->setPosition(kGaugeZero, 22.f);
        bar->setClip(0.f, 1.f, true);
    }
    SpriteManager::createEgSprite(panel, "ui_pgauge01.png", kGaugeZero + GAUGE_LENGTH / 2.f, 22.f, true);
    // An invisible rectangle that takes the touches. It has the same centre and length as the
    // gauge picture, which is why the touch code can use the relative x of a touch directly as the
    // power: the middle of the gauge is 0.5.
    mSpriteGauge = RectSprite::spriteWithData(kGaugeZero + GAUGE_LENGTH / 2.f, 22.f, GAUGE_LENGTH, 44.f,
                                              0x00ffffff, panel, true);
    if (mSpriteGauge != nullptr) mSpriteTouch.addSprite(mSpriteGauge, 0);
    // The two markers share a picture and start on the zero point together; setGaugeUI moves them
    // apart.
    mSpriteGaugePowerPoint = SpriteManager::createSprite(panel, "ui_pgauge20.png", kGaugeZero, 21.f, true);
    mSpriteGaugeAccuracyPoint = SpriteManager::createSprite(panel, "ui_pgauge20.png", kGaugeZero, 21.f, true);
    mSpriteGaugeDstPoint = SpriteManager::createSprite(panel, "ui_pgauge21.png", kGaugeZero, 21.f, false);
    // Digits and their unit come from the bitmap font: they join its draw call, and a change of
    // value lays out glyphs instead of drawing a new texture.
    mSpriteTxtGaugeMaxDst =
        SpriteManager::createTextSpriteBMPFont(panel, "0m", 265.f, -2.f, 80.f, 0.f, 20.f, kWhite, 1, true);
    mSpriteTxtGaugeMidDst =
        SpriteManager::createTextSpriteBMPFont(panel, "0m", 160.f, -2.f, 80.f, 0.f, 20.f, kWhite, 1, true);
    // Shares its place with the accuracy text made next. setGaugeUI shows exactly one of the two:
    // the percentage while the gauge runs, the other at rest.
    mSpriteTxtPerPower =
        SpriteManager::createTextSpriteBMPFont(panel, "0%", 27.f, 20.f, 60.f, 0.f, 20.f, kWhite, 1, false);
    mSpriteTxtPerAccuracy =
        SpriteManager::createTextSpriteBMPFont(panel, " ", 27.f, 20.f, 60.f, 0.f, 20.f, kWhite, 1, true);
    mSpriteGaugeHolecup = SpriteManager::createEgSprite(panel, "ui_gauge_target.png", 0.f, 32.f, false);
    if (mSpriteGaugeHolecup != nullptr) mSpriteGaugeHolecup->setAnchorPoint(eng::Vec2(0.5f, 0.125f));
    // The shot button is registered last so that it wins over the gauge area it overlaps.
    if (mSpriteShotBtn != nullptr) mSpriteTouch.addSprite(mSpriteShotBtn, 0);
    // Left to the end so that the control mode is applied with the gauge's sprites already built.
    setCtrlMode(0);
}

// ---------------------------------------------------------------- texts

const char* SceneField::getClubName(int club, int language) {
    // A number outside 0 to CNT_CLUB - 1 gives an empty text and not null, so a player without a
    // club can be shown by setGaugeUI without a special case.
    if (club < 0 || club >= CNT_CLUB) return "";
    return FieldTexts::getClubName(club, language);
}

const char* SceneField::getTxtDistance(int language) {
    return FieldTexts::get(FieldTexts::TXT_DISTANCE, language);
}

// ---------------------------------------------------------------- values

void SceneField::setHoleInfoUI() {
    // The index counts from 0 and the panel from 1: index 4 shows hole 5. Without a round result
    // the panel shows hole 1.
    const int roundHole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    if (mSpriteTxtHoleNum != nullptr) mSpriteTxtHoleNum->setNumber(roundHole + 1);
    // The horizontal distance from tee to cup, turned from world units to metres by PTM. The
    // fraction is cut off, not rounded: 353.9 shows as 353.
    if (mSpriteNumHoleDst != nullptr)
        mSpriteNumHoleDst->setNumber(
            static_cast<int>((mHoleInfo.cupX - mHoleInfo.teeX) / static_cast<float>(Box2DManager::PTM)));
    if (mSpriteNumParNum != nullptr) mSpriteNumParNum->setNumber(mHoleInfo.par);
}

// Derives the whole gauge panel from the player's power and accuracy and from the state.
// refreshHUD calls it once per frame, so bars and markers are simply set anew, while the texts are
// changed when their value does.
void SceneField::setGaugeUI() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // The swing still counts as running, so the bars keep the shot's values until it is over. In
    // other states both values are taken as zero and the markers return to the zero point.
    const bool running = mCurState->mState == STATE_GAUGE_POWER ||
                         mCurState->mState == STATE_GAUGE_ACCURACY || mCurState->mState == STATE_SWING;
    const float power = running ? std::max(0.f, std::min(1.f, p->power)) : 0.f;
    // The accuracy cannot pass the power, so the bar between them has no negative length. There is
    // no lower limit: a value below zero puts its marker to the left of the zero point.
    const float accuracy = running ? std::min(p->accuracy, power) : 0.f;
    if (mSpriteGaugePower != nullptr) {
        mSpriteGaugePower->setVisible(power > 0.f);
        mSpriteGaugePower->setClip(power, 1.f, true);
    }
    if (mSpriteGaugeAccuracy != nullptr) {
        // This bar covers the stretch between the two markers. With power 0.8 and accuracy 0.3 it
        // starts at 0.3 of the gauge and is half a gauge long.
        const float length = GAUGE_LENGTH * (power - accuracy);
        // Hidden while the power is still being chosen, when there is no accuracy to show yet.
        mSpriteGaugeAccuracy->setVisible(mCurState->mState != STATE_GAUGE_POWER && length > 0.f);
        // The bar itself is moved to the accuracy marker and its clip then starts at 0. The power
        // bar stays on the zero point and only its clip grows.
        mSpriteGaugeAccuracy->setPositionX(kGaugeZero + GAUGE_LENGTH * accuracy);
        mSpriteGaugeAccuracy->setClip(0.f, 0.f, length, mSpriteGaugeAccuracy->getHeight(), true);
    }
    if (mSpriteGaugePowerPoint != nullptr)
        mSpriteGaugePowerPoint->setPositionX(kGaugeZero + GAUGE_LENGTH * power);
    if (mSpriteGaugeAccuracyPoint != nullptr)
        mSpriteGaugeAccuracyPoint->setPositionX(kGaugeZero + GAUGE_LENGTH * accuracy);
    if (mSpriteAccsGaugeBG != nullptr) mSpriteAccsGaugeBG->setVisible(mCtrlMode == 1);
    if (mSpriteTxtPerPower != nullptr) {
        mSpriteTxtPerPower->setVisible(running);
        // While the gauges run it follows them; from the swing on it keeps the shot's power rate,
        // which setShotGaugeRate wrote.
        const int percent = static_cast<int>(power * 100.f + 0.5f);
        // In the swing the percentage is visible but not live, so the text written for the shot is
        // not overwritten here.
        const bool live = mCurState->mState == STATE_GAUGE_POWER || mCurState->mState == STATE_GAUGE_ACCURACY;
        if (live && percent != mHudView.powerPercentShown) {
            mHudView.powerPercentShown = percent;
            char text[16];
            std::snprintf(text, sizeof text, "%d%%", percent);
            SpriteManager::changeText(mSpriteTxtPerPower, text);
        } else if (!live) {
            // Forgets the last percentage. Something else may have been written into the text
            // meanwhile, so the next run has to write its first value even if it equals the last
            // one shown here.
            mHudView.powerPercentShown = -1;
        }
    }
    if (mSpriteTxtPerAccuracy != nullptr) mSpriteTxtPerAccuracy->setVisible(!running);
    // The cup's place on the gauge, from the aim guide's rate of the club's full distance.
    if (mSpriteGaugeHolecup != nullptr) {
        // Zero or less means there is no place to show and hides the mark. Beyond the club's reach
        // the mark stops at the end of the gauge: a rate of 1.3 is drawn at 1.
        const float r = sRateShotNoticeDST;
        mSpriteGaugeHolecup->setVisible(r > 0.f);
        mSpriteGaugeHolecup->setPositionX(kGaugeZero + GAUGE_LENGTH * std::min(r, 1.f));
    }
    // Club name and distance labels follow the club (and the language).
    if (p->club != mHudView.clubShown || GameBaseData::sLANGUAGE != mHudView.languageShown) {
        // Both values are remembered at once, so the measuring of the club and the three text
        // changes run when one of them differs and not in each frame.
        mHudView.clubShown = p->club;
        mHudView.languageShown = GameBaseData::sLANGUAGE;
        if (mSpriteTxtClubName != nullptr)
            SpriteManager::changeText(mSpriteTxtClubName, getClubName(p->club, mHudView.languageShown));
        // Stays 0 without a club, and the labels then read "0m".
        double metres = 0.0;
        if (p->club >= 0) getMaxDstClub(p->club, metres);
        // Whole metres, cut off, and the middle label is an integer half: 251.7 gives "251m" and
        // "125m".
        const int max = static_cast<int>(metres);
        char text[24];
        std::snprintf(text, sizeof text, "%dm", max);
        if (mSpriteTxtGaugeMaxDst != nullptr) SpriteManager::changeText(mSpriteTxtGaugeMaxDst, text);
        std::snprintf(text, sizeof text, "%dm", max / 2);
        if (mSpriteTxtGaugeMidDst != nullptr) SpriteManager::changeText(mSpriteTxtGaugeMidDst, text);
    }
}

// Called from HudRefresher::visit before the layer's other children are drawn. It must stay cheap,
// so texts are compared with the value last shown in mHudView before they are laid out again.
void SceneField::refreshHUD() {
    // With one of the two layers missing it still goes on, since each sprite is tested on its own.
    if (mLayerTop == nullptr && mLayerBottom == nullptr) return;
    setGaugeUI();
    setHoleResultPopUI();
    refreshFlyDstOnBall();
    setNumberOnChange(mSpriteHoleCntShot, mResult.hudShotNum);
    if (HoleResult* hole = getHoleResult(); hole != nullptr && mSpriteTxtTime != nullptr) {
        // The time is cut to whole seconds, so the text changes once a second at most while the
        // clock runs.
        const int seconds = static_cast<int>(hole->getTimes());
        if (seconds != mHudView.timeShown) {
            mHudView.timeShown = seconds;
            SpriteManager::setTxtSpriteTime(mSpriteTxtTime, seconds, true, false, false);
        }
    }
    if (mSpriteNumScore != nullptr) {
        // The round's score shows once a hole of it has been finished.
        const bool finished = (mFieldResult != nullptr && mFieldResult->getIndexHole() > mStartHole) ||
                              mCurState->mState >= STATE_HOLE_FINISH;
        // The number is kept current even while hidden. For the first hole the test above relies
        // on the order of the state numbers: STATE_HOLE_FINISH and the states after it must stay
        // behind those of play. In a round begun at index 2 the score appears at the end of that
        // hole and stays from index 3 on.
        setNumberOnChange(mSpriteNumScore, mResult.hudScore);
        mSpriteNumScore->setVisible(finished);
    }
    if (mSpriteTxtCoin != nullptr && sGameData != nullptr && sGameData->getCoins() != mHudView.coinShown) {
        // The remembered amount is updated first and then written, so text and memory agree.
        mHudView.coinShown = sGameData->getCoins();
        SpriteManager::changeText(mSpriteTxtCoin, mHudView.coinShown, true, false);
    }
    if (mSpriteTxtTicket != nullptr && sGameData != nullptr &&
        sGameData->getTickets() != mHudView.ticketShown) {
        mHudView.ticketShown = sGameData->getTickets();
        SpriteManager::changeText(mSpriteTxtTicket, mHudView.ticketShown, true, false);
    }
    // While no level text has been set, the "Lv 1" from building stays.
    if (mSpriteNumLevel != nullptr && !mResult.hudLevelText.isEmpty())
        SpriteManager::changeText(mSpriteNumLevel, mResult.hudLevelText.getChars());
    // One measurement in whole metres feeds both displays. The panel's number passes through
    // getPanelHoleDst, so it may differ from the one beside the arrow.
    const int cup = static_cast<int>(getHoleCupDst(false));
    setNumberOnChange(mSpriteTxtDstHole, cup);
    setNumberOnChange(mSpriteHoleDstHole, getPanelHoleDst(cup));
    refreshHUDItems();
}

// ---------------------------------------------------------------- visibility

bool SceneField::isVisibleShotBtn() const {
    // The sprite is asked first and the stored flag stands in for it until it is built.
    return mSpriteShotBtn != nullptr ? mSpriteShotBtn->isVisible() : mIsShotBtnVisible;
}

void SceneField::setVisibleShotBtn(bool on) {
    // Stored before the null test, so that a button built later starts with the right visibility.
    mIsShotBtnVisible = on;
    if (mSpriteShotBtn == nullptr) return;
    mSpriteShotBtn->setVisible(on);
    // A button hidden in mid-press would otherwise come back showing its pressed picture.
    if (!on) mSpriteShotBtn->setFrameIndex(0);
}

// May be called with the same value again and again: the blinking starts on the change from hidden
// to shown, so repeated calls do not set the fade back to its beginning.
void SceneField::setNoticeShot(bool on) {
    if (mSpriteShotOn == nullptr) return;
    if (on) {
        const bool wasHidden = !mSpriteShotOn->isVisible();
        mSpriteShotOn->setVisible(true);
        if (wasHidden) {
            // The action left under this tag is stopped first, so that two blinks do not run on
            // the picture at once.
            mSpriteShotOn->stopActionByTag(SpriteManager::TAG_ACTION);
            // Half a second in and half a second out, one blink per second until the tagged action
            // is stopped.
            eng::Action* blink = eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeIn::create(0.5f), eng::FadeOut::create(0.5f), nullptr));
            blink->setTag(SpriteManager::TAG_ACTION);
            mSpriteShotOn->runAction(blink);
        }
    } else {
        mSpriteShotOn->stopActionByTag(SpriteManager::TAG_ACTION);
        mSpriteShotOn->setVisible(false);
    }
}

// Switches the HUD's buttons for the player's turn to act. The item part is told on each call; the
// remaining sprites are touched only when the state really changes.
void SceneField::enableUIBtns(bool on) {
    const bool wasOn = mSpriteBuyCoinBtn != nullptr ? mSpriteBuyCoinBtn->isVisible() : mIsUIBtnsEnabled;
    mIsUIBtnsEnabled = on;
    enableItemsUI(on);
    if (on) {
        // Sides are chosen at the moment of enabling. If the golfer turns round while the buttons
        // are already on, they stay where they are until the next change from off to on.
        if (!wasOn) {
            for (eng::Node* n : {mSpriteBuyCoinBtn, mSpriteBuyTicketBtn, mSpriteBtnViewBound, mSpriteDstHole})
                if (n != nullptr) n->setVisible(true);
            // The view-range button and the cup distance stay on the side the golfer looks away from.
            const bool left = isFlipGolfer();
            // The mirrored places are fixed numbers: the button goes to x 100 or 720, the cup
            // distance to 25 or 84 short of the right edge, with its arrow flipped to match.
            if (mSpriteBtnViewBound != nullptr)
                SpriteManager::setUISpritePosX(mSpriteBtnViewBound, left ? 100.f : 720.f);
            if (mSpriteDstHole != nullptr)
                mSpriteDstHole->setPositionX(left ? 25.f : SceneData::CAMERA_W - 84.f);
            if (mSpriteDstHoleArrow != nullptr) mSpriteDstHoleArrow->setFlipX(left);
        }
        return;
    }
    if (!wasOn) return;
    for (eng::Node* n : {mSpriteBuyCoinBtn, mSpriteBuyTicketBtn})
        if (n != nullptr) n->setVisible(false);
    // In the view-range state the finger is still holding that button, and its release has to
    // arrive there to end the hold. So the button stays, together with the cup distance.
    if (mCurState->mState != STATE_VIEW_RANGE) {
        for (eng::Node* n : {mSpriteBtnViewBound, mSpriteDstHole})
            if (n != nullptr) n->setVisible(false);
    }
}
