/*
 * Reads the text manifest into sheet, loose-picture and scene records for the painter and tests.
 * Manifest::load walks the split source lines once, holding a pointer to the sheet being filled; a
 * line that is not a header is parsed as a frame of that sheet. parseFrameLine turns one line into
 * one spec per expanded name, and the FrameSpec getters later look options and captions up in
 * those specs. A malformed line is reported on stderr with its number and makes load return false,
 * with the records read so far left in place.
 */
#include "Manifest.h"

#include <cstdio>
#include <cstdlib>

#include "Util.h"

namespace assetgen {

// The fallback stands in for an absent key alone: "color=" stores an empty value, and that empty
// string is returned.
std::string FrameSpec::option(const std::string& key, const std::string& fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

// Conversion is by atof, so a present value that does not start with a number gives 0, not the
// fallback.
double FrameSpec::number(const std::string& key, double fallback) const {
    auto it = options.find(key);
    return it == options.end() ? fallback : atof(it->second.c_str());
}

// Unknown suffixes such as "_eng" map to the "" key, which holds English. With captions "" and
// "ko", "_jp" looks for "ja", misses and returns English; with no English either the result is
// empty.
std::string FrameSpec::caption(const std::string& variant) const {
    const char* lang = variant.empty() ? "ko" : variant == "_jp" ? "ja" : variant == "_tw" ? "zh" : "";
    auto it = captions.find(lang);
    if (it != captions.end()) return it->second;
    it = captions.find("");
    return it == captions.end() ? "" : it->second;
}

// Clears out first, so after a failure it holds the plates before the bad one. An empty list
// succeeds with no plates and one trailing ';' is accepted, but an empty item between two ';'
// fails.
bool parsePlates(const std::string& list, std::vector<PlateSpec>& out, std::string& bad) {
    out.clear();
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        const std::string one = list.substr(start, end - start);
        start = end + 1;
        PlateSpec p;
        // The width 31 in the scan format leaves room for the terminating zero, so it must change
        // together with this size.
        char name[32] = {0};
        if (sscanf(one.c_str(), "%lf,%lf,%lf,%lf,%31s", &p.x, &p.y, &p.w, &p.h, name) != 5) {
            bad = one;
            return false;
        }
        p.colour = name;
        out.push_back(p);
    }
    return true;
}

// These names must match the branches of Painter::paint: a style listed here without a branch
// there would pass the manifest and come out as an empty picture.
bool isFrameStyle(const std::string& style) {
    static const char* styles[] = {
        "blank",  "panel", "button", "icon",   "text",  "digit", "ball",   "radial", "ring",    "bar",
        "figure", "photo", "flag",   "effect", "bg",    "item",  "bubble", "shadow", "hand",    "map",
        "trophy", "rope",  "coin",   "star",   "frame", "label", "card",   "wheel",  "niceshot"};
    for (const char* s : styles)
        if (style == s) return true;
    return false;
}

namespace {

// Keys are one or more letters a to z, so a word like "A=B" or "1=2" stays a caption. The split is
// at the first '=', so "a=b=c" gives key "a" and value "b=c".
bool isOption(const std::string& word, std::string& key, std::string& value) {
    size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    for (size_t i = 0; i < eq; ++i)
        if (!(word[i] >= 'a' && word[i] <= 'z')) return false;
    key = word.substr(0, eq);
    value = word.substr(eq + 1);
    return true;
}

// "<pattern> <W>x<H> <style> [key=value] [caption]" -> one spec per expanded name.
bool parseFrameLine(const std::string& path, const SourceLine& l, size_t first, std::vector<FrameSpec>& out) {
    // first is the index of the name word: 0 for a frame inside a sheet, 1 after the word "file".
    const auto& w = l.words;
    if (w.size() < first + 3) {
        fprintf(stderr, "%s:%d: expected '<name> <W>x<H> <style> ...'\n", path.c_str(), l.number);
        return false;
    }
    int width = 0, height = 0;
    if (sscanf(w[first + 1].c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1 ||
        width > 2040 || height > 2040) {
        fprintf(stderr, "%s:%d: bad size '%s'\n", path.c_str(), l.number, w[first + 1].c_str());
        return false;
    }
    if (!isFrameStyle(w[first + 2])) {
        fprintf(stderr, "%s:%d: unknown style '%s'\n", path.c_str(), l.number, w[first + 2].c_str());
        return false;
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> parts;
    // parts[n] belongs to names[n]; substitute uses it to fill the $n references in that name's
    // values.
    expandPattern(w[first], names, &parts);
    for (size_t n = 0; n < names.size(); ++n) {
        FrameSpec s;
        s.name = names[n];
        s.width = width;
        s.height = height;
        s.style = w[first + 2];
        s.line = l.number;
        for (size_t i = first + 3; i < w.size(); ++i) {
            std::string key, value;
            if (isOption(w[i], key, value)) {
                // The language keys go to captions, so option("ko") does not find them. A repeated
                // key keeps its last value.
                if (key == "ko" || key == "ja" || key == "zh")
                    s.captions[key] = substitute(value, parts[n]);
                else
                    s.options[key] = substitute(value, parts[n]);
                // The parsed plates are thrown away. Checking them here, after substitution, lets
                // Painter::plates parse the same text again without handling failure.
                std::vector<PlateSpec> plates;
                std::string bad;
                if (key == "plates" && !parsePlates(s.options[key], plates, bad)) {
                    fprintf(stderr, "%s:%d: bad plate '%s' (x,y,w,h,colour)\n", path.c_str(), l.number, bad.c_str());
                    return false;
                }
            } else {
                // A bare word is the English caption, and a later bare word replaces an earlier
                // one.
                s.captions[""] = substitute(w[i], parts[n]);
            }
        }
        out.push_back(s);
    }
    return true;
}

}  // namespace

// Nothing is cleared, so a second call adds to the records of the first.
bool Manifest::load(const std::string& path) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(path, lines)) return false;
    // Points into mSheets, whose elements may move when it grows, so it is taken again after each
    // append. File and scene lines reset it, which makes a frame line after them an error.
    SheetDef* cur = nullptr;
    for (const SourceLine& l : lines) {
        const auto& w = l.words;
        if (w[0] == "sheet" && w.size() >= 2) {
            mSheets.emplace_back();
            cur = &mSheets.back();
            cur->base = w[1];
            cur->line = l.number;
            for (size_t i = 2; i < w.size(); ++i) {
                std::string key, value;
                if (!isOption(w[i], key, value)) {
                    fprintf(stderr, "%s:%d: bad sheet option '%s'\n", path.c_str(), l.number, w[i].c_str());
                    return false;
                }
                if (key == "variants") {
                    size_t pos = 0;
                    // Using <= keeps a final empty item: "_eng,_jp" gives two variants, while
                    // "variants=" gives one empty variant.
                    while (pos <= value.size()) {
                        size_t c = value.find(',', pos);
                        if (c == std::string::npos) c = value.size();
                        cur->variants.push_back(value.substr(pos, c - pos));
                        pos = c + 1;
                    }
                } else if (key == "theme") {
                    cur->theme = atoi(value.c_str());
                }
            }
        } else if (w[0] == "file") {
            std::vector<FrameSpec> specs;
            if (!parseFrameLine(path, l, 1, specs)) return false;
            for (FrameSpec& s : specs) mFiles.push_back({s.name, s});
            cur = nullptr;
        } else if (w[0] == "scene" && w.size() >= 2) {
            SceneDef s;
            s.name = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                // "@name" copies the sheets of a scene declared higher up. The current scene is
                // stored only after its line is read, so it cannot refer to itself.
                if (w[i][0] == '@') {
                    bool found = false;
                    for (const SceneDef& o : mScenes)
                        if (o.name == w[i].substr(1)) {
                            s.sheets.insert(s.sheets.end(), o.sheets.begin(), o.sheets.end());
                            found = true;
                        }
                    if (!found) {
                        fprintf(stderr, "%s:%d: unknown scene %s\n", path.c_str(), l.number, w[i].c_str());
                        return false;
                    }
                } else {
                    s.sheets.push_back(w[i]);
                }
            }
            mScenes.push_back(s);
            cur = nullptr;
        } else if (cur) {
            if (!parseFrameLine(path, l, 0, cur->frames)) return false;
        } else {
            fprintf(stderr, "%s:%d: frame line outside a sheet\n", path.c_str(), l.number);
            return false;
        }
    }
    return true;
}

}  // namespace assetgen
