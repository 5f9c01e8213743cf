/*
 * Formats log lines and counts failed asserts, handing each to a replaceable callback or a
 * default.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
AssertHook& hook() {
    static AssertHook h;
    return h;
}
int sAsserts = 0;
}  // namespace

void Log::print(const char* fmt, ...) {
    char line[1024];
    va_list args;
    va_start(args, fmt);
    // Output is cut to 1023 characters plus the terminator.
    vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    if (sink()) {
        sink()(line);
    } else {
        std::fprintf(stderr, "[eng] %s\n", line);
    }
}

void Log::setSink(LogSink s) {
    sink() = std::move(s);
}

void Log::setAssertHook(AssertHook h) {
    hook() = std::move(h);
}

void Log::reportAssert(const char* cond, const char* msg, const char* file, int line) {
    // Counted before the hook runs, so a hook that throws does not lose the count.
    ++sAsserts;
    if (hook()) {
        hook()(cond, msg, file, line);
    } else {
        // Goes through print, so an installed sink receives it too.
        print("assert failed: %s (%s) at %s:%d", msg ? msg : "", cond, file, line);
    }
}

int Log::getAssertCount() {
    return sAsserts;
}

}  // namespace eng
