/*
 * Builds the property list of collision bodies for the course objects, with all sizes written in
 * the code. box and circle each start from the common fixture fields and add their geometry, body
 * wraps the fixtures under a name, and objectShapes collects the bodies and adds the metadata.
 * Coordinates are pixels relative to each object's origin, y up.
 */
#include "ObjectShapes.h"

#include <string>
#include <vector>

namespace assetgen {

namespace {

// Single bits above the ground categories, which end at 256, so a mask can pick out objects
// without touching ground.
constexpr int REACTING = 0x8000;
constexpr int PASSIVE = 0x4000;

PlistNode fixture(int category, double friction, double restitution, double density) {
    PlistNode f = PlistNode::dict();
    f.set("density", PlistNode::real(density));
    f.set("friction", PlistNode::real(friction));
    f.set("restitution", PlistNode::real(restitution));
    f.set("filter_categoryBits", PlistNode::integer(category));
    // Accepts all sixteen category bits, so with group index 0 the other fixture's mask decides
    // whether a pair collides.
    f.set("filter_maskBits", PlistNode::integer(0xFFFF));
    f.set("filter_groupIndex", PlistNode::integer(0));
    f.set("isSensor", PlistNode::boolean(false));
    f.set("userdataCbValue", PlistNode::string(""));
    return f;
}

// Box in pixels, origin-relative.
PlistNode box(int category, double x0, double y0, double x1, double y1, double restitution = 0.3,
              double density = 1) {
    PlistNode f = fixture(category, 0.5, restitution, density);
    f.set("fixture_type", PlistNode::string("POLYGON"));
    PlistNode poly = PlistNode::array();
    // Corners run counter-clockwise as long as x0 < x1 and y0 < y1, the winding Box2D expects of a
    // polygon.
    for (auto p : std::vector<std::pair<double, double>>{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        poly.push(PlistNode::string(plistPoint(p.first, p.second)));
    // "polygons" is a list of polygons, so even a single box is nested one level deeper.
    PlistNode list = PlistNode::array();
    list.push(std::move(poly));
    f.set("polygons", std::move(list));
    return f;
}

PlistNode circle(int category, double r, double x, double y, double restitution = 0.4, double density = 1) {
    PlistNode f = fixture(category, 0.4, restitution, density);
    f.set("fixture_type", PlistNode::string("CIRCLE"));
    PlistNode c = PlistNode::dict();
    c.set("radius", PlistNode::real(r));
    c.set("position", PlistNode::string(plistPoint(x, y)));
    f.set("circle", std::move(c));
    return f;
}

// Takes the fixtures by value and moves them into the tree; the caller's list is a temporary.
void body(PlistNode& bodies, const std::string& name, std::vector<PlistNode> fixtures) {
    PlistNode b = PlistNode::dict();
    b.set("anchorpoint", PlistNode::string("{0,0}"));
    PlistNode list = PlistNode::array();
    for (PlistNode& f : fixtures) list.push(std::move(f));
    b.set("fixtures", std::move(list));
    bodies.set(name, std::move(b));
}

}  // namespace

PlistNode objectShapes() {
    PlistNode bodies = PlistNode::dict();
    // Origins: the rice ball stands at ground + 16 (its lowest point); figures and bosses stand on
    // the ground; the octopus sits on the water line; the chest is centred.
    body(bodies, "obj_onigiri", {circle(REACTING, 16, 0, 0, 0.5)});
    body(bodies, "obj_jelly", {box(REACTING, -40, 0, 40, 60, 0.0)});
    body(bodies, "obj_octopus", {box(REACTING, -35, -20, 35, 70, 0.6)});
    // The circle spans y 36 to 104 above the origin, while the rope body below reaches from its
    // own origin down to -80.
    body(bodies, "obj_balloon", {circle(REACTING, 34, 0, 70, 0.8, 0.2)});
    body(bodies, "obj_balloon_rope", {box(PASSIVE, -2, -80, 2, 0, 0.0, 0.05)});
    body(bodies, "obj_dash", {box(PASSIVE, -50, 0, 50, 50, 0.2)});
    const char* figures[] = {"obj_vamp", "obj_samurai", "obj_football", "obj_polar"};
    const double heights[] = {190, 190, 200, 170};
    // figures and heights are matched by index, so a new figure needs an entry in both and a
    // higher loop bound.
    for (int i = 0; i < 4; ++i) body(bodies, figures[i], {box(REACTING, -30, 0, 30, heights[i], 0.4)});
    // Half widths: obj_boss1 runs from -90 to 90 and is 180 wide.
    const double bossW[] = {70, 90, 70, 90};
    for (int i = 0; i < 4; ++i)
        body(bodies, "obj_boss" + std::to_string(i), {box(REACTING, -bossW[i], 0, bossW[i], 180, 0.4)});
    body(bodies, "obj_chest", {box(REACTING, -24, -18, 24, 25, 0.2)});
    PlistNode root = PlistNode::dict();
    // Moves the finished dictionary away, so every body has to be added before this.
    root.set("bodies", std::move(bodies));
    PlistNode meta = PlistNode::dict();
    meta.set("format", PlistNode::integer(1));
    // Pixels per physics unit: the rice ball's radius of 16 comes to 0.8.
    meta.set("ptm_ratio", PlistNode::real(20));
    root.set("metadata", std::move(meta));
    return root;
}

}  // namespace assetgen
