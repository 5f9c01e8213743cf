/*
 * Runs the frame loop and passes input to the scene's layers, through one instance created on
 * first use. A frame steps the scheduler and the actions, draws the scene between beginFrame and
 * endFrame, then drains the pool. Touch calls meet in dispatchTouches, while the two key handlers
 * follow the same pattern: collect retained layers, call those still attached to the scene,
 * release them all. Touch objects persist between calls in a list searched by id.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {
Director* sInstance = nullptr;
}

Director* Director::getInstance() {
    if (!sInstance) sInstance = new Director();
    return sInstance;
}

Director* Director::peekInstance() {
    return sInstance;
}

void Director::destroyInstance() {
    if (!sInstance) return;
    Director* d = sInstance;
    // Tear down while the instance is still reachable: node and texture destructors call back.
    if (d->mScene) {
        d->mScene->cleanup();
        safeRelease(d->mScene);
    }
    // Drained while the scheduler, the action manager and the caches still exist, because
    // destructors run by this may call on them.
    AutoreleasePool::drain();
    d->mActionManager->removeAllActions();
    d->mScheduler->unscheduleAll();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    // Takes the releases queued by the steps since the first drain.
    AutoreleasePool::drain();
    // From here peekInstance gives null, so destructors run by the delete below must not count on
    // finding a Director.
    sInstance = nullptr;
    delete d;
}

Director::Director() {
    mNullRenderer = new NullRenderer();
    mRenderer = mNullRenderer;
    mScheduler = new Scheduler();
    mActionManager = new ActionManager();
    mTouchBatch.reserve(16);
    mInputLayers.reserve(16);
}

Director::~Director() {
    for (Touch* t : mTouches) delete t;
    delete mActionManager;
    delete mScheduler;
    delete mNullRenderer;
}

void Director::runWithScene(Scene* scene) {
    // The new scene is retained before the old one is released, so passing the running scene again
    // does not free it. Null leaves no scene, and frames then show only the clear colour.
    safeAssign(mScene, scene);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) mInterval = seconds;
}

void Director::mainLoop() {
    mainLoop(static_cast<float>(mInterval));
}

void Director::mainLoop(float dt) {
    if (mEnded) return;
    mDeltaTime = dt > 0.f ? dt : 0.f;
    // Total time and the frame count advance during a pause as well; only the two updates below
    // are skipped.
    mTotalTime += mDeltaTime;
    if (!mPaused) {
        mScheduler->update(mDeltaTime);
        mActionManager->update(mDeltaTime);
    }
    mRenderer->beginFrame();
    mRenderer->clear(mClearColor);
    if (mScene) {
        Scene* scene = mScene;
        // A visit may end up in runWithScene, which releases the running scene. This extra
        // reference keeps it alive until its visit returns.
        scene->retain();
        scene->visit();
        scene->release();
    }
    // After the report the leftovers are popped, so one unbalanced visit does not shift the
    // drawing of the next frame.
    ENG_ASSERT(mRenderer->getMatrixDepth() == 0, "a visit left a matrix on the renderer's stack");
    while (mRenderer->getMatrixDepth() > 0) mRenderer->popMatrix();
    mRenderer->endFrame();
    // Last, so that objects autoreleased during the updates or the visit stay alive until the
    // frame is drawn.
    AutoreleasePool::drain();
    ++mFrames;
}

void Director::pause() {
    mPaused = true;
}

void Director::resume() {
    mPaused = false;
}

void Director::end() {
    mEnded = true;
}

bool Director::saveScreenshot(const std::string& path) {
    return mRenderer && mRenderer->saveScreenshot(path);
}

void Director::setRenderer(Renderer* renderer) {
    // mRenderer is never null after this, which lets mainLoop use it unchecked.
    mRenderer = renderer ? renderer : mNullRenderer;
}

void Director::setOpenGLView() {
    mHasView = true;
}

void Director::setFrameSize(float width, float height) {
    mFrameSize = Size(width, height);
    mHasView = true;
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    // With a frame height of 480, a view y of 100 becomes 380.
    return {viewPoint.x, mFrameSize.height - viewPoint.y};
}

void Director::setGLDefaultValues() {
    mRenderer->restoreDefaults();
}

// ---- input -------------------------------------------------------------------------------------

Touch* Director::findTouch(int id, bool create) {
    for (Touch* t : mTouches) {
        if (t->getID() == id) return t;
    }
    // A move, end or cancel for a finger that never began gets null, and the caller skips it.
    if (!create) return nullptr;
    Touch* t = new Touch();
    mTouches.push_back(t);
    return t;
}

void Director::releaseTouch(int id) {
    for (size_t i = 0; i < mTouches.size(); ++i) {
        if (mTouches[i]->getID() == id) {
            delete mTouches[i];
            mTouches.erase(mTouches.begin() + static_cast<long>(i));
            return;
        }
    }
}

// Fills mInputLayers with the scene's direct children that want this kind of input. Each is
// retained here, so the caller must release every one.
void Director::collectInputLayers(bool keys) {
    mInputLayers.clear();
    if (!mScene) return;
    for (Node* child : mScene->getChildren()) {
        Layer* layer = dynamic_cast<Layer*>(child);
        if (!layer) continue;
        if (keys ? layer->isKeypadEnabled() : layer->isTouchEnabled()) {
            layer->retain();
            mInputLayers.push_back(layer);
        }
    }
}

// Updates the stored touches first, then hands the whole batch to each layer in turn. The observer
// is called before unknown ids are dropped, so it also sees input that reaches no layer.
void Director::dispatchTouches(Phase phase, int count, const int ids[], const float xs[], const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys) return;
    if (mInputObserver) mInputObserver(static_cast<int>(phase), count, ids, xs, ys);
    mTouchBatch.clear();
    for (int i = 0; i < count; ++i) {
        Touch* t = findTouch(ids[i], phase == Phase::BEGAN);
        if (!t) continue;
        // The search limits the reset to the first time an id appears in this call. With ids {5,
        // 5} the second entry finds its touch already in the batch and only updates it, keeping
        // what the first one stored.
        if (phase == Phase::BEGAN &&
            std::find(mTouchBatch.begin(), mTouchBatch.end(), t) == mTouchBatch.end()) {
            // A repeated began for a live id restarts it.
            *t = Touch();
        }
        t->setTouchInfo(ids[i], xs[i], ys[i]);
        mTouchBatch.push_back(t);
    }
    if (mTouchBatch.empty()) return;
    collectInputLayers(false);
    // Layers may change the tree while handling; each is retained for the pass.
    std::vector<Layer*> layers;
    // The list moves to a local, so input sent from inside a handler collects into another vector
    // and cannot disturb this loop.
    layers.swap(mInputLayers);
    for (Layer* layer : layers) {
        // A handler may have removed a later layer from the scene; that layer is skipped but still
        // released below.
        if (layer->getParent() == mScene) {
            switch (phase) {
                case Phase::BEGAN:
                    layer->touchesBegan(mTouchBatch);
                    break;
                case Phase::MOVED:
                    layer->touchesMoved(mTouchBatch);
                    break;
                case Phase::ENDED:
                    layer->touchesEnded(mTouchBatch);
                    break;
                case Phase::CANCELLED:
                    layer->touchesCancelled(mTouchBatch);
                    break;
            }
        }
        layer->release();
    }
    layers.clear();
    // Hands the emptied buffer back, so its capacity serves the next event without a new
    // allocation.
    mInputLayers.swap(layers);
    if (phase == Phase::ENDED || phase == Phase::CANCELLED) {
        // Deletes the touches once all layers have seen them, so a layer must not keep a Touch
        // pointer after its ended or cancelled handler.
        for (int i = 0; i < count; ++i) releaseTouch(ids[i]);
    }
    // Also drops pointers to the touches just deleted.
    mTouchBatch.clear();
}

void Director::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::BEGAN, count, ids, xs, ys);
}

void Director::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::MOVED, count, ids, xs, ys);
}

void Director::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::ENDED, count, ids, xs, ys);
}

void Director::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    dispatchTouches(Phase::CANCELLED, count, ids, xs, ys);
}

void Director::handleTouch(int phase, int id, float x, float y) {
    const Phase p = phase == 0   ? Phase::BEGAN
                    : phase == 1 ? Phase::MOVED
                    : phase == 2 ? Phase::ENDED
                                 : Phase::CANCELLED;
    // The single values are passed as arrays of length one, valid only during the call.
    dispatchTouches(p, 1, &id, &x, &y);
}

// Works like a touch pass without a batch: the layers are retained and moved to a local, and the
// parent check skips any that an earlier handler removed.
void Director::handleKeyBack() {
    if (mInputObserver) mInputObserver(INPUT_BACK, 0, nullptr, nullptr, nullptr);
    collectInputLayers(true);
    std::vector<Layer*> layers;
    layers.swap(mInputLayers);
    for (Layer* layer : layers) {
        if (layer->getParent() == mScene) layer->keyBackClicked();
        layer->release();
    }
    layers.clear();
    mInputLayers.swap(layers);
}

void Director::handleKeyMenu() {
    if (mInputObserver) mInputObserver(INPUT_MENU, 0, nullptr, nullptr, nullptr);
    collectInputLayers(true);
    std::vector<Layer*> layers;
    layers.swap(mInputLayers);
    for (Layer* layer : layers) {
        if (layer->getParent() == mScene) layer->keyMenuClicked();
        layer->release();
    }
    layers.clear();
    mInputLayers.swap(layers);
}

}  // namespace eng
