#pragma once
// Checked reads of optional/required JSON members for the engine's JSON loaders.
// Every getter verifies the type before touching the value (rapidjson asserts otherwise) and
// rejects non-finite or out-of-range numbers; on failure it writes a message naming the key.
#include <rapidjson/document.h>

#include <cmath>
#include <limits>
#include <string>

namespace eng {

class JsonFields {
  public:
    explicit JsonFields(std::string& error) : _error(error) {}

    bool fail(const std::string& message) {
        if (_error.empty()) _error = message;
        return false;
    }

    // Optional number: absent keeps `out`; present must be a finite number that fits a float.
    bool number(const rapidjson::Value& obj, const char* key, float& out, const std::string& where) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return true;
        return toFloat(it->value, out, where + "." + key);
    }
    bool requiredNumber(const rapidjson::Value& obj, const char* key, float& out, const std::string& where) {
        if (!obj.HasMember(key)) return fail(where + ": missing \"" + key + "\"");
        return number(obj, key, out, where);
    }
    bool toFloat(const rapidjson::Value& v, float& out, const std::string& where) {
        if (!v.IsNumber()) return fail(where + ": not a number");
        const double d = v.GetDouble();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return fail(where + ": number out of range");
        out = static_cast<float>(d);
        return true;
    }
    // Required non-empty string of at most 255 bytes.
    bool name(const rapidjson::Value& obj, const char* key, std::string& out, const std::string& where) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return fail(where + ": missing \"" + key + "\"");
        return toName(it->value, out, where + "." + key);
    }
    bool toName(const rapidjson::Value& v, std::string& out, const std::string& where) {
        if (!v.IsString()) return fail(where + ": not a string");
        if (v.GetStringLength() == 0 || v.GetStringLength() > 255)
            return fail(where + ": empty or overlong name");
        out.assign(v.GetString(), v.GetStringLength());
        return true;
    }
    const rapidjson::Value* object(const rapidjson::Value& obj, const char* key, bool required,
                                   const std::string& where) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) {
            if (required) fail(where + ": missing \"" + key + "\"");
            return nullptr;
        }
        if (!it->value.IsObject()) {
            fail(where + "." + key + ": not an object");
            return nullptr;
        }
        return &it->value;
    }
    const rapidjson::Value* array(const rapidjson::Value& obj, const char* key, bool required,
                                  const std::string& where) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) {
            if (required) fail(where + ": missing \"" + key + "\"");
            return nullptr;
        }
        if (!it->value.IsArray()) {
            fail(where + "." + key + ": not an array");
            return nullptr;
        }
        return &it->value;
    }
    bool failed() const { return !_error.empty(); }

  private:
    std::string& _error;
};

}  // namespace eng
