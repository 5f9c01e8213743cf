/*
 * Reads whole files through C stdio and POSIX stat, and keeps a writable directory and a resource
 * root. Both directories pass through withSlash when set, so a path is built by plain
 * concatenation. isFileExist and getFileData use the path as given and add neither directory.
 */
#include "core/StdFileAccess.h"

#include <sys/stat.h>

#include <cstdio>
#include <utility>

namespace {

std::string withSlash(std::string dir) {
    // Adding a slash to an empty name would give "/", the file system's root.
    if (dir.empty()) return "./";
    if (dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

StdFileAccess::StdFileAccess(std::string writableDir, std::string resourceRoot)
    : mWritable(withSlash(std::move(writableDir))), mResources(withSlash(std::move(resourceRoot))) {}

void StdFileAccess::setWritablePath(const std::string& dir) {
    mWritable = withSlash(dir);
}

void StdFileAccess::setResourceRoot(const std::string& dir) {
    mResources = withSlash(dir);
}

std::string StdFileAccess::fullPathForResource(const std::string& name) const {
    if (!name.empty() && name.front() == '/') return name;
    return mResources + name;
}

bool StdFileAccess::isFileExist(const std::string& path) const {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool StdFileAccess::getFileData(const std::string& path, std::vector<char>& out) const {
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    struct stat st;
    // Checked on the open file, because fopen can succeed on a directory.
    if (::fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return false;
    }
    char chunk[8192];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
    // fread returns 0 both at the end and on an error; a partial read is discarded.
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

StdFileAccess& StdFileAccess::shared() {
    static StdFileAccess instance;
    return instance;
}
