/*
 * Holds the mailbox texts in four languages and looks them up by language and, for titles and
 * messages, by mail type. Every lookup passes the language through lang(), so an unknown one reads
 * English instead of running past an array. The same arrays are described once more in kTables,
 * which getTextTables hands out for going over all texts.
 */
#include "front/mail/MailTables.h"

namespace {
// Languages 0 to 3 pass unchanged; -1 or 7 becomes 1.
int lang(int language) {
    return language >= 0 && language <= 3 ? language : 1;
}

// The column is the mail type, so the order has to be the same in all four languages. A text left
// out at the end of a row would be a null pointer, not an empty string.
const char* const kTitles[4][MailTables::CNT_TYPE] = {
    {"", "로그인 이벤트 선물", "튜토리얼 완료", "미션 완료", "홀인원 달성", "알바트로스 달성", "룰렛",
     "레벨 업", "트로피 획득", "보물 상자", "친구의 선물", "친구 초대 선물", "베르디소 선물"},
    {"", "Log In Event Gift", "Tutorial Complete", "Mission Complete", "Hole-In-One Complete",
     "Albatross Complete", "Roulette", "Level-up", "Earned Trophy", "Treasure Chest", "Friend\u2019s Gift",
     "Friend Invitation Gift", "Verdiso Gift"},
    {"", "ログインイベントギフト", "チュートリアル完了", "ミッション達成", "ホールインワン達成",
     "アルバトロス達成", "ルーレット", "レベルアップ", "トロフィー獲得", "宝箱", "フレンドのギフト",
     "フレンド招待ギフト", "ベルディソギフト"},
    {"", "登入活動禮物", "教學完成", "任務完成", "一桿進洞達成", "信天翁達成", "輪盤", "升級", "獲得獎盃",
     "寶箱", "好友的禮物", "邀請好友禮物", "Verdiso禮物"},
};
// Type 10 carries "##", which the mailbox replaces with the sender's nickname or, without one, the
// word from kFriend. A changed text must keep the mark, or the sender is not named.
const char* const kMessages[4][MailTables::CNT_TYPE] = {
    {"", "로그인 이벤트 선물이 도착했습니다!", "튜토리얼 완료 보상이 도착했습니다.",
     "미션 완료 보상이 도착했습니다.", "홀인원 보상이 도착했습니다.", "알바트로스 보상이 도착했습니다.",
     "룰렛 보상이 도착했습니다.", "레벨 업 보상이 도착했습니다.", "트로피 보상이 도착했습니다.",
     "보물 상자 보상이 도착했습니다.", "##님이 선물을 보냈습니다.", "친구 초대 선물이 도착했습니다.",
     "선물을 보냈습니다."},
    {"", "your login event gift has arrived!", "your item for completing the tutorial has arrived.",
     "your item for completing the mission has arrived.", "your item for getting a hole-in-one has arrived.",
     "your item for getting an albatross has arrived.", "your roulette item has arrived.",
     "your level-up item has arrived.", "your item for earning the trophy has arrived.",
     "your treasure chest item has arrived.", "##  has sent you a gift.",
     "your gift for inviting friends has arrived.", "has sent you a gift."},
    {"", "ログインイベントギフトが届きました！", "チュートリアル完了のアイテムが届きました。",
     "ミッション達成のアイテムが届きました。", "ホールインワンのアイテムが届きました。",
     "アルバトロスのアイテムが届きました。", "ルーレットのアイテムが届きました。",
     "レベルアップのアイテムが届きました。", "トロフィーのアイテムが届きました。",
     "宝箱のアイテムが届きました。", "##さんからギフトが届きました。", "フレンド招待のギフトが届きました。",
     "ギフトが届きました。"},
    {"", "你的登入活動禮物已送達！", "你的教學完成道具已送達。", "你的任務完成道具已送達。",
     "你的一桿進洞道具已送達。", "你的信天翁道具已送達。", "你的輪盤道具已送達。", "你的升級道具已送達。",
     "你的獎盃道具已送達。", "你的寶箱道具已送達。", "##送給你一份禮物。", "你的邀請好友禮物已送達。",
     "送給你一份禮物。"},
};
const char* const kEarned[4] = {"아이템을 받았습니다.", "Earned an item.", "アイテムを獲得しました。",
                                "已獲得道具。"};
const char* const kTimeLeft[4] = {"남은 시간", "Time Left", "残り時間", "剩餘時間"};
const char* const kTimeOver[4] = {"기간 만료", "Time Over", "期限切れ", "已過期"};
// Shown right after the number of mails; the English word brings its own leading space.
const char* const kMessagesWord[4] = {"메시지", " messages", "個のメッセージ", "個訊息"};
const char* const kFriend[4] = {"친구", "Friend", "フレンド", "好友"};
// The order is days, hours, minutes, seconds. Korean and English units end in a space to part them
// from the next number.
const char* const kUnits[4][4] = {
    {"일 ", "시간 ", "분 ", "초 "},
    {"day ", "hour ", "minute ", "second "},
    {"日", "時間", "分", "秒"},
    {"日", "小時", "分", "秒"},
};
// Type 0 has no mail.
constexpr uint8_t kTypeMarks[MailTables::CNT_TYPE] = {TEXT_TABLE_::UNUSED};

// N is deduced from the array, so the recorded length follows the number of columns. Each t[k]
// becomes a pointer to the first text of that language.
template <int N>
constexpr TEXT_TABLE_ table(const char* name, const char* const (&t)[4][N], const uint8_t* marks = nullptr) {
    return {name, {t[0], t[1], t[2], t[3]}, N, marks, 0};
}
// Treats a single text per language as a table of length 1, hence the address of each element.
constexpr TEXT_TABLE_ word(const char* name, const char* const (&t)[4]) {
    return {name, {&t[0], &t[1], &t[2], &t[3]}, 1, nullptr, 0};
}
// A text array added above has to be entered here too, or a pass over the tables misses it.
constexpr TEXT_TABLE_ kTables[] = {
    table("mail titles", kTitles, kTypeMarks),
    table("mail messages", kMessages, kTypeMarks),
    word("mail earned", kEarned),
    word("mail time left", kTimeLeft),
    word("mail time over", kTimeOver),
    word("mail count word", kMessagesWord),
    word("mail friend word", kFriend),
    table("mail time units", kUnits),
};
}  // namespace

namespace MailTables {

// The type is tested before the array is read; type 0 and types past the end give "", so callers
// can use the result without a null test.
const char* getTitle(int type, int language) {
    return type >= 1 && type < CNT_TYPE ? kTitles[lang(language)][type] : "";
}
const char* getMessage(int type, int language) {
    return type >= 1 && type < CNT_TYPE ? kMessages[lang(language)][type] : "";
}
const char* getEarned(int language) {
    return kEarned[lang(language)];
}
const char* getTimeLeft(int language) {
    return kTimeLeft[lang(language)];
}
const char* getTimeOver(int language) {
    return kTimeOver[lang(language)];
}
const char* getMessagesWord(int language) {
    return kMessagesWord[lang(language)];
}
const char* getFriendWord(int language) {
    return kFriend[lang(language)];
}
// Points at the four units of one language in static storage; the caller must not free it or read
// past the fourth.
const char* const* getTimeUnits(int language) {
    return kUnits[lang(language)];
}

TEXT_TABLE_LIST_ getTextTables() {
    // The count comes from the array's size, so it stays right when a table is added.
    return {kTables, static_cast<int>(sizeof kTables / sizeof kTables[0])};
}

}  // namespace MailTables
