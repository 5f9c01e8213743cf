/*
 * Builds typed host arguments and renders a call as text. Each factory sets kind together with the
 * one field that belongs to it and leaves the others at their defaults; describe reads kind to
 * choose the field, so the two must agree.
 */
#include "scene/HostCall.h"

#include <utility>

HostArg HostArg::ofInt(int32_t v) {
    HostArg a;
    a.kind = INT;
    a.intValue = v;
    return a;
}

HostArg HostArg::ofBool(bool v) {
    HostArg a;
    a.kind = BOOLEAN;
    a.boolValue = v;
    return a;
}

HostArg HostArg::ofLongs(std::vector<int64_t> v) {
    HostArg a;
    a.kind = LONG_ARRAY;
    a.longs = std::move(v);
    return a;
}

HostArg HostArg::ofString(std::string v) {
    HostArg a;
    a.kind = STRING;
    a.text = std::move(v);
    return a;
}

std::string HostCall::describe() const {
    std::string s = method + signature;
    for (size_t i = 0; i < args.size(); ++i) {
        const HostArg& a = args[i];
        // The first argument follows a space, later ones a comma: "updateLeaderboards(II)V 3,
        // 120". A call without arguments ends after its signature.
        s += i == 0 ? " " : ", ";
        switch (a.kind) {
            case HostArg::INT:
                s += std::to_string(a.intValue);
                break;
            case HostArg::BOOLEAN:
                s += a.boolValue ? "true" : "false";
                break;
            case HostArg::LONG_ARRAY: {
                s += "[";
                for (size_t k = 0; k < a.longs.size(); ++k) {
                    if (k) s += ", ";
                    s += std::to_string(a.longs[k]);
                }
                s += "]";
                break;
            }
            case HostArg::STRING:
                // The text is inserted without escaping, so the result is for reading, not for
                // parsing.
                s += "\"" + a.text + "\"";
                break;
        }
    }
    return s;
}
