/*
 * Stands in for a game scene in the tests: it notes the calls it receives in one shared log and
 * then, for most of them, runs the real SceneBase code. SceneManager obtains it through create(),
 * init() builds the root layer and hangs a Probe on it, and the probe writes its visits and its
 * destruction to the same log. The log is static and outlives the scenes, so a test that reads it
 * must clear it first.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "scene/BaseLayer.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"

// A scene that writes every call the scene manager and the root layer make into one shared log,
// as "<id>:<call>". It enters state 1 like a real scene and counts the touches it is handed.
class RecordingScene : public SceneBase {
  public:
    static std::vector<std::string>& log() {
        // Built on first use and shared by the test sources that include this header.
        static std::vector<std::string> entries;
        return entries;
    }
    static SceneBase* create(int id) { return new RecordingScene(id); }

    explicit RecordingScene(int id) { mSceneID = id; }
    void setMusic(int id) { mBGMID = id; }

    void record(const std::string& what) { log().push_back(std::to_string(mSceneID) + ":" + what); }

    // A node on the root layer that reports its visits and its destruction.
    class Probe : public eng::Node {
      public:
        explicit Probe(RecordingScene* owner) : mOwner(owner) {}
        ~Probe() override { log().push_back(std::to_string(mId) + ":probe-dtor"); }
        void visit() override {
            log().push_back(std::to_string(mId) + ":probe-visit");
            eng::Node::visit();
        }
        // A copy of the scene ID, so the destructor can log without touching mOwner.
        int mId = -1;
        RecordingScene* mOwner;
    };

    void setSceneData(int* data, int count) override {
        // Null data or a count of zero or less logs -1; {7, 8} with count 2 logs 7.
        record("setSceneData:" + std::to_string(count > 0 && data ? data[0] : -1));
        entry.assign(data, data + (data ? count : 0));
    }
    void laodSpriteFrames() override { record("laodSpriteFrames"); }
    void init(eng::Scene* scene) override {
        record("init");
        // Kept across initData() so later log lines carry the right prefix even if that call
        // resets mSceneID.
        const int id = mSceneID;
        initData();
        mSceneID = id;
        createBaseLayer(scene, 0);
        loadResources();
        auto* probe = new Probe(this);
        probe->mId = id;
        probe->autorelease();
        mLayer->addChild(probe);
        setState(1);
        if (pauseDuringInit && SceneManager::getInstance() != nullptr) SceneManager::getInstance()->pause();
    }
    void unloadResources() override {
        record("unloadResources");
        SceneBase::unloadResources();
    }
    bool saveGameData(bool upload) override {
        record(std::string("saveGameData:") + (upload ? "true" : "false"));
        lastSave = SceneBase::saveGameData(upload);
        return lastSave;
    }
    bool loadGameData() override {
        record("loadGameData");
        return SceneBase::loadGameData();
    }
    void pause() override {
        record("pause");
        SceneBase::pause();
    }
    void resume() override {
        record("resume");
        SceneBase::resume();
    }
    void actionScene() override {
        SceneBase::actionScene();
        chkActionScene();
    }
    void callback_update(eng::Node* node, float duration, int flag) override {
        // Read before the base call, which may carry out the switch and change the answer.
        const bool switching = isChangeScene();
        if (switching) record("switch-begin");
        SceneBase::callback_update(node, duration, flag);
        if (switching) record("switch-end");
    }
    void touchDown(TOUCH_DATA& t) override {
        ++touchDowns;
        lastX = t.x;
        lastY = t.y;
    }
    void touchUp(TOUCH_DATA&) override { ++touchUps; }

    std::vector<int> entry;
    bool lastSave = false;
    bool pauseDuringInit = false;
    int touchDowns = 0;
    int touchUps = 0;
    float lastX = -1.f, lastY = -1.f;
};
