/*
 * Drives a headless game frame by frame and checks what a scene switch does, mostly by comparing
 * the shared static log of RecordingScene with the expected entries. A scene writes entries of the
 * form "id:event", and tests push a "--" marker so that start-up entries can be cut off before
 * comparing. A switch is asked for through the current scene and runs within a following step, so
 * assertions about its result come after that step. Other tests use a bare SceneManager or a
 * replaced host bridge to check calls that arrive without a scene or inside one another. The last
 * test uses placeholder scenes instead and reads the renderer's records.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingScene.h"
#include "data/GameData.h"
#include "engine/render/NullRenderer.h"
#include "scene/HostBridge.h"
#include "scene/HostChannels.h"
#include "scene/PlaceholderScene.h"
#include "screen/SceneData.h"
#include "support/HeadlessGame.h"

namespace {

using Log = std::vector<std::string>;

// Both the log and the scene creator are static, so this fixture has to set them up and undo them
// around each test.
class SceneManagerTest : public ::testing::Test {
  protected:
    // Runs before the test body makes its HeadlessGame, whose constructor already creates scene 0
    // through the installed creator.
    void SetUp() override {
        RecordingScene::log().clear();
        SceneManager::setSceneCreator(&RecordingScene::create);
    }
    void TearDown() override { SceneManager::setSceneCreator(nullptr); }

    // The cast is unchecked and holds only while the creator makes RecordingScene objects. The
    // result must be fetched again after a switch, because the current scene is then another
    // object.
    static RecordingScene* scene(HeadlessGame& g) { return static_cast<RecordingScene*>(g.scene()); }
    // Returns the entries behind the first occurrence of the marker, without the marker itself. If
    // the marker was never logged the result is empty rather than the whole log.
    static Log after(const std::string& marker) {
        const Log& log = RecordingScene::log();
        auto it = std::find(log.begin(), log.end(), marker);
        return Log(it == log.end() ? log.end() : it + 1, log.end());
    }
    // Position of the first matching entry, or -1 if there is none. Comparing two positions tells
    // which event came first.
    static int indexOf(const std::string& entry) {
        const Log& log = RecordingScene::log();
        auto it = std::find(log.begin(), log.end(), entry);
        return it == log.end() ? -1 : static_cast<int>(it - log.begin());
    }
    // Visits are logged as frames are drawn and would blur an exact comparison, so they are
    // filtered from a copy and the shared log stays complete.
    static Log withoutProbeVisits(Log log) {
        log.erase(
            std::remove_if(log.begin(), log.end(),
                           [](const std::string& s) { return s.find("probe-visit") != std::string::npos; }),
            log.end());
        return log;
    }
};

TEST_F(SceneManagerTest, StartShowsTheTitleScene) {
    HeadlessGame game;
    EXPECT_EQ(game.sceneID(), 0);
    // Construction alone brings scene 0 up, before any step. Nothing is unloaded or saved, since
    // there is no scene to leave.
    EXPECT_EQ(RecordingScene::log(), (Log{"0:setSceneData:-1", "0:laodSpriteFrames", "0:init"}));
    game.step(3);
    // The third frame marks loading done and hides the host's loading indicator.
    ASSERT_NE(game.host().last("setLoading"), nullptr);
    EXPECT_FALSE(game.host().last("setLoading")->args[0].boolValue);
}

TEST_F(SceneManagerTest, SwitchRunsInTheOrderOfTheFrame) {
    HeadlessGame game;
    game.step(3);
    RecordingScene::log().push_back("--");
    // Drops the calls made at start-up, so that the first recorded call below belongs to the
    // switch.
    game.host().clear();
    // The vector lives only until the end of this statement, so the two extra values must be taken
    // over before the call returns.
    scene(game)->requestChangeScene(2, std::vector<int>{3, 1}.data(), 2);
    game.step();
    // The save is made by the incoming scene, after the outgoing one has unloaded and before the
    // new scene data is set. The old layer's probe is destroyed only after the switch has ended.
    EXPECT_EQ(withoutProbeVisits(after("--")),
              (Log{"0:switch-begin", "0:unloadResources", "2:saveGameData:true", "2:setSceneData:2",
                   "2:laodSpriteFrames", "2:init", "0:switch-end", "0:probe-dtor"}));
    EXPECT_EQ(game.sceneID(), 2);
    // The scene number comes first, then the two values passed along, and the unused places up to
    // seven are filled with -1.
    EXPECT_EQ(scene(game)->entry, (std::vector<int>{2, 3, 1, -1, -1, -1, -1}));
    EXPECT_EQ(SceneData::FRAME, 0u);
    ASSERT_FALSE(game.host().calls().empty());
    // The loading indicator has to be shown before any other call reaches the host.
    EXPECT_EQ(game.host().calls()[0].describe(), "setLoading(Z)V true");
}

TEST_F(SceneManagerTest, SwitchingToTheCurrentSceneReloadsItAndSavesFirst) {
    HeadlessGame game;
    game.step(2);
    scene(game)->requestChangeScene(1);
    game.step();
    RecordingScene::log().push_back("--");
    scene(game)->requestChangeScene(1);
    game.step();
    // The outgoing and the incoming scene both have number 1, so the same prefix covers two
    // objects: the first unloads, the second saves and initialises.
    EXPECT_EQ(withoutProbeVisits(after("--")),
              (Log{"1:switch-begin", "1:unloadResources", "1:saveGameData:true", "1:setSceneData:1",
                   "1:laodSpriteFrames", "1:init", "1:switch-end", "1:probe-dtor"}));
}

// The switch removes the current root layer from inside its own visit: the layer and its nodes
// stay alive until that visit has returned, and the new layer is first visited the next frame.
TEST_F(SceneManagerTest, TheOutgoingLayerOutlivesItsOwnVisit) {
    HeadlessGame game;
    game.step(2);
    RecordingScene::log().push_back("--");
    scene(game)->requestChangeScene(1);
    game.step();
    const int end = indexOf("0:switch-end");
    const int dtor = indexOf("0:probe-dtor");
    // A missing entry gives -1, and the comparison below would then pass for any logged
    // destructor.
    ASSERT_GE(end, 0);
    EXPECT_GT(dtor, end);
    EXPECT_EQ(indexOf("1:probe-visit"), -1);  // not in the frame of the switch
    game.step();
    EXPECT_GT(indexOf("1:probe-visit"), dtor);
}

// Four requests are refused: a null array, a count of zero, a scene number that is too high and a
// negative one.
TEST_F(SceneManagerTest, BadRequestsAreIgnored) {
    HeadlessGame game;
    game.step(2);
    SceneManager* m = game.manager();
    const size_t before = RecordingScene::log().size();
    m->changeScene(nullptr, 3);
    int none[1] = {1};
    m->changeScene(none, 0);
    int outside[2] = {5, 0};
    m->changeScene(outside, 2);
    int negative[1] = {-1};
    m->changeScene(negative, 1);
    // Compared before the next step, because drawing a frame may add probe visits to the log.
    EXPECT_EQ(RecordingScene::log().size(), before);
    EXPECT_EQ(game.sceneID(), 0);
    // A further frame shows that no refused request was kept for later.
    game.step();
    EXPECT_EQ(game.sceneID(), 0);
}

TEST_F(SceneManagerTest, PauseDuringASwitchDoesNotReachTheScene) {
    HeadlessGame game;
    game.step(2);
    // Scene 1 is made by the request; its init pauses the manager while the switch runs.
    RecordingScene::log().push_back("--");
    SceneManager::setSceneCreator([](int id) -> SceneBase* {
        auto* s = new RecordingScene(id);
        // Limited to scene 1, the one being entered, so the pause falls in the middle of the
        // switch.
        s->pauseDuringInit = id == 1;
        return s;
    });
    scene(game)->requestChangeScene(1);
    game.step();
    const Log log = after("--");
    // Neither the outgoing nor the incoming scene may see the pause, hence the sum over both
    // numbers.
    EXPECT_EQ(std::count(log.begin(), log.end(), "0:pause") + std::count(log.begin(), log.end(), "1:pause"),
              0);
    // Outside a switch the scene is paused and resumed.
    game.pause();
    game.resume();
    EXPECT_NE(indexOf("1:pause"), -1);
    EXPECT_NE(indexOf("1:resume"), -1);
}

// No game and no scene exist here, so the manager has nothing to forward these host results to and
// has to return quietly.
TEST_F(SceneManagerTest, HostResultsWithoutACurrentSceneAreDropped) {
    SceneManager manager;
    manager.golfFriend_login(0, "x");
    manager.setNotice("n");
    manager.sso_AuthLogin(1, 2, "", 1, true);
    manager.pause();
    manager.resume();
    EXPECT_FALSE(manager.checkCurrentScene());
}

// The manager reuses one call record; a bridge that sends a message while it handles one must
// still see each call whole.
TEST_F(SceneManagerTest, AHostCallMadeInsideAnotherKeepsBothWhole) {
    struct ReenteringHost : HostBridge {
        SceneManager* manager = nullptr;
        std::vector<std::string> seen;
        void callHost(const HostCall& call) override {
            // Only the first call finds the list empty. Writing "in" before the nested callback
            // keeps that callback from nesting again.
            if (seen.empty()) {
                seen.push_back("in");
                int trophy = 7;
                manager->callback(HostChannels::UPDATE_TROPHY, &trophy, 1, nullptr);
            }
            // Described after the nested call has returned, so a record overwritten by the trophy
            // message would show up here as a wrong text.
            seen.push_back(call.describe());
        }
    };
    SceneManager manager;
    ReenteringHost host;
    host.manager = &manager;
    HostBridge* before = HostBridge::getInstance();
    HostBridge::setInstance(&host);
    int ms = 25;
    manager.callback(HostChannels::VIBRATE, &ms, 1, nullptr);
    // The second call runs without nesting and shows that the manager's record is still usable
    // afterwards.
    manager.callback(HostChannels::VIBRATE, &ms, 1, nullptr);
    // The host is a local object, so the previous bridge must be back before it goes out of scope.
    HostBridge::setInstance(before);
    HostCall trophy, vibrate;
    ASSERT_TRUE(
        HostChannels::describe(HostChannels::UPDATE_TROPHY, std::vector<int>{7}.data(), 1, nullptr, trophy));
    ASSERT_TRUE(HostChannels::describe(HostChannels::VIBRATE, &ms, 1, nullptr, vibrate));
    // The nested trophy call completes first, then the vibration that enclosed it, then the second
    // vibration.
    EXPECT_EQ(host.seen, (Log{"in", trophy.describe(), vibrate.describe(), vibrate.describe()}));
}

}  // namespace

namespace {

TEST(SceneDrawingTest, TheRootLayerDrawsInsideTheSceneClip) {
    HeadlessGame::Options o;
    o.scenes = &PlaceholderScene::create;
    o.width = 1280;
    o.height = 720;
    HeadlessGame game(o);
    game.step(2);
    eng::NullRenderer* r = game.renderer();
    ASSERT_NE(r, nullptr);
    // The first thing drawn is the layer's fill over the whole view, inside the scissor box.
    bool fill = false;
    // Only the first triangle record is examined; what is drawn later may have other bounds.
    for (const auto& rec : r->getRecords()) {
        if (rec.kind == eng::NullRenderer::Kind::TRIANGLES) {
            fill = true;
            EXPECT_TRUE(rec.scissored);
            EXPECT_EQ(rec.worldBounds, eng::Rect(0, 0, 1280, 720));
            break;
        }
    }
    // Without this flag a frame that drew no triangles at all would pass.
    EXPECT_TRUE(fill);
    EXPECT_EQ(SceneData::getClipDepth(), -1);  // balanced at the end of the frame
}

}  // namespace
