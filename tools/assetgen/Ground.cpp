/*
 * Turns a text description of golf ground pieces into physics bodies, written as a property list,
 * and into cairo pictures of the same surfaces. load() reads the source lines, links paired pieces
 * and returns the verdict of check(); shapes() and the drawing functions then trust the loaded
 * pieces without testing them again. Physics and pictures both come from the same stretches of
 * points, mostly through surfaceAt(), so a change of geometry reaches both. Piece coordinates
 * count y upwards from the bottom edge, and the drawing half flips them for cairo.
 */
#include "Ground.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Util.h"

namespace assetgen {

namespace {

// For a cup at x 300 the opening spans 288..312, with walls at 286..288 and 312..314. check() and
// shapes() both derive their limits from these constants.
constexpr double CUP_HALF = 12;     // half the opening
constexpr double WALL = 2;          // wall thickness outside the opening
// Also the bottom of the cup-zone sensor, which therefore stands directly on the floor.
constexpr double FLOOR_DEPTH = 24;  // floor top below the cup point
// The sensor is 16 wide in an opening of 24, so 4 px stay free on each side between it and the
// walls.
constexpr double ZONE_HALF = 8;     // cup-zone sensor half width
constexpr double ZONE_GAP = 2;      // sensor top below the lip
constexpr double WALL_DROP = 1.5;   // wall top below the surface

// One straight piece of surface from left (x0) to right (x1). Both category and kind are kept
// because fairway and basin share a category but differ in friction and bounce.
struct Segment {
    double x0, y0, x1, y1;
    int category;
    GroundKind kind;
};

struct Material {
    double friction, restitution;
};

// The category decides first, since walls, cup floor and sensors have fixed values whatever ground
// they were cut from. The other categories fall through to the kind of ground.
Material materialFor(int category, GroundKind kind) {
    switch (category) {
        case CAT_WALL:
            return {0.5, 0.2};
        case CAT_CUP_FLOOR:
            return {1.0, 0.0};
        case CAT_WATER:
            return {0.0, 0.0};
        case CAT_CUP_ZONE:
            return {0.0, 0.0};
        default:
            break;
    }
    switch (kind) {
        case GroundKind::FAIRWAY:
            return {0.6, 0.35};
        case GroundKind::ROUGH:
            return {0.8, 0.2};
        case GroundKind::BUNKER:
            return {1.0, 0.0};
        case GroundKind::GREEN:
            return {0.5, 0.15};
        case GroundKind::BASIN:
            return {1.0, 0.0};
    }
    return {0.6, 0.3};
}

// A basin reports itself as fairway, so a reader of the category bits can't tell the two apart;
// the difference lies in the material chosen from the kind.
int categoryFor(GroundKind k) {
    switch (k) {
        case GroundKind::FAIRWAY:
            return CAT_FAIRWAY;
        case GroundKind::ROUGH:
            return CAT_ROUGH;
        case GroundKind::BUNKER:
            return CAT_BUNKER;
        case GroundKind::GREEN:
            return CAT_GREEN;
        case GroundKind::BASIN:
            return CAT_FAIRWAY;
    }
    return CAT_FAIRWAY;
}

// Leaves k untouched when the word is no ground kind. parsePiece() uses that false result to go on
// and try its other line types.
bool parseKind(const std::string& w, GroundKind& k) {
    if (w == "fairway")
        k = GroundKind::FAIRWAY;
    else if (w == "rough")
        k = GroundKind::ROUGH;
    else if (w == "bunker")
        k = GroundKind::BUNKER;
    else if (w == "green")
        k = GroundKind::GREEN;
    else if (w == "basin")
        k = GroundKind::BASIN;
    else
        return false;
    return true;
}

// Segments of the surface, collinear neighbours of one kind merged.
std::vector<Segment> surfaceSegments(const Piece& p, const BodyAlias* alias) {
    // Points (0,155), (100,155), (200,155) of one kind give a single segment 0..200. Fewer
    // segments mean fewer polygons and fewer inner edges in the finished body.
    std::vector<Segment> out;
    for (const Stretch& s : p.stretches) {
        // A recolouring alias gives every stretch the same kind, so stretches that were separate
        // in the plain body may merge here.
        GroundKind kind = alias && alias->recolour ? alias->kind : s.kind;
        for (size_t i = 0; i + 1 < s.points.size(); ++i) {
            Segment seg{s.points[i].x,     s.points[i].y,     s.points[i + 1].x,
                        s.points[i + 1].y, categoryFor(kind), kind};
            if (!out.empty()) {
                Segment& b = out.back();
                // The divisions are sound because parsePiece() insists on x increasing strictly
                // within a stretch.
                double s0 = (b.y1 - b.y0) / (b.x1 - b.x0), s1 = (seg.y1 - seg.y0) / (seg.x1 - seg.x0);
                // The end points must coincide exactly, which keeps the two sides of a gap apart;
                // the slopes are computed values and so get a tolerance.
                if (b.kind == seg.kind && b.x1 == seg.x0 && b.y1 == seg.y0 && std::fabs(s0 - s1) < 1e-9) {
                    b.x1 = seg.x1;
                    b.y1 = seg.y1;
                    continue;
                }
            }
            out.push_back(seg);
        }
    }
    return out;
}

// Splits segments at x, keeping the surface continuous.
void splitAt(std::vector<Segment>& segs, double x) {
    // Segments run in x order without overlapping, so at most one contains x and the search ends
    // there. An x in a gap or on an existing joint changes nothing.
    for (size_t i = 0; i < segs.size(); ++i) {
        Segment s = segs[i];
        // The margin keeps a cut next to an end from producing a sliver of almost no width.
        if (x > s.x0 + 1e-9 && x < s.x1 - 1e-9) {
            // Linear interpolation: cutting (100,150)-(200,170) at x 125 gives y 150 + 20 * 25 /
            // 100 = 155, shared by both halves.
            double y = s.y0 + (s.y1 - s.y0) * (x - s.x0) / (s.x1 - s.x0);
            Segment a = s, b = s;
            a.x1 = x;
            a.y1 = y;
            b.x0 = x;
            b.y0 = y;
            segs[i] = a;
            // Inserting can reallocate the vector, which is why s is a copy rather than a
            // reference.
            segs.insert(segs.begin() + static_cast<long>(i) + 1, b);
            return;
        }
    }
}

void addPolygon(PlistNode& fixtures, int category, bool sensor, GroundKind kind,
                const std::vector<std::vector<GroundPoint>>& polys) {
    // Makes a single fixture that holds all the given polygons, so they share one material,
    // category and sensor flag. Polygons that differ in any of these need separate calls.
    Material m = materialFor(category, kind);
    PlistNode f = PlistNode::dict();
    f.set("density", PlistNode::real(1.0));
    f.set("friction", PlistNode::real(m.friction));
    f.set("restitution", PlistNode::real(m.restitution));
    f.set("filter_categoryBits", PlistNode::integer(category));
    // In Box2D's filter a mask of 0xFFFF accepts each of the 16 category bits, and group 0 leaves
    // the decision to category and mask.
    f.set("filter_maskBits", PlistNode::integer(0xFFFF));
    f.set("filter_groupIndex", PlistNode::integer(0));
    f.set("isSensor", PlistNode::boolean(sensor));
    f.set("userdataCbValue", PlistNode::string(""));
    f.set("fixture_type", PlistNode::string("POLYGON"));
    PlistNode list = PlistNode::array();
    for (const auto& poly : polys) {
        PlistNode v = PlistNode::array();
        for (const GroundPoint& pt : poly) v.push(PlistNode::string(plistPoint(pt.x, pt.y)));
        list.push(std::move(v));
    }
    f.set("polygons", std::move(list));
    fixtures.push(std::move(f));
}

// Column quads from y 0 to the surface, one fixture entry per run of one category.
void addSegments(PlistNode& fixtures, const std::vector<Segment>& segs) {
    size_t i = 0;
    while (i < segs.size()) {
        size_t j = i;
        std::vector<std::vector<GroundPoint>> polys;
        // Category and kind must both match, because the material depends on both. Position isn't
        // compared, so quads on either side of a gap can share a fixture while staying separate
        // polygons.
        while (j < segs.size() && segs[j].category == segs[i].category && segs[j].kind == segs[i].kind) {
            const Segment& s = segs[j];
            // Corners run anticlockwise with y up, starting at the bottom left. The sides are
            // vertical, so the quad is convex as long as both surface heights are above 0.
            polys.push_back({{s.x0, 0}, {s.x1, 0}, {s.x1, s.y1}, {s.x0, s.y0}});
            ++j;
        }
        addPolygon(fixtures, segs[i].category, false, segs[i].kind, polys);
        // segs[i] matches itself, so j has moved on by at least one and the outer loop always
        // advances.
        i = j;
    }
}

// Takes the fixture array by value and moves it into the body; callers hand theirs over with
// std::move and don't use it afterwards.
PlistNode bodyNode(PlistNode fixtures) {
    PlistNode b = PlistNode::dict();
    b.set("anchorpoint", PlistNode::string("{0,0}"));
    b.set("fixtures", std::move(fixtures));
    return b;
}

void addWater(PlistNode& fixtures, const Piece& p) {
    for (const WaterArea& w : p.water) {
        // The sensor is a plain rectangle from the water's top down to the lowest ground below it,
        // sampled once per pixel. With the top at 150 and a floor at 110 it spans 110..150, and
        // its lower corners reach into the soil where the basin walls slope.
        double bottom = w.top;
        for (double x = w.x0; x <= w.x1; x += 1) bottom = std::min(bottom, p.surfaceAt(x));
        // The kind passed here has no effect on the material, because CAT_WATER is settled before
        // materialFor() looks at the kind.
        addPolygon(fixtures, CAT_WATER, true, GroundKind::BASIN,
                   {{{w.x0, bottom}, {w.x1, bottom}, {w.x1, w.top}, {w.x0, w.top}}});
    }
}

}  // namespace

// These are the words parseKind() accepts, and drawPiece() also uses them as palette keys, alone
// and with "_edge" appended. Changing one means changing the source files and palettes with it.
const char* groundKindName(GroundKind k) {
    switch (k) {
        case GroundKind::FAIRWAY:
            return "fairway";
        case GroundKind::ROUGH:
            return "rough";
        case GroundKind::BUNKER:
            return "bunker";
        case GroundKind::GREEN:
            return "green";
        case GroundKind::BASIN:
            return "basin";
    }
    return "?";
}

// Returns -1 in a gap or outside the piece, which can't be mistaken for ground since check()
// demands heights of at least 40. On a line from (0,155) to (50,175), x 20 gives 155 + 20 * 20 /
// 50 = 163. Where stretches touch, both ends are examined and the higher value wins.
double Piece::surfaceAt(double x) const {
    double best = -1;
    for (const Stretch& s : stretches) {
        for (size_t i = 0; i + 1 < s.points.size(); ++i) {
            const GroundPoint &a = s.points[i], &b = s.points[i + 1];
            if (x >= a.x && x <= b.x) best = std::max(best, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
    }
    return best;
}

// Also true for any x left or right of the piece.
bool Piece::isGapAt(double x) const {
    return surfaceAt(x) < 0;
}

// Both ends of a stretch count as inside, so at a shared x the left stretch wins. A gap answers
// FAIRWAY, so a caller that needs real ground must ask for the height too.
GroundKind Piece::kindAt(double x) const {
    for (const Stretch& s : stretches)
        if (!s.points.empty() && x >= s.points.front().x && x <= s.points.back().x) return s.kind;
    return GroundKind::FAIRWAY;
}

// The pointer refers into mPieces and holds only until that vector changes. With duplicate names
// the first piece is found.
const Piece* GroundTheme::find(const std::string& name) const {
    for (const Piece& p : mPieces)
        if (p.name == name) return &p;
    return nullptr;
}

// Adds one source line to the open piece. An entry is appended only after its own tests have
// passed, so a rejected line leaves the piece as it was.
bool GroundTheme::parsePiece(const std::string& path, const std::vector<std::string>& w, int line, Piece& p) {
    auto fail = [&](const char* what) {
        fprintf(stderr, "%s:%d: %s\n", path.c_str(), line, what);
        return false;
    };
    GroundKind kind;
    if (parseKind(w[0], kind)) {
        Stretch s;
        s.kind = kind;
        for (size_t i = 1; i < w.size(); ++i) {
            GroundPoint pt;
            if (sscanf(w[i].c_str(), "%lf,%lf", &pt.x, &pt.y) != 2) return fail("expected x,y");
            // Strict growth keeps the slope divisions in surfaceAt(), surfaceSegments() and
            // splitAt() away from zero.
            if (!s.points.empty() && pt.x <= s.points.back().x)
                return fail("x must increase along a stretch");
            s.points.push_back(pt);
        }
        if (s.points.size() < 2) return fail("a stretch needs two points");
        if (!p.stretches.empty()) {
            const GroundPoint& last = p.stretches.back().points.back();
            // A start beyond the previous end is allowed and is how a gap is written: one stretch
            // ending at 50 and the next starting at 460 leave 410 px open. A start at the same x
            // must also have the same y, or the surface would have a step.
            if (s.points.front().x < last.x) return fail("stretches must follow in x order");
            if (s.points.front().x == last.x && s.points.front().y != last.y)
                return fail("a stretch must start where the previous one ended");
        }
        p.stretches.push_back(s);
        return true;
    }
    if (w[0] == "water" && w.size() == 4) {
        p.water.push_back({atof(w[1].c_str()), atof(w[2].c_str()), atof(w[3].c_str())});
        return true;
    }
    if (w[0] == "cup" && w.size() == 5) {
        p.cups.push_back({w[1], atof(w[2].c_str()), atof(w[3].c_str()), w[4]});
        return true;
    }
    if (w[0] == "alias" && (w.size() == 2 || w.size() == 3)) {
        // With two words the alias repeats the piece's body under another name; a third word names
        // the kind that replaces the kinds of all its stretches.
        BodyAlias a;
        a.body = w[1];
        if (w.size() == 3) {
            a.recolour = true;
            if (!parseKind(w[2], a.kind)) return fail("unknown ground kind");
        }
        p.aliases.push_back(a);
        return true;
    }
    return fail("unknown piece line");
}

// Works line by line and stops at the first one it can't read, keeping what was stored until then.
// Sheets and pieces are appended to what the object already holds.
bool GroundTheme::load(const std::string& path, const std::map<std::string, Palette>& palettes) {
    std::vector<SourceLine> lines;
    if (!readSourceLines(path, lines)) return false;
    Piece* cur = nullptr;
    for (const SourceLine& l : lines) {
        const auto& w = l.words;
        auto fail = [&](const std::string& what) {
            fprintf(stderr, "%s:%d: %s\n", path.c_str(), l.number, what.c_str());
            return false;
        };
        // Reads w[0] without a test, so it relies on readSourceLines() returning no line without
        // words.
        if (w[0] == "theme" && w.size() == 4) {
            mId = atoi(w[1].c_str());
            mName = w[2];
            mShapeFile = w[3];
        } else if (w[0] == "palette" && w.size() == 2) {
            auto it = palettes.find(w[1]);
            if (it == palettes.end()) return fail("unknown palette " + w[1]);
            mPalette = it->second;
        } else if (w[0] == "cupanchor" && w.size() == 3) {
            mCupAnchorX = atof(w[1].c_str());
            mCupAnchorY = atof(w[2].c_str());
        } else if (w[0] == "sheet" && w.size() >= 2) {
            // After the base name, the word "cups" sets a flag and so can't serve as a prefix; the
            // other words are taken as prefixes.
            ThemeSheet s;
            s.base = w[1];
            for (size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "cups")
                    s.cups = true;
                else
                    s.prefixes.push_back(w[i]);
            }
            mSheets.push_back(s);
        } else if (w[0] == "hole1") {
            mHole1.assign(w.begin() + 1, w.end());
        } else if (w[0] == "piece" && w.size() >= 3) {
            // Growing the vector may move the pieces, so cur is set again straight after; no other
            // line type adds to mPieces while cur is in use.
            mPieces.emplace_back();
            cur = &mPieces.back();
            cur->name = w[1];
            cur->width = atoi(w[2].c_str());
            cur->line = l.number;
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "tee")
                    cur->tee = true;
                else if (w[i] == "filler")
                    cur->filler = true;
                else if (w[i] == "hazard")
                    cur->hazard = true;
                else if (w[i] == "ob")
                    cur->ob = true;
                else if (startsWith(w[i], "drop="))
                    cur->drop = atof(w[i].c_str() + 5);
                else if (startsWith(w[i], "pair=")) {
                    // Splits at commas: "pair=a,b" gives "a" and "b". The <= lets an empty list
                    // yield one empty name, which check() then looks up like any other.
                    std::string list = w[i].substr(5);
                    size_t pos = 0;
                    while (pos <= list.size()) {
                        size_t c = list.find(',', pos);
                        if (c == std::string::npos) c = list.size();
                        cur->pairNext.push_back(list.substr(pos, c - pos));
                        pos = c + 1;
                    }
                } else {
                    return fail("unknown piece flag " + w[i]);
                }
            }
        } else if (cur) {
            // A line that matched no form above belongs to the piece opened last. A keyword with
            // the wrong number of words also lands here and is reported as an unknown piece line.
            if (!parsePiece(path, w, l.number, *cur)) return false;
        } else {
            return fail("unknown line");
        }
    }
    // Has to wait until all lines are read, since a piece may pair with one defined later. The
    // mark frees the partner's left end from the flat-join rule in check(). Unknown names match
    // nothing here and are reported there.
    for (Piece& p : mPieces)
        for (const std::string& n : p.pairNext)
            for (Piece& q : mPieces)
                if (q.name == n) q.innerLeft = true;
    return check(path);
}

// Reports every broken rule it meets instead of stopping at the first, so one run shows all that
// needs correcting in a source file.
bool GroundTheme::check(const std::string& path) const {
    bool ok = true;
    auto fail = [&](const Piece& p, const std::string& what) {
        fprintf(stderr, "%s:%d: piece %s: %s\n", path.c_str(), p.line, p.name.c_str(), what.c_str());
        ok = false;
    };
    // Samples once per pixel from x0. A gap inside the range fails as well, because surfaceAt()
    // returns -1 there.
    auto flatAt = [](const Piece& p, double x0, double x1, double y) {
        for (double x = x0; x <= x1; x += 1)
            if (std::fabs(p.surfaceAt(x) - y) > 1e-6) return false;
        return true;
    };
    for (const Piece& p : mPieces) {
        // The tests below read the first and last stretch, so a piece without any must be left out
        // of them.
        if (p.stretches.empty()) {
            fail(p, "no surface");
            continue;
        }
        // Points lie on pixel columns counted from 0: a piece 511 wide ends at x 510.
        double last = p.width - 1;
        if (p.stretches.front().points.front().x != 0) fail(p, "must start at x 0");
        if (p.stretches.back().points.back().x != last) fail(p, format("must end at x %g", last));
        if ((p.hazard || p.ob) && p.width != 511) fail(p, "hazard and out-of-bounds pieces are 511 wide");
        // The lower limit also keeps cups above the bottom edge: the cup point is within 1 of the
        // surface, so at least 39, and its floor 24 below is still at 15.
        for (const Stretch& s : p.stretches)
            for (const GroundPoint& pt : s.points)
                if (pt.y < 40 || pt.y >= 240) fail(p, format("surface y %g outside 40..239", pt.y));
        // Joins: outer ends flat at the join height; a pair's inner join matches its partner.
        if (!p.innerLeft && !flatAt(p, 0, 10, JOIN_Y)) fail(p, "left end must be flat at 155 for 10 px");
        // A piece with partners may end at another height, because the loop below compares that
        // end with each partner's left end.
        if (p.pairNext.empty() && !flatAt(p, last - 10, last, JOIN_Y))
            fail(p, "right end must be flat at 155 for 10 px");
        for (const std::string& n : p.pairNext) {
            const Piece* q = find(n);
            if (!q) {
                fail(p, "pairs with unknown piece " + n);
                continue;
            }
            if (std::fabs(q->surfaceAt(0) - p.surfaceAt(last)) > 1e-6)
                fail(p, format("join with %s: %g vs %g", n.c_str(), p.surfaceAt(last), q->surfaceAt(0)));
        }
        if (p.tee) {
            // A water piece that opens a hole keeps the tee dry to 240 and its water over 255.
            double teeEnd = p.hazard ? 240 : 260;
            if (!flatAt(p, 100, teeEnd, JOIN_Y))
                fail(p, format("tee area x 100..%g must be flat at 155", teeEnd));
            // Setting x to 1e9 ends the loop after the first hit, so the message appears once
            // rather than for each pixel. The drop and cup tests below do the same.
            for (double x = 100; x <= teeEnd; x += 1)
                if (p.kindAt(x) == GroundKind::BUNKER) fail(p, "tee area must not be bunker"), x = 1e9;
            // The 8 px margin and the rule about x 255 together leave little room: on a hazard tee
            // no water may start before 248, and at least one area must start by 255.
            for (const WaterArea& w : p.water)
                if (w.x0 < teeEnd + 8) fail(p, "water reaches into the tee area");
        }
        if (p.filler && !flatAt(p, 0, last, JOIN_Y)) fail(p, "filler must be flat at 155");
        if (p.hazard) {
            if (p.water.empty()) fail(p, "hazard without water");
            // A negative drop counts as not given.
            if (p.drop < 0) fail(p, "hazard without drop offset");
            if (!flatAt(p, p.drop - 8, p.drop + 8, JOIN_Y))
                fail(p, "drop point must be flat at 155 over +-8");
            // kindAt() calls a gap fairway, but the flatness test just above has already rejected
            // a gap in this range.
            for (double x = p.drop - 8; x <= p.drop + 8; x += 1)
                if (p.kindAt(x) != GroundKind::FAIRWAY && p.kindAt(x) != GroundKind::ROUGH)
                    fail(p, "drop point must be fairway or rough"), x = 1e9;
            bool covers = false;
            for (const WaterArea& w : p.water) {
                if (w.x0 <= p.drop + 8) fail(p, "water must lie right of the drop point + 8");
                if (w.x0 <= 255 && w.x1 >= 255) covers = true;
                // The same bottom as addWater() computes, so this limits the height of the sensor
                // itself: top 150 over a floor at 110 gives 40 and passes.
                double bottom = w.top;
                for (double x = w.x0; x <= w.x1; x += 1) bottom = std::min(bottom, p.surfaceAt(x));
                if (w.top - bottom < 30 || w.top - bottom > 60)
                    fail(p, "basin floor must be 30..60 below the water");
                // The picture and the sensor both end at w.x0 and w.x1. If the ground there were
                // not at water level, the water would show an upright edge or run into the soil.
                if (std::fabs(p.surfaceAt(w.x0) - w.top) > 1 || std::fabs(p.surfaceAt(w.x1) - w.top) > 1)
                    fail(p, "the water must meet the basin walls at its top");
            }
            if (!covers) fail(p, "water must cover x 255");
        }
        if (p.ob) {
            // Takes the widest space between neighbouring stretches. Touching stretches count 0,
            // so a piece without a gap fails.
            double gap = 0;
            for (size_t i = 0; i + 1 < p.stretches.size(); ++i)
                gap = std::max(gap, p.stretches[i + 1].points.front().x - p.stretches[i].points.back().x);
            if (gap < 400) fail(p, "out-of-bounds gap must be at least 400 px");
        }
        for (const CupSpec& c : p.cups) {
            // In a piece 512 wide, last is 511, so the cup point must lie within 16..495.
            if (c.ox - CUP_HALF - WALL < 2 || c.ox + CUP_HALF + WALL > last - 2)
                fail(p, c.body + ": cup too near an end");
            if (std::fabs(p.surfaceAt(c.ox) - c.cy) > 1)
                fail(p, c.body + format(": surface %g at the cup, not %g", p.surfaceAt(c.ox), c.cy));
            // Tests the surface at the outer edge of each wall: it may lie up to 5 below the cup
            // point but at most half a pixel above it.
            for (double side : {-1.0, 1.0}) {
                double y = p.surfaceAt(c.ox + side * (CUP_HALF + WALL));
                if (y < c.cy - 5 || y > c.cy + 0.5)
                    fail(p, c.body + format(": lip at %g outside cy-5..cy", y));
            }
            // Covers walls and opening alike. shapes() labels the cup floor as green without
            // asking the surface, and this test makes that label true.
            for (double x = c.ox - CUP_HALF - WALL; x <= c.ox + CUP_HALF + WALL; x += 1)
                if (p.kindAt(x) != GroundKind::GREEN) fail(p, c.body + ": cup must be on green"), x = 1e9;
        }
    }
    return ok;
}

// Gives each piece a plain body, plus one for each alias and each cup, and adds the two edge
// walls. Each is built afresh from the stretches, so changing one body's segments doesn't touch
// another.
PlistNode GroundTheme::shapes() const {
    PlistNode bodies = PlistNode::dict();
    for (const Piece& p : mPieces) {
        PlistNode plain = PlistNode::array();
        addSegments(plain, surfaceSegments(p, nullptr));
        addWater(plain, p);
        bodies.set(p.name, bodyNode(std::move(plain)));
        for (const BodyAlias& a : p.aliases) {
            PlistNode f = PlistNode::array();
            addSegments(f, surfaceSegments(p, &a));
            addWater(f, p);
            bodies.set(a.body, bodyNode(std::move(f)));
        }
        for (const CupSpec& c : p.cups) {
            // Starts from the uncut surface for each cup, so a body contains only its own hole
            // even if the piece lists several cups.
            std::vector<Segment> segs = surfaceSegments(p, nullptr);
            double l0 = c.ox - CUP_HALF - WALL, l1 = c.ox - CUP_HALF, r0 = c.ox + CUP_HALF,
                   r1 = c.ox + CUP_HALF + WALL;
            // After these cuts no segment crosses a zone border, so the midpoint alone tells
            // whether it is wall, opening or ordinary surface.
            for (double x : {l0, l1, r0, r1}) splitAt(segs, x);
            std::vector<Segment> cut;
            bool floorDone = false;
            for (Segment s : segs) {
                double mid = (s.x0 + s.x1) / 2;
                if ((mid > l0 && mid < l1) || (mid > r0 && mid < r1)) {
                    // Walls stop just under the surface: a ball rolling over the hole meets
                    // only green, and one dropping in meets the wall's inner face.
                    s.category = CAT_WALL;
                    s.y0 -= WALL_DROP;
                    s.y1 -= WALL_DROP;
                } else if (mid > l1 && mid < r0) {
                    // A surface point inside the opening leaves several segments there. The first
                    // is replaced by a floor across the whole opening and the rest are dropped.
                    // With the cup at (300,155) the floor runs from 288 to 312 at y 131.
                    if (floorDone) continue;
                    floorDone = true;
                    s = {l1, c.cy - FLOOR_DEPTH, r0, c.cy - FLOOR_DEPTH, CAT_CUP_FLOOR, GroundKind::GREEN};
                }
                cut.push_back(s);
            }
            PlistNode f = PlistNode::array();
            // Walls and floor differ in category from the green and from each other, so
            // addSegments() puts each in its own fixture.
            addSegments(f, cut);
            addWater(f, p);
            // For a cup at (300,155) the sensor covers 292..308 by 131..153, so a ball has to sink
            // below the lip to touch it.
            addPolygon(f, CAT_CUP_ZONE, true, GroundKind::GREEN,
                       {{{c.ox - ZONE_HALF, c.cy - FLOOR_DEPTH},
                         {c.ox + ZONE_HALF, c.cy - FLOOR_DEPTH},
                         {c.ox + ZONE_HALF, c.cy - ZONE_GAP},
                         {c.ox - ZONE_HALF, c.cy - ZONE_GAP}}});
            bodies.set(c.body, bodyNode(std::move(f)));
        }
    }
    // Walls just outside the hole: a sideways ball bounces back.
    for (int side = 0; side < 2; ++side) {
        PlistNode f = PlistNode::array();
        // The face towards the hole lies on x 0 in both bodies: the start wall extends 16 to the
        // left of its origin, the end wall 16 to the right.
        double x0 = side == 0 ? -16 : 0, x1 = side == 0 ? 0 : 16;
        addPolygon(f, CAT_WALL, false, GroundKind::FAIRWAY, {{{x0, 0}, {x1, 0}, {x1, 2000}, {x0, 2000}}});
        bodies.set(side == 0 ? "edge_start" : "edge_end", bodyNode(std::move(f)));
    }
    PlistNode root = PlistNode::dict();
    root.set("bodies", std::move(bodies));
    PlistNode meta = PlistNode::dict();
    meta.set("format", PlistNode::integer(1));
    meta.set("ptm_ratio", PlistNode::real(20));
    root.set("metadata", std::move(meta));
    return root;
}

namespace {

// cairo y for a piece-local y.
inline double cy(double y) {
    // cy(0) is the bottom edge of the picture, and higher ground gets a smaller cairo y.
    return GroundTheme::PICTURE_HEIGHT - y;
}

// Fills the current path with the soil's fall from the surface colour to the deep one.
void fillSoil(cairo_t* cr, const Rgba& soil, const Rgba& soilDeep, bool preserve) {
    // The gradient is tied to fixed heights, not to the shape being filled, so soil at one height
    // has the same colour in each piece and in the side picture. Above 200 cairo extends the first
    // colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy(200), 0, cy(0));
    cairo_pattern_add_color_stop_rgba(g, 0, soil.r, soil.g, soil.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, soilDeep.r, soilDeep.g, soilDeep.b, 1);
    cairo_set_source(cr, g);
    // A caller that still needs the path, for clipping, asks for it to be kept; a plain fill
    // consumes it.
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(g);
}

void surfacePath(cairo_t* cr, const std::vector<GroundPoint>& pts, double offset) {
    // Leaves the path open: drawPiece() either continues it back along the bottom of the band or
    // strokes it as a line.
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, pts[i].x, cy(pts[i].y - offset));
        else
            cairo_line_to(cr, pts[i].x, cy(pts[i].y - offset));
    }
}

// Runs of touching stretches (split by gaps), as one polyline each.
std::vector<std::vector<GroundPoint>> groundRuns(const Piece& p) {
    std::vector<std::vector<GroundPoint>> runs;
    for (const Stretch& s : p.stretches) {
        // Stretches over 0..100 and 100..250 join into one run, and one starting at 660 opens the
        // next. parsePiece() guarantees each stretch has points, so front() is valid.
        if (runs.empty() || runs.back().back().x != s.points.front().x) runs.emplace_back();
        auto& r = runs.back();
        // Skips the point two touching stretches share, so it appears once in the polyline.
        for (const GroundPoint& pt : s.points)
            if (r.empty() || r.back().x != pt.x) r.push_back(pt);
    }
    return runs;
}

}  // namespace

// Paints from back to front: chasm, soil, bands, water, stakes. Each layer covers parts of the
// earlier ones, so the order matters.
std::unique_ptr<Canvas> GroundTheme::drawPiece(const Piece& p) const {
    auto canvas = std::make_unique<Canvas>(p.width, PICTURE_HEIGHT);
    cairo_t* cr = canvas->cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    // Seeded from the names, so drawing a piece again repeats its stones and tufts;
    // drawCupFrames() relies on this when it cuts covers from a second drawing. Adding or removing
    // a draw from rnd changes the random details after it.
    Random rnd(mName + p.name);
    Rgba soil = mPalette.get("soil"), soilDeep = mPalette.get("soil_deep"), stone = mPalette.get("stone");

    // Chasm behind an out-of-bounds gap.
    auto runs = groundRuns(p);
    // Writing i + 1 < size avoids the unsigned wrap that size() - 1 would give with no runs. The
    // body executes once per gap.
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        double x0 = runs[i].back().x, x1 = runs[i + 1].front().x;
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy(JOIN_Y), 0, cy(0));
        Rgba c = mPalette.get("chasm");
        // Fades from fully transparent at join height to a dark tone at the bottom, so the chasm
        // has no hard upper edge.
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.0);
        cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, 0.8);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r * 0.3, c.g * 0.3, c.b * 0.3, 1);
        cairo_rectangle(cr, x0, cy(JOIN_Y), x1 - x0, JOIN_Y);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Soil body.
    for (const auto& run : runs) {
        cairo_move_to(cr, run.front().x, cy(0));
        for (const GroundPoint& pt : run) cairo_line_to(cr, pt.x, cy(pt.y));
        cairo_line_to(cr, run.back().x, cy(0));
        cairo_close_path(cr);
        // The path is kept because it becomes the clip that holds the stones inside the ground.
        fillSoil(cr, soil, soilDeep, true);
        cairo_save(cr);
        cairo_clip(cr);
        // About one stone per 12 px: a run from 0 to 510 gets 43.
        for (int i = 0; i < (run.back().x - run.front().x) / 12; ++i) {
            double x = rnd.range(run.front().x, run.back().x), y = rnd.range(4, 120);
            cairo_arc(cr, x, cy(y), rnd.range(1.5, 4.5), 0, 2 * M_PI);
            setColor(cr, withAlpha(stone, rnd.range(0.3, 0.7)));
            cairo_fill(cr);
        }
        // Lifts the clip; without this the next run and the later layers would be cut to this
        // run's outline.
        cairo_restore(cr);
    }
    // Top band per stretch.
    for (const Stretch& s : p.stretches) {
        std::string key = groundKindName(s.kind);
        Rgba top = mPalette.get(key), edge = mPalette.get(key + "_edge", shade(top, 0.75));
        // Band thickness: 14 for bunkers, 6 for basins, 11 otherwise. drawSkirtFrames() repeats
        // the 11 for its fairway band, so the two must change together.
        double depth = s.kind == GroundKind::BUNKER ? 14 : s.kind == GroundKind::BASIN ? 6 : 11;
        surfacePath(cr, s.points, 0);
        // Walks the points backwards to close the band along its lower edge. The index is tested
        // before it is decremented, so the unsigned value stops properly at 0.
        for (size_t i = s.points.size(); i-- > 0;)
            cairo_line_to(cr, s.points[i].x, cy(s.points[i].y - depth));
        cairo_close_path(cr);
        setColor(cr, top);
        cairo_fill(cr);
        // Detail: mowing stripes, tufts, sand grains.
        double x0 = s.points.front().x, x1 = s.points.back().x;
        if (s.kind == GroundKind::FAIRWAY || s.kind == GroundKind::GREEN) {
            double step = s.kind == GroundKind::GREEN ? 16 : 40;
            // Stripes start on multiples of step counted from the piece's left edge, and every
            // second one is painted. A fairway starting at 100 begins with x 80, clipped to
            // 100..120, followed by 160..200.
            for (double x = std::floor(x0 / step) * step; x < x1; x += 2 * step) {
                double a = std::max(x, x0), b = std::min(x + step, x1);
                if (b <= a) continue;
                cairo_move_to(cr, a, cy(p.surfaceAt(a)));
                cairo_line_to(cr, b, cy(p.surfaceAt(b)));
                // Ends 3 px above the band's lower edge, so a rim of the base colour remains.
                cairo_line_to(cr, b, cy(p.surfaceAt(b) - depth + 3));
                cairo_line_to(cr, a, cy(p.surfaceAt(a) - depth + 3));
                cairo_close_path(cr);
                setColor(cr, shade(top, 1.12));
                cairo_fill(cr);
            }
        } else if (s.kind == GroundKind::ROUGH) {
            // The random step of 4 to 9 spaces the tufts unevenly. Each is a triangle rooted 2 px
            // below the surface so that no gap shows under it.
            for (double x = x0 + 2; x < x1 - 2; x += rnd.range(4, 9)) {
                double y = p.surfaceAt(x);
                cairo_move_to(cr, x - 2.5, cy(y - 2));
                cairo_line_to(cr, x + rnd.range(-1.5, 1.5), cy(y + rnd.range(2, 4.5)));
                cairo_line_to(cr, x + 2.5, cy(y - 2));
                cairo_close_path(cr);
                setColor(cr, edge);
                cairo_fill(cr);
            }
        } else if (s.kind == GroundKind::BUNKER) {
            // One grain per 3 px of length, placed at least 1 px inside the top and bottom of the
            // band.
            for (int i = 0; i < (x1 - x0) / 3; ++i) {
                double x = rnd.range(x0, x1), y = p.surfaceAt(x) - rnd.range(1, depth - 1);
                cairo_rectangle(cr, x, cy(y), 1.2, 1.2);
                setColor(cr, edge);
                cairo_fill(cr);
            }
        }
        // Drawn after the details so the edge line covers their upper ends; half of its 2 px lies
        // above the surface.
        surfacePath(cr, s.points, 0);
        cairo_set_line_width(cr, 2);
        setColor(cr, edge);
        cairo_stroke(cr);
    }
    // Water in front of its basin, its top exactly the sensor top.
    Rgba water = mPalette.get("water");
    for (const WaterArea& w : p.water) {
        cairo_move_to(cr, w.x0, cy(w.top));
        cairo_line_to(cr, w.x1, cy(w.top));
        // Returns along the ground one pixel at a time, so the water follows the basin floor. The
        // minimum keeps the outline from rising above the water's top where the bank is higher.
        for (double x = w.x1; x >= w.x0; x -= 1) cairo_line_to(cr, x, cy(std::min(w.top, p.surfaceAt(x))));
        cairo_close_path(cr);
        setColor(cr, withAlpha(water, 0.85));
        cairo_fill(cr);
        // Moved down by 1 so that the 2 px stroke starts exactly at the water's top.
        cairo_move_to(cr, w.x0, cy(w.top) + 1);
        cairo_line_to(cr, w.x1, cy(w.top) + 1);
        cairo_set_line_width(cr, 2);
        setColor(cr, shade(water, 1.5));
        cairo_stroke(cr);
        // Ripples are 18 long and start over 30 before the right end, so they stop at least 12 px
        // short of it.
        for (double x = w.x0 + 20; x < w.x1 - 30; x += rnd.range(40, 80)) {
            cairo_move_to(cr, x, cy(w.top - 8));
            cairo_line_to(cr, x + 18, cy(w.top - 8));
            setColor(cr, withAlpha(shade(water, 1.4), 0.6));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    // White stakes at the edges of an out-of-bounds gap.
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        // Stakes are 4 wide and stand on solid ground: the left one covers 8 to 4 px before the
        // gap, the right one 5 to 9 px after it.
        for (double x : {runs[i].back().x - 8, runs[i + 1].front().x + 5}) {
            // The foot takes its height from the edge of the gap nearest to the stake, not from
            // the ground directly under it.
            double y = p.surfaceAt(x < runs[i].back().x ? runs[i].back().x : runs[i + 1].front().x);
            cairo_rectangle(cr, x, cy(y + 22), 4, 22);
            setColor(cr, {1, 1, 1, 1});
            cairo_fill_preserve(cr);
            setColor(cr, {0.2, 0.2, 0.2, 1});
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
    return canvas;
}

void GroundTheme::drawSkirtFrames(std::map<std::string, std::unique_ptr<Canvas>>& out) const {
    Rgba soil = mPalette.get("soil"), soilDeep = mPalette.get("soil_deep");
    // ground_fill.png: the colour the pieces' soil reaches at their bottom row.
    {
        auto c = std::make_unique<Canvas>(8, 8);
        cairo_t* cr = c->cr();
        cairo_rectangle(cr, 0, 0, 8, 8);
        setColor(cr, soilDeep);
        cairo_fill(cr);
        out["ground_fill.png"] = std::move(c);
    }
    // ground_side.png: one column of flat fairway at the join height, the same soil gradient
    // and top band as the pieces; every column alike, so that it stretches sideways unchanged.
    {
        auto c = std::make_unique<Canvas>(8, PICTURE_HEIGHT);
        cairo_t* cr = c->cr();
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_rectangle(cr, 0, cy(JOIN_Y), 8, JOIN_Y);
        // The path isn't kept here, so the band rectangle below starts from an empty one.
        fillSoil(cr, soil, soilDeep, false);
        Rgba top = mPalette.get("fairway"), edge = mPalette.get("fairway_edge", shade(top, 0.75));
        cairo_rectangle(cr, 0, cy(JOIN_Y), 8, 11);
        setColor(cr, top);
        cairo_fill(cr);
        // Two rows centred on the surface, matching the stroke drawPiece() puts along its bands.
        cairo_rectangle(cr, 0, cy(JOIN_Y) - 1, 8, 2);
        setColor(cr, edge);
        cairo_fill(cr);
        out["ground_side.png"] = std::move(c);
    }
}

void GroundTheme::drawCupFrames(std::map<std::string, std::unique_ptr<Canvas>>& out) const {
    // hole_cup.png: 25 x 46, the anchor pixel on the cup point; only the opening and its rim, so
    // that a flag taken out (lifted and faded) leaves the bare hole, no pole.
    {
        auto c = std::make_unique<Canvas>(25, 46);
        cairo_t* cr = c->cr();
        // The anchor is a fraction of the picture with y counted from the bottom: 0.5 and 0.25
        // would give ax 12.5 and ay 46 - 11.5 = 34.5.
        double ax = 25 * mCupAnchorX, ay = 46 - 46 * mCupAnchorY;
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, 0, 0, 8.5, 0, 2 * M_PI);
        // Cairo's restore undoes the scaling but keeps the path, so the flattened ellipse stays
        // while its rim is stroked at an even width of 1.
        cairo_restore(cr);
        setColor(cr, {0.08, 0.08, 0.06, 0.9});
        cairo_fill_preserve(cr);
        setColor(cr, {0.95, 0.95, 0.92, 0.8});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        out["hole_cup.png"] = std::move(c);
    }
    // hole_cup_flag.png: shares the cup picture's bottom-left; the pole stands on the cup point
    // and carries a pennant wide enough to read at the whole-hole zoom: the theme's colour with
    // a white stripe and a dark outline, so it shows on a pale sky and a dark one alike.
    {
        auto c = std::make_unique<Canvas>(60, 100);
        cairo_t* cr = c->cr();
        // Still multiplies by 46, the cup picture's height, so the cup point has the same distance
        // from the bottom in both pictures.
        double ax = 25 * mCupAnchorX, ay = 100 - 46 * mCupAnchorY;
        double top = 4, poleW = 3.5;
        cairo_rectangle(cr, ax - poleW / 2, top, poleW, ay - top);
        setColor(cr, {0.97, 0.97, 0.97, 1});
        cairo_fill_preserve(cr);
        setColor(cr, {0.25, 0.25, 0.25, 1});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, ax, top, 3, 0, 2 * M_PI);
        setColor(cr, {1.0, 0.84, 0.2, 1});
        cairo_fill_preserve(cr);
        setColor(cr, {0.25, 0.25, 0.25, 1});
        cairo_stroke(cr);
        // A pennant in a light breeze: its edges bow a little.
        double x0 = ax + poleW / 2, x1 = 58, y0 = top + 2, y1 = top + 34, ym = (y0 + y1) / 2;
        // Fill, clip and stroke each use up the path, so the outline is built anew for each of
        // them.
        auto pennant = [&]() {
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + 18, y0 - 1, x1 - 14, ym - 6, x1, ym);
            cairo_curve_to(cr, x1 - 14, ym + 6, x0 + 18, y1 + 1, x0, y1);
            cairo_close_path(cr);
        };
        pennant();
        setColor(cr, mPalette.get("flag", {0.9, 0.1, 0.1, 1}));
        cairo_fill(cr);
        cairo_save(cr);
        pennant();
        // Trims the straight white stripe to the curved edges of the pennant.
        cairo_clip(cr);
        cairo_rectangle(cr, x0, ym - 3.5, x1 - x0, 7);
        setColor(cr, {1, 1, 1, 0.9});
        cairo_fill(cr);
        cairo_restore(cr);
        // Outlined after the restore, since the clip would cut away the outer half of the stroke.
        pennant();
        setColor(cr, {0.15, 0.15, 0.15, 1});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        out["hole_cup_flag.png"] = std::move(c);
    }
    // Covers: that green's own front lip and soil around the cup, cut from its picture.
    for (const Piece& p : mPieces) {
        if (p.cups.empty()) continue;
        // Drawn once per piece and shared by all its cups; pieces without cups are skipped before
        // this costly step.
        auto pic = drawPiece(p);
        for (const CupSpec& cup : p.cups) {
            auto c = std::make_unique<Canvas>(30, 28);
            // The cover is 30 wide, so for a cup at 300 it spans 285..315, one pixel beyond the
            // walls on each side.
            int sx = static_cast<int>(std::lround(cup.ox)) - 15;
            // The top row is at the cup point, and 28 rows reach 4 px below the cup floor.
            int sy = static_cast<int>(std::lround(PICTURE_HEIGHT - cup.cy));
            c->blitRegion(*pic, sx, sy, 30, 28, 0, 0);
            out[cup.cover] = std::move(c);
        }
    }
}

}  // namespace assetgen
