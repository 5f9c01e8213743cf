#pragma once

#include "sprite/CallbackSpriteTouch.h"
#include "sprite/SpriteTouchManager.h"

class PopupOwner;
class RectSprite;

// What the generic and the mini message popups share: the open/closed type with its closed bit,
// the appearance step, the owner they report to, the backdrop and the touch registry.
// Nodes belong to the scene graph; the owner is borrowed.
class MessagePopup : public CallbackSpriteTouch {
  public:
    static constexpr int CLOSED = 0x100;

    bool isCreateSprites() const { return mSpriteDim != nullptr; }
    bool isOpenPopup() const;
    bool isOpenPopup(PopupOwner* owner) const;
    bool isOpenPopup(PopupOwner* owner, int type) const;
    // The open type, or the last one when closed.
    bool isPopup(int type) const;
    int getType() const { return mType; }
    int getStep() const { return mStep; }
    PopupOwner* getOwner() const { return mOwner; }
    RectSprite* getSpriteDim() const { return mSpriteDim; }

    // Only when open and past step 0: reports `reason` (3 by default) as this popup's kind and hides.
    void closePopup(int reason);
    void closePopup() { closePopup(3); }

  protected:
    explicit MessagePopup(int kind) : mKind(kind), mTouch(this, false) {}
    // Forgets the shared nodes (removing the backdrop and all on it with `remove`), the owner and
    // the touches; the popup is closed afterwards.
    void clearSharedSprites(bool remove);

    const int mKind;
    RectSprite* mSpriteDim = nullptr;
    int mType = CLOSED;
    int mStep = 3;
    SpriteTouchManager mTouch;
    PopupOwner* mOwner = nullptr;
    unsigned mOpenCount = 0;  // changes with every opening
};
