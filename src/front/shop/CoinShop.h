#pragma once

#include "front/shop/ShopBasePopup.h"

// The coin shop (kind 10): four offers of coins paid in dia. The owner hears 8192 (dia paid) and
// 0x4000 (coins added); the shop closes after a purchase.
class CoinShop : public ShopBasePopup {
  public:
    static constexpr int KIND = 10;

    CoinShop();
    const char* getItemName(int index) const override;
    int getItemCnt(int index) const override;
    int getItemPriceType(int index) const override;
    int getItemPrice(int index) const override;

  protected:
    void createSpriteIcon() override;
    void createSpriteTitle() override;
    void createSpriteItem(float x, int index) override;
    void createSpriteBuyBtn(float x, int index) override;
    bool chkGoods(int index) override;
    void buyItem(int index) override;
};
