#pragma once
// Draws every frame of the manifest, packs each sheet unrotated into one texture and writes "<base>.png" +
// "<base>.plist" (frame rectangles by name, texture file named in the metadata).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Ground.h"
#include "Manifest.h"
#include "Painter.h"
#include "Palette.h"

namespace assetgen {

// Frames of one packed sheet, in the order they were added.
struct NamedCanvas {
    std::string name;
    std::unique_ptr<Canvas> canvas;
};

struct PackedSheet {
    std::string base;
    std::vector<std::string> frameNames;
};

class SheetBuilder {
  public:
    SheetBuilder(const std::string& outDir, const std::string& previewDir)
        : mOut(outDir), mPreview(previewDir) {}

    // Packs and writes one sheet. False when the frames do not fit a 2048 x 2048 texture or a
    // name repeats.
    bool writeSheet(const std::string& base, std::vector<NamedCanvas>& frames);
    // Draws and writes every manifest sheet (all variants), the loose files and the theme sheets.
    bool buildAll(const Manifest& manifest, const Palette& ui, const std::vector<GroundTheme>& themes);
    // Every scene's sheets hold each frame name once.
    bool checkScenes(const Manifest& manifest) const;
    const std::vector<PackedSheet>& packed() const { return mPacked; }
    // Finishes the queued PNG encodes (run on worker threads).
    bool flush(int threads);

  private:
    struct PngJob {
        std::string path;
        std::vector<uint8_t> rgba;
        int w, h;
    };
    std::string mOut, mPreview;
    std::vector<PackedSheet> mPacked;
    std::vector<PngJob> mJobs;
};

}  // namespace assetgen
