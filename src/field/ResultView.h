#pragma once
// What the scoring gives the HUD and the result popups to show: one of the round's own records
// beside the names the system gives (owned by `SceneField`, frame thread only).

#include "core/JString.h"

// Reset when the round's data is set up (`initSceneData`); the scoring writes it after each shot
// and hole, the HUD and the popups read it when drawn.
struct ResultView {
    static constexpr int CNT_ROW = 4;    // a row of the score board per participant
    static constexpr int CNT_TEXT = 21;  // 18 holes, the two nines and the total

    // The hole or course result popup.
    int btnSet = 0;  // 0 none, 1 next/retry/main, 2 retry/main, 3 next/main
    bool retryBtn = false, closeBtn = false;
    bool fieldTitle = false;  // the course result rather than the hole's
    bool iconVisible = false;
    int iconFrame = 0;
    float iconScale = 1.f;
    JString fieldTimeText;   // "mm:ss"
    int holeScoreShown = 0;  // 0 while the new hole's score text waits to pop in
    // The score board's texts and which of them are written.
    JString scoreText[CNT_ROW][CNT_TEXT];
    bool scoreShown[CNT_ROW][CNT_TEXT] = {};
    // The player panel.
    int hudShotNum = 0, hudScore = 0;
    float hudExpRate = 0.f, hudExpStarX = 1.f;
    JString hudLevelText;  // "Lv N"
    // The mission result popup.
    int missionBtnSet = 0;         // 1 or 2
    bool missionHoleIcon = false;  // it shows the hole's score icon
    JString missionText;           // "Mission Complete", the earned-item text or the fail reason

    void reset() { *this = ResultView(); }
};
