/*
 * Emits, moves and draws short-lived particles from one node. A system is configured from a plist,
 * a preset table or a bare particle budget, and each route goes through initWithTotalParticles,
 * which sizes the buffers and schedules update. Each update emits new particles, checks the
 * duration, then ages and moves the live ones; draw turns them into one batch of quads. Live
 * particles fill the front of mParticles up to mParticleCount, and a dead one is overwritten by
 * the last. The random generator is shared by all systems.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;

std::minstd_rand& generator() {
    // The fixed seed makes a run repeatable until setRandomSeed is called. Adding, dropping or
    // reordering draws in initParticle changes what a given seed produces, for every system.
    static std::minstd_rand g(20261223u);
    return g;
}

// Uniform in [-1, 1].
float randomMinus1To1() {
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    return d(generator());
}

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

std::string folderOf(const std::string& path) {
    // The slash is kept so a file name can be appended directly: "fx/fire.plist" gives "fx/", and
    // "fire.plist" gives an empty string.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else if (ch == '=' || ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t')
            continue;
        else
            return false;
        // Six bits enter per character and a byte leaves once eight are waiting. "TQ==" brings in
        // 19 and 16, so acc is 1232 with 12 bits; shifting by 4 gives byte 77, and the 4 bits left
        // over are dropped. Older bits fall off the unsigned accumulator without harm, since only
        // the low 12 at most are still needed.
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

bool knownBlendFactor(int64_t v) {
    // The range test relies on the factors from SRC_COLOR to ONE_MINUS_DST_COLOR being consecutive
    // numbers.
    return v == blend::ZERO || v == blend::ONE || (v >= blend::SRC_COLOR && v <= blend::ONE_MINUS_DST_COLOR);
}

}  // namespace

void ParticleSystem::setRandomSeed(uint32_t seed) {
    // Affects every system, not one, because they all draw from the same generator.
    generator().seed(seed);
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    PlistValue root;
    std::string error;
    if (!Plist::parseFile(plistFile, root, &error)) {
        ENG_LOG("ParticleSystem: %s", error.c_str());
        return nullptr;
    }
    auto* system = new ParticleSystem();
    // The plist's folder goes along so the texture can be looked up beside it. On failure nothing
    // has been autoreleased yet, so release drops the only reference.
    if (!system->initWithDictionary(root, folderOf(plistFile), &error)) {
        ENG_LOG("ParticleSystem: %s: %s", plistFile.c_str(), error.c_str());
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new ParticleSystem();
    if (!system->initWithTotalParticles(numberOfParticles)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithPreset(int preset) {
    // applyPreset indexes its table without a check, so the range has to be tested here.
    if (preset < 0 || preset >= PRESET_COUNT) return nullptr;
    auto* system = new ParticleSystem();
    system->applyPreset(preset);
    system->autorelease();
    return system;
}

ParticleSystem::~ParticleSystem() {
    // mTexture is an owned reference, taken in setTextureWithRect and given up here or when the
    // texture is replaced.
    if (mTexture) mTexture->release();
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init()) return false;
    // The budget is set before the update is scheduled, so the first update already finds the
    // particle array at full size.
    setTotalParticles(numberOfParticles);
    mActive = true;
    mElapsed = 0;
    mEmitCounter = 0;
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    // Keeps live count <= mTotalParticles == mParticles.size(), which lets addParticle and update
    // index without further checks. Lowering the budget from 300 to 200 with 250 alive drops the
    // 50 at the end of the array at once; a negative count becomes 0.
    count = std::max(0, std::min(count, MAX_PARTICLES));
    mTotalParticles = count;
    mParticles.resize(static_cast<size_t>(count));
    // The draw's quads grow to the budget once here, not a little each frame as particles appear.
    mQuads.reserve(static_cast<size_t>(count));
    mParticleCount = std::min(mParticleCount, count);
}

bool ParticleSystem::initWithDictionary(const PlistValue& dict, const std::string& textureDir,
                                        std::string* error) {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (!dict.isDict()) return fail("top level is not a dictionary");
    // Values are read into a copy so a bad file leaves this system as it was.
    Config next;
    bool bad = false;
    std::string badKey;
    auto num = [&](const char* key, float fallback) {
        const PlistValue* v = dict.find(key);
        if (!v) return fallback;
        // NaN is the fallback, so a value that cannot be read as a number fails the finite test
        // below instead of passing as 0.
        const double d = v->asReal(std::nan(""));
        if (!std::isfinite(d) || std::fabs(d) > 1e7) {
            // Only the first bad key is remembered. Reading carries on with the fallback, and the
            // failure is reported after all numbers have been read, unless another check fails
            // first.
            if (!bad) badKey = key;
            bad = true;
            return fallback;
        }
        return static_cast<float>(d);
    };
    auto color = [&](const char* prefix, Color4F fallback) {
        // Variances are clamped to 0..1 like the colours themselves, and a missing channel takes
        // its own fallback, so a file may give only some of the four.
        const std::string p(prefix);
        return Color4F(
            clamp01(num((p + "Red").c_str(), fallback.r)), clamp01(num((p + "Green").c_str(), fallback.g)),
            clamp01(num((p + "Blue").c_str(), fallback.b)), clamp01(num((p + "Alpha").c_str(), fallback.a)));
    };
    // -1 marks a missing key. A malformed value also yields -1 but sets bad, and the later message
    // naming the key is the more useful one.
    const float maxParticles = num("maxParticles", -1);
    if (maxParticles < 0 && !bad) return fail("maxParticles missing or negative");
    // Capped while still a float, so the conversion to int stays in range. A fraction is cut off:
    // 2.7 gives 2.
    const int totalParticles = static_cast<int>(std::min<float>(maxParticles, MAX_PARTICLES));
    next.mAngle = num("angle", 90);
    next.mAngleVar = num("angleVariance", 0);
    next.mDuration = num("duration", DURATION_INFINITY);
    // Any negative duration means endless, so update needs to compare with a single marker value.
    if (next.mDuration < 0) next.mDuration = DURATION_INFINITY;
    next.mStartColor = color("startColor", Color4F(1, 1, 1, 1));
    next.mStartColorVar = color("startColorVariance", Color4F(0, 0, 0, 0));
    next.mEndColor = color("finishColor", Color4F(1, 1, 1, 0));
    next.mEndColorVar = color("finishColorVariance", Color4F(0, 0, 0, 0));
    next.mStartSize = num("startParticleSize", 0);
    next.mStartSizeVar = num("startParticleSizeVariance", 0);
    // Without a finish size the marker makes initParticle hold each particle at its start size.
    next.mEndSize = num("finishParticleSize", START_SIZE_EQUAL_TO_END_SIZE);
    next.mEndSizeVar = num("finishParticleSizeVariance", 0);
    next.mSourcePosition = Vec2(num("sourcePositionx", 0), num("sourcePositiony", 0));
    next.mPosVar = Vec2(num("sourcePositionVariancex", 0), num("sourcePositionVariancey", 0));
    next.mStartSpin = num("rotationStart", 0);
    next.mStartSpinVar = num("rotationStartVariance", 0);
    next.mEndSpin = num("rotationEnd", 0);
    next.mEndSpinVar = num("rotationEndVariance", 0);
    const float emitterType = num("emitterType", 0);
    // Compared exactly, so 0.5 is refused rather than rounded to a mode.
    if (emitterType != 0 && emitterType != 1)
        return fail("emitterType is neither 0 (gravity) nor 1 (radius)");
    next.mMode = emitterType == 1 ? Mode::RADIUS : Mode::GRAVITY;
    next.mGravity = Vec2(num("gravityx", 0), num("gravityy", 0));
    next.mSpeed = num("speed", 0);
    next.mSpeedVar = num("speedVariance", 0);
    next.mRadialAccel = num("radialAcceleration", 0);
    next.mRadialAccelVar = num("radialAccelVariance", 0);
    next.mTangentialAccel = num("tangentialAcceleration", 0);
    next.mTangentialAccelVar = num("tangentialAccelVariance", 0);
    if (const PlistValue* v = dict.find("rotationIsDir")) next.mRotationIsDir = v->asBool(false);
    // Radius mode runs from maxRadius at birth to minRadius at death, so particles move inward
    // when max is the larger.
    next.mStartRadius = num("maxRadius", 0);
    next.mStartRadiusVar = num("maxRadiusVariance", 0);
    next.mEndRadius = num("minRadius", 0);
    next.mEndRadiusVar = num("minRadiusVariance", 0);
    next.mRotatePerSecond = num("rotatePerSecond", 0);
    next.mRotatePerSecondVar = num("rotatePerSecondVariance", 0);
    next.mLife = num("particleLifespan", 0);
    next.mLifeVar = num("particleLifespanVariance", 0);
    if (next.mLife < 0) return fail("particleLifespan is negative");
    // A missing or negative rate is derived so that one lifetime fills the budget: 200 particles
    // living 4 seconds give 50 per second. A zero lifespan gives rate 0, which avoids the division
    // and emits nothing.
    const float rate = num("emissionRate", -1);
    if (rate >= 0)
        next.mEmissionRate = rate;
    else
        next.mEmissionRate = next.mLife > 0 ? static_cast<float>(totalParticles) / next.mLife : 0;
    // If only one factor is given, the other takes its premultiplied-alpha default. With neither,
    // the blend stays as Config sets it.
    if (dict.find("blendFuncSource") || dict.find("blendFuncDestination")) {
        const float src = num("blendFuncSource", static_cast<float>(blend::ONE));
        const float dst = num("blendFuncDestination", static_cast<float>(blend::ONE_MINUS_SRC_ALPHA));
        if (!knownBlendFactor(static_cast<int64_t>(src)) || !knownBlendFactor(static_cast<int64_t>(dst)))
            return fail("unknown blend factor");
        next.mBlend = BlendFunc{static_cast<uint32_t>(src), static_cast<uint32_t>(dst)};
    }
    // Tested before any texture work, so a file with bad numbers loads no image.
    if (bad) return fail("\"" + badKey + "\" is not a finite number");

    // Texture: the named file next to the plist, else the embedded image bytes.
    Texture2D* texture = nullptr;
    std::string textureName;
    if (const PlistValue* v = dict.find("textureFileName")) textureName = v->asString();
    if (!textureName.empty()) {
        // The folder of the plist is tried first, then the bare name. With an empty folder both
        // would be the same path, so the second try is skipped.
        texture = TextureCache::getInstance()->addImage(textureDir + textureName);
        if (!texture && !textureDir.empty()) texture = TextureCache::getInstance()->addImage(textureName);
    }
    // Embedded bytes are used only when no named file was loaded, so a file on disk wins over the
    // embedded copy.
    if (!texture) {
        if (const PlistValue* v = dict.find("textureImageData")) {
            std::vector<uint8_t> bytes =
                v->getKind() == PlistValue::Kind::DATA ? v->asData() : std::vector<uint8_t>();
            // DATA values are used as they are and STRING values go through base64; other kinds
            // leave bytes empty and count as no image.
            if (v->getKind() == PlistValue::Kind::STRING && !decodeBase64(v->asString(), bytes))
                return fail("textureImageData is not base64");
            // These two bytes open a gzip stream. Stopping here gives a clearer message than the
            // general decoding failure below.
            if (bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B)
                return fail("textureImageData is compressed; embed the image bytes uncompressed");
            if (!bytes.empty()) {
                // Unnamed images are keyed by size and content hash, so the same bytes give the
                // same key in every system that embeds them.
                const std::string key = textureName.empty()
                                            ? "particle-embedded:" + std::to_string(bytes.size()) + ":" +
                                                  std::to_string(std::hash<std::string>()(
                                                      std::string(bytes.begin(), bytes.end())))
                                            : textureDir + textureName;
                texture = TextureCache::getInstance()->addImageFromMemory(key, bytes);
                if (!texture) return fail("textureImageData is not a decodable image");
            }
        }
    }
    // Only a named texture is required. A plist with neither a name nor image data loads with no
    // texture.
    if (!textureName.empty() && !texture) return fail("texture \"" + textureName + "\" not found");

    // From here on the system itself changes, so every check that can reject the file comes
    // earlier.
    if (!initWithTotalParticles(totalParticles)) return fail("cannot initialise the node");
    // Replaces the whole configuration, so settings with no key in the plist, such as the position
    // type, return to their Config defaults.
    mCfg = next;
    setTexture(texture);
    return true;
}

void ParticleSystem::applyPreset(int preset) {
    struct Values {
        int total;
        float duration, angle, angleVar, speed, speedVar, life, lifeVar;
        float gravityX, gravityY, radial, tangential;
        float posVarX, posVarY, startSize, startSizeVar;
        Color4F start, startVar, end;
        bool additive;
    };
    // Our own tuning, chosen to read well at phone sizes.
    static const Values kPresets[PRESET_COUNT] = {
        // explosion: one short radial burst
        {600,
         0.1f,
         90,
         360,
         80,
         40,
         4,
         2,
         0,
         0,
         0,
         0,
         0,
         0,
         14,
         8,
         {0.7f, 0.1f, 0.2f, 1},
         {0.5f, 0.5f, 0.5f, 0},
         {0.5f, 0.5f, 0.5f, 0},
         false},
        // fire: rising flames from a strip
        {250, DURATION_INFINITY,        90,           10,           60,  20, 3, 0.25f, 0, 0, 0, 0, 40, 20, 50,
         10,  {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, true},
        // fireworks: fountain falling back
        {1200,
         DURATION_INFINITY,
         90,
         20,
         180,
         50,
         3.5f,
         1,
         0,
         -90,
         0,
         0,
         0,
         0,
         8,
         2,
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.1f},
         {0.1f, 0.1f, 0.1f, 0.2f},
         false},
        // flower: petals pulled back to the centre
        {250,
         DURATION_INFINITY,
         90,
         360,
         80,
         10,
         4,
         1,
         0,
         0,
         -60,
         15,
         0,
         0,
         30,
         10,
         {0.5f, 0.5f, 0.5f, 1},
         {0.5f, 0.5f, 0.5f, 0.5f},
         {0, 0, 0, 1},
         true},
        // galaxy: spiralling in
        {200, DURATION_INFINITY,        90,           360,          60,  10, 4, 1, 0, 0, -80, 80, 0, 0, 37,
         10,  {0.12f, 0.25f, 0.76f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, true},
        // meteor: streak blown up and left
        {150,
         DURATION_INFINITY,
         90,
         360,
         15,
         5,
         2,
         1,
         -200,
         200,
         0,
         0,
         0,
         0,
         60,
         10,
         {0.2f, 0.4f, 0.7f, 1},
         {0, 0, 0.2f, 0.1f},
         {0, 0, 0, 1},
         true},
        // rain: falling from a wide line
        {1000,
         DURATION_INFINITY,
         -90,
         5,
         130,
         30,
         4.5f,
         0,
         10,
         -10,
         0,
         0,
         240,
         0,
         4,
         2,
         {0.7f, 0.8f, 1, 1},
         {0, 0, 0, 0},
         {0.7f, 0.8f, 1, 0.5f},
         false},
        // smoke: slow grey column
        {200,
         DURATION_INFINITY,
         90,
         5,
         25,
         10,
         4,
         1,
         0,
         0,
         0,
         0,
         20,
         0,
         60,
         10,
         {0.8f, 0.8f, 0.8f, 1},
         {0.02f, 0.02f, 0.02f, 0},
         {0, 0, 0, 1},
         false},
        // sun: glowing ball of short-lived sparks
        {350, DURATION_INFINITY,        90,           360,          20,  5, 1, 0.5f, 0, 0, 0, 0, 0, 0, 30,
         10,  {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, true},
    };
    // The caller must have checked the index. The table names no texture, spin or position type,
    // so on a new system those keep their defaults and a texture has to be set separately.
    const Values& v = kPresets[preset];
    initWithTotalParticles(v.total);
    mCfg.mDuration = v.duration;
    mCfg.mMode = Mode::GRAVITY;
    mCfg.mAngle = v.angle;
    mCfg.mAngleVar = v.angleVar;
    mCfg.mSpeed = v.speed;
    mCfg.mSpeedVar = v.speedVar;
    mCfg.mLife = v.life;
    mCfg.mLifeVar = v.lifeVar;
    mCfg.mGravity = Vec2(v.gravityX, v.gravityY);
    mCfg.mRadialAccel = v.radial;
    mCfg.mTangentialAccel = v.tangential;
    mCfg.mPosVar = Vec2(v.posVarX, v.posVarY);
    mCfg.mStartSize = v.startSize;
    mCfg.mStartSizeVar = v.startSizeVar;
    mCfg.mEndSize = START_SIZE_EQUAL_TO_END_SIZE;
    mCfg.mStartColor = v.start;
    mCfg.mStartColorVar = v.startVar;
    mCfg.mEndColor = v.end;
    mCfg.mEndColorVar = Color4F(0, 0, 0, 0);
    // A timed preset releases its whole budget within its duration: explosion gives 600 / 0.1 =
    // 6000 per second. Otherwise the total is spread over one mean lifetime, and fire's 250 / 3 is
    // about 83 per second, so births roughly balance deaths near the budget.
    mCfg.mEmissionRate =
        v.duration > 0 ? static_cast<float>(v.total) / v.duration : static_cast<float>(v.total) / v.life;
    mCfg.mBlend = v.additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (texture) {
        // The rect is in pixels, matching the division by the pixel size in draw.
        setTextureWithRect(texture, Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                         static_cast<float>(texture->getPixelsHigh())));
    } else {
        safeRelease(mTexture);
        mTextureRect = Rect::ZERO;
    }
}

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    safeAssign(mTexture, texture);
    // An empty rect goes with no texture, and draw then uses the full 0..1 range for its
    // coordinates.
    mTextureRect = texture ? rect : Rect::ZERO;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    mCfg.mBlend = additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED;
}

void ParticleSystem::stopSystem() {
    // Ends emission only. Live particles go on ageing in update, and auto-removal waits until the
    // last one is gone.
    mActive = false;
    mElapsed = mCfg.mDuration;
    mEmitCounter = 0;
}

void ParticleSystem::resetSystem() {
    mActive = true;
    mElapsed = 0;
    mEmitCounter = 0;
    // Live particles vanish at once, since slots past the count are never read before initParticle
    // refills them. The update is not scheduled again here, so a system that has been through
    // cleanup also needs scheduleUpdate.
    mParticleCount = 0;
}

void ParticleSystem::initParticle(Particle& p) {
    // Variance may push the lifetime below zero, so it is floored at 0. A particle born with no
    // more life than the current dt dies in the same update and is never drawn.
    p.timeToLive = std::max(0.f, mCfg.mLife + mCfg.mLifeVar * randomMinus1To1());
    p.pos = Vec2(mCfg.mSourcePosition.x + mCfg.mPosVar.x * randomMinus1To1(),
                 mCfg.mSourcePosition.y + mCfg.mPosVar.y * randomMinus1To1());
    // A FREE particle records where the emitter stood at its birth, so later moves of the emitter
    // leave it behind. Other types use a zero origin and follow the node through its transform.
    // pos stays relative to origin in both cases, which is what radial and tangential pulls act
    // around.
    p.origin = mCfg.mPositionType == PositionType::FREE ? mPosition : Vec2::ZERO;
    if (mCfg.mPositionType == PositionType::FREE) {
        // The emitter's own anchor offset and rotation/scale are ignored for free particles: they
        // start at the emitter's position in the parent's space.
        p.pos = Vec2(p.pos.x * mScaleX, p.pos.y * mScaleY);
    }
    auto channel = [](float start, float var) { return clamp01(start + var * randomMinus1To1()); };
    Color4F start(channel(mCfg.mStartColor.r, mCfg.mStartColorVar.r),
                  channel(mCfg.mStartColor.g, mCfg.mStartColorVar.g),
                  channel(mCfg.mStartColor.b, mCfg.mStartColorVar.b),
                  channel(mCfg.mStartColor.a, mCfg.mStartColorVar.a));
    Color4F end(
        channel(mCfg.mEndColor.r, mCfg.mEndColorVar.r), channel(mCfg.mEndColor.g, mCfg.mEndColorVar.g),
        channel(mCfg.mEndColor.b, mCfg.mEndColorVar.b), channel(mCfg.mEndColor.a, mCfg.mEndColorVar.a));
    p.color = start;
    // Every rate of change below is a difference divided by this. A zero lifetime would divide by
    // zero, so 1 takes its place.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.f;
    // Change per second that reaches the end colour exactly at death: alpha from 1 to 0 over 4
    // seconds gives -0.25.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);
    const float startSize = std::max(0.f, mCfg.mStartSize + mCfg.mStartSizeVar * randomMinus1To1());
    p.size = startSize;
    // The marker is tested before the variance is used, so equal sizes stay equal whatever
    // mEndSizeVar says.
    if (mCfg.mEndSize == START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.f, mCfg.mEndSize + mCfg.mEndSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - startSize) / life;
    }
    const float startSpin = mCfg.mStartSpin + mCfg.mStartSpinVar * randomMinus1To1();
    const float endSpin = mCfg.mEndSpin + mCfg.mEndSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;
    // Radians from here on, counter-clockwise from +x, so an angle of 90 sends particles up.
    const float angle = (mCfg.mAngle + mCfg.mAngleVar * randomMinus1To1()) * kPi / 180.f;
    if (mCfg.mMode == Mode::GRAVITY) {
        const float speed = mCfg.mSpeed + mCfg.mSpeedVar * randomMinus1To1();
        p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = mCfg.mRadialAccel + mCfg.mRadialAccelVar * randomMinus1To1();
        p.tangentialAccel = mCfg.mTangentialAccel + mCfg.mTangentialAccelVar * randomMinus1To1();
        // Rotation is clockwise while the direction angle is counter-clockwise, hence the minus.
        // An upward launch gives -90, which draw turns back into a quarter turn counter-clockwise,
        // so the quad's right edge faces the travel. It is set at birth only; later bends in the
        // path do not change it.
        if (mCfg.mRotationIsDir) p.rotation = -p.dir.getAngle() * 180.f / kPi;
    } else {
        const float startRadius = mCfg.mStartRadius + mCfg.mStartRadiusVar * randomMinus1To1();
        // With the marker the end radius copies this particle's own randomised start, so the
        // change per second is exactly 0.
        const float endRadius = mCfg.mEndRadius == START_RADIUS_EQUAL_TO_END_RADIUS
                                    ? startRadius
                                    : mCfg.mEndRadius + mCfg.mEndRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, because update adds it directly to p.angle.
        p.degreesPerSecond =
            (mCfg.mRotatePerSecond + mCfg.mRotatePerSecondVar * randomMinus1To1()) * kPi / 180.f;
    }
}

void ParticleSystem::addParticle() {
    if (mParticleCount >= mTotalParticles) return;
    // The slot just past the live range is overwritten completely enough for the current mode;
    // fields of the other mode may keep old values and are not read.
    initParticle(mParticles[static_cast<size_t>(mParticleCount)]);
    ++mParticleCount;
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    if (mActive && mCfg.mEmissionRate > 0) {
        // The counter carries the unused part of a frame. At 100 per second the interval is 0.01:
        // a step of 0.016 emits one and keeps 0.006, and the next brings it to 0.022, emits two
        // and keeps 0.002.
        const double interval = 1.0 / mCfg.mEmissionRate;
        if (mParticleCount < mTotalParticles) mEmitCounter += dt;
        while (mParticleCount < mTotalParticles && mEmitCounter >= interval) {
            addParticle();
            mEmitCounter -= interval;
        }
        // A full budget does not bank emissions for later.
        if (mParticleCount >= mTotalParticles) mEmitCounter = 0;
    }
    // The duration is checked after emission, so a burst shorter than one frame still appears.
    // With the explosion preset, a first step of 0.2 is longer than its 0.1 second duration, yet
    // the budget of 600 is filled before the system stops.
    if (mActive) {
        mElapsed += dt;
        if (mCfg.mDuration != DURATION_INFINITY && mElapsed >= mCfg.mDuration) stopSystem();
    }

    // The index moves on only for survivors. When a particle dies, the one moved into its place
    // still has to be aged in this step, so the same index is handled again: with three alive and
    // the first dying, the third moves to slot 0 and is processed next.
    for (int i = 0; i < mParticleCount;) {
        Particle& p = mParticles[static_cast<size_t>(i)];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Keep the array packed: the last live particle takes this place.
            if (i != mParticleCount - 1) p = mParticles[static_cast<size_t>(mParticleCount - 1)];
            --mParticleCount;
            continue;
        }
        if (mCfg.mMode == Mode::GRAVITY) {
            Vec2 radial = p.pos.getNormalized();
            // A quarter turn counter-clockwise from the outward direction: (1, 0) becomes (0, 1).
            // It has to be taken before radial is scaled, while that is still a unit direction.
            const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
            radial *= p.radialAccel;
            // Velocity changes first and the position uses the new value. With dir.y 180, gravity
            // -90 and dt 0.1, dir.y becomes 171 and the particle rises 17.1.
            p.dir += (radial + tangential + mCfg.mGravity) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is computed afresh from angle and radius, replacing the start point
            // chosen in initParticle.
            p.pos = Vec2(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // Rounding over many steps could take a shrinking size just below zero, which would turn
        // the quad inside out.
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    if (!mActive && mParticleCount == 0 && mAutoRemoveOnFinish && mParent) {
        // Leaves the parent from inside its own update; the scheduler tolerates that.
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer* renderer, const Mat& transform) {
    if (!renderer || mParticleCount == 0) return;
    // FREE particles live in the parent's space: undo this node's own transform.
    const Mat toWorld = mCfg.mPositionType == PositionType::FREE
                            ? transform * getNodeToParentTransform().getInverse()
                            : transform;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (mTexture && mTexture->getPixelsWide() > 0 && mTexture->getPixelsHigh() > 0) {
        // Pixels become fractions of the texture: a rect from x 32 to 64 in a texture 128 wide
        // gives u from 0.25 to 0.5. A texture with no size keeps the full range and avoids
        // dividing by zero.
        const float tw = static_cast<float>(mTexture->getPixelsWide());
        const float th = static_cast<float>(mTexture->getPixelsHigh());
        u0 = mTextureRect.getMinX() / tw;
        u1 = mTextureRect.getMaxX() / tw;
        v0 = mTextureRect.getMinY() / th;
        v1 = mTextureRect.getMaxY() / th;
    }
    // A source factor of ONE adds colour without weighting it by alpha, so the weighting has to be
    // done here. Full red at alpha 0.5 is then stored as 128 with alpha 128, and as 255 with alpha
    // 128 under other factors.
    const bool premultiply = mCfg.mBlend.src == blend::ONE;
    const float nodeAlpha = static_cast<float>(mOpacity) / 255.f;
    // Never exceeds the capacity reserved in setTotalParticles, so drawing allocates nothing here.
    mQuads.resize(static_cast<size_t>(mParticleCount));
    for (int i = 0; i < mParticleCount; ++i) {
        const Particle& p = mParticles[static_cast<size_t>(i)];
        const Vec2 centre = p.origin + p.pos;
        const float half = p.size * 0.5f;
        // The sign flip lets the usual counter-clockwise rotation in corner serve clockwise
        // degrees.
        const float rad = -p.rotation * kPi / 180.f;  // clockwise degrees
        const float cs = std::cos(rad), sn = std::sin(rad);
        auto corner = [&](float x, float y) {
            return Vec2(centre.x + x * cs - y * sn, centre.y + x * sn + y * cs);
        };
        // Colours are summed step by step and can drift slightly outside 0..1, so each channel is
        // clamped before the narrowing to a byte. Node opacity scales alpha, and through k also
        // the premultiplied colour.
        const float a = clamp01(p.color.a) * nodeAlpha;
        const float k = premultiply ? a : 1.f;
        const Color4B c(static_cast<uint8_t>(std::lround(clamp01(p.color.r) * k * 255.f)),
                        static_cast<uint8_t>(std::lround(clamp01(p.color.g) * k * 255.f)),
                        static_cast<uint8_t>(std::lround(clamp01(p.color.b) * k * 255.f)),
                        static_cast<uint8_t>(std::lround(a * 255.f)));
        Quad& q = mQuads[static_cast<size_t>(i)];
        // Image rows count down from the top while y points up, so the bottom corners take v1, the
        // larger value.
        q.bl = {corner(-half, -half), c, u0, v1};
        q.br = {corner(half, -half), c, u1, v1};
        q.tl = {corner(-half, half), c, u0, v0};
        q.tr = {corner(half, half), c, u1, v0};
    }
    QuadCommand cmd;
    cmd.texture = mTexture;
    cmd.blend = mCfg.mBlend;
    cmd.transform = toWorld;
    // The command points into mQuads, which the next draw of this system overwrites.
    cmd.quads = mQuads.data();
    cmd.quadCount = mParticleCount;
    renderer->drawQuads(cmd);
}

}  // namespace eng
