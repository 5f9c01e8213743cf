#pragma once
// The old place of scene/HostCall.h, kept for the host programs and the tests.
#include "scene/HostCall.h"
