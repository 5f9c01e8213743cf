#pragma once

#include <vector>

namespace eng {
class Scene;
class Touch;
}  // namespace eng

// What a root layer (BaseLayer) drives every frame. Implemented by SceneBase.
// Touch sets are borrowed for the call; locations are in view pixels with y down.
class Scene {
  public:
    virtual ~Scene() = default;
    // Builds the scene's root layer into `scene` (the engine root scene, borrowed).
    virtual void init(eng::Scene* scene) = 0;
    virtual bool isLoadDone() = 0;
    // All game logic of a frame; called from inside the root layer's visit.
    virtual void actionScene() = 0;
    virtual void drawScene() = 0;
    virtual void keyBackClicked() = 0;
    virtual void keyMenuClicked() = 0;
    virtual void ccTouchesBegan(const std::vector<eng::Touch*>& touches) = 0;
    virtual void ccTouchesMoved(const std::vector<eng::Touch*>& touches) = 0;
    virtual void ccTouchesEnded(const std::vector<eng::Touch*>& touches) = 0;
};
