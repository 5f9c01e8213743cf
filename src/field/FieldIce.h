#pragma once
// Course 4: the ice kingdom. A still castle far and a near strip; eleven cup covers.

#include "field/Field.h"

class FieldIce : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[6];

    FieldIce();

    void createSpriteFrames() override;
    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    eng::Sprite* createFieldGround(eng::Node* node, int holeIndex, HOLE_INFO_& info, float length,
                                   int mode) override;
    void initFieldHole(HOLE_INFO_& info, float factor) override;
    void clearSprites() override;
    void actionField(float holeLength, float factor) override;
    const char* const* getHoleCupCoverRsrcs(int& count) override;

    eng::Node* nearStrip = nullptr;  // borrowed: the near tile strip

  protected:
    bool createFieldGroundSprite(eng::Node* node, int slot, int code, HOLE_INFO_& info, float& cursor,
                                 bool allowCup) override;
    void setCupAnchor(eng::Sprite* cup) override;
};
