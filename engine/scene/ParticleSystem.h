#pragma once
// A quad particle emitter, simulated on the frame clock (headless too): emission at a rate up to
// a particle budget, a life per particle, gravity or radius motion, size, spin and colour ramps.
// Made from a preset built in code, from a particle property list (the usual keys: maxParticles,
// duration, emissionRate, particleLifespan, speed, angle, gravityx/y, radial and tangential
// acceleration, start/finish colour and size with variances, blend, textureFileName or base64
// textureImageData), or empty and configured by setters.
//
// Units: points, seconds, degrees (angles counter-clockwise from +x for directions; spins
// clockwise like node rotation); colours 0..1. A duration of DURATION_INFINITY emits until
// stopSystem. With auto-remove the system leaves its parent once it has stopped and its last
// particle died (inside its own update).
//
// Positions: FREE (default) particles stay where they were emitted in the parent's space when the
// emitter moves (trails); GROUPED particles move with the emitter.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class PlistValue;
class Texture2D;

class ParticleSystem : public Node {
  public:
    static constexpr float DURATION_INFINITY = -1.f;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.f;
    // Budget cap for files and setters.
    static constexpr int MAX_PARTICLES = 10000;

    enum class Mode { GRAVITY, RADIUS };
    enum class PositionType { FREE, GROUPED };
    // The presets built in code; any other value makes nothing.
    enum Preset : int {
        EXPLOSION = 0,
        FIRE,
        FIREWORKS,
        FLOWER,
        GALAXY,
        METEOR,
        RAIN,
        SMOKE,
        SUN,
        PRESET_COUNT
    };

    // From a particle property list (through FileUtils; the texture is looked up next to the
    // file). Null (logged) when the file is missing or bad.
    static ParticleSystem* create(const std::string& plistFile);
    // Empty system with a budget; emits nothing until given a rate and a life.
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    // Preset 0..8 (see Preset); null for other values. No texture: set one.
    static ParticleSystem* createWithPreset(int preset);

    ~ParticleSystem() override;

    bool initWithTotalParticles(int numberOfParticles);
    // Reads a parsed particle dictionary. `textureDir` prefixes textureFileName. False (and
    // *error) on bad values; the system is unchanged then.
    bool initWithDictionary(const PlistValue& dict, const std::string& textureDir, std::string* error);

    // --- control --------------------------------------------------------------------------
    // Emitting (stopped systems may still have live particles).
    bool isActive() const { return mActive; }
    // Stops emission; live particles finish their lives.
    void stopSystem();
    // Kills every particle and restarts emission from time 0.
    void resetSystem();
    bool isFull() const { return mParticleCount >= mTotalParticles; }
    int getParticleCount() const { return mParticleCount; }
    // Seconds since the last reset.
    float getElapsed() const { return mElapsed; }
    void setAutoRemoveOnFinish(bool value) { mAutoRemoveOnFinish = value; }
    bool isAutoRemoveOnFinish() const { return mAutoRemoveOnFinish; }

    // Seeds the generator shared by every particle system (tests make runs repeatable).
    static void setRandomSeed(uint32_t seed);

    // --- parameters -----------------------------------------------------------------------
    void setDuration(float seconds) { mCfg.mDuration = seconds; }
    float getDuration() const { return mCfg.mDuration; }
    void setEmissionRate(float perSecond) { mCfg.mEmissionRate = perSecond < 0 ? 0 : perSecond; }
    float getEmissionRate() const { return mCfg.mEmissionRate; }
    // Clamped to [0, MAX_PARTICLES]; surplus live particles are dropped.
    void setTotalParticles(int count);
    int getTotalParticles() const { return mTotalParticles; }
    void setLife(float seconds) { mCfg.mLife = seconds; }
    float getLife() const { return mCfg.mLife; }
    void setLifeVar(float seconds) { mCfg.mLifeVar = seconds; }
    float getLifeVar() const { return mCfg.mLifeVar; }
    void setAngle(float degrees) { mCfg.mAngle = degrees; }
    float getAngle() const { return mCfg.mAngle; }
    void setAngleVar(float degrees) { mCfg.mAngleVar = degrees; }
    float getAngleVar() const { return mCfg.mAngleVar; }
    void setSourcePosition(const Vec2& p) { mCfg.mSourcePosition = p; }
    const Vec2& getSourcePosition() const { return mCfg.mSourcePosition; }
    void setPosVar(const Vec2& v) { mCfg.mPosVar = v; }
    const Vec2& getPosVar() const { return mCfg.mPosVar; }

    void setStartSize(float size) { mCfg.mStartSize = size; }
    float getStartSize() const { return mCfg.mStartSize; }
    void setStartSizeVar(float size) { mCfg.mStartSizeVar = size; }
    float getStartSizeVar() const { return mCfg.mStartSizeVar; }
    // START_SIZE_EQUAL_TO_END_SIZE keeps the start size.
    void setEndSize(float size) { mCfg.mEndSize = size; }
    float getEndSize() const { return mCfg.mEndSize; }
    void setEndSizeVar(float size) { mCfg.mEndSizeVar = size; }
    float getEndSizeVar() const { return mCfg.mEndSizeVar; }
    void setStartSpin(float degrees) { mCfg.mStartSpin = degrees; }
    float getStartSpin() const { return mCfg.mStartSpin; }
    void setStartSpinVar(float degrees) { mCfg.mStartSpinVar = degrees; }
    void setEndSpin(float degrees) { mCfg.mEndSpin = degrees; }
    float getEndSpin() const { return mCfg.mEndSpin; }
    void setEndSpinVar(float degrees) { mCfg.mEndSpinVar = degrees; }
    void setStartColor(const Color4F& c) { mCfg.mStartColor = c; }
    const Color4F& getStartColor() const { return mCfg.mStartColor; }
    void setStartColorVar(const Color4F& c) { mCfg.mStartColorVar = c; }
    void setEndColor(const Color4F& c) { mCfg.mEndColor = c; }
    const Color4F& getEndColor() const { return mCfg.mEndColor; }
    void setEndColorVar(const Color4F& c) { mCfg.mEndColorVar = c; }

    void setEmitterMode(Mode mode) { mCfg.mMode = mode; }
    Mode getEmitterMode() const { return mCfg.mMode; }
    // Gravity mode.
    void setGravity(const Vec2& g) { mCfg.mGravity = g; }
    const Vec2& getGravity() const { return mCfg.mGravity; }
    void setSpeed(float speed) { mCfg.mSpeed = speed; }
    float getSpeed() const { return mCfg.mSpeed; }
    void setSpeedVar(float speed) { mCfg.mSpeedVar = speed; }
    float getSpeedVar() const { return mCfg.mSpeedVar; }
    void setRadialAccel(float a) { mCfg.mRadialAccel = a; }
    float getRadialAccel() const { return mCfg.mRadialAccel; }
    void setRadialAccelVar(float a) { mCfg.mRadialAccelVar = a; }
    void setTangentialAccel(float a) { mCfg.mTangentialAccel = a; }
    float getTangentialAccel() const { return mCfg.mTangentialAccel; }
    void setTangentialAccelVar(float a) { mCfg.mTangentialAccelVar = a; }
    void setRotationIsDir(bool value) { mCfg.mRotationIsDir = value; }
    // Radius mode.
    void setStartRadius(float r) { mCfg.mStartRadius = r; }
    void setStartRadiusVar(float r) { mCfg.mStartRadiusVar = r; }
    void setEndRadius(float r) { mCfg.mEndRadius = r; }
    void setEndRadiusVar(float r) { mCfg.mEndRadiusVar = r; }
    void setRotatePerSecond(float degrees) { mCfg.mRotatePerSecond = degrees; }
    void setRotatePerSecondVar(float degrees) { mCfg.mRotatePerSecondVar = degrees; }

    void setPositionType(PositionType type) { mCfg.mPositionType = type; }
    PositionType getPositionType() const { return mCfg.mPositionType; }

    // --- look -----------------------------------------------------------------------------
    // Retained; the whole texture. Null clears (particles draw untextured).
    void setTexture(Texture2D* texture);
    // Rect in texture pixels, top-left origin (a sprite frame's rect).
    void setTextureWithRect(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return mTexture; }
    const Rect& getTextureRect() const { return mTextureRect; }
    void setBlendFunc(const BlendFunc& blend) { mCfg.mBlend = blend; }
    const BlendFunc& getBlendFunc() const { return mCfg.mBlend; }
    // (SRC_ALPHA, ONE) when true; the premultiplied default when false.
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return mCfg.mBlend == BlendFunc::ADDITIVE; }

    void update(float dt) override;
    void draw(Renderer* renderer, const Mat& transform) override;

  protected:
    ParticleSystem() = default;

  private:
    struct Particle {
        Vec2 pos;     // from `origin`
        Vec2 origin;  // FREE: emitter position in the parent's space at emission; GROUPED: 0
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };
    void addParticle();
    void initParticle(Particle& p);
    void applyPreset(int preset);

    std::vector<Particle> mParticles;
    int mParticleCount = 0;
    int mTotalParticles = 0;
    bool mActive = true;
    bool mAutoRemoveOnFinish = false;
    float mElapsed = 0;
    double mEmitCounter = 0;

    // Every emission parameter, so a file can be read into a copy and applied at once.
    struct Config {
        float mDuration = DURATION_INFINITY;
        float mEmissionRate = 0;
        float mLife = 0, mLifeVar = 0;
        float mAngle = 90, mAngleVar = 0;
        Vec2 mSourcePosition, mPosVar;
        float mStartSize = 0, mStartSizeVar = 0, mEndSize = START_SIZE_EQUAL_TO_END_SIZE, mEndSizeVar = 0;
        float mStartSpin = 0, mStartSpinVar = 0, mEndSpin = 0, mEndSpinVar = 0;
        Color4F mStartColor{1, 1, 1, 1}, mStartColorVar{0, 0, 0, 0}, mEndColor{1, 1, 1, 0},
            mEndColorVar{0, 0, 0, 0};
        Mode mMode = Mode::GRAVITY;
        Vec2 mGravity;
        float mSpeed = 0, mSpeedVar = 0;
        float mRadialAccel = 0, mRadialAccelVar = 0, mTangentialAccel = 0, mTangentialAccelVar = 0;
        bool mRotationIsDir = false;
        float mStartRadius = 0, mStartRadiusVar = 0, mEndRadius = START_RADIUS_EQUAL_TO_END_RADIUS,
              mEndRadiusVar = 0;
        float mRotatePerSecond = 0, mRotatePerSecondVar = 0;
        PositionType mPositionType = PositionType::FREE;

        BlendFunc mBlend = BlendFunc::ALPHA_PREMULTIPLIED;
    };
    Config mCfg;

    Texture2D* mTexture = nullptr;  // retained
    Rect mTextureRect;
    std::vector<Quad> mQuads;  // draw scratch, sized to the budget
};

}  // namespace eng
