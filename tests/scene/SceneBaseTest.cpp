/*
 * Drives a headless game frame by frame and checks what reaches the current scene, the global game
 * data, the recorded host and audio calls, and the save file. Two tests use a bare scene for the
 * state bits; the fixture instead installs a recording scene class before the game is built,
 * because the game makes its scenes through that hook. Tests that need a profile first move to the
 * world map, which loads it. Friend results are then fed in as callbacks, which are accepted only
 * if they match the pending request. Much of this state is static, so each test sets the values it
 * relies on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RecordingScene.h"
#include "data/GameBaseData.h"
#include "app/NativeEntries.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "support/HeadlessGame.h"

namespace {

// Makes the sub-state time reachable, so a test can set it without running frames.
class TestScene : public SceneBase {
  public:
    using SceneBase::mTimeSubState;
};

// A mask matches when all of its bits are set in the state. With state 0x7, mask 0x4 matches,
// while 0xF does not because bit 0x8 is missing. Mask 0 is a special case: it matches only a state
// of 0, which is why the new scene passes and the same test fails after setState().
TEST(SceneBaseStateTest, FlagTestsTakeMasks) {
    TestScene s;
    EXPECT_TRUE(s.isState(0));
    s.setState(0x7);
    struct Case {
        int mask;
        bool expected;
    };
    for (const Case c : {Case{0, false}, Case{0x7, true}, Case{0x3, true}, Case{0x4, true}, Case{0x8, false},
                         Case{0xF, false}}) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(s.isState(c.mask), c.expected);
    }
}

TEST(SceneBaseStateTest, StateChangesKeepTheOldStateAndResetTheSubStateTime) {
    TestScene s;
    s.setState(1, 2);
    // Any value but 0 will do; it makes the reset by the next setState() visible.
    s.mTimeSubState = 3.5;
    s.setState(4, 8);
    EXPECT_TRUE(s.isOldState(1));
    EXPECT_TRUE(s.isOldSubState(2));
    EXPECT_TRUE(s.isSubState(8));
    EXPECT_DOUBLE_EQ(s.getSubStateTime(), 0.0);
    s.setStateForce(4, 16, true);  // forced to the current state: nothing happens
    EXPECT_TRUE(s.isSubState(8));
    EXPECT_TRUE(s.isOldState(1));
    // With false the same state is applied again. The sub-state becomes 16, and the old state
    // becomes 4, equal to the current one.
    s.setStateForce(4, 16, false);
    EXPECT_TRUE(s.isSubState(16));
    EXPECT_TRUE(s.isOldState(4));
    // One step back from 32 restores the pair 4 and 16, so the sub-state returns together with the
    // state. initState() then clears the current and the old values.
    s.setState(32);
    s.backOldState();
    EXPECT_EQ(s.getState(), 4);
    EXPECT_EQ(s.getSubState(), 16);
    s.initState();
    EXPECT_EQ(s.getState(), 0);
    EXPECT_FALSE(s.isOldState(4));
}

class SceneBaseTest : public ::testing::Test {
  protected:
    // The log is static and would still hold the entries of the previous test. The creator has to
    // be set before a HeadlessGame is constructed, or its first scene would not be a
    // RecordingScene.
    void SetUp() override {
        RecordingScene::log().clear();
        SceneManager::setSceneCreator(&RecordingScene::create);
    }
    // The creator is global too, so it is taken back to keep recording scenes out of other suites.
    void TearDown() override { SceneManager::setSceneCreator(nullptr); }
    // The cast is unchecked and holds only while the installed creator makes nothing but
    // RecordingScene objects. Ask for the scene again after a change instead of keeping the
    // pointer, since a change can replace the object.
    static RecordingScene* scene(HeadlessGame& g) { return static_cast<RecordingScene*>(g.scene()); }

    // Title -> world map (which loads the profile), shown for a while.
    static void toWorldMap(HeadlessGame& g) {
        // The title gets two frames before the change is requested. The 70 frames that follow
        // cover the change and also the opening second in which a new scene gets no touches.
        g.step(2);
        scene(g)->requestChangeScene(1);
        g.step(70);
    }
    // Entry 0 is the player's own profile; friends come after it, so a valid friend index is above
    // 0.
    static GF_PROFILE_* own() { return GameData::mGFProfileList[0]; }
};

TEST_F(SceneBaseTest, SceneFrameWrapsAboveTenBillion) {
    HeadlessGame game;
    game.step(3);
    // The counter is put at the limit by hand, because no test could step that far. The next frame
    // must take it to 0.
    SceneBase::SCENE_FRAME = SceneBase::SCENE_FRAME_WRAP;
    game.step();
    EXPECT_EQ(SceneBase::SCENE_FRAME, 0);
}

TEST_F(SceneBaseTest, TouchesOfTheFirstSecondAreDroppedAtDispatch) {
    HeadlessGame game;
    game.step(3);
    game.tap(400, 240);
    EXPECT_EQ(scene(game)->touchDowns, 0);
    // Together with the first three, these frames take the scene past its first second. The counts
    // of exactly 1 below also show that the early tap was dropped and not delivered late.
    game.step(60);
    game.tap(400, 240);
    EXPECT_EQ(scene(game)->touchDowns, 1);
    EXPECT_EQ(scene(game)->touchUps, 1);
}

TEST_F(SceneBaseTest, TouchesArriveInDesignPointsOnAScaledScreen) {
    HeadlessGame::Options o;
    o.width = 1280;
    o.height = 720;
    HeadlessGame game(o);
    game.step(70);
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    HeadlessGame::designToView(700, 100, vx, vy);
    EXPECT_FLOAT_EQ(vx, 1050.f);
    EXPECT_FLOAT_EQ(vy, 570.f);
    SceneBase::viewToDesign(vx, vy, x, y);
    EXPECT_FLOAT_EQ(x, 700.f);
    EXPECT_FLOAT_EQ(y, 100.f);
    game.tap(700, 100);
    EXPECT_FLOAT_EQ(scene(game)->lastX, 700.f);
    EXPECT_FLOAT_EQ(scene(game)->lastY, 100.f);
}

TEST_F(SceneBaseTest, ALoginResultOtherThanOneChangesNothing) {
    HeadlessGame game;
    toWorldMap(game);
    own()->userNo = 0;
    GameData::mSSOUserNo = 0;
    // The fourth argument is the result. With 0, neither the two numbers nor the new-user flag may
    // be taken over.
    game.manager()->sso_AuthLogin(5, 6, "", 0, true);
    EXPECT_EQ(own()->userNo, 0u);
    EXPECT_EQ(GameData::mSSOUserNo, 0u);
    EXPECT_FALSE(GameData::mIsNewUser);
    // 64-bit numbers are kept whole.
    game.manager()->sso_AuthLogin(0x100000005LL, 0x7000000000000006LL, "", 1, true);
    // Cut to 32 bits, the two numbers would read 5 and 6.
    EXPECT_EQ(own()->userNo, 0x100000005ULL);
    EXPECT_EQ(GameData::mSSOUserNo, 0x7000000000000006ULL);
    EXPECT_TRUE(GameData::mIsNewUser);
}

TEST_F(SceneBaseTest, FriendRequestsNeedALogin) {
    HeadlessGame game;
    toWorldMap(game);
    // A user number of 0 stands for not being logged in.
    own()->userNo = 0;
    game.host().clear();
    scene(game)->golfFriend_do_friendListAll();
    EXPECT_TRUE(game.host().calls().empty());
    // The state keeps the request and adds the error bit, so whoever polls it can tell which
    // request failed. Nothing has gone out to the host.
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_FRIENDLIST_ALL | SceneBase::GF_RSLT_ERROR);
    EXPECT_STREQ(SceneBase::mStrGFRslt.getChars(), "You are not logged into Google Game Service.");
    // Check and login go out without one.
    scene(game)->golfFriend_do_login(true);
    ASSERT_NE(game.host().last("golfFriend_do_login"), nullptr);
    EXPECT_TRUE(game.host().last("golfFriend_do_login")->args[0].boolValue);
}

TEST_F(SceneBaseTest, ResultsAreTakenOnlyForThePendingRequest) {
    HeadlessGame game;
    toWorldMap(game);
    own()->userNo = 11;
    SceneBase::mGFState = SceneBase::GF_FRIENDLIST_ALL;  // 6 holds the bits of 2 and 4, not of 5
    // This result does not match the pending request, so no profile is added and the state stays
    // as it was, still waiting.
    game.manager()->golfFriend_friendProfile(0, R"({"usrNo":"77","nickName":"Friend"})");
    EXPECT_EQ(GameData::getFriendProfileIndex(77), -1);
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_FRIENDLIST_ALL);
    // The match is made on bits, so a pending list request also lets a my-profile result through.
    // The state then names the result that was taken, not the request that was pending.
    game.manager()->golfFriend_myProfile(0, R"({"usrNo":"12","usrId":"me","nickName":"Me"})");
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_MYPROFILE | SceneBase::GF_RSLT_OK);
    EXPECT_EQ(own()->userNo, 12u);
    EXPECT_STREQ(own()->nickName.getChars(), "Me");
    // Missing members take their defaults; bad JSON changes nothing.
    SceneBase::mGFState = SceneBase::GF_MYPROFILE;
    game.manager()->golfFriend_myProfile(0, R"({"usrNo":"13"})");
    EXPECT_STREQ(own()->nickName.getChars(), "Parvane");
    EXPECT_STREQ(own()->userID.getChars(), "Parvane");
    // The request is made pending again, so the bad text meets a state without a result flag. The
    // user number must then still be the 13 from the call before.
    SceneBase::mGFState = SceneBase::GF_MYPROFILE;
    game.manager()->golfFriend_myProfile(0, "{not json");
    EXPECT_EQ(own()->userNo, 13u);
}

// 4294967297 is 2^32 + 1, which is 1 when cut to 32 bits, and 1 is the number given to the player.
// A shortened comparison would find entry 0, so the index must be above 0.
TEST_F(SceneBaseTest, FriendProfilesAreFoundByTheWholeNumber) {
    HeadlessGame game;
    toWorldMap(game);
    own()->userNo = 1;
    const int before = GameData::mCntGFFriendList;
    // The same friend arrives twice. The second result must find the existing entry, so the count
    // grows by one and not by two.
    for (int i = 0; i < 2; ++i) {
        SceneBase::mGFState = SceneBase::GF_FRIENDPROFILE;
        game.manager()->golfFriend_friendProfile(0, R"({"usrNo":"4294967297","nickName":"Far"})");
    }
    EXPECT_EQ(GameData::mCntGFFriendList, before + 1);
    const int index = GameData::getFriendProfileIndex(4294967297ULL);
    ASSERT_GT(index, 0);
    EXPECT_STREQ(GameData::mGFProfileList[index]->nickName.getChars(), "Far");
}

TEST_F(SceneBaseTest, AFullFriendListSkipsNewFriends) {
    HeadlessGame game;
    toWorldMap(game);
    own()->userNo = 1;
    std::string list = "[";
    // Builds five more friends than the table holds, numbered from 1000, with a comma before each
    // one but the first.
    for (int i = 0; i < GameData::MAX_GF_PROFILE + 5; ++i)
        list += (i ? ",{\"usrNo\":\"" : "{\"usrNo\":\"") + std::to_string(1000 + i) + "\"}";
    list += "]";
    SceneBase::mGFState = SceneBase::GF_FRIENDLIST_ALL;
    game.manager()->golfFriend_friendListAll(0, list.c_str());
    EXPECT_EQ(GameData::mCntGFFriendList, GameData::MAX_GF_PROFILE);
    EXPECT_NE(GameData::mIsGFFriendListRslt & 0x200, 0);
    SceneBase::mGFState = SceneBase::GF_FRIENDPROFILE;
    // A single profile arriving while the table is full is dropped as well, so looking it up gives
    // -1.
    game.manager()->golfFriend_friendProfile(0, R"({"usrNo":"99999999"})");
    EXPECT_EQ(GameData::getFriendProfileIndex(99999999ULL), -1);
}

TEST_F(SceneBaseTest, AFriendMessageNamesBothPlayers) {
    HeadlessGame game;
    toWorldMap(game);
    // The language is static and selects the message text, so it is fixed before the English
    // sentence is compared.
    GameBaseData::sLANGUAGE = 1;
    SceneBase::mGFState = SceneBase::GF_MYPROFILE;
    game.manager()->golfFriend_myProfile(0, R"({"usrNo":"21","nickName":"Alice"})");
    SceneBase::mGFState = SceneBase::GF_FRIENDLIST_ALL;
    game.manager()->golfFriend_friendListAll(0, R"([{"usrNo":"22","nickName":"Bob"}])");
    const int bob = GameData::getFriendProfileIndex(22);
    ASSERT_GT(bob, 0);
    game.host().clear();
    // The friend is passed as an index into the profile list, but the host gets the user number,
    // 22, followed by the message number and the finished text. The player's name fills the first
    // sentence and the friend's the second.
    scene(game)->golfFriend_do_mssg(1, bob);
    const HostCall* call = game.host().last("golfFriend_do_mssg");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->signature, "(IILjava/lang/String;)V");
    EXPECT_EQ(call->args[0].intValue, 22);
    EXPECT_EQ(call->args[1].intValue, 1);
    EXPECT_EQ(call->args[2].text, "Alice is playing the game now.\nBob wants to play with you!");
}

// Helpers for the save rules: game.sav as the profile a run leaves.
std::vector<uint8_t> profileBytes(int level) {
    GameData data;
    data.setLoaded(true);
    data.setLevel(level);
    IOUtilBinary::clearLoadData();
    // The profile is written into the static IO buffer, and mCurOffset tells how many bytes of it
    // are used.
    EXPECT_TRUE(IOUtilBinary::startIO(0));
    EXPECT_TRUE(data.saveDatas());
    std::vector<uint8_t> bytes(IOUtilBinary::mIoBuffer, IOUtilBinary::mIoBuffer + IOUtilBinary::mCurOffset);
    // The bytes have been copied by now. The shared buffer is marked idle and rewound, so that the
    // game started next does not meet a half-finished write.
    IOUtilBinary::mIsIO = false;
    IOUtilBinary::mCurOffset = 0;
    return bytes;
}

TEST_F(SceneBaseTest, NothingIsSavedBeforeTheProfileIsLoaded) {
    HeadlessGame::Options o;
    // The launch is held back so that game.sav can be put in place before the game starts.
    o.launch = false;
    HeadlessGame game(o);
    const std::vector<uint8_t> saved = profileBytes(20);
    ASSERT_TRUE(game.writeFile("game.sav", saved));
    game.launch();
    game.step(3);
    game.pause();  // the first background event on the title
    game.resume();
    game.step(2);
    std::vector<uint8_t> now;
    ASSERT_TRUE(game.readFile("game.sav", now));
    // A save made on the title would have replaced level 20 with the values of a profile not yet
    // loaded. The change to the world map then loads the file, and the level appears.
    EXPECT_EQ(now, saved);
    scene(game)->requestChangeScene(1);
    game.step();
    EXPECT_EQ(SceneBase::sGameData->getLevel(), 20);
}

TEST_F(SceneBaseTest, PauseSavesAtMostOnceInTenSeconds) {
    HeadlessGame game;
    toWorldMap(game);
    // The file is deleted before each pause that is examined, so its presence afterwards proves a
    // new save and not an old one.
    std::filesystem::remove(game.path("game.sav"));
    game.pause();
    EXPECT_TRUE(game.fileExists("game.sav"));  // never paused before: saves
    game.resume();
    std::filesystem::remove(game.path("game.sav"));
    game.advanceClock(5000);
    game.pause();
    EXPECT_FALSE(game.fileExists("game.sav"));  // 5 s after the resume
    game.pause();
    EXPECT_FALSE(game.fileExists("game.sav"));  // already paused
    game.resume();
    // The clock counts in milliseconds. 11 s after the latest resume is beyond the limit of ten,
    // so this pause saves again.
    game.advanceClock(11000);
    game.pause();
    EXPECT_TRUE(game.fileExists("game.sav"));
}

TEST_F(SceneBaseTest, AFailedWriteIsReportedToTheHostAsNotSaved) {
    HeadlessGame game;
    toWorldMap(game);
    std::vector<uint8_t> before;
    ASSERT_TRUE(scene(game)->saveGameData(false));
    ASSERT_TRUE(game.readFile("game.sav", before));
    // A directory where the temporary file must go makes every write fail.
    std::filesystem::create_directory(game.path("game.sav.tmp"));
    // The new level makes the data differ from the file, so a write that got through would show in
    // the comparison.
    SceneBase::sGameData->setLevel(30);
    game.host().clear();
    scene(game)->closeGame(true);
    ASSERT_NE(game.host().last("gameClose"), nullptr);
    EXPECT_EQ(game.host().last("gameClose")->args[0].intValue, 0);
    ASSERT_NE(game.host().last("setMssgProgress"), nullptr);
    std::vector<uint8_t> after;
    ASSERT_TRUE(game.readFile("game.sav", after));
    // Data goes to the temporary file first, so a failure there leaves the previous save whole.
    // The game still goes on to close.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(scene(game)->isState(SceneBase::STATE_CLOSE));
    std::filesystem::remove(game.path("game.sav.tmp"));
}

TEST_F(SceneBaseTest, ClosingWithASaveReportsIt) {
    HeadlessGame game;
    toWorldMap(game);
    game.host().clear();
    scene(game)->closeGame(true);
    // The order matters: the progress message must be up before the close is reported. The 1 tells
    // the host that the save succeeded. Closing without a save sends 0, the same value as a failed
    // write, and shows no message.
    EXPECT_EQ(
        game.host().described(),
        (std::vector<std::string>{"setMssgProgress(ZLjava/lang/String;)V true, \"\"", "gameClose(I)V 1"}));
    game.host().clear();
    scene(game)->closeGame(false);
    EXPECT_EQ(game.host().described(), (std::vector<std::string>{"gameClose(I)V 0"}));
}

TEST_F(SceneBaseTest, MusicStartsOnceAndRestartsSixtyFramesAfterAResume) {
    // Replaces the creator from SetUp() before the game exists, so that every scene asks for music
    // from its first frame.
    SceneManager::setSceneCreator([](int id) -> SceneBase* {
        auto* s = new RecordingScene(id);
        s->setMusic(1);
        return s;
    });
    HeadlessGame game;
    game.step(5);
    EXPECT_EQ(game.audio().countCalls("playBackgroundMusic"), 1);
    EXPECT_TRUE(SceneBase::mIsStartBGM);
    game.pause();
    game.resume();
    game.audio().clearCalls();
    // Frame 59 must still be silent and frame 60 starts the music. The 120 frames after it show
    // that it is not started a second time.
    game.step(59);
    EXPECT_EQ(game.audio().countCalls("playBackgroundMusic"), 0);
    game.step();
    EXPECT_EQ(game.audio().countCalls("playBackgroundMusic"), 1);
    game.step(120);
    EXPECT_EQ(game.audio().countCalls("playBackgroundMusic"), 1);
}

TEST_F(SceneBaseTest, BackgroundAndForegroundPauseTheSound) {
    HeadlessGame game;
    game.step(3);
    game.audio().clearCalls();
    game.pause();
    EXPECT_EQ(game.audio().countCalls("pauseBackgroundMusic"), 1);
    EXPECT_EQ(game.audio().countCalls("pauseAllEffects"), 1);
    EXPECT_TRUE(scene(game)->isPaused());
    game.resume();
    EXPECT_EQ(game.audio().countCalls("resumeBackgroundMusic"), 1);
    EXPECT_EQ(game.audio().countCalls("resumeAllEffects"), 1);
    EXPECT_FALSE(scene(game)->isPaused());
}

TEST_F(SceneBaseTest, SoundEffectsPreloadInIndexOrder) {
    HeadlessGame game;
    game.step(3);
    SceneBase* s = game.scene();
    game.audio().clearCalls();
    // An index loads every effect up to it that is not loaded yet, and -1 loads just the next one.
    // The return value turns true only once the last effect has been reached.
    EXPECT_FALSE(s->preloadSND(4));  // 0..4
    const int upToFour = game.audio().countCalls("preloadEffect");
    EXPECT_GT(upToFour, 0);
    EXPECT_FALSE(s->preloadSND(2));  // already loaded: nothing
    EXPECT_EQ(game.audio().countCalls("preloadEffect"), upToFour);
    EXPECT_FALSE(s->preloadSND(-1));  // one more
    EXPECT_TRUE(s->preloadSND(SceneBase::SOUND_EFFECT_COUNT - 1));
    s->preloadSNDAll();  // nothing left
    const int all = game.audio().countCalls("preloadEffect");
    s->preloadSNDAll();
    EXPECT_EQ(game.audio().countCalls("preloadEffect"), all);
}

TEST_F(SceneBaseTest, ProgrammaticPinchMeasuresTheChange) {
    HeadlessGame game;
    game.step(3);
    SceneBase* s = game.scene();
    s->setPinchZoom(true);
    s->setMultiTouch(true);
    // The overload with a number starts a pinch at that distance, without any touches; the one
    // with a flag above only allows pinching. The centre is then the middle of the design screen,
    // 800 / 2 and 480 / 2.
    s->setPinchZoom(200.f);
    EXPECT_TRUE(s->isOnPinchZoom());
    float cx = 0, cy = 0;
    s->getCenterPinchZoom(cx, cy);
    EXPECT_FLOAT_EQ(cx, 400.f);
    EXPECT_FLOAT_EQ(cy, 240.f);
    s->pinchZoom(150.f);
    // The change is the old distance less the new one, 200 - 150 = 50. Reading it also clears it,
    // so the second read gives 0.
    EXPECT_FLOAT_EQ(s->getDstPinchZoom(), 50.f);
    EXPECT_FLOAT_EQ(s->getDstPinchZoom(), 0.f);
    s->endPinchZoom();
    EXPECT_FALSE(s->isOnPinchZoom());
}

TEST_F(SceneBaseTest, TheTutorialHandShowsAnimatesAndHides) {
    HeadlessGame game;
    game.step(3);
    eng::Sprite* hand = eng::Sprite::create();
    ASSERT_NE(hand, nullptr);
    game.scene()->setTutorialHand(hand, true, 100, 50, true, true, 30, true, false);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), eng::Vec2(100, 50));
    EXPECT_FLOAT_EQ(hand->getRotation(), 30.f);
    EXPECT_TRUE(hand->isFlipX());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1);
    // Hiding passes 45 degrees and both flips on purpose: they must be ignored, and the sprite
    // must end upright, unflipped and with no action running.
    game.scene()->setTutorialHand(hand, false, 0, 0, false, false, 45, true, true);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), 0.f);
    EXPECT_FALSE(hand->isFlipX());
    EXPECT_FALSE(hand->isFlipY());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0);
}

// An open shared popup takes the touches; the scene gets them again once it is closed.
TEST_F(SceneBaseTest, AnOpenPopupTakesTheTouches) {
    // The assets are looked up in the build directory, or below the working directory if the
    // variable is not set.
    const char* build = std::getenv("GOLF_BUILD_DIR");
    const std::string assets = std::string(build != nullptr ? build : ".") + "/assets";
    ASSERT_TRUE(std::filesystem::exists(assets + "/comm.plist")) << "the generated assets are missing in " << assets;
    HeadlessGame::Options o;
    o.assets = assets;
    HeadlessGame game(o);
    // This gets the scene past its first second. Otherwise the tap under the popup would be
    // dropped for that reason and the zero count would prove nothing.
    game.step(70);
    PopupManager::laodSpriteFrames();
    PopupManager::createPopups(game.manager()->getRootScene());
    ASSERT_NE(PopupManager::mPopup, nullptr);
    PopupManager::mPopup->openPopup(7, game.scene());
    // Opening and closing take several frames, so each is given 30 before the popup's state is
    // asserted.
    game.step(30);
    ASSERT_TRUE(PopupManager::mPopup->isOpenPopup());
    game.tap(20, 20);
    EXPECT_EQ(scene(game)->touchDowns, 0);
    PopupManager::mPopup->closePopup();
    game.step(30);
    ASSERT_FALSE(PopupManager::mPopup->isOpenPopup());
    game.tap(20, 20);
    EXPECT_EQ(scene(game)->touchDowns, 1);
    // A watched video ad is thanked for with message 39 on the next frame.
    NativeEntries::doneVideoAD();
    game.step();
    EXPECT_TRUE(PopupManager::mPopup->isOpenPopup());
    EXPECT_EQ(PopupManager::mPopup->getType(), 39);
}

}  // namespace
