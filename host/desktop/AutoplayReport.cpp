/*
 * Formats the outcome of an automatic run as text for the terminal and as JSON for a file. It only
 * reads the players and the AutoplayRun. A round and a tutorial played alone each have their own
 * summary, toJson and writeJson, and share the tutorial helpers, the rounding and the
 * frame-to-seconds conversion. When a journey is attached, it decides whether the JSON calls the
 * run complete.
 */
#include "host/desktop/AutoplayReport.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

#include "app/JourneyPlayer.h"

namespace {

// Score against par as golfers write it: 2 gives "+2", 0 gives "E", and -1 keeps its own minus
// sign.
std::string signedScore(int score) {
    if (score > 0) return "+" + std::to_string(score);
    return score == 0 ? "E" : std::to_string(score);
}

// Keeps the insertion order: the report reads top to bottom as a scorecard.
using Json = nlohmann::ordered_json;

// To 1/perUnit; dividing (not multiplying by 0.01) gives the double nearest the decimal, which
// the writer prints in its shortest form ("0.12", not "0.12000000000000001").
double rounded(double v, double perUnit) {
    // The cast cuts toward zero, so half a unit is added away from zero first. With perUnit 100,
    // 0.127 becomes 12.7, then 13.2, then 13, and returns 0.13; with perUnit 10, -1.26 becomes
    // -13.1, then -13, and returns -1.3.
    return static_cast<double>(static_cast<long long>(v * perUnit + (v < 0 ? -0.5 : 0.5))) / perUnit;
}

Json profileJson(const JourneyPlayer::Profile& p) {
    Json o = Json::object();
    o["coins"] = p.coins;
    o["dia"] = p.dias;
    o["tickets"] = p.tickets;
    o["experience"] = p.exp;
    o["level"] = p.level;
    return o;
}

}  // namespace

std::string AutoplayReport::scorecardLine(const AutoPlayer::Hole& h) {
    char line[160];
    // roundHole counts from 0, the card from 1. snprintf cuts the text at the buffer's size
    // instead of running over it.
    std::snprintf(line, sizeof line, "hole %2d  par %d  strokes %2d  %-15s %s", h.roundHole + 1, h.par,
                  h.strokes, AutoPlayer::scoreName(h.score, h.par), h.holed ? "" : "(not holed)");
    // The name column is padded to 15 characters and the last field is empty for a holed ball, so
    // such a line ends in blanks that the loop below strips.
    std::string s = line;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // Strokes beyond the shots are penalties: say which shots took them.
    int penalties = 0;
    // Collects where each penalised shot ended, in playing order. Two shots with one penalty
    // stroke each add up to 2 and leave two names separated by a comma.
    std::string why;
    for (const AutoPlayer::Shot& shot : h.shots) {
        if (shot.penalty <= 0) continue;
        penalties += shot.penalty;
        why += (why.empty() ? "" : ", ") + std::string(AutoPlayer::lieName(shot.result));
    }
    if (penalties > 0)
        s += "  (" + std::to_string(h.shots.size()) + " shots, " + std::to_string(penalties) +
             " penalty: " + why + ")";
    return s;
}

namespace {

// Ends with its own newline, so both summaries can join it to other lines as it is.
std::string tutorialLine(const TutorialPlayer& t) {
    const TutorialPlayer::Report& r = t.report();
    return "tutorial lines " + std::to_string(r.linesShown) + ", tests passed " +
           std::to_string(r.testsPassed) + ", failed " + std::to_string(r.testsFailed) + ", reward " +
           (r.rewardPaid ? "paid" : "not paid") + ", tutorial mark " + (r.tutorialBit ? "set" : "not set") +
           "\n";
}

Json tutorialJson(const TutorialPlayer& t) {
    const TutorialPlayer::Report& r = t.report();
    // The JSON library turns a list of pairs that each start with a string into an object, so each
    // inner pair is a key and its value.
    return Json{{"linesShown", r.linesShown}, {"testsPassed", r.testsPassed}, {"testsFailed", r.testsFailed},
                {"rewardPaid", r.rewardPaid}, {"tutorialBit", r.tutorialBit}, {"complete", t.isComplete()}};
}

}  // namespace

std::string AutoplayReport::summary(const AutoPlayer& p, const AutoplayRun& run) {
    const double game = gameSeconds(p.frames());
    char line[320];
    // The speed is round time over wall time: 7200 frames are 120 s, and 0.5 s of wall time makes
    // that 240x. A wall time of 0 prints 0x instead of dividing by it.
    std::snprintf(line, sizeof line,
                  "total %zu holes  par %d  strokes %d  score %s\n"
                  "frames %lld  round time %.1f s  wall time %.3f s  (%.0fx real time)\n",
                  p.holes().size(), p.totalPar(), p.totalStrokes(), signedScore(p.totalScore()).c_str(),
                  p.frames(), game, run.wallSeconds, run.wallSeconds > 0.0 ? game / run.wallSeconds : 0.0);
    std::string s = line;
    if (p.ticketWaits() > 0)
        s += "waited " + std::to_string(p.ticketWaits()) + " time(s) for a ticket to refill\n";
    // A visit that never reached its round reports why through the journey's line below.
    if (!p.isComplete() && (run.journey == nullptr || !p.stopReason().empty()))
        s += "stopped: " + p.stopReason() + "\n";
    // The journey adds the scene numbers in the order it lists them and the profile as before and
    // after pairs. Its own stop reason follows, even when the round itself was completed.
    if (const JourneyPlayer* j = run.journey) {
        s += "scenes";
        for (int id : j->scenes()) s += " " + std::to_string(id);
        const JourneyPlayer::Profile& a = j->before();
        const JourneyPlayer::Profile& b = j->after();
        s += "\nprofile coins " + std::to_string(a.coins) + " -> " + std::to_string(b.coins) + ", dia " +
             std::to_string(a.dias) + " -> " + std::to_string(b.dias) + ", tickets " +
             std::to_string(a.tickets) + " -> " + std::to_string(b.tickets) + ", experience " +
             std::to_string(a.exp) + " -> " + std::to_string(b.exp) + "\n";
        if (!j->isComplete()) s += "journey stopped: " + j->stopReason() + "\n";
    }
    if (run.tutorial != nullptr) s += tutorialLine(*run.tutorial);
    return s;
}


std::string AutoplayReport::summary(const TutorialPlayer& t, const AutoplayRun& run) {
    const double game = gameSeconds(t.frames());
    char line[160];
    // No speed factor here, so the wall time needs no check for 0.
    std::snprintf(line, sizeof line, "frames %lld  round time %.1f s  wall time %.3f s\n", t.frames(), game,
                  run.wallSeconds);
    std::string s = tutorialLine(t) + line;
    if (!t.isComplete()) s += "stopped: " + t.stopReason() + "\n";
    return s;
}

std::string AutoplayReport::toJson(const TutorialPlayer& t, const AutoplayRun& run) {
    Json doc = Json::object();
    // Null means no seed was given, which keeps it apart from a given seed of 0.
    doc["seed"] = run.hasSeed ? Json(run.seed) : Json(nullptr);
    doc["tutorial"] = tutorialJson(t);
    doc["complete"] = t.isComplete();
    doc["stopReason"] = t.stopReason();
    doc["headless"] = run.headless;
    doc["frames"] = t.frames();
    doc["touches"] = t.touchEvents();
    doc["gameSeconds"] = rounded(gameSeconds(t.frames()), 100);
    doc["wallSeconds"] = rounded(run.wallSeconds, 1000);
    // Indents by two spaces; the false leaves non-ASCII letters as UTF-8 instead of escaping them.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool AutoplayReport::writeJson(const std::string& path, const TutorialPlayer& t, const AutoplayRun& run) {
    // Binary mode keeps the line ends the same on every platform, and trunc replaces an earlier
    // report.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << toJson(t, run);
    // The text may still sit in the stream's buffer, so the result is read after the flush; a full
    // disk may show up only there.
    return static_cast<bool>(out.flush());
}

// Builds the document from the inside out: shots, then holes, then totals, each moved into its
// parent rather than copied. Keys come out in the order they are set here, so moving a line
// changes the layout of the report.
std::string AutoplayReport::toJson(const AutoPlayer& p, const AutoplayRun& run) {
    Json holes = Json::array();
    for (const AutoPlayer::Hole& h : p.holes()) {
        Json shots = Json::array();
        for (const AutoPlayer::Shot& s : h.shots) {
            Json shot = Json::object();
            shot["club"] = AutoPlayer::clubName(s.club);
            shot["lie"] = AutoPlayer::lieName(s.lie);
            shot["result"] = AutoPlayer::lieName(s.result);
            shot["penalty"] = s.penalty;
            // Distance and accuracy keep one decimal, power three.
            shot["distance"] = rounded(s.distance, 10);
            shot["power"] = rounded(s.power, 1000);
            shot["accuracy"] = rounded(s.accuracy, 10);
            shots.push_back(std::move(shot));
        }
        Json hole = Json::object();
        // Both hole numbers count from 0 in the player and from 1 in the report.
        hole["hole"] = h.roundHole + 1;
        hole["courseHole"] = h.courseHole + 1;
        hole["par"] = h.par;
        hole["strokes"] = h.strokes;
        hole["score"] = h.score;
        hole["scoreName"] = AutoPlayer::scoreName(h.score, h.par);
        hole["holed"] = h.holed;
        hole["doublePar"] = h.doublePar;
        hole["seconds"] = rounded(h.seconds, 100);
        hole["shots"] = std::move(shots);
        holes.push_back(std::move(hole));
    }
    Json totals = Json::object();
    totals["holes"] = static_cast<int>(p.holes().size());
    totals["par"] = p.totalPar();
    totals["strokes"] = p.totalStrokes();
    totals["score"] = p.totalScore();

    const JourneyPlayer* j = run.journey;
    Json doc = Json::object();
    doc["course"] = run.course;
    doc["seed"] = run.hasSeed ? Json(run.seed) : Json(nullptr);
    doc["holes"] = std::move(holes);
    doc["totals"] = std::move(totals);
    // With a journey the whole visit must be finished: a completed round whose journey stopped
    // afterwards is reported as false.
    doc["complete"] = j != nullptr ? j->isComplete() : p.isComplete();
    // Matches the line above: an unfinished journey gives its own reason, otherwise the round's is
    // used.
    doc["stopReason"] = j != nullptr && !j->isComplete() ? j->stopReason() : p.stopReason();
    // These two keys, like "tutorial" below, are left out when there is nothing to report, so a
    // reader has to test for them.
    if (j != nullptr) {
        doc["scenes"] = j->scenes();
        doc["profile"] = Json{{"before", profileJson(j->before())}, {"after", profileJson(j->after())}};
    }
    if (run.tutorial != nullptr) doc["tutorial"] = tutorialJson(*run.tutorial);
    doc["ticketWaits"] = p.ticketWaits();
    doc["headless"] = run.headless;
    doc["frames"] = p.frames();
    doc["touches"] = p.touchEvents();
    doc["gameSeconds"] = rounded(gameSeconds(p.frames()), 100);
    doc["wallSeconds"] = rounded(run.wallSeconds, 1000);
    // Our own texts are UTF-8; the handler only keeps a stray byte from throwing.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool AutoplayReport::writeJson(const std::string& path, const AutoPlayer& p, const AutoplayRun& run) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << toJson(p, run);
    return static_cast<bool>(out.flush());
}
