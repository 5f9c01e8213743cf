/*
 * Holds fixed texts in per-language tables and hands out pointers into them. A lookup checks its
 * own index first, then maps the language to a table row, so odd arguments give "" or English
 * instead of reading past a table. The title lookup ignores its language argument. The same tables
 * are also listed once more for checks over all texts.
 */
#include "scene/SceneBaseTexts.h"

namespace {

// Keeps row indexes within 0..3: lang(2) stays 2, while lang(-1) and lang(7) both become 1.
int lang(int language) {
    return language >= 0 && language <= 3 ? language : 1;
}

// Two rows only, Korean and English, so a language must be reduced to 0 or 1 before indexing.
const char* const kFriendMessages[2][3] = {
    {"##님이 플레이 티켓을 보냈습니다.\n우편함을 확인하세요.",
     "##님이 지금 게임 중입니다.\n##님과 함께 플레이하고 싶어요!",
     "##님이 회원님의 순위를 앞질렀습니다.\n도전하시겠습니까?"},
    {"## sent the ticket for playing.\nCheck the Mailbox.",
     "## is playing the game now.\n## wants to play with you!",
     "## overtook your ranking.\nWould you like to challenge?"},
};

const char* const kNotLoggedIn[4] = {
    "Google Game Service에 로그인되어 있지 않습니다.",
    "You are not logged into Google Game Service.",
    "Google Game Serviceにログインしていません。",
    "您尚未登入Google Game Service。",
};

const char* const kCourseNames[4][5] = {
    {"대한민국", "중국", "일본", "미국", "얼음왕국"},
    {"Korea", "China", "Japan", "USA", "Ice Kingdom"},
    {"韓国", "中国", "日本", "アメリカ", "氷の王国"},
    {"大韓民國", "中國", "日本", "美國", "冰雪王國"},
};

// Japanese and Chinese players get the English friend messages.
constexpr TEXT_TABLE_ kTables[] = {
    {"friend messages",
     {kFriendMessages[0], kFriendMessages[1], kFriendMessages[1], kFriendMessages[1]},
     3,
     nullptr,
     TEXT_TABLE_::AS_ENGLISH},
    {"not logged in",
     {&kNotLoggedIn[0], &kNotLoggedIn[1], &kNotLoggedIn[2], &kNotLoggedIn[3]},
     1,
     nullptr,
     0},
    {"analytics course names",
     {kCourseNames[0], kCourseNames[1], kCourseNames[2], kCourseNames[3]},
     5,
     nullptr,
     0},
};

}  // namespace

const char* SceneBaseTexts::friendMessage(int type, int language) {
    if (type < 0 || type > 2) return "";
    // Languages 2 and 3 pass lang() unchanged, hence the second reduction to row 1.
    return kFriendMessages[lang(language) == 0 ? 0 : 1][type];
}

const char* SceneBaseTexts::notLoggedIn(int language) {
    return kNotLoggedIn[lang(language)];
}

const char* SceneBaseTexts::courseName(int course, int language) {
    // An unknown course gives "", but an unknown language still gives a name: (4, 9) returns "Ice
    // Kingdom".
    if (course < 0 || course > 4) return "";
    return kCourseNames[lang(language)][course];
}

const char* SceneBaseTexts::gameTitle(int) {
    return "Parvane";
}

TEXT_TABLE_LIST_ SceneBaseTexts::getTextTables() {
    // The count must equal the number of entries in kTables.
    return {kTables, 3};
}
