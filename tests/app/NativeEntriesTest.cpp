/*
 * Drives the entry functions that a host calls and checks their effect on the shared statics of
 * the game and on the calls recorded by the test host. Each test builds its own HeadlessGame;
 * step() runs frames, and effects that a frame applies are visible only after it. Tests that need
 * files or entries before the start switch the launch option off, and call launch() themselves
 * when they go on. Counters and balances are compared with values read beforehand.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "data/GameBaseData.h"
#include "app/NativeEntries.h"
#include "core/GameUtil.h"
#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "scene/PlaceholderScene.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

namespace {

// These tests are about the shell: they run on placeholder scenes, whatever scenes exist.
HeadlessGame::Options placeholders() {
    HeadlessGame::Options o;
    o.scenes = &PlaceholderScene::create;
    return o;
}

TEST(NativeEntriesTest, EntriesBeforeTheFirstInitAreDropped) {
    HeadlessGame::Options o = placeholders();
    // Without a launch there is no GameApp, so each entry below finds nothing to act on and must
    // return without leaving a trace.
    o.launch = false;
    HeadlessGame game(o);
    NativeEntries::golfFriendLogin(0, "x");
    NativeEntries::ssoAuthLogin(1, 2, "t", 1, true);
    NativeEntries::doneVideoAD();
    NativeEntries::gameCloseCallback();
    NativeEntries::nativeRender(0.f);
    // doneVideoAD() was among the dropped entries, so no reward may be left waiting for the first
    // frame.
    EXPECT_EQ(SceneBase::mStateVideoAD, 0);
    EXPECT_EQ(GameApp::getInstance(), nullptr);
    EXPECT_TRUE(game.host().calls().empty());
}

// The phone's language may come before the first init; an options file read by the title wins.
TEST(NativeEntriesTest, TheOptionsFileOverridesThePhoneLanguage) {
    HeadlessGame::Options o = placeholders();
    o.launch = false;
    HeadlessGame game(o);
    NativeEntries::setPhoneInfo("", "", "JA");
    // The language is stored even though no app exists yet. Japanese (2) differs from the file's
    // 0, so the later check shows which source won.
    EXPECT_EQ(GameBaseData::sLANGUAGE, 2);
    // option.sav: mark, sound, music, vibration, notices, language 0 (Korean), as little-endian ints.
    std::vector<uint8_t> options;
    // Each int gives its lowest byte first: 100000 is 0x000186A0 and becomes A0 86 01 00. The file
    // is 6 * 4 = 24 bytes.
    for (int v : {100000, 1, 1, 1, 1, 0})
        for (int b = 0; b < 4; ++b)
            options.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
    ASSERT_TRUE(game.writeFile("option.sav", options));
    // The file must be in place before this, as the title reads it during the start.
    game.launch();
    EXPECT_EQ(GameBaseData::sLANGUAGE, 0);
}

// A damaged options file gives way to its last good copy.
TEST(NativeEntriesTest, ADamagedOptionsFileLoadsItsBackup) {
    HeadlessGame::Options o = placeholders();
    o.launch = false;
    HeadlessGame game(o);
    auto file = [](int language) {
        std::vector<uint8_t> bytes;
        // Music is 0 here, so the check at the end shows that the other fields of the copy were
        // loaded as well, not just the language.
        for (int v : {1, 1, 0, 1, 1, language})
            for (int b = 0; b < 4; ++b)
                bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b)));
        return bytes;
    };
    std::vector<uint8_t> cut = file(0);
    // 13 of 24 bytes end inside the fourth int. The cut file holds language 0 and the backup 3, so
    // the result tells which one was used.
    cut.resize(13);
    ASSERT_TRUE(game.writeFile("option.sav", cut));
    ASSERT_TRUE(game.writeFile("option.sav.bak", file(3)));
    game.launch();
    EXPECT_EQ(GameBaseData::sLANGUAGE, 3);
    ASSERT_NE(GameUtil::mOption, nullptr);
    EXPECT_EQ(GameUtil::mOption->getPlayMusic(), 0);
}

TEST(NativeEntriesTest, PhoneLanguageCodesAreExactAndCaseSensitive) {
    HeadlessGame game(placeholders());
    struct Case {
        const char* code;
        int language;
    };
    // The last three codes show the fallback: lower case, an empty string and a longer code all
    // give 1, the same as "EN".
    for (const Case c : {Case{"KO", 0}, Case{"JA", 2}, Case{"ZH", 3}, Case{"EN", 1}, Case{"ko", 1},
                         Case{"", 1}, Case{"KOR", 1}}) {
        SCOPED_TRACE(c.code);
        NativeEntries::setPhoneInfo("mail@example.org", "KR", c.code);
        EXPECT_EQ(GameBaseData::sLANGUAGE, c.language);
        // The text is kept as it came, even when the code is unknown; only the number falls back.
        EXPECT_STREQ(SceneBase::LANG.getChars(), c.code);
    }
    EXPECT_STREQ(SceneBase::EMAIL.getChars(), "mail@example.org");
    EXPECT_STREQ(SceneBase::NATION.getChars(), "KR");
}

TEST(NativeEntriesTest, GameVersionSetsTheDiagnostics) {
    HeadlessGame game(placeholders());
    struct Case {
        bool log, test;
        int mode;
    };
    // The test flag outranks the log flag: with both set the mode is 2, not 1. Logging is on in
    // either mode.
    for (const Case c :
         {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 2}}) {
        SCOPED_TRACE(testing::Message() << c.log << c.test);
        NativeEntries::setGameVersion("2026-12-01", "v", c.log, c.test);
        EXPECT_EQ(SceneBase::DEBUG_MODE, c.mode);
        EXPECT_EQ(GameUtil::mIsLOG, c.mode != 0);
    }
    NativeEntries::setGameVersion("2026-12-02", "1.2", false, false);
    NativeEntries::setGameVersion("2026-12-03", "1.2", false, false);
    // Each call appends its version, while the date is replaced. The loop added "v" four times and
    // the two calls above added "1.2" twice. This needs the text to be empty when the test starts.
    EXPECT_STREQ(SceneBase::GAME_VER_CODE.getChars(), "vvvv1.21.2");
    EXPECT_STREQ(SceneBase::GAME_VER_DATE.getChars(), "2026-12-03");
}

TEST(NativeEntriesTest, VideoAdsAlternateProviders) {
    HeadlessGame game(placeholders());
    game.step(3);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // With -1 the provider changes from one request to the next, so the third request comes
        // back to the first provider.
        const int mode[1] = {-1};
        GameUtil::setHandlerMessage(32, mode, 1, nullptr);
        EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_REQUESTED);
        // Takes the newest recorded call, so the ad call must be the last one the request makes.
        // It is read before the host's answers can add others.
        shown.push_back(game.host().calls().back().method);
        NativeEntries::openVideoAD(true);
        EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_PLAYING);
        NativeEntries::doneVideoAD();
        // The frame applies the finished ad and returns the state to idle, which lets the next
        // request start afresh.
        game.step();
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"showTapjoyVideoAD", "showUnityVideoAD", "showTapjoyVideoAD"}));
}

// A failed open retries once, a second failure ends the attempt (no loop while the host fails).
TEST(NativeEntriesTest, AFailedVideoAdIsRetriedOnce) {
    HeadlessGame game(placeholders());
    game.step(3);
    // Gives the alternation a known start. The request moves from -1 to provider 0, the retry to
    // 1, and the second failure steps back to 0.
    SceneManager::sVideoADProvider = -1;
    const int mode[1] = {-1};
    GameUtil::setHandlerMessage(32, mode, 1, nullptr);
    NativeEntries::openVideoAD(false);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_RETRYING);
    EXPECT_EQ(game.host().count("showTapjoyVideoAD"), 1);
    EXPECT_EQ(game.host().count("showUnityVideoAD"), 1);  // the other provider
    NativeEntries::openVideoAD(false);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_FAILED);
    // Two ad calls in all and no third attempt. The setLoading calls are counted out, as their
    // number does not matter here.
    EXPECT_EQ(game.host().calls().size(), 2u + game.host().count("setLoading"));
    EXPECT_EQ(SceneManager::sVideoADProvider, 0);  // stepped back: the next alternates from there
    // The failed state lasts until the next frame, which gives a scene the chance to see it before
    // it turns idle.
    game.step();
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_IDLE);
    NativeEntries::openVideoAD(false);  // idle: nothing changes
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_IDLE);
}

TEST(NativeEntriesTest, AWatchedAdPaysOnTheNextFrameFromAnyState) {
    HeadlessGame game(placeholders());
    game.step(3);
    const long long coins = SceneBase::sGameData->getCoins();
    const int count = SceneBase::sGameData->getCntVideoAD();
    // No ad was requested in this test, and the reward still has to come.
    NativeEntries::doneVideoAD();
    // The entry itself pays nothing; the coins and the ad count change in the frame that follows.
    EXPECT_EQ(SceneBase::sGameData->getCoins(), coins);
    game.step();
    EXPECT_EQ(SceneBase::sGameData->getCoins(), coins + 200);
    EXPECT_EQ(SceneBase::sGameData->getCntVideoAD(), count - 1);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_IDLE);
}

TEST(NativeEntriesTest, ARecreatedContextReloadsWithoutASecondApp) {
    HeadlessGame game(placeholders());
    game.step(3);
    GameApp* app = GameApp::getInstance();
    // The counters are read before the reload and compared afterwards, so earlier tests cannot
    // upset the result.
    const int created = GameApp::getCreatedCount();
    const int reloads = NativeEntries::getContextReloads();
    const int scene = game.sceneID();
    // One texture from memory: the reload must upload it again into the same object.
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<uint8_t> png;
    // A 2 x 2 picture with 4 bytes per pixel, so a row is 8 bytes. The callback appends, because
    // the writer may deliver the PNG in several pieces.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &png, 2, 2, 4, pixels, 8);
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImageFromMemory("reload-test", png);
    ASSERT_NE(texture, nullptr);
    // A TrueType label owns a texture outside the cache; it must be rendered again too.
    eng::Label* label =
        eng::Label::createWithTTF("Par 4", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 24.0f);
    ASSERT_NE(label, nullptr);
    // Keeps the label alive through the reload; release() below balances it.
    label->retain();
    const uintptr_t labelHandle = label->getTexture()->getBackendHandle();
    const int uploads = game.renderer()->getUploadCount();
    // Emptied so that the check after the reload sees only calls made by the reload itself, of
    // which there must be none.
    game.host().clear();
    // False means that no new app was made: the existing one took over the new context.
    EXPECT_FALSE(NativeEntries::nativeInit(1280, 720));
    EXPECT_GT(game.renderer()->getUploadCount(), uploads);
    // A changed handle that is not 0 shows that the label's texture was made anew, not merely kept
    // with its old handle.
    EXPECT_NE(label->getTexture()->getBackendHandle(), labelHandle);
    EXPECT_NE(label->getTexture()->getBackendHandle(), 0u);
    label->release();
    // The same pointer must come back, because sprites hold the texture object and would otherwise
    // keep a dead one.
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("reload-test"), texture);
    EXPECT_EQ(GameApp::getInstance(), app);
    EXPECT_EQ(GameApp::getCreatedCount(), created);
    EXPECT_EQ(NativeEntries::getContextReloads(), reloads + 1);
    EXPECT_EQ(game.sceneID(), scene);
    EXPECT_TRUE(game.host().calls().empty());
    game.step();
}

TEST(NativeEntriesTest, FriendRequestsGetTheirImmediateAnswers) {
    HeadlessGame game(placeholders());
    game.step(3);
    // Entry 0 is the player's own profile; its number is the one sent with the request and checked
    // below.
    GameData::mGFProfileList[0]->userNo = 9;
    SceneBase* scene = game.scene();
    scene->golfFriend_do_myProfile();
    // Channel 21 is answered at once with a friend-profile error, which an own-profile request
    // does not take.
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_MYPROFILE);
    EXPECT_EQ(game.host().last("golfFriend_do_friendProfile")->args[0].intValue, 9);
    scene->golfFriend_do_friendListAll();
    // The request bit and the result bit are combined in one state. The OK is already there before
    // the host has answered.
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_FRIENDLIST_ALL | SceneBase::GF_RSLT_OK);
    // The host's own answer is applied as well.
    NativeEntries::golfFriendFriendListAll(0, R"([{"usrNo":"31","nickName":"Ann"}])");
    // Index 0 belongs to the player, so a friend who was added is found above it. The JSON carries
    // the number as a string and it is looked up as an int.
    EXPECT_GT(GameData::getFriendProfileIndex(31), 0);
}

TEST(NativeEntriesTest, AnalyticsAreFilteredByCategory) {
    HeadlessGame game(placeholders());
    game.step(3);
    // The region name in the event depends on the language, so it is fixed before the text is
    // compared.
    GameBaseData::sLANGUAGE = 1;
    game.scene()->sendGATEvent_trophyround(0, "hole 1");
    EXPECT_EQ(game.host().count("sendGATEvent"), 0);
    // The second argument counts from 0 and is sent counted from 1: 4 becomes the 5 in "Japan_5".
    game.scene()->sendGATEvent_mission(2, 4, "start");
    ASSERT_EQ(game.host().count("sendGATEvent"), 1);
    EXPECT_EQ(game.host().last("sendGATEvent")->describe(),
              "sendGATEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V \"play mission\", "
              "\"Japan_5\", \"start\", 1");
}

TEST(NativeEntriesTest, GameCloseCallbackEndsTheLoop) {
    HeadlessGame game(placeholders());
    game.step(3);
    NativeEntries::gameCloseCallback();
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    // Read after the end was requested: the five steps below must not add a single frame.
    const unsigned long frames = eng::Director::getInstance()->getTotalFrames();
    game.step(5);
    EXPECT_EQ(eng::Director::getInstance()->getTotalFrames(), frames);
}

// The placeholder scenes move on with a tap: title -> world map -> round -> world map.
TEST(NativeEntriesTest, PlaceholderScenesMoveOnWithATap) {
    HeadlessGame game(placeholders());
    std::vector<int> seen{game.sceneID()};
    for (int i = 0; i < 3; ++i) {
        game.step(70);
        game.tap(400, 240);
        // The tap only asks for the change; the new scene's id is read after one more frame.
        game.step();
        seen.push_back(game.sceneID());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1}));
}

TEST(NativeEntriesTest, ASavedProfileLoadsBackEqual) {
    std::vector<uint8_t> first;
    {
        // The inner block destroys the first game before the second is built, so the second run
        // has to get the values from the file.
        HeadlessGame game(placeholders());
        game.step(3);
        game.scene()->requestChangeScene(SceneManager::SCENE_WORLDMAP);
        game.step(10);
        SceneBase::sGameData->addCoins(1234);
        SceneBase::sGameData->setLevel(7);
        // Pausing writes the save file, which makes the change readable below.
        game.pause();
        ASSERT_TRUE(game.readFile("game.sav", first));
        // More than the 8 header bytes, so that two files without any data cannot pass as equal.
        ASSERT_GT(first.size(), 8u);
    }
    // A second run on the file: the world map loads it, a pause writes it again, unchanged.
    HeadlessGame::Options o = placeholders();
    o.launch = false;
    HeadlessGame game(o);
    ASSERT_TRUE(game.writeFile("game.sav", first));
    game.launch();
    game.step(3);
    game.scene()->requestChangeScene(SceneManager::SCENE_WORLDMAP);
    game.step(10);
    EXPECT_EQ(SceneBase::sGameData->getLevel(), 7);
    // The old file is removed first. Otherwise a pause that wrote nothing would leave it in place
    // and the comparison would still succeed.
    std::remove(game.path("game.sav").c_str());
    game.pause();
    std::vector<uint8_t> second;
    ASSERT_TRUE(game.readFile("game.sav", second));
    // Comparing the bytes covers every saved field, where the level above covers only one.
    EXPECT_EQ(second, first);
}

}  // namespace
