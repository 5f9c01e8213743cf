// Property lists: parse; what parses must write and read back equal; a particle dictionary
// must load or fail cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/scene/ParticleSystem.h"

namespace {
class FuzzParticles : public eng::ParticleSystem {
  public:
    static FuzzParticles* make() { return new FuzzParticles(); }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::Log::setSink([](const char*) {});
        return true;
    }();
    (void)quiet;
    eng::PlistValue value;
    std::string error;
    if (!eng::Plist::parse(data, size, value, &error)) {
        if (error.empty() || !value.isNone()) std::abort();  // failures explain themselves and leave nothing
        return 0;
    }
    const std::string text = eng::Plist::write(value);
    eng::PlistValue again;
    if (!eng::Plist::parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), again, &error) ||
        !(again == value))
        std::abort();
    if (value.isDict()) {
        FuzzParticles* p = FuzzParticles::make();
        if (p->initWithDictionary(value, "", &error)) {
            for (int i = 0; i < 5; ++i) p->update(1.f / 60.f);
        }
        p->release();
        eng::AutoreleasePool::drain();
    }
    return 0;
}
