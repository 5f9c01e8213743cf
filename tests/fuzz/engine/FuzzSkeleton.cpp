// Skeleton JSON against a fixed atlas; what loads is played at several times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/scene/SkeletonData.h"

namespace {
// Parses each input as a skeleton against one fixed atlas of two regions, then poses its
// animations at five times and builds the quads. An input that is rejected must come with an error
// text.
const char* kAtlas =
    R"({"image":"p.png","regions":{"a":{"x":0,"y":0,"w":8,"h":8},"b":{"x":8,"y":0,"w":4,"h":4}}})";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<const eng::SkeletonAtlas> atlas = eng::SkeletonAtlas::parse(
        reinterpret_cast<const uint8_t*>(kAtlas), std::strlen(kAtlas), "p.atlas", nullptr);
    if (!atlas) std::abort();
    std::string error;
    auto skeleton = eng::SkeletonData::parse(data, size, "fuzz.json", atlas, &error);
    if (!skeleton) {
        if (error.empty()) std::abort();
        return 0;
    }
    eng::SkeletonData::Pose pose;
    std::vector<eng::SkeletonData::Affine> world;
    std::vector<eng::SkeletonData::Quad> quads;
    const float times[] = {-1.f, 0.f, 0.25f, 1.f, 1e6f};
    // Starting at -1 poses even a skeleton without animations once. The cast keeps the comparison
    // signed: against a plain size_t, -1 would become a huge value and the loop would not run.
    for (int a = -1; a < static_cast<int>(skeleton->getAnimations().size()); ++a)
        for (float t : times) {
            skeleton->applyAnimation(a, t, pose);
            skeleton->computeQuads(pose, world, quads);
        }
    return 0;
}
