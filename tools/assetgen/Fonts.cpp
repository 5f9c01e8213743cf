// Bitmap fonts rendered from the game's TrueType font with FreeType (AngelCode text format).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <stb_rect_pack.h>

#include "Canvas.h"
#include "Extras.h"
#include "Util.h"

namespace assetgen {

namespace {

constexpr int BASE_SIZE = 48;
constexpr int PAGE = 512;

// One rendered character: left and top place the bitmap relative to the pen and the baseline, with
// top counted upwards. x and y are filled in only after packing and exclude the empty border.
struct Glyph {
    int code = 0;
    int w = 0, h = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> alpha;  // w * h coverage
    int x = 0, y = 0;
};

// Coverage grown by `radius` pixels (a round pen), for the outline.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& a, int w, int h, int radius, int& ow, int& oh) {
    ow = w + 2 * radius;
    oh = h + 2 * radius;
    std::vector<uint8_t> out(static_cast<size_t>(ow) * oh, 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            int best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Rounds the pen: for radius 3 the limit is 12, so offsets (3, 1) and (2, 2)
                    // count while (3, 2), at 13, does not.
                    if (dx * dx + dy * dy > radius * radius + radius) continue;
                    // The output starts radius pixels before the source on both axes, hence the
                    // shift back.
                    int sx = x - radius + dx, sy = y - radius + dy;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    // Taking the largest coverage under the pen, not a sum, carries the soft glyph
                    // edge out to the rim's edge.
                    best = std::max(best, static_cast<int>(a[static_cast<size_t>(sy) * w + sx]));
                }
            out[static_cast<size_t>(y) * ow + x] = static_cast<uint8_t>(best);
        }
    return out;
}

// Packs the glyphs on one page, paints them white with their coverage as alpha, and writes the
// .fnt text and the page image. The glyphs come by value because their page positions are stored
// in them.
bool writeFont(const std::string& outDir, const std::string& name, std::vector<Glyph> glyphs, int lineHeight,
               int base) {
    std::vector<stbrp_rect> rects(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        // Two extra pixels leave an empty one on each side of the glyph, so smoothing does not
        // pick up a neighbour.
        rects[i].w = glyphs[i].w + 2;
        rects[i].h = glyphs[i].h + 2;
    }
    // With as many nodes as the page is wide, stb_rect_pack can place rectangles at any pixel
    // column.
    std::vector<stbrp_node> nodes(PAGE);
    stbrp_context ctx;
    stbrp_init_target(&ctx, PAGE, PAGE, nodes.data(), PAGE);
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) {
        fprintf(stderr, "assetgen: font %s does not fit its page\n", name.c_str());
        return false;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(PAGE) * PAGE * 4, 0);
    for (const stbrp_rect& r : rects) {
        Glyph& g = glyphs[static_cast<size_t>(r.id)];
        g.x = r.x + 1;
        g.y = r.y + 1;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(g.y + y) * PAGE + g.x + x) * 4];
                uint8_t v = g.alpha[static_cast<size_t>(y) * g.w + x];
                p[0] = p[1] = p[2] = 255;
                p[3] = v;
            }
    }
    std::string text;
    text += format(
        "info face=\"GodoB\" size=%d bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=1,1 outline=0\n",
        BASE_SIZE);
    text += format("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight, base,
                   PAGE, PAGE);
    text += format("page id=0 file=\"%s.png\"\n", name.c_str());
    text += format("chars count=%zu\n", glyphs.size());
    // yoffset runs from the top of the line down to the bitmap: with base 40 and top 34 it is 6.
    // Empty glyphs such as the space keep their advance but get position 0, 0.
    for (const Glyph& g : glyphs)
        text += format(
            "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
            g.code, g.w ? g.x : 0, g.w ? g.y : 0, g.w, g.h, g.left, base - g.top, g.advance);
    text += "kernings count=0\n";
    if (!writeFile(outDir + "/" + name + ".fnt", text)) return false;
    std::vector<uint8_t> png;
    return encodePng(rgba.data(), PAGE, PAGE, png) &&
           writeFile(outDir + "/" + name + ".png", png.data(), png.size());
}

}  // namespace

bool buildFonts(const std::string& fontPath, const std::string& licencePath, const std::string& outDir) {
    std::string bytes;
    if (!readFile(fontPath, bytes)) {
        fprintf(stderr, "assetgen: cannot read font %s\n", fontPath.c_str());
        return false;
    }
    if (!writeFile(outDir + "/GodoB.ttf", bytes)) return false;
    if (!licencePath.empty()) {
        std::string lic;
        if (!readFile(licencePath, lic)) {
            fprintf(stderr, "assetgen: cannot read font licence %s\n", licencePath.c_str());
            return false;
        }
        if (!writeFile(outDir + "/GodoB-LICENCE.txt", lic)) return false;
    }
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) != 0) return false;
    // FreeType reads from this buffer without copying it, so bytes must outlive the face.
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
        fprintf(stderr, "assetgen: FreeType cannot open %s\n", fontPath.c_str());
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, BASE_SIZE);
    // FreeType metrics are in 1/64 pixel: 3616 is 56.5 px and the shift makes it 56.
    int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    int base = static_cast<int>(face->size->metrics.ascender >> 6);
    std::vector<Glyph> plain, outlined;
    const int rim = 3;
    for (int code = 0x20; code <= 0x7E; ++code) {
        // A character that fails to load is left out of both lists, so plain[i] and outlined[i]
        // stay the same character; the outline page depends on that.
        if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
            continue;
        FT_GlyphSlot s = face->glyph;
        Glyph g;
        g.code = code;
        g.w = static_cast<int>(s->bitmap.width);
        g.h = static_cast<int>(s->bitmap.rows);
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        g.advance = static_cast<int>(s->advance.x >> 6);
        g.alpha.resize(static_cast<size_t>(g.w) * g.h);
        // The slot's bitmap is overwritten by the next load, so it is copied now, row by row
        // because pitch can exceed the width.
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                g.alpha[static_cast<size_t>(y) * g.w + x] = s->bitmap.buffer[y * s->bitmap.pitch + x];
        plain.push_back(g);
        Glyph o = g;
        // A glyph without pixels stays empty; dilating it would give a blank 6 x 6 box that takes
        // room on the page.
        if (g.w > 0) {
            o.alpha = dilate(g.alpha, g.w, g.h, rim, o.w, o.h);
            // Moving the box by the rim on both axes keeps the core where the plain glyph has it:
            // left 2 becomes -1 and top 34 becomes 37.
            o.left -= rim;
            o.top += rim;
        }
        // The advance grows by 2, less than the 6 pixels the rim adds to the width, so outlined
        // letters stand closer than their boxes suggest.
        o.advance += 2;
        outlined.push_back(o);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    if (!writeFont(outDir, "font0", plain, lineHeight, base)) return false;
    // Outline page: dark rim (the dilated coverage) with the white core composited on top.
    {
        std::vector<Glyph> glyphs = outlined;
        std::vector<stbrp_rect> rects(glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            rects[i].w = glyphs[i].w + 2;
            rects[i].h = glyphs[i].h + 2;
        }
        std::vector<stbrp_node> nodes(PAGE);
        stbrp_context ctx;
        stbrp_init_target(&ctx, PAGE, PAGE, nodes.data(), PAGE);
        if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
        std::vector<uint8_t> rgba(static_cast<size_t>(PAGE) * PAGE * 4, 0);
        for (const stbrp_rect& r : rects) {
            Glyph& g = glyphs[static_cast<size_t>(r.id)];
            // The rectangle's id indexes both lists, which finds the undilated glyph for the white
            // core.
            const Glyph& core = plain[static_cast<size_t>(r.id)];
            g.x = r.x + 1;
            g.y = r.y + 1;
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x) {
                    // Pixel (rim, rim) of the outlined box is the core's (0, 0); outside the core
                    // c is 0 and the pixel is pure rim.
                    int cx = x - rim, cy = y - rim;
                    int c = (cx >= 0 && cy >= 0 && cx < core.w && cy < core.h)
                                ? core.alpha[static_cast<size_t>(cy) * core.w + cx]
                                : 0;
                    uint8_t a = g.alpha[static_cast<size_t>(y) * g.w + x];
                    uint8_t* p = &rgba[(static_cast<size_t>(g.y + y) * PAGE + g.x + x) * 4];
                    // Blends the rim's dark grey into white by core coverage: 0 gives 40, 128
                    // gives 147 and 255 gives 255. The alpha comes from the dilated glyph alone.
                    uint8_t v = static_cast<uint8_t>(40 + (215 * c) / 255);
                    p[0] = p[1] = p[2] = v;
                    p[3] = a;
                }
        }
        std::string text;
        text += format(
            "info face=\"GodoB\" size=%d bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
            "padding=0,0,0,0 spacing=1,1 outline=%d\n",
            BASE_SIZE, rim);
        // The line grows by a rim above and below, and the baseline moves down by one. Since top
        // was raised by the rim as well, yoffset matches the plain font: 40 + 3 - 37 = 6.
        text += format("common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n",
                       lineHeight + 2 * rim, base + rim, PAGE, PAGE);
        text += "page id=0 file=\"font0_outline.png\"\n";
        text += format("chars count=%zu\n", glyphs.size());
        for (const Glyph& g : glyphs)
            text += format(
                "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
                g.code, g.w ? g.x : 0, g.w ? g.y : 0, g.w, g.h, g.left, base + rim - g.top, g.advance);
        text += "kernings count=0\n";
        if (!writeFile(outDir + "/font0_outline.fnt", text)) return false;
        std::vector<uint8_t> png;
        if (!encodePng(rgba.data(), PAGE, PAGE, png) ||
            !writeFile(outDir + "/font0_outline.png", png.data(), png.size()))
            return false;
    }
    printf("assetgen: fonts (GodoB.ttf, font0.fnt, font0_outline.fnt)\n");
    fflush(stdout);
    return true;
}

}  // namespace assetgen
