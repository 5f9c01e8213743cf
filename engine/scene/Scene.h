#pragma once
// The root of a drawn tree. Like a layer it ignores the anchor for its position; its scale is the
// screen scale, so its children's world space is pixels. Upward walks stop at a Scene.
#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
  public:
    static Scene* create();
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace eng
