/*
 * Supplies static steps that hide, fade or report a node from within an action sequence, and a
 * factory for a plain centred node.
 */
#include "sprite/ActCallbackSprite.h"

#include "engine/action/Actions.h"
#include "sprite/ActCallbackHandler.h"
#include "sprite/ActionVisible.h"
#include "sprite/SpriteManager.h"

namespace {
// Opens the protected constructor to the factory below.
struct ActCallbackSpriteMaker : ActCallbackSprite {};
}  // namespace

void ActCallbackSprite::actCallback_inVisible(eng::Node* node) {
    if (node) node->setVisible(false);
}

void ActCallbackSprite::actCallback_fadeIn(eng::Node* node) {
    if (node) node->runAction(eng::FadeIn::create(0.5f));
}

void ActCallbackSprite::actCallback_fadeOut(eng::Node* node) {
    if (node) node->runAction(eng::FadeOut::create(0.5f));
}

void ActCallbackSprite::actCallback_fadeOutNInVisible(eng::Node* node) {
    // The hide has to be the second step; done first, the fade would not be seen.
    if (node)
        node->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), ActionVisible::create(false)));
}

void ActCallbackSprite::actCallback_handler(eng::Node* node, void* handler) {
    // The cast from void* adjusts nothing, so the caller must convert its object to
    // ActCallbackHandler* before passing it. A null node is handed on as it is.
    if (handler) static_cast<ActCallbackHandler*>(handler)->actCallback(node, 3);
}

ActCallbackSprite* ActCallbackSprite::spriteWithData(eng::Node* parent, float x, float y, float w, float h,
                                                     bool visible) {
    ActCallbackSprite* s = new ActCallbackSpriteMaker();
    s->autorelease();
    s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    s->setContentSize(eng::Size(w, h));
    SpriteManager::setEgNode(s, parent, 0, x, y, visible, 0);
    return s;
}
