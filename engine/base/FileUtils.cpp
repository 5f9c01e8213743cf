/*
 * Turns asset names into paths of regular files and reads those files whole. Directories get their
 * trailing slash when stored, so a lookup only has to join strings. Reads resolve their name
 * through fullPathForFilename, which keeps the search order in one place.
 */
#include "engine/base/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace eng {

namespace {
FileUtils* sInstance = nullptr;

std::string withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}

// Directories are kept absolute: a path found through a relative one would otherwise be searched
// again under it ("assets/assets/x.png") when a loader passes it back in.
std::string absoluteDir(const std::string& dir) {
    // Absolute input only gains a slash and is not normalised, so "/a/../b" and "/b" count as
    // different directories. With working directory /w, "x/../assets" becomes "/w/assets/".
    if (dir.empty() || dir[0] == '/') return withSlash(dir);
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(dir, ec);
    if (ec) return withSlash(dir);
    return withSlash(p.lexically_normal().string());
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!sInstance) sInstance = new FileUtils();
    return sInstance;
}

void FileUtils::destroyInstance() {
    // Pointers obtained earlier from getInstance dangle after this; the next getInstance builds a
    // new object.
    delete sInstance;
    sInstance = nullptr;
}

void FileUtils::addSearchPath(const std::string& dir, bool front) {
    std::string d = absoluteDir(dir);
    if (d.empty()) return;
    for (const std::string& p : mSearchPaths) {
        // A directory already listed keeps its place, even when front is requested.
        if (p == d) return;
    }
    if (front) {
        mSearchPaths.insert(mSearchPaths.begin(), d);
    } else {
        mSearchPaths.push_back(d);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    mSearchPaths.clear();
    for (const std::string& d : dirs) addSearchPath(d);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    for (const std::string& dir : mSearchPaths) {
        std::string path = dir + name;
        // The first match wins, so a file in an earlier directory hides one of the same name in a
        // later one.
        if (isRegularFile(path)) return path;
    }
    // Without this test an empty prefix would look in the working directory even when search paths
    // are set.
    if (!mWritablePath.empty()) {
        std::string path = mWritablePath + name;
        if (isRegularFile(path)) return path;
    }
    // Relative to the working directory as a last resort (tools run from the build tree).
    if (mSearchPaths.empty() && isRegularFile(name)) return name;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::getDataFromFile(const std::string& name, std::vector<uint8_t>& out) const {
    out.clear();
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bool ok = true;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        // A size of 0 skips both branches and returns true with out empty; a negative size means
        // ftell failed.
        if (size > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            out.resize(static_cast<size_t>(size));
            size_t got = std::fread(out.data(), 1, out.size(), f);
            // A short read is thrown away whole, so callers never receive part of a file.
            if (got != out.size()) {
                out.clear();
                ok = false;
            }
        } else if (size < 0) {
            ok = false;
        }
    } else {
        ok = false;
    }
    std::fclose(f);
    return ok;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> out;
    getDataFromFile(name, out);
    return out;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<uint8_t> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

void FileUtils::setWritablePath(const std::string& dir) {
    mWritablePath = absoluteDir(dir);
}

}  // namespace eng
