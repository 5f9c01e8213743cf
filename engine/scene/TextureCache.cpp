/*
 * Keeps one texture per picture and finds it under several names. mEntries owns the textures and
 * what is needed to decode them again, while mKeys maps names, full paths and aliases to the same
 * pointers. Lookups go through findEntry, and removals end in eraseEntry, which keeps the two
 * containers in step.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture2D.h"

namespace eng {

namespace {
TextureCache* sInstance = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!sInstance) sInstance = new TextureCache();
    return sInstance;
}

void TextureCache::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

int TextureCache::findEntry(const std::string& key) const {
    auto it = mKeys.find(key);
    Texture2D* t = nullptr;
    if (it != mKeys.end()) {
        t = it->second;
    } else {
        // An unknown name is resolved to its full path, which addImage stores as a key too, so a
        // second name for a loaded file is found here.
        std::string path = FileUtils::getInstance()->fullPathForFilename(key);
        if (path.empty()) return -1;
        auto byPath = mKeys.find(path);
        if (byPath == mKeys.end()) return -1;
        t = byPath->second;
    }
    // mKeys holds pointers, not indexes, because eraseEntry shifts the entries behind the erased
    // one.
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].texture == t) return static_cast<int>(i);
    }
    return -1;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    int found = findEntry(file);
    if (found >= 0) {
        Texture2D* t = mEntries[static_cast<size_t>(found)].texture;
        // The name joins the keys, so the next lookup needs no path search.
        mKeys[file] = t;
        return t;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        ENG_LOG("texture %s: file not found", file.c_str());
        return nullptr;
    }
    Image image;
    if (!image.initWithFile(path, Texture2D::wantedContent())) return nullptr;
    Texture2D* t = new Texture2D();
    if (!t->initWithImage(image)) {
        t->release();
        return nullptr;
    }
    t->setSourcePath(path);
    Entry e;
    e.texture = t;  // the reference from new
    e.path = path;
    mEntries.push_back(std::move(e));
    mKeys[file] = t;
    mKeys[path] = t;
    return t;
}

Texture2D* TextureCache::addImageFromMemory(const std::string& key, const uint8_t* bytes, size_t size) {
    // Only the exact key counts here; unlike addImage, it is not resolved as a file name.
    auto it = mKeys.find(key);
    if (it != mKeys.end()) return it->second;
    Image image;
    if (!image.initWithEncodedData(bytes, size, key, Texture2D::wantedContent())) return nullptr;
    Texture2D* t = new Texture2D();
    if (!t->initWithImage(image)) {
        t->release();
        return nullptr;
    }
    Entry e;
    e.texture = t;
    // A copy, so that a reload does not depend on the caller's buffer.
    e.bytes.assign(bytes, bytes + size);
    mEntries.push_back(std::move(e));
    mKeys[key] = t;
    return t;
}

bool TextureCache::addAlias(const std::string& alias, const std::string& key) {
    int found = findEntry(key);
    if (found < 0) return false;
    // An alias already in use is moved to this texture; the entry it named before stays in the
    // cache.
    mKeys[alias] = mEntries[static_cast<size_t>(found)].texture;
    return true;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    int found = findEntry(key);
    return found < 0 ? nullptr : mEntries[static_cast<size_t>(found)].texture;
}

void TextureCache::eraseEntry(size_t index) {
    Texture2D* t = mEntries[index].texture;
    // Every key of the texture goes before the release below, or mKeys could keep a pointer to a
    // destroyed object.
    for (auto it = mKeys.begin(); it != mKeys.end();) {
        if (it->second == t) {
            it = mKeys.erase(it);
        } else {
            ++it;
        }
    }
    mEntries.erase(mEntries.begin() + static_cast<long>(index));
    t->release();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    int found = findEntry(key);
    if (found >= 0) eraseEntry(static_cast<size_t>(found));
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].texture == texture) {
            eraseEntry(i);
            return;
        }
    }
}

void TextureCache::removeAllTextures() {
    while (!mEntries.empty()) eraseEntry(mEntries.size() - 1);
    mKeys.clear();
}

void TextureCache::removeUnusedTextures() {
    // Runs from the back, since erasing entry i moves only the entries after it, which have been
    // visited. A count of 1 is the cache's own reference.
    for (size_t i = mEntries.size(); i-- > 0;) {
        if (mEntries[i].texture->getReferenceCount() == 1) eraseEntry(i);
    }
}

int TextureCache::reloadAllTextures() {
    int reloaded = 0;
    for (Entry& e : mEntries) {
        Image image;
        const Image::Content content = Texture2D::wantedContent();
        bool decoded = e.path.empty() ? image.initWithEncodedData(e.bytes.data(), e.bytes.size(), "<memory>", content)
                                      : image.initWithFile(e.path, content);
        if (!decoded) {
            ENG_LOG("texture reload failed: %s", e.path.empty() ? "<memory>" : e.path.c_str());
            continue;
        }
        // initWithImage hands the current handle to the renderer, so the one from the lost context
        // is cleared first. This waits until the picture has decoded.
        e.texture->invalidateBackendHandle();
        if (e.texture->initWithImage(image)) ++reloaded;
    }
    return reloaded;
}

}  // namespace eng
