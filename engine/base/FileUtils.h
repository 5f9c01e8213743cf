#pragma once
// Asset lookup and whole-file reads. Relative names are looked up in the search paths in order;
// absolute paths are used as they are. The writable directory is a setting (tests use a temporary
// one); it is searched last, after the asset paths. With no search paths at all, relative names
// are also tried against the working directory (tools). Frame thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
  public:
    static FileUtils* getInstance();
    // Restores the empty state (no search paths, writable path "").
    static void destroyInstance();

    // Directories; a trailing '/' is added when missing.
    void addSearchPath(const std::string& dir, bool front = false);
    void setSearchPaths(const std::vector<std::string>& dirs);
    const std::vector<std::string>& getSearchPaths() const { return mSearchPaths; }

    // Full path of an existing file, or "" when it is found nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole file; empty on failure (missing, unreadable, directory) or for an empty file.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // Same, telling failure (false) apart from an empty file (true, out empty).
    bool getDataFromFile(const std::string& name, std::vector<uint8_t>& out) const;
    std::string getStringFromFile(const std::string& name) const;

    void setWritablePath(const std::string& dir);
    // Ends with '/' when set; "" when never set.
    const std::string& getWritablePath() const { return mWritablePath; }

  private:
    FileUtils() = default;
    std::vector<std::string> mSearchPaths;
    std::string mWritablePath;
};

}  // namespace eng
