// Kill trials: a child process saves a changing profile in a loop through the real save path
// (GameData::saveGameFile over the real file system); the parent kills it with SIGKILL at a
// random moment, then loads the profile the way the game does (GameData::loadGameFile). The
// profile loaded must be one the child saved completely, and no older than the last save the
// child reported finished. Then every step of a save is cut by an injected fault (short write,
// full disk, failed sync, close or rename) and the profile loaded must be the last good one.
//
// Usage: kill_trials [TRIALS] [DIR]   (default 1000 trials in ./kill_trials.dir)
// The last line is "kill trials: N, lost: M"; the exit status is 0 only when nothing was lost.
//
// Where the kill lands: in half of the trials the child waits before every step of the file
// write (open, write, sync, close, rename, directory sync) until the parent lets it go, and the
// parent kills it right after releasing step K (K random over three saves), so kills spread over
// every step of the save; in the other half the child runs freely and the kill comes after a
// random stretch of busy work. The kill itself races the child, as a real one does.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "core/IOUtilBinary.h"
#include "data/GameData.h"
#include "support/FaultFileAccess.h"
#include "support/RandomProfile.h"

namespace {

constexpr int kStepsPerSave = 7;  // open, write, sync, close, rename, rename, directory sync

// Profile number `index`: random within the limits, its coins naming it.
void makeProfile(GameData& g, long long index) {
    std::mt19937 random(static_cast<unsigned>(index) * 2654435761u + 1u);
    random_profile::fill(g, random);
    g.setCoins(index);
}

std::vector<char> bytesOf(GameData& g) {
    std::vector<char> out;
    if (!IOUtilBinary::startIO(0)) return out;
    if (g.saveDatas())
        out.assign(IOUtilBinary::mIoBuffer, IOUtilBinary::mIoBuffer + IOUtilBinary::mCurOffset);
    IOUtilBinary::mCurOffset = 0;
    IOUtilBinary::saveDataFile("unused.sav");  // ends the save without writing
    return out;
}

bool readAll(int fd, void* to, size_t n) {
    char* p = static_cast<char*>(to);
    while (n > 0) {
        const ssize_t got = ::read(fd, p, n);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

void writeAll(int fd, const void* from, size_t n) {
    const char* p = static_cast<const char*>(from);
    while (n > 0) {
        const ssize_t put = ::write(fd, p, n);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) _exit(3);
        p += put;
        n -= static_cast<size_t>(put);
    }
}

// The child: saves profiles first, first + 1, ... until it is killed. Reports 'E' before each
// file step (then, in lock-step, waits for a byte on `go`) and 'S' + the index after each
// completed save.
[[noreturn]] void runChild(FaultFileAccess& files, long long first, bool lockStep, int events, int go) {
    files.before = [&](const char*) {
        if (!lockStep) return;
        writeAll(events, "E", 1);
        char c;
        if (!readAll(go, &c, 1)) _exit(4);
    };
    for (long long i = first;; ++i) {
        GameData g;
        makeProfile(g, i);
        if (!g.saveGameFile()) _exit(5);
        char report[9] = {'S'};
        std::memcpy(report + 1, &i, 8);
        writeAll(events, report, sizeof report);
    }
}

struct Loaded {
    bool ok = false;
    long long index = -1;
};

// Loads game.sav as the game does and checks it is exactly profile `index` for an index in
// [lo, hi].
Loaded loadAndCheck(long long lo, long long hi, std::string& why) {
    IOUtilBinary::clearLoadData();
    Loaded out;
    GameData g;
    const int result = g.loadGameFile();
    if (result != 1) {
        why = "no profile loaded (result " + std::to_string(result) + ")";
        return out;
    }
    out.index = g.getCoins();
    if (out.index < lo || out.index > hi) {
        why = "profile " + std::to_string(out.index) + " loaded, expected " + std::to_string(lo) + ".." +
              std::to_string(hi);
        return out;
    }
    GameData expected;
    makeProfile(expected, out.index);
    if (bytesOf(g) != bytesOf(expected)) {
        why = "profile " + std::to_string(out.index) + " differs from the one saved";
        return out;
    }
    out.ok = true;
    return out;
}

int runKillTrials(FaultFileAccess& files, int trials, int& fromBackup) {
    std::mt19937 random(12345u);
    // A first completed save, so that a profile must exist from the start.
    long long last = 0;
    {
        GameData g;
        makeProfile(g, last);
        if (!g.saveGameFile()) {
            std::printf("the first save failed\n");
            return trials;
        }
    }
    int lost = 0;
    for (int t = 0; t < trials; ++t) {
        int events[2], go[2];
        if (::pipe(events) != 0 || ::pipe(go) != 0) {
            std::printf("pipe: %s\n", std::strerror(errno));
            return lost + trials - t;
        }
        const bool lockStep = t % 2 == 0;
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child < 0) {
            std::printf("fork: %s\n", std::strerror(errno));
            return lost + trials - t;
        }
        if (child == 0) {
            ::close(events[0]);
            ::close(go[1]);
            runChild(files, last + 1, lockStep, events[1], go[0]);
        }
        ::close(events[1]);
        ::close(go[0]);
        long long reported = last;  // the newest save the child said was complete
        const int killAt = std::uniform_int_distribution<int>(1, 3 * kStepsPerSave)(random);
        const int spin = std::uniform_int_distribution<int>(0, 400000)(random);
        int steps = 0;
        bool killed = false;
        while (!killed) {
            char kind;
            if (!readAll(events[0], &kind, 1)) break;  // the child died on its own
            if (kind == 'S') {
                long long index;
                if (!readAll(events[0], &index, 8)) break;
                reported = index;
                if (!lockStep) {
                    // Free running: a random stretch of the next save, then the kill.
                    for (volatile int i = 0; i < spin; ++i) {
                    }
                    ::kill(child, SIGKILL);
                    killed = true;
                }
                continue;
            }
            if (++steps == killAt) {
                writeAll(go[1], "g", 1);
                ::kill(child, SIGKILL);
                killed = true;
            } else {
                writeAll(go[1], "g", 1);
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Saves the child finished while the parent was not reading: their reports are still in
        // the pipe.
        for (char kind; readAll(events[0], &kind, 1);) {
            long long index;
            if (kind == 'S' && readAll(events[0], &index, 8)) reported = index;
        }
        ::close(events[0]);
        ::close(go[1]);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            std::printf("trial %d: the child ended by itself (status %d)\n", t + 1, status);
            ++lost;
            continue;
        }
        // The save in flight may have landed; anything older than the last reported one is lost.
        std::string why;
        const Loaded got = loadAndCheck(reported, reported + 1, why);
        if (!got.ok) {
            std::printf("trial %d: lost: %s\n", t + 1, why.c_str());
            ++lost;
            // Go on from whatever is there now.
            GameData g;
            makeProfile(g, reported + 1);
            g.saveGameFile();
            last = reported + 1;
            continue;
        }
        if (!std::filesystem::exists(IOUtilBinary::getFilePath("game.sav"))) ++fromBackup;
        last = got.index;
    }
    return lost;
}

int runFaults(FaultFileAccess& files, int& cases) {
    struct Case {
        const char* what;
        FaultFileAccess::Step step;
        int error;
    };
    const Case faults[] = {
        {"temporary file refused", FaultFileAccess::STEP_OPEN, EACCES},
        {"full disk (ENOSPC) on the first write", FaultFileAccess::STEP_WRITE, ENOSPC},
        {"short write, then a full disk", FaultFileAccess::STEP_SHORT_WRITE, ENOSPC},
        {"failed sync", FaultFileAccess::STEP_SYNC, EIO},
        {"failed close", FaultFileAccess::STEP_CLOSE, EIO},
        {"failed rename to the backup", FaultFileAccess::STEP_RENAME_OLD, EACCES},
        {"failed rename to the name", FaultFileAccess::STEP_RENAME_NEW, EXDEV},
        {"failed directory sync", FaultFileAccess::STEP_SYNC_DIR, EIO},
    };
    int lost = 0;
    long long index = 1000000;
    for (const Case& c : faults) {
        ++cases;
        GameData good;
        makeProfile(good, ++index);
        const bool first = good.saveGameFile();
        GameData cut;
        makeProfile(cut, ++index);
        files.fail(c.step, c.error);
        const bool saved = cut.saveGameFile();
        files.fail(FaultFileAccess::STEP_NONE, 0);
        std::string why;
        const Loaded got =
            first ? loadAndCheck(saved ? index : index - 1, saved ? index : index - 1, why) : Loaded{};
        const bool tmpLeft =
            std::filesystem::exists(std::string(IOUtilBinary::getFilePath("game.sav")) + ".tmp");
        const bool ok = first && got.ok && !tmpLeft && !IOUtilBinary::mIsIO;
        std::printf("fault: %-40s save %s, loaded %s\n", c.what, saved ? "done" : "failed",
                    ok            ? "the last good profile"
                    : why.empty() ? "(temporary file left)"
                                  : why.c_str());
        if (!ok) ++lost;
    }
    return lost;
}

}  // namespace

int main(int argc, char** argv) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::string dir = argc > 2 ? argv[2] : "kill_trials.dir";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) {
        std::printf("cannot make %s\n", dir.c_str());
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);  // a child that died by itself is reported, not fatal
    // A fixed clock: parent and children must build the same profile for the same number.
    GameUtil::setClock([] { return 1800014400LL * 1000000LL; });
    FaultFileAccess files;
    files.setWritablePath(std::filesystem::absolute(dir).string());
    FileAccess::install(&files);

    int faultCases = 0;
    const int faultsLost = runFaults(files, faultCases);
    std::printf("faults: %d, lost: %d\n", faultCases, faultsLost);
    int fromBackup = 0;
    const int lost = runKillTrials(files, trials, fromBackup);
    std::printf("loaded from the backup (killed between the two renames): %d\n", fromBackup);
    std::printf("kill trials: %d, lost: %d\n", trials, lost);

    FileAccess::install(nullptr);
    GameUtil::setClock({});
    GameData::releaseStatics();
    std::filesystem::remove_all(dir, ec);
    return lost == 0 && faultsLost == 0 ? 0 : 1;
}
