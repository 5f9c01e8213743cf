#pragma once
// The old place of data/GameBaseData.h, kept for the host programs and the tests.
#include "data/GameBaseData.h"
