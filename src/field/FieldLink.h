#pragma once
// What the round's files need of the course, the aim guide and the actors.

#include "field/BallDirectGuide.h"
#include "field/Field.h"
#include "field/FieldCemetery.h"
#include "field/FieldCity.h"
#include "field/FieldForest.h"
#include "field/FieldIce.h"
#include "field/FieldThemePark.h"

#include "field/Caddie.h"
#include "field/Golfer.h"
