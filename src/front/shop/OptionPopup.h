#pragma once

#include "front/BasePopup.h"

// The option popup (kind 4): switches for music, sound effects and vibration, and the button that
// writes a mail to support. A switch flips under the finger and flips back when the finger leaves
// it; lifting on it changes the option. Closing (the close button or the back key) writes
// option.sav. Nodes belong to the scene graph. Frame thread only.
class OptionPopup : public BasePopup {
  public:
    static constexpr int KIND = 4;
    static constexpr int GROUP_MUSIC = 256;
    static constexpr int GROUP_SOUND = 257;
    static constexpr int GROUP_VIBRATE = 258;
    static constexpr int CNT_SWITCH = 3;

    OptionPopup();
    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    using BasePopup::openPopup;
    void openPopup(PopupOwner* owner) override;
    // The account number and the flag do not change what is shown.
    void openPopup(PopupOwner* owner, unsigned long long userNo, int flag);
    void closePopup() override;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;
    // option.sav from the options in memory; false when it could not be written.
    static bool saveOptionData();

    eng::Node* getSwitch(int i) const { return i >= 0 && i < CNT_SWITCH ? mSpriteSwitches[i] : nullptr; }
    eng::Node* getCloseButton() const { return mSpriteClose; }
    eng::Node* getMailButton() const { return mSpriteMail; }

  private:
    void showSwitches();

    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteSwitches[CNT_SWITCH] = {};
    eng::Node* mSpriteMail = nullptr;
};
