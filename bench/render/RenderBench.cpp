// 1000 sprites from 3 sheets in an 800x480 offscreen context: time per frame (CPU submit plus
// glFinish, so the software rasteriser's work is counted) and draw calls per frame.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

constexpr int kSheets = 3;
constexpr int kFramesPerSide = 4;  // 16 frames of 32x32 on a 128x128 sheet
constexpr int kSprites = 1000;

// Writes sheet<n>.png/.plist into dir.
void writeSheet(const std::string& dir, int n) {
    const int side = 32 * kFramesPerSide;
    std::vector<uint8_t> px(static_cast<size_t>(side * side * 4));
    for (int i = 0; i < side * side; ++i) {
        // The largest red value is 60 * 2 + 96 = 216, so it fits a byte. Blue falls from 200 to
        // 100 over the three sheets, which tells them apart.
        px[i * 4 + 0] = static_cast<uint8_t>(60 * n + i % 97);
        px[i * 4 + 1] = static_cast<uint8_t>(i / side);
        px[i * 4 + 2] = static_cast<uint8_t>(200 - 50 * n);
        px[i * 4 + 3] = 255;
    }
    const std::string base = dir + "/sheet" + std::to_string(n);
    // The last argument is the length of a row in bytes: 128 pixels of 4 bytes are 512.
    stbi_write_png((base + ".png").c_str(), side, side, 4, px.data(), side * 4);
    std::ofstream plist(base + ".plist");
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
             "version=\"1.0\"><dict><key>frames</key><dict>\n";
    // Frames are numbered row by row. Frame 6 is in column 2 and row 1, so its rectangle starts at
    // {64,32}. The names s<n>_<f>.png are the ones Fixture asks for.
    for (int f = 0; f < kFramesPerSide * kFramesPerSide; ++f) {
        plist << "<key>s" << n << "_" << f << ".png</key><dict><key>frame</key><string>{{"
              << 32 * (f % kFramesPerSide) << "," << 32 * (f / kFramesPerSide)
              << "},{32,32}}</string><key>rotated</key><false/></dict>\n";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet" << n
          << ".png</string></dict></dict></plist>\n";
}

// Opens an offscreen window, writes and loads the sheets, and runs a scene of kSprites sprites. A
// failed step returns early with ok still false. The object is constructed even then, so the
// destructor still runs and cleans up whatever was made.
struct Fixture {
    eng::SdlWindowRunner runner;
    std::string dir;
    bool ok = false;

    // grouped: sprites of one sheet are siblings in one layer (how scenes are built);
    // otherwise sheets alternate sprite by sprite, the worst case for batching.
    explicit Fixture(bool grouped) {
        eng::SdlRunnerOptions o;
        o.offscreen = true;
        o.vsync = false;
        if (!runner.open(o)) return;
        // The process id keeps benchmarks running at the same time out of each other's
        // directories.
        dir = (std::filesystem::temp_directory_path() / ("golf_bench_render_" + std::to_string(getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        eng::FileUtils::getInstance()->addSearchPath(dir, true);
        for (int n = 0; n < kSheets; ++n) {
            writeSheet(dir, n);
            if (!eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet" + std::to_string(n) +
                                                                               ".plist"))
                return;
        }
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layers[kSheets];
        for (auto& l : layers) {
            l = eng::Layer::create();
            scene->addChild(l);
        }
        // The random draws do not depend on grouped, so sprite i has the same frame number,
        // position, rotation and scale in both layouts. Only its sheet and its parent differ.
        std::mt19937 rng(7);
        for (int i = 0; i < kSprites; ++i) {
            // Grouped, the integer division gives sheet 0 to sprites 0 to 333, sheet 1 to 334 to
            // 666 and sheet 2 to 667 to 999. Otherwise the sheets go 0, 1, 2, 0 and so on.
            const int sheet = grouped ? i * kSheets / kSprites : i % kSheets;
            const int frame = static_cast<int>(rng() % (kFramesPerSide * kFramesPerSide));
            eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("s" + std::to_string(sheet) + "_" +
                                                                    std::to_string(frame) + ".png");
            if (!s) return;
            s->setPosition(eng::Vec2(static_cast<float>(rng() % 800), static_cast<float>(rng() % 480)));
            s->setRotation(static_cast<float>(rng() % 360));
            // Scales run from 0.5 to 1.49.
            s->setScale(0.5f + static_cast<float>(rng() % 100) / 100.f);
            (grouped ? layers[sheet] : static_cast<eng::Node*>(layers[0]))->addChild(s);
        }
        eng::Director::getInstance()->runWithScene(scene);
        ok = true;
    }
    // Takes down the process-wide objects so that the next Fixture starts anew. FileUtils is not
    // destroyed, so its search paths are emptied by hand, and the directory is deleted only after
    // that.
    ~Fixture() {
        runner.close();
        eng::Director::destroyInstance();
        eng::SpriteFrameCache::destroyInstance();
        eng::TextureCache::destroyInstance();
        eng::GLProgramCache::destroyInstance();
        eng::AutoreleasePool::drain();
        eng::FileUtils::getInstance()->setSearchPaths({});
        // dir is still empty when the window did not open.
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
};

// Shared body of the two sprite benchmarks; only the order of the sheets differs between them.
void runFrames(benchmark::State& state, bool grouped) {
    Fixture f(grouped);
    if (!f.ok) {
        state.SkipWithError("no offscreen GLES 2 context or sheets");
        return;
    }
    eng::Director* director = eng::Director::getInstance();
    director->mainLoop(1.f / 60.f);  // first frame builds programs
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        glFinish();
    }
    // Read from the last frame alone. Nothing in this scene is given an action, so one frame
    // stands for the rest.
    state.counters["draw_calls"] = f.runner.renderer()->getLastFrameDrawCalls();
    state.counters["sprites"] = kSprites;
}

void BM_Frame1000SpritesThreeSheets(benchmark::State& state) {
    runFrames(state, true);
}
void BM_Frame1000SpritesSheetsInterleaved(benchmark::State& state) {
    runFrames(state, false);
}

// The renderer's own share: 1000 quads of one sheet submitted and flushed, no scene and no
// glFinish (the driver still copies the vertices at the draw call).
void BM_Submit1000Quads(benchmark::State& state) {
    // Needed here only for its context, its renderer and the texture of sheet 0; its scene is
    // drawn once, before the timing starts.
    Fixture f(true);
    if (!f.ok) {
        state.SkipWithError("no offscreen GLES 2 context or sheets");
        return;
    }
    eng::Director::getInstance()->mainLoop(1.f / 60.f);
    eng::Gles2Renderer* r = f.runner.renderer();
    eng::Texture2D* tex = eng::TextureCache::getInstance()->getTextureForKey("sheet0.pvr.ccz");
    if (!tex) {
        state.SkipWithError("sheet texture missing");
        return;
    }
    // Sized once and not changed afterwards, so the pointers into it that the loop hands to the
    // renderer stay valid.
    std::vector<eng::Quad> quads(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // Quad 900 starts at (100, 420). Each quad squeezes the whole sheet into 32x32, with v at
        // 1 on the bottom edge and 0 on the top.
        const float x = static_cast<float>(i % 800), y = static_cast<float>(i % 480);
        quads[i].bl = {eng::Vec2(x, y), eng::Color4B(), 0.f, 1.f};
        quads[i].br = {eng::Vec2(x + 32, y), eng::Color4B(), 1.f, 1.f};
        quads[i].tl = {eng::Vec2(x, y + 32), eng::Color4B(), 0.f, 0.f};
        quads[i].tr = {eng::Vec2(x + 32, y + 32), eng::Color4B(), 1.f, 0.f};
    }
    // Texture and count are the same for every quad, so the loop changes only the quads pointer.
    eng::QuadCommand cmd;
    cmd.texture = tex;
    cmd.quadCount = 1;
    for (auto _ : state) {
        r->beginFrame();
        for (int i = 0; i < kSprites; ++i) {
            cmd.quads = &quads[i];
            r->drawQuads(cmd);  // one command per sprite, as Sprite::draw does
        }
        r->endFrame();
    }
    // Waits, outside the timing, for the drawing still queued before the fixture is torn down.
    glFinish();
    state.counters["draw_calls"] = r->getLastFrameDrawCalls();
}

BENCHMARK(BM_Frame1000SpritesThreeSheets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Submit1000Quads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000SpritesSheetsInterleaved)->Unit(benchmark::kMicrosecond);

}  // namespace
