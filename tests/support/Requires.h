#pragma once
// What scripts/deps.sh installs (GL, fonts, a virtual display) and what the build generates must
// be there when ./test runs: with GOLF_REQUIRE_ALL set (./test sets it) a missing piece fails the
// test; a developer's own partial build skips it with the reason.
#include <gtest/gtest.h>

#include <cstdlib>

#define GOLF_REQUIRE(condition, what)                                    \
    do {                                                                 \
        if (!(condition)) {                                              \
            if (std::getenv("GOLF_REQUIRE_ALL") != nullptr) FAIL() << what; \
            GTEST_SKIP() << what;                                        \
        }                                                                \
    } while (false)
