#pragma once
// The golfer actor: one node (70 x 180, anchor (0.5, 0)) holding, per golfer kind, the frame
// animations of the full swing (0), the short swing / putt (1) and the run (2), the club drawn
// over the golfer for motions 0 and 1, a shadow, a name tag, four swing effects and a dark
// curtain for special shots. It only animates, moves and shows itself; the round decides what it
// does. The swing's frames reach the animation handler given to `createSprites` (code 2 after each
// tick, 3 at the end), and the round hits the ball when `getFrame()` reaches the hit frame.
//
// Ownership: the node tree owns every sprite (the node belongs to its parent); the pointers here
// borrow. `Player` owns the Golfer object. Units: pixels of the parent, seconds. Frame thread only.

#include "field/MotionActor.h"
#include "sprite/GolferPictures.h"

namespace eng {
class Node;
class Sprite;
class LayerColor;
}  // namespace eng
class ActCallbackHandler;
class JSprite;
class SpriteTouchManager;

class Golfer : public MotionActor {
  public:
    static constexpr int CNT_KIND = GolferPictures::CNT_KIND;
    static constexpr int CNT_MOTION = GolferPictures::CNT_MOTION;
    static constexpr int CNT_CLUB = 5;
    static constexpr int CNT_EFFECT = 4;
    enum : int {
        MOTION_SWING = GolferPictures::MOTION_SWING,
        MOTION_SHORT = GolferPictures::MOTION_SHORT,
        MOTION_RUN = GolferPictures::MOTION_RUN
    };
    static constexpr int SWING_HIT_FRAME = 8;
    static constexpr int PUTT_HIT_FRAME = 4;
    static constexpr int FOLLOW_FRAME = 9;
    static constexpr int TAG_MOVE = 1099;
    static constexpr float NODE_W = 70.f;
    static constexpr float NODE_H = 180.f;
    static constexpr float NAME_TAG_Y = 150.f;

    static const int HEIGHTS[CNT_KIND];

    Golfer();
    ~Golfer() = default;
    Golfer(const Golfer&) = delete;
    Golfer& operator=(const Golfer&) = delete;

    // Builds the node at (x, y) on `parent` (borrowed). `allKinds` builds all 13 kinds' motions
    // (only the current kind visible), else only the current kind's; `withClubs` also builds the
    // club motions. `handler` (borrowed, may be null) hears the frame animations. The kind and club
    // used are those set before (setGolferIndex/setClubIndex before creation only store them).
    void createSprites(eng::Node* parent, float x, float y, float scale, bool allKinds,
                       ActCallbackHandler* handler, bool withClubs);
    // Name tag with the text cut to 7 characters plus "...".
    void createGolferName(const char* text, unsigned int colour, float size, bool visible);
    void setIsVisibleGolferName(bool visible);
    void changeGolferName(const char* text);
    // Lifts the name tag `lift` pixels (of the golfer's node) above its place, so that the tags of
    // golfers standing together can be stacked; 0 puts it back.
    void setGolferNameLift(float lift);
    // The name tag's box in world points; false when there is no tag or it is not shown.
    bool getGolferNameBox(eng::Rect& box) const;
    void createEffectGolferShots();

    void setGolferIndex(int kind, bool keepAnimation);
    void setClubIndex(int clubKind);

    using MotionActor::startAniMotion;
    // A golfer's frame animations run once unless told otherwise.
    void startAniMotion(int m, int first, int last, float delay) {
        MotionActor::startAniMotion(m, first, last, delay, false);
    }
    void startAniMotion(int m, int first, float delay, bool loop = false);
    // Loops from `from` until `duration` seconds have passed.
    void startAniMotionDur(int m, int from, float duration, float delay);
    void stopAniMotion(int kind, int m);
    void stopAniMotion(int m);
    void stopAniMotion();
    using MotionActor::isAniMotion;
    bool isAniMotion() const { return isAniMotion(motion); }
    // True when no frame animation and no move is running.
    bool isDoneAction() const;

    // True when the golfer stands right of x (must face left).
    bool chkFlip(float x) const;

    // Runs (motion 2, 0.1 s a frame, looping, facing x) and moves to (x, y) in `duration` s.
    void moveGolfer(float x, float y, float duration);
    void moveGolfer(float x, float duration);
    void moveGolferSpeed(float x, float speed);

    // Effects 0 and 1 show the curtain, 2 and 3 hide it; the effect plays once, mirrored like
    // the golfer, at `delay` seconds a frame.
    void startEffectShotAction(int effect, float delay);
    void stopEffectShotAction(int effect);
    void stopEffectShotActionAll();
    void setVisibleCurtain(bool visible);
    bool isVisibleCurtain() const;

    // Zooms in from half the scale in 0.1 s after `delay` seconds.
    void appearGolfer(float delay);
    float getGolferHeight() const;
    float getGolferTop() const { return getPosY() + getGolferHeight(); }
    void setBlendFunc(int src, int dst);
    void addTouchSprites(SpriteTouchManager* manager, int tag);
    // Forgets the sprites (the node tree owns them).
    void unloadSprites();
    // Which kind and motion a sprite belongs to; -1, -1 when none. True when found.
    bool getMotion(const eng::Node* sprite, int& kind, int& m) const;
    using MotionActor::getMotion;

    // Idle behaviour for menu scenes, each frame while visible.
    void actRadom(float xMin, float xMax);

    // Catalogue helpers for the shops (frame names are static or in a shared buffer that the next
    // call overwrites).
    static int getPictureNumber(int kind);
    static const char* getRsrcGolfer(int kind, int m, int frame);
    static const char* getRsrcGolferPhoto(int kind);
    static const char* getRsrcGolferName(int kind);
    static const char* getRsrcClub(int clubKind, int m, int frame);
    static constexpr int getFrameCount(int m) { return GolferPictures::getFrameCount(m); }
    // A 13-frame sprite of the golfers' first swing frames / of the portraits.
    static JSprite* getSpriteGolfers(eng::Node* parent, float x, float y, bool visible);
    static JSprite* getSpriteGolferPhotos(eng::Node* parent, float x, float y, bool visible);

    JSprite* getMotionSprite(int kind, int m) const;
    JSprite* getClubSprite(int clubKind, int m) const;
    JSprite* getEffect(int e) const { return e >= 0 && e < CNT_EFFECT ? shotEffects[e] : nullptr; }

    int golferKind = 0;
    int clubKind = 0;
    int blendSrc = 1;
    int blendDst = 0x303;
    JSprite* motions[CNT_KIND][CNT_MOTION] = {};
    JSprite* clubMotions[CNT_CLUB][CNT_MOTION] = {};
    eng::Sprite* nameTag = nullptr;
    eng::Node* nameText = nullptr;
    eng::LayerColor* curtain = nullptr;
    JSprite* shotEffects[CNT_EFFECT] = {};
    float idleTimer = 0.f;

  protected:
    int grids(MotionGrid* out, int* kinds) const override;
    void makeMotion(int m) override;

  private:
    MotionGrid body() const {
        return MotionGrid(const_cast<JSprite**>(&motions[0][0]), CNT_KIND, CNT_MOTION);
    }
    MotionGrid clubs() const {
        return MotionGrid(const_cast<JSprite**>(&clubMotions[0][0]), CNT_CLUB, CNT_MOTION);
    }
    JSprite* createMotion(int kind, int m);
    JSprite* createClubMotion(int clubKind, int m);
    JSprite* current() const { return getMotionSprite(golferKind, motion); }
    JSprite* currentClub() const { return getClubSprite(clubKind, motion); }
    ActCallbackHandler* mHandler = nullptr;
    bool mRunning = false;  // the idle behaviour's run is under way
};
