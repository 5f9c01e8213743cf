/*
 * Runs named text commands against the live game and returns the answer as a string. run() handles
 * "state" and "placeholders" first, since they work without a scene; the other names go to the
 * scene that currentScene() finds, as a request or a read of the stored profiles. An empty string
 * means that nothing was done or found, while "ok" says only that the call was made, not that a
 * request succeeded.
 */
#include "app/DebugCommands.h"

#include <cstring>

#include "app/GameApp.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "scene/PlaceholderScene.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"

namespace {

// Null until the app has launched, because GameApp creates its scene manager in
// applicationDidFinishLaunching(), not in its constructor.
SceneBase* currentScene() {
    GameApp* app = GameApp::getInstance();
    if (app == nullptr || app->getSceneManager() == nullptr) return nullptr;
    return app->getSceneManager()->getCurrentScene();
}

std::string state() {
    GameApp* app = GameApp::getInstance();
    SceneManager* manager = app != nullptr ? app->getSceneManager() : nullptr;
    // Slot 0 is reported as the own profile; while it is empty, ownUserNo prints as 0.
    const GF_PROFILE_* own = GameData::mGFProfileList[0];
    std::string s;
    s += "apps=" + std::to_string(GameApp::getCreatedCount());
    s += " scene=" + std::to_string(manager != nullptr ? manager->getCurrentSceneID() : -1);
    s += " lang=" + std::to_string(GameBaseData::sLANGUAGE);
    s += " debug=" + std::to_string(SceneBase::DEBUG_MODE);
    s += " log=" + std::to_string(GameUtil::mIsLOG ? 1 : 0);
    s += " fullAd=" + std::to_string(SceneBase::mIsLoadedFullAd ? 1 : 0);
    s += " video=" + std::to_string(SceneBase::mStateVideoAD);
    s += " provider=" + std::to_string(SceneManager::sVideoADProvider);
    s += " gf=" + std::to_string(SceneBase::mGFState);
    s += " ownUserNo=" + std::to_string(own != nullptr ? own->userNo : 0ULL);
    s += " ssoUserNo=" + std::to_string(static_cast<unsigned long long>(GameData::mSSOUserNo));
    s += " newUser=" + std::to_string(GameData::mIsNewUser ? 1 : 0);
    s += " friends=" + std::to_string(GameData::mCntGFFriendList);
    s += " reloads=" + std::to_string(NativeEntries::getContextReloads());
    s += " ended=" + std::to_string(eng::Director::getInstance()->isEnded() ? 1 : 0);
    s += " verCode=" + std::string(SceneBase::GAME_VER_CODE.getChars());
    s += " verDate=" + std::string(SceneBase::GAME_VER_DATE.getChars());
    // Texts are appended without quoting. The notice stands last, so spaces in it cannot disturb
    // the keys before it.
    s += " notice=" + std::string(SceneBase::NOTICE.getChars());
    return s;
}

}  // namespace

std::string DebugCommands::run(const char* op, int a, int b, const char* text) {
    if (op == nullptr) return "";
    if (std::strcmp(op, "state") == 0) return state();
    if (std::strcmp(op, "placeholders") == 0) {
        // Must come before the scene lookup below: it is meant for the time before launch, when
        // that lookup would return "".
        SceneManager::setSceneCreator(&PlaceholderScene::create);
        return "ok";
    }
    SceneBase* scene = currentScene();
    if (scene == nullptr) return "";
    const std::string name = op;
    if (name == "check") {
        scene->golfFriend_do_chk();
    } else if (name == "login") {
        // Only 1 gives true; 0, 2 or -1 all pass false.
        scene->golfFriend_do_login(a == 1);
    } else if (name == "logout") {
        scene->golfFriend_do_logout();
    } else if (name == "myProfile") {
        scene->golfFriend_do_myProfile();
    } else if (name == "friendProfile") {
        scene->golfFriend_do_friendProfile(a);
    } else if (name == "friendListAll") {
        scene->golfFriend_do_friendListAll();
    } else if (name == "friendListApp") {
        scene->golfFriend_do_friendListApp();
    } else if (name == "friendListNoApp") {
        scene->golfFriend_do_friendListNoApp();
    } else if (name == "friendMessage") {
        scene->golfFriend_do_mssg(a, b);
    } else if (name == "nickName") {
        // The range is tested before the slot is read. With a count of 3, a may be 0 to 2, and an
        // empty slot inside that range also returns "".
        if (a < 0 || a >= GameData::mCntGFFriendList || GameData::mGFProfileList[a] == nullptr) return "";
        return GameData::mGFProfileList[a]->nickName.getChars();
    } else if (name == "gatMission") {
        scene->sendGATEvent_mission(a, b, text);
    } else if (name == "gatTrophy") {
        scene->sendGATEvent_trophyround(a, text);
    } else {
        return "";
    }
    return "ok";
}
