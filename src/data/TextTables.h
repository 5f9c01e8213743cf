#pragma once
// The display language seen by the data layer's text tables.
//
// The process-wide language variable lives above this layer; the application binds it here once
// (`bindLanguage`), so tables, options and the language shown stay one value. Until bound a
// private variable starting at English is used. Indexes: 0 Korean, 1 English, 2 Japanese,
// 3 traditional Chinese; any other value reads English.

#include "core/TextTable.h"

class TextTables {
  public:
    static int getLanguage();
    // Writes through the bound variable.
    static void setLanguage(int lang);
    // `language` must outlive every later call; null returns to the private variable.
    static void bindLanguage(int* language);
    // 0..3, anything else 1.
    static int normalize(int lang);
    // Every four-language table of the data layer (missions, catalogue names, reward words).
    static TEXT_TABLE_LIST_ getTextTables();
};
