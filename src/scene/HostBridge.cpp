/*
 * Holds the process-wide bridge pointer, null until setInstance is called; replacing it does not
 * delete the previous bridge.
 */
#include "scene/HostBridge.h"

namespace {
HostBridge* sBridge = nullptr;
}

void HostBridge::setInstance(HostBridge* bridge) {
    sBridge = bridge;
}

HostBridge* HostBridge::getInstance() {
    return sBridge;
}
