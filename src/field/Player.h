#pragma once
// One participant of a round: golfer and caddie actors, the ball body and sprites, club, gauge
// values, lies and the ball's rolling bookkeeping. Owned by the round (SceneField::createPlayer);
// the actors are owned here and deleted in clearDatas. Positions in metres unless noted.

#include <box2d/box2d.h>

#include <cstdint>

class Caddie;
class GameData;
class Golfer;
class JSprite;
struct GF_PROFILE_;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class Player {
  public:
    // Lies and ball ground states.
    enum : int {
        LIE_TEE = 0,
        LIE_FAIRWAY = 1,
        LIE_ROUGH = 2,
        LIE_BUNKER = 3,
        LIE_GREEN = 4,
        LIE_HAZARD = 5,
        LIE_CUP = 6,
        LIE_OB = 7,
    };
    static constexpr int CLUB_PUTTER = 11;

    Player() = default;
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // True only on a change; the state time restarts.
    bool setState(int s);
    int getState() const { return state; }

    // The caddie and golfer of the profile on `parent` (borrowed), optionally with a name label,
    // and the emoticon. Does nothing without game data or parent.
    void createGolferNCaddie(eng::Node* parent, const char* name);
    // Deletes the actors (and the game data when `withGameData`).
    void clearDatas(bool withGameData);
    // A waiting player: scale 0.6, 500 z-levels further back.
    void setVisibleStandby(bool standby);
    // Negative e: chosen from the lie. Nothing when e is already shown.
    void setEmoticon(int e);
    const char* getPlayerName() const;

    bool isPutter() const { return club == CLUB_PUTTER; }

    int state = 0, oldState = 0;
    double stateTime = 0.0;  // seconds
    // This participant's own shot bookkeeping, read through the participant the round acts on.
    uint64_t shotLieMask = 0;  // bit n: a shot was played from lie n this hole
    float ballStopWait = 2.f;  // seconds the ball-stop waits after the walk back
    Golfer* golfer = nullptr;  // owned
    int golferZ = 0;
    Caddie* caddie = nullptr;  // owned
    int caddieZ = 0;
    eng::Node* emoticon = nullptr;  // borrowed (child of the golfer)

    b2Body* ballBody = nullptr;     // in the round's world
    JSprite* ballSprite = nullptr;  // borrowed: the field layer owns it
    eng::Sprite* shadowSprite = nullptr;
    int club = -1;  // 0..11, 11 the putter; -1 before the first shot of a hole
    b2Vec2 shotStart{0.f, 0.f};
    int shotLie = -1;
    int prevGroundState = -1;
    int groundState = LIE_TEE;
    float power = 0.f;     // 0..1
    float accuracy = 0.f;  // gauge widths from the perfect point

    float greenFactor = 0.f;
    float lastBallPos[2] = {0.f, 0.f};  // pixels
    float lastGroundY = -999.f;         // pixels; -999 not measured
    float damping = 0.f;
    float groundResistance = 0.f;
    int contactCount = 0;
    uint8_t slope = 0;  // 0 flat, 1 rising, 2 falling
    int seenCategories = 0;
    b2Fixture* lastGround = nullptr;

    bool powerDrink = false;
    GameData* gameData = nullptr;  // the user's profile (borrowed) or an AI's own copy (owned)
    bool ownsGameData = false;
    uint8_t finishHole = 0;
    uint8_t curEmoticon = 255;
    GF_PROFILE_* profile = nullptr;  // borrowed
    eng::Node* photo = nullptr;      // borrowed
};
