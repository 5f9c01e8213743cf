#include "field/objects/FieldObject_polar.h"

// The standing figure's placing, reactions and states are FieldObject's own.
