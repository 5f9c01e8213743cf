#pragma once
// The round's view of the course, the aim guide and the actors, which live in their own files.
// While the actors are not linked in, the round takes their absent path (no golfer or caddie
// nodes; the swing is timed as its animation would be).

#include "field/BallDirectGuide.h"
#include "field/Field.h"
#include "field/FieldCemetery.h"
#include "field/FieldCity.h"
#include "field/FieldForest.h"
#include "field/FieldIce.h"
#include "field/FieldThemePark.h"

#define GOLF_HAS_FIELD 1
#define GOLF_HAS_ACTORS 0

#if GOLF_HAS_ACTORS
#include "field/Caddie.h"
#include "field/Golfer.h"
#endif
