#pragma once

#include "front/BasePopup.h"

class GameData;

// The celebration shown when an item is received (kind 17): the panel slides in from the left,
// then a shine and a turning light fade in and out. Closing first shows how many old gifts the
// full mailbox used up (generic popup 29) when there were any.
class GetItemPopup : public BasePopup {
  public:
    static constexpr int KIND = 17;
    static float mTimer;  // seconds since opening, with jumps to 100 and 200 marking the phases

    GetItemPopup();
    ~GetItemPopup() override;

    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    void openPopup(PopupOwner* owner) override;
    void appearPopup() override;
    bool isAppearPopup() override;
    bool doAction() override;
    void closePopup() override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    bool onTouchEventChk(TOUCH_DATA& touch) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;
    // Borrowed.
    void setGameData(GameData* data) { mGameData = data; }

    eng::Node* getCloseButton() const { return mSpriteClose; }
    eng::Node* getShine() const { return mSpriteShine; }
    eng::Node* getLight() const { return mSpriteLight; }

  private:
    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteShine = nullptr;
    eng::Node* mSpriteLight = nullptr;
    GameData* mGameData = nullptr;
};
