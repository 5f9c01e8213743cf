/*
 * Plays no sound: it turns audio calls into entries of one list and keeps the small state behind
 * them, namely volumes, music flags and the next effect id. The audio calls test mEnded first, so
 * after end() they change and record nothing. State is updated before record() runs where the
 * entry has to show the result, such as a clamped volume.
 */
#include "engine/audio/RecordingAudioEngine.h"

namespace eng {

namespace {
// NaN fails both range comparisons and then v == v, so it becomes 0. Otherwise 1.7 gives 1 and
// -0.2 gives 0.
float clampVolume(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : (v == v ? v : 0.f));
}
}  // namespace

void RecordingAudioEngine::record(const char* name, const std::string& path, int id, float value, bool loop) {
    if (!mKeepCalls) return;
    Call c;
    c.name = name;
    c.path = path;
    c.id = id;
    c.value = value;
    c.loop = loop;
    mCalls.push_back(std::move(c));
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    if (mEnded) return;
    record("preloadEffect", path);
}

int RecordingAudioEngine::playEffect(const std::string& path, bool loop) {
    if (mEnded || path.empty()) return 0;
    // Ids count up from 1 even when calls are not kept, which leaves 0 free to mean "not played".
    int id = mNextId++;
    record("playEffect", path, id, mEffectsVolume, loop);
    return id;
}

void RecordingAudioEngine::stopEffect(int id) {
    if (!mEnded) record("stopEffect", "", id);
}

void RecordingAudioEngine::pauseEffect(int id) {
    if (!mEnded) record("pauseEffect", "", id);
}

void RecordingAudioEngine::resumeEffect(int id) {
    if (!mEnded) record("resumeEffect", "", id);
}

void RecordingAudioEngine::stopAllEffects() {
    if (!mEnded) record("stopAllEffects");
}

void RecordingAudioEngine::pauseAllEffects() {
    if (!mEnded) record("pauseAllEffects");
}

void RecordingAudioEngine::resumeAllEffects() {
    if (!mEnded) record("resumeAllEffects");
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    if (mEnded) return;
    mEffectsVolume = clampVolume(volume);
    record("setEffectsVolume", "", 0, mEffectsVolume);
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& path) {
    if (!mEnded) record("preloadBackgroundMusic", path);
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (mEnded || path.empty()) return;
    mMusicPath = path;
    mMusicPlaying = true;
    mMusicPaused = false;
    record("playBackgroundMusic", path, 0, mMusicVolume, loop);
}

void RecordingAudioEngine::stopBackgroundMusic() {
    if (mEnded) return;
    mMusicPlaying = false;
    mMusicPaused = false;
    record("stopBackgroundMusic");
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    if (mEnded) return;
    // Only playing music becomes paused. A resume after a stop, or before any music, therefore
    // starts nothing, though both calls are still recorded.
    if (mMusicPlaying) {
        mMusicPlaying = false;
        mMusicPaused = true;
    }
    record("pauseBackgroundMusic");
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    if (mEnded) return;
    if (mMusicPaused) {
        mMusicPlaying = true;
        mMusicPaused = false;
    }
    record("resumeBackgroundMusic");
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    if (mEnded) return;
    mMusicVolume = clampVolume(volume);
    record("setBackgroundMusicVolume", "", 0, mMusicVolume);
}

void RecordingAudioEngine::end() {
    // A repeated end() adds no second entry. The volumes and the music path keep their last
    // values.
    if (mEnded) return;
    record("end");
    mMusicPlaying = false;
    mMusicPaused = false;
    mEnded = true;
}

int RecordingAudioEngine::countCalls(const std::string& name) const {
    int n = 0;
    // Matches the whole name, and sees only entries kept since the last clearCalls().
    for (const Call& c : mCalls) n += c.name == name ? 1 : 0;
    return n;
}

}  // namespace eng
