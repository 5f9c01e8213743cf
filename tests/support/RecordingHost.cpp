/*
 * Answers questions about the recorded calls by scanning them in full or from the end.
 */
#include "support/RecordingHost.h"

int RecordingHost::count(const std::string& method) const {
    int n = 0;
    for (const HostCall& c : mCalls)
        if (c.method == method) ++n;
    return n;
}

// The result points into mCalls, so a later callHost() or clear() can invalidate it.
const HostCall* RecordingHost::last(const std::string& method) const {
    for (auto it = mCalls.rbegin(); it != mCalls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

std::vector<std::string> RecordingHost::described() const {
    std::vector<std::string> out;
    for (const HostCall& c : mCalls) out.push_back(c.describe());
    return out;
}
