#pragma once
// XML property lists: dict (keys kept in file order), array, string, integer, real, bool, data.
// The reader never trusts its input: bad XML, unknown elements, a dict key without a value, or
// nesting deeper than Plist::MAX_DEPTH fail with a message and leave `out` empty (kind NONE).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class PlistValue {
  public:
    enum class Kind { NONE, DICT, ARRAY, STRING, INTEGER, REAL, BOOL, DATA };

    PlistValue() = default;
    static PlistValue makeDict();
    static PlistValue makeArray();
    static PlistValue makeString(std::string s);
    static PlistValue makeInteger(int64_t v);
    static PlistValue makeReal(double v);
    static PlistValue makeBool(bool v);
    static PlistValue makeData(std::vector<uint8_t> bytes);

    Kind getKind() const { return mKind; }
    bool isDict() const { return mKind == Kind::DICT; }
    bool isArray() const { return mKind == Kind::ARRAY; }
    bool isNone() const { return mKind == Kind::NONE; }

    // Conversions are lenient: numbers read from strings ("{1,2}" style values are the caller's)
    // and from each other; anything else gives the fallback.
    std::string asString(const std::string& fallback = "") const;
    int64_t asInteger(int64_t fallback = 0) const;
    int asInt(int fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    float asFloat(float fallback = 0.f) const { return static_cast<float>(asReal(fallback)); }
    bool asBool(bool fallback = false) const;
    const std::vector<uint8_t>& asData() const { return mData; }

    // Dict access. `find` returns null when absent or when this is not a dict.
    const PlistValue* find(const std::string& key) const;
    // Inserts or replaces; turns a NONE value into a dict.
    PlistValue& set(const std::string& key, PlistValue value);
    const std::vector<std::pair<std::string, PlistValue>>& entries() const { return mEntries; }

    // Array access. `at` returns null out of range.
    const PlistValue* at(size_t index) const;
    // Appends; turns a NONE value into an array.
    PlistValue& push(PlistValue value);
    const std::vector<PlistValue>& items() const { return mItems; }

    // Element count of a dict or array, else 0.
    size_t size() const;

    bool operator==(const PlistValue& o) const;
    bool operator!=(const PlistValue& o) const { return !(*this == o); }

  private:
    Kind mKind = Kind::NONE;
    bool mBool = false;
    int64_t mInteger = 0;
    double mReal = 0.0;
    std::string mString;
    std::vector<uint8_t> mData;
    std::vector<PlistValue> mItems;
    std::vector<std::pair<std::string, PlistValue>> mEntries;
};

class Plist {
  public:
    static constexpr int MAX_DEPTH = 64;

    // Parses an XML property list from memory. On failure returns false, sets *error (when given)
    // and leaves out as NONE.
    static bool parse(const uint8_t* bytes, size_t size, PlistValue& out, std::string* error = nullptr);
    // Reads the file through FileUtils; the error names the file.
    static bool parseFile(const std::string& name, PlistValue& out, std::string* error = nullptr);
    // XML property list text (UTF-8) of a value; reals are written so they read back exactly.
    static std::string write(const PlistValue& value);

    // "{x,y}" -> (x, y); "{{x,y},{w,h}}" -> rect. False on malformed text (out untouched).
    static bool parseVec2(const std::string& text, float& x, float& y);
    static bool parseRect(const std::string& text, float& x, float& y, float& w, float& h);
};

}  // namespace eng
