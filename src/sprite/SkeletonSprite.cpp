/*
 * Creates autoreleased skeleton nodes from files or loaded data and adds flips that report a
 * change. Both file creators only obtain the data and leave the null check and the set-up to
 * createWithData().
 */
#include "sprite/SkeletonSprite.h"

#include <vector>

#include "engine/base/FileUtils.h"

namespace {
// Opens the protected constructor and passes the set-up call on to createWithData().
struct SkeletonSpriteMaker : SkeletonSprite {
    bool initData(std::shared_ptr<const eng::SkeletonData> data, float scale) {
        return initWithData(std::move(data), scale);
    }
};
}  // namespace

SkeletonSprite* SkeletonSprite::createWithData(std::shared_ptr<const eng::SkeletonData> data, float scale) {
    if (!data) return nullptr;
    auto* s = new SkeletonSpriteMaker();
    if (!s->initData(std::move(data), scale)) {
        // Autorelease comes only after success, so the reference from `new` is dropped by hand
        // here.
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

SkeletonSprite* SkeletonSprite::createWithFile(const char* skeletonFile, const char* atlasFile, float scale) {
    if (!skeletonFile || !atlasFile) return nullptr;
    std::string error;
    // Failed loading yields null data, which createWithData() turns into a null result; the error
    // text is not passed on.
    return createWithData(eng::SkeletonData::createFromFiles(skeletonFile, atlasFile, &error), scale);
}

SkeletonSprite* SkeletonSprite::createWithFile(const char* skeletonFile,
                                               std::shared_ptr<const eng::SkeletonAtlas> atlas, float scale) {
    if (!skeletonFile || !atlas) return nullptr;
    std::vector<uint8_t> bytes;
    // An empty file is treated like an unreadable one.
    if (!eng::FileUtils::getInstance()->getDataFromFile(skeletonFile, bytes) || bytes.empty()) return nullptr;
    std::string error;
    return createWithData(
        eng::SkeletonData::parse(bytes.data(), bytes.size(), skeletonFile, std::move(atlas), &error), scale);
}

// Lets a caller react only to real changes.
bool SkeletonSprite::changeFlipX(bool flip) {
    if (isFlipX() == flip) return false;
    setFlipX(flip);
    return true;
}

bool SkeletonSprite::changeFlipY(bool flip) {
    if (isFlipY() == flip) return false;
    setFlipY(flip);
    return true;
}
