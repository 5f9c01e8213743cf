#pragma once
// "b2dshape/shapes_object.plist": the bodies of the field objects. Reacting parts have category
// 0x8000, passive parts 0x4000; masks are set by the game at run time, so the file says 0xFFFF.
#include "PlistNode.h"

namespace assetgen {

PlistNode objectShapes();

}  // namespace assetgen
