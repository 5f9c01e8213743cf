// One engine frame of the round in its steady states, headless, with the heap allocations each
// frame makes (target: none): aiming at the tee, a drive in the air or rolling (the state machine,
// two physics sub-steps with their judgement and probes, the actors), and the hole result popup
// open. Every frame includes the null renderer's draw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/HostBridge.h"
#include "scene/SceneManager.h"
#include "engine/base/AllocationCounter.h"
#include "support/RoundScreen.h"

namespace {

// Plays nothing and keeps nothing: the harness's recording engine stores every call, which is the
// harness's cost, not the round's.
class SilentAudio : public eng::AudioEngine {
  public:
    void preloadEffect(const std::string&) override {}
    int playEffect(const std::string&, bool) override { return 1; }
    void stopEffect(int) override {}
    void pauseEffect(int) override {}
    void resumeEffect(int) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float v) override { mEffects = v; }
    float getEffectsVolume() const override { return mEffects; }
    void preloadBackgroundMusic(const std::string&) override {}
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void setBackgroundMusicVolume(float v) override { mMusic = v; }
    float getBackgroundMusicVolume() const override { return mMusic; }
    bool isBackgroundMusicPlaying() const override { return false; }
    void end() override {}

  private:
    float mEffects = 1.f, mMusic = 1.f;
};

// Receives the host calls and keeps none: the harness's recording host copies every call, which
// is the harness's cost too. The round still describes each call (the host is there).
class QuietHost : public HostBridge {
  public:
    void callHost(const HostCall&) override { ++mCalls; }
    long mCalls = 0;
};

// Silences the round for the measured frames and gives the harness its engine and host back.
struct Silenced {
    explicit Silenced(HeadlessGame& game) : mGame(game) {
        eng::AudioEngine::setInstance(&mSilent);
        HostBridge::setInstance(&mHost);
    }
    ~Silenced() {
        eng::AudioEngine::setInstance(&mGame.audio());
        HostBridge::setInstance(&mGame.host());
    }
    HeadlessGame& mGame;
    SilentAudio mSilent;
    QuietHost mHost;
};

std::string assetDir() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    return std::string(build != nullptr ? build : ".") + "/assets";
}

// Steps the game until the round is in the given state, for at most limit frames. The state is
// tested before each step, so nothing runs if it already holds, and the final test tells success
// from running out of frames.
bool stepUntil(HeadlessGame& game, SceneField* r, int state, int limit) {
    for (int i = 0; i < limit && r->getRoundState() != state; ++i) game.step();
    return r->getRoundState() == state;
}

// Plays one fixed drive through the shot control. Power is overwritten after the first call and
// accuracy after the second, each before the call that follows it, so the shot does not depend on
// how long the control has been running.
bool drive(HeadlessGame& game, SceneField* r) {
    if (!stepUntil(game, r, SceneField::STATE_AIM, 600)) return false;
    r->setClubIndex(0, false);
    r->setCtrlShot(0);
    SceneField::mCurPlayer->power = 0.9f;
    r->setCtrlShot(0);
    SceneField::mCurPlayer->accuracy = 0.f;
    r->setCtrlShot(0);
    return stepUntil(game, r, SceneField::STATE_FLIGHT, 300);
}

// Frames and allocations of one benchmark: `steady` counts only the frames that begin and end in
// the measured state (a state's entry and exit build their actions once); `all` counts every frame.
struct FrameCount {
    long steadyFrames = 0, steadyAllocations = 0, steadyAllocating = 0;
    long allFrames = 0, allAllocations = 0;
};

template <typename InState>
void countedStep(HeadlessGame& game, InState inState, FrameCount& count) {
    const bool before = inState();
    const long start = eng::allocationCount();
    game.step();
    const long made = eng::allocationCount() - start;
    ++count.allFrames;
    count.allAllocations += made;
    if (before && inState()) {
        ++count.steadyFrames;
        count.steadyAllocations += made;
        if (made > 0) ++count.steadyAllocating;
    }
}

void report(benchmark::State& state, const FrameCount& count) {
    auto ratio = [](long a, long b) { return b > 0 ? static_cast<double>(a) / static_cast<double>(b) : 0.0; };
    state.counters["allocs_per_frame"] = ratio(count.steadyAllocations, count.steadyFrames);
    // Frames that allocated at all: one-off events (the ball coming to rest, the coins laid for
    // coin time) rather than every frame.
    state.counters["allocating_frames"] = ratio(count.steadyAllocating, count.steadyFrames);
    state.counters["allocs_per_frame_with_changes"] = ratio(count.allAllocations, count.allFrames);
}

void BM_RoundAimFrame(benchmark::State& state) {
    RoundScreen screen(assetDir());
    SceneField* r = screen.enter(0, -1);
    if (r == nullptr || r->getRoundState() != SceneField::STATE_AIM) {
        state.SkipWithError("the round did not reach the aim");
        return;
    }
    HeadlessGame& game = screen.game();
    game.step(30);  // the aim's entry actions settle
    Silenced silenced(game);
    FrameCount count;
    for (auto _ : state)
        countedStep(
            game, [r] { return r->getRoundState() == SceneField::STATE_AIM; }, count);
    report(state, count);
}
BENCHMARK(BM_RoundAimFrame)->Unit(benchmark::kMicrosecond);

void BM_RoundFlightFrame(benchmark::State& state) {
    RoundScreen screen(assetDir());
    SceneField* r = screen.enter(0, -1);
    HeadlessGame& game = screen.game();
    if (r == nullptr || !drive(game, r)) {
        state.SkipWithError("the round did not reach a flight");
        return;
    }
    long shots = 1;
    Silenced silenced(game);
    FrameCount count;
    for (auto _ : state) {
        if (r->getRoundState() != SceneField::STATE_FLIGHT) {
            state.PauseTiming();
            r->setBallState(SceneField::STATE_RETRY_HOLE, true);
            const bool ok = drive(game, r);
            ++shots;
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("the round did not reach a flight");
                break;
            }
        }
        countedStep(
            game, [r] { return r->getRoundState() == SceneField::STATE_FLIGHT; }, count);
    }
    state.counters["shots"] = static_cast<double>(shots);
    report(state, count);
}
BENCHMARK(BM_RoundFlightFrame)->Unit(benchmark::kMicrosecond);

void BM_RoundResultPopupFrame(benchmark::State& state) {
    RoundScreen screen(assetDir());
    SceneField* r = screen.enter(0, -1);
    if (r == nullptr) {
        state.SkipWithError("the round did not reach the aim");
        return;
    }
    HeadlessGame& game = screen.game();
    // The board as the round shows it between holes, over the aim.
    r->openHoleResult(false);
    game.step(120);  // the board's pop-in comes to rest
    if (!r->isHoleResultOpen()) {
        state.SkipWithError("the result popup did not open");
        return;
    }
    FrameCount count;
    for (auto _ : state)
        countedStep(
            game, [r] { return r->isHoleResultOpen(); }, count);
    report(state, count);
}
BENCHMARK(BM_RoundResultPopupFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
