// Particle property lists and their textures.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Canvas.h"
#include "Extras.h"
#include "PlistNode.h"
#include "Util.h"

namespace assetgen {

// Each definition line gives one picture and one property list, written as soon as the line is
// parsed. The first bad line or failed write ends the run, so files from earlier lines stay on
// disk.
bool buildParticles(const std::string& defs, const std::string& outDir, const Palette&) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(defs, lines)) return false;
    int count = 0;
    for (const SourceLine& l : lines) {
        if (l.words[0] != "particle" || l.words.size() < 3) {
            fprintf(stderr, "%s:%d: expected 'particle <name> key=value ...'\n", defs.c_str(), l.number);
            return false;
        }
        const std::string& name = l.words[1];
        PlistNode root = PlistNode::dict();
        std::string texture = "star";
        for (size_t i = 2; i < l.words.size(); ++i) {
            size_t eq = l.words[i].find('=');
            if (eq == std::string::npos) {
                fprintf(stderr, "%s:%d: bad '%s'\n", defs.c_str(), l.number, l.words[i].c_str());
                return false;
            }
            // Splits at the first '=' only, so "a=b=c" gives key "a" and value "b=c".
            std::string key = l.words[i].substr(0, eq), value = l.words[i].substr(eq + 1);
            // The texture key only picks the picture drawn below and never reaches the property
            // list.
            if (key == "texture") {
                texture = value;
                continue;
            }
            char* end = nullptr;
            double v = strtod(value.c_str(), &end);
            // Counts as a number only if strtod used the whole text: "12" does, "12px" stays a
            // string.
            if (end && *end == '\0') {
                // The decimal point in the definition picks the type: "5" is stored as an integer,
                // "5.0" as a real.
                if (std::floor(v) == v && value.find('.') == std::string::npos)
                    root.set(key, PlistNode::integer(static_cast<long>(v)));
                else
                    root.set(key, PlistNode::real(v));
            } else {
                root.set(key, PlistNode::string(value));
            }
        }
        root.set("textureFileName", PlistNode::string(name + ".png"));
        Canvas tex(32, 32);
        cairo_t* cr = tex.cr();
        if (texture == "star") {
            star(cr, 16, 17, 15, 6.5, 5);
            setColor(cr, {1, 1, 1, 1});
            cairo_fill(cr);
        } else {
            // Any texture name but "star" gets this soft dot. Alpha falls from 1 at the centre to
            // 0 at radius 16, half the canvas, so no hard edge shows.
            cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
            cairo_rectangle(cr, 0, 0, 32, 32);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        if (!tex.writePng(outDir + "/" + name + ".png")) return false;
        if (!writeFile(outDir + "/" + name + ".plist", root.toXml())) return false;
        ++count;
    }
    printf("assetgen: %d particle files\n", count);
    fflush(stdout);
    return true;
}

}  // namespace assetgen
