#pragma once
// Audio through SDL_mixer: effects on mixer channels, one music track. Files are read through
// FileUtils (so asset search paths apply) and decoded by SDL_mixer (Ogg Vorbis, WAV).
//
// Effect ids are ours, not channel numbers: a channel is reused once its sound ends, so an id
// remembers its channel and a stale id never touches the sound that took the channel over.
// Frame thread only (no mixer callbacks are used).
//
// The paused state of each channel is kept here, not asked of SDL_mixer: SDL_mixer 2.6 stores a
// pause as the tick count, so a pause while SDL_GetTicks() is still 0 is lost. Such a channel is
// silenced instead and given its volume back on resume.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlMixerAudioEngine : public AudioEngine {
  public:
    static constexpr int kChannels = 16;

    SdlMixerAudioEngine();
    ~SdlMixerAudioEngine() override;

    // Opens the audio device. False (reason in `error`) when SDL audio or the device is missing;
    // the engine is then unusable and every call does nothing.
    bool open(std::string* error);
    bool isOpen() const { return open_; }

    // Installs the SDL_mixer engine as AudioEngine::getInstance(), or, when no audio device can be
    // opened, the recording engine with one log line saying so. The returned engine is owned by
    // the caller and must outlive its installation (reset it after AudioEngine::setInstance(null)).
    static std::unique_ptr<AudioEngine> installDesktopEngine();

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop = true) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    bool isBackgroundMusicPlaying() const override;
    void end() override;

    // True while the effect with that id is sounding (paused counts as sounding).
    bool isEffectPlaying(int id) const;
    bool isEffectPaused(int id) const;
    // True when Ogg Vorbis can be decoded.
    bool canDecodeOgg() const { return ogg_; }

  private:
    struct Music {
        std::vector<uint8_t> bytes;  // SDL_mixer reads from them while playing
        Mix_Music* music = nullptr;
    };
    Mix_Chunk* loadChunk(const std::string& path);
    bool loadMusic(const std::string& path, Music* out);
    void freeMusic(Music* m);
    // Channel of a live id, -1 when the id's sound has ended or its channel was reused.
    int channelOf(int id) const;
    void pauseChannel(int channel);
    void resumeChannel(int channel);

    bool open_ = false;
    bool ended_ = false;
    bool ogg_ = false;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
    int nextId_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // owned
    std::unordered_map<int, int> idChannel_;              // id -> channel at play time
    int channelId_[kChannels] = {};                       // channel -> id that last played on it
    bool paused_[kChannels] = {};
    bool silenced_[kChannels] = {};  // paused by volume 0: the mixer lost the pause
    Music current_;                                       // owned
    std::string currentPath_;
    Music preloaded_;  // owned
    std::string preloadedPath_;
};

}  // namespace eng
