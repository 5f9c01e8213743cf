#pragma once
// The null audio engine: plays nothing, keeps every call in order so tests can check what was
// played. It tracks the state a real engine would have (music playing, volumes, live effects).
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace eng {

class RecordingAudioEngine : public AudioEngine {
  public:
    struct Call {
        std::string name;   // the method name, e.g. "playEffect"
        std::string path;   // path argument or ""
        int id = 0;         // effect id argument or result
        float value = 0.f;  // volume argument
        bool loop = false;
    };

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(int id) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return mEffectsVolume; }

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop = true) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return mMusicVolume; }
    bool isBackgroundMusicPlaying() const override { return mMusicPlaying; }
    void end() override;

    const std::vector<Call>& getCalls() const { return mCalls; }
    // Calls with that name.
    int countCalls(const std::string& name) const;
    void clearCalls() { mCalls.clear(); }
    // Off: the calls act on the state above but are not kept (a long run nobody inspects).
    void setKeepCalls(bool keep) { mKeepCalls = keep; }
    const std::string& getMusicPath() const { return mMusicPath; }
    bool isEnded() const { return mEnded; }

  private:
    void record(const char* name, const std::string& path = "", int id = 0, float value = 0.f,
                bool loop = false);
    std::vector<Call> mCalls;
    bool mKeepCalls = true;
    float mEffectsVolume = 1.f;
    float mMusicVolume = 1.f;
    bool mMusicPlaying = false;
    bool mMusicPaused = false;
    std::string mMusicPath;
    int mNextId = 1;
    bool mEnded = false;
};

}  // namespace eng
