#pragma once

#include <string>
#include <vector>

// The `golf` program's command line.
struct DesktopOptions {
    bool help = false;
    bool headless = false;
    int frames = -1;  // -1: until closed (window) or DEFAULT_HEADLESS_FRAMES (headless)
    int width = 800;  // window pixels
    int height = 480;
    std::string saveDir;  // "" -> the user's data directory
    std::string assets;   // "" -> the build tree's assets
    int lang = -1;        // phone language 0..3, -1 the environment's
    long long seed = 0;
    bool hasSeed = false;
    std::string screenshot;  // picture of the last frame ("" none)
    std::string pictures;    // folder for the last frame of each scene passed ("" none)
    std::string gallery;     // folder for the picture of every screen ("" none)
    bool allLanguages = false;  // --lang all (the gallery only)
    std::string start;       // "", title, worldmap, field, tutorial, match
    int course = 0;
    int hole = 0;  // 0-based; --hole counts from 1 as the scorecard does
    int mission = -1;
    bool stats = false;     // frame figures printed at exit (F3 shows them in a window)
    bool autoplay = false;  // the round plays itself (starts a course round when --start is not given)
    int firstHole = 0;      // --holes A-B as round holes, 0-based, inclusive
    int lastHole = 17;
    std::string report;  // JSON report of the autoplay ("" none)
    std::string record;  // recording of the inputs to write ("" none)
    std::string replay;  // recording to play back ("" none)
    int computerLevel = 0;  // --computer-level: the autoplay shoots by the computer golfers' rule
    bool lab = false;       // the course lab; its runs, levels and plot:
    int labRuns = 20;
    std::vector<int> labLevels{10, 50, 90};
    std::string plot;
    std::string login;   // how the desktop host answers the login (DesktopHost::LoginMode names; "" ok)

    static constexpr int DEFAULT_HEADLESS_FRAMES = 600;
};

class CommandLine {
  public:
    // False with a one-line reason in `error` for an unknown option or a bad value.
    static bool parse(int argc, const char* const argv[], DesktopOptions& out, std::string& error);
    static std::string usage();
    // The scene-change request for --start (element 0 the scene id); empty for the title.
    static bool startRequest(const DesktopOptions& options, int request[7], int& count);
    // $XDG_DATA_HOME/parvane or ~/.local/share/parvane (ends with '/'); "" when neither is known.
    static std::string defaultSaveDir();
};
