// The frame loop, the virtual clock, input dispatch and the recording audio engine.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/MoveBy.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

class DirectorTest : public engtest::EngineTest {};

// Writes each input callback into a log, so a test can compare the whole order of events at once.
class InputLayer : public Layer {
  public:
    static InputLayer* create() {
        InputLayer* l = new InputLayer();
        // Touch and key input are switched on here for every instance; a test that wants a deaf
        // layer switches them off again.
        l->init();
        l->setTouchEnabled(true);
        l->setKeypadEnabled(true);
        l->autorelease();
        return l;
    }
    void touchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void touchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void touchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void keyBackClicked() override { log.push_back("back"); }
    void keyMenuClicked() override { log.push_back("menu"); }
    void update(float dt) override { time += dt; }

    std::vector<std::string> log;
    std::vector<Vec2> points;
    std::vector<Vec2> starts;
    double time = 0.0;

  private:
    // Adds one log entry per event, listing its touch ids, but one point and one start per touch.
    // Both vectors grow together, so an index means the same touch in each, counted across all
    // events: after a three-finger begin, index 3 is the first touch of the next event.
    void note(const char* what, const std::vector<Touch*>& touches) {
        std::string s = what;
        for (Touch* t : touches) {
            s += " " + std::to_string(t->getID());
            points.push_back(t->getLocation());
            starts.push_back(t->getStartLocationInView());
        }
        log.push_back(s);
    }
};

}  // namespace

TEST_F(DirectorTest, VirtualClockRunsFramesWithoutSleeping) {
    Director* d = Director::getInstance();
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60.0);
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    InputLayer* layer = InputLayer::create();
    scene->addChild(layer);
    layer->scheduleUpdate();
    layer->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));

    // The first frame starts the move and the other 60 give it its full second. The layer's update
    // gets the dt of all 61, so its clock reads 61/60 s.
    EXPECT_EQ(HeadlessRunner::runFrames(61), 61);
    EXPECT_NEAR(layer->time, 61.0 / 60.0, 1e-5);
    EXPECT_EQ(layer->getPositionX(), 60.f);
    // A long frame (a blocking download) arrives as one big dt.
    d->mainLoop(0.5f);
    EXPECT_FLOAT_EQ(d->getDeltaTime(), 0.5f);
    // The direct mainLoop call counts as a frame like those of the runner: 61 + 1.
    EXPECT_EQ(d->getTotalFrames(), 62u);

    d->end();
    EXPECT_TRUE(d->isEnded());
    // After end() the runner has to return at once with no frames run.
    EXPECT_EQ(HeadlessRunner::runFrames(10), 0);
}

TEST_F(DirectorTest, TouchesAndKeysReachTheRootLayersThatEnabledThem) {
    Director* d = Director::getInstance();
    // The height is what the y flip below depends on: y-up = 720 - y.
    d->setFrameSize(1280.f, 720.f);
    EXPECT_TRUE(d->hasOpenGLView());
    Scene* scene = Scene::create();
    d->runWithScene(scene);
    InputLayer* root = InputLayer::create();
    InputLayer* popup = InputLayer::create();
    // The popup lies above the root layer but listens to nothing, so it must neither receive the
    // input nor block it.
    popup->setTouchEnabled(false);
    popup->setKeypadEnabled(false);
    scene->addChild(root);
    scene->addChild(popup, 100);

    const int ids[3] = {0, 1, 2};
    const float xs[3] = {10.f, 200.f, 300.f};
    const float ys[3] = {700.f, 20.f, 360.f};
    d->handleTouchesBegin(3, ids, xs, ys);
    const float xs2[1] = {15.f};
    const float ys2[1] = {690.f};
    d->handleTouchesMove(1, ids, xs2, ys2);
    // Lifting finger 0 ends its tracking; fingers 1 and 2 stay down.
    d->handleTouchesEnd(1, ids, xs2, ys2);
    d->handleTouchesMove(1, ids, xs2, ys2);  // finger 0 is gone: nothing
    // The three arrays are shifted together, which picks fingers 1 and 2. A cancel arrives at this
    // layer as touchesEnded, hence "ended 1 2" in the log.
    d->handleTouchesCancel(2, ids + 1, xs + 1, ys + 1);
    d->handleKeyBack();
    d->handleKeyMenu();

    EXPECT_EQ(root->log,
              (std::vector<std::string>{"began 0 1 2", "moved 0", "ended 0", "ended 1 2", "back", "menu"}));
    EXPECT_TRUE(popup->log.empty());
    // Locations flip to y-up GL pixels; the start point stays.
    EXPECT_EQ(root->points[0], Vec2(10.f, 20.f));
    // Index 3 is the move, after the three begin points: 720 - 690 = 30. Its start below is still
    // the raw 700, as view coordinates are not flipped.
    EXPECT_EQ(root->points[3], Vec2(15.f, 30.f));
    EXPECT_EQ(root->starts[3], Vec2(10.f, 700.f));
    EXPECT_EQ(d->convertToGL(Vec2(5.f, 0.f)), Vec2(5.f, 720.f));

    // Program-made touches with chosen ids (a programmatic pinch).
    Touch pinch(10, 100.f, 100.f);
    EXPECT_EQ(pinch.getID(), 10);
    // The flip is applied to a touch the Director never dispatched as well: 720 - 100 = 620.
    EXPECT_EQ(pinch.getLocation(), Vec2(100.f, 620.f));
}

TEST_F(DirectorTest, RecordingAudioEngineKeepsEveryCall) {
    RecordingAudioEngine audio;
    // The engine under test is a local, so it has to be uninstalled before the test returns.
    AudioEngine::setInstance(&audio);
    AudioEngine* a = AudioEngine::getInstance();
    a->preloadEffect("snd/hit.ogg");
    // Out of range on purpose: volumes are clamped to 0..1, so this reads back as 1 and the -1
    // further down as 0.
    a->setEffectsVolume(1.7f);
    int id = a->playEffect("snd/hit.ogg", true);
    EXPECT_GT(id, 0);
    // Each playback has its own id even for the same file, so stopping one leaves the other alone.
    EXPECT_NE(a->playEffect("snd/hit.ogg"), id);
    a->stopEffect(id);
    a->pauseAllEffects();
    a->resumeAllEffects();
    a->playBackgroundMusic("snd/bgm0.ogg", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->pauseBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->setBackgroundMusicVolume(-1.f);
    a->end();
    // After end() a play request returns 0, the id that means nothing was started.
    EXPECT_EQ(a->playEffect("snd/late.ogg"), 0);

    EXPECT_EQ(a->getEffectsVolume(), 1.f);
    EXPECT_EQ(a->getBackgroundMusicVolume(), 0.f);
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    // Ten calls after the preload up to the resume and volume, plus end() itself, make 12 with the
    // preload. Queries such as isBackgroundMusicPlaying and the late playEffect are not recorded.
    ASSERT_EQ(audio.getCalls().size(), 12u);
    EXPECT_EQ(audio.getCalls()[2].name, "playEffect");
    EXPECT_TRUE(audio.getCalls()[2].loop);
    EXPECT_EQ(audio.getCalls()[2].path, "snd/hit.ogg");
    EXPECT_EQ(audio.countCalls("playEffect"), 2);
    EXPECT_EQ(audio.getMusicPath(), "snd/bgm0.ogg");
    // Uninstalls the local engine before it is destroyed; otherwise the global pointer would
    // dangle.
    AudioEngine::setInstance(nullptr);
    EXPECT_NE(AudioEngine::getInstance(), &audio);
}
