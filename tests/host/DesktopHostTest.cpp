/*
 * Runs the headless game with DesktopHost installed as its host bridge and checks what comes back
 * to the game. Requests leave through the scene or GameUtil::setHandlerMessage; leaderboard and
 * trophy messages are answered within the call, while friend answers, video ads and closing need
 * later frames, in which host->update() runs before the game's step. What the host says is
 * collected in lines, and what it keeps is read back from files in the game's directory. The last
 * test covers command line parsing alone and needs no game.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/core/Director.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "scene/PlaceholderScene.h"
#include "scene/SceneBase.h"
#include "scene/SceneManager.h"
#include "support/HeadlessGame.h"

namespace {

// A function rather than statements in SetUp, because the game member is constructed from these
// options before SetUp runs.
HeadlessGame::Options placeholders() {
    HeadlessGame::Options o;
    o.scenes = &PlaceholderScene::create;
    return o;
}

// The game with the desktop host in place of the recording one; one update per frame, as the
// program's loop does.
class DesktopHostTest : public ::testing::Test {
  protected:
    // The game already exists here, so the desktop host takes over the bridge from the one it
    // started with; three frames then run before each test body.
    void SetUp() override {
        host = std::make_unique<DesktopHost>(game.dir(),
                                             [this](const std::string& line) { lines.push_back(line); });
        HostBridge::setInstance(host.get());
        frames(3);
    }
    // The bridge was given a raw pointer. It is cleared while the host still lives, because
    // members are destroyed in reverse order and the host therefore goes before the game.
    void TearDown() override { HostBridge::setInstance(nullptr); }
    // The host updates first, so an answer it delivers is already there when the game steps in the
    // same frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->update();
            game.step();
        }
    }
    // A file that cannot be opened reads as an empty string, so the caller's text check fails
    // instead of the read.
    std::string file(const std::string& name) const {
        std::ifstream in(game.path(name));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Looks for part of a line in everything said since the fixture started or since lines was
    // last cleared.
    bool said(const std::string& part) const {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    HeadlessGame game{placeholders()};
    std::unique_ptr<DesktopHost> host;
    std::vector<std::string> lines;
};

TEST_F(DesktopHostTest, TheLocalFriendServiceAnswersOnALaterFrame) {
    SceneBase* scene = game.scene();
    scene->golfFriend_do_login(true);
    EXPECT_EQ(GameData::mGFProfileList[0]->userNo, 0u);  // not at once
    frames(1);
    EXPECT_EQ(GameData::mGFProfileList[0]->userNo, 1000000001u);
    EXPECT_EQ(GameData::mSSOUserNo, 5000000001u);
    EXPECT_TRUE(GameData::mIsNewUser);  // the friend file was made by this run
    // The state holds the request's code and its result combined with a bitwise or, so one
    // comparison checks both.
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_LOGIN | SceneBase::GF_RSLT_OK);
    EXPECT_NE(file("host-friends.json").find("\"Mina\""), std::string::npos);

    scene->golfFriend_do_myProfile();
    frames(1);
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_MYPROFILE | SceneBase::GF_RSLT_OK);
    EXPECT_STREQ(GameData::mGFProfileList[0]->nickName.getChars(), "Player");

    scene->golfFriend_do_friendListAll();
    frames(1);
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_FRIENDLIST_ALL | SceneBase::GF_RSLT_OK);
    // Slot 0 is the player, so a count of 4 means three friends.
    EXPECT_EQ(GameData::mCntGFFriendList, 4);
    // 4294967297 is 2^32 + 1; cut to 32 bits it would become 1 and the lookup by the full number
    // would not match. An index above 0 also rules out the player's own slot.
    EXPECT_GT(GameData::getFriendProfileIndex(4294967297ULL), 0);  // kept whole

    // The message call takes an index into the profile list, not a user number, so the number is
    // looked up first.
    const int mina = GameData::getFriendProfileIndex(1000000002ULL);
    scene->golfFriend_do_mssg(0, mina);
    frames(1);
    EXPECT_EQ(SceneBase::mGFState, SceneBase::GF_MSSG | SceneBase::GF_RSLT_OK);
    EXPECT_TRUE(said("Player sent the ticket for playing."));
}

TEST_F(DesktopHostTest, AVideoAdOpensThenCompletesAndPays) {
    // Read before the ad, so that the check below measures just the 200 coins paid and not the
    // starting balance.
    const long long coins = SceneBase::sGameData->getCoins();
    const int mode[1] = {0};
    GameUtil::setHandlerMessage(32, mode, 1, nullptr);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_REQUESTED);
    frames(DesktopHost::VIDEO_OPEN_FRAMES);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_PLAYING);
    frames(DesktopHost::VIDEO_DONE_FRAMES);
    // One frame beyond the completion count is run before the idle state and the payment are
    // expected.
    frames(1);
    EXPECT_EQ(SceneBase::mStateVideoAD, SceneBase::VIDEO_AD_IDLE);
    EXPECT_EQ(SceneBase::sGameData->getCoins(), coins + 200);
}

TEST_F(DesktopHostTest, LeaderboardsAndTrophiesAreKeptInAFile) {
    // Score messages carry the board and then the score. With 120 followed by 80 the best stays at
    // 120 while the last becomes 80, which tells the two fields apart.
    const int first[2] = {0, 120};
    const int second[2] = {0, 80};
    const int trophy[1] = {4};
    const int board[1] = {0};
    GameUtil::setHandlerMessage(14, first, 2, nullptr);
    GameUtil::setHandlerMessage(14, second, 2, nullptr);
    GameUtil::setHandlerMessage(16, trophy, 1, nullptr);
    GameUtil::setHandlerMessage(16, trophy, 1, nullptr);
    GameUtil::setHandlerMessage(15, board, 1, nullptr);
    GameUtil::setHandlerMessage(17, nullptr, 0, nullptr);
    const std::string json = file("host-leaderboards.json");
    EXPECT_NE(json.find("\"best\": 120"), std::string::npos) << json;
    EXPECT_NE(json.find("\"last\": 80"), std::string::npos) << json;
    EXPECT_TRUE(said("leaderboard 0: best 120, last 80"));
    EXPECT_TRUE(said("trophies earned: 4"));
}

TEST_F(DesktopHostTest, AHandEditedLeaderboardFileIsReadWithoutTrustingIt) {
    const int board[1] = {0};
    const int other[1] = {1};
    const int score[2] = {1, 50};
    struct Case {
        const char* name;
        const char* text;
        const char* opened;  // what opening board 0 says
    };
    // Each text is wrong in a different place, and a board counts only when both scores are usable
    // integers. 4294967296 is 2^32, which would turn into 0 if simply cut to 32 bits. The last
    // case shows that a negative score is accepted.
    const Case cases[] = {
        {"not JSON", "{\"boards\": ", "leaderboard 0: no scores yet"},
        {"boards not an object", R"({"boards": [1, 2], "trophies": {}})", "leaderboard 0: no scores yet"},
        {"no last score", R"({"boards": {"0": {"best": 70}}})", "leaderboard 0: no scores yet"},
        {"text scores", R"({"boards": {"0": {"best": "70", "last": "60"}}})", "leaderboard 0: no scores yet"},
        {"score beyond an int", R"({"boards": {"0": {"best": 4294967296, "last": 1}}})",
         "leaderboard 0: no scores yet"},
        {"good", R"({"boards": {"0": {"best": 70, "last": -3}}, "trophies": [2, "x"]})",
         "leaderboard 0: best 70, last -3"},
    };
    for (const Case& c : cases) {
        {
            // The inner scope closes the stream, so the text is on disk before the host reads the
            // file.
            std::ofstream out(game.path("host-leaderboards.json"));
            out << c.text;
        }
        // Without this, a line from an earlier case could satisfy the check for the present one.
        lines.clear();
        GameUtil::setHandlerMessage(15, board, 1, nullptr);
        EXPECT_TRUE(said(c.opened)) << c.name << ": " << (lines.empty() ? "" : lines.back());
        // An update rewrites the file whole: the new score is there, the odd members are gone.
        GameUtil::setHandlerMessage(14, score, 2, nullptr);
        // Board 1 appears in none of the texts, so its first score of 50 is both best and last.
        GameUtil::setHandlerMessage(15, other, 1, nullptr);
        EXPECT_TRUE(said("leaderboard 1: best 50, last 50")) << c.name;
        GameUtil::setHandlerMessage(17, nullptr, 0, nullptr);
    }
    // lines still holds the last case's output, so this checks the trophies [2, "x"] after the
    // score update rewrote the file.
    EXPECT_TRUE(said("trophies earned: 2")) << "the text entry is skipped";
}

TEST_F(DesktopHostTest, AnalyticsAreAppendedAndAddressesPrinted) {
    game.scene()->sendGATEvent_mission(1, 0, "start");
    game.scene()->sendGATEvent_mission(1, 1, "start");
    GameUtil::setHandlerMessage(9, nullptr, 0, "https://store.example/golf");
    const std::string log = file("host-analytics.log");
    // The mission index counts from 0 and the log from 1, so 0 becomes China_1. The whole file is
    // compared, so an extra event from the set-up frames would fail here too.
    EXPECT_EQ(log, "play mission\tChina_1\tstart\t1\nplay mission\tChina_2\tstart\t1\n");
    EXPECT_TRUE(said("web page (open it yourself): https://store.example/golf"));
}

TEST_F(DesktopHostTest, GameCloseEndsTheRunAfterTheSave) {
    game.scene()->requestChangeScene(SceneManager::SCENE_WORLDMAP);
    frames(2);
    game.scene()->closeGame(true);
    // The save exists as soon as closeGame returns, while the director ends only on the next
    // frame; checking in between proves that order.
    EXPECT_TRUE(game.fileExists("game.sav"));
    EXPECT_FALSE(eng::Director::getInstance()->isEnded());
    frames(1);
    EXPECT_TRUE(host->isCloseRequested());
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
    EXPECT_TRUE(said("game closes after saving"));
}

TEST(CommandLineTest, ParsesTheOptions) {
    const char* argv[] = {"golf",       "--headless", "--frames",     "600",  "--window", "1280x720",
                          "--save-dir", "/tmp/x",     "--lang",       "2",    "--seed",   "42",
                          "--start",    "field",      "--course",     "3",    "--hole",   "5",
                          "--mission",  "2",          "--screenshot", "a.png"};
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(CommandLine::parse(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_EQ(o.lang, 2);
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.screenshot, "a.png");
    // The course 3 lands in the second place, and hole 5 becomes the 4 at the end.
    int request[7];
    int count = 0;
    ASSERT_TRUE(CommandLine::startRequest(o, request, count));
    // --hole counts from 1 as the scorecard does; the request holds the round's index.
    EXPECT_EQ(std::vector<int>(request, request + count), (std::vector<int>{2, 3, 2, 0, 4}));

    struct Bad {
        std::vector<const char*> args;
    };
    // Covers a missing value, numbers outside their range, a window size without a height, an
    // unknown start and switch, and empty paths. Holes 0 and 19 sit just outside the accepted 1 to
    // 18.
    for (const Bad& b :
         {Bad{{"golf", "--frames"}}, Bad{{"golf", "--frames", "-1"}}, Bad{{"golf", "--lang", "4"}},
          Bad{{"golf", "--window", "800"}}, Bad{{"golf", "--start", "shop"}}, Bad{{"golf", "-x"}},
          Bad{{"golf", "--hole", "0"}}, Bad{{"golf", "--hole", "19"}}, Bad{{"golf", "--save-dir", ""}},
          Bad{{"golf", "--assets", ""}}, Bad{{"golf", "--screenshot", ""}}}) {
        // Fresh options for each case, so nothing parsed before a refusal carries over.
        DesktopOptions bad;
        EXPECT_FALSE(CommandLine::parse(static_cast<int>(b.args.size()), b.args.data(), bad, error))
            << b.args[1];
    }
}

}  // namespace
