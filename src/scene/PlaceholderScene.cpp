#include "scene/PlaceholderScene.h"

#include "data/GameData.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "scene/ScenePopups.h"

namespace {
const char* const kFont = "fonts/GodoB.ttf";
const int kColors[SceneManager::SCENE_COUNT] = {static_cast<int>(0xFF102A43u), static_cast<int>(0xFF1E5A32u),
                                                static_cast<int>(0xFF2F6B2Fu), static_cast<int>(0xFF2F4F6Bu),
                                                static_cast<int>(0xFF5A3A2Fu)};
}  // namespace

PlaceholderScene::PlaceholderScene(int id) {
    mSceneID = id;
    for (int& v : mEntry) v = -1;
}

const char* PlaceholderScene::nameOf(int id) {
    switch (id) {
        case SceneManager::SCENE_LOGO:
            return "Title";
        case SceneManager::SCENE_WORLDMAP:
            return "World map";
        case SceneManager::SCENE_FIELD:
            return "Round";
        case SceneManager::SCENE_TUTORIAL:
            return "Tutorial";
        case SceneManager::SCENE_FIELD_AI:
            return "Match";
        default:
            return "";
    }
}

int PlaceholderScene::nextOf(int id) {
    switch (id) {
        case SceneManager::SCENE_LOGO:
            return SceneManager::SCENE_WORLDMAP;
        case SceneManager::SCENE_WORLDMAP:
            return SceneManager::SCENE_FIELD;
        default:
            return SceneManager::SCENE_WORLDMAP;
    }
}

void PlaceholderScene::setSceneData(int* data, int count) {
    mEntryCount = 0;
    for (int& v : mEntry) v = -1;
    for (int i = 0; data != nullptr && i < count && i < SCENE_CHANGE_SIZE; ++i)
        mEntry[mEntryCount++] = data[i];
}

void PlaceholderScene::init(eng::Scene* scene) {
    const int id = mSceneID;
    initData();
    mSceneID = id;
    createBaseLayer(scene, kColors[id >= 0 && id < SceneManager::SCENE_COUNT ? id : 0]);
    loadResources();
    // The title builds the shared popups for the whole run (they also load the golfer and caddie
    // sheets every later scene draws from), so the stand-in does it too.
    if (id == SceneManager::SCENE_LOGO && scene != nullptr &&
        eng::FileUtils::getInstance()->isFileExist("popup.plist") && ScenePopups::get().create != nullptr)
        ScenePopups::get().create(scene);
    if (mLayer != nullptr) {
        // A lighter panel marks the place to tap, visible even without the font.
        if (eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(255, 255, 255, 48), 360.f, 120.f)) {
            panel->setPosition(SceneData::CAMERA_W / 2.f - 180.f, SceneData::CAMERA_H / 2.f - 60.f);
            mLayer->addChild(panel);
        }
    }
    if (mLayer != nullptr && eng::FileUtils::getInstance()->isFileExist(kFont)) {
        std::string text = std::string(nameOf(id)) + " (placeholder)\ntap to continue";
        if (eng::Label* label =
                eng::Label::createWithTTF(text, kFont, 32.f, eng::Size::ZERO, eng::TextHAlignment::CENTER)) {
            label->setPosition(SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f);
            mLayer->addChild(label);
        }
    }
    setState(STATE_SHOW);
}

void PlaceholderScene::actionScene() {
    SceneBase::actionScene();
    chkActionScene();
}

void PlaceholderScene::touchUp(TOUCH_DATA&) {
    if (isChangeScene() || isState(STATE_CHANGE_SCENE)) return;
    // The tutorial's stand-in gives what finishing the tutorial gives the player's profile: the
    // first mission of the first course opens (without it the world map has nothing to play).
    if (mSceneID == SceneManager::SCENE_TUTORIAL && sGameData != nullptr &&
        sGameData->getMissionState(0, 0) == 0) {
        sGameData->setMissionState(0, 0, 1);
        sGameData->addClearTutorial(GameData::TUTORIAL_BIT_ROUND);
    }
    requestChangeScene(nextOf(mSceneID));
}

void PlaceholderScene::applyKeyUp(int key) {
    // Back on the title closes the game without saving; elsewhere it returns to the world map.
    if (key != 0) return;
    if (mSceneID == SceneManager::SCENE_LOGO)
        closeGame(false);
    else if (mSceneID != SceneManager::SCENE_WORLDMAP)
        requestChangeScene(SceneManager::SCENE_WORLDMAP);
    else
        closeGame(true);
}

bool PlaceholderScene::saveGameData(bool upload) {
    // The title holds no loaded profile: saving there would overwrite the player's file.
    if (mSceneID == SceneManager::SCENE_LOGO) return false;
    return SceneBase::saveGameData(upload);
}
