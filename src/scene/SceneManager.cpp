/*
 * Runs the game's scenes one at a time and links them with the host platform. Startup installs a
 * message handler, builds the scaled root scene and opens the logo scene; afterwards a scene's
 * message arrives in callback, which switches scenes, starts a video ad or passes the message to
 * the host bridge. A switch tears down the old layer, creates or reuses the target scene, then
 * initialises it under the root. Scene objects stay in mScenes until the manager is destroyed;
 * only their layers and resources come and go. Host results travel the other way, to whichever
 * scene is current.
 */
#include "scene/SceneManager.h"

#include <climits>
#include <vector>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "scene/BaseLayer.h"
#include "scene/HostBridge.h"
#include "scene/HostChannels.h"
#include "scene/SceneBase.h"
#include "screen/SceneData.h"
#include "scene/SceneFactory.h"

// Mode of the last first request. A retry leaves it alone, so openVideoAD can still tell how the
// attempt began.
int SceneManager::sVideoADMode = -1;
// Provider used last; starting at -1 makes the first alternating request pick 0.
int SceneManager::sVideoADProvider = -1;
int SceneManager::sChangingSceneID = -1;
// Raised by changeScene(int*, int) and lowered by changeScene(int), also when the target could not
// be created. While it is set, pause and resume do not reach the scene.
bool SceneManager::sIsChangingScene = false;

namespace {
SceneManager* sInstance = nullptr;
// When null, createScene falls back to SceneFactory::create.
SceneManager::SceneCreator sCreator = nullptr;

bool validID(int id) {
    return id >= 0 && id < SceneManager::SCENE_COUNT;
}
}  // namespace

// Affects only scenes not created yet, because existing objects in mScenes are reused.
void SceneManager::setSceneCreator(SceneCreator creator) {
    sCreator = creator;
}

SceneManager* SceneManager::getInstance() {
    return sInstance;
}

// Leaves the scene creator and the instance pointer as they are.
void SceneManager::resetRunStatics() {
    SceneData::reset();
    SceneBase::resetStatics();
    GameBaseData::sLANGUAGE = 1;
    sVideoADMode = -1;
    sVideoADProvider = -1;
    sChangingSceneID = -1;
    sIsChangingScene = false;
}

SceneManager::SceneManager() {
    sInstance = this;
}

SceneManager::~SceneManager() {
    // Unloading comes first, while the scene object and its layer both still exist.
    if (SceneBase* current = getCurrentScene()) current->unloadResources();
    if (mLayer != nullptr) {
        // The layer outlives the scenes inside the engine's tree: it must not reach them.
        mLayer->clearScene();
        mLayer->setSpriteCallback(nullptr);
        mLayer->unscheduleUpdate();
        mLayer->removeFromParentAndCleanup(true);
        mLayer = nullptr;
    }
    // Deleted only after the layer was cut off from them above.
    for (SceneBase*& s : mScenes) {
        delete s;
        s = nullptr;
    }
    if (mRootScene != nullptr) {
        // Balances the retain in initScenes.
        mRootScene->release();
        mRootScene = nullptr;
    }
    // A newer manager may have taken over the instance pointer; then its message handler must stay
    // installed.
    if (sInstance == this) {
        GameUtil::setMessageHandler(nullptr);
        sInstance = nullptr;
    }
    sChangingSceneID = -1;
    sIsChangingScene = false;
}

void SceneManager::initScenes() {
    // The handler captures this, so it must not outlive the manager; the destructor removes it.
    GameUtil::setMessageHandler([this](int channel, const int* values, int count, const void* text) {
        callback(channel, const_cast<int*>(values), count, const_cast<void*>(text));
    });
    GameUtil::setRandomSeed();

    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView();
    const eng::Size view = director->getWinSizeInPixels();
    // Must precede the root scene's setup, which reads its position and scale from SceneData.
    SceneData::fitScreen(view.width, view.height);

    mRootScene = eng::Scene::create();
    // The manager keeps its own reference, so the root stays valid independently of the director.
    mRootScene->retain();
    mRootScene->setAnchorPoint(eng::Vec2(0.f, 0.f));
    mRootScene->setPosition(SceneData::SCENE_X, SceneData::SCENE_Y);
    mRootScene->setScaleX(SceneData::CAMERA_SCALE_X);
    mRootScene->setScaleY(SceneData::CAMERA_SCALE_Y);
    SceneFactory::loadCommonSheet();
    SceneBase::initStaticDatas();

    director->runWithScene(mRootScene);
    director->setAnimationInterval(SceneData::FRAME_DURATION);

    // No layer exists yet, so the first scene skips the teardown step of a normal switch.
    createScene(SCENE_LOGO, nullptr, 0);
    changeScene(SCENE_LOGO);
}

// Makes the scene for id current, constructing it only on first use. When construction fails,
// mCurrentID keeps its old value.
void SceneManager::createScene(int id, int* data, int count) {
    if (!validID(id)) return;
    const bool existed = mScenes[id] != nullptr;
    if (!existed) {
        // Saved files are read before the scene is constructed; the world map then takes the
        // profile over through loadGameData once it exists.
        if (id == SCENE_LOGO) loadOptionData();
        if (id == SCENE_WORLDMAP) {
            loadGameDataFile();
            loadFriendListFile();
        }
        SceneBase* scene = sCreator != nullptr ? sCreator(id) : SceneFactory::create(id);
        if (scene == nullptr) return;
        mScenes[id] = scene;
        scene->setCallbackSceneManager(this);
        if (id == SCENE_WORLDMAP) scene->loadGameData();
    }
    SceneBase* scene = mScenes[id];
    // Returning to an existing scene saves the game; a newly built one does so only from
    // SCENE_FIELD upward.
    if (existed || id >= SCENE_FIELD) scene->saveGameData(true);
    scene->setSceneData(data, count);
    mCurrentID = id;
}

// data[0] is the target id and the rest are its parameters. The scene receives the whole array, so
// its parameters start at index 1.
void SceneManager::changeScene(int* data, int count) {
    if (data == nullptr || count <= 0) return;
    const int target = data[0];
    // An unknown target would leave the screen without a scene; keep the current one.
    if (!validID(target)) return;
    // Set only after the checks, so a rejected request cannot leave the flag raised.
    sIsChangingScene = true;
    hostCall(HostChannels::LOADING_ON, nullptr, 0, nullptr);
    // Must run before createScene, which overwrites mCurrentID with the target.
    removeRsrcs(mCurrentID);
    createScene(target, data, count);
    changeScene(target);
}

void SceneManager::changeScene(int id) {
    sChangingSceneID = id;
    SceneBase* scene = getScene(id);
    // Reached when the creator returned null; both markers are reset so that later pause and
    // resume calls are not held back by them.
    if (scene == nullptr) {
        sChangingSceneID = -1;
        sIsChangingScene = false;
        return;
    }
    // Sprite frames are loaded before init, which builds the scene's nodes.
    scene->laodSpriteFrames();
    scene->init(mRootScene);
    BaseLayer* layer = scene->getLayer();
    if (id != SCENE_LOGO) SceneFactory::reorderSharedNodes(mRootScene);
    SceneData::FRAME = 0;
    if (layer != nullptr) layer->setScheduleUpdate(mRootScene, scene);
    // Published last: during a switch mLayer stays null while init runs, so a system pause finds
    // no half-built layer.
    mLayer = layer;
    sChangingSceneID = -1;
    sIsChangingScene = false;
}

// Takes the scene off the screen but keeps its object for reuse. Does nothing if no layer is
// active.
void SceneManager::removeRsrcs(int id) {
    SceneBase* scene = getScene(id);
    if (mLayer == nullptr || scene == nullptr) return;
    BaseLayer* layer = mLayer;
    mLayer = nullptr;
    // Updates stop before unloading, so no frame step runs on a scene whose resources are gone.
    layer->unscheduleUpdate();
    scene->unloadResources();
    SceneFactory::forgetSceneSprites();
    layer->removeFromParentAndCleanup(true);
    // Only textures without users are released, so the layer's nodes have to be removed first.
    SceneFactory::releaseUnusedTextures();
}

bool SceneManager::checkCurrentScene() const {
    return getScene(mCurrentID) != nullptr;
}

// Returns null both for an id out of range and for a scene not created yet.
SceneBase* SceneManager::getScene(int id) const {
    return validID(id) ? mScenes[id] : nullptr;
}

// The layer is paused even during a switch, but the scene is skipped then because it may be partly
// torn down or not initialised.
void SceneManager::pause() {
    if (mLayer != nullptr) mLayer->setSystemPause(true);
    if (!sIsChangingScene && checkCurrentScene()) getCurrentScene()->pause();
}

void SceneManager::resume() {
    if (mLayer != nullptr) mLayer->setSystemPause(false);
    if (!sIsChangingScene && checkCurrentScene()) getCurrentScene()->resume();
}

// Saves nothing itself; it only ends the director.
void SceneManager::closeGame() {
    eng::Director::getInstance()->end();
}

void SceneManager::loadGameDataFile() {
    // The guard prevents a save that is already loaded from being read again.
    if (!IOUtilBinary::isLoadData()) IOUtilBinary::loadDataFile("game.sav");
}

namespace {
// A save file of the writable directory, or its last good copy when it is missing or damaged.
template <typename Use>
void withSaveFile(const char* name, bool (*good)(const char*, int), Use use) {
    std::vector<char> bytes;
    IOUtilBinary::loadSaveFile(name, good, bytes);
    // Empty means no usable copy was found, so use is not called. The size limit keeps the cast to
    // int exact, and the bytes live only until use returns.
    if (!bytes.empty() && bytes.size() <= static_cast<size_t>(INT_MAX))
        use(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
}
}  // namespace

void SceneManager::loadOptionData() {
    withSaveFile(OptionDatas::SAVE_FILE, &OptionDatas::chkSaveData, [](const uint8_t* bytes, int size) {
        if (GameUtil::mOption != nullptr)
            GameUtil::mOption->setLoadData(reinterpret_cast<const char*>(bytes), size);
    });
}

void SceneManager::loadFriendListFile() {
    withSaveFile(GameData::INVITE_FILE, &GameData::chkFriendInviteList_file,
                 [](const uint8_t* bytes, int size) { SceneBase::setFriendInviteList_file(bytes, size); });
}

// ---------------------------------------------------------------- host results

#define FORWARD(call)                                  \
    do {                                               \
        if (SceneBase* s = getCurrentScene()) s->call; \
    } while (0)

// This and the following forwarders deliver to the scene current when the result arrives, which
// need not be the one that asked. Without a current scene the result is dropped.
void SceneManager::golfFriend_chk(int r, const char* t) {
    FORWARD(golfFriend_chk(r, t));
}
void SceneManager::golfFriend_login(int r, const char* t) {
    FORWARD(golfFriend_login(r, t));
}
void SceneManager::golfFriend_logout(int r, const char* t) {
    FORWARD(golfFriend_logout(r, t));
}
void SceneManager::golfFriend_myProfile(int r, const char* t) {
    FORWARD(golfFriend_myProfile(r, t));
}
void SceneManager::golfFriend_friendProfile(int r, const char* t) {
    FORWARD(golfFriend_friendProfile(r, t));
}
void SceneManager::golfFriend_friendListAll(int r, const char* t) {
    FORWARD(golfFriend_friendListAll(r, t));
}
void SceneManager::golfFriend_friendListApp(int r, const char* t) {
    FORWARD(golfFriend_friendListApp(r, t));
}
void SceneManager::golfFriend_friendListNoApp(int r, const char* t) {
    FORWARD(golfFriend_friendListNoApp(r, t));
}
void SceneManager::golfFriend_rsltMssg(int r, const char* t) {
    FORWARD(golfFriend_rsltMssg(r, t));
}
void SceneManager::sso_AuthLogin(int64_t f, int64_t a, const char* token, int result, bool newUser) {
    FORWARD(sso_AuthLogin(f, a, token, result, newUser));
}
void SceneManager::rsltServerState(int state, const char* m, const char* u) {
    FORWARD(rsltServerState(state, m, u));
}
void SceneManager::setNotice(const char* t) {
    FORWARD(setNotice(t));
}
void SceneManager::loadedFullAd() {
    FORWARD(loadedFullAd());
}
void SceneManager::stopLoadingDone() {
    FORWARD(stopLoadingDone());
}

#undef FORWARD

// ---------------------------------------------------------------- video ads

void SceneManager::showVideoAD(int mode, bool retry) {
    if (!retry) sVideoADMode = mode;
    int provider;
    if (mode == -2) {
        // Assuming both bounds are possible draws, 0..499 selects provider 0 and 500 upward
        // provider 1.
        provider = GameUtil::getRandomInt(0, 1000) > 499 ? 1 : 0;
    } else if (mode == -1) {
        provider = sVideoADProvider + 1;
        // Wraps the alternation: from -1 the picks run 0, 1, then 2 becomes 0 again.
        if (provider != 0 && provider != 1) provider = 0;
    } else {
        provider = mode == 1 ? 1 : 0;
    }
    sVideoADProvider = provider;
    // Only a first request enters "requested"; the retry stays in "retrying" so that a second
    // failure ends the attempt instead of retrying for as long as the host fails.
    if (!retry) SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_REQUESTED);
    HostCall call;
    if (HostChannels::describeVideoAD(provider, call))
        if (HostBridge* bridge = HostBridge::getInstance()) bridge->callHost(call);
}

// Advances the ad state on the host's open report: a first failure retries once, a second one ends
// the attempt. Reports in other states are ignored.
void SceneManager::openVideoAD(bool opened) {
    switch (SceneBase::mStateVideoAD) {
        case SceneBase::VIDEO_AD_REQUESTED:
            if (opened) {
                SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_PLAYING);
            } else {
                SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_RETRYING);
                // A random request retries in alternating mode and so reaches the other provider:
                // after 1 comes 0, after 0 comes 1. A fixed mode repeats its provider.
                showVideoAD(sVideoADMode == -2 ? -1 : sVideoADMode, true);
            }
            break;
        case SceneBase::VIDEO_AD_RETRYING:
            if (opened) {
                SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_PLAYING);
            } else {
                SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_FAILED);
                if (sVideoADMode == -1) {
                    // Steps back so the next alternating request starts with the provider just
                    // retried. Example: 0 fails, 1 fails, the value returns to 0, and the next
                    // request picks 1.
                    sVideoADProvider -= 1;
                    if (sVideoADProvider < 0) sVideoADProvider = 1;
                }
            }
            break;
        case SceneBase::VIDEO_AD_PLAYING:
            if (!opened) SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_FAILED);
            break;
        default:
            break;
    }
}

// Only records the result in the shared ad state, whatever state came before.
void SceneManager::doneVideoAD() {
    SceneBase::setStateVideoAD(SceneBase::VIDEO_AD_REWARDED);
}

// ---------------------------------------------------------------- message channel

void SceneManager::callback(int channel, int* values, int count, void* text) {
    switch (channel) {
        case HostChannels::CHANGE_SCENE:
            // The switch completes inside this call, so the sending scene may already be unloaded
            // when its send returns.
            changeScene(values, count);
            return;
        case HostChannels::VIDEO_AD:
            if (values != nullptr && count >= 1) showVideoAD(values[0], false);
            return;
        default:
            hostCall(channel, values, count, text);
            break;
    }
    // These two requests are also answered at once with an empty text, the profile with error
    // value 1 and the full list with 0.
    if (channel == HostChannels::GF_FRIEND_PROFILE)
        golfFriend_friendProfile(1, "");
    else if (channel == HostChannels::GF_FRIEND_LIST_ALL)
        golfFriend_friendListAll(0, "");
}

void SceneManager::hostCall(int channel, int* values, int count, void* text) {
    HostBridge* bridge = HostBridge::getInstance();
    if (bridge == nullptr) return;  // nothing receives it: not worth describing
    HostCall own;
    // callHost may lead back into this method. The nested call then fills its own local HostCall
    // instead of overwriting the shared one the outer call is still using.
    HostCall& call = mHostCallBusy ? own : mHostCall;
    bool ok;
    // On this channel text points to a GAT_DATA_ record; on the others it is read as a C string.
    if (channel == HostChannels::GAT_EVENT) {
        const GAT_DATA_* gat = static_cast<const GAT_DATA_*>(text);
        ok = gat != nullptr &&
             HostChannels::describeAnalytics(gat->category.getChars(), gat->action.getChars(),
                                             gat->label.getChars(), gat->value, call);
    } else {
        ok = HostChannels::describe(channel, values, count, static_cast<const char*>(text), call);
    }
    // A message that could not be described is not sent.
    if (!ok) return;
    const bool outer = !mHostCallBusy;
    mHostCallBusy = true;
    bridge->callHost(call);
    // Only the outermost call clears the flag; a nested one must leave it set for its caller.
    if (outer) mHostCallBusy = false;
}

void SceneManager::reloadSpriteDatas() {
    SceneFactory::reloadSpriteDatas();
}
