/*
 * Turns requests for sounds, music and vibration into engine and host calls, and drops those that
 * are switched off, out of range or made after clearMedia(). Effects share one loop handle,
 * mLoopEffect, on which stopping, pausing and the volume steps act; a negative handle means no
 * loop. Music is a small state machine: pauseMediaPlayer() notes the track in mPausedMusic, and
 * the next playMediaPlayer() decides from it whether to resume or start anew. Saving and loading
 * walk the same six ints in the same order, so a change to one needs the same change in the other
 * and in chkSaveData().
 */
#include "data/OptionDatas.h"

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/TextTables.h"
#include "engine/audio/AudioEngine.h"

namespace SoundTables {
extern const char* const kSoundsKorean[OptionDatas::CNT_SND];
extern const char* const kSoundsOther[OptionDatas::CNT_SND];
extern const char* const kMusic[OptionDatas::CNT_BGM];
}  // namespace SoundTables

namespace {
eng::AudioEngine* audio() {
    return eng::AudioEngine::getInstance();
}
}  // namespace

OptionDatas* OptionDatas::getInstance() {
    static OptionDatas* sInstance = nullptr;
    if (!sInstance) {
        sInstance = new OptionDatas();
        GameUtil::mOption = sInstance;
        GameUtil::SoundForwards forwards;
        // The float argument selects the overload that plays once; a bool in its place would
        // select the one taking a loop flag.
        forwards.playSoundIndex = [](int n, float v) { OptionDatas::getInstance()->playSoundIndex(n, v); };
        forwards.playMediaPlayer = [](int n, float v) { OptionDatas::getInstance()->playMediaPlayer(n, v); };
        forwards.startBGM = [](int n, float v) { OptionDatas::getInstance()->playMediaPlayer(n, true, v); };
        GameUtil::setSoundForwards(forwards);
    }
    return sInstance;
}

// Both language rows are filled up front, so a change of language takes effect on the next effect
// without rebuilding names.
OptionDatas::OptionDatas() {
    for (int i = 0; i < CNT_SND; ++i) {
        mSoundNames[0][i] = getSoundFile(i, 0);
        mSoundNames[1][i] = getSoundFile(i, 1);
    }
    for (int i = 0; i < CNT_BGM; ++i) mMusicNames[i] = getMusicFile(i);
}

// Returns a reference, so the empty result has to be a static string that outlives the call.
const std::string& OptionDatas::getSoundName(int number, int lang) const {
    static const std::string kNone;
    if (number < 0 || number >= CNT_SND) return kNone;
    return mSoundNames[lang == 0 ? 0 : 1][number];
}

// A null table entry becomes "", which playSoundIndex() and preloadSNDs() take as nothing to play
// or load.
const char* OptionDatas::getSoundFile(int number, int lang) {
    if (number < 0 || number >= CNT_SND) return "";
    const char* name = (lang == 0 ? SoundTables::kSoundsKorean : SoundTables::kSoundsOther)[number];
    return name ? name : "";
}

const char* OptionDatas::getMusicFile(int number) {
    return (number >= 0 && number < CNT_BGM) ? SoundTables::kMusic[number] : "";
}

void OptionDatas::changePlaySound() {
    if (mPlaySound) {
        mPlaySound = 0;
        return;
    }
    // The switch has to be on first, or playSoundIndex() would return -1 without a sound.
    mPlaySound = 1;
    playSoundIndex(SND_DEFAULT, false, 1.0f);
}

// Switching off keeps mCurMusic, and playMediaPlayer() records requests even while music is off.
// Switching on therefore starts the track asked for last, or nothing if there is none. The switch
// is set before resuming because playMediaPlayer() checks it.
void OptionDatas::changePlayMusic() {
    if (mPlayMusic) {
        mPlayMusic = 0;
        stopOnlyMediaPlayer();
    } else {
        mPlayMusic = 1;
        resumeMediaPlayer();
    }
}

void OptionDatas::changeVibrate() {
    if (mVibrate) {
        mVibrate = 0;
    } else {
        mVibrate = 1;
        vibrate(100);
    }
}

int OptionDatas::playSoundIndex(int number, bool loop, float volume) {
    if (mCleared || !mPlaySound) return -1;
    const std::string& file = getSoundName(number, TextTables::getLanguage());
    if (file.empty()) return -1;
    // Only one loop handle is kept, so the running loop is stopped before its handle is
    // overwritten and can no longer be reached.
    if (loop) stopSound();
    audio()->setEffectsVolume(volume);
    int id = audio()->playEffect(file, loop);
    mLastEffect = id;
    if (loop) {
        mLoopEffect = id;
        // Recorded for loops only, so volume steps continue from the loop's own level whatever
        // one-shot effects used in between.
        mEffectVolume = volume;
    }
    return id;
}

void OptionDatas::stopSound() {
    if (mCleared || mLoopEffect < 0) return;
    audio()->stopEffect(mLoopEffect);
    mLoopEffect = -1;
}

void OptionDatas::pauseSound() {
    if (!mCleared && mLoopEffect >= 0) audio()->pauseEffect(mLoopEffect);
}

void OptionDatas::resumeSound() {
    if (!mCleared && mLoopEffect >= 0) audio()->resumeEffect(mLoopEffect);
}

void OptionDatas::stopSoundAll() {
    if (mCleared) return;
    audio()->stopAllEffects();
    mLoopEffect = -1;
}

// From 0.25 the steps give 0.15 and 0.05, then the loop stops. volUpSound() cannot bring it back,
// as it needs a live handle.
void OptionDatas::volDownSound() {
    if (mCleared || mLoopEffect < 0) return;
    mEffectVolume -= 0.1f;
    if (mEffectVolume <= 0.001f) {  // ten steps from 1.0 must reach silence despite rounding
        mEffectVolume = 0.0f;
        stopSound();
        return;
    }
    audio()->setEffectsVolume(mEffectVolume);
}

void OptionDatas::volUpSound() {
    if (mCleared || mLoopEffect < 0 || mEffectVolume >= 1.0f) return;
    mEffectVolume += 0.1f;
    if (mEffectVolume > 1.0f) mEffectVolume = 1.0f;
    audio()->setEffectsVolume(mEffectVolume);
}

// Loads the files of the current language only. After a language change, setPreloadSNDsAll(false)
// lets the next call load again.
void OptionDatas::preloadSNDs() {
    if (mPreloadedAll) return;
    preloadSNDs(0, CNT_SND - 1);
    mPreloadedAll = true;
}

void OptionDatas::preloadSNDs(int from, int to) {
    if (mCleared) return;
    if (from < 0) from = 0;
    if (to > CNT_SND - 1) to = CNT_SND - 1;
    const int lang = TextTables::getLanguage();
    for (int n = from; n <= to; ++n) {
        const std::string& file = getSoundName(n, lang);
        if (!file.empty()) audio()->preloadEffect(file);
    }
}

void OptionDatas::playMediaPlayer(int number, bool loop, float volume) {
    if (mCleared || number < 0 || number >= CNT_BGM) return;
    // Kept because mCurMusic is overwritten next, and the check for a track that is already
    // playing needs the old number.
    const int previous = mCurMusic;
    mCurMusic = number;
    if (mMusicState == MUSIC_PLAY || mMusicState == MUSIC_PAUSE) {
        if (!mPlayMusic) {
            audio()->stopBackgroundMusic();
            mMusicState = MUSIC_STOP;
            return;
        }
        // Paused on track 3, a request for 3 resumes it where it was, ignoring loop and volume; a
        // request for 5 falls through, stops 3 and starts 5.
        if (mMusicState == MUSIC_PAUSE && number == mPausedMusic) {
            mPausedMusic = -1;
            audio()->resumeBackgroundMusic();
            mMusicState = MUSIC_PLAY;
            return;
        }
        if (mMusicState == MUSIC_PLAY && number == previous) return;
        audio()->stopBackgroundMusic();
        mMusicState = MUSIC_STOP;
    }
    if (!mPlayMusic) return;
    audio()->setBackgroundMusicVolume(volume);
    audio()->playBackgroundMusic(mMusicNames[number], loop);
    mMusicState = MUSIC_PLAY;
}

void OptionDatas::pauseMediaPlayer() {
    if (mCleared) return;
    mPausedMusic = mCurMusic;
    // setPlayMusic(0) does not stop the engine itself, so music may still run while switched off;
    // it is stopped here rather than held for resuming.
    if (audio()->isBackgroundMusicPlaying() && (!mPlayMusic || mCurMusic < 0)) {
        audio()->stopBackgroundMusic();
    } else if (mMusicState == MUSIC_PLAY) {
        audio()->pauseBackgroundMusic();
    }
    mMusicState = MUSIC_PAUSE;
}

void OptionDatas::stopMediaPlayer() {
    stopOnlyMediaPlayer();
    mCurMusic = -1;
}

void OptionDatas::stopOnlyMediaPlayer() {
    if (mCleared) return;
    audio()->stopBackgroundMusic();
    mMusicState = MUSIC_STOP;
    mPausedMusic = -1;
}

void OptionDatas::preloadBGM(int number) {
    if (!mCleared && number >= 0 && number < CNT_BGM) audio()->preloadBackgroundMusic(mMusicNames[number]);
}

void OptionDatas::vibrate(int milliseconds) {
    if (!mVibrate) return;
    GameUtil::setHandlerMessage(1, &milliseconds, 1, nullptr);
}

void OptionDatas::vibrate(const int* pattern, int count) {
    if (!mVibrate || !pattern || count <= 0) return;
    GameUtil::setHandlerMessage(1, pattern, count, nullptr);
}

char* OptionDatas::getSaveData(char* buffer, int& size) {
    if (!buffer) buffer = new char[SAVE_BUFFER];
    // Normalised, so a language outside 0 to 3 is written as 1; mLang changes along with the save.
    mLang = TextTables::normalize(TextTables::getLanguage());
    int pos = 0;
    IOUtilBinary::setSaveData(buffer, pos, 1);
    IOUtilBinary::setSaveData(buffer, pos, mPlaySound);
    IOUtilBinary::setSaveData(buffer, pos, mPlayMusic);
    IOUtilBinary::setSaveData(buffer, pos, mVibrate);
    IOUtilBinary::setSaveData(buffer, pos, mNotice);
    IOUtilBinary::setSaveData(buffer, pos, mLang);
    size = pos;
    return buffer;
}

// Null or empty data leaves the settings as they are. Lengths are not checked otherwise: 12 bytes
// supply the sound and music switches, while vibration, notices and language read 0. chkSaveData()
// tells such data apart beforehand.
void OptionDatas::setLoadData(const char* data, int len) {
    if (!data || len <= 0) return;
    int pos = 4;  // the mark is not checked
    mPlaySound = IOUtilBinary::getInt(data, pos, len) ? 1 : 0;
    mPlayMusic = IOUtilBinary::getInt(data, pos, len) ? 1 : 0;
    mVibrate = IOUtilBinary::getInt(data, pos, len) ? 1 : 0;
    mNotice = IOUtilBinary::getInt(data, pos, len) ? 1 : 0;
    const int lang = IOUtilBinary::getInt(data, pos, len);
    if (lang >= 0 && lang <= 3) {
        mLang = lang;
        TextTables::setLanguage(lang);
    } else {
        mLang = -1;
        TextTables::setLanguage(1);
    }
}

bool OptionDatas::chkSaveData(const char* data, int len) {
    if (!data || len != 24) return false;
    int pos = 4;  // the mark is not checked, as on reading
    for (int i = 0; i < 4; ++i) {
        const int on = IOUtilBinary::getInt(data, pos, len);
        if (on != 0 && on != 1) return false;
    }
    const int lang = IOUtilBinary::getInt(data, pos, len);
    return lang >= -1 && lang <= 3;
}

// The engine is stopped before end(), and the flag makes a second call return early, so end() runs
// once. Switches and saving keep working afterwards.
void OptionDatas::clearMedia() {
    if (mCleared) return;
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    audio()->end();
    mCleared = true;
    mLoopEffect = -1;
    mMusicState = MUSIC_STOP;
}
