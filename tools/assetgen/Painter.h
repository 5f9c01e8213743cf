#pragma once
// Draws one frame from its style rule (the manifest's style word and options).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"
#include "Palette.h"

namespace assetgen {

class Painter {
  public:
    Painter(const Palette& ui, const Palette* theme) : mUi(ui), mTheme(theme) {}
    // Null when the style is unknown.
    std::unique_ptr<Canvas> paint(const FrameSpec& spec, const std::string& variant) const;
    static bool knowsStyle(const std::string& style);

  private:
    Rgba color(const FrameSpec& spec, const std::string& key, const std::string& fallback) const;
    // plates=x,y,w,h,colour;...: rounded insets behind the texts a scene writes on the picture,
    // in the frame's points with y up from its bottom edge (the scene's own layout coordinates).
    void plates(cairo_t* cr, const FrameSpec& spec, double frameH) const;
    const Palette& mUi;
    const Palette* mTheme;
};

}  // namespace assetgen
