/*
 * Builds the scenes by id and forwards the shared popup and sprite upkeep, so the concrete scene,
 * popup and sprite headers are needed here and not by the callers.
 */
#include "scene/SceneFactory.h"

#include "engine/base/FileUtils.h"
#include "field/SceneField.h"
#include "field/modes/SceneFieldAI_RT.h"
#include "field/modes/SceneFieldTutorial.h"
#include "front/PopupManager.h"
#include "front/title/SceneLogo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteManager.h"

// Each call makes a new object and hands the bare pointer to the caller. An id without a case
// gives null, which the caller has to check.
SceneBase* SceneFactory::create(int id) {
    switch (id) {
        case SceneManager::SCENE_LOGO:
            return new SceneLogo();
        case SceneManager::SCENE_WORLDMAP:
            return new SceneWorldMap();
        case SceneManager::SCENE_TUTORIAL:
            return new SceneFieldTutorial();
        case SceneManager::SCENE_FIELD_AI:
            return new SceneFieldAI_RT();
        case SceneManager::SCENE_FIELD:
            return new SceneField();
        default:
            return nullptr;
    }
}

void SceneFactory::loadCommonSheet() {
    // A missing comm.plist is passed over without an error.
    if (eng::FileUtils::getInstance()->isFileExist("comm.plist")) SpriteManager::createSpriteFrame("comm");
}

void SceneFactory::reorderSharedNodes(eng::Scene* root) {
    PopupManager::reorderPopups(root);
    // Runs after the popups, so the loading sprite's place is settled last.
    SpriteManager::reorderLoadingSprite(root);
}

void SceneFactory::forgetSceneSprites() {
    SpriteManager::clearDatas();
}

void SceneFactory::releaseUnusedTextures() {
    SpriteManager::chkTextureDatas();
}

void SceneFactory::reloadSpriteDatas() {
    SpriteManager::reloadSpriteDatas();
}
