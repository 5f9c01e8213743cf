#pragma once

#include <string>
#include <vector>

#include "scene/HostBridge.h"

// A HostBridge that keeps every host call in order, for assertions.
class RecordingHost : public HostBridge {
  public:
    void callHost(const HostCall& call) override { mCalls.push_back(call); }

    const std::vector<HostCall>& calls() const { return mCalls; }
    void clear() { mCalls.clear(); }
    // Calls of `method`.
    int count(const std::string& method) const;
    // The last call of `method`, or null.
    const HostCall* last(const std::string& method) const;
    // Every call as HostCall::describe() gives it, in order.
    std::vector<std::string> described() const;

  private:
    std::vector<HostCall> mCalls;
};
