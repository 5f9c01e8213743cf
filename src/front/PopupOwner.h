#pragma once
// The old place of scene/PopupOwner.h, kept for the popups' includers and the tests.
#include "scene/PopupOwner.h"
