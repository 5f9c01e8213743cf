// Per-frame cost of a tree of 1000 sprites with 500 running actions, headless: scheduler,
// action steps, the visit with its transforms and quad commands, the pool drain.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/base/AllocationCounter.h"

using namespace eng;

namespace {

// Fills every RGBA byte with 255, an opaque white image. Width is widened to size_t first, so the
// byte count is not computed in int.
Texture2D* makeTexture(int w, int h) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4, 255);
    Image image;
    image.initWithRawData(pixels.data(), w, h);
    return Texture2D::createWithImage(image);
}

// Installs a fresh scene on the director. An action goes to even-numbered sprites only, so
// `actions` is reached only if it is at most half of `sprites`, rounded up: 1000 sprites give
// exactly 500.
void buildScene(int sprites, int actions) {
    Director* d = Director::getInstance();
    Scene* scene = Scene::create();
    scene->setAnchorPoint(Vec2::ZERO);
    scene->setScale(1.5f);
    d->runWithScene(scene);
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Texture2D* textures[4] = {makeTexture(64, 64), makeTexture(128, 32), makeTexture(32, 32),
                              makeTexture(256, 256)};
    // Groups of ten sprites under container nodes, as the game nests its panels.
    Node* group = nullptr;
    int started = 0;
    for (int i = 0; i < sprites; ++i) {
        if (i % 10 == 0) {
            group = Node::create();
            // Integer division lays the groups out ten to a row: i = 990 is group 99, so column 9
            // and row 9, at (720, 432).
            group->setPosition(static_cast<float>((i / 10) % 10) * 80.f, static_cast<float>(i / 100) * 48.f);
            layer->addChild(group, i % 3 - 1);
        }
        // The 24x24 rect fits inside the smallest texture, 32x32.
        Sprite* s = Sprite::createWithTexture(textures[i % 4], Rect(0, 0, 24, 24));
        s->setPosition(static_cast<float>(i % 7) * 9.f, static_cast<float>(i % 5) * 7.f);
        s->setRotation(static_cast<float>(i % 90));
        // The z order equals the texture index, so siblings that share a texture also share a z.
        group->addChild(s, i % 4);
        if (started < actions && i % 2 == 0) {
            Action* a = nullptr;
            // Sprites 0, 2, 4, 6 and 8 of a group take kinds 0 to 4, so with 500 actions each
            // group runs one of each kind.
            switch (started % 5) {
                case 0:
                    a = RepeatForever::create(RotateBy::create(1.f, 90.f));
                    break;
                case 1:
                    // The two moves cancel out, so endless repeats do not carry the sprite away.
                    a = RepeatForever::create(Sequence::create(MoveBy::create(0.2f, Vec2(10.f, 0.f)),
                                                               MoveBy::create(0.2f, Vec2(-10.f, 0.f))));
                    break;
                case 2:
                    a = RepeatForever::create(
                        Sequence::create(ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.f)));
                    break;
                case 3:
                    a = RepeatForever::create(
                        Sequence::create(FadeTo::create(0.5f, 64), FadeTo::create(0.5f, 255)));
                    break;
                default:
                    a = RepeatForever::create(Spawn::create(JumpBy::create(0.5f, Vec2::ZERO, 5.f, 1),
                                                            RotateBy::create(0.5f, 10.f)));
                    break;
            }
            a->setTag(99);
            s->runAction(a);
            ++started;
        }
    }
    // Releases what construction left in the pool here, not inside the first frame.
    AutoreleasePool::drain();
}

void BM_Frame1000Sprites500Actions(benchmark::State& state) {
    buildScene(1000, 500);
    Director* d = Director::getInstance();
    for (int i = 0; i < 120; ++i) d->mainLoop();  // warm up: buffers reach their size
    // Read after the warm-up, so the growth of buffers is not charged to the measured frames.
    const long before = eng::allocationCount();
    for (auto _ : state) {
        d->mainLoop();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(eng::allocationCount() - before) / static_cast<double>(state.iterations());
    // kIsRate gives frames per second and kInvert turns that into seconds per frame: 1000 frames
    // in 0.5 s give 0.0005, which the console shows as 500u.
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::OneK::kIs1000);
    // The library may call this function several times while it settles on an iteration count, so
    // each call drops its director and the next builds its own tree.
    Director::destroyInstance();
}
BENCHMARK(BM_Frame1000Sprites500Actions)->Unit(benchmark::kMicrosecond);

}  // namespace
