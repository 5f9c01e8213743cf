/*
 * Builds and runs the ball's targets on the field, from the kind table and factory to the reward
 * chest. createObject puts sprites under the parent node and bodies in the physics world, and the
 * user data on both bodies leads a contact back to its object. A ball contact takes hit points and
 * sets a state; actObject then works through that state frame by frame, while actB2Object copies
 * body positions to the sprites. The chest runs on its own clock: initOpenKOChest arms it,
 * actChest throws it, a ground contact marks it landed, and actOpenKOChest draws and shows the
 * reward.
 */
#include "field/objects/FieldObject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "data/OptionDatas.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "field/Box2DManager.h"
#include "field/RayCast.h"
#include "field/objects/FieldObject_arrow.h"
#include "field/objects/FieldObject_boss0.h"
#include "field/objects/FieldObject_boss1.h"
#include "field/objects/FieldObject_boss2.h"
#include "field/objects/FieldObject_boss3.h"
#include "field/objects/FieldObject_football.h"
#include "field/objects/FieldObject_gimbab.h"
#include "field/objects/FieldObject_jelly.h"
#include "field/objects/FieldObject_octopus.h"
#include "field/objects/FieldObject_polar.h"
#include "field/objects/FieldObject_samurai.h"
#include "field/objects/FieldObject_treasureBox.h"
#include "field/objects/FieldObject_vamp.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SkeletonSprite.h"
#include "sprite/SpriteManager.h"

const char* const FieldObject::SHAPE_FILE = "b2dshape/shapes_object.plist";

namespace {

// Looked up by kind number, so the row order has to follow the kinds: rows 9 to 12, for example,
// must stay the bosses that the factory builds for cases 9 to 12.
const FIELD_OBJ_INFO_ kInfo[FieldObject::CNT_KIND] = {
    {"onigiri", "obj_onigiri", true, 100, true, 0.f, 50.f, 0.5f, 0.8f, 0.8f, 0.f, 120.f},
    {"jelly", "obj_jelly", false, 999, false, 0.f, 0.f, 0.f, 1.3f, 1.3f, 0.f, 180.f},
    {"octopus", "obj_octopus", false, 150, true, 0.f, 70.f, 0.5f, 1.5f, 1.5f, 0.f, 150.f},
    {"balloon", "obj_balloon", true, 150, true, 0.f, -10.f, 0.5f, 0.8f, 2.0f, 0.f, 200.f},
    {"dash", "obj_dash", false, 999, false, 0.f, 0.f, 0.f, 1.f, 1.f, 100.f, 100.f},
    {"vamp", "obj_vamp", false, 180, true, 0.f, 220.f, 0.5f, 1.5f, 1.5f, 0.f, 315.f},
    {"samurai", "obj_samurai", false, 200, true, 0.f, 220.f, 0.5f, 1.5f, 1.5f, 0.f, 315.f},
    {"football", "obj_football", false, 220, true, 0.f, 220.f, 0.5f, 1.5f, 1.5f, 0.f, 320.f},
    {"polar", "obj_polar", false, 240, true, 0.f, 200.f, 0.5f, 1.5f, 1.5f, 0.f, 290.f},
    {"boss0", "obj_boss0", false, 150, true, 0.f, -25.f, 1.f, 3.f, 2.f, 100.f, 100.f},
    {"boss1", "obj_boss1", false, 200, true, 0.f, -25.f, 1.f, 4.f, 2.f, 100.f, 100.f},
    {"boss2", "obj_boss2", false, 275, true, 0.f, -25.f, 1.f, 3.f, 2.f, 100.f, 100.f},
    {"boss3", "obj_boss3", false, 375, true, 0.f, -25.f, 1.f, 4.f, 2.f, 100.f, 100.f},
};

}  // namespace

// The position in this list is the frame index of rewardIcon, and getItemRWDIndex calculates such
// positions from fixed offsets. Moving or inserting a picture means changing those offsets, and
// the count of 14 in createKOChest, as well.
const char* const FieldObject::RWD_FRAMES[CNT_RWD_FRAME] = {"item_dia.png",
                                                            "item_coin.png",
                                                            "item_ticket.png",
                                                            "item_club01_stick.png",
                                                            "item_club02_bat.png",
                                                            "item_club03_pan.png",
                                                            "item_club04_hammer.png",
                                                            "item_ball01_angry_big.png",
                                                            "item_ball02_tang_big.png",
                                                            "item_ball03_gold_big.png",
                                                            "item_ball04_volley_big.png",
                                                            "item_drink.png",
                                                            "item_mulligan.png",
                                                            "item_no_fieldobj_gimbab.png"};

namespace {

constexpr float kRadToDeg = 57.29578f;

std::string skeletonPath(const char* name, const char* ext) {
    return std::string("spine/field_objects/") + name + ext;
}

SkeletonSprite* makeSkeleton(eng::Node* parent, const char* name, float x, float y, bool visible) {
    if (parent == nullptr) return nullptr;
    // The two paths are kept in locals because c_str() pointers are valid only while their strings
    // live, here until the call returns.
    const std::string json = skeletonPath(name, ".json");
    const std::string atlas = skeletonPath(name, ".atlas");
    return SpriteManager::createSkeletonSprite(parent, json.c_str(), atlas.c_str(), x, y, visible);
}

}  // namespace

// ---------------------------------------------------------------- kinds and the factory

const FIELD_OBJ_INFO_& FieldObject::getInfo(int k) {
    // A number that is no field object falls back to row 0, so the returned reference is valid for
    // whatever kind is passed.
    return kInfo[isFieldObject(k) ? k : 0];
}

// An unknown kind returns null before anything is built. The result of createObject is not
// checked, so an object whose body could not be made is still returned. No pointer to the new
// object is kept here.
FieldObject* FieldObject::createFieldObject(int k, eng::Node* node, b2World* world, float x, bool withMarker,
                                            bool withChest) {
    FieldObject* o = nullptr;
    switch (k) {
        case KIND_GIMBAB:
            o = new FieldObject_gimbab();
            break;
        case KIND_JELLY:
            o = new FieldObject_jelly();
            break;
        case KIND_OCTOPUS:
            o = new FieldObject_octopus();
            break;
        case KIND_TREASURE_BOX:
            o = new FieldObject_treasureBox();
            break;
        case KIND_ARROW:
            o = new FieldObject_arrow();
            break;
        case KIND_VAMP:
            o = new FieldObject_vamp();
            break;
        case KIND_SAMURAI:
            o = new FieldObject_samurai();
            break;
        case KIND_FOOTBALL:
            o = new FieldObject_football();
            break;
        case KIND_POLAR:
            o = new FieldObject_polar();
            break;
        case 9:
            o = new FieldObject_boss0();
            break;
        case 10:
            o = new FieldObject_boss1();
            break;
        case 11:
            o = new FieldObject_boss2();
            break;
        case 12:
            o = new FieldObject_boss3();
            break;
        default:
            return nullptr;
    }
    // hasChest has to be set before createObject, which reads it to decide whether to build the
    // chest. The marker comes afterwards because it hangs on the node that createObject makes.
    o->hasChest = withChest || k == KIND_TREASURE_BOX;
    o->createObject(node, world, x);
    if (withMarker) o->createNotice();
    return o;
}

B2D_USER_DATA_* FieldObject::createB2D_USER_DATA_(FieldObject* object) {
    // The overload takes the object's node as it is now, so it has to be called after the node
    // exists if the data should carry it.
    return createB2D_USER_DATA_(object, object != nullptr ? object->node : nullptr);
}

B2D_USER_DATA_* FieldObject::createB2D_USER_DATA_(FieldObject* object, eng::Node* n) {
    auto* data = new B2D_USER_DATA_();
    // This tag is what lets getObjectOfBody cast the owner back to a FieldObject; user data with
    // another tag is refused there.
    data->kind = B2D_USER_DATA_::KIND_OBJECT;
    data->sprite = n;
    data->owner = object;
    return data;
}

FieldObject* FieldObject::getObjectOfBody(b2Body* b) {
    if (b == nullptr) return nullptr;
    // Both the object's own body and its chest body lead to the same object, so callers still have
    // to compare the body to know which was touched. A body released by destroyBody has a zero
    // pointer here and gives null.
    auto* data = reinterpret_cast<B2D_USER_DATA_*>(b->GetUserData().pointer);
    if (data == nullptr || data->kind != B2D_USER_DATA_::KIND_OBJECT) return nullptr;
    return static_cast<FieldObject*>(data->owner);
}

FieldObject::FieldObject(int k) : kind(k) {
    // A starting value until createObject puts in the kind's own maximum.
    hp = 999;
    initItemRWDs();
}

// The subclass part is already destroyed when this runs, so the call names this class's own
// clearObject. It does no harm after an earlier clear, since cleared pointers are null.
FieldObject::~FieldObject() {
    // Subclasses release their own extras first; what is left here goes now.
    FieldObject::clearObject();
}

// ---------------------------------------------------------------- building

bool FieldObject::createObject(eng::Node* n, b2World* w, float x) {
    // Either side may be missing: without a parent no sprites are made, and without a world there
    // is no body. The return value tells whether the body exists, not whether the sprites do.
    parent = n;
    world = w;
    posX = x;
    posY = 0.f;
    Box2DManager::createShapes(SHAPE_FILE);
    if (parent != nullptr) {
        // The shadow is a child of the parent and not of the node, so it does not turn with the
        // object, and it has to be placed, hidden and removed separately.
        shadow = SpriteManager::createEgSprite(parent, Z_OBJECT - 1, "shadow.png", x, 0.f, true);
        node = eng::Node::create();
        if (node != nullptr) {
            node->setPosition(x, 0.f);
            parent->addChild(node, Z_OBJECT);
            skeleton = makeSkeleton(node, info().skeleton, 0.f, 0.f, true);
        }
    }
    if (world != nullptr) {
        Box2DManager::m_world = world;
        // Made after the node, because the user data stores the node pointer as it stands at this
        // moment.
        userData = createB2D_USER_DATA_(this, node);
        body = Box2DManager::createBody(info().dynamic ? b2_dynamicBody : b2_staticBody, x, 0.f, 0.f,
                                        userData, info().body, 0.f, 0.f);
    }
    // The bubbles must exist before the placing, which ends in the idle state and shows that
    // state's bubble. The chest comes after it because posX and posY hold the ground position only
    // then.
    createSpeechs();
    setPositionAct(x, true);
    if (hasChest) createKOChest(parent, posX, posY, false);
    if (info().gauge) createHPGuage(info().gaugeX, info().gaugeY, info().gaugeScale, true);
    if (shadow != nullptr) shadow->setScale(info().shadowScaleX, info().shadowScaleY);
    // Comes after the gauge is built, so that setHP can also scale the new bar.
    setHP(info().maxHP);
    return body != nullptr;
}

void FieldObject::createNotice() {
    // A second call keeps the first marker. As a child of the node, the marker follows the object
    // when it moves.
    if (node == nullptr || marker != nullptr) return;
    marker = SpriteManager::createSkeletonSprite(node, "spine/field_objects/hit_obj_arrow.json",
                                                 "spine/field_objects/hit_obj_arrow.atlas", info().markerX,
                                                 info().markerY, true);
    if (marker != nullptr) marker->setAnimation(0, "animation", true);
}

void FieldObject::createSpeech(int i, const char* picture, float x, float y, bool visible) {
    // The slot number is the state number: setState passes its state to setSpeech, which shows the
    // bubble with that index. A slot already filled keeps its first picture.
    if (i < 0 || i >= CNT_SPEECH || node == nullptr || speeches[i] != nullptr) return;
    speeches[i] = SpriteManager::createEgSprite(node, 10, picture, x, y, visible);
}

void FieldObject::createKOChest(eng::Node* n, float x, float y, bool visible) {
    // Sprite and body are built independently below, each only if still missing, so a later call
    // can add the half that an earlier one could not make.
    if (n == nullptr && world == nullptr) return;
    if (chestSprite == nullptr && n != nullptr) {
        chestSprite = SpriteManager::createSkeletonSprite(n, "spine/field_objects/chest.json",
                                                          "spine/field_objects/chest.atlas", x, y, visible);
        if (chestSprite != nullptr) {
            chestSprite->setAnchorPoint(eng::Vec2(0.5f, 0.6991892f));
            n->reorderChild(chestSprite, Z_OBJECT + 1);
        }
        std::vector<eng::SpriteFrame*> frames;
        for (const char* f : RWD_FRAMES)
            if (eng::SpriteFrame* frame = SpriteManager::getEgSpriteFrame(f)) frames.push_back(frame);
        // The frames are gathered only to be counted. If one of the 14 pictures is not found,
        // rewardIcon stays null and the chest opens without an icon, which actOpenKOChest allows
        // for.
        if (frames.size() == 14) {
            rewardIcon = SpriteManager::createTiledSprite(RWD_FRAMES, 14, false, 0.f);
            if (rewardIcon != nullptr) {
                rewardIcon->setVisible(false);
                n->addChild(rewardIcon, Z_OBJECT + 2);
            }
        }
        rewardText =
            SpriteManager::createTextSprite(n, " ", x, y, 120.f, 0.f, 28.f, 0xFFFFFFFF, 1, false, false);
        if (rewardText != nullptr) n->reorderChild(rewardText, Z_OBJECT + 3);
    }
    if (chestBody == nullptr && world != nullptr) {
        Box2DManager::m_world = world;
        chestUserData = createB2D_USER_DATA_(this, chestSprite);
        chestBody = Box2DManager::createBody(b2_dynamicBody, x, y, 0.f, chestUserData, "obj_chest", 0.f, 0.f);
        // A hidden chest must not collide, so its body sleeps disabled until activeBodyKOChest
        // switches it on.
        if (chestBody != nullptr && !visible) chestBody->SetEnabled(false);
    }
}

void FieldObject::createHPGuage(float x, float y, float scaleX, bool visible) {
    if (node == nullptr || hpGaugeBg != nullptr) return;
    hpGaugeBg = SpriteManager::createEgSprite(node, 20, "field_obj_hp_gauge_bg.png", x, y, visible);
    if (hpGaugeBg == nullptr) return;
    hpGaugeBg->setScale(scaleX);
    // The bar is cut to the rate from its left end inside the 158 x 10 window at (80, 5).
    hpGaugeClip = eng::Node::create();
    if (hpGaugeClip == nullptr) return;
    // With a width of 158 the left end lies at 80 - 79 = 1, one point inside the background.
    hpGaugeClip->setPosition(80.f - HP_GAUGE_W / 2.f, 5.f);
    hpGaugeBg->addChild(hpGaugeClip);
    hpGaugeBar = SpriteManager::createEgSprite(hpGaugeClip, "field_obj_hp_gauge.png", 0.f, 0.f, true);
    // Anchored at its left edge, the bar shrinks towards the left when setHP changes its x scale;
    // with a centred anchor both ends would move.
    if (hpGaugeBar != nullptr) hpGaugeBar->setAnchorPoint(eng::Vec2(0.f, 0.5f));
}

// ---------------------------------------------------------------- placing

void FieldObject::setPositionAct(float x, bool) {
    // Where the probe finds no ground the height is 0, so the object and its shadow are placed at
    // y 0.
    const float y = getRayCastPosY(4, x);
    placeStanding(x, y, y, 4);
}

void FieldObject::placeStanding(float x, float y, float shadowY, int shadowProbe) {
    // Puts the object back to its resting pose: upright, without speed, open to the ball and idle.
    // The body is not moved while the world is locked, so call this outside a physics step if node
    // and body are to stay together.
    posX = x;
    posY = y;
    if (node != nullptr) node->setPosition(x, y);
    stopB2ActBody(x, y);
    setRotation(0.f);
    setMaskBits(MASK_BALL);
    setPosShadow(x, shadowY, shadowProbe);
    playAni(getAniIdle(), true);
    setState(STATE_IDLE);
}

void FieldObject::setPosShadow(float x, float y, int) {
    if (shadow != nullptr) shadow->setPosition(x, y);
}

float FieldObject::getRayCastPosY(int k, float x) {
    float y = 0.f;
    // Here a miss and ground at height 0 look the same; use the overload below where the
    // difference matters.
    return getRayCastPosY(k, x, y) ? y : 0.f;
}

bool FieldObject::getRayCastPosY(int k, float x, float& y) {
    if (world == nullptr) return false;
    RayCast p;  // a probe's whole state is one cast: nothing is kept between calls
    p.setWorld(world);
    // y is written only on a hit, so on false the caller's value is left as it was. The hit point
    // comes back in metres and is turned into pixels.
    if (!p.setRayCast(k, x, nullptr)) return false;
    y = Box2DManager::toPixel(p.getPoint().y);
    return true;
}

// ---------------------------------------------------------------- clearing

void FieldObject::removeNode(eng::Node*& n) {
    // The pointer is taken by reference and set to null, which makes repeated removal harmless.
    if (n != nullptr) n->removeFromParentAndCleanup(true);
    n = nullptr;
}

void FieldObject::removeSkeleton(SkeletonSprite*& n) {
    if (n != nullptr) n->removeFromParentAndCleanup(true);
    n = nullptr;
}

void FieldObject::destroyBody(b2Body*& b, B2D_USER_DATA_*& data) {
    if (b != nullptr) {
        // The link is cut first because the user data is deleted below, while a body queued for
        // later destruction lives on. Without this, a lookup on that body would read freed memory.
        b->GetUserData().pointer = 0;
        if (world != nullptr) {
            // Box2D does not allow a body to be destroyed during a step, so in that case it is
            // queued instead.
            if (world->IsLocked())
                Box2DManager::addDestroyBody(b);
            else
                world->DestroyBody(b);
        }
    }
    b = nullptr;
    delete data;
    data = nullptr;
}

void FieldObject::clearObject() {
    // The node's children (skeleton, marker, bubbles, gauge) go with it.
    skeleton = marker = nullptr;
    for (eng::Node*& s : speeches) s = nullptr;
    hpGaugeBg = hpGaugeClip = hpGaugeBar = nullptr;
    removeNode(node);
    // removeNode takes a reference to an eng::Node pointer, which cannot bind to a pointer of a
    // derived type, so the shadow and the icon go through a local.
    eng::Node* sh = shadow;
    shadow = nullptr;
    removeNode(sh);
    removeSkeleton(chestSprite);
    eng::Node* icon = rewardIcon;
    rewardIcon = nullptr;
    removeNode(icon);
    removeNode(rewardText);
    destroyBody(chestBody, chestUserData);
    destroyBody(body, userData);
}

void FieldObject::deactiveBody(bool clear) {
    // With clear false the sprites and body are kept, hidden and disabled. With clear true
    // everything goes, including a chest that is still on show. A locked world leaves the body
    // enabled, since Box2D does not allow the switch during a step.
    setSpeech(-1);
    if (node != nullptr) node->setVisible(false);
    if (shadow != nullptr) shadow->setVisible(false);
    if (body != nullptr && world != nullptr && !world->IsLocked()) body->SetEnabled(false);
    if (clear) clearObject();
}

bool FieldObject::isValidOject() const {
    return body != nullptr && body->IsEnabled();
}

// ---------------------------------------------------------------- bodies

void FieldObject::setBodyFromSprite() {
    // The sprite leads the body here, the reverse of actB2Object; it also clears the body's speed.
    if (node != nullptr) stopB2ActBody(node->getPositionX(), node->getPositionY());
}

void FieldObject::actB2Object() {
    // A static body is left out, so a node moved by actions is not pulled back to where its body
    // stands.
    if (body != nullptr && body->IsEnabled() && body->GetType() != b2_staticBody) actB2Object(body, node);
    if (chestBody != nullptr && chestBody->IsEnabled()) actB2Object(chestBody, chestSprite);
}

void FieldObject::actB2Object(b2Body* b, eng::Node* n) {
    if (b == nullptr || n == nullptr || !b->IsEnabled()) return;
    const float x = Box2DManager::toPixel(b->GetPosition().x);
    const float y = Box2DManager::toPixel(b->GetPosition().y);
    n->setPosition(x, y);
    // Box2D angles are in radians and the node's are in degrees of the opposite sense: a body at
    // 0.5 rad turns its node to about -28.65.
    n->setRotation(-b->GetAngle() * kRadToDeg);
    // Only the main body moves the object's own position; a flying chest must not drag posX and
    // posY along.
    if (b == body) {
        posX = x;
        posY = y;
    }
}

void FieldObject::setRotation(float degrees) {
    if (node != nullptr) node->setRotation(degrees);
}

void FieldObject::stopB2ActBody() {
    stopB2ActBody(body);
}

void FieldObject::stopB2ActBody(b2Body* b) {
    if (b == nullptr) return;
    b->SetLinearVelocity(b2Vec2(0.f, 0.f));
    b->SetAngularVelocity(0.f);
}

void FieldObject::stopB2ActBody(float x, float y) {
    stopB2ActBody(body, x, y);
}

void FieldObject::stopB2ActBody(b2Body* b, float x, float y) {
    if (b == nullptr) return;
    // Box2D does not allow SetTransform during a step. The move is then skipped, but the speed is
    // still cleared below.
    if (world == nullptr || !world->IsLocked())
        b->SetTransform(b2Vec2(Box2DManager::toMetre(x), Box2DManager::toMetre(y)), 0.f);
    stopB2ActBody(b);
}

void FieldObject::setMaskBits(uint16_t mask) {
    setMaskBits(body, mask);
}

void FieldObject::setMaskBits(b2Body* b, uint16_t mask) {
    if (b == nullptr) return;
    for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        // Setting a filter makes Box2D check the fixture's contacts again, so fixtures that
        // already have the mask are left alone.
        if (filter.maskBits == mask) continue;
        filter.maskBits = mask;
        f->SetFilterData(filter);
    }
}

// ---------------------------------------------------------------- contacts

bool FieldObject::contact(b2Body* ball, b2Body* objectBody, bool loud) {
    // Contacts count in the idle state only, so a ball that keeps touching during the hit or KO
    // state does no further damage.
    if (state != STATE_IDLE || ball == nullptr || objectBody == nullptr || !objectBody->IsEnabled())
        return false;
    if (!isValidOject()) return false;
    return onContact(ball, objectBody, loud);
}

bool FieldObject::onContact(b2Body* ball, b2Body* objectBody, bool) {
    // The chest shares this object's user data, so a ball that touches the chest gets this far and
    // is turned away without damage.
    if (objectBody != body) return false;
    stopMove();
    playAni(getAniHit(), true);
    // The damage is taken first because the choice of state depends on the hit points left. The
    // collision mask stays as it is until the next actObject enters the new state.
    setDamage(ball);
    setState(isKO() ? STATE_KO : STATE_HIT);
    return true;
}

void FieldObject::contactGround(b2Body* objectBody, b2Body* groundBody) {
    if (objectBody != nullptr && objectBody == chestBody) contactGroundKOChest(groundBody);
}

void FieldObject::contactGroundKOChest(b2Body*) {
    // actChest waits for this mark before it starts the opening.
    chestLanded = true;
}

// ---------------------------------------------------------------- states and frames

void FieldObject::setState(int s) {
    state = s;
    stateTime = 0.0;
    // Entering is put off: onEnterState runs at the next actObject, not here. Setting the current
    // state again therefore restarts its clock and its entry work.
    entered = false;
    if (s >= STATE_KO) {
        setSpeech(-1);
        if (marker != nullptr) marker->setVisible(false);
    } else {
        setSpeech(s);
    }
}

void FieldObject::actObject() {
    // clearObject leaves these three null, so an object that removed itself after its KO may still
    // be called here.
    if (node == nullptr && chestSprite == nullptr && body == nullptr) return;  // cleared
    stateTime += SceneData::DURATION;
    if (!entered) {
        entered = true;
        onEnterState(state);
    }
    onActState();
}

void FieldObject::onEnterState(int s) {
    // Without a mask the ball passes through while the hit or KO plays; returning to idle opens
    // the body again.
    if (s == STATE_HIT || s == STATE_KO) setMaskBits(MASK_NONE);
}

void FieldObject::onActState() {
    if (state == STATE_HIT) {
        if (stateTime > HIT_SECONDS) {
            setState(STATE_IDLE);
            // Marked as entered by hand, since the idle animation and mask are restored right here
            // and onEnterState is not run for this change.
            entered = true;
            playAni(getAniIdle(), true);
            setMaskBits(MASK_BALL);
        }
    } else if (state == STATE_KO) {
        // The clock doubles as a phase mark. Just after 1 second the fade starts and the clock
        // jumps to 99, so the fade is not started twice; past 101, two seconds later, the object
        // is cleared. The whole KO takes about three seconds.
        if (stateTime > 1.0 && stateTime < 99.0) {
            disappearAct();
            stateTime = 99.0;
        } else if (stateTime > 101.0) {
            deactiveBody(true);
        }
    }
}

void FieldObject::disappearAct() {
    if (skeleton != nullptr) skeleton->runAction(eng::FadeOut::create(1.f));
    if (shadow != nullptr) shadow->runAction(eng::FadeOut::create(1.f));
    if (hpGaugeBg != nullptr) hpGaugeBg->setVisible(false);
    if (marker != nullptr) marker->setVisible(false);
}

// An index that matches no slot, such as -1, hides the bubbles.
void FieldObject::setSpeech(int i) {
    for (int j = 0; j < CNT_SPEECH; ++j) {
        eng::Node* s = speeches[j];
        if (s == nullptr) continue;
        // The old pulse is stopped first, or showing the same bubble again would stack a second
        // one. It may have stopped at, say, 0.93, so the scale is set back to 1 below.
        s->stopActionByTag(TAG_MOVE);
        if (j != i) {
            s->setVisible(false);
            continue;
        }
        s->setVisible(true);
        s->setScale(1.f);
        eng::Action* pulse = eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.5f, 0.9f), eng::ScaleTo::create(0.5f, 1.f)));
        if (pulse != nullptr) {
            pulse->setTag(TAG_MOVE);
            s->runAction(pulse);
        }
    }
}

void FieldObject::playAni(const char* name, bool loop) {
    if (skeleton != nullptr && name != nullptr) skeleton->setAnimation(0, name, loop);
}

void FieldObject::stopMove() {
    // Stops just the action tagged TAG_MOVE; other actions on the node run on.
    if (node != nullptr) node->stopActionByTag(TAG_MOVE);
}

// ---------------------------------------------------------------- damage

int FieldObject::setDamage(b2Body* ball) {
    if (ball == nullptr) return 0;
    const b2Vec2 v = ball->GetLinearVelocity();
    // The sum is cut to a whole number: a speed of (6, -3.5) with a spin of 8 gives 6 + 3.5 + 0.8
    // = 10.3, so 10 points. A touch that sums to less than 1 costs nothing but still counts as a
    // hit in addDamage.
    const int damage =
        static_cast<int>(std::fabs(v.x) + std::fabs(v.y) + std::fabs(0.1f * ball->GetAngularVelocity()));
    addDamage(damage);
    return damage;
}

void FieldObject::addDamage(int n) {
    // A negative amount counts as 0, so damage cannot heal.
    setHP(hp - std::max(0, n));
    addHit(1);
}

void FieldObject::setDamageKO() {
    // Empties the hit points but leaves the state alone; setKO is the call that also starts the KO
    // sequence.
    setHP(0);
}

void FieldObject::setHP(int value) {
    hp = std::max(0, value);
    if (hpGaugeBar != nullptr) hpGaugeBar->setScaleX(getHPRate());
}

float FieldObject::getHPRate() const {
    const int max = info().maxHP;
    // Capped at 1 so the bar cannot outgrow its background: 75 of 150 gives 0.5, while the
    // constructor's 999 would give 1.
    return max > 0 ? std::min(1.f, static_cast<float>(hp) / static_cast<float>(max)) : 0.f;
}

void FieldObject::setKO(bool) {
    // Works from whatever state the object is in, without the idle check of contact. A repeated
    // call starts the KO clock again from 0.
    stopMove();
    setHP(0);
    setState(STATE_KO);
}

// ---------------------------------------------------------------- chest and rewards

void FieldObject::initOpenKOChest(bool show, float x, float y) {
    // A chest already on show is left as it is, so a second call cannot restart its opening or
    // draw another reward.
    if (chestShown || (chestSprite != nullptr && chestSprite->isVisible())) return;
    if (chestSprite != nullptr) {
        chestSprite->setPosition(x, y);
        chestSprite->setRotation(0.f);
        chestSprite->setOpacity(255);
        chestSprite->setVisible(show);
    }
    chestShown = show;
    // Below zero means not yet thrown: the next actChest launches the chest. With show false that
    // step is not reached, because chestShown stays false.
    chestTimer = -1.0;
    chestOpened = false;
}

void FieldObject::activeBodyKOChest(bool place, float x, float y) {
    if (chestBody == nullptr) return;
    // Box2D does not allow a body to be moved or enabled during a step, so nothing happens then.
    // Otherwise the full mask lets the chest meet the ground, whose contact is needed for the
    // opening.
    if (world != nullptr && world->IsLocked()) return;
    if (place) chestBody->SetTransform(b2Vec2(Box2DManager::toMetre(x), Box2DManager::toMetre(y)), 0.f);
    chestBody->SetEnabled(true);
    chestBody->SetAwake(true);
    setMaskBits(chestBody, MASK_ALL);
}

void FieldObject::actChest() {
    if (!chestShown) return;
    if (chestTimer < 0.0) {
        // The first frame throws the chest from 100 pixels above the object, up and towards
        // smaller x. The landed mark is cleared so that an earlier ground contact does not open it
        // in the air.
        activeBodyKOChest(true, posX, posY + 100.f);
        if (chestBody != nullptr) chestBody->SetLinearVelocity(b2Vec2(-5.f, 10.f));
        chestLanded = false;
        chestTimer = 0.0;
        return;
    }
    if (!chestLanded) return;
    if (actOpenKOChest(chestTimer)) {
        // Back to the resting values, so initOpenKOChest can arm the chest again.
        chestLanded = false;
        chestShown = false;
        chestTimer = -1.0;
    }
}

void FieldObject::settleKOChest() {
    // The round stands still behind a mission's result: a chest in the air would never land.
    if (!chestShown || chestTimer >= 200.0) return;
    // Zero marks the chest as already thrown, so actChest will not launch it afterwards. The
    // landed mark is needed too, since addItemRWD refuses a reward without it. Two passes of the
    // loop take the timer from 0 to 100 and 200; actChest then plays the rest.
    if (chestTimer < 0.0) chestTimer = 0.0;
    chestLanded = true;
    while (chestTimer < 200.0) actOpenKOChest(chestTimer);
}

bool FieldObject::actOpenKOChest(double& timer) {
    // The timer is phase and clock in one: below 100 the lid opens, below 200 the reward is drawn,
    // below 300 the icon's entrance is awaited, and from 300 real time is added. One phase is
    // handled per call, and true is returned once, at the end.
    const float cx = chestSprite != nullptr ? chestSprite->getPositionX() : posX;
    const float cy = chestSprite != nullptr ? chestSprite->getPositionY() : posY;
    if (timer < 100.0) {
        stopB2ActBody(chestBody);
        if (chestBody != nullptr && (world == nullptr || !world->IsLocked())) chestBody->SetEnabled(false);
        if (chestSprite != nullptr) {
            chestSprite->setRotation(0.f);
            chestSprite->setAnimation(0, "open", false);
        }
        timer = 100.0;
        return false;
    }
    if (timer < 200.0) {
        // A successful draw has just raised rewardCount, so the new reward sits at rewardCount -
        // 1. When the table is full the chest still opens and closes, with no icon or number.
        if (addItemRWD()) {
            const FIELD_OBJ_RWD_& r = rewards[rewardCount - 1];
            if (rewardIcon != nullptr) {
                // A kind without a picture gives -1, which is raised to frame 0 to stay inside the
                // list.
                rewardIcon->setFrameIndex(std::max(0, getItemRWDIndex(r.kind, 0)));
                rewardIcon->setPosition(cx, cy + 100.f);
                rewardIcon->setScale(0.f);
                rewardIcon->setOpacity(0);
                rewardIcon->setVisible(true);
                rewardIcon->runAction(
                    eng::Spawn::create(eng::ScaleTo::create(1.f, 1.f), eng::FadeIn::create(1.f)));
            }
            if (rewardText != nullptr) {
                SpriteManager::changeText(rewardText, static_cast<int>(r.count), true, false);
                rewardText->setPosition(cx, cy + 60.f);
                rewardText->setOpacity(0);
                rewardText->setVisible(true);
                rewardText->runAction(eng::FadeIn::create(1.f));
            }
        }
        timer = 200.0;
        return false;
    }
    if (timer < 300.0) {
        // The entrance has to finish before the fade begins, or both would change the icon's
        // opacity at once.
        if (rewardIcon != nullptr && rewardIcon->getNumberOfRunningActions() > 0) return false;
        if (chestSprite != nullptr) chestSprite->runAction(eng::FadeOut::create(1.f));
        if (rewardIcon != nullptr && rewardIcon->isVisible())
            rewardIcon->runAction(eng::Spawn::create(eng::MoveBy::create(1.f, eng::Vec2(0.f, 20.f)),
                                                     eng::FadeOut::create(1.f)));
        if (rewardText != nullptr && rewardText->isVisible())
            rewardText->runAction(eng::FadeOut::create(1.f));
        timer = 300.0;
        return false;
    }
    timer += SceneData::DURATION;
    // Two seconds pass after the one-second fades start, and the chest's own fade must also have
    // ended before the sprites are hidden.
    if (timer <= 302.0) return false;
    if (chestSprite != nullptr && chestSprite->getNumberOfRunningActions() > 0) return false;
    if (chestSprite != nullptr) chestSprite->setVisible(false);
    if (rewardIcon != nullptr) rewardIcon->setVisible(false);
    if (rewardText != nullptr) rewardText->setVisible(false);
    chestOpened = true;
    return true;
}

void FieldObject::initItemRWDs() {
    for (int i = 0; i < CNT_RWD; ++i) initItemRWD(i);
    rewardCount = 0;
}

void FieldObject::initItemRWD(int i) {
    if (i < 0 || i >= CNT_RWD) return;
    rewards[i] = FIELD_OBJ_RWD_();
}

bool FieldObject::addItemRWD() {
    // A reward is drawn once the chest has landed and while a slot is free.
    if (!chestLanded || rewardCount >= CNT_RWD) return false;
    const int r = GameUtil::getRandomInt(1, 100);
    FIELD_OBJ_RWD_& out = rewards[rewardCount];
    // For a boss, 67 and up gives one of kind 0, below 34 two of kind 2, and 34 to 66 gives 200 of
    // kind 1. For others, 91 and up gives one of kind 0, below 31 one of kind 2, 31 to 70 ten of
    // kind 1 and 71 to 90 fifty; a draw of 80 gives 50.
    if (isBoss()) {
        if (r >= 67) {
            out.kind = 0, out.count = 1;
        } else if (r < 34) {
            out.kind = 2, out.count = 2;
        } else {
            out.kind = 1, out.count = 200;
        }
    } else if (r >= 91) {
        out.kind = 0, out.count = 1;
    } else if (r < 31) {
        out.kind = 2, out.count = 1;
    } else {
        out.kind = 1, out.count = r < 71 ? 10 : 50;
    }
    out.kindCopy = out.kind;
    ++rewardCount;
    return true;
}

bool FieldObject::isItemRWD(int i) const {
    // A slot whose kind is below 0 counts as empty.
    return i >= 0 && i < CNT_RWD && rewards[i].kind >= 0;
}

int FieldObject::getItemRWDIndex(int i) const {
    return isItemRWD(i) ? getItemRWDIndex(rewards[i].kind, 0) : -1;
}

int FieldObject::getItemRWDIndex(int k, int index) {
    // Kinds 0 to 2 are their own position in RWD_FRAMES and ignore index. The others add an
    // offset: kind 6 with index 1 gives 3, the first club; kind 7 with index 1 gives 7, the first
    // ball; kind 8 with index 0 gives 11, the drink.
    if (k >= 0 && k <= 2) return k;
    if (k == 6) return index + 2;
    if (k == 7) return index + 6;
    if (k == 8) return index + 11;
    return -1;
}

// ---------------------------------------------------------------- helpers

void FieldObject::playSound(int number) {
    // Stays silent while there is no option object.
    if (GameUtil::mOption != nullptr) GameUtil::mOption->playSoundIndex(number, false, 1.f);
}
