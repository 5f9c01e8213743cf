#pragma once
// A four-language text table described where it is kept, so one check can walk every table:
// `rows[l]` points at language l's texts (0 Korean, 1 English, 2 Japanese, 3 traditional
// Chinese), `count` entries each, in the owner's own array.

#include <cstdint>

struct TEXT_TABLE_ {
    // What an entry may be besides a text of its own in every language (bits).
    enum Mark : uint8_t {
        PLAIN = 0,
        NAME = 1,        // a name, number or symbol: a language may read as the English
        UNUSED = 2,      // no screen shows it: empty in every language
        NO_ENGLISH = 4,  // English has no word there (a counter word): empty in English only
        AS_ENGLISH = 8,  // Japanese and Chinese show the English text
    };
    const char* name;
    const char* const* rows[4];
    int count;
    const uint8_t* marks;  // one per entry, or null
    uint8_t mark;          // added to every entry's

    uint8_t markOf(int i) const { return static_cast<uint8_t>(mark | (marks != nullptr ? marks[i] : 0)); }
};

// The tables of one module.
struct TEXT_TABLE_LIST_ {
    const TEXT_TABLE_* tables;
    int count;
};
