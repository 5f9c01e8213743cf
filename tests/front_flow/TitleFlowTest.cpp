// The title through real touches: the language popup, the logo sequence, the login and its
// failure paths as the desktop host answers them, and the touch prompt.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/OptionDatas.h"
#include "data/TextTables.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/title/SceneLogo.h"
#include "front_flow/FlowFixture.h"
#include "scene/SceneManager.h"

namespace {

// Drives the title scene frame by frame on the desktop host and checks where a start ends: waiting
// at the language popup, stopped by a failed login, at the touch prompt or on the world map. Each
// test calls start() and then, directly or after checking the wait, confirmLanguage(), because the
// sequence stands still until that popup is confirmed. After that it steps until a state, a button
// or a scene appears. The popups and the language are static, shared state, so what one run leaves
// there can reach the next.
class TitleFlow : public FlowTest {
  protected:
    // Null as soon as another scene is current, so a wait that may run before or after the title
    // has to test it first.
    SceneLogo* logo() { return dynamic_cast<SceneLogo*>(game->scene()); }
    // Confirms the language popup (with `lang` chosen first, -1 keeps it).
    void confirmLanguage(int lang) {
        // An open popup is not enough: the scene must also accept touches before a tap can count.
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(stepUntil(
            [this] {
                return logo() != nullptr && logo()->isOpenLangPop() && game->scene()->isApplyIOEvent();
            },
            300));
        step(20);
        if (lang >= 0) {
            ASSERT_TRUE(tap(logo()->getLangPopFlag(lang)));
        }
        ASSERT_TRUE(tap(logo()->getLangPopOK()));
        EXPECT_FALSE(logo()->isOpenLangPop());
    }
    // Probes types 0 to 41 and returns the first match. A closed popup gives -1, but so would a
    // type of 42 or more, so the bound has to grow with the types.
    int popupType() {
        Popup* p = PopupManager::mPopup;
        if (p == nullptr || !p->isOpenPopup()) return -1;
        for (int t = 0; t < 42; ++t)
            if (p->isPopup(t)) return t;
        return -1;
    }
};

TEST_F(TitleFlow, FirstStartWaitsForTheLanguageAndSavesTheUnchangedChoice) {
    start();
    step(3);
    ASSERT_NE(logo(), nullptr);
    // The popup opens over the first logo and the sequence waits for it.
    ASSERT_TRUE(stepUntil([this] { return logo()->isOpenLangPop(); }, 120));
    const int state = logo()->getState();
    // Ten seconds at 60 frames each: long enough to show that the sequence is held, not just slow.
    step(600);
    EXPECT_TRUE(logo()->isOpenLangPop());
    EXPECT_EQ(logo()->getState(), state);
    EXPECT_TRUE(shown(logo()->getLogo(0)));
    EXPECT_FALSE(shown(logo()->getLogo(1)));
    EXPECT_FALSE(game->fileExists("option.sav"));
    confirmLanguage(-1);
    EXPECT_TRUE(game->fileExists("option.sav"));
    // No flag was tapped, so 1 is the language a fresh start comes up with.
    EXPECT_EQ(GameUtil::mOption->getLang(), 1);
    // The logos then the title follow.
    EXPECT_TRUE(stepUntil([this] { return logo()->getState() >= SceneLogo::STATE_TITLE; }, 600));
}

TEST_F(TitleFlow, ChangingToJapaneseSwitchesTheFlagThePopupTextsAndSaves) {
    start();
    confirmLanguage(2);
    EXPECT_EQ(logo()->getLangFlagFrame(), 2);
    EXPECT_EQ(TextTables::getLanguage(), 2);
    EXPECT_EQ(SceneLogo::sLangPopTxt, 2);
    EXPECT_TRUE(PopupManager::mPopup->isCreateSprites());
    EXPECT_TRUE(game->fileExists("option.sav"));
    EXPECT_EQ(GameUtil::mOption->getLang(), 2);
    // The language outlives this game; put back to 1 so that later tests in the same process read
    // the texts they expect.
    TextTables::setLanguage(1);
}

// How the host answers the login decides what the title shows.
TEST_F(TitleFlow, EachLoginAnswerReachesItsPath) {
    struct Case {
        const char* mode;
        int popup;         // generic popup type that opens, -1 none
        bool reachPrompt;  // the touch prompt is reached
    };
    const Case cases[] = {
        {"ok", -1, true},         {"account-0", 20, false},    {"account-5", 22, false},
        {"account-3", 23, false}, {"friends-error", -1, true}, {"no-friends", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start([this, &c] { ASSERT_TRUE(host->setLoginMode(c.mode)); });
        confirmLanguage(-1);
        // Either outcome ends the wait: "ok" stops at the prompt with popupType() at -1,
        // "account-5" at popup 22.
        const bool ended = stepUntil(
            [this] { return popupType() >= 0 || logo()->isState(SceneLogo::STATE_TOUCH_START); }, 60 * 40);
        ASSERT_TRUE(ended);
        EXPECT_EQ(popupType(), c.popup);
        EXPECT_EQ(logo()->isState(SceneLogo::STATE_TOUCH_START), c.reachPrompt);
        if (c.popup >= 0) {
            EXPECT_TRUE(logo()->isState(SceneLogo::STATE_LOGIN_FAILED));
            // Confirming closes the game without saving.
            ASSERT_TRUE(waitPopupReady());
            ASSERT_TRUE(tap(PopupManager::mPopup->getSpriteBtn(5)));
            EXPECT_TRUE(logo()->isState(SceneBase::STATE_CLOSE));
            EXPECT_FALSE(game->fileExists("game.sav"));
        }
        // Ends this case's game so the next one meets the language popup again. The framework
        // calls it once more after the test, so it must bear a repeated call.
        TearDown();
    }
}

TEST_F(TitleFlow, TheThirdFailedLoginOffersPlayWithoutTheFriendService) {
    start([this] { host->setLoginMode("login-error"); });
    confirmLanguage(-1);
    // Attempts 1 and 2 show the login button alone and tap it to retry; attempt 3 shows both
    // buttons and leaves the loop without a tap.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(stepUntil([this] { return shown(logo()->getLoginButton()); }, 60 * 20));
        EXPECT_EQ(shown(logo()->getStartButton()), attempt >= 3);
        if (attempt < 3) {
            step(30);
            ASSERT_TRUE(tap(logo()->getLoginButton()));
        }
    }
    step(30);
    ASSERT_TRUE(tap(logo()->getStartButton()));
    ASSERT_TRUE(stepUntil([this] { return game->sceneID() == SceneManager::SCENE_WORLDMAP; }, 120));
    ASSERT_NE(GameData::mGFProfileList[0], nullptr);
    EXPECT_EQ(GameData::mGFProfileList[0]->userNo, 0u);
}

TEST_F(TitleFlow, ThePromptStartsTheMapOnATapButNotUnderAPopup) {
    start();
    confirmLanguage(-1);
    ASSERT_TRUE(stepUntil([this] { return logo()->isState(SceneLogo::STATE_TOUCH_START); }, 60 * 40));
    EXPECT_TRUE(shown(logo()->getTouchPrompt()));
    EXPECT_EQ(SceneBase::sGameData != nullptr ? 1 : 0, 1);
    // Under the quit popup a tap answers the popup only.
    PopupManager::mPopup->openPopup(7, logo());
    step(30);
    game->tap(100, 100);
    step(5);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_LOGO);
    PopupManager::mPopup->closePopup();
    step(5);
    // The state is the same but the popup is closed, so the map starting now shows that the popup
    // held back the earlier tap.
    game->tap(700, 400);
    step(3);
    EXPECT_EQ(game->sceneID(), SceneManager::SCENE_WORLDMAP);
}

}  // namespace
