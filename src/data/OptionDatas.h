#pragma once
// The player's switches (sound effects, music, vibration, notices), the language of option.sav,
// and the only gateway to the audio engine and to vibration. Effects are played by their number
// in a catalogue of 90 ("snd/<name>.ogg"; the spoken ones exist only in Korean), music by its
// number in a list of 9. Vibration goes to the host as message channel 1.
//
// One instance for the run: getInstance() makes it and installs it as GameUtil::mOption
// together with GameUtil's sound forwards. Every call goes to eng::AudioEngine::getInstance()
// at the moment of the call. After clearMedia() no call reaches the engine again.

#include <string>

class OptionDatas {
  public:
    static constexpr int CNT_SND = 90;
    static constexpr int CNT_BGM = 9;
    static constexpr int SND_DEFAULT = 37;
    static constexpr int SAVE_SIZE = 24;
    static constexpr int SAVE_BUFFER = 128;
    static constexpr const char* SAVE_FILE = "option.sav";

    enum MusicState : int { MUSIC_STOP = 0, MUSIC_PLAY = 1, MUSIC_PAUSE = 2 };

    OptionDatas();
    virtual ~OptionDatas() = default;

    static OptionDatas* getInstance();

    // Switches: 1 on, 0 off.
    bool isPlaySound() const { return mPlaySound != 0; }
    int getPlaySound() const { return mPlaySound; }
    void setPlaySound(int on) { mPlaySound = on ? 1 : 0; }
    // Off → on plays SND_DEFAULT.
    void changePlaySound();
    bool isPlayMusic() const { return mPlayMusic != 0; }
    int getPlayMusic() const { return mPlayMusic; }
    void setPlayMusic(int on) { mPlayMusic = on ? 1 : 0; }
    // On → off stops the music; off → on resumes the current music.
    void changePlayMusic();
    bool isVibrate() const { return mVibrate != 0; }
    int getVibrate() const { return mVibrate; }
    void setVibrate(int on) { mVibrate = on ? 1 : 0; }
    // Off → on vibrates for 100 ms.
    void changeVibrate();
    bool isNotice() const { return mNotice != 0; }
    int getNotice() const { return mNotice; }
    void setNotice(int on) { mNotice = on ? 1 : 0; }
    void changeNotice() { mNotice = mNotice ? 0 : 1; }
    // Language of the last save or load of option.sav, -1 when never chosen.
    int getLang() const { return mLang; }

    // Effects. The handle, or -1 when nothing was played.
    int playSoundIndex(int number, bool loop, float volume);
    int playSoundIndex(int number, bool loop) { return playSoundIndex(number, loop, 1.0f); }
    int playSoundIndex(int number, float volume) { return playSoundIndex(number, false, volume); }
    // The looping effect.
    void stopSound();
    void pauseSound();
    void resumeSound();
    void stopSoundAll();
    // ±0.1 on the effect volume while a looping effect runs; at 0 the loop stops.
    void volDownSound();
    void volUpSound();
    void preloadSNDs();
    // Numbers from..to, both included.
    void preloadSNDs(int from, int to);
    void setPreloadSNDsAll(bool done) { mPreloadedAll = done; }
    bool isPreloadSNDsAll() const { return mPreloadedAll; }
    // The file of effect `number` in language `lang` ("snd/....ogg"), or "" when none.
    static const char* getSoundFile(int number, int lang);

    // Music (numbers 0..8; anything else does nothing).
    void playMediaPlayer(int number, bool loop, float volume);
    void playMediaPlayer(int number, float volume) { playMediaPlayer(number, true, volume); }
    void pauseMediaPlayer();
    void resumeMediaPlayer() { playMediaPlayer(mCurMusic, true, 1.0f); }
    // Stops and forgets the current music.
    void stopMediaPlayer();
    // Stops but keeps the current number (for resuming).
    void stopOnlyMediaPlayer();
    void preloadBGM(int number);
    int getCurMusic() const { return mCurMusic; }
    int getMusicState() const { return mMusicState; }
    static const char* getMusicFile(int number);

    // Vibration through the host (only while switched on).
    void vibrate(int milliseconds);
    void vibrate(const int* pattern, int count);

    // option.sav: six ints. `buffer` of at least 128 bytes, or null to get a new[] one (the
    // caller releases it); `size` receives 24.
    char* getSaveData(char* buffer, int& size);
    // Applies option.sav bytes; missing ints read 0; a language outside 0..3 shows English and
    // counts as never chosen.
    void setLoadData(const char* data, int len);
    // Whether `data` is an option.sav as getSaveData writes it: 24 bytes, switches of 0 or 1 and
    // a language of -1..3 (the mark is not checked).
    static bool chkSaveData(const char* data, int len);
    // Shuts audio down for good.
    void clearMedia();
    bool isCleared() const { return mCleared; }

  private:
    // The engine takes names as strings: they are made once, so that playing allocates nothing.
    const std::string& getSoundName(int number, int lang) const;
    std::string mSoundNames[2][CNT_SND];  // [0] Korean, [1] the other languages; "" none
    std::string mMusicNames[CNT_BGM];

    int mLastEffect = -1;
    int mPlaySound = 1;
    int mLoopEffect = -1;
    float mEffectVolume = 1.0f;
    int mPausedMusic = -1;
    int mCurMusic = -1;
    int mMusicState = MUSIC_STOP;
    int mPlayMusic = 1;
    int mVibrate = 1;
    int mNotice = 1;
    int mLang = -1;
    bool mCleared = false;
    bool mPreloadedAll = false;
};
