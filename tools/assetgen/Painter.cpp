/*
 * Paints one manifest frame into a fresh canvas with cairo. Painter::paint picks a branch by style
 * name, reads sizes and colours from the spec's options and hands the larger motifs to the helpers
 * in the unnamed namespace. The helpers share the cairo context: each builds a path, then fills or
 * strokes it, and later shapes cover earlier ones, so the order of calls is the stacking order.
 * Coordinates are pixels from the top left with y down, so angles grow clockwise. Named colours
 * come from the theme palette when one is set and has the name, otherwise from the interface
 * palette.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Util.h"

namespace assetgen {

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kBlack{0, 0, 0, 1};
const Rgba kInk{0.16, 0.1, 0.05, 1};

// Starts a new sub-path, because cairo_arc otherwise joins its start to the current point with a
// straight line. Several circles can therefore be added to one path and filled together.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The fill keeps the path for the stroke, and the stroke then consumes it. Half of the line width
// falls outside the shape, so callers near an edge have to leave room for it.
void fillStroke(cairo_t* cr, const Rgba& fill, const Rgba& line, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Leaves the round cap, the colour and the width set on the context. Later strokes that do not set
// a cap inherit the round one; the bat in itemPicture gets its rounded ends that way.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgba& c, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fades from alpha at the centre to 0 at radius r, so no rim shows. The alpha argument replaces
// c.a, which is ignored. The context holds its own reference to the pattern, so destroying it
// after the fill just drops ours.
void radialGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Each ray is half as wide as its pitch: with count 16 the pitch is 22.5 degrees and a ray covers
// 11.25, leaving an equal gap. The wedges form one path, so a single fill spreads one gradient
// over all of them. As in radialGlow, alpha replaces c.a.
void rays(cairo_t* cr, double cx, double cy, double r, int count, const Rgba& c, double alpha) {
    for (int i = 0; i < count; ++i) {
        double a0 = 2 * M_PI * i / count, a1 = a0 + M_PI / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void coinShape(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgba& gold, const Rgba& edge) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.5), ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillStroke(cr, gold, edge, 2);
    // A coin seen nearly edge on shows no face: for ry 20 the inner disc and the bar are drawn
    // only when rx is above 8.
    if (rx > ry * 0.4) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx * 0.7, ry * 0.7);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, shade(gold, 1.15));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - rx * 0.12, cy - ry * 0.4, rx * 0.24, ry * 0.8);
        setColor(cr, edge);
        cairo_fill(cr);
    }
}

// The outline is a flat top at 0.8 s above the centre, the widest points at 0.35 s above it and a
// tip 0.9 s below. The second path adds the facet lines in translucent white over the fill.
void gem(cairo_t* cr, double cx, double cy, double s, const Rgba& c, const Rgba& edge) {
    cairo_move_to(cr, cx - s, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.55, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.55, cy - s * 0.8);
    cairo_line_to(cr, cx + s, cy - s * 0.35);
    cairo_line_to(cr, cx, cy + s * 0.9);
    cairo_close_path(cr);
    fillStroke(cr, c, edge, 2);
    cairo_move_to(cr, cx - s, cy - s * 0.35);
    cairo_line_to(cr, cx + s, cy - s * 0.35);
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.8);
    cairo_line_to(cr, cx, cy + s * 0.9);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.8);
    setColor(cr, withAlpha(kWhite, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// s is a scale, not the width: the body is 1.8 s by 1.1 s. The perforation at three quarters of
// the width uses fixed pixels, a dot every 6, so a larger ticket gets more dots and not larger
// ones.
void ticket(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    double w = s * 1.8, h = s * 1.1;
    roundedRect(cr, cx - w / 2, cy - h / 2, w, h, s * 0.15);
    fillStroke(cr, c, shade(c, 0.55), 2);
    for (double y = cy - h / 2 + 4; y < cy + h / 2 - 2; y += 6) {
        circle(cr, cx + w / 4, y, 1.2);
        setColor(cr, shade(c, 0.55));
        cairo_fill(cr);
    }
    star(cr, cx - w / 8, cy, s * 0.32, s * 0.14, 5);
    setColor(cr, kWhite);
    cairo_fill(cr);
}

// Unknown kinds keep the plain white ball without dimples, bands or face. The steps are layered:
// glow, body, bands, edge, marks and last the highlight, which has to stay on top to read as
// gloss.
void ballShape(cairo_t* cr, const std::string& kind, double cx, double cy, double r) {
    Rgba base{0.97, 0.97, 0.97, 1}, edge{0.55, 0.55, 0.6, 1};
    if (kind == "angry") base = {0.9, 0.2, 0.15, 1}, edge = {0.5, 0.05, 0.05, 1};
    if (kind == "tang") base = {0.75, 1.0, 0.35, 1}, edge = {0.35, 0.6, 0.1, 1};
    if (kind == "gold") base = {1.0, 0.82, 0.15, 1}, edge = {0.6, 0.42, 0.0, 1};
    if (kind == "tang") radialGlow(cr, cx, cy, r * 1.0, {1, 1, 0.5, 1}, 0.6);
    // The "tang" ball shrinks to 80 percent so that its glow, which fills the full radius, shows
    // as a halo around it.
    double rr = kind == "tang" ? r * 0.8 : r;
    // The radius is one pixel short to hold the outer half of the edge line. At rr 20 the edge is
    // 2 wide, so it ends exactly at 20.
    circle(cr, cx, cy, rr - 1);
    setColor(cr, base);
    cairo_fill_preserve(cr);
    if (kind == "volley") {
        cairo_save(cr);
        // The clip keeps the wedges, which are drawn to the full rr, inside the slightly smaller
        // body. It must sit between save and restore, or it would cut everything drawn later on
        // this canvas.
        cairo_clip_preserve(cr);
        Rgba bands[] = {{0.95, 0.2, 0.2, 1}, {1, 0.8, 0.1, 1}, {0.2, 0.7, 0.3, 1}, {0.2, 0.5, 0.95, 1}};
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, rr, i * M_PI / 3, (i + 1) * M_PI / 3);
            cairo_close_path(cr);
            // Odd wedges are white and even ones take the bands in turn, so wedges 0, 2 and 4 use
            // the first three colours.
            setColor(cr, i % 2 ? kWhite : bands[(i / 2) % 4]);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    setColor(cr, edge);
    cairo_set_line_width(cr, std::max(1.0, rr * 0.1));
    cairo_stroke(cr);
    if (kind == "default" || kind == "gold") {
        // Dimples sit 0.9 radians apart, alternating between 0.2 and 0.45 of the radius, which
        // scatters them without a random source. The floor of 0.6 keeps them visible on very small
        // balls.
        for (int i = 0; i < 7; ++i) {
            double a = i * 0.9, d = rr * (i % 2 ? 0.45 : 0.2);
            circle(cr, cx + d * cos(a), cy + d * sin(a), std::max(0.6, rr * 0.09));
            setColor(cr, withAlpha(edge, 0.5));
            cairo_fill(cr);
        }
    }
    if (kind == "angry") {
        line(cr, cx - rr * 0.55, cy - rr * 0.45, cx - rr * 0.1, cy - rr * 0.2, kInk,
             std::max(1.0, rr * 0.14));
        line(cr, cx + rr * 0.55, cy - rr * 0.45, cx + rr * 0.1, cy - rr * 0.2, kInk,
             std::max(1.0, rr * 0.14));
        circle(cr, cx - rr * 0.3, cy + rr * 0.05, rr * 0.1);
        circle(cr, cx + rr * 0.3, cy + rr * 0.05, rr * 0.1);
        setColor(cr, kInk);
        cairo_fill(cr);
    }
    circle(cr, cx - rr * 0.35, cy - rr * 0.35, rr * 0.22);
    setColor(cr, withAlpha(kWhite, 0.7));
    cairo_fill(cr);
}

// Symbols are drawn inside a square of side s centred on (cx, cy).
void symbol(cairo_t* cr, const std::string& sym, double cx, double cy, double s, const Rgba& c) {
    // "none" draws nothing, while an unknown name ends in the plain disc of the last branch. A
    // misspelt symbol therefore shows up as a dot rather than as an error.
    if (sym == "none") return;
    // Strokes are 14 percent of the size but at least 2 pixels: s 50 gives 7, and anything below
    // about 14 gets the minimum.
    double w = std::max(2.0, s * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both helpers consume the current path. A symbol made of several strokes calls them between
    // the parts, because an arc added to an unfinished path would be tied to it by a line.
    auto stroke = [&](double width) {
        setColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    auto fill = [&]() {
        setColor(cr, c);
        cairo_fill(cr);
    };
    double h = s / 2;
    if (sym == "check") {
        cairo_move_to(cr, cx - h * 0.6, cy);
        cairo_line_to(cr, cx - h * 0.15, cy + h * 0.45);
        cairo_line_to(cr, cx + h * 0.65, cy - h * 0.5);
        stroke(w * 1.3);
    } else if (sym == "cross") {
        cairo_move_to(cr, cx - h * 0.5, cy - h * 0.5);
        cairo_line_to(cr, cx + h * 0.5, cy + h * 0.5);
        cairo_move_to(cr, cx + h * 0.5, cy - h * 0.5);
        cairo_line_to(cr, cx - h * 0.5, cy + h * 0.5);
        stroke(w * 1.3);
    } else if (sym == "plus") {
        cairo_move_to(cr, cx - h * 0.55, cy);
        cairo_line_to(cr, cx + h * 0.55, cy);
        cairo_move_to(cr, cx, cy - h * 0.55);
        cairo_line_to(cr, cx, cy + h * 0.55);
        stroke(w * 1.4);
    } else if (sym == "play" || sym == "right" || sym == "left" || sym == "up" || sym == "down") {
        // One triangle pointing right serves all directions. With y down a positive angle turns
        // clockwise, so a quarter turn of plus pi/2 points down and minus pi/2 points up; "play"
        // and "right" keep angle 0.
        double a = sym == "left" ? M_PI : sym == "up" ? -M_PI / 2 : sym == "down" ? M_PI / 2 : 0;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, -h * 0.45, -h * 0.6);
        cairo_line_to(cr, h * 0.6, 0);
        cairo_line_to(cr, -h * 0.45, h * 0.6);
        cairo_close_path(cr);
        cairo_restore(cr);
        fill();
    } else if (sym == "back") {
        cairo_arc(cr, cx, cy, h * 0.5, -M_PI * 0.9, M_PI * 0.6);
        stroke(w);
        cairo_move_to(cr, cx - h * 0.75, cy - h * 0.35);
        cairo_line_to(cr, cx - h * 0.45, cy - h * 0.05);
        cairo_line_to(cr, cx - h * 0.2, cy - h * 0.45);
        stroke(w);
    } else if (sym == "retry") {
        // The arc runs clockwise from upper right through 1.7 pi, which leaves a gap at the top
        // where the arrow head is placed.
        cairo_arc(cr, cx, cy, h * 0.55, -M_PI * 0.35, M_PI * 1.35);
        stroke(w);
        cairo_move_to(cr, cx + h * 0.35, cy - h * 0.85);
        cairo_line_to(cr, cx + h * 0.5, cy - h * 0.4);
        cairo_line_to(cr, cx + h * 0.05, cy - h * 0.3);
        stroke(w);
    } else if (sym == "pause") {
        cairo_rectangle(cr, cx - h * 0.45, cy - h * 0.55, h * 0.3, h * 1.1);
        cairo_rectangle(cr, cx + h * 0.15, cy - h * 0.55, h * 0.3, h * 1.1);
        fill();
    } else if (sym == "clock") {
        circle(cr, cx, cy, h * 0.6);
        stroke(w);
        cairo_move_to(cr, cx, cy - h * 0.4);
        cairo_line_to(cr, cx, cy);
        cairo_line_to(cr, cx + h * 0.3, cy + h * 0.15);
        stroke(w);
    } else if (sym == "trophy") {
        cairo_move_to(cr, cx - h * 0.5, cy - h * 0.6);
        cairo_line_to(cr, cx + h * 0.5, cy - h * 0.6);
        // The two curves mirror each other: this one goes down the right side from rim to stem,
        // and the later one climbs the left side back to the rim. Change both together to keep the
        // cup symmetric.
        cairo_curve_to(cr, cx + h * 0.5, cy + h * 0.1, cx + h * 0.15, cy + h * 0.2, cx + h * 0.1,
                       cy + h * 0.3);
        cairo_line_to(cr, cx + h * 0.3, cy + h * 0.6);
        cairo_line_to(cr, cx - h * 0.3, cy + h * 0.6);
        cairo_line_to(cr, cx - h * 0.1, cy + h * 0.3);
        cairo_curve_to(cr, cx - h * 0.15, cy + h * 0.2, cx - h * 0.5, cy + h * 0.1, cx - h * 0.5,
                       cy - h * 0.6);
        fill();
    } else if (sym == "lock") {
        // cairo_arc raises an end angle that is below the start by a full turn, so pi to 0 means
        // pi to 2 pi, the upper half. The body is filled afterwards and hides the ends of the
        // shackle.
        cairo_arc(cr, cx, cy - h * 0.15, h * 0.38, M_PI, 0);
        stroke(w);
        roundedRect(cr, cx - h * 0.6, cy - h * 0.15, h * 1.2, h * 0.85, h * 0.12);
        fill();
        circle(cr, cx, cy + h * 0.25, h * 0.12);
        setColor(cr, kInk);
        cairo_fill(cr);
    } else if (sym == "new") {
        // This badge ignores c and has its own red and white. It is s wide and half as high, so it
        // looks the same whatever tint the caller passes.
        roundedRect(cr, cx - h, cy - h * 0.5, s, h, h * 0.3);
        setColor(cr, {0.9, 0.15, 0.15, 1});
        cairo_fill(cr);
        drawText(cr, "N", cx, cy, h * 0.9, kWhite);
    } else if (sym == "question") {
        drawText(cr, "?", cx, cy, s * 0.8, c, 0, &kInk, 2);
    } else if (sym == "coin") {
        coinShape(cr, cx, cy, h * 0.55, h * 0.55, {1, 0.82, 0.12, 1}, {0.6, 0.4, 0, 1});
    } else if (sym == "dia") {
        gem(cr, cx, cy, h * 0.6, {0.4, 0.9, 1, 1}, {0.1, 0.45, 0.7, 1});
    } else if (sym == "wrench") {
        cairo_move_to(cr, cx - h * 0.5, cy + h * 0.5);
        cairo_line_to(cr, cx + h * 0.25, cy - h * 0.25);
        stroke(w * 1.5);
        circle(cr, cx + h * 0.35, cy - h * 0.35, h * 0.28);
        stroke(w);
    } else if (sym == "mail") {
        cairo_rectangle(cr, cx - h * 0.65, cy - h * 0.42, h * 1.3, h * 0.84);
        stroke(w);
        cairo_move_to(cr, cx - h * 0.65, cy - h * 0.42);
        cairo_line_to(cr, cx, cy + h * 0.1);
        cairo_line_to(cr, cx + h * 0.65, cy - h * 0.42);
        stroke(w);
    } else if (sym == "gift") {
        cairo_rectangle(cr, cx - h * 0.6, cy - h * 0.2, h * 1.2, h * 0.8);
        fill();
        cairo_rectangle(cr, cx - h * 0.7, cy - h * 0.45, h * 1.4, h * 0.28);
        fill();
        cairo_rectangle(cr, cx - h * 0.1, cy - h * 0.45, h * 0.2, h * 1.05);
        setColor(cr, {0.9, 0.15, 0.2, 1});
        cairo_fill(cr);
    } else if (sym == "list") {
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, cx - h * 0.55, cy + i * h * 0.38);
            cairo_line_to(cr, cx + h * 0.55, cy + i * h * 0.38);
        }
        stroke(w);
    } else if (sym == "home") {
        cairo_move_to(cr, cx - h * 0.65, cy);
        cairo_line_to(cr, cx, cy - h * 0.6);
        cairo_line_to(cr, cx + h * 0.65, cy);
        stroke(w);
        cairo_rectangle(cr, cx - h * 0.4, cy - h * 0.05, h * 0.8, h * 0.6);
        fill();
    } else if (sym == "star") {
        star(cr, cx, cy, h * 0.75, h * 0.32, 5);
        fill();
    } else if (startsWith(sym, "stars")) {
        // The digits after "stars" count from 0: "stars0" lights one star, "stars1" two and
        // "stars2" all three. Unlit stars are still drawn in gray, so the group keeps its width.
        int n = atoi(sym.c_str() + 5) + 1;
        for (int i = 0; i < 3; ++i) {
            star(cr, cx + (i - 1) * s * 0.3, cy, s * 0.13, s * 0.06, 5);
            setColor(cr, i < n ? Rgba{1, 0.85, 0.1, 1} : Rgba{0.4, 0.4, 0.4, 1});
            cairo_fill(cr);
        }
    } else if (sym == "flag") {
        cairo_move_to(cr, cx - h * 0.4, cy + h * 0.7);
        cairo_line_to(cr, cx - h * 0.4, cy - h * 0.7);
        stroke(w);
        cairo_move_to(cr, cx - h * 0.4, cy - h * 0.7);
        cairo_line_to(cr, cx + h * 0.6, cy - h * 0.4);
        cairo_line_to(cr, cx - h * 0.4, cy - h * 0.1);
        cairo_close_path(cr);
        fill();
    } else if (sym == "dot") {
        circle(cr, cx, cy, h * 0.6);
        fillStroke(cr, c, shade(c, 0.5), 1.5);
    } else if (sym == "stage") {
        radialGlow(cr, cx, cy, h, c, 0.6);
        circle(cr, cx, cy, h * 0.5);
        fillStroke(cr, c, shade(c, 0.5), 2);
    } else if (sym == "eye") {
        cairo_move_to(cr, cx - h * 0.8, cy);
        cairo_curve_to(cr, cx - h * 0.3, cy - h * 0.6, cx + h * 0.3, cy - h * 0.6, cx + h * 0.8, cy);
        cairo_curve_to(cr, cx + h * 0.3, cy + h * 0.6, cx - h * 0.3, cy + h * 0.6, cx - h * 0.8, cy);
        setColor(cr, kWhite);
        cairo_fill(cr);
        circle(cr, cx, cy, h * 0.28);
        setColor(cr, kInk);
        cairo_fill(cr);
    } else if (sym == "marker") {
        cairo_rectangle(cr, cx - h * 0.25, cy - h, h * 0.5, s);
        fillStroke(cr, c, kInk, 1);
    } else if (sym == "pin") {
        cairo_move_to(cr, cx, cy + h);
        cairo_curve_to(cr, cx - h * 0.2, cy, cx - h * 0.8, cy - h * 0.2, cx - h * 0.8, cy - h * 0.45);
        // The path goes from the tip at the bottom up the left side, over the top by this half
        // circle and back down the right side. The arc starts where the first curve ended, so no
        // extra line appears.
        cairo_arc(cr, cx, cy - h * 0.45, h * 0.8, M_PI, 0);
        cairo_curve_to(cr, cx + h * 0.8, cy - h * 0.2, cx + h * 0.2, cy, cx, cy + h);
        fillStroke(cr, c, shade(c, 0.5), 1.5);
        circle(cr, cx, cy - h * 0.45, h * 0.3);
        setColor(cr, kWhite);
        cairo_fill(cr);
    } else if (sym == "ball") {
        ballShape(cr, "default", cx, cy, h * 0.7);
    } else if (sym == "spin") {
        for (int i = 0; i < 3; ++i) {
            // Three arcs at radii 0.3, 0.5 and 0.7 of h, each 3.6 radians long and started 2
            // radians after the last. They are stroked one at a time, as a shared path would link
            // them with straight lines.
            cairo_arc(cr, cx, cy, h * (0.3 + 0.2 * i), i * 2.0, i * 2.0 + 3.6);
            stroke(w * 0.8);
        }
    } else if (sym == "lie") {
        circle(cr, cx, cy, h * 0.9);
        fillStroke(cr, {0.15, 0.15, 0.2, 0.85}, kWhite, 2);
        cairo_rectangle(cr, cx - h * 0.65, cy + h * 0.1, h * 1.3, h * 0.45);
        setColor(cr, c);
        cairo_fill(cr);
        ballShape(cr, "default", cx, cy - h * 0.1, h * 0.22);
    } else if (sym == "stamp") {
        circle(cr, cx, cy, h * 0.8);
        stroke(w);
        circle(cr, cx, cy, h * 0.62);
        stroke(w * 0.5);
        // Draws the check through this same function at 70 percent size, so a change to the check
        // also changes the stamp.
        symbol(cr, "check", cx, cy, s * 0.7, c);
    } else {
        circle(cr, cx, cy, h * 0.5);
        fill();
    }
}

void itemPicture(cairo_t* cr, const std::string& kind, double cx, double cy, double s, const Rgba& tint) {
    // tint colours the "club" head and is passed on for kinds handled by symbol; the other
    // pictures here have fixed colours.
    double h = s / 2;
    if (kind == "club" || kind == "bat" || kind == "pan" || kind == "hammer") {
        Rgba shaft{0.75, 0.75, 0.8, 1};
        // The four tools share this shaft, from upper right to lower left, and a dark grip over
        // its first stretch. The head is drawn after both, so it covers the lower end of the
        // shaft.
        line(cr, cx + h * 0.5, cy - h * 0.8, cx - h * 0.3, cy + h * 0.5, shaft, std::max(2.0, s * 0.06));
        line(cr, cx + h * 0.5, cy - h * 0.8, cx + h * 0.35, cy - h * 0.55, kInk, std::max(3.0, s * 0.1));
        if (kind == "club") {
            roundedRect(cr, cx - h * 0.7, cy + h * 0.35, h * 0.55, h * 0.35, h * 0.1);
            fillStroke(cr, tint, shade(tint, 0.5), 1.5);
        } else if (kind == "bat") {
            cairo_move_to(cr, cx - h * 0.75, cy + h * 0.75);
            cairo_line_to(cr, cx - h * 0.1, cy + h * 0.1);
            setColor(cr, {0.55, 0.35, 0.2, 1});
            // The body is one thick stroke rather than a filled shape. Its rounded ends come from
            // the line cap that the shaft and grip calls above left on the context.
            cairo_set_line_width(cr, s * 0.2);
            cairo_stroke(cr);
            for (int i = 0; i < 3; ++i)
                line(cr, cx - h * 0.6 + i * h * 0.15, cy + h * 0.45 - i * h * 0.15,
                     cx - h * 0.45 + i * h * 0.15, cy + h * 0.6 - i * h * 0.15, {0.5, 0.7, 0.3, 1}, 2);
        } else if (kind == "pan") {
            circle(cr, cx - h * 0.4, cy + h * 0.45, h * 0.42);
            fillStroke(cr, {0.25, 0.25, 0.28, 1}, {0.1, 0.1, 0.1, 1}, 2);
            circle(cr, cx - h * 0.45, cy + h * 0.4, h * 0.16);
            setColor(cr, {1, 0.85, 0.2, 1});
            cairo_fill(cr);
        } else {
            roundedRect(cr, cx - h * 0.85, cy + h * 0.15, h * 0.9, h * 0.6, h * 0.1);
            fillStroke(cr, {0.6, 0.62, 0.7, 1}, {0.25, 0.25, 0.35, 1}, 2);
            cairo_move_to(cr, cx - h * 0.5, cy + h * 0.25);
            cairo_line_to(cr, cx - h * 0.35, cy + h * 0.45);
            cairo_line_to(cr, cx - h * 0.5, cy + h * 0.45);
            cairo_line_to(cr, cx - h * 0.35, cy + h * 0.65);
            setColor(cr, {1, 0.9, 0.2, 1});
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    } else if (kind == "drink") {
        roundedRect(cr, cx - h * 0.35, cy - h * 0.35, h * 0.7, h * 1.1, h * 0.15);
        fillStroke(cr, {0.95, 0.35, 0.25, 1}, {0.5, 0.1, 0.05, 1}, 2);
        cairo_rectangle(cr, cx - h * 0.15, cy - h * 0.7, h * 0.3, h * 0.38);
        fillStroke(cr, {0.9, 0.9, 0.95, 1}, {0.4, 0.4, 0.45, 1}, 1.5);
        symbol(cr, "up", cx, cy + h * 0.2, h * 0.7, kWhite);
    } else if (kind == "mulligan") {
        symbol(cr, "retry", cx, cy, s * 0.9, {0.2, 0.55, 0.95, 1});
        ballShape(cr, "default", cx, cy, h * 0.3);
    } else if (kind == "gimbab") {
        cairo_move_to(cr, cx, cy - h * 0.75);
        cairo_curve_to(cr, cx + h * 0.3, cy - h * 0.75, cx + h * 0.9, cy + h * 0.5, cx + h * 0.7,
                       cy + h * 0.65);
        cairo_curve_to(cr, cx + h * 0.4, cy + h * 0.8, cx - h * 0.4, cy + h * 0.8, cx - h * 0.7,
                       cy + h * 0.65);
        cairo_curve_to(cr, cx - h * 0.9, cy + h * 0.5, cx - h * 0.3, cy - h * 0.75, cx, cy - h * 0.75);
        fillStroke(cr, {0.98, 0.98, 0.95, 1}, {0.5, 0.5, 0.5, 1}, 1.5);
        // The dark wrap is a plain rectangle laid over the lower middle of the white body, and the
        // red cross at the upper right is drawn last so that neither hides it.
        cairo_rectangle(cr, cx - h * 0.35, cy + h * 0.2, h * 0.7, h * 0.55);
        setColor(cr, {0.1, 0.2, 0.12, 1});
        cairo_fill(cr);
        symbol(cr, "cross", cx + h * 0.55, cy - h * 0.5, h * 0.7, {0.9, 0.15, 0.15, 1});
    } else if (kind == "dia") {
        gem(cr, cx, cy, h * 0.8, {0.4, 0.9, 1, 1}, {0.1, 0.45, 0.7, 1});
    } else if (kind == "coin") {
        coinShape(cr, cx, cy, h * 0.8, h * 0.8, {1, 0.82, 0.12, 1}, {0.6, 0.4, 0, 1});
    } else if (kind == "ticket") {
        ticket(cr, cx, cy, h * 0.9, {1, 0.6, 0.2, 1});
    } else if (kind == "levelpoint") {
        star(cr, cx, cy, h * 0.85, h * 0.4, 5);
        fillStroke(cr, {0.5, 0.85, 0.3, 1}, {0.2, 0.45, 0.1, 1}, 2);
        drawText(cr, "EXP", cx, cy + h * 0.05, h * 0.4, kWhite, h * 0.9);
    } else {
        // Any other kind is treated as a symbol name, so an item frame can use the whole symbol
        // set, and an unknown name still gives the plain disc.
        symbol(cr, kind, cx, cy, s, tint);
    }
}

// A capsule-bodied character standing with its feet at (fx, fy), `height` tall.
struct Figure {
    // Only the skin has a preset colour; figureColors fills in the others.
    Rgba shirt, pants, skin{1, 0.85, 0.7, 1}, hair;
};

// Derives a whole outfit from one number, so the same who looks the same in every pose and in the
// photo style. Numbers 14 apart share shirt and trousers, though the hair depends on the wrapped
// number as well and so repeats with them.
Figure figureColors(int who, bool caddie) {
    static const Rgba shirts[] = {{0.9, 0.25, 0.2, 1},   {0.2, 0.5, 0.9, 1},  {0.2, 0.7, 0.35, 1},
                                  {0.95, 0.7, 0.1, 1},   {0.6, 0.3, 0.8, 1},  {0.95, 0.5, 0.7, 1},
                                  {0.15, 0.6, 0.65, 1},  {0.5, 0.35, 0.2, 1}, {0.3, 0.3, 0.35, 1},
                                  {0.95, 0.95, 0.95, 1}, {0.85, 0.4, 0.1, 1}, {0.35, 0.8, 0.9, 1},
                                  {0.7, 0.1, 0.35, 1},   {0.5, 0.75, 0.2, 1}};
    Figure f;
    // The double modulo keeps the index in 0 to 13 for negative numbers too: -1 % 14 is -1, plus
    // 14 is 13.
    int i = ((who % 14) + 14) % 14;
    // Since 3 and 14 have no common factor, i * 3 + 5 reaches all 14 shirts, so caddies stay
    // distinct from one another. For who 0 the golfer wears shirt 0 and the caddie shirt 5.
    f.shirt = caddie ? shirts[(i * 3 + 5) % 14] : shirts[i];
    f.pants = caddie ? Rgba{0.95, 0.95, 0.9, 1} : shade(shirts[(i + 8) % 14], 0.6);
    f.hair = i % 3 == 0   ? Rgba{0.15, 0.1, 0.05, 1}
             : i % 3 == 1 ? Rgba{0.55, 0.3, 0.1, 1}
                          : Rgba{0.9, 0.75, 0.3, 1};
    return f;
}

// Here angle 0 points straight down and a positive angle swings the end to the right. swingAngle
// counts the other way, positive to the back, so drawGolfer passes its angle negated.
void drawClub(cairo_t* cr, double hx, double hy, double angle, double len, const Rgba& head,
              double headSize) {
    double ex = hx + len * sin(angle), ey = hy + len * cos(angle);
    line(cr, hx, hy, ex, ey, {0.78, 0.78, 0.82, 1}, 2.5);
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    // Turns the local y axis along the shaft. The head then reaches 0.2 of its size to one side
    // and 0.8 to the other, which puts the striking end on the same side throughout the swing. The
    // transform is undone before the outline is stroked.
    cairo_rotate(cr, -angle);
    roundedRect(cr, -headSize * 0.2, -headSize * 0.3, headSize, headSize * 0.6, headSize * 0.2);
    cairo_restore(cr);
    fillStroke(cr, head, shade(head, 0.5), 1.2);
}

// Club angle (radians from straight down, positive towards the back) per swing picture.
double swingAngle(int phase) {
    // One entry per phase: 0 is the address, 1 to 4 come down from the top of the back swing, and
    // 5 to 8 are past the ball, where the sign turns negative. A new picture needs an entry here
    // and a higher clamp limit.
    static const double deg[] = {5, 170, 135, 95, 50, -15, -70, -130, -175};
    return deg[std::clamp(phase, 0, 8)] * M_PI / 180;
}

// (fx, fy) is the point between the feet. All measures are in units of u, laid out for a figure
// 130 tall, so 130 gives u = 1. For poses other than "shot" the phase only picks one of two
// mirrored steps. The order of drawing is legs, body, club, arms, head.
void drawGolfer(cairo_t* cr, const Figure& f, double fx, double fy, double height, const std::string& pose,
                int phase, bool clubOnly, int clubKind) {
    double u = height / 130;
    double hipY = fy - 58 * u, shoulderY = fy - 98 * u, headY = fy - 113 * u;
    // The lean moves shoulders and head forward while the hips stay over the feet. Anything
    // attached to the upper body has to add it as well, as the arms and the cap do below.
    double lean = pose == "shot" ? 8 * u : pose == "run" ? 10 * u : 0;
    double handX = fx + lean * 0.6, handY = shoulderY + 30 * u;
    double angle = 0;
    if (pose == "shot") {
        angle = swingAngle(phase);
        // Hands circle the shoulders with the club.
        double arm = 34 * u;
        // The sideways travel is cut to 55 percent, so the hands follow a narrow ellipse in front
        // of the body. At phase 4, 50 degrees, they sit about 14 u behind the leaning shoulders.
        handX = fx + lean + arm * sin(angle) * -1 * 0.55;
        handY = shoulderY + arm * cos(angle);
        // Beyond 1.2 radians, about 69 degrees, the hands are held just above the shoulders in
        // place of the circle. That covers phases 1 to 3 on this side and 6 to 8 on the other,
        // where 70 degrees is just past the limit.
        if (angle > 1.2) handY = shoulderY - arm * 0.2;
        if (angle < -1.2) handY = shoulderY - arm * 0.25;
    }
    // Kind 0 and unknown kinds get the plain metal head. Golfers drawn with their body pass 0; the
    // other kinds come from the "club" figure, which passes its who number here.
    Rgba clubHead = clubKind == 1   ? Rgba{0.3, 0.8, 0.3, 1}
                    : clubKind == 2 ? Rgba{0.55, 0.35, 0.2, 1}
                    : clubKind == 3 ? Rgba{0.25, 0.25, 0.28, 1}
                    : clubKind == 4 ? Rgba{0.6, 0.62, 0.7, 1}
                                    : Rgba{0.7, 0.7, 0.75, 1};
    // Kinds 2 and up have a larger head. This size also enters the length limit below: in a frame
    // 180 high at phase 1 the hands are at about y 43, which allows a shaft of some 30 pixels in
    // place of 40.
    double headSize = clubKind >= 2 ? 16 * u : 11 * u;
    // Above the shoulders the club points away from the viewer, so it is drawn foreshortened.
    double clubLen = std::fabs(angle) > 1.5 ? 40 * u : 62 * u;
    // Keep the raised club head inside the picture.
    if (std::cos(angle) < -0.05) clubLen = std::min(clubLen, (handY - headSize - 2) / -std::cos(angle));
    // Club pictures go through the same hand and angle calculation and leave here, so a club drawn
    // apart lines up with a golfer of the same phase, feet point and height.
    if (clubOnly) {
        if (pose == "shot") drawClub(cr, handX, handY, -angle, clubLen, clubHead, headSize);
        return;
    }
    // Legs.
    double stride = pose == "run" ? (phase % 2 ? 1 : -1) * 14 * u : 9 * u;
    // Both legs start near the hips and end stride to either side. When running, stride changes
    // sign with the parity of phase, which crosses the legs and swaps the shoes.
    line(cr, fx - 2 * u, hipY, fx - stride, fy - 3 * u, f.pants, 11 * u);
    line(cr, fx + 2 * u, hipY, fx + stride, fy - 3 * u, f.pants, 11 * u);
    cairo_rectangle(cr, fx - stride - 7 * u, fy - 5 * u, 14 * u, 5 * u);
    cairo_rectangle(cr, fx + stride - 5 * u, fy - 5 * u, 14 * u, 5 * u);
    setColor(cr, {0.2, 0.15, 0.1, 1});
    cairo_fill(cr);
    // Body.
    cairo_move_to(cr, fx - 13 * u, hipY + 2 * u);
    cairo_line_to(cr, fx + 13 * u, hipY + 2 * u);
    cairo_line_to(cr, fx + lean + 15 * u, shoulderY);
    cairo_line_to(cr, fx + lean - 15 * u, shoulderY);
    cairo_close_path(cr);
    fillStroke(cr, f.shirt, shade(f.shirt, 0.6), 1.5);
    // Arms and club.
    if (pose == "shot") {
        // The club comes before the arms and the hand circle, so that the grip appears to be held
        // and not laid over the fingers.
        drawClub(cr, handX, handY, -angle, clubLen, clubHead, headSize);
        line(cr, fx + lean - 10 * u, shoulderY + 3 * u, handX, handY, f.shirt, 7 * u);
        line(cr, fx + lean + 10 * u, shoulderY + 3 * u, handX, handY, shade(f.shirt, 0.85), 7 * u);
        circle(cr, handX, handY, 4 * u);
        setColor(cr, f.skin);
        cairo_fill(cr);
    } else {
        // Arms swing opposite ways by 12 u, following the same phase parity as the legs. A
        // standing figure uses this branch too, with whatever phase its caller gives.
        double swing = (phase % 2 ? 1 : -1) * 12 * u;
        line(cr, fx + lean - 12 * u, shoulderY + 3 * u, fx + lean - 8 * u - swing, shoulderY + 30 * u,
             f.shirt, 7 * u);
        line(cr, fx + lean + 12 * u, shoulderY + 3 * u, fx + lean + 8 * u + swing, shoulderY + 30 * u,
             f.shirt, 7 * u);
    }
    // Head with cap.
    circle(cr, fx + lean + 2 * u, headY, 15 * u);
    fillStroke(cr, f.skin, shade(f.skin, 0.7), 1.2);
    // From pi to 2 pi is the upper half circle, since y points down; closing it gives a flat lower
    // edge. The peak and the single eye are to the right of the head's centre, so the figure faces
    // right.
    cairo_arc(cr, fx + lean + 2 * u, headY - 2 * u, 15.5 * u, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    setColor(cr, f.hair);
    cairo_fill(cr);
    cairo_rectangle(cr, fx + lean + 2 * u, headY - 5 * u, 19 * u, 4 * u);
    setColor(cr, shade(f.shirt, 0.8));
    cairo_fill(cr);
    circle(cr, fx + lean + 9 * u, headY + 2 * u, 2 * u);
    setColor(cr, kInk);
    cairo_fill(cr);
}

// (fx, fy) is the ground point between the feet, and units are scaled for a caddie 70 tall. A
// flying caddie gets wings and loses the bag and the legs. The body, arms and head are the same
// for both, and the arms rise only in the "cheer" pose.
void drawCaddie(cairo_t* cr, const Figure& f, double fx, double fy, double height, const std::string& pose,
                int phase, bool flying) {
    double u = height / 70;
    // A small up and down shift of at most 2 u that follows the phase. Every part that belongs to
    // the body adds it; the bag and the soles of the feet do not, so the caddie bounces without
    // sliding off the ground.
    double bob = sin(phase * 1.3) * 2 * u;
    if (flying) {
        // side is -1 for the left and 1 for the right, and it mirrors offset and tilt alike. The
        // wings are drawn before the body, which covers their roots.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, fx + side * 10 * u, fy - 45 * u + bob);
            cairo_rotate(cr, side * (0.4 + 0.25 * sin(phase * 1.7)));
            cairo_scale(cr, 1, 0.55);
            circle(cr, side * 12 * u, 0, 13 * u);
            cairo_restore(cr);
            setColor(cr, {0.85, 0.95, 1, 0.85});
            cairo_fill(cr);
        }
    } else {
        // Golf bag.
        roundedRect(cr, fx + 10 * u, fy - 40 * u, 12 * u, 38 * u, 4 * u);
        fillStroke(cr, {0.3, 0.3, 0.35, 1}, kInk, 1);
        line(cr, fx + 13 * u, fy - 40 * u, fx + 11 * u, fy - 50 * u, {0.8, 0.8, 0.8, 1}, 2);
        line(cr, fx + 19 * u, fy - 40 * u, fx + 21 * u, fy - 49 * u, {0.8, 0.8, 0.8, 1}, 2);
        // Only the upper end of the leg takes the bob, so the legs stretch and shorten while the
        // feet stay put.
        line(cr, fx - 4 * u, fy - 12 * u + bob, fx - 5 * u, fy - 1 * u, f.pants, 6 * u);
        line(cr, fx + 4 * u, fy - 12 * u + bob, fx + 5 * u, fy - 1 * u, f.pants, 6 * u);
    }
    roundedRect(cr, fx - 11 * u, fy - 36 * u + bob, 22 * u, 26 * u, 8 * u);
    fillStroke(cr, f.shirt, shade(f.shirt, 0.6), 1.2);
    // 0 leaves the arms down and 1 raises the hands by 26 u. While cheering the value alternates
    // between 1 and 0.7 with the phase, which makes the arms wave.
    double armUp = pose == "cheer" ? (phase % 2 ? 1.0 : 0.7) : 0;
    for (int side = -1; side <= 1; side += 2) {
        double ex = fx + side * (13 + 6 * armUp) * u, ey = fy - (22 + 26 * armUp) * u + bob;
        line(cr, fx + side * 9 * u, fy - 32 * u + bob, ex, ey, f.shirt, 5 * u);
    }
    circle(cr, fx, fy - 50 * u + bob, 13 * u);
    fillStroke(cr, f.skin, shade(f.skin, 0.7), 1);
    cairo_arc(cr, fx, fy - 52 * u + bob, 13.5 * u, M_PI, 2 * M_PI);
    setColor(cr, f.hair);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, fx + side * 4.5 * u, fy - 48 * u + bob, 1.8 * u);
        setColor(cr, kInk);
        cairo_fill(cr);
    }
    // With y down an arc from 0.2 to just under pi is the lower part of the circle, which reads as
    // a smile.
    cairo_arc(cr, fx, fy - 44 * u + bob, 4 * u, 0.2, M_PI - 0.2);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The flag fills the whole frame and each pattern scales with w and h. A kind can be named by
// country or by course number; any name not matched gets the snowflake of the last branch.
void drawFlag(cairo_t* cr, const std::string& kind, double w, double h) {
    // Limits are fractions of the frame, so stripes meet exactly when one ends where the next
    // begins. With vertical set they are read as x positions instead of y positions.
    auto band = [&](double y0, double y1, const Rgba& c, bool vertical = false) {
        if (vertical)
            cairo_rectangle(cr, w * y0, 0, w * (y1 - y0), h);
        else
            cairo_rectangle(cr, 0, h * y0, w, h * (y1 - y0));
        setColor(cr, c);
        cairo_fill(cr);
    };
    Rgba red{0.85, 0.12, 0.15, 1}, blue{0.1, 0.25, 0.65, 1}, white{1, 1, 1, 1};
    if (kind == "kor" || kind == "course0") {
        band(0, 1, white);
        // Upper half circle in red, then the lower half in blue from 0 to pi. Each is filled by
        // itself, as one path can carry only one colour per fill.
        cairo_arc(cr, w / 2, h / 2, h * 0.25, M_PI, 2 * M_PI);
        setColor(cr, red);
        cairo_fill(cr);
        cairo_arc(cr, w / 2, h / 2, h * 0.25, 0, M_PI);
        setColor(cr, blue);
        cairo_fill(cr);
    } else if (kind == "eng" || kind == "course3") {
        for (int i = 0; i < 7; ++i) band(i / 7.0, (i + 0.5) / 7.0, red);
        cairo_rectangle(cr, 0, 0, w * 0.45, h * 0.55);
        setColor(cr, blue);
        cairo_fill(cr);
    } else if (kind == "jpn" || kind == "course2") {
        band(0, 1, white);
        circle(cr, w / 2, h / 2, h * 0.28);
        setColor(cr, red);
        cairo_fill(cr);
    } else if (kind == "twn" || kind == "course1") {
        band(0, 1, red);
        star(cr, w * 0.25, h * 0.3, h * 0.18, h * 0.08, 5);
        setColor(cr, {1, 0.85, 0.1, 1});
        cairo_fill(cr);
    } else if (kind == "rus") {
        band(0, 1.0 / 3, white);
        band(1.0 / 3, 2.0 / 3, blue);
        band(2.0 / 3, 1, red);
    } else if (kind == "prt") {
        band(0, 0.4, {0.1, 0.5, 0.2, 1}, true);
        band(0.4, 1, red, true);
        circle(cr, w * 0.4, h / 2, h * 0.18);
        setColor(cr, {1, 0.85, 0.1, 1});
        cairo_fill(cr);
    } else if (kind == "esp") {
        band(0, 0.25, red);
        band(0.25, 0.75, {1, 0.8, 0.1, 1});
        band(0.75, 1, red);
    } else {  // Ice Kingdom: a snowflake.
        band(0, 1, {0.75, 0.9, 1, 1});
        // Three lines through the centre at 60 degree steps make the six arms.
        for (int i = 0; i < 3; ++i) {
            double a = i * M_PI / 3;
            line(cr, w / 2 - h * 0.35 * cos(a), h / 2 - h * 0.35 * sin(a), w / 2 + h * 0.35 * cos(a),
                 h / 2 + h * 0.35 * sin(a), white, 2.5);
        }
    }
    // The half pixel offset centres the 1 pixel line on the outermost pixels; on whole coordinates
    // it would be smeared over two rows and partly cut off. It comes last so that no pattern
    // covers it.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    setColor(cr, {0.2, 0.2, 0.2, 1});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The circles and the rectangle are one path with one fill. Filled separately, a translucent
// colour would show darker patches where they overlap.
void cloudShape(cairo_t* cr, double w, double h, const Rgba& c) {
    double r = h * 0.32;
    circle(cr, w * 0.3, h * 0.6, r);
    circle(cr, w * 0.5, h * 0.42, r * 1.3);
    circle(cr, w * 0.7, h * 0.6, r);
    cairo_rectangle(cr, w * 0.3, h * 0.6, w * 0.4, r);
    setColor(cr, c);
    cairo_fill(cr);
}

// With `tileable` the hills flatten to the base height at both edges, so strip tiles of any
// order meet without a step.
void hills(cairo_t* cr, double w, double h, double base, double amp, double freq, double phase, const Rgba& c,
           bool tileable = false) {
    // The outline starts and ends at the bottom corners, so everything below the ridge is filled
    // and a later call with a lower base covers it as a nearer range. Heights are measured upwards
    // from the bottom, hence h - base - ....
    cairo_move_to(cr, 0, h);
    // The slack in the limit and the min make the last point land on w when w is not a multiple of
    // 4: for w 10 the points are 0, 4, 8 and 10.
    for (double x = 0; x <= w + 3.99; x += 4) {
        double px = std::min(x, w);
        // Half a sine wave over the width: 0 at both edges and the full amplitude in the middle.
        // At the edges the ridge is therefore at base whatever the phase, which is what lets
        // neighbouring tiles meet.
        double a = tileable ? amp * std::sin(M_PI * px / w) : amp;
        cairo_line_to(
            cr, px, h - base - a * (0.6 * sin(px * freq + phase) + 0.4 * sin(px * freq * 2.3 + phase * 1.7)));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

// groundY is the foot of the trunk and the total height is 1.4 times size. For size 50 the trunk
// is 25 high and the crown spans from 20 to 70 above the ground, overlapping the trunk's top.
void tree(cairo_t* cr, double x, double groundY, double size, const Rgba& leaf) {
    cairo_rectangle(cr, x - size * 0.08, groundY - size * 0.5, size * 0.16, size * 0.5);
    setColor(cr, {0.4, 0.25, 0.12, 1});
    cairo_fill(cr);
    cairo_move_to(cr, x, groundY - size * 1.4);
    cairo_line_to(cr, x + size * 0.45, groundY - size * 0.4);
    cairo_line_to(cr, x - size * 0.45, groundY - size * 0.4);
    cairo_close_path(cr);
    setColor(cr, leaf);
    cairo_fill(cr);
}

// Fills the whole frame, so it has to be called before anything else in the picture.
void verticalGradient(cairo_t* cr, double w, double h, const Rgba& top, const Rgba& bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Kinds that begin with verticalGradient are full backdrops; the others leave the rest of the
// canvas unpainted so that they can be layered over a backdrop. phase selects a tile, a colour or
// an animation step depending on the kind, and an unknown kind paints nothing.
void background(cairo_t* cr, const std::string& kind, double w, double h, int phase, const Palette& pal,
                const std::string& seed) {
    // paint passes the frame's name as seed, so frames of one kind can differ in layout, and
    // renaming a frame may change its picture.
    Random rnd(seed);
    Rgba sky = pal.get("sky", {0.55, 0.8, 1, 1}), sky2 = pal.get("sky2", {0.9, 0.95, 1, 1});
    Rgba far = pal.get("far", {0.4, 0.6, 0.7, 1}), near = pal.get("near", {0.25, 0.55, 0.3, 1});
    // Without a "near2" entry the back range is a darker version of near, so a theme can leave it
    // out and still show two layers.
    Rgba near2 = pal.get("near2", shade(near, 0.8)), accent = pal.get("accent", {1, 0.85, 0.3, 1});
    if (kind == "mountain" || kind == "sky" || kind == "title") {
        verticalGradient(cr, w, h, sky, sky2);
        if (kind == "mountain") {
            // The far, higher range goes first and the lower one over it. Their different
            // frequencies and phases keep the ridges from running parallel.
            hills(cr, w, h, h * 0.25, h * 0.18, 0.02, 1.0, shade(far, 1.1));
            hills(cr, w, h, h * 0.12, h * 0.1, 0.035, 2.5, far);
        }
        if (kind == "title") {
            hills(cr, w, h, h * 0.3, h * 0.08, 0.01, 0.3, {0.45, 0.75, 0.4, 1});
            hills(cr, w, h, h * 0.15, h * 0.05, 0.02, 2.0, {0.35, 0.65, 0.3, 1});
            cloudShape(cr, w * 0.3, h * 0.25, withAlpha(kWhite, 0.9));
            ballShape(cr, "default", w * 0.78, h * 0.3, h * 0.09);
        }
    } else if (kind == "cloud") {
        cloudShape(cr, w, h, withAlpha(mix(kWhite, sky2, 0.2), 0.92));
    } else if (kind == "moon") {
        radialGlow(cr, w / 2, h / 2, w / 2, accent, 0.5);
        circle(cr, w / 2, h / 2, w * 0.3);
        setColor(cr, {0.98, 0.96, 0.8, 1});
        cairo_fill(cr);
        circle(cr, w * 0.43, h * 0.45, w * 0.05);
        circle(cr, w * 0.58, h * 0.58, w * 0.04);
        setColor(cr, {0.85, 0.83, 0.65, 1});
        cairo_fill(cr);
    } else if (kind == "near" || kind == "graves") {
        // phase shifts both waves, so numbered tiles get different ridges, while the tileable flag
        // holds their edges at 0.35 and 0.2 of the height. That keeps the tiles free to follow
        // each other in any order.
        hills(cr, w, h, h * 0.35, h * 0.12, 0.018, phase * 1.9, near2, true);
        hills(cr, w, h, h * 0.2, h * 0.08, 0.03, phase * 2.7 + 1, near, true);
        // The first object stands 30 to 50 pixels in and none starts within 30 of the right edge,
        // so most of an object's width stays clear of the seam between tiles.
        for (double x = rnd.range(30, 50); x < w - 30; x += rnd.range(40, 90)) {
            if (kind == "graves") {
                double gy = h - h * 0.22;
                roundedRect(cr, x - 8, gy - 26, 16, 28, 6);
                fillStroke(cr, {0.55, 0.55, 0.6, 1}, {0.3, 0.3, 0.35, 1}, 1.5);
                line(cr, x, gy - 20, x, gy - 8, {0.3, 0.3, 0.35, 1}, 2);
                line(cr, x - 4, gy - 16, x + 4, gy - 16, {0.3, 0.3, 0.35, 1}, 2);
            } else {
                tree(cr, x, h - h * 0.2, rnd.range(30, 60), shade(near2, rnd.range(0.8, 1.1)));
            }
        }
    } else if (kind == "wheel") {
        // The size is fixed: the hub is 90 from the left and from the bottom with a radius of 78,
        // so the frame must be at least about 170 each way to hold the rim with its 4 pixel line.
        double hx = 90, hy = h - 90, r = 78;
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            line(cr, hx, hy, hx + r * cos(a), hy + r * sin(a), {0.95, 0.95, 1, 1}, 2);
        }
        circle(cr, hx, hy, r);
        setColor(cr, accent);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        circle(cr, hx, hy, r * 0.6);
        // The inner ring reuses the accent colour, which stays set on the context after the first
        // stroke; only the width changes.
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circle(cr, hx, hy, 8);
        setColor(cr, {0.9, 0.3, 0.5, 1});
        cairo_fill(cr);
    } else if (kind == "gondola") {
        static const Rgba cols[] = {
            {0.95, 0.3, 0.3, 1}, {0.3, 0.6, 0.95, 1}, {1, 0.8, 0.2, 1}, {0.4, 0.8, 0.4, 1}};
        roundedRect(cr, 3, 6, w - 6, h - 8, 5);
        // phase picks one of four cabin colours, so numbers 4 apart look alike.
        fillStroke(cr, cols[phase % 4], kInk, 1.5);
        line(cr, w / 2, 0, w / 2, 6, kInk, 1.5);
        cairo_rectangle(cr, 6, 9, w - 12, 6);
        setColor(cr, {0.85, 0.95, 1, 1});
        cairo_fill(cr);
    } else if (kind == "bush") {
        for (double x = 0; x < w + 20; x += 26) {
            // The discs have radius 24 and stand 26 apart, so they overlap into a hedge. Their
            // height and shade follow sines of x, which varies them without a random source. The
            // band drawn afterwards closes the gaps at the bottom.
            circle(cr, x, h * 0.65 + 6 * sin(x), 24);
            setColor(cr, shade(near, 0.9 + 0.1 * sin(x * 0.7)));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
        setColor(cr, near);
        cairo_fill(cr);
    } else if (kind == "castle" || kind == "icecastle") {
        if (kind == "icecastle") verticalGradient(cr, w, h, sky, sky2);
        Rgba wall = kind == "icecastle" ? Rgba{0.85, 0.93, 1, 1} : Rgba{0.98, 0.85, 0.92, 1};
        Rgba roof = kind == "icecastle" ? Rgba{0.35, 0.6, 0.9, 1} : Rgba{0.55, 0.3, 0.75, 1};
        double base = h * 0.95;
        for (int i = 0; i < 5; ++i) {
            // Five towers centred at 0.18, 0.34, 0.5, 0.66 and 0.82 of the width. The comparisons
            // count as 0 or 1, so the heights come to 0.47, 0.35, 0.67, 0.35 and 0.47 of h, with
            // the tallest in the middle.
            double tw = w * 0.1, tx = w * (0.18 + 0.16 * i),
                   th = h * (0.35 + 0.12 * (i % 2 == 0) + (i == 2) * 0.2);
            cairo_rectangle(cr, tx - tw / 2, base - th, tw, th);
            fillStroke(cr, wall, shade(wall, 0.7), 2);
            cairo_move_to(cr, tx - tw * 0.65, base - th);
            cairo_line_to(cr, tx, base - th - tw * 1.1);
            cairo_line_to(cr, tx + tw * 0.65, base - th);
            cairo_close_path(cr);
            fillStroke(cr, roof, shade(roof, 0.6), 2);
        }
        // The front wall is drawn after the towers and hides their lower parts, so they seem to
        // stand behind it.
        cairo_rectangle(cr, w * 0.15, base - h * 0.3, w * 0.7, h * 0.3);
        fillStroke(cr, wall, shade(wall, 0.7), 2);
        // The gate is a half circle continued by lines down to the base. The arc ends on its right
        // side, so the next point has to be the lower right corner.
        cairo_arc(cr, w / 2, base - h * 0.08, w * 0.05, M_PI, 2 * M_PI);
        cairo_line_to(cr, w / 2 + w * 0.05, base);
        cairo_line_to(cr, w / 2 - w * 0.05, base);
        cairo_close_path(cr);
        setColor(cr, shade(roof, 0.5));
        cairo_fill(cr);
        if (kind == "icecastle") hills(cr, w, h, h * 0.05, h * 0.03, 0.01, 0, {0.95, 0.98, 1, 1});
    } else if (kind == "flowers") {
        hills(cr, w, h, h * 0.45, h * 0.08, 0.02, 0.5, near);
        for (double x = 6; x < w; x += rnd.range(10, 22)) {
            // Flowers lie between 6 pixels and 0.45 of the height above the bottom, the mean
            // height of the hill behind them.
            double y = h - rnd.range(6, h * 0.45);
            static const Rgba petals[] = {{1, 0.4, 0.6, 1}, {1, 0.9, 0.3, 1}, {1, 1, 1, 1}, {0.7, 0.5, 1, 1}};
            circle(cr, x, y, rnd.range(3, 5));
            setColor(cr, petals[rnd.next() % 4]);
            cairo_fill(cr);
        }
    } else if (kind == "viking") {
        line(cr, w / 2, h * 0.1, w / 2, h * 0.7, {0.5, 0.5, 0.55, 1}, 4);
        cairo_move_to(cr, w * 0.05, h * 0.65);
        cairo_curve_to(cr, w * 0.3, h * 0.95, w * 0.7, h * 0.95, w * 0.95, h * 0.65);
        cairo_close_path(cr);
        fillStroke(cr, {0.65, 0.4, 0.2, 1}, kInk, 2);
        line(cr, w * 0.1, h, w / 2, h * 0.1, {0.4, 0.4, 0.45, 1}, 4);
        line(cr, w * 0.9, h, w / 2, h * 0.1, {0.4, 0.4, 0.45, 1}, 4);
    } else if (kind == "magicroom" || kind == "merry") {
        // Phase 0 is unlit; later phases grow brighter from 0.45 in steps of 0.15. The value mixes
        // the star's colour and also sets the strength of the glow drawn over the finished
        // picture.
        double glow = phase == 0 ? 0 : 0.3 + 0.15 * phase;
        if (kind == "magicroom") {
            cairo_rectangle(cr, w * 0.15, h * 0.3, w * 0.7, h * 0.65);
            fillStroke(cr, {0.4, 0.2, 0.6, 1}, kInk, 2);
            star(cr, w / 2, h * 0.55, w * 0.2, w * 0.08, 5);
            setColor(cr, mix({0.7, 0.6, 0.2, 1}, {1, 1, 0.5, 1}, glow));
            cairo_fill(cr);
            cairo_move_to(cr, w * 0.1, h * 0.3);
            cairo_line_to(cr, w / 2, h * 0.05);
            cairo_line_to(cr, w * 0.9, h * 0.3);
            cairo_close_path(cr);
            fillStroke(cr, {0.9, 0.3, 0.5, 1}, kInk, 2);
        } else {
            cairo_move_to(cr, w * 0.05, h * 0.35);
            cairo_line_to(cr, w / 2, h * 0.05);
            cairo_line_to(cr, w * 0.95, h * 0.35);
            cairo_close_path(cr);
            fillStroke(cr, {0.95, 0.35, 0.45, 1}, kInk, 2);
            for (int i = 0; i < 4; ++i)
                line(cr, w * (0.15 + 0.23 * i), h * 0.35, w * (0.15 + 0.23 * i), h * 0.85, {0.9, 0.8, 0.3, 1},
                     2.5);
            cairo_rectangle(cr, w * 0.05, h * 0.85, w * 0.9, h * 0.1);
            fillStroke(cr, {0.4, 0.6, 0.95, 1}, kInk, 2);
            for (int i = 0; i < 4; ++i) {
                // The riders bob with phase, and adding i puts neighbours at different heights.
                // The range is 0.52 to 0.68 of h, between the roof and the platform.
                circle(cr, w * (0.15 + 0.23 * i), h * (0.6 + 0.08 * sin(phase + i)), 6);
                setColor(cr, {1, 1, 1, 1});
                cairo_fill(cr);
            }
        }
        if (glow > 0) radialGlow(cr, w / 2, h / 2, w / 2, accent, glow);
    } else if (kind == "skyline" || kind == "buildings") {
        double base = h;
        Rgba c = kind == "skyline" ? far : near;
        // The step is the random width, at least 30, so the loop always ends. The last building
        // may run past the right edge, where the canvas cuts it off.
        for (double x = 0; x < w;) {
            double bw = rnd.range(30, 70), bh = rnd.range(h * 0.3, h * 0.9);
            // Drawing 3 pixels less than the step leaves a narrow gap between neighbours.
            cairo_rectangle(cr, x, base - bh, bw - 3, bh);
            setColor(cr, shade(c, rnd.range(0.85, 1.1)));
            cairo_fill(cr);
            if (kind == "buildings")
                for (double wy = base - bh + 8; wy < base - 10; wy += 14)
                    for (double wx = x + 6; wx < x + bw - 12; wx += 12) {
                        cairo_rectangle(cr, wx, wy, 6, 8);
                        // About six windows in ten are lit in the accent colour and the rest are a
                        // darker wall shade. Each window takes one random number, so changing the
                        // window grid also changes the buildings that follow.
                        setColor(cr, rnd.uniform() < 0.6 ? withAlpha(accent, 0.8) : shade(c, 0.7));
                        cairo_fill(cr);
                    }
            x += bw;
        }
    }
}

// Paints sky, island, trees and path in that order. The number in kind selects one of five land
// colours and wraps after that; "tutorial" shares the colour of map 0, but its seed contains the
// full kind, so its trees are placed by a seed of its own.
void worldMap(cairo_t* cr, const std::string& kind, double w, double h) {
    static const Rgba lands[] = {{0.45, 0.75, 0.35, 1},
                                 {0.5, 0.45, 0.6, 1},
                                 {0.95, 0.6, 0.75, 1},
                                 {0.55, 0.6, 0.7, 1},
                                 {0.85, 0.93, 1, 1}};
    int k = kind == "tutorial" ? 0 : atoi(kind.c_str());
    Random rnd("map" + kind);
    verticalGradient(cr, w, h, {0.45, 0.75, 0.95, 1}, {0.75, 0.9, 1, 1});
    cairo_save(cr);
    // The island is a unit circle scaled to 0.46 of the width and 0.4 of the height. Restoring
    // before the stroke keeps the 8 pixel shore equally thick all round.
    cairo_translate(cr, w / 2, h * 0.55);
    cairo_scale(cr, w * 0.46, h * 0.4);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColor(cr, lands[k % 5]);
    cairo_fill_preserve(cr);
    setColor(cr, shade(lands[k % 5], 0.6));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = 0; i < 30; ++i)
        tree(cr, rnd.range(w * 0.12, w * 0.88), rnd.range(h * 0.35, h * 0.9), rnd.range(25, 45),
             shade(lands[k % 5], 0.7));
    // The path climbs from lower left to upper right in eight legs. Odd points are lowered by 0.05
    // of the height, which gives the bends: the first is at 0.84, the second at 0.73 and the last
    // at 0.37.
    cairo_move_to(cr, w * 0.1, h * 0.85);
    for (int i = 1; i <= 8; ++i)
        cairo_line_to(cr, w * (0.1 + 0.1 * i), h * (0.85 - 0.06 * i + 0.05 * (i % 2)));
    setColor(cr, {0.95, 0.9, 0.75, 1});
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // No words on the page itself: the page's sign and status plate name it in the player's language.
}

}  // namespace

// Asks the manifest's own list, so that loading and painting agree on which styles exist.
bool Painter::knowsStyle(const std::string& style) {
    return isFrameStyle(style);
}

// Called after the body of a panel, label, button or card is filled and before its caption or
// symbol, so plates lie on the body and under the text.
void Painter::plates(cairo_t* cr, const FrameSpec& spec, double frameH) const {
    // The manifest refused any plate it could not read.
    std::vector<PlateSpec> plates;
    std::string bad;
    parsePlates(spec.option("plates"), plates, bad);
    for (const PlateSpec& p : plates) {
        // A throwaway spec carries the plate's colour word through color(), so plates accept the
        // same "#" values, theme names and interface names as any other option, with "dark" as the
        // fallback.
        FrameSpec probe;
        probe.options["c"] = p.colour;
        const Rgba fill = color(probe, "c", "dark");
        fillRounded(cr, p.x, frameH - p.y - p.h, p.w, p.h, std::min(p.h / 2, 12.0), fill, shade(fill, 0.7), 1.5);
    }
}

// Splits at a backslash followed by the letter n, two characters as typed in the manifest, not at
// a real line break. The result has at least one entry, even for an empty text, and the line
// centring in paint relies on that.
static std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = text.find("\\n", start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 2;
    }
    return out;
}

// The lookup order is a literal "#" value, then the theme, then the interface palette under the
// same name, and last the fallback name in the interface palette. When the option is absent the
// fallback takes the option's place, so a theme can override a default colour as well.
Rgba Painter::color(const FrameSpec& spec, const std::string& key, const std::string& fallback) const {
    std::string v = spec.option(key, fallback);
    if (!v.empty() && v[0] == '#') return parseColor(v);
    if (mTheme && mTheme->has(v)) return mTheme->get(v);
    return mUi.get(v, mUi.get(fallback));
}

// Returns null for an unknown style, so callers must check. Otherwise the canvas has exactly the
// size of the spec and belongs to the caller. variant decides which caption language is used, and
// in the "text" style also the language of the course names.
std::unique_ptr<Canvas> Painter::paint(const FrameSpec& spec, const std::string& variant) const {
    if (!knowsStyle(spec.style)) return nullptr;
    auto canvas = std::make_unique<Canvas>(spec.width, spec.height);
    cairo_t* cr = canvas->cr();
    const double w = spec.width, h = spec.height, m = std::min(w, h);
    const std::string& st = spec.style;
    const std::string caption = spec.caption(variant);
    const int phase = static_cast<int>(spec.number("phase", 0));
    // The whole palette, as opposed to single colours through color(), is needed only by the "bg"
    // style; without a theme that style falls back to the interface palette.
    const Palette& pal = mTheme ? *mTheme : mUi;
    Rgba ink = mUi.get("text");
    Rgba outlineInk{0.12, 0.08, 0.05, 1};
    // The default follows the frame height up to 40: a frame 60 high gets 33, and from 73 upwards
    // the limit applies. The "size" option overrides it without a limit.
    double textSize = spec.number("size", std::min(h * 0.55, 40.0));

    // Deliberately empty: the canvas is returned as it was created.
    if (st == "blank") {
    } else if (st == "panel" || st == "label" || st == "frame") {
        Rgba fill = color(spec, "color", st == "label" ? "button" : "panel");
        Rgba edge = color(spec, "edge", "panel_edge");
        // Corners follow the smaller side up to 18, reached at 72 pixels; the border below
        // likewise runs from 2 to 5 pixels, so a panel whose smaller side is 60 gets radius 15 and
        // a border of 3.
        double radius = spec.number("radius", std::min(18.0, m / 4));
        double bw = std::max(2.0, std::min(5.0, m / 20));
        if (st == "frame") {
            bool additive = spec.number("additive", 0) != 0;
            // A wide, faint stroke under the 3 pixel one gives the frame a soft glow. It must be
            // drawn first to stay behind the sharp line.
            if (additive) {
                roundedRect(cr, 3, 3, w - 6, h - 6, radius);
                setColor(cr, withAlpha(fill, 0.35));
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
            roundedRect(cr, 2, 2, w - 4, h - 4, radius);
            setColor(cr, fill);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        } else {
            // insetx draws the body that far inside the frame's sides: a tab that must not reach
            // past its popup's edge while its text stays centred on the frame.
            const double ix = st == "panel" ? spec.number("insetx", 0) : 0;
            const double pw = w - 2 * ix;
            // Everything up to the restore, plates and text included, is shifted by ix and laid
            // out over pw. The caption's centre is ix + pw / 2, which equals w / 2, so it stays
            // centred on the frame.
            cairo_save(cr);
            cairo_translate(cr, ix, 0);
            fillRounded(cr, 0, 0, pw, h, radius, st == "label" ? fill : fill,
                        shade(st == "label" ? fill : edge, st == "label" ? 0.6 : 1), bw);
            // A pale strip along the top, a third of the height and at most 30 pixels, suggests
            // gloss. It goes under the plates and the caption.
            roundedRect(cr, bw * 1.5, bw * 1.5, pw - bw * 3, std::min(h * 0.35, 30.0), radius * 0.7);
            setColor(cr, withAlpha(kWhite, 0.18));
            cairo_fill(cr);
            plates(cr, spec, h);
            // capy: the caption's centre as a fraction of the height from the top (0.5 centred);
            // a "\n" in the caption starts a second line.
            const double capY = h * spec.number("capy", 0.5);
            const Rgba capInk = color(spec, "capcolor", "white");
            const std::vector<std::string> lines = splitLines(caption);
            const double lineH = textSize * 1.05;
            // Lines are spread evenly around capY: a single line gets offset 0, and two lines get
            // minus and plus half a line height. Dividing by 2.0 matters, as whole number division
            // would push an even count of lines off centre.
            for (size_t i = 0; i < lines.size(); ++i)
                drawText(cr, lines[i], pw / 2, capY + (i - (lines.size() - 1) / 2.0) * lineH, textSize,
                         capInk, pw - 12, &outlineInk, std::max(2.0, textSize / 8));
            cairo_restore(cr);
        }
    } else if (st == "button" || st == "card") {
        Rgba fill = color(spec, "color", "button");
        double radius = spec.number("radius", std::min(16.0, m / 3));
        // A card ignores the "color" option and uses the interface palette's own card colour; the
        // gradient below is built from this value, so the change must come before it.
        if (st == "card") fill = mUi.get("panel2");
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        Rgba top = shade(fill, 1.25), bottom = shade(fill, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
        // inset leaves a clear margin round the body: a button whose children are placed on a
        // larger frame than the button looks.
        const double in = st == "button" ? spec.number("inset", 0) : 0;
        // The offsets make room for the 3 pixel outline. In a 100 by 40 frame without inset the
        // path runs from 1.5 to 36.5 down, so the outline ends at 38 and two pixels stay free
        // below.
        roundedRect(cr, in + 1.5, in + 1.5, w - 2 * in - 3, h - 2 * in - 5, radius);
        setColor(cr, shade(fill, 0.5));
        cairo_set_line_width(cr, 3);
        // The outline goes first and the gradient fill then covers its inner half, leaving about
        // 1.5 pixels of dark rim outside the body. Swapping the two would make the rim twice as
        // thick.
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        plates(cr, spec, h);
        if (st == "card") {
            // Cards show an item and a count and do not draw a caption; kind defaults to a coin
            // and count to 1.
            itemPicture(cr, spec.option("kind", "coin"), w / 2, h * 0.42, m * 0.6, mUi.get("gold"));
            std::string count = "x" + spec.option("count", "1");
            // Drawn after the item so that the number stays readable if the picture reaches down
            // to it.
            drawText(cr, count, w / 2, h * 0.82, h * 0.14, kWhite, w - 10, &outlineInk, 3);
        } else if (!caption.empty()) {
            drawText(cr, caption, w / 2, h / 2 - 1, spec.number("size", std::min(h * 0.45, 30.0)), kWhite,
                     w - 14, &outlineInk, 3);
        } else {
            // symx moves the symbol aside (a fraction of the width) to leave room for a price.
            symbol(cr, spec.option("sym", "dot"), w * spec.number("symx", 0.5), h / 2 - 1,
                   (m - 2 * in) * 0.62, kWhite);
        }
    } else if (st == "icon") {
        // symx and symy place the symbol (fractions of the width and height from the top left) and
        // symsize sizes it: an icon whose place on its parent is off the parent's middle.
        symbol(cr, spec.option("sym", "dot"), w * spec.number("symx", 0.5), h * spec.number("symy", 0.5),
               spec.number("symsize", m * 0.92), color(spec, "color", "white"));
    } else if (st == "text") {
        Rgba fill = color(spec, "color", "text");
        std::string cap = caption;
        // With a "course" option the names from this table replace the caption. The rows follow
        // the variant in the order base, other, "_jp", "_tw", and the column is clamped to 0 to 4,
        // so a number out of range shows the nearest course.
        if (spec.options.count("course")) {
            static const char* names[4][5] = {{"대한민국", "중국", "일본", "미국", "얼음왕국"},
                                              {"Korea", "China", "Japan", "USA", "Ice Kingdom"},
                                              {"韓国", "中国", "日本", "アメリカ", "氷の王国"},
                                              {"大韓民國", "中國", "日本", "美國", "冰雪王國"}};
            int lang = variant.empty() ? 0 : variant == "_jp" ? 2 : variant == "_tw" ? 3 : 1;
            cap = names[lang][std::clamp(atoi(spec.option("course").c_str()), 0, 4)];
        }
        // Light text gets a dark outline by default, dark text none: white sums to 3, well over
        // the limit of 1.5. The "outline" option, 0 or 1, overrides the guess.
        bool outline = spec.number("outline", fill.r + fill.g + fill.b > 1.5 ? 1 : 0) != 0;
        // left keeps the text that far from the left edge: a picture centred off its parent's middle.
        // align=left|right sets the text against that edge (a word that starts or ends at a place).
        const double left = spec.number("left", 0);
        const std::string align = spec.option("align", "centre");
        const int side = align == "left" ? -1 : align == "right" ? 1 : 0;
        // Centred text sits in the middle of what remains to the right of left: in a frame 200
        // wide with left 40 the centre is at 120. Set against an edge, it keeps one pixel of
        // distance.
        const double x = side < 0 ? left + 1 : side > 0 ? w - 1 : (left + w) / 2;
        drawText(cr, cap, x, h / 2, textSize, fill, w - left - 6, outline ? &outlineInk : nullptr,
                 std::max(2.0, textSize / 7), side);
    } else if (st == "digit") {
        static const char* chars[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                      "9", "-", "+", ",", ".", "m", "x", "%"};
        // The glyph is chosen by the number after the last underscore of the frame's name, and
        // atoi stops at the extension. So a name ending in "_7.png" gives 7, "_10.png" the minus
        // sign and "_16.png" the percent sign. Without an underscore it is 0.
        size_t us = spec.name.rfind('_');
        int idx = us == std::string::npos ? 0 : atoi(spec.name.c_str() + us + 1);
        Rgba fill = color(spec, "color", "white");
        drawText(cr, chars[std::clamp(idx, 0, 16)], w / 2, h / 2, h * 0.9, fill, w, &outlineInk,
                 std::max(2.0, h / 10));
    } else if (st == "ball") {
        ballShape(cr, spec.option("kind", "default"), w / 2, h / 2, m / 2);
    } else if (st == "radial") {
        Rgba c = color(spec, "color", "gold");
        // The softer glow is drawn over the rays and hides the point where the wedges meet.
        rays(cr, w / 2, h / 2, m / 2, 16, c, 0.85);
        radialGlow(cr, w / 2, h / 2, m / 3, c, 0.7);
    } else if (st == "ring") {
        if (spec.option("kind") == "target") {
            for (int i = 3; i >= 1; --i) {
                // Goes from the outermost ring inwards, with alpha rising from 0.25 to 0.65. For a
                // 96 pixel frame the radii are 46, 30 and 14; the 2 pixels taken off keep the
                // outer line inside the frame.
                circle(cr, w / 2, h / 2, m / 2 * i / 3 - 2);
                setColor(cr, withAlpha(kWhite, 0.25 + 0.2 * (3 - i)));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        } else {
            for (int i = 0; i < 12; ++i) {
                // Twelve dots run clockwise from the top, since sin gives x and minus cos gives y.
                // Alpha falls from 1 at the first dot to about 0.27 at the last, so the ring
                // appears to trail when it is turned.
                double a = i * M_PI / 6;
                circle(cr, w / 2 + m * 0.38 * sin(a), h / 2 - m * 0.38 * cos(a), m * 0.07);
                setColor(cr, withAlpha(kWhite, 0.2 + 0.8 * (12 - i) / 12.0));
                cairo_fill(cr);
            }
        }
    } else if (st == "bar") {
        Rgba c = color(spec, "color", "green");
        // Half the height gives round ends up to a height of 16; taller bars keep a radius of 8.
        double r = std::min(h / 2, 8.0);
        roundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        setColor(cr, shade(c, 0.6));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Below 6 pixels the gloss strip would cover most of the bar, so thin bars go without it.
        if (h >= 6) {
            roundedRect(cr, 2, 1.5, w - 4, h * 0.35, r / 2);
            setColor(cr, withAlpha(kWhite, 0.3));
            cairo_fill(cr);
        }
    } else if (st == "figure") {
        std::string kind = spec.option("kind"), pose = spec.option("pose");
        int who = atoi(spec.option("who", "0").c_str());
        if (kind == "caddie") {
            // Feet on each caddie's anchor point.
            static const double ax[] = {0.466, 0.459, 0.5, 0.5}, ay[] = {0.04, 0.077, 0.12, 0.05};
            // who selects both the anchor and the colours, but only the anchor index is clamped;
            // figureColors wraps the raw number itself. The anchors are fractions of the frame, ax
            // from the left and ay from the bottom.
            int c = std::clamp(who, 0, 3);
            drawCaddie(cr, figureColors(who, true), w * ax[c], h - h * ay[c], 70, pose, phase, pose == "fly");
        } else if (kind == "club") {
            // Uses the same feet point and height as a 130 tall golfer in a shot, so the club can
            // be laid over that picture. The pose is fixed to "shot", as drawGolfer draws no
            // separate club in other poses, and who is the club kind.
            drawGolfer(cr, figureColors(0, false), w / 2, h - h * 0.18, 130, "shot", phase, true, who);
        } else {
            // Run pictures put the feet on the kind's anchor x (picture numbers skip 9).
            static const double runAnchor[] = {0.524, 0.524, 0.551, 0.551, 0.551, 0.524, 0.551,
                                               0.551, 0.551, 0.6,   0.546, 0.634, 0.62};
            // Numbers up to 8 index the table directly and higher ones move down by one: 10 reads
            // entry 9 and 13 reads entry 12. The clamp keeps other numbers inside the 13 entries.
            int golferKind = std::clamp(who <= 8 ? who : who - 1, 0, 12);
            double fx = pose == "run" ? w * runAnchor[golferKind] : w / 2,
                   fy = pose == "run" ? h : h - h * 0.18;
            // Running figures stand on the bottom edge, the others 18 percent above it. The height
            // is tied to the unshifted who, not to the table index above.
            double height = (who == 3 || who == 4 || who >= 7) ? 135 : 130;
            drawGolfer(cr, figureColors(who, false), fx, fy, height, pose, phase, false, 0);
        }
    } else if (st == "photo") {
        fillRounded(cr, 0, 0, w, h, m / 6, mUi.get("sky"), mUi.get("panel_edge"), 3);
        if (spec.option("kind") == "none") {
            circle(cr, w / 2, h * 0.42, m * 0.2);
            setColor(cr, mUi.get("gray"));
            cairo_fill(cr);
            // A half circle centred just below the bottom edge forms the shoulders, and the edge
            // of the canvas cuts it off. It reuses the gray set for the head.
            cairo_arc(cr, w / 2, h * 1.02, m * 0.38, M_PI, 2 * M_PI);
            cairo_fill(cr);
        } else {
            cairo_save(cr);
            roundedRect(cr, 3, 3, w - 6, h - 6, m / 7);
            cairo_clip(cr);
            int who = atoi(spec.option("who", "0").c_str());
            // The feet are placed far below the frame, so only the upper body falls inside the
            // clip. In a frame 100 high the feet are at 155 and the head centre, 113 units up at
            // scale 0.9, is at about 53.
            cairo_translate(cr, w / 2, h * 1.55);
            cairo_scale(cr, 0.9, 0.9);
            drawGolfer(cr, figureColors(who, false), 0, 0, 130, "stand", 0, false, 0);
            cairo_restore(cr);
        }
    } else if (st == "flag") {
        drawFlag(cr, spec.option("kind"), w, h);
    } else if (st == "effect") {
        std::string kind = spec.option("kind");
        int count = std::max(1, static_cast<int>(spec.number("count", 6)));
        // Progress through the animation, 0 for the first picture and 1 for the last: with count
        // 6, phase 3 is 0.6. A single picture uses 0, which avoids a division by zero.
        double t = count > 1 ? static_cast<double>(phase) / (count - 1) : 0;
        // Seeded by the kind and not by the phase, so the pictures of one animation can follow the
        // same droplets or grains as they move instead of scattering them anew.
        Random rnd(kind);
        if (kind == "splash") {
            for (int i = 0; i < 14; ++i) {
                // Droplets leave upwards within 1.1 radians of vertical. Their distance grows with
                // t, and the t * t term added to y pulls them down again like gravity.
                double a = -M_PI / 2 + rnd.range(-1.1, 1.1), v = rnd.range(0.5, 1.0);
                double d = m * 0.45 * v * (0.3 + t), x = w / 2 + d * cos(a),
                       y = h * 0.8 + d * sin(a) + t * t * m * 0.3;
                circle(cr, x, y, m * 0.05 * (1.2 - t));
                setColor(cr, withAlpha({0.7, 0.88, 1, 1}, 1 - t * 0.7));
                cairo_fill(cr);
            }
            cairo_save(cr);
            cairo_translate(cr, w / 2, h * 0.8);
            cairo_scale(cr, 1, 0.3);
            // The ripple is a flattened circle that widens and fades with t. The scale is undone
            // before the stroke so the line keeps an even 2 pixels.
            circle(cr, 0, 0, m * 0.2 * (0.5 + t));
            cairo_restore(cr);
            setColor(cr, withAlpha(kWhite, 0.8 - 0.6 * t));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else if (kind == "particle") {
            static const Rgba cols[] = {{1, 1, 1, 1},      {1, 0.9, 0.5, 1}, {1, 0.6, 0.3, 1},
                                        {0.6, 0.9, 1, 1},  {1, 0.5, 0.8, 1}, {0.6, 1, 0.6, 1},
                                        {1, 0.85, 0.2, 1}, {0.8, 0.7, 1, 1}};
            // Odd phases give stars and even ones soft glows, each in the colour of its number,
            // repeating after eight.
            if (phase % 2) {
                star(cr, w / 2, h / 2, m * 0.48, m * 0.2, 5);
                setColor(cr, cols[phase % 8]);
                cairo_fill(cr);
            } else {
                radialGlow(cr, w / 2, h / 2, m / 2, cols[phase % 8], 1);
            }
        } else if (kind == "flash" || kind == "burst" || kind == "sparkle") {
            Rgba c = kind == "flash" ? Rgba{1, 1, 0.8, 1} : Rgba{1, 0.85, 0.3, 1};
            // Starts at 30 percent of the half size and reaches the full size at t = 1. Sparkles
            // do not use this radius; they spread by a similar factor of their own.
            double r = m / 2 * (0.3 + 0.7 * t);
            if (kind == "sparkle") {
                for (int i = 0; i < 10; ++i) {
                    double a = rnd.range(0, 2 * M_PI), d = rnd.range(0.2, 0.9) * m / 2 * (0.4 + 0.6 * t);
                    star(cr, w / 2 + d * cos(a), h / 2 + d * sin(a), m * 0.06 * (1.3 - t), m * 0.02, 4);
                    setColor(cr, withAlpha(kWhite, 1 - t * 0.8));
                    cairo_fill(cr);
                }
            } else {
                rays(cr, w / 2, h / 2, r, 12, c, 1 - t * 0.8);
                circle(cr, w / 2, h / 2, r * 0.8);
                setColor(cr, withAlpha(kWhite, 0.9 * (1 - t)));
                cairo_set_line_width(cr, std::max(1.0, m * 0.05 * (1 - t)));
                cairo_stroke(cr);
            }
        } else if (kind == "swoosh" || kind == "sand") {
            Rgba c = kind == "sand" ? Rgba{0.95, 0.85, 0.6, 1} : Rgba{1, 1, 1, 1};
            if (kind == "sand") {
                for (int i = 0; i < 30; ++i) {
                    // The range of angles is uneven around straight up, 1.2 radians to the left
                    // and 0.6 to the right, so the sand flies mostly backwards.
                    double a = -M_PI / 2 + rnd.range(-1.2, 0.6),
                           d = rnd.range(0.2, 1.0) * m * 0.5 * (0.3 + t);
                    circle(cr, w * 0.4 + d * cos(a), h * 0.85 + d * sin(a), rnd.range(1, 3));
                    setColor(cr, withAlpha(c, 1 - t * 0.7));
                    cairo_fill(cr);
                }
            } else {
                // The start of the arc stays fixed while its end moves on by 1.2 radians over the
                // animation, as the line gets thinner and fainter.
                cairo_arc(cr, w * 0.3, h * 0.9, m * 0.7, -M_PI / 2 - 0.2, -M_PI / 2 + 0.3 + t * 1.2);
                setColor(cr, withAlpha(c, 0.9 - 0.7 * t));
                cairo_set_line_width(cr, m * 0.08 * (1.2 - t));
                cairo_stroke(cr);
            }
        } else if (startsWith(kind, "swing")) {
            // The digit packs two flags: 0 and 1 are the golden set and higher numbers the pale
            // blue one, while odd numbers are the thin front arc and even ones the wider back arc.
            // "swing1" is golden and in front, the one case that also gets a glow.
            int e = atoi(kind.c_str() + 5);
            bool nice = e <= 1, front = e % 2 == 1;
            Rgba c = nice ? Rgba{1, 0.8, 0.3, 1} : Rgba{0.7, 0.9, 1, 1};
            double ax = w * (e == 1   ? 0.335
                             : e == 3 ? 0.327
                                      : 0.31),
                   ay = h - h * (e == 1   ? 0.324
                                 : e == 3 ? 0.265
                                          : 0.257);
            // a0 falls from 0.9 pi, on the left, through straight down to 0, on the right, as t
            // goes from 0 to 1. The arc covers sweep radians up to a0, so it follows the club past
            // the ball.
            double a0 = M_PI * (0.9 - 0.9 * t), sweep = front ? 1.2 : 0.8;
            cairo_arc(cr, ax, ay - 20, m * 0.45, a0 - sweep, a0);
            setColor(cr, withAlpha(c, 0.85 * (1 - t * 0.6)));
            cairo_set_line_width(cr, front ? 10 : 16);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            if (nice && front) radialGlow(cr, ax + m * 0.3, ay - 10, m * 0.25 * (0.5 + t), c, 0.7 * (1 - t));
        }
    } else if (st == "niceshot") {
        // Meant for phases 0 to 5. The scale grows from 0.6 to 0.8 and 1.0, then stays at 1.1 from
        // phase 3 on, and the last picture turns the text white.
        double t = phase / 5.0;
        double scale = 0.6 + 0.5 * std::min(1.0, t * 2);
        rays(cr, w / 2, h / 2, w * 0.45 * scale, 18, {1, 0.85, 0.3, 1}, 0.6);
        Rgba gold{1, 0.85, 0.15, 1};
        drawText(cr, caption, w / 2, h / 2, h * 0.45 * scale, phase == 5 ? kWhite : gold, w * 0.95 * scale,
                 &outlineInk, 6);
    } else if (st == "bg") {
        background(cr, spec.option("kind"), w, h, phase, pal, spec.name);
    } else if (st == "item") {
        itemPicture(cr, spec.option("kind"), w / 2, h / 2, m * 0.95, color(spec, "color", "gray"));
    } else if (st == "bubble") {
        // tail=none: a bubble whose whole height holds text.
        const bool tail = spec.option("tail") != "none";
        // With a tail the body ends near 0.78 of the height and the tail uses the rest. The tail's
        // upper points lie inside the body, so one fill joins the two without a seam.
        roundedRect(cr, 2, 2, w - 4, tail ? h * 0.78 : h - 4, std::min(20.0, h / 3));
        if (tail) {
            cairo_move_to(cr, w * 0.25, h * 0.78);
            cairo_line_to(cr, w * 0.2, h - 2);
            cairo_line_to(cr, w * 0.4, h * 0.78);
        }
        setColor(cr, kWhite);
        cairo_fill_preserve(cr);
        setColor(cr, mUi.get("panel_edge"));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (!caption.empty()) drawText(cr, caption, w / 2, h * 0.4, std::min(h * 0.32, 26.0), ink, w - 16);
    } else if (st == "shadow") {
        cairo_save(cr);
        // The gradient is set as source while the unit scale is active, because cairo fixes a
        // pattern to the coordinates in force at that moment. That is what makes the round
        // gradient elliptical to fit the frame.
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, w / 2, h / 2);
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
        circle(cr, 0, 0, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    } else if (st == "hand") {
        // Fingertip near the top-left corner.
        Rgba skin{1, 0.86, 0.72, 1}, edge{0.55, 0.35, 0.2, 1};
        // The points are fixed pixels and do not follow the frame size; the outline reaches to
        // about 70 across and 79 down, so the frame must be at least that large.
        cairo_move_to(cr, 3, 2);
        cairo_line_to(cr, 14, 2);
        cairo_line_to(cr, 30, 30);
        cairo_line_to(cr, 60, 40);
        cairo_curve_to(cr, 70, 50, 68, 74, 50, 78);
        cairo_line_to(cr, 30, 78);
        cairo_curve_to(cr, 18, 70, 16, 50, 20, 38);
        cairo_close_path(cr);
        fillStroke(cr, skin, edge, 2.5);
    } else if (st == "map") {
        worldMap(cr, spec.option("kind"), w, h);
    } else if (st == "trophy") {
        // The metal follows the group: 0 is gold, 1 silver and any other number bronze.
        int group = atoi(spec.option("kind", "0").c_str());
        Rgba metal = group == 0   ? Rgba{1, 0.8, 0.15, 1}
                     : group == 1 ? Rgba{0.8, 0.82, 0.88, 1}
                                  : Rgba{0.8, 0.5, 0.25, 1};
        if (spec.name.find("_sel") != std::string::npos)
            radialGlow(cr, w / 2, h / 2, m / 2, {1, 1, 0.6, 1}, 0.8);
        // The cup is drawn in a box of about 45 units around the centre and scaled to the smaller
        // of the width and 0.7 of the height. The selection glow above is drawn before it and
        // stays behind.
        double s = std::min(w, h * 0.7);
        cairo_save(cr);
        cairo_translate(cr, w / 2, h * 0.45);
        cairo_scale(cr, s / 45, s / 45);
        // The half width of the bowl cycles through 14, 16 and 18 units with phase, and from phase
        // 2 on a star is added, so higher numbers look richer.
        double bowl = 14 + 2 * (phase % 3);
        cairo_move_to(cr, -bowl, -22);
        cairo_line_to(cr, bowl, -22);
        cairo_curve_to(cr, bowl, 0, 6, 6, 3, 10);
        cairo_line_to(cr, 3, 18);
        cairo_line_to(cr, 10, 24);
        cairo_line_to(cr, -10, 24);
        cairo_line_to(cr, -3, 18);
        cairo_line_to(cr, -3, 10);
        cairo_curve_to(cr, -6, 6, -bowl, 0, -bowl, -22);
        cairo_close_path(cr);
        fillStroke(cr, metal, shade(metal, 0.55), 1.5);
        if (phase >= 2) {
            star(cr, 0, -10, 6, 2.5, 5);
            setColor(cr, kWhite);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    } else if (st == "rope") {
        cairo_move_to(cr, w / 2, 0);
        // A weak sine wave, 1.2 pixels to each side, keeps the rope from looking like a ruled
        // line.
        for (double y = 0; y <= h; y += 4) cairo_line_to(cr, w / 2 + 1.2 * sin(y * 0.3), y);
        setColor(cr, {0.55, 0.4, 0.25, 1});
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else if (st == "coin") {
        // Three steps of a turning coin. In a 60 by 60 frame the half widths are 29, 15.5 and 3.5
        // against a half height of 21.6, so by the rule in coinShape the last one shows no face.
        double sq = phase == 0 ? 1.0 : phase == 1 ? 0.55 : 0.15;
        coinShape(cr, w / 2, h / 2, w / 2 * sq - 1, h / 2 * 0.72, {1, 0.82, 0.12, 1}, {0.6, 0.4, 0, 1});
    } else if (st == "star") {
        Rgba c = color(spec, "color", "gold");
        // A name containing both parts is painted gray whatever its "color" option says, so
        // renaming such a frame changes its look.
        if (spec.name.find("star0") != std::string::npos &&
            spec.name.find("popup_mission") != std::string::npos)
            c = mUi.get("gray");
        star(cr, w / 2, h / 2 + m * 0.04, m * 0.48, m * 0.2, 5);
        fillStroke(cr, c, shade(c, 0.6), std::max(1.0, m / 20));
    } else if (st == "wheel") {
        static const Rgba cols[] = {
            {0.95, 0.3, 0.3, 1}, {1, 0.8, 0.2, 1}, {0.3, 0.7, 0.35, 1}, {0.3, 0.55, 0.95, 1}};
        for (int i = 0; i < 8; ++i) {
            // Eight sectors of 45 degrees; the shift by pi/2 and pi/8 centres sector 0 at the top.
            // Four colours repeat, so opposite sectors share one. The rim and hub follow and cover
            // the sector edges.
            cairo_move_to(cr, w / 2, h / 2);
            cairo_arc(cr, w / 2, h / 2, m / 2 - 4, i * M_PI / 4 - M_PI / 2 - M_PI / 8,
                      (i + 1) * M_PI / 4 - M_PI / 2 - M_PI / 8);
            cairo_close_path(cr);
            setColor(cr, cols[i % 4]);
            cairo_fill(cr);
        }
        circle(cr, w / 2, h / 2, m / 2 - 4);
        setColor(cr, {0.3, 0.2, 0.1, 1});
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        circle(cr, w / 2, h / 2, m * 0.08);
        setColor(cr, {1, 0.85, 0.2, 1});
        cairo_fill(cr);
    }
    return canvas;
}

}  // namespace assetgen
