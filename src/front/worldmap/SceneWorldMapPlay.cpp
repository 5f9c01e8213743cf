// Starting a round from the map (continue check, ticket flight, the scene request) and the map's
// answer to a returning round (the golfer, the stars earned, the next stage, a field unlock).
#include <algorithm>
#include <cstdio>

#include "core/JString.h"
#include "data/FieldResult.h"
#include "data/GameData.h"
#include "data/Mission.h"
#include "data/MissionData.h"
#include "data/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/worldmap/SceneWorldMap.h"
#include "front/worldmap/WorldMapTables.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "scene/SceneManager.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr int kTagFly = 99;
// The delay is chosen by a star's order among the newly earned ones, not by its place on the
// plate. The third starts at 1.2 s and takes 0.1 s to shrink, which gives the 1.3 s of kStarsEnd.
constexpr float kStarDelays[3] = {0.2f, 0.7f, 1.2f};
constexpr float kStarsEnd = 1.3f;   // the last star has landed
// Counted on top of kStarsEnd, so the next stage is looked for once 2.8 s have passed.
constexpr float kNextStage = 1.5f;  // then the next stage opens
constexpr float kRestAfterWalk = 0.6f;
}  // namespace

// ---------------------------------------------------------------- starting a round

void SceneWorldMap::openStrokePlayPop(int field) {
    if (field < 0 || field >= CNT_FIELD) return;
    setFieldGame(MODE_STROKE);
    mCurField = field;
    // With no mission slot, startRound and goField skip their mission branches.
    mMissionSlot = -1;
    openPopPlayerInfo(field, -1);
    if (mSpriteMissionList != nullptr) mSpriteMissionList->setVisible(false);
    pushPanel(PANEL_STROKE);
    openPopMissionItemSel(false);
}

// A stroke round can be continued when its record is in neither state 1 nor state 3 and its hole
// index is above zero. State 2 with index 4 gives true; state 2 with index 0 gives false, as there
// is nothing to keep.
bool SceneWorldMap::chkContinueField() {
    if (sGameData == nullptr || mGameMode != MODE_STROKE) return false;
    FieldResult* r = sGameData->getFieldResultCourse(mCurField);
    if (r == nullptr) return false;
    const int state = r->getStateField();
    return state != 1 && state != 3 && r->getIndexHole() > 0;
}

void SceneWorldMap::resetFieldHoles() {
    if (sGameData == nullptr) return;
    // getFieldResult takes no field, so the static play field is set before the record is fetched.
    GameData::mPlayFieldID = mCurField;
    sGameData->getFieldResult(mGameMode != MODE_STROKE)->initHoleResultAll();
}

// The gate before a round: a ticket must be left, then an unfinished stroke round raises a
// question, and only then does startRound run. A true checked means the question is already
// settled and is not asked again. startRound keeps the holes only when checked is true and the
// round can still be continued.
void SceneWorldMap::chckPlayField(bool checked) {
    // Calls are ignored while the ticket flies; otherwise a second tap would take another ticket
    // for the same start.
    if (sGameData == nullptr || mIsTicketAni) return;
    if (sGameData->getTickets() <= 0) {
        openShopHook(HOOK_ITEM_SHOP_TICKET, 0);
        return;
    }
    if (!checked && chkContinueField() && PopupManager::mPopup != nullptr) {
        FieldResult* r = sGameData->getFieldResultCourse(mCurField);
        const int lang = TextTables::getLanguage();
        JString time;
        SpriteManager::getTxtTime(time, static_cast<int>(r->getFieldTime()), false, false, false);
        // Only a positive score needs its sign added: 3 shows as +3, while 0 and -2 print as they
        // are.
        const int score = r->getFIeldScore();
        char text[256];
        std::snprintf(text, sizeof text, "%s : %d\n%s%s      %s : %s%d", WorldMapTables::getWordHole(lang),
                      r->getIndexHole(), WorldMapTables::getWordPlaytime(lang), time.getChars(),
                      WorldMapTables::getWordScore(lang), score > 0 ? "+" : "", score);
        PopupManager::mPopup->openPopup(16, this, text);
        return;
    }
    // A continued round keeps its holes; a fresh one starts from the first.
    startRound(!checked || !chkContinueField());
}

// Prepares the records, takes the ticket and starts the flight; the scene request itself waits for
// actTicketFly. sGameData is used unchecked here, so the caller must have tested it, as
// chckPlayField does.
void SceneWorldMap::startRound(bool reset) {
    const bool special = mGameMode != MODE_STROKE;
    GameData::mPlayFieldID = mCurField;  // the stroke record is the course's own
    if (reset) {
        sGameData->setFieldID(special, mCurField);
        sGameData->initHoleDatas(special);
    }
    // The comparison is for exactly both bits. Playing such a stage drops the new mark and leaves
    // it open; a stage in another state is not touched.
    if (mGameMode == MODE_MISSION && mMissionSlot >= 0 &&
        sGameData->getMissionState(mCurField, mMissionSlot) == (Mission::STATE_NEW | Mission::STATE_OPEN))
        sGameData->setMissionState(mCurField, mMissionSlot, Mission::STATE_OPEN);
    // The ticket is taken before the flight starts, so startTicketFly aims by the count that is
    // left.
    addTickets(-1);
    startTicketFly();
}

// Sends the ticket sprite from the start button, or from the screen centre if there is no button,
// to the ticket row. The flag set here holds off further starts until actTicketFly clears it.
void SceneWorldMap::startTicketFly() {
    mIsTicketAni = true;
    const float fromX = mSpriteItemSelStart != nullptr ? SpriteManager::getSpriteAbsPosX(mSpriteItemSelStart)
                                                       : SceneData::CAMERA_W / 2;
    const float fromY = mSpriteItemSelStart != nullptr ? SpriteManager::getSpriteAbsPosY(mSpriteItemSelStart)
                                                       : SceneData::CAMERA_H / 2;
    // The count is capped at the last icon so the flight ends within the row. With 3 tickets left
    // and the cap not reached, the target x is 140 + 32 * 3 = 236.
    const int tickets = sGameData != nullptr ? std::min(sGameData->getTickets(), CNT_TICKET_ICON - 1) : 0;
    const eng::Vec2 to(140.f + 32.f * static_cast<float>(tickets), SceneData::CAMERA_H - 30.f);
    if (mSpriteTicketFly != nullptr) {
        mSpriteTicketFly->setPosition(fromX, fromY);
        mSpriteTicketFly->setScale(0.f);
        mSpriteTicketFly->setVisible(true);
        // Grow, fly and shrink run one after another, 0.2 + 0.5 + 0.2 = 0.9 s in total, so this
        // outlasts the 0.5 s rise of the minus sprite.
        SpriteAnimater::runAction(
            mSpriteTicketFly,
            eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.f), eng::MoveTo::create(0.5f, to),
                                  eng::ScaleTo::create(0.2f, 0.5f)),
            kTagFly);
    }
    if (mSpriteTicketMinus != nullptr) {
        mSpriteTicketMinus->setPosition(fromX, fromY + 40.f);
        mSpriteTicketMinus->setVisible(true);
        SpriteAnimater::runAction(mSpriteTicketMinus, eng::MoveBy::create(0.5f, eng::Vec2(0.f, 150.f)),
                                  kTagFly);
    }
}

// Polled until both sprites have finished, then hides them and leaves for the round. It does not
// test mIsTicketAni itself, so it must be called only during a flight; with both actions finished,
// another call would request the scene again.
void SceneWorldMap::actTicketFly() {
    if (!SpriteAnimater::isFinishAction(mSpriteTicketFly, kTagFly) ||
        !SpriteAnimater::isFinishAction(mSpriteTicketMinus, kTagFly))
        return;
    if (mSpriteTicketFly != nullptr) mSpriteTicketFly->setVisible(false);
    if (mSpriteTicketMinus != nullptr) mSpriteTicketMinus->setVisible(false);
    mIsTicketAni = false;
    goField();
}

void SceneWorldMap::goField() {
    // Slot 0 carries the field, slot 1 the mission and slot 2 the variant for mission types 8 and
    // 9; -1 marks a value that is not used. The six initialisers need SCENE_CHANGE_SIZE to be at
    // least 7.
    int params[SCENE_CHANGE_SIZE - 1] = {mCurField, -1, -1, -1, -1, -1};
    int target = SceneManager::SCENE_FIELD;
    // What was played and its star count are noted before leaving, so that actStatePlaceGolfer can
    // tell how many stars the round added. A stroke round leaves the slot at -1 and so never
    // counts as progress.
    mPlayedField = mCurField;
    mPlayedSlot = -1;
    mPlayedStars = 0;
    if (mGameMode == MODE_MISSION && mMissionSlot >= 0) {
        params[1] = mMissionSlot;
        const int type = MissionData::getMissionType(mCurField, mMissionSlot);
        if (type == 8 || type == 9) {
            target = SceneManager::SCENE_FIELD_AI;
            params[2] = type == 8 ? 0 : 1;
        }
        mPlayedSlot = mMissionSlot;
        if (Mission* m = sGameData != nullptr ? sGameData->getMission(mCurField, mMissionSlot) : nullptr)
            mPlayedStars = m->getStar();
        sendGATEvent_mission(mCurField, mMissionSlot, "start");
    }
    if (sGameData != nullptr) {
        FieldResult* r = sGameData->getFieldResult(mGameMode != MODE_STROKE);
        // chkContinueField refuses state 1, so moving to 2 is what lets this round be continued
        // later, once its hole index is above zero.
        if (r->getStateField() == 1) r->setStateField(2);
    }
    requestChangeScene(target, params, SCENE_CHANGE_SIZE - 1);
}

void SceneWorldMap::goFieldTutorial() {
    mGameMode = MODE_TUTORIAL;
    // Clearing both keeps the map from looking for earned stars after the tutorial.
    mPlayedField = mPlayedSlot = -1;
    const int params[SCENE_CHANGE_SIZE - 1] = {0, -1, -1, -1, 1, -1};
    requestChangeScene(SceneManager::SCENE_TUTORIAL, params, SCENE_CHANGE_SIZE - 1);
}

// ---------------------------------------------------------------- after a round

void SceneWorldMap::actStatePlaceGolfer() {
    setSubState(1);
    // Pages count from 1 and fields from 0, so field f is shown on page f + 1.
    for (int p = 1; p <= CNT_FIELD; ++p) refreshPage(p);
    refreshTopBar();
    refreshGolfers();
    if (mDataField < 0) {
        placeGolfer(-1, -1, false);
    } else {
        int slot = mDataSlot;
        // Without a known slot the golfer goes to the field's open mission; a negative answer
        // becomes the first stage.
        if (slot < 0 && sGameData != nullptr) slot = std::max(0, sGameData->getOpenMissionID(mDataField));
        placeGolfer(mDataField, slot, false);
    }
    // Stars newly earned on the stage just played.
    if (mDataField >= 0 && mDataField == mPlayedField && mDataSlot >= 0 && mDataSlot == mPlayedSlot &&
        sGameData != nullptr) {
        Mission* m = sGameData->getMission(mDataField, mDataSlot);
        const int now = m != nullptr ? m->getStar() : 0;
        // Only a gain is played. One star before and three now give mProgStars = 2.
        if (now > mPlayedStars) {
            mProgField = mDataField;
            mProgSlot = mDataSlot;
            mProgStars = now - mPlayedStars;
            // Raised to the new count so that this test fails when actStateProgress returns to
            // this state; otherwise the same stars would play again and again.
            mPlayedStars = now;
            mProgStep = 0;
            setState(STATE_PROGRESS);
            return;
        }
    }
    // A field whose first mission has just opened plays its unlock.
    for (int f = 0; f < CNT_FIELD && sGameData != nullptr; ++f) {
        // The first match ends the search, so one unlock is started per pass.
        if (sGameData->getMissionState(f, 0) == Mission::STATE_NEW_OPEN) {
            openFieldLock(f + 1);
            return;
        }
    }
}

// Runs in steps kept in mProgStep: 0 starts the star animation, 1 waits for it and picks the next
// stage, 2 waits for the golfer's walk, and 3 rests briefly before going back to
// STATE_PLACE_GOLFER.
void SceneWorldMap::actStateProgress() {
    const double t = mTimeSubState;
    if (sGameData == nullptr || mProgField < 0 || mProgSlot < 0) {
        setState(STATE_PLACE_GOLFER, 1);
        return;
    }
    // A slot beyond the stages has no plate; the star animation is then skipped, but the later
    // steps still run.
    eng::Node* plate = mProgSlot < CNT_STAGE ? mSpriteStageStars[mProgField][mProgSlot] : nullptr;
    if (mProgStep == 0) {
        mProgStep = 1;
        refreshStage(mProgField, mProgSlot);
        Mission* m = sGameData->getMission(mProgField, mProgSlot);
        const int now = m != nullptr ? std::min(3, m->getStar()) : 0;
        for (int i = 0, k = 0; plate != nullptr && i < now; ++i) {
            // Stars held before the round stay still. With now = 3 and mProgStars = 2, index 0 is
            // skipped and the children tagged 2 and 3 are animated after 0.2 s and 0.7 s.
            if (i < now - mProgStars) continue;
            eng::Node* star = plate->getChildByTag(i + 1);
            if (star == nullptr) continue;
            star->setScale(5.f);
            SpriteAnimater::runAction(
                star,
                eng::Sequence::create(eng::DelayTime::create(kStarDelays[std::min(k, 2)]),
                                      eng::ScaleTo::create(0.1f, 1.f)),
                TAG_MOVE);
            ++k;
        }
        return;
    }
    if (mProgStep == 1 && t > kStarsEnd + kNextStage) {
        mProgStep = 2;
        // The next stage: on this field, or the first of the next field.
        mNextSlot = -1;
        int nextField = mProgField;
        for (int s = 0; s < CNT_STAGE; ++s)
            if (sGameData->getMissionState(mProgField, s) == Mission::STATE_NEW_OPEN) {
                mNextSlot = s;
                break;
            }
        if (mNextSlot < 0 && mProgField + 1 < CNT_FIELD &&
            sGameData->getMissionState(mProgField + 1, 0) == Mission::STATE_NEW_OPEN) {
            nextField = mProgField + 1;
            mNextSlot = 0;
        }
        if (mNextSlot >= 0) {
            if (nextField == mProgField) {
                // Only a stage on the same field is moved on here. The first stage of a new field
                // keeps STATE_NEW_OPEN, because actStatePlaceGolfer looks for that state to play
                // the field's unlock.
                sGameData->setMissionState(nextField, mNextSlot, Mission::STATE_NEW | Mission::STATE_OPEN);
                refreshStage(nextField, mNextSlot);
            } else {
                // The world scrolls one page over a second; the field's unlock plays afterwards.
                SpriteAnimater::runAction(
                    mSpriteWorld,
                    eng::MoveTo::create(
                        1.f, eng::Vec2(getPageX(nextField + 1), SpriteManager::getSpritePosY(mSpriteWorld))),
                    TAG_MOVE);
                mCurPage = -1;
                setCurPage(nextField + 1, true);
            }
            placeGolfer(nextField, mNextSlot, true);
        }
        // Step 3 copies this into mDataField, so it must already name the field the golfer walks
        // to.
        mProgField = nextField;
        setSubState(0);
        return;
    }
    if (mProgStep == 2) {
        if (!SpriteAnimater::isFinishAction(mSpriteGolfer, TAG_MOVE)) return;
        mMapGolfer.stopRun();
        mProgStep = 3;
        setSubState(0);
        return;
    }
    if (mProgStep == 3 && t > kRestAfterWalk) {
        // Saved before mDataField moves on, because the mission popup reopens on the field just
        // played, not on the next one.
        const int played = mDataField;
        // The golfer stays where it walked to.
        if (mNextSlot >= 0) {
            mDataField = mProgField;
            mDataSlot = mNextSlot;
        }
        mProgStep = 0;
        mProgField = mProgSlot = -1;
        setState(STATE_PLACE_GOLFER, 0);  // a field that opened now plays its unlock
        if (mDataReopen == 1 && played >= 0) {
            // Cleared first so the popup reopens only once.
            mDataReopen = 0;
            openPopMission(played, -1, false);
        }
    }
}
