#pragma once

#include "core/JString.h"
#include "front/BasePopup.h"

class GameData;

// Base of the list shops (item shop, coin shop): a panel with an icon, a title, four offers with
// their buy buttons, a close button and the rewarded-video button with its daily count. A tap on
// an offer opens the confirmation; "yes" runs the money check and the goods' cap check, then
// buyItem. Too little gold offers the coin shop as a child, whose money events go on to this
// shop's owner. Nodes belong to the scene graph. Frame thread only.
class ShopBasePopup : public BasePopup {
  public:
    static constexpr int CNT_OFFER = 4;
    static constexpr int GROUP_OFFER = 0x100;
    static int sSelItemID;  // the offer last touched, shared by the list shops

    ShopBasePopup();
    ~ShopBasePopup() override;

    static void setGameData(GameData* data);
    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    void openPopup(PopupOwner* owner) override;
    bool doAction() override;
    void keyBackClicked() override;
    bool onTouchEvent(TOUCH_DATA& touch) override;
    eng::Node* callbackTouchDown(eng::Node* node, int group, int multiCount, float rateX,
                                 float rateY) override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;
    void callbackPopup(int kind, int event, int value, int extra1, int extra2) override;
    void setVideoAD() override;

    void tryBuyItem(int index);
    bool chkBuyItem(int index);
    virtual const char* getItemName(int index) const = 0;
    virtual int getItemCnt(int index) const = 0;
    virtual int getItemPriceType(int index) const = 0;
    virtual int getItemPrice(int index) const = 0;

    eng::Node* getCloseButton() const { return mSpriteClose; }
    eng::Node* getOffer(int i) const { return i >= 0 && i < CNT_OFFER ? mSpriteItems[i] : nullptr; }
    eng::Node* getBuyButton(int i) const { return i >= 0 && i < CNT_OFFER ? mSpriteBuyBtns[i] : nullptr; }
    eng::Node* getVideoButton() const { return mSpriteVideo; }
    eng::Node* getVideoText() const { return mSpriteVideoTxt; }

  protected:
    virtual void createSpriteIcon() = 0;
    virtual void createSpriteTitle() = 0;
    virtual void createList();
    virtual void createSpriteItem(float x, int index) = 0;
    virtual void createSpriteBuyBtn(float x, int index) = 0;
    // The goods' cap check; true when the goods fit.
    virtual bool chkGoods(int index) = 0;
    virtual void buyItem(int index) = 0;
    virtual void actionPopup() {}
    GameData* data() const;

    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteIcon = nullptr;
    eng::Node* mSpriteTitle = nullptr;
    eng::Node* mSpriteItems[CNT_OFFER] = {};
    eng::Node* mSpriteBuyBtns[CNT_OFFER] = {};
    eng::Node* mSpriteVideo = nullptr;
    eng::Node* mSpriteVideoTxt = nullptr;
    bool mPendingBuy = false;
    JString mText;
};
