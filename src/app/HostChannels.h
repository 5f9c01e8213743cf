#pragma once
// The old place of scene/HostChannels.h, kept for the host programs and the tests.
#include "scene/HostChannels.h"
