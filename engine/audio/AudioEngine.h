#pragma once
// Sound effects and one music track. Paths are asset names ("snd/x.ogg"). Volumes are 0..1
// (clamped). Effect ids are positive; 0 means "not played". The default instance is a
// RecordingAudioEngine; a backend installs itself with setInstance (borrowed, the caller keeps it).
#include <string>

namespace eng {

class AudioEngine {
  public:
    static AudioEngine* getInstance();
    // Null restores the default recording engine.
    static void setInstance(AudioEngine* engine);

    virtual ~AudioEngine() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns the effect id, 0 on failure.
    virtual int playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void pauseEffect(int id) = 0;
    virtual void resumeEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void preloadBackgroundMusic(const std::string& path) = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop = true) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    // Shuts down for good: everything stops, later calls do nothing.
    virtual void end() = 0;
};

}  // namespace eng
