#pragma once
// One golfer training as the golfer shop and the map's player panel run it: a swing of SWING
// seconds, then the gain drawn (GolferPopup::getTrainingGain of getRandomPercent), the coins taken
// and the gain applied, the gain picture with its light turning twice and fading and "+N" over it
// for EFFECT seconds. Plain record, one reset; the caller swings its own golfer. Frame thread only.
class GameData;
namespace eng {
class Node;
}

struct GolferTraining {
    static constexpr float SWING = 1.5f;  // seconds
    static constexpr float EFFECT = 2.f;  // seconds the gain is shown
    static constexpr int REASON = 20;     // payment reason
    static constexpr int LOG_KIND = 4;    // analytics kind of golfers

    // Where the gain picture goes on the caller's node, in its points.
    struct Look {
        float x = 0.f, y = 0.f;
        bool lightBehind = false;  // the light drawn under the picture, else over it
    };

    int golfer = -1;              // -1: none running
    long long price = 0;          // coins, fixed when asked
    float timer = 0.f;            // seconds since the swing began
    int gain = 0;                 // 0 until drawn; -1 when the payment failed
    bool paidNow = false;         // true for the one step that took the coins
    eng::Node* effect = nullptr;  // borrowed; the gain shown, removed when done

    void reset() { *this = GolferTraining(); }
    bool isRunning() const { return golfer >= 0; }
    void start(int id, long long coins);
    // One frame: pays and trains golfer `golfer` of `data` (borrowed, may be null: nothing paid)
    // once the swing is over and shows the gain on `parent` (borrowed, may be null: nothing shown).
    // False once the gain has been shown (or the payment failed); the caller then resets.
    bool step(GameData* data, eng::Node* parent, const Look& look);

    // True when golfer `id` of `data` (borrowed, may be null) is owned and not fully trained.
    static bool canTrain(GameData* data, int id);
};
