/*
 * Collects quads and triangle lists in one vertex array and one 16-bit index array, with positions
 * already mapped on the CPU. Each append offsets its indices by the vertex count before it. The
 * count must stay within kMaxVertices for that offset to fit, so callers ask hasRoom before they
 * append.
 */
#include "engine/render/gles2/Gles2Batch.h"

namespace eng {

namespace {

V2F_C4B_T2F mapped(const V2F_C4B_T2F& v, const Mat& m) {
    V2F_C4B_T2F out = v;
    out.vertex = m.apply(v.vertex);
    return out;
}

}  // namespace

Gles2Batch::Gles2Batch() {
    // Room for 2048 quads: 2048 * 4 = 8192 vertices and 2048 * 6 = 12288 indices.
    vertices_.reserve(8192);
    indices_.reserve(12288);
}

void Gles2Batch::addQuad(const Quad& quad, const Mat& m) {
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.push_back(mapped(quad.bl, m));
    vertices_.push_back(mapped(quad.br, m));
    vertices_.push_back(mapped(quad.tl, m));
    vertices_.push_back(mapped(quad.tr, m));
    // Two triangles share the br-tl edge: with base 4 the indices are 4, 5, 6 and 6, 5, 7.
    const uint16_t strip[6] = {base,
                               static_cast<uint16_t>(base + 1),
                               static_cast<uint16_t>(base + 2),
                               static_cast<uint16_t>(base + 2),
                               static_cast<uint16_t>(base + 1),
                               static_cast<uint16_t>(base + 3)};
    indices_.insert(indices_.end(), strip, strip + 6);
}

bool Gles2Batch::addTriangles(const V2F_C4B* vertices, int count, const uint16_t* indices, int indexCount,
                              const Mat& m) {
    // All indices are checked before the first append, so a false return leaves the batch as it
    // was.
    if (indices) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] >= count) return false;
        }
    }
    const auto base = static_cast<uint16_t>(vertices_.size());
    for (int i = 0; i < count; ++i) {
        V2F_C4B_T2F v;
        v.vertex = m.apply(vertices[i].vertex);
        v.color = vertices[i].color;
        vertices_.push_back(v);
    }
    if (indices) {
        // A trailing partial triangle is dropped: 8 indices keep 6.
        const int whole = indexCount - indexCount % 3;
        for (int i = 0; i < whole; ++i) indices_.push_back(static_cast<uint16_t>(base + indices[i]));
    } else {
        const int whole = count - count % 3;
        for (int i = 0; i < whole; ++i) indices_.push_back(static_cast<uint16_t>(base + i));
    }
    return true;
}

void Gles2Batch::clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace eng
