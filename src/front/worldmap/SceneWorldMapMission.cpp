// The map's mission popup: the player panel, the course plate, the scrolling list of mission
// cards and the item selection that starts a round (also the stroke-play popup, without cards).
#include <algorithm>
#include <cstdio>

#include "core/JString.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/mission/SpriteMissionInfo.h"
#include "front/shop/GolferPopup.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front/worldmap/WorldMapTables.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/ClipSprite.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"

namespace {

// The training gain's place: the middle of the panel golfer's 233 x 253 node.
constexpr float kTrainingEffectX = 233.f * 0.5f;
constexpr float kTrainingEffectY = 253.f * 0.5f;

// Camera size in design points, read on each call. The place helpers below derive from it, so
// positions are worked out from the camera size when they are used.
float W() {
    return SceneData::CAMERA_W;
}
float H() {
    return SceneData::CAMERA_H;
}
// The player panel and the course plate share this x, 200 points left of the screen centre.
// listX() is the matching place on the right for the list and the item selection.
float panelX() {
    return W() / 2 - 200.f;
}
float panelY() {
    return H() / 2 - 30.f;
}
float listX() {
    return W() / 2 + 200.f;
}
float itemSelY() {
    return H() / 2 + 24.f;
}
// How far the list and the item selection slide.
float slideW() {
    // From the rest x, W/2 + 200, to W + 196, where a picture about 393 points wide lies just past
    // the right edge. For a width of 1000 that is 1000 - 700 + 196 = 496, so a slide runs between
    // 700 and 1196.
    return W() - (W() / 2 + 200.f) + 196.f;
}

// The popup's slides share this tag, which lets one slide replace another on the same node and
// lets actMissionPop ask whether a slide has ended.
constexpr int kTag = SpriteAnimater::TAG_ACTION;
// Slot places, pictures and scales are parallel arrays indexed by consumable id. The same index
// reads the item count and forms the touch group, so the three must keep the same order.
const float kSlotX[SceneWorldMap::CNT_CONSUMABLE] = {58.f, 150.f, 242.f};
const char* const kSlotPics[SceneWorldMap::CNT_CONSUMABLE] = {"item_drink.png", "item_mulligan.png",
                                                              "item_no_fieldobj_gimbab.png"};
const float kSlotScales[SceneWorldMap::CNT_CONSUMABLE] = {0.75f, 0.75f, 1.f};

// Slides a node to a fixed place and drops a null node. The running slide is stopped first,
// because two moves on one node would both write its position.
void moveTo(eng::Node* node, float x, float y, float seconds) {
    if (node == nullptr) return;
    SpriteAnimater::stopAction(node, kTag);
    SpriteAnimater::runAction(node, eng::MoveTo::create(seconds, eng::Vec2(x, y)), kTag);
}

}  // namespace

// Builds the whole popup once and leaves its layer hidden. Opening and closing then only fill,
// move and show or hide these nodes. If the layer cannot be made, the member pointers stay null,
// which is why the other methods test them.
void SceneWorldMap::createMissionPop() {
    mSpriteMissionLayer = SpriteManager::createEgNode(mLayer, W() / 2, H() / 2, W(), H(), false);
    if (mSpriteMissionLayer == nullptr) return;
    SpriteManager::createLayerColor(mSpriteMissionLayer, 0x80000000u, W(), H(), true);
    eng::Node* root = mSpriteMissionLayer;

    // Player panel.
    mSpritePlayerPanel =
        SpriteManager::createEgSprite(root, "world_mission_player_popup.png", panelX(), panelY(), true);
    if (eng::Node* p = mSpritePlayerPanel) {
        if (eng::Node* bg =
                SpriteManager::createEgSprite(p, "mailbox_popup_item_bg.png", 128.f, 260.f, true)) {
            SpriteManager::setSpriteAlpha(bg, 180, false);
            bg->setScale(0.5f);
        }
        mSpriteNickName = SpriteManager::createTextSprite(p, "", 128.f, 260.f, 160.f, 30.f, 22.f, 0xFFFFFFFFu,
                                                          1, true, false);
        SpriteManager::createEgSprite(p, "ui_txt_level1.png", 35.f, 82.f, true);
        mSpritePopLevel =
            SpriteManager::createNumberSprite(p, SpriteManager::getNumData(2), 35.f, 60.f, 60.f, 30.f, 2, 1,
                                              0xFFFFFFFFu, 28, true, 0, false, false, 0, -1);
        // An 80 x 10 window that cuts the experience bar. The bar moves behind it and is not
        // scaled.
        mSpriteExpClip = ClipSprite::spriteWithXYWH(p, 86.f + 40.f, 37.f, 80.f, 10.f, true);
        if (mSpriteExpClip != nullptr) {
            mSpriteExpBar = SpriteManager::createEgSprite(
                mSpriteExpClip, "world_mission_player_exp_qauge.png", 0.f, 5.f, true);
            // With the anchor on its right edge, the bar's x is where the filled part ends. At x 0
            // the whole bar lies left of the window and the gauge looks empty.
            if (mSpriteExpBar != nullptr) mSpriteExpBar->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        }
        SpriteManager::createEgSprite(p, "ui_txt_exp.png", 36.f, 36.f, true);
        mSpriteExpText = createBMPText(p, "0%", 80.f, 25.f, 80.f, 18.f, 0xFFFFFFFFu, 1, true);
        mSpritePopGolfer = SpriteManager::createEgNode(p, 129.f, 103.f, 233.f, 253.f, true);
        if (mSpritePopGolfer != nullptr) {
            // The anchor is at 0.162 of the height, about 41 of 253 points. The golfer is created
            // at the same local point, so its place in the panel is the node's own position, 129,
            // 103.
            mSpritePopGolfer->setAnchorPoint(eng::Vec2(0.5f, 0.162f));
            // The golfer stands on the node's anchor.
            if (sGameData != nullptr)
                mPopGolfer.create(mSpritePopGolfer, 233.f * 0.5f, 253.f * 0.162f, 1.f,
                                  sGameData->getUseGolferID());
            mSpriteTouch.addSprite(mSpritePopGolfer, GROUP_POP | POP_GOLFER);
        }
        mSpritePopTraining = SpriteManager::createEgSprite(p, "char_pop_btn_training.png", 212.f, 89.f, true);
        if (mSpritePopTraining != nullptr) {
            mSpriteTrainingPrice =
                SpriteManager::createNumberSprite(mSpritePopTraining, SpriteManager::getNumData(2), 80.f, 25.f,
                                                  76.f, 20.f, 7, 1, 0xFFFFFFFFu, 20, true, 0, false, true, 0, -1);
            mSpriteTouch.addSprite(mSpritePopTraining, GROUP_POP | POP_TRAINING);
        }
        mSpritePopCaddie = SpriteManager::createEgNode(p, 316.f, 195.f, 129.f, 139.f, true);
        if (mSpritePopCaddie != nullptr) {
            mSpritePopCaddie->setAnchorPoint(eng::Vec2(0.5f, 0.1367f));
            mSpritePopCaddiePic = SpriteManager::createEgNode(mSpritePopCaddie, 64.f, 60.f, 70.f, 70.f, true);
            mSpriteTouch.addSprite(mSpritePopCaddie, GROUP_POP | POP_CADDIE);
        }
        mSpritePopGGP = SpriteManager::createEgSprite(p, "ui_btn_ggp.png", 316.f, 117.f, true);
        if (mSpritePopGGP != nullptr) mSpriteTouch.addSprite(mSpritePopGGP, GROUP_POP | POP_GGP);
    }

    // Course plate.
    mSpriteCoursePlate =
        SpriteManager::createEgSprite(root, "world_mission_nation_bg.png", panelX(), panelY() + 185.f, true);
    if (eng::Node* c = mSpriteCoursePlate) {
        const char* flags[5];
        const char* names[5];
        // The pointer arrays refer to these stack buffers, so the buffers must live until both
        // tiled sprites are created. The size 5 is written out here while the loop runs to
        // CNT_FIELD, so the two have to change together.
        char flagBuf[5][40], nameBuf[5][40];
        for (int f = 0; f < CNT_FIELD; ++f) {
            std::snprintf(flagBuf[f], sizeof flagBuf[f], "world_mission_nation_flag%d.png", f);
            std::snprintf(nameBuf[f], sizeof nameBuf[f], "world_mission_nation_name%d.png", f);
            flags[f] = flagBuf[f];
            names[f] = nameBuf[f];
        }
        mSpritePlateFlag = SpriteManager::createTiledSprite(c, flags, 5, 28.f, 24.f, true, false, 0, 0);
        mSpritePlateName = SpriteManager::createTiledSprite(c, names, 5, 165.f, 24.f, true, false, 0, 0);
        const char* stars[4] = {"world_mission_star0.png", "world_mission_star1.png",
                                "world_mission_star2.png", "world_mission_star3.png"};
        mSpritePlateStar = SpriteManager::createTiledSprite(c, stars, 4, 305.f, 24.f, true, false, 0, 0);
        // The count is a child of the star, so it is hidden and shown with it. Its place is given
        // from the plate's point 96, 46 by taking off the star's own 305, 24, which with the added
        // 20 gives -189, 42.
        if (mSpritePlateStar != nullptr)
            mSpritePlateStarText = createBMPText(mSpritePlateStar, "0/54", 96.f - 305.f + 20.f,
                                                 46.f - 24.f + 20.f, 90.f, 20.f, 0xFFFFFFFFu, 1, true);
        mPlateCard = SpriteMissionInfo::createSprite(c, 195.f, -4.f, false, false);
        mSpritePlateStroke =
            SpriteManager::createEgSprite(c, "world_btn_play_stroke.png", 335.f, 34.f, false);
        if (mSpritePlateStroke != nullptr) mSpritePlateStroke->setScale(0.5f);
    }

    // Mission list.
    mSpriteMissionList = SpriteManager::createEgNode(root, listX(), H() - 110.f, 393.f, 110.f, true);
    // One set of cards serves all courses, and openPopMission fills it again each time. Row 0 is
    // at y 55 in the list, row 1 at -55, row 2 at -165, so raising the list node brings later
    // missions into view. The row is also the mission slot and the low part of the touch group.
    for (int row = 0; row < CNT_CARD && mSpriteMissionList != nullptr; ++row) {
        mCards[row] = SpriteMissionInfo::createSprite(mSpriteMissionList, 196.f,
                                                      55.f - CARD_H * static_cast<float>(row), false, false);
        if (mCards[row] != nullptr) mSpriteTouch.addSprite(mCards[row], GROUP_MISSION_CARD | row);
    }
    // Created hidden; openPopPlayerInfo shows it and closePopMission hides it again.
    mSpriteBtnBack =
        SpriteManager::createEgSprite(root, "world_mission_btn_back.png", 40.f, H() - 40.f, false);
    if (mSpriteBtnBack != nullptr) mSpriteTouch.addSprite(mSpriteBtnBack, GROUP_POP | POP_BACK);
    createItemSel();
}

// Runs at the end of createMissionPop, because its panel hangs on the mission layer. The panel
// starts hidden until openPopMissionItemSel slides it in.
void SceneWorldMap::createItemSel() {
    mSpriteItemSel = SpriteManager::createEgSprite(mSpriteMissionLayer, "world_item_sel_popup.png", listX(),
                                                   itemSelY(), false);
    eng::Node* p = mSpriteItemSel;
    if (p == nullptr) return;
    mSpriteItemSelClose = SpriteManager::createEgSprite(p, "ui_btn_close_popup2.png", 373.f, 296.f, true);
    if (mSpriteItemSelClose != nullptr) mSpriteTouch.addSprite(mSpriteItemSelClose, GROUP_POP | POP_CLOSE);
    mSpriteItemClub = SpriteManager::createEgNode(p, 46.f, 240.f, 80.f, 80.f, true);
    if (mSpriteItemClub != nullptr) mSpriteTouch.addSprite(mSpriteItemClub, GROUP_POP | POP_CLUB);
    const char* clubs[5] = {"item_name_club00.png", "item_name_club01.png", "item_name_club02.png",
                            "item_name_club03.png", "item_name_club04.png"};
    mSpriteItemClubName = SpriteManager::createTiledSprite(p, clubs, 5, 138.f, 264.f, true, false, 0, 0);
    mSpriteItemBall = SpriteManager::createEgNode(p, 238.f, 240.f, 80.f, 80.f, true);
    if (mSpriteItemBall != nullptr) mSpriteTouch.addSprite(mSpriteItemBall, GROUP_POP | POP_BALL);
    const char* balls[5] = {"item_name_ball00.png", "item_name_ball01.png", "item_name_ball02.png",
                            "item_name_ball03.png", "item_name_ball04.png"};
    mSpriteItemBallName = SpriteManager::createTiledSprite(p, balls, 5, 328.f, 264.f, true, false, 0, 0);
    for (int i = 0; i < CNT_CONSUMABLE; ++i) {
        eng::Node* slot = SpriteManager::createEgNode(p, kSlotX[i], 104.f, 79.f, 79.f, true);
        mSpriteItemSlots[i] = slot;
        if (slot == nullptr) continue;
        if (eng::Node* pic = SpriteManager::createEgSprite(slot, kSlotPics[i], 39.5f, 39.5f, true))
            pic->setScale(kSlotScales[i]);
        mSpriteItemCounts[i] = createBMPText(slot, "0", 64.f, 12.f, 40.f, 18.f, 0xFFFFFFFFu, 2, true);
        mSpriteTouch.addSprite(slot, GROUP_ITEM_SLOT | i);
    }
    // A picture only: it is not registered for touches and has no consumable behind it.
    SpriteManager::createEgSprite(p, "item_coming_soon.png", 334.f, 104.f, true);
    mSpriteItemFrame =
        SpriteManager::createEgSprite(p, "world_item_sel_popup_item_sel.png", kSlotX[0], 104.f, true);
    mSpriteItemName =
        SpriteManager::createTextSprite(p, "", 80.f, 36.f, 124.f, 40.f, 22.f, 0xFFE40082u, 1, true, false);
    mSpriteItemDesc =
        SpriteManager::createTextSprite(p, "", 260.f, 36.f, 235.f, 40.f, 22.f, 0xFF0B6067u, 1, true, false);
    mSpriteItemSelStart = SpriteManager::createEgSprite(p, "world_btn_game_start.png", 196.f, -52.f, true);
    if (mSpriteItemSelStart != nullptr) mSpriteTouch.addSprite(mSpriteItemSelStart, GROUP_POP | POP_START);
}

// The layer's visibility is the only record of the popup being open. It is also true for stroke
// play, since openPopPlayerInfo shows the same layer when the slot is negative.
bool SceneWorldMap::isOpenPopMission() const {
    return mSpriteMissionLayer != nullptr && mSpriteMissionLayer->isVisible();
}

bool SceneWorldMap::isOpenItemSel() const {
    return mSpriteItemSel != nullptr && mSpriteItemSel->isVisible();
}

// Takes a course from 0 to 4 and ignores others. A negative slot asks for the mission the course
// offers now; a slot of 0 or more names a mission. With openItems the popup goes straight on to
// the item selection.
void SceneWorldMap::openPopMission(int course, int slot, bool openItems) {
    if (course < 0 || course > 4 || sGameData == nullptr) return;
    mCurField = course;
    mListCourse = course;
    mGameMode = MODE_MISSION;
    // Choosing the mission: the one offered, or the next one when it has just opened.
    mPendingUnlock = -1;
    // With slot 3 and mission 4 in the state STATE_NEW_OPEN, mission 4 is chosen and becomes the
    // pending unlock. If mission 4 is in another state, slot 3 stays chosen and nothing is
    // pending. actMissionPop later plays the pending unlock.
    int chosen = slot;
    if (chosen < 0) {
        chosen = std::max(0, sGameData->getOpenMissionID(course));
        if (sGameData->getMissionState(course, chosen) == Mission::STATE_NEW_OPEN) mPendingUnlock = chosen;
    } else if (chosen < MissionData::getCntMission(course) &&
               sGameData->getMissionState(course, chosen + 1) == Mission::STATE_NEW_OPEN) {
        ++chosen;
        mPendingUnlock = chosen;
    }
    mMissionSlot = chosen;
    openPopPlayerInfo(course, chosen);
    // The list.
    for (int row = 0; row < CNT_CARD; ++row) {
        SpriteMissionInfo* card = mCards[row];
        if (card == nullptr) continue;
        // setMission reports whether the course has something to show in this row. Rows without a
        // mission are hidden, so cards left from a longer course do not stay on screen.
        const bool shown = card->setMission(course, row, sGameData);
        card->setVisible(shown);
        if (shown) SpriteManager::setSpritePosY(card, 55.f - CARD_H * static_cast<float>(row));
    }
    if (mSpriteMissionList != nullptr) {
        // The item selection hides the list, so it has to be made visible again at each opening.
        mSpriteMissionList->setVisible(true);
        SpriteManager::setSpritePosX(mSpriteMissionList, listX() + 376.f);
        // A list y of H/2 + 110 * slot puts the chosen card at mid screen. For a height of 640 and
        // slot 4 that is 760.
        float y = H() / 2 + CARD_H * static_cast<float>(chosen);
        const float lo = H() - 110.f;
        // The limits keep the first card from sinking below H - 110 and the last from rising above
        // y 55. With height 640 and 18 missions they are 530 and 1925: slot 0 wants 320 and gets
        // 530, slot 17 wants 2190 and gets 1925, where its card stands at 1925 - 1870 = 55.
        // setScrollMissionList uses the same limits, so change both together.
        const float hi = (static_cast<float>(MissionData::getCntMission(course)) - 0.5f) * CARD_H;
        y = std::max(lo, std::min(hi, y));
        SpriteManager::setSpritePosY(mSpriteMissionList, y);
        moveTo(mSpriteMissionList, listX(), y, 0.2f);
    }
    // Paired with popPanel in closePopMission. openPopPlayerInfo does not push a code, so a caller
    // that uses it alone has to push its own.
    pushPanel(PANEL_MISSION);
    if (openItems) {
        setMissionGame(chosen);
        openPopMissionItemSel(false);
    }
}

// Fills and shows the part that missions and stroke play share. A slot below 0 means stroke play:
// the stars and the plate card are hidden and the stroke picture is shown. The course is used as a
// tile index without a check, so it must be valid.
void SceneWorldMap::openPopPlayerInfo(int course, int slot) {
    GameData::mPlayFieldID = course;
    SpriteManager::setTileIndex(mSpritePlateFlag, course);
    SpriteManager::setTileIndex(mSpritePlateName, course);
    if (mSpritePlayerPanel != nullptr) {
        // Starts left of the screen. actMissionPop waits for this slide before it plays anything
        // in the panel.
        mSpritePlayerPanel->setPosition(-110.f, panelY());
        moveTo(mSpritePlayerPanel, panelX(), panelY(), 0.2f);
    }
    if (mSpriteCoursePlate != nullptr) {
        // The plate rests 20 points higher with a mission than in stroke play.
        const float restY = panelY() + (slot >= 0 ? 185.f : 165.f);
        mSpriteCoursePlate->setPosition(panelX(), H() + 40.f);
        moveTo(mSpriteCoursePlate, panelX(), restY, 0.2f);
    }
    const bool withMission = slot >= 0;
    if (mSpritePlateStar != nullptr) {
        mSpritePlateStar->setVisible(withMission);
        if (withMission) {
            char text[24];
            std::snprintf(text, sizeof text, "%d/%d",
                          sGameData != nullptr ? sGameData->getMissionStars(course) : 0,
                          MissionData::getCntMissionStarAll(course));
            SpriteManager::changeText(mSpritePlateStarText, text);
            SpriteManager::startAnimate(mSpritePlateStar, 400.f, true);
        }
    }
    if (mPlateCard != nullptr)
        mPlateCard->setVisible(withMission && mPlateCard->setMission(course, slot, sGameData));
    if (mSpritePlateStroke != nullptr) mSpritePlateStroke->setVisible(!withMission);
    if (mSpriteNickName != nullptr)
        SpriteManager::changeText(mSpriteNickName, GameData::getUserNickName(0, 10));
    // The golfer in use stands in the panel; the caddie shows as its portrait.
    refreshGolfers();
    if (sGameData != nullptr) DataSprites::createRWDItemSprite(5, sGameData->getUseCaddieID(), 0, mSpritePopCaddiePic);
    if (mSpriteBtnBack != nullptr) mSpriteBtnBack->setVisible(true);
    setMissionPopPlayerExpGauge();
    // Shown last, when its contents are filled in; from here isOpenPopMission returns true.
    if (mSpriteMissionLayer != nullptr) mSpriteMissionLayer->setVisible(true);
}

void SceneWorldMap::setMissionPopPlayerExpGauge() {
    if (sGameData == nullptr) return;
    if (mSpritePopLevel != nullptr) mSpritePopLevel->setNumber(sGameData->getLevel());
    // Limited to 0..1 so that the bar cannot leave its window and the text stays between 0% and
    // 100%.
    const float rate = std::max(0.f, std::min(1.f, sGameData->getRateExp()));
    // The right edge of the bar goes to rate * 80: a rate of 0.25 puts it at 20, so a quarter of
    // the window is filled.
    if (mSpriteExpBar != nullptr) SpriteManager::setSpritePosX(mSpriteExpBar, rate * 80.f);
    char text[16];
    // The cast cuts the fraction off, so 0.756 shows 75% and 100% appears only when the gauge is
    // full.
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(rate * 100.f));
    SpriteManager::changeText(mSpriteExpText, text);
}

// Corrects a list position only when it is outside the limits. For a y inside them it returns
// false and moves nothing, so the caller has to place the list itself. The limits come from
// mListCourse, the course openPopMission last filled the list with.
bool SceneWorldMap::setScrollMissionList(float y, bool animate) {
    if (mSpriteMissionList == nullptr) return false;
    const float lo = H() - 110.f;
    const float hi = (static_cast<float>(MissionData::getCntMission(mListCourse)) - 0.5f) * CARD_H;
    float limited = y;
    if (y < lo)
        limited = lo;
    else if (y > hi)
        limited = hi;
    else
        return false;
    // The current x is kept, because this move replaces any slide still running on the list.
    if (animate)
        moveTo(mSpriteMissionList, SpriteManager::getSpritePosX(mSpriteMissionList), limited, 0.2f);
    else
        SpriteManager::setSpritePosY(mSpriteMissionList, limited);
    return true;
}

// Prepares the field result for the chosen mission. The slot is stored before the data check, so
// the choice holds even without game data. initHoleResultAll runs between states 1 and 2, and this
// order should be kept.
void SceneWorldMap::setMissionGame(int slot) {
    mMissionSlot = slot;
    if (sGameData == nullptr) return;
    FieldResult* r = sGameData->getFieldResult(true);
    r->setStateField(1);
    r->initHoleResultAll();
    r->setStateField(2);
}

// Swaps the list for the item selection. Each opening goes back to consumable 0 and reads the
// equipment and counts again, so changes made meanwhile show up.
void SceneWorldMap::openPopMissionItemSel(bool slide) {
    selectItemPopMissionItemSel(0);
    refreshItemSel();
    if (mSpriteMissionList != nullptr) {
        // The list is hidden only after the move, so that the slide can be seen. The move is
        // relative: from the rest place it ends at W + 196, outside the screen.
        if (slide) {
            SpriteAnimater::stopAction(mSpriteMissionList, kTag);
            SpriteAnimater::runAction(
                mSpriteMissionList,
                eng::Sequence::create(eng::MoveBy::create(0.2f, eng::Vec2(slideW(), 0.f)),
                                      eng::CallFuncN::create([](eng::Node* n) { n->setVisible(false); })),
                kTag);
        } else {
            mSpriteMissionList->setVisible(false);
        }
    }
    if (mSpriteItemSel != nullptr) {
        mSpriteItemSel->setVisible(true);
        // Enters from W + 196 and stops at W + 196 - slideW(), which is listX(), the place the
        // list has left.
        mSpriteItemSel->setPosition(W() + 196.f, itemSelY());
        moveTo(mSpriteItemSel, W() + 196.f - slideW(), itemSelY(), 0.2f);
    }
}

void SceneWorldMap::refreshItemSel() {
    if (sGameData == nullptr) return;
    const int club = sGameData->getEuipItemID(Item::KIND_CLUB);
    const int ball = sGameData->getEuipItemID(Item::KIND_BALL);
    // An id of 255 is handled as no item: the picture is left as it is and the name falls back to
    // tile 0.
    if (club != 255) DataSprites::createRWDItemSprite(6 + Item::KIND_CLUB, club, 0, mSpriteItemClub);
    if (ball != 255) DataSprites::createRWDItemSprite(6 + Item::KIND_BALL, ball, 0, mSpriteItemBall);
    // Only five name pictures exist, so an id above 4 uses the last one; id 7 gives tile 4.
    SpriteManager::setTileIndex(mSpriteItemClubName, club == 255 ? 0 : std::min(club, 4));
    SpriteManager::setTileIndex(mSpriteItemBallName, ball == 255 ? 0 : std::min(ball, 4));
    for (int i = 0; i < CNT_CONSUMABLE; ++i)
        SpriteManager::changeText(mSpriteItemCounts[i], sGameData->getItemCnt(Item::KIND_CONSUMABLE, i),
                                  false, false);
}

void SceneWorldMap::selectItemPopMissionItemSel(int slot) {
    // An index out of range is ignored and the earlier choice stays.
    if (slot < 0 || slot >= CNT_CONSUMABLE) return;
    mSelectItem = slot;
    // All slots have the same y, so moving the frame sideways is enough.
    if (mSpriteItemFrame != nullptr) SpriteManager::setSpritePosX(mSpriteItemFrame, kSlotX[slot]);
    const int lang = TextTables::getLanguage();
    SpriteManager::changeText(mSpriteItemName, Item::getItemName(Item::KIND_CONSUMABLE, slot, lang));
    SpriteManager::changeText(mSpriteItemDesc, WorldMapTables::getItemDesc(slot, lang));
}

// Closes the whole popup and does not go back to the mission list.
void SceneWorldMap::closePopMissionItemSel() {
    if (isOpenItemSel()) closePopMission(false);
}

void SceneWorldMap::closePopMission(bool) {
    // Closing twice must do nothing the second time, or popPanel below would take off the code of
    // another panel.
    if (!isOpenPopMission()) return;
    // The fast scroll is kept by SpriteTouchManager and not by this popup, so hiding the layer
    // alone would not end it.
    SpriteTouchManager::stopFastScrolling();
    SpriteManager::stopAnimate(mSpritePlateStar);
    if (mSpriteMissionLayer != nullptr) mSpriteMissionLayer->setVisible(false);
    // Hidden on its own as well as through the layer, because isOpenItemSel looks at this node's
    // flag and the next opening must start without it.
    if (mSpriteItemSel != nullptr) mSpriteItemSel->setVisible(false);
    if (mSpriteBtnBack != nullptr) mSpriteBtnBack->setVisible(false);
    // A touch still held at closing would otherwise leave these flags set, and actMissionPop would
    // hold back fast scrolling at the next opening.
    mIsListTouch = mIsListDrag = false;
    mPendingUnlock = -1;
    // Undoes the selected picture of a trophy button when the popup was opened for stroke play.
    for (int field = 0; field < CNT_FIELD; ++field) highlightTrophy(field, false);
    popPanel();
}

void SceneWorldMap::actMissionPop() {
    // The slide in comes first: until it ends there is no idle, training, unlock or fast
    // scrolling.
    if (!SpriteAnimater::isFinishAction(mSpritePlayerPanel, kTag)) return;
    // The golfer moves only while no unlock is pending. A running training takes the place of the
    // idle animation.
    if (mPendingUnlock < 0) {
        if (mTraining.isRunning())
            actTraining();
        else
            mPopGolfer.actIdle();
    } else if (mPendingUnlock < CNT_CARD) {
        SpriteMissionInfo* card = mCards[mPendingUnlock];
        if (card == nullptr || card->isFinishUnLock()) {
            // The unlock is over, or there is no card to play it on. The plate card is filled
            // again if it shows the same mission, since it was set before the unlock ended.
            mPendingUnlock = -1;
            if (card != nullptr && mPlateCard != nullptr && mPlateCard->getSlot() == card->getSlot())
                mPlateCard->setMission(mListCourse, card->getSlot(), sGameData);
        } else if (SpriteAnimater::isFinishAction(mSpriteMissionList, kTag) && !card->isOnUnLock() &&
                   !card->actUnLock()) {
            // The unlock starts once the list has stopped and only if the card is not playing it
            // already. When actUnLock returns false the wait is dropped, so the golfer does not
            // stand still for an unlock that never begins.
            mPendingUnlock = -1;
        }
    }
    // A finger on the list holds back the fast scroll, which would otherwise move the list against
    // it.
    if (mIsListDrag || mIsListTouch) return;
    if (SpriteTouchManager::isFastScrolling())
        SpriteTouchManager::actFastScrolling(SceneData::DURATION, true);
}

// ---------------------------------------------------------------- golfer training

void SceneWorldMap::refreshGolfers() {
    // The map golfer and the panel golfer get the same id here, so a change of golfer reaches
    // both. The price is set only for a golfer that can be trained, because the button is hidden
    // otherwise.
    if (sGameData == nullptr) return;
    const int id = sGameData->getUseGolferID();
    mMapGolfer.setKind(id);
    mPopGolfer.setKind(id);
    const bool trainable = GolferTraining::canTrain(sGameData, id);
    if (mSpritePopTraining != nullptr) mSpritePopTraining->setVisible(trainable);
    if (mSpriteTrainingPrice != nullptr && trainable)
        mSpriteTrainingPrice->setNumber(GolferPopup::getTrainingPrice(sGameData, id));
}

// Only asks the question; startTraining does the rest. Returns false without game data or the mini
// popup, during a running training, or when the golfer in use cannot be trained.
bool SceneWorldMap::openTraining() {
    PopupMini* mini = PopupManager::mPopupMini;
    if (sGameData == nullptr || mini == nullptr || mTraining.isRunning()) return false;
    const int id = sGameData->getUseGolferID();
    if (!GolferTraining::canTrain(sGameData, id)) return false;
    mTraining.reset();
    // Stored after reset() and read again by startTraining, so the price charged is the one that
    // was shown in the question.
    mTraining.price = GolferPopup::getTrainingPrice(sGameData, id);
    JString price(mTraining.price, true, 0);
    mini->openPopup(MINI_TRAINING, this, price.getChars());
    return true;
}

void SceneWorldMap::startTraining() {
    // A price of 0 or less means no valid question came before, so nothing starts. The coins are
    // not checked here; that has to happen before the call.
    if (sGameData == nullptr || mTraining.price <= 0) return;
    mTraining.start(sGameData->getUseGolferID(), mTraining.price);
    mPopGolfer.startSwingFor(GolferTraining::SWING);
}

// One frame of the training. step() returns true while it goes on. The effect is placed at the
// middle of the golfer's node, 116.5, 126.5.
void SceneWorldMap::actTraining() {
    GolferTraining::Look look;
    look.x = kTrainingEffectX;
    look.y = kTrainingEffectY;
    look.lightBehind = true;
    if (mTraining.step(sGameData, mSpritePopGolfer, look)) {
        // The top bar is refreshed in the frame of the payment, so the new coin count shows before
        // the training ends.
        if (mTraining.paidNow) refreshTopBar();
        return;
    }
    // After the last step the training is cleared for the next question, and refreshGolfers reads
    // again whether the golfer can still be trained and at what price.
    mTraining.reset();
    refreshGolfers();
}
