#pragma once

#include <memory>
#include <string>

#include "engine/scene/SkeletonAtlas.h"
#include "engine/scene/SkeletonNode.h"

// A skeleton-animation node (JSON skeleton + atlas, track 0) with flips that report changes.
class SkeletonSprite : public eng::SkeletonNode {
  public:
    // Autoreleased; null (logged by the engine) when a file is missing or bad.
    static SkeletonSprite* createWithFile(const char* skeletonFile, const char* atlasFile, float scale);
    // Against an atlas already loaded and shared with other skeletons; null when the atlas is
    // null or the skeleton file is missing or bad.
    static SkeletonSprite* createWithFile(const char* skeletonFile,
                                          std::shared_ptr<const eng::SkeletonAtlas> atlas, float scale);
    static SkeletonSprite* createWithData(std::shared_ptr<const eng::SkeletonData> data, float scale);

    // Set the skeleton's flip; true only when the flag changed. (The engine's void setters
    // stay available for plain use.)
    bool changeFlipX(bool flip);
    bool changeFlipY(bool flip);

  protected:
    SkeletonSprite() = default;
};
