#pragma once

#include "core/TextTable.h"

// Texts of the scene base, by language (0 Korean, 1 English, 2 Japanese, 3 traditional Chinese;
// others read English). The returned texts are static.
class SceneBaseTexts {
  public:
    // Friend-message template of `type` (0 ticket sent, 1 playing now, 2 overtook), with "##"
    // placeholders for the own and the friend's nickname; "" for an unknown type.
    static const char* friendMessage(int type, int language);
    static const char* notLoggedIn(int language);
    // Course name for analytics (0 Korea .. 4 Ice Kingdom); "" out of range.
    static const char* courseName(int course, int language);
    // The game's title, the default nickname.
    static const char* gameTitle(int language);
    // The tables above, for the checks over every text.
    static TEXT_TABLE_LIST_ getTextTables();
};
