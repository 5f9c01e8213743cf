#pragma once
// Which of the round's own popups are open and what they show: one of the round's own records
// beside the names the system gives (owned by `SceneField`, frame thread only).

#include "core/JString.h"

// Reset when the round's data is set up (`initData`); a popup's own open and close write the rest.
struct RoundPopups {
    bool pauseOpen = false;
    bool pauseResumeForm = false;  // the pause popup opened on its own (resume form), not by a tap
    bool holeResultOpen = false;
    bool missionResultOpen = false;
    bool lvUpOpen = false;
    bool trophyOpen = false;
    bool fieldClearOpen = false;
    bool reviewOpen = false;
    bool reviewFollowed = false;  // the review popup's go button was pressed; its check follows
    bool koItemOpen = false;      // the knocked-out items' popup
    int lvUpLevel = 0;            // the level the level-up popup shows
    int trophyGroup = -1, trophyID = -1;
    bool noticeOpen = false;
    bool noticeHeal = false;    // the notice shows its heal button
    float noticeSeconds = 0.f;  // how long the notice has been open
    JString noticeText;

    void reset() { *this = RoundPopups(); }
};
