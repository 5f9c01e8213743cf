// The mission goal and mission result popups: built only in mission rounds, they show what the
// scoring decided (state, stars, texts, button set) and route their own buttons.
#include <initializer_list>

#include "data/GameData.h"
#include "data/Item.h"
#include "data/MissionData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

// Builds two popups hidden on the root layer, one stating a mission's goal and one its outcome,
// and later switches between them by mMissionState. createMissionPopup has to run first in a
// mission round; it fills the static node pointers that the open and close methods work on.
// openMissionResultUI reads the state, the star count and mResult, then sets the pictures, texts,
// stars, reward and buttons anew at each opening. closeMissionResultUI hides it all again. Nodes
// that were not created stay null, and the helpers skip them, so a partly built popup still opens.
eng::Node* SceneField::mSpriteMissionPop0 = nullptr;
eng::Node* SceneField::mSpriteTxtMissionTitle0 = nullptr;
eng::Node* SceneField::mSpriteTxtMissionCntnt0 = nullptr;
eng::Node* SceneField::mSpriteMissionPop1 = nullptr;
eng::Node* SceneField::mSpriteMissionOKLight = nullptr;
JSprite* SceneField::mSpriteMissionFlag1 = nullptr;
eng::Node* SceneField::mSpriteMissionOKDecoStar = nullptr;
eng::Node* SceneField::mSpriteMissionStarBGs = nullptr;
// Each entry is a child of the row in mSpriteMissionStarBGs; a null entry is skipped when the
// popup opens.
eng::Node* SceneField::mSpriteMissionStars[CNT_MISSION_STAR] = {};
eng::Node* SceneField::mSpriteMissionStarShines[CNT_MISSION_STAR] = {};
eng::Node* SceneField::mSpriteMissionReward = nullptr;
JSprite* SceneField::mSpriteMissionHoleScoreIcon = nullptr;
eng::Node* SceneField::mSpriteTxtMissionTitle1 = nullptr;
eng::Node* SceneField::mSpriteTxtMissionCntnt1 = nullptr;
eng::Node* SceneField::mSpriteTxtMissionFailCntnt = nullptr;
// Two alternative button rows at the same place; mResult.missionBtnSet picks which one is visible.
eng::Node* SceneField::mSpriteMissionPop1Btns1 = nullptr;
eng::Node* SceneField::mSpriteMissionPop1Btns2 = nullptr;
eng::Node* SceneField::mSpriteMissionBtnRetry[2] = {};
eng::Node* SceneField::mSpriteMissionBtnHoleRecord = nullptr;
eng::Node* SceneField::mSpriteMissionBtnSelMission[2] = {};

namespace {

constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kRed = 0xffff0000;
// Shared by the star and shine animations. They run on different nodes, so stopping by this tag on
// one leaves the other running.
constexpr int kTagStar = 99;
constexpr float kStarGap = 0.2f;  // seconds between two stars popping in

// The reward pictures are offered until the mission's first clear in this scene.

void setText(eng::Node* node, const char* text) {
    // Null and empty texts both become a single space, so callers may pass whatever MissionData or
    // the result hands them.
    if (node != nullptr) SpriteManager::changeText(node, text != nullptr && text[0] != '\0' ? text : " ");
}

void show(eng::Node* node, bool on) {
    if (node != nullptr) node->setVisible(on);
}

}  // namespace

// Needs mFieldGubun 1 and a root layer; otherwise it returns before creating anything. The texts
// are looked up once here, and only the description is set again when a result opens.
void SceneField::createMissionPopup() {
    if (mFieldGubun != 1 || mLayer == nullptr) return;
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    const char* title = MissionData::getTitle(mFieldID, mMissionID);
    const char* contents = MissionData::getContents(mFieldID, mMissionID);

    mSpriteMissionPop0 = SpriteManager::createEgSprite(mLayer, "game_mission_pop0.png", cx, cy, false);
    if (eng::Node* pop = mSpriteMissionPop0) {
        SpriteManager::createEgSprite(pop, "game_mission_pop_flag_goal.png", 340.f, 135.f, true);
        mSpriteTxtMissionTitle0 =
            SpriteManager::createTextSprite(pop, " ", 340.f, 100.f, 550.f, 0.f, 40.f, kWhite, 1, true, false);
        mSpriteTxtMissionCntnt0 =
            SpriteManager::createTextSprite(pop, " ", 340.f, 45.f, 550.f, 0.f, 40.f, kBlack, 1, true, false);
        if (mSpriteTxtMissionTitle0 != nullptr) mSpriteTxtMissionTitle0->setScaleX(0.8f);
        setText(mSpriteTxtMissionTitle0, title);
        setText(mSpriteTxtMissionCntnt0, contents);
    }

    mSpriteMissionPop1 = SpriteManager::createEgSprite(mLayer, "game_mission_pop1.png", cx, cy, false);
    if (eng::Node* pop = mSpriteMissionPop1) {
        mSpriteMissionOKLight = SpriteManager::createEgSprite(pop, "pop_deco_light.png", 340.f, 186.f, false);
        const char* flags[] = {"game_mission_pop_flag_ok.png", "game_mission_pop_flag_fail.png"};
        mSpriteMissionFlag1 =
            SpriteManager::createTiledSprite(pop, flags, 2, 340.f, 211.f, true, false, 0, 0);
        mSpriteMissionOKDecoStar =
            SpriteManager::createEgSprite(pop, "popup_level_up_star.png", 340.f, 250.f, false);
        // The row node is itself the first empty star. Its two children add the second and third,
        // and the earned stars go on top at the same x values: 31, 92 and 153, which is 61 apart.
        // With the row at 279, the middle star falls on 279 + 61 = 340, the x that the flag and
        // texts use.
        mSpriteMissionStarBGs =
            SpriteManager::createEgSprite(pop, "game_mission_pop_star0.png", 279.f, 180.f, false);
        if (eng::Node* row = mSpriteMissionStarBGs) {
            SpriteManager::createEgSprite(row, "game_mission_pop_star0.png", 92.f, 31.f, true);
            SpriteManager::createEgSprite(row, "game_mission_pop_star0.png", 153.f, 31.f, true);
            const float xs[CNT_MISSION_STAR] = {31.f, 92.f, 153.f};
            for (int i = 0; i < CNT_MISSION_STAR; ++i) {
                mSpriteMissionStars[i] =
                    SpriteManager::createEgSprite(row, "game_mission_pop_star2.png", xs[i], 31.f, false);
                // The shine hangs on its star rather than on the row, so it can only exist where
                // the star was created.
                if (mSpriteMissionStars[i] != nullptr)
                    mSpriteMissionStarShines[i] = SpriteManager::createEgSprite(
                        mSpriteMissionStars[i], "game_mission_pop_star1.png", 31.f, 31.f, true);
            }
        }
        GameData* data = getGameData();
        // Only a mission without a recorded star gets a reward picture. The stars are read while
        // the popup is built, before this round's result is shown.
        if (mMISSION_DATA != nullptr && data != nullptr && data->getMissionStar(mFieldID, mMissionID) <= 0) {
            const RWD_ITEM_ reward = {mMISSION_DATA->rwdKind, mMISSION_DATA->rwdID,
                                      MissionData::getRWDValue(mMISSION_DATA)};
            mSpriteMissionReward =
                DataSprites::createRWDItemSprites(pop, &reward, 1, 340.f, 110.f, 80.f, Item::RWD_BOX, false);
            // Stays set through failed tries and is dropped by the first cleared result, so a
            // replay in the same scene doesn't offer the reward again.
            mBook.rewardPending = mSpriteMissionReward != nullptr;
        }
        mSpriteTxtMissionTitle1 =
            SpriteManager::createTextSprite(pop, " ", 340.f, 175.f, 550.f, 0.f, 40.f, kWhite, 1, true, false);
        if (mSpriteTxtMissionTitle1 != nullptr) mSpriteTxtMissionTitle1->setScaleX(0.8f);
        mSpriteTxtMissionCntnt1 =
            SpriteManager::createTextSprite(pop, " ", 340.f, 120.f, 550.f, 0.f, 40.f, kBlack, 1, true, false);
        mSpriteTxtMissionFailCntnt =
            SpriteManager::createTextSprite(pop, " ", 340.f, 50.f, 550.f, 0.f, 32.f, kRed, 1, false, false);
        setText(mSpriteTxtMissionTitle1, title);
        setText(mSpriteTxtMissionCntnt1, contents);

        // The first row holds three buttons, the second only retry and mission selection, spaced
        // wider. That is why the retry and selection arrays have two entries, one per row.
        mSpriteMissionPop1Btns1 = SpriteManager::createEgNode(pop, 340.f, -44.f, 681.f, 91.f, false);
        mSpriteMissionPop1Btns2 = SpriteManager::createEgNode(pop, 340.f, -44.f, 681.f, 91.f, false);
        mSpriteMissionBtnRetry[0] = SpriteManager::createSprite(
            mSpriteMissionPop1Btns1, "game_mission_pop_btn_retry1.png", 112.f, 45.f, true);
        mSpriteMissionBtnHoleRecord = SpriteManager::createSprite(
            mSpriteMissionPop1Btns1, "game_mission_pop_btn_hole_record.png", 340.f, 45.f, true);
        mSpriteMissionBtnSelMission[0] = SpriteManager::createSprite(
            mSpriteMissionPop1Btns1, "game_mission_pop_btn_sel_mission1.png", 569.f, 45.f, true);
        mSpriteMissionBtnRetry[1] = SpriteManager::createSprite(
            mSpriteMissionPop1Btns2, "game_mission_pop_btn_retry0.png", 171.f, 45.f, true);
        mSpriteMissionBtnSelMission[1] = SpriteManager::createSprite(
            mSpriteMissionPop1Btns2, "game_mission_pop_btn_sel_mission0.png", 512.f, 45.f, true);
        // Buttons of both rows are registered for touch once, here, although at most one row is
        // shown at a time.
        for (eng::Node* n :
             {mSpriteMissionBtnRetry[0], mSpriteMissionBtnHoleRecord, mSpriteMissionBtnSelMission[0],
              mSpriteMissionBtnRetry[1], mSpriteMissionBtnSelMission[1]})
            if (n != nullptr) mSpriteTouch.addSprite(n, 0);
    }

    // On the root layer, above the result popup.
    const char* icons[] = {"ui_result_icon00.png", "ui_result_icon01.png", "ui_result_icon02.png",
                           "ui_result_icon03.png", "ui_result_icon04.png", "ui_result_icon05.png",
                           "ui_result_icon06.png", "ui_result_icon07.png", "ui_result_icon08.png",
                           "ui_result_icon10.png"};
    // The list has no icon09, so frame 9 shows ui_result_icon10; for frames 0 to 8 the index
    // equals the picture number.
    mSpriteMissionHoleScoreIcon =
        SpriteManager::createTiledSprite(mLayer, icons, 10, cx + 275.f, cy + 100.f, false, false, 0, 0);
    if (mSpriteMissionHoleScoreIcon != nullptr) mSpriteMissionHoleScoreIcon->setScale(0.75f);
}

// State 1 opens the goal popup and every other state the result popup. Zoom shrinks the popup from
// four times its size to normal in half a second; without it the popup uses the common appear
// animation.
void SceneField::openMissionResultUI(bool zoom) {
    const bool running = mMissionState == 1;
    show(mSpriteRectCurtain, true);
    show(mSpriteMissionPop0, running);
    show(mSpriteMissionPop1, !running);
    eng::Node* pop = running ? mSpriteMissionPop0 : mSpriteMissionPop1;
    if (pop != nullptr) {
        if (zoom) {
            // An earlier zoom may still be running when the popup is reopened; stopping it first
            // keeps two scale actions from working on the same node.
            pop->stopActionByTag(SpriteManager::TAG_ACTION);
            pop->setScale(4.f);
            eng::Action* in = eng::ScaleTo::create(0.5f, 1.f);
            if (in != nullptr) {
                in->setTag(SpriteManager::TAG_ACTION);
                pop->runAction(in);
            }
        } else {
            // Puts the scale back to normal first, since an interrupted zoom can leave it anywhere
            // between 4 and 1.
            pop->setScale(1.f);
            SpriteAnimater::appearPop(pop, true, false);
        }
    }
    // The goal popup has no stars, reward or buttons to set, so the rest is for finished missions
    // only.
    if (running) {
        show(mSpriteMissionHoleScoreIcon, false);
        return;
    }
    // State 3 alone counts as cleared; any other state that gets this far is shown as a failure.
    const bool cleared = mMissionState == 3;
    if (mSpriteMissionFlag1 != nullptr) mSpriteMissionFlag1->setFrameIndex(cleared ? 0 : 1);
    show(mSpriteMissionOKLight, cleared);
    show(mSpriteMissionOKDecoStar, cleared);
    // Cleared: the scoring's line ("Mission Complete" or the earned item) replaces the
    // description; failed: the description stays and the reason shows below it.
    setText(mSpriteTxtMissionCntnt1,
            cleared ? mResult.missionText.getChars() : MissionData::getContents(mFieldID, mMissionID));
    setText(mSpriteTxtMissionFailCntnt, cleared ? " " : mResult.missionText.getChars());
    show(mSpriteTxtMissionFailCntnt, !cleared);
    show(mSpriteMissionStarBGs, cleared);
    for (int i = 0; i < CNT_MISSION_STAR; ++i) {
        eng::Node* star = mSpriteMissionStars[i];
        if (star == nullptr) continue;
        // Each opening starts from a hidden star at scale 1 and a fully opaque shine, because a
        // previous opening may have been cut off in the middle of its animation.
        star->stopActionByTag(kTagStar);
        star->setVisible(false);
        star->setScale(1.f);
        if (eng::Node* shine = mSpriteMissionStarShines[i]) {
            shine->stopActionByTag(kTagStar);
            shine->setOpacity(255);
        }
        // Star i is earned when i is below mMissionStar: with 2 stars, indexes 0 and 1 animate and
        // index 2 stays hidden. The delays are 0, 0.2 and 0.4 seconds and each pop lasts 0.4, so a
        // third star settles at 0.8 seconds.
        if (!cleared || i >= mMissionStar) continue;
        // Shown at scale 0 from the start: each star grows in its turn.
        eng::Action* in = eng::Sequence::create(
            {eng::DelayTime::create(kStarGap * static_cast<float>(i)), eng::ScaleTo::create(0.2f, 1.5f),
             eng::ScaleTo::create(0.1f, 0.8f), eng::ScaleTo::create(0.1f, 1.f)});
        // Made visible before the action is checked: if none could be created, the star keeps
        // scale 1 and still shows, only without the pop.
        star->setVisible(true);
        if (in != nullptr) {
            in->setTag(kTagStar);
            star->setScale(0.f);
            star->runAction(in);
        }
        if (eng::Node* shine = mSpriteMissionStarShines[i]) {
            // Fades down to 80 and back to 255 in one second, without end. Closing the popup
            // doesn't stop it; the next opening does.
            eng::Action* pulse = eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeTo::create(0.5f, 80), eng::FadeTo::create(0.5f, 255)));
            if (pulse != nullptr) {
                pulse->setTag(kTagStar);
                shine->runAction(pulse);
            }
        }
    }
    // The flag has to be read before the next line clears it, or the first clear would hide its
    // own reward.
    show(mSpriteMissionReward, cleared && mBook.rewardPending);
    if (cleared) mBook.rewardPending = false;
    // A value other than 1 or 2 leaves both rows hidden.
    show(mSpriteMissionPop1Btns1, mResult.missionBtnSet == 1);
    show(mSpriteMissionPop1Btns2, mResult.missionBtnSet == 2);
    // This method only hides the icon. When missionHoleIcon is set, its visibility is left as it
    // was.
    if (!mResult.missionHoleIcon) show(mSpriteMissionHoleScoreIcon, false);
}

void SceneField::closeMissionResultUI() {
    show(mSpriteMissionPop0, false);
    show(mSpriteMissionPop1, false);
    show(mSpriteMissionReward, false);
    show(mSpriteMissionHoleScoreIcon, false);
    // The curtain is shared with the hole result, so it stays up while that popup is still open.
    if (!mPop.holeResultOpen) show(mSpriteRectCurtain, false);
}
