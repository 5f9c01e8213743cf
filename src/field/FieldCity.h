#pragma once
// Course 3: the city. Sky, four drifting clouds and buildings far; a near strip of buildings.

#include "field/Field.h"

class FieldCity : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[5];

    FieldCity();

    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    void actionField(float holeLength, float factor) override;
    // Far clouds drift right at 5 pixels per second and come back from minus their width once
    // past the camera width.
};
