#include "field/objects/FieldObject_boss2.h"

// Everything but the animation names and the shadow offset is FieldObject_boss's.
