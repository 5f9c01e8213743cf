/*
 * Wraps single POSIX file calls, each giving 0 or the errno of its failure. get returns the
 * installed object, or the shared StdFileAccess when there is none.
 */
#include "core/FileAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/StdFileAccess.h"

namespace {
FileAccess* sInstalled = nullptr;
}

FileAccess* FileAccess::get() {
    return sInstalled ? sInstalled : &StdFileAccess::shared();
}

void FileAccess::install(FileAccess* access) {
    // The pointer is only stored, never deleted here; null brings the default back.
    sInstalled = access;
}

int FileAccess::openForWrite(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return fd < 0 ? errno : 0;
}

int FileAccess::writeSome(int fd, const char* data, size_t len, size_t& written) {
    written = 0;
    for (;;) {
        // One write may take fewer bytes than len, so the caller goes on from written. Only an
        // interrupted call is repeated.
        const ssize_t n = ::write(fd, data, len);
        if (n >= 0) {
            written = static_cast<size_t>(n);
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

int FileAccess::syncFile(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int FileAccess::closeFile(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

int FileAccess::renameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileAccess::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int FileAccess::syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is saved before close can change it.
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}
