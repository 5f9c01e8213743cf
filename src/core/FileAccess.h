#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the foundation needs of the platform's file utilities: the writable directory, the full
// path of a packaged resource, existence, and whole-file reads. The application installs an
// implementation over the engine's file utilities; until then (and in tests) a StdFileAccess on
// the C++ library is used. The steps of writing a file are POSIX calls by default; each is its
// own hook so that a test can fail a save at any step.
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

    // ---- writing, step by step: each returns 0 or the errno of the failure ----

    // Creates or truncates `path` for writing; `fd` is set on success.
    virtual int openForWrite(const std::string& path, int& fd);
    // One write(2): `written` (0..len) is how many bytes went out.
    virtual int writeSome(int fd, const char* data, size_t len, size_t& written);
    virtual int syncFile(int fd);
    virtual int closeFile(int fd);
    // Replaces `to` with `from` in one step.
    virtual int renameFile(const std::string& from, const std::string& to);
    virtual int removeFile(const std::string& path);
    // Makes the names of the directory `dir` (ending in '/') durable.
    virtual int syncDirectory(const std::string& dir);

    // The installed implementation; never null.
    static FileAccess* get();
    // Installs `access` (borrowed: it must outlive its use); null restores the default.
    static void install(FileAccess* access);
};
