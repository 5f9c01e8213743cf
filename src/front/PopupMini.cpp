/*
 * Shows a yes/no question over a full-screen dim and reports the answer to the owner that opened
 * it. open starts at step 0; doAction then shows the panel (0 to 1) and waits for its appearing
 * animation to end (1 to 2). Touch callbacks and the back key act only at step 2. createSprites
 * must have run, since openPopup does nothing without the sprites.
 */
#include "front/PopupMini.h"

#include "core/GameUtil.h"
#include "core/JString.h"
#include "data/TextTables.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "front/PopupTexts.h"
#include "scene/PopupOwner.h"
#include "screen/SceneData.h"
#include "screen/TouchQueue.h"
#include "sprite/JSprite.h"
#include "sprite/RectSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

namespace {
struct ButtonDef {
    const char* frame;
    float x, y;
};
const ButtonDef kButtons[3] = {
    {"popup_btn_yes.png", 124, -32},
    {"ui_btn_close_popup2.png", 477, 102},
    {"popup_btn_no.png", 370, -32},
};
}  // namespace

PopupMini::PopupMini() : MessagePopup(KIND) {}

PopupMini::~PopupMini() = default;

void PopupMini::createSprites(eng::Node* parent) {
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    mSpriteDim = RectSprite::spriteWithData(W / 2, H / 2, W, H, 0x80000000u, parent, false);
    mSpritePanel = SpriteManager::createSprite(mSpriteDim, "popup_bg.png", W / 2, H / 2, false);
    // If the panel sprite could not be made, text and buttons hang on the dim instead.
    eng::Node* panel = mSpritePanel ? mSpritePanel : mSpriteDim;
    mSpriteText =
        SpriteManager::createTextSprite(panel, " ", 247, 83, 475, 0, 32, 0xFF000000u, 1, true, false);
    mTouch.clearSprites();
    // Group 0 lacks the GROUP_BUTTON bit, so a touch that lands here triggers no answer.
    mTouch.addSprite(mSpriteDim, 0);
    for (int i = 0; i < 3; ++i) {
        mSpriteBtns[i] =
            SpriteManager::createSprite(panel, kButtons[i].frame, kButtons[i].x, kButtons[i].y, false);
        // Flag and position share one number: button 2 gets 0x10002, and callbackTouchUp reads
        // back 0x10002 & 0xFFFF = 2.
        if (mSpriteBtns[i]) mTouch.addSprite(mSpriteBtns[i], GROUP_BUTTON | i);
    }
    mType = CLOSED;
    mStep = 3;
}

void PopupMini::clearSprites(bool remove) {
    clearSharedSprites(remove);
    mSpritePanel = nullptr;
    mSpriteText = nullptr;
    for (eng::Node*& b : mSpriteBtns) b = nullptr;
}

eng::Node* PopupMini::getSpriteBtn(int position) const {
    return (position >= 0 && position < 3) ? mSpriteBtns[position] : nullptr;
}

const char* PopupMini::getText() const {
    auto* l = dynamic_cast<eng::Label*>(mSpriteText);
    return l ? l->getString().c_str() : "";
}

// Shared start of the openPopup forms. Clearing the CLOSED bit marks the popup open, and step 0
// makes the next doAction show it.
void PopupMini::open(int type, PopupOwner* owner) {
    mType = type & ~CLOSED;
    mOwner = owner;
    mStep = 0;
    ++mOpenCount;
    mTouch.initTouchs();
    // Every type: yes at position 0, no at position 2; the close button is never shown.
    for (int i = 0; i < 3; ++i) {
        if (!mSpriteBtns[i]) continue;
        // A press animation left from the last use would otherwise go on scaling the button.
        mSpriteBtns[i]->stopActionByTag(SpriteManager::TAG_BUTTON);
        mSpriteBtns[i]->setScale(1.f);
        mSpriteBtns[i]->setVisible(i != 1);
    }
}

void PopupMini::openPopup(int type, PopupOwner* owner) {
    openPopup(type, owner, nullptr);
}

void PopupMini::openPopup(int type, PopupOwner* owner, const char* text) {
    if (!isCreateSprites()) return;
    open(type, owner);
    // The index is mType rather than `type`, because open has cleared the CLOSED bit from it.
    JString s(PopupTexts::getMiniText(mType, TextTables::getLanguage()));
    // Every mark gets the same text: type 1 with "500" would show 500 as both amount and price.
    // Types whose marks differ need the list form.
    if (text) s.replaceAll("##", text);
    SpriteManager::changeText(mSpriteText, s.getChars());
}

void PopupMini::openPopup(int type, PopupOwner* owner, const char* const* texts, int count) {
    if (!isCreateSprites()) return;
    open(type, owner);
    JString s(PopupTexts::getMiniText(mType, TextTables::getLanguage()));
    if (texts && count > 0) s.replaceStrs("##", texts, count);
    SpriteManager::changeText(mSpriteText, s.getChars());
}

bool PopupMini::doAction() {
    if (!isOpenPopup()) return false;
    if (mStep == 0) {
        if (mSpriteDim) mSpriteDim->setVisible(true);
        if (mSpritePanel) {
            mSpritePanel->setVisible(true);
            SpriteAnimater::appearPop(mSpritePanel, true, false);
        }
        GameUtil::playSoundIndex(3, 1.f);
        mStep = 1;
    } else if (mStep == 1 && SpriteAnimater::isFinishAppearPop(mSpritePanel)) {
        mStep = 2;
    }
    return true;
}

bool PopupMini::onTouchEvent(TOUCH_DATA& touch) {
    if (!isOpenPopup()) return false;
    mTouch.onTouchEvent(touch);
    return true;
}

void PopupMini::keyBackClicked() {
    if (!isOpenPopup() || mStep != 2) return;
    closePopup(3);
}

eng::Node* PopupMini::callbackTouchDown(eng::Node* node, int group, int, float, float) {
    if (mStep != 2) return nullptr;
    if (group & GROUP_BUTTON) SpriteManager::touchDownBtnSpriteScale(node, 1.2f, 0.2f);
    return node;
}

eng::Node* PopupMini::callbackTouchMove(eng::Node* node, int group, int, float rateX, float rateY) {
    if (mStep != 2) return nullptr;
    // A rate outside 0 to 1, such as 1.1, means the finger has slid off the button, which then
    // shrinks back.
    if ((group & GROUP_BUTTON) && (rateX < 0.f || rateX > 1.f || rateY < 0.f || rateY > 1.f)) {
        SpriteManager::touchUpBtnSpriteScale(node, 1.0f, 0.1f);
        return nullptr;
    }
    return node;
}

eng::Node* PopupMini::callbackTouchUp(eng::Node* node, int group, int, float, float) {
    if (mStep != 2 || !isOpenPopup()) return nullptr;
    if (!(group & GROUP_BUTTON)) return node;  // beside the buttons: nothing
    SpriteManager::touchUpBtnSpriteScale(node, 1.0f, 0.1f);
    // The owner may open this popup again inside the callback. A count of 4 is then 5, and closing
    // is skipped so that the new question stays up.
    unsigned opening = mOpenCount;
    if (mOwner) mOwner->callbackPopup(KIND, group & 0xFFFF, 0, 0, 0);
    if (opening == mOpenCount) closePopup(3);
    return node;
}
