// Options, option.sav, the sound catalogue and vibration.

#include "DataTestSupport.h"
#include "data/OptionDatas.h"
#include "engine/audio/RecordingAudioEngine.h"

namespace {

// Fixture that puts a recording engine in place of the real one, so a test drives OptionDatas and
// then reads the logged calls, paths and volumes back from mAudio.
class Options : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        eng::AudioEngine::setInstance(&mAudio);
    }
    void TearDown() override {
        // mAudio dies with the fixture, so the global engine pointer is cleared first; otherwise
        // it would point at a destroyed recorder in the next test. The order mirrors SetUp in
        // reverse.
        eng::AudioEngine::setInstance(nullptr);
        DataTest::TearDown();
    }
    int plays(const std::string& path) const {
        int n = 0;
        // Compares the path as well as the call name, so a wrong sound played at the right moment
        // still counts as 0.
        for (const auto& c : mAudio.getCalls()) n += (c.name == "playEffect" && c.path == path) ? 1 : 0;
        return n;
    }
    eng::RecordingAudioEngine mAudio;
};

}  // namespace

TEST_F(Options, EffectsByCatalogueNumber) {
    OptionDatas o;
    EXPECT_EQ(o.playSoundIndex(13, false), -1) << "Korean-only effect in English";
    // The same number 13 goes from -1 to a positive handle once the language is 0, so the language
    // is looked up at the time of the call.
    TextTables::setLanguage(0);
    EXPECT_GT(o.playSoundIndex(13, false), 0);
    EXPECT_EQ(plays("snd/snd_close_game.ogg"), 1);
    EXPECT_EQ(o.playSoundIndex(90, false), -1);
    EXPECT_EQ(o.playSoundIndex(-1, false), -1);
    EXPECT_EQ(o.playSoundIndex(0, false), -1) << "number 0 has no sound";
    EXPECT_EQ(o.playSoundIndex(4, false), -1);
    TextTables::setLanguage(2);
    // The float second argument is a volume, which the engine then reports as 0.4; the bool in the
    // other calls asks for a loop instead.
    o.playSoundIndex(71, 0.4f);
    ASSERT_FALSE(mAudio.getCalls().empty());
    EXPECT_EQ(plays("snd/snd_score_par.ogg"), 1);
    EXPECT_FLOAT_EQ(mAudio.getEffectsVolume(), 0.4f);
    // Number 71 has just played, so the -1 that follows comes from the switch alone.
    o.setPlaySound(0);
    EXPECT_EQ(o.playSoundIndex(71, false), -1);
    o.changePlaySound();
    EXPECT_EQ(plays("snd/snd_change_club.ogg"), 1) << "switching on plays the default sound";
}

TEST_F(Options, LoopingEffectAndVolume) {
    OptionDatas o;
    int first = o.playSoundIndex(39, true);
    int second = o.playSoundIndex(39, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(mAudio.countCalls("stopEffect"), 1) << "a new loop stops the running one";
    // Ten steps down reach volume 0 from the starting volume. The stop count rises from 1 to 2 and
    // no further, so steps taken after silence stop nothing again.
    for (int i = 0; i < 10; ++i) o.volDownSound();
    EXPECT_EQ(mAudio.countCalls("stopEffect"), 2) << "the loop stops at volume 0";
    mAudio.clearCalls();
    o.volUpSound();
    EXPECT_TRUE(mAudio.getCalls().empty()) << "only while a loop runs";
    o.preloadSNDs();
    o.preloadSNDs();
    EXPECT_EQ(mAudio.countCalls("preloadEffect"), 65) << "once, English names only";
}

TEST_F(Options, MusicPlaysPausesAndResumes) {
    OptionDatas o;
    o.playMediaPlayer(3, 1.0f);
    o.playMediaPlayer(3, 1.0f);
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 1) << "one uninterrupted playback";
    EXPECT_EQ(mAudio.getMusicPath(), "snd/bgm_forest.ogg");
    o.pauseMediaPlayer();
    EXPECT_EQ(mAudio.countCalls("pauseBackgroundMusic"), 1);
    // Asking for the paused track again continues it: the resume count becomes 1 while the play
    // count stays at 1. A different number, as in the next request, starts a new playback.
    o.playMediaPlayer(3, 1.0f);
    EXPECT_EQ(mAudio.countCalls("resumeBackgroundMusic"), 1);
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 1);
    o.playMediaPlayer(4, 1.0f);
    EXPECT_EQ(mAudio.getMusicPath(), "snd/bmg_cemetery.ogg");
    // 9 lies outside 0..8, so the request is dropped and 4 stays the current track.
    o.playMediaPlayer(9, 1.0f);
    EXPECT_EQ(o.getCurMusic(), 4);

    // Numbers outside 0..8 never reach the table: resuming after a stop plays nothing.
    o.stopMediaPlayer();
    mAudio.clearCalls();
    o.resumeMediaPlayer();
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 0);
}

TEST_F(Options, MusicSwitch) {
    OptionDatas o;
    o.setPlayMusic(0);
    o.playMediaPlayer(0, 1.0f);
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 0);
    // The request for track 0 made while music was off is remembered: switching on starts the
    // world map track without a new request.
    o.changePlayMusic();
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 1);
    EXPECT_EQ(mAudio.getMusicPath(), "snd/bgm_worldmap.ogg");
    o.changePlayMusic();
    EXPECT_FALSE(mAudio.isBackgroundMusicPlaying());

    // The recorder is shared by both objects, so the expected total of 1 is the playback started
    // above; this object adds none.
    OptionDatas fresh;
    fresh.changePlayMusic();
    fresh.changePlayMusic();  // on again with no music asked for yet
    EXPECT_EQ(mAudio.countCalls("playBackgroundMusic"), 1);
}

TEST_F(Options, NothingSoundsAfterClearMedia) {
    OptionDatas o;
    o.clearMedia();
    // Empties the log after clearMedia so that calls it makes itself do not count against the
    // silence expected below.
    mAudio.clearCalls();
    o.playSoundIndex(1, false);
    o.playMediaPlayer(1, 1.0f);
    o.resumeMediaPlayer();
    o.preloadSNDs(0, 89);
    o.stopSoundAll();
    o.changePlaySound();
    EXPECT_TRUE(mAudio.getCalls().empty());
}

TEST_F(Options, VibrationGoesToTheHostOnChannel1) {
    OptionDatas o;
    o.vibrate(250);
    const int pattern[3] = {100, 50, 100};
    o.vibrate(pattern, 3);
    o.setVibrate(0);
    o.vibrate(300);
    o.changeVibrate();
    // Four vibrations are asked for or triggered but three arrive: the 300 ms one falls while
    // vibration is off.
    ASSERT_EQ(mMessages.size(), 3u);
    EXPECT_EQ(mMessages[0].channel, 1);
    EXPECT_EQ(mMessages[0].values, std::vector<int>{250});
    EXPECT_EQ(mMessages[1].values, (std::vector<int>{100, 50, 100}));
    EXPECT_EQ(mMessages[2].values, std::vector<int>{100}) << "switching on vibrates 100 ms";
}

TEST_F(Options, OptionFileLayoutAndLanguage) {
    OptionDatas o;
    o.setPlayMusic(0);
    o.setNotice(0);
    TextTables::setLanguage(2);
    int size = 0;
    char* bytes = o.getSaveData(nullptr, size);
    ASSERT_EQ(size, 24);
    // Six 32-bit integers. Index 2 is music, 3 vibration, 4 notices and 5 the language; the two
    // zeros are the switches turned off above.
    const int expect[6] = {1, 1, 0, 1, 0, 2};
    EXPECT_EQ(std::memcmp(bytes, expect, sizeof expect), 0);
    EXPECT_EQ(o.getLang(), 2);

    OptionDatas back;
    // Moves the global language away from 2, so finding 2 after the load proves that it came from
    // the file.
    TextTables::setLanguage(1);
    back.setLoadData(bytes, size);
    EXPECT_FALSE(back.isPlayMusic());
    EXPECT_FALSE(back.isNotice());
    EXPECT_TRUE(back.isPlaySound());
    EXPECT_EQ(back.getLang(), 2);
    EXPECT_EQ(TextTables::getLanguage(), 2);
    // getSaveData given a null buffer allocates one, and the caller must free it with delete[]
    // after the last use.
    delete[] bytes;

    // A language outside 0..3 shows English and counts as never chosen.
    const int bad[6] = {1, 1, 1, 1, 1, -7};
    back.setLoadData(reinterpret_cast<const char*>(bad), 24);
    EXPECT_EQ(TextTables::getLanguage(), 1);
    EXPECT_EQ(back.getLang(), -1);
    EXPECT_STREQ(Item::getItemName(2, 1), "MULLIGAN");

    // A short file reads 0 for what is missing.
    const int shortFile[3] = {1, 1, 1};
    // 12 bytes hold the first three integers, so music is read as on while vibration and notices,
    // at indexes 3 and 4, fall back to 0.
    back.setLoadData(reinterpret_cast<const char*>(shortFile), 12);
    EXPECT_TRUE(back.isPlayMusic());
    EXPECT_FALSE(back.isVibrate());
    EXPECT_FALSE(back.isNotice());
}

TEST_F(Options, TheInstanceServesGameUtilsForwards) {
    OptionDatas* o = OptionDatas::getInstance();
    EXPECT_EQ(GameUtil::mOption, o);
    EXPECT_EQ(OptionDatas::getInstance(), o);
    GameUtil::playMediaPlayer(2, 1.0f);
    EXPECT_EQ(mAudio.getMusicPath(), "snd/bgm_sel_field.ogg");
    // getInstance returns one shared object, so the music started here is stopped before the
    // recorder is taken away.
    o->stopMediaPlayer();
}
