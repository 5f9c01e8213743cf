#pragma once
// Small generated art for sprite and popup tests: frames of plain colour registered in the frame
// cache, a font folder pointing at the system CJK font, and hand-made PNG bytes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/scene/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "screen/SceneData.h"

namespace testart {

// A texture w x h of one colour (0xAARRGGBB).
inline eng::Texture2D* makeTexture(int w, int h, uint32_t argb) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = (argb >> 16) & 0xFF;
        px[i + 1] = (argb >> 8) & 0xFF;
        px[i + 2] = argb & 0xFF;
        px[i + 3] = (argb >> 24) & 0xFF;
    }
    eng::Image img;
    img.initWithRawData(px.data(), w, h);
    return eng::Texture2D::createWithImage(img);
}

// Registers a frame of its own texture under `name`.
inline eng::SpriteFrame* addFrame(const std::string& name, int w, int h, uint32_t argb = 0xFFFFFFFF) {
    eng::Texture2D* t = makeTexture(w, h, argb);
    eng::SpriteFrame* f = eng::SpriteFrame::createWithTexture(t);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
    return f;
}

// An RGBA PNG of w x h (stored deflate blocks), claiming `claimW` x `claimH` in its header when
// given. Green opaque pixels.
inline std::vector<uint8_t> makePng(int w, int h, int claimW = 0, int claimH = 0) {
    auto crc32 = [](const uint8_t* d, size_t n) {
        uint32_t c = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            c ^= d[i];
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto be32 = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        be32(out, crc32(body.data(), body.size()));
    };
    std::vector<uint8_t> ihdr;
    be32(ihdr, static_cast<uint32_t>(claimW ? claimW : w));
    be32(ihdr, static_cast<uint32_t>(claimH ? claimH : h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", ihdr);
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) raw.insert(raw.end(), {0, 200, 0, 255});
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(n & 0xFF);
        z.push_back((n >> 8) & 0xFF);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

// A temporary asset folder with "fonts/GodoB.ttf" = the system CJK font, on the search path.
// A scratch folder of this test process, removed when it exits: tests of other processes (and
// of other trees on the machine) write theirs at the same time.
inline std::filesystem::path processDir(const std::string& name) {
    struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ec;
            for (const auto& d : dirs) std::filesystem::remove_all(d, ec);
        }
    };
    static Made made;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / (name + "." + std::to_string(::getpid()));
    made.dirs.push_back(dir);
    return dir;
}

inline bool installFont() {
    const char* sys = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(sys)) return false;
    fs::path dir = processDir("golf_sprite_assets");
    fs::create_directories(dir / "fonts", ec);
    fs::path font = dir / "fonts" / "GodoB.ttf";
    if (!fs::exists(font)) fs::create_symlink(sys, font, ec);
    eng::FileUtils::getInstance()->addSearchPath(dir.string() + "/");
    return fs::exists(font);
}

inline void resetWorld() {
    eng::AutoreleasePool::drain();
    eng::Director::destroyInstance();
    SceneData::reset();
}

}  // namespace testart
