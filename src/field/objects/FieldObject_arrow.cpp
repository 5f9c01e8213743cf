#include "field/objects/FieldObject_arrow.h"

// The arrow only stands where it was placed; its body bounces the ball like any obstacle.
