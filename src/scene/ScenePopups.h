#pragma once
// What the scene layer asks of the shared popups, which live above it (src/front). The
// application installs the popup layer's entries once (GameApp); without them every call does
// nothing, as when no popup has been made. Frame thread only.

namespace eng {
class Node;
}
class GameData;
class PopupOwner;
struct TOUCH_DATA;

struct ScenePopups {
    // Builds the shared popups under `parent` (the title does it for the run).
    void (*create)(eng::Node* parent) = nullptr;
    // One step of the open popups `owner` opened.
    void (*doAction)(PopupOwner* owner) = nullptr;
    // True when an open popup took the touch.
    bool (*onTouch)(TOUCH_DATA& touch) = nullptr;
    // The generic popup of `kind`, with its text (may be null).
    void (*open)(int kind, PopupOwner* owner, const char* text) = nullptr;
    // The get-item popup, and the profile it shows.
    void (*openGetItem)(PopupOwner* owner) = nullptr;
    void (*setGetItemData)(GameData* data) = nullptr;
    // Every popup refreshes its video-ad button.
    void (*refreshVideoADs)() = nullptr;

    // Borrowed; null uninstalls. The entries are copied.
    static void install(const ScenePopups* popups);
    static const ScenePopups& get();
};
