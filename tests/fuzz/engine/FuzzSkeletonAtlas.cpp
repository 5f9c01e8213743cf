// Skeleton atlas JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/SkeletonAtlas.h"

// Parses each input as an atlas and aborts if a failure has no error text, or if a loaded region
// lacks a positive width or cannot be found by its own name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto atlas = eng::SkeletonAtlas::parse(data, size, "fuzz/a.atlas", &error);
    if (!atlas) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& r : atlas->getRegions())
        if (atlas->findRegion(r.name) < 0 || !(r.width > 0)) std::abort();
    (void)atlas->fitsPage(64, 64, &error);
    return 0;
}
