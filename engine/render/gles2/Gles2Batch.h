#pragma once
// The CPU side of one draw call: vertices in window pixels and 16-bit indices, collected while
// texture, program and blend stay the same. Appending never calls GL.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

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

    // Appends a quad (bl, br, tl, tr) with its corners mapped through `m`.
    void addQuad(const Quad& quad, const Mat& m);
    // Appends untextured vertices mapped through `m` and a triangle list over them: `indices`
    // (each < count) or, when null, the vertices in order. False when an index is out of range;
    // nothing is appended then.
    bool addTriangles(const V2F_C4B* vertices, int count, const uint16_t* indices, int indexCount,
                      const Mat& m);

    const std::vector<V2F_C4B_T2F>& vertices() const { return vertices_; }
    const std::vector<uint16_t>& indices() const { return indices_; }
    void clear();

  private:
    Gles2BatchKey key_;
    std::vector<V2F_C4B_T2F> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace eng
