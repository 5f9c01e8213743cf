// Decoding the generated sheets (every <base>.png with a <base>.plist under $GOLF_BUILD_DIR/assets)
// in the forms a texture could be stored in, one pass over all sheets per iteration. Counters:
// `stored_MB` what the form keeps on disk, `pixels_MB` what it decodes to.
//   engine        Image::initWithEncodedData: libspng, then premultiplied alpha (today's path)
//   spng          libspng alone (no premultiplying), its stream checksum checked
//   spng_noadler  libspng alone, the stream checksum not computed (chunk CRCs still checked)
//   stored        PNG re-encoded with stored (uncompressed) deflate blocks, through libspng
//   raw           premultiplied RGBA behind a 16-byte header checked before copying
//   sides         Image::Content::SIDES: the header and chunks only (a headless run)
#include <benchmark/benchmark.h>
#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/Image.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Sheet {
    Bytes png, stored, raw;
    int width = 0, height = 0;
};

void put32(Bytes& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Straight-alpha RGBA rows -> a PNG whose deflate stream holds stored blocks only.
Bytes storedPng(const Bytes& rgba, int w, int h) {
    Bytes rows;
    rows.reserve(rgba.size() + static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        rows.push_back(0);  // filter: none
        const uint8_t* row = rgba.data() + static_cast<size_t>(y) * w * 4;
        rows.insert(rows.end(), row, row + static_cast<size_t>(w) * 4);
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes z(size);
    compress2(z.data(), &size, rows.data(), static_cast<uLong>(rows.size()), 0);
    z.resize(size);
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool spngDecode(const Bytes& png, int flags, Bytes& out) {
    spng_ctx* ctx = spng_ctx_new(flags);
    size_t size = 0;
    int rc = spng_set_png_buffer(ctx, png.data(), png.size());
    if (rc == 0) rc = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
    if (rc == 0) {
        out.resize(size);
        rc = spng_decode_image(ctx, out.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    spng_ctx_free(ctx);
    return rc == 0;
}

const std::vector<Sheet>& sheets() {
    static std::vector<Sheet> all = [] {
        std::vector<Sheet> found;
        const char* build = std::getenv("GOLF_BUILD_DIR");
        const std::filesystem::path dir = std::filesystem::path(build != nullptr ? build : ".") / "assets";
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            const std::filesystem::path p = entry.path();
            if (p.extension() != ".png" || !std::filesystem::exists(std::filesystem::path(p).replace_extension(".plist")))
                continue;
            std::ifstream in(p, std::ios::binary);
            Sheet s;
            s.png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            Bytes straight;
            eng::Image image;
            if (!spngDecode(s.png, 0, straight) || !image.initWithEncodedData(s.png.data(), s.png.size())) continue;
            s.width = image.getWidth();
            s.height = image.getHeight();
            s.stored = storedPng(straight, s.width, s.height);
            s.raw = {'R', 'G', 'B', 'A', 'p', 'm', '0', '1'};
            put32(s.raw, static_cast<uint32_t>(s.width));
            put32(s.raw, static_cast<uint32_t>(s.height));
            s.raw.insert(s.raw.end(), image.getData(), image.getData() + image.getDataSize());
            found.push_back(std::move(s));
        }
        return found;
    }();
    return all;
}

// The raw form: magic, sides within the limit, and exactly the pixels the sides promise.
bool rawDecode(const Bytes& raw, Bytes& out) {
    if (raw.size() < 16 || std::memcmp(raw.data(), "RGBApm01", 8) != 0) return false;
    auto be32 = [&raw](size_t at) {
        return (static_cast<uint32_t>(raw[at]) << 24) | (static_cast<uint32_t>(raw[at + 1]) << 16) |
               (static_cast<uint32_t>(raw[at + 2]) << 8) | raw[at + 3];
    };
    const uint32_t w = be32(8), h = be32(12);
    if (w == 0 || h == 0 || w > eng::Image::MAX_SIDE || h > eng::Image::MAX_SIDE ||
        raw.size() - 16 != static_cast<size_t>(w) * h * 4)
        return false;
    out.assign(raw.begin() + 16, raw.end());
    return true;
}

enum Form { ENGINE, SPNG, SPNG_NOADLER, STORED, RAW, SIDES };

void BM_Sheets(benchmark::State& state) {
    const Form form = static_cast<Form>(state.range(0));
    const std::vector<Sheet>& all = sheets();
    if (all.empty()) {
        state.SkipWithError("no sheets: set GOLF_BUILD_DIR to the build folder");
        return;
    }
    double stored = 0, pixels = 0;
    for (const Sheet& s : all) {
        stored += static_cast<double>(form == STORED ? s.stored.size() : form == RAW ? s.raw.size() : s.png.size());
        pixels += static_cast<double>(s.width) * s.height * 4;
    }
    Bytes out;
    for (auto _ : state) {
        for (const Sheet& s : all) {
            bool ok = true;
            eng::Image image;
            switch (form) {
                case ENGINE: ok = image.initWithEncodedData(s.png.data(), s.png.size()); break;
                case SPNG: ok = spngDecode(s.png, 0, out); break;
                case SPNG_NOADLER: ok = spngDecode(s.png, SPNG_CTX_IGNORE_ADLER32, out); break;
                case STORED: ok = spngDecode(s.stored, 0, out); break;
                case RAW: ok = rawDecode(s.raw, out); break;
                case SIDES:
                    ok = image.initWithEncodedData(s.png.data(), s.png.size(), "sheet", eng::Image::Content::SIDES);
                    break;
            }
            if (!ok) {
                state.SkipWithError("a sheet did not decode");
                return;
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::DoNotOptimize(image.getWidth());
        }
    }
    state.counters["sheets"] = static_cast<double>(all.size());
    state.counters["stored_MB"] = stored / 1e6;
    state.counters["pixels_MB"] = pixels / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(pixels) * state.iterations());
}

}  // namespace

BENCHMARK(BM_Sheets)
    ->Arg(ENGINE)
    ->Arg(SPNG)
    ->Arg(SPNG_NOADLER)
    ->Arg(STORED)
    ->Arg(RAW)
    ->Arg(SIDES)
    ->ArgName("form")
    ->Unit(benchmark::kMillisecond);
