#pragma once
// A cairo picture with the few drawing helpers every builder uses; pixels leave it as
// straight-alpha RGBA PNG (stb_image_write), so the bytes are the same on every run.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};
// "#rrggbb" or "#rrggbbaa"; black when malformed.
Rgba parseColor(const std::string& text);
Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba shade(const Rgba& c, double factor);  // > 1 lighter, < 1 darker
Rgba withAlpha(const Rgba& c, double a);

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    cairo_t* cr() const { return mCr; }
    cairo_surface_t* surface() const { return mSurface; }

    // Straight-alpha RGBA rows, top row first.
    std::vector<uint8_t> rgba() const;
    bool writePng(const std::string& path) const;
    // Copies `src` with its top-left corner at (x, y), replacing what is there.
    void blit(const Canvas& src, int x, int y);
    void blitRegion(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy);

  private:
    int mWidth, mHeight;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

// Drawing helpers on a cairo context (y down, as cairo counts).
void setColor(cairo_t* cr, const Rgba& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillRounded(cairo_t* cr, double x, double y, double w, double h, double r, const Rgba& fill,
                 const Rgba& border, double borderWidth);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Text through the one FreeType face (the game's own font file). `loadTextFont` must succeed
// before any text is drawn; text is centred on (cx, cy) (or, with `align` -1 or 1, starts or
// ends at cx) and shrunk to fit `maxWidth`.
bool loadTextFont(const std::string& fontPath);
void releaseTextFont();
void drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, const Rgba& fill,
              double maxWidth = 0, const Rgba* outline = nullptr, double outlineWidth = 0, int align = 0);

bool encodePng(const uint8_t* rgba, int w, int h, std::vector<uint8_t>& out);

}  // namespace assetgen
