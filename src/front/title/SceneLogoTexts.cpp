/*
 * Supplies the title scene with its loading messages, the language word and the names of pictures
 * and sheets from constant tables. A language passes through TextTables::normalize before it picks
 * a row, so rows must keep the order 0 to 3. The returned pointers are to static text and must not
 * be freed.
 */
#include "front/title/SceneLogoTexts.h"

#include "data/TextTables.h"

namespace {

const char* const kMessages[4][SceneLogoTexts::CNT_MESSAGE] = {
    {"서버에 접속합니다...", "서버에서 데이터를 받고 있습니다...", "게임 로딩 중 입니다..."},
    {"Connecting to the server ...", "Checking game data...", "Loading game\u2026"},
    {"サーバーに接続しています...", "ゲームデータを確認しています...", "ゲームを読み込んでいます\u2026"},
    {"正在連接伺服器...", "正在確認遊戲資料...", "遊戲載入中\u2026"},
};
const char* const kLanguage[4] = {"언어", "Language", "言語", "語言"};
const char* const kFlags[7] = {"flag10_kor.png", "flag11_eng.png", "flag12_jpn.png", "flag13_twn.png",
                               "flag14_rus.png", "flag15_prt.png", "flag16_esp.png"};
const char* const kTitleText[4] = {"title/title_txt.png", "title/title_txt_eng.png", "title/title_txt_jp.png",
                                   "title/title_txt_tw.png"};
const char* const kStart[4] = {"title/title_btn_game_start.png", "title/title_btn_game_start_eng.png",
                               "title/title_btn_game_start_jp.png", "title/title_btn_game_start_tw.png"};
const char* const kPopupTxt[4] = {"popup_txt", "popup_txt_eng", "popup_txt_jp", "popup_txt_tw"};

constexpr TEXT_TABLE_ kTables[] = {
    {"loading messages",
     {kMessages[0], kMessages[1], kMessages[2], kMessages[3]},
     SceneLogoTexts::CNT_MESSAGE,
     nullptr,
     0},
    {"language word", {&kLanguage[0], &kLanguage[1], &kLanguage[2], &kLanguage[3]}, 1, nullptr, 0},
};

}  // namespace

const char* SceneLogoTexts::getMessage(int message, int lang) {
    // A bad message number reads as an empty text, not null; 3 is already out of range.
    if (message < 0 || message >= CNT_MESSAGE) return "";
    return kMessages[TextTables::normalize(lang)][message];
}

const char* SceneLogoTexts::getLanguageWord(int lang) {
    return kLanguage[TextTables::normalize(lang)];
}

const char* SceneLogoTexts::getFlagFrame(int index) {
    // This index is not normalized: anything outside 0 to 6, such as -1 or 7, gives kFlags[1], the
    // English flag.
    return index >= 0 && index < 7 ? kFlags[index] : kFlags[1];
}

const char* SceneLogoTexts::getTitleTextFile(int lang) {
    return kTitleText[TextTables::normalize(lang)];
}

const char* SceneLogoTexts::getStartButtonFile(int lang) {
    return kStart[TextTables::normalize(lang)];
}

const char* SceneLogoTexts::getPopupTextSheet(int lang) {
    return kPopupTxt[TextTables::normalize(lang)];
}

TEXT_TABLE_LIST_ SceneLogoTexts::getTextTables() {
    // The 2 is the number of entries in kTables and must grow with it, or a new table is left out
    // of the list.
    return {kTables, 2};
}
