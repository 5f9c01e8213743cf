/*
 * Holds a language number, English at start, and one shared category, action, label and value
 * record, and converts between language numbers and two-letter codes, answering English for
 * anything unknown.
 */
#include "data/GameBaseData.h"

#include <cstring>

int GameBaseData::sLANGUAGE = 1;
GAT_DATA_ GameBaseData::sGATData;

void GAT_DATA_::set(const char* aCategory, const char* aAction, const char* aLabel, int aValue) {
    category.setString(aCategory);
    action.setString(aAction);
    label.setString(aLabel);
    value = aValue;
}

const char* GameBaseData::languageCode(int lang) {
    static const char* const codes[4] = {"KO", "EN", "JA", "ZH"};
    return lang >= 0 && lang < 4 ? codes[lang] : codes[1];
}

// Matching is case-sensitive: "ja" gives 1, not 2.
int GameBaseData::languageFromCode(const char* code) {
    if (code == nullptr) return 1;
    if (std::strcmp(code, "KO") == 0) return 0;
    if (std::strcmp(code, "JA") == 0) return 2;
    if (std::strcmp(code, "ZH") == 0) return 3;
    return 1;
}
