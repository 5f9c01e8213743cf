/*
 * Runs the world map: it builds the field pages, top bar, menu and mission popup, then steers them
 * by state. setSceneData comes first, since its field decides in init whether the map starts as
 * entered from the title or as returned from a round; laodSpriteFrames must precede loadResources,
 * which builds from the sheets and reads mHasTutorial. From then on actionScene moves the states
 * once a frame, touches go to the sprites before the drag handlers, and popups opened through
 * openShopHook answer in callbackPopup. unloadResources drops the node pointers, which belong to
 * the scene graph.
 */
#include "front/worldmap/SceneWorldMap.h"

#include <algorithm>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "front/mail/MailPopups.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "front/mission/SpriteMissionInfo.h"
#include "front/shop/ShopPopups.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "front/worldmap/WorldMapTables.h"
#include "scene/BaseLayer.h"
#include "scene/ScenePopups.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {

const char* const kSheets[] = {"dummy",
                               "worldmap_pop",
                               "worldmap0",
                               "worldmap1",
                               "worldmap_field00",
                               "worldmap_field10",
                               "worldmap_field20",
                               "worldmap_field30",
                               "worldmap_field40"};
constexpr int kCntSheets = 9;
// One row per normalized language, four sheets each. The Japanese and Chinese rows share the
// English worldmap_pop3 sheet.
const char* const kTextSheets[4][4] = {
    {"worldmap_pop_txt", "worldmap_pop2_txt", "worldmap_pop3_txt", "worldmap0_txt"},
    {"worldmap_pop_txt_eng", "worldmap_pop2_txt_eng", "worldmap_pop3_txt_eng", "worldmap0_txt_eng"},
    {"worldmap_pop_txt_jp", "worldmap_pop2_txt_jp", "worldmap_pop3_txt_eng", "worldmap0_txt_jp"},
    {"worldmap_pop_txt_tw", "worldmap_pop2_txt_tw", "worldmap_pop3_txt_eng", "worldmap0_txt_tw"},
};

}  // namespace

SceneWorldMap::SceneWorldMap() {
    mSceneID = SceneManager::SCENE_WORLDMAP;
    mBGMID = 0;
}

SceneWorldMap::~SceneWorldMap() = default;

// Each value is read only if the array is long enough for it, so a null array gives field -1, slot
// -1 and reopen 0. Fields run from 0 to 4: with data[1] = 5 the field becomes -1 and the map
// behaves as if entered from the title.
void SceneWorldMap::setSceneData(int* data, int count) {
    mDataField = data != nullptr && count > 1 ? data[1] : -1;
    mDataSlot = data != nullptr && count > 2 ? data[2] : -1;
    mDataReopen = data != nullptr && count > 6 ? data[6] : 0;
    if (mDataField > 4) mDataField = -1;
    mIsFromTitle = mDataField < 0;
}

void SceneWorldMap::laodSpriteFrames() {
    SpriteManager::createSpriteFrames(kSheets, kCntSheets);
    const int lang = TextTables::normalize(TextTables::getLanguage());
    SpriteManager::createSpriteFrames(kTextSheets[lang], 4);
    // Without game data there is no tutorial. The flag is kept because loadResources builds the
    // tutorial nodes and unloadResources frees its sheets by the same answer.
    mHasTutorial =
        sGameData != nullptr && !sGameData->isClearTutorial(TUTORIAL_BIT_MAP | TUTORIAL_BIT_MISSION);
    if (mHasTutorial) {
        SpriteManager::createSpriteFrame("worldmap_tutorial");
        // Korean has its own text sheet; every other language reads the English one.
        SpriteManager::createSpriteFrame(TextTables::getLanguage() == 0 ? "worldmap_tutorial_txt"
                                                                        : "worldmap_tutorial_txt_eng");
    }
}

void SceneWorldMap::init(eng::Scene* scene) {
    // The order matters: initMapData settles the field and slot, createBaseLayer comes before
    // loadResources, which returns early without a layer, and the state is set last, once the
    // nodes it works on exist.
    initData();
    mSceneID = SceneManager::SCENE_WORLDMAP;
    initMapData();
    createBaseLayer(scene, static_cast<int>(0xFF000000u));
    loadResources();
    setState(mDataField < 0 ? STATE_FROM_TITLE : STATE_RETURNED);
}

void SceneWorldMap::initMapData() {
    // -1 differs from the 0 that actionScene uses without game data, so even then the first frame
    // writes the timer text.
    mLastTicketRemain = -1;
    mCntPanel = 0;
    mLastHook = HOOK_NONE;
    mIsTicketAni = false;
    mIsWorldTouch = mIsScroll = mIsListTouch = mIsListDrag = false;
    mTouchNode = nullptr;
    mListTouchSlot = -1;
    mPendingUnlock = -1;
    mSelectItem = 0;
    mUnlockPage = -1;
    mProgStep = 0;
    // The slot is kept only when a field was handed over in mission mode, otherwise it is -1.
    // Without a field, mCurField below keeps its earlier value.
    mMissionSlot = mDataField >= 0 && mGameMode == MODE_MISSION ? mDataSlot : -1;
    if (mDataField >= 0) mCurField = mDataField;
}

void SceneWorldMap::loadResources() {
    SceneBase::loadResources();
    mIsStartBGM = false;
    if (mLayer == nullptr) return;
    SpriteManager::mIsReorderChild = false;
    mSpriteSky = SpriteManager::createBGFitEgSprite(mLayer, false, "world_field_bg.png", true);
    createWorld();
    createStatusPlates();
    // The stroke button is drawn above the status plate it shares its corner with.
    if (mSpriteBtnStroke != nullptr) mSpriteBtnStroke->setLocalZOrder(10);
    createTopBar();
    createMenu();
    createMissionPop();
    createGGPPop();
    mSpriteFirstPlay = SpriteManager::createEgSprite(mLayer, "event_pop_1st_play.png",
                                                     SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2, false);
    mSpriteTicketFly = SpriteManager::createEgSprite(mLayer, "item_ticket.png", 0.f, 0.f, false);
    mSpriteTicketMinus = createBMPText(mLayer, "-1", 0.f, 0.f, 80.f, 32.f, 0xFFFF4040u, 1, false);
    if (mHasTutorial) createTutorial();
    // The mailbox and the attendance card are the map's own popups, over the shared layer.
    MailPopups::createSprites(nullptr, sGameData);
    setCenterWorldField(getInitPage(), false);
    refreshTopBar();
}

void SceneWorldMap::unloadResources() {
    // The popup is closed and the cards are forgotten first, while their nodes still exist; the
    // base unloads after that.
    closePopMission(false);
    clearMissionCards();
    SceneBase::unloadResources();
    SpriteManager::clearSpriteFrameNTextures(kSheets, kCntSheets);
    // The sheets of all four languages are released, so it does not matter whether the language
    // changed after laodSpriteFrames loaded one row.
    for (const auto& row : kTextSheets) SpriteManager::clearSpriteFrameNTextures(row, 4);
    if (mHasTutorial) {
        const char* tutorial[3] = {"worldmap_tutorial", "worldmap_tutorial_txt", "worldmap_tutorial_txt_eng"};
        SpriteManager::clearSpriteFrameNTextures(tutorial, 3);
    }
    mSpriteTutCard = mSpriteTutNext = mSpriteTutHand = nullptr;
    mSpriteTutText = nullptr;
    for (eng::Node*& n : mSpriteTutSel) n = nullptr;
    // Every node pointer is the scene graph's: forget them with the layer.
    mSpriteSky = mSpriteWorldLayer = mSpriteWorld = nullptr;
    for (int p = 0; p < CNT_PAGE; ++p) mSpritePages[p] = mSpritePagePics[p] = mSpriteDots[p] = nullptr;
    mSpriteDotCur = nullptr;
    for (int f = 0; f < CNT_FIELD; ++f) {
        for (int s = 0; s < CNT_STAGE; ++s)
            mSpriteStages[f][s] = mSpriteStageOn[f][s] = mSpriteStageStars[f][s] = nullptr;
        mSpriteTrophy[f] = mSpriteLock[f] = mSpriteNew[f] = mSpritePrice[f] = nullptr;
        mSpriteStatus[f] = mSpriteStatusText[f] = mSpriteStatusStars[f] = mSpriteStatusStarText[f] = nullptr;
        mSpriteTestBtn[f] = nullptr;
    }
    mSpriteGolfer = mSpriteBtnStroke = mSpriteFirstPlay = nullptr;
    mSpriteTopBar = mSpriteCoins = mSpriteDias = mSpriteTicketPlus = mSpriteTicketTime = nullptr;
    mSpriteLevel = nullptr;
    for (eng::Node*& n : mSpriteAdd) n = nullptr;
    for (eng::Node*& n : mSpriteTickets) n = nullptr;
    for (eng::Node*& n : mSpriteMenu) n = nullptr;
    for (eng::Node*& n : mSpriteGGPBtns) n = nullptr;
    mSpriteMailNew = mSpriteGGPPop = nullptr;
    mSpriteMissionLayer = mSpritePlayerPanel = mSpriteNickName = mSpriteExpClip = mSpriteExpBar = nullptr;
    mSpriteExpText = mSpritePopGolfer = mSpritePopCaddie = mSpritePopTraining = mSpritePopGGP = nullptr;
    mSpritePopGolferPic = mSpritePopCaddiePic = nullptr;
    mSpriteTrainingPrice = nullptr;
    // clear only drops the sprite pointers; it must not touch the sprites, which went away with
    // their nodes.
    mMapGolfer.clear();
    mPopGolfer.clear();
    mTraining.reset();
    mSpritePopLevel = nullptr;
    mSpriteCoursePlate = mSpritePlateStarText = mSpritePlateStroke = nullptr;
    mSpritePlateFlag = mSpritePlateName = mSpritePlateStar = nullptr;
    mSpriteMissionList = mSpriteBtnBack = mSpriteItemSel = mSpriteItemSelClose = nullptr;
    mSpriteItemClub = mSpriteItemBall = mSpriteItemFrame = mSpriteItemName = mSpriteItemDesc = nullptr;
    mSpriteItemClubName = mSpriteItemBallName = nullptr;
    for (eng::Node*& n : mSpriteItemSlots) n = nullptr;
    for (eng::Node*& n : mSpriteItemCounts) n = nullptr;
    mSpriteItemSelStart = mSpriteTicketFly = mSpriteTicketMinus = nullptr;
}

void SceneWorldMap::clearMissionCards() {
    for (SpriteMissionInfo*& c : mCards) c = nullptr;
    mPlateCard = nullptr;
}

bool SceneWorldMap::isApplyIOEvent() {
    // A running training holds back events even when the base would accept them; applyKeyUp
    // applies the same block to the key.
    return SceneBase::isApplyIOEvent() && !mTraining.isRunning();
}

// ---------------------------------------------------------------- per frame

void SceneWorldMap::actionScene() {
    // State 0 (back from a round) moves on at once; the base does nothing in state 0.
    if (mState == STATE_RETURNED) setState(STATE_PLACE_GOLFER);
    SceneBase::actionScene();
    if (!chkActionScene()) return;
    // Once a scene change is under way nothing below may run, or a setState there could replace
    // STATE_CHANGE_SCENE.
    if (isChangeScene() || isState(STATE_CHANGE_SCENE)) return;
    chkTicketTime();
    // The refill timer's text changes once a second; it is rewritten only then.
    const long long remain = sGameData != nullptr ? sGameData->getRemainTicketTime() : 0;
    if (remain != mLastTicketRemain) {
        mLastTicketRemain = remain;
        setTicketTimeUI(mSpriteTicketTime);
    }
    mTimeSubState += SceneData::DURATION;
    if (mIsFromTitle && !mIsNoticeAsked) {
        // Once per run, the host's notice with the greeting.
        mIsNoticeAsked = true;
        GameUtil::setHandlerMessage(27, nullptr, 0, nullptr);
        GameUtil::playSoundIndex(14, 1.f);
    }
    // A case that returns ends the frame; STATE_PLACE_GOLFER and states not listed go on to the
    // golfer's idling, the tutorial, the ticket flight and the mission popup.
    switch (mState) {
        case STATE_FROM_TITLE:
            // The state repeats until a tap or the back key clears the picture; the isVisible test
            // keeps the appear animation from restarting each frame. With no picture the map moves
            // on, or a new user would be stuck here.
            if (GameData::mIsNewUser && mSpriteFirstPlay != nullptr) {
                if (!mSpriteFirstPlay->isVisible()) {
                    mSpriteFirstPlay->setVisible(true);
                    SpriteAnimater::appearPop(mSpriteFirstPlay, true, false);
                }
            } else {
                setState(STATE_ATTENDANCE);
            }
            return;
        case STATE_ATTENDANCE:
            // Today's stamp, once a run; the card takes the touches while it is open.
            if (sGameData != nullptr && AttendancePopup::chkOpen()) openShopHook(HOOK_ATTENDANCE, 0);
            setState(STATE_PLACE_GOLFER);
            return;
        case STATE_PLACE_GOLFER:
            // STATE_FIELD_UNLOCK hands back sub state 1, so the golfer is not placed a second time
            // after an unlock.
            if (mSubState == 0) actStatePlaceGolfer();
            break;
        case STATE_FIELD_UNLOCK:
            if (mTimeSubState > 2.0) setState(STATE_PLACE_GOLFER, 1);
            return;
        case STATE_PROGRESS:
            actStateProgress();
            return;
        default:
            break;
    }
    // The golfer on the map idles while it stands there (the mission popup covers it).
    if (mState == STATE_PLACE_GOLFER && !isOpenPopMission()) mMapGolfer.actIdle();
    // An open popup stops the steps below, but the golfer above keeps idling behind it.
    if (PopupManager::isOpenAnyPopup()) return;
    // While the tutorial card is open the map's own work waits.
    if (isOpenTutorial()) return;
    chkStartTutorial();
    if (isOpenTutorial()) return;
    if (mIsTicketAni) {
        actTicketFly();
        return;
    }
    if (isOpenPopMission()) actMissionPop();
}

// ---------------------------------------------------------------- input

void SceneWorldMap::onTouchEvent(TOUCH_DATA& data) {
    if (!isShowScene()) return;
    // Only the touch with number 0 counts, so a second finger cannot disturb a drag.
    if (data.touch != 0) return;
    mTouchLastX = data.x;
    mTouchLastY = data.y;
    if (mIsTicketAni || isProgressAnimation() || isState(STATE_ATTENDANCE)) return;
    if (isState(STATE_FROM_TITLE)) {
        // The first-play picture waits for a tap.
        if (data.action == TouchQueue::UP && mSpriteFirstPlay != nullptr && mSpriteFirstPlay->isVisible()) {
            // Clearing mIsNewUser keeps STATE_FROM_TITLE from showing the picture again;
            // keyBackPanels does the same for the back key.
            mSpriteFirstPlay->setVisible(false);
            GameData::mIsNewUser = false;
            setState(STATE_ATTENDANCE);
        }
        return;
    }
    // Sprites get the touch first, and one they take is not passed on to the base. With the
    // tutorial open, touches still go to the sprites but not to the drag handlers.
    if (mSpriteTouch.onTouchEvent(data)) return;
    if (isOpenTutorial()) return;
    SceneBase::onTouchEvent(data);
}

// A press alone does nothing here: touchMove and touchUp act only while mIsScroll or mIsListDrag
// is set.
void SceneWorldMap::touchDown(TOUCH_DATA&) {}

void SceneWorldMap::touchMove(TOUCH_DATA& data) {
    if (mIsScroll) {
        // mTouchDownX follows the finger, so each move scrolls by the last step alone. From 100 to
        // 110 to 125 the steps are 10 and 15, times SCROLL_FACTOR; without the update the second
        // would be 25.
        scrollWorldField(SCROLL_FACTOR * (data.x - mTouchDownX));
        mTouchDownX = data.x;
        return;
    }
    if (mIsListDrag && mSpriteMissionList != nullptr) {
        SpriteManager::setSpritePosY(mSpriteMissionList,
                                     SpriteManager::getSpritePosY(mSpriteMissionList) + data.y - mTouchDownY);
        mTouchDownY = data.y;
        SpriteTouchManager::setFastScrollTouchMove(data.x, data.y);
    }
}

void SceneWorldMap::touchUp(TOUCH_DATA&) {
    if (mIsScroll) {
        mIsScroll = false;
        mIsWorldTouch = false;
        endScrollWorldField(true, 0.2f);
        return;
    }
    if (mIsListDrag) {
        mIsListDrag = false;
        mIsListTouch = false;
        // startFastScrolling runs only when setScrollMissionList returns false; a true result ends
        // the drag without it.
        if (mSpriteMissionList != nullptr &&
            !setScrollMissionList(SpriteManager::getSpritePosY(mSpriteMissionList), true))
            SpriteTouchManager::startFastScrolling();
    }
}

void SceneWorldMap::applyKeyUp(int key) {
    // Key 0 is the only one handled. The checks go from front to back: the two message popups, the
    // tutorial, which swallows the key, the other panels, and last the question about closing the
    // game.
    if (key != 0 || mTraining.isRunning()) return;
    if (PopupManager::mPopup != nullptr && PopupManager::mPopup->isOpenPopup()) {
        PopupManager::mPopup->keyBackClicked();
        return;
    }
    if (PopupManager::mPopupMini != nullptr && PopupManager::mPopupMini->isOpenPopup()) {
        PopupManager::mPopupMini->keyBackClicked();
        return;
    }
    if (getTopPanel() == PANEL_TUTORIAL) return;
    if (keyBackPanels()) return;
    if (isProgressAnimation() || mIsTicketAni) return;
    openPopCloseGame(true);
}

// Closes at most one panel per key press and returns true when the key was used up; false lets
// applyKeyUp go on towards the closing question. The mission popup is tried last, so whatever is
// open over it closes first.
bool SceneWorldMap::keyBackPanels() {
    BasePopup* card = PopupManager::mAttendancePopup;
    if (card != nullptr && card->isOpenPopup(nullptr)) {
        card->keyBackClicked();
        return true;
    }
    if (mSpriteFirstPlay != nullptr && mSpriteFirstPlay->isVisible()) {
        mSpriteFirstPlay->setVisible(false);
        GameData::mIsNewUser = false;
        if (isState(STATE_FROM_TITLE)) setState(STATE_ATTENDANCE);
        return true;
    }
    if (PopupManager::keyBackPopups()) return true;
    if (isOpenGGPPop()) {
        closeGGPPop();
        return true;
    }
    if (isOpenPopMission()) {
        closePopMission(true);
        return true;
    }
    return false;
}

void SceneWorldMap::receiveDoneGiftDatas(int) {
    if (MailBoxPopup* box = MailPopups::getMailBox()) box->downListDone();
}

// kind names the popup that reports and event what happened in it. For the two message popups the
// number given to isPopup then tells which question was answered, so the popup must still hold
// that number during this call.
void SceneWorldMap::callbackPopup(int kind, int event, int value, int, int) {
    // A purchase, a reward taken or a stamp changes what the top bar shows; a shop may change
    // the golfer in use or its trainings.
    if (kind != Popup::KIND) {
        refreshTopBar();
        refreshGolfers();
    }
    if (kind == MailBoxPopup::KIND) {
        // The mailbox asks for its list: the server layer answers at once (downListDone).
        if (event == MailBoxPopup::EVENT_LIST) downloadGiftData();
        if (event == POPUP_EVENT_CLOSE && mSpriteMailNew != nullptr) mSpriteMailNew->setVisible(false);
        return;
    }
    if (kind == AttendancePopup::KIND && event == POPUP_EVENT_CLOSE) {
        // The stamp's reward came as a mail: the get-item popup says so and the mark shows.
        if (ScenePopups::get().openGetItem != nullptr) ScenePopups::get().openGetItem(this);
        if (mSpriteMailNew != nullptr && sGameData != nullptr) mSpriteMailNew->setVisible(sGameData->isNewMail());
        return;
    }
    if (kind == Popup::KIND && PopupManager::mPopup != nullptr) {
        Popup* p = PopupManager::mPopup;
        if (event > 2) return;
        // Question 16 offers two ways to play: event 0 plays with the holes as they are, event 1
        // resets them first. The reset must come before chckPlayField, which both share.
        if (p->isPopup(16)) {
            if (event == 0) {
                chckPlayField(true);
            } else if (event == 1) {
                resetFieldHoles();
                chckPlayField(true);
            }
        } else if (p->isPopup(7)) {
            if (event == 0) closeGame(true);
        } else if (p->isPopup(14)) {
            if (event == 0) openShopHook(HOOK_COIN_SHOP, 0);
        } else if (p->isPopup(41)) {
            if (event == 0) goFieldTutorial();
        }
        (void)value;
        return;
    }
    if (kind == PopupMini::KIND && PopupManager::mPopupMini != nullptr && event == 0) {
        PopupMini* m = PopupManager::mPopupMini;
        // Field pages count from 1: page 3 is field 2. Page 0 would give field -1, and -1 is the
        // value initMapData sets, so both are refused.
        if (m->isPopup(6) && mUnlockPage > 0) {
            const int field = mUnlockPage - 1;
            const int price = getFieldPrice(field);
            if (sGameData != nullptr && ShopCommon::chkMoney(this, ShopTables::PRICE_DIA, price))
                openFieldDia(field, price);
        } else if (m->isPopup(MINI_TRAINING) && sGameData != nullptr &&
                   ShopCommon::chkMoney(this, ShopTables::PRICE_COINS, mTraining.price)) {
            startTraining();
        }
    }
}

void SceneWorldMap::pushPanel(int code) {
    // The stack takes eight codes; a ninth is ignored rather than written past index 7.
    if (mCntPanel < 8) mPanels[mCntPanel++] = code;
}

void SceneWorldMap::popPanel() {
    if (mCntPanel > 0) --mCntPanel;
}

void SceneWorldMap::openShopHook(int hook, int value) {
    // The shops and the option popup are shared (the popup manager's); the mailbox and the
    // attendance card are the map's. Each reports to the map, which then redraws its top bar.
    mLastHook = hook;
    switch (hook) {
        case HOOK_COIN_SHOP:
            ShopPopups::openCoinShop(this);
            break;
        case HOOK_ITEM_SHOP_TICKET:
            ShopPopups::openItemShop(this, 0);
            break;
        // The value is a slot number, clamped to 0-2 before 1 is added: 1 opens page 2, while 7
        // opens page 3 and -1 opens page 1.
        case HOOK_ITEM_SHOP_ITEM:
            // Pages 1-3 hold the consumables of the three item slots.
            ShopPopups::openItemShop(this, 1 + std::max(0, std::min(2, value)));
            break;
        case HOOK_GOLFER_SHOP:
            ShopPopups::openGolferShop(this);
            break;
        // The map opens the training itself; the player's answer comes back through the
        // MINI_TRAINING question in callbackPopup, which checks the coins before startTraining.
        case HOOK_TRAINING:
            openTraining();
            break;
        case HOOK_CADDIE_SHOP:
            ShopPopups::openCaddieShop(this);
            break;
        case HOOK_CLUB_SHOP:
            ShopPopups::openClubShop(this, false);
            break;
        case HOOK_BALL_SHOP:
            ShopPopups::openBallShop(this);
            break;
        case HOOK_OPTION:
            ShopPopups::openOption(this);
            break;
        case HOOK_MAILBOX:
            MailPopups::openMailBox(this);
            break;
        case HOOK_ATTENDANCE:
            MailPopups::openAttendance(this, sGameData != nullptr ? sGameData->chkAttendance() : -1);
            break;
        default:
            break;
    }
}
