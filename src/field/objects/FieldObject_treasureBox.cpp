/*
 * Runs a balloon with a chest on a rope: three bodies held together by two joints. While idle or
 * hit, the bobbing sprite drives the balloon's body and the joints drag the rest along. A hit on
 * the chest, or one that uses up the hit points, knocks the balloon out; the entry work then cuts
 * the joints, so the balloon rises and the chest falls. The chest's ground contact starts its
 * opening, and clearObject follows once that has ended.
 */
#include "field/objects/FieldObject_treasureBox.h"
#include "data/Sound.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "field/Box2DManager.h"
#include "screen/SceneData.h"
#include "sprite/SkeletonSprite.h"
#include "sprite/SpriteManager.h"

namespace {
constexpr float kFloat = 300.f;  // pixels above the ground
constexpr float kChestBelow = 80.f;
}  // namespace

FieldObject_treasureBox::~FieldObject_treasureBox() {
    // Rope and joints belong to this class, so they are released here: by the time the base
    // destructor runs, a virtual call no longer reaches this clearObject.
    FieldObject_treasureBox::clearObject();
}

bool FieldObject_treasureBox::createObject(eng::Node* n, b2World* w, float x) {
    hasChest = true;
    const bool made = FieldObject::createObject(n, w, x);
    hangChest();
    return made;
}

void FieldObject_treasureBox::createSpeechs() {
    createSpeech(0, "field_object_speech_ballroon.png", 0.f, 120.f, false);
    createSpeech(1, "field_object_speech_hit.png", 0.f, 120.f, false);
    createSpeech(2, "field_object_speech_hit.png", 0.f, 120.f, false);
}

void FieldObject_treasureBox::setPositionAct(float x, bool) {
    const float y = getRayCastPosY(4, x) + kFloat;
    posX = x;
    posY = y;
    if (node != nullptr) {
        node->stopActionByTag(TAG_MOVE);
        node->setPosition(x, y);
        eng::Action* bob = eng::RepeatForever::create(eng::JumpBy::create(2.f, eng::Vec2(0.f, 0.f), 10.f, 1));
        if (bob != nullptr) {
            bob->setTag(TAG_MOVE);
            node->runAction(bob);
        }
    }
    if (body != nullptr) {
        // Negative gravity makes the balloon rise once the sprite stops leading it, and the
        // damping holds its speed down.
        body->SetGravityScale(-2.5f);
        body->SetLinearDamping(2.f);
    }
    stopB2ActBody(x, y);
    setRotation(0.f);
    setMaskBits(MASK_BALL);
    playAni(getAniIdle(), true);
    setState(STATE_IDLE);
}

// The chest and rope hang under the balloon; both joints keep them upright.
void FieldObject_treasureBox::hangChest() {
    const float cy = posY - kChestBelow;
    if (chestSprite != nullptr) {
        chestSprite->setPosition(posX, cy);
        chestSprite->setVisible(true);
    }
    if (chestBody != nullptr) {
        chestBody->SetTransform(b2Vec2(Box2DManager::toMetre(posX), Box2DManager::toMetre(cy)), 0.f);
        chestBody->SetEnabled(true);
        setMaskBits(chestBody, MASK_ALL);
    }
    if (parent != nullptr && ropeSprite == nullptr) {
        ropeSprite = SpriteManager::createEgSprite(parent, Z_OBJECT - 1, "field_object_balloon_rope0.png",
                                                   posX, posY, true);
        if (ropeSprite != nullptr) ropeSprite->setAnchorPoint(eng::Vec2(0.5f, 0.9814815f));
    }
    if (world == nullptr || body == nullptr || chestBody == nullptr) return;
    Box2DManager::m_world = world;
    ropeUserData = createB2D_USER_DATA_(this, ropeSprite);
    ropeBody =
        Box2DManager::createBody(b2_dynamicBody, posX, posY, 0.f, ropeUserData, "obj_balloon_rope", 0.f, 0.f);
    if (ropeBody == nullptr) return;
    b2RevoluteJointDef top;
    top.Initialize(body, ropeBody, body->GetPosition());
    // Initialize supplies the bodies and the reference angle; its anchors are then overwritten
    // with the two bodies' origins.
    top.localAnchorA.Set(0.f, 0.f);
    top.localAnchorB.Set(0.f, 0.f);
    top.enableLimit = true;
    top.lowerAngle = top.upperAngle = 0.f;
    joints[0] = world->CreateJoint(&top);
    b2RevoluteJointDef bottom;
    bottom.bodyA = ropeBody;
    bottom.bodyB = chestBody;
    // The joint sits 4 m down the rope and 1.25 m above the chest's origin, so the chest hangs
    // 5.25 m, or 105 pixels, below the balloon.
    bottom.localAnchorA.Set(0.f, -4.f);
    bottom.localAnchorB.Set(0.f, 1.25f);
    bottom.referenceAngle = 0.f;
    bottom.enableLimit = true;
    bottom.lowerAngle = bottom.upperAngle = 0.f;
    joints[1] = world->CreateJoint(&bottom);
}

void FieldObject_treasureBox::clearJoint() {
    for (b2Joint*& j : joints) {
        if (j != nullptr && world != nullptr && !world->IsLocked()) world->DestroyJoint(j);
        // In a locked world the pointer stays, so a later call can still destroy the joint.
        if (world == nullptr || !world->IsLocked()) j = nullptr;
    }
}

void FieldObject_treasureBox::clearObject() {
    // Joints go before the bodies: Box2D deletes a body's joints along with it, and destroying one
    // afterwards would touch freed memory.
    clearJoint();
    // A joint still standing (locked world) goes with its bodies.
    joints[0] = joints[1] = nullptr;
    destroyBody(ropeBody, ropeUserData);
    eng::Node* rope = ropeSprite;
    ropeSprite = nullptr;
    removeNode(rope);
    FieldObject::clearObject();
}

void FieldObject_treasureBox::actB2Object() {
    if ((state == STATE_IDLE || state == STATE_HIT) && node != nullptr) {
        // Until it pops, the bobbing sprite leads the balloon's body; the rope and chest hang from it.
        posX = node->getPositionX();
        posY = node->getPositionY();
        stopB2ActBody(posX, posY);
    } else if (body != nullptr && body->IsEnabled()) {
        actB2Object(body, node);
    }
    if (ropeBody != nullptr && ropeBody->IsEnabled()) actB2Object(ropeBody, ropeSprite);
    if (chestBody != nullptr && chestBody->IsEnabled()) actB2Object(chestBody, chestSprite);
}

bool FieldObject_treasureBox::onContact(b2Body* ball, b2Body* objectBody, bool loud) {
    if (objectBody == ropeBody) return false;
    if (objectBody == chestBody) {
        // A touch on the chest knocks the balloon out at once, whatever hit points are left.
        setDamageKO();
        setState(STATE_KO);
        playSound(SND_HIT_BOX);
    } else if (objectBody == body) {
        setDamage(ball);
        if (!isKO()) {
            playAni("hit2", true);
            setState(STATE_HIT);
        } else {
            setState(STATE_KO);
        }
        playSound(SND_HIT_BALLOON);
    } else {
        return false;
    }
    if (state == STATE_KO) {
        playAni("hit1", true);
        // The bob has to stop, or it would go on moving a sprite that physics now leads.
        stopMove();
        chestLanded = loud;
    }
    return true;
}

void FieldObject_treasureBox::setKO(bool) {
    stopMove();
    setHP(0);
    playAni("hit1", true);
    setState(STATE_KO);
}

void FieldObject_treasureBox::contactGroundKOChest(b2Body*) {
    // Ground contact counts only after the knockout: a chest still on its rope must not open, and
    // a bounce after landing must not start the opening again.
    if (state == STATE_KO) setState(STATE_CHEST);
}

void FieldObject_treasureBox::onEnterState(int s) {
    if (s == STATE_HIT) {
        setMaskBits(MASK_NONE);
        // Both masks now lack the ball's bit, so the ball passes balloon and chest until
        // HIT_SECONDS are over.
        setMaskBits(chestBody, MASK_GROUND);
    } else if (s == STATE_KO) {
        setMaskBits(MASK_NONE);
        setMaskBits(chestBody, MASK_GROUND);
        // The joints are cut here and not in onContact because Box2D cannot destroy them during a
        // contact callback.
        clearJoint();
        if (ropeSprite != nullptr) ropeSprite->setVisible(false);
        if (ropeBody != nullptr) ropeBody->SetEnabled(false);
        if (hpGaugeBg != nullptr) hpGaugeBg->setVisible(false);
        if (chestBody != nullptr) chestBody->SetAwake(true);
    } else if (s == STATE_CHEST) {
        chestTimer = 0.0;
    }
}

// Resumes idle where the balloon floats now, without the ground probe of setPositionAct. Masks and
// animation are set here, so entered is set to skip the entry work.
void FieldObject_treasureBox::setActive() {
    setBodyFromSprite();
    setRotation(0.f);
    setMaskBits(MASK_BALL);
    setMaskBits(chestBody, MASK_ALL);
    playAni(getAniIdle(), true);
    setState(STATE_IDLE);
    entered = true;
}

void FieldObject_treasureBox::onActState() {
    // The shadow follows the chest, not the balloon, so it stays under the chest after the two
    // part.
    if (chestSprite != nullptr)
        setPosShadow(chestSprite->getPositionX(), getRayCastPosY(4, chestSprite->getPositionX()), 4);
    if (state == STATE_HIT) {
        if (stateTime > HIT_SECONDS) setActive();
    } else if (state == STATE_KO) {
        if (body != nullptr && body->IsEnabled() && node != nullptr &&
            node->getPositionY() > 3.f * SceneData::CAMERA_H) {
            // The balloon is only switched off, because clearObject would take the falling chest
            // with it.
            body->SetEnabled(false);
            node->setVisible(false);
        }
    } else if (state == STATE_CHEST) {
        // Checked in this state too, because the chest can land before the balloon has risen that
        // far.
        if (body != nullptr && body->IsEnabled() && node != nullptr &&
            node->getPositionY() > 3.f * SceneData::CAMERA_H) {
            body->SetEnabled(false);
            node->setVisible(false);
        }
        if (actOpenKOChest(chestTimer)) {
            if (shadow != nullptr) shadow->setVisible(false);
            clearObject();
        }
    }
}
