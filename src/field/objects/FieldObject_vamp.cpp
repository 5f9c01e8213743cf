#include "field/objects/FieldObject_vamp.h"

// The standing figure's placing, reactions and states are FieldObject's own.
