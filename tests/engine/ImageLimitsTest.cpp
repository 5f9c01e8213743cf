// Pictures whose header or compressed data would make the decoder reserve huge blocks are refused
// before any large allocation, in the engine's decoder (assets) and in the HTTP picture path.
//
// The memory limit: under AddressSanitizer this program refuses any single allocation above
// 96 MB by aborting (so an attempt fails the test), and a malloc hook records the largest block
// asked for during each decode.

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/NetworkUtil.h"
#include "engine/scene/Image.h"
#include "engine/scene/ImageDecoder.h"

#if defined(__SANITIZE_ADDRESS__)
#define GOLF_TEST_ASAN 1
// From the sanitizer runtime (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=96:allocator_may_return_null=0";
}
#endif

namespace {

std::atomic<size_t> gLargest{0};

#if GOLF_TEST_ASAN
void onMalloc(const volatile void*, size_t size) {
    size_t seen = gLargest.load();
    while (size > seen && !gLargest.compare_exchange_weak(seen, size)) {
    }
}
void onFree(const volatile void*) {}
#endif

// Largest single block asked for while `run` runs (0 without the hook).
template <typename Run>
size_t largestBlock(Run run) {
#if GOLF_TEST_ASAN
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    (void)installed;
#endif
    gLargest = 0;
    run();
    return gLargest.load();
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// A zlib stream of `zeros` zero bytes (filter 0 rows of black, transparent pixels), deflated in
// pieces so that the test itself stays small.
std::vector<uint8_t> deflatedZeros(size_t zeros) {
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<uint8_t> in(1 << 20, 0), out;
    std::vector<uint8_t> buf(1 << 16);
    size_t left = zeros;
    int flush = Z_NO_FLUSH;
    do {
        const size_t n = std::min(left, in.size());
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = in.data();
        z.avail_in = static_cast<uInt>(n);
        do {
            z.next_out = buf.data();
            z.avail_out = static_cast<uInt>(buf.size());
            deflate(&z, flush);
            out.insert(out.end(), buf.begin(), buf.end() - z.avail_out);
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    return out;
}

// An 8-bit RGBA PNG declaring `w` x `h` whose image data inflates to `inflated` bytes.
std::vector<uint8_t> png(uint32_t w, uint32_t h, size_t inflated) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", deflatedZeros(inflated));
    chunk(out, "IEND", {});
    return out;
}

size_t rowBytes(uint32_t w, uint32_t h) {
    return static_cast<size_t>(h) * (1 + static_cast<size_t>(w) * 4);
}

constexpr size_t kMB = 1024 * 1024;

}  // namespace

TEST(ImageLimits, AHugeDeclaredSizeIsRefusedFromTheHeader) {
    const std::vector<uint8_t> bytes = png(20000, 20000, 64 * 1024);
    ASSERT_LT(bytes.size(), 4096u) << "a few KB";
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string reason;
    const size_t largest = largestBlock([&] {
        EXPECT_FALSE(
            eng::ImageDecoder::decode(bytes.data(), bytes.size(), eng::Image::MAX_SIDE, w, h, rgba, reason));
    });
    EXPECT_NE(reason.find("20000x20000"), std::string::npos) << reason;
    EXPECT_NE(reason.find("4096x4096"), std::string::npos) << reason;
    EXPECT_TRUE(rgba.empty());
    EXPECT_LT(largest, kMB);

    eng::Image image;
    EXPECT_FALSE(image.initWithEncodedData(bytes.data(), bytes.size(), "huge.png"));
    NET_IMAGE_ picture;
    EXPECT_LT(largestBlock([&] {
                  EXPECT_FALSE(NetworkUtil::decodeImage(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<int>(bytes.size()), picture));
              }),
              kMB);
}

TEST(ImageLimits, DataThatInflatesPastItsPictureTakesNoMoreThanThePicture) {
    // 64 x 64 declared (16 KB of rows), 200 MB of data: a decoder that collects the inflated
    // data first would keep doubling its buffer. The engine's inflates into the picture's rows
    // and stops there; the photo path refuses it.
    const std::vector<uint8_t> bytes = png(64, 64, 200 * kMB);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string reason;
    const size_t engine = largestBlock([&] {
        EXPECT_TRUE(
            eng::ImageDecoder::decode(bytes.data(), bytes.size(), eng::Image::MAX_SIDE, w, h, rgba, reason))
            << reason;
    });
    EXPECT_EQ(w, 64);
    EXPECT_EQ(rgba.size(), 64u * 64u * 4u);
    EXPECT_LE(engine, 64 * kMB / 1024) << "no block much past the picture's own 16 KB";
    NET_IMAGE_ picture;
    const size_t network = largestBlock([&] {
        EXPECT_FALSE(NetworkUtil::decodeImage(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), picture));
    });
    EXPECT_LE(network, static_cast<size_t>(NetworkUtil::MAX_IMAGE_PIXELS) * 9 + 4096);
}

TEST(ImageLimits, PicturesWithinTheLimitStillDecode) {
    struct Case {
        uint32_t w, h;
    };
    for (const Case c : {Case{64, 64}, Case{4096, 4096}, Case{1, 4096}}) {
        const std::vector<uint8_t> bytes = png(c.w, c.h, rowBytes(c.w, c.h));
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        std::string reason;
        EXPECT_TRUE(
            eng::ImageDecoder::decode(bytes.data(), bytes.size(), eng::Image::MAX_SIDE, w, h, rgba, reason))
            << c.w << "x" << c.h << ": " << reason;
        EXPECT_EQ(w, static_cast<int>(c.w));
        EXPECT_EQ(h, static_cast<int>(c.h));
    }
    const std::vector<uint8_t> photo = png(1024, 1024, rowBytes(1024, 1024));
    NET_IMAGE_ picture;
    EXPECT_TRUE(NetworkUtil::decodeImage(reinterpret_cast<const char*>(photo.data()),
                                         static_cast<int>(photo.size()), picture));
    EXPECT_EQ(picture.width, 1024);
}
