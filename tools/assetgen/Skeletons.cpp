// Skeleton files in the engine's format (engine/scene/SkeletonFormat.md): one body picture per
// object (plus the chest lid and the emoticon faces), a root and a body bone, and the named
// animations built from a few motions.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <stb_rect_pack.h>

#include "Canvas.h"
#include "Extras.h"
#include "PlistNode.h"
#include "Util.h"

namespace assetgen {

namespace {

// Shared by the outlines, pupils, brows and mouths below, so that separately drawn parts match.
const Rgba kInk{0.15, 0.1, 0.08, 1};

// Only adds to the path; the caller fills or strokes it. Starting a new sub-path drops the current
// point, from which cairo_arc would otherwise draw a connecting line.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The fill keeps the path so that the outline can follow it, and the stroke then clears it for the
// next shape. Half of the line width falls outside the path, so shapes need a small margin to the
// canvas edge.
void fillStroke(cairo_t* cr, const Rgba& f, double w = 2) {
    setColor(cr, f);
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

// Draws a mirrored pair around cx, with gap the distance from the middle to each eye's centre, not
// between the eyes. The pupil sits 0.2 r low with radius 0.55 r, so its lower edge reaches 0.75 r
// and stays inside the white.
void eyes(cairo_t* cr, double cx, double cy, double gap, double r, bool angry = false) {
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, cx + s * gap, cy, r);
        setColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        circle(cr, cx + s * gap, cy + r * 0.2, r * 0.55);
        setColor(cr, kInk);
        cairo_fill(cr);
        if (angry) {
            // The brow slopes down towards the middle. With gap 10 and r 4 the outer end is 14
            // from cx and 5.6 above the eye's centre, the inner end 3.6 from cx and 3.2 above.
            cairo_move_to(cr, cx + s * (gap + r), cy - r * 1.4);
            cairo_line_to(cr, cx + s * (gap - r) * 0.6, cy - r * 0.8);
            setColor(cr, kInk);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
}

// The expression name picks skin, eyes and mouth, all sized from the head's radius. The radius
// stops 3 pixels short of the smaller half side to leave room for the outline.
void face(cairo_t* cr, const std::string& e, double w, double h) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    Rgba skin = e == "fire"   ? Rgba{1, 0.45, 0.2, 1}
                : e == "evil" ? Rgba{0.6, 0.35, 0.8, 1}
                              : Rgba{1, 0.85, 0.25, 1};
    // The flames are painted before the head, so the disc covers whatever part of them reaches
    // into it.
    if (e == "fire") {
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, cx - r + i * r * 0.5, cy - r * 0.3);
            cairo_line_to(cr, cx - r * 0.75 + i * r * 0.5, cy - r * 1.05);
            cairo_line_to(cr, cx - r * 0.5 + i * r * 0.5, cy - r * 0.3);
        }
        setColor(cr, {1, 0.7, 0.1, 1});
        cairo_fill(cr);
    }
    circle(cr, cx, cy, r);
    fillStroke(cr, skin);
    // The meaning of y depends on the mouth: it is the circle's centre for a smile but the top of
    // the curve for a frown. With y 50 and rad 10 a smile's lowest point is at 60 and a frown's
    // highest at 50. The frown runs with decreasing angles so that it passes over the top of its
    // circle.
    auto arc = [&](double y, double rad, bool smile) {
        if (smile)
            cairo_arc(cr, cx, y, rad, 0.15 * M_PI, 0.85 * M_PI);
        else
            cairo_arc_negative(cr, cx, y + rad, rad, -0.15 * M_PI, -0.85 * M_PI);
        setColor(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    if (e == "happy" || e == "smile") {
        eyes(cr, cx, cy - r * 0.2, r * 0.35, r * 0.14);
        arc(cy + r * 0.05, r * (e == "happy" ? 0.5 : 0.35), true);
    } else if (e == "oh") {
        eyes(cr, cx, cy - r * 0.25, r * 0.35, r * 0.18);
        circle(cr, cx, cy + r * 0.4, r * 0.18);
        setColor(cr, kInk);
        cairo_fill(cr);
    } else if (e == "sad" || e == "crying") {
        eyes(cr, cx, cy - r * 0.2, r * 0.35, r * 0.13);
        arc(cy + r * 0.35, r * 0.3, false);
        if (e == "crying")
            for (int s = -1; s <= 1; s += 2) {
                // Uses the same 0.35 r offset as the eyes above, so each tear hangs centred under
                // its eye.
                cairo_rectangle(cr, cx + s * r * 0.35 - 3, cy - r * 0.05, 6, r * 0.6);
                setColor(cr, {0.4, 0.7, 1, 0.9});
                cairo_fill(cr);
            }
    } else if (e == "disturbed") {
        eyes(cr, cx, cy - r * 0.2, r * 0.35, r * 0.13);
        cairo_move_to(cr, cx - r * 0.4, cy + r * 0.45);
        // Four steps of 0.2 r carry the wavy mouth from -0.4 r to 0.4 r, with odd points 0.1 r
        // higher than even ones.
        for (int i = 1; i <= 4; ++i)
            cairo_line_to(cr, cx - r * 0.4 + i * r * 0.2, cy + r * (i % 2 ? 0.35 : 0.45));
        setColor(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {  // fire, evil
        // Any name not matched above ends up here, not just the two listed. Only evil smiles; the
        // others frown, and an unknown name keeps the yellow skin.
        eyes(cr, cx, cy - r * 0.15, r * 0.35, r * 0.14, true);
        arc(cy + r * 0.15, r * 0.35, e == "evil");
    }
}

// Draws one picture into a w x h box with y growing downwards, later parts covering earlier ones.
// Most positions are fractions of the box, but insets and line widths are fixed pixels, so a very
// small box changes the proportions. A kind without its own branch does not fail; it becomes a
// grey standing figure.
void creature(cairo_t* cr, const std::string& kind, double w, double h) {
    Random rnd(kind);
    if (kind == "onigiri") {
        cairo_move_to(cr, w / 2, 2);
        cairo_curve_to(cr, w * 0.8, 2, w - 2, h * 0.8, w - 3, h - 4);
        cairo_line_to(cr, 3, h - 4);
        cairo_curve_to(cr, 2, h * 0.8, w * 0.2, 2, w / 2, 2);
        fillStroke(cr, {0.98, 0.98, 0.95, 1});
        cairo_rectangle(cr, w * 0.3, h * 0.62, w * 0.4, h * 0.36);
        setColor(cr, {0.1, 0.2, 0.12, 1});
        cairo_fill(cr);
        eyes(cr, w / 2, h * 0.45, w * 0.14, w * 0.07);
    } else if (kind == "jelly") {
        cairo_move_to(cr, 4, h - 3);
        cairo_curve_to(cr, 0, h * 0.2, w * 0.3, 2, w / 2, 2);
        cairo_curve_to(cr, w * 0.7, 2, w, h * 0.2, w - 4, h - 3);
        cairo_close_path(cr);
        fillStroke(cr, {0.45, 0.9, 0.55, 0.85});
        eyes(cr, w / 2, h * 0.45, w * 0.15, w * 0.07);
    } else if (kind == "octopus") {
        // The legs come before the head so that it hides the tops of the middle four. At x 0.27 w,
        // for example, the head reaches down to about 0.62 h while the leg starts at 0.55 h.
        for (int i = 0; i < 6; ++i) {
            double x = w * (0.12 + 0.15 * i);
            cairo_move_to(cr, x, h * 0.55);
            cairo_curve_to(cr, x - 8, h * 0.75, x + 8, h * 0.85, x - 2, h - 3);
            setColor(cr, {0.9, 0.3, 0.3, 1});
            cairo_set_line_width(cr, 9);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        // The unit circle becomes an ellipse through the scale, which is undone before stroking;
        // otherwise the pen would be scaled too and the outline would be uneven. The path itself
        // survives the restore.
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.35);
        cairo_scale(cr, w * 0.42, h * 0.32);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillStroke(cr, {0.95, 0.35, 0.35, 1});
        eyes(cr, w / 2, h * 0.38, w * 0.14, w * 0.07);
    } else if (kind == "balloon") {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.42);
        cairo_scale(cr, w * 0.45, h * 0.4);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        fillStroke(cr, {0.95, 0.3, 0.45, 1});
        // The knot's tip at 0.78 h lies inside the body, whose lower edge is at 0.82 h, so the two
        // join without a gap.
        cairo_move_to(cr, w / 2 - 6, h * 0.84);
        cairo_line_to(cr, w / 2 + 6, h * 0.84);
        cairo_line_to(cr, w / 2, h * 0.78);
        cairo_close_path(cr);
        fillStroke(cr, {0.85, 0.2, 0.35, 1}, 1);
        eyes(cr, w / 2, h * 0.4, w * 0.15, w * 0.07);
        circle(cr, w * 0.35, h * 0.22, w * 0.08);
        setColor(cr, {1, 1, 1, 0.6});
        cairo_fill(cr);
    } else if (kind == "dash") {
        cairo_move_to(cr, 4, h * 0.35);
        cairo_line_to(cr, w * 0.6, h * 0.35);
        cairo_line_to(cr, w * 0.6, 4);
        cairo_line_to(cr, w - 3, h / 2);
        cairo_line_to(cr, w * 0.6, h - 4);
        cairo_line_to(cr, w * 0.6, h * 0.65);
        cairo_line_to(cr, 4, h * 0.65);
        cairo_close_path(cr);
        fillStroke(cr, {1, 0.75, 0.15, 1});
        eyes(cr, w * 0.45, h / 2, w * 0.08, w * 0.05);
    } else if (kind == "arrow") {
        cairo_move_to(cr, w * 0.3, 2);
        cairo_line_to(cr, w * 0.7, 2);
        cairo_line_to(cr, w * 0.7, h * 0.5);
        cairo_line_to(cr, w - 2, h * 0.5);
        cairo_line_to(cr, w / 2, h - 2);
        cairo_line_to(cr, 2, h * 0.5);
        cairo_line_to(cr, w * 0.3, h * 0.5);
        cairo_close_path(cr);
        fillStroke(cr, {1, 0.25, 0.2, 1});
    } else if (kind == "chest" || kind == "chest_lid") {
        // Lid and base share one drawing. The strip runs along the lid's lower edge but the base's
        // upper edge, so the two strips lie next to each other at the seam when the chest is
        // closed.
        bool lid = kind == "chest_lid";
        roundedRect(cr, 2, 2, w - 4, h - 4, lid ? 10 : 3);
        fillStroke(cr, {0.65, 0.4, 0.18, 1});
        cairo_rectangle(cr, 2, lid ? h - 8 : 2, w - 4, 5);
        setColor(cr, {1, 0.8, 0.2, 1});
        cairo_fill(cr);
        if (!lid) {
            cairo_rectangle(cr, w / 2 - 5, 4, 10, 12);
            fillStroke(cr, {1, 0.85, 0.2, 1}, 1);
        }
    } else {  // standing figures and bosses: a tall body with a face and a costume colour
        static const std::map<std::string, Rgba> colors = {
            {"vamp", {0.25, 0.1, 0.3, 1}},      {"samurai", {0.7, 0.15, 0.15, 1}},
            {"football", {0.15, 0.35, 0.8, 1}}, {"polar", {0.95, 0.97, 1, 1}},
            {"boss0", {0.4, 0.7, 0.3, 1}},      {"boss1", {0.5, 0.3, 0.7, 1}},
            {"boss2", {0.8, 0.5, 0.2, 1}},      {"boss3", {0.3, 0.3, 0.4, 1}}};
        auto it = colors.find(kind);
        Rgba c = it == colors.end() ? Rgba{0.5, 0.5, 0.5, 1} : it->second;
        // Tests the prefix, not the colour table: a boss name missing from the table still gets
        // the horns, the larger head and the angry eyes, only in grey.
        bool boss = startsWith(kind, "boss");
        roundedRect(cr, w * 0.12, h * 0.3, w * 0.76, h * 0.68, w * 0.2);
        fillStroke(cr, c);
        circle(cr, w / 2, h * 0.22, std::min(w, h) * (boss ? 0.3 : 0.22));
        fillStroke(cr, kind == "polar" ? c : boss ? shade(c, 1.2) : Rgba{1, 0.85, 0.7, 1});
        eyes(cr, w / 2, h * 0.21, w * 0.1, w * 0.05, boss || kind == "vamp");
        if (kind == "samurai") {
            cairo_rectangle(cr, w * 0.85, h * 0.2, 5, h * 0.5);
            fillStroke(cr, {0.85, 0.85, 0.9, 1}, 1);
        }
        if (kind == "football") {
            // The half circle from pi to 2 pi passes over the top. The path stays open, so the
            // helmet is filled down to its flat edge but that edge gets no outline.
            cairo_arc(cr, w / 2, h * 0.2, w * 0.24, M_PI, 2 * M_PI);
            fillStroke(cr, {0.9, 0.8, 0.2, 1});
        }
        if (boss) {
            for (int s = -1; s <= 1; s += 2) {
                // Two lines leave the triangle open: the fill closes it, while the side back to
                // the starting point stays without an outline.
                cairo_move_to(cr, w / 2 + s * w * 0.15, h * 0.08);
                cairo_line_to(cr, w / 2 + s * w * 0.28, 1);
                cairo_line_to(cr, w / 2 + s * w * 0.24, h * 0.12);
                fillStroke(cr, {1, 0.95, 0.8, 1}, 1);
            }
        }
    }
}

// One picture on a skeleton's page. The name is its key in the atlas, and x and y are set only
// after packing, to the picture's own corner without the margin.
struct Region {
    std::string name;
    int w, h;
    std::string kind;  // creature kind or "face:<expr>"
    int x = 0, y = 0;
};

// Rounding to thousandths keeps floating-point noise out of the JSON: a height of 3 times 0.1 is
// written as 0.3, not 0.30000000000000004.
std::string num(double v) {
    return formatReal(std::round(v * 1000) / 1000);
}

}  // namespace

// Reads all definitions before drawing, so a malformed line stops the run with nothing written.
// Then each skeleton gets a PNG page, an atlas that locates the regions on it and a JSON file that
// refers to those regions by name. The three must agree on the names, which are built separately
// for plain, chest and emoji skeletons.
bool buildSkeletons(const std::string& defs, const std::string& outDir, const Palette&) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(defs, lines)) return false;
    struct Def {
        std::string path, kind, origin;
        int w = 0, h = 0;
        // The picture's centre from the origin; the box stays even about the origin in x, so that
        // a mirrored skeleton shows the picture on the origin's other side.
        double offsetX = 0, offsetY = 0;
        std::vector<std::pair<std::string, std::string>> anims;
    };
    std::vector<Def> all;
    for (const SourceLine& l : lines) {
        if (l.words[0] == "skeleton" && l.words.size() >= 4) {
            Def d;
            d.path = l.words[1];
            d.kind = l.words[2];
            if (sscanf(l.words[3].c_str(), "%dx%d", &d.w, &d.h) != 2) {
                fprintf(stderr, "%s:%d: bad size\n", defs.c_str(), l.number);
                return false;
            }
            d.origin = "bottom";
            // Options may come in either order, and unknown words are passed over. The offset is
            // parsed inside the condition itself, so a well-formed offset=4,-2.5 fills both fields
            // and makes the test false; only a malformed one reaches the error.
            for (size_t k = 4; k < l.words.size(); ++k) {
                if (startsWith(l.words[k], "origin=")) {
                    d.origin = l.words[k].substr(7);
                } else if (startsWith(l.words[k], "offset=") &&
                           sscanf(l.words[k].c_str() + 7, "%lf,%lf", &d.offsetX, &d.offsetY) != 2) {
                    fprintf(stderr, "%s:%d: bad offset\n", defs.c_str(), l.number);
                    return false;
                }
            }
            all.push_back(d);
        } else if (l.words[0] == "anim" && l.words.size() == 3 && !all.empty()) {
            // An anim line belongs to the nearest skeleton line above it, so the order of lines
            // matters, and one before the first skeleton is refused.
            all.back().anims.push_back({l.words[1], l.words[2]});
        } else {
            fprintf(stderr, "%s:%d: expected 'skeleton' or 'anim'\n", defs.c_str(), l.number);
            return false;
        }
    }
    for (const Def& d : all) {
        // The last part of the path names the files: obj/cat gives the base cat, the region
        // cat_body.png and a page in the folder obj.
        std::string base = d.path.substr(d.path.rfind('/') + 1);
        std::vector<Region> regions;
        bool emoji = d.kind == "emoji", chest = d.kind == "chest";
        if (emoji) {
            // Each animation of an emoji brings its own face. Cutting five characters removes
            // face=, so face=happy gives the region face_happy.png drawn as face:happy; every
            // motion of an emoji has to be written that way.
            for (const auto& a : d.anims)
                regions.push_back(
                    {"face_" + a.second.substr(5) + ".png", d.w, d.h, "face:" + a.second.substr(5)});
        } else if (chest) {
            // Multiplying before dividing keeps the integer shares right. A height of 50 gives a
            // base of 30 and a lid of 22, the extra 2 letting the lid overlap the seam.
            regions.push_back({"chest_base.png", d.w, d.h * 6 / 10, "chest"});
            regions.push_back({"chest_lid.png", d.w, d.h * 4 / 10 + 2, "chest_lid"});
        } else {
            regions.push_back({base + "_body.png", d.w, d.h, d.kind});
        }
        std::vector<stbrp_rect> rects(regions.size());
        for (size_t i = 0; i < regions.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            rects[i].w = regions[i].w + 2;
            rects[i].h = regions[i].h + 2;
        }
        // Square pages are tried from 64 upwards, doubling each time. A 60 x 62 body takes 62 x 64
        // with its margin and fits the first page, while a 64 x 64 one needs 66 x 66 and moves on
        // to 128.
        int page = 64;
        while (page <= 1024) {
            std::vector<stbrp_node> nodes(static_cast<size_t>(page));
            stbrp_context ctx;
            stbrp_init_target(&ctx, page, page, nodes.data(), page);
            if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) break;
            page *= 2;
        }
        Canvas img(page, page);
        for (const stbrp_rect& r : rects) {
            Region& g = regions[static_cast<size_t>(r.id)];
            g.x = r.x + 1;
            g.y = r.y + 1;
            // A canvas per region lets the drawing code work from 0,0 and cuts off anything beyond
            // the box before it can reach a neighbour on the page.
            Canvas part(g.w, g.h);
            if (startsWith(g.kind, "face:"))
                face(part.cr(), g.kind.substr(5), g.w, g.h);
            else
                creature(part.cr(), g.kind, g.w, g.h);
            img.blit(part, g.x, g.y);
        }
        std::string dir = outDir + "/" + d.path.substr(0, d.path.rfind('/'));
        if (!img.writePng(dir + "/" + base + ".png")) return false;
        std::string atlas = "{\n  \"image\": \"" + base + ".png\",\n  \"regions\": {\n";
        for (size_t i = 0; i < regions.size(); ++i)
            atlas += format("    \"%s\": { \"x\": %d, \"y\": %d, \"w\": %d, \"h\": %d }%s\n",
                            regions[i].name.c_str(), regions[i].x, regions[i].y, regions[i].w, regions[i].h,
                            i + 1 < regions.size() ? "," : "");
        atlas += "  }\n}\n";
        if (!writeFile(outDir + "/" + d.path + ".atlas", atlas)) return false;

        // Skeleton space, y up; the body bone carries the picture centred on it.
        double bx = d.offsetX, by = d.offsetY + (d.origin == "center"  ? 0
                                                 : d.origin == "water" ? d.h * 0.2
                                                                       : d.h / 2.0);
        // For a height of 100 the bottom lies at 0 for the origin bottom, at -50 for center and at
        // -30 for water; an unknown origin counts as bottom. With offset 10 and width 60, halfW is
        // 40: the picture spans -20 to 40, its mirror image -40 to 20, and both fit.
        double bottom = by - d.h / 2.0, halfW = std::fabs(d.offsetX) + d.w / 2.0;
        std::string j = "{\n  \"format\": \"eng-skeleton\",\n  \"version\": 1,\n";
        // Left, bottom, width and height of the resting picture; movement added by the animations
        // is not included.
        j += "  \"bounds\": [" + num(-halfW) + ", " + num(bottom) + ", " + num(2 * halfW) + ", " + num(d.h) +
             "],\n";
        j += "  \"bones\": [\n    { \"name\": \"root\" },\n";
        j += "    { \"name\": \"body\", \"parent\": \"root\", \"x\": " + num(bx) + ", \"y\": " + num(by) +
             " }";
        // Places the hinge near the left end of the seam. The base fills the lowest 0.6 of the
        // height, and measured from the picture's centre that ends at 0.1 h.
        if (chest)
            j += ",\n    { \"name\": \"lid\", \"parent\": \"body\", \"x\": " + num(-d.w / 2.0 + 2) +
                 ", \"y\": " + num(d.h * 0.1) + " }";
        j += "\n  ],\n  \"slots\": [\n";
        if (emoji) {
            // The first animation's face shows until an animation switches it, so an emoji needs
            // at least one anim line.
            j += "    { \"name\": \"face\", \"bone\": \"body\", \"attachment\": \"face_" +
                 d.anims.front().second.substr(5) + "\" }\n";
        } else if (chest) {
            j += "    { \"name\": \"base\", \"bone\": \"body\", \"attachment\": \"base\" },\n";
            j += "    { \"name\": \"lid\", \"bone\": \"lid\", \"attachment\": \"lid\" }\n";
        } else {
            j += "    { \"name\": \"body\", \"bone\": \"body\", \"attachment\": \"body\" }\n";
        }
        j += "  ],\n  \"attachments\": {\n";
        if (emoji) {
            // Dropping the four characters of .png turns the region name into the attachment name
            // that the slot and the face animations use.
            for (size_t i = 0; i < regions.size(); ++i)
                j += "    \"" + regions[i].name.substr(0, regions[i].name.size() - 4) +
                     "\": { \"region\": \"" + regions[i].name + "\" }" + (i + 1 < regions.size() ? "," : "") +
                     "\n";
        } else if (chest) {
            // Offsets are relative to each slot's bone. For the lid they cancel the hinge's x and
            // put its centre 0.3 h above the body's. At height 50 the base spans -25 to 5 and the
            // lid 4 to 26.
            j += "    \"base\": { \"region\": \"chest_base.png\", \"y\": " + num(-d.h * 0.2) + " },\n";
            j += "    \"lid\": { \"region\": \"chest_lid.png\", \"x\": " + num(d.w / 2.0 - 2) +
                 ", \"y\": " + num(d.h * 0.2) + " }\n";
        } else {
            j += "    \"body\": { \"region\": \"" + regions[0].name + "\" }\n";
        }
        j += "  },\n  \"animations\": {\n";
        for (size_t a = 0; a < d.anims.size(); ++a) {
            const std::string& motion = d.anims[a].second;
            std::string body;
            if (motion == "bob") {
                body =
                    "\"bones\": { \"body\": { \"translate\": [ { \"time\": 0, \"x\": 0, \"y\": 0 }, { "
                    "\"time\": 0.5, "
                    "\"x\": 0, \"y\": 4 }, { \"time\": 1, \"x\": 0, \"y\": 0 } ] } }";
            } else if (motion == "shake") {
                // The swings shrink from 10 to 8 degrees before coming to rest, while the tint
                // fades out over the same 0.6. The colour keys name the slot body, which only
                // plain skeletons have.
                body =
                    "\"bones\": { \"body\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": 0.1, "
                    "\"angle\": 10 "
                    "}, { \"time\": 0.2, \"angle\": -10 }, { \"time\": 0.3, \"angle\": 8 }, { \"time\": 0.4, "
                    "\"angle\": "
                    "-8 }, { \"time\": 0.6, \"angle\": 0 } ] } }, \"slots\": { \"body\": { \"color\": [ { "
                    "\"time\": 0, "
                    "\"color\": \"FF8080FF\" }, { \"time\": 0.6, \"color\": \"FFFFFFFF\" } ] } }";
            } else if (motion == "squash") {
                body =
                    "\"bones\": { \"body\": { \"scale\": [ { \"time\": 0, \"x\": 1, \"y\": 1 }, { \"time\": "
                    "0.4, \"x\": "
                    "1.08, \"y\": 0.92 }, { \"time\": 0.8, \"x\": 1, \"y\": 1 } ] } }";
            } else if (motion == "fall") {
                // Turning and sinking end at 0.8 and the colour at 1, so the figure is already
                // lying down while the fade finishes.
                body =
                    "\"bones\": { \"body\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": 0.8, "
                    "\"angle\": -90 "
                    "} ], \"translate\": [ { \"time\": 0, \"x\": 0, \"y\": 0 }, { \"time\": 0.8, \"x\": 0, "
                    "\"y\": -40 } ] "
                    "} }, \"slots\": { \"body\": { \"color\": [ { \"time\": 0, \"color\": \"FFFFFFFF\" }, { "
                    "\"time\": 1, "
                    "\"color\": \"FFFFFF00\" } ] } }";
            } else if (motion == "arrow") {
                body =
                    "\"bones\": { \"body\": { \"translate\": [ { \"time\": 0, \"x\": 0, \"y\": 0 }, { "
                    "\"time\": 0.3, "
                    "\"x\": 0, \"y\": 10 }, { \"time\": 0.6, \"x\": 0, \"y\": 0 } ] } }";
            } else if (motion == "open") {
                // Turns the lid bone, which only chests have, about the hinge set above. The
                // stated duration of 0.6 goes beyond the last key at 0.5, so the open pose is held
                // briefly.
                body =
                    "\"duration\": 0.6, \"bones\": { \"lid\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, "
                    "{ \"time\": "
                    "0.5, \"angle\": 110 } ] } }";
            } else if (startsWith(motion, "face=")) {
                // Switches the face at time 0 and pulses the body once. The name must come out the
                // same as the attachment key built from the regions.
                body =
                    "\"duration\": 0.8, \"bones\": { \"body\": { \"scale\": [ { \"time\": 0, \"x\": 1, "
                    "\"y\": 1 }, { "
                    "\"time\": 0.4, \"x\": 1.12, \"y\": 1.12 }, { \"time\": 0.8, \"x\": 1, \"y\": 1 } ] } }, "
                    "\"slots\": { "
                    "\"face\": { \"attachment\": [ { \"time\": 0, \"name\": \"face_" +
                    motion.substr(5) + "\" } ] } }";
            } else {
                // Reached only after this skeleton's page and atlas are on disk; they stay there,
                // as do the files of earlier skeletons.
                fprintf(stderr, "%s: %s: unknown motion %s\n", defs.c_str(), d.path.c_str(), motion.c_str());
                return false;
            }
            j += "    \"" + d.anims[a].first + "\": { " + body + " }" + (a + 1 < d.anims.size() ? "," : "") +
                 "\n";
        }
        j += "  }\n}\n";
        if (!writeFile(outDir + "/" + d.path + ".json", j)) return false;
    }
    printf("assetgen: %zu skeletons\n", all.size());
    fflush(stdout);
    return true;
}

}  // namespace assetgen
