/*
 * Gives the game's scenes their shared frame, touch, save and messaging logic. Engine touches are
 * converted to design coordinates and queued, then handed out once per frame from actionScene,
 * first to the open popup and then to the touch handlers of the current scene. Scene changes are
 * requested by filling mSceneChange and carried out later from the layer's update callback, while
 * host work goes out as numbered messages through sendMessage. Friend-service calls set mGFState
 * before sending, and a reply is taken only while its request is still pending. The profile, music
 * id, ad state and friend state are static, so they outlive a single scene. initStaticDatas must
 * create the profile and loadGameData must load it before saving works.
 */
#include "scene/SceneBase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scene/BaseLayer.h"
#include "scene/Callback.h"
#include "scene/SceneBaseTexts.h"
#include "screen/SceneData.h"
#include "scene/ScenePopups.h"
#include "sprite/SpriteManager.h"

GameData* SceneBase::sGameData = nullptr;
int64_t SceneBase::SCENE_FRAME = 0;
int64_t SceneBase::SCENE_FRAME_RESUME = 0;
// initData leaves this alone, so it keeps adding up across scene changes until resetStatics.
double SceneBase::mGamePlayTime = 0.0;
bool SceneBase::mIsStartBGM = false;
int SceneBase::mSendMail = 0;
int SceneBase::mGFState = 0;
JString SceneBase::mStrGFRslt;
int SceneBase::mStateVideoAD = 0;
int SceneBase::mTimeTryVideoAD = 0;
bool SceneBase::mIsLoadedFullAd = false;
JString SceneBase::EMAIL;
JString SceneBase::NATION;
JString SceneBase::LANG;
JString SceneBase::GAME_VER_DATE;
JString SceneBase::GAME_VER_CODE;
int SceneBase::DEBUG_MODE = 0;
JString SceneBase::NOTICE;
int SceneBase::mSaveTransferState = 0;
bool SceneBase::mIsUploadSave = false;
// -1 means no music to bring back: chkLoadingDone restarts the last music only for ids of 0 and
// up.
int SceneBase::sLastBGMID = -1;

namespace {
const char* const kGameSave = "game.sav";
const char* const kInviteSave = "invitelist.sav";
const char* const kOptionSave = "option.sav";
// Ids for the two fingers that the pinch helpers feed into the touch queue. Down, move and up must
// use the same pair, or the queue could not match them as one gesture.
constexpr int kSyntheticTouch0 = 10;
constexpr int kSyntheticTouch1 = 11;
}  // namespace

SceneBase::SceneBase() : mTouches(this) {
    initScene();
}

SceneBase::~SceneBase() = default;

// ---------------------------------------------------------------- Scene

void SceneBase::init(eng::Scene* scene) {
    // The order matters: initData sets mLayer to null, so running it after createBaseLayer would
    // lose the new layer.
    initData();
    createBaseLayer(scene, static_cast<int>(0xFF000000u));
    loadResources();
}

bool SceneBase::isLoadDone() {
    return mIsLoadingDone;
}

void SceneBase::actionScene() {
    // In state 0 nothing runs at all: no ad result, touch, popup or music start is handled until a
    // state is set.
    if (mCurState->mState == 0) return;
    // The ad result arrives as a state and is consumed here on the game's own frame. Returning to
    // idle at the end is what makes the reward a single one; a state left at rewarded would add
    // the coins again on the next frame.
    if (mStateVideoAD == VIDEO_AD_REWARDED) {
        if (sGameData != nullptr) {
            sGameData->addCoins(VIDEO_AD_REWARD_COINS);
            setCoins(static_cast<int>(sGameData->getCoins()));
            sGameData->addCntVideoAD(-1);
        }
        const ScenePopups& popups = ScenePopups::get();
        if (popups.refreshVideoADs != nullptr) popups.refreshVideoADs();
        if (popups.open != nullptr) popups.open(39, this, "200");
        setStateVideoAD(VIDEO_AD_IDLE);
    } else if (mStateVideoAD == VIDEO_AD_FAILED) {
        if (ScenePopups::get().open != nullptr) ScenePopups::get().open(40, this, nullptr);
        setStateVideoAD(VIDEO_AD_IDLE);
    }
    mTimeElapsed += SceneData::DURATION;
    onTouchs();
    if (ScenePopups::get().doAction != nullptr) ScenePopups::get().doAction(this);
    // The flag is static, so this starts music once and not once per scene. Clearing it makes the
    // next frame call startBGM again.
    if (!mIsStartBGM) {
        mIsStartBGM = true;
        startBGM();
    }
}

void SceneBase::ccTouchesBegan(const std::vector<eng::Touch*>& touches) {
    onTouchEvent(TouchQueue::DOWN, touches);
}

void SceneBase::ccTouchesMoved(const std::vector<eng::Touch*>& touches) {
    onTouchEvent(TouchQueue::MOVE, touches);
}

void SceneBase::ccTouchesEnded(const std::vector<eng::Touch*>& touches) {
    onTouchEvent(TouchQueue::UP, touches);
}

// ---------------------------------------------------------------- touches

void SceneBase::initTouchDatas(bool release) {
    mTouches.reset(release);
}

// Stops at the first touch that is refused, so the touches after it in the set are not queued.
bool SceneBase::onTouchEvent(int action, const std::vector<eng::Touch*>& touches) {
    for (eng::Touch* t : touches)
        if (!onTouchEvent(action, t)) return false;
    return true;
}

bool SceneBase::onTouchEvent(int action, eng::Touch* touch) {
    if (touch == nullptr) return false;
    float x = 0.f, y = 0.f;
    getTouchPoint(touch, x, y);
    // The touch is only queued with its time here. Handlers run later, when actionScene calls
    // onTouchs, so they never run in the middle of an engine input event.
    return mTouches.onTouch(action, touch->getID(), x, y, GameUtil::getTimeMS());
}

bool SceneBase::onTouchEvent(int, int, float, float) {
    return false;
}

void SceneBase::onTouchEvent(TOUCH_DATA& data) {
    // A record that comes while the scene is not in its shown state is dropped, not kept for
    // later: dispatch has already handed it out.
    if (!isShowScene()) return;
    switch (data.action) {
        case TouchQueue::DOWN:
            touchDown(data);
            break;
        case TouchQueue::MOVE:
            touchMove(data);
            break;
        case TouchQueue::UP:
            touchUp(data);
            break;
        default:
            break;
    }
}

// Places the two fingers level with the screen centre, half the width to each side: a width of 200
// gives x at centre - 100 and centre + 100. Follow with pinchZoom calls for new widths and finish
// with endPinchZoom, which releases both fingers.
void SceneBase::setPinchZoom(float width) {
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    setPinchZoom(cx - width / 2.f, cy, cx + width / 2.f, cy);
}

void SceneBase::pinchZoom(float width) {
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    pinchZoom(cx - width / 2.f, cy, cx + width / 2.f, cy);
}

void SceneBase::setPinchZoom(float x0, float y0, float x1, float y1) {
    const int64_t now = GameUtil::getTimeMS();
    mTouches.onTouch(TouchQueue::DOWN, kSyntheticTouch0, x0, y0, now);
    mTouches.onTouch(TouchQueue::DOWN, kSyntheticTouch1, x1, y1, now);
}

void SceneBase::pinchZoom(float x0, float y0, float x1, float y1) {
    // Both moves share one time stamp, so the two fingers count as moving together.
    const int64_t now = GameUtil::getTimeMS();
    mTouches.onTouch(TouchQueue::MOVE, kSyntheticTouch0, x0, y0, now);
    mTouches.onTouch(TouchQueue::MOVE, kSyntheticTouch1, x1, y1, now);
}

void SceneBase::endPinchZoom() {
    const int64_t now = GameUtil::getTimeMS();
    // The ups land where the synthetic touches last were.
    mTouches.onTouch(TouchQueue::UP, kSyntheticTouch0, mTouches.getPinchCenterX(), mTouches.getPinchCenterY(),
                     now);
    mTouches.onTouch(TouchQueue::UP, kSyntheticTouch1, mTouches.getPinchCenterX(), mTouches.getPinchCenterY(),
                     now);
}

void SceneBase::getCenterPinchZoom(float& x, float& y) {
    x = mTouches.getPinchCenterX();
    y = mTouches.getPinchCenterY();
}

void SceneBase::onTouchs() {
    mTouches.dispatch([this](TOUCH_DATA& record) { onTouch(record); });
}

void SceneBase::onTouch(TOUCH_DATA& data) {
    if (!isApplyIOEvent()) return;
    // A popup that returns true has used the touch, and the scene underneath does not see it.
    if (ScenePopups::get().onTouch != nullptr && ScenePopups::get().onTouch(data)) return;
    onTouchEvent(data);
}

void SceneBase::getTouchPoint(eng::Touch* touch, float& x, float& y) {
    const eng::Vec2 view = touch->getLocationInView();
    viewToDesign(view.x, view.y, x, y);
}

// Works in two steps: convertToGL turns the y-down view point into GL coordinates, then
// changeTouchPoint rewrites x and y in place for the design space that the handlers use.
void SceneBase::viewToDesign(float viewX, float viewY, float& x, float& y) {
    const eng::Vec2 gl = eng::Director::getInstance()->convertToGL(eng::Vec2(viewX, viewY));
    x = gl.x;
    y = gl.y;
    SpriteManager::changeTouchPoint(x, y);
}

// ---------------------------------------------------------------- lifecycle

void SceneBase::initScene() {
    mSceneID = -1;
    mSceneManager = nullptr;
    mTouches.setMultiTouch(false);
    mTouches.setPinch(false);
    mTouches.setDoubleTap(false);
    mSpriteTouch.setCallback(this, true);
    for (int& v : mSceneChange) v = -1;
}

// Brings a scene back to a fresh start each time it is entered. Only element 0 of mSceneChange is
// cleared, which is enough to cancel a request.
void SceneBase::initData() {
    // Points the profile at the scene being entered, so its network calls go through this scene
    // and no longer through the previous one.
    if (sGameData != nullptr) sGameData->setNetworkManager(this);
    mLayer = nullptr;
    SCENE_FRAME = 0;
    mTimePauseResume = 0;
    mTimeResume = 0;
    mIsPause = false;
    mIsBGMPending = false;
    mTimeElapsed = 0.0;
    *mCurState = SceneState();
    mIsLoadingDone = false;
    mSceneChange[0] = -1;
    mSpriteTouch.clearSprites();
    mSpriteTouch.initTouchs();
    SpriteTouchManager::stopFastScrolling();
    SCENE_FRAME_RESUME = 0;
    initTouchDatas(false);
}

void SceneBase::createBaseLayer(eng::Scene* scene, int argb) {
    mLayer = BaseLayer::layerWithScene(argb);
    if (mLayer == nullptr) return;
    mLayer->setSpriteCallback(this);
    mLayer->setPosition(0.f, 0.f);
    (void)scene;
}

void SceneBase::unloadResources() {
    // The pointer is only dropped, not deleted: the layer is not owned here.
    mLayer = nullptr;
    mSpriteTouch.initTouchs();
    mSpriteTouch.clearSprites();
    // Forgets any pending friend request, so a reply that arrives after the scene is gone is
    // refused by acceptResult.
    initGFDatas();
}

void SceneBase::removeTexturesNFrames(const char* const* names, int count) {
    SpriteManager::clearSpriteFrameNTextures(names, count);
}

// Releases held touches, stops the music and may save. A second call without resume between them
// does nothing.
void SceneBase::pause() {
    if (mIsPause) return;
    initTouchDatas(true);
    if (GameUtil::mOption != nullptr) GameUtil::mOption->stopOnlyMediaPlayer();
    const int64_t now = GameUtil::getTimeMS();
    // Saves on the first pause since initData, and after that only when the interval has passed
    // since the last pause or resume. Quick switching in and out of the app therefore does not
    // write the file each time.
    if (mTimePauseResume == 0 || now - mTimePauseResume > PAUSE_SAVE_INTERVAL_MS) saveGameData(false);
    mTimePauseResume = now;
    mIsBGMPending = false;
    SCENE_FRAME_RESUME = -60;
    mIsPause = true;
}

void SceneBase::resume() {
    const int64_t now = GameUtil::getTimeMS();
    mTimeResume = now;
    mTimePauseResume = now;
    // Makes chkLoadingDone go through its "done" step again, which sends message 4 and arms the
    // delayed music restart.
    mIsLoadingDone = false;
    mIsPause = false;
    SCENE_FRAME_RESUME = -60;
}

// Meant to be called once per frame, as it also advances the frame counter and play time. From
// SCENE_FRAME 0 the first two calls return false and the third, seeing 2, marks loading as done
// and sends message 4.
bool SceneBase::chkLoadingDone() {
    if (isState(STATE_CLOSE)) return false;
    if (!mIsLoadingDone && SCENE_FRAME > 1) {
        mIsLoadingDone = true;
        sendMessage(4, nullptr, 0, nullptr);
        mIsBGMPending = true;
    }
    // After a resume the counter runs from -60 up to 0, one step per call, and the last music
    // restarts on the 60th. After initData it is already 0, so nothing restarts here and the
    // scene's own start is the only one.
    if (mIsLoadingDone && mIsBGMPending && SCENE_FRAME_RESUME < 0) {
        if (++SCENE_FRAME_RESUME == 0 && sLastBGMID >= 0) startBGM(sLastBGMID);
    }
    SCENE_FRAME = SCENE_FRAME >= SCENE_FRAME_WRAP ? 0 : SCENE_FRAME + 1;
    mGamePlayTime += SceneData::DURATION;
    return mIsLoadingDone;
}

// ---------------------------------------------------------------- music and sounds

void SceneBase::startBGM(int id) {
    // The id is stored before the check, so a negative id leaves the current music playing but
    // also means that nothing is restarted after a resume.
    sLastBGMID = id;
    if (id < 0) return;
    if (GameUtil::mOption != nullptr) GameUtil::mOption->playMediaPlayer(id, true, 1.0f);
}

void SceneBase::stopBGM() {
    if (GameUtil::mOption != nullptr) GameUtil::mOption->stopMediaPlayer();
}

void SceneBase::pauseBGM() {
    if (GameUtil::mOption != nullptr) GameUtil::mOption->pauseMediaPlayer();
}

void SceneBase::resumeBGM() {
    if (GameUtil::mOption != nullptr) GameUtil::mOption->resumeMediaPlayer();
}

// Loads sounds in slices so the work can be spread over frames; true means all are loaded. A
// negative n loads just the next one, otherwise everything up to and including n. With 5 loaded,
// -1 loads sound 5, 9 loads sounds 5 to 9, and 3 loads nothing.
bool SceneBase::preloadSND(int n) {
    const int last = n < 0 ? mCntPreloadSND : std::min(n, SOUND_EFFECT_COUNT - 1);
    if (last >= mCntPreloadSND && mCntPreloadSND < SOUND_EFFECT_COUNT && GameUtil::mOption != nullptr)
        GameUtil::mOption->preloadSNDs(mCntPreloadSND, last);
    if (last >= mCntPreloadSND) mCntPreloadSND = std::min(last + 1, SOUND_EFFECT_COUNT);
    return mCntPreloadSND >= SOUND_EFFECT_COUNT;
}

void SceneBase::preloadSNDAll() {
    if (GameUtil::mOption != nullptr) {
        // Loads only what earlier preloadSND calls left over, so the two can be mixed.
        if (mCntPreloadSND == 0)
            GameUtil::mOption->preloadSNDs();
        else if (mCntPreloadSND < SOUND_EFFECT_COUNT)
            GameUtil::mOption->preloadSNDs(mCntPreloadSND, SOUND_EFFECT_COUNT - 1);
        GameUtil::mOption->setPreloadSNDsAll(true);
    }
    mCntPreloadSND = SOUND_EFFECT_COUNT;
}

// ---------------------------------------------------------------- states

void SceneBase::initState() {
    *mCurState = SceneState();
}

void SceneBase::setStateForce(int s, int sub, bool force) {
    SceneState& st = *mCurState;
    // With `force` set, asking for the current state is ignored, which keeps its sub state and
    // timer running. Without it the state is entered again: the old state becomes equal to the new
    // one and the sub state restarts.
    if (force && s == st.mState) return;
    st.mOldState = st.mState;
    st.mState = s;
    setSubState(sub);
}

void SceneBase::setSubState(int sub) {
    SceneState& st = *mCurState;
    st.mOldSubState = st.mSubState;
    st.mSubState = sub;
    // The timer counts from the last sub state change, also when the same sub state is set again.
    st.mTimeSubState = 0.0;
}

// ---------------------------------------------------------------- scene change

void SceneBase::requestChangeScene(int id, const int* params, int count) {
    mSceneChange[0] = id;
    for (int i = 1; i < SCENE_CHANGE_SIZE; ++i)
        mSceneChange[i] = (params != nullptr && i - 1 < count) ? params[i - 1] : -1;
}

// Replaces the id only. Elements 1 and up are sent as they stand, so set them through
// requestChangeScene first when the target scene reads them.
void SceneBase::changeScene(int id) {
    mSceneChange[0] = id;
    changeScene();
    int data[SCENE_CHANGE_SIZE];
    std::memcpy(data, mSceneChange, sizeof(data));
    sendMessage(7, data, SCENE_CHANGE_SIZE, nullptr);
}

void SceneBase::changeScene() {
    setState(STATE_CHANGE_SCENE);
    if (GameUtil::mOption != nullptr) {
        GameUtil::mOption->stopMediaPlayer();
        GameUtil::mOption->stopSoundAll();
    }
}

void SceneBase::chkChangeScene() {
    if (!isChangeScene()) return;
    changeScene(mSceneChange[0]);
    // Cleared after the change was sent, so that one request causes one change and not one per
    // update.
    mSceneChange[0] = -1;
}

void SceneBase::callback_update(eng::Node*, float, int) {
    chkChangeScene();
}

void SceneBase::sendMessage(int channel, int* values, int count, void* text) {
    // A scene without a manager still reaches the host, through the global handler.
    if (mSceneManager != nullptr)
        mSceneManager->callback(channel, values, count, text);
    else
        GameUtil::setHandlerMessage(channel, values, count, text);
}

// ---------------------------------------------------------------- saving and closing

bool SceneBase::isGameDataLoaded() {
    return sGameData != nullptr && sGameData->isLoaded();
}

bool SceneBase::saveGameData(bool upload) {
    // Before the profile was loaded it is a new one: writing it would replace the player's file.
    if (!isGameDataLoaded()) return false;
    // Another file operation is running, so this save is skipped and not queued. Callers that must
    // save have to look at the result.
    if (IOUtilBinary::mIsIO) return false;
    const bool saved = sGameData->saveGameFile(kGameSave);
    updateBaseData();
    if (upload) uploadSvaeFile();
    return saved;
}

bool SceneBase::loadGameData() {
    if (sGameData == nullptr) return false;
    // A damaged file is moved aside and the new profile kept; saving is allowed from here on.
    return sGameData->loadGameFile(kGameSave) > 0;
}

// Sends message 5 before the save and message 12 after it, with 1 when the file was written and 0
// otherwise. STATE_CLOSE then makes chkLoadingDone return false on every later frame.
void SceneBase::closeGame(bool save) {
    bool saved = false;
    if (save) {
        sendMessage(5, nullptr, 0, const_cast<char*>(""));
        // Cleared first, so that afterwards the flag tells whether this very save asked for an
        // upload.
        mIsUploadSave = false;
        saved = saveGameData(true);
    }
    int value = saved ? 1 : 0;
    sendMessage(12, &value, 1, nullptr);
    setState(STATE_CLOSE);
}

bool SceneBase::chkOpenGetItemPop() {
    if (mSendMail == 0x10000 || (mSendMail & 0x10000) != 0) {
        if (ScenePopups::get().openGetItem != nullptr) ScenePopups::get().openGetItem(this);
        // Moves the mark from "to be shown" to "shown" and keeps the other bits: 0x10003 becomes
        // 0x20003. Without this the popup would open again on each call.
        mSendMail = (mSendMail & ~0x10000) | 0x20000;
        return true;
    }
    return false;
}

void SceneBase::openPopCloseGame(bool) {
    if (ScenePopups::get().open != nullptr) ScenePopups::get().open(7, this, nullptr);
}

void SceneBase::openPopupServerFail(int seconds) {
    const ScenePopups& popups = ScenePopups::get();
    if (popups.open == nullptr) return;
    // A wait of at least one second opens popup 19 with the number as its text; 0 or less opens
    // popup 20 without one. The text is a local and lives only until open returns.
    if (seconds >= 1) {
        const JString text(seconds);
        popups.open(19, this, text.getChars());
    } else {
        popups.open(20, this, nullptr);
    }
}

bool SceneBase::chkTicketTime() {
    if (sGameData == nullptr || !sGameData->chkTicketTime()) return false;
    setTicketUI();
    return true;
}

void SceneBase::setTicketTimeUI(eng::Node* node) {
    if (node == nullptr || !node->isVisible() || sGameData == nullptr) return;
    const long long remain = sGameData->getRemainTicketTime();
    // A time that has already run out is shown as 0, never as a negative time.
    SpriteManager::setTxtSpriteTime(node, static_cast<int>(remain > 0 ? remain : 0), false, false, false);
}

// Safe to repeat on the same sprite, since running actions are stopped first and a second swing
// cannot pile up on the first. Hiding also resets rotation and flips, so the next use starts from
// a plain sprite.
void SceneBase::setTutorialHand(eng::Node* sprite, bool show, float x, float y, bool animate, bool horizontal,
                                float rotation, bool flipX, bool flipY) {
    if (sprite == nullptr) return;
    sprite->stopAllActions();
    sprite->setVisible(show);
    auto* asSprite = dynamic_cast<eng::Sprite*>(sprite);
    if (!show) {
        sprite->setRotation(0.f);
        if (asSprite != nullptr) {
            asSprite->setFlipX(false);
            asSprite->setFlipY(false);
        }
        return;
    }
    // A position of 0, 0 means "stay where it is", so the hand cannot be sent to the exact origin
    // this way.
    if (x != 0.f || y != 0.f) sprite->setPosition(x, y);
    sprite->setRotation(rotation);
    if (asSprite != nullptr) {
        asSprite->setFlipX(flipX);
        asSprite->setFlipY(flipY);
    }
    if (animate) {
        const eng::Vec2 at = sprite->getPosition();
        // The hand swings 10 units along one axis and back, 0.2 seconds each way, so a full cycle
        // takes 0.4 seconds.
        const eng::Vec2 off = horizontal ? eng::Vec2(at.x - 10.f, at.y) : eng::Vec2(at.x, at.y - 10.f);
        sprite->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveTo::create(0.2f, off), eng::MoveTo::create(0.2f, at), nullptr)));
    }
}

void SceneBase::setTutorialSelSprite(eng::Node* node, bool on) {
    if (node == nullptr) return;
    node->stopAllActions();
    node->setVisible(on);
    // 200000000 blinks in 100000000 seconds is two blinks per second for about three years, which
    // is endless in practice. The next call stops it.
    if (on) node->runAction(eng::Blink::create(100000000.f, 200000000));
}

bool SceneBase::chkOptionFile() {
    // The backup alone stands for the file: a save cut between its renames leaves only it.
    return IOUtilBinary::isExistFile(kOptionSave) ||
           IOUtilBinary::isExistFile(IOUtilBinary::backupName(kOptionSave).c_str());
}

// ---------------------------------------------------------------- friend service

void SceneBase::setGFState(int code, int error) {
    // Keeps the request code and adds one result bit to it, so whoever polls mGFState can read
    // both which request ended and how.
    mGFState = code | (error != 0 ? GF_RSLT_ERROR : GF_RSLT_OK);
}

void SceneBase::initGFDatas() {
    mGFState = 0;
    mStrGFRslt.setString("");
}

// Slot 0 of the profile list is the player's own, and a user number of 0 there means not logged
// in. In that case the request ends at once as failed, with a message text, so the poller handles
// it like a failed reply although nothing was sent.
bool SceneBase::chkGolfFriend_login(int code) {
    GF_PROFILE_* own = GameData::mGFProfileList[0];
    if (own != nullptr && own->userNo != 0) return true;
    mStrGFRslt.setString(SceneBaseTexts::notLoggedIn(GameBaseData::sLANGUAGE));
    mGFState = code;
    setGFState(code, GF_ERROR_NOT_LOGGED_IN);
    return false;
}

void SceneBase::golfFriend_do_chk() {
    mGFState = GF_CHECK;
    sendMessage(18, nullptr, 0, nullptr);
}

void SceneBase::golfFriend_do_login(bool on) {
    mGFState = GF_LOGIN;
    // The state is set before the message goes out: a reply that came back during sendMessage
    // would otherwise find no pending request and be dropped.
    int v = on ? 1 : 0;
    sendMessage(19, &v, 1, nullptr);
}

void SceneBase::golfFriend_do_logout() {
    if (!chkGolfFriend_login(GF_LOGOUT)) return;
    mGFState = GF_LOGOUT;
    sendMessage(20, nullptr, 0, nullptr);
}

void SceneBase::golfFriend_do_myProfile() {
    if (!chkGolfFriend_login(GF_MYPROFILE)) return;
    mGFState = GF_MYPROFILE;
    int v = static_cast<int>(static_cast<uint32_t>(GameData::mGFProfileList[0]->userNo));
    sendMessage(21, &v, 1, nullptr);
}

void SceneBase::golfFriend_do_friendProfile(int index) {
    if (!chkGolfFriend_login(GF_FRIENDPROFILE)) return;
    // A bad index returns without a message and leaves mGFState as it was, so no reply or result
    // should be waited for.
    if (index < 0 || index >= GameData::mCntGFFriendList || GameData::mGFProfileList[index] == nullptr)
        return;
    mGFState = GF_FRIENDPROFILE;
    int v = static_cast<int>(static_cast<uint32_t>(GameData::mGFProfileList[index]->userNo));
    sendMessage(21, &v, 1, nullptr);
}

void SceneBase::golfFriend_do_friendListAll() {
    if (!chkGolfFriend_login(GF_FRIENDLIST_ALL)) return;
    ++GameData::mIsGFFriendListRslt;
    mGFState = GF_FRIENDLIST_ALL;
    sendMessage(22, nullptr, 0, nullptr);
}

void SceneBase::golfFriend_do_friendListApp() {
    if (!chkGolfFriend_login(GF_FRIENDLIST_APP)) return;
    mGFState = GF_FRIENDLIST_APP;
    sendMessage(23, nullptr, 0, nullptr);
}

void SceneBase::golfFriend_do_friendListNoApp() {
    if (!chkGolfFriend_login(GF_FRIENDLIST_NOAPP)) return;
    mGFState = GF_FRIENDLIST_NOAPP;
    sendMessage(24, nullptr, 0, nullptr);
}

// Builds the text from a template in the player's language, filling its "##" marks with the two
// nicknames. The message carries the receiver's user number and the message type, with the text
// beside them.
void SceneBase::golfFriend_do_mssg(int type, int index) {
    if (!chkGolfFriend_login(GF_MSSG)) return;
    if (index < 0 || index >= GameData::mCntGFFriendList || GameData::mGFProfileList[index] == nullptr)
        return;
    // Each nickname is copied out at once: both come from one shared buffer.
    JString own(GameData::getUserNickName(0, 0));
    JString friendName(GameData::getUserNickName(index, 0));
    JString text(SceneBaseTexts::friendMessage(type, GameBaseData::sLANGUAGE));
    const char* names[2] = {own.getChars(), friendName.getChars()};
    text.replaceStrs("##", names, 2);
    mGFState = GF_MSSG;
    int values[2] = {static_cast<int>(static_cast<uint32_t>(GameData::mGFProfileList[index]->userNo)), type};
    sendMessage(25, values, 2, const_cast<char*>(text.getChars()));
}

namespace {
// A result for request `code` is taken only while that request is pending.
bool acceptResult(int code) {
    return SceneBase::isGFState(code);
}
}  // namespace

// In the reply handlers the text or data is stored first and the result bit set last, so a poller
// that sees the finished state finds the data in place.
void SceneBase::golfFriend_chk(int error, const char* text) {
    if (!acceptResult(GF_CHECK)) return;
    mStrGFRslt.setString(text);
    setGFState(GF_CHECK, error);
}

void SceneBase::golfFriend_login(int error, const char* text) {
    if (!acceptResult(GF_LOGIN)) return;
    mStrGFRslt.setString(text);
    setGFState(GF_LOGIN, error);
}

void SceneBase::golfFriend_logout(int error, const char* text) {
    if (!acceptResult(GF_LOGOUT)) return;
    mStrGFRslt.setString(text);
    setGFState(GF_LOGOUT, error);
}

void SceneBase::golfFriend_myProfile(int error, const char* text) {
    // Also taken while a login is pending, since the profile can arrive as the answer to it. The
    // state then ends as GF_MYPROFILE, not GF_LOGIN.
    if (!acceptResult(GF_LOGIN) && !acceptResult(GF_MYPROFILE)) return;
    // On failure the text is a message to show; on success it is JSON to be read into the profile
    // list.
    if (error != 0)
        mStrGFRslt.setString(text);
    else
        setGF_myProfile(text);
    setGFState(GF_MYPROFILE, error);
}

void SceneBase::golfFriend_friendProfile(int error, const char* text) {
    if (!acceptResult(GF_FRIENDPROFILE)) return;
    if (error != 0)
        mStrGFRslt.setString(text);
    else
        setGF_firendProfile(text);
    setGFState(GF_FRIENDPROFILE, error);
}

void SceneBase::golfFriend_friendListAll(int error, const char* text) {
    if (!acceptResult(GF_FRIENDLIST_ALL)) return;
    if (error != 0)
        mStrGFRslt.setString(text);
    else
        setGF_friendList(text);
    setGFState(GF_FRIENDLIST_ALL, error);
}

void SceneBase::golfFriend_friendListApp(int error, const char* text) {
    if (!acceptResult(GF_FRIENDLIST_APP)) return;
    if (error != 0)
        mStrGFRslt.setString(text);
    else
        setGF_friendList(text);
    setGFState(GF_FRIENDLIST_APP, error);
}

void SceneBase::golfFriend_friendListNoApp(int error, const char* text) {
    if (!acceptResult(GF_FRIENDLIST_NOAPP)) return;
    if (error != 0)
        mStrGFRslt.setString(text);
    else
        setGF_friendList(text);
    setGFState(GF_FRIENDLIST_NOAPP, error);
}

void SceneBase::golfFriend_rsltMssg(int error, const char* text) {
    if (!acceptResult(GF_MSSG)) return;
    mStrGFRslt.setString(text);
    setGFState(GF_MSSG, error);
}

// Any result other than 1 leaves the earlier login data untouched. Storing a number other than 0
// in the own profile is what makes chkGolfFriend_login pass from then on.
void SceneBase::sso_AuthLogin(int64_t friendUserNo, int64_t accountUserNo, const char*, int result,
                              bool newUser) {
    if (result != 1) return;
    GF_PROFILE_* own = GameData::mGFProfileList[0];
    if (own != nullptr) own->userNo = static_cast<uint64_t>(friendUserNo);
    GameData::mSSOUserNo = static_cast<uint64_t>(accountUserNo);
    GameData::mIsNewUser = newUser;
}

void SceneBase::sendGATEvent_mission(int course, int mission, const char* label) {
    JString action(SceneBaseTexts::courseName(course, GameBaseData::sLANGUAGE));
    action.addString("_");
    // The mission index counts from 0 and the label from 1, so mission 0 gives the course name
    // followed by "_1".
    action.addString(mission + 1, false);
    GameBaseData::sGATData.set("play mission", action.getChars(), label, 1);
    // The event data is static, so the pointer stays good after this returns, but the next event
    // overwrites it.
    sendMessage(30, nullptr, 0, &GameBaseData::sGATData);
}

void SceneBase::sendGATEvent_trophyround(int course, const char* label) {
    GameBaseData::sGATData.set("play trophy round",
                               SceneBaseTexts::courseName(course, GameBaseData::sLANGUAGE), label, 1);
    sendMessage(30, nullptr, 0, &GameBaseData::sGATData);
}

// ---------------------------------------------------------------- files, video ad, server hooks

void SceneBase::setFriendInviteList_file(const uint8_t* data, int size) {
    if (data == nullptr || size <= 0) return;
    GameData::setFriendInviteList_file(reinterpret_cast<const char*>(data), size);
}

bool SceneBase::saveFriendInviteList() {
    int size = 0;
    char* buffer = GameData::saveFriendInviteList(nullptr, size);
    bool saved = false;
    if (buffer != nullptr && size > 0) saved = IOUtilBinary::saveData(kInviteSave, buffer, size);
    // The buffer is handed over by GameData and must be freed here on each path; delete[] accepts
    // null.
    delete[] buffer;
    return saved;
}

void SceneBase::setStateVideoAD(int state) {
    mStateVideoAD = state;
    // Each state change restarts the try timer, so time spent in one state does not count in the
    // next.
    mTimeTryVideoAD = 0;
}

// Sends the running total after adding these metres, not the metres themselves.
void SceneBase::uploadRankingData(float metres) {
    if (sGameData == nullptr) return;
    const unsigned long long total = sGameData->addTotalFlyDstMeter(metres);
    int values[2] = {0, static_cast<int>(total)};
    sendMessage(14, values, 2, nullptr);
}

// Starts no transfer itself; it only sets the state for whoever performs it.
bool SceneBase::downloadSvaeFile() {
    mSaveTransferState = 4;
    return true;
}

bool SceneBase::uploadSvaeFile() {
    mIsUploadSave = true;
    return true;
}

void SceneBase::initStaticDatas() {
    // An existing object is reused and reset in place, so pointers to it that others hold stay
    // valid.
    if (sGameData == nullptr) sGameData = new GameData();
    sGameData->initData(true, false);
    // Blocks saveGameData until loadGameData has run, which protects the file on disk from the
    // empty profile.
    sGameData->setLoaded(false);
    // Shared popups made before this point get the profile now; later ones take sGameData.
    if (ScenePopups::get().setGetItemData != nullptr) ScenePopups::get().setGetItemData(sGameData);
}

void SceneBase::releaseStaticDatas() {
    delete sGameData;
    // Set to null so that the checks for a missing profile work after release, and so that
    // initStaticDatas can create a new one.
    sGameData = nullptr;
    GameData::releaseStatics();
}

// ---------------------------------------------------------------- friend-service JSON

namespace {

// "usrNo" as the full 64-bit number, given as text or as a JSON number; 0 when absent or bad.
unsigned long long readUserNo(const nlohmann::json& object) {
    if (!object.is_object()) return 0;
    auto it = object.find("usrNo");
    if (it == object.end()) return 0;
    const nlohmann::json& v = *it;
    if (v.is_number_unsigned()) return v.get<unsigned long long>();
    if (!v.is_string()) return 0;
    const char* s = v.get_ref<const std::string&>().c_str();
    unsigned long long n = 0;
    if (*s == '\0') return 0;
    for (; *s != '\0'; ++s) {
        if (*s < '0' || *s > '9') return 0;
        const unsigned long long digit = static_cast<unsigned long long>(*s - '0');
        // Tests for overflow before it can happen. For the largest value, 18446744073709551615,
        // the last step has n = 1844674407370955161 and digit 5, which is exactly the limit and
        // passes; with digit 6 the limit drops by one and the result is 0.
        if (n > (~0ULL - digit) / 10) return 0;
        n = n * 10 + digit;
    }
    return n;
}

// The returned pointer belongs to the JSON object or is the fallback itself, so copy the text
// before the document goes away.
const char* readText(const nlohmann::json& object, const char* key, const char* fallback) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return fallback;
    return it->get_ref<const std::string&>().c_str();
}

void fillProfile(GF_PROFILE_& profile, const nlohmann::json& object) {
    // Clears first, so nothing of an earlier user stays in a reused slot. Missing names fall back
    // to the game title and a missing photo to an empty address.
    profile.clear();
    profile.userNo = readUserNo(object);
    const char* title = SceneBaseTexts::gameTitle(GameBaseData::sLANGUAGE);
    profile.userID.setString(readText(object, "usrId", title));
    profile.nickName.setString(readText(object, "nickName", title));
    profile.photoUrl.setString(readText(object, "nickImageUrl", ""));
    profile.flag = 0;
}

// The host's answer: bad JSON gives a discarded value, never an exception.
bool parse(const char* json, nlohmann::json& doc) {
    if (json == nullptr || *json == '\0') return false;
    doc = nlohmann::json::parse(json, nullptr, false);
    return !doc.is_discarded();
}

}  // namespace

bool SceneBase::setGF_profile(GF_PROFILE_* profile, const char* json) {
    nlohmann::json doc;
    if (profile == nullptr || !parse(json, doc) || !doc.is_object()) return false;
    fillProfile(*profile, doc);
    return true;
}

bool SceneBase::setGF_myProfile(const char* json) {
    return setGF_profile(GameData::mGFProfileList[0], json);
}

void SceneBase::setGF_firendProfile(const char* json) {
    nlohmann::json doc;
    // Null means "use the last stored result text". Anything that is not a JSON object, or has no
    // usable user number, changes nothing.
    if (!parse(json != nullptr ? json : mStrGFRslt.getChars(), doc) || !doc.is_object()) return;
    const unsigned long long no = readUserNo(doc);
    if (no == 0) return;
    // A full list gives no profile: the result is skipped.
    GF_PROFILE_* profile = GameData::getGFProfile_userNo(no, true, true);
    if (profile != nullptr) fillProfile(*profile, doc);
}

// Replaces the friend list from a JSON array. Bad JSON returns before the count is touched, so the
// old list stays; an empty array is valid and leaves just the player's own profile.
void SceneBase::setGF_friendList(const char* json) {
    nlohmann::json doc;
    if (!parse(json, doc) || !doc.is_array()) return;
    const int before = GameData::mCntGFFriendList;
    // Restarts at 1 and not 0, because slot 0 holds the player's own profile.
    GameData::mCntGFFriendList = 1;
    for (const nlohmann::json& entry : doc) {
        const unsigned long long no = readUserNo(entry);
        if (no == 0) continue;
        GF_PROFILE_* profile = GameData::getGFProfile_userNo(no, before > 1, true);
        if (profile != nullptr) fillProfile(*profile, entry);
    }
    // Marks that a list was taken over; it is set for an empty list too, but not for an unreadable
    // one.
    GameData::mIsGFFriendListRslt |= 0x200;
}

// Puts the shared values back to their starting state. The profile is not among them:
// releaseStaticDatas deals with that.
void SceneBase::resetStatics() {
    SCENE_FRAME = 0;
    SCENE_FRAME_RESUME = 0;
    mGamePlayTime = 0.0;
    mIsStartBGM = false;
    mSendMail = 0;
    mGFState = 0;
    mStrGFRslt.setString("");
    mStateVideoAD = VIDEO_AD_IDLE;
    mTimeTryVideoAD = 0;
    mIsLoadedFullAd = false;
    EMAIL.setString("");
    NATION.setString("");
    LANG.setString("");
    GAME_VER_DATE.setString("");
    GAME_VER_CODE.setString("");
    DEBUG_MODE = 0;
    NOTICE.setString("");
    mSaveTransferState = 0;
    mIsUploadSave = false;
    sLastBGMID = -1;
}
