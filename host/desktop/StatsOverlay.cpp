/*
 * Shows the frame figures as a strip attached to the running scene. The strip and its label are
 * built at the first update while shown, then moved along whenever the running scene changes.
 * Hiding only detaches them, so they can be shown again without being rebuilt.
 */
#include "host/desktop/StatsOverlay.h"

#include <climits>
#include <iostream>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "host/desktop/FrameStats.h"

namespace {
constexpr float kDesignWidth = 800.f;
constexpr float kDesignHeight = 480.f;
constexpr float kStripHeight = 16.f;
}  // namespace

StatsOverlay::~StatsOverlay() {
    detach();
    if (mLine != nullptr) mLine->release();
    if (mStrip != nullptr) mStrip->release();
}

bool StatsOverlay::build() {
    if (mStrip != nullptr) return true;
    // A missing font is tried and reported once, not on every frame.
    if (mBuildFailed) return false;
    mLine = eng::Label::createWithBMFont("fonts/font0.fnt", " ");
    if (mLine == nullptr) {
        std::cerr << "golf: no bitmap font for the on-screen figures (fonts/font0.fnt)\n";
        mBuildFailed = true;
        return false;
    }
    mStrip = eng::LayerColor::create(eng::Color4B(0, 0, 0, 170), kDesignWidth, kStripHeight);
    // These references, released in the destructor, keep both nodes alive while no scene holds
    // them.
    mStrip->retain();
    mLine->retain();
    mLine->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    mLine->setPosition(eng::Vec2(6.f, kStripHeight / 2.f));
    mLine->setScale(0.3f);
    mStrip->addChild(mLine);
    mStrip->setPosition(eng::Vec2(0.f, kDesignHeight - kStripHeight));
    return true;
}

void StatsOverlay::detach() {
    if (mStrip != nullptr && mStrip->getParent() != nullptr) mStrip->removeFromParent();
}

void StatsOverlay::update(const FrameStats& stats, long long frame) {
    if (!mShown) {
        detach();
        return;
    }
    if (!build()) return;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    // A scene change leaves the strip on the old scene; it has to leave that parent before it gets
    // a new one.
    if (mStrip->getParent() != scene) {
        detach();
        scene->addChild(mStrip, INT_MAX);
    }
    if (frame % kRefreshFrames == 0) mLine->setString(stats.recentLine());
}
