/*
 * Converts touches from design points to view coordinates for the engine's Director, keeping no
 * state between calls.
 */
#include "field/modes/FingerTouch.h"

#include "engine/core/Director.h"
#include "screen/SceneData.h"
#include "sprite/SpriteManager.h"

namespace FingerTouch {

bool isShown(eng::Node* node) {
    return node != nullptr && SpriteManager::isVisibleSprite(node);
}

bool deliver(int phase, int finger, float x, float y) {
    eng::Director* d = eng::Director::getInstance();
    if (d == nullptr) return false;
    float vx = 0.f, vy = 0.f;
    SceneData::designToView(x, y, vx, vy);
    d->handleTouch(phase, finger, vx, vy);
    // True means the touch was handed over, not that a node reacted.
    return true;
}

}  // namespace FingerTouch
