#pragma once
// The CPU side of one draw call: vertices in window pixels and 16-bit indices, collected while
// texture, program and blend stay the same, with the window-pixel box of each command appended,
// so the renderer can tell whether a later command may be drawn out of order with it. Appending
// never calls GL.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

// An axis-aligned box in window pixels; empty when min > max.
struct PixelBox {
    float minX = 1.f, minY = 1.f, maxX = 0.f, maxY = 0.f;
    bool empty() const { return minX > maxX || minY > maxY; }
    // Boxes that only meet along an edge do not overlap, also when they run into each other by
    // up to a pixel: the course's ground pieces are laid one pixel into each other, so seams show
    // no gap, and tiles of two sheets would otherwise break every batch at every seam. Drawing
    // them in either order changes at most that one shared column (the round's picture at the
    // tee comes out the same to the pixel). A box inside another's span always overlaps it,
    // however thin.
    static constexpr float kEdgeSlack = 1.01f;
    bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && spansMeet(minX, maxX, o.minX, o.maxX) &&
               spansMeet(minY, maxY, o.minY, o.maxY);
    }
    void add(const Vec2& p);
    void add(const PixelBox& o);

  private:
    static bool spansMeet(float a0, float a1, float b0, float b1) {
        const float shared = (a1 < b1 ? a1 : b1) - (a0 > b0 ? a0 : b0);
        if (shared <= 0.f) return false;
        const bool edgeOnly = (a0 < b0 && a1 < b1) || (b0 < a0 && b1 < a1);
        return !(edgeOnly && shared < kEdgeSlack);
    }
};

// What a batch shares; a new key starts a new draw call.
struct Gles2BatchKey {
    uint32_t texture = 0;  // GL texture name; 0 for untextured programs
    uint32_t program = 0;  // GL program name
    BlendFunc blend;
    bool operator==(const Gles2BatchKey& o) const {
        return texture == o.texture && program == o.program && blend == o.blend;
    }
    bool operator!=(const Gles2BatchKey& o) const { return !(*this == o); }
};

class Gles2Batch {
  public:
    // 16-bit indices: a batch holds at most this many vertices.
    static constexpr size_t kMaxVertices = 65532;

    Gles2Batch();

    const Gles2BatchKey& key() const { return key_; }
    void setKey(const Gles2BatchKey& key) { key_ = key; }
    bool empty() const { return indices_.empty(); }
    bool hasRoom(size_t vertexCount) const { return vertices_.size() + vertexCount <= kMaxVertices; }
    // Whether the box (window pixels) shares area with anything appended.
    bool overlaps(const PixelBox& box) const;

    // Appends `count` quads of one command whose corners (bl, br, tl, tr each) are already in
    // window pixels; `box` is the command's box.
    void addMappedQuads(const V2F_C4B_T2F* corners, int count, const PixelBox& box);
    // Appends untextured vertices already in window pixels and a triangle list over them:
    // `indices` (each < count) or, when null, the vertices in order. False when an index is out of
    // range; nothing is appended then.
    bool addTriangles(const V2F_C4B_T2F* vertices, int count, const uint16_t* indices, int indexCount,
                      const PixelBox& box);

    const std::vector<V2F_C4B_T2F>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    void clear();

  private:
    void noteBox(const PixelBox& box);

    Gles2BatchKey key_;
    std::vector<V2F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<PixelBox> boxes_;  // one per command
    PixelBox bounds_;              // of all boxes
};

}  // namespace eng
