/*
 * Takes a full-size popup from hidden nodes to opening, appearance, input and closing.
 * createSprites builds the backdrop and enters the popup in mPopups, an opening stores the owner,
 * shows the nodes and starts the panel's appearance, and closePopup hides them and reports to that
 * owner. Input must pass chkInputEvent, which waits for the appearance to finish and gives a
 * message popup owned by this one precedence; only then does mTouch see the touch.
 */
#include "front/BasePopup.h"

#include "core/GameUtil.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "front/PopupMini.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

XVector<BasePopup*> BasePopup::mPopups;

void BasePopup::setVideoADs() {
    for (int i = 0; i < mPopups.size(); ++i) {
        if (BasePopup* p = mPopups.elementAt(i)) p->setVideoAD();
    }
}

BasePopup::BasePopup() : mTouch(this, false) {}

BasePopup::~BasePopup() {
    // Without this, setVideoADs would later call through a dangling pointer.
    mPopups.removeElement(this, false);
}

eng::Node* BasePopup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                        float rateY) {
    (void)group;
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
    return node;
}

eng::Node* BasePopup::callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                        float rateY) {
    (void)group;
    (void)multiCount;
    if (!isActivePopup()) return nullptr;
    if (rateX < 0.f || rateX > 1.f || rateY < 0.f || rateY > 1.f) {
        SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
        return nullptr;
    }
    return node;
}

void BasePopup::createSprites(eng::Node* parent) {
    mSpriteDim =
        RectSprite::spriteWithData(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2, SceneData::CAMERA_W,
                                   SceneData::CAMERA_H, 0x80000000u, parent, false);
    // The check keeps the popup listed once when its sprites are built again without clearSprites,
    // so setVideoADs calls it once per round.
    if (mPopups.indexOf(this) < 0) mPopups.addElement(this);
}

eng::Node* BasePopup::createSpritePopup(eng::Node* parent, const char* frame) {
    return createSpritePopup(parent, frame, SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);
}

eng::Node* BasePopup::createSpritePopup(eng::Node* parent, const char* frame, float x, float y) {
    mSpritePopup = SpriteManager::createSprite(parent, frame, x, y, false);
    return mSpritePopup;
}

void BasePopup::clearSprites() {
    mSpriteDim = nullptr;
    mSpritePopup = nullptr;
    mOwner = nullptr;
    mTouch.clearSprites();
    mPopups.removeElement(this, false);
}

void BasePopup::openPopup(PopupOwner* owner) {
    // Callers that go straight to openPopupSND skip this hook.
    setVideoAD();
    openPopupSND(owner, true);
}

void BasePopup::openPopupSND(PopupOwner* owner, bool withSound) {
    mOwner = owner;
    mTouch.initTouchs();
    if (mSpriteDim) mSpriteDim->setVisible(true);
    if (mSpritePopup) mSpritePopup->setVisible(true);
    // Virtual together with isAppearPopup: a subclass that changes the animation must change the
    // test as well, because input is refused until that test reports the end.
    appearPopup();
    if (withSound) GameUtil::playSoundIndex(3, 1.f);
}

void BasePopup::appearPopup() {
    SpriteAnimater::appearPop(mSpritePopup, false, false);
}

bool BasePopup::isAppearPopup() {
    return SpriteAnimater::isFinishAppearPop(mSpritePopup);
}

bool BasePopup::isOpenPopup(PopupOwner* owner) {
    // closePopup leaves mOwner set, so visibility is tested first; a closed popup answers false
    // even to its last owner.
    if (!mSpritePopup || !mSpritePopup->isVisible()) return false;
    return !owner || owner == mOwner;
}

bool BasePopup::isActivePopup() {
    return isOpenPopup(nullptr) && isAppearPopup();
}

void BasePopup::closePopup() {
    // Hidden before the owner is told, so a callback that opens this popup again is not undone by
    // the hiding.
    if (mSpriteDim) mSpriteDim->setVisible(false);
    if (mSpritePopup) mSpritePopup->setVisible(false);
    closePopAct();
}

void BasePopup::closePopAct() {
    if (mOwner) mOwner->callbackPopup(mPopupKind, POPUP_EVENT_CLOSE, 0, 0, 0);
}

bool BasePopup::chkInputEvent(TOUCH_DATA* touch) {
    if (!isActivePopup()) return false;
    if (Popup* p = PopupManager::mPopup; p && p->isOpenPopup(this)) {
        if (touch) {
            p->onTouchEvent(*touch);
        } else {
            p->keyBackClicked();
        }
        // False whatever the message popup did with the input, so one touch or back key never acts
        // on both popups.
        return false;
    }
    if (PopupMini* m = PopupManager::mPopupMini; m && m->isOpenPopup(this)) {
        if (touch) {
            m->onTouchEvent(*touch);
        } else {
            m->keyBackClicked();
        }
        return false;
    }
    return true;
}

void BasePopup::keyBackClicked() {
    if (chkInputEvent(nullptr)) closePopup();
}

bool BasePopup::onTouchEvent(TOUCH_DATA& touch) {
    return onTouchEventChk(touch);
}

bool BasePopup::onTouchEventChk(TOUCH_DATA& touch) {
    if (!chkInputEvent(&touch)) return false;
    return mTouch.onTouchEvent(touch);
}

bool BasePopup::doAction() {
    // Tests for open, not active, so subclasses also get their step while the panel is still
    // appearing.
    if (!isOpenPopup(nullptr)) return false;
    if (Popup* p = PopupManager::mPopup; p && p->isOpenPopup(this)) {
        p->doAction();
        return false;
    }
    if (PopupMini* m = PopupManager::mPopupMini; m && m->isOpenPopup(this)) {
        m->doAction();
        return false;
    }
    return true;
}
