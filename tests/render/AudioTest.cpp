// SDL_mixer engine on SDL's dummy audio driver, and the fallback when there is no device.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/sdl/SdlMixerAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {
namespace {

// Runs the SDL_mixer engine on sounds made here and checks effect ids, music state, volume limits
// and calls after end(); another test forces the fallback to the recording engine. put32, put16
// and toneWav build WAV bytes with the lowest byte first, whatever the machine's own order. The
// fixture writes two such tones and one undecodable file into a temporary folder and puts it on
// the search path, so the tests name their files relative to it. Each mixer test opens its own
// engine.
void put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

// A short 16-bit mono tone as a WAV file.
std::vector<uint8_t> toneWav(float seconds) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate);
    std::vector<uint8_t> v;
    const char* riff = "RIFF";
    v.insert(v.end(), riff, riff + 4);
    // The RIFF size leaves out the first eight bytes of the file: 36 more header bytes plus two
    // per sample. Half a second is 11025 samples, which gives 36 + 22050 = 22086.
    put32(v, 36 + samples * 2);
    const char* wavefmt = "WAVEfmt ";
    v.insert(v.end(), wavefmt, wavefmt + 8);
    // Length of the format block that follows: PCM, one channel, sample rate, bytes per second,
    // two bytes per sample frame, 16 bits.
    put32(v, 16);
    put16(v, 1);
    put16(v, 1);
    put32(v, rate);
    put32(v, rate * 2);
    put16(v, 2);
    put16(v, 16);
    const char* data = "data";
    v.insert(v.end(), data, data + 4);
    put32(v, samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // Goes through int16_t first, because converting a negative floating value straight to an
        // unsigned type is undefined.
        put16(v, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
    }
    return v;
}

class MixerAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir_ = (std::filesystem::temp_directory_path() / ("golf_audio_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir_ + "/snd");
        write("snd/tone.wav", toneWav(0.5f));
        write("snd/other.wav", toneWav(0.3f));
        // The file exists but has no Ogg signature, so it fails in decoding, unlike missing.ogg,
        // which fails in the lookup.
        write("snd/broken.ogg", std::vector<uint8_t>(64, 0x5A));
        FileUtils::getInstance()->addSearchPath(dir_, true);
    }
    void TearDown() override {
        // Also runs when a failed ASSERT leaves the fallback test before its own reset.
        AudioEngine::setInstance(nullptr);
        FileUtils::getInstance()->setSearchPaths({});
        std::filesystem::remove_all(dir_);
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream f(dir_ + "/" + name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string dir_;
};

TEST_F(MixerAudio, EffectsPlayPauseStopByIdAndStaleIdsTouchNothing) {
    SdlMixerAudioEngine audio;
    std::string error;
    ASSERT_TRUE(audio.open(&error)) << error;
    EXPECT_TRUE(audio.canDecodeOgg());

    audio.preloadEffect("snd/tone.wav");
    const int a = audio.playEffect("snd/tone.wav", true);
    ASSERT_GT(a, 0);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    audio.pauseEffect(a);
    EXPECT_TRUE(audio.isEffectPaused(a));
    audio.resumeEffect(a);
    EXPECT_FALSE(audio.isEffectPaused(a));
    audio.stopEffect(a);
    EXPECT_FALSE(audio.isEffectPlaying(a));

    // The next effect likely takes a's channel; a's id must not stop it.
    const int b = audio.playEffect("snd/other.wav", true);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    audio.stopEffect(a);
    audio.pauseEffect(a);
    EXPECT_TRUE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isEffectPaused(b));

    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(b));
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.isEffectPaused(b));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(b));

    // Zero is the failure value for a missing file and an undecodable one alike; an effect that
    // started has an id above zero.
    EXPECT_EQ(audio.playEffect("snd/missing.ogg"), 0);
    EXPECT_EQ(audio.playEffect("snd/broken.ogg"), 0);

    // Volumes are clamped to the range 0 to 1: 1.7 reads back as 1 and -0.2 as 0.
    audio.setEffectsVolume(1.7f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.f);
    audio.setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.f);
}

TEST_F(MixerAudio, OneMusicTrackPausesResumesAndStops) {
    SdlMixerAudioEngine audio;
    std::string error;
    ASSERT_TRUE(audio.open(&error)) << error;
    audio.preloadBackgroundMusic("snd/tone.wav");
    audio.playBackgroundMusic("snd/tone.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("snd/other.wav", true);  // replaces the track
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("snd/broken.ogg", true);  // undecodable: silence, no crash
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // A good track has to play again first; after the broken one there was only silence, and
    // stopping that would prove nothing.
    audio.playBackgroundMusic("snd/tone.wav", true);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    audio.setBackgroundMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.25f);

    audio.end();
    EXPECT_FALSE(audio.isOpen());
    // After end() requests are still accepted but start nothing, so the effect gets id 0 and the
    // music stays off.
    EXPECT_EQ(audio.playEffect("snd/tone.wav", true), 0);
    audio.playBackgroundMusic("snd/tone.wav", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(MixerAudio, NoDeviceFallsBackToTheRecordingEngineWithOneLogLine) {
    const char* saved = SDL_getenv("SDL_AUDIODRIVER");
    // Copied, because a later SDL_setenv may invalidate the pointer that SDL_getenv returned.
    const std::string restore = saved ? saved : "";
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> lines;
    // The sink refers to the local vector, so it must be replaced before lines goes out of scope.
    Log::setSink([&](const char* line) { lines.push_back(line); });
    std::unique_ptr<AudioEngine> engine = SdlMixerAudioEngine::installDesktopEngine();
    Log::setSink({});
    SDL_setenv("SDL_AUDIODRIVER", restore.c_str(), 1);

    ASSERT_NE(engine, nullptr);
    auto* recording = dynamic_cast<RecordingAudioEngine*>(engine.get());
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(AudioEngine::getInstance(), engine.get());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("audio"), std::string::npos);
    AudioEngine::getInstance()->playEffect("snd/tone.wav");
    EXPECT_EQ(recording->countCalls("playEffect"), 1);
    // The unique_ptr owns the engine and frees it at the end of this scope, so the global pointer
    // is cleared first.
    AudioEngine::setInstance(nullptr);
}

}  // namespace
}  // namespace eng
