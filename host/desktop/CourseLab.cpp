/*
 * Plays many autoplay rounds of one course as child processes and turns their JSON reports into
 * statistics for each hole and computer level. run() makes a task for each pair of level and run,
 * keeps a limited number of children going, and passes the report of each child that exits cleanly
 * to addReport(), which only adds to sums and counts. finish() then derives means and fractions
 * from those sums and marks holes as too hard or too easy. table(), toJson() and writePlot() read
 * the derived values, so they need a result that finish() has been through. The children hand back
 * their results through a temporary folder, each writing a file of its own.
 */
#include "host/desktop/CourseLab.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "field/Player.h"
#include "field/modes/AutoPlayer.h"
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program. start() passes it on so that a child runs with the
// parent's environment.
extern char** environ;

namespace {

// A shot's result as the autoplay's report names it (AutoPlayer::lieName).
int lieOf(const std::string& name) {
    // The loop relies on the lie constants being consecutive from LIE_TEE to LIE_OB, both
    // included.
    for (int i = Player::LIE_TEE; i <= Player::LIE_OB; ++i) {
        if (name == AutoPlayer::lieName(i)) return i;
    }
    // An empty or unknown name ends here, so a shot without a usable result is not an error.
    return -1;
}

// One round to play. `run` counts from 0 within its level, and `report` is the file the child is
// told to write.
struct Task {
    int level = 0;
    int run = 0;
    std::string report;
};

// Starts one autoplay; its own output goes nowhere (the lab prints its progress).
pid_t start(const std::string& program, const LabOptions& o, const Task& t) {
    // The seed is run + 1, so run 0 plays seed 1 and the same run number has the same seed at each
    // level, which lets levels be compared on equal seeds. The hole range is 0-based here and
    // 1-based on the command line: 0 and 17 become "1-18".
    std::vector<std::string> args = {program,       "--headless", "--autoplay",  "--course",
                                     std::to_string(o.course), "--seed", std::to_string(t.run + 1),
                                     "--computer-level", std::to_string(t.level), "--report", t.report,
                                     "--holes", std::to_string(o.firstHole + 1) + "-" + std::to_string(o.lastHole + 1)};
    std::vector<char*> argv;
    // argv holds pointers into the strings of `args`, so `args` must be complete before this loop
    // and must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so `program` has to be a path that can be opened as it
    // stands. It returns an error number instead of setting errno, and -1 tells run() that no
    // child exists.
    const int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return rc == 0 ? pid : -1;
}

// A member of the wanted type, else the fallback: a report's values are outside bytes, and
// nlohmann's value() would throw on a member of another type.
int intOf(const nlohmann::json& o, const char* key, int fallback) {
    const auto it = o.find(key);
    // A number with a fraction, such as 4.0, is not an integer to nlohmann and gives the fallback.
    return it != o.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
double numberOf(const nlohmann::json& o, const char* key, double fallback) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}
bool boolOf(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}
std::string stringOf(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Adds one round to the running sums, in the column of its level. Returns false when the text is
// not a usable report or the level is not among `levels`; run() then counts the round as failed.
bool CourseLab::addReport(const std::string& text, int level, const std::vector<int>& levels,
                          std::vector<LabHole>& holes) {
    // With exceptions turned off, bad or empty text comes back as a discarded value. `doc` is
    // const, and operator[] on a const object needs the key to exist, hence the contains() test
    // before it.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("holes") || !doc["holes"].is_array()) return false;
    const auto column = std::find(levels.begin(), levels.end(), level);
    if (column == levels.end()) return false;
    // The position in `levels` is the column in every hole: with levels 10, 50, 90, a report for
    // level 50 goes to column 1.
    const size_t li = static_cast<size_t>(column - levels.begin());
    for (const nlohmann::json& h : doc["holes"]) {
        if (!h.is_object()) return false;
        const int number = intOf(h, "hole", 0);
        const int par = intOf(h, "par", 0);
        const int strokes = intOf(h, "strokes", 0);
        // The fallback 0 lies outside all three ranges, so a missing or mistyped field is rejected
        // too. The check also keeps the index number - 1 within 0..17.
        if (number < 1 || number > 18 || par < 3 || par > 5 || strokes < 1) return false;
        // Growing up to the hole number can leave entries in between that no report has filled. A
        // report starting with hole 10 makes ten entries, and finish() drops those still at number
        // 0.
        if (holes.size() < static_cast<size_t>(number)) holes.resize(static_cast<size_t>(number));
        LabHole& hole = holes[static_cast<size_t>(number - 1)];
        hole.hole = number;
        hole.par = par;
        // The first report to reach a hole lays out a column for each level, in the order of
        // `levels`. table() and writePlot() match columns to levels by that order.
        if (hole.levels.size() != levels.size()) {
            hole.levels.resize(levels.size());
            for (size_t i = 0; i < levels.size(); ++i) hole.levels[i].level = levels[i];
        }
        LabHoleLevel& l = hole.levels[li];
        ++l.played;
        l.strokeSum += strokes;
        // The sum of squares lets finish() work out the spread without keeping single results.
        l.strokeSquares += static_cast<double>(strokes) * strokes;
        // Par itself counts as within par, but a hole that was not holed never does, however few
        // strokes it took.
        if (boolOf(h, "holed") && strokes <= par) ++l.withinRuns;
        const double seconds = numberOf(h, "seconds", 0.0);
        l.longestSeconds = std::max(l.longestSeconds, seconds);
        // These flags count a round once per hole: three shots into the water on one hole still
        // add 1 to waterRuns. The figure is thus the share of rounds that met the hazard, not the
        // number of such shots.
        bool water = false, out = false, bunker = false;
        if (h.contains("shots") && h["shots"].is_array()) {
            for (const nlohmann::json& s : h["shots"]) {
                if (!s.is_object()) continue;
                const int result = lieOf(stringOf(s, "result"));
                water = water || result == Player::LIE_HAZARD;
                out = out || result == Player::LIE_OB;
                bunker = bunker || result == Player::LIE_BUNKER;
            }
        }
        l.waterRuns += water;
        l.outRuns += out;
        l.bunkerRuns += bunker;
    }
    return true;
}

// Derives the figures from the sums and leaves the sums as they are. It has to come after the last
// addReport(), or later rounds would be missing from the means.
void CourseLab::finish(std::vector<LabHole>& holes) {
    // Holes are kept by their number: those before the range asked for were never played.
    holes.erase(std::remove_if(holes.begin(), holes.end(), [](const LabHole& h) { return h.hole == 0; }),
                holes.end());
    for (LabHole& hole : holes) {
        double best = 1e9;
        for (LabHoleLevel& l : hole.levels) {
            // A level whose rounds all failed has no count to divide by, and it must not take part
            // in `best`.
            if (l.played == 0) continue;
            const double n = l.played;
            l.meanStrokes = l.strokeSum / n;
            // Standard deviation as the root of the mean square less the squared mean. Strokes 4,
            // 5, 6 give 77/3 - 25 = 0.67, so about 0.82. Rounding can push the difference just
            // below zero when all results are equal, and max() keeps sqrt from returning NaN.
            l.spread = std::sqrt(std::max(0.0, l.strokeSquares / n - l.meanStrokes * l.meanStrokes));
            l.withinPar = l.withinRuns / n;
            l.water = l.waterRuns / n;
            l.outOfBounds = l.outRuns / n;
            l.bunker = l.bunkerRuns / n;
            best = std::min(best, l.meanStrokes);
        }
        // `best` is the lowest mean of any level, and 1e9 means that no level was played. On a par
        // 4, a best mean of 5.2 is too hard and 2.9 too easy, while exactly 5.0 or 3.0 gets no
        // mark.
        if (best < 1e9) {
            hole.tooHard = best > hole.par + 1.0;
            hole.tooEasy = best < hole.par - 1.0;
        }
    }
}

bool CourseLab::run(const LabOptions& o, const std::string& program, LabResult& out, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "golf-lab.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name only
    // after this call.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary folder for the runs";
        return false;
    }
    const std::string dir = pattern;
    std::vector<Task> tasks;
    for (int level : o.levels) {
        // Level and run together make the file name unique: level 50, run 3 writes "50-3.json" and
        // plays seed 4.
        for (int r = 0; r < o.runs; ++r)
            tasks.push_back({level, r, dir + "/" + std::to_string(level) + "-" + std::to_string(r) + ".json"});
    }
    // hardware_concurrency() may return 0 when the count is unknown; one worker is then used.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min(tasks.size(), static_cast<size_t>(o.workers > 0 ? o.workers : cores));
    std::cout << "lab: course " << o.course << ", " << o.runs << " runs at " << o.levels.size() << " level(s): "
              << tasks.size() << " rounds on " << workers << " worker(s)" << std::endl;
    // Pairs each child's process id with its task index, because children finish in any order.
    std::vector<std::pair<pid_t, size_t>> running;
    size_t next = 0, done = 0;
    bool startFailed = false;
    while (done < tasks.size()) {
        while (!startFailed && running.size() < workers && next < tasks.size()) {
            const pid_t pid = start(program, o, tasks[next]);
            if (pid < 0) {
                // No further round is started after this, but those already running are still
                // waited for before the loop ends through the empty `running` list.
                startFailed = true;
                break;
            }
            running.emplace_back(pid, next++);
        }
        if (running.empty()) break;
        int status = 0;
        // Blocks until some child of this process ends, which frees a worker slot for the next
        // task.
        const pid_t pid = waitpid(-1, &status, 0);
        // A signal interrupted the wait and no child was collected, so the wait is simply
        // repeated.
        if (pid < 0 && errno == EINTR) continue;
        if (pid < 0) break;
        const auto it = std::find_if(running.begin(), running.end(), [pid](const auto& r) { return r.first == pid; });
        // The wait covers all children of the process, so one that the lab did not start is
        // ignored and not counted as done.
        if (it == running.end()) continue;
        const Task& t = tasks[it->second];
        running.erase(it);
        ++done;
        // A report that was never written leaves the text empty. addReport() refuses that, and the
        // failure is listed as "no report".
        std::ifstream f(t.report);
        std::stringstream text;
        text << f.rdbuf();
        // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal counts
        // as not finished.
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A round that did not finish is counted as a failure, not averaged in.
        if (!finished || !addReport(text.str(), t.level, o.levels, out.holes)) {
            ++out.failedRuns;
            out.failures.push_back("level " + std::to_string(t.level) + " run " + std::to_string(t.run + 1) +
                                   (finished ? ": no report" : ": the round did not finish"));
        }
        // Prints about ten progress lines: every 6th round out of 60, and each round when there
        // are fewer than 20. The last round is always reported.
        if (done % std::max<size_t>(1, tasks.size() / 10) == 0 || done == tasks.size())
            std::cout << "lab: " << done << "/" << tasks.size() << " rounds played" << std::endl;
    }
    std::error_code ec;
    // Runs before the startFailed return so that both outcomes clear the folder. The error_code
    // form does not throw, and a failed removal does not spoil the result.
    std::filesystem::remove_all(dir, ec);
    if (startFailed) {
        error = "cannot start " + program;
        return false;
    }
    finish(out.holes);
    return true;
}

// Lays the result out as fixed-width text. The header's widths must match the row formats below,
// so a change to one needs the same change to the other.
std::string CourseLab::table(const LabOptions& o, const LabResult& r) {
    std::string s;
    char line[256];
    std::snprintf(line, sizeof line, "lab: course %d, %d runs per level\n", o.course, o.runs);
    s += line;
    s += "hole par";
    for (int level : o.levels) {
        std::snprintf(line, sizeof line, " | lv%-3d mean  sd  par%% wat%% ob%%  bnk%% long", level);
        s += line;
    }
    s += "\n";
    for (const LabHole& h : r.holes) {
        std::snprintf(line, sizeof line, "%4d %3d", h.hole, h.par);
        s += line;
        for (const LabHoleLevel& l : h.levels) {
            // The blanks after the bar stand under the level name in the header. The shares are
            // fractions from 0 to 1 and are printed as percentages, so 0.85 shows as 85.
            std::snprintf(line, sizeof line, " |      %5.2f %4.2f %4.0f %4.0f %4.0f %4.0f %4.0fs", l.meanStrokes,
                          l.spread, 100 * l.withinPar, 100 * l.water, 100 * l.outOfBounds, 100 * l.bunker,
                          l.longestSeconds);
            s += line;
        }
        if (h.tooHard) s += "  <- too hard: the best level averages more than par + 1";
        if (h.tooEasy) s += "  <- too easy: the best level averages less than par - 1";
        s += "\n";
    }
    if (r.failedRuns > 0) {
        s += "lab: " + std::to_string(r.failedRuns) + " round(s) did not finish:";
        for (const std::string& f : r.failures) s += " [" + f + "]";
        s += "\n";
    }
    return s;
}

std::string CourseLab::toJson(const LabOptions& o, const LabResult& r) {
    // ordered_json keeps the keys in the order they are added; the plain json type would sort them
    // by name.
    nlohmann::ordered_json doc;
    doc["course"] = o.course;
    doc["runs"] = o.runs;
    doc["levels"] = o.levels;
    doc["failedRuns"] = r.failedRuns;
    nlohmann::ordered_json holes = nlohmann::ordered_json::array();
    for (const LabHole& h : r.holes) {
        nlohmann::ordered_json hole;
        hole["hole"] = h.hole;
        hole["par"] = h.par;
        hole["tooHard"] = h.tooHard;
        hole["tooEasy"] = h.tooEasy;
        nlohmann::ordered_json levels = nlohmann::ordered_json::array();
        for (const LabHoleLevel& l : h.levels) {
            // Three decimals keep the file readable: 4.23333 becomes 4.233. Shares stay fractions
            // here, unlike in table().
            auto round3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
            // nlohmann reads a list of pairs that each start with a string as an object, so this
            // appends one object and not nested arrays.
            levels.push_back({{"level", l.level},
                              {"played", l.played},
                              {"meanStrokes", round3(l.meanStrokes)},
                              {"spread", round3(l.spread)},
                              {"withinPar", round3(l.withinPar)},
                              {"water", round3(l.water)},
                              {"outOfBounds", round3(l.outOfBounds)},
                              {"bunker", round3(l.bunker)},
                              {"longestSeconds", round3(l.longestSeconds)}});
        }
        hole["levels"] = levels;
        holes.push_back(hole);
    }
    doc["holes"] = holes;
    return doc.dump(2) + "\n";
}

// Draws one line per level over the holes, as mean strokes minus par, and writes it as a PNG.
// Returns whether the file was written.
bool CourseLab::writePlot(const std::string& path, const LabOptions& o, const LabResult& r) {
    constexpr int W = 960, H = 480, left = 70, right = 150, top = 50, bottom = 60;
    constexpr double lo = -2.0, hi = 5.0;  // strokes against par shown (double par of a par 5)
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double plotW = W - left - right, plotH = H - top - bottom;
    const size_t n = std::max<size_t>(1, r.holes.size());
    // Holes are spaced by their position in the result, not by number, each in the middle of its
    // slot. With 18 holes the plot's 740 pixels give slots of about 41, and the first centre is
    // near x = 91.
    auto xOf = [&](size_t i) { return left + plotW * (static_cast<double>(i) + 0.5) / static_cast<double>(n); };
    // Cairo's y grows downwards, so the highest value is at the top: +5 maps to 50, par to about
    // 314 and -2 to 420. Values beyond the range are clamped to the edge, so a mean of +6 is drawn
    // at +5.
    auto yOf = [&](double v) { return top + plotH * (hi - std::clamp(v, lo, hi)) / (hi - lo); };
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    // Grid: one line a stroke, par drawn darker.
    for (int v = static_cast<int>(lo); v <= static_cast<int>(hi); ++v) {
        const double y = yOf(v);
        cairo_set_source_rgb(cr, v == 0 ? 0.2 : 0.85, v == 0 ? 0.2 : 0.85, v == 0 ? 0.2 : 0.85);
        cairo_set_line_width(cr, v == 0 ? 2 : 1);
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, W - right, y);
        cairo_stroke(cr);
        char label[16];
        std::snprintf(label, sizeof label, v > 0 ? "+%d" : "%d", v);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, left - 30, y + 4);
        cairo_show_text(cr, v == 0 ? "par" : label);
    }
    for (size_t i = 0; i < r.holes.size(); ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", r.holes[i].hole);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_move_to(cr, xOf(i) - 6, H - bottom + 20);
        cairo_show_text(cr, label);
        if (r.holes[i].tooHard || r.holes[i].tooEasy) {
            cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
            cairo_move_to(cr, xOf(i) - 3, H - bottom + 36);
            cairo_show_text(cr, "!");
        }
    }
    static const double kColours[6][3] = {{0.1, 0.4, 0.8}, {0.9, 0.5, 0.1}, {0.2, 0.6, 0.2},
                                          {0.6, 0.2, 0.7}, {0.8, 0.2, 0.2}, {0.4, 0.4, 0.4}};
    for (size_t li = 0; li < o.levels.size(); ++li) {
        // The palette repeats after six levels, so a seventh has the colour of the first.
        const double* c = kColours[li % 6];
        cairo_set_source_rgb(cr, c[0], c[1], c[2]);
        cairo_set_line_width(cr, 2.5);
        bool first = true;
        for (size_t i = 0; i < r.holes.size(); ++i) {
            // An unplayed hole is left out of the path, and the line runs straight from the hole
            // before it to the one after.
            if (li >= r.holes[i].levels.size() || r.holes[i].levels[li].played == 0) continue;
            const double v = r.holes[i].levels[li].meanStrokes - r.holes[i].par;
            if (first) cairo_move_to(cr, xOf(i), yOf(v));
            else cairo_line_to(cr, xOf(i), yOf(v));
            first = false;
        }
        cairo_stroke(cr);
        // The stroke has used up the path, so the dots need a pass of their own. They also show a
        // level with only one played hole, which has no line.
        for (size_t i = 0; i < r.holes.size(); ++i) {
            if (li >= r.holes[i].levels.size() || r.holes[i].levels[li].played == 0) continue;
            cairo_arc(cr, xOf(i), yOf(r.holes[i].levels[li].meanStrokes - r.holes[i].par), 3.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        char label[32];
        std::snprintf(label, sizeof label, "level %d", o.levels[li]);
        // The legend sits in the right margin, 24 pixels per level. Its square must be filled
        // before the colour changes to the dark one for the text.
        cairo_rectangle(cr, W - right + 20, top + 24 * static_cast<double>(li), 14, 14);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, W - right + 40, top + 24 * static_cast<double>(li) + 12);
        cairo_show_text(cr, label);
    }
    char title[96];
    std::snprintf(title, sizeof title, "Course %d: mean strokes against par per hole (%d runs per level)", o.course,
                  o.runs);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_font_size(cr, 16);
    cairo_move_to(cr, left, 30);
    cairo_show_text(cr, title);
    cairo_destroy(cr);
    // Cairo objects keep their first error and turn later calls into no-ops, so a surface that
    // could not be created also ends up as false here.
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    // The surface and the context must both be gone before cairo's static data is reset, which
    // requires that no cairo object is still alive.
    cairo_surface_destroy(surface);
    // The text drew through fontconfig, whose caches live until released.
    cairo_debug_reset_static_data();
    // Cairo's cached fonts hold fontconfig objects, so this has to follow the cairo reset. Both
    // calls act on the whole process, not just on this plot.
    FcFini();
    return ok;
}
