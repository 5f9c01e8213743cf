#include "host/desktop/AutoplayReport.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstdio>
#include <fstream>

#include "app/JourneyPlayer.h"

namespace {

std::string signedScore(int score) {
    if (score > 0) return "+" + std::to_string(score);
    return score == 0 ? "E" : std::to_string(score);
}

double rounded(double v, double unit) {
    return static_cast<double>(static_cast<long long>(v / unit + (v < 0 ? -0.5 : 0.5))) * unit;
}

template <typename Writer>
void writeProfile(Writer& w, const JourneyPlayer::Profile& p) {
    w.StartObject();
    w.Key("coins");
    w.Int64(p.coins);
    w.Key("dia");
    w.Int64(p.dias);
    w.Key("tickets");
    w.Int(p.tickets);
    w.Key("experience");
    w.Int(p.exp);
    w.Key("level");
    w.Int(p.level);
    w.EndObject();
}

}  // namespace

std::string AutoplayReport::scorecardLine(const AutoPlayer::Hole& h) {
    char line[160];
    std::snprintf(line, sizeof line, "hole %2d  par %d  strokes %2d  %-15s %s", h.roundHole + 1, h.par,
                  h.strokes, AutoPlayer::scoreName(h.score, h.par), h.holed ? "" : "(not holed)");
    std::string s = line;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string AutoplayReport::summary(const AutoPlayer& p, const AutoplayRun& run) {
    const double game = gameSeconds(p.frames());
    char line[320];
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
    return s;
}

std::string AutoplayReport::toJson(const AutoPlayer& p, const AutoplayRun& run) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 2);
    w.SetMaxDecimalPlaces(3);
    w.StartObject();
    w.Key("course");
    w.Int(run.course);
    w.Key("seed");
    if (run.hasSeed)
        w.Int64(run.seed);
    else
        w.Null();
    w.Key("holes");
    w.StartArray();
    for (const AutoPlayer::Hole& h : p.holes()) {
        w.StartObject();
        w.Key("hole");
        w.Int(h.roundHole + 1);
        w.Key("courseHole");
        w.Int(h.courseHole + 1);
        w.Key("par");
        w.Int(h.par);
        w.Key("strokes");
        w.Int(h.strokes);
        w.Key("score");
        w.Int(h.score);
        w.Key("scoreName");
        w.String(AutoPlayer::scoreName(h.score, h.par));
        w.Key("holed");
        w.Bool(h.holed);
        w.Key("doublePar");
        w.Bool(h.doublePar);
        w.Key("seconds");
        w.Double(rounded(h.seconds, 0.01));
        w.Key("shots");
        w.StartArray();
        for (const AutoPlayer::Shot& s : h.shots) {
            w.StartObject();
            w.Key("club");
            w.String(AutoPlayer::clubName(s.club));
            w.Key("lie");
            w.String(AutoPlayer::lieName(s.lie));
            w.Key("distance");
            w.Double(rounded(s.distance, 0.1));
            w.Key("power");
            w.Double(rounded(s.power, 0.001));
            w.Key("accuracy");
            w.Double(rounded(s.accuracy, 0.1));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.Key("totals");
    w.StartObject();
    w.Key("holes");
    w.Int(static_cast<int>(p.holes().size()));
    w.Key("par");
    w.Int(p.totalPar());
    w.Key("strokes");
    w.Int(p.totalStrokes());
    w.Key("score");
    w.Int(p.totalScore());
    w.EndObject();
    const JourneyPlayer* j = run.journey;
    w.Key("complete");
    w.Bool(j != nullptr ? j->isComplete() : p.isComplete());
    w.Key("stopReason");
    w.String(j != nullptr && !j->isComplete() ? j->stopReason().c_str() : p.stopReason().c_str());
    if (j != nullptr) {
        w.Key("scenes");
        w.StartArray();
        for (int id : j->scenes()) w.Int(id);
        w.EndArray();
        w.Key("profile");
        w.StartObject();
        w.Key("before");
        writeProfile(w, j->before());
        w.Key("after");
        writeProfile(w, j->after());
        w.EndObject();
    }
    w.Key("ticketWaits");
    w.Int(p.ticketWaits());
    w.Key("headless");
    w.Bool(run.headless);
    w.Key("frames");
    w.Int64(p.frames());
    w.Key("touches");
    w.Int64(p.touchEvents());
    w.Key("gameSeconds");
    w.Double(rounded(gameSeconds(p.frames()), 0.01));
    w.Key("wallSeconds");
    w.Double(rounded(run.wallSeconds, 0.001));
    w.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool AutoplayReport::writeJson(const std::string& path, const AutoPlayer& p, const AutoplayRun& run) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << toJson(p, run);
    return static_cast<bool>(out.flush());
}
