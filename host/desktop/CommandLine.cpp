/*
 * Turns the program's arguments into DesktopOptions, and those into the request that opens the
 * first scene. parse reads the arguments from left to right and checks each value by itself, then
 * tests which options go together once all are known, so their order on the line does not matter
 * to those tests. On failure it returns false with a message in error, and out may already hold
 * the options read so far. startRequest works on the options after a successful parse, because it
 * relies on the start names and the defaults settled there.
 */
#include "host/desktop/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/desktop/LoginMode.h"

namespace {

// Reads a whole string as a decimal number from lo to hi. out is written only on success.
bool toInt(const char* s, long long lo, long long hi, long long& out) {
    // The empty string needs its own test: strtoll would give 0 and stop at the terminator, which
    // looks like a good number below.
    if (s == nullptr || *s == '\0') return false;
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    // Anything left after the digits fails, as in "12x". A number too big for long long comes back
    // as the type's limit, which lies outside every range used in this file, so it is refused as
    // well.
    if (end == nullptr || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Splits at the first lower-case x: "800x480" gives 800 and 480. "800x480x2" fails because the
// second part is then "480x2". Both sides must be 1 to 8192, and w and h change only when both are
// good.
bool toSize(const char* s, int& w, int& h) {
    if (s == nullptr) return false;
    const char* x = std::strchr(s, 'x');
    if (x == nullptr) return false;
    long long a = 0, b = 0;
    const std::string first(s, static_cast<size_t>(x - s));
    if (!toInt(first.c_str(), 1, 8192, a) || !toInt(x + 1, 1, 8192, b)) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// "A-B" or "A", holes 1..18 as on the scorecard.
bool toHoles(const char* s, int& first, int& last) {
    if (s == nullptr) return false;
    const char* dash = std::strchr(s, '-');
    long long a = 0, b = 0;
    // One number means a range of a single hole, so "5" becomes 5 to 5.
    if (dash == nullptr) {
        if (!toInt(s, 1, 18, a)) return false;
        b = a;
    } else {
        // The part before the dash must be a number too: "-3" leaves it empty and is refused, and
        // so is a backward range such as "7-3".
        const std::string head(s, static_cast<size_t>(dash - s));
        if (!toInt(head.c_str(), 1, 18, a) || !toInt(dash + 1, 1, 18, b) || b < a) return false;
    }
    // From here on holes count from 0: "3-7" is stored as 2 and 6.
    first = static_cast<int>(a) - 1;
    last = static_cast<int>(b) - 1;
    return true;
}

}  // namespace

// The ranges and defaults in this text are typed by hand, so a limit changed in parse, such as 0-4
// for --course, has to be changed here as well.
std::string CommandLine::usage() {
    return "usage: golf [--headless] [--frames N] [--window WxH] [--save-dir DIR] [--assets DIR]\n"
           "            [--lang 0-3] [--seed N] [--screenshot FILE] [--pictures DIR] [--stats]\n"
           "            [--start title|worldmap|field|tutorial|match --course C --hole H --mission M] "
           "[--help]\n"
           "       golf --autoplay [--start field|match [--mission M]] [--course C] [--holes A-B]\n"
           "            [--seed N] [--report FILE] [--headless]\n"
           "       golf --autoplay --start title [--holes 1-B] [--seed N] [--report FILE] [--login MODE]\n"
           "       golf --autoplay --start tutorial [--seed N] [--report FILE]\n"
           "       golf [--record FILE | --replay FILE] ...\n"
           "       golf --lab [--course C] [--runs N] [--levels L1,L2,...] [--report FILE] [--plot FILE]\n"
           "       golf --gallery DIR [--lang 0-3|all] [--assets DIR]\n"
           "\n"
           "  --headless         no window: the null renderer (also used when there is no display)\n"
           "  --frames N         run N frames, then close as the host would (headless default 600)\n"
           "  --window WxH       window size in pixels (default 800x480)\n"
           "  --save-dir DIR     writable directory (default $XDG_DATA_HOME/parvane; the autoplay uses a\n"
           "                     throw-away one unless this is given)\n"
           "  --assets DIR       asset directory (default: the build tree's assets)\n"
           "  --lang 0-3         phone language: 0 Korean, 1 English, 2 Japanese, 3 Chinese\n"
           "  --seed N           seed of the random generator\n"
           "  --screenshot FILE  write a PNG of the last frame (needs GL: a window or the offscreen driver;\n"
           "                     headless, only that frame is drawn)\n"
           "  --pictures DIR     headless: write a PNG of the last frame of each scene passed into DIR\n"
           "                     (01-title.png, 02-worldmap.png, ...; drawn every half second of game time)\n"
           "  --gallery DIR      write a PNG of every screen and popup (the title, the world map, each\n"
           "                     course's tee, the round's states and popups, a match, the tutorial,\n"
           "                     each shop, the mailbox, ...) into DIR, reached by playing a new profile\n"
           "                     offscreen, and DIR/index.png with all of them small and named; with\n"
           "                     --lang all one subfolder per language (ko, en, ja, zh)\n"
           "  --stats            print frame figures at exit: CPU time per frame (median, 95th, 99th,\n"
           "                     max), draw calls, texture uploads, heap allocations per frame, peak\n"
           "                     memory; in a window F3 shows them on screen\n"
           "  --start SCENE      place a scene-change request as the first scene would\n"
           "  --course C         course 0-4 of --start field|match\n"
           "  --hole H           hole to start at, 1-18 as on the scorecard (default 1)\n"
           "  --mission M        mission 0-19 of the course (default none: a course round)\n"
           "  --autoplay         the round plays itself (a course round, or with --start match a match\n"
           "                     against computer golfers), touching its buttons as a finger would, and\n"
           "                     prints a scorecard per hole (in a window at normal speed; headless as\n"
           "                     fast as the machine allows, on a virtual clock)\n"
           "  --holes A-B        holes to autoplay, 1-18 as on the scorecard (default 1-18)\n"
           "  --report FILE      write the autoplay's JSON report (holes, shots, totals, frames, time;\n"
           "                     with --start title also the scenes shown and the profile before/after)\n"
           "  --login MODE       how the desktop host answers the login: ok, login-error, profile-error,\n"
           "                     account-N (the account login's result N: 0 server, 5 blocked, ...),\n"
           "                     friends-error, no-friends (the friend list never arrives)\n"
           "  --computer-level L the autoplay shoots as a computer golfer of player level L (1-99) does\n"
           "  --lab              the course lab: every hole of --course C played --runs N times (default\n"
           "                     20) at each of --levels L1,L2,... (default 10,50,90) by the computer\n"
           "                     golfers' rule, headless on all cores; a table per hole (mean strokes,\n"
           "                     spread, share within par, water, out of bounds, bunker, longest time),\n"
           "                     --report FILE as JSON, --plot FILE as a PNG of strokes against par;\n"
           "                     --holes A-B plays only those holes\n"
           "  --record FILE      write the seed, the build and every input with its frame into FILE (on a\n"
           "                     new profile and a clock of 1/60 s a frame); with --autoplay or by hand\n"
           "  --replay FILE      play FILE back (in a window, or with --headless) and print the hash of\n"
           "                     the state it ends in (the three save files); exit 1 if it differs from\n"
           "                     the recorded one\n"
           "\n"
           "Mouse: left button is a finger, right button a second finger, the wheel pinches;\n"
           "Escape is the back key, F1 the menu key.\n";
}

// Starts at 1 because argv[0] is the program. Where a single-value option is repeated, the later
// value replaces the earlier one.
bool CommandLine::parse(int argc, const char* const argv[], DesktopOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. A leading dash is accepted, which lets --seed take a negative number. At the end
        // of the line it sets the error itself, and callers only return false.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long long n = 0;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option later on the line still fails.
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // The comma expression stores the message and then returns false; the checks below use
            // the same form. 0 is a valid count, and the --gallery check further down treats it as
            // given.
            if (!toInt(v, 0, 100000000, n)) return error = "bad --frames value: " + std::string(v), false;
            out.frames = static_cast<int>(n);
        } else if (a == "--window") {
            if (!value(v)) return false;
            if (!toSize(v, out.width, out.height))
                return error = "bad --window value (WxH): " + std::string(v), false;
        } else if (a == "--save-dir") {
            if (!value(v)) return false;
            // An empty value, as from an unset shell variable, would look like an option that was
            // not given, since the checks after the loop test for empty strings. The other options
            // that refuse an empty value have the same reason.
            if (*v == '\0') return error = "--save-dir needs a directory, not an empty value", false;
            out.saveDir = v;
        } else if (a == "--assets") {
            if (!value(v)) return false;
            if (*v == '\0') return error = "--assets needs a directory, not an empty value", false;
            out.assets = v;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            if (std::strcmp(v, "all") == 0) {
                out.allLanguages = true;
            } else {
                if (!toInt(v, 0, 3, n)) return error = "bad --lang value (0-3): " + std::string(v), false;
                out.lang = static_cast<int>(n);
                // A number after an earlier "all" wins: "--lang all --lang 2" ends as language 2
                // alone.
                out.allLanguages = false;
            }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // The limits stay inside long long, so a seed that overflowed and was clamped by
            // strtoll is refused rather than quietly changed.
            if (!toInt(v, -(1LL << 62), 1LL << 62, n))
                return error = "bad --seed value: " + std::string(v), false;
            out.seed = n;
            // Kept as a flag of its own because 0 and negative numbers are valid seeds, so no
            // value is free to mean "none".
            out.hasSeed = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            if (*v == '\0') return error = "--screenshot needs a file name", false;
            out.screenshot = v;
        } else if (a == "--pictures") {
            if (!value(v)) return false;
            if (*v == '\0') return error = "--pictures needs a directory", false;
            out.pictures = v;
        } else if (a == "--gallery") {
            if (!value(v)) return false;
            if (*v == '\0') return error = "--gallery needs a directory", false;
            out.gallery = v;
        } else if (a == "--start") {
            if (!value(v)) return false;
            out.start = v;
            // startRequest counts on this list: a name it does not test for is treated there as a
            // match. A new scene name needs a branch there too.
            if (out.start != "title" && out.start != "worldmap" && out.start != "field" &&
                out.start != "tutorial" && out.start != "match")
                return error = "bad --start value: " + out.start, false;
        } else if (a == "--course") {
            if (!value(v)) return false;
            if (!toInt(v, 0, 4, n)) return error = "bad --course value (0-4): " + std::string(v), false;
            out.course = static_cast<int>(n);
        } else if (a == "--hole") {
            if (!value(v)) return false;
            if (!toInt(v, 1, 18, n)) return error = "bad --hole value (1-18): " + std::string(v), false;
            // Typed as on the scorecard, stored from 0: hole 1 becomes 0 and hole 18 becomes 17.
            out.hole = static_cast<int>(n) - 1;
        } else if (a == "--mission") {
            if (!value(v)) return false;
            // -1 is accepted as "no mission"; the autoplay check below reads only 0 and up as a
            // mission.
            if (!toInt(v, -1, 19, n)) return error = "bad --mission value (-1-19): " + std::string(v), false;
            out.mission = static_cast<int>(n);
        } else if (a == "--stats") {
            out.stats = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--holes") {
            if (!value(v)) return false;
            if (!toHoles(v, out.firstHole, out.lastHole))
                return error = "bad --holes value (A-B within 1-18): " + std::string(v), false;
        } else if (a == "--report") {
            if (!value(v)) return false;
            out.report = v;
        } else if (a == "--computer-level") {
            if (!value(v)) return false;
            if (!toInt(v, 1, 99, n)) return error = "bad --computer-level value (1-99): " + std::string(v), false;
            // Levels start at 1, so the check after the loop can read a value above 0 as "option
            // given".
            out.computerLevel = static_cast<int>(n);
        } else if (a == "--lab") {
            out.lab = true;
        } else if (a == "--runs") {
            if (!value(v)) return false;
            if (!toInt(v, 1, 1000, n)) return error = "bad --runs value (1-1000): " + std::string(v), false;
            out.labRuns = static_cast<int>(n);
        } else if (a == "--levels") {
            if (!value(v)) return false;
            // The list given replaces what was there, whether defaults or an earlier --levels,
            // instead of adding to it.
            out.labLevels.clear();
            std::string list = v;
            size_t from = 0;
            // The test is <=, not <, so that a trailing comma gets one more round: "10," leaves an
            // empty item at the end, and toInt refuses it. An empty list fails the same way.
            while (from <= list.size()) {
                // Without another comma, find gives npos, and min turns that into the end of the
                // list. For "10,50" the items end at 2 and 5, and from goes 0, 3, 6, which ends
                // the loop.
                const size_t comma = std::min(list.find(',', from), list.size());
                const std::string item = list.substr(from, comma - from);
                // The size is tested before the push, so a sixth level is taken and a seventh
                // refused.
                if (!toInt(item.c_str(), 1, 99, n) || out.labLevels.size() >= 6)
                    return error = "bad --levels value (up to six levels 1-99, comma separated): " + list, false;
                out.labLevels.push_back(static_cast<int>(n));
                from = comma + 1;
            }
        } else if (a == "--plot") {
            if (!value(v)) return false;
            if (*v == '\0') return error = "--plot needs a file name", false;
            out.plot = v;
        } else if (a == "--record" || a == "--replay") {
            if (!value(v)) return false;
            if (*v == '\0') return error = a + " needs a file name", false;
            (a == "--record" ? out.record : out.replay) = v;
        } else if (a == "--login") {
            if (!value(v)) return false;
            // The valid names come from LoginMode, both for the test and for the message, so a new
            // mode needs no change here.
            if (!LoginMode::isValid(v))
                return error =
                           "bad --login value (" + std::string(LoginMode::names()) + "): " + std::string(v),
                       false;
            out.login = v;
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    // The rules from here on need the complete set of options, so they stand after the loop. The
    // first one broken decides the message.
    if (!out.record.empty() || !out.replay.empty()) {
        // Names the option for the messages below; the case where both are given is caught on the
        // next line.
        const std::string which = out.record.empty() ? "--replay" : "--record";
        if (!out.record.empty() && !out.replay.empty()) return error = "--record and --replay exclude each other", false;
        if (!out.saveDir.empty())
            return error = which + " plays on a new profile in a throw-away directory: no --save-dir", false;
        if (!out.screenshot.empty() || !out.pictures.empty())
            return error = which + " takes no --screenshot or --pictures (their extra frame is not recorded)", false;
        if (!out.replay.empty() && out.autoplay)
            return error = "--replay gives the recorded touches: no --autoplay", false;
        // A language of 0 or above counts as given, as does any seed, including 0.
        if (!out.replay.empty() && (!out.start.empty() || out.hasSeed || out.lang >= 0))
            return error = "--replay takes the start, seed and language from the recording", false;
    }
    if (out.allLanguages && out.gallery.empty()) return error = "--lang all belongs to --gallery", false;
    // The gallery is tested before the lab and the autoplay, so mixing it with either gives this
    // message and not theirs.
    if (!out.gallery.empty() &&
        (out.lab || out.autoplay || !out.record.empty() || !out.replay.empty() || !out.start.empty() ||
         !out.screenshot.empty() || !out.pictures.empty() || !out.saveDir.empty() || out.frames >= 0))
        return error = "--gallery plays its own visit on a new profile: it takes only --lang, --assets and --window",
               false;
    if (out.lab && (out.autoplay || !out.record.empty() || !out.replay.empty() || !out.start.empty()))
        return error = "--lab plays its own rounds: no --autoplay, --record, --replay or --start", false;
    if (!out.lab && (!out.plot.empty()))
        return error = "--plot belongs to --lab", false;
    if (out.computerLevel > 0 && !out.autoplay) return error = "--computer-level belongs to --autoplay", false;
    // --replay, --gallery and --lab have refused --autoplay above, so of the special modes only
    // --record can still be set here.
    if (out.autoplay) {
        // Filled in so that startRequest, which makes no request for an empty start, opens the
        // round.
        if (out.start.empty()) out.start = "field";
        // A match (--start match) plays against computer golfers: one outside the missions, or
        // those of a match mission (--mission M); --start title: the whole visit from the title
        // through the world map to the round and back.
        if (out.start != "field" && out.start != "match" && out.start != "title" && out.start != "tutorial")
            return error =
                       "--autoplay plays a course round, a match, a visit or the tutorial "
                       "(--start field|match|title|tutorial)",
                   false;
        // Missions are allowed with a match only; without --autoplay, a field start may carry one
        // too.
        if (out.mission >= 0 && out.start != "match")
            return error = "--autoplay plays a course round, not a mission", false;
        // The first of --holes replaces any --hole: "--hole 5 --holes 3-7" starts at index 2,
        // which is hole 3.
        out.hole = out.firstHole;
    }
    return true;
}

// Fills request with a scene number and its arguments, and count with how many slots are used.
// False means no request is to be made, with all slots at -1 and count 0.
bool CommandLine::startRequest(const DesktopOptions& o, int request[7], int& count) {
    // All seven slots are reset first, so those past count hold -1 and not the caller's old
    // values.
    for (int i = 0; i < 7; ++i) request[i] = -1;
    count = 0;
    // The title needs no request, and neither does a run without --start.
    if (o.start.empty() || o.start == "title") return false;
    if (o.start == "worldmap") {
        request[0] = 1;
        count = 1;
    } else if (o.start == "tutorial") {
        request[0] = 3;
        request[1] = 0;
        count = 2;
    } else {
        // Course, mission, match kind (0), then the hole to start at.
        request[0] = o.start == "field" ? 2 : 4;
        // "--start field --course 2 --mission 3 --hole 5" gives 2, 2, 3, 0, 4 and then two slots
        // of -1. The hole is already counted from 0, so it goes in unchanged.
        request[1] = o.course;
        request[2] = o.mission;
        request[3] = 0;
        request[4] = o.hole;
        count = 5;
    }
    return true;
}

// Tries XDG_DATA_HOME first, then HOME. Both results end in a slash; the empty string means
// neither was usable, and the caller has to handle that.
std::string CommandLine::defaultSaveDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts, since a relative one would depend on the directory the program
    // was started in. An unset, empty or relative value falls through to HOME.
    if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/parvane/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return std::string(home) + "/.local/share/parvane/";
    return "";
}
