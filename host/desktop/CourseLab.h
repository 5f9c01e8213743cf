#pragma once
// The course lab (`golf --lab`): every hole of a course played `runs` times by the autoplay with
// the computer golfers' shot rule at each asked level, headless, one process per run on all
// cores (the round keeps process-wide state). Per hole and level it gives the mean strokes and
// their spread, the share holed within par, how often a ball went into the water, out of bounds
// or into a bunker, and the longest hole time; it flags holes whose best level averages more
// than par + 1 or less than par - 1, and can draw mean strokes against par as a PNG.
#include <string>
#include <vector>

struct LabOptions {
    int course = 0;
    int runs = 20;
    std::vector<int> levels{10, 50, 90};
    std::string report;  // JSON ("" none)
    std::string plot;    // PNG ("" none)
    int workers = 0;     // 0: one per core
    int firstHole = 0, lastHole = 17;  // round holes, 0-based (all by default)
};

// One level's figures on one hole.
struct LabHoleLevel {
    int level = 0;
    int played = 0;  // runs that reached the hole
    double meanStrokes = 0.0;
    double spread = 0.0;  // standard deviation of the strokes
    double withinPar = 0.0;                            // share holed in par or better
    double water = 0.0, outOfBounds = 0.0, bunker = 0.0;  // share of runs with such a shot
    double longestSeconds = 0.0;
    // Sums while the runs are gathered.
    double strokeSum = 0.0, strokeSquares = 0.0;
    int withinRuns = 0, waterRuns = 0, outRuns = 0, bunkerRuns = 0;
};

struct LabHole {
    int hole = 0;  // 1-based
    int par = 0;
    std::vector<LabHoleLevel> levels;  // in the order asked
    bool tooHard = false;              // the best level averages more than par + 1
    bool tooEasy = false;              // ... less than par - 1
};

struct LabResult {
    std::vector<LabHole> holes;
    int failedRuns = 0;  // autoplays that did not finish their round
    std::vector<std::string> failures;
};

class CourseLab {
  public:
    // Plays the runs by starting `program` (this program) once per run, and gathers them. The
    // per-run reports go into a temporary folder that is removed afterwards.
    static bool run(const LabOptions& options, const std::string& program, LabResult& out, std::string& error);
    // Adds one run's autoplay report (the JSON of `golf --report`) for `level`. False on a
    // report that is not one.
    static bool addReport(const std::string& json, int level, const std::vector<int>& levels,
                          std::vector<LabHole>& holes);
    // Means, spreads and shares from the sums `addReport` kept; the flags.
    static void finish(std::vector<LabHole>& holes);
    static std::string table(const LabOptions& options, const LabResult& result);
    static std::string toJson(const LabOptions& options, const LabResult& result);
    static bool writePlot(const std::string& path, const LabOptions& options, const LabResult& result);
};
