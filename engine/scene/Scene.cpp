/*
 * Builds an autoreleased node whose middle anchor is ignored for its position, or gives null when
 * init fails.
 */
#include "engine/scene/Scene.h"

namespace eng {

Scene* Scene::create() {
    Scene* s = new Scene();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

}  // namespace eng
