/*
 * Gives render tests an offscreen GLES 2 context, an empty asset directory and small helpers for
 * PNGs, pixels and frames. SetUp loads the driver libraries, checks that a context can be had,
 * opens the runner and only then makes the directory and adds it to the search paths. TearDown
 * closes the runner first and then drops the engine's singletons, so the next test starts with new
 * ones.
 */
#include "GlTestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/Requires.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {
namespace test {

// RTLD_NODELETE keeps these libraries mapped even when their last user closes them, so the driver
// stays loaded while tests open and close contexts. It runs once per process, and a library that
// is absent is passed over because the dlopen result is not looked at.
void pinGlDriver() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* libs[] = {"libEGL_mesa.so.0", "libglapi.so.0",    "libEGL.so.1",
                          "libGLESv2.so.2",   "libGLX_mesa.so.0", "libgbm.so.1"};
    for (const char* lib : libs) dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    // The DRI driver lives outside the library path.
    const char* dirs[] = {"/usr/lib/x86_64-linux-gnu/dri/", "/usr/lib/aarch64-linux-gnu/dri/",
                          "/usr/lib/dri/"};
    for (const char* dir : dirs) {
        const std::string path = std::string(dir) + "swrast_dri.so";
        if (access(path.c_str(), R_OK) == 0) dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
}

namespace {
// Called by stb_image_write with the vector that encodePng passes as context; appending keeps the
// result right however many pieces the data comes in.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

// Pixels are four bytes each with no padding between rows: a picture 800 wide has rows of 3200
// bytes, and the vector must hold height such rows.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels) {
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

// The result of the encoder is not passed on; if it fails, the vector comes back empty.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

// Returns an empty string when the font cannot be read, so callers have to test for that before
// using the path.
std::string cjkFontPath() {
    const char* path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return access(path, R_OK) == 0 ? path : "";
}

void OffscreenTest::SetUp() {
    pinGlDriver();
    std::string reason;
    GOLF_REQUIRE(SdlGlContext::offscreenAvailable(&reason), "no GLES 2 context: " << reason);
    SdlRunnerOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    ASSERT_TRUE(runner_.open(options)) << runner_.lastError();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    assetDir_ = (std::filesystem::temp_directory_path() / ("golf_render_" + std::to_string(getpid()) + "_" +
                                                           info->test_suite_name() + "_" + info->name()))
                    .string();
    // Process ids are reused, so a killed run may have left a directory of the same name.
    std::filesystem::remove_all(assetDir_);
    std::filesystem::create_directories(assetDir_);
    FileUtils::getInstance()->addSearchPath(assetDir_, true);
}

void OffscreenTest::TearDown() {
    // The renderer deletes its GL objects while the context is still there; textures and programs
    // released afterwards only reach the Director's null renderer.
    runner_.close();
    Director::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    AutoreleasePool::drain();
    FileUtils::getInstance()->setSearchPaths({});
    // GoogleTest calls TearDown even after SetUp has stopped early, and then the directory has not
    // been named yet.
    if (!assetDir_.empty()) std::filesystem::remove_all(assetDir_);
}

Gles2Renderer* OffscreenTest::renderer() const {
    return runner_.renderer();
}

// A failed read marks the test as failed but does not stop it; the caller gets a default Rgba.
Rgba OffscreenTest::pixel(int x, int y) {
    std::vector<uint8_t> px;
    Rgba out;
    if (!renderer()->readPixels(x, y, 1, 1, &px)) {
        ADD_FAILURE() << "cannot read pixel " << x << "," << y;
        return out;
    }
    out.r = px[0];
    out.g = px[1];
    out.b = px[2];
    out.a = px[3];
    return out;
}

void OffscreenTest::drawFrame() {
    // A fixed step of a sixtieth of a second is passed, not measured time.
    Director::getInstance()->mainLoop(1.f / 60.f);
}

}  // namespace test
}  // namespace eng
