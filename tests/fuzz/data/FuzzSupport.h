#pragma once
// Shared set-up of the data fuzz targets: a private writable directory (so that a rejected
// game.sav never touches a real file) and a fixed clock.

#include <stdlib.h>

#include <string>

#include "core/GameUtil.h"
#include "core/StdFileAccess.h"

inline void fuzzSetUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    char pattern[] = "/tmp/golf_fuzz_data_XXXXXX";
    const char* dir = mkdtemp(pattern);
    StdFileAccess::shared().setWritablePath(dir ? dir : "/tmp");
    GameUtil::setClock([] { return 1800014400LL * 1000000LL; });
}
