/*
 * Shows and changes three options held in the shared OptionDatas, without keeping a copy in the
 * popup. Opening reads them into the switch tiles, lifting a finger on a switch changes one in
 * memory, and closing writes them to the save file. One switch order, music 0, sound 1, vibration
 * 2, ties together the positions, the labels, the touch groups and isOn, so a change to it has to
 * be made in all of them.
 */
#include "front/shop/OptionPopup.h"

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/OptionDatas.h"
#include "engine/scene/Node.h"
#include "front/shop/ShopCommon.h"
#include "front/shop/ShopTables.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr int kHostSupportMail = 11;
constexpr float kSwitchY[OptionPopup::CNT_SWITCH] = {257.f, 206.f, 155.f};

// Any index other than 0 or 1 reads vibration. Without an options object every switch reads as
// off.
bool isOn(int i) {
    OptionDatas* o = OptionDatas::getInstance();
    if (o == nullptr) return false;
    return i == 0 ? o->isPlayMusic() : i == 1 ? o->isPlaySound() : o->isVibrate();
}
}  // namespace

OptionPopup::OptionPopup() {
    mPopupKind = KIND;
}

void OptionPopup::createSprites(eng::Node* parent) {
    BasePopup::createSprites(parent);
    // Old entries go first, so building the popup again doesn't leave touch targets from the
    // earlier sprites. If the panel can't be made, no button is registered.
    mTouch.clearSprites();
    eng::Node* panel = createSpritePopup(parent, "option_popup.png");
    if (panel == nullptr) return;
    mSpriteClose = SpriteManager::createSprite(panel, "ui_btn_close_popup3.png", 243.f, 310.f, true);
    mTouch.addSprite(mSpriteClose, 0);
    // On is tile 0 and off is tile 1; showSwitches relies on this order.
    const char* const frames[2] = {"option_btn_on.png", "option_btn_off.png"};
    const int lang = ShopCommon::language();
    for (int i = 0; i < CNT_SWITCH; ++i) {
        mSpriteSwitches[i] =
            SpriteManager::createTiledSprite(panel, frames, 2, 186.f, kSwitchY[i], true, false, 0, 0);
        // The groups run 256, 257, 258, which is how callbackTouchUp tells the switches apart. The
        // close and mail buttons share group 0 and are recognised by node.
        mTouch.addSprite(mSpriteSwitches[i], GROUP_MUSIC + i);
        SpriteManager::createTextSprite(panel, ShopTables::getOptionLabel(i, lang), 70.f, kSwitchY[i], 110.f,
                                        24.f, 22.f, 0xFF1F3253u, 1, true, false);
    }
    mSpriteMail = SpriteManager::createSprite(panel, "option_btn_qna.png", 130.f, 42.f, true);
    mTouch.addSprite(mSpriteMail, 0);
}

// Only the pointers are dropped; the scene graph owns the nodes, so nothing is deleted here.
void OptionPopup::clearSprites() {
    mSpriteClose = mSpriteMail = nullptr;
    for (eng::Node*& n : mSpriteSwitches) n = nullptr;
    BasePopup::clearSprites();
}

void OptionPopup::showSwitches() {
    for (int i = 0; i < CNT_SWITCH; ++i) SpriteManager::setTileIndex(mSpriteSwitches[i], isOn(i) ? 0 : 1);
}

// The tiles are set on each opening, so an option changed elsewhere since the last one shows its
// current state.
void OptionPopup::openPopup(PopupOwner* owner) {
    showSwitches();
    BasePopup::openPopup(owner);
}

void OptionPopup::openPopup(PopupOwner* owner, unsigned long long userNo, int flag) {
    (void)userNo;
    (void)flag;
    openPopup(owner);
}

bool OptionPopup::saveOptionData() {
    OptionDatas* o = OptionDatas::getInstance();
    if (o == nullptr) return false;
    char buffer[OptionDatas::SAVE_BUFFER];
    // The length goes in as the buffer's capacity and is read back as the size of the data. Zero
    // or less skips the write and returns false.
    int length = OptionDatas::SAVE_BUFFER;
    o->getSaveData(buffer, length);
    return length > 0 && IOUtilBinary::saveData(OptionDatas::SAVE_FILE, buffer, length);
}

// Saves on every close, whether or not an option changed, and closes even if the write fails.
void OptionPopup::closePopup() {
    saveOptionData();
    BasePopup::closePopup();
}

eng::Node* OptionPopup::callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                          float rateY) {
    return BasePopup::callbackTouchDown(node, group, multiCount, rateX, rateY);
}

eng::Node* OptionPopup::callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                          float rateY) {
    return BasePopup::callbackTouchMove(node, group, multiCount, rateX, rateY);
}

eng::Node* OptionPopup::callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX,
                                        float rateY) {
    (void)multiCount;
    (void)rateX;
    (void)rateY;
    if (!isActivePopup()) return nullptr;
    OptionDatas* o = OptionDatas::getInstance();
    if (group >= GROUP_MUSIC && group <= GROUP_VIBRATE) {
        // The switch keeps the frame it flipped to: it shows the new state.
        if (o != nullptr) {
            // A group matches one test at most, so group 257 changes sound alone. The change stays
            // in memory until closePopup saves it.
            if (group == GROUP_MUSIC) o->changePlayMusic();
            if (group == GROUP_SOUND) o->changePlaySound();
            if (group == GROUP_VIBRATE) o->changeVibrate();
        }
        // Switches return before the button release effect below, which is meant for the close and
        // mail buttons.
        return node;
    }
    SpriteManager::touchUpBtnSprite(node, 0, 1.0f, 0.1f);
    if (node == mSpriteClose) {
        // The owner is copied before closing, so the callback doesn't depend on what closing does
        // to mOwner. It is called last, after the save has been attempted.
        PopupOwner* owner = mOwner;
        closePopup();
        if (owner != nullptr) owner->callbackPopup(KIND, POPUP_EVENT_CLOSE, 0, 0, 0);
    } else if (node == mSpriteMail) {
        GameUtil::setHandlerMessage(kHostSupportMail, nullptr);
    }
    return node;
}
