#pragma once
// Course 3: the city. Sky, four drifting clouds and buildings far; a near strip of buildings.

#include "field/Field.h"

class FieldCity : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[5];

    FieldCity();

    void createSpriteFrames() override;
    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    eng::Sprite* createFieldGround(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length,
                                   int mode) override;
    void initFieldHole(HOLE_INFO_& info, float factor) override;
    void clearSprites() override;
    void actionField(float holeLength, float factor) override;
    // Far clouds drift right at 5 pixels per second and come back from minus their width once
    // past the camera width.

    eng::Node* nearStrip = nullptr;  // borrowed: the near tile strip

  protected:
    bool createFieldGroundSprite(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor,
                                 bool allowCup) override;
    void setCupAnchor(eng::Sprite* cup) override;
};
