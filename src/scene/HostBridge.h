#pragma once

#include "scene/HostCall.h"

// Receiver of outgoing host calls. The JNI form calls the Java class's static method (a method
// that cannot be found is skipped); the desktop form performs the service in-process. Results
// never return here: they come back through the native entries (NativeEntries.h).
// Everything runs on the frame thread.
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    virtual void callHost(const HostCall& call) = 0;

    // The process-wide bridge (borrowed; null drops every call).
    static void setInstance(HostBridge* bridge);
    static HostBridge* getInstance();
};
