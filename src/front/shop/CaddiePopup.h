/*
 * Declares the caddie version of the card shop: the base class draws, scrolls, confirms and takes
 * payment, and these overrides tell it what is sold, what is owned or selected, and how to hand it
 * over.
 */
#pragma once

#include "front/shop/CharBasePopup.h"

// The caddie shop (kind 12): four caddies, bought and selected.
class CaddiePopup : public CharBasePopup {
  public:
    static constexpr int KIND = 12;

    CaddiePopup();
    static int getCaddiePrice(int id);

  protected:
    int getShop() const override;
    int getEntryCount() const override;
    int getLogKind() const override { return 5; }
    const char* getBuyAction() const override { return "caddie"; }
    const char* getItemName(int id) const override;
    bool isOwned(int id) const override;
    bool isSelected(int id) const override;
    void selectItem(int id) override;
    void giveItem(int id) override;
    void createCardPicture(Card& card, int id) override;
};
