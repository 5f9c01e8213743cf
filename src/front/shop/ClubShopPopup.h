#pragma once

#include "front/shop/CharBasePopup.h"

// The club shop (kind 14): five clubs and the "next" card; buys a club at durability 100 and
// repairs an owned club at durability 1..79 for its price per missing point. Club 0 is unlimited
// and shows neither gauge nor repair button.
class ClubShopPopup : public CharBasePopup {
  public:
    static constexpr int KIND = 14;
    static constexpr int REPAIR_BELOW = 80;
    static constexpr float REPAIR_SPEED = 100.f;  // gauge points per second

    ClubShopPopup();
    using CharBasePopup::openPopup;
    // With `openRepair` the repair confirmation of the equipped club opens at once when it can be
    // repaired.
    void openPopup(PopupOwner* owner, bool openRepair);
    static int getClubPrice(int id);
    // Total price of repairing club `id` to 100 now; 0 when it needs none.
    long long getRepairPrice(int id) const;
    // The gauge's shown durability while repairing, else -1.
    float getRepairGauge() const { return mBusy != 0 ? mGauge : -1.f; }

  protected:
    int getShop() const override;
    int getEntryCount() const override;
    int getLogKind() const override { return 6; }
    const char* getBuyAction() const override { return "club"; }
    const char* getItemName(int id) const override;
    bool isOwned(int id) const override;
    bool isSelected(int id) const override;
    void selectItem(int id) override;
    void giveItem(int id) override;
    void createCardPicture(Card& card, int id) override;
    bool hasSecond(int id) const override;
    long long getSecondPrice(int id) const override { return getRepairPrice(id); }
    void openSecond(int id) override;
    void startSecond(int id) override;
    bool actSecond() override;
    void refreshCard(int id) override;
    void refreshGauge(int id);  // the durability bar alone, as the repair fills it

  private:
    int durability(int id) const;
    float mGauge = 0.f;
};
