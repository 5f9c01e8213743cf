#pragma once
// A loaded skeleton (format in SkeletonFormat.md): bones, slots, attachments and animations,
// plus pose evaluation. Immutable once loaded; shared by every SkeletonNode made from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SkeletonAtlas.h"

namespace eng {

class SkeletonData {
  public:
    // 2x3 affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Affine operator*(const Affine& o) const;
        void apply(float x, float y, float& ox, float& oy) const;
        // translate(x, y) * rotate(degrees counter-clockwise) * scale(sx, sy)
        static Affine fromParts(float x, float y, float degrees, float sx, float sy);
    };
    struct Color {
        float r = 1, g = 1, b = 1, a = 1;  // 0..1
    };
    struct Bone {
        std::string name;
        int parent = -1;  // index of an earlier bone; -1 only for the root
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = -1;  // -1: nothing shown
        Color color;
    };
    struct Attachment {
        std::string name;
        int region = 0;  // index into the atlas's regions
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    };
    struct Vec2Key {
        float time, x, y;
    };
    struct AngleKey {
        float time, angle;
    };
    struct AttachmentKey {
        float time;
        int attachment;  // -1: nothing shown
    };
    struct ColorKey {
        float time;
        Color color;
    };
    struct BoneTimeline {
        int bone = 0;
        std::vector<Vec2Key> translate, scale;
        std::vector<AngleKey> rotate;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachment;
        std::vector<ColorKey> color;
    };
    struct Animation {
        std::string name;
        float duration = 0;  // seconds, >= 0
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    // Local bone values and slot state at one moment.
    struct Pose {
        std::vector<Bone> bones;  // names unused; local transform parts
        std::vector<Slot> slots;
    };
    // One picture to draw: corners in skeleton space (bottom-left, bottom-right, top-right,
    // top-left of the region) and the region it shows.
    struct Quad {
        int slot = 0;
        int region = 0;
        float x[4], y[4];
        Color color;
    };

    // Parses the skeleton JSON against an already parsed atlas. `jsonPath` names the file in
    // messages. Null (and *error) on any bad input.
    static std::shared_ptr<SkeletonData> parse(const uint8_t* bytes, size_t size, const std::string& jsonPath,
                                               std::shared_ptr<const SkeletonAtlas> atlas,
                                               std::string* error);
    // Reads both files through FileUtils. A failure logs one line naming the file (and sets *error).
    static std::shared_ptr<SkeletonData> createFromFiles(const std::string& jsonFile,
                                                         const std::string& atlasFile, std::string* error);

    const std::shared_ptr<const SkeletonAtlas>& getAtlas() const { return _atlas; }
    const std::vector<Bone>& getBones() const { return _bones; }
    const std::vector<Slot>& getSlots() const { return _slots; }
    const std::vector<Attachment>& getAttachments() const { return _attachments; }
    const std::vector<Animation>& getAnimations() const { return _animations; }
    // -1 when absent.
    int findAnimation(const std::string& name) const;
    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;

    // Bounds box in skeleton space (x, y of the lower-left corner; width, height > 0).
    float getBoundsX() const { return _boundsX; }
    float getBoundsY() const { return _boundsY; }
    float getBoundsWidth() const { return _boundsWidth; }
    float getBoundsHeight() const { return _boundsHeight; }

    void setupPose(Pose& pose) const;
    // Setup pose with animation `index` applied at `time` seconds (clamped to [0, duration]).
    // An invalid index leaves the setup pose.
    void applyAnimation(int index, float time, Pose& pose) const;
    // World (skeleton-space) transform of every bone for a pose.
    void computeBoneTransforms(const Pose& pose, std::vector<Affine>& out) const;
    // The visible pictures in draw order. `world` is scratch for the bone transforms; both
    // vectors keep their storage between calls.
    void computeQuads(const Pose& pose, std::vector<Affine>& world, std::vector<Quad>& out) const;

  private:
    std::shared_ptr<const SkeletonAtlas> _atlas;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Attachment> _attachments;
    std::vector<Animation> _animations;
    float _boundsX = 0, _boundsY = 0, _boundsWidth = 1, _boundsHeight = 1;

    friend class SkeletonDataParser;
};

}  // namespace eng
