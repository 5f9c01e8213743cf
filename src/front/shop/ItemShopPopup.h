#pragma once

#include "front/shop/ShopBasePopup.h"

// The item shop (kind 13): four pages of four offers, page 0 tickets and pages 1-3 the three
// consumables, all paid in coins. The owner hears 0x10000 with value 0x8000 (tickets) or 2 and the
// consumable's index, and the count; the shop closes after a purchase.
class ItemShopPopup : public ShopBasePopup {
  public:
    static constexpr int KIND = 13;
    static constexpr int CNT_PAGE = 4;

    ItemShopPopup();
    // The last page shown (tickets at first).
    void openPopup(PopupOwner* owner) override;
    // A page above 3 opens nothing.
    void openPopup(PopupOwner* owner, int page);
    void setItems();
    int getPage() const { return mPage; }

    const char* getItemName(int index) const override;
    int getItemCnt(int index) const override;
    int getItemPriceType(int index) const override;
    int getItemPrice(int index) const override;
    eng::Node* getBadge(int i) const { return i >= 0 && i < CNT_OFFER ? mSpriteBadges[i] : nullptr; }
    eng::Node* getPriceText(int i) const { return i >= 0 && i < CNT_OFFER ? mSpritePrices[i] : nullptr; }

  protected:
    void createSpriteIcon() override;
    void createSpriteTitle() override;
    void createSpriteItem(float x, int index) override;
    void createSpriteBuyBtn(float x, int index) override;
    bool chkGoods(int index) override;
    void buyItem(int index) override;

  private:
    int mPage = -1;
    eng::Node* mSpritePrices[CNT_OFFER] = {};
    eng::Node* mSpriteBadges[CNT_OFFER] = {};
};
