#pragma once

#include "front/shop/CharBasePopup.h"
#include "front/shop/GolferTraining.h"

// The golfer shop (kind 11): thirteen golfers, bought when the player's level reaches their
// restriction level, and trained: base price x 2 ^ trainings done, a 1.5 s swing, then a gain of
// 1-4 to power, spin and accuracy. The price shown is the one checked and the one taken.
class GolferPopup : public CharBasePopup {
  public:
    static constexpr int KIND = 11;
    static constexpr float TRAINING_SWING = GolferTraining::SWING;
    static constexpr float TRAINING_EFFECT = GolferTraining::EFFECT;

    GolferPopup();
    // Training price of golfer `id` now.
    long long getTrainingPrice(int id) const;
    // The same for the profile `data` (0 when null); the mission popup's training asks it too.
    static long long getTrainingPrice(GameData* data, int id);
    // Gain of a draw of getRandomPercent: 4 up to 10, 3 up to 30, 2 up to 60, else 1.
    static int getTrainingGain(int percent);
    eng::Node* getMarker(int id) const { return id >= 0 && id < MAX_CARDS ? mCards[id].marker : nullptr; }

  protected:
    int getShop() const override;
    int getEntryCount() const override;
    int getLogKind() const override { return 4; }
    const char* getBuyAction() const override { return "character"; }
    const char* getItemName(int id) const override;
    bool isOwned(int id) const override;
    bool isSelected(int id) const override;
    void selectItem(int id) override;
    void giveItem(int id) override;
    void createCardPicture(Card& card, int id) override;
    bool hasSecond(int id) const override;
    long long getSecondPrice(int id) const override { return getTrainingPrice(id); }
    void openSecond(int id) override;
    void startSecond(int id) override;
    bool actSecond() override;
    bool isRestricted(int id) const override;
    void refreshCard(int id) override;

  private:
    GolferTraining mTraining;  // the gain is shown over the card
};
