#pragma once
// The round's hole plan: one of the round's own records beside the names the system gives (owned
// by `SceneField`, frame thread only).

// Which course hole each round hole plays and its par. Reset when the plan is drawn
// (`setHoleIndexes`); an entry left -1 is drawn when its hole comes.
struct RoundHolePlan {
    static constexpr int CNT_HOLE = 18;
    int pars[CNT_HOLE];
    int indexes[CNT_HOLE];  // course hole per round hole, -1 none

    RoundHolePlan() { reset(); }
    void reset() {
        for (int i = 0; i < CNT_HOLE; ++i) {
            pars[i] = 0;
            indexes[i] = -1;
        }
    }
};
