/*
 * Fades a whole subtree by computing one opacity per step from the progress and writing it to each
 * drawable node, whatever opacity the node had before.
 */
#include "sprite/ActionFade.h"

#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "sprite/RectSprite.h"

namespace {
struct ActionFadeMaker : ActionFade {};

void applyOpacity(eng::Node* node, uint8_t opacity) {
    // Walks a copy of the child list, so a change to the list meanwhile can't upset the loop.
    // Nodes of other types are only passed through.
    for (eng::Node* c : std::vector<eng::Node*>(node->getChildren())) applyOpacity(c, opacity);
    if (dynamic_cast<eng::Sprite*>(node) || dynamic_cast<eng::LayerColor*>(node) ||
        dynamic_cast<RectSprite*>(node)) {
        node->setOpacity(opacity);
    }
}
}  // namespace

ActionFade* ActionFade::create(float duration, bool fadeOut) {
    ActionFade* a = new ActionFadeMaker();
    a->initWithDuration(duration);
    a->mFadeOut = fadeOut;
    a->autorelease();
    return a;
}

ActionFade* ActionFade::clone() const {
    return create(getDuration(), mFadeOut);
}

ActionFade* ActionFade::reverse() const {
    return create(getDuration(), !mFadeOut);
}

ActionFade::~ActionFade() = default;

void ActionFade::update(float t) {
    if (!mTarget) return;
    // Clamped because a value outside 0..255 can't be cast to uint8_t. Fading out at t = 0.25
    // gives 191.25, stored as 191.
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    float v = (mFadeOut ? 1.f - t : t) * 255.f;
    applyOpacity(mTarget, static_cast<uint8_t>(v));
}
