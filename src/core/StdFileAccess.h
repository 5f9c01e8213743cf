#pragma once

#include <string>

#include "core/FileAccess.h"

// FileAccess on the C++ standard library, with settable directories. The default writable
// directory and resource root are the current directory.
class StdFileAccess : public FileAccess {
  public:
    StdFileAccess() = default;
    StdFileAccess(std::string writableDir, std::string resourceRoot);

    // A missing trailing '/' is added.
    void setWritablePath(const std::string& dir);
    void setResourceRoot(const std::string& dir);

    std::string getWritablePath() const override { return mWritable; }
    std::string fullPathForResource(const std::string& name) const override;
    bool isFileExist(const std::string& path) const override;
    bool getFileData(const std::string& path, std::vector<char>& out) const override;

    // The instance used while nothing else is installed.
    static StdFileAccess& shared();

  private:
    std::string mWritable = "./";
    std::string mResources = "./";
};
