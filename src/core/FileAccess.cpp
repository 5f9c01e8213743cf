/*
 * Hands out the installed file access, or the standard-library one when none is installed.
 */
#include "core/FileAccess.h"

#include "core/StdFileAccess.h"

namespace {
FileAccess* sInstalled = nullptr;
}

FileAccess* FileAccess::get() {
    return sInstalled ? sInstalled : &StdFileAccess::shared();
}

void FileAccess::install(FileAccess* access) {
    sInstalled = access;
}
