/*
 * Reads a skeleton JSON document into bones, attachments, slots and animations, samples an
 * animation into a pose, and turns the pose into coloured quads. Names become indices during
 * parsing, so the sections are read in dependency order and posing works on indices alone. A
 * document that fails any check yields no data at all. At run time applyAnimation lays sampled
 * keys over the setup pose, then computeQuads builds the bone transforms, parents first, and
 * places each visible slot's picture. The pose and the output vectors belong to the caller and are
 * reused between calls.
 */
#include "engine/scene/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/JsonFields.h"

namespace eng {

namespace {
constexpr size_t kMaxBones = 256;
constexpr size_t kMaxSlots = 256;
constexpr size_t kMaxAttachments = 1024;
constexpr size_t kMaxAnimations = 64;
// This limit holds for one timeline, not for a whole animation.
constexpr size_t kMaxKeys = 4096;
constexpr float kPi = 3.14159265358979323846f;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Six digits leave alpha at 1: "FF8000" gives 1, 128/255 (about 0.502), 0 and 1. `out` is written
// only after every digit has been accepted, so a bad string leaves it as it was.
bool parseColor(const Json& v, SkeletonData::Color& out) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const Json::string_t&>();
    const size_t n = s.size();
    if (n != 6 && n != 8) return false;
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        const int hi = hexDigit(s[2 * i]), lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Blends linearly between the two keys around `time` and holds the end values outside them. The
// keys must be non-empty and sorted by time, which the parser's keys() ensures. With value 0 at
// time 1 and 10 at time 3, time 1.5 gives u = 0.25 and the result 2.5.
template <typename Key>
float valueAt(const std::vector<Key>& keys, float time, float Key::*field) {
    if (time <= keys.front().time) return keys.front().*field;
    if (time >= keys.back().time) return keys.back().*field;
    // First key with a time after `time`; its predecessor is at or before it.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // When several inner keys share a time, upper_bound steps past them all and `prev` is the last
    // of them, so the value jumps there. With 5 and then 8 both at time 2, sampling at 2 gives 8,
    // while just before 2 it is still close to 5.
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0) return (*next).*field;
    const float u = (time - prev->time) / span;
    return (*prev).*field + ((*next).*field - (*prev).*field) * u;
}

// Stepped lookup for values that cannot be blended. A key takes effect exactly at its time: with
// keys at 0 and 0.5, time 0.4 gives the first and 0.5 the second. Before the first key the first
// one is used, so it applies from the start even when its own time is later. The keys must not be
// empty.
template <typename Key>
const Key& keyAtOrBefore(const std::vector<Key>& keys, float time) {
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

// Same sampling rule as valueAt. It is separate because the channel sits inside the key's color,
// and one member pointer on the key cannot reach a member of a member.
float colorChannelAt(const std::vector<SkeletonData::ColorKey>& keys, float time,
                     float SkeletonData::Color::*ch) {
    if (time <= keys.front().time) return keys.front().color.*ch;
    if (time >= keys.back().time) return keys.back().color.*ch;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonData::ColorKey& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    if (span <= 0) return next->color.*ch;
    const float u = (time - prev->time) / span;
    return prev->color.*ch + (next->color.*ch - prev->color.*ch) * u;
}

}  // namespace

// ---- Affine ----

SkeletonData::Affine SkeletonData::Affine::operator*(const Affine& o) const {
    // The product applies `o` first and then this, hence parent * local for a world transform. The
    // order matters: with this a move by 10 and `o` a scale by 2, x = 1 goes to 12; swapped, it
    // goes to 22.
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

// x and y are taken by value, so the outputs may be the very variables that were passed in.
void SkeletonData::Affine::apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
}

// Scales first, then rotates, then moves. A positive angle turns +x towards +y: with 90 degrees,
// sx = 2 and no offset, the point (1, 0) lands on (0, 2). Because scaling comes first, sx and sy
// act along the part's own axes whatever its rotation.
SkeletonData::Affine SkeletonData::Affine::fromParts(float x, float y, float degrees, float sx, float sy) {
    const float rad = degrees * kPi / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine r;
    r.a = cs * sx;
    r.b = sn * sx;
    r.c = -sn * sy;
    r.d = cs * sy;
    r.tx = x;
    r.ty = y;
    return r;
}

// ---- Parsing ----

class SkeletonDataParser {
  public:
    // The parser writes straight into `data`, so after a false result that object is half filled
    // and has to be dropped. Its atlas must be set before run(), because attachments() looks
    // regions up in it.
    SkeletonDataParser(SkeletonData& data, std::string& error) : _d(data), _f(error) {}

    bool run(const Json& doc) {
        if (!doc.is_object()) return _f.fail("top level is not an object");
        auto fmt = doc.find("format");
        if (fmt == doc.end() || !fmt->is_string() || fmt->get_ref<const Json::string_t&>() != "eng-skeleton")
            return _f.fail("\"format\" is not \"eng-skeleton\"");
        auto ver = doc.find("version");
        // The number must be stored as an integer, so 1.0 is refused as well as any other version.
        if (ver == doc.end() || !ver->is_number_integer() || ver->get<Json::number_integer_t>() != 1)
            return _f.fail("\"version\" is not 1");
        // The order is fixed by the name lookups: slots need bones and attachments, and animations
        // need bones, slots and attachments. The chain stops at the first failure, so later
        // sections never run against incomplete maps.
        return bounds(doc) && bones(doc) && attachments(doc) && slots(doc) && animations(doc);
    }

  private:
    bool bounds(const Json& doc) {
        const Json* b = _f.array(doc, "bounds", true, "skeleton");
        if (!b) return false;
        if (b->size() != 4) return _f.fail("bounds: needs [x, y, width, height]");
        float v[4];
        for (size_t i = 0; i < 4; ++i)
            if (!_f.toFloat((*b)[i], v[i], "bounds")) return false;
        // Only the size is restricted; the origin may be negative.
        if (v[2] <= 0 || v[3] <= 0) return _f.fail("bounds: width and height must be > 0");
        _d._boundsX = v[0];
        _d._boundsY = v[1];
        _d._boundsWidth = v[2];
        _d._boundsHeight = v[3];
        return true;
    }

    bool bones(const Json& doc) {
        const Json* arr = _f.array(doc, "bones", true, "skeleton");
        if (!arr) return false;
        if (arr->empty() || arr->size() > kMaxBones) return _f.fail("bones: needs 1 to 256 entries");
        for (size_t i = 0; i < arr->size(); ++i) {
            const Json& v = (*arr)[i];
            const std::string where = "bones[" + std::to_string(i) + "]";
            if (!v.is_object()) return _f.fail(where + ": not an object");
            SkeletonData::Bone bone;
            if (!_f.name(v, "name", bone.name, where)) return false;
            if (_bones.count(bone.name)) return _f.fail(where + ": duplicate bone \"" + bone.name + "\"");
            auto parent = v.find("parent");
            if (parent != v.end() && !parent->is_null()) {
                std::string parentName;
                if (!_f.toName(*parent, parentName, where + ".parent")) return false;
                // The map holds only the bones read so far, so a parent always has a smaller index
                // than its child. computeBoneTransforms depends on this, and it also rules out
                // cycles: a bone that names itself is not in the map yet.
                auto it = _bones.find(parentName);
                if (it == _bones.end())
                    return _f.fail(where + ": parent \"" + parentName + "\" is unknown or comes later");
                bone.parent = it->second;
            } else if (i != 0) {
                // Together with the parent rule this makes the bones one tree, with its root at
                // index 0.
                return _f.fail(where + ": only the first bone may lack a parent");
            }
            if (i == 0 && bone.parent != -1) return _f.fail(where + ": the root bone cannot have a parent");
            if (!_f.number(v, "x", bone.x, where) || !_f.number(v, "y", bone.y, where) ||
                !_f.number(v, "rotation", bone.rotation, where) ||
                !_f.number(v, "scaleX", bone.scaleX, where) || !_f.number(v, "scaleY", bone.scaleY, where))
                return false;
            // The index is the position the bone is about to take. The name is copied into the map
            // before the bone is moved.
            _bones.emplace(bone.name, static_cast<int>(_d._bones.size()));
            _d._bones.push_back(std::move(bone));
        }
        return true;
    }

    bool attachments(const Json& doc) {
        const Json* obj = _f.object(doc, "attachments", false, "skeleton");
        // A null section without a recorded failure means that it is absent, which is allowed
        // here; a section of the wrong kind has recorded one. The other optional sections use the
        // same test.
        if (!obj) return !_f.failed();
        if (obj->size() > kMaxAttachments) return _f.fail("attachments: more than 1024");
        for (auto it = obj->begin(); it != obj->end(); ++it) {
            SkeletonData::Attachment a;
            if (!_f.toName(it.key(), a.name, "attachments")) return false;
            const std::string where = "attachment \"" + a.name + "\"";
            if (_attachments.count(a.name)) return _f.fail(where + ": duplicate name");
            const Json& value = it.value();
            if (!value.is_object()) return _f.fail(where + ": not an object");
            std::string region;
            if (!_f.name(value, "region", region, where)) return false;
            a.region = _d._atlas->findRegion(region);
            if (a.region < 0) return _f.fail(where + ": region \"" + region + "\" is not in the atlas");
            const SkeletonAtlas::Region& r = _d._atlas->getRegions()[static_cast<size_t>(a.region)];
            // The region's size in pixels is the starting value, and the file may override either
            // side. A 64 by 32 region with only "width": 128 becomes 128 by 32 before scaling.
            a.width = r.width;
            a.height = r.height;
            if (!_f.number(value, "x", a.x, where) || !_f.number(value, "y", a.y, where) ||
                !_f.number(value, "rotation", a.rotation, where) ||
                !_f.number(value, "scaleX", a.scaleX, where) ||
                !_f.number(value, "scaleY", a.scaleY, where) || !_f.number(value, "width", a.width, where) ||
                !_f.number(value, "height", a.height, where))
                return false;
            _attachments.emplace(a.name, static_cast<int>(_d._attachments.size()));
            _d._attachments.push_back(std::move(a));
        }
        return true;
    }

    // null or absent -> -1; a name must be a known attachment.
    bool attachmentRef(const Json* v, int& out, const std::string& where) {
        // computeQuads skips slots whose attachment is -1, so a null name means the slot shows
        // nothing.
        out = -1;
        if (!v || v->is_null()) return true;
        std::string name;
        if (!_f.toName(*v, name, where)) return false;
        auto it = _attachments.find(name);
        if (it == _attachments.end()) return _f.fail(where + ": unknown attachment \"" + name + "\"");
        out = it->second;
        return true;
    }

    // The array order is kept as the slot index, and computeQuads emits its quads in that order.
    // Reordering slots in the file therefore reorders the quads.
    bool slots(const Json& doc) {
        const Json* arr = _f.array(doc, "slots", false, "skeleton");
        if (!arr) return !_f.failed();
        if (arr->size() > kMaxSlots) return _f.fail("slots: more than 256");
        for (size_t i = 0; i < arr->size(); ++i) {
            const Json& v = (*arr)[i];
            const std::string where = "slots[" + std::to_string(i) + "]";
            if (!v.is_object()) return _f.fail(where + ": not an object");
            SkeletonData::Slot slot;
            if (!_f.name(v, "name", slot.name, where)) return false;
            if (_slots.count(slot.name)) return _f.fail(where + ": duplicate slot \"" + slot.name + "\"");
            std::string boneName;
            if (!_f.name(v, "bone", boneName, where)) return false;
            auto bone = _bones.find(boneName);
            if (bone == _bones.end()) return _f.fail(where + ": unknown bone \"" + boneName + "\"");
            slot.bone = bone->second;
            auto att = v.find("attachment");
            if (!attachmentRef(att == v.end() ? nullptr : &*att, slot.attachment, where + ".attachment"))
                return false;
            auto color = v.find("color");
            if (color != v.end() && !parseColor(*color, slot.color))
                return _f.fail(where + ".color: not \"RRGGBB\" or \"RRGGBBAA\"");
            _slots.emplace(slot.name, static_cast<int>(_d._slots.size()));
            _d._slots.push_back(std::move(slot));
        }
        return true;
    }

    // Reads the keys of one timeline: `read` fills a key from its object after `time`.
    template <typename Key, typename Read>
    bool keys(const Json& v, std::vector<Key>& out, const std::string& where, float& lastTime, Read read) {
        if (!v.is_array()) return _f.fail(where + ": not an array");
        // An empty list is refused because valueAt and colorChannelAt read the first and last key
        // unchecked. It also lets applyAnimation treat an empty timeline as one the file did not
        // give.
        if (v.empty() || v.size() > kMaxKeys) return _f.fail(where + ": needs 1 to 4096 keys");
        float prev = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            const Json& k = v[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!k.is_object()) return _f.fail(at + ": not an object");
            Key key{};
            if (!_f.requiredNumber(k, "time", key.time, at)) return false;
            if (key.time < 0) return _f.fail(at + ": negative time");
            // Equal times pass on purpose of the sampling rule: two keys at one time make a value
            // jump. Only going backwards is an error, since the binary searches need sorted keys.
            if (i > 0 && key.time < prev) return _f.fail(at + ": keys out of time order");
            prev = key.time;
            if (!read(k, key, at)) return false;
            out.push_back(key);
        }
        // The keys are sorted, so `prev` now holds this timeline's greatest time. `lastTime` is
        // shared by all the timelines of an animation: a translate ending at 1.5 and a color
        // ending at 2 leave it at 2.
        lastTime = std::max(lastTime, prev);
        return true;
    }

    bool animations(const Json& doc) {
        const Json* obj = _f.object(doc, "animations", false, "skeleton");
        if (!obj) return !_f.failed();
        if (obj->size() > kMaxAnimations) return _f.fail("animations: more than 64");
        for (auto it = obj->begin(); it != obj->end(); ++it) {
            SkeletonData::Animation anim;
            if (!_f.toName(it.key(), anim.name, "animations")) return false;
            const std::string where = "animation \"" + anim.name + "\"";
            if (_d.findAnimation(anim.name) >= 0) return _f.fail(where + ": duplicate name");
            const Json& value = it.value();
            if (!value.is_object()) return _f.fail(where + ": not an object");
            float last = 0;
            if (!boneTimelines(value, anim, where, last) || !slotTimelines(value, anim, where, last))
                return false;
            // The last key time is the default length, and "duration" may replace it. A longer
            // duration holds the final values until the end; a shorter one cuts playback off,
            // because applyAnimation clamps the time to it.
            anim.duration = last;
            if (!_f.number(value, "duration", anim.duration, where)) return false;
            if (anim.duration < 0) return _f.fail(where + ": negative duration");
            _d._animations.push_back(std::move(anim));
        }
        return true;
    }

    bool boneTimelines(const Json& v, SkeletonData::Animation& anim, const std::string& where, float& last) {
        const Json* obj = _f.object(v, "bones", false, where);
        if (!obj) return !_f.failed();
        for (auto it = obj->begin(); it != obj->end(); ++it) {
            std::string boneName;
            if (!_f.toName(it.key(), boneName, where + ".bones")) return false;
            const std::string at = where + " bone \"" + boneName + "\"";
            auto bone = _bones.find(boneName);
            if (bone == _bones.end()) return _f.fail(at + ": unknown bone");
            if (!it.value().is_object()) return _f.fail(at + ": not an object");
            SkeletonData::BoneTimeline tl;
            tl.bone = bone->second;
            // Shared by translate and scale, whose keys have the same shape. Both numbers are
            // required, so a key cannot change one axis and leave the other open.
            auto readXY = [this](const Json& k, SkeletonData::Vec2Key& key, const std::string& w) {
                return _f.requiredNumber(k, "x", key.x, w) && _f.requiredNumber(k, "y", key.y, w);
            };
            for (auto m = it.value().begin(); m != it.value().end(); ++m) {
                const std::string& kind = m.key();
                if (kind == "translate") {
                    if (!keys(m.value(), tl.translate, at + ".translate", last, readXY)) return false;
                } else if (kind == "scale") {
                    if (!keys(m.value(), tl.scale, at + ".scale", last, readXY)) return false;
                } else if (kind == "rotate") {
                    if (!keys(m.value(), tl.rotate, at + ".rotate", last,
                              [this](const Json& k, SkeletonData::AngleKey& key, const std::string& w) {
                                  return _f.requiredNumber(k, "angle", key.angle, w);
                              }))
                        return false;
                } else {
                    // An unknown kind fails the whole parse instead of being skipped.
                    return _f.fail(at + ": unknown timeline \"" + kind + "\"");
                }
            }
            anim.bones.push_back(std::move(tl));
        }
        return true;
    }

    bool slotTimelines(const Json& v, SkeletonData::Animation& anim, const std::string& where, float& last) {
        const Json* obj = _f.object(v, "slots", false, where);
        if (!obj) return !_f.failed();
        for (auto it = obj->begin(); it != obj->end(); ++it) {
            std::string slotName;
            if (!_f.toName(it.key(), slotName, where + ".slots")) return false;
            const std::string at = where + " slot \"" + slotName + "\"";
            auto slot = _slots.find(slotName);
            if (slot == _slots.end()) return _f.fail(at + ": unknown slot");
            if (!it.value().is_object()) return _f.fail(at + ": not an object");
            SkeletonData::SlotTimeline tl;
            tl.slot = slot->second;
            for (auto m = it.value().begin(); m != it.value().end(); ++m) {
                const std::string& kind = m.key();
                if (kind == "attachment") {
                    if (!keys(m.value(), tl.attachment, at + ".attachment", last,
                              [this](const Json& k, SkeletonData::AttachmentKey& key, const std::string& w) {
                                  auto n = k.find("name");
                                  // The field must be present even though its value may be null:
                                  // null hides the slot from this key on, while leaving the field
                                  // out is an error.
                                  if (n == k.end()) return _f.fail(w + ": missing \"name\"");
                                  return attachmentRef(&*n, key.attachment, w + ".name");
                              }))
                        return false;
                } else if (kind == "color") {
                    if (!keys(m.value(), tl.color, at + ".color", last,
                              [this](const Json& k, SkeletonData::ColorKey& key, const std::string& w) {
                                  auto c = k.find("color");
                                  if (c == k.end() || !parseColor(*c, key.color))
                                      return _f.fail(w + ".color: not \"RRGGBB\" or \"RRGGBBAA\"");
                                  return true;
                              }))
                        return false;
                } else {
                    return _f.fail(at + ": unknown timeline \"" + kind + "\"");
                }
            }
            anim.slots.push_back(std::move(tl));
        }
        return true;
    }

    SkeletonData& _d;
    JsonFields _f;
    // Name to index, used only while parsing. The finished data refers to bones, slots and
    // attachments by index.
    std::unordered_map<std::string, int> _bones, _slots, _attachments;
};

std::shared_ptr<SkeletonData> SkeletonData::parse(const uint8_t* bytes, size_t size,
                                                  const std::string& jsonPath,
                                                  std::shared_ptr<const SkeletonAtlas> atlas,
                                                  std::string* error) {
    // Messages are gathered here so that parsing can report through a reference even when the
    // caller passes no `error`. The caller's string is touched only on failure.
    std::string message;
    if (!atlas) {
        message = "no atlas";
    } else {
        Json doc;
        if (JsonFields::parse(bytes, size, doc, message)) {
            auto data = std::make_shared<SkeletonData>();
            // Must come before run(), which resolves region names through this atlas. The data
            // keeps a shared reference, so the region indices stay meaningful for as long as the
            // data lives.
            data->_atlas = std::move(atlas);
            SkeletonDataParser parser(*data, message);
            if (parser.run(doc)) return data;
        }
    }
    if (error) *error = jsonPath + ": " + message;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::createFromFiles(const std::string& jsonFile,
                                                            const std::string& atlasFile,
                                                            std::string* error) {
    std::string message;
    std::shared_ptr<SkeletonData> data;
    // The atlas is loaded first because the skeleton cannot be parsed without it; if it fails, the
    // skeleton file is not read. The message already starts with the path of the file that failed.
    std::shared_ptr<SkeletonAtlas> atlas = SkeletonAtlas::createFromFile(atlasFile, &message);
    if (atlas) {
        const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(jsonFile);
        if (bytes.empty())
            message = jsonFile + ": missing or empty";
        else
            data = parse(bytes.data(), bytes.size(), jsonFile, std::move(atlas), &message);
    }
    // Both files' failures meet here, so each failed call logs once. Calling parse directly
    // reports only through `error`.
    if (!data) {
        ENG_LOG("skeleton: %s", message.c_str());
        if (error) *error = message;
    }
    return data;
}

// ---- Queries and pose ----

int SkeletonData::findAnimation(const std::string& name) const {
    // A linear scan by name. applyAnimation takes the index, so the name need be looked up only
    // once per animation.
    for (size_t i = 0; i < _animations.size(); ++i)
        if (_animations[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// Resets every animated field, so nothing from an earlier pose survives. Names are not copied:
// entries in a pose match the skeleton by index alone, and posing a frame copies no strings.
// Resizing reuses the vectors' storage when the same pose is passed again.
void SkeletonData::setupPose(Pose& pose) const {
    pose.bones.resize(_bones.size());
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& b = pose.bones[i];
        b.parent = _bones[i].parent;
        b.x = _bones[i].x;
        b.y = _bones[i].y;
        b.rotation = _bones[i].rotation;
        b.scaleX = _bones[i].scaleX;
        b.scaleY = _bones[i].scaleY;
    }
    pose.slots.resize(_slots.size());
    for (size_t i = 0; i < _slots.size(); ++i) {
        pose.slots[i].bone = _slots[i].bone;
        pose.slots[i].attachment = _slots[i].attachment;
        pose.slots[i].color = _slots[i].color;
    }
}

void SkeletonData::applyAnimation(int index, float time, Pose& pose) const {
    // Starting from the setup pose keeps the offsets below from piling up from call to call. It
    // also means that an index out of range, such as the -1 from findAnimation, leaves a valid
    // setup pose.
    setupPose(pose);
    if (index < 0 || static_cast<size_t>(index) >= _animations.size()) return;
    const Animation& anim = _animations[static_cast<size_t>(index)];
    // Time is clamped, not wrapped: on a 2 second animation, 5 gives the pose at 2 and -0.5 the
    // pose at 0. A caller that wants looping has to wrap the time itself.
    time = std::min(std::max(time, 0.0f), anim.duration);
    for (const BoneTimeline& tl : anim.bones) {
        // The index needs no check: the parser took it from the bone map, and setupPose has just
        // sized the pose to match.
        Bone& b = pose.bones[static_cast<size_t>(tl.bone)];
        if (!tl.translate.empty()) {
            // Translate keys are offsets from the setup pose: setup x 10 with a sampled 5 gives
            // 15.
            b.x += valueAt(tl.translate, time, &Vec2Key::x);
            b.y += valueAt(tl.translate, time, &Vec2Key::y);
        }
        // Angles add to the setup rotation and are blended as plain numbers, with no shortest way
        // round: halfway from 350 to 10 is 180, not 0. Keys meant to cross the full turn have to
        // go from 350 to 370.
        if (!tl.rotate.empty()) b.rotation += valueAt(tl.rotate, time, &AngleKey::angle);
        if (!tl.scale.empty()) {
            // Scale keys multiply the setup scale, so 1 means no change: setup 2 with a sampled
            // 0.5 gives 1.
            b.scaleX *= valueAt(tl.scale, time, &Vec2Key::x);
            b.scaleY *= valueAt(tl.scale, time, &Vec2Key::y);
        }
    }
    for (const SlotTimeline& tl : anim.slots) {
        Slot& s = pose.slots[static_cast<size_t>(tl.slot)];
        // Attachment and color keys replace the slot's setup value, unlike the bone keys, which
        // build on it. A sampled -1 hides the slot.
        if (!tl.attachment.empty()) s.attachment = keyAtOrBefore(tl.attachment, time).attachment;
        if (!tl.color.empty()) {
            s.color.r = colorChannelAt(tl.color, time, &Color::r);
            s.color.g = colorChannelAt(tl.color, time, &Color::g);
            s.color.b = colorChannelAt(tl.color, time, &Color::b);
            s.color.a = colorChannelAt(tl.color, time, &Color::a);
        }
    }
}

void SkeletonData::computeBoneTransforms(const Pose& pose, std::vector<Affine>& out) const {
    out.resize(pose.bones.size());
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        const Bone& b = pose.bones[i];
        // The local transform is relative to the parent bone. With a root at (100, 0) turned 90
        // degrees, a child at x = 10 ends up at (100, 10), and it inherits the root's rotation and
        // scale too.
        const Affine local = Affine::fromParts(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // Parents come first, so their world transform is already there.
        out[i] = b.parent >= 0 ? out[static_cast<size_t>(b.parent)] * local : local;
    }
}

void SkeletonData::computeQuads(const Pose& pose, std::vector<Affine>& world, std::vector<Quad>& out) const {
    // `world` is filled for the caller as well, one transform per bone. The pose has to come from
    // this skeleton, since the slots' bone indices are used below without a check.
    computeBoneTransforms(pose, world);
    out.clear();
    for (size_t i = 0; i < pose.slots.size(); ++i) {
        const Slot& s = pose.slots[i];
        // Hidden slots give no quad, so `out` can be shorter than the slot list. Use a quad's slot
        // field, not its position in `out`, to find the slot it came from.
        if (s.attachment < 0 || static_cast<size_t>(s.attachment) >= _attachments.size()) continue;
        const Attachment& a = _attachments[static_cast<size_t>(s.attachment)];
        // The attachment's own placement is applied first, inside the bone's space, so the picture
        // follows the bone as it moves.
        const Affine m =
            world[static_cast<size_t>(s.bone)] * Affine::fromParts(a.x, a.y, a.rotation, a.scaleX, a.scaleY);
        // The picture is centred on the attachment's origin: 64 by 32 puts the corners at x = -32
        // or 32 and y = -16 or 16. They run around the edge from (-x, -y) through (+x, -y) and
        // (+x, +y) to (-x, +y), and whoever assigns texture coordinates must follow that order.
        const float hw = a.width * 0.5f, hh = a.height * 0.5f;
        const float cx[4] = {-hw, hw, hw, -hw};
        const float cy[4] = {-hh, -hh, hh, hh};
        Quad q;
        q.slot = static_cast<int>(i);
        q.region = a.region;
        q.color = s.color;
        for (int k = 0; k < 4; ++k) m.apply(cx[k], cy[k], q.x[k], q.y[k]);
        out.push_back(q);
    }
}

}  // namespace eng
