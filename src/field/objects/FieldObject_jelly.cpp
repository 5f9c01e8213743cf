/*
 * Catches a ball and throws it on, with the state time as the script. onContact only remembers the
 * ball; onEnterState, run later from the object's own frame, parks and disables its body.
 * onActState then hops the sprite, lets releaseBall throw the ball and returns to idle. ballBody
 * links these steps: it is set at the touch and cleared by releaseBall.
 */
#include "field/objects/FieldObject_jelly.h"
#include "data/Sound.h"

#include "core/GameUtil.h"
#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "field/Box2DManager.h"

namespace {
eng::Node* spriteOfBall(b2Body* ball) {
    auto* data = ball != nullptr ? reinterpret_cast<B2D_USER_DATA_*>(ball->GetUserData().pointer) : nullptr;
    return data != nullptr ? data->sprite : nullptr;
}
}  // namespace

void FieldObject_jelly::createSpeechs() {
    createSpeech(0, "field_object_speech_jelly.png", -50.f, 120.f, false);
    createSpeech(1, "field_object_speech_hit_jelly.png", 0.f, 110.f, false);
    createSpeech(2, "field_object_speech_hit_jelly.png", 0.f, 110.f, false);
}

void FieldObject_jelly::clearObject() {
    // A held ball is disabled, so it has to be enabled again before the object goes, or the round
    // would be left with a ball that cannot move.
    releaseBall(false);
    FieldObject::clearObject();
}

bool FieldObject_jelly::onContact(b2Body* ball, b2Body* objectBody, bool) {
    if (objectBody != body) return false;
    addHit(1);
    ballBody = ball;
    setState(STATE_HIT);
    playSound(SND_HIT_JELLY);
    return true;
}

void FieldObject_jelly::onEnterState(int s) {
    FieldObject::onEnterState(s);
    if (s == STATE_KO) {
        releaseBall(true);
        return;
    }
    if (s != STATE_HIT || ballBody == nullptr) return;
    const float x = posX, y = posY + 10.f;
    ballBody->SetLinearVelocity(b2Vec2(0.f, 0.f));
    ballBody->SetAngularVelocity(0.f);
    ballBody->SetTransform(b2Vec2(Box2DManager::toMetre(x), Box2DManager::toMetre(y)), 0.f);
    // Out of the simulation, the ball neither falls nor touches the jelly again while it is held.
    ballBody->SetEnabled(false);
    if (eng::Node* sprite = spriteOfBall(ballBody)) {
        sprite->stopActionByTag(TAG_BALL_MOVE);
        eng::Action* move = eng::MoveTo::create(0.5f, eng::Vec2(x, y));
        if (move != nullptr) {
            move->setTag(TAG_BALL_MOVE);
            sprite->runAction(move);
        }
    }
}

void FieldObject_jelly::releaseBall(bool throwIt) {
    b2Body* ball = ballBody;
    // Cleared first, so a second call finds no ball and does nothing.
    ballBody = nullptr;
    if (ball == nullptr || (world != nullptr && world->IsLocked())) return;
    if (eng::Node* sprite = spriteOfBall(ball)) sprite->stopActionByTag(TAG_BALL_MOVE);
    if (!ball->IsEnabled()) ball->SetEnabled(true);
    if (!throwIt) return;
    // Mostly on along the hole, one time in ten back.
    const float vx = static_cast<float>(GameUtil::getRandomInt(10, 20));
    const float vy = static_cast<float>(GameUtil::getRandomInt(10, 20));
    const bool back = GameUtil::getRandomInt(0, 10) == 0;
    ball->SetAwake(true);
    ball->SetLinearVelocity(b2Vec2(back ? -vx : vx, vy));
}

void FieldObject_jelly::onActState() {
    if (state != STATE_HIT) {
        FieldObject::onActState();
        return;
    }
    // A reference, so each step can push the clock into the next band and run only once: past 1 s
    // it jumps to 100, the 2 s of hops end at 102, the throw sets 200, and 201 brings idle, about
    // 4 s after the catch.
    double& t = stateTime;
    if (t > 1.0 && t < 100.0) {
        playAni(getAniHit(), true);
        if (eng::Node* sprite = spriteOfBall(ballBody)) {
            eng::Action* hop = eng::JumpBy::create(2.f, eng::Vec2(0.f, 0.f), 15.f, 10);
            if (hop != nullptr) {
                hop->setTag(TAG_BALL_MOVE);
                sprite->runAction(hop);
            }
        }
        t = 100.0;
    } else if (t >= 102.0 && t < 200.0) {
        releaseBall(true);
        playAni(getAniIdle(), true);
        t = 200.0;
    } else if (t >= 201.0 && t < 300.0) {
        setState(STATE_IDLE);
        // Marks the entry work as done, since the mask is set here and the idle animation was
        // started at the throw.
        entered = true;
        setMaskBits(MASK_BALL);
        ballBody = nullptr;
    }
}
