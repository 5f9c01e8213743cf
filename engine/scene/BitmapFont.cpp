/*
 * Reads text .fnt descriptions into page files, character rectangles and kerning pairs, and shares
 * loaded fonts through a process-wide cache. get resolves the file name, passes the bytes to parse
 * and caches the font only on success. parse works line by line: LineFields splits a line into a
 * tag and values, the tag picks a branch, and the first error message ends the loop. The common
 * line has to precede page and char lines, because their limits come from it. findChar and
 * getKerning then look things up in the finished tables.
 */
#include "engine/scene/BitmapFont.h"

#include <cstdlib>
#include <map>

#include "engine/base/FileUtils.h"

namespace eng {

namespace {
constexpr size_t kMaxChars = 65536;
constexpr size_t kMaxKernings = 65536;
constexpr int kMaxPages = 64;
// Bounds each coordinate, so a sum such as x + width is at most 32768 and cannot overflow an int.
constexpr long kMaxCoord = 16384;

// Splits `tag key=value key="quoted value" ...`.
struct LineFields {
    std::string tag;
    std::map<std::string, std::string> values;

    // Reads the tag, then key=value pairs up to the end of the line; only an unterminated quote
    // gives false. Quotes let a value contain spaces, and a repeated key keeps its last value.
    bool parse(const std::string& line) {
        size_t i = 0;
        auto skipSpace = [&] {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        };
        skipSpace();
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') tag.push_back(line[i++]);
        while (true) {
            skipSpace();
            if (i >= line.size()) return true;
            std::string key;
            while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
                key.push_back(line[i++]);
            if (i >= line.size() || line[i] != '=') {
                values[key] = "";  // a bare word: keep parsing
                continue;
            }
            ++i;
            std::string value;
            if (i < line.size() && line[i] == '"') {
                ++i;
                while (i < line.size() && line[i] != '"') value.push_back(line[i++]);
                if (i >= line.size()) return false;  // unterminated quote
                ++i;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') value.push_back(line[i++]);
            }
            values[key] = value;
        }
    }
    bool has(const char* key) const { return values.count(key) != 0; }
    // Integer in [lo, hi]; absent gives `fallback` when `required` is false.
    bool integer(const char* key, long lo, long hi, int& out, bool required, int fallback = 0) const {
        auto it = values.find(key);
        if (it == values.end()) {
            out = fallback;
            return !required;
        }
        const std::string& s = it->second;
        // Text of up to 12 characters can still exceed a 32-bit long; strtol then returns its
        // limit, which fails the range test below.
        if (s.empty() || s.size() > 12) return false;
        char* end = nullptr;
        const long v = std::strtol(s.c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "12px" or a lone minus sign is
        // refused here.
        if (*end != '\0' || v < lo || v > hi) return false;
        out = static_cast<int>(v);
        return true;
    }
};

// Keeps the slash so that a file name can be appended: "fonts/a.fnt" gives "fonts/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
    // Allocated once and never deleted, so the map stays usable while other static objects are
    // destroyed at exit.
    static auto* c = new std::map<std::string, std::shared_ptr<BitmapFont>>();
    return *c;
}
}  // namespace

// Returns a complete font or null. On null the partly filled font is dropped, and `error`, when
// given, receives the path and the reason.
std::shared_ptr<BitmapFont> BitmapFont::parse(const uint8_t* bytes, size_t size, const std::string& fntPath,
                                              std::string* error) {
    auto font = std::make_shared<BitmapFont>();
    std::string message;
    bool haveCommon = false;
    int pageCount = 0;
    int lineNo = 0;
    std::vector<bool> pageSeen;
    const char* text = reinterpret_cast<const char*>(bytes);
    size_t pos = 0;
    while (message.empty() && text && pos < size) {
        size_t end = pos;
        while (end < size && text[end] != '\n') ++end;
        std::string line(text + pos, end - pos);
        // Steps over the newline. After a last line without one, pos ends up past size and the
        // loop stops.
        pos = end + 1;
        ++lineNo;
        // Accepts CRLF line ends; the carriage return would otherwise stick to the last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\0') != std::string::npos) {
            message = "binary data, not a text .fnt";
            break;
        }
        LineFields f;
        const std::string at = "line " + std::to_string(lineNo);
        if (!f.parse(line)) {
            message = at + ": unterminated quote";
        } else if (f.tag == "info") {
            // An absent size becomes 0, but one that is present and malformed is still an error.
            if (!f.integer("size", -1024, 1024, font->_size, false)) message = at + ": bad size";
            if (font->_size < 0) font->_size = -font->_size;  // negative means "match char height"
        } else if (f.tag == "common") {
            // A second "common" could shrink the page count under chars already read.
            if (haveCommon) {
                message = at + ": a second common line";
                break;
            }
            haveCommon = true;
            if (!f.integer("lineHeight", 1, kMaxCoord, font->_lineHeight, true) ||
                !f.integer("base", 0, kMaxCoord, font->_base, true) ||
                !f.integer("scaleW", 1, kMaxCoord, font->_scaleW, true) ||
                !f.integer("scaleH", 1, kMaxCoord, font->_scaleH, true) ||
                !f.integer("pages", 1, kMaxPages, pageCount, false, 1))
                message = at + ": common needs lineHeight, base, scaleW, scaleH (pages 1-64)";
            else {
                // One slot per declared page. Page ids are checked against pageCount, so they stay
                // inside both vectors.
                font->_pages.assign(static_cast<size_t>(pageCount), std::string());
                pageSeen.assign(static_cast<size_t>(pageCount), false);
            }
        } else if (f.tag == "page") {
            int id = 0;
            if (!haveCommon) {
                message = at + ": page before common";
            } else if (!f.integer("id", 0, pageCount - 1, id, true)) {
                message = at + ": page id out of range";
            } else if (!f.has("file") || f.values.at("file").empty()) {
                message = at + ": page without a file";
            } else {
                // Page files are named relative to the folder of the .fnt file.
                font->_pages[static_cast<size_t>(id)] = folderOf(fntPath) + f.values.at("file");
                pageSeen[static_cast<size_t>(id)] = true;
            }
        } else if (f.tag == "char") {
            Char c;
            int id = 0;
            if (!haveCommon) {
                message = at + ": char before common";
            } else if (!f.integer("id", 0, 0x10FFFF, id, true) || !f.integer("x", 0, kMaxCoord, c.x, true) ||
                       !f.integer("y", 0, kMaxCoord, c.y, true) ||
                       !f.integer("width", 0, kMaxCoord, c.width, true) ||
                       !f.integer("height", 0, kMaxCoord, c.height, true) ||
                       !f.integer("xoffset", -kMaxCoord, kMaxCoord, c.xOffset, false) ||
                       !f.integer("yoffset", -kMaxCoord, kMaxCoord, c.yOffset, false) ||
                       !f.integer("xadvance", -kMaxCoord, kMaxCoord, c.xAdvance, true) ||
                       !f.integer("page", 0, pageCount - 1, c.page, false)) {
                message = at + ": bad char entry";
            } else if (c.x + c.width > font->_scaleW || c.y + c.height > font->_scaleH) {
                message = at + ": char rectangle outside the page";
            } else if (font->_chars.size() >= kMaxChars) {
                message = at + ": too many chars";
            } else {
                // A repeated id replaces the earlier entry.
                font->_chars[static_cast<char32_t>(id)] = c;
            }
        } else if (f.tag == "kerning") {
            int first = 0, second = 0, amount = 0;
            if (!f.integer("first", 0, 0x10FFFF, first, true) ||
                !f.integer("second", 0, 0x10FFFF, second, true) ||
                !f.integer("amount", -kMaxCoord, kMaxCoord, amount, true)) {
                message = at + ": bad kerning entry";
            } else if (font->_kernings.size() >= kMaxKernings) {
                message = at + ": too many kerning pairs";
            } else {
                // The ordered pair is packed into one key: first 65 and second 86 give
                // 0x4100000056. getKerning has to build its key the same way.
                font->_kernings[(static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second)] =
                    amount;
            }
        }
        // "chars", "kernings" (counts) and unknown tags carry nothing we need.
    }
    if (message.empty()) {
        if (!haveCommon) {
            message = "no common line";
        } else {
            // Each declared page needs a file. The loop does not stop at the first gap, so the
            // message names the highest missing page.
            for (size_t i = 0; i < pageSeen.size(); ++i)
                if (!pageSeen[i]) message = "page " + std::to_string(i) + " has no file";
        }
    }
    if (!message.empty()) {
        if (error) *error = fntPath + ": " + message;
        return nullptr;
    }
    return font;
}

std::shared_ptr<BitmapFont> BitmapFont::get(const std::string& fntFile, std::string* error) {
    auto& c = cache();
    auto found = c.find(fntFile);
    // The cache is keyed by the name as passed in, and a hit leaves `error` untouched.
    if (found != c.end()) return found->second;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
    std::vector<uint8_t> bytes;
    if (path.empty() || !FileUtils::getInstance()->getDataFromFile(path, bytes) || bytes.empty()) {
        if (error) *error = fntFile + ": missing or empty";
        return nullptr;
    }
    // Passing fntFile instead of the resolved path makes the page paths relative to the name the
    // caller used.
    std::shared_ptr<BitmapFont> font = parse(bytes.data(), bytes.size(), fntFile, error);
    // Failures are not cached, so a later call tries the file again.
    if (font) c.emplace(fntFile, font);
    return font;
}

void BitmapFont::purgeCache() {
    // Fonts still held through a shared_ptr live on; the next get reads the file again and makes a
    // separate object.
    cache().clear();
}

// The pointer refers into this font, so it must not outlive it; null means the font has no such
// character.
const BitmapFont::Char* BitmapFont::findChar(char32_t id) const {
    auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

// The order of the pair matters, and a pair without an entry gives 0.
int BitmapFont::getKerning(char32_t first, char32_t second) const {
    if (_kernings.empty()) return 0;
    auto it = _kernings.find((static_cast<uint64_t>(first) << 32) | static_cast<uint32_t>(second));
    return it == _kernings.end() ? 0 : it->second;
}

}  // namespace eng
