/*
 * Runs the start-up from the logos through the title and login to the world map, as a state
 * machine stepped by actionScene(). Friend service requests are sent on entering a state and their
 * answers polled through isGFState(), while the account's answer arrives by sso_AuthLogin(). A
 * refused account leads to a popup, but a failed friend list does not hold up the start. The
 * shared popups are created on the way; until then the title keeps the generic popup on its own
 * layer. Entering and unloading both reset the node pointers and login state.
 */
#include "front/title/SceneLogo.h"

#include "data/GameBaseData.h"
#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/shop/OptionPopup.h"
#include "front/title/SceneLogoTexts.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/ActionFade.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {

constexpr int kTag = SpriteAnimater::TAG_ACTION;
// Keeps the endless pulses apart from kTag, whose end the logo states wait for with
// isFinishAction().
constexpr int kTagPulse = 98;
const char* const kSheets[4] = {"dummy", "logo", "title", "popup"};
// Sheets released on leaving (the popup sheet stays for the shared popups).
constexpr int kSheetsReleased = 3;
constexpr float kSpinnerStep = 0.08f;  // seconds between two 30-degree turns

float W() {
    return SceneData::CAMERA_W;
}
float H() {
    return SceneData::CAMERA_H;
}

// Starts a fade under kTag, so a state can wait for its end. A fade-in sets alpha 0 before making
// the node visible, otherwise the node could show at full strength before the action's first step.
void fade(eng::Node* node, bool out, float seconds) {
    if (node == nullptr) return;
    if (!out) {
        SpriteManager::setSpriteAlpha(node, 0, true);
        node->setVisible(true);
    }
    SpriteAnimater::runAction(node, ActionFade::create(seconds, out), kTag);
}

// Scales to `low` and back to `high` in half a second each, so one beat takes a second, and
// repeats until the action is stopped or the node goes.
void pulse(eng::Node* node, float low, float high) {
    if (node == nullptr) return;
    auto* seq = eng::Sequence::create(eng::ScaleTo::create(0.5f, low), eng::ScaleTo::create(0.5f, high));
    SpriteAnimater::runAction(node, eng::RepeatForever::create(seq), kTagPulse);
}

}  // namespace

const char* SceneLogo::STORE_PAGE = "market://details?id=com.golfround.game";
// These are static and so outlive a scene object, which is why initTitleData() has to reset them.
// It leaves out sLangPopTxt on purpose: that value records which popup text sheet is loaded, and
// clearFramePopTxts() needs it to release the sheet.
int SceneLogo::sVersionResult = SceneLogo::VERSION_NONE;
int SceneLogo::sLangChosen = -1;
int SceneLogo::sLangPopTxt = -1;
int SceneLogo::sLoginTries = 0;
bool SceneLogo::sLoginSent = false;

SceneLogo::SceneLogo() {
    mSceneID = SceneManager::SCENE_LOGO;
    mBGMID = 1;
}

SceneLogo::~SceneLogo() = default;

// Forgets the nodes without deleting them, so it must run before the layer is filled or after it
// is unloaded. Resetting sLoginTries here means that the three tries before the start button
// appears are counted per visit to the title.
void SceneLogo::initTitleData() {
    for (eng::Node*& n : mSpriteLogos) n = nullptr;
    for (eng::Node*& n : mSpriteLangPopFlags) n = nullptr;
    mSpriteTitle = mSpriteLoadingBar = mSpriteSpinner = mSpriteLoadingText = mSpriteVersion = nullptr;
    mSpriteBtnLogin = mSpriteBtnLoginPic = mSpriteLangText = nullptr;
    mSpriteLangFlag = nullptr;
    mSpriteLangPop = mSpriteLangPopText = mSpriteLangPopSelect = mSpriteLangPopOK = nullptr;
    mSpriteTitleText = mSpriteBtnStart = mSpriteTouchStart = nullptr;
    mTimeSpinner = 0.0;
    mIsTitleMade = mIsTitleShown = mIsGoMain = mIsStateEntered = false;
    mHasAuth = false;
    sVersionResult = VERSION_NONE;
    sLangChosen = -1;
    sLoginTries = 0;
    sLoginSent = false;
}

void SceneLogo::laodSpriteFrames() {
    SpriteManager::createSpriteFrames(kSheets, 4);
}

void SceneLogo::init(eng::Scene* scene) {
    // The order matters: old pointers are dropped first, the layer is created next because
    // loadResources() gives up without one, and the first state is set when its sprites exist.
    initData();
    mSceneID = SceneManager::SCENE_LOGO;
    initTitleData();
    mIsStartBGM = false;
    preloadSND(0);
    createBaseLayer(scene, static_cast<int>(0xFF000000u));
    loadResources();
    setState(STATE_LOGO_FADE);
}

void SceneLogo::loadResources() {
    SceneBase::loadResources();
    if (mLayer == nullptr) return;
    SpriteManager::mIsReorderChild = false;
    eng::Node* root = mLayer;
    // The three logos are the same hidden picture at the same place; the states show and fade them
    // one after another by index.
    for (eng::Node*& logo : mSpriteLogos)
        logo = SpriteManager::createEgSprite(root, "logo.png", W() / 2, H() / 2, false);
    mSpriteTitle = SpriteManager::createBGFitEgSprite(root, false, "title.png", false);
    mSpriteLoadingBar = SpriteManager::createEgSprite(root, "title_load_bg.png", W() / 2, 30.f, false);
    if (mSpriteLoadingBar != nullptr) {
        // The spinner and the text are children of the bar, so hiding the bar in STATE_WAIT_PROMPT
        // hides them too, and their positions are relative to it.
        mSpriteSpinner = SpriteManager::createEgSprite(mSpriteLoadingBar, "loading.png", 20.f, 25.f, true);
        if (mSpriteSpinner != nullptr) mSpriteSpinner->setScale(0.2f);
        mSpriteLoadingText = SpriteManager::createTextSprite(mSpriteLoadingBar, "", 200.f, 25.f, 400.f, 50.f,
                                                             24.f, 0xFFFFFFFFu, 1, true, false);
    }
    mSpriteVersion = SpriteManager::createTextSprite(root, GAME_VER_CODE.getChars(), W() - 90.f, 15.f, 150.f,
                                                     40.f, 30.f, 0xFF000000u, 2, false, false);
    mSpriteBtnLogin = SpriteManager::createEgNode(root, W() / 2, 135.f, 150.f, 120.f, false);
    if (mSpriteBtnLogin != nullptr) {
        mSpriteBtnLoginPic =
            SpriteManager::createEgSprite(mSpriteBtnLogin, "title_btn_login.png", 75.f, 60.f, true);
        pulse(mSpriteBtnLoginPic, 0.8f, 1.f);
        mSpriteTouch.addSprite(mSpriteBtnLogin, GROUP_BUTTON);
    }
    createLangControl();
    createLangPop();
    createFramePopTxts();
}

void SceneLogo::createLangControl() {
    const int lang = TextTables::normalize(TextTables::getLanguage());
    mSpriteLangText =
        SpriteManager::createTextSprite(mLayer, SceneLogoTexts::getLanguageWord(lang), W() - 180.f, 30.f,
                                        200.f, 30.f, 24.f, 0xFFFFFFFFu, 2, true, false);
    const char* flags[7];
    for (int i = 0; i < 7; ++i) flags[i] = SceneLogoTexts::getFlagFrame(i);
    // The flag hangs on the language text so that actStateTitle() hides both by hiding the text.
    // Without a text node it falls back to the layer, but then callbackTouchUp() does not open the
    // popup, since it asks for a visible text.
    eng::Node* holder = mSpriteLangText != nullptr ? mSpriteLangText : mLayer;
    mSpriteLangFlag = SpriteManager::createTiledSprite(holder, flags, 7, 240.f, 16.f, true, false, 0, 0);
    if (mSpriteLangFlag != nullptr) {
        SpriteManager::setTileIndex(mSpriteLangFlag, lang);
        mSpriteTouch.addSprite(mSpriteLangFlag, GROUP_BUTTON);
    }
}

void SceneLogo::createLangPop() {
    mSpriteLangPop = SpriteManager::createEgSprite(mLayer, "popup_bg.png", W() / 2, H() / 2, false);
    if (mSpriteLangPop == nullptr) return;
    const int lang = TextTables::normalize(TextTables::getLanguage());
    mSpriteLangPopText =
        SpriteManager::createTextSprite(mSpriteLangPop, SceneLogoTexts::getLanguageWord(lang), 247.f, 140.f,
                                        200.f, 40.f, 36.f, 0xFF000000u, 1, true, false);
    for (int i = 0; i < LANG_COUNT; ++i) {
        mSpriteLangPopFlags[i] =
            SpriteManager::createEgSprite(mSpriteLangPop, SceneLogoTexts::getFlagFrame(i),
                                          142.f + 70.f * static_cast<float>(i), 95.f, true);
        // The language index travels in the low four bits of the touch group, and
        // callbackTouchUp() takes it back with & 0xF, so this scheme carries indexes 0 to 15. The
        // flags stand 70 apart: index 2 is at 142 + 140 = 282.
        if (mSpriteLangPopFlags[i] != nullptr)
            mSpriteTouch.addSprite(mSpriteLangPopFlags[i], GROUP_LANG_FLAG | i);
    }
    mSpriteLangPopSelect =
        SpriteManager::createEgSprite(mSpriteLangPop, "flag10_select.png", 37.f, 95.f, true);
}

bool SceneLogo::isOpenLangPop() const {
    return mSpriteLangPop != nullptr && mSpriteLangPop->isVisible();
}

void SceneLogo::openLangPop() {
    if (mSpriteLangPop == nullptr) return;
    // The OK button is made on opening rather than in createLangPop(), because setLanguage()
    // removes it after a change of language.
    if (mSpriteLangPopOK == nullptr) {
        mSpriteLangPopOK =
            SpriteManager::createEgSprite(mSpriteLangPop, "popup_btn_ok.png", 247.f, 35.f, true);
        if (mSpriteLangPopOK != nullptr) mSpriteTouch.addSprite(mSpriteLangPopOK, GROUP_LANG_OK);
    }
    // Starts with the current language selected, so pressing OK straight away takes the unchanged
    // path of setLanguage().
    selectLangPop(TextTables::normalize(TextTables::getLanguage()));
    mSpriteLangPop->setVisible(true);
    SpriteAnimater::appearPop(mSpriteLangPop, true, false);
}

void SceneLogo::closeLangPop() {
    if (mSpriteLangPop != nullptr) mSpriteLangPop->setVisible(false);
}

// Records the choice and moves the marker under the flag. Nothing is applied until OK calls
// setLanguage(). An index outside the list is ignored, which keeps the flag array from being read
// past its end.
void SceneLogo::selectLangPop(int lang) {
    if (lang < 0 || lang >= LANG_COUNT) return;
    sLangChosen = lang;
    if (mSpriteLangPopSelect != nullptr && mSpriteLangPopFlags[lang] != nullptr)
        SpriteManager::setSpritePosX(mSpriteLangPopSelect,
                                     SpriteManager::getSpritePosX(mSpriteLangPopFlags[lang]));
}

int SceneLogo::getLangFlagFrame() const {
    return mSpriteLangFlag != nullptr ? SpriteManager::getTileIndex(mSpriteLangFlag) : -1;
}

void SceneLogo::setLanguage() {
    const int chosen = sLangChosen;
    const int current = TextTables::normalize(TextTables::getLanguage());
    if (chosen < 0 || chosen == current) {
        // The same language: only a choice never saved is written.
        if (GameUtil::mOption == nullptr || GameUtil::mOption->getLang() < 0) OptionPopup::saveOptionData();
        return;
    }
    // The new language is set before the popup texts are rebuilt at the end, because
    // createFramePopTxts() asks TextTables which sheet to load.
    SpriteManager::setTileIndex(mSpriteLangFlag, chosen);
    TextTables::setLanguage(chosen);
    SpriteManager::changeText(mSpriteLangText, SceneLogoTexts::getLanguageWord(chosen));
    SpriteManager::changeText(mSpriteLangPopText, SceneLogoTexts::getLanguageWord(chosen));
    OptionPopup::saveOptionData();
    if (mSpriteLangPopOK != nullptr) {
        // The button leaves the touch list before the node is removed, so the list does not keep a
        // pointer to a node that is gone. Clearing the member makes openLangPop() create a new
        // one.
        mSpriteTouch.removeSprite(mSpriteLangPopOK);
        mSpriteLangPopOK->removeFromParentAndCleanup(true);
        mSpriteLangPopOK = nullptr;
    }
    createFramePopTxts();
}

// ---------------------------------------------------------------- generic popup of the title

void SceneLogo::clearFramePopTxts() {
    // Once PopupManager has a layer, the generic popup's sprites belong to the shared popups and
    // must survive here, so they are cleared only while that layer is missing.
    if (PopupManager::mPopup != nullptr && PopupManager::mLayer == nullptr)
        PopupManager::mPopup->clearSprites(true);
    // Releases the sheet that was loaded, not the one of the current language: setLanguage() has
    // already switched languages by the time this runs. With -1 there is nothing to release, so a
    // second call does no harm.
    if (sLangPopTxt >= 0)
        SpriteManager::clearSpriteFrameNTexture(SceneLogoTexts::getPopupTextSheet(sLangPopTxt));
    sLangPopTxt = -1;
}

void SceneLogo::createFramePopTxts() {
    // Once the shared popups exist the generic popup lives on their layer, not the title's.
    if (PopupManager::mLayer != nullptr || mLayer == nullptr) return;
    // The old sprites and their sheet go first, then the new sheet is loaded, then the sprites
    // that draw from it are made. The Popup object itself is kept and reused across language
    // changes.
    clearFramePopTxts();
    const int lang = TextTables::normalize(TextTables::getLanguage());
    SpriteManager::createSpriteFrame(SceneLogoTexts::getPopupTextSheet(lang));
    sLangPopTxt = lang;
    if (PopupManager::mPopup == nullptr) PopupManager::mPopup = new Popup();
    PopupManager::mPopup->createSprites(mLayer);
}

// ---------------------------------------------------------------- per frame

void SceneLogo::actionScene() {
    if (!chkActionScene()) return;
    SceneBase::actionScene();
    if (isChangeScene() || isState(STATE_CHANGE_SCENE)) return;
    // An open popup returns before the clock is advanced, so the timed states stand still while
    // the player reads or chooses a language. A slow choice therefore does not use up the version
    // check's two seconds.
    if (PopupManager::mPopup != nullptr && PopupManager::mPopup->isOpenPopup()) return;
    if (isOpenLangPop()) return;
    mTimeSubState += SceneData::DURATION;
    actSpinner();
    const double t = mTimeSubState;
    const bool first = !mIsStateEntered;
    // Set before the switch so that a state change inside the switch can clear it again. Setting
    // it afterwards would make the new state miss its `first` pass, and STATE_DATA_CHECK would
    // then not start its download.
    mIsStateEntered = true;
    switch (mState) {
        case STATE_LOGO_FADE:
            if (first) fade(mSpriteLogos[0], false, 0.5f);
            if (SpriteAnimater::isFinishAction(mSpriteLogos[0], kTag)) {
                mState = STATE_CHECK;  // the timer keeps running from the scene's start
                mIsStateEntered = false;
            }
            break;
        case STATE_CHECK:
            actStateCheck();
            break;
        case STATE_LOGO1:
            // The path to here assigns mState directly, so the clock still counts from the scene's
            // start: when the version check gives up just after 2.0 seconds, the first logo stays
            // about half a second more.
            if (t > 2.5) {
                if (mSpriteLogos[0] != nullptr) mSpriteLogos[0]->setVisible(false);
                if (mSpriteLogos[1] != nullptr) mSpriteLogos[1]->setVisible(true);
                mState = STATE_LOGO23;
                mIsStateEntered = false;
            }
            break;
        case STATE_LOGO23:
            // The cross-fade starts once, because fade() makes the third logo visible and this
            // test then fails. The next test waits for that fade to end; a missing logo skips the
            // wait.
            if (t > 2.0 && mSpriteLogos[2] != nullptr && !mSpriteLogos[2]->isVisible()) {
                fade(mSpriteLogos[1], true, 0.5f);
                fade(mSpriteLogos[2], false, 0.5f);
            }
            if (mSpriteLogos[2] == nullptr ||
                (mSpriteLogos[2]->isVisible() && SpriteAnimater::isFinishAction(mSpriteLogos[2], kTag))) {
                if (t > 2.0) setState(STATE_TITLE);
            }
            break;
        case STATE_TITLE:
            actStateTitle();
            break;
        case STATE_POPUPS:
            if (first) {
                if (mSpriteLogos[2] != nullptr) mSpriteLogos[2]->setVisible(false);
                preloadSND(39);
                // The shared popups go on the parent of the title's layer, not on the layer
                // itself, so they do not depend on a layer that belongs to this scene.
                PopupManager::createPopups(mLayer != nullptr ? mLayer->getParent() : nullptr);
            }
            if (t > 1.0) setState(STATE_LOGIN_START);
            break;
        case STATE_LOGIN_START:
            // tryGFLogin() leaves this state at once, so it runs a single time without a `first`
            // test.
            tryGFLogin(true);
            break;
        case STATE_LOGIN:
            actStateLogin();
            break;
        case STATE_MYPROFILE:
            actStateMyProfile();
            break;
        case STATE_AUTH:
            // Takes up an accepted account that came in while the friend login or the profile was
            // still pending. The flag is cleared first so that the answer is used once.
            if (mHasAuth) {
                mHasAuth = false;
                applyAuth(mAuthFriendNo, mAuthAccountNo, mAuthResult, mAuthNewUser);
            }
            break;
        case STATE_AUTH_REFUSED:
            // mSubState carries the refusal code that applyAuth() passed to setState().
            failedLogin(mSubState);
            break;
        case STATE_LOGGED_IN:
            if (t > 1.0) {
                setLoadingMssg(
                    SceneLogoTexts::getMessage(SceneLogoTexts::MSG_CHECKING, TextTables::getLanguage()),
                    true);
                setState(STATE_DATA_CHECK);
            }
            break;
        case STATE_DATA_CHECK:
            if (first) tryGetDataServer();
            break;
        case STATE_FRIEND_LIST:
            actStateFriendList();
            break;
        case STATE_LOADING:
            // Sounds are loaded in stages, with arguments rising from 0 in init() through 4, 14,
            // 39 and 64 to the last index here, which spreads the work over the states instead of
            // one long stop.
            preloadSND(SOUND_EFFECT_COUNT - 1);
            setLoadingMssg(SceneLogoTexts::getMessage(SceneLogoTexts::MSG_LOADING, TextTables::getLanguage()),
                           false);
            setState(STATE_WAIT_PROMPT);
            break;
        case STATE_WAIT_PROMPT:
            if (!isChangeScene()) {
                initGFDatas();
                if (mSpriteLoadingBar != nullptr) mSpriteLoadingBar->setVisible(false);
                if (mSpriteTouchStart == nullptr) {
                    mSpriteTouchStart = SpriteManager::createEgSprite(mLayer, "title_txt_touch_start.png",
                                                                      W() / 2, 30.f, true);
                    if (mSpriteTouchStart != nullptr) {
                        auto* seq = eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.75f),
                                                          eng::ScaleTo::create(0.5f, 1.25f));
                        SpriteAnimater::runAction(mSpriteTouchStart, eng::RepeatForever::create(seq),
                                                  kTagPulse);
                    }
                }
                // From here on a tap is what moves the scene forward: touchUp() calls goMain() in
                // this state.
                setState(STATE_TOUCH_START);
            }
            break;
        default:
            break;
    }
}

void SceneLogo::actStateCheck() {
    // VERSION_NONE marks the first pass. The language popup opens here if no language was ever
    // saved, and actionScene() then holds this state until it is closed.
    if (sVersionResult == VERSION_NONE) {
        preloadSND(4);
        if (GameUtil::mOption == nullptr || GameUtil::mOption->getLang() < 0) openLangPop();
        // A damaged game.sav is left where it is: the world map's load keeps it aside as
        // game.sav.bad and starts a new profile, so nothing the player had is deleted.
        IOUtilBinary::chkGameSaveFile("game.sav", false);
        // The wait is marked before the request, because chkVersionDone() drops a result that
        // arrives in another condition; an immediate answer would otherwise be lost.
        sVersionResult = VERSION_WAIT;
        chkGameVersion();
    }
    // Without an answer the version counts as good after 2 seconds, so an unreachable service does
    // not block the start.
    if (sVersionResult == VERSION_WAIT && mTimeSubState > 2.0) sVersionResult = VERSION_OK;
    if (sVersionResult == VERSION_UPDATE) {
        // The state moves to STATE_UPDATE, which has no case in actionScene(), so the scene stays
        // there until callbackPopup() handles popup 25.
        if (PopupManager::mPopup != nullptr) PopupManager::mPopup->openPopup(25, this);
        mState = STATE_UPDATE;
    } else if (sVersionResult == VERSION_OK) {
        mState = STATE_LOGO1;
        mIsStateEntered = false;
    }
}

void SceneLogo::actStateTitle() {
    // mSubState separates the one-time entry from the waiting frames; mIsTitleMade does the same
    // for building the title after one second.
    if (mSubState == 0) {
        if (mSpriteLogos[1] != nullptr) mSpriteLogos[1]->setVisible(false);
        preloadSND(14);
        mSubState = 1;
    }
    if (mTimeSubState <= 1.0) return;
    if (!mIsTitleMade) {
        mIsTitleMade = true;
        fade(mSpriteLogos[2], true, 0.5f);
        fade(mSpriteTitle, false, 0.5f);
        const int lang = TextTables::getLanguage();
        mSpriteTitleText = SpriteManager::createEgSpriteFile(mLayer, SceneLogoTexts::getTitleTextFile(lang),
                                                             230.f, H() - 140.f, true);
        mSpriteBtnStart = SpriteManager::createEgSpriteFile(mLayer, SceneLogoTexts::getStartButtonFile(lang),
                                                            W() / 2, H() / 2, false);
        if (mSpriteBtnStart != nullptr) mSpriteTouch.addSprite(mSpriteBtnStart, GROUP_BUTTON);
        if (mSpriteTitleText != nullptr) SpriteAnimater::appearPop(mSpriteTitleText, false, false);
        if (mSpriteLangText != nullptr) mSpriteLangText->setVisible(false);
        // The title's own generic popup is cleared before STATE_POPUPS creates the shared ones.
        // After that, clearFramePopTxts() would leave its sprites alone.
        clearFramePopTxts();
    }
    if (mSpriteTitleText == nullptr || SpriteAnimater::isFinishAppearPop(mSpriteTitleText)) {
        if (mSpriteVersion != nullptr) mSpriteVersion->setVisible(true);
        setState(STATE_POPUPS);
        mIsStateEntered = false;
    }
}

void SceneLogo::actSpinner() {
    if (mSpriteSpinner == nullptr || !SpriteManager::isVisibleSprite(mSpriteSpinner)) return;
    mTimeSpinner += SceneData::DURATION;
    // Turns in steps of 30 degrees, so a full circle takes 12 steps or about one second. Time is
    // gathered only while the spinner is visible.
    if (mTimeSpinner <= kSpinnerStep) return;
    mTimeSpinner = 0.0;
    float r = mSpriteSpinner->getRotation() + 30.f;
    if (r >= 360.f) r = 0.f;
    mSpriteSpinner->setRotation(r);
}

void SceneLogo::setLoadingMssg(const char* text, bool spinner) {
    if (mSpriteLoadingBar != nullptr) mSpriteLoadingBar->setVisible(true);
    if (mSpriteSpinner != nullptr) mSpriteSpinner->setVisible(spinner);
    SpriteManager::changeText(mSpriteLoadingText, text != nullptr ? text : "");
}

void SceneLogo::popInButton(eng::Node* node) {
    // A button already on screen is left alone, so repeated failures do not restart its animation.
    if (node == nullptr || node->isVisible()) return;
    node->setVisible(true);
    SpriteAnimater::appearPop(node, true, false);
}

// ---------------------------------------------------------------- login

void SceneLogo::tryGFLogin(bool preload) {
    // Both buttons are hidden for the whole attempt, so that a second tap cannot start another
    // login. `preload` is true only for the automatic first try; the login button passes false.
    if (mSpriteBtnLogin != nullptr) mSpriteBtnLogin->setVisible(false);
    if (mSpriteBtnStart != nullptr) mSpriteBtnStart->setVisible(false);
    if (!isState(STATE_LOGIN)) {
        setState(STATE_LOGIN);
        mIsStateEntered = false;
    }
    if (preload) preloadSND(64);
    setLoadingMssg(SceneLogoTexts::getMessage(SceneLogoTexts::MSG_CONNECTING, TextTables::getLanguage()),
                   true);
    ++sLoginTries;
    // The request is not sent here but by the next actStateLogin(), which runs on a later frame,
    // after the connecting message has been set.
    sLoginSent = false;
}

void SceneLogo::actStateLogin() {
    if (!sLoginSent) {
        sLoginSent = true;
        golfFriend_do_login(false);
        return;
    }
    if (!isGFStateAnyRslt()) return;
    if (isGFState(GF_LOGIN | GF_RSLT_ERROR)) {
        setLoadingMssg(mStrGFRslt.getChars(), false);
        initGFDatas();
        if (GameData::mGFProfileList[0] == nullptr || GameData::mGFProfileList[0]->userNo == 0)
            popInButton(mSpriteBtnLogin);
        // The automatic attempt counts as the first, so the button for starting without a login
        // appears after two further failed tries.
        if (sLoginTries >= 3) popInButton(mSpriteBtnStart);
    } else if (isGFState(GF_LOGIN | GF_RSLT_OK)) {
        initGFDatas();
        tryGFMyProFile();
    } else if (isGFState(GF_MYPROFILE)) {
        tryAuthLogin();
    }
}

void SceneLogo::tryGFMyProFile() {
    if (mSpriteBtnLogin != nullptr) mSpriteBtnLogin->setVisible(false);
    if (mSpriteBtnStart != nullptr) mSpriteBtnStart->setVisible(false);
    setState(STATE_MYPROFILE);
    // The request goes out right here, so the state is marked as entered and has no first pass of
    // its own.
    mIsStateEntered = true;
    golfFriend_do_myProfile();
}

void SceneLogo::actStateMyProfile() {
    if (!isGFStateAnyRslt()) return;
    if (isGFState(GF_MYPROFILE | GF_RSLT_ERROR)) {
        setLoadingMssg(mStrGFRslt.getChars(), false);
        initGFDatas();
        popInButton(mSpriteBtnLogin);
        if (sLoginTries >= 3) popInButton(mSpriteBtnStart);
    } else if (isGFState(GF_MYPROFILE | GF_RSLT_OK)) {
        initGFDatas();
        tryAuthLogin();
    }
}

// Sends nothing: the account's answer comes through sso_AuthLogin(), either earlier and kept in
// mHasAuth, or later while this state waits.
void SceneLogo::tryAuthLogin() {
    if (mSpriteBtnLogin != nullptr) mSpriteBtnLogin->setVisible(false);
    if (mSpriteBtnStart != nullptr) mSpriteBtnStart->setVisible(false);
    setState(STATE_AUTH);
    mIsStateEntered = true;
}

void SceneLogo::sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char* token, int result,
                              bool newUser) {
    SceneBase::sso_AuthLogin(friendUserNo, accountUserNo, token, result, newUser);
    // A refused account ends the login whatever step it is at (the own profile cannot be read
    // without it); an accepted one that arrives before the friend login has finished waits for
    // state 20.
    if (result != 1 && (isState(STATE_LOGIN) || isState(STATE_MYPROFILE) || isState(STATE_AUTH))) {
        applyAuth(friendUserNo, accountUserNo, result, newUser);
        return;
    }
    if (isState(STATE_LOGIN) || isState(STATE_MYPROFILE)) {
        mHasAuth = true;
        mAuthFriendNo = friendUserNo;
        mAuthAccountNo = accountUserNo;
        mAuthResult = result;
        mAuthNewUser = newUser;
        return;
    }
    // An answer in a state other than these three is ignored by the title, so a late one cannot
    // throw a finished login back.
    if (isState(STATE_AUTH)) applyAuth(friendUserNo, accountUserNo, result, newUser);
}

void SceneLogo::applyAuth(int64_t friendUserNo, int64_t accountUserNo, int result, bool newUser) {
    if (result == 1) {
        if (GameData::mGFProfileList[0] != nullptr)
            GameData::mGFProfileList[0]->userNo = static_cast<unsigned long long>(friendUserNo);
        GameData::mSSOUserNo = static_cast<unsigned long long>(accountUserNo);
        GameData::mIsNewUser = newUser;
        setState(STATE_LOGGED_IN);
    } else {
        // The result code is passed as the sub-state, so the popup is opened by the next frame and
        // not inside the callback.
        setState(STATE_AUTH_REFUSED, result);
    }
    mIsStateEntered = true;
}

// Codes 0 and 2 are treated as a server failure, 5 opens popup 22 and the rest open popup 23. The
// state changes even without a popup, so STATE_AUTH_REFUSED does not repeat this on the next
// frame.
void SceneLogo::failedLogin(int result) {
    if (PopupManager::mPopup != nullptr) {
        if (result == 0 || result == 2)
            openPopupServerFail(0);
        else if (result == 5)
            PopupManager::mPopup->openPopup(22, this);
        else
            PopupManager::mPopup->openPopup(23, this);
    }
    setState(STATE_LOGIN_FAILED);
    mIsStateEntered = true;
}

void SceneLogo::tryGetDataServer() {
    // A failed download is reported as code 2, the same server failure as a refused login, and the
    // friend list is then not requested.
    if (!downloadSvaeFile()) {
        failedLogin(2);
        return;
    }
    tryGFFriendList();
}

void SceneLogo::tryGFFriendList() {
    if (mSpriteBtnLogin != nullptr) mSpriteBtnLogin->setVisible(false);
    if (mSpriteBtnStart != nullptr) mSpriteBtnStart->setVisible(false);
    setState(STATE_FRIEND_LIST);
    mIsStateEntered = true;
    golfFriend_do_friendListAll();
}

void SceneLogo::actStateFriendList() {
    // The friend list is optional: an answer, an error or the time limit all lead on to loading.
    bool go = mTimeSubState > FRIEND_LIST_LIMIT;
    if (isGFState(GF_FRIENDLIST_ALL | GF_RSLT_ERROR)) {
        setLoadingMssg(mStrGFRslt.getChars(), false);
        go = true;
    } else if (isGFState(GF_FRIENDLIST_ALL | GF_RSLT_OK)) {
        go = true;
    }
    if (!go) return;
    initGFDatas();
    setState(STATE_LOADING);
}

void SceneLogo::setStateForce(int s, int sub, bool force) {
    SceneBase::setStateForce(s, sub, force);
    mIsStateEntered = false;
}

void SceneLogo::chkVersionDone(int result) {
    // Only the waiting state accepts a result. An update notice that arrives after the two-second
    // limit finds VERSION_OK and changes nothing.
    if (sVersionResult == VERSION_WAIT) sVersionResult = result;
}

// ---------------------------------------------------------------- leaving

void SceneLogo::goMain() {
    // Guards against a second request, since touches can still arrive between the request and the
    // actual change of scene. unloadResources() resets the flag through initTitleData().
    if (mIsGoMain) return;
    mIsGoMain = true;
    const int params[1] = {-1};
    requestChangeScene(SceneManager::SCENE_WORLDMAP, params, 1);
}

void SceneLogo::chkChangeScene() {
    if (isChangeScene()) {
        // A start that skips STATE_LOADING, such as the one by the start button, still gets the
        // remaining sounds here.
        preloadSNDAll();
    }
    SceneBase::chkChangeScene();
}

void SceneLogo::unloadResources() {
    // The popup's sprites sit on this layer and its sheet is still recorded, so both are cleared
    // before the shared popups are made and the layer is unloaded.
    clearFramePopTxts();
    // Every later scene draws from the shared popups' sheets: a title left early (a start request
    // of the host) still makes them.
    if (PopupManager::mLayer == nullptr && mLayer != nullptr && mLayer->getParent() != nullptr)
        PopupManager::createPopups(mLayer->getParent());
    SceneBase::unloadResources();
    // The sheets are released after the base class has unloaded the scene, and the node pointers
    // are forgotten last.
    SpriteManager::clearSpriteFrameNTextures(kSheets, kSheetsReleased);
    initTitleData();
}

// ---------------------------------------------------------------- input

void SceneLogo::onTouchEvent(TOUCH_DATA& data) {
    if (!isShowScene()) return;
    // Registered sprites get the touch first. A touch they take does not reach the base class, so
    // pressing a button does not also count as a tap on the title.
    if (mSpriteTouch.onTouchEvent(data)) return;
    SceneBase::onTouchEvent(data);
}

void SceneLogo::touchUp(TOUCH_DATA&) {
    if (isState(STATE_TOUCH_START) && !isOpenLangPop()) goMain();
}

void SceneLogo::applyKeyUp(int key) {
    if (key != 0) return;
    // Back first goes to an open popup. Without one, it asks about closing the game only while a
    // login is pending or has failed; elsewhere it does nothing.
    if (PopupManager::keyBackPopups()) return;
    if (isState(STATE_LOGIN) || isState(STATE_LOGIN_FAILED)) openPopCloseGame(false);
}

eng::Node* SceneLogo::callbackTouchDown(eng::Node* node, int group, int, float, float) {
    if (node == nullptr) return nullptr;
    // Makes the language popup modal: while it is open only its flags and OK react, and while it
    // is closed they cannot be pressed. For OK to pass this test its group must share a bit with
    // GROUP_LANG_FLAG.
    if (isOpenLangPop()) {
        if ((group & GROUP_LANG_FLAG) == 0) return nullptr;
    } else if ((group & GROUP_LANG_FLAG) != 0) {
        return nullptr;
    }
    if (node == mSpriteLangFlag)
        SpriteManager::touchDownBtnSpriteScale(node, 1.2f, 0.2f);
    else
        SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
    return node;
}

eng::Node* SceneLogo::callbackTouchMove(eng::Node* node, int, int, float rx, float ry) {
    // rx and ry are positions within the node from 0 to 1. Sliding outside restores the button's
    // size and returns null instead of the node.
    if (rx < 0.f || rx > 1.f || ry < 0.f || ry > 1.f) {
        SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
        return nullptr;
    }
    return node;
}

eng::Node* SceneLogo::callbackTouchUp(eng::Node* node, int group, int, float, float) {
    if (node == nullptr) return nullptr;
    SpriteManager::touchUpBtnSprite(node, 0, 1.f, 0.1f);
    if (node == mSpriteLangFlag) {
        // The popup stays shut during STATE_TITLE and once the language text is hidden, because
        // the title pictures are chosen for the language at that moment.
        if (!isOpenLangPop() && !isState(STATE_TITLE) && mSpriteLangText != nullptr &&
            mSpriteLangText->isVisible())
            openLangPop();
    } else if (node == mSpriteBtnLogin) {
        tryGFLogin(false);
    } else if (node == mSpriteBtnStart) {
        // Starting without a login hands over an empty JSON object as the profile and goes
        // straight to the world map.
        setGF_myProfile("{}");
        goMain();
    } else if (group == GROUP_LANG_OK) {
        // OK is matched exactly before the flag mask is tried, since its group also passes that
        // mask. The language is applied first and the popup closed afterwards.
        setLanguage();
        closeLangPop();
    } else if ((group & GROUP_LANG_FLAG) != 0) {
        selectLangPop(group & 0xF);
    }
    return node;
}

void SceneLogo::callbackPopup(int kind, int event, int, int, int) {
    if (kind != Popup::KIND || event != 0 || PopupManager::mPopup == nullptr) return;
    Popup* p = PopupManager::mPopup;
    // Closing these popups ends the game, including 22 and 23 from failedLogin(). For the update
    // popup, 25, the store page is sent to the host first.
    if (p->isPopup(7) || p->isPopup(20) || p->isPopup(21) || p->isPopup(22) || p->isPopup(23)) {
        closeGame(false);
    } else if (p->isPopup(25)) {
        GameUtil::setHandlerMessage(9, nullptr, 0, STORE_PAGE);
        closeGame(false);
    }
}
