// A whole 18-hole course autoplayed headless: the real engine, Box2D and course on the null
// renderer and the virtual clock. Reports the round's time against the wall time it took.
// Second argument: 0 drawn (every command recorded, textures decoded, as the tests see it),
// 1 unseen (as `golf --autoplay --headless`: no draws, no matrices, textures from their sides).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/render/NullRenderer.h"
#include "field/modes/AutoPlayer.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "support/AutoplayRun.h"
#include "support/HeadlessGame.h"

namespace {

void BM_AutoplayCourse(benchmark::State& state) {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    HeadlessGame::Options options;
    options.assets = std::string(build != nullptr ? build : ".") + "/assets";
    long long frames = 0, strokes = 0, holes = 0;
    double wall = 0.0;
    const bool unseen = state.range(1) != 0;
    options.launch = false;
    for (auto _ : state) {
        HeadlessGame game(options);
        if (unseen) {
            game.renderer()->setDrawingSkipped(true);
            game.renderer()->setPixelsWanted(false);
        }
        game.launch();
        GameUtil::setSleep([&game](int ms) { game.advanceClock(ms); });
        GameUtil::setRandomSeed(7);
        game.step(3);
        AutoPlayer::Options ao;
        AutoPlayer player(ao);
        int data[7] = {SceneManager::SCENE_FIELD, static_cast<int>(state.range(0)), -1, 0, 0, 0, 0};
        const auto start = std::chrono::steady_clock::now();
        game.manager()->changeScene(data, 7);
        runAutoplay(game, player, 60LL * 60 * 120);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        GameUtil::setSleep({});
        if (!player.isComplete()) {
            state.SkipWithError(("autoplay stopped: " + player.stopReason()).c_str());
            break;
        }
        frames += player.frames();
        strokes += player.totalStrokes();
        holes += static_cast<long long>(player.holes().size());
    }
    const double game = static_cast<double>(frames) / 60.0;
    state.counters["holes"] =
        benchmark::Counter(static_cast<double>(holes), benchmark::Counter::kAvgIterations);
    state.counters["strokes"] =
        benchmark::Counter(static_cast<double>(strokes), benchmark::Counter::kAvgIterations);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = wall > 0.0 ? game / wall : 0.0;
}

}  // namespace

BENCHMARK(BM_AutoplayCourse)->ArgsProduct({{0, 4}, {0, 1}})->ArgNames({"course", "unseen"})->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
