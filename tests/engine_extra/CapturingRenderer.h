#pragma once
// A null renderer that also keeps the pixels of the last texture upload, so tests can look at
// what a label rendered.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/NullRenderer.h"

namespace engtest {

class CapturingRenderer : public eng::NullRenderer {
  public:
    bool uploadTexture(uintptr_t& handle, const uint8_t* rgba, int width, int height) override {
        if (!eng::NullRenderer::uploadTexture(handle, rgba, width, height)) return false;
        lastWidth = width;
        lastHeight = height;
        lastPixels.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        return true;
    }
    // Alpha of the last upload at (x, y), y down from the top row.
    uint8_t alphaAt(int x, int y) const {
        return lastPixels[(static_cast<size_t>(y) * static_cast<size_t>(lastWidth) + static_cast<size_t>(x)) *
                              4 +
                          3];
    }
    // Ink box of the last upload within rows [y0, y1): false when the rows are empty.
    bool inkColumns(int y0, int y1, int& minX, int& maxX) const {
        minX = lastWidth;
        maxX = -1;
        for (int y = y0; y < y1 && y < lastHeight; ++y)
            for (int x = 0; x < lastWidth; ++x)
                if (alphaAt(x, y) > 64) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        return maxX >= 0;
    }
    bool inkRows(int& minY, int& maxY) const {
        minY = lastHeight;
        maxY = -1;
        for (int y = 0; y < lastHeight; ++y)
            for (int x = 0; x < lastWidth; ++x)
                if (alphaAt(x, y) > 64) {
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        return maxY >= 0;
    }

    int lastWidth = 0;
    int lastHeight = 0;
    std::vector<uint8_t> lastPixels;
};

}  // namespace engtest
