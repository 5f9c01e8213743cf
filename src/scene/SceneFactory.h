#pragma once

class SceneBase;

namespace eng {
class Scene;
}

// Which scene object stands behind each scene id, and the sprite-factory services the scene
// manager calls around a switch. Until the title, world map and round scenes exist, their ids
// get PlaceholderScene objects.
class SceneFactory {
  public:
    // A new scene object for id 0..4 (owned by the caller); null for other ids.
    static SceneBase* create(int id);

    // The common sprite sheet "comm" (when the assets hold it).
    static void loadCommonSheet();
    // Shared popups and the loading sprite on top of the root scene's children.
    static void reorderSharedNodes(eng::Scene* root);
    // The sprite factory's animated-sprite and reuse lists only point at nodes: emptied when a
    // scene's nodes are removed.
    static void forgetSceneSprites();
    // Textures no longer used by any node are released after a scene was detached.
    static void releaseUnusedTextures();
    // After a lost GL context: rebuild what the sprite factory keeps (gray program, memory textures).
    static void reloadSpriteDatas();
};
