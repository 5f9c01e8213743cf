/*
 * Keeps the ball's recent positions in a ring and draws them as a fading white ribbon.
 * `initPositions` starts and shows a tail, `addPosition` moves the head on, and
 * `decreasePositions` drops the oldest until `clear` hides it.
 */
#include "field/BallFlyTail.h"

#include <algorithm>

#include "screen/SceneData.h"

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
    // Whole positions are removed and the fraction carries over: 2.5 removes two and keeps 0.5.
    // The head stays, so the oldest go first.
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
    // Adding the size first keeps the remainder non-negative; with head 2 and back 5 the index is
    // the size minus 3.
    return mPositions[(mHead - back + MAX_POSITIONS) % MAX_POSITIONS];
}

float BallFlyTail::getSegmentOpacity(int j, int count) {
    const float third = static_cast<float>(count) / 3.f;
    const float fadeStart = static_cast<float>(count) - third;
    if (third <= 0.f || static_cast<float>(j) <= fadeStart) return 0.5f;
    // The last third fades towards nothing: of 30, j 20 still has 0.5, j 25 has 0.25 and j 29 has
    // 0.05.
    return 0.5f - (static_cast<float>(j) - fadeStart) * 0.5f / third;
}

void BallFlyTail::addSegment(std::vector<eng::V2F_C4B>& out, float ax, float ay, float bx, float by,
                             float halfWidth, const eng::Color4B& c) {
    const eng::V2F_C4B q[4] = {{eng::Vec2(ax, ay - halfWidth), c},
                               {eng::Vec2(ax, ay + halfWidth), c},
                               {eng::Vec2(bx, by - halfWidth), c},
                               {eng::Vec2(bx, by + halfWidth), c}};
    // Two triangles share the edge from corner 1 to corner 2. The width is added along y alone, so
    // a half width of 4 at y 10 spans 6 to 14.
    for (int k : {0, 1, 2, 1, 3, 2}) out.push_back(q[k]);
}

void BallFlyTail::draw(eng::Renderer* renderer, const eng::Mat& transform) {
    if (renderer == nullptr || mCount <= 1) return;
    mVertices.clear();
    for (int j = 0; j + 1 < mCount; ++j) {
        const eng::Vec2 a = getPosition(j);
        const eng::Vec2 b = getPosition(j + 1);
        const float opacity = getSegmentOpacity(j, mCount);
        const eng::Color4B c(255, 255, 255, static_cast<uint8_t>(std::max(0.f, opacity) * 255.f));
        addSegment(mVertices, a.x, a.y, b.x, b.y, 4.f, c);
    }
    drawSegments(renderer, transform, mVertices);
}

void BallFlyTail::drawSegments(eng::Renderer* renderer, const eng::Mat& transform,
                               const std::vector<eng::V2F_C4B>& vertices) {
    if (renderer == nullptr || vertices.empty()) return;
    eng::TrianglesCommand cmd;
    cmd.blend = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    cmd.transform = transform;
    // The command points into the caller's vector; no copy is made here.
    cmd.vertices = vertices.data();
    cmd.vertexCount = static_cast<int>(vertices.size());
    renderer->drawTriangles(cmd);
}
