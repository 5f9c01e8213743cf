#include "engine/scene/ImageDecoder.h"

// stb_image decodes the JPEG pictures only (PNG goes through libspng, below). It is built here
// only, without the undefined-behaviour checks (see engine/CMakeLists.txt): its bit readers shift
// freely on corrupt data, which is harmless on our targets; memory checks stay on.
#include <cstdlib>

namespace {
// Every block the decoder asks for is refused past the largest that a picture within the side
// limit needs, so no header, however it lies, makes it reserve more. stb wants all three
// hooks set together, though its JPEG decoder never reallocates.
constexpr size_t kMaxBlock = static_cast<size_t>(eng::ImageDecoder::MAX_SIDE) *
                                 (1 + static_cast<size_t>(eng::ImageDecoder::MAX_SIDE) * 4) +
                             4096;
void* boundedMalloc(size_t n) {
    return n > kMaxBlock ? nullptr : std::malloc(n);
}
[[maybe_unused]] void* boundedRealloc(void* p, size_t n) {
    return n > kMaxBlock ? nullptr : std::realloc(p, n);
}
}  // namespace

#define STBI_MALLOC(n) boundedMalloc(n)
#define STBI_REALLOC(p, n) boundedRealloc(p, n)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_ONLY_JPEG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <spng.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace eng {

bool ImageDecoder::jpegTablesAreSane(const uint8_t* p, size_t n) {
    if (!p || n < 4 || p[0] != 0xFF || p[1] != 0xD8) return true;
    // Walk the markers as the decoder will: segments by their length, entropy-coded data byte by
    // byte (0xFF00 is a stuffed byte, 0xFFD0..D7 restarts). A DHT segment is read table by table
    // while its declared length lasts, each table being 17 header bytes and then its codes. The
    // decoder keeps tables in uninitialised memory, so a scan may only use tables defined before.
    auto at = [p, n](size_t i) -> unsigned { return i < n ? p[i] : 0u; };
    bool defined[2][4] = {};
    bool progressive = false;
    size_t i = 2;
    while (i + 1 < n) {
        if (p[i] != 0xFF) {
            ++i;
            continue;
        }
        const unsigned m = p[i + 1];
        if (m == 0xFF) {
            ++i;
            continue;
        }
        if (m == 0x00 || m == 0x01 || m == 0xD8 || (m >= 0xD0 && m <= 0xD7)) {
            i += 2;
            continue;
        }
        if (m == 0xD9) return true;
        const size_t length = (at(i + 2) << 8) | at(i + 3);
        if (m == 0xC2) progressive = true;
        if (m == 0xC4) {
            long remaining = static_cast<long>(length) - 2;
            size_t j = i + 4;
            while (remaining > 0) {
                const unsigned q = at(j);
                unsigned codes = 0;
                for (size_t k = 1; k <= 16; ++k) codes += at(j + k);
                if (codes > 256) return false;
                if ((q >> 4) < 2 && (q & 15) < 4) defined[q >> 4][q & 15] = true;
                j += 17 + codes;
                remaining -= 17 + static_cast<long>(codes);
                if (j >= n) break;
            }
        }
        if (m == 0xDA) {
            const unsigned count = at(i + 4);
            const size_t tail = i + 5 + 2 * count;
            const unsigned start = at(tail), high = at(tail + 2) >> 4;
            for (unsigned c = 0; c < count && c < 4; ++c) {
                const unsigned tables = at(i + 6 + 2 * c);
                const unsigned dc = tables >> 4, ac = tables & 15;
                // Out-of-range indices are refused by the decoder itself.
                const bool needDc = progressive ? (start == 0 && high == 0) : true;
                const bool needAc = progressive ? start != 0 : true;
                if (needDc && dc < 4 && !defined[0][dc]) return false;
                if (needAc && ac < 4 && !defined[1][ac]) return false;
            }
        }
        if (length < 2) return true;  // the decoder refuses it itself
        i += 2 + length;
    }
    return true;
}

bool ImageDecoder::pngChunksFit(const uint8_t* p, size_t n) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!p || n < 8 || std::memcmp(p, kSignature, 8) != 0) return true;
    // The library grows its buffer to what a chunk claims before reading it; claims beyond the
    // bytes we hold would cost memory for nothing.
    size_t i = 8;
    while (i + 8 <= n) {
        const size_t length = (static_cast<size_t>(p[i]) << 24) | (static_cast<size_t>(p[i + 1]) << 16) |
                              (static_cast<size_t>(p[i + 2]) << 8) | p[i + 3];
        if (length > n - i - 8 || n - i - 8 - length < 4) return false;
        if (std::memcmp(p + i + 4, "IEND", 4) == 0) return true;
        i += 12 + length;
    }
    return true;
}

bool ImageDecoder::pngDeclaredSize(const uint8_t* p, size_t n, unsigned long long& width,
                                   unsigned long long& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!p || n < 24 || std::memcmp(p, kSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [p](size_t at) {
        return (static_cast<unsigned long long>(p[at]) << 24) |
               (static_cast<unsigned long long>(p[at + 1]) << 16) |
               (static_cast<unsigned long long>(p[at + 2]) << 8) | p[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return true;
}

bool ImageDecoder::decodePng(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                             std::vector<uint8_t>& rgba, std::string& reason) {
    // libspng inflates straight into the picture's rows, so no buffer grows past the picture;
    // it checks the CRCs and refuses data that does not fit the header. The stream's own
    // checksum is left out: it costs half the decoding, and the chunk CRCs already cover every
    // compressed byte.
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_IGNORE_ADLER32);
    if (ctx == nullptr) {
        reason = "cannot start the PNG decoder";
        return false;
    }
    int rc = spng_set_image_limits(ctx, static_cast<uint32_t>(maxSide), static_cast<uint32_t>(maxSide));
    if (rc == 0) rc = spng_set_chunk_limits(ctx, size, size);
    if (rc == 0) rc = spng_set_png_buffer(ctx, bytes, size);
    spng_ihdr ihdr{};
    if (rc == 0) rc = spng_get_ihdr(ctx, &ihdr);
    size_t bytesOut = 0;
    if (rc == 0) rc = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &bytesOut);
    if (rc == 0 && bytesOut != static_cast<size_t>(ihdr.width) * ihdr.height * 4) rc = SPNG_EOVERFLOW;
    if (rc == 0) {
        rgba.resize(bytesOut);
        rc = spng_decode_image(ctx, rgba.data(), bytesOut, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    spng_ctx_free(ctx);
    if (rc != 0) {
        rgba.clear();
        reason = std::string("PNG: ") + spng_strerror(rc);
        return false;
    }
    width = static_cast<int>(ihdr.width);
    height = static_cast<int>(ihdr.height);
    return true;
}

bool ImageDecoder::checkHeader(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                               bool& isPng, std::string& reason) {
    width = height = 0;
    isPng = false;
    if (!bytes || size == 0) {
        reason = "no bytes";
        return false;
    }
    if (size > static_cast<size_t>(INT_MAX)) {
        reason = "too large";
        return false;
    }
    if (!jpegTablesAreSane(bytes, size)) {
        reason = "corrupt JPEG Huffman table";
        return false;
    }
    if (!pngChunksFit(bytes, size)) {
        reason = "PNG chunk longer than the data";
        return false;
    }
    maxSide = std::min(maxSide, MAX_SIDE);
    // The decoder's own header check refuses large pictures without saying their size.
    unsigned long long declaredW = 0, declaredH = 0;
    if (pngDeclaredSize(bytes, size, declaredW, declaredH) &&
        (declaredW > static_cast<unsigned>(maxSide) || declaredH > static_cast<unsigned>(maxSide))) {
        reason = "picture of " + std::to_string(declaredW) + "x" + std::to_string(declaredH) +
                 " pixels refused: larger than " + std::to_string(maxSide) + "x" + std::to_string(maxSide);
        return false;
    }
    if (declaredW > 0 || declaredH > 0) {
        isPng = true;
        width = static_cast<int>(declaredW);
        height = static_cast<int>(declaredH);
        return true;
    }
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &comp)) {
        reason = stbi_failure_reason() ? stbi_failure_reason() : "unknown format";
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        reason = "picture of " + std::to_string(w) + "x" + std::to_string(h) +
                 " pixels refused: larger than " + std::to_string(maxSide) + "x" + std::to_string(maxSide);
        return false;
    }
    width = w;
    height = h;
    return true;
}

namespace {
// A cut file is the likeliest fault that a header alone would hide: its chunks stop before IEND
// (those that are there fit, as checked before).
bool pngHasPixelsAndEnd(const uint8_t* p, size_t n) {
    bool data = false;
    for (size_t i = 8; i + 8 <= n;) {
        const size_t length = (static_cast<size_t>(p[i]) << 24) | (static_cast<size_t>(p[i + 1]) << 16) |
                              (static_cast<size_t>(p[i + 2]) << 8) | p[i + 3];
        if (std::memcmp(p + i + 4, "IDAT", 4) == 0) data = true;
        if (std::memcmp(p + i + 4, "IEND", 4) == 0) return data;
        i += 12 + length;
    }
    return false;
}
}  // namespace

bool ImageDecoder::readSides(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                             std::string& reason) {
    bool isPng = false;
    if (!checkHeader(bytes, size, maxSide, width, height, isPng, reason)) return false;
    if (width <= 0 || height <= 0) {
        reason = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels refused";
        width = height = 0;
        return false;
    }
    if (isPng && !pngHasPixelsAndEnd(bytes, size)) {
        reason = "PNG without image data or end";
        width = height = 0;
        return false;
    }
    return true;
}

bool ImageDecoder::decode(const uint8_t* bytes, size_t size, int maxSide, int& width, int& height,
                          std::vector<uint8_t>& rgba, std::string& reason) {
    rgba.clear();
    width = height = 0;
    int w = 0, h = 0, comp = 0;
    bool isPng = false;
    if (!checkHeader(bytes, size, maxSide, w, h, isPng, reason)) return false;
    maxSide = std::min(maxSide, MAX_SIDE);
    if (isPng) return decodePng(bytes, size, maxSide, width, height, rgba, reason);
    stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &comp, 4);
    if (!pixels) {
        reason = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        stbi_image_free(pixels);
        reason = "bad size";
        return false;
    }
    rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    width = w;
    height = h;
    return true;
}

}  // namespace eng
