#pragma once

#include "front/BasePopup.h"
#include "sprite/SpriteAnimater.h"

class GameData;

// The attendance card (kind 19): the current week's seven rewards with a stamp on every day up to
// today; today's stamp lands with a zoom, and the popup closes only after it has. Opened once a
// run (chkOpen). Nodes belong to the scene graph. Frame thread only.
class AttendancePopup : public BasePopup {
  public:
    static constexpr int KIND = 19;
    static constexpr int CNT_DAY = 7;
    static constexpr int CNT_WEEK = 4;
    // The stamp's zoom runs as the animater's tagged action; the card waits for it to end.
    static constexpr int TAG_STAMP = SpriteAnimater::TAG_ACTION;

    AttendancePopup();
    static bool chkOpen() { return !sOpened; }
    static void setOpenChk(bool opened) { sOpened = opened; }

    void createSprites(eng::Node* parent) override;
    void clearSprites() override;
    using BasePopup::openPopup;
    // `index`: today's attendance reward, 0-27 (week = index / 7, day = index % 7).
    void openPopup(PopupOwner* owner, int index);
    bool doAction() override;
    void closePopup() override;
    void keyBackClicked() override;
    eng::Node* callbackTouchUp(eng::Node* node, int group, int multiCount, float rateX, float rateY) override;

    int getWeek() const { return mWeek; }
    int getToday() const { return mToday; }
    eng::Node* getStamp(int day) const { return day >= 0 && day < CNT_DAY ? mSpriteStamps[day] : nullptr; }
    eng::Node* getTitle() const { return mSpriteTitle; }
    eng::Node* getCell(int day) const { return day >= 0 && day < CNT_DAY ? mSpriteCells[day] : nullptr; }
    eng::Node* getCloseButton() const { return mSpriteClose; }
    // Today's stamp has landed.
    bool isStamped() const;

  private:
    static bool sOpened;
    int mWeek = 0;
    int mToday = 0;
    eng::Node* mSpriteClose = nullptr;
    eng::Node* mSpriteTitle = nullptr;
    eng::Node* mSpriteCells[CNT_DAY] = {};
    eng::Node* mSpriteStamps[CNT_DAY] = {};
};
