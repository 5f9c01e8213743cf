/*
 * Holds the round's wording in four languages and hands it out by id. Each getter checks the id
 * against its table, normalizes the language to a row and returns a pointer into static data, or
 * an empty string for a bad id. The same arrays are also described in kTables, with marks for
 * entries that are special, and getTextTables exposes that list so that code outside can walk the
 * texts.
 */
#include "field/FieldTexts.h"

#include "data/TextTables.h"
#include "field/Field.h"

namespace {

// Turns whatever language number comes in into a row index for the four-row tables, so the getters
// need to check just the id.
int lang(int language) {
    return TextTables::normalize(language);
}

// The event titles keep a half-width "!" in Japanese: the full-width one does not fit the title bar.
const char* const kTexts[4][FieldTexts::CNT_TEXT] = {
    {
        "거리",
        "이 클럽의 내구도가 ##입니다.\n클럽을 수리하세요.",
        "공을 하나 잃어버렸습니다. 남은 공은 ##개입니다.",
        "미만",
        "홀인원 이벤트!",
        "알바트로스 이벤트!",
        "홀인원을 하면 건 금액의 3배를 드려요!\n(멀리건을 쓰거나 결과 전에 나가면 자동 실패)",
        "알바트로스를 하면 건 금액의 5배를 드려요!\n(멀리건을 쓰거나 결과 전에 나가면 자동 실패)",
        " 사용",
        "티켓",
        "장",
        "획득",
        "게임을 평가하고 리뷰를 남기면 티켓 2장과 다이아 1개를 드려요!",
        "친구들에게 도전장을 보내시겠습니까?",
        "축하합니다! 성공했어요.",
        "다음에 다시 도전하세요!",
        "미션을 완료하여 아이템을 획득했습니다.",
        "미션 완료",
        "떨어진 보물상자에서 아이템을 획득했습니다.",
        "##님이\n##번째 샷을 칠 차례입니다.",
        "합계", "라운드", "이븐", "플레이어",
    },
    {
        "Distance",
        "The durability of this club is ##.\nHeal the club.",
        "You've lost one ball and now have ## left.",
        "less than",
        "Hole-in-one event!",
        "Albatross event!",
        "Make a hole-in-one and get 3 times of your bet!\n(Using a mulligan or leaving before getting the "
        "result is an automatic fail)",
        "Hit an albatross and get 5 times of your bet!\n(Using a mulligan or leaving before getting the "
        "result is an automatic fail)",
        "Use",
        "Ticket",
        "",
        " Get",
        "Rate and review the game to receive 2 tickets and 1 Diamond!",
        "Would you send your friends a challenge?",
        "Congratulations! You made it.",
        "Try again later!",
        "You've earned an item by completing the mission.",
        "Mission Complete",
        "You've earned an item from the dropped treasure chest.",
        "##\n is going to play shot ##.",
        "TOTAL", "ROUND", "EVEN", "Player",
    },
    {
        "飛距離",
        "このクラブの耐久度は##です。\nクラブを修理してください。",
        "ボールを1つ失いました。残りは##個です。",
        "未満",
        "ホールインワン賞!",
        "アルバトロス賞!",
        "ホールインワンで賭け金の3倍をゲット！\n（マリガンを使うか、結果が出る前に退出すると自動的に失敗）",
        "アルバトロスで賭け金の5倍をゲット！\n（マリガンを使うか、結果が出る前に退出すると自動的に失敗）",
        "使用",
        "チケット",
        "枚",
        "獲得",
        "ゲームを評価してレビューを書くと、チケット2枚とダイアモンド1個がもらえます！",
        "友達に挑戦状を送りますか？",
        "おめでとう！成功です。",
        "また挑戦してね！",
        "ミッション達成でアイテムを獲得しました。",
        "ミッション達成",
        "落ちた宝箱からアイテムを獲得しました。",
        "##さんが\n##打目を打ちます。",
        "合計", "ラウンド", "イーブン", "プレイヤー",
    },
    {
        "距離",
        "此球桿的耐久度為##。\n請修理球桿。",
        "遺失了一顆球，還剩##顆。",
        "以下",
        "一桿進洞挑戰！",
        "信天翁挑戰！",
        "一桿進洞即可獲得押注的3倍！\n（使用重打或在結果前離開即自動失敗）",
        "打出信天翁即可獲得押注的5倍！\n（使用重打或在結果前離開即自動失敗）",
        "已使用",
        "使用券",
        "張",
        "入手",
        "為遊戲評分並留下評論，即可獲得2張使用券和1顆鑽石！",
        "要向好友發送挑戰嗎？",
        "恭喜！挑戰成功。",
        "下次再挑戰吧！",
        "完成任務，獲得了道具。",
        "任務完成",
        "從掉落的寶箱中獲得了道具。",
        "##\n準備打第##桿。",
        "總計", "本輪", "平標準桿", "玩家",
    },
};

// Columns are club ids from 0 to 11, and the order must be the same in the four rows: id 9 is the
// P/W and id 11 the putter.
const char* const kClubNames[4][FieldTexts::CNT_CLUB] = {
    {"드라이버", "2번 우드", "3번 우드", "4번 아이언", "5번 아이언", "6번 아이언", "7번 아이언", "8번 아이언",
     "9번 아이언", "P/W", "S/W", "퍼터"},
    {"Driver", "Wood 2", "Wood 3", "Iron 4", "Iron 5", "Iron 6", "Iron 7", "Iron 8", "Iron 9", "P/W", "S/W",
     "Putter"},
    {"ドライバー", "2番ウッド", "3番ウッド", "4番アイアン", "5番アイアン", "6番アイアン", "7番アイアン",
     "8番アイアン", "9番アイアン", "PW", "SW", "パター"},
    {"一號木", "二號木", "三號木", "四號鐵", "五號鐵", "六號鐵", "七號鐵", "八號鐵", "九號鐵", "P/W", "S/W",
     "推桿"},
};

// Columns are reward kinds, in the order diamonds, gold, tickets, level points.
const char* const kRewardKinds[4][FieldTexts::CNT_REWARD_KIND] = {
    {"다이아", "골드", "티켓", "레벨 포인트"},
    {"Dia", "Gold", "Ticket", "LEVEL POINT"},
    {"ダイアモンド", "ゴールド", "チケット", "レベルポイント"},
    {"鑽石", "金幣", "使用券", "等級點數"},
};

// Each line opens with a newline, so it can be appended below another text as it is. The escaped
// bytes in the English row are a UTF-8 apostrophe; a hex escape swallows any hex digits after it,
// so a following letter from a to f would need the literal to be split.
const char* const kNoticeLines[4][FieldTexts::CNT_NOTICE_LINE] = {
    {"\n이번 샷으로 홀인하면 승리합니다.", "\n이번 샷으로 홀인하지 못하면 패배합니다.",
     "\n멀리건을 사용하면 승리할 수 있습니다.", "\n이미 패배했습니다."},
    {"\nYou will win if you get the ball in the hole with this shot.",
     "\nYou will lose if you don\xe2\x80\x99t get the ball in the hole with this shot.",
     "\nUse a mulligan to win the game.", "\nYou\xe2\x80\x99ve lost already."},
    {"\nこのショットでカップインすれば勝利です。", "\nこのショットでカップインできなければ負けです。",
     "\nマリガンを使えば勝てます。", "\nすでに負けています。"},
    {"\n這一桿進洞就能獲勝。", "\n這一桿沒有進洞就會輸。", "\n使用重打就能獲勝。", "\n已經輸了。"},
};

constexpr uint8_t N = TEXT_TABLE_::NAME;
// Runs parallel to the Text enum. Index 10 is TXT_TICKET_COUNTER, whose English entry is empty on
// purpose, so a text inserted before it means moving the mark as well.
constexpr uint8_t kTextMarks[FieldTexts::CNT_TEXT] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, TEXT_TABLE_::NO_ENGLISH,
                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The wedges' letters read the same everywhere.
constexpr uint8_t kClubMarks[FieldTexts::CNT_CLUB] = {0, 0, 0, 0, 0, 0, 0, 0, 0, N, N, 0};

// The column count C is deduced from the array, so the size stored in the entry can't drift from
// the table. Without a marks argument the entry carries a null pointer.
template <int C>
constexpr TEXT_TABLE_ table(const char* name, const char* const (&t)[4][C], const uint8_t* marks = nullptr) {
    return {name, {t[0], t[1], t[2], t[3]}, C, marks, 0};
}
// Entries point at the arrays and copy no text, which is why those arrays need static storage.
constexpr TEXT_TABLE_ kTables[] = {
    table("round texts", kTexts, kTextMarks),     table("round club names", kClubNames, kClubMarks),
    table("roulette reward kinds", kRewardKinds), table("match notice lines", kNoticeLines),
    table("course names", Field::COURSE_NAMES),
};

}  // namespace

namespace FieldTexts {

// For example, get(9, 7) reads the English row, because 7 is no known language, and gives
// "Ticket"; get(24, 1) is past the last id and gives "".
const char* get(int text, int language) {
    return text >= 0 && text < CNT_TEXT ? kTexts[lang(language)][text] : "";
}
// Club 9 reads "PW" in language 2 and "P/W" in the others; club 12 gives "".
const char* getClubName(int club, int language) {
    return club >= 0 && club < CNT_CLUB ? kClubNames[lang(language)][club] : "";
}
const char* getRewardKindName(int kind, int language) {
    return kind >= 0 && kind < CNT_REWARD_KIND ? kRewardKinds[lang(language)][kind] : "";
}
const char* getNoticeLine(int line, int language) {
    return line >= 0 && line < CNT_NOTICE_LINE ? kNoticeLines[lang(language)][line] : "";
}
// The count comes from the array's size, so a table added to kTables is listed without further
// changes.
TEXT_TABLE_LIST_ getTextTables() {
    return {kTables, static_cast<int>(sizeof kTables / sizeof kTables[0])};
}

}  // namespace FieldTexts
