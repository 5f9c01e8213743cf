#include "engine/scene/JsonFields.h"

#include <unordered_set>
#include <utility>
#include <vector>

namespace eng {

namespace {

// Builds the document from the parser's events. The library's own builder lets a repeated key
// overwrite the first silently; here it is an error, so two regions or animations of one name
// are refused as before. Members are appended straight to the ordered map's vector (its own
// insertion searches the whole object for every key); each open object keeps a set of its keys.
class DocumentBuilder : public nlohmann::json_sax<Json> {
  public:
    explicit DocumentBuilder(Json& root) : _root(root) {}

    bool null() override { return put(Json(nullptr)); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t&) override { return false; }  // JSON text has none

    bool start_object(std::size_t) override {
        if (!put(Json::object())) return false;
        _open.push_back({_last, {}});
        return true;
    }
    bool key(string_t& k) override {
        Open& o = _open.back();
        if (!o.keys.insert(k).second) {
            _error = "key \"" + k + "\" repeated in one object";
            return false;
        }
        auto& members = static_cast<Json::object_t::Container&>(o.value->get_ref<Json::object_t&>());
        members.emplace_back(std::move(k), Json());
        _slot = &members.back().second;
        return true;
    }
    bool end_object() override {
        _open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (!put(Json::array())) return false;
        _open.push_back({_last, {}});
        return true;
    }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& ex) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 7: syntax error ...;
        // last read: '...'": keep the reason, drop the tag and the echo of the input.
        std::string what = ex.what();
        const size_t tag = what.find("] ");
        if (tag != std::string::npos) what.erase(0, tag + 2);
        const size_t echo = what.find("; last read");
        if (echo != std::string::npos) what.erase(echo);
        _error = what + " at byte " + std::to_string(position);
        return false;
    }

    const std::string& error() const { return _error; }

  private:
    struct Open {
        Json* value;
        std::unordered_set<std::string> keys;  // only used for objects
    };

    // Stores a value where the grammar expects it: the root, the slot of the last key, or the
    // end of the open array. Pointers into open containers stay valid: a container grows only
    // while it is the innermost one open.
    bool put(Json&& v) {
        if (_open.empty()) {
            _root = std::move(v);
            _last = &_root;
        } else if (_open.back().value->is_array()) {
            auto& items = _open.back().value->get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            _last = &items.back();
        } else {
            *_slot = std::move(v);
            _last = _slot;
        }
        return true;
    }

    Json& _root;
    std::vector<Open> _open;
    Json* _slot = nullptr;
    Json* _last = nullptr;
    std::string _error;
};

}  // namespace

bool JsonFields::parse(const uint8_t* bytes, size_t size, Json& out, std::string& error) {
    static const uint8_t kNothing = 0;
    const uint8_t* begin = bytes ? bytes : &kNothing;
    const uint8_t* end = bytes ? bytes + size : &kNothing;
    // The parser would skip a byte-order mark; the files are plain UTF-8 without one.
    if (size >= 3 && begin[0] == 0xEF && begin[1] == 0xBB && begin[2] == 0xBF) {
        out = nullptr;
        error = "not JSON (a byte-order mark at byte 0)";
        return false;
    }
    DocumentBuilder builder(out);
    if (Json::sax_parse(begin, end, &builder)) return true;
    out = nullptr;
    error = "not JSON (" + (builder.error().empty() ? std::string("unreadable") : builder.error()) + ")";
    return false;
}

}  // namespace eng
