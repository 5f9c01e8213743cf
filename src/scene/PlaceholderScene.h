#pragma once

#include "scene/SceneBase.h"

// A stand-in for any scene in shell tests and the debug command that asks for them (the game's
// own factory makes every real scene): shows the scene's name and moves on with a tap (title ->
// world map -> round -> world map). It keeps the save rules of the scenes it stands for: the
// title never saves, the world map loads the profile; leaving the tutorial's stand-in opens the
// first mission as the finished tutorial does.
class PlaceholderScene : public SceneBase {
  public:
    enum : int { STATE_SHOW = 1 };

    explicit PlaceholderScene(int id);
    // A SceneManager::SceneCreator that makes placeholders for every id (tests, development).
    static SceneBase* create(int id) { return new PlaceholderScene(id); }

    static const char* nameOf(int id);
    // Where a tap leads from scene `id`.
    static int nextOf(int id);

    void init(eng::Scene* scene) override;
    void actionScene() override;
    void touchUp(TOUCH_DATA& data) override;
    void applyKeyUp(int key) override;
    bool saveGameData(bool upload) override;
    void setSceneData(int* data, int count) override;

    // The request this scene was entered with (element 0 is its own id).
    const int* getEntryData() const { return mEntry; }
    int getEntryCount() const { return mEntryCount; }

  private:
    int mEntry[SCENE_CHANGE_SIZE];
    int mEntryCount = 0;
};
