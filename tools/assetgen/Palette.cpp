/*
 * Turns palette text lines into named colour maps and answers lookups in them, with a fallback for
 * missing keys.
 */
#include "Palette.h"

#include <cstdio>

#include "Util.h"

namespace assetgen {

Rgba Palette::get(const std::string& key, const Rgba& fallback) const {
    auto it = mColors.find(key);
    return it == mColors.end() ? fallback : it->second;
}

// On a false return, out keeps whatever was stored before the bad line or word.
bool loadPalettes(const std::string& path, std::map<std::string, Palette>& out) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(path, lines)) return false;
    for (const SourceLine& l : lines) {
        if (l.words[0] != "palette" || l.words.size() < 2) {
            fprintf(stderr, "%s:%d: expected 'palette <name> key=#rrggbb ...'\n", path.c_str(), l.number);
            return false;
        }
        // Reuses an existing entry, so a repeated name extends that palette and its later keys
        // win.
        Palette& p = out[l.words[1]];
        for (size_t i = 2; i < l.words.size(); ++i) {
            size_t eq = l.words[i].find('=');
            if (eq == std::string::npos) {
                fprintf(stderr, "%s:%d: bad colour '%s'\n", path.c_str(), l.number, l.words[i].c_str());
                return false;
            }
            // For "bg=#102030", eq is 2: key "bg", colour text "#102030".
            p.set(l.words[i].substr(0, eq), parseColor(l.words[i].substr(eq + 1)));
        }
    }
    return true;
}

}  // namespace assetgen
