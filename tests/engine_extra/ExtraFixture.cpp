/*
 * Gives each test its own temporary folder and puts the engine's shared state back afterwards.
 * SetUp makes the folder and points FileUtils at it, so a file written under a relative name can
 * be loaded by that same name. The write helpers need that folder, so they may be called only
 * after SetUp; all of them end in the byte version of writeFile.
 */
#include "ExtraFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/physics/ShapeCache.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/FontFace.h"

namespace engtest {

namespace fs = std::filesystem;

void ExtraFixture::SetUp() {
    // A failed engine assert is reported at its own file and line, and the test carries on.
    eng::Log::setAssertHook([](const char* cond, const char* msg, const char* file, int line) {
        ADD_FAILURE_AT(file, line) << "engine assert: " << cond << " — " << (msg ? msg : "");
    });
    std::string templ = (fs::temp_directory_path() / "engx-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer.
    char* made = mkdtemp(templ.data());
    ASSERT_NE(made, nullptr);
    mDir = made;
    eng::FileUtils::getInstance()->setSearchPaths({mDir});
}

void ExtraFixture::TearDown() {
    // The pool is drained first, while the director and the caches still exist for the objects
    // being released. The assert hook is cleared late, so an assert during this clean-up still
    // fails the test.
    eng::AutoreleasePool::drain();
    eng::Director::destroyInstance();
    eng::ShapeCache::destroyInstance();
    eng::BitmapFont::purgeCache();
    eng::FontFace::purgeUnused();
    eng::FileUtils::destroyInstance();
    eng::Log::setAssertHook({});
    std::error_code ec;
    // The error_code overload does not throw if the folder cannot be removed.
    fs::remove_all(mDir, ec);
}

std::string ExtraFixture::writeFile(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ExtraFixture::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = fs::path(mDir) / name;
    fs::create_directories(path.parent_path());
    // Binary mode keeps line endings and NULs exactly as given.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::string ExtraFixture::writePng(const std::string& name, int w, int h, uint32_t rgba) {
    return writeFile(name, makePng(w, h, rgba));
}

std::string ExtraFixture::cjkFontPath() {
    const char* path = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    return fs::exists(path) ? path : "";
}

std::vector<uint8_t> makePng(int w, int h, uint32_t rgba) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Red is the highest byte: 0xFF000080 gives FF, 00, 00, 80.
        pixels[i] = static_cast<uint8_t>(rgba >> 24);
        pixels[i + 1] = static_cast<uint8_t>(rgba >> 16);
        pixels[i + 2] = static_cast<uint8_t>(rgba >> 8);
        pixels[i + 3] = static_cast<uint8_t>(rgba);
    }
    std::vector<uint8_t> out;
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

}  // namespace engtest
