#pragma once

#include "core/XVector.h"
#include "scene/PopupOwner.h"
#include "sprite/CallbackSpriteTouch.h"
#include "sprite/SpriteTouchManager.h"

struct TOUCH_DATA;
class RectSprite;

namespace eng {
class Node;
}

// Base of every full-size popup: a dimmed backdrop, a panel that zooms in, its own touch registry
// (all fingers, the popup as callback) and the rules for a message popup opened on top of it.
// Nodes belong to the scene graph; pointers here borrow. The owner is borrowed. Frame thread only.
class BasePopup : public CallbackSpriteTouch, public PopupOwner {
  public:
    // Every popup whose sprites exist (appended by createSprites, removed by clearSprites).
    static XVector<BasePopup*> mPopups;
    // Calls setVideoAD on every popup of mPopups.
    static void setVideoADs();

    BasePopup();
    ~BasePopup() override;
    BasePopup(const BasePopup&) = delete;
    BasePopup& operator=(const BasePopup&) = delete;

    // Press feedback and accept while active; refuse otherwise.
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    // Refuse when not active; release the feedback and refuse when the finger left the box.
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                               float rateY) override = 0;

    virtual void laodSpriteFrames() {}
    // The backdrop (hidden) on `parent`; subclasses call it first, then createSpritePopup.
    virtual void createSprites(eng::Node* parent);
    // The panel, centred on the screen (or at x, y), hidden. Null when the frame is missing.
    virtual eng::Node* createSpritePopup(eng::Node* parent, const char* frame);
    virtual eng::Node* createSpritePopup(eng::Node* parent, const char* frame, float x, float y);
    virtual void clearSprites();
    virtual void openPopupSND(PopupOwner* owner, bool withSound);
    virtual void openPopup(PopupOwner* owner);
    // Panel exists and is visible, and `owner` is null or the one that opened it.
    virtual bool isOpenPopup(PopupOwner* owner);
    virtual void appearPopup();
    virtual bool isAppearPopup();
    virtual bool isActivePopup();
    virtual void closePopup();
    virtual void closePopAct();
    // True when this popup handles the input itself; a message popup it owns takes it first.
    // A null touch is the back key.
    virtual bool chkInputEvent(TOUCH_DATA* touch);
    virtual void keyBackClicked();
    virtual bool onTouchEvent(TOUCH_DATA& touch);
    virtual bool onTouchEventChk(TOUCH_DATA& touch);
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override {
        (void)kind;
        (void)event;
        (void)value;
        (void)extra1;
        (void)extra2;
    }
    // False when not open or while an owned message popup runs; subclasses then skip their step.
    virtual bool doAction();
    virtual void setVideoAD() {}

    int getPopupKind() const { return mPopupKind; }
    PopupOwner* getOwner() const { return mOwner; }
    RectSprite* getSpriteDim() const { return mSpriteDim; }
    eng::Node* getSpritePopup() const { return mSpritePopup; }
    SpriteTouchManager& getTouch() { return mTouch; }

  protected:
    RectSprite* mSpriteDim = nullptr;
    eng::Node* mSpritePopup = nullptr;
    int mPopupKind = -1;
    PopupOwner* mOwner = nullptr;
    SpriteTouchManager mTouch;
};
