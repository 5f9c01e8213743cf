#pragma once
// What the round's HUD last showed: one of the round's own records beside the names the system
// gives (owned by `SceneField`, frame thread only).

// What the HUD last wrote: a text or a number is laid out again only when its value changed.
// Reset when the HUD is built and when it is cleared.
struct HudView {
    int clubShown = -2;      // club whose name and distances the gauge shows
    int languageShown = -1;  // language of the shown club name
    int timeShown = -1;      // seconds of the round clock
    long long coinShown = -1;
    int ticketShown = -1;
    float expRateShown = -1.f;  // experience bar's fill
    float expStarShown = -1.f;  // x of its star
    float flyDstShown = -1.f;   // metres written above the flying ball
    int scoreBoardShown = -1;   // revision of the score texts in the result popup's cells
    int powerPercentShown = -1; // the running power gauge's percentage

    void reset() { *this = HudView(); }
};
