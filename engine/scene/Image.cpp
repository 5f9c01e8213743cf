/*
 * Turns encoded bytes, a file or raw RGBA into the stored picture. File loading reads the bytes
 * and hands them to the encoded path, which either takes the sides alone or decodes and
 * premultiplies. Members are written only after the last check, so a failed call leaves the
 * previous picture in place.
 */
#include "engine/scene/Image.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/ImageDecoder.h"

namespace eng {

bool Image::initWithEncodedData(const uint8_t* bytes, size_t size, const std::string& source, Content content) {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    std::string reason;
    if (content == Content::SIDES) {
        if (!ImageDecoder::readSides(bytes, size, MAX_SIDE, w, h, reason)) {
            ENG_LOG("image %s: %s", source.c_str(), reason.c_str());
            return false;
        }
        // Drops an earlier picture's pixels, so getData gives null instead of rows that don't
        // match the new sides.
        mPixels.clear();
        mWidth = w;
        mHeight = h;
        return true;
    }
    if (!ImageDecoder::decode(bytes, size, MAX_SIDE, w, h, pixels, reason)) {
        ENG_LOG("image %s: %s", source.c_str(), reason.c_str());
        return false;
    }
    // Premultiply: the default sprite blend is (ONE, ONE_MINUS_SRC_ALPHA). Rounded as
    // (c * a + 127) / 255, which (v + (v >> 8)) >> 8 with v = c * a + 128 gives exactly for 8-bit
    // c and a; without branches the compiler vectorises the loop.
    uint8_t* p = pixels.data();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    for (size_t i = 0; i < count; ++i, p += 4) {
        const unsigned a = p[3];
        for (int c = 0; c < 3; ++c) {
            // For c = 200, a = 128: v = 25728, v >> 8 = 100, and 25828 >> 8 stores 100. Alpha 255
            // leaves c unchanged; alpha 0 gives 0.
            const unsigned v = p[c] * a + 128;
            p[c] = static_cast<uint8_t>((v + (v >> 8)) >> 8);
        }
    }
    mPixels.swap(pixels);
    mWidth = w;
    mHeight = h;
    return true;
}

bool Image::initWithFile(const std::string& name, Content content) {
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getDataFromFile(name, data) || data.empty()) {
        ENG_LOG("image %s: missing or empty file", name.c_str());
        return false;
    }
    return initWithEncodedData(data.data(), data.size(), name, content);
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    // Copies width * height * 4 bytes, so the caller must supply that many and keeps its buffer.
    mPixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    mWidth = width;
    mHeight = height;
    return true;
}

}  // namespace eng
