// Encoded picture fixtures. Built without the undefined-behaviour checks (see CMakeLists.txt):
// the JPEG writer of the image library shifts negative values.
#include <cstdint>
#include <vector>

#include "EngineFixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace engtest {

namespace {
// Appends instead of assigning because stb may deliver one picture in several pieces, as its JPEG
// writer does. The context must be the output vector whose address the make functions pass.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// Red sits in the top byte: channel c is shifted down by 24 - 8 * c, so 0xFF000080 gives FF, 00,
// 00, 80. With three channels the loop ends before the low byte, which drops alpha.
std::vector<uint8_t> fill(int w, int h, int channels, uint32_t rgba) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * channels);
    for (size_t i = 0; i < pixels.size(); i += channels) {
        for (int c = 0; c < channels; ++c) pixels[i + c] = static_cast<uint8_t>(rgba >> (24 - 8 * c));
    }
    return pixels;
}
}  // namespace

std::vector<uint8_t> makePng(int w, int h, uint32_t rgba) {
    std::vector<uint8_t> pixels = fill(w, h, 4, rgba);
    std::vector<uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

// Reads w * h * 4 bytes from rgba as packed rows, so the caller must supply at least that many.
std::vector<uint8_t> makePngOf(int w, int h, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

std::vector<uint8_t> makeJpeg(int w, int h, uint32_t rgba) {
    std::vector<uint8_t> pixels = fill(w, h, 3, rgba);
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(appendBytes, &out, w, h, 3, pixels.data(), 90);
    return out;
}

}  // namespace engtest
