#pragma once
// The flight of the shot being played: one of the round's own records beside the names the
// system gives (owned by `SceneField`, frame thread only).

// Reset when the round's data is set up (`initData`); the hit starts each flight's flags again.
struct ShotFlight {
    float speed = 2.f;                       // physics speed factor of the flight
    bool boundGround = false;                // the first-landing work of this shot is done
    bool flyZoomed = false;                  // the flight's zoom out is on and waits for its return
    bool hazardEntered = false;              // the ball went into a hazard on this shot
    bool dst200 = false;                     // the flight has passed 200 m
    float longest = 0.f, prevLongest = 0.f;  // metres: the round's longest flight, before this shot too
    float obOpacity = 255.f;                 // the out-of-bounds ball's fade

    void reset() { *this = ShotFlight(); }
};
