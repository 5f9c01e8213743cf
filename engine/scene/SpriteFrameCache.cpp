/*
 * Turns sprite sheets into named frames. loadSheet parses the property list, picks a texture name,
 * checks the frame rects, loads the texture through TextureCache and only then registers frames.
 * Three maps work together: mFrames holds the retained frames, mSheets remembers which names a
 * sheet added, and mOwner says which sheet a name belongs to now. Removal by sheet compares the
 * last two, so a name taken over by another sheet or by a direct addSpriteFrame call survives.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <cstring>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

namespace eng {

namespace {
SpriteFrameCache* sInstance = nullptr;

// Strips the extension, but only when the dot lies in the last path component: "ui/menu.plist"
// gives "ui/menu", while "ui/v1.2/menu" comes back whole.
std::string baseOf(const std::string& plist) {
    size_t dot = plist.rfind('.');
    size_t slash = plist.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist;
    return plist.substr(0, dot);
}

// Keeps the trailing slash so a file name can be appended directly: "ui/menu.plist" gives "ui/",
// and a path without a slash gives an empty string.
std::string dirOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The length test must come first, since s.size() - n is unsigned and would wrap for a string
    // shorter than the suffix.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Tries the rect string first and falls back to four separate numbers, a form in which rotated
// stays false. The output rect is written only on success.
bool readFrameRect(const PlistValue& f, Rect& out, bool& rotated) {
    rotated = false;
    float x, y, w, h;
    const PlistValue* rect = f.find("frame");
    if (!rect) rect = f.find("textureRect");
    if (rect) {
        if (!Plist::parseRect(rect->asString(), x, y, w, h)) return false;
        const PlistValue* rot = f.find("rotated");
        if (!rot) rot = f.find("textureRotated");
        rotated = rot && rot->asBool();
    } else {
        const PlistValue* px = f.find("x");
        const PlistValue* py = f.find("y");
        const PlistValue* pw = f.find("width");
        const PlistValue* ph = f.find("height");
        if (!px || !py || !pw || !ph) return false;
        x = px->asFloat();
        y = py->asFloat();
        w = pw->asFloat();
        h = ph->asFloat();
    }
    // Written as negated comparisons so that NaN is rejected along with negative values. A zero
    // width or height passes.
    if (!(w >= 0.f) || !(h >= 0.f) || !(x >= 0.f) || !(y >= 0.f)) return false;
    out = Rect(x, y, w, h);
    return true;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!sInstance) sInstance = new SpriteFrameCache();
    return sInstance;
}

void SpriteFrameCache::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return loadSheet(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return mSheets.count(plist) != 0;
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile) {
    // The sheet is known by the exact string passed in. A repeated call returns here, so a
    // different textureFile has no effect until the sheet is removed.
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    PlistValue root;
    std::string error;
    if (!Plist::parseFile(plist, root, &error)) {
        ENG_LOG("sprite sheet %s", error.c_str());
        return false;
    }
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) {
        ENG_LOG("sprite sheet %s: no frames dict", plist.c_str());
        return false;
    }
    std::string texName;
    if (textureFile) {
        // A texture name given by the caller is used as it stands; only a name from the metadata
        // gets the sheet's folder put in front.
        texName = *textureFile;
    } else {
        const PlistValue* meta = root.find("metadata");
        const PlistValue* name = meta ? meta->find("realTextureFileName") : nullptr;
        if (!name && meta) name = meta->find("textureFileName");
        if (!name || name->asString().empty()) {
            ENG_LOG("sprite sheet %s: metadata names no texture", plist.c_str());
            return false;
        }
        texName = dirOf(plist) + name->asString();
    }

    // Validate every frame before touching the caches, so a bad sheet adds nothing.
    std::vector<std::pair<std::string, Rect>> parsed;
    parsed.reserve(frames->size());
    for (const auto& e : frames->entries()) {
        Rect r;
        bool rotated = false;
        if (!e.second.isDict() || !readFrameRect(e.second, r, rotated)) {
            ENG_LOG("sprite sheet %s: frame '%s' has no valid rect", plist.c_str(), e.first.c_str());
            return false;
        }
        if (rotated) {
            ENG_LOG("sprite sheet %s: frame '%s' is rotated (unsupported)", plist.c_str(), e.first.c_str());
            return false;
        }
        parsed.emplace_back(e.first, r);
    }

    TextureCache* textures = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    if (FileUtils::getInstance()->isFileExist(texName)) {
        texture = textures->addImage(texName);
    } else if (endsWith(texName, ".pvr.ccz") || endsWith(texName, ".pvr")) {
        // Sheets may name a packed texture that exists here as a PNG of the same base name.
        const std::string png = texName.substr(0, texName.rfind(".pvr")) + ".png";
        texture = textures->addImage(png);
        // Changed only after the PNG has loaded, so a failure is logged under the sheet's own name
        // and the alias below refers to the file in use. "ui/a.pvr.ccz" becomes "ui/a.png".
        if (texture) texName = png;
    }
    if (!texture) {
        ENG_LOG("sprite sheet %s: texture %s cannot be loaded", plist.c_str(), texName.c_str());
        return false;
    }
    textures->addAlias(baseOf(plist) + ".pvr.ccz", texName);

    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    // Creating the entry marks the sheet as loaded, even with an empty frames dict, so it comes
    // after the last failure return.
    std::vector<std::string>& names = mSheets[plist];
    for (const auto& p : parsed) {
        const Rect& r = p.second;
        // Only logged, the frame is still added: x 200 with width 64 ends at 264 and is reported
        // for a texture 256 wide.
        if (r.getMaxX() > tw || r.getMaxY() > th) {
            ENG_LOG("sprite sheet %s: frame '%s' lies outside its %gx%g texture", plist.c_str(),
                    p.first.c_str(), tw, th);
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, r);
        addSpriteFrame(frame, p.first);
        // Must follow addSpriteFrame, which clears the owner of the name it stores.
        mOwner[p.first] = plist;
        names.push_back(p.first);
    }
    return true;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = mSheets.find(plist);
    if (sheet == mSheets.end()) return;
    for (const std::string& name : sheet->second) {
        auto owner = mOwner.find(name);
        // A later sheet that reused the name owns it now.
        if (owner == mOwner.end() || owner->second != plist) continue;
        mOwner.erase(owner);
        removeSpriteFrameByName(name);
    }
    // Comes after the loop, which iterates over this entry's names. Once it is gone the sheet can
    // be loaded again; the texture itself stays in TextureCache.
    mSheets.erase(sheet);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released, so adding the same frame again under its name
    // cannot destroy it.
    frame->retain();
    auto it = mFrames.find(name);
    if (it != mFrames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        mFrames[name] = frame;
    }
    // A frame added directly belongs to no sheet, so removing the sheet that once supplied the
    // name leaves it in place.
    mOwner.erase(name);
}

// Leaves the name listed in mSheets. That is harmless on sheet removal, which skips names without
// an owner, but the sheet still counts as loaded.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = mFrames.find(name);
    if (it == mFrames.end()) return;
    it->second->release();
    mFrames.erase(it);
    mOwner.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& e : mFrames) e.second->release();
    mFrames.clear();
    mOwner.clear();
    mSheets.clear();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = mFrames.find(name);
    return it == mFrames.end() ? nullptr : it->second;
}

}  // namespace eng
