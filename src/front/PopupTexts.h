#pragma once

#include "core/TextTable.h"

// Text tables of the generic and the mini message popup. "##" marks a place the caller fills.
// Languages: 0 Korean, 1 English, 2 Japanese, 3 traditional Chinese; any other value reads English.
namespace PopupTexts {
constexpr int POPUP_TYPES = 42;
constexpr int MINI_TYPES = 8;

// Never null: a type outside the table gives "".
const char* getPopupText(int type, int language);
const char* getMiniText(int type, int language);
// The two tables, for the checks over every text.
TEXT_TABLE_LIST_ getTextTables();
}  // namespace PopupTexts
