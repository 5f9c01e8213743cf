/*
 * Keeps the open state of the message popups in mType: closing adds the CLOSED bit and leaves the
 * type below it, so 7 becomes 0x107 and isPopup(7) still matches.
 */
#include "front/MessagePopup.h"

#include "scene/PopupOwner.h"
#include "sprite/RectSprite.h"

bool MessagePopup::isOpenPopup() const {
    return isCreateSprites() && !(mType & CLOSED);
}

bool MessagePopup::isOpenPopup(PopupOwner* owner) const {
    return isOpenPopup() && mOwner == owner;
}

bool MessagePopup::isOpenPopup(PopupOwner* owner, int type) const {
    return isOpenPopup(owner) && mType == type;
}

bool MessagePopup::isPopup(int type) const {
    return (mType & ~CLOSED) == type;
}

void MessagePopup::closePopup(int reason) {
    if (!isOpenPopup() || mStep == 0) return;
    // Set before the owner is told, so its callback may open the popup again and a repeated close
    // is refused.
    mType |= CLOSED;
    if (mSpriteDim) mSpriteDim->setVisible(false);
    mTouch.initTouchs();
    if (mOwner) mOwner->callbackPopup(mKind, reason, 0, 0, 0);
}

void MessagePopup::clearSharedSprites(bool remove) {
    if (remove && mSpriteDim) mSpriteDim->removeFromParentAndCleanup(true);
    mSpriteDim = nullptr;
    mType = CLOSED;
    mStep = 3;
    mOwner = nullptr;
    mTouch.clearSprites();
}
