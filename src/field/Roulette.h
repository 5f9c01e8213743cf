#pragma once
// The prize wheel that spins after a hole finished under par (popup kind 7). The better the
// score, the richer the wheel: the prize table row is minus the hole score, at most 3. The spin
// runs by itself: a 1 s wait (none with auto-spin), then 1080 degrees per second slowing by 360
// per second, a 2 s pause on the stopped wheel, then the prize popup, whose button (or then the
// back key) closes the roulette. The owner hears the prize as callbackPopup(7, 1, kind, type,
// count) and the close as callbackPopup(7, POPUP_EVENT_CLOSE, ...).
//
// Angles are degrees, the wheel turning clockwise; the pointer stands at the top. Segment i of
// the wheel lies under the pointer while (angle mod 360) is in [45 i, 45 (i + 1)).
// Nodes belong to the scene graph (pointers borrow); the caddie actor's object is owned here.
// Frame thread only.

#include "field/Caddie.h"
#include "front/BasePopup.h"

class JSprite;
class JString;

// One prize: reward kind (0 dia, 1 gold, 2 ticket, 3 level point, 6 + k an item of row k with id
// = type), item type, count.
struct ROULETTE_DATA_ {
    int kind = -1;
    int type = 0;
    int count = 0;
};

class Roulette : public BasePopup {
  public:
    static constexpr int KIND = 7;
    static constexpr int EVENT_RESULT = 1;
    static constexpr int CNT_ROW = 4;
    static constexpr int CNT_SEGMENT = 8;
    static constexpr float SEGMENT_DEGREES = 45.f;
    static constexpr float START_SPEED = 1080.f;  // degrees per second
    static constexpr float SLOW_DOWN = 360.f;     // degrees per second, each second
    static constexpr float WAIT_SECONDS = 1.f;    // before a spin that is not automatic
    static constexpr float STOP_SECONDS = 2.f;    // the stopped wheel, before the prize
    static constexpr int CNT_ICON_FRAME = 17;     // 4 currencies, 5 clubs, 5 balls, 3 items
    enum : int { PHASE_WAIT = 0, PHASE_SPIN = 1, PHASE_STOP = 2, PHASE_PRIZE = 3, PHASE_AUTO = 4 };

    Roulette();
    ~Roulette() override;

    // Opens for the hole `score` with caddie `caddie` (0..3) beside the wheel.
    void openPopup(PopupOwner* owner, int score, int caddie, bool autoSpin);
    void openPopup(PopupOwner* owner) override { openPopup(owner, -1, 0, false); }
    // The row for `score`, a random start angle in [0, 359), the eight segments' icons and labels,
    // the start speed; phase 4 with `autoSpin`, else 0.
    void initRwds(int score, bool autoSpin);
    // One frame of the spin; false when not open.
    bool doAction() override;
    // The prize under the pointer into the prize popup, and the owner told.
    void openRWDPopup();
    void closeRWDPopup();
    bool isOpenRWDPopup() const;
    void closePopup() override;
    // Only once the prize shows: closes the roulette.
    void keyBackClicked() override;
    // Prize pictures and labels; a null node does nothing. Kinds without a picture hide the icon.
    void setRWDIcon(JSprite* icon, const ROULETTE_DATA_& data);
    void setRWDText(eng::Node* node, const ROULETTE_DATA_& data);
    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;

    // ---- tables ----
    // Row of the prize table for a hole score: -score clamped to 0..3.
    static int getRow(int score);
    // Segment under the pointer at `angle` degrees (any value, negative too).
    static int getSegment(float angle);
    // The prize of a row and segment (clamped); the stored counts are restored here.
    static ROULETTE_DATA_ getRWD(int row, int segment);
    // Frame of the prize icon for a kind and type: kinds 0-3 their own, kind 6 4 + type, kind 7
    // 9 + type, kind 8 14 + type; -1 when the kind has no picture.
    static int getIconFrame(int kind, int type);
    // "Dia +2", "Gold +5", "Ticket +1", "LEVEL POINT +3" (English) or the item's name + " +n".
    static void getRWDText(JString& out, const ROULETTE_DATA_& data, int language);

    int getRow() const { return mRow; }
    // The prize the wheel stopped on (kind -1 before the prize popup).
    const ROULETTE_DATA_& getPrize() const { return mPrize; }
    eng::Node* getWheel() const { return mSpriteWheel; }
    eng::Node* getPointer() const { return mSpritePointer; }
    eng::Node* getRWDPopup() const { return mSpriteRWDPopup; }
    eng::Node* getRWDButton() const { return mSpriteRWDBtn; }
    JSprite* getRWDIcon() const { return mSpriteRWDIcon; }
    eng::Node* getRWDText() const { return mSpriteRWDTxt; }
    JSprite* getSegmentIcon(int i) const { return i >= 0 && i < CNT_SEGMENT ? mSpriteIcons[i] : nullptr; }
    eng::Node* getSegmentText(int i) const { return i >= 0 && i < CNT_SEGMENT ? mSpriteTxts[i] : nullptr; }
    const Caddie& getCaddie() const { return mCaddie; }
    // Degrees turned, from the random start.
    float getAngle() const { return mAngle; }
    int getPhase() const { return mPhase; }
    float getSpeed() const { return mSpeed; }

  private:
    JSprite* createIconSprite(eng::Node* parent, float x, float y);
    void flickPointer();

    eng::Node* mSpriteWheel = nullptr;
    eng::Node* mSpritePointer = nullptr;
    JSprite* mSpriteIcons[CNT_SEGMENT] = {};
    eng::Node* mSpriteTxts[CNT_SEGMENT] = {};
    eng::Node* mSpriteRWDPopup = nullptr;
    JSprite* mSpriteRWDIcon = nullptr;
    eng::Node* mSpriteRWDTxt = nullptr;
    eng::Node* mSpriteRWDBtn = nullptr;
    Caddie mCaddie;
    bool mHasCaddie = false;
    int mRow = 0;
    ROULETTE_DATA_ mPrize;
    int mPhase = PHASE_WAIT;
    float mSpeed = 0.f;  // degrees per second
    float mTimer = 0.f;  // seconds in the waiting phases
    float mAngle = 0.f;
};
