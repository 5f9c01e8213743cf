#pragma once

#include "core/TextTable.h"

// Texts of the mailbox by language (0-3; others read English).
namespace MailTables {
constexpr int CNT_TYPE = 13;                     // mail types 1-12 have texts
const char* getTitle(int type, int language);    // "" outside 1-12
const char* getMessage(int type, int language);  // "##" = the sender's nickname
const char* getEarned(int language);             // "Earned an item."
const char* getTimeLeft(int language);
const char* getTimeOver(int language);
const char* getMessagesWord(int language);  // after the count
const char* getFriendWord(int language);    // a sender without a nickname
// day, hour, minute, second
const char* const* getTimeUnits(int language);
// The tables above, for the checks over every text.
TEXT_TABLE_LIST_ getTextTables();
}  // namespace MailTables
