#include "field/objects/FieldObject_football.h"

// The standing figure's placing, reactions and states are FieldObject's own.
