/*
 * Shows a message panel with up to three buttons, or a spinner, chosen by the message type.
 * openPopup sets type, owner, text and buttons, but showing the backdrop and panel is left to
 * doAction, which moves mStep from 0 (just opened) through 1 (appearing) to 2 (accepts input).
 * Taps and the back key end in report, which tells the owner the button and then closes the popup.
 * createSprites has to run first, as openPopup does nothing without the backdrop.
 */
#include "front/Popup.h"

#include <string>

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
// The row number is the button's identity: the touch group, the layouts in getLayout, isBackButton
// and the value sent to owners all use it, so the rows cannot be reordered alone.
const ButtonDef kButtons[Popup::BUTTON_COUNT] = {
    {"popup_btn_yes.png", 124, -32},       {"popup_btn_no.png", 370, -32},
    {"popup_btn_yes1.png", 82, -32},       {"popup_btn_no1.png", 246, -32},
    {"popup_btn_cancel.png", 411, -32},    {"popup_btn_ok.png", 246, -32},
    {"ui_btn_close_popup2.png", 477, 153},
};

// Layout by type. Types no screen opens get the OK layout, so they can always be dismissed.
const int kLayouts[PopupTexts::POPUP_TYPES] = {
    Popup::LAYOUT_NONE,  Popup::LAYOUT_NONE,  Popup::LAYOUT_NONE,  Popup::LAYOUT_OK,     // 0-3
    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_CLOSE, Popup::LAYOUT_YESNO,  // 4-7
    Popup::LAYOUT_CLOSE, Popup::LAYOUT_YESNO, Popup::LAYOUT_CLOSE, Popup::LAYOUT_CLOSE,  // 8-11
    Popup::LAYOUT_YESNO, Popup::LAYOUT_OK,    Popup::LAYOUT_YESNO, Popup::LAYOUT_YESNO,  // 12-15
    Popup::LAYOUT_THREE, Popup::LAYOUT_THREE, Popup::LAYOUT_THREE, Popup::LAYOUT_NONE,   // 16-19
    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,     // 20-23
    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_YESNO,  // 24-27
    Popup::LAYOUT_YESNO, Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,     // 28-31
    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,     // 32-35
    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,    Popup::LAYOUT_OK,     // 36-39
    Popup::LAYOUT_OK,    Popup::LAYOUT_YESNO,                                            // 40-41
};

// Buttons that may stand for the back key. Button 3 is absent because its layout also holds 4,
// which answers instead.
bool isBackButton(int index) {
    return index == 1 || index == 4 || index == 5 || index == 6;
}
}  // namespace

int Popup::getLayoutKind(int type) {
    // Dropping the closed bit lets a closed popup still be asked for the layout of its last type.
    type &= ~CLOSED;
    return (type >= 0 && type < PopupTexts::POPUP_TYPES) ? kLayouts[type] : LAYOUT_OK;
}

void Popup::getLayout(int type, int out[3]) {
    // One row per layout kind, -1 for an empty place. The place within the row is the event the
    // owner receives: in {0, -1, 1} button 0 reports 0 and button 1 reports 2.
    static const int kPositions[5][3] = {{-1, -1, -1}, {5, -1, -1}, {-1, 6, -1}, {0, -1, 1}, {2, 3, 4}};
    const int* p = kPositions[getLayoutKind(type)];
    for (int i = 0; i < 3; ++i) out[i] = p[i];
}

Popup::Popup() : MessagePopup(KIND) {}

Popup::~Popup() = default;

void Popup::createSprites(eng::Node* parent) {
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    mSpriteDim = RectSprite::spriteWithData(W / 2, H / 2, W, H, 0x80000000u, parent, false);
    // Panel and spinner hang on the backdrop, which is why closePopup only has to hide that one
    // node.
    mSpritePanel = SpriteManager::createSprite(mSpriteDim, "popup_bg.png", W / 2, H / 2, false);
    mSpriteSpinner = SpriteManager::createSprite(mSpriteDim, "ui_loading.png", W / 2, H / 2, false);
    // Without the panel picture, text and buttons go on the backdrop, so the message can still be
    // shown and answered.
    eng::Node* panel = mSpritePanel ? mSpritePanel : mSpriteDim;
    mSpriteText =
        SpriteManager::createTextSprite(panel, " ", 247, 83, 475, 0, 32, 0xFF000000u, 1, true, false);
    mTouch.clearSprites();
    // The backdrop first: it swallows every touch outside the buttons.
    mTouch.addSprite(mSpriteDim, 0);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        mSpriteBtns[i] =
            SpriteManager::createSprite(panel, kButtons[i].frame, kButtons[i].x, kButtons[i].y, false);
        // The group carries the button index in its low 16 bits beside the flag; callbackTouchUp
        // takes it out again with 0xFFFF.
        if (mSpriteBtns[i]) mTouch.addSprite(mSpriteBtns[i], i | GROUP_BUTTON);
    }
    mType = CLOSED;
    mStep = 3;
}

void Popup::clearSprites(bool remove) {
    clearSharedSprites(remove);
    mSpritePanel = nullptr;
    mSpriteSpinner = nullptr;
    mSpriteText = nullptr;
    for (eng::Node*& b : mSpriteBtns) b = nullptr;
}

eng::Node* Popup::getSpriteBtn(int index) const {
    return (index >= 0 && index < BUTTON_COUNT) ? mSpriteBtns[index] : nullptr;
}

const char* Popup::getText() const {
    auto* l = dynamic_cast<eng::Label*>(mSpriteText);
    return l ? l->getString().c_str() : "";
}

void Popup::openPopup(int type, PopupOwner* owner, const char* text) {
    if (!isCreateSprites()) return;
    setPopup(type, owner);
    setText(type, text);
    setBtns();
}

void Popup::openPopup(int type, PopupOwner* owner, const char* const* texts, int count) {
    if (!isCreateSprites()) return;
    setPopup(type, owner);
    setTexts(type, texts, count);
    setBtns();
}

void Popup::setPopup(int type, PopupOwner* owner) {
    mType = type & ~CLOSED;
    mOwner = owner;
    mStep = 0;
    // Counts every opening, even of the same type, so report can tell whether the owner's callback
    // opened a new message.
    ++mOpenCount;
    mTouch.initTouchs();
    if (mType == 7 || mType == 18) {
        GameUtil::playSoundIndex(13, 1.f);
        const int cue = 4352;
        GameUtil::setHandlerMessage(29, &cue, 1, nullptr);
    }
}

void Popup::setText(int type, const char* text) {
    JString s(PopupTexts::getPopupText(type & ~CLOSED, TextTables::getLanguage()));
    // With a null text the "##" marker stays in the message.
    if (text) s.replaceAll("##", text);
    SpriteManager::changeText(mSpriteText, s.getChars());
}

void Popup::setTexts(int type, const char* const* texts, int count) {
    JString s(PopupTexts::getPopupText(type & ~CLOSED, TextTables::getLanguage()));
    if (texts && count > 0) s.replaceStrs("##", texts, count);
    SpriteManager::changeText(mSpriteText, s.getChars());
}

void Popup::setBtns() {
    // A press enlarges a button towards 1.2, and the popup closes as soon as the release animation
    // has been started. Stopping the action and restoring the scale keeps a button from coming
    // back enlarged.
    for (eng::Node* b : mSpriteBtns) {
        if (b) {
            b->setVisible(false);
            b->stopActionByTag(SpriteManager::TAG_BUTTON);
            b->setScale(1.f);
        }
    }
    int layout[3];
    getLayout(mType, layout);
    for (int idx : layout) {
        if (idx >= 0 && mSpriteBtns[idx]) {
            mSpriteBtns[idx]->setVisible(true);
            // A two-frame button shows its normal frame.
            SpriteManager::setTileIndex(mSpriteBtns[idx], 0);
        }
    }
}

// Tells whether a count may change by delta, and opens a message when it may not; the count itself
// is left to the caller. With have 3 and delta -5 the result would be -2, so message `type` opens.
// With have 98, delta 5 and max 99 it would be 103, so message 4 opens with the name and the
// limit. A delta of 0 passes even above max.
bool Popup::chkCntValue(int type, PopupOwner* owner, long long have, long long delta, long long max,
                        const char* name, const char* maxText) {
    if (delta == 0) return true;
    if (delta < 0) {
        if (have + delta >= 0) return true;
        openPopup(type, owner, name);
        return false;
    }
    if (have + delta <= max) return true;
    const char* texts[2] = {name ? name : "", maxText ? maxText : ""};
    openPopup(4, owner, texts, 2);
    return false;
}

bool Popup::doAction() {
    if (!isOpenPopup()) return false;
    // Types 0 to 2 have no buttons and show the spinner in place of the panel.
    bool spinnerMode = mType >= 0 && mType <= 2;
    if (mStep == 0) {
        if (mSpriteDim) mSpriteDim->setVisible(true);
        eng::Node* shown = spinnerMode ? mSpriteSpinner : mSpritePanel;
        eng::Node* hidden = spinnerMode ? mSpritePanel : mSpriteSpinner;
        if (hidden) hidden->setVisible(false);
        if (shown) {
            shown->setVisible(true);
            if (spinnerMode) shown->setRotation(0.f);
            SpriteAnimater::appearPop(shown, true, false);
        }
        GameUtil::playSoundIndex(3, 1.f);
        mStep = 1;
    } else if (mStep == 1) {
        eng::Node* shown = spinnerMode ? mSpriteSpinner : mSpritePanel;
        if (SpriteAnimater::isFinishAppearPop(shown)) mStep = 2;
    }
    // A twelfth of a turn on every tenth frame; 330 + 30 reaches 360 and starts again at 0.
    if (mSpriteSpinner && mSpriteSpinner->isVisible() && SceneData::FRAME % 10 == 0) {
        float r = mSpriteSpinner->getRotation() + 30.f;
        if (r >= 360.f) r = 0.f;
        mSpriteSpinner->setRotation(r);
    }
    return true;
}

bool Popup::onTouchEvent(TOUCH_DATA& touch) {
    if (!isOpenPopup()) return false;
    mTouch.onTouchEvent(touch);
    // True even when no button was hit: an open message takes every touch.
    return true;
}

// Finds the place in the current layout of the first button that is also in `buttons`, or -1. For
// the row {0, -1, 1} and buttons {1, 3} the answer is 2.
int Popup::getButtonIdx(int count, const int* buttons) const {
    if (!buttons) return -1;
    int layout[3];
    getLayout(mType, layout);
    for (int pos = 0; pos < 3; ++pos) {
        for (int i = 0; i < count; ++i) {
            if (layout[pos] >= 0 && layout[pos] == buttons[i]) return pos;
        }
    }
    return -1;
}

// The owner hears twice about one press: OK gives event 0 with value 5, then closePopup gives
// event 3 with value 0. Places run from 0 to 2, so the two cannot be confused.
void Popup::report(int position, int buttonIndex) {
    unsigned opening = mOpenCount;
    if (mOwner) mOwner->callbackPopup(KIND, position, buttonIndex, 0, 0);
    // An owner that opened the popup again from its callback keeps the new message.
    if (opening == mOpenCount) closePopup(3);
}

void Popup::keyBackClicked() {
    // Ignored until the appearance is over. A spinner message has no back button, so the key does
    // nothing there.
    if (!isOpenPopup() || mStep != 2) return;
    int layout[3];
    getLayout(mType, layout);
    for (int pos = 0; pos < 3; ++pos) {
        if (layout[pos] >= 0 && isBackButton(layout[pos])) {
            report(pos, layout[pos]);
            return;
        }
    }
}

eng::Node* Popup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX, float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (mStep != 2) return nullptr;
    if (group & GROUP_BUTTON) SpriteManager::touchDownBtnSprite(node, 1, 1.2f, 0.2f);
    // The backdrop is accepted as well, without feedback, so that its release can dismiss the
    // message.
    return node;
}

eng::Node* Popup::callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX, float rateY) {
    (void)multiCount;
    if (mStep != 2) return nullptr;
    // Only buttons are let go when the finger leaves their box.
    if ((group & GROUP_BUTTON) && (rateX < 0.f || rateX > 1.f || rateY < 0.f || rateY > 1.f)) {
        SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
        return nullptr;
    }
    return node;
}

eng::Node* Popup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    // mStep stays 2 after closing, so the open test is needed too.
    if (mStep != 2 || !isOpenPopup()) return nullptr;
    int layout[3];
    getLayout(mType, layout);
    if (group & GROUP_BUTTON) {
        int index = group & 0xFFFF;
        SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
        for (int pos = 0; pos < 3; ++pos) {
            if (layout[pos] == index) {
                report(pos, index);
                return node;
            }
        }
        // A button outside the current layout reports nothing, but the touch is still used up.
        return node;
    }
    // A tap beside the buttons dismisses only a message with an OK or close button.
    for (int idx : layout) {
        // The panel is not registered for touches, so a tap on the message text counts as well.
        // keyBackClicked reports the button's own place, which is 1 for the row {-1, 6, -1}.
        if (idx == 5 || idx == 6) {
            keyBackClicked();
            break;
        }
    }
    return node;
}
