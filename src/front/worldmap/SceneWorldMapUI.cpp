// The map's top bar, menu buttons, leaderboard panel and the routing of button touches.
#include <cmath>
#include <cstdio>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/Item.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/PopupManager.h"
#include "front/mission/SpriteMissionInfo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"

namespace {

float W() {
    return SceneData::CAMERA_W;
}
float H() {
    return SceneData::CAMERA_H;
}

// A group id carries a small index in its low byte, so clearing that byte leaves the base to
// compare. This suits only bases whose low byte is zero. GROUP_STAGE ids use two bytes: field 2,
// slot 5 adds 0x205, and clearing the low byte would still leave 0x200, so stage ids are tested
// with the 0xFFFF0000 mask instead.
bool inGroup(int group, int base) {
    return (group & ~0xFF) == base;
}

// Takes a position relative to the button, where 0 to 1 spans its width and height. The edges
// themselves still count as inside.
bool outside(float rx, float ry) {
    return rx < 0.f || rx > 1.f || ry < 0.f || ry > 1.f;
}

}  // namespace

// x is the centre of a box w wide, and align picks the edge that stays fixed when the text
// changes: 0 left, 2 right, other values keep the label centred on x. The coin label has x 370, w
// 120 and align 2, so its right edge stays at 430 and longer amounts grow to the left. The width
// only places the label and is not handed to the font call. Returns null when the label could not
// be made.
eng::Node* SceneWorldMap::createBMPText(eng::Node* parent, const char* text, float x, float y, float w,
                                        float size, uint32_t color, int align, bool visible) {
    eng::Node* label =
        SpriteManager::createTextSpriteBMPFont(parent, text, x, y, 0.f, 0.f, size, color, 1, visible);
    if (label == nullptr) return nullptr;
    if (align == 0) {
        label->setAnchorPoint(eng::Vec2(0.f, 0.5f));
        label->setPositionX(x - w / 2);
    } else if (align == 2) {
        label->setAnchorPoint(eng::Vec2(1.f, 0.5f));
        label->setPositionX(x + w / 2);
    }
    return label;
}

void SceneWorldMap::createTopBar() {
    mSpriteTopBar = SpriteManager::createEgSprite(mLayer, "world_have_top_bg.png", W() / 2, H() - 36.f, true);
    if (mSpriteTopBar == nullptr) return;
    SpriteManager::createEgSprite(mSpriteTopBar, "ui_txt_level1.png", 30.f, 36.f, true);
    mSpriteLevel =
        SpriteManager::createNumberSprite(mSpriteTopBar, SpriteManager::getNumData(2), 78.f, 36.f, 60.f, 30.f,
                                          2, 1, 0xFFFFFFFFu, 30, true, 0, false, false, 0, -1);
    // The icons are made hidden, 32 points apart from x 140, and setTicketUI shows as many as the
    // profile holds. The "+N" label and the timer start hidden for the same reason.
    for (int i = 0; i < CNT_TICKET_ICON; ++i) {
        mSpriteTickets[i] = SpriteManager::createEgSprite(mSpriteTopBar, "item_ticket.png",
                                                          140.f + 32.f * static_cast<float>(i), 42.f, false);
        if (mSpriteTickets[i] != nullptr) mSpriteTickets[i]->setScale(0.55f);
    }
    mSpriteTicketPlus = createBMPText(mSpriteTopBar, "+0", 318.f, 42.f, 60.f, 24.f, 0xFFFFFFFFu, 0, false);
    mSpriteTicketTime =
        createBMPText(mSpriteTopBar, "00:00", 204.f, 14.f, 100.f, 18.f, 0xFFFFFFFFu, 1, false);
    mSpriteCoins = createBMPText(mSpriteTopBar, "0", 370.f, 36.f, 120.f, 26.f, 0xFFFFE040u, 2, true);
    mSpriteDias = createBMPText(mSpriteTopBar, "0", 622.f, 36.f, 120.f, 26.f, 0xFF80E0FFu, 2, true);
    const float addX[2] = {453.f, 708.f};
    for (int i = 0; i < 2; ++i) {
        mSpriteAdd[i] = SpriteManager::createEgSprite(mSpriteTopBar, "ui_btn_add.png", addX[i], 36.f, true);
        // The index in the low byte is what callbackTouchUp uses to tell the two plus buttons
        // apart.
        if (mSpriteAdd[i] != nullptr) mSpriteTouch.addSprite(mSpriteAdd[i], GROUP_ADD | i);
    }
    // The ticket that flies to the bar and its "-1" are drawn above the bar.
}

// The option button has a group of its own, while the other two share GROUP_MENU and differ by the
// low byte, 1 or 2. The new-mail mark is a child of the mailbox button, so it exists only if that
// button was made. It stays hidden until refreshTopBar asks the profile.
void SceneWorldMap::createMenu() {
    const char* option[2] = {"world_btn_option0.png", "world_btn_option1.png"};
    mSpriteMenu[0] = SpriteManager::createTiledSprite(mLayer, option, 2, 47.f, 40.f, true, false, 0, 0);
    if (mSpriteMenu[0] != nullptr) mSpriteTouch.addSprite(mSpriteMenu[0], GROUP_OPTION);
    mSpriteMenu[1] = SpriteManager::createEgSprite(mLayer, "ui_btn_ggp.png", 110.f, 40.f, true);
    if (mSpriteMenu[1] != nullptr) mSpriteTouch.addSprite(mSpriteMenu[1], GROUP_MENU | 1);
    mSpriteMenu[2] = SpriteManager::createEgSprite(mLayer, "ui_btn_mailbox.png", 173.f, 40.f, true);
    if (mSpriteMenu[2] != nullptr) {
        mSpriteTouch.addSprite(mSpriteMenu[2], GROUP_MENU | 2);
        mSpriteMailNew =
            SpriteManager::createEgSprite(mSpriteMenu[2], "icon_new_mailbox.png", 20.f, 25.f, false);
    }
}

// Built once and kept hidden; openGGPPop and closeGGPPop only switch its visibility. The button
// order matters, because callbackTouchUp acts on the index: 0 and 1 send messages, and the last
// one closes the popup.
void SceneWorldMap::createGGPPop() {
    mSpriteGGPPop = SpriteManager::createEgSprite(mLayer, "popup_ggp_bg.png", W() / 2, H() / 2, false);
    if (mSpriteGGPPop == nullptr) return;
    mSpriteGGPBtns[0] =
        SpriteManager::createEgSprite(mSpriteGGPPop, "pop_ggp_btn_rank.png", 180.f, 190.f, true);
    mSpriteGGPBtns[1] =
        SpriteManager::createEgSprite(mSpriteGGPPop, "pop_ggp_btn_trophy.png", 180.f, 110.f, true);
    mSpriteGGPBtns[2] =
        SpriteManager::createEgSprite(mSpriteGGPPop, "ui_btn_close_popup1.png", 340.f, 280.f, true);
    for (int i = 0; i < 3; ++i)
        if (mSpriteGGPBtns[i] != nullptr) mSpriteTouch.addSprite(mSpriteGGPBtns[i], GROUP_GGP | i);
}

bool SceneWorldMap::isOpenGGPPop() const {
    return mSpriteGGPPop != nullptr && mSpriteGGPPop->isVisible();
}

// The board is stored here because the button that needs it is pressed later: callbackTouchUp
// passes the address of mGGPBoard with message 15. The menu button opens with board 0, and the
// mission popup with the field number plus one.
void SceneWorldMap::openGGPPop(int board) {
    if (mSpriteGGPPop == nullptr) return;
    mGGPBoard = board;
    mSpriteGGPPop->setVisible(true);
    SpriteAnimater::appearPop(mSpriteGGPPop, true, false);
    GameUtil::playSoundIndex(3, 1.f);
}

void SceneWorldMap::closeGGPPop() {
    if (mSpriteGGPPop != nullptr) mSpriteGGPPop->setVisible(false);
}

// ---------------------------------------------------------------- the bar's values

void SceneWorldMap::refreshTopBar() {
    if (sGameData == nullptr) return;
    if (mSpriteLevel != nullptr) mSpriteLevel->setNumber(sGameData->getLevel());
    setCoins(static_cast<int>(sGameData->getCoins()));
    setDia(static_cast<int>(sGameData->getDias()));
    setTicketUI();
    if (mSpriteMailNew != nullptr) mSpriteMailNew->setVisible(sGameData->isNewMail());
}

void SceneWorldMap::setCoins(int n) {
    SpriteManager::changeText(mSpriteCoins, n, true, false);
}

void SceneWorldMap::setDia(int n) {
    SpriteManager::changeText(mSpriteDias, n, true, false);
}

// The icons show up to CNT_TICKET_ICON tickets and the label shows the rest, so two tickets more
// than there are icons light the whole row and read "+2". With exactly as many tickets as icons,
// both the label and the timer are hidden.
void SceneWorldMap::setTicketUI() {
    if (sGameData == nullptr) return;
    const int tickets = sGameData->getTickets();
    for (int i = 0; i < CNT_TICKET_ICON; ++i)
        if (mSpriteTickets[i] != nullptr) mSpriteTickets[i]->setVisible(i < tickets);
    if (mSpriteTicketPlus != nullptr) {
        mSpriteTicketPlus->setVisible(tickets > CNT_TICKET_ICON);
        if (tickets > CNT_TICKET_ICON) {
            char text[16];
            std::snprintf(text, sizeof text, "+%d", tickets - CNT_TICKET_ICON);
            SpriteManager::changeText(mSpriteTicketPlus, text);
        }
    }
    // The refill timer runs while fewer tickets than the icons are held.
    if (mSpriteTicketTime != nullptr) mSpriteTicketTime->setVisible(tickets < CNT_TICKET_ICON);
    mLastTicketRemain = -1;  // rewritten on the next frame
}

// A negative n takes tickets away and passes 17 as the second argument, where other amounts pass
// 0. The profile changes first, because setTicketUI reads the count back from it.
void SceneWorldMap::addTickets(int n) {
    if (sGameData == nullptr) return;
    sGameData->addTickets(n, n < 0 ? 17 : 0);
    setTicketUI();
}

// ---------------------------------------------------------------- button touches

eng::Node* SceneWorldMap::callbackTouchDown(eng::Node* node, int group, int, float, float) {
    if (node == nullptr || mIsTicketAni || isProgressAnimation()) return nullptr;
    if (isOpenTutorial()) {
        if (group != GROUP_TUTORIAL) return nullptr;
        // Any node of the tutorial group is accepted and will advance the tutorial on release, but
        // only the next button shows a press.
        if (node == mSpriteTutNext) SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
        return node;
    }
    if (group == GROUP_TUTORIAL) return nullptr;
    if (isOpenGGPPop()) {
        if (!inGroup(group, GROUP_GGP)) return nullptr;
        SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
        return node;
    }
    if (isOpenPopMission()) {
        mIsListDrag = false;
        if (inGroup(group, GROUP_MISSION_CARD)) {
            // Cards cannot be pressed while the item selection covers them, nor in the top 55
            // points of the screen, which lie above the list's area.
            if (isOpenItemSel() || mTouchLastY > H() - 55.f) return nullptr;
            const int slot = group & 0xFF;
            // The start point is kept so that callbackTouchMove can tell a tap from a drag. The
            // scroll helper is set up at the same moment, with a content height of half a card
            // less than the full list: 18 missions give 17.5 times CARD_H.
            mIsListTouch = true;
            mListTouchSlot = slot;
            mTouchDownX = mTouchLastX;
            mTouchDownY = mTouchLastY;
            mTouchNode = node;
            SpriteTouchManager::setFastScrollTouchDown(
                mSpriteMissionList, H() - 110.f,
                (static_cast<float>(MissionData::getCntMission(mListCourse)) - 0.5f) * CARD_H, true,
                mTouchLastX, mTouchLastY);
            auto* card = dynamic_cast<SpriteMissionInfo*>(node);
            // A locked card gives no press feedback, unless bit 2 of DEBUG_MODE is set, in which
            // case releasing it unlocks the mission.
            if (card == nullptr || !card->isLockMission() || (DEBUG_MODE & 2) != 0)
                SpriteManager::touchDownBtnSprite(node, 1, 1.05f, 0.1f);
            return node;
        }
        if (inGroup(group, GROUP_ITEM_SLOT) || inGroup(group, GROUP_POP)) {
            SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
            return node;
        }
        return nullptr;
    }
    // Pages and stages may turn into a world drag, so the start point is recorded for both. Only a
    // stage is enlarged, since a page fills the view.
    if (inGroup(group, GROUP_PAGE) || (group & 0xFFFF0000) == GROUP_STAGE) {
        mIsWorldTouch = true;
        mTouchDownX = mTouchLastX;
        mTouchDownY = mTouchLastY;
        mTouchNode = node;
        if ((group & 0xFFFF0000) == GROUP_STAGE) SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
        return node;
    }
    // These belong to the mission popup, which is closed at this point.
    if (inGroup(group, GROUP_MISSION_CARD) || inGroup(group, GROUP_ITEM_SLOT) || inGroup(group, GROUP_POP))
        return nullptr;
    SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
    return node;
}

eng::Node* SceneWorldMap::callbackTouchMove(eng::Node* node, int group, int, float rx, float ry) {
    if (node == nullptr) return nullptr;
    if (mIsWorldTouch && (inGroup(group, GROUP_PAGE) || (group & 0xFFFF0000) == GROUP_STAGE)) {
        // Past the threshold the touch stops being a tap: the press is undone, the start point
        // moves to the finger so the scroll does not begin with a jump, and null gives up the
        // node. Below it the node is kept even if the finger has left the marker.
        if (std::fabs(mTouchLastX - mTouchDownX) > SCROLL_THRESHOLD) {
            SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
            mTouchDownX = mTouchLastX;
            startScrollField();
            return nullptr;
        }
        return node;
    }
    if (mIsListTouch && inGroup(group, GROUP_MISSION_CARD)) {
        // The list moves vertically, so only the y distance counts. Returning null after setting
        // mIsListDrag keeps the drag from ending as a tap on the card.
        if (std::fabs(mTouchLastY - mTouchDownY) > SCROLL_THRESHOLD) {
            SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
            mIsListDrag = true;
            mTouchDownY = mTouchLastY;
            return nullptr;
        }
        return node;
    }
    if (outside(rx, ry)) {
        SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
        return nullptr;
    }
    return node;
}

// Runs the action of the released button. The pressed look is undone first, so it is reset
// whichever branch follows, including those that open another popup.
eng::Node* SceneWorldMap::callbackTouchUp(eng::Node* node, int group, int, float, float) {
    if (node == nullptr) return nullptr;
    SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
    mIsWorldTouch = false;
    if (group == GROUP_TUTORIAL) {
        if (isOpenTutorial()) nextTutorial(true);
        return node;
    }
    if (inGroup(group, GROUP_GGP)) {
        const int n = group & 0xFF;
        if (n == 0) {
            GameUtil::setHandlerMessage(15, &mGGPBoard, 1, nullptr);
        } else if (n == 1) {
            if (sGameData != nullptr) sGameData->setChkNewTrophy();
            GameUtil::setHandlerMessage(17, nullptr, 0, nullptr);
        } else {
            closeGGPPop();
        }
        return node;
    }
    if (inGroup(group, GROUP_MISSION_CARD)) {
        mIsListTouch = false;
        const int slot = group & 0xFF;
        auto* card = dynamic_cast<SpriteMissionInfo*>(node);
        if (card != nullptr && card->isLockMission()) {
            if ((DEBUG_MODE & 2) != 0 && sGameData != nullptr) {
                // Debug unlock: the state is written to the profile and the slot is left in
                // mPendingUnlock. The release ends there, so the mission opens only with a later
                // tap.
                sGameData->setMissionState(mListCourse, slot, Mission::STATE_NEW_OPEN);
                mPendingUnlock = slot;
            }
            return node;
        }
        // The chosen mission is set before the item selection opens on top of the list.
        setMissionGame(slot);
        openPopMissionItemSel(true);
        return node;
    }
    if (inGroup(group, GROUP_ITEM_SLOT)) {
        const int slot = group & 0xFF;
        // The first tap on an item selects it; a tap on the item already selected opens the shop
        // at that item.
        if (slot == mSelectItem)
            openShopHook(HOOK_ITEM_SHOP_ITEM, slot);
        else
            selectItemPopMissionItemSel(slot);
        return node;
    }
    if (inGroup(group, GROUP_POP)) {
        switch (group & 0xFF) {
            case POP_GOLFER:
                openShopHook(HOOK_GOLFER_SHOP, 0);
                break;
            case POP_CADDIE:
                openShopHook(HOOK_CADDIE_SHOP, 0);
                break;
            case POP_TRAINING:
                openShopHook(HOOK_TRAINING, 0);
                break;
            case POP_GGP:
                openGGPPop(mCurField + 1);
                break;
            case POP_CLUB:
                openShopHook(HOOK_CLUB_SHOP, 0);
                break;
            case POP_BALL:
                openShopHook(HOOK_BALL_SHOP, 0);
                break;
            case POP_START:
                chckPlayField(false);
                break;
            case POP_CLOSE:
                closePopMissionItemSel();
                break;
            case POP_BACK:
                closePopMission(false);
                break;
            default:
                break;
        }
        return node;
    }
    if (inGroup(group, GROUP_PAGE)) {
        tapPage(group & 0xFF);
    } else if ((group & 0xFFFF0000) == GROUP_STAGE) {
        // Undoes the packing done in createStageMarkers: with 0x205 in the low bytes, the field is
        // 2 and the slot is 5.
        const int field = (group >> 8) & 0xFF;
        tapStage(field, group & 0xFF);
    } else if (inGroup(group, GROUP_TROPHY)) {
        const int field = group & 0xFF;
        setFieldGame(MODE_STROKE);
        openStrokePlayPop(field);
        highlightTrophy(field, true);
    } else if (inGroup(group, GROUP_TEST)) {
        openPopMission(group & 0xFF, 18, true);
    } else if (group == GROUP_STROKE) {
        // The first page and the last one have no field behind them, and the range test also keeps
        // isLockField from getting an index outside the fields.
        if (mCurPage >= 1 && mCurPage <= CNT_FIELD && !isLockField(mCurPage - 1))
            openStrokePlayPop(mCurPage - 1);
    } else if (group == GROUP_OPTION) {
        openShopHook(HOOK_OPTION, 0);
    } else if (inGroup(group, GROUP_MENU)) {
        if ((group & 0xFF) == 1) {
            openGGPPop(0);
        } else {
            // The mark goes at once, without waiting for the profile. The next refreshTopBar sets
            // it again from isNewMail.
            if (mSpriteMailNew != nullptr) mSpriteMailNew->setVisible(false);
            openShopHook(HOOK_MAILBOX, 0);
        }
    } else if (inGroup(group, GROUP_ADD)) {
        openShopHook((group & 0xFF) == 0 ? HOOK_COIN_SHOP : HOOK_ITEM_SHOP_TICKET, 0);
    }
    return node;
}

void SceneWorldMap::tapStage(int field, int slot) {
    if (sGameData == nullptr) return;
    // A locked mission's stage is hidden; the test unlocks of debug mode 2 open it anyway.
    if (sGameData->getMissionState(field, slot) == 0 && DEBUG_MODE != 2) return;
    openPopMission(field, slot, true);
}
