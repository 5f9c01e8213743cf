#pragma once
// Course 1: the cemetery. Far mountains, moon and three drifting clouds; a near strip of graves.

#include "field/Field.h"

class FieldCemetery : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[5];

    FieldCemetery();

    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    void actionField(float holeLength, float factor) override;
    // Far clouds drift right at 5 pixels per second and come back from minus their width once
    // past the camera width.
};
