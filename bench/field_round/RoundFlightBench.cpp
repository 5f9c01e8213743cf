// One engine frame of the round while a drive is in the air or rolling: the state machine, two
// physics sub-steps with their judgement and probes, the actors and the null renderer's draw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "field/Player.h"
#include "field/SceneField.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

namespace {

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

void BM_RoundFlightFrame(benchmark::State& state) {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    HeadlessGame::Options options;
    options.assets = std::string(build != nullptr ? build : ".") + "/assets";
    HeadlessGame game(options);
    game.step(3);
    int data[7] = {SceneManager::SCENE_FIELD, 0, -1, 0, 0, 0, 0};
    game.manager()->changeScene(data, 7);
    auto* r = dynamic_cast<SceneField*>(game.scene());
    if (r == nullptr || !drive(game, r)) {
        state.SkipWithError("the round did not reach a flight");
        return;
    }
    // Counts the drive made before the loop.
    long shots = 1;
    for (auto _ : state) {
        // The ball has come to rest or left the flight state some other way. The hole is retried
        // and a new drive made with the timer paused, so only flight frames are measured.
        if (r->getRoundState() != SceneField::STATE_FLIGHT) {
            state.PauseTiming();
            r->setBallState(SceneField::STATE_RETRY_HOLE, true);
            const bool ok = drive(game, r);
            ++shots;
            // The timer resumes before the result is checked, so the failure path does not leave
            // it paused.
            state.ResumeTiming();
            if (!ok) {
                state.SkipWithError("the round did not reach a flight");
                break;
            }
        }
        game.step();
    }
    state.counters["shots"] = static_cast<double>(shots);
}
BENCHMARK(BM_RoundFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
