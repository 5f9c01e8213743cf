/*
 * Keeps a tree of reference-counted nodes, works out their transforms and draws them in z order.
 * Geometry setters only mark the matrix dirty; getNodeToParentTransform rebuilds it on the next
 * read, and the world conversions multiply those matrices up the parent chain. visit pushes the
 * node's world matrix, visits negative-z children, draws itself, visits the rest and pops. Updates
 * and actions are handed to the Director's scheduler and action manager, with mUpdateScheduled and
 * mActionCount as guards.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Stable copies of child lists for visits in progress. One buffer serves the whole recursion:
// each visit appends its children and truncates back, so nothing is allocated once it has grown.
std::vector<Node*>& visitStack() {
    static std::vector<Node*> stack;
    return stack;
}
}  // namespace

Node* Node::create() {
    Node* node = new Node();
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

bool Node::init() {
    return true;
}

Node::~Node() {
    // The result may be null, so a node can be destroyed with no director. Otherwise both managers
    // must drop this node now, or they would keep a pointer to freed memory.
    Director* director = Director::peekInstance();
    if (director) {
        if (mUpdateScheduled) director->getScheduler()->unscheduleUpdate(this);
        if (mActionCount > 0) director->getActionManager()->forgetTarget(this);
    }
    // A child retained elsewhere outlives this node, so its parent pointer is cleared before the
    // reference is dropped.
    for (Node* child : mChildren) {
        child->mParent = nullptr;
        child->release();
    }
    mChildren.clear();
}

// ---- tree --------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The shorter overloads fill in the z and tag the child already stores, then forward to the
    // three-argument form, which refuses null.
    addChild(child, child ? child->mLocalZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->mTag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    ENG_ASSERT(child != nullptr, "addChild: null child");
    if (!child) return;
    ENG_ASSERT(child->mParent == nullptr, "addChild: child already has a parent");
    if (child->mParent) return;
    // Walks up to the root, because adding an ancestor or the node itself would close a loop that
    // visits and parent walks never leave.
    for (const Node* p = this; p; p = p->mParent) {
        ENG_ASSERT(p != child, "addChild: a node cannot be added below itself");
        if (p == child) return;
    }
    // The reference is taken only after every refusal, so a refused child is left unchanged.
    child->retain();
    child->mTag = tag;
    child->mParent = this;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // With siblings at z -1, 0, 0, 2, a new child at 0 goes to index 3, just before the 2. The
    // search needs a sorted list, so the z of a parented child must not be written directly.
    child->mLocalZOrder = localZOrder;
    // After every sibling of lower or equal z: equal z keeps arrival order.
    auto it = std::upper_bound(mChildren.begin(), mChildren.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->mLocalZOrder; });
    mChildren.insert(it, child);
}

void Node::detachChild(size_t index, bool cleanup) {
    // The child leaves the list before its cleanup runs, so a removal requested from inside
    // cleanup finds nothing and cannot release it twice. release comes last because it may destroy
    // the child.
    Node* child = mChildren[index];
    mChildren.erase(mChildren.begin() + static_cast<long>(index));
    if (cleanup) child->cleanup();
    child->mParent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) return;
    detachChild(static_cast<size_t>(it - mChildren.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Detach first so destructors that walk the tree see a consistent list.
    std::vector<Node*> children;
    children.swap(mChildren);
    for (Node* child : children) {
        if (cleanup) child->cleanup();
        child->mParent = nullptr;
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be gone when the call returns.
    // Touch no member after it.
    if (mParent) mParent->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    ENG_ASSERT(it != mChildren.end(), "reorderChild: not a child of this node");
    if (it == mChildren.end()) return;
    // Only the pointer moves, so the parent's reference carries over without retain or release.
    // Reordering A at its own z among equals A, B, C gives B, C, A.
    mChildren.erase(it);
    insertChild(child, localZOrder);
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : mChildren) {
        if (child->mTag == tag) return child;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (mParent) {
        mParent->reorderChild(this, z);
    } else {
        mLocalZOrder = z;
    }
}

// ---- geometry ----------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    mPosition = position;
    mTransformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    mAnchorPoint = anchor;
    mTransformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setContentSize(const Size& size) {
    mContentSize = size;
    // The anchor offset is a fraction of the size, so resizing changes the matrix too. The
    // children's matrices are relative to this node and stay valid.
    mTransformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    mIgnoreAnchor = ignore;
    mTransformDirty = true;
}

void Node::setScale(float scale) {
    mScaleX = mScaleY = scale;
    mTransformDirty = true;
}

void Node::setScale(float scaleX, float scaleY) {
    // Uses the virtual single-axis setters, so their overrides see the change; the uniform
    // setScale writes both fields directly.
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    mScaleX = scaleX;
    mTransformDirty = true;
}

void Node::setScaleY(float scaleY) {
    mScaleY = scaleY;
    mTransformDirty = true;
}

void Node::setRotation(float degrees) {
    mRotation = degrees;
    mTransformDirty = true;
}

const Mat& Node::getNodeToParentTransform() const {
    if (mTransformDirty) {
        // Size 100 x 40 with anchor (0.5, 0.5) gives ap (50, 20). At position (200, 100) and scale
        // 2 the shift is (-100, -40), so the lower-left corner lands at (100, 60) and the anchor
        // at (200, 100).
        Vec2 ap = getAnchorPointInPoints();
        // parent = T(position [+ anchor]) * R * S * T(-anchor)
        Vec2 origin = mIgnoreAnchor ? mPosition + ap : mPosition;
        Mat rs = Mat::scaling(mScaleX, mScaleY);
        if (mRotation != 0.f) {
            // Moving or scaling a turned node reuses the rotation matrix. Zero degrees never gets
            // here, so the initial mRotationCached of 0 cannot pass for a matrix already built.
            if (mRotation != mRotationCached) {
                mRotationMat = Mat::rotationCW(mRotation);
                mRotationCached = mRotation;
            }
            rs = mRotationMat * rs;
        }
        Vec2 shift = rs.applyVector(-ap);
        mTransform = rs;
        mTransform.tx = origin.x + shift.x;
        mTransform.ty = origin.y + shift.y;
        mTransformDirty = false;
    }
    return mTransform;
}

Mat Node::getNodeToWorldTransform() const {
    Mat m = getNodeToParentTransform();
    // Ancestors multiply on the left, nearest first. The result is not cached, because a change to
    // an ancestor does not mark its descendants dirty.
    for (const Node* p = mParent; p; p = p->mParent) m = p->getNodeToParentTransform() * m;
    return m;
}

Mat Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().getInverse();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0.f, 0.f, mContentSize.width, mContentSize.height));
}

// ---- appearance --------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    mVisible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    mOpacity = opacity;
    updateColor();
}

void Node::setColor(const Color3B& color) {
    mColor = color;
    updateColor();
}

// ---- update and actions ------------------------------------------------------------------------

void Node::scheduleUpdate() {
    if (mUpdateScheduled) return;
    // The flag is not written here or in unscheduleUpdate; Scheduler is a friend class and can
    // reach it.
    Director::getInstance()->getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (!mUpdateScheduled) return;
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float dt) {
    (void)dt;
}

Action* Node::runAction(Action* action) {
    ENG_ASSERT(action != nullptr, "runAction: null action");
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && mActionCount > 0) Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (mActionCount > 0) Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    if (mActionCount > 0) Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    if (mActionCount <= 0) return nullptr;
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

int Node::getNumberOfRunningActions() const {
    return mActionCount;
}

void Node::pause() {
    mPaused = true;
}

void Node::resume() {
    mPaused = false;
}

void Node::pauseRecursive() {
    pause();
    for (Node* child : mChildren) child->pauseRecursive();
}

void Node::resumeRecursive() {
    resume();
    for (Node* child : mChildren) child->resumeRecursive();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleUpdate();
    // Walks the live list, so an override of cleanup must not add or remove children of this node.
    for (Node* child : mChildren) child->cleanup();
}

// ---- drawing -----------------------------------------------------------------------------------

void Node::visit() {
    if (!mVisible) return;
    Renderer* renderer = Director::getInstance()->getRenderer();
    // Unseen frames still walk the tree (subclasses' visits carry per-frame work) but need no
    // world matrices and no draws.
    const bool drawn = !renderer->isDrawingSkipped();
    // A child's visit may remove this node from its parent. This reference keeps the members valid
    // until the release that ends the method.
    retain();
    Mat world;
    if (drawn) {
        world = renderer->getCurrentMatrix() * getNodeToParentTransform();
        renderer->pushMatrix(world);
    }

    std::vector<Node*>& stack = visitStack();
    const size_t begin = stack.size();
    size_t split = begin;
    // Because children are sorted by z, split ends just past the last negative one. If begin is 5
    // and the z values are -2, -1, 0, 3, split is 7 and end is 9: entries 5 and 6 come before
    // draw, 7 and 8 after.
    for (Node* child : mChildren) {
        child->retain();
        stack.push_back(child);
        if (child->mLocalZOrder < 0) split = stack.size();
    }
    const size_t end = stack.size();

    size_t i = begin;
    for (; i < split; ++i) {
        Node* child = stack[i];
        // A child removed or moved earlier in this visit no longer names this node as parent and
        // is skipped; the retain above keeps the pointer valid for the test.
        if (child->mParent == this) child->visit();
    }
    if (drawn) draw(renderer, world);
    for (; i < end; ++i) {
        Node* child = stack[i];
        if (child->mParent == this) child->visit();
    }
    // Children may be freed here; read the buffer again each time, as releases can run visits.
    for (size_t k = begin; k < end; ++k) visitStack()[k]->release();
    // Nested visits truncate back the same way, so the outer visit's indices still match its own
    // children. Element addresses may change as the buffer grows, hence indices and not pointers.
    visitStack().resize(begin);

    if (drawn) renderer->popMatrix();
    release();
}

void Node::draw(Renderer* renderer, const Mat& transform) {
    (void)renderer;
    (void)transform;
}

}  // namespace eng
