#pragma once
// The round's bookkeeping: one of its own records beside the names the system gives (owned by
// `SceneField`, frame thread only).

namespace eng {
class Action;
class ParticleSystem;
}  // namespace eng

// The round's bookkeeping of its HUD, items and popups between frames. Reset when the HUD is
// built and when it is cleared.
struct RoundBook {
    bool clubSpent = false;        // this hole's club durability has been spent
    bool holeShopAsked = false;    // the hole waits on the club or ball shop
    bool ticketLoading = false;    // the loading indicator is on for a ticket's pending state
    bool healPressed = false;      // the finger on the notice went down on its heal button
    bool viewRangeHeld = false;    // a finger holds the view-range button (a HUD touch: no touch mode)
    bool rewardPending = false;    // the mission reward waits to be shown
    bool holeTextPending = false;  // the new hole's score text waits to pop in
    bool gaugeDirect = false;      // the finger went down on the gauge itself while aiming
    int scoreBoardRevision = 0;    // raised whenever a score text is written
    // The flight trail's particles, retained while the round keeps them; the field layer's child.
    eng::ParticleSystem* flyTail = nullptr;
    // The bounce burst, retained so that a finished one (which leaves the layer) is put back
    // rather than made again at every bounce.
    eng::ParticleSystem* bounceBurst = nullptr;
    // Endless animations made once and run again each time (retained): a coin's bob while coin
    // time lays it out, the two tap hints' pulse. Their sprites come and go many times a flight.
    static constexpr int CNT_COIN = 100;
    eng::Action* coinBobs[CNT_COIN] = {};
    eng::Action* hintPulses[2] = {};
    // The field layer's timed zooms by duration and scale, made once and run again: the nice
    // shot's zoom out and its return come with every such shot. A zoom not among them is made
    // for its run only.
    struct KeptZoom {
        float seconds = 0.f, scale = 0.f;
        eng::Action* action = nullptr;
    };
    static constexpr int CNT_ZOOM = 8;
    KeptZoom zooms[CNT_ZOOM] = {};

    // Releases the trail and the kept animations and returns every field to its start.
    void reset();
};
