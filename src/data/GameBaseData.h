#pragma once

#include "core/JString.h"

// One analytics event, sent to the host on channel 30.
struct GAT_DATA_ {
    JString category;
    JString action;
    JString label;
    int value = 0;

    void set(const char* aCategory, const char* aAction, const char* aLabel, int aValue);
};

// Process-wide values of the game shared by every layer above the data tables.
class GameBaseData {
  public:
    // Display language: 0 Korean, 1 English, 2 Japanese, 3 traditional Chinese (others read
    // English). Bound into the data layer's text tables by GameApp, so there is one value.
    static int sLANGUAGE;
    static GAT_DATA_ sGATData;

    // Language index from the phone's language code: exact, case-sensitive "KO", "JA", "ZH";
    // anything else (null included) is English.
    static int languageFromCode(const char* code);
    // The phone's code of language index `lang` ("KO", "EN", "JA", "ZH"); English out of range.
    static const char* languageCode(int lang);
};
