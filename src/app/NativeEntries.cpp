/*
 * Forwards host events to the running GameApp and drives the engine's start, frames and shutdown.
 * nativeInit creates the app on its first call and restores GL resources on later ones;
 * nativeShutdown deletes it. The callbacks in between look the app up again on every call and do
 * nothing while there is none, whereas phone info and game version go to static GameApp functions
 * and need no app. Null texts are turned into "" before they reach the app.
 */
#include "app/NativeEntries.h"

#include "app/GameApp.h"
#include "core/GameUtil.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextureCache.h"

namespace {

// Keeps null away from the GameApp functions, so they can treat their texts as valid C strings.
const char* orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// Looked up at each use instead of being cached, because nativeShutdown deletes the object and a
// kept pointer would dangle.
GameApp* app() {
    return GameApp::getInstance();
}

// Counts only the context re-creations handled in nativeInit, not the first launch.
int sReloads = 0;

}  // namespace

bool NativeEntries::nativeInit(int width, int height) {
    eng::Director* director = eng::Director::getInstance();
    // Both conditions matter. With a view but no app the code goes on to launch a new app; with an
    // app but no view it reaches the check further down and returns without reloading or
    // launching.
    if (director->hasOpenGLView() && app() != nullptr) {
        // The context was lost and re-created: everything GL-side is gone, the game state is not.
        if (eng::Renderer* renderer = director->getRenderer()) renderer->invalidateStateCache();
        eng::GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        GameApp::reloadSpriteDatas();
        eng::TextureCache::getInstance()->reloadAllTextures();
        eng::Label::reloadAllTrueTypeLabels();
        if (GameUtil::mIsLOG) ENG_LOG("event_come_to_foreground");
        director->setGLDefaultValues();
        // Counted after all reload steps have run. The false result tells the caller that no
        // launch happened, not that the reload failed.
        ++sReloads;
        return false;
    }
    // Guards against a second GameApp when an app exists but the director has no GL view yet.
    if (app() != nullptr) return false;
    // The size is set before the app is created, so the launch code already finds the real surface
    // size.
    director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The pointer is not stored here: later entries reach the app through GameApp::getInstance,
    // and nativeShutdown deletes it from there. If launching fails the result is false, but the
    // object is not deleted here.
    GameApp* created = new GameApp();
    return created->applicationDidFinishLaunching();
}

int NativeEntries::getContextReloads() {
    return sReloads;
}

void NativeEntries::nativeRender(float dt) {
    if (app() == nullptr) return;
    eng::Director* director = eng::Director::getInstance();
    if (director->isEnded()) return;
    // Zero, negative and NaN steps all fail this comparison and take the overload without a time
    // step.
    if (dt > 0.f)
        director->mainLoop(dt);
    else
        director->mainLoop();
}

void NativeEntries::nativeOnPause() {
    if (app() != nullptr) app()->applicationDidEnterBackground();
}

void NativeEntries::nativeOnResume() {
    if (app() != nullptr) app()->applicationWillEnterForeground();
}

void NativeEntries::nativeShutdown() {
    // Deleting null has no effect, so a shutdown without an app is allowed.
    delete app();
}

void NativeEntries::setPhoneInfo(const char* email, const char* nation, const char* lang) {
    // Calls a static function, so there is no app() check and values sent before the first
    // nativeInit are kept.
    GameApp::setPhoneInfo(orEmpty(email), orEmpty(nation), orEmpty(lang));
}

void NativeEntries::setGameVersion(const char* verDate, const char* verCode, bool log, bool testMode) {
    GameApp::setGameVersion(orEmpty(verDate), orEmpty(verCode), log, testMode);
}

void NativeEntries::gameCloseCallback() {
    if (app() != nullptr) app()->gameCloseCallback();
}

// The result handlers from here on follow one pattern: without an app the event is lost rather
// than queued, the result code passes through unchanged, and a null text becomes "".
void NativeEntries::golfFriendChckRslt(int r, const char* d) {
    if (app() != nullptr) app()->golfFriend_chk(r, orEmpty(d));
}
void NativeEntries::golfFriendLogin(int r, const char* d) {
    if (app() != nullptr) app()->golfFriend_login(r, orEmpty(d));
}
void NativeEntries::golfFriendLogout(int r, const char* d) {
    if (app() != nullptr) app()->golfFriend_logout(r, orEmpty(d));
}
void NativeEntries::golfFriendMyProfile(int r, const char* j) {
    if (app() != nullptr) app()->golfFriend_myProfile(r, orEmpty(j));
}
void NativeEntries::golfFriendFriendProfile(int r, const char* j) {
    if (app() != nullptr) app()->golfFriend_friendProfile(r, orEmpty(j));
}
void NativeEntries::golfFriendFriendListAll(int r, const char* j) {
    if (app() != nullptr) app()->golfFriend_friendListAll(r, orEmpty(j));
}
void NativeEntries::golfFriendFriendListApp(int r, const char* j) {
    if (app() != nullptr) app()->golfFriend_friendListApp(r, orEmpty(j));
}
void NativeEntries::golfFriendFriendListNoApp(int r, const char* j) {
    if (app() != nullptr) app()->golfFriend_friendListNoApp(r, orEmpty(j));
}
void NativeEntries::golfFriendRsltMssg(int r, const char* d) {
    if (app() != nullptr) app()->golfFriend_rsltMssg(r, orEmpty(d));
}
void NativeEntries::ssoAuthLogin(int64_t f, int64_t a, const char* token, int result, bool newUser) {
    if (app() != nullptr) app()->sso_AuthLogin(f, a, orEmpty(token), result, newUser);
}
void NativeEntries::rsltServerState(int state, const char* message, const char* url) {
    if (app() != nullptr) app()->rsltServerState(state, orEmpty(message), orEmpty(url));
}
void NativeEntries::setNotice(const char* notice) {
    if (app() != nullptr) app()->setNotice(orEmpty(notice));
}
void NativeEntries::loadedFullAd() {
    if (app() != nullptr) app()->loadedFullAd();
}
void NativeEntries::openVideoAD(bool opened) {
    if (app() != nullptr) app()->openVideoAD(opened);
}
void NativeEntries::doneVideoAD() {
    if (app() != nullptr) app()->doneVideoAD();
}

void NativeEntries::sendHostMessage(int channel, const int* values, int count, const char* text) {
    if (app() == nullptr) return;
    // The text goes through without orEmpty, so a null stays null for the message handler. A
    // negative count is raised to 0 in setHandlerMessage.
    GameUtil::setHandlerMessage(channel, values, count, text);
}
