/*
 * Turns atlas JSON into a page image path and a list of named rectangles, and answers name lookups
 * against that list. createFromFile loads the bytes and hands them to parse, which fills a new
 * object and returns it only once every region has passed its checks. The list and the name map
 * are filled in step, so the index findRegion returns is a position in the list. The page size is
 * not known while parsing, so fitsPage is a separate call.
 */
#include "engine/scene/SkeletonAtlas.h"

#include "engine/base/FileUtils.h"
#include "engine/scene/JsonFields.h"

namespace eng {

namespace {
constexpr size_t kMaxRegions = 4096;

// Keeps the trailing slash so a file name can be appended: "ui/hero.json" gives "ui/", and a path
// with no slash gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::parse(const uint8_t* bytes, size_t size,
                                                    const std::string& atlasPath, std::string* error) {
    std::string message;
    auto done = [&](std::shared_ptr<SkeletonAtlas> result) {
        if (!result && error) *error = atlasPath + ": " + message;
        return result;
    };
    Json doc;
    if (!JsonFields::parse(bytes, size, doc, message)) return done(nullptr);
    if (!doc.is_object()) {
        message = "top level is not an object";
        return done(nullptr);
    }
    JsonFields f(message);
    auto atlas = std::make_shared<SkeletonAtlas>();
    std::string image;
    if (!f.name(doc, "image", image, "atlas")) return done(nullptr);
    atlas->_imagePath = folderOf(atlasPath) + image;
    const Json* regions = f.object(doc, "regions", true, "atlas");
    if (!regions) return done(nullptr);
    if (regions->empty() || regions->size() > kMaxRegions) {
        message = "atlas.regions: needs 1 to 4096 entries";
        return done(nullptr);
    }
    for (auto it = regions->begin(); it != regions->end(); ++it) {
        Region r;
        if (!f.toName(it.key(), r.name, "atlas.regions")) return done(nullptr);
        const std::string where = "region \"" + r.name + "\"";
        const Json& value = it.value();
        if (!value.is_object()) {
            message = where + ": not an object";
            return done(nullptr);
        }
        if (!f.requiredNumber(value, "x", r.x, where) || !f.requiredNumber(value, "y", r.y, where) ||
            !f.requiredNumber(value, "w", r.width, where) || !f.requiredNumber(value, "h", r.height, where))
            return done(nullptr);
        // A region may start at 0, but its size must be positive. The far edges are left to
        // fitsPage.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0) {
            message = where + ": negative origin or empty size";
            return done(nullptr);
        }
        if (atlas->_byName.count(r.name)) {
            message = where + ": duplicate name";
            return done(nullptr);
        }
        // The current list size is the index this region is about to get, so the map entry comes
        // before the push_back. It also has to read the name before r is moved away.
        atlas->_byName.emplace(r.name, static_cast<int>(atlas->_regions.size()));
        atlas->_regions.push_back(std::move(r));
    }
    return done(atlas);
}

std::shared_ptr<SkeletonAtlas> SkeletonAtlas::createFromFile(const std::string& atlasFile,
                                                             std::string* error) {
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(atlasFile);
    if (bytes.empty()) {
        if (error) *error = atlasFile + ": missing or empty";
        return nullptr;
    }
    return parse(bytes.data(), bytes.size(), atlasFile, error);
}

int SkeletonAtlas::findRegion(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? -1 : it->second;
}

bool SkeletonAtlas::fitsPage(float pageWidth, float pageHeight, std::string* error) const {
    for (const Region& r : _regions) {
        // Touching the edge is allowed: x 96 plus width 32 is 128, which fits a page 128 wide.
        if (r.x + r.width > pageWidth || r.y + r.height > pageHeight) {
            if (error) *error = "region \"" + r.name + "\" lies outside the page " + _imagePath;
            return false;
        }
    }
    return true;
}

}  // namespace eng
