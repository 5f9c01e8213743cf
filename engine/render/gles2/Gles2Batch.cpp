/*
 * Collects the triangles of one draw call on the CPU. Each append copies vertices, shifts its
 * indices onto the vertices already present and records the command's box, so vertices, indices,
 * boxes and total bounds grow together until clear empties them. The caller asks hasRoom before
 * appending, since the appends do not limit the vertex count to what 16-bit indices can reach.
 */
#include "engine/render/gles2/Gles2Batch.h"

#include <algorithm>

namespace eng {

void PixelBox::add(const Vec2& p) {
    if (empty()) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

void PixelBox::add(const PixelBox& o) {
    // An unset box still has the corners (1, 1) and (0, 0), which would count as real points.
    if (o.empty()) return;
    add(Vec2(o.minX, o.minY));
    add(Vec2(o.maxX, o.maxY));
}

Gles2Batch::Gles2Batch() {
    vertices_.reserve(1024);
    indices_.reserve(1536);
    boxes_.reserve(64);
}

bool Gles2Batch::overlaps(const PixelBox& box) const {
    // The total bounds turn away distant boxes without a walk through the list.
    if (!bounds_.overlaps(box)) return false;
    for (const PixelBox& b : boxes_) {
        if (b.overlaps(box)) return true;
    }
    return false;
}

void Gles2Batch::noteBox(const PixelBox& box) {
    boxes_.push_back(box);
    bounds_.add(box);
}

void Gles2Batch::addMappedQuads(const V2F_C4B_T2F* corners, int count, const PixelBox& box) {
    const auto first = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + static_cast<size_t>(count) * 4u);
    // Two triangles share the br-tl edge: with base 4 the indices are 4 5 6 and 6 5 7.
    for (int q = 0; q < count; ++q) {
        const auto base = static_cast<uint16_t>(first + 4 * q);
        const uint16_t strip[6] = {base,
                                   static_cast<uint16_t>(base + 1),
                                   static_cast<uint16_t>(base + 2),
                                   static_cast<uint16_t>(base + 2),
                                   static_cast<uint16_t>(base + 1),
                                   static_cast<uint16_t>(base + 3)};
        indices_.insert(indices_.end(), strip, strip + 6);
    }
    noteBox(box);
}

bool Gles2Batch::addTriangles(const V2F_C4B_T2F* vertices, int count, const uint16_t* indices, int indexCount,
                              const PixelBox& box) {
    if (indices) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] >= count) return false;
        }
    }
    const auto base = static_cast<uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) {
        // An incomplete last triangle is dropped (8 indices keep 6), or it would shift the
        // grouping of every triangle appended later.
        const int whole = indexCount - indexCount % 3;
        for (int i = 0; i < whole; ++i) indices_.push_back(static_cast<uint16_t>(base + indices[i]));
    } else {
        const int whole = count - count % 3;
        for (int i = 0; i < whole; ++i) indices_.push_back(static_cast<uint16_t>(base + i));
    }
    noteBox(box);
    return true;
}

void Gles2Batch::clear() {
    vertices_.clear();
    indices_.clear();
    boxes_.clear();
    bounds_ = PixelBox();
}

}  // namespace eng
