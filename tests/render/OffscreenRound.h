#pragma once
// The real game drawn with real GL offscreen (SDL's offscreen driver, the Gles2Renderer on the
// Director), with the generated assets, a recording host and audio, a temporary writable folder
// and a virtual clock that moves one frame at a time. Tests skip only when no GLES 2 context can
// be made at all. Pixel probes take design points (800 x 480, origin bottom left).
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/platform/sdl/SdlWindowRunner.h"
#include "render/GlTestSupport.h"
#include "support/RecordingHost.h"

class SceneField;

class OffscreenRoundTest : public ::testing::Test {
  protected:
    static constexpr int kW = 400;  // half the design screen
    static constexpr int kH = 240;
    // The window's size in pixels; a fixture may set it in its constructor (the full design
    // screen for pictures a person reads).
    int width = kW;
    int height = kH;

    void SetUp() override;
    void TearDown() override;

    // One frame drawn and shown.
    void frame();
    // One frame drawn and left in the buffer, for reading pixels or saving it; call show() after.
    void draw();
    void show();
    // Enters course `course` at its first hole and waits for the aim (null when it never comes).
    SceneField* enterRound(int course);
    eng::test::Rgba at(float x, float y);

    eng::SdlWindowRunner runner;
    eng::RecordingAudioEngine audio;
    RecordingHost host;
    std::string dir, buildDir;
    long long nowUS = 1767268800000000LL;
    bool launched = false;
};
