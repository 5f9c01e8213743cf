// The in-field popups (pause, hole and course result) and the round's button touches: the
// scene's sprite touch manager hands every touch on a registered HUD or popup element here.
#include <algorithm>
#include <cstdio>

#include "data/FieldResult.h"
#include "data/HoleResult.h"
#include "engine/action/Actions.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "field/SceneField.h"
#include "front/BasePopup.h"
#include "front/PopupManager.h"
#include "scene/BaseLayer.h"
#include "scene/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteManager.h"

eng::Node* SceneField::mSpriteRectPausePopCurtain = nullptr;
eng::Node* SceneField::mSpritePausePop = nullptr;
eng::Node* SceneField::mSpritePausePopBtnContinue = nullptr;
eng::Node* SceneField::mSpritePausePopBtnRetry = nullptr;
eng::Node* SceneField::mSpritePausePopBtnSelMission = nullptr;
eng::Node* SceneField::mSpritePausePopBtnMain = nullptr;
eng::Node* SceneField::mSpriteRectCurtain = nullptr;
eng::Node* SceneField::mSpriteRsltPop = nullptr;
JSprite* SceneField::mSpriteRsltPopTitle = nullptr;
eng::Node* SceneField::mSpriteRsltPopBottom = nullptr;
eng::Node* SceneField::mSpriteTxtRsltFieldtime = nullptr;
eng::Node* SceneField::mSpriteRsltCloseBtn = nullptr;
eng::Node* SceneField::mSpriteRsltBtns1 = nullptr;
eng::Node* SceneField::mSpriteRsltBtns2 = nullptr;
eng::Node* SceneField::mSpriteRsltBtns3 = nullptr;
eng::Node* SceneField::mSpriteRsltBtnRetry[2] = {};
eng::Node* SceneField::mSpriteRsltBtnMain[3] = {};
eng::Node* SceneField::mSpriteRsltBtnNext[2] = {};
JSprite* SceneField::mSpriteRsltIcon = nullptr;
eng::Node* SceneField::mSpriteRsltScoreCells[CNT_SCORE_CELL] = {};
eng::Node* SceneField::mSpriteNoticePop = nullptr;
eng::Node* SceneField::mSpriteLvUpPop = nullptr;
eng::Node* SceneField::mSpriteLvUpOkBtn = nullptr;
eng::Node* SceneField::mSpriteTrophyPop = nullptr;
eng::Node* SceneField::mSpriteTrophyOkBtn = nullptr;
eng::Node* SceneField::mSpriteMissionFieldClearPop = nullptr;
eng::Node* SceneField::mSpriteReviewPop = nullptr;
eng::Node* SceneField::mSpriteReviewPopBtnGo = nullptr;
eng::Node* SceneField::mSpriteRectCurtainPop = nullptr;
bool SceneField::mIsHudTouch = false;

namespace {

constexpr uint32_t kCurtain = 0x80000000;  // black at alpha 128
bool sGaugeDirect = false;                 // the finger went down on the gauge itself while aiming

bool isOneOf(eng::Node* node, std::initializer_list<eng::Node*> nodes) {
    return node != nullptr && std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

bool inside(float rx, float ry) {
    return rx >= 0.f && rx <= 1.f && ry >= 0.f && ry <= 1.f;
}

}  // namespace

// ---------------------------------------------------------------- building

void SceneField::createPopups() {
    if (mLayer == nullptr) return;
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    mSpriteRectCurtain = SpriteManager::createLayerColor(mLayer, kCurtain, W, H, false);
    createUIHoleResult(H / 2.f + 50.f + 15.f * std::max(1, mCntPlayer));
    createPausePopup();
}

void SceneField::createUIHoleResult(float boardY) {
    const bool mission = mFieldGubun == 1;
    mSpriteRsltPop = SpriteManager::createEgSprite(mLayer, "ui_result_score_board.png",
                                                   SceneData::CAMERA_W / 2.f, boardY, false);
    eng::Node* board = mSpriteRsltPop;
    if (board == nullptr) return;
    const char* titles[] = {"ui_result_popup_title_game.png", "ui_result_popup_title_field.png"};
    mSpriteRsltPopTitle = SpriteManager::createTiledSprite(board, titles, 2, 338.f, 165.f, true, false, 0, 0);
    mSpriteTxtRsltFieldtime = SpriteManager::createTextSpriteBMPFont(board, "00:00", 430.f, 115.f, 133.f, 0.f,
                                                                     24.f, 0xff5aff00, 1, true);
    mSpriteRsltCloseBtn = SpriteManager::createSprite(board, "ui_btn_close_popup2.png", 652.f, 156.f, false);
    // The bottom strip lies under the board; the button sets sit on it.
    const float boardH = board->getContentSize().height;
    mSpriteRsltPopBottom =
        SpriteManager::createEgSprite(board, "ui_result_score_board_bottom.png", 338.5f, -30.f, true);
    if (mSpriteRsltPopBottom != nullptr) {
        const float bottomH = mSpriteRsltPopBottom->getContentSize().height;
        mSpriteRsltPopBottom->setPositionY(-bottomH / 2.f);
        (void)boardH;
    }
    eng::Node* bottom = mSpriteRsltPopBottom != nullptr ? mSpriteRsltPopBottom : board;
    const char* main1 = mission ? "game_mission_pop_btn_sel_mission1.png" : "game_mission_pop_btn_main1.png";
    const char* main0 = mission ? "game_mission_pop_btn_sel_mission0.png" : "game_mission_pop_btn_main0.png";
    mSpriteRsltBtns1 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    mSpriteRsltBtns2 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    mSpriteRsltBtns3 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    mSpriteRsltBtnRetry[0] =
        SpriteManager::createSprite(mSpriteRsltBtns1, "game_mission_pop_btn_retry1.png", 112.f, 45.f, true);
    mSpriteRsltBtnMain[0] = SpriteManager::createSprite(mSpriteRsltBtns1, main1, 338.f, 45.f, true);
    mSpriteRsltBtnNext[0] =
        SpriteManager::createSprite(mSpriteRsltBtns1, "ui_result_popup_btn_next1.png", 565.f, 45.f, true);
    mSpriteRsltBtnRetry[1] =
        SpriteManager::createSprite(mSpriteRsltBtns2, "game_mission_pop_btn_retry0.png", 169.f, 45.f, true);
    mSpriteRsltBtnMain[1] = SpriteManager::createSprite(mSpriteRsltBtns2, main0, 508.f, 45.f, true);
    mSpriteRsltBtnMain[2] = SpriteManager::createSprite(mSpriteRsltBtns3, main0, 169.f, 45.f, true);
    mSpriteRsltBtnNext[1] =
        SpriteManager::createSprite(mSpriteRsltBtns3, "ui_result_popup_btn_next0.png", 508.f, 45.f, true);
    // The user's row of the board: holes 1-9 and the front-nine total above 10-18 and the back.
    for (int half = 0; half < 2; ++half) {
        const float y = half == 0 ? 68.f : 22.f;
        for (int i = 0; i < 9; ++i) {
            char number[4];
            std::snprintf(number, sizeof number, "%d", half * 9 + i + 1);
            const float x = 60.f + 58.f * i;
            SpriteManager::createTextSprite(board, number, x, y + 22.f, 56.f, 0.f, 16.f, 0xff707070, 1, true,
                                            false);
            mSpriteRsltScoreCells[half * 9 + i] = SpriteManager::createTextSprite(
                board, "-", x, y, 56.f, 0.f, 24.f, 0xff202020, 1, true, false);
        }
        mSpriteRsltScoreCells[half == 0 ? CELL_FRONT_NINE : CELL_BACK_NINE] = SpriteManager::createTextSprite(
            board, " ", 600.f, y, 120.f, 0.f, 24.f, 0xff202020, 1, true, false);
    }
    const char* icons[] = {"ui_result_icon00.png", "ui_result_icon01.png", "ui_result_icon02.png",
                           "ui_result_icon03.png", "ui_result_icon04.png", "ui_result_icon05.png",
                           "ui_result_icon06.png", "ui_result_icon07.png", "ui_result_icon08.png",
                           "ui_result_icon10.png"};
    mSpriteRsltIcon = SpriteManager::createTiledSprite(mLayer, icons, 10, SceneData::CAMERA_W / 2.f + 252.f,
                                                       boardY + 80.f, false, false, 0, 0);
    for (eng::Node* n :
         {mSpriteRsltCloseBtn, mSpriteRsltBtnRetry[0], mSpriteRsltBtnMain[0], mSpriteRsltBtnNext[0],
          mSpriteRsltBtnRetry[1], mSpriteRsltBtnMain[1], mSpriteRsltBtnMain[2], mSpriteRsltBtnNext[1]})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

void SceneField::createPausePopup() {
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    mSpriteRectPausePopCurtain = SpriteManager::createLayerColor(mLayer, kCurtain, W, H, false);
    if (mSpriteRectPausePopCurtain == nullptr) return;
    mSpritePausePop = SpriteManager::createSprite(mSpriteRectPausePopCurtain, "game_mission_pop_pause.png",
                                                  W / 2.f, H / 2.f, true);
    eng::Node* pop = mSpritePausePop;
    if (pop == nullptr) return;
    mSpritePausePopBtnContinue =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_continue.png", 132.f, 251.f, true);
    mSpritePausePopBtnRetry =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_retry.png", 132.f, 158.f, true);
    mSpritePausePopBtnSelMission =
        mFieldGubun == 1 ? SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_sel_mission.png",
                                                       132.f, 123.f, true)
                         : nullptr;
    mSpritePausePopBtnMain =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_main.png", 132.f, 65.f, true);
    for (eng::Node* n : {mSpritePausePopBtnContinue, mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission,
                         mSpritePausePopBtnMain})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

void SceneField::clearUI() {
    mLayerTop = mLayerBottom = nullptr;
    mSpriteUserBG = mSpriteUserPhoto = mSpriteTxtPlayerName = mSpriteNumLevel = nullptr;
    mSpriteNumScore = mSpriteTxtHoleNum = mSpriteNumParNum = mSpriteNumHoleDst = mSpriteHoleDstHole = nullptr;
    mSpriteHoleCntShot = nullptr;
    mSpriteTxtTime = mSpriteTxtCoin = mSpriteBuyCoinBtn = nullptr;
    mSpriteTicketBG = mSpriteTxtTicket = mSpriteBuyTicketBtn = mSpriteBtnPause = nullptr;
    mSpriteBtnViewBound = mSpriteDstHole = nullptr;
    mSpriteTxtDstHole = nullptr;
    mSpriteDstHoleArrow = nullptr;
    for (int i = 0; i < CNT_EQUIP_BOX; ++i) mSpriteEquipListBGs[i] = mSpriteEquipLists[i] = nullptr;
    mSpriteGaugePanel = mSpriteShotOn = mSpriteClubNameBG = mSpriteTxtClubName = mSpriteAccsGaugeBG = nullptr;
    mSpriteShotBtn = mSpriteGaugePower = mSpriteGaugeAccuracy = nullptr;
    mSpriteGauge = mSpriteGaugePowerPoint = mSpriteGaugeAccuracyPoint = mSpriteGaugeDstPoint = nullptr;
    mSpriteGaugeHolecup = mSpriteTxtGaugeMaxDst = mSpriteTxtGaugeMidDst = nullptr;
    mSpriteTxtPerPower = mSpriteTxtPerAccuracy = nullptr;
    mSpritePuttChance = nullptr;
    mSpriteFlyDstPanel = mSpriteFlyDst = nullptr;
    mSpriteRectPausePopCurtain = mSpritePausePop = mSpritePausePopBtnContinue = mSpritePausePopBtnRetry =
        nullptr;
    mSpritePausePopBtnSelMission = mSpritePausePopBtnMain = nullptr;
    mSpriteRectCurtain = mSpriteRsltPop = mSpriteRsltPopBottom = mSpriteTxtRsltFieldtime = nullptr;
    mSpriteRsltPopTitle = nullptr;
    mSpriteRsltCloseBtn = mSpriteRsltBtns1 = mSpriteRsltBtns2 = mSpriteRsltBtns3 = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnRetry) n = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnMain) n = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnNext) n = nullptr;
    for (eng::Node*& n : mSpriteRsltScoreCells) n = nullptr;
    mSpriteRsltIcon = nullptr;
    mIsHudTouch = false;
    mSpriteItemUseEffect = nullptr;
    mSpriteItemUseItem = mSpriteItemUseTxt = mSpriteEffectNiceShot = nullptr;
    mSpriteNoticePop = mSpriteLvUpPop = mSpriteLvUpOkBtn = mSpriteTrophyPop = mSpriteTrophyOkBtn = nullptr;
    mSpriteMissionFieldClearPop = mSpriteReviewPop = mSpriteReviewPopBtnGo = mSpriteRectCurtainPop = nullptr;
    sGaugeDirect = false;
    mSpriteTouch.clearSprites();
}

// ---------------------------------------------------------------- pause popup

bool SceneField::isPausePopOpen() const {
    return mSpriteRectPausePopCurtain != nullptr ? mSpriteRectPausePopCurtain->isVisible() : mIsPausePopOpen;
}

void SceneField::setPostionPausePopupBtns(bool resumeForm) {
    for (eng::Node* n : {mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission, mSpritePausePopBtnMain})
        if (n != nullptr) n->setVisible(!resumeForm);
    if (resumeForm) {
        if (mSpritePausePopBtnContinue != nullptr) mSpritePausePopBtnContinue->setPositionY(163.f);
        return;
    }
    const bool mission = mFieldGubun == 1;
    const float step = mission ? 74.f : 93.f;
    float y = mission ? 271.f : 251.f;
    for (eng::Node* n : {mSpritePausePopBtnContinue, mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission,
                         mSpritePausePopBtnMain}) {
        if (n == nullptr) continue;
        n->setPositionY(y);
        y -= step;
    }
}

void SceneField::openPausePop(bool resumeForm) {
    mIsPausePopOpen = true;
    mIsPausePopResumeForm = resumeForm;
    setPostionPausePopupBtns(resumeForm);
    if (mSpriteRectPausePopCurtain != nullptr) mSpriteRectPausePopCurtain->setVisible(true);
    if (resumeForm) return;
    if (mSpritePausePop != nullptr) {
        // The popups' pop-in: from a little small to full size.
        mSpritePausePop->stopActionByTag(SpriteManager::TAG_ACTION);
        mSpritePausePop->setScale(0.8f);
        eng::Action* in = eng::ScaleTo::create(0.15f, 1.f);
        in->setTag(SpriteManager::TAG_ACTION);
        mSpritePausePop->runAction(in);
    }
    playSound(3);
}

void SceneField::closePausePop() {
    mIsPausePopOpen = false;
    mIsPausePopResumeForm = false;
    if (mSpriteRectPausePopCurtain != nullptr) mSpriteRectPausePopCurtain->setVisible(false);
}

// ---------------------------------------------------------------- hole and course result

void SceneField::setHoleResultPopUI() {
    const bool open = mIsHoleResultOpen;
    if (mSpriteRectCurtain != nullptr) mSpriteRectCurtain->setVisible(open);
    if (mSpriteRsltIcon != nullptr) {
        // The scoring's frame; 10 (double par) is the last of the ten frames.
        mSpriteRsltIcon->setVisible(open && mIsRsltIconVisible);
        mSpriteRsltIcon->setFrameIndex(mRsltIconFrame >= 10 ? 9 : mRsltIconFrame);
        if (mSpriteRsltIcon->getNumberOfRunningActions() == 0) mSpriteRsltIcon->setScale(mRsltIconScale);
    }
    if (mSpriteRsltPop == nullptr) return;
    mSpriteRsltPop->setVisible(open);
    if (!open) return;
    if (mSpriteRsltPopTitle != nullptr) mSpriteRsltPopTitle->setFrameIndex(mIsRsltFieldTitle ? 1 : 0);
    if (mSpriteRsltBtns1 != nullptr) mSpriteRsltBtns1->setVisible(mRsltBtnSet == 1);
    if (mSpriteRsltBtns2 != nullptr) mSpriteRsltBtns2->setVisible(mRsltBtnSet == 2);
    if (mSpriteRsltBtns3 != nullptr) mSpriteRsltBtns3->setVisible(mRsltBtnSet == 3);
    if (mSpriteRsltBtnRetry[0] != nullptr) mSpriteRsltBtnRetry[0]->setVisible(mIsRsltRetryBtn);
    if (mSpriteRsltCloseBtn != nullptr) mSpriteRsltCloseBtn->setVisible(mIsRsltCloseBtn);
    if (mSpriteTxtRsltFieldtime != nullptr)
        SpriteManager::changeText(mSpriteTxtRsltFieldtime, mRsltFieldTimeTxt.getChars());
    for (int cell = 0; cell < CNT_SCORE_CELL; ++cell) {
        const char* t = getScoreBoardText(0, cell);
        if (mSpriteRsltScoreCells[cell] != nullptr)
            SpriteManager::changeText(mSpriteRsltScoreCells[cell],
                                      t[0] != '\0' ? t : (cell < 18 ? "-" : " "));
    }
}

bool SceneField::isOpenCommPopup() {
    return PopupManager::isOpenAnyPopup();
}

// ---------------------------------------------------------------- button touches

eng::Node* SceneField::callbackTouchDown(eng::Node* node, int group, int multi, float rx, float ry) {
    if (node == nullptr) return nullptr;
    const bool pauseButton = isOneOf(node, {mSpritePausePopBtnContinue, mSpritePausePopBtnRetry,
                                            mSpritePausePopBtnSelMission, mSpritePausePopBtnMain});
    const bool resultButton = isOneOf(
        node, {mSpriteRsltCloseBtn, mSpriteRsltBtnRetry[0], mSpriteRsltBtnRetry[1], mSpriteRsltBtnMain[0],
               mSpriteRsltBtnMain[1], mSpriteRsltBtnMain[2], mSpriteRsltBtnNext[0], mSpriteRsltBtnNext[1]});
    // An open popup takes the touches: only its own buttons answer.
    if (isPausePopOpen())
        return pauseButton ? (SpriteManager::touchDownBtnSpriteScale(node, 0.9f, 0.05f), node) : nullptr;
    if (mIsHoleResultOpen)
        return resultButton ? (SpriteManager::touchDownBtnSpriteScale(node, 0.9f, 0.05f), node) : nullptr;
    if (eng::Node* taken = touchDownItemsUI(node, group)) return taken;
    if (node == mSpriteShotBtn) {
        setCtrlShot(0);
        if (mSpriteShotBtn != nullptr && mCtrlMode == 1)
            mSpriteShotBtn->startAnimate(0, 0.1f, false, false, 0);
        return node;
    }
    if (node == mSpriteGauge) {
        sGaugeDirect = mState == STATE_AIM;
        if (sGaugeDirect)
            touchGauge(std::max(0.f, std::min(1.f, rx)));
        else
            setCtrlShot(0);
        return node;
    }
    if (node == mSpriteBtnViewBound) {
        if (mState == STATE_AIM) setBallState(STATE_VIEW_RANGE, true);
        return node;
    }
    if (node == mSpriteBtnPause || (group & (TAG_TOUCH_COIN | TAG_TOUCH_EQUIP)) != 0) {
        SpriteManager::touchDownBtnSpriteScale(node, 0.9f, 0.05f);
        return node;
    }
    return callbackTouchDown_eachSene(node, group, multi, rx, ry);
}

eng::Node* SceneField::callbackTouchMove(eng::Node* node, int, int, float rx, float) {
    if (node == mSpriteShotBtn) {
        setCtrlShot(1);
    } else if (node == mSpriteGauge && sGaugeDirect && mState == STATE_GAUGE_POWER) {
        touchGauge(std::max(0.f, std::min(1.f, rx)));
    }
    return node;
}

eng::Node* SceneField::callbackTouchUp(eng::Node* node, int group, int multi, float rx, float ry) {
    if (node == nullptr) return nullptr;
    if (node == mSpriteShotBtn) {
        setCtrlShot(2);
        return node;
    }
    if (node == mSpriteGauge) {
        if (sGaugeDirect)
            releaseGauge();
        else
            setCtrlShot(2);
        sGaugeDirect = false;
        return node;
    }
    if (node == mSpriteBtnViewBound) {
        if (mLayerField != nullptr) mLayerField->stopActionByTag(TAG_CAMERA_SCROLL);
        return node;
    }
    SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
    if (!inside(rx, ry)) return node;  // released away from the button
    const bool mission = mFieldGubun == 1;
    const int restart = mission ? STATE_RESTART_MISSION : STATE_RESTART_FIELD;
    if (isPausePopOpen()) {
        if (node == mSpritePausePopBtnContinue) {
            closePausePop();
        } else if (node == mSpritePausePopBtnRetry) {
            // The round is suspended while the popup shows: it closes once the restart is granted.
            if (mFieldGubun == 3 ? (setBallState(STATE_RESTART_FIELD, true), true) : useTicket(restart))
                closePausePop();
        } else if (node == mSpritePausePopBtnSelMission) {
            goMain(true);
        } else if (node == mSpritePausePopBtnMain) {
            goMain(false);
        }
        return node;
    }
    if (mIsHoleResultOpen) {
        // A final result waits for its follow-up checks (level up, trophies) before moving on.
        const bool checksDone = mState != STATE_HOLE_RESULT || sHoleFinishChk == 0x1000000;
        if (node == mSpriteRsltCloseBtn) {
            closeHoleResult();
        } else if (!checksDone) {
            return node;
        } else if (node == mSpriteRsltBtnNext[0] || node == mSpriteRsltBtnNext[1]) {
            useTicket(STATE_NEXT_HOLE);
        } else if (node == mSpriteRsltBtnRetry[0] || node == mSpriteRsltBtnRetry[1]) {
            useTicket(restart);
        } else if (isOneOf(node, {mSpriteRsltBtnMain[0], mSpriteRsltBtnMain[1], mSpriteRsltBtnMain[2]})) {
            goMain(mission);
        }
        return node;
    }
    if (eng::Node* taken = touchUpItemsUI(node, group)) return taken;
    if (node == mSpriteBtnPause) {
        openPausePop(false);
        return node;
    }
    // The shops are the shared popups; a shop that is not built leaves the tap without effect.
    BasePopup* shop = nullptr;
    if (group == TAG_TOUCH_COIN) {
        shop = PopupManager::mCoinShop;
    } else if (group >= TAG_TOUCH_EQUIP && group < TAG_TOUCH_EQUIP + CNT_EQUIP_BOX) {
        BasePopup* const shops[CNT_EQUIP_BOX - 1] = {
            PopupManager::mGolferShopPopup, PopupManager::mCaddieShopPopup, PopupManager::mClubShopPopup,
            PopupManager::mBallShopPopup};
        const int box = group - TAG_TOUCH_EQUIP;
        if (box < CNT_EQUIP_BOX - 1) shop = shops[box];
    }
    if (shop != nullptr) {
        shop->openPopup(this);
        return node;
    }
    return callbackTouchUp_eachSene(node, group, multi, rx, ry);
}
