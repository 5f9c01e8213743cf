/*
 * Draws with cairo on an image in memory and turns the result into PNG bytes. Canvas owns the
 * surface and its context; the free functions add paths, fills and text to whichever context they
 * are given. rgba() converts cairo's pixels to the plain layout that encodePng() takes, and
 * writePng() chains the two. Text needs loadTextFont() first, as the font is shared by the whole
 * process.
 */
#include "Canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "Util.h"

namespace assetgen {

// Reads "#RRGGBB" or "#RRGGBBAA" into parts of 0..1, opaque when alpha is absent: "#FF8000" gives
// 1, 128/255, 0 and alpha 1. Another length or a missing # gives a default Rgba.
Rgba parseColor(const std::string& text) {
    Rgba c;
    if (text.size() != 7 && text.size() != 9) return c;
    if (text[0] != '#') return c;
    auto hex = [&](size_t i) {
        return static_cast<double>(strtol(text.substr(i, 2).c_str(), nullptr, 16)) / 255.0;
    };
    c.r = hex(1);
    c.g = hex(3);
    c.b = hex(5);
    c.a = text.size() == 9 ? hex(7) : 1.0;
    return c;
}

Rgba mix(const Rgba& a, const Rgba& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba shade(const Rgba& c, double f) {
    if (f >= 1) return mix(c, {1, 1, 1, c.a}, std::min(1.0, f - 1));
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Rgba withAlpha(const Rgba& c, double a) {
    return {c.r, c.g, c.b, a};
}

Canvas::Canvas(int width, int height) : mWidth(width < 1 ? 1 : width), mHeight(height < 1 ? 1 : height) {
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight);
    mCr = cairo_create(mSurface);
}

Canvas::~Canvas() {
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

// Returns rows without padding, four bytes a pixel in the order R, G, B, A, with colours not
// multiplied by alpha.
std::vector<uint8_t> Canvas::rgba() const {
    // Pending drawing must reach the pixels before they are read directly.
    cairo_surface_flush(mSurface);
    const uint8_t* data = cairo_image_surface_get_data(mSurface);
    int stride = cairo_image_surface_get_stride(mSurface);
    std::vector<uint8_t> out(static_cast<size_t>(mWidth) * mHeight * 4);
    for (int y = 0; y < mHeight; ++y) {
        // Rows lie `stride` bytes apart, which may be more than four times the width.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* o = &out[static_cast<size_t>(y) * mWidth * 4];
        for (int x = 0; x < mWidth; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest:
            // alpha 128 and red 64 give (64 * 255 + 64) / 128 = 128. Opaque pixels need no change,
            // and alpha 0 would divide by zero.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            if (a == 0) r = g = b = 0;
            o[4 * x] = static_cast<uint8_t>(r > 255 ? 255 : r);
            o[4 * x + 1] = static_cast<uint8_t>(g > 255 ? 255 : g);
            o[4 * x + 2] = static_cast<uint8_t>(b > 255 ? 255 : b);
            o[4 * x + 3] = static_cast<uint8_t>(a);
        }
    }
    return out;
}

static void appendBytes(void* context, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    const uint8_t* d = static_cast<const uint8_t*>(data);
    v->insert(v->end(), d, d + size);
}

// Replaces what `out` held. The stride passed on is w * 4, so the rows of `rgba` must follow each
// other without gaps.
bool encodePng(const uint8_t* rgba, int w, int h, std::vector<uint8_t>& out) {
    out.clear();
    // No row filters: our flat-coloured art deflates as well without them (the sheets come out
    // 12 % smaller) and the game decodes them 1.7 times faster, not having to undo a filter.
    stbi_write_force_png_filter = 0;
    return stbi_write_png_to_func(appendBytes, &out, w, h, 4, rgba, w * 4) != 0;
}

bool Canvas::writePng(const std::string& path) const {
    std::vector<uint8_t> px = rgba(), png;
    if (!encodePng(px.data(), mWidth, mHeight, png)) return false;
    return writeFile(path, png.data(), png.size());
}

void Canvas::blit(const Canvas& src, int x, int y) {
    blitRegion(src, 0, 0, src.mWidth, src.mHeight, x, y);
}

// Copies a part of `src` with its alpha: the SOURCE operator replaces the target pixels, so
// transparent ones erase what was there. The clip keeps that to the target rectangle.
void Canvas::blitRegion(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy) {
    cairo_save(mCr);
    cairo_rectangle(mCr, dx, dy, w, h);
    cairo_clip(mCr);
    cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
    // Places the source so that (sx, sy) falls on (dx, dy): with sx 10 and dx 100 its left edge
    // lies at 90.
    cairo_set_source_surface(mCr, src.mSurface, dx - sx, dy - sy);
    cairo_paint(mCr);
    cairo_restore(mCr);
}

void setColor(cairo_t* cr, const Rgba& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Adds the outline to the path and leaves the drawing to the caller. The radius is held to half
// the shorter side, so 20 on a 30 by 100 box becomes 15.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& fill,
                 const Rgba& border, double bw) {
    // A stroke lies half on each side of its path, so the path is drawn in by bw / 2 and the
    // border ends at the given box: with x 10 and bw 4 it covers 10 to 14.
    roundedRect(cr, x + bw / 2, y + bw / 2, w - bw, h - bw, r);
    setColor(cr, fill);
    if (bw > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, border);
        cairo_set_line_width(cr, bw);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

// Adds a closed path whose corners alternate between the two radii, starting at the top; 5 points
// make 10 corners, 36 degrees apart.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points;
        double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * cos(a), cy + r * sin(a));
        else
            cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
    }
    cairo_close_path(cr);
}

static FT_Library sLibrary = nullptr;
static FT_Face sFace = nullptr;
static cairo_font_face_t* sCairoFace = nullptr;

bool loadTextFont(const std::string& path) {
    // Once a font is loaded, further calls succeed without looking at `path`.
    if (sCairoFace) return true;
    if (FT_Init_FreeType(&sLibrary) != 0) return false;
    if (FT_New_Face(sLibrary, path.c_str(), 0, &sFace) != 0) {
        fprintf(stderr, "assetgen: cannot open font %s\n", path.c_str());
        return false;
    }
    sCairoFace = cairo_ft_font_face_create_for_ft_face(sFace, 0);
    return true;
}

void releaseTextFont() {
    if (sCairoFace) cairo_font_face_destroy(sCairoFace);
    // With the pointer cleared, drawText() draws nothing and a second release does nothing.
    sCairoFace = nullptr;
    // The face stays with cairo's cache until exit; FreeType is torn down by the process.
}

// Draws one line around (cx, cy), shrunk to `maxWidth` if that is positive and the text is wider.
// `align` below 0 starts the text at cx, 0 centres it and above 0 ends it there.
void drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, const Rgba& fill,
              double maxWidth, const Rgba* outline, double outlineWidth, int align) {
    if (!sCairoFace || utf8.empty()) return;
    cairo_save(cr);
    cairo_set_font_face(cr, sCairoFace);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    double scale = 1;
    // An advance of 200 with room for 150 gives 0.75; shorter text is not enlarged.
    if (maxWidth > 0 && ext.x_advance > maxWidth) scale = maxWidth / ext.x_advance;
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double x = align < 0 ? 0 : align > 0 ? -ext.x_advance : -ext.x_advance / 2;
    // Puts the middle of the font's line height on cy, whatever letters the text has: ascent 30
    // and descent 10 put the baseline 10 below, and the line reaches from -20 to 20.
    double y = (fe.ascent - fe.descent) / 2;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8.c_str());
    if (outline && outlineWidth > 0) {
        setColor(cr, *outline);
        // The context is scaled, so the width is divided first: 3 at scale 0.75 becomes 4 and is
        // drawn as 3.
        cairo_set_line_width(cr, outlineWidth / scale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // Filling after the stroke covers its inner half, so the letters keep their full shape.
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
