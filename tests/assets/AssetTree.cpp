/*
 * Finds the generated assets through environment variables, with the current directory as the
 * fallback, and turns files into bytes, property lists or frame rectangles. sheetFrames builds on
 * loadPlist, which builds on readBytes. A missing file comes back as false or an empty map, so the
 * calling test decides how to fail.
 */
#include "AssetTree.h"

#include <cstdio>
#include <cstdlib>

namespace assettest {

std::string assetDir() {
    const char* b = getenv("GOLF_BUILD_DIR");
    return std::string(b ? b : ".") + "/assets";
}

std::string sourceDir() {
    const char* s = getenv("GOLF_SOURCE_DIR");
    return s ? s : ".";
}

bool readBytes(const std::string& path, std::vector<uint8_t>& out) {
    // Cleared first, so a failed open leaves no bytes from an earlier read.
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    fclose(f);
    return true;
}

bool loadPlist(const std::string& relative, eng::PlistValue& out, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!readBytes(assetDir() + "/" + relative, bytes)) {
        if (error) *error = "cannot read " + relative;
        return false;
    }
    return eng::Plist::parse(bytes.data(), bytes.size(), out, error);
}

std::map<std::string, FrameRect> sheetFrames(const std::string& base) {
    std::map<std::string, FrameRect> out;
    eng::PlistValue root;
    if (!loadPlist(base + ".plist", root, nullptr)) return out;
    const eng::PlistValue* frames = root.find("frames");
    if (!frames) return out;
    for (const auto& e : frames->entries()) {
        FrameRect r;
        // An entry without a frame rectangle still gets its name in the map, with size 0, so
        // callers have to check the width as well.
        const eng::PlistValue* rect = e.second.find("frame");
        if (rect) eng::Plist::parseRect(rect->asString(), r.x, r.y, r.w, r.h);
        if (const eng::PlistValue* rot = e.second.find("rotated")) r.rotated = rot->asBool(false);
        out[e.first] = r;
    }
    return out;
}

}  // namespace assettest
