/*
 * Builds, reads and writes a tree of typed values stored as XML property lists. Text goes from
 * Plist::parseFile to Plist::parse, which lets pugixml build a document and then has Reader::read
 * walk it recursively into PlistValue nodes. Plist::write makes the opposite trip through
 * writeValue, with escapeInto and encodeBase64 handling text and bytes. Number parsing is shared,
 * so the reader's strict checks and the lenient as... conversions accept the same spellings. The
 * last helpers read brace-style vectors and rectangles out of plain strings and don't touch the
 * tree.
 */
#include "engine/base/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/FileUtils.h"

namespace eng {

// ---- PlistValue ------------------------------------------------------------------------------

PlistValue PlistValue::makeDict() {
    // The factories set the kind plus at most the one field that goes with it, and the rest keep
    // their defaults. Setting the kind here is what keeps an empty dict or array distinct from
    // NONE.
    PlistValue v;
    v.mKind = Kind::DICT;
    return v;
}
PlistValue PlistValue::makeArray() {
    PlistValue v;
    v.mKind = Kind::ARRAY;
    return v;
}
PlistValue PlistValue::makeString(std::string s) {
    PlistValue v;
    v.mKind = Kind::STRING;
    v.mString = std::move(s);
    return v;
}
PlistValue PlistValue::makeInteger(int64_t i) {
    PlistValue v;
    v.mKind = Kind::INTEGER;
    v.mInteger = i;
    return v;
}
PlistValue PlistValue::makeReal(double d) {
    PlistValue v;
    v.mKind = Kind::REAL;
    v.mReal = d;
    return v;
}
PlistValue PlistValue::makeBool(bool b) {
    PlistValue v;
    v.mKind = Kind::BOOL;
    v.mBool = b;
    return v;
}
PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
    PlistValue v;
    v.mKind = Kind::DATA;
    v.mData = std::move(bytes);
    return v;
}

// Accepts one base-10 integer with optional whitespace around it and nothing else: " 42 " gives
// 42, while "", "12.5" and "7px" fail because characters are missing or left over. `out` is
// written only on success.
static bool parseInt64(const char* s, int64_t& out) {
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
    if (!*s) return false;
    // strtoll reports overflow through errno but never clears it, so a stale error from an earlier
    // call would reject a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (errno != 0 || end == s) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end) return false;
    out = v;
    return true;
}

// Works like parseInt64 but does not check errno, so "1e999" succeeds with infinity. Callers that
// need a finite number must test for it, as asInteger and readNumbers do.
static bool parseDouble(const char* s, double& out) {
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
    if (!*s) return false;
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s) return false;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end) return false;
    out = v;
    return true;
}

std::string PlistValue::asString(const std::string& fallback) const {
    // Long enough for both formats below: an int64 takes at most 20 characters and a double at 17
    // significant digits about 24.
    char buf[40];
    switch (mKind) {
        case Kind::STRING:
            return mString;
        case Kind::INTEGER:
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(mInteger));
            return buf;
        case Kind::REAL:
            // 17 significant digits identify a double uniquely, at the price of longer text: 0.1
            // comes out as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", mReal);
            return buf;
        case Kind::BOOL:
            return mBool ? "true" : "false";
        default:
            return fallback;
    }
}

int64_t PlistValue::asInteger(int64_t fallback) const {
    switch (mKind) {
        case Kind::INTEGER:
            return mInteger;
        case Kind::REAL:
            // Converting a double outside the int64 range is undefined behaviour, so NaN,
            // infinities and values beyond a limit just under 2^63 (about 9.223e18) give the
            // fallback. Other values lose their fraction: -2.7 becomes -2.
            if (!std::isfinite(mReal) || mReal > 9.2e18 || mReal < -9.2e18) return fallback;
            return static_cast<int64_t>(mReal);
        case Kind::BOOL:
            return mBool ? 1 : 0;
        case Kind::STRING: {
            int64_t v;
            // The integer parse goes first because a double holds only 53 bits of precision:
            // "9007199254740993" would change its last digit on the way through. Text such as
            // "12.7" or "1e3" fails here and is then read as a double, giving 12 and 1000.
            if (parseInt64(mString.c_str(), v)) return v;
            double d;
            if (parseDouble(mString.c_str(), d) && std::isfinite(d) && d < 9.2e18 && d > -9.2e18)
                return static_cast<int64_t>(d);
            return fallback;
        }
        default:
            return fallback;
    }
}

// Saturates instead of wrapping: a stored 3000000000 returns 2147483647. The fallback already fits
// an int, so it passes through the clamps unchanged.
int PlistValue::asInt(int fallback) const {
    int64_t v = asInteger(fallback);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

double PlistValue::asReal(double fallback) const {
    switch (mKind) {
        case Kind::REAL:
            return mReal;
        case Kind::INTEGER:
            // Integers beyond 2^53 in magnitude may be rounded here, since a double cannot hold
            // them all.
            return static_cast<double>(mInteger);
        case Kind::BOOL:
            return mBool ? 1.0 : 0.0;
        case Kind::STRING: {
            double d;
            return parseDouble(mString.c_str(), d) ? d : fallback;
        }
        default:
            return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    switch (mKind) {
        case Kind::BOOL:
            return mBool;
        case Kind::INTEGER:
            return mInteger != 0;
        case Kind::REAL:
            return mReal != 0.0;
        case Kind::STRING:
            // The match is exact and case-sensitive, so "True", " 1" or "2" gives the fallback,
            // although an INTEGER 2 counts as true.
            if (mString == "true" || mString == "YES" || mString == "1") return true;
            if (mString == "false" || mString == "NO" || mString == "0") return false;
            return fallback;
        default:
            return fallback;
    }
}

// Scans linearly, because entries sit in a vector to preserve their order. The returned pointer
// refers into that vector, so a later set that appends a key can leave it dangling.
const PlistValue* PlistValue::find(const std::string& key) const {
    if (mKind != Kind::DICT) return nullptr;
    for (const auto& e : mEntries) {
        if (e.first == key) return &e.second;
    }
    return nullptr;
}

// Call it on a NONE or dict value only: other kinds keep their kind, and find would then not see
// the entry. The returned reference lasts until the next append to this dict.
PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
    if (mKind == Kind::NONE) mKind = Kind::DICT;
    for (auto& e : mEntries) {
        if (e.first == key) {
            // Replacing in place keeps the key's original position, so setting a, b, then a again
            // leaves the order a, b with the newer value for a.
            e.second = std::move(value);
            return e.second;
        }
    }
    mEntries.emplace_back(key, std::move(value));
    return mEntries.back().second;
}

const PlistValue* PlistValue::at(size_t index) const {
    if (mKind != Kind::ARRAY || index >= mItems.size()) return nullptr;
    return &mItems[index];
}

// As with set, the value should be NONE or already an array, since at and size look at the kind
// first. The next push may move the items and invalidate the returned reference.
PlistValue& PlistValue::push(PlistValue value) {
    if (mKind == Kind::NONE) mKind = Kind::ARRAY;
    mItems.push_back(std::move(value));
    return mItems.back();
}

size_t PlistValue::size() const {
    if (mKind == Kind::DICT) return mEntries.size();
    if (mKind == Kind::ARRAY) return mItems.size();
    return 0;
}

// Kinds must match exactly, so INTEGER 1 differs from REAL 1.0. Containers compare element by
// element, coming back here for nested values.
bool PlistValue::operator==(const PlistValue& o) const {
    if (mKind != o.mKind) return false;
    switch (mKind) {
        case Kind::NONE:
            return true;
        case Kind::DICT:
            // Order matters: two dicts holding the same pairs in a different order are unequal.
            return mEntries == o.mEntries;
        case Kind::ARRAY:
            return mItems == o.mItems;
        case Kind::STRING:
            return mString == o.mString;
        case Kind::INTEGER:
            return mInteger == o.mInteger;
        case Kind::REAL:
            // NaN never equals itself in floating point, so without the second test a tree
            // containing NaN would differ from its own copy.
            return mReal == o.mReal || (std::isnan(mReal) && std::isnan(o.mReal));
        case Kind::BOOL:
            return mBool == o.mBool;
        case Kind::DATA:
            return mData == o.mData;
    }
    return false;
}

// ---- base64 ----------------------------------------------------------------------------------

static const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Shifts each character's 6 bits into acc and emits a byte whenever 8 or more are pending. For
// "TQ==", T is 19 and Q is 16, so acc is 1232 with 12 bits; 1232 >> 4 gives 77, and the 4 spare
// bits are dropped. Padding is optional, so "TQ" decodes the same. Bytes decoded before a failure
// stay in `out`, so the caller must discard them.
static bool decodeBase64(const char* s, std::vector<uint8_t>& out) {
    uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (; *s; ++s) {
        char ch = *s;
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        if (ch == '=') {
            padding = true;
            continue;
        }
        // Once '=' has appeared, only whitespace or more '=' may follow.
        if (padding) return false;
        const char* p = std::strchr(kB64, ch);
        if (!p || ch == '\0') return false;
        // Old bits fall off the top of acc harmlessly, because no more than 12 bits are ever
        // pending.
        acc = (acc << 6) | static_cast<uint32_t>(p - kB64);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

static void encodeBase64(const std::vector<uint8_t>& in, std::string& out) {
    size_t i = 0;
    // Written as i + 2 < size rather than i < size - 2, because the unsigned subtraction would
    // wrap for inputs shorter than two bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += kB64[v & 63];
    }
    // One or two bytes may remain, and '=' fills the last group up to four characters. The single
    // byte 0x4D becomes "TQ==", and the pair 0x4D 0x61 becomes "TWE=". Empty input matches neither
    // branch and adds nothing.
    if (i + 1 == in.size()) {
        uint32_t v = in[i] << 16;
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        uint32_t v = (in[i] << 16) | (in[i + 1] << 8);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += kB64[(v >> 6) & 63];
        out += '=';
    }
}

// ---- reader ----------------------------------------------------------------------------------

namespace {

struct Reader {
    std::string error;

    // Always returns false so that callers can write `return fail(...)`. The first message is
    // kept, which is the one closest to the cause.
    bool fail(const std::string& msg) {
        if (error.empty()) error = msg;
        return false;
    }

    // Turns one element into one value, calling itself for children with depth + 1. On failure
    // `out` may hold a partly filled container, so parse reads into a local first.
    bool read(const pugi::xml_node& node, PlistValue& out, int depth) {
        // The limit bounds the recursion and thus the stack used by hostile or broken input. The
        // top value has depth 1 and scalars count too, so 63 nested arrays around a string pass
        // and 64 do not.
        if (depth > Plist::MAX_DEPTH) return fail("nesting deeper than 64");
        const char* name = node.name();
        if (std::strcmp(name, "dict") == 0) {
            out = PlistValue::makeDict();
            pugi::xml_node child = node.first_child();
            while (child) {
                // Stray text between the elements of a dict is skipped, not treated as an error.
                if (child.type() != pugi::node_element) {
                    child = child.next_sibling();
                    continue;
                }
                if (std::strcmp(child.name(), "key") != 0)
                    return fail(std::string("expected <key>, got <") + child.name() + ">");
                std::string key = child.text().get();
                // The value is the next element after the key, whatever its name. Two keys in a
                // row therefore fail as an unknown element <key> when the second one is read as a
                // value.
                pugi::xml_node value = child.next_sibling();
                while (value && value.type() != pugi::node_element) value = value.next_sibling();
                if (!value) return fail("key '" + key + "' has no value");
                PlistValue v;
                if (!read(value, v, depth + 1)) return false;
                // A repeated key goes through set, so the last value wins and keeps the first
                // one's position.
                out.set(key, std::move(v));
                // Continues after the value, not after the key; otherwise the value would be taken
                // for the next key.
                child = value.next_sibling();
            }
            return true;
        }
        if (std::strcmp(name, "array") == 0) {
            out = PlistValue::makeArray();
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element) continue;
                PlistValue v;
                if (!read(child, v, depth + 1)) return false;
                out.push(std::move(v));
            }
            return true;
        }
        // Dates are kept as plain text and so are written back as <string>. An element without
        // text yields an empty string.
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
            out = PlistValue::makeString(node.text().get());
            return true;
        }
        if (std::strcmp(name, "integer") == 0) {
            int64_t v;
            if (!parseInt64(node.text().get(), v))
                return fail(std::string("bad integer '") + node.text().get() + "'");
            out = PlistValue::makeInteger(v);
            return true;
        }
        if (std::strcmp(name, "real") == 0) {
            double v;
            if (!parseDouble(node.text().get(), v))
                return fail(std::string("bad real '") + node.text().get() + "'");
            out = PlistValue::makeReal(v);
            return true;
        }
        if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
            // Only "true" and "false" get this far, so the first letter tells them apart.
            out = PlistValue::makeBool(name[0] == 't');
            return true;
        }
        if (std::strcmp(name, "data") == 0) {
            std::vector<uint8_t> bytes;
            if (!decodeBase64(node.text().get(), bytes)) return fail("bad base64 data");
            out = PlistValue::makeData(std::move(bytes));
            return true;
        }
        return fail(std::string("unknown element <") + name + ">");
    }
};

}  // namespace

bool Plist::parse(const uint8_t* bytes, size_t size, PlistValue& out, std::string* error) {
    out = PlistValue();
    if (!bytes || size == 0) {
        if (error) *error = "empty input";
        return false;
    }
    // The document owns its nodes and their text, so everything kept from it has to be copied into
    // PlistValue strings before this function returns.
    pugi::xml_document doc;
    // parse_ws_pcdata_single keeps whitespace that is an element's only content, so <string>
    // </string> stays a single space, while indentation between elements is still dropped. The
    // encoding is detected from the data.
    pugi::xml_parse_result result =
        doc.load_buffer(bytes, size, pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result) {
        if (error) *error = std::string("XML error: ") + result.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root || std::strcmp(root.name(), "plist") != 0) {
        if (error) *error = "no <plist> root element";
        return false;
    }
    // Only the first element under <plist> is read; later siblings are ignored.
    pugi::xml_node first = root.first_child();
    while (first && first.type() != pugi::node_element) first = first.next_sibling();
    if (!first) {
        if (error) *error = "empty <plist>";
        return false;
    }
    Reader reader;
    // Parsing into a local and moving it out at the end means a failure deep in the tree never
    // exposes a half-built value.
    PlistValue value;
    if (!reader.read(first, value, 1)) {
        if (error) *error = reader.error;
        return false;
    }
    out = std::move(value);
    return true;
}

bool Plist::parseFile(const std::string& name, PlistValue& out, std::string* error) {
    out = PlistValue();
    std::vector<uint8_t> data;
    if (!FileUtils::getInstance()->getDataFromFile(name, data) || data.empty()) {
        if (error) *error = name + ": missing or empty";
        return false;
    }
    // The reason is collected locally so that the file name can be put in front of it, whether or
    // not the caller asked for an error.
    std::string why;
    if (!parse(data.data(), data.size(), out, &why)) {
        if (error) *error = name + ": " + why;
        return false;
    }
    return true;
}

// ---- writer ----------------------------------------------------------------------------------

static void escapeInto(const std::string& s, std::string& out) {
    for (char ch : s) {
        // Plain char may be signed, and UTF-8 bytes from 0x80 up would then be negative and pass
        // the < 0x20 test. Quotes need no escaping, because the result is only placed in element
        // content, not in attributes.
        const unsigned char u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                // Carriage returns and control characters would not survive the reader's line-end
                // normalisation; character references do.
                if (u < 0x20 && ch != '\t' && ch != '\n') {
                    // The longest reference is five characters, such as "&#31;", plus the
                    // terminator.
                    char ref[8];
                    std::snprintf(ref, sizeof ref, "&#%u;", u);
                    out += ref;
                } else {
                    out += ch;
                }
        }
    }
}

// Appends one value and its children, indented by tabs. There is no depth check here, so trees
// meant to be read again must stay within Plist::MAX_DEPTH.
static void writeValue(const PlistValue& v, int indent, std::string& out) {
    std::string pad(static_cast<size_t>(indent), '\t');
    char buf[48];
    switch (v.getKind()) {
        case PlistValue::Kind::NONE:
            // The format has no null, and a dict key must be followed by some value, so NONE
            // becomes an empty string and reads back as STRING.
            out += pad + "<string></string>\n";
            break;
        case PlistValue::Kind::DICT:
            if (v.entries().empty()) {
                out += pad + "<dict/>\n";
                break;
            }
            out += pad + "<dict>\n";
            for (const auto& e : v.entries()) {
                out += pad + "\t<key>";
                escapeInto(e.first, out);
                out += "</key>\n";
                writeValue(e.second, indent + 1, out);
            }
            out += pad + "</dict>\n";
            break;
        case PlistValue::Kind::ARRAY:
            if (v.items().empty()) {
                out += pad + "<array/>\n";
                break;
            }
            out += pad + "<array>\n";
            for (const PlistValue& item : v.items()) writeValue(item, indent + 1, out);
            out += pad + "</array>\n";
            break;
        case PlistValue::Kind::STRING:
            out += pad + "<string>";
            escapeInto(v.asString(), out);
            out += "</string>\n";
            break;
        case PlistValue::Kind::INTEGER:
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.asInteger()));
            out += pad + "<integer>" + buf + "</integer>\n";
            break;
        case PlistValue::Kind::REAL:
            std::snprintf(buf, sizeof buf, "%.17g", v.asReal());
            out += pad + "<real>" + buf + "</real>\n";
            break;
        case PlistValue::Kind::BOOL:
            out += pad + (v.asBool() ? "<true/>\n" : "<false/>\n");
            break;
        case PlistValue::Kind::DATA:
            out += pad + "<data>";
            encodeBase64(v.asData(), out);
            out += "</data>\n";
            break;
    }
}

// The header declares UTF-8 and escapeInto passes bytes from 0x80 up through unchanged, so strings
// in the tree must already be UTF-8.
std::string Plist::write(const PlistValue& value) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    writeValue(value, 0, out);
    out += "</plist>\n";
    return out;
}

// ---- "{x,y}" helpers -------------------------------------------------------------------------

namespace {
// Reads numbers separated by ',' '{' '}' and spaces; returns how many were read (at most max).
int readNumbers(const std::string& text, float* values, int max, bool& clean) {
    int n = 0;
    const char* s = text.c_str();
    clean = true;
    while (*s) {
        // Separators are skipped wherever they occur and braces are not paired up, so "{1,2}" and
        // "1 2" read alike.
        if (*s == '{' || *s == '}' || *s == ',' || *s == ' ' || *s == '\t') {
            ++s;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(s, &end);
        if (end == s || !std::isfinite(v)) {
            clean = false;
            return n;
        }
        // Tested only after another number has been parsed, so closing braces after the last value
        // are fine, while a third number in "{1,2,3}" with max 2 clears `clean` instead of
        // overrunning the array.
        if (n == max) {
            clean = false;
            return n;
        }
        values[n++] = static_cast<float>(v);
        s = end;
    }
    return n;
}
}  // namespace

bool Plist::parseVec2(const std::string& text, float& x, float& y) {
    float v[2];
    bool clean;
    // Both tests are needed: "{1}" is clean but too short, and "{1,2}abc" has two numbers but is
    // not clean. Reading into a local array leaves x and y alone on failure.
    if (readNumbers(text, v, 2, clean) != 2 || !clean) return false;
    x = v[0];
    y = v[1];
    return true;
}

bool Plist::parseRect(const std::string& text, float& x, float& y, float& w, float& h) {
    float v[4];
    bool clean;
    // "{{10,20},{30,40}}" gives x 10, y 20, w 30 and h 40; position comes before size.
    if (readNumbers(text, v, 4, clean) != 4 || !clean) return false;
    x = v[0];
    y = v[1];
    w = v[2];
    h = v[3];
    return true;
}

}  // namespace eng
