/*
 * Ties the life of one game run to the layers below it. The constructor installs the hooks and
 * bindings those layers use, applicationDidFinishLaunching() then creates the scene manager, and
 * the destructor takes both down again. Platform events and service results pass through here to
 * the scene manager and are dropped while there is none. Phone and version info go into static
 * values instead, so they can be set before launch.
 */
#include "app/GameApp.h"

#include "app/EngineFileAccess.h"
#include "core/FileAccess.h"
#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"
#include "engine/audio/AudioEngine.h"
#include "front/BasePopup.h"
#include "front/GetItemPopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "scene/SceneBase.h"
#include "scene/SceneFactory.h"
#include "scene/SceneManager.h"
#include "scene/ScenePopups.h"
#include "screen/TouchQueue.h"
#include "sprite/SpriteManager.h"

namespace {
// Set by the constructor and not created on demand, so getInstance() can return null.
GameApp* sApp = nullptr;
// Never reduced: creating, destroying and creating an app again gives 2.
int sCreated = 0;
}  // namespace

int GameApp::getCreatedCount() {
    return sCreated;
}

GameApp* GameApp::getInstance() {
    return sApp;
}

GameApp::GameApp() {
    sApp = this;
    ++sCreated;
    // Binds the address rather than the value, so a language stored later by setPhoneInfo() needs
    // no new binding.
    TextTables::bindLanguage(&GameBaseData::sLANGUAGE);
    FileAccess::install(&EngineFileAccess::shared());
    OptionDatas::getInstance();  // the options and sound object, GameUtil::mOption
    // Purchases and training in the data layer report their analytics through channel 30.
    GameData::setAnalyticsHook([](const char* category, const char* action, const char* label, int value) {
        // One shared object carries each event, and the message holds its address, so the next
        // event overwrites the values of the one before.
        GameBaseData::sGATData.set(category, action, label, value);
        GameUtil::setHandlerMessage(30, nullptr, 0, &GameBaseData::sGATData);
    });
    installScenePopups();
}

// The scene layer reaches the shared popups (which stand above it) through these entries.
void GameApp::installScenePopups() {
    ScenePopups popups;
    popups.create = [](eng::Node* parent) { PopupManager::createPopups(parent); };
    popups.doAction = [](PopupOwner* owner) { PopupManager::doActionPopups(owner); };
    popups.onTouch = [](TOUCH_DATA& touch) { return PopupManager::onTouchPopups(touch); };
    popups.open = [](int kind, PopupOwner* owner, const char* text) {
        // The popup pointer is read at call time, not at installation. The hooks can therefore be
        // installed before createPopups() has run, and a request made while no popup exists does
        // nothing.
        if (PopupManager::mPopup != nullptr) PopupManager::mPopup->openPopup(kind, owner, text);
    };
    popups.openGetItem = [](PopupOwner* owner) {
        if (PopupManager::mPopGetItem != nullptr) PopupManager::mPopGetItem->openPopup(owner);
    };
    popups.setGetItemData = [](GameData* data) {
        if (PopupManager::mPopGetItem != nullptr) PopupManager::mPopGetItem->setGameData(data);
    };
    popups.refreshVideoADs = [] { BasePopup::setVideoADs(); };
    ScenePopups::install(&popups);
}

GameApp::~GameApp() {
    // The scene manager goes first, while file access, texts and popup hooks are still installed
    // for whatever its teardown uses.
    delete mSceneManager;
    // From here on, results forwarded during the rest of the teardown are dropped instead of
    // reaching the deleted manager.
    mSceneManager = nullptr;
    // The run's shared popups and sprite lists go with it: a later run in this process (tests,
    // the JVM host) starts clean.
    PopupManager::destroyPopups();
    SpriteManager::clearDatas();
    SceneBase::releaseStaticDatas();
    GameData::setAnalyticsHook(nullptr);
    FileAccess::install(nullptr);
    TextTables::bindLanguage(nullptr);
    ScenePopups::install(nullptr);
    // If another GameApp has registered itself in the meantime, its pointer stays.
    if (sApp == this) sApp = nullptr;
}

bool GameApp::applicationDidFinishLaunching() {
    // A repeated launch call keeps the existing manager and its scenes.
    if (mSceneManager != nullptr) return true;
    // Stored before initScenes() runs, so code called from there can already reach the manager
    // through the app.
    mSceneManager = new SceneManager();
    mSceneManager->initScenes();
    return true;
}

// Audio is paused even when there is no scene manager yet; applicationWillEnterForeground()
// mirrors both steps.
void GameApp::applicationDidEnterBackground() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->pauseAllEffects();
    if (mSceneManager != nullptr) mSceneManager->pause();
}

void GameApp::applicationWillEnterForeground() {
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->resumeAllEffects();
    if (mSceneManager != nullptr) mSceneManager->resume();
}

void GameApp::reloadSpriteDatas() {
    SceneFactory::reloadSpriteDatas();
}

void GameApp::setPhoneInfo(const char* email, const char* nation, const char* lang) {
    SceneBase::EMAIL.setString(email);
    SceneBase::NATION.setString(nation);
    SceneBase::LANG.setString(lang);
    // The code is kept as text above and also turned into the number that the text tables are
    // bound to.
    GameBaseData::sLANGUAGE = GameBaseData::languageFromCode(lang);
}

void GameApp::setGameVersion(const char* verDate, const char* verCode, bool log, bool testMode) {
    SceneBase::GAME_VER_DATE.setString(verDate);
    SceneBase::GAME_VER_CODE.addString(verCode);
    SceneBase::DEBUG_MODE = 0;
    GameUtil::mIsLOG = false;
    if (log || testMode) {
        // Test mode wins over plain logging: log alone gives 1, testMode with or without log gives
        // 2, and neither leaves 0. Both modes switch logging on.
        SceneBase::DEBUG_MODE = testMode ? 2 : 1;
        GameUtil::mIsLOG = true;
    }
}

void GameApp::gameCloseCallback() {
    if (mSceneManager != nullptr) mSceneManager->closeGame();
}

// The argument is pasted behind the manager pointer as a method call. The do/while makes it one
// statement that ends with a semicolon. Nothing is queued, so a result that arrives before launch
// is lost.
#define FORWARD(call)                                      \
    do {                                                   \
        if (mSceneManager != nullptr) mSceneManager->call; \
    } while (0)

void GameApp::golfFriend_chk(int r, const char* d) {
    FORWARD(golfFriend_chk(r, d));
}
void GameApp::golfFriend_login(int r, const char* d) {
    FORWARD(golfFriend_login(r, d));
}
void GameApp::golfFriend_logout(int r, const char* d) {
    FORWARD(golfFriend_logout(r, d));
}
void GameApp::golfFriend_myProfile(int r, const char* j) {
    FORWARD(golfFriend_myProfile(r, j));
}
void GameApp::golfFriend_friendProfile(int r, const char* j) {
    FORWARD(golfFriend_friendProfile(r, j));
}
void GameApp::golfFriend_friendListAll(int r, const char* j) {
    FORWARD(golfFriend_friendListAll(r, j));
}
void GameApp::golfFriend_friendListApp(int r, const char* j) {
    FORWARD(golfFriend_friendListApp(r, j));
}
void GameApp::golfFriend_friendListNoApp(int r, const char* j) {
    FORWARD(golfFriend_friendListNoApp(r, j));
}
void GameApp::golfFriend_rsltMssg(int r, const char* d) {
    FORWARD(golfFriend_rsltMssg(r, d));
}
// Both ids stay 64 bits wide on the way through, so large user numbers are not cut.
void GameApp::sso_AuthLogin(int64_t f, int64_t a, const char* token, int result, bool newUser) {
    FORWARD(sso_AuthLogin(f, a, token, result, newUser));
}
void GameApp::rsltServerState(int state, const char* m, const char* u) {
    FORWARD(rsltServerState(state, m, u));
}
// Needs the scene manager, unlike the version and phone setters, so a notice sent before launch is
// not kept.
void GameApp::setNotice(const char* notice) {
    FORWARD(setNotice(notice));
}
void GameApp::loadedFullAd() {
    FORWARD(loadedFullAd());
}
void GameApp::openVideoAD(bool opened) {
    FORWARD(openVideoAD(opened));
}
void GameApp::doneVideoAD() {
    FORWARD(doneVideoAD());
}

#undef FORWARD
