// The ball in the round's world: bodies and sprites, stepping, ground contacts, the rolling
// model, the per-step judgement, hazard and out-of-bounds relief, ground texts and distances.
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/ShotData.h"
#include "data/Sound.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "field/BallDirectGuide.h"
#include "field/BallFlyTail.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/CollisionCategory.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/GroundTables.h"
#include "field/Player.h"
#include "field/RayCast.h"
#include "field/SceneField.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"

namespace {

// The round's own probe for the rolling model and the shadow (one ray per step).
// The ball being judged in this step (another participant's in a match).

constexpr float kRadToDeg = 57.29578f;

// An id of 255 means no ball item is equipped and maps to 0, like a missing player or missing game
// data. The result picks both the ball's sprite frame and the item rules in BeginContact,
// actionBall and setBallRest.
int ballItemOf(const Player* p) {
    if (p == nullptr || p->gameData == nullptr) return 0;
    const int id = p->gameData->getEuipItemID(Item::KIND_BALL);
    return id == 255 ? 0 : id;
}

// Gives null for a body whose pointer clearBalls has zeroed, so callers test the result instead of
// the body.
B2D_USER_DATA_* userDataOf(b2Body* body) {
    return body != nullptr ? reinterpret_cast<B2D_USER_DATA_*>(body->GetUserData().pointer) : nullptr;
}

// All or nothing: one missing frame name gives null rather than a sprite whose later frame indices
// would be shifted. The callers test for null.
JSprite* makeFrameSprite(const char* const* names, int count) {
    std::vector<eng::SpriteFrame*> frames;
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    for (int i = 0; i < count; ++i) {
        eng::SpriteFrame* f = cache->getSpriteFrameByName(names[i]);
        if (f == nullptr) return nullptr;
        frames.push_back(f);
    }
    return JSprite::spriteWithSpriteFrames(frames, false, 0.f);
}

}  // namespace

// ---------------------------------------------------------------- world and ball

void SceneField::createWorldBox() {
    // Deleting a Box2D world frees its bodies. The players' ballBody pointers are not touched
    // here, so clearBalls has to run first when a world exists; createBalls skips any player whose
    // ballBody is still set.
    if (mWorld != nullptr) {
        if (Box2DManager::m_world == mWorld) Box2DManager::m_world = nullptr;
        delete mWorld;
    }
    mWorld = Box2DManager::createWorldBox(mWorldData, this);
    Box2DManager::m_world = mWorld;
    Box2DManager::initDestroyBodies();
    // The probe has to be pointed at the new world, or its next ray would run in the deleted one.
    mBallProbe.setWorld(mWorld);
}

void SceneField::createBalls() {
    for (Player* p : mPlayers)
        if (p != nullptr) createBalls(p);
}

void SceneField::createBalls(Player* p) {
    if (p == nullptr || mWorld == nullptr) return;
    // The body is made once and kept, while the sprite link below is renewed at each call, so the
    // body's data follows a sprite made later than the body.
    if (p->ballBody == nullptr) createBodyBall(p);
    createBallSprite(p, false);
    if (B2D_USER_DATA_* data = userDataOf(p->ballBody)) data->sprite = p->ballSprite;
}

void SceneField::createBodyBall(Player* p) {
    // One data object is shared by the body and its fixture. It is freed once, either by
    // clearBalls or a few lines below when no body could be made.
    auto* data = new B2D_USER_DATA_();
    data->kind = B2D_USER_DATA_::KIND_BALL;
    data->owner = p;
    b2FixtureDef def;
    // The mask 0xFFFE is every bit but the lowest, which is the ball's own category 1, so the
    // balls of several players do not collide with one another.
    Box2DManager::setFixtureDefFilter(&def, 1, 0xFFFE, 0);
    def.userData.pointer = reinterpret_cast<uintptr_t>(data);
    p->ballBody = Box2DManager::createBodyCircle(b2_dynamicBody, mHoleInfo.teeX, mHoleInfo.teeY, 0.f, data,
                                                 BALL_RADIUS, &def, 0.f, 0.f);
    if (p->ballBody == nullptr) {
        delete data;
        return;
    }
    // Changing a fixture's density leaves the body's mass as it was until ResetMassData runs, so
    // that call has to follow the loop.
    for (b2Fixture* f = p->ballBody->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        f->SetDensity(1.f);
        f->SetFriction(0.3f);
        f->SetRestitution(0.f);
    }
    p->ballBody->ResetMassData();
    // A disabled body takes no part in the simulation. The ball waits like this at the tee until
    // setBallFly enables it.
    p->ballBody->SetEnabled(false);
}

void SceneField::createBallSprite(Player* p, bool visible) {
    if (p == nullptr || mLayerField == nullptr) return;
    // Each sprite is made when it is still missing, so a repeated call makes no second one and
    // merely applies the visibility at the end.
    if (p->ballSprite == nullptr) {
        p->ballSprite = makeFrameSprite(GroundTables::BALL_FRAMES, 5);
        if (p->ballSprite != nullptr) {
            p->ballSprite->setFrameIndex(ballItemOf(p));
            mLayerField->addChild(p->ballSprite, getZOrderBallSprite());
        }
    }
    if (p->shadowSprite == nullptr) {
        p->shadowSprite = eng::Sprite::createWithSpriteFrameName("shadow.png");
        if (p->shadowSprite != nullptr) {
            p->shadowSprite->setScale(0.3f);
            // One step below the ball, so that the ball is drawn over its own shadow.
            mLayerField->addChild(p->shadowSprite, getZOrderBallSprite() - 1);
        }
    }
    if (p->ballSprite != nullptr) p->ballSprite->setVisible(visible);
    if (p->shadowSprite != nullptr) p->shadowSprite->setVisible(visible);
}

void SceneField::clearBalls() {
    for (Player* p : mPlayers)
        if (p != nullptr) clearBalls(p);
}

void SceneField::clearBalls(Player* p) {
    if (p == nullptr) return;
    // The shared data is deleted once and every pointer to it zeroed before DestroyBody.
    // Destroying a body ends its touching contacts, which calls EndContact on this scene;
    // playerOfBall then finds null there instead of freed memory.
    if (p->ballBody != nullptr) {
        delete userDataOf(p->ballBody);
        p->ballBody->GetUserData().pointer = 0;
        for (b2Fixture* f = p->ballBody->GetFixtureList(); f != nullptr; f = f->GetNext())
            f->GetUserData().pointer = 0;
        // Box2D refuses to destroy bodies while the world is locked, that is, during a step or
        // from its contact callbacks.
        if (mWorld != nullptr && !mWorld->IsLocked()) mWorld->DestroyBody(p->ballBody);
        p->ballBody = nullptr;
    }
    // The sprites are only forgotten here, not taken off the field layer, which still holds them
    // as children. createBallSprite makes new ones once these are null.
    p->ballSprite = nullptr;
    p->shadowSprite = nullptr;
    p->lastGround = nullptr;
}

// Null for any body that is not a ball, and for a ball already cleared. The contact handlers rely
// on this to ignore such contacts.
Player* SceneField::playerOfBall(b2Fixture* ball) const {
    if (ball == nullptr) return nullptr;
    B2D_USER_DATA_* data = userDataOf(ball->GetBody());
    if (data == nullptr || data->kind != B2D_USER_DATA_::KIND_BALL) return nullptr;
    return static_cast<Player*>(data->owner);
}

// ---------------------------------------------------------------- stepping

void SceneField::actionB2DWorld() {
    if (mWorld == nullptr || !chkActB2DWorld()) return;
    const float s = mFlight.speed * getFieldB2DSpeed();
    const int whole = static_cast<int>(s);
    // A remainder up to 0.0001 is dropped as rounding noise: a factor of 3.00005 gives three whole
    // steps and no fourth.
    const float frac = s - static_cast<float>(whole);
    // Every fraction of the factor is stepped: 2.4 is 1 + 1 + 0.4 frames of physics.
    const int n = whole + (frac > 1e-4f ? 1 : 0);
    // When a ball comes to rest during one of these steps its body is disabled, and the steps that
    // remain leave it where it is.
    for (int i = 0; i < n; ++i) stepB2DWorld(i < whole ? 1.f : frac);
}

void SceneField::stepB2DWorld(float k) {
    if (mWorld == nullptr || k <= 0.f) return;
    // A k of 1 is a sixtieth of a second. The ball is judged after each of these steps, not once
    // per frame, so a sped-up flight passes through the same checks as a normal one.
    mWorld->Step(k / 60.f, 8, 3);
    for (Player* p : mPlayers)
        if (p != nullptr && p->ballBody != nullptr) actB2DSprite(p->ballBody);
    actB2DFieldObjects();
    // Bodies marked for removal go after the step, because the world is locked while it steps.
    Box2DManager::destroyBodies();
}

void SceneField::actB2DSprite(b2Body* body) {
    // This check keeps a resting ball from being judged again: setBallRest disables the body, so
    // it runs once for each stop.
    if (body == nullptr || !body->IsEnabled()) return;
    B2D_USER_DATA_* data = userDataOf(body);
    if (data == nullptr) return;
    const float x = Box2DManager::toPixel(body->GetPosition().x);
    const float y = Box2DManager::toPixel(body->GetPosition().y);
    // Box2D counts angles in radians and counter-clockwise; the sprite gets degrees with the sign
    // turned.
    const float rotation = -body->GetAngle() * kRadToDeg;
    if (data->kind == B2D_USER_DATA_::KIND_BALL) {
        auto* p = static_cast<Player*>(data->owner);
        // The sprite is moved for the current player's ball alone, but every enabled ball is
        // judged. Balls of players other than the first are judged quietly, without their own
        // sounds, camera moves and readouts.
        if (p == mCurPlayer) setPosBallSprite(x, y, rotation, true, false);
        actionBall(p, x, y, rotation, p != mPlayers[0]);
    } else if (data->sprite != nullptr) {
        data->sprite->setPosition(x, y);
        data->sprite->setRotation(rotation);
    }
}

// ---------------------------------------------------------------- contacts

bool SceneField::chkContactBall(b2Contact* contact, b2Fixture*& ball, b2Fixture*& other) {
    // Box2D does not promise which fixture of a contact is the ball, so both are tested. When
    // neither is, both results are null and the contact is between an object and the ground.
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (b->GetFilterData().categoryBits == CATEGORY_BALL) {
        ball = b;
        other = a;
        return true;
    }
    if (a->GetFilterData().categoryBits == CATEGORY_BALL) {
        ball = a;
        other = b;
        return true;
    }
    ball = other = nullptr;
    return false;
}

void SceneField::BeginContact(b2Contact* contact) {
    b2Fixture* ball = nullptr;
    b2Fixture* other = nullptr;
    if (!chkContactBall(contact, ball, other)) {
        BeginContactObjectGround(contact->GetFixtureA(), contact->GetFixtureB());
        return;
    }
    // The aiming guide's ball runs in the same world. It has to be caught before the round's
    // rules, or its contacts would be handled as a player's landing.
    if (isGuideBall(ball)) {
        mBallDirectGuide->contactBall();
        return;
    }
    if (other->GetFilterData().categoryBits < CATEGORY_OBJECT) {
        Player* p = playerOfBall(ball);
        BeginContact(ball, other, p != mPlayers[0]);
    } else {
        BeginContactObject(ball, other, playerOfBall(ball) != mPlayers[0]);
    }
}

void SceneField::EndContact(b2Contact* contact) {
    b2Fixture* ball = nullptr;
    b2Fixture* other = nullptr;
    if (!chkContactBall(contact, ball, other) || isGuideBall(ball)) return;
    // Object contacts have a begin but no end handling here; ground contacts need both because
    // contactCount counts them.
    if (other->GetFilterData().categoryBits <= CATEGORY_GROUND_LAST) EndContact(ball, other);
}

void SceneField::BeginContact(b2Fixture* ballFixture, b2Fixture* ground, bool quiet) {
    Player* p = playerOfBall(ballFixture);
    // Hazard and cup are final for a shot: once one of them is set, later contacts are ignored
    // until setGroundBall gives the ball a new lie.
    if (p == nullptr || mCurState->mState == STATE_HOLE_FINISH) return;
    if (p->groundState == Player::LIE_HAZARD || p->groundState == Player::LIE_CUP) return;
    if (ground->GetBody()->GetType() != b2_staticBody) return;
    b2Body* body = ballFixture->GetBody();
    const int c = ground->GetFilterData().categoryBits;
    b2Vec2 v = body->GetLinearVelocity();
    const int before = p->groundState;
    // Water halves the forward speed and sets strong damping, but keeps the vertical speed so the
    // ball goes on sinking. The rest is decided in actionBall, which sees the hazard lie.
    if (c == CATEGORY_WATER) {
        p->groundState = Player::LIE_HAZARD;
        v.x *= 0.5f;
        body->SetLinearVelocity(v);
        body->SetLinearDamping(3.f);
        body->SetAngularDamping(3.f);
    } else {
        // Noted before the sensor test, since a sensor zone leaves on the next line. The bit
        // starts the clipping in setPosBallSprite and stops setDampBall_green from calling the
        // ball at rest.
        if (c == CATEGORY_CUP_ZONE) p->seenCategories |= CATEGORY_CUP_ZONE;
        if (ground->IsSensor()) return;
        // Solid ground of a category not named below counts as fairway.
        int g = Player::LIE_FAIRWAY;
        if (c == CATEGORY_CUP_FLOOR)
            g = Player::LIE_CUP;
        else if (c == CATEGORY_BUNKER)
            g = Player::LIE_BUNKER;
        else if (c == CATEGORY_ROUGH)
            g = Player::LIE_ROUGH;
        else if (c == CATEGORY_GREEN)
            g = Player::LIE_GREEN;
        p->groundState = g;
        const bool greenToGreen = before == Player::LIE_GREEN && g == Player::LIE_GREEN;
        // A landing is the first solid contact after the air. Rolling from one ground piece to the
        // next while still touching the first has a count above 0 and loses no speed here, and
        // neither does a hop from green to green.
        if (g >= Player::LIE_FAIRWAY && g <= Player::LIE_GREEN && p->contactCount == 0 && !greenToGreen) {
            const int item = ballItemOf(p);
            // Item 2 brakes in bunker and rough, item 3 on all ground, and the ground's landing
            // factor then comes on top for the horizontal speed alone. Item 2 landing in a bunker
            // at 10 forward keeps 2 before that factor.
            if (item == 2) {
                if (g == Player::LIE_BUNKER) {
                    v.x *= 0.2f;
                    v.y *= 0.1f;
                } else if (g == Player::LIE_ROUGH) {
                    v.x *= 0.7f;
                    v.y *= 0.7f;
                }
            } else if (item == 3) {
                v.x *= 0.5f;
                v.y *= 0.5f;
            }
            const float f = GroundTables::landingFactor(g);
            v.x *= f;
            body->SetLinearVelocity(v);
            // The first ground contact leaves the spin as it was, since lastGround is still null
            // then; later landings cut it by the same factor as the forward speed.
            if (p->lastGround != nullptr) body->SetAngularVelocity(body->GetAngularVelocity() * f);
            // -999 means no ground height is known. The rolling model then records one step before
            // it compares heights, so the drop from the last bounce is not read as a slope.
            p->lastGroundY = -999.f;
            if (!quiet) {
                if (p->lastGround == nullptr) setBoundGround();
                effectFlyBallBound(Box2DManager::toPixel(body->GetPosition().x),
                                   Box2DManager::toPixel(body->GetPosition().y));
                vibrate(10);
                // Loudness comes from the speed left after the cuts above. At 9 across and 6 down
                // it is 15 / 30 = 0.5; a sum below 6 stays silent and a sum above 30 is capped at
                // 1.
                const float k = (std::fabs(v.x) + std::fabs(v.y)) / 30.f;
                if (k >= 0.2f) playSound(GroundTables::BOUNCE_SOUND[std::min(item, 4)], std::min(k, 1.f));
            }
        }
    }
    // Reached by solid ground and by water. Other sensors have returned already, so they do not
    // raise the count.
    ++p->contactCount;
    p->groundResistance = GroundTables::resistance(p->groundState);
    p->seenCategories |= c;
    p->lastGround = ground;
}

void SceneField::EndContact(b2Fixture* ballFixture, b2Fixture* ground) {
    Player* p = playerOfBall(ballFixture);
    if (p == nullptr || mCurState->mState == STATE_HOLE_FINISH) return;
    if (p->groundState == Player::LIE_HAZARD || p->groundState == Player::LIE_CUP) return;
    if (ground->GetBody()->GetType() != b2_staticBody) return;
    const int c = ground->GetFilterData().categoryBits;
    // Cleared for sensors too, so leaving the cup zone ends the clipping and lets a ball on the
    // green come to rest again.
    p->seenCategories &= ~c;
    if (c == 32 || !ground->IsSensor()) {
        // When the last contact ends the ball is in the air: the damping gathered while rolling
        // goes back to 0, and setDampBall hands that 0 to the body on its next call.
        if (--p->contactCount <= 0) {
            p->contactCount = 0;
            p->damping = 0.f;
            p->groundResistance = 0.f;
        }
    }
}

// ---------------------------------------------------------------- rolling

bool SceneField::setDampBall(float& x, float& y, int contacts) {
    return setDampBall(mCurPlayer, x, y, contacts);
}

bool SceneField::setDampBall(Player* p, float& x, float& y, int contacts) {
    // Rolling model for all lies but the green; true means the ball has come to rest. It compares
    // the ground height below the ball with that of the step before and adds to the damping each
    // step, so the ball slows ever faster until it stops.
    b2Body* body = p != nullptr ? p->ballBody : nullptr;
    if (body == nullptr) return false;
    bool rest = false;
    if (contacts > 0) {
        mBallProbe.setRayCast(0, x, y, nullptr);
        const float g = Box2DManager::toPixel(mBallProbe.getPoint().y);
        // First step after a landing: there is no earlier height to compare with, so it is stored
        // and the verdict waits for the next step.
        if (p->lastGroundY == -999.f) {
            p->lastGroundY = g;
            body->SetLinearDamping(p->damping);
            body->SetAngularDamping(p->damping);
            return false;
        }
        // The gap between the ball's lower edge and the ground, in pixels. The floor of 0.05 keeps
        // the division on the downhill branch away from zero.
        const float h = y - BALL_RADIUS - g;
        const float hm = std::max(h, 0.05f);
        if (h >= 8.f) {
            // Eight pixels or more above the ground counts as a hop, which drops the damping
            // unless the ball was going uphill.
            if (p->slope != 1) p->damping = 0.f;
        } else {
            const uint8_t previous = p->slope;
            // 0 is level, 1 uphill and 2 downhill. The heights are compared in time, not along x,
            // so this holds for a ball rolling either way.
            if (std::fabs(p->lastGroundY - g) < 0.001f)
                p->slope = 0;
            else
                p->slope = g > p->lastGroundY ? 1 : 2;
            const float base = GroundTables::baseDamping(p->groundState);
            float t = p->groundResistance;
            // Downhill damping restarts from the ground's base and grows faster the closer the
            // ball lies: a gap of 0.05 adds 4 times the resistance, a gap of 1 a fifth of it.
            // Uphill works the other way: 0.05 adds it once, 0.5 ten times.
            if (p->slope == 2) {
                if (previous != 2) p->damping = base;
                t = p->groundResistance / (hm * 5.f);
            } else if (p->slope == 1) {
                t = hm * 20.f * p->groundResistance;
            }
            p->damping += t;
            const b2Vec2 v = body->GetLinearVelocity();
            // Low speed alone is not enough, since the top of a bounce is slow as well. Starting
            // at 0 on level ground with a base of 1 and 0.25 added per step, the ninth step is the
            // first that can stop the ball. On an uphill step the ball is not called at rest.
            rest = p->slope != 1 && p->damping > 2.f * base && std::fabs(v.x) < 1.f && std::fabs(v.y) < 1.f;
        }
        p->lastGroundY = g;
        p->lastBallPos[0] = x;
        p->lastBallPos[1] = y;
    }
    // Without contacts the block above is skipped and this simply passes on the stored damping.
    body->SetLinearDamping(p->damping);
    body->SetAngularDamping(p->damping);
    return rest;
}

bool SceneField::setDampBall_green(float& x, float& y, int contacts) {
    return setDampBall_green(mCurPlayer, x, y, contacts);
}

bool SceneField::setDampBall_green(Player* p, float& x, float& y, int contacts) {
    // On the green the speed is scaled directly instead of through damping, so the slope can speed
    // the ball up as well as slow it down. Without contact nothing changes and the ball cannot be
    // at rest.
    b2Body* body = p != nullptr ? p->ballBody : nullptr;
    if (body == nullptr || contacts <= 0) return false;
    mBallProbe.setRayCast(0, x, y, nullptr);
    const float g = Box2DManager::toPixel(mBallProbe.getPoint().y);
    if (p->lastGroundY == -999.f) {
        p->lastGroundY = g;
        return false;
    }
    bool rest = false;
    if (y - BALL_RADIUS - g < 1.f) {
        // Level ground keeps 0.9825 of the speed per step. A climb of 1 pixel gives 0.9625 and a
        // drop of 1 pixel 1.0025, so the ball gains speed once the ground falls by more than 0.875
        // pixels in a step.
        const double f = (static_cast<double>(p->lastGroundY) - g) / 50.0 + 0.9825;
        p->greenFactor = static_cast<float>(f);
        b2Vec2 v = body->GetLinearVelocity();
        v.x = static_cast<float>(v.x * f);
        v.y = static_cast<float>(v.y * f);
        body->SetLinearVelocity(v);
        body->SetAngularVelocity(body->GetAngularVelocity() * 0.991f);
        // No rest inside the cup zone or within 10 pixels of the cup's centre, so a slow ball at
        // the edge can still drop. Elsewhere the speed and the spin must both have died down.
        if ((p->seenCategories & CATEGORY_CUP_ZONE) == 0)
            rest = std::fabs(x - mHoleInfo.cupX) >= 10.f && std::fabs(v.x) < 0.5f && std::fabs(v.y) < 0.5f &&
                   std::fabs(body->GetAngularVelocity()) < 1.f;
    }
    p->lastGroundY = g;
    p->lastBallPos[0] = x;
    p->lastBallPos[1] = y;
    return rest;
}

// ---------------------------------------------------------------- per-step judgement

void SceneField::actionBall(float x, float y, float rotation, bool quiet) {
    actionBall(mCurPlayer, x, y, rotation, quiet);
}

void SceneField::actionBall(Player* p, float x, float y, float, bool quiet) {
    // Decides from the ball's lie whether this step ends the shot. The order matters: cup and
    // hazard come before the field limits, so a ball that sinks below the bottom in water stays a
    // hazard and does not become out of bounds.
    if (p == nullptr || p->ballBody == nullptr) return;
    b2Body* body = p->ballBody;
    bool rest = false;
    const b2Vec2 v = body->GetLinearVelocity();
    if (p->groundState == Player::LIE_CUP) {
        rest = true;
    } else if (p->groundState == Player::LIE_HAZARD) {
        // hazardEntered makes this happen once per shot, though the hazard lie is seen again in
        // every following step.
        if (!quiet && !mFlight.hazardEntered) {
            mFlight.hazardEntered = true;
            setBallState(STATE_HAZARD, true);
            setAlphaBallSprite(p, 128);
        }
        // Item 4 floats. A ray from above to the ball tells whether water lies over it, and
        // gravity is turned round each time it sinks below or rises above the surface. Falling
        // below at -4 turns gravity upwards; a later crossing slower than 1 restores it and ends
        // the shot.
        if (ballItemOf(p) == 4) {
            mBallProbe.setRayCast(
                5, b2Vec2(Box2DManager::toMetre(x), Box2DManager::toMetre(SceneData::CAMERA_H / 2.f)),
                body->GetPosition(), nullptr);
            const bool underSurface = mBallProbe.isMet(CATEGORY_WATER);
            const float gs = body->GetGravityScale();
            if ((gs > 0.f && v.y < 0.f && underSurface) || (gs <= 0.f && v.y > 0.f && !underSurface)) {
                if (std::fabs(v.y) < 1.f) {
                    body->SetGravityScale(1.f);
                    rest = true;
                } else {
                    body->SetGravityScale(-gs);
                }
            }
        } else {
            // Other balls are done when they have almost stopped sinking or have left the bottom
            // of the field.
            rest = std::fabs(v.y) <= 0.1f || y + BALL_RADIUS < 0.f;
        }
    } else if (y + BALL_RADIUS < 0.f || x < -50.f || x > mHoleInfo.holeLength + 50.f) {
        p->groundState = Player::LIE_OB;
        rest = true;
    } else if (p->groundState == Player::LIE_GREEN) {
        rest = setDampBall_green(p, x, y, p->contactCount);
    } else {
        rest = setDampBall(p, x, y, p->contactCount);
    }
    if (!quiet) {
        if (!mFlight.boundGround && mBallFlyTail != nullptr) mBallFlyTail->addPosition(x, y);
        // Horizontal metres from where the shot started, whichever way the ball went. It is
        // refreshed before the rest is handled below, since the shot record takes it from here.
        sBallFlyDst = std::fabs(p->shotStart.x - x / Box2DManager::PTM);
        // The flag makes the sound play once per shot when 200 m are passed.
        if (sBallFlyDst >= 200.f && !mFlight.dst200) {
            mFlight.dst200 = true;
            playSound(SND_FLY_LONG);
        }
        if (!rest) {
            setFlyDstOnBall(x, y, true);
            // Read before the scroll, which may set these flags, so the effects get the values
            // from before this step's camera move.
            const bool midX = mIsBallLayerMidX, midY = mIsBallLayerMidY;
            setScrollFieldLayerBallPos(x, y);
            actFlyBallEffects(midX, midY);
            actFlightCoins(x, y);
        }
    }
    if (rest) setBallRest(p, quiet);
}

void SceneField::setBallRest(Player* p, bool quiet) {
    b2Body* body = p->ballBody;
    HoleResult* hole = getHoleResult();
    const float x = Box2DManager::toPixel(body->GetPosition().x);
    // The relief below overwrites groundState, so the lie the ball really stopped in is kept for
    // the sound and the lie display at the end.
    int shown = p->groundState;
    if (!quiet) {
        setBallGroundState(-1);
        p->setEmoticon(-1);
        // Filled in before any relief, so lie and cup distance describe where the ball ended and
        // not where it is dropped.
        if (hole != nullptr && hole->getLastShotData() != nullptr) {
            ShotData* shot = hole->getLastShotData();
            shot->lieAfter = static_cast<int8_t>(p->groundState);
            shot->flyDistance = sBallFlyDst;
            shot->cupDistance = std::fabs(mHoleInfo.cupX - x) / Box2DManager::PTM;
        }
    }
    bool normalStop = false;
    if (mCurState->mState == STATE_HAZARD) {
        // A floating ball is not used up in water; any other equipped one is. For a quiet ball the
        // item comes out of that player's own data.
        if (ballItemOf(p) != 4) {
            if (!quiet)
                useItem(Item::KIND_BALL, -1, true);
            else if (p->gameData != nullptr && p->gameData->getEuipItemID(Item::KIND_BALL) != 255)
                p->gameData->useEquipItem(Item::KIND_BALL, -1);
        }
        if (hole != nullptr) hole->addCntHzd(1);
        // Searched from the last drop point back to the first, which expects them in rising order,
        // so the first match is the nearest one before the ball: with 300, 900 and 1500 and a ball
        // at 1200 it is 900. With no point before the ball, it is not moved. At most ten entries
        // are read.
        for (int i = std::min(mHoleInfo.hazardCount, 10) - 1; i >= 0; --i) {
            if (mHoleInfo.hazardDropX[i] < x) {
                setPosBallBody(p, mHoleInfo.hazardDropX[i]);
                break;
            }
        }
        body->SetGravityScale(1.f);
        // The result check can end the hole or the mission, so the state is read again afterwards
        // and a new lie is given only if play goes on.
        checkResult(false, true);
        if (mCurState->mState != STATE_HOLE_FINISH && mCurState->mState != STATE_MISSION_FINISH)
            setGroundBall(p, Player::LIE_FAIRWAY, true);
    } else if (p->groundState == Player::LIE_CUP) {
        checkResult(true, false);
    } else if (p->groundState == Player::LIE_OB) {
        if (!quiet)
            useItem(Item::KIND_BALL, -1, true);
        else if (p->gameData != nullptr && p->gameData->getEuipItemID(Item::KIND_BALL) != 255)
            p->gameData->useEquipItem(Item::KIND_BALL, -1);
        if (hole != nullptr) hole->addCntOB(1);
        // Back to where the shot was played from. The lie goes back as well: prevGroundState is
        // read as an argument before setGroundBall stores the out-of-bounds lie there.
        body->SetTransform(p->shotStart, 0.f);
        checkResult(false, true);
        if (mCurState->mState != STATE_HOLE_FINISH && mCurState->mState != STATE_MISSION_FINISH)
            setGroundBall(p, p->prevGroundState, true);
    } else {
        normalStop = true;
        const float bx = Box2DManager::toPixel(body->GetPosition().x);
        const float by = Box2DManager::toPixel(body->GetPosition().y);
        // The last contact may have been with a neighbouring piece of ground, so a ray decides
        // whether the resting ball lies on the green.
        mBallProbe.setRayCast(6, bx, by, nullptr);
        if (mBallProbe.isMet(CATEGORY_GREEN)) p->groundState = Player::LIE_GREEN;
        shown = p->groundState;
        checkResult(false, false);
    }
    if (mCurState->mState != STATE_HOLE_FINISH && mCurState->mState != STATE_MISSION_FINISH)
        setBallState(STATE_BALL_STOP, true);
    // After the relief has moved the body, since this disables it at its final place.
    setStaticBall(body);
    golferIdle(p);
    // Everything below is display, sound and ranking for the first player's ball.
    if (quiet) return;
    // Closes the flight effects for a ball that never touched ground, such as one that went
    // straight into water. After a landing it does nothing.
    setBoundGround();
    if (shown == Player::LIE_OB) playSound(SND_OB_IN);
    if (p->isPutter()) playSound(SND_HOLEIN_FAIL_PUTT);
    setVisiblePuttChance(false);
    visibleGroundBallStat(shown, true);
    setFlyDstOnBall(0.f, 0.f, false);
    setBallFlyDst();
    if (p->shotLie == Player::LIE_TEE) uploadRankingData(sBallFlyDst);
    // After an ordinary stop the view settles vertically in 0.2 s, with the ball 200 points above
    // the lower edge and x unchanged.
    if (normalStop) {
        float y = 0.f;
        getPositionFieldLayerY(y, Box2DManager::toPixel(body->GetPosition().y), 200.f, false, false, -1.f);
        actScrollFieldLayer(0.2f, getFieldLayerPosX(false), y, -1.f);
    }
}

// ---------------------------------------------------------------- ball helpers

void SceneField::setStaticBall(b2Body* body) {
    // Damping is cleared along with the speed, or the next shot would start with the drag of this
    // roll or of the water.
    if (body == nullptr) return;
    body->SetLinearVelocity(b2Vec2(0.f, 0.f));
    body->SetAngularVelocity(0.f);
    body->SetLinearDamping(0.f);
    body->SetAngularDamping(0.f);
    body->SetEnabled(false);
}

void SceneField::setStaticBall(bool) {
    if (mCurPlayer != nullptr) setStaticBall(mCurPlayer->ballBody);
    if (mBallFlyTail != nullptr) mBallFlyTail->clear();
    setBoundGround();
}

void SceneField::setBallFly(Player* p) {
    if (p == nullptr || p->ballBody == nullptr) return;
    // Enabling makes the body able to touch things again, but contacts are looked for in the next
    // step, when the lift below has already been applied.
    p->ballBody->SetEnabled(true);
    p->ballBody->SetAwake(true);
    // The tee ball sits exactly on the ground: unlifted, the launch itself would count as a
    // landing (speed × 0.6, spin window closed). Only a putt starts on the ground.
    if (p->groundState != Player::LIE_GREEN) {
        b2Vec2 at = p->ballBody->GetPosition();
        at.y += 0.05f;
        p->ballBody->SetTransform(at, p->ballBody->GetAngle());
    }
}

void SceneField::setPosBallBody(float x) {
    setPosBallBody(mCurPlayer, x);
}

void SceneField::setPosBallBody(Player* p, float x) {
    if (p == nullptr || p->ballBody == nullptr) return;
    // Kind 3 lifts the body 0.5 m above what it hits; a miss leaves the ball where it is.
    mBallProbe.setRayCast(3, x, SceneData::CAMERA_H, p->ballBody);
}

void SceneField::setPosBallSprite(float x, float y, float rotation, bool visible, bool reset) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (JSprite* ball = p->ballSprite) {
        ball->setPosition(x, y);
        ball->setVisible(visible);
        // The clip is lifted first and set again if needed, so a ball that leaves the cup zone is
        // shown whole.
        ball->setClip(false);
        if (reset) {
            ball->setOpacity(255);
            ball->setRotation(0.f);
            ball->setScale(1.f);
        } else {
            ball->setRotation(rotation);
            if (p->seenCategories & CATEGORY_CUP_ZONE) {
                // The part of the ball still showing above the cup, from its upper edge: at cupY +
                // 11 it is 16 / 16 and nothing is cut, at cupY + 3 it is half, at cupY - 5 the
                // ball is gone.
                const float f = (y + BALL_RADIUS - (mHoleInfo.cupY - 5.f)) / 16.f;
                if (f <= 0.f)
                    ball->setClip(1.f, -0.0001f, true);
                else if (f < 1.f)
                    ball->setClip(1.f, -f, true);
            }
        }
    }
    if (eng::Sprite* shadow = p->shadowSprite) {
        shadow->setVisible(visible);
        // The shadow lies on the ground straight below the ball. Over the cup's floor, or with no
        // ground below, it is parked at -100, under the field.
        mBallProbe.setRayCast(7, x, y, nullptr);
        if (mBallProbe.isHit() && !mBallProbe.isMet(CATEGORY_CUP_FLOOR))
            shadow->setPosition(x, Box2DManager::toPixel(mBallProbe.getPoint().y));
        else
            shadow->setPosition(x, -100.f);
    }
}

void SceneField::setPosBallSprite(bool visible) {
    if (mCurPlayer == nullptr || mCurPlayer->ballBody == nullptr) return;
    const b2Vec2 at = mCurPlayer->ballBody->GetPosition();
    setPosBallSprite(Box2DManager::toPixel(at.x), Box2DManager::toPixel(at.y), 0.f, visible, true);
}

void SceneField::setVisibleBallSprite(bool visible) {
    if (mCurPlayer == nullptr) return;
    if (mCurPlayer->ballSprite != nullptr) mCurPlayer->ballSprite->setVisible(visible);
    if (mCurPlayer->shadowSprite != nullptr) mCurPlayer->shadowSprite->setVisible(visible);
}

void SceneField::setAlphaBallSprite(int alpha) {
    setAlphaBallSprite(mCurPlayer, alpha);
}

// Limited before the cast to eight bits, where 300 would otherwise wrap to 44.
void SceneField::setAlphaBallSprite(Player* p, int alpha) {
    if (p != nullptr && p->ballSprite != nullptr)
        p->ballSprite->setOpacity(static_cast<uint8_t>(std::max(0, std::min(255, alpha))));
}

void SceneField::setGroundBall(int state, bool keepPrevious) {
    setGroundBall(mCurPlayer, state, keepPrevious);
}

// keepPrevious moves the lie held until now into prevGroundState. Without it, prevGroundState
// keeps its older value.
void SceneField::setGroundBall(Player* p, int state, bool keepPrevious) {
    if (p == nullptr) return;
    if (keepPrevious) p->prevGroundState = p->groundState;
    p->groundState = state;
}

void SceneField::setBallGroundState(int state) {
    const Player* p = mCurPlayer;
    // -1 asks for the current player's lie and -2 for the one before. Out of bounds, also used
    // when there is no player, hides the display.
    if (state == -1) state = p != nullptr ? p->groundState : Player::LIE_OB;
    if (state == -2) state = p != nullptr ? p->prevGroundState : Player::LIE_OB;
    if (mSpriteBallStat == nullptr) return;  // a test round without its HUD
    if (state == Player::LIE_OB) {
        mSpriteBallStat->setVisible(false);
        return;
    }
    // Beyond the seven lies (and for an unknown one) the fairway's second frame.
    mSpriteBallStat->setFrameIndex(state >= 0 && state < Player::LIE_OB ? state : 1);
    mSpriteBallStat->setVisible(true);
}

void SceneField::setBoundGround() {
    // Runs once per flight: the landing, the rest and setStaticBall all call it, and the first
    // call wins.
    if (mFlight.boundGround) return;
    mFlight.boundGround = true;
    if (mLayerField != nullptr) {
        if (auto* particle = dynamic_cast<eng::ParticleSystem*>(mLayerField->getChildByTag(TAG_PARTICLE_FLY)))
            particle->stopSystem();
    }
    if (mIsCoinTimeVisible)
        setVisibleCoinTime(false);
    else if (mIsSpinTimeVisible)
        setVisibleSpinTime(false);
    if (mFlight.flyZoomed) {
        mFlight.flyZoomed = false;
        actScaleFieldLayer(0.5f, 1.f, true);
    }
}

void SceneField::setBallFlyDst() {
    setFlyDstPanel(true);
    HoleResult* hole = getHoleResult();
    if (hole != nullptr && mCurPlayer != nullptr && mCurPlayer->groundState != Player::LIE_OB)
        hole->setMaxDst(sBallFlyDst, true);
    // The old record is saved before it is raised, so both can be compared afterwards: a 210 m
    // shot after a best of 180 leaves prevLongest at 180 and longest at 210.
    mFlight.prevLongest = mFlight.longest;
    if (sBallFlyDst > mFlight.longest) mFlight.longest = sBallFlyDst;
}

// Without a sprite the distance is taken from the ball. The result is in field pixels or, divided
// by PTM, in metres.
float SceneField::getHoleCupDst(eng::Node* sprite, bool pixels) {
    const float x = sprite != nullptr ? sprite->getPositionX() : getBallX();
    const float d = std::fabs(mHoleInfo.cupX - x);
    return pixels ? d : d / Box2DManager::PTM;
}

void SceneField::setBallHoleCupDst(bool) {}

float SceneField::getRateNoticeDstHolecup(float x) {
    // A length of 0 gives 0 instead of a division by zero.
    return x != 0.f ? getHoleCupDst(true) / x : 0.f;
}

// The effect sprites wait hidden on the field layer, in front of the ball. A missing frame leaves
// the pointer null.
void SceneField::createEffects() {
    if (mLayerField == nullptr) return;
    mSpriteHazard = makeFrameSprite(GroundTables::HAZARD_SPLASH_FRAMES, 5);
    if (mSpriteHazard != nullptr) {
        mSpriteHazard->setAnchorPoint(eng::Vec2(0.5f, 0.2f));
        mSpriteHazard->setVisible(false);
        mLayerField->addChild(mSpriteHazard, getZOrderBallSprite() + 2);
    }
    mSpriteOBBall = makeFrameSprite(GroundTables::OB_BALL_FRAMES, 5);
    if (mSpriteOBBall != nullptr) {
        mSpriteOBBall->setVisible(false);
        mLayerField->addChild(mSpriteOBBall, getZOrderBallSprite() + 3);
    }
}
