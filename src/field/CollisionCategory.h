#pragma once
// The collision categories the shape files and the round give their fixtures (Box2D filter bits):
// ground kinds, the ball and the field objects.
#include <cstdint>

enum CollisionCategory : uint16_t {
    CATEGORY_BALL = 1,
    CATEGORY_FAIRWAY = 2,
    CATEGORY_ROUGH = 4,
    CATEGORY_BUNKER = 8,
    CATEGORY_GREEN = 16,
    CATEGORY_WATER = 32,  // hazard, sensor or solid
    CATEGORY_CUP_FLOOR = 64,
    CATEGORY_FAIRWAY_THIN = 128,      // counts as fairway; the probes of kinds 0 and 1 pass through it
    CATEGORY_CUP_ZONE = 256,          // sensor: the ball is over the cup
    CATEGORY_OBJECT = 0x4000,         // a field object, passive
    CATEGORY_OBJECT_MOVING = 0x8000,  // a field object that reacts to the ball
    // Ground kinds below the objects: every category up to here is ground.
    CATEGORY_GROUND_LAST = 0x3FFF,
    // What the ball and the moving objects collide with.
    CATEGORY_SOLID_GROUND =
        CATEGORY_FAIRWAY | CATEGORY_ROUGH | CATEGORY_BUNKER | CATEGORY_GREEN | CATEGORY_CUP_FLOOR,
};
