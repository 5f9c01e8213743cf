#pragma once
// The old place of scene/HostBridge.h, kept for the host programs and the tests.
#include "scene/HostBridge.h"
