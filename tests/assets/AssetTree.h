#pragma once
// Access to the generated asset tree for the asset tests: paths, property lists, sheet frames.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Plist.h"

namespace assettest {

// "<GOLF_BUILD_DIR>/assets" (the tests run with GOLF_BUILD_DIR set by CTest).
std::string assetDir();
std::string sourceDir();
bool readBytes(const std::string& path, std::vector<uint8_t>& out);
// Parses a property list of the tree; false (with the message in *error) when it cannot.
bool loadPlist(const std::string& relative, eng::PlistValue& out, std::string* error);

struct FrameRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
};
// Frames of "<base>.plist" by name; empty when the sheet is missing.
std::map<std::string, FrameRect> sheetFrames(const std::string& base);

}  // namespace assettest
