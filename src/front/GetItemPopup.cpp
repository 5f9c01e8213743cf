/*
 * Shows the received-item panel, slides it in and plays a timed glow over it. openPopup resets the
 * glow and mTimer, and doAction moves the glow through its phases frame by frame. The close
 * button, the backdrop and the back key all end in closePopup, which may first open message 29 and
 * leave the real closing to callbackPopup.
 */
#include "front/GetItemPopup.h"

#include "core/GameUtil.h"
#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

float GetItemPopup::mTimer = 0.f;

GetItemPopup::GetItemPopup() {
    mPopupKind = KIND;
}

GetItemPopup::~GetItemPopup() = default;

void GetItemPopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    createSpritePopup(parent, "pop_get_item.png");
    eng::Node* panel = mSpritePopup;
    mSpriteShine = SpriteManager::createSprite(panel, "pop_get_item_box_shine.png", 265, 134, false);
    mSpriteLight = SpriteManager::createSprite(panel, "pop_deco_light.png", 265, 134, false);
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup4.png", 780, 110, true);
    mTouch.clearSprites();
    // The backdrop takes every up the close button does not.
    mTouch.addSprite(mSpriteDim, 1);
    if (mSpriteClose) mTouch.addSprite(mSpriteClose, 0);
}

void GetItemPopup::clearSprites() {
    mSpriteClose = mSpriteShine = mSpriteLight = nullptr;
    BasePopup::clearSprites();
}

void GetItemPopup::openPopup(PopupOwner* owner) {
    // The fade-out changes only the opacity and leaves both sprites visible. doAction starts the
    // glow only while the light is invisible, so without this reset a second opening would have
    // none.
    if (mSpriteShine) mSpriteShine->setVisible(false);
    if (mSpriteLight) mSpriteLight->setVisible(false);
    setVideoAD();
    // False leaves out the common opening sound 3; sound 12 plays instead.
    openPopupSND(owner, false);
    mTimer = 0.f;
    GameUtil::playSoundIndex(12, 1.f);
}

void GetItemPopup::appearPopup() {
    if (!mSpritePopup) return;
    mSpritePopup->setScale(1.f);
    // Starts one half screen left of the edge: with a width of 1280 the centre moves from -640 to
    // 640 in half a second.
    mSpritePopup->setPosition(-SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2);
    SpriteAnimater::runAction(
        mSpritePopup, eng::MoveTo::create(0.5f, eng::Vec2(SceneData::CAMERA_W / 2, SceneData::CAMERA_H / 2)),
        SpriteAnimater::TAG_ACTION);
}

bool GetItemPopup::isAppearPopup() {
    // Must look for the tag that appearPopup uses, since the base test is for the pop animation
    // that is not run here.
    return SpriteAnimater::isFinishAction(mSpritePopup, SpriteAnimater::TAG_ACTION);
}

bool GetItemPopup::doAction() {
    if (!BasePopup::doAction()) return false;
    mTimer += SceneData::DURATION;
    // The first phase begins once the 0.5 s slide is over. The jump to 100 makes the next phase
    // start at 102, two seconds later, and the jump to 200 ends the sequence. Without a light
    // sprite the shine stays hidden too.
    if (mTimer > 0.5f && mTimer < 100.f && mSpriteLight && !mSpriteLight->isVisible()) {
        for (eng::Node* n : {mSpriteShine, mSpriteLight}) {
            if (!n) continue;
            n->setVisible(true);
            n->setOpacity(0);
            n->runAction(eng::FadeIn::create(0.5f));
        }
        // Three seconds outlast the glow, which is gone about 2.5 s after this point.
        mSpriteLight->runAction(eng::RotateTo::create(3.f, 1000.f));
        mTimer = 100.f;
    } else if (mTimer >= 102.f && mTimer < 200.f) {
        for (eng::Node* n : {mSpriteShine, mSpriteLight}) {
            if (n) n->runAction(eng::FadeOut::create(0.5f));
        }
        mTimer = 200.f;
    }
    return true;
}

void GetItemPopup::closePopup() {
    int used = mGameData ? mGameData->chkMailAUses() : 0;
    if (used > 0 && PopupManager::mPopup && PopupManager::mPopup->isCreateSprites()) {
        JString n(used, false);
        PopupManager::mPopup->openPopup(29, this, n.getChars());
        // The panel stays open under the notice until its OK arrives in callbackPopup.
        return;
    }
    BasePopup::closePopup();
}

void GetItemPopup::callbackPopup(int kind, int event, int value, int extra1, int extra2) {
    (void)event;
    (void)extra1;
    (void)extra2;
    // The OK of the mailbox notice closes the item popup for good.
    if (kind == Popup::KIND && value == 5) BasePopup::closePopup();
}

bool GetItemPopup::onTouchEventChk(TOUCH_DATA& touch) {
    return BasePopup::onTouchEventChk(touch);
}

eng::Node* GetItemPopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                         float rateY) {
    (void)group;
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    if (node == mSpriteClose) SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    closePopup();
    return node;
}
