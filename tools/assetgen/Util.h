#pragma once
// Small helpers shared by the builders: text sources, name ranges, files, a seeded random.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// One non-empty line of a text source, split into words. A word in double quotes keeps its
// spaces (quotes removed); a word starting with '#' starts a comment.
struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

// Reads `path`; false (with a message on stderr) when the file cannot be read.
bool readSourceLines(const std::string& path, std::vector<SourceLine>& out);
bool readFile(const std::string& path, std::string& out);
// Writes bytes, creating parent folders. False on failure.
bool writeFile(const std::string& path, const void* data, size_t size);
bool writeFile(const std::string& path, const std::string& text);
bool makeDirs(const std::string& dir);
// Deletes the generated kinds of file under `dir` (pictures, lists, sounds, fonts, skeletons)
// that this run did not write, so a renamed or dropped asset leaves nothing behind. Returns the
// number removed.
int removeUnwritten(const std::string& dir);

// Expands "{a..b}" ranges (zero padding of a kept) and "{x,y,z}" lists, left to right:
// "trophy{0..2}{0..4}.png" gives 15 names. `values` receives, per name, the chosen parts.
void expandPattern(const std::string& pattern, std::vector<std::string>& names,
                   std::vector<std::vector<std::string>>* values = nullptr);

// Replaces $1..$9 by parts[0..8].
std::string substitute(const std::string& text, const std::vector<std::string>& parts);

// Deterministic random numbers (xorshift), seeded from a name.
class Random {
  public:
    explicit Random(const std::string& seedText);
    explicit Random(uint64_t seed) : mState(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next();
    double uniform();                    // [0, 1)
    double range(double lo, double hi);  // [lo, hi)

  private:
    uint64_t mState;
};

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
bool startsWith(const std::string& s, const std::string& prefix);
bool endsWith(const std::string& s, const std::string& suffix);

}  // namespace assetgen
