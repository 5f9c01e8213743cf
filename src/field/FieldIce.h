#pragma once
// Course 4: the ice kingdom. A still castle far and a near strip; eleven cup covers.

#include "field/Field.h"

class FieldIce : public Field {
  public:
    static const FIELD_THEME_ THEME;
    static const char* const SHEETS[6];

    FieldIce();

    eng::Node* createFarBG(eng::Node* node) override;
    eng::Node* createBG(eng::Node* node) override;
    const char* const* getHoleCupCoverRsrcs(int& count) override;
};
