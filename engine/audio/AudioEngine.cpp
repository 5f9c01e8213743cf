/*
 * Keeps one borrowed engine pointer and falls back to a recording engine, built on first use,
 * whenever that pointer is null.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/RecordingAudioEngine.h"

namespace eng {

namespace {
AudioEngine* sCurrent = nullptr;

RecordingAudioEngine& defaultEngine() {
    static RecordingAudioEngine engine;
    return engine;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    return sCurrent ? sCurrent : &defaultEngine();
}

void AudioEngine::setInstance(AudioEngine* engine) {
    sCurrent = engine;
}

}  // namespace eng
