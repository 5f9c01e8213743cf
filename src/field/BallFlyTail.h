#pragma once
// The short white trail behind a flying ball: the last 50 positions in a ring, drawn as quads of
// half height 4 pixels that fade over the oldest third. Positions are field-layer pixels.
// Frame thread only; nothing is allocated after creation.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

class BallFlyTail : public eng::Node {
  public:
    static constexpr int MAX_POSITIONS = 50;

    static BallFlyTail* create();

    // Restarts the trail at (x, y) and shows it.
    void initPositions(float x, float y);
    // Records one step of the flight (the oldest position goes once 50 are kept).
    void addPosition(float x, float y);
    // After the landing, each frame: shrinks by 60 positions per second; hides at 1 or less.
    void decreasePositions();
    // Empties and hides the trail.
    void clear();
    void draw(eng::Renderer* renderer, const eng::Mat& transform) override;

    int getCount() const { return mCount; }
    // Position `back` steps before the newest (0 the newest).
    eng::Vec2 getPosition(int back) const;

    // Drawing shared with the aim guide: the opacity of segment j of `count` (0.5, fading to 0
    // over the last third), and two triangles from a to b, `halfWidth` above and below.
    static float getSegmentOpacity(int j, int count);
    // One triangles command of `vertices` (nothing when empty), alpha-blended, not premultiplied.
    static void drawSegments(eng::Renderer* renderer, const eng::Mat& transform,
                             const std::vector<eng::V2F_C4B>& vertices);
    static void addSegment(std::vector<eng::V2F_C4B>& out, float ax, float ay, float bx, float by,
                           float halfWidth, const eng::Color4B& colour);

  protected:
    BallFlyTail();

  private:
    int mCount = 0;
    float mShrink = 0.f;  // fractional positions removed so far
    int mHead = 0;
    eng::Vec2 mPositions[MAX_POSITIONS];
    std::vector<eng::V2F_C4B> mVertices;
};
