// The round's goods: club durability and balls, the three instant items (power drink, mulligan,
// object removal), the equipment list that shows them, the notice popup, tickets with their
// animation, dia, and the top panel's extras (experience gauge, event title, mission line and the
// debug test buttons).
#include <algorithm>
#include <cmath>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "data/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Caddie.h"
#include "field/FieldTexts.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "front/BasePopup.h"
#include "front/PopupManager.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/ActionVisible.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"

// Builds and runs the goods side of a round: item spending, count displays, instant item effects,
// the low-stock notice and the ticket picture. The create methods make nodes once and keep them in
// static pointers, which clearUIItems resets; the other methods test these pointers for null
// before use. Item data comes from the current player's GameData or else the shared one, while
// tickets and dia use the shared one. Spending runs from chkIsUseItem, which may open a shop, to
// useItem, which lowers the count and then updates the display and notice. Button state combines
// mission blocks, hidden flags and enabled flags.
JSprite* SceneField::mSpritePlayerGaugeExp = nullptr;
eng::Node* SceneField::mSpritePlayerGaugeExpStar = nullptr;
eng::Node* SceneField::mSpriteEventOnTitleBG = nullptr;
eng::Node* SceneField::mSpriteTxtEventOnTitle = nullptr;
eng::Node* SceneField::mSpriteMissionInfoBG = nullptr;
eng::Node* SceneField::mSpriteTxtMissionInfo = nullptr;
eng::Node* SceneField::mSpriteTestRetryHole = nullptr;
eng::Node* SceneField::mSpriteTestNextHole = nullptr;
eng::Node* SceneField::mSpriteTestFinishHole = nullptr;
eng::Node* SceneField::mSpriteTestFinishField = nullptr;
eng::Node* SceneField::mSpriteTestMissionOK = nullptr;
// Indexed by item row, with club first and ball second, so these two numbers belong to equipment
// boxes 2 and 3.
NumberSprite* SceneField::mSpriteTxtEquipListCnt[2] = {};
eng::Node* SceneField::mSpriteEquipMulligan = nullptr;
eng::Node* SceneField::mSpriteItemTag = nullptr;
eng::Node* SceneField::mSpriteItemInstants[CNT_ITEM_INSTANT] = {};
eng::Node* SceneField::mSpriteTxtCntItemInstants[CNT_ITEM_INSTANT] = {};
eng::Node* SceneField::mSpriteTxtUseItemInstants[CNT_ITEM_INSTANT] = {};
eng::Node* SceneField::mSpriteNoticePopItemBG = nullptr;
// Stays null until the first notice: openNoticePop makes a new picture for the item it reports and
// removes the previous one.
eng::Node* SceneField::mSpriteNoticePopItem = nullptr;
eng::Node* SceneField::mSpriteTxtNoticePopNotice = nullptr;
eng::Node* SceneField::mSpriteNoticePopBtnHeal = nullptr;
eng::Node* SceneField::mSpriteUseTicket = nullptr;
eng::Node* SceneField::mSpriteTxtUseTicket = nullptr;
// The wanted state of the item tag, not its visibility. setItemTag also needs mIsUIBtnsEnabled to
// show the tag, and enableItemsUI(false) hides it without changing this flag, so that enabling
// again restores it.
bool SceneField::mIsItemTagOn = false;
bool SceneField::mIsEquipListShown = false;
// Follows the button's tint: setItemInstanceUI(index, enable) writes both together, so a change of
// one should go through that method.
bool SceneField::mIsItemInstantEnabled[CNT_ITEM_INSTANT] = {};
// Outlasts a single setVisible: while set, setItemInstanceUI keeps the button hidden and disabled
// even when called with show true. usePowerDrink(false, ...) clears the flags.
bool SceneField::mIsItemInstantHidden[CNT_ITEM_INSTANT] = {};
bool SceneField::mIsMulliganOffered = false;
// Counts openings of the item shop caused by a missing consumable or ticket; the club and ball
// shops do not add to it.
int SceneField::mCntItemShopOpened = 0;

namespace {

// Marks the animations that are stopped or polled by tag here. A tagged action that is gone means
// the animation has ended, which is how disappearUseInstantItem and checkUseTicket know they may
// go on.
constexpr int kTagAct = SpriteManager::TAG_ACTION;
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kRed = 0xffff0000;
constexpr uint32_t kGreen = 0xff00ff00;
constexpr uint32_t kDisabled = 0xff808080;
// Box positions of the opened list, 80 points apart. Entry 0 is also the place where hideEquipList
// stacks the boxes.
constexpr float kEquipBoxX[SceneField::CNT_EQUIP_BOX] = {42.f, 122.f, 202.f, 282.f, 362.f};
constexpr float kItemButtonX[SceneField::CNT_ITEM_INSTANT] = {-45.f, 33.f, 111.f};
const char* const kItemButtons[SceneField::CNT_ITEM_INSTANT] = {
    "ui_item_powerjuice.png", "ui_item_mulligan.png", "ui_item_no_fieldobj_gimbab.png"};

const char* const kTestLabels[5] = {"Retry Hole", "Next Hole", "Finish Hole", "Finish Field", "Mission OK"};

// The hole-start check runs each frame until the ball is placed: durability is spent once, and a
// missing club or ball asks its shop once.
// What the top panel shows (written on change only).

int languageRow(int language) {
    // A language outside 0 to 3 uses text row 1, so 7 and -1 both give 1 and the text table is not
    // read out of range.
    return language >= 0 && language <= 3 ? language : 1;
}

void setButtonEnabled(eng::Node* node, bool on) {
    if (node != nullptr) SpriteManager::setSpriteColor(node, on ? kWhite : kDisabled);
}

// The equipment list's picture of the item `id` (255: nothing equipped, hidden).
void showEquipPicture(int id, eng::Node* slot) {
    // The slot is kept as a plain node, so the cast also covers a slot that is empty or holds
    // another sprite type; either way nothing is drawn.
    auto* pic = dynamic_cast<JSprite*>(slot);
    if (pic == nullptr) return;
    pic->setVisible(id != 255);
    // The item id doubles as the frame number. 255 must not get here, as it stands for an empty
    // slot and not for a picture.
    if (id != 255) pic->setFrameIndex(id);
}

}  // namespace

// ---------------------------------------------------------------- building

void SceneField::createUITopItems() {
    eng::Node* panel = mSpriteUserBG;
    const float H = SceneData::CAMERA_H;
    if (panel != nullptr) {
        // The experience bar is clipped from its left end; the star rides on its tip.
        if (mSpritePlayerGaugeExp != nullptr) {
            // With the anchor at the left edge, x = 1 fixes the empty end of the bar. The clip
            // starts at width 0 and refreshHUDItems widens it later.
            mSpritePlayerGaugeExp->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            mSpritePlayerGaugeExp->setPosition(1.f, 5.f);
            mSpritePlayerGaugeExp->setClip(0.f, 1.f, true);
        }
        mSpriteEventOnTitleBG =
            SpriteManager::createEgSprite(panel, "ui_event_title_bg.png", 344.f, 37.f, false);
        // The title picture starts hidden and its text is a blank; the text is a child, so it
        // shares the picture's half scale and visibility.
        if (mSpriteEventOnTitleBG != nullptr) {
            mSpriteEventOnTitleBG->setScale(0.5f);
            mSpriteTxtEventOnTitle = SpriteManager::createTextSprite(
                mSpriteEventOnTitleBG, " ", 132.f, 24.f, 160.f, 0.f, 24.f, kBlack, 1, true, false);
        }
        // The mission line needs both the mission mode and a mission index of 0 or more, since the
        // index is used to look up the text.
        if (mFieldGubun == 1 && mMissionID >= 0) {
            mSpriteMissionInfoBG =
                SpriteManager::createEgSprite(panel, "ui_mission_info_bg.png", 527.f, 40.f, true);
            if (mSpriteMissionInfoBG != nullptr) {
                mSpriteTxtMissionInfo = SpriteManager::createTextSprite(
                    mSpriteMissionInfoBG, MissionData::getContents(mFieldID, mMissionID), 280.f, 14.f, 550.f,
                    0.f, 20.f, kWhite, 1, true, false);
                if (mSpriteTxtMissionInfo != nullptr) mSpriteTxtMissionInfo->setScaleX(0.8f);
            }
        }
    }
    // From here on only test buttons are built, and they need debug mode 2 as well as the top
    // layer.
    if (SceneBase::DEBUG_MODE != 2 || mLayerTop == nullptr) return;
    // Addresses of the static pointers, so that one loop can fill five separate members. The order
    // must match kTestLabels.
    eng::Node** buttons[5] = {&mSpriteTestRetryHole, &mSpriteTestNextHole, &mSpriteTestFinishHole,
                              &mSpriteTestFinishField, &mSpriteTestMissionOK};
    // Mission OK is last in both tables, so a count of 4 leaves out just that button outside
    // mission mode.
    const int count = mFieldGubun == 1 ? 5 : 4;
    for (int i = 0; i < count; ++i) {
        // Buttons go down in steps of 40 from H - 120: the fifth (i = 4) lies at H - 280. With a
        // height of 36 this leaves 4 points between neighbours.
        const float y = H - 120.f - 40.f * i;
        eng::Node* b = SpriteManager::createEgSprite(mLayerTop, "ui_shotmod_bg.png", 40.f, y, true);
        *buttons[i] = b;
        if (b == nullptr) continue;
        // The debug buttons are small strips of the picture: 76 by 36 points.
        setWHUserPhoto(b, 76.f, 36.f);
        // The label is a child of the layer and not of the button, so it is placed with the same
        // coordinates and does not follow if the button is moved.
        SpriteManager::createTextSprite(mLayerTop, kTestLabels[i], 40.f, y, 76.f, 0.f, 14.f, kWhite, 1, true,
                                        false);
        mSpriteTouch.addSprite(b, 0);
    }
}

void SceneField::createUIEquipContents() {
    // The same choice as itemData makes: the current player's own data when there is some,
    // otherwise the shared data.
    GameData* data =
        mCurPlayer != nullptr && mCurPlayer->gameData != nullptr ? mCurPlayer->gameData : sGameData;
    // The flags are static and would keep their values from an earlier round, so they are reset
    // before the new nodes are built.
    mIsEquipListShown = false;
    mIsItemTagOn = false;
    mIsMulliganOffered = false;
    for (int i = 0; i < CNT_ITEM_INSTANT; ++i) {
        mIsItemInstantEnabled[i] = false;
        mIsItemInstantHidden[i] = false;
    }
    if (eng::Node* box = mSpriteEquipListBGs[0]) {
        JSprite* s = Golfer::getSpriteGolferPhotos(box, 40.f, 40.f, true);
        if (s != nullptr) {
            s->setScale(0.6f);
            if (data != nullptr) s->setFrameIndex(data->getUseGolferID());
        }
        mSpriteEquipLists[0] = s;
    }
    if (eng::Node* box = mSpriteEquipListBGs[1]) {
        JSprite* s = Caddie::getSpriteCaddies(box, 40.f, 17.f, true);
        if (s != nullptr) {
            // An anchor near the lower edge makes the caddie stand up from y = 17, where the other
            // boxes centre their picture at 40.
            s->setAnchorPoint(eng::Vec2(0.5f, 0.1f));
            s->setScale(0.6f);
            if (data != nullptr) s->setFrameIndex(data->getUseCaddieID());
        }
        mSpriteEquipLists[1] = s;
    }
    // Row and box are tied by 2 + row: the club fills box 2 and the ball box 3. setItemClubUI and
    // setItemBallUI rely on these fixed indexes.
    for (int row = Item::KIND_CLUB; row <= Item::KIND_BALL; ++row) {
        eng::Node* box = mSpriteEquipListBGs[2 + row];
        if (box == nullptr) continue;
        JSprite* s = DataSprites::createSpriteItems(box, row, 40.f, 40.f, true);
        if (s != nullptr && row == Item::KIND_CLUB) s->setScale(0.75f);
        mSpriteEquipLists[2 + row] = s;
        mSpriteTxtEquipListCnt[row] =
            SpriteManager::createNumberSprite(box, SpriteManager::getNumData(1), 58.f, 65.f, 48.f, 18.f, 3, 2,
                                              0xffb3946f, 18, false, 0, false, false, 0, -1);
        // Anchored at its left end, the number starts at x = 58 whatever its digit count.
        if (mSpriteTxtEquipListCnt[row] != nullptr)
            mSpriteTxtEquipListCnt[row]->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    }
    eng::Node* box4 = mSpriteEquipListBGs[4];
    if (box4 == nullptr) return;
    if (JSprite* s = DataSprites::createSpriteItems(box4, Item::KIND_CONSUMABLE, 40.f, 40.f, true)) {
        s->setScale(0.5f);
        mSpriteEquipLists[4] = s;
        // The fifth box stands for several consumables at once, so its picture is animated until
        // stopActEquipList halts it, on a chosen frame if one is given.
        actEquipList();
    }
    mSpriteEquipMulligan = SpriteManager::createEgSprite(box4, "ui_item_mulligan.png", 40.f, 40.f, false);
    // Registered for touches while still hidden; setItemMulliganUI decides later when it is shown.
    if (mSpriteEquipMulligan != nullptr) mSpriteTouch.addSprite(mSpriteEquipMulligan, 0);
    mSpriteItemTag = SpriteManager::createEgSprite(box4, "ui_txt_item.png", 90.f, 70.f, false);
    if (mSpriteItemTag != nullptr) {
        for (int i = 0; i < CNT_ITEM_INSTANT; ++i) {
            eng::Node* b =
                SpriteManager::createEgSprite(mSpriteItemTag, kItemButtons[i], kItemButtonX[i], 65.f, false);
            mSpriteItemInstants[i] = b;
            if (b == nullptr) continue;
            // The badge carries two texts at the same spot: the owned count, and a red -1 that
            // stays hidden until useItem lets it float away.
            if (eng::Node* bg = SpriteManager::createEgSprite(b, "ui_item_cnt_bg.png", 60.f, 20.f, true)) {
                mSpriteTxtCntItemInstants[i] = SpriteManager::createTextSpriteBMPFont(
                    bg, "0", 16.f, 16.f, 0.f, 0.f, 24.f, kWhite, 1, true);
                if (mSpriteTxtCntItemInstants[i] != nullptr) mSpriteTxtCntItemInstants[i]->setScaleX(0.75f);
                mSpriteTxtUseItemInstants[i] = SpriteManager::createTextSprite(
                    bg, "-1", 16.f, 16.f, 40.f, 0.f, 20.f, kRed, 1, false, false);
            }
            // The touch tag carries the item index: the second button (i = 1) is registered as
            // TAG_TOUCH_ITEM + 1.
            mSpriteTouch.addSprite(b, TAG_TOUCH_ITEM + i);
        }
    }
    // A mission that allows none of the instant items has no box for them.
    if (mMissionType == MISSION_NO_ITEMS && mMISSION_DATA != nullptr && mMISSION_DATA->param == 255)
        box4->setVisible(false);
    // Runs last because it writes into the sprites made above: a row of -1 fills golfer, caddie,
    // counts, club, ball and ticket text in one go.
    setItems(false, false, -1, -1);
}

// Builds the popup hidden, with a blank text and no item picture. openNoticePop supplies both, so
// this must have run before a notice can be seen.
void SceneField::createNoticePopup() {
    if (mLayer == nullptr) return;
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    mPop.noticeOpen = mPop.noticeHeal = false;
    mPop.noticeSeconds = 0.f;
    mSpriteNoticePop = SpriteManager::createEgSprite(mLayer, "game_notice_pop.png", cx, cy + 100.f, false);
    if (mSpriteNoticePop == nullptr) return;
    mSpriteNoticePopItemBG =
        SpriteManager::createEgSprite(mSpriteNoticePop, "game_notice_pop_item_bg.png", 57.f, 63.f, true);
    mSpriteTxtNoticePopNotice = SpriteManager::createTextSprite(mSpriteNoticePop, " ", 284.f, 63.f, 340.f,
                                                                0.f, 32.f, kBlack, 1, true, false);
    // The heal button is made hidden and shown for club notices only, though it is registered for
    // touches from the start.
    mSpriteNoticePopBtnHeal =
        SpriteManager::createSprite(mSpriteNoticePop, "game_notice_pop_btn_heal.png", 440.f, -5.f, false);
    if (mSpriteNoticePopBtnHeal != nullptr) mSpriteTouch.addSprite(mSpriteNoticePopBtnHeal, 0);
}

// The picture and its number are siblings on the layer, so useTicket has to position, show and
// animate them separately.
void SceneField::createUseTicket() {
    if (mLayer == nullptr) return;
    mSpriteUseTicket = SpriteManager::createEgSprite(mLayer, "item_ticket.png", 0.f, 0.f, false);
    mSpriteTxtUseTicket =
        SpriteManager::createTextSprite(mLayer, "-1", 0.f, 0.f, 60.f, 0.f, 30.f, kRed, 1, false, false);
}

// Forgets the pointers without removing any node. They are static and would otherwise still point
// at nodes of a scene that has gone; null makes the checks in the other methods skip the work.
void SceneField::clearUIItems() {
    mSpritePlayerGaugeExp = nullptr;
    mSpritePlayerGaugeExpStar = mSpriteEventOnTitleBG = mSpriteTxtEventOnTitle = nullptr;
    mSpriteMissionInfoBG = mSpriteTxtMissionInfo = nullptr;
    mSpriteTestRetryHole = mSpriteTestNextHole = mSpriteTestFinishHole = mSpriteTestFinishField = nullptr;
    mSpriteTestMissionOK = nullptr;
    for (NumberSprite*& n : mSpriteTxtEquipListCnt) n = nullptr;
    mSpriteEquipMulligan = mSpriteItemTag = nullptr;
    for (int i = 0; i < CNT_ITEM_INSTANT; ++i)
        mSpriteItemInstants[i] = mSpriteTxtCntItemInstants[i] = mSpriteTxtUseItemInstants[i] = nullptr;
    mSpriteNoticePopItemBG = mSpriteNoticePopItem = mSpriteTxtNoticePopNotice = mSpriteNoticePopBtnHeal =
        nullptr;
    mSpriteUseTicket = mSpriteTxtUseTicket = nullptr;
    mPop.noticeOpen = mPop.noticeHeal = false;
}

// ---------------------------------------------------------------- per frame

void SceneField::actItemsUI() {
    if (mPop.noticeOpen) {
        // The time shown adds up by SceneData::DURATION per call, and openNoticePop sets it back
        // to 0, so a new notice gets its full time even if it replaces an open one.
        mPop.noticeSeconds += SceneData::DURATION;
        if (mPop.noticeSeconds > NOTICE_POP_SECONDS) closeNoticePop();
    }
    // Passing false lets a running item effect finish; the sprites are hidden on the first call
    // after its tagged action has ended.
    disappearUseInstantItem(false);
    // No next hole, retry or restart waits in these states: a finished picture goes.
    if (isVisibleUseTicket() && mSpriteUseTicket->getActionByTag(kTagAct) == nullptr) {
        mSpriteUseTicket->setVisible(false);
        if (mSpriteTxtUseTicket != nullptr) mSpriteTxtUseTicket->setVisible(false);
    }
}

void SceneField::refreshHUDItems() {
    // The raw rate is remembered, not the clamped one, so a steady value of 1.3 is drawn once as a
    // full bar and then skipped.
    if (mSpritePlayerGaugeExp != nullptr && mResult.hudExpRate != mHudView.expRateShown) {
        mHudView.expRateShown = mResult.hudExpRate;
        mSpritePlayerGaugeExp->setClip(std::max(0.f, std::min(1.f, mResult.hudExpRate)), 1.f, true);
    }
    if (mSpritePlayerGaugeExpStar != nullptr && mResult.hudExpStarX != mHudView.expStarShown) {
        mHudView.expStarShown = mResult.hudExpStarX;
        mSpritePlayerGaugeExpStar->setPositionX(mResult.hudExpStarX);
    }
}

// Returns true when the touch is used up and must not reach what lies below. A visible ticket
// picture takes every touch; an open notice does so unless the pause popup is open.
bool SceneField::chkTouchItemsPopups(TOUCH_DATA& data) {
    if (isVisibleUseTicket()) return true;
    // The pause popup lies above the notice: its buttons take the touches.
    if (!mPop.noticeOpen || isPausePopOpen()) return false;
    // While the notice is open, touches with another number than 0 are swallowed without effect,
    // so a second finger can neither press heal nor close the notice.
    if (data.touch != 0) return true;
    // Only the heal button answers; any other release closes the notice.
    const bool onHeal = SpriteManager::isSpriteTouch(mSpriteNoticePopBtnHeal, data.x, data.y);
    if (data.action == TouchQueue::DOWN) {
        // The press is remembered at touch down, because a release on the button counts only if
        // the finger also went down there.
        mBook.healPressed = onHeal;
        if (mBook.healPressed) mSpriteTouch.onTouchEvent(data);
    } else if (data.action == TouchQueue::UP) {
        // The release is forwarded before healPressed is cleared, so the touch list gets the end
        // of a press it has seen begin.
        if (mBook.healPressed) mSpriteTouch.onTouchEvent(data);
        // Closes in two cases: the press began elsewhere, or it began on heal and slid off. A full
        // press on heal leaves the notice to the button's own handling.
        if (!mBook.healPressed || !onHeal) closeNoticePop();
        mBook.healPressed = false;
    } else if (mBook.healPressed) {
        mSpriteTouch.onTouchEvent(data);
    }
    return true;
}

// ---------------------------------------------------------------- test buttons

void SceneField::testRetryHole() {
    setBallState(STATE_RETRY_HOLE, true);
}

void SceneField::testNextHole() {
    const int roundHole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : 0;
    HoleResult* hole = getHoleResult();
    // Does nothing without a hole result or once the round's hole index has reached mEndHole; a
    // negative mEndHole counts as 0.
    if (hole == nullptr || roundHole >= std::max(0, mEndHole)) return;
    // The skipped hole is entered as par. This and the score must be done before the state change,
    // which leaves the hole.
    hole->setShots(hole->getPar());
    testSetScore(hole, false);
    setBallState(STATE_NEXT_HOLE, true);
}

// ---------------------------------------------------------------- club sets and balls

namespace {
// Item counts go through here so that each player spends their own goods; a player without data
// falls back to the shared GameData. The result can be null, which callers check.
GameData* itemData(Player* p) {
    if (p != nullptr && p->gameData != nullptr) return p->gameData;
    return SceneBase::sGameData;
}
}  // namespace

// Tells whether at least one of the item is owned, without spending it. A negative id means the
// item equipped in that row. With openShopWhenOut a missing item also opens the shop for its row,
// so per-frame callers must pass false after the first time.
bool SceneField::chkIsUseItem(int row, int id, bool openShopWhenOut) {
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return false;
    const int itemID = id < 0 ? data->getEuipItemID(row) : id;
    if (data->getItemCnt(row, itemID) > 0) return true;
    if (openShopWhenOut) {
        if (row == Item::KIND_CLUB) {
            openShopPopup(PopupManager::mClubShopPopup, 0);
        } else if (row == Item::KIND_BALL) {
            openShopPopup(PopupManager::mBallShopPopup, 0);
        } else {
            ++mCntItemShopOpened;
            // The shop's page 0 is the ticket page, so items are shifted by one: item 0 opens page
            // 1 and item 2 opens page 3.
            openShopPopup(PopupManager::mItemShopPopup, itemID + 1);
        }
    }
    return false;
}

// A missing item opens its shop here. With spend false this is a pure check plus that shop, and
// the count stays as it is.
bool SceneField::chkUseItem(int row, int id, bool spend) {
    if (!chkIsUseItem(row, id, true)) return false;
    if (spend) useItem(row, id, true);
    return true;
}

// Spends one use and returns what is left, or -1 when there is no data or no such entry. It does
// not check the count first, so callers use chkIsUseItem before it. With show false the spending
// happens without notice, count update or floating number.
int SceneField::useItem(int row, int id, bool show) {
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return -1;
    const int itemID = id < 0 ? data->getEuipItemID(row) : id;
    Item* item = data->getItem(row, itemID);
    if (item == nullptr) return -1;
    // The entry returned by the spending call replaces the one looked up before, and the remaining
    // count is read from it.
    item = data->useItem(row, itemID, -1, 17);
    if (item == nullptr) return -1;
    const int left = item->getItemCnt(false);
    if (!show) return left;
    const bool unlimited = item->isItemEffect(Item::EFFECT_UNLIMITED);
    if (row == Item::KIND_CLUB) {
        if (!unlimited) {
            // Must follow the spending: openNoticePop reads the count again from the data, so a
            // club going from 10 to 9 gives the notice for 9. Unlimited items skip both notice and
            // number.
            openNoticePop(row, itemID);
            setItemClubUI();
        }
    } else if (row == Item::KIND_BALL) {
        if (!unlimited) {
            openNoticePop(row, itemID);
            setItemBallUI();
        }
    } else if (row == Item::KIND_CONSUMABLE && (itemID == ITEM_POWER_DRINK || itemID == ITEM_MULLIGAN)) {
        setItemInstanceCntUI(data, itemID);
        if (eng::Node* t = mSpriteTxtUseItemInstants[itemID]) {
            // The text is put back on the badge before each run, so that repeated uses float up
            // from the same point.
            t->setPosition(16.f, 16.f);
            SpriteManager::setAddCntSpriteTxt(t, 30.f, 0.8f, -1, false);
        }
    }
    return left;
}

// Returns true when the hole may start. While something is missing it returns false and is meant
// to be called again: clubSpent remembers that the club step is done, holeShopAsked that the shop
// for the current step was opened. The ball is only checked here, not spent.
bool SceneField::chkItemsAtHoleStart() {
    Player* p = mCurPlayer;
    // A previous ground state of 0 or more means the ball already has a lie on this hole, so
    // nothing is checked or spent again.
    if (p == nullptr || p->prevGroundState >= 0) return true;
    // Refreshes the displays on the first check only; once a shop was asked for or the club is
    // spent, repeated calls skip it.
    if (!mBook.clubSpent && !mBook.holeShopAsked) setItems(true, false, -1, -1);
    if (!mBook.clubSpent) {
        if (!chkIsUseItem(Item::KIND_CLUB, -1, !mBook.holeShopAsked)) {
            mBook.holeShopAsked = true;
            return false;
        }
        useItem(Item::KIND_CLUB, -1, true);
        mBook.clubSpent = true;
        // Cleared between the two steps so that a missing ball can open its own shop. Example: no
        // club opens the club shop, later calls wait, the purchase spends one use, and then a
        // missing ball opens the ball shop.
        mBook.holeShopAsked = false;
    }
    if (!chkIsUseItem(Item::KIND_BALL, -1, !mBook.holeShopAsked)) {
        mBook.holeShopAsked = true;
        return false;
    }
    // Checked for this hole: the next hole starts again.
    mBook.clubSpent = false;
    mBook.holeShopAsked = false;
    return true;
}

void SceneField::setItemClubUI() {
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return;
    showEquipPicture(data->getEuipItemID(Item::KIND_CLUB), mSpriteEquipLists[2]);
    if (NumberSprite* n = mSpriteTxtEquipListCnt[Item::KIND_CLUB]) {
        const Item* item = data->getEuipItem(Item::KIND_CLUB);
        // An unlimited club shows its picture without a number; the value is still written, but
        // into a hidden sprite.
        n->setVisible(item != nullptr && !item->isItemEffect(Item::EFFECT_UNLIMITED));
        if (item != nullptr) n->setNumber(item->getItemCnt(false));
    }
}

void SceneField::setItemBallUI() {
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return;
    showEquipPicture(data->getEuipItemID(Item::KIND_BALL), mSpriteEquipLists[3]);
    const Item* item = data->getEuipItem(Item::KIND_BALL);
    // Returns before setBallCnt, which would make the number visible again for an unlimited or
    // missing ball.
    if (item == nullptr || item->isItemEffect(Item::EFFECT_UNLIMITED)) {
        if (mSpriteTxtEquipListCnt[Item::KIND_BALL] != nullptr)
            mSpriteTxtEquipListCnt[Item::KIND_BALL]->setVisible(false);
        return;
    }
    setBallCnt(item->getItemCnt(false));
}

// Shows the number as well as setting it, and draws a negative count as 0. Unlimited balls must
// therefore not be passed through here.
void SceneField::setBallCnt(int count) {
    if (NumberSprite* n = mSpriteTxtEquipListCnt[Item::KIND_BALL]) {
        n->setVisible(true);
        n->setNumber(std::max(0, count));
    }
}

// Gives the player's ball the look and the physics of the item. An id outside the table, such as
// -1, is treated as ball 0, so the ball keeps valid attributes with nothing equipped.
void SceneField::setItemBall(int ballID, Player* player) {
    if (player == nullptr) return;
    const int id = ballID >= 0 && ballID < Item::getCntItem(Item::KIND_BALL) ? ballID : 0;
    if (player->ballSprite != nullptr) player->ballSprite->setFrameIndex(id);
    if (player->ballBody == nullptr) return;
    const BALL_ATTB_DATA_& attb = Item::getBallAttbData(id);
    for (b2Fixture* f = player->ballBody->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        f->SetDensity(attb.density);
        f->SetRestitution(attb.restitution);
        f->SetFriction(attb.friction);
    }
    // In Box2D a new density does not change the body's mass by itself; without this call the ball
    // would keep the mass of the previous type.
    player->ballBody->ResetMassData();
}

// ---------------------------------------------------------------- item displays

void SceneField::setItems(bool refresh, bool applyEffects, int row, int id) {
    // A negative row refreshes everything, 0x8000 just the ticket text, and another row its own
    // display; id matters only for a consumable. This reads the data and writes the displays,
    // spending nothing.
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return;
    if (refresh) refreshHUDItems();
    // Adding 0 tickets changes no balance; it is used for its second half, which rewrites the
    // ticket text.
    if (row < 0 || row == 0x8000) addTicket(0);
    if (row < 0) {
        // The golfer and caddie in use (a shop may have changed them).
        if (auto* golfer = dynamic_cast<JSprite*>(mSpriteEquipLists[0]))
            golfer->setFrameIndex(data->getUseGolferID());
        if (auto* caddie = dynamic_cast<JSprite*>(mSpriteEquipLists[1]))
            caddie->setFrameIndex(data->getUseCaddieID());
    }
    if (row == Item::KIND_CONSUMABLE || row < 0) setItemInstanceCntUI(data, row < 0 ? -1 : id);
    if (row == Item::KIND_CLUB || row < 0) {
        // 255 stands for no equipped club. The golfer then keeps the present club index while the
        // picture is hidden.
        const int club = data->getEuipItemID(Item::KIND_CLUB);
        if (mCurPlayer != nullptr && mCurPlayer->golfer != nullptr && club != 255)
            mCurPlayer->golfer->setClubIndex(club);
        setItemClubUI();
    }
    if (row == Item::KIND_BALL || row < 0) {
        setItemBall(data->getEuipItemID(Item::KIND_BALL), mCurPlayer);
        setItemBallUI();
    }
    // Effects are applied again only while aiming, since this selects the club anew and would
    // disturb other states.
    if (applyEffects && mCurState->mState == STATE_AIM) applyItemEffects();
}

// A negative index updates the three counts, otherwise just the one named. An index of 3 or more
// matches none and changes nothing.
void SceneField::setItemInstanceCntUI(GameData* data, int index) {
    if (data == nullptr) return;
    for (int i = 0; i < CNT_ITEM_INSTANT; ++i) {
        if (index >= 0 && i != index) continue;
        if (mSpriteTxtCntItemInstants[i] != nullptr)
            SpriteManager::changeText(mSpriteTxtCntItemInstants[i],
                                      data->getItemCnt(Item::KIND_CONSUMABLE, i), false, false);
    }
}

void SceneField::setItemInstanceUI(GameData* data, int index, bool show, bool enable) {
    if (index < 0 || index >= CNT_ITEM_INSTANT) return;
    setItemInstanceCntUI(data, index);
    // Three conditions must agree: the caller wants it, no used item has hidden it, and the
    // mission does not block it. Enabling depends on the result, so a button that is not shown
    // cannot be left enabled.
    const bool shown = show && !mIsItemInstantHidden[index] && !isItemInstantBlocked(index);
    if (mSpriteItemInstants[index] != nullptr) mSpriteItemInstants[index]->setVisible(shown);
    setItemInstanceUI(index, enable && shown);
}

// Changes flag and tint but not visibility: a disabled button stays on screen in grey unless
// something else hides it.
void SceneField::setItemInstanceUI(int index, bool enable) {
    if (index < 0 || index >= CNT_ITEM_INSTANT) return;
    mIsItemInstantEnabled[index] = enable;
    setButtonEnabled(mSpriteItemInstants[index], enable);
}

// Controls the separate mulligan picture in the fifth box, not the mulligan button inside the item
// tag. A mission block overrides the request.
void SceneField::setItemMulliganUI(bool show) {
    mIsMulliganOffered = show && !isItemInstantBlocked(ITEM_MULLIGAN);
    if (mSpriteEquipMulligan != nullptr) mSpriteEquipMulligan->setVisible(mIsMulliganOffered);
}

bool SceneField::isItemInstantBlocked(int index) const {
    if (mMissionType != MISSION_NO_ITEMS || mMISSION_DATA == nullptr) return false;
    // One bit per item index: a param of 2 blocks only index 1, and 5 blocks indexes 0 and 2.
    return (mMISSION_DATA->param & (1 << index)) != 0;
}

// ---------------------------------------------------------------- equipment list

void SceneField::showEquipList(bool animate) {
    mIsEquipListShown = true;
    for (int i = 0; i < CNT_EQUIP_BOX; ++i) {
        eng::Node* box = mSpriteEquipListBGs[i];
        if (box == nullptr) continue;
        // A slide still running from the opposite call would pull the box the other way, so it is
        // stopped before the new move starts or the position is set.
        box->stopActionByTag(kTagAct);
        if (animate) {
            eng::Action* move = eng::MoveTo::create(0.2f, eng::Vec2(kEquipBoxX[i], box->getPositionY()));
            move->setTag(kTagAct);
            box->runAction(move);
        } else {
            box->setPositionX(kEquipBoxX[i]);
        }
    }
}

// Closing hides no box: they slide onto the first one at x = 42 and lie stacked there. The item
// tag belongs to the open list and is closed with it.
void SceneField::hideEquipList(bool animate) {
    mIsEquipListShown = false;
    for (eng::Node* box : mSpriteEquipListBGs) {
        if (box == nullptr) continue;
        box->stopActionByTag(kTagAct);
        if (animate) {
            eng::Action* move = eng::MoveTo::create(0.2f, eng::Vec2(kEquipBoxX[0], box->getPositionY()));
            move->setTag(kTagAct);
            box->runAction(move);
        } else {
            box->setPositionX(kEquipBoxX[0]);
        }
    }
    setItemTag(false);
}

void SceneField::actEquipList() {
    if (auto* pics = dynamic_cast<JSprite*>(mSpriteEquipLists[4])) pics->startAnimate(0.5f, true, false, -1);
}

void SceneField::stopActEquipList(int frame) {
    auto* pics = dynamic_cast<JSprite*>(mSpriteEquipLists[4]);
    if (pics == nullptr) return;
    pics->stopAnimate(true);
    // A negative frame means stop without choosing a picture.
    if (frame >= 0) pics->setFrameIndex(frame);
}

void SceneField::setItemTag(bool on) {
    mIsItemTagOn = on;
    // The wish is stored even while the buttons are disabled, so a later enableItemsUI(true) can
    // carry it out.
    if (mSpriteItemTag != nullptr) mSpriteItemTag->setVisible(on && mIsUIBtnsEnabled);
}

// ---------------------------------------------------------------- instant items

bool SceneField::chkUseInstantItem(int index, bool openShopWhenOut) {
    // The index is checked first because it is passed on as an item id, where a negative value
    // would mean the equipped consumable.
    if (index < 0 || index >= CNT_ITEM_INSTANT) return false;
    return chkIsUseItem(Item::KIND_CONSUMABLE, index, openShopWhenOut);
}

// Checks ownership, then hands over to the item's own path. The drink is spent at once in
// usePowerDrink, whereas the mulligan only changes the state and is spent later in
// applyUseMulligan. The effect argument reaches the drink alone.
bool SceneField::useInstantItem(int index, bool openShopWhenOut, bool effect) {
    if (!chkUseInstantItem(index, openShopWhenOut)) return false;
    switch (index) {
        case ITEM_POWER_DRINK:
            return usePowerDrink(true, effect, true);
        case ITEM_MULLIGAN:
            setBallState(STATE_MULLIGAN, true);
            return true;
        default:
            return useNoFieldObj(0, true, true, true);
    }
}

void SceneField::unuseInstantItem() {
    usePowerDrink(false, false, false);
}

// With use true it marks, spends and applies one drink, returning false if one is already active,
// so a second is not spent. With use false it takes the mark off and returns false; the spent
// drink is not given back.
bool SceneField::usePowerDrink(bool use, bool effect, bool ui) {
    Player* p = mCurPlayer;
    GameData* data = itemData(p);
    if (!use) {
        if (p != nullptr) p->powerDrink = false;
        // This releases the buttons that a drink or a mulligan had hidden. They come back the next
        // time setItemInstanceUI is called with show true, as enableItemsUI does.
        for (bool& hidden : mIsItemInstantHidden) hidden = false;
        // Only the drink is ever marked in its row: clearing it leaves no consumable equipped.
        if (data != nullptr && data->getEuipItem(Item::KIND_CONSUMABLE) != nullptr)
            data->equipItem(Item::KIND_CONSUMABLE, -1);
        return false;
    }
    if (p == nullptr || data == nullptr || p->powerDrink) return false;
    p->powerDrink = true;
    data->equipItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK);
    useItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK, ui);
    if (effect) useInstantItemEffect(ITEM_POWER_DRINK);
    // The club is selected again only after the drink has been marked as equipped, so the
    // selection works with the new equipment.
    applyItemEffects();
    if (ui) {
        // Using the drink also takes the mulligan button away. The flags are set before the
        // sprites are hidden, so a later refresh does not bring them back.
        mIsItemInstantHidden[ITEM_POWER_DRINK] = mIsItemInstantHidden[ITEM_MULLIGAN] = true;
        for (int i : {ITEM_POWER_DRINK, ITEM_MULLIGAN}) {
            if (mSpriteItemInstants[i] != nullptr) mSpriteItemInstants[i]->setVisible(false);
            setItemInstanceUI(i, false);
        }
    }
    return true;
}

// Activates a drink granted by the running mission without calling useItem, so no owned drink is
// spent. The powerDrink test makes repeated calls harmless: after the first one they return early.
void SceneField::chkFreePowerDrink() {
    Player* p = mCurPlayer;
    GameData* data = itemData(p);
    if (p == nullptr || data == nullptr || p->powerDrink || mMissionState != 1 ||
        mMissionType != MISSION_FREE_POWER_DRINK || mMISSION_DATA == nullptr)
        return;
    const int flags = mMISSION_DATA->param;
    // Needs bit 0x100 with the low eight bits clear: 0x100 passes, while 0x101 and 0x001 do not.
    if ((flags & 0x100) == 0 || (flags & 0xff) != 0) return;
    p->powerDrink = true;
    // The mark counts only on an owned entry: without drinks an empty one carries the free drink.
    if (data->getItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK) == nullptr)
        data->setItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK, 0);
    data->equipItem(Item::KIND_CONSUMABLE, ITEM_POWER_DRINK);
    applyItemEffects();
}

// Has no effect values of its own: it makes the club be chosen again. On the green this goes
// through changeClub, elsewhere through setClub.
void SceneField::applyItemEffects() {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (p->groundState == Player::LIE_GREEN)
        changeClub();
    else
        setClub(false);
}

// Starts ring, picture and caption together. Each is stopped and reset first, because an earlier
// run may have left it scaled, turned or transparent.
void SceneField::useInstantItemEffect(int index) {
    if (index < 0 || index >= CNT_ITEM_INSTANT) return;
    if (eng::Node* ring = mSpriteItemUseEffect) {
        ring->stopAllActions();
        ring->setRotation(0.f);
        ring->setScale(1.f);
        ring->setOpacity(255);
        ring->setVisible(true);
        ring->runAction(eng::RotateBy::create(2.5f, 1000.f));
        // Five pulses of 0.5 seconds match the 2.5 seconds of rotation.
        ring->runAction(eng::Repeat::create(eng::Sequence::create(eng::ScaleTo::create(0.25f, 1.2f),
                                                                  eng::ScaleTo::create(0.25f, 1.f), nullptr),
                                            5));
    }
    if (JSprite* pic = mSpriteItemUseItem) {
        pic->stopAllActions();
        pic->setFrameIndex(index);
        pic->setScale(1.f);
        pic->setOpacity(0);
        pic->setVisible(true);
        eng::Action* show = eng::Sequence::create(
            eng::FadeIn::create(0.2f), eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.5f, 0.5f),
            eng::ScaleTo::create(0.5f, 1.f), eng::FadeOut::create(0.5f), nullptr);
        // The picture is the clock of the whole effect: its steps add up to 0.2 + 4 x 0.5 = 2.2
        // seconds, after which disappearUseInstantItem hides the three sprites, cutting the longer
        // ring short.
        show->setTag(kTagAct);
        pic->runAction(show);
    }
    if (JSprite* caption = mSpriteItemUseTxt) {
        caption->stopAllActions();
        caption->setFrameIndex(index);
        caption->setScale(0.f);
        caption->setOpacity(255);
        caption->setVisible(true);
        caption->runAction(eng::Sequence::create(eng::ScaleTo::create(0.15f, 1.2f),
                                                 eng::ScaleTo::create(0.1f, 1.f), nullptr));
    }
    playSound(SND_ITEM_USE);
}

// Called per frame with false it waits for the picture's tagged action to end; with true it ends
// the effect at once. An invisible picture means there is nothing left to hide.
void SceneField::disappearUseInstantItem(bool force) {
    JSprite* pic = mSpriteItemUseItem;
    if (pic == nullptr || !pic->isVisible()) return;
    if (!force && pic->getActionByTag(kTagAct) != nullptr) return;
    for (eng::Node* n : {mSpriteItemUseEffect, static_cast<eng::Node*>(mSpriteItemUseItem),
                         static_cast<eng::Node*>(mSpriteItemUseTxt)}) {
        if (n == nullptr) continue;
        n->stopAllActions();
        n->setVisible(false);
    }
}

// ---------------------------------------------------------------- the mulligan

void SceneField::initStateUseMulliganEachScene() {
    // A mission failed by the shot runs again once the shot is taken back.
    if (mMissionState == 2) mMissionState = 1;
    // Only the visible side of the mulligan is handled here; score, ball position and item count
    // are changed in applyUseMulligan.
    useInstantItemEffect(ITEM_MULLIGAN);
    setItemMulliganUI(false);
    // Hides the drink along with the mulligan, the same pair that usePowerDrink hides, until the
    // flags are cleared.
    mIsItemInstantHidden[ITEM_POWER_DRINK] = mIsItemInstantHidden[ITEM_MULLIGAN] = true;
    for (int i : {ITEM_POWER_DRINK, ITEM_MULLIGAN}) {
        if (mSpriteItemInstants[i] != nullptr) mSpriteItemInstants[i]->setVisible(false);
        setItemInstanceUI(i, false);
    }
}

void SceneField::applyUseMulligan() {
    Player* p = mCurPlayer;
    if (p == nullptr || p->ballBody == nullptr) return;
    // The shot is taken back, and after water or out of bounds its penalty and counter too.
    if (HoleResult* h = getHoleResult()) {
        h->addCntMllgn(1);
        // Both the present and the previous lie are looked at, since either may hold the result of
        // the shot. Out of bounds wins over water, so that just one counter is lowered.
        const bool ob = p->groundState == Player::LIE_OB || p->prevGroundState == Player::LIE_OB;
        const bool hazard =
            !ob && (p->groundState == Player::LIE_HAZARD || p->prevGroundState == Player::LIE_HAZARD);
        // A shot out of bounds cost the stroke and a penalty: with 4 shots counted, the mulligan
        // leaves 2. After a normal shot it leaves 3.
        h->addShots(ob || hazard ? -2 : -1);
        if (ob)
            h->addCntOB(-1);
        else if (hazard)
            h->addCntHzd(-1);
    }
    setStaticBall(p->ballBody);
    p->ballBody->SetTransform(p->shotStart, 0.f);
    // Both lies return to the one the shot was played from. This has to come after the penalty
    // check above, which still needs the lies the shot produced.
    if (p->shotLie >= 0) {
        p->groundState = p->shotLie;
        p->prevGroundState = p->shotLie;
    }
    // Taken back once: the next shot must be played before another mulligan.
    p->shotLie = -1;
    setPosBallSprite(true);
    // The item is paid for here, once the shot has really been taken back, and not when the button
    // is pressed.
    useItem(Item::KIND_CONSUMABLE, ITEM_MULLIGAN, true);
    mIsMulliganReady = true;
}

// ---------------------------------------------------------------- notice popup

void SceneField::getNoticeText(JString& out, int row, int left, int language) {
    // Leaves out empty when there is nothing to report, which openNoticePop takes as no popup. A
    // ball gives a text for any count; a club only at 1, 9 and 19, so the notice does not appear
    // after each use.
    const int l = languageRow(language);
    out.setString("");
    JString value;
    if (row == Item::KIND_BALL) {
        value.setString(std::max(0, left), false);
        out.setString(FieldTexts::get(FieldTexts::TXT_NOTICE_BALL, l));
    } else if (row == Item::KIND_CLUB) {
        if (left == 1) {
            value.setString("1%");
        } else if (left == 9 || left == 19) {
            // The text names the limit just passed: 9 left gives "10% " and 19 left gives "20% ",
            // each followed by the words for less than.
            value.setString(left + 1, false);
            value.addString("% ");
            value.addString(FieldTexts::get(FieldTexts::TXT_LESS_THAN, l));
        } else {
            return;
        }
        out.setString(FieldTexts::get(FieldTexts::TXT_NOTICE_CLUB, l));
    } else {
        return;
    }
    // The array holds a pointer into value, so value must stay unchanged until the replacement is
    // done.
    const char* values[1] = {value.getChars()};
    out.replaceStrs("##", values, 1);
}

void SceneField::openNoticePop(int row, int id) {
    GameData* data = itemData(mCurPlayer);
    if (data == nullptr) return;
    const int itemID = id < 0 ? data->getEuipItemID(row) : id;
    // The text is made first and decides whether there is a notice at all; when it is empty, no
    // flag or sprite has been touched.
    getNoticeText(mPop.noticeText, row, data->getItemCnt(row, itemID), GameBaseData::sLANGUAGE);
    if (mPop.noticeText.isEmpty()) return;
    mPop.noticeOpen = true;
    // Heal applies to club durability, so a ball notice appears without the button.
    mPop.noticeHeal = row == Item::KIND_CLUB;
    mPop.noticeSeconds = 0.f;
    if (mSpriteNoticePopItem != nullptr) {
        // The picture belongs to one particular item, so it is removed and built again in place of
        // changing its frame.
        mSpriteNoticePopItem->removeFromParent();
        mSpriteNoticePopItem = nullptr;
    }
    if (mSpriteNoticePopItemBG != nullptr) {
        const eng::Size size = mSpriteNoticePopItemBG->getContentSize();
        mSpriteNoticePopItem = DataSprites::createSpriteItem(mSpriteNoticePopItemBG, row, itemID,
                                                             size.width / 2.f, size.height / 2.f, true);
        if (mSpriteNoticePopItem != nullptr) mSpriteNoticePopItem->setScale(0.75f);
    }
    if (mSpriteTxtNoticePopNotice != nullptr)
        SpriteManager::changeText(mSpriteTxtNoticePopNotice, mPop.noticeText.getChars());
    if (mSpriteNoticePopBtnHeal != nullptr) mSpriteNoticePopBtnHeal->setVisible(mPop.noticeHeal);
    if (mSpriteNoticePop != nullptr) {
        // Stops an opening zoom still in progress; a second one would otherwise work on the same
        // scale.
        mSpriteNoticePop->stopActionByTag(kTagAct);
        mSpriteNoticePop->setScale(0.8f);
        mSpriteNoticePop->setVisible(true);
        eng::Action* in = eng::ScaleTo::create(0.15f, 1.f);
        in->setTag(kTagAct);
        mSpriteNoticePop->runAction(in);
    }
    playSound(SND_POPUP_OPEN1);
}

// Only hides the popup. Text and item picture stay until the next openNoticePop replaces them, and
// the timer returns to 0.
void SceneField::closeNoticePop() {
    mPop.noticeOpen = false;
    mPop.noticeSeconds = 0.f;
    if (mSpriteNoticePop != nullptr) mSpriteNoticePop->setVisible(false);
}

// ---------------------------------------------------------------- tickets and dia

int SceneField::getTicket() {
    return sGameData != nullptr ? sGameData->getTickets() : 0;
}

// A positive n adds, a negative n spends, and 0 just redraws the text. It does not test the
// balance; useTicket does that before it passes -1.
void SceneField::addTicket(int n) {
    if (sGameData == nullptr) return;
    if (n != 0) sGameData->addTickets(n, n < 0 ? 17 : 2);
    if (mSpriteTxtTicket != nullptr)
        SpriteManager::changeText(mSpriteTxtTicket, sGameData->getTickets(), true, false);
}

// Pays one ticket where needed and then enters the state. Mode 3 is free, and so is the next hole
// in mode 1, while other states in mode 1 cost a ticket. False means that no state was set.
bool SceneField::useTicket(int state) {
    const bool free = mFieldGubun == 3 || (mFieldGubun == 1 && state == STATE_NEXT_HOLE);
    if (!free) {
        if (getTicket() <= 0) {
            // No ticket: the item shop's ticket page, and the round stays where it is.
            ++mCntItemShopOpened;
            openShopPopup(PopupManager::mItemShopPopup, 0);
            return false;
        }
        addTicket(-1);
    }
    setBallState(state, true);
    return true;
}

// Adds the animation to the other useTicket. With spend false it shows a gained ticket but adds
// none: the balance is the caller's task, and a state of 0 or less is not entered. False is
// returned only if the payment failed.
bool SceneField::useTicket(eng::Node* node, int state, bool spend) {
    if (spend) {
        const int before = getTicket();
        if (!useTicket(state)) return false;
        // The balance shows whether a ticket was paid: 5 to 4 goes on to the animation, 5 to 5
        // stops here.
        if (getTicket() >= before) return true;  // free: nothing to show
    } else if (state > 0) {
        setBallState(state, true);
    }
    eng::Node* pic = mSpriteUseTicket;
    if (pic == nullptr) return true;
    const bool gain = !spend;
    // Starts at the middle of the screen, which is kept when no node is given. With a node its
    // centre is used, and a gain is moved 260 points to the left of it.
    float x = SceneData::CAMERA_W / 2.f, y = SceneData::CAMERA_H / 2.f;
    if (node != nullptr) {
        SpriteManager::getSpriteAbsCentre(node, x, y);
        if (gain) x -= 260.f;
    }
    pic->stopAllActions();
    pic->setPosition(x, y);
    pic->setScale(0.2f);
    pic->setOpacity(0);
    pic->setVisible(true);
    // A gain lasts about 1.8 seconds and then changes its own visibility. A spent ticket takes
    // about 1 second and stays visible at the end, so that checkUseTicket can find the finished
    // picture and hide it.
    eng::FiniteTimeAction* last = gain ? static_cast<eng::FiniteTimeAction*>(ActionVisible::create(false))
                                       : eng::DelayTime::create(0.2f);
    eng::Action* run = eng::Sequence::create(eng::FadeIn::create(0.01f), eng::ScaleTo::create(0.25f, 1.f),
                                             eng::DelayTime::create(gain ? 1.f : 0.f),
                                             eng::FadeOut::create(0.5f), last, nullptr);
    // Covers the whole sequence, so the tag disappears only after the last step; checkUseTicket
    // and actItemsUI test for exactly that.
    run->setTag(kTagAct);
    pic->runAction(run);
    if (eng::Node* text = mSpriteTxtUseTicket) {
        SpriteManager::changeText(text, gain ? "+1" : "-1");
        SpriteManager::setSpriteColor(text, gain ? kGreen : kRed);
        text->setPosition(x, y + 30.f);
        SpriteManager::setAddCntSpriteTxt(text, 40.f, 1.f, gain ? 1 : -1, false);
    }
    return true;
}

bool SceneField::isVisibleUseTicket() const {
    return mSpriteUseTicket != nullptr && mSpriteUseTicket->isVisible();
}

// Meant to be polled: it returns false while the ticket animation runs. Once that is over it hides
// the picture, starts saving and returns true, so it should not be called again for the same
// ticket.
bool SceneField::checkUseTicket() {
    if (mSpriteUseTicket != nullptr && mSpriteUseTicket->isVisible()) {
        if (mSpriteUseTicket->getActionByTag(kTagAct) != nullptr) return false;
        mSpriteUseTicket->setVisible(false);
        if (mSpriteTxtUseTicket != nullptr) mSpriteTxtUseTicket->setVisible(false);
    }
    GameUtil::setHandlerMessage(3, nullptr, 0, nullptr);
    // Set before the save starts, because endUseTicket does nothing unless it finds this flag.
    mBook.ticketLoading = true;
    saveGameData(true);
    return true;
}

// Closes what checkUseTicket began. The flag makes it run once per save, so an extra call sends no
// second message.
void SceneField::endUseTicket() {
    if (!mBook.ticketLoading) return;
    mBook.ticketLoading = false;
    GameUtil::setHandlerMessage(4, nullptr, 0, nullptr);
}

long long SceneField::getDia() {
    return sGameData != nullptr ? sGameData->getDias() : 0;
}

void SceneField::setDia(int dia) {
    // The round shows no dia counter: the value only refreshes from the profile.
    (void)dia;
}

// ---------------------------------------------------------------- enabling

void SceneField::enableItemsUI(bool on) {
    Player* p = mCurPlayer;
    GameData* data = itemData(p);
    if (!on) {
        // Hides the tag directly and not through setItemTag, which would also clear mIsItemTagOn
        // and lose the state to restore.
        if (mSpriteItemTag != nullptr) mSpriteItemTag->setVisible(false);
        for (int i = 0; i < CNT_ITEM_INSTANT; ++i) setItemInstanceUI(i, false);
        return;
    }
    setItemTag(mIsItemTagOn);
    setItemMulliganUI(false);
    // These calls also refresh the counts. The drink is enabled as long as none is active, even
    // with a count of 0, as pressing it can then lead to the shop.
    setItemInstanceUI(data, ITEM_POWER_DRINK, true, p == nullptr || !p->powerDrink);
    // A lie of 0 or more means there is a shot to take back. applyUseMulligan sets it to -1, which
    // greys the button.
    setItemInstanceUI(data, ITEM_MULLIGAN, true, p != nullptr && p->shotLie >= 0);
    setItemInstanceUI(data, ITEM_NO_FIELD_OBJ, true, !mIsUseNoFieldObjs[0]);
}
