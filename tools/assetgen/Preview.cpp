// Contact pictures for people: each course's first hole laid out piece by piece, at half size,
// with the tee, the cup and the water drop points marked.
#include <cmath>
#include <cstdio>

#include "Canvas.h"
#include "Extras.h"
#include "Util.h"

namespace assetgen {

static const Rgba kOutline{0.1, 0.1, 0.1, 1};

// Makes one picture per theme and stops at the first unknown piece or failed write. The pieces are
// looked up before any drawing because the canvas width depends on their total length.
bool writeHolePreviews(const std::vector<GroundTheme>& themes, const std::string& dir) {
    for (const GroundTheme& t : themes) {
        std::vector<const Piece*> row;
        int length = 0;
        for (const std::string& name : t.hole1()) {
            const Piece* p = t.find(name);
            if (!p) {
                fprintf(stderr, "assetgen: %s hole 1 names unknown piece %s\n", t.name().c_str(),
                        name.c_str());
                return false;
            }
            row.push_back(p);
            // Neighbouring pieces share one pixel column, so widths 101 and 51 give length 150.
            // The + 1 below restores the last column, and the picture becomes ceil(75.5) + 20 = 96
            // pixels wide.
            length += p->width - 1;
        }
        const double scale = 0.5;
        const int H = GroundTheme::PICTURE_HEIGHT;
        int width = static_cast<int>(std::ceil((length + 1) * scale)) + 20;
        int height = static_cast<int>(std::ceil((H + 120) * scale));
        Canvas c(width, height);
        cairo_t* cr = c.cr();
        Rgba sky = t.palette().get("sky"), sky2 = t.palette().get("sky2");
        // Painted before the translate and scale, so it is measured in picture pixels and covers
        // the margins too.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, height);
        cairo_pattern_add_color_stop_rgba(g, 0, sky.r, sky.g, sky.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, sky2.r, sky2.g, sky2.b, 1);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Translating first keeps the left margin at 10 full pixels; after the scale it would
        // shrink to 5.
        cairo_translate(cr, 10, 0);
        cairo_scale(cr, scale, scale);
        // Headroom above the pieces, in unscaled units; it must match the 120 in the height.
        double top = 120;
        int cursor = 0;
        bool cupPlaced = false;
        for (const Piece* p : row) {
            auto pic = t.drawPiece(*p);
            cairo_set_source_surface(cr, pic->surface(), cursor, top);
            cairo_paint(cr);
            // A negative drop means the piece has no drop point.
            if (p->drop >= 0) {
                cairo_rectangle(cr, cursor + p->drop - 2, top + H - 175, 4, 20);
                setColor(cr, {0.1, 0.3, 1, 1});
                cairo_fill(cr);
            }
            // Only the first cup of the first piece that has one gets the flag. Cup heights count
            // up from the bottom of the piece while cairo's y grows downwards, hence H - cy.
            if (!cupPlaced && !p->cups.empty()) {
                const CupSpec& cup = p->cups.front();
                double x = cursor + cup.ox, y = top + H - cup.cy;
                cairo_rectangle(cr, x - 1.5, y - 90, 3, 90);
                setColor(cr, {1, 1, 1, 1});
                cairo_fill(cr);
                cairo_move_to(cr, x + 1.5, y - 90);
                cairo_line_to(cr, x + 40, y - 78);
                cairo_line_to(cr, x + 1.5, y - 66);
                setColor(cr, t.palette().get("flag"));
                cairo_fill(cr);
                cupPlaced = true;
            }
            // Must step exactly as length did, or the pieces drift from the computed width.
            cursor += p->width - 1;
        }
        // Tee ball at (200, 163).
        cairo_new_sub_path(cr);
        // Drawn after the pieces so the ball lies on top. TEE_Y, like the cup height, counts up
        // from the bottom.
        cairo_arc(cr, GroundTheme::TEE_X, top + H - GroundTheme::TEE_Y, 8, 0, 2 * M_PI);
        setColor(cr, {1, 1, 1, 1});
        cairo_fill(cr);
        drawText(cr, format("%s hole 1: %d px", t.name().c_str(), length), 400, 50, 44, {1, 1, 1, 1}, 0,
                 &kOutline, 5);
        if (!c.writePng(dir + format("/hole1_%d_%s.png", t.id(), t.name().c_str()))) return false;
    }
    printf("assetgen: hole previews in %s\n", dir.c_str());
    return true;
}

}  // namespace assetgen
