#include "field/BallFlyTail.h"

#include <algorithm>

#include "scene/SceneData.h"

BallFlyTail::BallFlyTail() {
    Node::init();
    mVertices.reserve(MAX_POSITIONS * 6);
}

BallFlyTail* BallFlyTail::create() {
    auto* t = new BallFlyTail();
    t->autorelease();
    return t;
}

void BallFlyTail::initPositions(float x, float y) {
    mCount = 1;
    mHead = 0;
    mShrink = 0.f;
    mPositions[0] = eng::Vec2(x, y);
    setVisible(true);
}

void BallFlyTail::addPosition(float x, float y) {
    mHead = (mHead + 1) % MAX_POSITIONS;
    mPositions[mHead] = eng::Vec2(x, y);
    if (mCount < MAX_POSITIONS) ++mCount;
}

void BallFlyTail::decreasePositions() {
    if (!isVisible()) return;
    mShrink += 60.f * SceneData::DURATION;
    while (mShrink >= 1.f && mCount > 0) {
        --mCount;
        mShrink -= 1.f;
    }
    if (mCount <= 1) clear();
}

void BallFlyTail::clear() {
    mCount = 0;
    mShrink = 0.f;
    setVisible(false);
}

eng::Vec2 BallFlyTail::getPosition(int back) const {
    back = std::max(0, std::min(MAX_POSITIONS - 1, back));
    return mPositions[(mHead - back + MAX_POSITIONS) % MAX_POSITIONS];
}

void BallFlyTail::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (renderer == nullptr || mCount <= 1) return;
    const float h = 4.f;
    const float third = static_cast<float>(mCount) / 3.f;
    const float fadeStart = static_cast<float>(mCount) - third;
    mVertices.clear();
    for (int j = 0; j + 1 < mCount; ++j) {
        const eng::Vec2 a = getPosition(j);
        const eng::Vec2 b = getPosition(j + 1);
        float opacity = 0.5f;
        if (third > 0.f && static_cast<float>(j) > fadeStart)
            opacity = 0.5f - (static_cast<float>(j) - fadeStart) * 0.5f / third;
        const eng::Color4B c(255, 255, 255, static_cast<uint8_t>(std::max(0.f, opacity) * 255.f));
        const eng::V2F_C4B q[4] = {{eng::Vec2(a.x, a.y - h), c},
                                   {eng::Vec2(a.x, a.y + h), c},
                                   {eng::Vec2(b.x, b.y - h), c},
                                   {eng::Vec2(b.x, b.y + h), c}};
        mVertices.push_back(q[0]);
        mVertices.push_back(q[1]);
        mVertices.push_back(q[2]);
        mVertices.push_back(q[1]);
        mVertices.push_back(q[3]);
        mVertices.push_back(q[2]);
    }
    eng::TrianglesCommand cmd;
    cmd.blend = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    cmd.transform = transform;
    cmd.vertices = mVertices.data();
    cmd.vertexCount = static_cast<int>(mVertices.size());
    renderer->drawTriangles(cmd);
}
