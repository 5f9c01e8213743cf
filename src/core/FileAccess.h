#pragma once

#include <string>
#include <vector>

// What the foundation needs of the platform's file utilities: the writable directory, the full
// path of a packaged resource, existence, and whole-file reads. The application installs an
// implementation over the engine's file utilities; until then (and in tests) a StdFileAccess on
// the C++ library is used. Writes and deletes are plain POSIX calls in IOUtilBinary.
class FileAccess {
  public:
    virtual ~FileAccess() = default;

    // The writable directory, ending in '/'.
    virtual std::string getWritablePath() const = 0;
    // Full path of a packaged resource named `name` (e.g. "fonts/font0.fnt").
    virtual std::string fullPathForResource(const std::string& name) const = 0;
    virtual bool isFileExist(const std::string& path) const = 0;
    // Reads the whole file ("rb") into `out`; false (and `out` empty) when it cannot be read.
    // An empty file is true with an empty `out`.
    virtual bool getFileData(const std::string& path, std::vector<char>& out) const = 0;

    // The installed implementation; never null.
    static FileAccess* get();
    // Installs `access` (borrowed: it must outlive its use); null restores the default.
    static void install(FileAccess* access);
};
