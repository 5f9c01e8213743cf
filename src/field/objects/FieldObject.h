#pragma once
// A creature or prop a mission puts on the hole: a skeleton on the field layer, a body in the
// round's world, hit points with an optional gauge, speech bubbles, a marker arrow and, for
// bosses and the balloon, a treasure chest that opens into a reward.
//
// Units: field pixels (20 to the metre) for positions, seconds for the state time. The object
// owns its bodies, joints and user-data records and removes its sprites from their parents in
// clearObject(), which releases only what still exists and may run any number of times.
// Bodies are never made or destroyed inside a contact callback: contact() only decides; the
// work that moves, retypes or deactivates bodies waits for the object's next actObject().
// Frame thread only.

#include <box2d/box2d.h>

#include <cstdint>

#include "field/CollisionCategory.h"

struct B2D_USER_DATA_;
class JSprite;
class RayCast;
class SkeletonSprite;

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// One reward a chest gave: kind -1 none (0 dia, 1 coins, 2 tickets).
struct FIELD_OBJ_RWD_ {
    int8_t kind = -1;
    uint8_t count = 0;
    int8_t kindCopy = -1;
};

// The constant facts of a kind.
struct FIELD_OBJ_INFO_ {
    const char* skeleton;  // "spine/field_objects/" + this + ".json" / ".atlas"
    const char* body;      // in FieldObject::SHAPE_FILE
    bool dynamic;
    int maxHP;
    bool gauge;
    float gaugeX, gaugeY, gaugeScale;
    float shadowScaleX, shadowScaleY;
    float markerX, markerY;
};

class FieldObject {
  public:
    enum : int {
        KIND_GIMBAB = 0,
        KIND_JELLY = 1,
        KIND_OCTOPUS = 2,
        KIND_TREASURE_BOX = 3,
        KIND_ARROW = 4,
        KIND_VAMP = 5,
        KIND_SAMURAI = 6,
        KIND_FOOTBALL = 7,
        KIND_POLAR = 8,
        KIND_BOSS0 = 9,
        KIND_BOSS3 = 12,
        CNT_KIND = 13,
    };
    enum : int { STATE_IDLE = 0, STATE_HIT = 1, STATE_KO = 2, STATE_CHEST = 3 };
    // Collision masks an object switches between.
    enum : uint16_t { MASK_NONE = 0, MASK_BALL = 1, MASK_GROUND = 94, MASK_ALL = 95 };
    static constexpr uint16_t CATEGORY_MOVING = CATEGORY_OBJECT_MOVING;  // reacts to the ball
    static constexpr int TAG_MOVE = 99;
    static constexpr int TAG_BALL_MOVE = 198;
    static constexpr int CNT_SPEECH = 3;
    static constexpr int CNT_RWD = 3;
    static constexpr int Z_OBJECT = 150;  // below the ball sprite
    static constexpr float HP_GAUGE_W = 158.f;
    static constexpr float HIT_SECONDS = 5.f;
    static const char* const SHAPE_FILE;

    // The facts of `kind`; kind 0 for a kind outside 0-12.
    static const FIELD_OBJ_INFO_& getInfo(int kind);
    static bool isFieldObject(int kind) { return kind >= 0 && kind < CNT_KIND; }
    // The object of `kind` at x on `node` (the field layer) in `world`; null for another kind.
    // The balloon always carries its chest. Owned by the caller.
    static FieldObject* createFieldObject(int kind, eng::Node* node, b2World* world, float x, bool withMarker,
                                          bool withChest);
    // A body record {object, node}; deleted by the object.
    static B2D_USER_DATA_* createB2D_USER_DATA_(FieldObject* object);
    static B2D_USER_DATA_* createB2D_USER_DATA_(FieldObject* object, eng::Node* node);
    // The object whose body (chest and rope included) this is; null for other bodies.
    static FieldObject* getObjectOfBody(b2Body* body);

    virtual ~FieldObject();
    FieldObject(const FieldObject&) = delete;
    FieldObject& operator=(const FieldObject&) = delete;

    virtual bool createObject(eng::Node* node, b2World* world, float x);
    virtual void createNotice();
    virtual void createSpeechs() {}
    virtual void createSpeech(int i, const char* picture, float x, float y, bool visible);
    virtual void createKOChest(eng::Node* node, float x, float y, bool visible);
    virtual void createHPGuage(float x, float y, float scaleX, bool visible);
    virtual void setPositionAct(float x, bool place);
    // Stands the object still at (x, y): node, body, no rotation, touchable by the ball, the
    // shadow at shadowY (probe kind `shadowProbe`, -1 none), the idle animation and state.
    void placeStanding(float x, float y, float shadowY, int shadowProbe);
    // Sprites removed, bodies, joints and records destroyed; every pointer nulled. The object
    // stays knocked out, so round counts still see it.
    virtual void clearObject();
    // Shows the chest at (x, y) (a boss then throws it).
    virtual void initOpenKOChest(bool show, float x, float y);
    virtual void activeBodyKOChest(bool place, float x, float y);
    // One frame: the state time grows by the frame and the kind's behaviour runs.
    virtual void actObject();
    // One frame of a landed chest's opening (timer 0 .. 302); true once it has ended.
    virtual bool actOpenKOChest(double& timer);
    // The hole ends while a boss's chest is still out and unopened: it lands where it is and
    // opens up to its reward at once, so the reward is taken with the others. Nothing otherwise.
    void settleKOChest();
    virtual void setBodyFromSprite();
    // After each world step: active bodies carry their sprites.
    virtual void actB2Object();
    virtual void actB2Object(b2Body* body, eng::Node* node);
    virtual void setRotation(float degrees);
    virtual void stopB2ActBody();
    virtual void stopB2ActBody(b2Body* body);
    virtual void stopB2ActBody(float x, float y);
    virtual void stopB2ActBody(b2Body* body, float x, float y);
    virtual void setMaskBits(uint16_t mask);
    virtual void setMaskBits(b2Body* body, uint16_t mask);
    // The ball touched `objectBody`; true when the object reacted (state 0, body active).
    virtual bool contact(b2Body* ball, b2Body* objectBody, bool loud);
    virtual void contactGround(b2Body* objectBody, b2Body* groundBody);
    virtual void contactGroundKOChest(b2Body* groundBody);
    virtual void setState(int s);
    bool isState(int s) const { return state == s; }
    // Ground probe of `kind` at x from the top of the screen, in pixels: 0 on a miss / false on a
    // miss (y untouched).
    float getRayCastPosY(int kind, float x);
    bool getRayCastPosY(int kind, float x, float& y);
    virtual void setPosShadow(float x, float y, int kind);
    // Damage of the ball's speed: (int)(|vx| + |vy| + |0.1 w|) in metres and radians per second.
    virtual int setDamage(b2Body* ball);
    void addHit(int n) { hitCount += n; }
    virtual void setKO(bool force);
    void setDamageKO();
    bool isKO() const { return hp <= 0; }
    void addDamage(int n);
    void setHP(int value);
    float getHPRate() const;
    // Hidden, body inactive; with `clear`, clearObject().
    virtual void deactiveBody(bool clear);
    virtual bool isValidOject() const;
    virtual void setSpeech(int i);
    void initItemRWDs();
    void initItemRWD(int i);
    // A landed chest draws a reward into the next free record; false when none was drawn.
    virtual bool addItemRWD();
    bool isItemRWD(int i) const;
    int getItemRWDIndex(int i) const;
    // The reward icon's frame: kinds 0-2 the kind, 6 index + 2, 7 index + 6, 8 index + 11; else -1.
    static int getItemRWDIndex(int kind, int index);
    // The reward icons' frames, indexed by getItemRWDIndex (CNT_RWD_FRAME of them).
    static constexpr int CNT_RWD_FRAME = 14;
    static const char* const RWD_FRAMES[CNT_RWD_FRAME];
    virtual void disappearAct();
    virtual bool isBoss() const { return false; }
    // The idle and hit animation names.
    virtual const char* getAniIdle() const { return "normal"; }
    virtual const char* getAniHit() const { return "hit"; }

    float getX() const { return posX; }
    float getY() const { return posY; }
    const FIELD_OBJ_INFO_& info() const { return getInfo(kind); }

    int kind = 0;
    int state = STATE_IDLE;
    double stateTime = 0.0;
    double chestTimer = -1.0;
    eng::Node* node = nullptr;  // borrowed (its parent owns it) until clearObject
    eng::Sprite* shadow = nullptr;
    SkeletonSprite* skeleton = nullptr;
    SkeletonSprite* marker = nullptr;
    eng::Node* speeches[CNT_SPEECH] = {};
    SkeletonSprite* chestSprite = nullptr;
    b2Body* chestBody = nullptr;  // owned
    JSprite* rewardIcon = nullptr;
    eng::Node* rewardText = nullptr;
    eng::Node* hpGaugeBg = nullptr;
    eng::Node* hpGaugeClip = nullptr;
    eng::Node* hpGaugeBar = nullptr;
    b2Body* body = nullptr;  // owned
    int hp = 999;
    int hitCount = 0;
    bool hasChest = false;
    bool chestLanded = false;
    int rewardCount = 0;
    FIELD_OBJ_RWD_ rewards[CNT_RWD];

  protected:
    explicit FieldObject(int kind);
    // The kind's reaction to a hit in state 0; true when it reacted.
    virtual bool onContact(b2Body* ball, b2Body* objectBody, bool loud);
    // The state's work at its first frame and on each frame after (standing figures by default).
    virtual void onEnterState(int s);
    virtual void onActState();
    // The chest of a boss: thrown once visible, opened once landed.
    void actChest();
    void playAni(const char* name, bool loop);
    void stopMove();
    void destroyBody(b2Body*& b, B2D_USER_DATA_*& data);
    void removeNode(eng::Node*& n);
    void removeSkeleton(SkeletonSprite*& n);
    static void playSound(int number);

    b2World* world = nullptr;                 // borrowed
    eng::Node* parent = nullptr;              // borrowed: the field layer
    B2D_USER_DATA_* userData = nullptr;       // owned
    B2D_USER_DATA_* chestUserData = nullptr;  // owned
    float posX = 0.f, posY = 0.f;
    bool entered = true;       // the state's entry work has run
    bool chestShown = false;   // a boss's chest is out (thrown or opening)
    bool chestOpened = false;  // the chest's opening ran to its end
    int chestFadeWait = 0;
};
