#pragma once
// Builds the property lists the generator writes (sheets, shapes, particles) on the engine's
// own value type and writer, so the files are exactly what the game's reader expects. Keys keep
// their insertion order, so the bytes never change between runs.
#include <cstdint>
#include <string>

#include "engine/base/Plist.h"

namespace assetgen {

class PlistNode {
  public:
    static PlistNode dict() { return PlistNode(eng::PlistValue::makeDict()); }
    static PlistNode array() { return PlistNode(eng::PlistValue::makeArray()); }
    static PlistNode string(const std::string& s) { return PlistNode(eng::PlistValue::makeString(s)); }
    static PlistNode integer(int64_t v) { return PlistNode(eng::PlistValue::makeInteger(v)); }
    static PlistNode real(double v) { return PlistNode(eng::PlistValue::makeReal(v)); }
    static PlistNode boolean(bool v) { return PlistNode(eng::PlistValue::makeBool(v)); }

    void set(const std::string& key, PlistNode value) { mValue.set(key, std::move(value.mValue)); }
    void push(PlistNode value) { mValue.push(std::move(value.mValue)); }
    std::string toXml() const { return eng::Plist::write(mValue); }

  private:
    explicit PlistNode(eng::PlistValue v) : mValue(std::move(v)) {}
    eng::PlistValue mValue;
};

// "{x,y}" and "{{x,y},{w,h}}" with integers or shortest exact reals.
std::string plistPoint(double x, double y);
std::string plistRect(double x, double y, double w, double h);
std::string formatReal(double v);

}  // namespace assetgen
