// Saving and loading a full profile through the save buffer (target: 100 us each).
#include <benchmark/benchmark.h>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"

namespace {

// Everything the file can hold: all golfers, caddies, items and trophies, every mission,
// a full mailbox and played round records.
void fillFull(GameData& g) {
    g.setLoaded(true);
    g.setLevel(60);
    g.setCoins(123456789);
    g.setDias(98765);
    for (int i = 1; i < 13; ++i) g.buyGolfer(i);
    for (int i = 1; i < 4; ++i) g.buyCaddie(i);
    for (int k = 0; k < Item::CNT_KIND; ++k)
        for (int i = 0; i < Item::getCntItem(k); ++i) g.addItem(k, i, 50);
    for (int gr = 0; gr < Trophy::CNT_GROUP; ++gr)
        for (int i = 0; i < Trophy::CNT_PER_GROUP; ++i) g.addTrophy(gr, i, 1);
    // The stars cycle through 1, 2 and 3 along the 19 missions of each course.
    for (int c = 0; c < GameData::CNT_FIELD; ++c)
        for (int m = 0; m < 19; ++m) g.setMissionStar(c, m, 1 + (m % 3));
    for (int i = 0; i < GameData::MAX_MAIL; ++i) g.addMail(3, 1, 0, i + 1, i);
    for (int c = 0; c < GameData::CNT_FIELD; ++c) {
        FieldResult* r = g.getFieldResultCourse(c);
        r->setFIeldID(c);
        r->setIndexHole(9);
        // With par 4 the shots cycle through 4, 5 and 6, so the records mix pars, bogeys and
        // double bogeys.
        for (int h = 0; h < 18; ++h) {
            r->getHoleResult(h)->setPar(4);
            r->getHoleResult(h)->setShots(4 + h % 3);
            r->getHoleResult(h)->setTimes(30.0f + h);
        }
    }
}

void BM_SaveFullProfile(benchmark::State& state) {
    // A fixed clock keeps anything that depends on the time the same from run to run.
    GameUtil::setClock([] { return 1800014400LL * 1000000LL; });
    GameData g;
    fillFull(g);
    for (auto _ : state) {
        IOUtilBinary::startIO(0);
        g.saveDatas();
        // saveDatas leaves the offset just past the data, so this touches the last byte written.
        // It must come before the offset is zeroed.
        benchmark::DoNotOptimize(IOUtilBinary::mIoBuffer[IOUtilBinary::mCurOffset - 1]);
        IOUtilBinary::mCurOffset = 0;
        IOUtilBinary::saveDataFile("unused.sav");  // ends the save without writing
    }
    state.counters["bytes"] = 0;
    // The timed loop zeroes the offset after every save, so one more save outside it is needed to
    // learn the profile's size.
    IOUtilBinary::startIO(0);
    g.saveDatas();
    state.counters["bytes"] = IOUtilBinary::mCurOffset;
    IOUtilBinary::mCurOffset = 0;
    IOUtilBinary::saveDataFile("unused.sav");
}
BENCHMARK(BM_SaveFullProfile);

void BM_LoadFullProfile(benchmark::State& state) {
    GameUtil::setClock([] { return 1800014400LL * 1000000LL; });
    GameData source;
    fillFull(source);
    IOUtilBinary::startIO(0);
    source.saveDatas();
    // Taken before the offset is zeroed below; the load loop uses it as the size of the data in
    // the buffer.
    const int size = IOUtilBinary::mCurOffset;
    IOUtilBinary::mCurOffset = 0;
    IOUtilBinary::saveDataFile("unused.sav");
    // Built outside the loop, so its construction is not timed and every pass loads over the same
    // object.
    GameData g;
    for (auto _ : state) {
        IOUtilBinary::mIoSize = size;  // each load consumes the loaded mark
        // Any result other than 1 counts as a rejected profile and ends the run, so a failing load
        // is never reported as a fast one.
        if (g.loadDatas() != 1) {
            state.SkipWithError("profile rejected");
            break;
        }
    }
    state.counters["bytes"] = size;
    // Clears the loaded mark that the last pass may have left set.
    IOUtilBinary::mIoSize = 0;
}
BENCHMARK(BM_LoadFullProfile);

}  // namespace
