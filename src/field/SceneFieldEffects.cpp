// Actors on the hole's ground facing the cup, the participants' names, and the effects of a shot
// in flight: the nice-shot timer, the particle trail behind the ball and the burst at a bounce.
#include <algorithm>
#include <cmath>

#include "data/GameData.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "field/BallDirectGuide.h"
#include "field/Box2DManager.h"
#include "field/Caddie.h"
#include "field/ClubTables.h"
#include "field/Field.h"
#include "field/Golfer.h"
#include "field/Player.h"
#include "field/RayCast.h"
#include "field/SceneField.h"
#include "screen/SceneData.h"
#include "sprite/JSprite.h"
#include "sprite/SpriteManager.h"

// Stands the golfer and the caddie on the ground by the ball, turned toward the cup, and runs the
// effects seen while a shot flies. Ground heights come from one shared ray probe, which must be
// given the world before it is cast. When a nice shot is waiting, actFlyBallEffects starts its
// timer, actBallFly counts it down, and startNiceShotFollowUp then zooms the field and starts the
// trail. The trail and the bounce burst are held in mBook with a reference of their own, so they
// outlive their removal from the field layer and are put back for later shots.
float SceneField::sTimerNiceShot = 0.f;

namespace {

constexpr const char* kTitle = "Parvane";

bool hasNode(const Golfer* g) {
    return g != nullptr && g->getSpriteNode() != nullptr;
}

bool hasNode(const Caddie* c) {
    return c != nullptr && c->getSpriteNode() != nullptr;
}

// The player's own profile goes before the scene's shared one. With neither, -1 matches none of
// the caddie ids tested in this code (1 and 3).
int usedCaddie(const Player* p) {
    const GameData* data = p != nullptr && p->gameData != nullptr ? p->gameData : SceneBase::sGameData;
    return data != nullptr ? data->getUseCaddieID() : -1;
}

// A particle of `tag` on `parent` restarted at (x, y); false when there is none to restart.
bool restartParticle(eng::Node* parent, int tag, float x, float y) {
    // A system that has stopped emitting but still shows particles can be restarted. One that is
    // inactive with a count of 0 is treated as finished, which sends the callers on to their kept
    // copy.
    eng::ParticleSystem* p = SpriteManager::getParticle(parent, tag);
    if (p == nullptr || (!p->isActive() && p->getParticleCount() == 0)) return false;
    p->setPosition(x, y);
    p->resetSystem();
    return true;
}

// A kept particle that ran out and left `layer` is put back on it and restarted at (x, y).
void reviveParticle(eng::ParticleSystem* kept, eng::Node* layer, float x, float y) {
    // A node has one parent at a time, so a system still hanging on another layer is detached
    // first. The update is scheduled again together with the adding, because the removal ran with
    // cleanup.
    if (kept->getParent() != layer) {
        if (kept->getParent() != nullptr) kept->removeFromParentAndCleanup(true);
        layer->addChild(kept, 0);
        kept->scheduleUpdate();
    }
    kept->setPosition(x, y);
    kept->resetSystem();
}

}  // namespace

// ---------------------------------------------------------------- facing and ground

bool SceneField::isFlipGolfer(float x) const {
    // The comparison is strict: with the cup at 900, an x of 950 gives true, while 900 itself
    // gives false.
    return x > mHoleInfo.cupX;
}

bool SceneField::isFlipGolfer() const {
    return isFlipGolfer(getBallX());
}

bool SceneField::isFlipGolfer(const Player* player) const {
    // Body positions are in physics units and are converted to pixels before they meet cupX.
    // Without a player or a body the current ball decides.
    if (player == nullptr || player->ballBody == nullptr) return isFlipGolfer();
    return isFlipGolfer(Box2DManager::toPixel(player->ballBody->GetPosition().x));
}

bool SceneField::isFlipGolfer(const Golfer* golfer) const {
    return hasNode(golfer) ? isFlipGolfer(golfer->getPosX()) : isFlipGolfer();
}

float SceneField::getGolferPosY(float x, float fallback) const {
    // The probe is shared with the direction guide, so it is given this scene's world before the
    // cast. No world, no hit or a height of 0 or less all yield the fallback, which callers set to
    // the golfer's present height.
    RayCast& probe = BallDirectGuide::mRayCast;
    if (mWorld == nullptr) return fallback;
    probe.setWorld(mWorld);
    if (!probe.setRayCast(4, x, nullptr)) return fallback;
    const float y = Box2DManager::toPixel(probe.getPoint().y);
    return y > 0.f ? y : fallback;
}

// ---------------------------------------------------------------- golfer

void SceneField::appearGolfer(Golfer* golfer, float x, float y) {
    if (!hasNode(golfer)) return;
    golfer->stopAniMotion();
    golfer->setPosition(x, y);
    // isFlipGolfer(golfer) reads the golfer's own x, so the position has to be set first. With the
    // cup at 900 and a holed ball at 905, the golfer stands at 1005 and is flipped.
    const bool flip = isFlipGolfer(golfer);
    golfer->visibleMotion(Golfer::MOTION_SWING, flip);
    golfer->flipAll(flip);
    golfer->appearGolfer(0.f);
}

void SceneField::appearGolfer(Golfer* golfer, float x) {
    if (!hasNode(golfer)) return;
    appearGolfer(golfer, x, getGolferPosY(x, golfer->getPosY()));
}

void SceneField::appearGolferOnBall(Golfer* golfer) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    // For a ball in the cup the golfer stands 100 pixels to its right instead of at the ball. A
    // null golfer is turned away by appearGolfer.
    appearGolfer(golfer, getBallX() + (p->groundState == Player::LIE_CUP ? 100.f : 0.f));
}

void SceneField::appearGolferOnBall() {
    if (mCurPlayer != nullptr) appearGolferOnBall(mCurPlayer->golfer);
}

void SceneField::moveGolfer(Golfer* golfer, float x) {
    if (!hasNode(golfer)) return;
    // The run is started just when it is not already shown and running, since starting it on every
    // call would keep throwing it back to its beginning. The direction comes from the old x, so
    // this must precede setPosition.
    if (!(golfer->isMotion(Golfer::MOTION_RUN) && golfer->isAniMotion(Golfer::MOTION_RUN)))
        golfer->startAniMotion(Golfer::MOTION_RUN, x < golfer->getPosX(), 0.1f, true);
    golfer->setPosition(x, getGolferPosY(x, golfer->getPosY()));
}

void SceneField::moveGolfer(float x) {
    if (mCurPlayer != nullptr) moveGolfer(mCurPlayer->golfer, x);
}

// ---------------------------------------------------------------- caddie

void SceneField::setPosCaddie(Caddie* caddie, float x) {
    if (!hasNode(caddie)) return;
    if (!(caddie->isMotion(Caddie::MOTION_STAND) && caddie->isAniMotion(Caddie::MOTION_STAND)))
        caddie->startAniMotion(Caddie::MOTION_STAND, x < caddie->getPosX(), Caddie::FRAME_DELAY, true);
    RayCast& probe = BallDirectGuide::mRayCast;
    // The present height is the fallback and already holds the 20 pixel offset, so the offset is
    // added to a fresh ground hit alone.
    float y = caddie->getPosY();
    if (mWorld != nullptr) {
        probe.setWorld(mWorld);
        if (probe.setRayCast(4, x, nullptr)) y = Box2DManager::toPixel(probe.getPoint().y) + 20.f;
    }
    caddie->setPosition(x, y);
}

void SceneField::setPosCaddieOnBall(Caddie* caddie) {
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    const float bx = getBallX();
    // The caddie stands 60 pixels from the ball on the side away from the cup: with the cup at
    // 900, a ball at 500 puts it at 440 and a ball at 1000 at 1060. With the ball in the cup it
    // goes to the right.
    const bool before = bx < mHoleInfo.cupX && p->groundState != Player::LIE_CUP;
    setPosCaddie(caddie, before ? bx - 60.f : bx + 60.f);
    // setPosCaddie may have turned the caddie in its direction of movement, so the facing toward
    // the cup is set last. It is judged from the ball's x, not the caddie's.
    if (hasNode(caddie)) caddie->flipAll(isFlipGolfer(bx));
}

void SceneField::setPosCaddieOnBall() {
    if (mCurPlayer != nullptr) setPosCaddieOnBall(mCurPlayer->caddie);
}

void SceneField::appearCaddieOnBall(Caddie* caddie) {
    if (!hasNode(caddie)) return;
    setPosCaddieOnBall(caddie);
    caddie->appearCaddie();
}

void SceneField::appearCaddie(Caddie* caddie, float x, float) {
    if (!hasNode(caddie)) return;
    setPosCaddie(caddie, x);
    // Here the caddie's own x decides the facing, unlike setPosCaddieOnBall, which goes by the
    // ball.
    caddie->flipAll(isFlipGolfer(x));
    caddie->appearCaddie();
}

bool SceneField::flyCaddieOnBall(float& x, float& y, bool& left) const {
    Player* p = mCurPlayer;
    // Caddie 3 alone flies with the ball, 50 pixels above it. The three outputs are written only
    // when the result is true, and a ball with no horizontal speed counts as heading right.
    if (p == nullptr || p->ballBody == nullptr || usedCaddie(p) != 3) return false;
    x = getBallX();
    y = getBallY() + 50.f;
    left = p->ballBody->GetLinearVelocity().x < 0.f;
    return true;
}

const char* SceneField::getPlayerName(int index, int maxChars) {
    // Index 0 is the user; other indices get the fixed title. A missing nickname becomes an empty
    // string, so callers never receive null.
    if (index != 0) return kTitle;
    const char* name = GameData::getUserNickName(0, maxChars);
    return name != nullptr ? name : "";
}

// ---------------------------------------------------------------- nice shot

void SceneField::actBallFly(double&) {
    // A timer at 0 or below is not counting. The step that takes it to 0 or below runs the
    // follow-up, which sets it to 0, so the next step stops here.
    if (sTimerNiceShot <= 0.f) return;
    sTimerNiceShot -= SceneData::DURATION;
    if (sTimerNiceShot <= 0.f) startNiceShotFollowUp();
}

void SceneField::actFlyBallEffects(bool midXBefore, bool midYBefore) {
    Player* p = mCurPlayer;
    // The trail is kept from its start: no search among the field layer's children every step.
    eng::ParticleSystem* tail = mBook.flyTail;
    // The emitter is moved to the ball sprite whatever the timer holds, but only while it is
    // active and on the field layer; a stowed or finished trail is left alone.
    if (p != nullptr && p->ballSprite != nullptr && tail != nullptr && tail->getParent() == mLayerField &&
        tail->isActive())
        tail->setPosition(p->ballSprite->getPosition());
    // The exact comparison is meant: NICE_SHOT_WAIT is a marker for a shot whose timer has not
    // begun, not a measured time.
    if (sTimerNiceShot != NICE_SHOT_WAIT) return;
    // Only the change from not centred to centred on either axis counts, which is why the caller
    // passes both flags as they were before the step.
    const bool started = (mIsBallLayerMidX && !midXBefore) || (mIsBallLayerMidY && !midYBefore);
    if (!started) return;
    const float t = static_cast<float>(mCurState->mTimeSubState);
    if (t > 0.5f) {
        // Centring began after the half second: the follow-up runs now rather than never, so that
        // the golfer's curtain goes and the shot's window opens.
        startNiceShotFollowUp();
        return;
    }
    // The follow-up is due half a second into the sub-state: centring that begins at 0.2 leaves
    // 0.3 on the timer.
    sTimerNiceShot = 0.5f - t;
    // Centring at exactly 0.5 leaves 0, which actBallFly would take for a timer that is not
    // running, so the follow-up is run here.
    if (sTimerNiceShot <= 0.f) startNiceShotFollowUp();
}

void SceneField::startNiceShotFollowUp() {
    // Clearing the timer first also removes the waiting marker, so neither caller can start the
    // follow-up a second time for this shot.
    sTimerNiceShot = 0.f;
    Player* p = mCurPlayer;
    if (p == nullptr) return;
    if (hasNode(p->golfer)) p->golfer->setVisibleCurtain(false);
    // Once the ball has touched the ground only the curtain is taken away; the zoom, the trail and
    // the coin or spin window belong to the flight before the first bounce.
    if (mFlight.boundGround) return;
    actScaleFieldLayer(0.5f, 0.5f, false);
    mFlight.flyZoomed = true;
    effectFlyBallTail();
    // Club 0 opens the coin window, and the other clubs open the spin window.
    if (p->club == 0)
        setVisibleCoinTime(true);
    else
        setVisibleSpinTime(true);
}

// ---------------------------------------------------------------- particles

void SceneField::effectFlyBallTail(float x, float y) {
    if (sTypeShotAcc == 4) startFlyTail(x, y);
}

void SceneField::startFlyTail(float x, float y) {
    if (mLayerField == nullptr) return;
    eng::ParticleSystem* p = nullptr;
    // Three ways lead to a trail: one still alive on the layer is restarted, a kept one is put
    // back, and only when neither exists is a new one made.
    if (restartParticle(mLayerField, TAG_PARTICLE_FLY, x, y)) {
        p = SpriteManager::getParticle(mLayerField, TAG_PARTICLE_FLY);
        keepParticle(mBook.flyTail, p);
    } else if (eng::ParticleSystem* kept = mBook.flyTail) {
        // A trail that ran out leaves the layer: it comes back instead of a new one each shot.
        reviveParticle(kept, mLayerField, x, y);
        p = kept;
    } else {
        p = SpriteManager::createParticle(mLayerField, "effect_particle01.png", 8, x, y,
                                          eng::ParticleSystem::DURATION_INFINITY, 200.f, 0.5f, 360.f);
        if (p == nullptr) return;
        p->setTag(TAG_PARTICLE_FLY);
        // The slot takes its own reference, so the system survives when the layer later lets go of
        // it.
        keepParticle(mBook.flyTail, p);
        p->setStartSize(8.f);
        p->setEndSize(32.f);
        p->setTotalParticles(100);
        p->setEmissionRate(1000.f);
    }
    if (p == nullptr) return;
    // Each shot's colour is its golfer's caddie's (a match's participants differ).
    const bool blue = usedCaddie(mCurPlayer) == 1;
    // Colours are set on all three paths because a reused trail still carries those of the shot
    // before. Start and end differ in alpha alone, so particles fade out without changing hue.
    p->setStartColor(blue ? eng::Color4F(0.f, 0.f, 1.f, 1.f) : eng::Color4F(1.f, 0.f, 0.f, 1.f));
    p->setEndColor(blue ? eng::Color4F(0.f, 0.f, 1.f, 0.f) : eng::Color4F(1.f, 0.f, 0.f, 0.f));
    p->setStartColorVar(eng::Color4F(0.f, 0.f, 0.f, 0.f));
    p->setEndColorVar(eng::Color4F(0.f, 0.f, 0.f, 0.f));
}

void SceneField::prepareFlightEffects() {
    for (int i = 0; i < CNT_FIELD_COIN; ++i)
        if (mSpriteCoins[i] != nullptr) getCoinBob(i);
    // The results of these calls are not used here. The first keptZoom pair is the scale that
    // startNiceShotFollowUp asks for.
    getHintPulse(0);
    getHintPulse(1);
    keptZoom(0.5f, 0.5f);
    keptZoom(0.5f, 1.f);
    // startFlyTail is called directly because effectFlyBallTail does nothing unless sTypeShotAcc
    // is 4. The null test on the slot keeps a repeated call from disturbing an existing trail.
    if (mBook.flyTail == nullptr && mLayerField != nullptr) {
        // Made and kept off the layer, unseen, until the first nice shot puts it back.
        startFlyTail(getBallX(), getBallY());
        stowParticle(mBook.flyTail);
    }
    if (mBook.bounceBurst == nullptr && mLayerField != nullptr) {
        effectFlyBallBound(getBallX(), getBallY());
        stowParticle(mBook.bounceBurst);
    }
}

// The reference taken by keepParticle must exist before this is called, or removal from the parent
// could destroy the system. Null is accepted, for a creation that failed.
void SceneField::stowParticle(eng::ParticleSystem* p) {
    if (p == nullptr) return;
    p->stopSystem();
    if (p->getParent() != nullptr) p->removeFromParentAndCleanup(true);
}

void SceneField::keepParticle(eng::ParticleSystem*& slot, eng::ParticleSystem* p) {
    // Keeping the same system again must not add a reference, since the slot gives back just one.
    // Passing null empties the slot.
    if (p == slot) return;
    if (p != nullptr) p->retain();
    if (slot != nullptr) slot->release();
    slot = p;
}

void SceneField::effectFlyBallTail() {
    Player* p = mCurPlayer;
    if (p != nullptr && p->ballSprite != nullptr)
        effectFlyBallTail(p->ballSprite->getPositionX(), p->ballSprite->getPositionY());
    else
        effectFlyBallTail(getBallX(), getBallY());
}

void SceneField::effectFlyBallBound(float x, float y) {
    if (mLayerField == nullptr) return;
    // A burst still running is moved to the new bounce and restarted, so two quick bounces share
    // one system.
    if (restartParticle(mLayerField, TAG_PARTICLE_BOUND, x, y)) return;
    // A finished burst leaves the layer: it comes back instead of a new one at every bounce.
    if (eng::ParticleSystem* kept = mBook.bounceBurst) {
        reviveParticle(kept, mLayerField, x, y);
        return;
    }
    eng::ParticleSystem* p = SpriteManager::createParticle(mLayerField, "effect_particle00.png", 8, x, y,
                                                           0.05f, 200.f, 0.2f, 360.f);
    if (p == nullptr) return;
    keepParticle(mBook.bounceBurst, p);
    p->setTag(TAG_PARTICLE_BOUND);
    p->setStartSize(16.f);
    p->setEndSize(0.f);
    // Emitting for 0.05 seconds at 1000 a second would give 50 particles, so this total of 30 is
    // what limits the burst.
    p->setTotalParticles(30);
    p->setEmissionRate(1000.f);
    p->setStartColor(eng::Color4F(0.f, 1.f, 0.f, 1.f));
    p->setEndColor(eng::Color4F(0.f, 1.f, 0.f, 0.f));
    p->setStartColorVar(eng::Color4F(0.f, 0.f, 0.f, 0.f));
    p->setEndColorVar(eng::Color4F(0.f, 0.f, 0.f, 0.f));
}

void SceneField::effectFlyBallBound() {
    Player* p = mCurPlayer;
    if (p != nullptr && p->ballSprite != nullptr)
        effectFlyBallBound(p->ballSprite->getPositionX(), p->ballSprite->getPositionY());
    else
        effectFlyBallBound(getBallX(), getBallY());
}

// ---------------------------------------------------------------- actors

namespace {

bool hasGolfer(const Player* p) {
    return p != nullptr && p->golfer != nullptr && p->golfer->getSpriteNode() != nullptr;
}

// Unlike getGolferPosY, this does not hand the world to the probe; linkPlaceActors does so before
// its first call.
float groundAt(float x, float fallback) {
    RayCast& probe = BallDirectGuide::mRayCast;
    if (!probe.setRayCast(4, x, nullptr)) return fallback;
    const float y = Box2DManager::toPixel(probe.getPoint().y);
    return y > 0.f ? y : fallback;
}

}  // namespace

void SceneField::createActors(Player* p) {
    // Earlier actors are removed first, or their nodes would stay on the layer beside the new
    // ones. The caddie's order is one below the golfer's, so the golfer is drawn in front.
    clearActors(p);
    p->golferZ = getZOrderGolfer();
    p->caddieZ = getZOrderGolfer() - 1;
    p->createGolferNCaddie(mLayerField, nullptr);
    if (p->golfer != nullptr) {  // a missing golfer is named by checkLoadedRound
        p->golfer->reorder(p->golferZ);
        p->golfer->createEffectGolferShots();
    }
    if (p->caddie != nullptr) p->caddie->reorder(p->caddieZ);
}

void SceneField::clearActors(Player* p) {
    // The nodes are fetched before clearDatas, because the actors no longer hand them out
    // afterwards.
    eng::Node* golfer = p->golfer != nullptr ? p->golfer->getSpriteNode() : nullptr;
    eng::Node* caddie = p->caddie != nullptr ? p->caddie->getSpriteNode() : nullptr;
    // The actors stop their nodes' actions as they forget them; the nodes go afterwards.
    p->clearDatas(false);
    if (golfer != nullptr) golfer->removeFromParentAndCleanup(true);
    if (caddie != nullptr) caddie->removeFromParentAndCleanup(true);
}

// Places the given player's actors, who need not be the current player's; both p and its ball body
// must exist. The distances match appearGolferOnBall and setPosCaddieOnBall, but one facing, taken
// from the ball, serves both actors.
void SceneField::linkPlaceActors(Player* p, bool appear) {
    BallDirectGuide::mRayCast.setWorld(mWorld);
    const float bx = Box2DManager::toPixel(p->ballBody->GetPosition().x);
    const bool inCup = p->groundState == Player::LIE_CUP;
    const bool flip = isFlipGolfer(bx);
    if (p->golfer != nullptr) {
        const float gx = inCup ? bx + 100.f : bx;
        p->golfer->stopAniMotion();
        p->golfer->setPosition(gx, groundAt(gx, p->golfer->getPosY()));
        p->golfer->visibleMotion(p->isPutter() ? Golfer::MOTION_SHORT : Golfer::MOTION_SWING, flip);
        p->golfer->flipAll(flip);
        if (appear) p->golfer->appearGolfer(0.f);
    }
    if (p->caddie != nullptr) {
        const float cx = (bx < mHoleInfo.cupX && !inCup) ? bx - 60.f : bx + 60.f;
        // The 20 taken off the fallback is added back below, so with no ground found the caddie
        // keeps its height: 320 becomes 300 and then 320 again.
        const float ground = groundAt(cx, p->caddie->getPosY() - 20.f);
        p->caddie->setPosition(cx, ground + 20.f);
        p->caddie->flipAll(flip);
        if (appear) p->caddie->appearCaddie();
    }
}

void SceneField::golferPose(Player* p, bool putting) {
    if (!hasGolfer(p)) return;
    const int m = putting ? Golfer::MOTION_SHORT : Golfer::MOTION_SWING;
    p->golfer->stopAniMotion();
    // The facing follows the current ball, not a position of p's.
    p->golfer->visibleMotion(m, isFlipGolfer());
    p->golfer->setFrameMotion(m, 0);
}

void SceneField::golferSwing(Player* p, bool putter) {
    if (!hasGolfer(p)) return;
    if (putter)
        p->golfer->startAniMotion(Golfer::MOTION_SHORT, 0, 0.2f, false);
    else
        p->golfer->startAniMotion(Golfer::MOTION_SWING, 0, Golfer::SWING_HIT_FRAME, 0.1f, false);
    // Type 4 starts effects 0 and 1; the other types from 2 up start 2 and 3. Putts and lower
    // types show none.
    const int effects = sTypeShotAcc == 4 ? 0 : 2;
    if (!putter && sTypeShotAcc >= 2) {
        p->golfer->startEffectShotAction(effects, 0.1f);
        p->golfer->startEffectShotAction(effects + 1, 0.1f);
    }
}

void SceneField::golferFollowThrough(Player* p) {
    if (hasGolfer(p)) p->golfer->startAniMotion(Golfer::MOTION_SWING, Golfer::FOLLOW_FRAME, 0.1f, false);
}

void SceneField::golferIdle(Player* p) {
    if (!hasGolfer(p)) return;
    // The motion on show is kept and set back to its first frame, after the swing and the effects
    // begun by golferSwing are stopped.
    p->golfer->stopAniMotion();
    p->golfer->stopEffectShotActionAll();
    p->golfer->setFrameMotion(p->golfer->getMotion(), 0);
}

int SceneField::getGolferSwingFrame() const {
    if (mCurState->mState != STATE_SWING) return 0;
    // Without a golfer (named at load) the swing hits at once rather than waiting for frames.
    return hasGolfer(mCurPlayer) ? mCurPlayer->golfer->getFrame() : ClubTables::SWING_HIT_FRAME;
}

bool SceneField::isGolferSwingRunning() const {
    // Without a golfer this is false, so nothing waits for an animation that cannot run.
    return hasGolfer(mCurPlayer) && mCurPlayer->golfer->isAniMotion();
}

void SceneField::moveGolferNCaddieToBall(Player* player) {
    linkPlaceActors(player, true);
}
