#pragma once

#include "front/MessagePopup.h"

class PopupOwner;
class RectSprite;
struct TOUCH_DATA;

namespace eng {
class Node;
}

// The small yes/no confirmation (purchases, training). Reports to its owner as kind 1: the chosen
// position (0 yes, 2 no), then event 3 when closed; the back key closes with event 3 only.
class PopupMini : public MessagePopup {
  public:
    static constexpr int KIND = 1;
    static constexpr int GROUP_BUTTON = 0x10000;

    PopupMini();
    ~PopupMini() override;
    PopupMini(const PopupMini&) = delete;
    PopupMini& operator=(const PopupMini&) = delete;

    void createSprites(eng::Node* parent);
    void clearSprites(bool remove);

    // Nothing before the sprites exist. The plain form shows the text as it is.
    void openPopup(int type, PopupOwner* owner);
    void openPopup(int type, PopupOwner* owner, const char* text);
    void openPopup(int type, PopupOwner* owner, const char* const* texts, int count);

    bool doAction();
    bool onTouchEvent(TOUCH_DATA& touch);
    void keyBackClicked();

    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;

    eng::Node* getSpritePanel() const { return mSpritePanel; }
    eng::Node* getSpriteBtn(int position) const;
    const char* getText() const;

  private:
    void open(int type, PopupOwner* owner);

    eng::Node* mSpritePanel = nullptr;
    eng::Node* mSpriteBtns[3] = {};
    eng::Node* mSpriteText = nullptr;
};
