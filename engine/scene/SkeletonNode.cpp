/*
 * Advances one skeletal animation over time and turns each pose into tinted, textured quads for
 * the renderer. The factories funnel into initWithData, which must succeed before other calls
 * because they dereference mData without a check. From then on, whatever changes the animation or
 * its time calls refreshPose, which rebuilds the quads in skeleton space. Drawing reads those
 * cached quads and applies scale, flips and tint on the way to the vertices. The skeleton data is
 * shared and only read here, so several nodes can play it independently.
 */
#include "engine/scene/SkeletonNode.h"

#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {
// Completions reported for one update at most: a huge frame time must not flood the listener.
constexpr int kMaxCompletionsPerUpdate = 100;
// getAnimationName returns a reference, so the "no animation" result needs an object that outlives
// the call.
const std::string kNoAnimation;
}  // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale) {
    std::shared_ptr<SkeletonData> data = SkeletonData::createFromFiles(skeletonFile, atlasFile, nullptr);
    return data ? createWithData(std::move(data), scale) : nullptr;  // a failure was logged
}

SkeletonNode* SkeletonNode::createWithAtlas(const std::string& skeletonFile,
                                            std::shared_ptr<const SkeletonAtlas> atlas, float scale) {
    std::string error;
    std::vector<uint8_t> bytes;
    if (!atlas || !FileUtils::getInstance()->getDataFromFile(skeletonFile, bytes) || bytes.empty()) {
        ENG_LOG("SkeletonNode: %s: missing or empty (or no atlas)", skeletonFile.c_str());
        return nullptr;
    }
    std::shared_ptr<SkeletonData> data =
        SkeletonData::parse(bytes.data(), bytes.size(), skeletonFile, std::move(atlas), &error);
    if (!data) {
        ENG_LOG("SkeletonNode: %s", error.c_str());
        return nullptr;
    }
    return createWithData(std::move(data), scale);
}

SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const SkeletonData> data, float scale) {
    auto* node = new SkeletonNode();
    if (!node->initWithData(std::move(data), scale)) {
        // Releasing a half-built node runs the destructor, whose null test covers a failure before
        // the texture was assigned.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

SkeletonNode::~SkeletonNode() {
    if (mTexture) mTexture->release();
}

bool SkeletonNode::initWithData(std::shared_ptr<const SkeletonData> data, float scale) {
    if (!data || !Node::init()) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // isfinite then rules out infinity.
    if (!(scale > 0) || !std::isfinite(scale)) {
        ENG_LOG("SkeletonNode: scale must be > 0");
        return false;
    }
    const std::string& image = data->getAtlas()->getImagePath();
    Texture2D* texture = TextureCache::getInstance()->addImage(image);
    if (!texture) {
        ENG_LOG("SkeletonNode: page image %s missing or undecodable", image.c_str());
        return false;
    }
    std::string error;
    if (!data->getAtlas()->fitsPage(static_cast<float>(texture->getPixelsWide()),
                                    static_cast<float>(texture->getPixelsHigh()), &error)) {
        ENG_LOG("SkeletonNode: %s", error.c_str());
        return false;
    }
    // Members are assigned only after every check has passed, and mData must be set before
    // refreshPose reads it.
    safeAssign(mTexture, texture);
    mData = std::move(data);
    mScale = scale;
    // With a bounds x of -50, width 200 and scale 2, the content is 400 wide and the anchor x is
    // 0.25. That is 100 units in, exactly where skeletonToNode puts skeleton x 0.
    setContentSize(Size(mData->getBoundsWidth() * scale, mData->getBoundsHeight() * scale));
    // "+ 0.f" keeps an origin on the box edge at 0 rather than -0.
    setAnchorPoint(Vec2(-mData->getBoundsX() / mData->getBoundsWidth() + 0.f,
                        -mData->getBoundsY() / mData->getBoundsHeight() + 0.f));
    refreshPose();
    scheduleUpdate();
    return true;
}

// Both refusals come before any state changes, which is what lets the current animation go on.
// Naming the animation already playing restarts it from 0.
bool SkeletonNode::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex != 0) {
        ENG_LOG("SkeletonNode: track %d does not exist (only track 0)", trackIndex);
        return false;
    }
    const int index = mData->findAnimation(name);
    if (index < 0) {
        ENG_LOG("SkeletonNode: no animation \"%s\"", name.c_str());
        return false;
    }
    mAnimation = index;
    mLoop = loop;
    mTime = 0;
    mComplete = false;
    // The zero also signals the loop in update: a listener that restarts the same animation is
    // noticed only through this count.
    mCompletions = 0;
    refreshPose();
    return true;
}

void SkeletonNode::clearAnimation() {
    mAnimation = -1;
    mTime = 0;
    mComplete = false;
    mCompletions = 0;
    refreshPose();
}

const std::string& SkeletonNode::getAnimationName() const {
    return mAnimation < 0 ? kNoAnimation : mData->getAnimations()[static_cast<size_t>(mAnimation)].name;
}

// No refreshPose is needed: flips are applied in skeletonToNode at draw time, and the cached quads
// stay unflipped.
void SkeletonNode::setFlipX(bool flip) {
    mFlipX = flip;
}

void SkeletonNode::setFlipY(bool flip) {
    mFlipY = flip;
}

void SkeletonNode::update(float dt) {
    // The negated test drops a NaN step as well as a negative one, so mTime never runs backwards
    // or turns into NaN here.
    if (mAnimation < 0 || mComplete || !(dt >= 0)) return;
    const SkeletonData::Animation& anim = mData->getAnimations()[static_cast<size_t>(mAnimation)];
    const int started = mAnimation;
    int completions = 0;
    mTime += dt;
    // A zero-length animation has nothing to divide by, so it completes once per update; when
    // looping, it does so again on every later update.
    if (anim.duration <= 0) {
        completions = 1;
        mTime = 0;
        if (!mLoop) mComplete = true;
    } else if (mTime >= anim.duration) {
        if (mLoop) {
            // For a duration of 2 and a time of 5, laps is 2 and the time wraps to 1. The cap
            // limits only the reported completions; the time still wraps over all laps.
            const double laps = std::floor(static_cast<double>(mTime) / anim.duration);
            completions = laps > kMaxCompletionsPerUpdate ? kMaxCompletionsPerUpdate : static_cast<int>(laps);
            mTime =
                static_cast<float>(std::fmod(static_cast<double>(mTime), static_cast<double>(anim.duration)));
        } else {
            completions = 1;
            mTime = anim.duration;
            mComplete = true;
        }
    }
    // The pose is rebuilt before the listener runs, so the listener sees the new time and quads,
    // and a change it makes is not overwritten afterwards.
    refreshPose();
    if (completions == 0 || !mListener) {
        mCompletions += completions;
        return;
    }
    // The listener may release the last reference (removal) or start another animation.
    retain();
    const std::string name = anim.name;
    for (int i = 0; i < completions; ++i) {
        ++mCompletions;
        CompletionListener listener = mListener;  // a copy: the listener may replace itself
        listener(this, 0, name, mCompletions);
        // Stop when the listener started another animation or removed (cleaned up) the node.
        if (mAnimation != started || mCompletions == 0 || !isScheduledUpdate()) break;
    }
    release();
}

void SkeletonNode::refreshPose() {
    // An mAnimation of -1 is an invalid index to applyAnimation, which then yields the setup pose.
    mData->applyAnimation(mAnimation, mTime, mPose);
    mData->computeQuads(mPose, mWorld, mQuads);
}

Vec2 SkeletonNode::skeletonToNode(float x, float y) const {
    float nx = (x - mData->getBoundsX()) * mScale;
    float ny = (y - mData->getBoundsY()) * mScale;
    // Mirroring happens after scaling, within the content box: in a box 400 wide, x 100 becomes
    // 300.
    if (mFlipX) nx = mContentSize.width - nx;
    if (mFlipY) ny = mContentSize.height - ny;
    return Vec2(nx, ny);
}

void SkeletonNode::draw(Renderer* renderer, const Mat& transform) {
    if (!renderer || mQuads.empty()) return;
    const float tw = static_cast<float>(mTexture->getPixelsWide());
    const float th = static_cast<float>(mTexture->getPixelsHigh());
    if (tw <= 0 || th <= 0) return;
    const std::vector<SkeletonAtlas::Region>& regions = mData->getAtlas()->getRegions();
    const float nodeAlpha = static_cast<float>(mOpacity) / 255.f;
    mVertices.resize(mQuads.size());
    for (size_t i = 0; i < mQuads.size(); ++i) {
        const SkeletonData::Quad& q = mQuads[i];
        const SkeletonAtlas::Region& r = regions[static_cast<size_t>(q.region)];
        const float a = q.color.a * nodeAlpha;
        // Premultiplied, as the page texture is.
        auto channel = [a](float slot, uint8_t node) {
            // A slot value of 0.5 with a node value of 255 and a combined alpha of 0.5 gives
            // 63.75, rounded to 64.
            return static_cast<uint8_t>(std::lround(slot * (static_cast<float>(node) / 255.f) * a * 255.f));
        };
        const Color4B c(channel(q.color.r, mColor.r), channel(q.color.g, mColor.g),
                        channel(q.color.b, mColor.b), static_cast<uint8_t>(std::lround(a * 255.f)));
        const float u0 = r.x / tw, u1 = (r.x + r.width) / tw;
        const float v0 = r.y / th, v1 = (r.y + r.height) / th;  // v0 is the region's top row
        Quad& out = mVertices[i];
        // Node y grows upwards while v grows down the page, so the bottom corners take v1 and the
        // top ones v0.
        out.bl = {skeletonToNode(q.x[0], q.y[0]), c, u0, v1};
        out.br = {skeletonToNode(q.x[1], q.y[1]), c, u1, v1};
        out.tr = {skeletonToNode(q.x[2], q.y[2]), c, u1, v0};
        out.tl = {skeletonToNode(q.x[3], q.y[3]), c, u0, v0};
    }
    QuadCommand cmd;
    cmd.texture = mTexture;
    cmd.blend = mBlend;
    cmd.transform = transform;
    // The command points into mVertices, a member, so the storage outlives this call and is reused
    // by the next draw.
    cmd.quads = mVertices.data();
    cmd.quadCount = static_cast<int>(mVertices.size());
    renderer->drawQuads(cmd);
}

}  // namespace eng
