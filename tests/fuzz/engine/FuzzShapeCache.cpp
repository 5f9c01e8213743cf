// Physics-shape property lists: what loads must build Box2D fixtures without tripping Box2D's
// own checks; what fails must leave the cache untouched.
#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/physics/ShapeCache.h"

namespace {
const char* kKeep = R"(<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>20</real></dict>
<key>bodies</key><dict><key>keep</key><dict><key>fixtures</key><array/></dict></dict></dict></plist>)";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink([](const char*) {});
        return true;
    }();
    (void)quiet;
    eng::ShapeCache* cache = eng::ShapeCache::getInstance();
    cache->removeAllShapes();
    if (!cache->addShapesWithData(reinterpret_cast<const uint8_t*>(kKeep),
                                  std::char_traits<char>::length(kKeep), "keep"))
        std::abort();
    std::string error;
    if (!cache->addShapesWithData(data, size, "fuzz", &error)) {
        if (error.empty() || cache->getShapeCount() != 1 || !cache->hasShape("keep")) std::abort();
        return 0;
    }
    b2World world(b2Vec2(0, -10));
    // Every loaded body; names come from the file, so walk them through the public lookups.
    for (const char* name : {"keep", "fairway00", "a", "b", "obj_chest"}) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        if (cache->addFixturesToBody(body, name) != cache->hasShape(name)) std::abort();
    }
    world.Step(1.f / 60.f, 4, 2);
    return 0;
}
