/*
 * File, text and random-number helpers for the asset builders. writeFile records every path it is
 * given in a shared set, and removeUnwritten later deletes generated files that are not in that
 * set, so it has to run after all writing is done. A mutex guards the set, since builders write
 * from several threads. The text helpers split source lines into words and expand name patterns,
 * and Random gives the same sequence for the same seed.
 */
#include "Util.h"

#include <ftw.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

namespace assetgen {

// Binary mode keeps the bytes exact, which writeFile relies on when comparing. `out` is left
// untouched if the file cannot be opened.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool readSourceLines(const std::string& path, std::vector<SourceLine>& out) {
    std::string text;
    if (!readFile(path, text)) {
        fprintf(stderr, "assetgen: cannot read %s\n", path.c_str());
        return false;
    }
    out.clear();
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines are counted too, so the numbers in error messages match the
        // file.
        ++number;
        SourceLine sl;
        sl.number = number;
        std::string word;
        bool inQuote = false, haveWord = false;
        for (char c : line) {
            if (inQuote) {
                if (c == '"') {
                    inQuote = false;
                } else {
                    word += c;
                }
                continue;
            }
            if (c == '#' && !haveWord) break;  // a comment starts a word; colours use '#' inside one
            // A quote may open in the middle of a word, so text="a b" becomes the single word
            // text=a b. Setting haveWord here lets "" count as an empty word.
            if (c == '"') {
                inQuote = true;
                haveWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (haveWord) sl.words.push_back(word);
                word.clear();
                haveWord = false;
            } else {
                word += c;
                haveWord = true;
            }
        }
        if (haveWord) sl.words.push_back(word);
        if (!sl.words.empty()) out.push_back(sl);
        if (end == text.size()) break;
    }
    return true;
}

// Creates each level in turn: "a/b/c" tries "a/", "a/b/" and "a/b/c". The mkdir results are
// ignored because a level often exists already, perhaps just made by another thread; the final
// stat decides.
bool makeDirs(const std::string& dir) {
    if (dir.empty()) return true;
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i) {
        partial += dir[i];
        if (dir[i] == '/' || i + 1 == dir.size()) mkdir(partial.c_str(), 0755);
    }
    struct stat st;
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

std::mutex sWrittenMutex;
// Normalised paths given to writeFile in this run, guarded by sWrittenMutex.
std::set<std::string> sWritten;

// Collapses repeated slashes, so "out//a.png" and "out/a.png" compare equal. Nothing else is
// resolved, so removeUnwritten must get its folder spelled the same way as the paths that were
// written.
std::string normalised(const std::string& path) {
    std::string out;
    for (char c : path)
        if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
    return out;
}

// nftw passes no user data to its callback, so the result list reaches collectStale through this
// pointer. It is set only during the walk, under the mutex.
std::vector<std::string>* sStale = nullptr;

// Runs with sWrittenMutex already held by removeUnwritten, so it must not lock it again. Returning
// 0 keeps the walk going; files with other extensions are left alone.
int collectStale(const char* path, const struct stat*, int type, struct FTW*) {
    if (type != FTW_F) return 0;
    std::string p = normalised(path);
    static const char* kinds[] = {".png", ".plist", ".ogg", ".fnt", ".json", ".atlas", ".ttf", ".txt"};
    bool generated = false;
    for (const char* k : kinds) generated = generated || endsWith(p, k);
    if (generated && !sWritten.count(p)) sStale->push_back(p);
    return 0;
}

}  // namespace

int removeUnwritten(const std::string& dir) {
    std::lock_guard<std::mutex> lock(sWrittenMutex);
    std::vector<std::string> stale;
    sStale = &stale;
    // Symbolic links are not followed. The walk only collects names and deletion comes afterwards,
    // so the tree does not change while it is being read.
    nftw(dir.c_str(), collectStale, 16, FTW_PHYS);
    sStale = nullptr;
    int removed = 0;
    for (const std::string& p : stale)
        if (remove(p.c_str()) == 0) ++removed;
    return removed;
}

bool writeFile(const std::string& path, const void* data, size_t size) {
    {
        std::lock_guard<std::mutex> lock(sWrittenMutex);
        // Recorded before any outcome is known, so a file that turns out to be unchanged is not
        // later taken for stale.
        sWritten.insert(normalised(path));
    }
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && !makeDirs(path.substr(0, slash))) return false;
    // Unchanged files keep their time stamps, so dependants do not rebuild.
    std::string old;
    if (readFile(path, old) && old.size() == size &&
        old.compare(0, size, static_cast<const char*>(data), size) == 0)
        return true;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = fwrite(data, 1, size, f) == size;
    // fclose comes first in the condition so that it runs even after a short write. Its result
    // counts because buffered data may fail only at that point.
    ok = fclose(f) == 0 && ok;
    return ok;
}

bool writeFile(const std::string& path, const std::string& text) {
    return writeFile(path, text.data(), text.size());
}

// Expands the first brace group at or after `from` and recurses for the rest, with `prefix`
// holding the name built so far. The rightmost group varies fastest: "a{1,2}{x,y}" gives a1x, a1y,
// a2x, a2y.
static void expandFrom(const std::string& pattern, size_t from, const std::string& prefix,
                       std::vector<std::string> parts, std::vector<std::string>& names,
                       std::vector<std::vector<std::string>>* values) {
    size_t open = pattern.find('{', from);
    size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos) {
        // No complete group is left, so the remainder is copied as it is, an unclosed brace
        // included. Name and parts are appended together, which keeps both lists aligned by index.
        names.push_back(prefix + pattern.substr(from));
        if (values) values->push_back(parts);
        return;
    }
    std::string head = prefix + pattern.substr(from, open - from);
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    size_t comma = 0;
    std::vector<std::string> items;
    while (true) {
        size_t next = body.find(',', comma);
        items.push_back(body.substr(comma, next == std::string::npos ? std::string::npos : next - comma));
        if (next == std::string::npos) break;
        comma = next + 1;
    }
    for (const std::string& item : items) {
        size_t dots = item.find("..");
        if (dots == std::string::npos) {
            choices.push_back(item);
            continue;
        }
        std::string a = item.substr(0, dots), b = item.substr(dots + 2);
        int lo = atoi(a.c_str()), hi = atoi(b.c_str());
        int width = static_cast<int>(a.size());
        // The width of the first bound sets the padding: "08..10" gives 08, 09, 10. A range whose
        // end is below its start adds no choices.
        for (int v = lo; v <= hi; ++v) choices.push_back(format("%0*d", width, v));
    }
    for (const std::string& c : choices) {
        std::vector<std::string> p = parts;
        p.push_back(c);
        expandFrom(pattern, close + 1, head + c, p, names, values);
    }
}

// Appends to `names` and `values` without clearing them, so several patterns can be gathered into
// one list.
void expandPattern(const std::string& pattern, std::vector<std::string>& names,
                   std::vector<std::vector<std::string>>* values) {
    expandFrom(pattern, 0, "", {}, names, values);
}

std::string substitute(const std::string& text, const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Only one digit is read, so "$12" is part 1 followed by a 2. A number beyond the
            // given parts is dropped; "$0" or a lone '$' is copied unchanged.
            size_t k = static_cast<size_t>(text[i + 1] - '1');
            if (k < parts.size()) out += parts[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

Random::Random(const std::string& seedText) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : seedText) h = (h ^ c) * 1099511628211ull;
    // A zero state would make xorshift return zero forever, so it is replaced by 1.
    mState = h ? h : 1;
}

uint64_t Random::next() {
    mState ^= mState << 13;
    mState ^= mState >> 7;
    mState ^= mState << 17;
    return mState;
}

double Random::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // never rounds up to 1.
    return static_cast<double>(next() >> 11) / 9007199254740992.0;
}
double Random::range(double lo, double hi) {
    return lo + (hi - lo) * uniform();
}

std::string format(const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    // vsnprintf returns the full length needed, even when the text was cut. Up to 1023 characters
    // fit the stack buffer; longer text is formatted again into a string of the right size.
    int n = vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (n < 0) return "";
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(ap, fmt);
    vsnprintf(&big[0], big.size(), fmt, ap);
    va_end(ap);
    big.resize(static_cast<size_t>(n));
    return big;
}

bool startsWith(const std::string& s, const std::string& p) {
    return s.compare(0, p.size(), p) == 0;
}
bool endsWith(const std::string& s, const std::string& x) {
    // The size check must come first, or the subtraction would wrap around for a string shorter
    // than the suffix.
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

}  // namespace assetgen
