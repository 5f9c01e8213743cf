#pragma once

#include <vector>

#include "engine/scene/LayerColor.h"

class Scene;
class SpriteCallback;

namespace eng {
class Scene;
class Touch;
}  // namespace eng

// A scene's root layer: a colour layer that drives its Scene every frame. The game logic of a
// frame runs inside visit (Scene::actionScene), then the children are drawn inside the scene's
// scissor rectangle and the sprite callback may carry out a scene switch, which can remove this
// very layer: the layer keeps itself alive until its visit returns.
class BaseLayer : public eng::LayerColor {
  public:
    // A layer of CAMERA_W x CAMERA_H points filled with 0xAARRGGBB; touches and keys enabled.
    // Autoreleased; null on failure.
    static BaseLayer* layerWithScene(int argb);

    // Remembers `owner` (borrowed), schedules the per-frame update and adds the layer to `scene`
    // at z-order 0.
    void setScheduleUpdate(eng::Scene* scene, Scene* owner);
    void setSpriteCallback(SpriteCallback* callback) { mSpriteCallback = callback; }
    void setSystemPause(bool paused) { mIsSystemPause = paused; }
    bool isSystemPause() const { return mIsSystemPause; }
    Scene* getScene() const { return mScene; }
    // Forgets the scene (it is being destroyed or detached).
    void clearScene() { mScene = nullptr; }

    void update(float dt) override;
    void action(float dt);
    void visit() override;
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void touchesBegan(const std::vector<eng::Touch*>& touches) override;
    void touchesMoved(const std::vector<eng::Touch*>& touches) override;
    void touchesEnded(const std::vector<eng::Touch*>& touches) override;

  protected:
    BaseLayer() = default;
    ~BaseLayer() override;

  private:
    Scene* mScene = nullptr;                    // borrowed
    SpriteCallback* mSpriteCallback = nullptr;  // borrowed
    bool mIsSystemPause = false;
};
