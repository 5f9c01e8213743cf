#pragma once
// Offscreen GL fixture for render tests: an offscreen SdlWindowRunner (the window code path on
// SDL's offscreen driver) with the Gles2Renderer on the Director, a temporary asset folder, and
// pixel probes. Tests skip only when no GLES 2 context can be made at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/sdl/SdlWindowRunner.h"

namespace eng {

class Gles2Renderer;

namespace test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Keeps the GL driver libraries mapped until exit. Mesa unloads them when the last context goes,
// and LeakSanitizer then cannot name (or suppress) what they keep in their globals.
void pinGlDriver();

// Writes an RGBA PNG (rows top first, `pixels` w*h*4 bytes). False when it cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels);
// Encodes the same as PNG bytes in memory.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& pixels);

// Debian's CJK font (Latin, Hangul, kana, Han); "" when not installed.
std::string cjkFontPath();

class OffscreenTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    void TearDown() override;

    // The framebuffer pixel at window pixel (x, y), origin bottom left.
    Rgba pixel(int x, int y);
    // Runs one frame of the Director's running scene.
    void drawFrame();

    Gles2Renderer* renderer() const;
    // Folder on the asset search path, unique per test.
    std::string assetDir_;
    SdlWindowRunner runner_;
};

}  // namespace test
}  // namespace eng
