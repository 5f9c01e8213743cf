#pragma once

#include "core/TextTable.h"

// Texts of the title scene, by language (0 Korean, 1 English, 2 Japanese, 3 traditional Chinese;
// other values read English).
class SceneLogoTexts {
  public:
    enum Message : int { MSG_CONNECTING = 0, MSG_CHECKING = 1, MSG_LOADING = 2, CNT_MESSAGE = 3 };
    static const char* getMessage(int message, int lang);
    // The word "Language" of `lang`.
    static const char* getLanguageWord(int lang);
    // Frame names of the flags, language 0-6 ("flag10_kor.png" ...).
    static const char* getFlagFrame(int index);
    // Title text and start button pictures (files) of `lang`.
    static const char* getTitleTextFile(int lang);
    static const char* getStartButtonFile(int lang);
    // Text sheet of the generic popup for `lang`.
    static const char* getPopupTextSheet(int lang);
    // The loading messages and the language word, for the checks over every text.
    static TEXT_TABLE_LIST_ getTextTables();
};
