#pragma once
// Named colour sets read from assets/palettes.txt: "palette <name> key=#rrggbb ...".
#include <map>
#include <string>

#include "Canvas.h"

namespace assetgen {

class Palette {
  public:
    Rgba get(const std::string& key, const Rgba& fallback = {1, 0, 1, 1}) const;
    bool has(const std::string& key) const { return mColors.count(key) != 0; }
    void set(const std::string& key, const Rgba& c) { mColors[key] = c; }

  private:
    std::map<std::string, Rgba> mColors;
};

// Every palette of the file by name; false on a malformed line (message on stderr).
bool loadPalettes(const std::string& path, std::map<std::string, Palette>& out);

}  // namespace assetgen
