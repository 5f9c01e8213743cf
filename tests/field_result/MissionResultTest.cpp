// Mission judging after each shot, the stars, the mission result with its experience, reward
// mail and ticket, a repeat clear, the seventh-result ad cue and a time limit run out at rest.
#include <cmath>

#include "ResultFixture.h"
#include "front/PopupManager.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/MailData.h"
#include "data/MissionData.h"
#include "data/ShotData.h"
#include "data/TextTables.h"
#include "field/Player.h"
#include "scene/SceneBase.h"

namespace {
ShotData* shot(int club, float fly, int lieAfter, float accuracy = 100.f, float cup = 10.f) {
    auto* s = new ShotData();
    s->club = static_cast<int8_t>(club);
    s->flyDistance = fly;
    s->lieAfter = static_cast<int8_t>(lieAfter);
    s->accuracy = accuracy;
    s->cupDistance = cup;
    return s;
}
}  // namespace

// Course 0's first mission: a drive of 100 m with the driver; stars at 120 and 140 m.
TEST_F(ResultRound, FirstClearRewardsThenARepeatClearGivesAFifth) {
    ASSERT_NE(enter(0, 0), nullptr);
    ASSERT_EQ(SceneField::mMissionState, 1);
    korean();
    GameData* data = SceneBase::sGameData;
    data->setLevel(10);
    data->setExp(0);
    const int tickets = data->getTickets();
    const int mails = data->getSizeMailBox();
    HoleResult* h = round->getHoleResult();
    h->addShotData(shot(0, 130.f, Player::LIE_FAIRWAY));
    h->setShots(1);
    round->checkResult(false, false);
    EXPECT_EQ(SceneField::mMissionState, 1);  // decided when the hole ends
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    h->addShotData(shot(Player::CLUB_PUTTER, 0.f, Player::LIE_CUP));
    h->setShots(2);
    round->checkResult(true, false);
    EXPECT_EQ(SceneField::mMissionState, 3);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_MISSION_FINISH);
    // Cleared without a hole-in-one sign: the result opens after a second.
    game->step(50);
    EXPECT_FALSE(game->round()->mPop.missionResultOpen);
    game->step(20);
    ASSERT_TRUE(game->round()->mPop.missionResultOpen);
    EXPECT_EQ(SceneField::mMissionStar, 2);
    EXPECT_EQ(SceneField::mMissionValue, 1300);
    EXPECT_EQ(data->getMissionStar(0, 0), 2);
    EXPECT_EQ(data->getExp(), 80);
    EXPECT_EQ(data->getTickets(), tickets + 1);
    ASSERT_EQ(data->getSizeMailBox(), mails + 1);
    EXPECT_EQ(data->getMail(0)->type, 3);
    EXPECT_EQ(sounds(86), 1);
    // In the player's language, Korean here.
    ASSERT_EQ(TextTables::getLanguage(), 0);
    EXPECT_STREQ(game->round()->mResult.missionText.getChars(), "미션을 완료하여 아이템을 획득했습니다.");
    EXPECT_EQ(game->round()->mResult.missionBtnSet, 1);
    EXPECT_TRUE(game->round()->mResult.missionHoleIcon);
    // Cleared before: a fifth of the experience and no second reward mail.
    round->closeMissionResult();
    const int exp = data->getExp();
    round->openMissionResult(false);
    EXPECT_EQ(data->getExp(), exp + 16);
    EXPECT_EQ(data->getSizeMailBox(), mails + 1);
    EXPECT_STREQ(game->round()->mResult.missionText.getChars(), "미션 완료");
}

// One shot or one hole against a mission record made for the case.
TEST_F(ResultRound, MissionChecksByTypeScoreConditionAndSubCondition) {
    ASSERT_NE(enter(0, 0), nullptr);
    struct Case {
        const char* name;
        int type, scoreCond, subKind, target, param;
        int shots;  // par 4; the last shot ends the hole when holed
        bool holed;
        float lastFly, lastAccuracy, lastCup;
        int state, reason;
    };
    const Case cases[] = {
        {"score condition 0, a bogey holed", 23, 0, -1, 0, 0, 5, true, 0.f, 100.f, 0.f, 2, -2},
        {"score condition 0, a par holed", 23, 0, -1, 0, 0, 4, true, 0.f, 100.f, 0.f, 3, 0},
        {"'b': a second shot", 23, 'b', -1, 0, 0, 2, false, 50.f, 100.f, 30.f, 2, -3},
        {"type 0: a 210 m drive for 200", 0, 'c', -1, 200, 0, 1, false, 210.f, 100.f, 90.f, 3, 0},
        {"type 0: a 190 m drive for 200", 0, 'c', -1, 200, 0, 1, false, 190.f, 100.f, 90.f, 2, 0},
        {"type 1: within 3 m of the cup", 1, 'c', -1, 0, 3, 5, false, 5.f, 100.f, 2.f, 3, 0},
        {"type 1: 4 m from the cup", 1, 'c', -1, 0, 3, 5, false, 5.f, 100.f, 4.f, 2, 1},
        {"type 15: the shot limit reached", 15, 'c', -1, 9, 5, 5, false, 20.f, 100.f, 9.f, 2, 0},
        {"type 7: holed over the target", 7, 'c', -1, 0, 0, 5, true, 0.f, 100.f, 0.f, 2, 0},
        {"shots at most 3, holed in 4", 23, 'c', 0, 3, 0, 4, true, 0.f, 100.f, 0.f, 2, 10},
        {"shots at most 4, holed in 4", 23, 'c', 0, 4, 0, 4, true, 0.f, 100.f, 0.f, 3, 0},
        {"every shot 95..105: one at 90", 23, 'c', 4, 95 + 105 * 256, -2, 1, false, 100.f, 90.f, 50.f, 2, 10},
        {"a shot 95..105 clears at once", 23, 'c', 4, 95 + 105 * 256, -1, 1, false, 100.f, 99.f, 50.f, 3, 0},
        {"type 12: a shot ended on the fairway", 12, 'c', -1, 1 << 1, 0, 2, true, 0.f, 100.f, 0.f, 3, 0},
        {"type 13: a shot ended on the fairway", 13, 'c', -1, 1 << 1, 0, 2, true, 0.f, 100.f, 0.f, 2, 0},
        {"in the cup, within 3 m", 23, 'c', 8, 3, 0, 2, true, 0.f, 100.f, 0.f, 3, 0},
        {"two shots to the green for one", 23, 'c', 9, 1, 0, 3, true, 0.f, 100.f, 0.f, 2, 10},
    };
    static MISSION_DATA_ rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rec = *MissionData::getMISSION_DATA(0, 0);
        rec.type = static_cast<int8_t>(c.type);
        rec.scoreCond = static_cast<int8_t>(c.scoreCond);
        rec.subKind0 = static_cast<int8_t>(c.subKind);
        rec.subKind1 = -1;
        rec.target = c.target;
        rec.param = c.param;
        SceneField::mMISSION_DATA = &rec;
        SceneField::mMissionType = c.type;
        SceneField::mMissionState = 1;
        SceneField::mMissionFailRsnIndex = 0;
        SceneField::mMissionValue = 0;
        round->setBallState(SceneField::STATE_AIM, false);
        HoleResult* h = round->getHoleResult();
        h->initData();
        h->setPar(4);
        for (int i = 1; i < c.shots; ++i) h->addShotData(shot(5, 30.f, Player::LIE_FAIRWAY));
        h->addShotData(shot(c.holed ? Player::CLUB_PUTTER : 5, c.lastFly,
                            c.holed ? Player::LIE_CUP : Player::LIE_FAIRWAY, c.lastAccuracy, c.lastCup));
        h->setShots(c.shots);
        round->checkResult(c.holed, false);
        EXPECT_EQ(SceneField::mMissionState, c.state);
        if (c.state == 2) {
            EXPECT_EQ(SceneField::mMissionFailRsnIndex, c.reason);
        }
        EXPECT_EQ(round->getRoundState(), SceneField::STATE_MISSION_FINISH);
    }
    // With holes to come a met per-hole check only finishes the hole; its result offers the next.
    rec = *MissionData::getMISSION_DATA(0, 0);
    rec.type = 7;
    rec.scoreCond = 'c';
    rec.subKind0 = rec.subKind1 = -1;
    rec.target = 0;
    SceneField::mMissionType = 7;
    SceneField::mMissionState = 1;
    SceneField::mEndHole = 1;
    round->setBallState(SceneField::STATE_AIM, false);
    HoleResult* h = round->getHoleResult();
    h->initData();
    h->setPar(4);
    h->setShots(4);
    h->addShotData(shot(Player::CLUB_PUTTER, 0.f, Player::LIE_CUP));
    const int exp = SceneBase::sGameData->getExp();
    round->checkResult(true, false);
    EXPECT_EQ(SceneField::mMissionState, 1);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_HOLE_FINISH);
    round->openHoleResult(true);
    EXPECT_EQ(game->round()->mResult.btnSet, 1);
    EXPECT_TRUE(game->round()->mResult.retryBtn);
    EXPECT_EQ(SceneField::sHoleFinishChk, 0);  // no experience for mission holes
    EXPECT_EQ(SceneBase::sGameData->getExp(), exp);
    round->closeHoleResult();
    SceneField::mEndHole = 0;

    // The 210 m drive rates two stars against thresholds of 205 and 220 m (times ten).
    rec = *MissionData::getMISSION_DATA(0, 0);
    rec.type = 0;
    rec.starKind = 0;
    rec.star2 = 205;
    rec.star3 = 220;
    SceneField::mMissionValue = 2100;
    EXPECT_EQ(round->chkMissionStar(), 2);
    EXPECT_EQ(SceneField::mMissionValue, 2100);
    rec.starKind = 8;  // shots, fewer is better
    rec.star2 = 5;
    rec.star3 = 4;
    round->getHoleResult()->setShots(4);
    EXPECT_EQ(round->chkMissionStar(), 3);
}

// Every seventh mission result of the run sends the ad cue; a failure reads its reason.
TEST_F(ResultRound, SeventhMissionResultSendsTheAdCue) {
    ASSERT_NE(enter(0, 0), nullptr);
    korean();
    SceneField::mCntMissionResultOpen = 5;
    SceneField::mMissionState = 2;
    round->openMissionResult(false);
    EXPECT_EQ(hostCalls("setAd(I)V 4352"), 0);
    EXPECT_EQ(sounds(85), 1);
    EXPECT_STRNE(game->round()->mResult.missionText.getChars(), "");
    round->closeMissionResult();
    round->openMissionResult(false);
    EXPECT_EQ(hostCalls("setAd(I)V 4352"), 1);
}

// A time limit that runs out while the ball rests ends the mission then; no hole icon follows.
TEST_F(ResultRound, TimeLimitRunsOutWhileAiming) {
    ASSERT_NE(enter(0, 0), nullptr);
    static MISSION_DATA_ rec;
    rec = *MissionData::getMISSION_DATA(0, 0);
    rec.type = 3;
    rec.subKind0 = -1;
    rec.target = 1;
    SceneField::mMISSION_DATA = &rec;
    SceneField::mMissionType = 3;
    round->getHoleResult()->setTimes(0.f);
    game->step(110);
    EXPECT_EQ(SceneField::mMissionState, 2);
    EXPECT_EQ(round->getRoundState(), SceneField::STATE_MISSION_FINISH);
    game->step(120);
    EXPECT_TRUE(game->round()->mPop.missionResultOpen);
    EXPECT_EQ(game->round()->mResult.missionBtnSet, 1);
    EXPECT_FALSE(game->round()->mResult.missionHoleIcon);
    // The round stands still while the result is shown.
    const double t = round->getStateTime();
    game->step(30);
    EXPECT_DOUBLE_EQ(round->getStateTime(), t);
}

// Course 0's fourth mission asks for a review on its first clear, its final challenge sends the
// course-clear gifts; a followed review sends two mails when its popup closes.
TEST_F(ResultRound, CourseZeroClearsRaiseTheReviewAndCourseClearFollowUps) {
    struct Case {
        int mission, flag, giftMails;
    };
    for (const Case c : {Case{3, 32, 0}, Case{18, 16, 3}}) {
        SCOPED_TRACE(c.mission);
        ASSERT_NE(enter(0, c.mission), nullptr);
        GameData* data = SceneBase::sGameData;
        const int mails = data->getSizeMailBox();
        SceneField::mMissionState = 3;
        round->openMissionResult(false);
        EXPECT_EQ(SceneField::sHoleFinishChk & (16 | 32), c.flag);
        EXPECT_EQ(data->getSizeMailBox(), mails + 1 + c.giftMails);
        // Each popup holds the checks until it is closed.
        for (int i = 0; i < 60 && SceneField::sHoleFinishChk != SceneField::FINISH_CHK_DONE; ++i) {
            round->closeLevelUpPop();
            round->closeFieldClearPop();
            if (game->round()->mPop.reviewOpen) round->closeGameReviewPop();
            if (PopupManager::isOpenAnyPopup()) game->pressBack();  // the reward's get-item popup
            game->step();
        }
        EXPECT_EQ(SceneField::sHoleFinishChk, SceneField::FINISH_CHK_DONE);
        round->closeMissionResult();
    }
    GameData* data = SceneBase::sGameData;
    const int mails = data->getSizeMailBox();
    round->openGameReviewPop();
    round->closeGameReviewPop();
    EXPECT_EQ(data->getSizeMailBox(), mails);  // not followed: nothing
    round->openGameReviewPop();
    round->setGameReviewFollowed();
    round->closeGameReviewPop();
    ASSERT_EQ(data->getSizeMailBox(), mails + 2);
    EXPECT_EQ(data->getMail(0)->type, 12);
    EXPECT_EQ(data->getMail(1)->type, 12);
}

// A real drive in course 0's first mission: the ball-stop logic judges it, the mission keeps
// running (it is decided when the hole ends) and remembers the drive for its stars.
TEST_F(ResultRound, RealDriveInAMissionIsJudgedWhenTheBallStops) {
    ASSERT_NE(enter(0, 0), nullptr);
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    round->setClubIndex(0, false);
    round->setCtrlShot(0);
    SceneField::mCurPlayer->power = 0.8f;
    round->setCtrlShot(0);
    SceneField::mCurPlayer->accuracy = 0.f;
    round->setCtrlShot(0);
    bool left = false;
    for (int i = 0; i < 3000; ++i) {
        game->step();
        const int s = round->getRoundState();
        if (s != SceneField::STATE_AIM) left = true;
        if (left && (s == SceneField::STATE_AIM || s == SceneField::STATE_MISSION_FINISH)) break;
    }
    ASSERT_EQ(round->getRoundState(), SceneField::STATE_AIM);
    EXPECT_EQ(SceneField::mMissionState, 1);
    const ShotData* drive = round->getHoleResult()->getShotData(0);
    ASSERT_NE(drive, nullptr);
    EXPECT_GT(drive->flyDistance, 60.f);
    EXPECT_EQ(SceneField::mMissionValue, static_cast<int>(std::lround(drive->flyDistance * 10.f)));
    // A drive from the tee adds to the total flight distance of leaderboard 0 (tenths).
    const HostCall* board = game->host().last("updateLeaderboards");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->args.size(), 2u);
    EXPECT_EQ(board->args[0].intValue, 0);
    EXPECT_EQ(board->args[1].intValue, static_cast<int>(SceneBase::sGameData->getTotalFlyDst()));
    EXPECT_GT(board->args[1].intValue, 600);
}
