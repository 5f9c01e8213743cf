#pragma once
// Course 2: the theme park. A turning ferris wheel with counter-turning gondolas and a bush with
// bursts far; castles and flower beds with animated rides near.

#include "field/Field.h"

class FieldThemePark : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[7];
    static constexpr int CNT_GONDOLA = 8;

    FieldThemePark();

    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    void initFieldHole(HOLE_INFO_& info, float factor) override;
    void clearSprites() override;
    // Every 100th frame a burst on the bush.
    void actionField(float holeLength, float factor) override;

    // Borrowed nodes of the theme.
    eng::Sprite* skySprite = nullptr;
    eng::Sprite* bushSprite = nullptr;
    eng::Node* castleStrip = nullptr;
    eng::Node* flowerStrip = nullptr;
    eng::Sprite* ferrisWheel = nullptr;
    eng::Sprite* ferrisLight = nullptr;
    eng::Sprite* gondolas[CNT_GONDOLA] = {};

  protected:
    // 1 or 7; 1-6 in mode 4.
    int randomFiller(int mode) override;

  private:
    int mFrameCount = 0;
};
