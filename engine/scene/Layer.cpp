/*
 * Creates layers centred on their anchor but placed by their lower-left corner; the size comes
 * from one shared default, so setDefaultSize() affects only layers initialised afterwards.
 */
#include "engine/scene/Layer.h"

namespace eng {

namespace {
Size sDefaultSize{800.f, 480.f};
}

Layer* Layer::create() {
    Layer* l = new Layer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(sDefaultSize);
    return true;
}

void Layer::setDefaultSize(const Size& size) {
    sDefaultSize = size;
}

Size Layer::getDefaultSize() {
    return sDefaultSize;
}

}  // namespace eng
