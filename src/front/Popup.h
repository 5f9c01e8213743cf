#pragma once

#include "front/MessagePopup.h"

class PopupOwner;
class RectSprite;
struct TOUCH_DATA;

namespace eng {
class Node;
}

// The generic message popup: 42 message types with three button layouts and a spinner mode
// (types 0-2). Reports to its owner as kind 0: the chosen position (0, 1, 2) with the button
// index as value, then event 3 when closed. Nodes belong to the scene graph; the owner is borrowed.
class Popup : public MessagePopup {
  public:
    static constexpr int KIND = 0;
    static constexpr int BUTTON_COUNT = 7;
    static constexpr int GROUP_BUTTON = 0x10000;
    enum Layout : int { LAYOUT_NONE, LAYOUT_OK, LAYOUT_CLOSE, LAYOUT_YESNO, LAYOUT_THREE };

    // Button index at each of the three positions of a type (-1 = none).
    static void getLayout(int type, int out[3]);
    static int getLayoutKind(int type);

    Popup();
    ~Popup() override;
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    void createSprites(eng::Node* parent);
    void clearSprites(bool remove);

    // Nothing before the sprites exist. Every "##" becomes `text` (null leaves them).
    void openPopup(int type, PopupOwner* owner, const char* text);
    void openPopup(int type, PopupOwner* owner) { openPopup(type, owner, nullptr); }
    void openPopup(int type, PopupOwner* owner, const char* const* texts, int count);
    void setPopup(int type, PopupOwner* owner);
    void setText(int type, const char* text);
    void setTexts(int type, const char* const* texts, int count);
    void setBtns();

    // Before a purchase: true when have + delta stays in [0, max]; otherwise the popup opens
    // (`type` with `name` when too few, type 4 with name and maxText when too many) and false.
    bool chkCntValue(int type, PopupOwner* owner, long long have, long long delta, long long max,
                     const char* name, const char* maxText);

    // Per frame while open: appearance, then the spinner.
    bool doAction();
    bool onTouchEvent(TOUCH_DATA& touch);
    void keyBackClicked();

    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchMove(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;

    // Position (0-2) of the first of `count` button indexes present in the layout, else -1.
    int getButtonIdx(int count, const int* buttons) const;

    eng::Node* getSpritePanel() const { return mSpritePanel; }
    eng::Node* getSpriteSpinner() const { return mSpriteSpinner; }
    eng::Node* getSpriteBtn(int index) const;
    eng::Node* getSpriteText() const { return mSpriteText; }
    const char* getText() const;

  private:
    void report(int position, int buttonIndex);

    eng::Node* mSpritePanel = nullptr;
    eng::Node* mSpriteSpinner = nullptr;
    eng::Node* mSpriteBtns[BUTTON_COUNT] = {};
    eng::Node* mSpriteText = nullptr;
};
