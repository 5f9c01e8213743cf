#pragma once
// The round's texts by language (0 Korean, 1 English, 2 Japanese, 3 traditional Chinese; any
// other value reads English). "##" marks a place the caller fills. The returned texts are static.

#include "core/TextTable.h"

namespace FieldTexts {

enum Text : int {
    TXT_DISTANCE = 0,     // the flight-distance caption
    TXT_NOTICE_CLUB,      // ## = the durability left
    TXT_NOTICE_BALL,      // ## = the balls left
    TXT_LESS_THAN,        // after "10%" in the club notice
    TXT_EVENT_TITLE_HIO,  // the hole event on a par 3
    TXT_EVENT_TITLE_ALBATROSS,
    TXT_EVENT_HIO,
    TXT_EVENT_ALBATROSS,
    TXT_MULLIGAN_USE,    // after the mulligan's name in the event result
    TXT_TICKET,          // the level-up reward: ticket word, counter word, getting word
    TXT_TICKET_COUNTER,  // empty in English
    TXT_GET,
    TXT_REVIEW,
    TXT_CHALLENGE,
    TXT_EVENT_OK,
    TXT_EVENT_FAIL,
    TXT_MISSION_ITEM,      // first mission clear
    TXT_MISSION_COMPLETE,  // a repeat clear
    TXT_CHEST_ITEM,        // a knocked-out object's reward
    TXT_NOTICE_SHOT,       // match play: ## = name, ## = the shot about to be played
    TXT_ROUND_TOTAL,   // the round result's whole-round row
    TXT_ROUND_BADGE,   // the round result's badge, over the round's score
    TXT_EVEN_PAR,      // a score of 0 against par
    TXT_PLAYER,        // the panel's name for a player who has not chosen a nickname
    CNT_TEXT
};
constexpr int CNT_CLUB = 12;
constexpr int CNT_REWARD_KIND = 4;  // roulette: dia, coins, tickets, level points
constexpr int CNT_NOTICE_LINE = 4;  // match play: win, lose, mulligan wins, lost

// "" for an id outside its table.
const char* get(int text, int language);
const char* getClubName(int club, int language);
const char* getRewardKindName(int kind, int language);
const char* getNoticeLine(int line, int language);

// The tables above, for the checks over every text.
TEXT_TABLE_LIST_ getTextTables();

}  // namespace FieldTexts
