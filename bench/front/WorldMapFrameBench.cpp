// One engine frame of the world map, idle and while a finger drags the world back and forth on
// its first page (a change of page starts the page's animations, once per change):
// the map's step, the ticket timer, the touch dispatch, the actions and the null renderer's draw.
// Reports heap allocations per frame (target: none), counted as the engine benchmark does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "data/GameData.h"
#include "front/mail/AttendancePopup.h"
#include "front/worldmap/SceneWorldMap.h"
#include "scene/SceneManager.h"
#include "engine/base/AllocationCounter.h"
#include "support/HeadlessGame.h"


namespace {

SceneWorldMap* enterMap(HeadlessGame& game) {
    game.step(3);
    // The day's attendance card is measured with the popups (PopupFrameBench): the map here is bare.
    AttendancePopup::setOpenChk(true);
    const int params[1] = {-1};
    game.scene()->requestChangeScene(SceneManager::SCENE_WORLDMAP, params, 1);
    game.step(120);
    return dynamic_cast<SceneWorldMap*>(game.scene());
}

// The measured frames of an idle map, with their heap allocations per frame.
void runIdleFrames(benchmark::State& state, HeadlessGame& game) {
    long frames = 0;
    const long before = eng::allocationCount();
    for (auto _ : state) {
        game.step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(eng::allocationCount() - before) / static_cast<double>(frames);
}

HeadlessGame::Options options() {
    const char* build = std::getenv("GOLF_BUILD_DIR");
    HeadlessGame::Options o;
    o.assets = std::string(build != nullptr ? build : ".") + "/assets";
    return o;
}

void BM_WorldMapIdleFrame(benchmark::State& state) {
    HeadlessGame game(options());
    if (enterMap(game) == nullptr) {
        state.SkipWithError("the world map did not open");
        return;
    }
    game.step(120);  // every appearance has played
    runIdleFrames(state, game);
}
BENCHMARK(BM_WorldMapIdleFrame)->Unit(benchmark::kMicrosecond);

// Idle with three tickets: the refill timer runs and its text changes once a second.
void BM_WorldMapIdleTimerFrame(benchmark::State& state) {
    HeadlessGame game(options());
    SceneWorldMap* map = enterMap(game);
    if (map == nullptr || SceneBase::sGameData == nullptr) {
        state.SkipWithError("the world map did not open");
        return;
    }
    SceneBase::sGameData->setTickets(3);
    SceneBase::sGameData->chkUseTicketTime(3);
    map->setTicketUI();
    game.step(120);
    runIdleFrames(state, game);
}
BENCHMARK(BM_WorldMapIdleTimerFrame)->Unit(benchmark::kMicrosecond);

void BM_WorldMapScrollFrame(benchmark::State& state) {
    HeadlessGame game(options());
    SceneWorldMap* map = enterMap(game);
    if (map == nullptr) {
        state.SkipWithError("the world map did not open");
        return;
    }
    // A finger down on the first page, past the scroll threshold, then moving back and forth.
    game.touchDown(400.f, 200.f);
    game.step();
    game.touchMove(380.f, 200.f);
    game.step(40);
    if (!map->isScrolling()) {
        state.SkipWithError("the world did not scroll");
        return;
    }
    long frames = 0;
    long input = 0;  // allocations of the host's touch delivery (the engine's input path)
    float x = 380.f;
    float dx = -4.f;
    const long before = eng::allocationCount();
    for (auto _ : state) {
        x += dx;
        // Within the first page: a change of page starts its animations (an event, like a tap).
        if (x < 300.f || x > 380.f) dx = -dx;
        const long a = eng::allocationCount();
        game.touchMove(x, 200.f);
        input += eng::allocationCount() - a;
        game.step();
        ++frames;
    }
    const long all = eng::allocationCount() - before;
    state.counters["allocs/frame"] = static_cast<double>(all - input) / static_cast<double>(frames);
    state.counters["input allocs/move"] = static_cast<double>(input) / static_cast<double>(frames);
    game.touchUp(x, 200.f);
}
BENCHMARK(BM_WorldMapScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
