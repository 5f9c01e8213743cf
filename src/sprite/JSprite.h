#pragma once

#include <string>
#include <vector>

#include "sprite/GraySprite.h"
#include "sprite/RsrcData.h"

class ActCallbackHandler;
class JSpriteSetCallback;

// The program's frame sprite: owns a list of frames and plays them in its own per-frame update,
// can draw clipped to a sub-rectangle (gauges), can scale smoothly to a target and reports frame
// changes and animation ends to listeners. Times are seconds. Frame thread only.
class JSprite : public GraySprite {
  public:
    enum AniState : int { ANI_PLAIN = 0, ANI_STOPPED = 7, ANI_RUNNING = 11, ANI_PAUSED = 19 };

    // Autoreleased; null when the frame, file or texture cannot be used.
    static JSprite* spriteWithSpriteFrameName(const char* name);
    static JSprite* spriteWithSpriteFrame(eng::SpriteFrame* frame);
    static JSprite* spriteWithFile(const char* file);
    static JSprite* spriteWithFile(const char* file, const eng::Rect& rect);
    static JSprite* spriteWithTexture(eng::Texture2D* texture);
    static JSprite* spriteWithTexture(eng::Texture2D* texture, const eng::Rect& rect);
    // Shows frame 0, then setFrames. Null when the list is empty or holds a null frame.
    static JSprite* spriteWithSpriteFrames(const std::vector<eng::SpriteFrame*>& frames, bool animated,
                                           float delay);

    ~JSprite() override;
    bool init() override;
    void update(float dt) override;
    void setVisible(bool visible) override;
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int localZOrder) override;
    void addChild(eng::Node* child, int localZOrder, int tag) override;
    void visit() override;
    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;

    // Retains the frames. `animated` puts the sprite in state 7; a delay above 0 starts a loop.
    void setFrames(const std::vector<eng::SpriteFrame*>& frames, bool animated, float delay);
    bool isTiledSprite() const { return mFrames != nullptr; }
    bool isAnimateSprite() const { return mFrames != nullptr && mAniState != ANI_PLAIN; }
    bool isAnimateRunning() const { return mAniState == ANI_RUNNING || mAniState == ANI_PAUSED; }
    int getAniState() const { return mAniState; }
    int getFrameCount() const;
    int getCurrentFrameIndex() const { return mFrameIndex; }
    // Tiled only; clamps to [0, count - 1].
    void setFrameIndex(int index);
    void setNextFrame();
    void setNextFrame(int n);

    // last < 0 means the last frame; rest < 0 means stay on the frame reached.
    void startAnimate(int first, int last, float delay, bool loop, bool hide, int rest);
    void startAnimate(int first, float delay, bool loop, bool hide, int rest);
    void startAnimate(float delay, bool loop, bool hide, int rest);
    void startAnimateRandom(float delay, bool loop, bool hide, int rest);
    void startAnimateDur(float duration, float delay, bool hide, int rest);
    // False when no run was going.
    bool stopAnimate(bool silent);
    void pauseAnimate();
    void resumeAnimate();
    void copyAnimate(JSprite* other);
    float getAniDelay() const { return mAniDelay; }
    float getAniElapsed() const { return mAniElapsed; }

    void setActScale(float seconds, float scale);
    bool isActScaling() const { return mActScaleSpeed != 0.f; }

    void setClip(bool on) { mClip = on; }
    // In the sprite's own unscaled units, origin at its bottom left.
    void setClip(float x, float y, float w, float h, bool on);
    // Positive fractions keep the left/bottom part, negative ones the right/top part.
    void setClip(float fractionW, float fractionH, bool on);
    bool isClip() const { return mClip; }
    const eng::Rect& getClipRect() const { return mClipRect; }

    void setActCallbackHandler(ActCallbackHandler* handler) { mActCallbackHandler = handler; }
    void setJSpriteSetCallbackr(JSpriteSetCallback* listener) { mSetCallback = listener; }
    void setRsrcData(const RSRC_DATA* descriptor) { mRsrcData = descriptor; }
    const RSRC_DATA* getRsrcData() const { return mRsrcData; }

    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    void setWidth(float w);
    void setHeight(float h);
    float getLeft() const;
    float getRight() const;
    float getBottom() const;
    float getTop() const;

  protected:
    JSprite() = default;

  private:
    void showFrame(int index);
    void clearFrames();
    void refreshSchedule();

    const RSRC_DATA* mRsrcData = nullptr;
    bool mClip = false;
    eng::Rect mClipRect;
    std::vector<eng::SpriteFrame*>* mFrames = nullptr;  // owned list of retained frames
    int mFrameIndex = 0;
    int mAniState = ANI_PLAIN;
    float mAniDuration = 0.f;
    float mAniDelay = 0.f;
    float mAniElapsed = 0.f;
    bool mAniLoop = false;
    bool mAniHide = true;
    int mAniLastFrame = 0;
    int mAniRestFrame = -1;
    float mActScale = 1.f;
    float mActScaleSpeed = 0.f;
    float mActScaleLeft = 0.f;                          // seconds until the target
    ActCallbackHandler* mActCallbackHandler = nullptr;  // borrowed
    JSpriteSetCallback* mSetCallback = nullptr;         // borrowed
};
