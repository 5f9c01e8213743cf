#pragma once
// Course 0: the forest. Cup greens always take the cup; the near layer holds 10 drifting clouds
// followed by a strip of nine kinds of tiles.

#include "field/Field.h"

class FieldForest : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[6];

    FieldForest();

    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    void initFieldHole(HOLE_INFO_& info, float factor) override;
    void actionField(float holeLength, float factor) override;
    // Clouds drift right at 5 pixels per second and come back from the left past `extent`.

  protected:
    int randomCupGreen() override;
};
