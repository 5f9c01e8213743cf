#pragma once

#include "front/shop/CharBasePopup.h"

// The ball shop (kind 15): five balls and the "next" card; a purchase adds 10 balls and equips
// them. The card shows the count held.
class BallShopPopup : public CharBasePopup {
  public:
    static constexpr int KIND = 15;

    BallShopPopup();
    static int getBallPrice(int id);

  protected:
    int getShop() const override;
    int getEntryCount() const override;
    int getLogKind() const override { return 7; }
    const char* getBuyAction() const override { return "ball"; }
    const char* getItemName(int id) const override;
    bool isOwned(int id) const override;
    bool isSelected(int id) const override;
    void selectItem(int id) override;
    void giveItem(int id) override;
    void createCardPicture(Card& card, int id) override;
    int getBuyCount() const override;
    void refreshCard(int id) override;
};
