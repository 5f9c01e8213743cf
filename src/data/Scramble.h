#pragma once
// Value protection for the profile's counters.
//
// Every byte of a protected value is passed through one fixed bit permutation that is its own
// inverse, so the same function hides and restores it. The permutation is part of the save-file
// format (the files carry the stored bytes as they are): it must never change between builds.

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Scramble {

// Swaps bit pairs (0,5) (1,3) (2,7) (4,6): every bit moves, so only the 16 bytes that are
// symmetric under these swaps look the same stored and plain.
constexpr uint8_t byte(uint8_t b) {
    auto bit = [b](int i) { return static_cast<unsigned>((b >> i) & 1u); };
    return static_cast<uint8_t>(bit(5) << 0 | bit(3) << 1 | bit(7) << 2 | bit(1) << 3 | bit(6) << 4 |
                                bit(0) << 5 | bit(4) << 6 | bit(2) << 7);
}

// The value with each of its little-endian bytes permuted; applying it twice gives the value back.
template <typename T>
constexpr T value(T v) {
    static_assert(std::is_integral_v<T>, "integral values only");
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(v);
    U out = 0;
    for (unsigned i = 0; i < sizeof(T); ++i) {
        U b = static_cast<U>((u >> (8 * i)) & 0xFFu);
        out = static_cast<U>(out | static_cast<U>(static_cast<U>(byte(static_cast<uint8_t>(b))) << (8 * i)));
    }
    return static_cast<T>(out);
}

}  // namespace Scramble

// A counter held only in scrambled form. The object is exactly the size of T; its bytes are the
// little-endian bytes of the value, each permuted, which is also how the save files carry it.
template <typename T>
class Scrambled {
  public:
    static_assert(std::is_integral_v<T>, "integral values only");

    Scrambled() { set(0); }
    explicit Scrambled(T v) { set(v); }

    T get() const { return Scramble::value(mStored); }
    void set(T v) { mStored = Scramble::value(v); }

    // The stored (permuted) bits, for the save files.
    T stored() const { return mStored; }
    void setStored(T raw) { mStored = raw; }

  private:
    T mStored;
};

static_assert(Scramble::byte(Scramble::byte(0x5A)) == 0x5A, "the permutation is its own inverse");
static_assert(sizeof(Scrambled<uint32_t>) == 4, "no padding in a scrambled field");
