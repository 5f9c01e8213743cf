#pragma once
// The scene-graph node. Units: points in the parent's space, origin lower-left, y up; rotation in
// degrees clockwise; the root scene's scale turns points into pixels, so world space is pixels.
//
// Ownership: a parent retains its children. `create` returns an autoreleased node (null on
// failure). Pointers held elsewhere borrow.
//
// Order: children are kept in draw order, local z first, then arrival. `reorderChild` gives a new
// arrival, so the child goes after its equal-z siblings. Children with z < 0 draw before the node
// itself, the others after it.
//
// Frame safety: `visit` retains the node for its whole visit and walks a stable copy of the
// children, skipping any child that left this node meanwhile; children added during the visit are
// drawn from the next frame. The scheduler and action manager tolerate changes from inside their
// passes, and a destroyed node leaves no entry in either.
//
// Drawing: override `draw(renderer, transform)`; `transform` maps the node's own space (0..content
// size) to world pixels. Override `visit()` to wrap the children (call Node::visit inside).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Action;
class Renderer;

class Node : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- tree -----------------------------------------------------------------------------
    // Retains the child. A child that already has a parent is refused (assert).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // cleanup: stop the child's (and its subtree's) actions and scheduled updates.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    // New z and a new arrival order among siblings.
    virtual void reorderChild(Node* child, int localZOrder);

    Node* getParent() const { return mParent; }
    // Draw order: z, then arrival.
    const std::vector<Node*>& getChildren() const { return mChildren; }
    size_t getChildrenCount() const { return mChildren.size(); }
    // First child in draw order with that tag; null when none (INVALID_TAG finds nothing).
    Node* getChildByTag(int tag) const;

    int getLocalZOrder() const { return mLocalZOrder; }
    // Reorders within the parent when there is one.
    void setLocalZOrder(int z);
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }
    void* getUserData() const { return mUserData; }
    void setUserData(void* data) { mUserData = data; }

    // --- geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return mPosition; }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    void setPositionX(float x) { setPosition(Vec2(x, mPosition.y)); }
    void setPositionY(float y) { setPosition(Vec2(mPosition.x, y)); }

    // Normalised (0..1 across the content size).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return mAnchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return mContentSize; }
    // When set (layers, scenes) the position is the lower-left corner, but scale and rotation
    // still turn around the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchor; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the y scale may differ).
    float getScale() const { return mScaleX; }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    // Degrees clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return mRotation; }

    // Parent space from node space.
    const Mat& getNodeToParentTransform() const;
    // World pixels from node space, through every ancestor (the root scene included).
    Mat getNodeToWorldTransform() const;
    Mat getWorldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Same, with points measured from the anchor.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // Content rect (0, 0, w, h) through the node's transform: parent space, scale and rotation
    // applied.
    Rect getBoundingBox() const;

    // --- appearance -----------------------------------------------------------------------
    // An invisible node draws neither itself nor its children.
    virtual void setVisible(bool visible);
    bool isVisible() const { return mVisible; }
    // No cascade to children. Drawing kinds use them; plain nodes only store them.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return mOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return mColor; }

    // --- per-frame update -----------------------------------------------------------------
    // Calls update(dt) every frame from the scheduler (harmless when already scheduled).
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isScheduledUpdate() const { return mUpdateScheduled; }
    // dt in seconds.
    virtual void update(float dt);

    // --- actions --------------------------------------------------------------------------
    // Starts the action on this node (the manager retains it). Returns the action; null when
    // `action` is null.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    // Stops the first running action with that tag.
    void stopActionByTag(int tag);
    void stopAllActions();
    // First running action with that tag; null when none (finished actions are gone).
    Action* getActionByTag(int tag) const;
    int getNumberOfRunningActions() const;

    // Pauses this node's scheduled update and actions (not the children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return mPaused; }
    // Pause/resume this node and its whole subtree.
    void pauseRecursive();
    void resumeRecursive();
    // Stops actions and unschedules the update of this node and its subtree.
    virtual void cleanup();

    // --- drawing --------------------------------------------------------------------------
    // Draws the subtree through the Director's renderer: children z < 0, then draw(), then the
    // rest. Uses the renderer's matrix stack (its top is this node's world transform meanwhile).
    virtual void visit();
    // Draws the node itself. Default: nothing. It changes no state: frames nobody sees skip it.
    virtual void draw(Renderer* renderer, const Mat& transform);

  protected:
    Node();
    // Removes child at index; the caller made sure it belongs here.
    void detachChild(size_t index, bool cleanup);
    void insertChild(Node* child, int localZOrder);
    void setTransformDirty() { mTransformDirty = true; }
    // Called after colour or opacity change; drawing kinds refresh vertex colours.
    virtual void updateColor() {}

    Node* mParent = nullptr;
    std::vector<Node*> mChildren;
    int mLocalZOrder = 0;
    int mTag = INVALID_TAG;
    void* mUserData = nullptr;

    Vec2 mPosition;
    Vec2 mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1.f;
    float mScaleY = 1.f;
    float mRotation = 0.f;
    bool mIgnoreAnchor = false;

    bool mVisible = true;
    uint8_t mOpacity = 255;
    Color3B mColor;

    bool mUpdateScheduled = false;
    bool mPaused = false;

  private:
    friend class ActionManager;
    friend class Scheduler;
    mutable Mat mTransform;
    mutable bool mTransformDirty = true;
    mutable Mat mRotationMat;  // cached for mRotationCached degrees
    mutable float mRotationCached = 0.f;
    int mActionCount = 0;  // maintained by the action manager
};

}  // namespace eng
