#pragma once
// Logging and the assert hook. ENG_ASSERT reports a broken contract through the hook (tests turn it
// into a failure); the code after it still does the safe thing, so release builds keep running.
#include <functional>

namespace eng {

using LogSink = std::function<void(const char* line)>;
// Receives (condition text, message, file, line).
using AssertHook = std::function<void(const char* cond, const char* msg, const char* file, int line)>;

class Log {
  public:
    // printf-style; one line, newline added. Goes to the sink (stderr when none).
    static void print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // Replaces the sink; an empty function restores stderr.
    static void setSink(LogSink sink);
    // Replaces the assert hook; an empty function restores the default (log only).
    static void setAssertHook(AssertHook hook);
    static void reportAssert(const char* cond, const char* msg, const char* file, int line);
    // Number of asserts reported since start.
    static int getAssertCount();
};

}  // namespace eng

#define ENG_LOG(...) ::eng::Log::print(__VA_ARGS__)
#define ENG_ASSERT(cond, msg)                                                    \
    do {                                                                         \
        if (!(cond)) ::eng::Log::reportAssert(#cond, (msg), __FILE__, __LINE__); \
    } while (0)
