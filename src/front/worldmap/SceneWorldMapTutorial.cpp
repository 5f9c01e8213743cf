// The world-map tutorial: part 1 walks through the map (top bar, menu, pages, stroke button) the
// first time the map is idle; part 2 shows a mission card the first time the mission popup rests.
// A new profile carries both marks (tutorial bits 1 and 2), so it runs only for a profile that
// lacks them.
#include <cstdio>

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "front/PopupManager.h"
#include "front/mission/SpriteMissionInfo.h"
#include "front/worldmap/SceneWorldMap.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {

float W() {
    return SceneData::CAMERA_W;
}
float H() {
    return SceneData::CAMERA_H;
}

// Texts 0 to 10 belong to steps 0 to 10. Step 11 has no text; reaching it ends part 2.
constexpr int kCntText = 11;
constexpr int kLastStep = 11;

// The glow is made a child of the widget it marks, so it moves along with it. A missing widget
// gives null, which setTutorialSel skips.
eng::Node* highlight(eng::Node* parent, const char* frame, float x, float y) {
    if (parent == nullptr) return nullptr;
    eng::Sprite* s = SpriteManager::createEgSprite(parent, frame, x, y, false);
    if (s != nullptr) s->setBlendFunc(eng::BlendFunc::ADDITIVE);
    return s;
}

float absX(eng::Node* node) {
    return node != nullptr ? SpriteManager::getSpriteAbsPosX(node) : W() / 2;
}

}  // namespace

// Call this after the top bar, menu, page pictures, stroke button and mission cards exist, because
// each highlight is attached to one of them and is left out if its parent is null.
void SceneWorldMap::createTutorial() {
    mSpriteTutCard = SpriteManager::createEgSprite(mLayer, "world_tutorial_pop.png", W() / 2, H() / 2, false);
    // Without the card there is no tutorial at all: chkStartTutorial and openTutorial both return
    // when it is null.
    if (mSpriteTutCard == nullptr) return;
    mSpriteTouch.addSprite(mSpriteTutCard, GROUP_TUTORIAL);
    const char* texts[kCntText];
    // texts only points into these buffers, so both arrays must stay alive until createTiledSprite
    // has been called. The names run from tutorial_m_00.png to tutorial_m_10.png and fit in 24
    // characters.
    char names[kCntText][24];
    for (int i = 0; i < kCntText; ++i) {
        std::snprintf(names[i], sizeof names[i], "tutorial_m_%02d.png", i);
        texts[i] = names[i];
    }
    mSpriteTutText =
        SpriteManager::createTiledSprite(mSpriteTutCard, texts, kCntText, 270.f, 97.f, true, false, 0, 0);
    mSpriteTutNext =
        SpriteManager::createEgSprite(mSpriteTutCard, "comm_tutorial_txt_next.png", 499.f, 25.f, true);
    if (mSpriteTutNext != nullptr) mSpriteTouch.addSprite(mSpriteTutNext, GROUP_TUTORIAL);
    // The hand belongs to the layer rather than the card, so moving the card between steps does
    // not shift it.
    mSpriteTutHand = SpriteManager::createEgSprite(mLayer, "comm_tutorial_hand.png", 0.f, 0.f, false);
    mSpriteTutSel[SEL_TOP] = highlight(mSpriteTopBar, "world_tutorial_have_top.png", 400.f, 30.f);
    mSpriteTutSel[SEL_OPTION] = highlight(mSpriteMenu[0], "world_tutorial_btn_option.png", 37.f, 31.f);
    mSpriteTutSel[SEL_GGP] = highlight(mSpriteMenu[1], "world_tutorial_btn_ggp.png", 32.f, 24.f);
    mSpriteTutSel[SEL_MAILBOX] = highlight(mSpriteMenu[2], "world_tutorial_btn_mailbox.png", 42.f, 29.f);
    mSpriteTutSel[SEL_PAGE0] = highlight(mSpritePagePics[0], "world_tutorial_sel_field.png", 197.f, 191.f);
    mSpriteTutSel[SEL_PAGE1] = highlight(mSpritePagePics[1], "world_tutorial_sel_field.png", 191.f, 178.f);
    mSpriteTutSel[SEL_STROKE] = highlight(mSpriteBtnStroke, "world_tutorial_btn_play_stroke.png", 84.f, 56.f);
    mSpriteTutSel[SEL_MISSION] = highlight(mCards[0], "world_tutorial_mission_frame.png", 197.f, 58.f);
}

// The card's visibility is the open state itself; openTutorial and closeTutorial keep no separate
// flag.
bool SceneWorldMap::isOpenTutorial() const {
    return mSpriteTutCard != nullptr && mSpriteTutCard->isVisible();
}

void SceneWorldMap::setTutorialSel(int sel, bool on) {
    // Indexes out of range and highlights that were not created are ignored, so closeTutorial can
    // simply run through them all.
    if (sel >= 0 && sel < CNT_SEL && mSpriteTutSel[sel] != nullptr)
        setTutorialSelSprite(mSpriteTutSel[sel], on);
}

// Checks whether either part is due. The map must be at rest: golfer placed, sub-state 1, no
// ticket in flight and no scrolling, since the steps point at positions on the screen.
void SceneWorldMap::chkStartTutorial() {
    if (!mHasTutorial || mSpriteTutCard == nullptr || sGameData == nullptr || isOpenTutorial()) return;
    if (!isState(STATE_PLACE_GOLFER) || mSubState != 1 || mIsTicketAni || mIsScroll) return;
    // While the map mark is missing this branch always returns, so part 2 cannot start before part
    // 1 is done.
    if (!sGameData->isClearTutorial(TUTORIAL_BIT_MAP)) {
        if (isOpenPopMission() || isOpenGGPPop()) return;
        openTutorial();
        return;
    }
    // Part 2: the mission popup has come to rest in mission mode.
    if (!sGameData->isClearTutorial(TUTORIAL_BIT_MISSION) && isOpenPopMission() &&
        mGameMode == MODE_MISSION &&
        SpriteAnimater::isFinishAction(mSpritePlayerPanel, SpriteAnimater::TAG_ACTION) &&
        SpriteAnimater::isFinishAction(mSpriteMissionList, SpriteAnimater::TAG_ACTION)) {
        // openTutorial advances by one step, so 7 here makes part 2 begin at step 8.
        mTutStep = 7;
        openTutorial();
    }
}

void SceneWorldMap::openTutorial() {
    if (mSpriteTutCard == nullptr) return;
    // closeTutorial pops this panel again, so the two calls belong together.
    pushPanel(PANEL_TUTORIAL);
    mSpriteTutCard->setPosition(W() / 2, H() / 2);
    mSpriteTutCard->setVisible(true);
    // False means that no step is being left, so only the advance and the set-up of the new step
    // take place.
    nextTutorial(false);
}

void SceneWorldMap::closeTutorial() {
    if (mSpriteTutCard != nullptr) mSpriteTutCard->setVisible(false);
    setTutorialHand(mSpriteTutHand, false, 0.f, 0.f, false, false, 0.f, false, false);
    // All highlights are switched off, whichever step was showing, so closing works from any
    // point.
    for (int i = 0; i < CNT_SEL; ++i) setTutorialSel(i, false);
    // Popped only when it is on top, so that another panel is not removed by mistake.
    if (getTopPanel() == PANEL_TUTORIAL) popPanel();
}

// A tap first undoes what the current step showed, then the step number goes up and the new step
// is set up. Every highlight a step turns on therefore needs its counterpart in the first switch,
// or it stays lit during the next step.
void SceneWorldMap::nextTutorial(bool tap) {
    if (tap) {
        setTutorialHand(mSpriteTutHand, false, 0.f, 0.f, false, false, 0.f, false, false);
        switch (mTutStep) {
            case 2:
                setTutorialSel(SEL_TOP, false);
                break;
            case 3:
                setTutorialSel(SEL_OPTION, false);
                setTutorialSel(SEL_GGP, false);
                break;
            case 4:
                setTutorialSel(SEL_MAILBOX, false);
                break;
            case 5:
                setTutorialSel(SEL_PAGE0, false);
                break;
            case 6:
                setTutorialSel(SEL_PAGE1, false);
                break;
            // The tap on step 7 ends part 1. The mark is stored before closing so chkStartTutorial
            // does not open it again, and the return comes before the increment, which leaves
            // mTutStep at 7.
            case 7:
                setTutorialSel(SEL_STROKE, false);
                if (sGameData != nullptr) sGameData->addClearTutorial(TUTORIAL_BIT_MAP);
                closeTutorial();
                return;
            case 10:
                setTutorialSel(SEL_MISSION, false);
                break;
            default:
                break;
        }
    }
    ++mTutStep;
    // Step 11 has no tile, so the index is left alone there, and a negative step shows the first
    // text.
    if (mTutStep <= 10 && mSpriteTutText != nullptr)
        SpriteManager::setTileIndex(mSpriteTutText, mTutStep < 0 ? 0 : mTutStep);
    auto cardAt = [this](float y) {
        if (mSpriteTutCard != nullptr) mSpriteTutCard->setPosition(W() / 2, y);
    };
    switch (mTutStep) {
        case 0:
        case 1:
            cardAt(H() / 2);
            break;
        case 2:
            setTutorialSel(SEL_TOP, true);
            setTutorialHand(mSpriteTutHand, true, W() / 2, H() - 120.f, true, false, 180.f, false, false);
            cardAt(H() / 2);
            break;
        case 3: {
            setTutorialSel(SEL_OPTION, true);
            setTutorialSel(SEL_GGP, true);
            // The hand goes from one button to the other and back, forever.
            const float a = absX(mSpriteMenu[0]), b = absX(mSpriteMenu[1]);
            setTutorialHand(mSpriteTutHand, true, a, 130.f, false, false, 0.f, false, false);
            if (mSpriteTutHand != nullptr) {
                // Six moves of 0.2 s make a round of 1.2 s. The last one ends at (a, 130), where
                // the hand was first placed, so the repeat has no jump.
                auto* loop = eng::Sequence::create(eng::MoveTo::create(0.2f, eng::Vec2(a, 120.f)),
                                                   eng::MoveTo::create(0.2f, eng::Vec2(a, 130.f)),
                                                   eng::MoveTo::create(0.2f, eng::Vec2(b, 130.f)),
                                                   eng::MoveTo::create(0.2f, eng::Vec2(b, 120.f)),
                                                   eng::MoveTo::create(0.2f, eng::Vec2(b, 130.f)),
                                                   eng::MoveTo::create(0.2f, eng::Vec2(a, 130.f)));
                mSpriteTutHand->runAction(eng::RepeatForever::create(loop));
            }
            cardAt(300.f);
            break;
        }
        case 4:
            setTutorialSel(SEL_MAILBOX, true);
            setTutorialHand(mSpriteTutHand, true, absX(mSpriteMenu[2]), 130.f, true, false, 0.f, false,
                            false);
            cardAt(300.f);
            break;
        case 5:
        case 6: {
            // Steps 5 and 6 show page pictures 0 and 1.
            const int page = mTutStep - 5;
            // The world is centred first, because the hand's height below is read from the
            // picture's position on the screen.
            setCenterWorldField(page, false);
            setTutorialSel(page == 0 ? SEL_PAGE0 : SEL_PAGE1, true);
            eng::Node* pic = mSpritePagePics[page];
            const float y = pic != nullptr ? SpriteManager::getSpriteAbsPosY(pic) + 130.f : H() / 2;
            // The hand is kept at least 60 below the top edge: a picture at H - 150 would put it
            // at H - 20, so H - 60 is used instead.
            setTutorialHand(mSpriteTutHand, true, W() / 2, y > H() - 60.f ? H() - 60.f : y, true, false, 0.f,
                            false, false);
            cardAt(150.f);
            break;
        }
        case 7:
            setTutorialSel(SEL_STROKE, true);
            setTutorialHand(mSpriteTutHand, true, W() - 100.f, 180.f, true, false, 0.f, false, false);
            cardAt(300.f);
            break;
        case 8:
            cardAt(150.f);
            break;
        // Only the text changes; the card stays where step 8 put it.
        case 9:
            break;
        case 10: {
            setTutorialSel(SEL_MISSION, true);
            eng::Node* card = mCards[0];
            // The hand sits 270 to the left of the first mission card, or at the screen centre if
            // there is none.
            const float x = card != nullptr ? SpriteManager::getSpriteAbsPosX(card) - 270.f : W() / 2;
            const float y = card != nullptr ? SpriteManager::getSpriteAbsPosY(card) : H() / 2;
            setTutorialHand(mSpriteTutHand, true, x, y, true, true, -90.f, true, false);
            break;
        }
        default:
            // The default case also receives steps below 0, so the test is needed to keep those
            // from ending the tutorial. From step 11 on, the mission mark is stored and the card
            // closes.
            if (mTutStep >= kLastStep) {
                if (sGameData != nullptr) sGameData->addClearTutorial(TUTORIAL_BIT_MISSION);
                closeTutorial();
            }
            break;
    }
}
