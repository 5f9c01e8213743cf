#pragma once
// Checked reads of optional/required JSON members for the engine's JSON loaders.
// Every getter verifies the type before touching the value (a wrong-typed read would throw) and
// rejects non-finite or out-of-range numbers; on failure it writes a message naming the key.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace eng {

// Keeps members in file order: the loaders number regions, attachments and animations as written.
using Json = nlohmann::ordered_json;

class JsonFields {
  public:
    explicit JsonFields(std::string& error) : _error(error) {}

    // Parses one JSON text of `size` bytes (null with size 0 is the empty text). Trailing bytes,
    // invalid UTF-8, a byte-order mark and a key repeated within one object are errors. Never
    // throws; on failure `out` is null and `error` says "not JSON (...)" with the place.
    static bool parse(const uint8_t* bytes, size_t size, Json& out, std::string& error);

    bool fail(const std::string& message) {
        if (_error.empty()) _error = message;
        return false;
    }

    // Optional number: absent keeps `out`; present must be a finite number that fits a float.
    bool number(const Json& obj, const char* key, float& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        return toFloat(*it, out, where + "." + key);
    }
    bool requiredNumber(const Json& obj, const char* key, float& out, const std::string& where) {
        if (obj.find(key) == obj.end()) return fail(where + ": missing \"" + key + "\"");
        return number(obj, key, out, where);
    }
    bool toFloat(const Json& v, float& out, const std::string& where) {
        if (!v.is_number()) return fail(where + ": not a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return fail(where + ": number out of range");
        out = static_cast<float>(d);
        return true;
    }
    // Required non-empty string of at most 255 bytes.
    bool name(const Json& obj, const char* key, std::string& out, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return fail(where + ": missing \"" + key + "\"");
        return toName(*it, out, where + "." + key);
    }
    bool toName(const Json& v, std::string& out, const std::string& where) {
        if (!v.is_string()) return fail(where + ": not a string");
        return toName(v.get_ref<const Json::string_t&>(), out, where);
    }
    // An object's key as a name.
    bool toName(const std::string& text, std::string& out, const std::string& where) {
        if (text.empty() || text.size() > 255) return fail(where + ": empty or overlong name");
        out = text;
        return true;
    }
    const Json* object(const Json& obj, const char* key, bool required, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) fail(where + ": missing \"" + key + "\"");
            return nullptr;
        }
        if (!it->is_object()) {
            fail(where + "." + key + ": not an object");
            return nullptr;
        }
        return &*it;
    }
    const Json* array(const Json& obj, const char* key, bool required, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) fail(where + ": missing \"" + key + "\"");
            return nullptr;
        }
        if (!it->is_array()) {
            fail(where + "." + key + ": not an array");
            return nullptr;
        }
        return &*it;
    }
    bool failed() const { return !_error.empty(); }

  private:
    std::string& _error;
};

}  // namespace eng
