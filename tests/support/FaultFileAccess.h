#pragma once
// A FileAccess over the real file system that can fail one step of a file write, as a full disk,
// a failing flash chip or a refused rename would, and can report every step before it runs.
// Header only: the core, data and reliability tests use it without the game harness.

#include <cerrno>
#include <functional>
#include <string>

#include "core/StdFileAccess.h"

class FaultFileAccess : public StdFileAccess {
  public:
    enum Step : int {
        STEP_NONE = 0,
        STEP_OPEN,
        STEP_WRITE,        // the write fails at once
        STEP_SHORT_WRITE,  // half of the bytes go out, then the write fails
        STEP_SYNC,
        STEP_CLOSE,
        STEP_RENAME_OLD,  // the rename of the old file to its backup
        STEP_RENAME_NEW,  // the rename of the temporary file to the name
        STEP_SYNC_DIR,
    };

    // Fails `step` (every time it comes) with `error`; STEP_NONE fails nothing.
    void fail(Step step, int error) {
        mStep = step;
        mError = error;
        mWrites = 0;
    }
    // Called before every write step with its name ("open", "write", "sync", "close",
    // "rename", "remove", "syncdir").
    std::function<void(const char*)> before;

    using StdFileAccess::StdFileAccess;

    int openForWrite(const std::string& path, int& fd) override {
        note("open");
        if (mStep == STEP_OPEN) return fd = -1, mError;
        return FileAccess::openForWrite(path, fd);
    }
    int writeSome(int fd, const char* data, size_t len, size_t& written) override {
        note("write");
        written = 0;
        if (mStep == STEP_WRITE) return mError;
        if (mStep == STEP_SHORT_WRITE) {
            if (mWrites++ > 0 || len < 2) return mError;
            return FileAccess::writeSome(fd, data, len / 2, written);
        }
        return FileAccess::writeSome(fd, data, len, written);
    }
    int syncFile(int fd) override {
        note("sync");
        return mStep == STEP_SYNC ? mError : FileAccess::syncFile(fd);
    }
    int closeFile(int fd) override {
        note("close");
        const int result = FileAccess::closeFile(fd);  // the descriptor is released either way
        return mStep == STEP_CLOSE ? mError : result;
    }
    int renameFile(const std::string& from, const std::string& to) override {
        note("rename");
        const bool toBackup = to.size() > 4 && to.compare(to.size() - 4, 4, ".bak") == 0;
        const bool fromTemp = from.size() > 4 && from.compare(from.size() - 4, 4, ".tmp") == 0;
        if (mStep == STEP_RENAME_OLD && toBackup) return mError;
        if (mStep == STEP_RENAME_NEW && fromTemp) return mError;
        return FileAccess::renameFile(from, to);
    }
    int removeFile(const std::string& path) override {
        note("remove");
        return FileAccess::removeFile(path);
    }
    int syncDirectory(const std::string& dir) override {
        note("syncdir");
        return mStep == STEP_SYNC_DIR ? mError : FileAccess::syncDirectory(dir);
    }

  private:
    void note(const char* step) {
        if (before) before(step);
    }
    Step mStep = STEP_NONE;
    int mError = 0;
    int mWrites = 0;
};
