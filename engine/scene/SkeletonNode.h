#pragma once
// Plays a skeleton (SkeletonFormat.md) as sprite quads from its atlas page. One track (0).
// The content size is the skeleton's bounds box (× scale); the default anchor is where the
// skeleton's origin lies in it, so by default the position is the skeleton origin. Flips mirror
// within the box. Colour and opacity tint every slot. Updates itself every frame (paused with the
// node).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SkeletonData.h"

namespace eng {

class Texture2D;

class SkeletonNode : public Node {
  public:
    // Called at every completion: each wrap of a looping animation, and once when a non-looping
    // one reaches its end. `loopCount` counts the completions since setAnimation. The listener
    // may change the animation or remove the node.
    using CompletionListener =
        std::function<void(SkeletonNode* node, int trackIndex, const std::string& animation, int loopCount)>;

    // Reads both files (logged and null when missing or bad, or when the page image is missing).
    // `scale` multiplies every length of the skeleton.
    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale = 1.f);
    // Skeleton file against an atlas already loaded (shared by several skeletons).
    static SkeletonNode* createWithAtlas(const std::string& skeletonFile,
                                         std::shared_ptr<const SkeletonAtlas> atlas, float scale = 1.f);
    // From already loaded data (shared, not copied). Null when data is null or its page image
    // cannot be loaded.
    static SkeletonNode* createWithData(std::shared_ptr<const SkeletonData> data, float scale = 1.f);

    ~SkeletonNode() override;

    // Starts `name` at time 0 on track 0 (the only track; others are refused). False (logged)
    // when the track or name is unknown; the current animation then goes on.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    // Back to the setup pose with no animation.
    void clearAnimation();
    // "" when none.
    const std::string& getAnimationName() const;
    bool isLooping() const { return mLoop; }
    // Seconds into the current animation (wrapped when looping, held at the end when not).
    float getAnimationTime() const { return mTime; }
    // A non-looping animation has reached its end (it keeps its last pose).
    bool isAnimationComplete() const { return mComplete; }
    int getCompletionCount() const { return mCompletions; }
    void setCompletionListener(CompletionListener listener) { mListener = std::move(listener); }

    virtual void setFlipX(bool flip);
    virtual void setFlipY(bool flip);
    bool isFlipX() const { return mFlipX; }
    bool isFlipY() const { return mFlipY; }

    void setBlendFunc(const BlendFunc& blend) { mBlend = blend; }
    const BlendFunc& getBlendFunc() const { return mBlend; }

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return mData; }
    Texture2D* getTexture() const { return mTexture; }
    // The pictures of the current pose in skeleton space (for tests and hit tests).
    const std::vector<SkeletonData::Quad>& getCurrentQuads() const { return mQuads; }
    // Node-space point of a skeleton-space point under the current scale and flips.
    Vec2 skeletonToNode(float x, float y) const;

    void update(float dt) override;
    void draw(Renderer* renderer, const Mat& transform) override;

  protected:
    SkeletonNode() = default;
    bool initWithData(std::shared_ptr<const SkeletonData> data, float scale);

  private:
    void refreshPose();

    std::shared_ptr<const SkeletonData> mData;
    Texture2D* mTexture = nullptr;  // retained
    float mScale = 1.f;
    int mAnimation = -1;
    bool mLoop = false;
    float mTime = 0;
    bool mComplete = false;
    int mCompletions = 0;
    CompletionListener mListener;
    bool mFlipX = false;
    bool mFlipY = false;
    BlendFunc mBlend = BlendFunc::ALPHA_PREMULTIPLIED;

    SkeletonData::Pose mPose;
    std::vector<SkeletonData::Affine> mWorld;
    std::vector<SkeletonData::Quad> mQuads;
    std::vector<Quad> mVertices;
};

}  // namespace eng
