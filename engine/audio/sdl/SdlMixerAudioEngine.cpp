/*
 * Plays effects and music through SDL_mixer, taking file bytes from FileUtils. open() must succeed
 * first; until then, and again after end(), playback calls do nothing, while volumes are still
 * stored. Effects are decoded once into a cache and played on a fixed set of channels, with
 * idChannel_ and channelId_ linking effect ids to channels in both directions. Music holds one
 * current and one preloaded track, each kept together with its file bytes.
 */
#include "engine/audio/sdl/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// SDL reads memory through an int size; nothing the game plays comes near this.
constexpr size_t kMaxFileBytes = 256u * 1024u * 1024u;

int mixVolume(float v) {
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6, then 90.1, and
    // so 90 instead of 89.
    return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlMixerAudioEngine::SdlMixerAudioEngine() = default;

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
    end();
}

bool SdlMixerAudioEngine::open(std::string* error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    // Missing Ogg support does not make open() fail; the result is only kept in ogg_.
    ogg_ = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = std::string("no audio device: ") + Mix_GetError();
        // A failed open undoes the two initialisations above, so open() can be tried again later.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // Channel -1 means all channels. Volumes set while the engine was closed take effect here.
    Mix_Volume(-1, mixVolume(effectsVolume_));
    Mix_VolumeMusic(mixVolume(musicVolume_));
    open_ = true;
    ended_ = false;
    return true;
}

// setInstance only borrows the engine, so the caller must hold the returned pointer for as long as
// the instance is in use. Without an audio device the game still gets a working, silent engine.
std::unique_ptr<AudioEngine> SdlMixerAudioEngine::installDesktopEngine() {
    auto mixer = std::make_unique<SdlMixerAudioEngine>();
    std::string error;
    if (mixer->open(&error)) {
        AudioEngine::setInstance(mixer.get());
        return mixer;
    }
    ENG_LOG("audio: %s; sound is off (calls are only recorded)", error.c_str());
    auto recording = std::make_unique<RecordingAudioEngine>();
    AudioEngine::setInstance(recording.get());
    return recording;
}

// Returns the cached chunk or decodes and caches it. The cache owns the chunks until end().
// Failures are not cached, so the next call reads the file again.
Mix_Chunk* SdlMixerAudioEngine::loadChunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    std::vector<uint8_t> bytes;
    if (!FileUtils::getInstance()->getDataFromFile(path, bytes) || bytes.empty() ||
        bytes.size() > kMaxFileBytes) {
        ENG_LOG("audio: cannot read effect '%s'", path.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // decodes fully; bytes may go
    if (!chunk) {
        ENG_LOG("audio: cannot decode effect '%s': %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
    if (open_) loadChunk(path);
}

int SdlMixerAudioEngine::playEffect(const std::string& path, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* chunk = loadChunk(path);
    if (!chunk) return 0;
    // Channel -1 asks for a free one. The last argument counts extra repeats: 0 plays once, -1
    // loops without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    // A channel keeps its volume between sounds, and an effect that ran out while silenced leaves
    // it at 0 with its marks set, so all three are reset.
    Mix_Volume(channel, mixVolume(effectsVolume_));
    paused_[channel] = false;
    silenced_[channel] = false;
    const int id = nextId_;
    // Wraps to 1 at the largest int, which avoids signed overflow and keeps ids positive.
    nextId_ = nextId_ == 0x7FFFFFFF ? 1 : nextId_ + 1;
    // Forget ids whose channel has been taken over, so the map stays small.
    if (channelId_[channel] != 0) idChannel_.erase(channelId_[channel]);
    channelId_[channel] = id;
    idChannel_[id] = channel;
    return id;
}

// Gives -1 when the id is unknown, when its channel now belongs to another id, or when the sound
// has finished. A paused effect still counts as playing for Mix_Playing, so it keeps its channel.
int SdlMixerAudioEngine::channelOf(int id) const {
    auto it = idChannel_.find(id);
    if (it == idChannel_.end()) return -1;
    const int channel = it->second;
    if (channelId_[channel] != id || !Mix_Playing(channel)) return -1;
    return channel;
}

void SdlMixerAudioEngine::stopEffect(int id) {
    if (!open_) return;
    const int channel = channelOf(id);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Clears the pause marks and restores a silenced volume, so the channel is ready for its
        // next effect.
        resumeChannel(channel);
        channelId_[channel] = 0;
    }
    idChannel_.erase(id);
}

void SdlMixerAudioEngine::pauseChannel(int channel) {
    if (paused_[channel]) return;
    Mix_Pause(channel);
    paused_[channel] = true;
    // If the mixer does not report the channel as paused, it is muted instead, and silenced_
    // remembers that its volume must be restored on resume.
    if (!Mix_Paused(channel)) {
        Mix_Volume(channel, 0);
        silenced_[channel] = true;
    }
}

void SdlMixerAudioEngine::resumeChannel(int channel) {
    if (!paused_[channel]) return;
    Mix_Resume(channel);
    // Uses the current effects volume, so a change made during the pause is heard on resume.
    if (silenced_[channel]) Mix_Volume(channel, mixVolume(effectsVolume_));
    paused_[channel] = false;
    silenced_[channel] = false;
}

void SdlMixerAudioEngine::pauseEffect(int id) {
    if (!open_) return;
    const int channel = channelOf(id);
    if (channel >= 0) pauseChannel(channel);
}

void SdlMixerAudioEngine::resumeEffect(int id) {
    if (!open_) return;
    const int channel = channelOf(id);
    if (channel >= 0) resumeChannel(channel);
}

bool SdlMixerAudioEngine::isEffectPlaying(int id) const {
    // Also true for a paused effect, since channelOf() accepts it.
    return open_ && channelOf(id) >= 0;
}

bool SdlMixerAudioEngine::isEffectPaused(int id) const {
    const int channel = open_ ? channelOf(id) : -1;
    return channel >= 0 && paused_[channel];
}

void SdlMixerAudioEngine::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (int c = 0; c < kChannels; ++c) resumeChannel(c);
    idChannel_.clear();
    std::fill(std::begin(channelId_), std::end(channelId_), 0);
}

void SdlMixerAudioEngine::pauseAllEffects() {
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c) {
        // Idle channels are skipped, so no pause mark is set where nothing plays.
        if (Mix_Playing(c)) pauseChannel(c);
    }
}

void SdlMixerAudioEngine::resumeAllEffects() {
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c) resumeChannel(c);
}

void SdlMixerAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c) {
        // A silenced channel stays at 0 here; otherwise a volume change would make a paused effect
        // audible.
        Mix_Volume(c, silenced_[c] ? 0 : mixVolume(effectsVolume_));
    }
}

bool SdlMixerAudioEngine::loadMusic(const std::string& path, Music* out) {
    if (!FileUtils::getInstance()->getDataFromFile(path, out->bytes) || out->bytes.empty() ||
        out->bytes.size() > kMaxFileBytes) {
        ENG_LOG("audio: cannot read music '%s'", path.c_str());
        out->bytes.clear();
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(out->bytes.data(), static_cast<int>(out->bytes.size()));
    // Music is decoded while it plays, so the bytes must outlive the music object. This is why
    // they are stored in Music, while loadChunk() can drop its own.
    out->music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!out->music) {
        ENG_LOG("audio: cannot decode music '%s': %s", path.c_str(), Mix_GetError());
        out->bytes.clear();
        return false;
    }
    return true;
}

void SdlMixerAudioEngine::freeMusic(Music* m) {
    // The music goes before the bytes it reads from.
    if (m->music) Mix_FreeMusic(m->music);
    m->music = nullptr;
    m->bytes.clear();
}

void SdlMixerAudioEngine::preloadBackgroundMusic(const std::string& path) {
    // Only one track is held ready: a new path replaces the earlier preload, and a path already
    // loaded is left alone.
    if (!open_ || path == preloadedPath_ || path == currentPath_) return;
    freeMusic(&preloaded_);
    preloadedPath_.clear();
    if (loadMusic(path, &preloaded_)) preloadedPath_ = path;
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) return;
    if (path != currentPath_ || !current_.music) {
        // The old track is released before the new one loads, so a failed load leaves silence and
        // an empty currentPath_. Playing the current path again skips all this and restarts it
        // without reading the file.
        Mix_HaltMusic();
        freeMusic(&current_);
        currentPath_.clear();
        if (path == preloadedPath_) {
            current_ = std::move(preloaded_);
            // The reset leaves current_ as the only holder of the track, so a later
            // freeMusic(&preloaded_) cannot free it a second time.
            preloaded_ = Music();
            preloadedPath_.clear();
        } else if (!loadMusic(path, &current_)) {
            return;
        }
        currentPath_ = path;
    }
    Mix_VolumeMusic(mixVolume(musicVolume_));
    if (Mix_PlayMusic(current_.music, loop ? -1 : 1) != 0) {
        ENG_LOG("audio: cannot play music '%s': %s", path.c_str(), Mix_GetError());
    }
}

void SdlMixerAudioEngine::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlMixerAudioEngine::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudioEngine::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays true during a pause, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::end() {
    if (!open_) {
        ended_ = true;
        return;
    }
    // Sounds are halted and their data freed while the mixer is still open; the device and the SDL
    // subsystem close last. A second call, such as the destructor's, finds open_ false and returns
    // early.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    freeMusic(&current_);
    freeMusic(&preloaded_);
    currentPath_.clear();
    preloadedPath_.clear();
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
    chunks_.clear();
    idChannel_.clear();
    std::fill(std::begin(channelId_), std::end(channelId_), 0);
    std::fill(std::begin(paused_), std::end(paused_), false);
    std::fill(std::begin(silenced_), std::end(silenced_), false);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    ended_ = true;
}

}  // namespace eng
