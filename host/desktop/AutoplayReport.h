#pragma once
// What `golf --autoplay` prints and writes: a scorecard line per hole, the totals, and the JSON
// report (per hole: par, strokes, the score's name, shots with club, lie and distance; totals;
// frames, the touches delivered, the round's time and the wall time).

#include <string>

#include "field/modes/AutoPlayer.h"
#include "field/modes/TutorialPlayer.h"

class JourneyPlayer;

struct AutoplayRun {
    int course = 0;
    long long seed = 0;
    bool hasSeed = false;
    bool headless = true;
    double wallSeconds = 0.0;  // real time the run took
    // A visit from the title (--start title): adds the scenes shown and the profile before and
    // after. Borrowed; null for a round alone.
    const JourneyPlayer* journey = nullptr;
    // The tutorial round when it was played (--start tutorial, or a new player's visit). Borrowed.
    const TutorialPlayer* tutorial = nullptr;
};

class AutoplayReport {
  public:
    // "hole  3  par 5  strokes  6  bogey" (1-based hole number).
    static std::string scorecardLine(const AutoPlayer::Hole& hole);
    // Totals, frames, the round's time against the wall time, and why play stopped early.
    static std::string summary(const AutoPlayer& player, const AutoplayRun& run);
    static std::string toJson(const AutoPlayer& player, const AutoplayRun& run);
    // False when the file cannot be written.
    static bool writeJson(const std::string& path, const AutoPlayer& player, const AutoplayRun& run);
    // The tutorial played alone (--autoplay --start tutorial): the report's `tutorial` entry with
    // the run's frames and times.
    static std::string summary(const TutorialPlayer& player, const AutoplayRun& run);
    static std::string toJson(const TutorialPlayer& player, const AutoplayRun& run);
    static bool writeJson(const std::string& path, const TutorialPlayer& player, const AutoplayRun& run);
    // Seconds of round time in `frames` frames at 60 per second.
    static double gameSeconds(long long frames) { return static_cast<double>(frames) / 60.0; }
};
