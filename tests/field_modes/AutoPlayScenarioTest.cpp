// Autoplay of real courses headless: the real engine, Box2D, the generated shapes and the
// course tables, on the virtual clock with a fixed seed; and what `golf --autoplay` reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "engine/base/FileUtils.h"
#include "field/Player.h"
#include "field/SceneField.h"
#include "field/modes/AutoPlayer.h"
#include "host/desktop/AutoplayReport.h"
#include "host/desktop/CommandLine.h"
#include "scene/BaseLayer.h"
#include "scene/SceneBase.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"
#include "sprite/SpriteTouchManager.h"
#include "support/AutoplayTest.h"

namespace {

class AutoPlayScenario : public AutoplayTest {
  protected:
    void enter(int course, int hole) {
        int data[7] = {SceneManager::SCENE_FIELD, course, -1, 0, hole, 0, 0};
        game->manager()->changeScene(data, 7);
    }
};

std::vector<int> strokesOf(const AutoPlayer& p) {
    std::vector<int> out;
    for (const AutoPlayer::Hole& h : p.holes()) out.push_back(h.strokes);
    return out;
}

// The shots and their penalties; a penalty only on a shot that ended in the water or out.
int strokesOfShots(const AutoPlayer::Hole& h) {
    int n = 0;
    for (const AutoPlayer::Shot& s : h.shots) {
        EXPECT_GE(s.penalty, 0);
        if (s.penalty > 0) {
            EXPECT_TRUE(s.result == Player::LIE_HAZARD || s.result == Player::LIE_OB) << s.result;
        }
        n += 1 + s.penalty;
    }
    return n;
}

}  // namespace

TEST_F(AutoPlayScenario, PlaysTheWholeForestCourseHoleByHole) {
    AutoPlayer player(AutoPlayer::Options{});
    const int level = SceneBase::sGameData->getLevel(), exp = SceneBase::sGameData->getExp();
    std::vector<int> announced;
    player.setHoleListener([&](const AutoPlayer::Hole& h) { announced.push_back(h.roundHole); });
    enter(0, 0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 18u);
    FieldResult* record = SceneBase::sGameData->getFieldResult(false);
    ASSERT_NE(record, nullptr);
    for (int i = 0; i < 18; ++i) {
        const AutoPlayer::Hole& h = player.holes()[i];
        SCOPED_TRACE("hole " + std::to_string(i + 1));
        EXPECT_EQ(announced[i], i);
        EXPECT_EQ(h.roundHole, i);
        EXPECT_EQ(h.courseHole, i);
        EXPECT_GE(h.par, 3);
        EXPECT_LE(h.par, 5);
        // Every hole ends in the cup or at double par, with its score named by the rule.
        EXPECT_TRUE(h.holed || h.doublePar);
        EXPECT_GE(h.strokes, 1);
        EXPECT_LE(h.strokes, 2 * h.par);
        EXPECT_EQ(h.score, h.doublePar ? h.par : h.strokes - h.par);
        // Penalty strokes come on top of the shots played, each from a shot that went out.
        ASSERT_FALSE(h.shots.empty());
        EXPECT_EQ(strokesOfShots(h), h.strokes);
        EXPECT_EQ(h.shots.front().lie, Player::LIE_TEE);
        EXPECT_GT(h.seconds, 0.f);
        for (const AutoPlayer::Shot& s : h.shots) {
            EXPECT_GE(s.club, 0);
            EXPECT_LE(s.club, 11);
            EXPECT_EQ(s.club == 11, s.lie == Player::LIE_GREEN);
            EXPECT_EQ(s.club, s.planClub);             // a club other than the round's is dragged to
            EXPECT_LT(std::abs(s.accuracy), 26.f);     // no missed swing
            EXPECT_NEAR(s.power, s.planPower, 0.02f);  // stopped at the frame nearest the plan
        }
        // The round's own record of the course holds the same scores.
        HoleResult* kept = record->getHoleResult(i);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getScore(), h.score);
    }
    EXPECT_EQ(player.totalPar(), 72);
    EXPECT_GE(player.totalStrokes(), 50);  // plausible for an able amateur's seeded errors
    EXPECT_LE(player.totalStrokes(), 110);
    EXPECT_GT(player.ticketWaits(), 0);  // the five tickets of a new profile do not last 17 holes
    // After the last hole the main-menu button left the round; the profile is richer by the
    // round's experience and is saved when the game goes to the background.
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    EXPECT_TRUE(SceneBase::sGameData->getLevel() > level || SceneBase::sGameData->getExp() > exp);
    game->pause();
    EXPECT_TRUE(game->fileExists("game.sav"));
}

// The second course has out of bounds and water on several holes: a hole's strokes are its
// shots plus the penalties of the shots that went there.
TEST_F(AutoPlayScenario, PenaltyStrokesBelongToTheShotsThatWentOut) {
    AutoPlayer player(AutoPlayer::Options{});
    enter(1, 0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    int penalties = 0;
    for (const AutoPlayer::Hole& h : player.holes()) {
        SCOPED_TRACE("hole " + std::to_string(h.roundHole + 1));
        EXPECT_EQ(strokesOfShots(h), h.strokes);
        for (const AutoPlayer::Shot& s : h.shots) penalties += s.penalty;
        EXPECT_NE(h.shots.back().result, -1);  // the last shot came to rest too
    }
    EXPECT_GT(penalties, 0);
}

TEST_F(AutoPlayScenario, SameSeedSameScorecardFromAGivenHole) {
    std::vector<int> first;
    for (int run = 0; run < 2; ++run) {
        GameUtil::setRandomSeed(99);
        AutoPlayer::Options o;
        o.firstHole = 15;
        o.lastHole = 17;
        AutoPlayer player(o);
        enter(4, 15);
        play(player);
        ASSERT_TRUE(player.isComplete()) << player.stopReason();
        ASSERT_EQ(player.holes().size(), 3u);
        EXPECT_EQ(player.holes().front().roundHole, 15);
        if (run == 0)
            first = strokesOf(player);
        else
            EXPECT_EQ(strokesOf(player), first);
        game->step(60);
    }
}

// A course record saved mid-round reopens at its hole; autoplay from hole 1 restarts the course.
TEST_F(AutoPlayScenario, RestartsACourseSavedMidRound) {
    enter(1, 2);
    for (int i = 0; i < 300; ++i) game->step();
    ASSERT_EQ(SceneField::mFieldResult->getIndexHole(), 2);
    auto* round = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(round, nullptr);
    round->goMain(false);
    game->step(60);
    ASSERT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
    AutoPlayer::Options o;
    o.lastHole = 0;
    // Without a ticket the pause popup's retry is refused: the autoplay stops and says why.
    const int saved = SceneBase::sGameData->getTickets();
    SceneBase::sGameData->addTickets(-saved);
    AutoPlayer refused(o);
    enter(1, 0);
    for (int i = 0; i < 1200 && !refused.isFinished(); ++i) {
        game->step();
        refused.update(game->scene());
    }
    ASSERT_TRUE(refused.isFinished());
    EXPECT_FALSE(refused.isComplete());
    EXPECT_EQ(refused.stopReason(), "no ticket to restart the course at hole 1");
    round = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->isPausePopOpen());
    EXPECT_EQ(SceneField::mFieldResult->getIndexHole(), 2);
    round->goMain(false);
    game->step(60);
    ASSERT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);

    SceneBase::sGameData->addTickets(saved);
    const int tickets = SceneBase::sGameData->getTickets();
    ASSERT_GT(tickets, 0);
    AutoPlayer player(o);
    enter(1, 0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 1u);
    EXPECT_EQ(player.holes()[0].roundHole, 0);
    EXPECT_EQ(SceneBase::sGameData->getTickets(), tickets - 1);  // the restart's ticket
}

// A follow-up popup of the hole result holds the checks until the player closes it: with a tap on
// its OK button when it shows one (hole 1, the level-up popup), else with the back key (hole 2,
// a popup that counts as open without a picture).
TEST_F(AutoPlayScenario, ClosesFollowUpPopupsWithTheirButtonOrTheBackKey) {
    AutoPlayer::Options o;
    o.lastHole = 1;
    AutoPlayer player(o);
    enter(0, 0);
    int opened = 0;
    long long touchesAtOpen = 0, touchesAtClose[2] = {-1, -1};
    bool open = false;
    for (long long i = 0; i < 60LL * 60 * 30 && !player.isFinished(); ++i) {
        game->step();
        auto* round = dynamic_cast<SceneField*>(game->scene());
        if (opened < 2 && !open && round != nullptr &&
            round->getRoundState() == SceneField::STATE_HOLE_RESULT &&
            SceneField::sHoleFinishChk != 0x1000000 && SceneField::mFieldResult->getIndexHole() == opened) {
            if (opened == 0) {
                round->openLevelUpPop(false);
                ASSERT_TRUE(game->round()->mPop.lvUpOpen);
                ASSERT_TRUE(SpriteManager::isVisibleSprite(SceneField::mSpriteLvUpOkBtn));
            } else {
                game->round()->mPop.lvUpOpen = true;
            }
            open = true;
            touchesAtOpen = player.touchEvents();
        }
        player.update(game->scene());
        if (open && !game->round()->mPop.lvUpOpen) {
            touchesAtClose[opened++] = player.touchEvents() - touchesAtOpen;
            open = false;
        }
        if (player.isWaitingForTicket())
            game->advanceClock((SceneBase::sGameData->getRemainTicketTime() + 1) * 1000);
    }
    ASSERT_EQ(opened, 2);
    EXPECT_TRUE(player.isComplete()) << player.stopReason();
    EXPECT_EQ(player.holes().size(), 2u);
    EXPECT_EQ(touchesAtClose[0], 2);  // down and up on the OK button
    EXPECT_EQ(touchesAtClose[1], 0);  // the back key
}

// The autoplay's presses are touches on the screen: an element laid over the shot button takes
// them, and the round plays no shot until it is gone.
TEST_F(AutoPlayScenario, ShotsArriveAsTouchesOnTheShotButton) {
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    enter(0, 0);
    auto* round = dynamic_cast<SceneField*>(game->scene());
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 600 && round->getRoundState() != SceneField::STATE_AIM; ++i) game->step();
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    eng::Node* button = SceneField::mSpriteShotBtn;
    ASSERT_NE(button, nullptr);
    float x = (SpriteManager::getSpriteAbsLeft(button) + SpriteManager::getSpriteAbsRight(button)) / 2.f;
    float y = (SpriteManager::getSpriteAbsBottom(button) + SpriteManager::getSpriteAbsTop(button)) / 2.f;
    eng::Node* cover = SpriteManager::createEgNode(round->getLayer(), x, y, 200.f, 200.f, true);
    ASSERT_NE(cover, nullptr);
    SpriteTouchManager& touches = round->getSpriteTouchManager();
    ASSERT_TRUE(touches.addSprite(cover, 0));
    int index = -1, group = 0;
    ASSERT_EQ(touches.getTouchSprite(x, y, index, group), cover);

    for (int i = 0; i < 600; ++i) {
        game->step();
        player.update(game->scene());
    }
    EXPECT_GT(player.touchEvents(), 10);  // it kept tapping
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(round->getHoleShotCount(), 0);
    EXPECT_EQ(SceneField::mCurPlayer->power, 0.f);

    touches.removeSprite(cover);
    cover->removeFromParent();
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 1u);
    EXPECT_GE(player.holes()[0].strokes, 1);
}

// The pause popup, opened by its button before the first shot or by the return from the
// background during a flight, is closed with its continue button and the hole goes on.
TEST_F(AutoPlayScenario, ContinuesFromThePausePopup) {
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    enter(2, 0);
    int opened = 0;
    for (long long i = 0; i < 60LL * 60 * 20 && !player.isFinished(); ++i) {
        game->step();
        auto* round = dynamic_cast<SceneField*>(game->scene());
        if (round != nullptr && opened == 0 && round->getRoundState() == SceneField::STATE_AIM) {
            round->openPausePop(false);
            ASSERT_TRUE(round->isPausePopOpen());
            opened = 1;
        } else if (round != nullptr && opened == 1 && round->getRoundState() == SceneField::STATE_FLIGHT) {
            game->pause();
            game->resume();
            ASSERT_TRUE(round->isPausePopOpen());
            opened = 2;
        }
        player.update(game->scene());
        if (player.isWaitingForTicket())
            game->advanceClock((SceneBase::sGameData->getRemainTicketTime() + 1) * 1000);
    }
    EXPECT_EQ(opened, 2);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 1u);
}

// On a screen of another size and shape the touches still land on the elements: design points
// are turned into the view's pixels through the screen fit.
TEST_F(AutoPlayScenario, PlaysOnAScreenOfAnotherSize) {
    delete game;
    HeadlessGame::Options options;
    options.assets = assetDir();
    options.width = 1280;
    options.height = 720;
    game = new HeadlessGame(options);
    GameUtil::setSleep([this](int ms) { game->advanceClock(ms); });
    game->step(3);
    ASSERT_TRUE(SceneData::SCENE_X != 0.f || SceneData::SCENE_Y != 0.f || SceneData::CAMERA_SCALE_X != 1.f);
    AutoPlayer::Options o;
    o.lastHole = 0;
    AutoPlayer player(o);
    enter(3, 0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    ASSERT_EQ(player.holes().size(), 1u);
    EXPECT_TRUE(player.holes()[0].holed || player.holes()[0].doublePar);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

TEST(AutoPlayer, StopsWhenTheRoundNeverOpens) {
    AutoPlayer::Options o;
    o.openFrameLimit = 10;
    AutoPlayer player(o);
    for (int i = 0; i < 20 && !player.isFinished(); ++i) player.update(nullptr);
    EXPECT_TRUE(player.isFinished());
    EXPECT_FALSE(player.isComplete());
    EXPECT_EQ(player.stopReason(), "the round did not open");
    EXPECT_TRUE(player.holes().empty());
}

TEST(AutoPlayer, ScoreNames) {
    struct Case {
        int score, par;
        const char* name;
    } cases[] = {{-4, 5, "condor"},      {-3, 5, "albatross"},   {-2, 3, "eagle"},
                 {-1, 4, "birdie"},      {0, 4, "par"},          {1, 4, "bogey"},
                 {2, 5, "double bogey"}, {3, 5, "triple bogey"}, {4, 5, "quadruple bogey"},
                 {3, 3, "double par"},   {4, 4, "double par"},   {5, 5, "double par"}};
    for (const Case& c : cases) EXPECT_STREQ(AutoPlayer::scoreName(c.score, c.par), c.name) << c.score;
}

TEST(AutoplayCommandLine, OptionsAndTheirErrors) {
    auto parse = [](std::vector<const char*> args, DesktopOptions& o, std::string& error) {
        args.insert(args.begin(), "golf");
        return CommandLine::parse(static_cast<int>(args.size()), args.data(), o, error);
    };
    DesktopOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--autoplay", "--course", "3", "--holes", "4-9", "--seed", "5", "--report", "r.json"},
                      o, error))
        << error;
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.start, "field");
    EXPECT_EQ(o.firstHole, 3);
    EXPECT_EQ(o.lastHole, 8);
    EXPECT_EQ(o.hole, 3);
    EXPECT_EQ(o.report, "r.json");
    int request[7];
    int count = 0;
    ASSERT_TRUE(CommandLine::startRequest(o, request, count));
    EXPECT_EQ(request[0], SceneManager::SCENE_FIELD);
    EXPECT_EQ(request[1], 3);
    EXPECT_EQ(request[4], 3);
    DesktopOptions match;
    ASSERT_TRUE(parse({"--autoplay", "--start", "match", "--course", "1", "--mission", "12"}, match, error))
        << error;
    ASSERT_TRUE(CommandLine::startRequest(match, request, count));
    EXPECT_EQ(request[0], SceneManager::SCENE_FIELD_AI);
    EXPECT_EQ(request[1], 1);
    EXPECT_EQ(request[2], 12);
    DesktopOptions single;
    ASSERT_TRUE(parse({"--autoplay", "--holes", "18"}, single, error));
    EXPECT_EQ(single.firstHole, 17);
    EXPECT_EQ(single.lastHole, 17);
    for (std::vector<const char*> bad : {std::vector<const char*>{"--autoplay", "--holes", "0-3"},
                                         {"--autoplay", "--holes", "5-2"},
                                         {"--autoplay", "--holes", "1-19"},
                                         {"--autoplay", "--holes", "a-b"},
                                         {"--autoplay", "--holes"},
                                         {"--autoplay", "--start", "worldmap"},
                                         {"--autoplay", "--mission", "2"}}) {
        DesktopOptions b;
        error.clear();
        EXPECT_FALSE(parse(bad, b, error)) << bad.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(AutoPlayScenario, ReportHoldsHolesShotsAndTotals) {
    AutoPlayer::Options o;
    o.lastHole = 1;
    AutoPlayer player(o);
    enter(2, 0);
    play(player);
    ASSERT_TRUE(player.isComplete()) << player.stopReason();
    AutoplayRun run;
    run.course = 2;
    run.seed = 20261223;
    run.hasSeed = true;
    run.wallSeconds = 0.5;
    const std::string json = AutoplayReport::toJson(player, run);
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << json;
    EXPECT_EQ(doc.at("course").get<int>(), 2);
    EXPECT_EQ(doc.at("seed").get<long long>(), 20261223);
    ASSERT_EQ(doc.at("holes").size(), 2u);
    int strokes = 0;
    for (size_t i = 0; i < doc.at("holes").size(); ++i) {
        const nlohmann::json& h = doc.at("holes").at(i);
        const AutoPlayer::Hole& mine = player.holes()[i];
        EXPECT_EQ(h.at("hole").get<int>(), static_cast<int>(i) + 1);
        EXPECT_EQ(h.at("par").get<int>(), mine.par);
        EXPECT_EQ(h.at("strokes").get<int>(), mine.strokes);
        EXPECT_EQ(h.at("scoreName").get<std::string>(), AutoPlayer::scoreName(mine.score, mine.par));
        ASSERT_EQ(h.at("shots").size(), mine.shots.size());
        EXPECT_EQ(h.at("shots").at(0).at("club").get<std::string>(),
                  AutoPlayer::clubName(mine.shots[0].club));
        EXPECT_EQ(h.at("shots").at(0).at("lie").get<std::string>(), "tee");
        EXPECT_GT(h.at("shots").at(0).at("distance").get<double>(), 50.0);
        strokes += mine.strokes;
    }
    EXPECT_EQ(doc.at("totals").at("strokes").get<int>(), strokes);
    EXPECT_EQ(doc.at("totals").at("holes").get<int>(), 2);
    EXPECT_TRUE(doc.at("complete").get<bool>());
    EXPECT_EQ(doc.at("frames").get<long long>(), player.frames());
    EXPECT_EQ(doc.at("touches").get<long long>(), player.touchEvents());
    // Rounded figures print as short decimals, never as a binary fraction's long tail.
    EXPECT_FALSE(std::regex_search(json, std::regex("[0-9]\\.[0-9]{4,}"))) << json;
    EXPECT_EQ(json.rfind("{\n  \"course\": 2,\n  \"seed\": 20261223,\n  \"holes\": [\n", 0), 0u) << json;
    EXPECT_GE(player.touchEvents(), 2 * static_cast<long long>(strokes));  // a down and an up per shot
    EXPECT_DOUBLE_EQ(doc.at("wallSeconds").get<double>(), 0.5);
    // The scorecard line and the summary a person reads.
    const std::string line = AutoplayReport::scorecardLine(player.holes()[0]);
    EXPECT_EQ(line.rfind("hole  1  par ", 0), 0u) << line;
    EXPECT_NE(line.find(AutoPlayer::scoreName(player.holes()[0].score, player.holes()[0].par)),
              std::string::npos);
    const std::string summary = AutoplayReport::summary(player, run);
    EXPECT_NE(summary.find("strokes " + std::to_string(strokes)), std::string::npos) << summary;
}
