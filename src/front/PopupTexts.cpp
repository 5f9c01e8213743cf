/*
 * Holds the texts of the two message popups in four languages and looks them up by type and
 * language. The tables are indexed [language][type], and a lookup returns the text with its "##"
 * marks still in it; the popups replace them on opening. A type out of range gives "", an unknown
 * language reads English. getTextTables hands out the same rows together with arrays that flag the
 * special types, so a new type needs an entry in all four rows and in the flag array.
 */
#include "front/PopupTexts.h"

namespace {

// Row = language, column = type. Types no screen opens stay empty.
const char* const kPopup[4][PopupTexts::POPUP_TYPES] = {
    // Korean
    {
        "로딩 중...",
        "업데이트 중...",
        "공지사항 확인 중...",
        "##",
        "##의 최대 보유 한도는 ##입니다.\n더 이상 구매할 수 없습니다.",
        "",
        "##% 달성!\n##을(를) 획득했습니다.  ",
        "게임을 종료하시겠습니까?",
        "네트워크에 연결할 수 없습니다.",
        "## 골드를 사용합니다.",
        "##\n## 골드를 받았습니다.",
        "##이(가) 없습니다.",
        "##이(가) 부족합니다.\n##을(를) 구매하시겠습니까?",
        "다이아가 부족합니다.",
        "골드가 부족합니다.\n골드를 구매하시겠습니까?",
        "선택한 필드에 이미 플레이 기록이 있습니다.\n초기화하고 처음부터 다시 시작하시겠습니까?",
        "선택한 필드에 이미 플레이 기록이 있습니다.\n이어서 플레이하시겠습니까?\n##",
        "100G로 게임을 저장할 수 있습니다.\n게임을 저장하시겠습니까?",
        "게임을 종료합니다.\n100G로 게임을 저장할 수 있습니다.\n게임을 저장하시겠습니까?",
        "네트워크 연결이 불안정하여\n게임을 진행할 수 없습니다.\n##초 후 게임이 종료됩니다.",
        "네트워크 연결이 불안정하여\n게임을 진행할 수 없습니다.\n게임을 종료합니다.",
        "먼저 게임 계정에 가입해 주세요.\n가입 후 다시 시도해 주세요.",
        "이 계정은 일시적으로 이용이 제한되었습니다.\n문의: support@quillmoth.example",
        "사용자 인증에 실패했습니다.\n게임을 종료합니다",
        "사용자 인증이 지연되고 있습니다.\n잠시 후 다시 시도해 주세요",
        "새로운 버전이 있습니다.\n플레이하려면 업데이트가 필요합니다.\n(마켓에서 다운로드하세요.)",
        "",
        "##님에게 초대 메시지를 보내시겠습니까?\n12시간 후에 초기화됩니다.",
        "##님에게 초대 메시지를 보내시겠습니까?",
        "우편함에는 최대 100개의 메시지를 보관할 수 있습니다. 오래된 메시지 ##개가 자동으로 "
        "삭제되었습니다.",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "마스터리 테스트에 도전할 수 있습니다. 테스트를 통과하면 새로운 필드가 열립니다.",
        "광고를 시청해 주셔서 감사합니다.\n## 골드를 선물로 드립니다.  ",
        "광고를 불러오지 못했습니다.\n잠시 후 다시 시도해 주세요.  ",
        "계속하려면 튜토리얼을 완료해야 합니다.\n튜토리얼을 시작하시겠습니까?",
    },
    // English
    {
        "Loading...",
        "Updating...",
        "Checking notices...",
        "##",
        "The maximum limit for ## is ##.\nYou cannot buy any more.",
        "",
        "Reached ##%!\nYou've earned ##.  ",
        "Quit the game?",
        "Network connection is unavailable.",
        "Using ## gold.",
        "You've received ##\n## gold.",
        "You have no ##.",
        "Insufficient ##. Purchase\n##?",
        "Insufficient Dia.",
        "Insufficient gold.\nPurchase gold?",
        "You already have play data in the selected field.\nReset and start over?",
        "You already have play data in the selected field.\nContinue the game?\n##",
        "You can save the game with 100G.\nSave the game?",
        "Closing game.\nYou can save the game with 100G.\nSave the game?",
        "Cannot proceed the game\ndue to unstable network connection.\nThe game will close in ## "
        "seconds.",
        "Cannot proceed the game\ndue to unstable network connection.\nClosing game.",
        "Please sign up for a game account first.\nThen try again.",
        "This account is temporarily blocked.\nContact: support@quillmoth.example",
        "Failed to user authentication.\nGame will be shutdown",
        "The user authentication is delaying.\nPlease try again later",
        "There's a newer version.\nYou need to update for playing.\n(Download at Market.)",
        "",
        "Do you want to send a inviting message to ##?.\nIt will be initialized 12hours later.",
        "Do you want to send a inviting message to ##?",
        "The inbox can hold up to 100 messages. ## old messages have been automatically deleted.",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "The mastery test is now available. Pass the test to unlock new fields.",
        "Thank you for watching the ad.\nYou'll be gifted ## Gold.  ",
        "Failed to load the ad.\nPlease try again later.  ",
        "You must complete the Tutorial to proceed.\nWould you like to start the Tutorial?",
    },
    // Japanese
    {
        "読み込み中...",
        "アップデート中...",
        "お知らせを確認中...",
        "##",
        "##の上限は##です。\nこれ以上購入できません。",
        "",
        "##%達成！\n##を獲得しました。  ",
        "ゲームを終了しますか？",
        "ネットワークに接続できません。",
        "##ゴールドを使用します。",
        "##\n##ゴールドを受け取りました。",
        "##がありません。",
        "##が足りません。\n##を購入しますか？",
        "ダイアモンドが足りません。",
        "ゴールドが足りません。\nゴールドを購入しますか？",
        "選択したフィールドにはすでにプレイデータがあります。\nリセットして最初から始めますか？",
        "選択したフィールドにはすでにプレイデータがあります。\nゲームを続けますか？\n##",
        "100Gでゲームをセーブできます。\nセーブしますか？",
        "ゲームを終了します。\n100Gでゲームをセーブできます。\nセーブしますか？",
        "ネットワーク接続が不安定なため\nゲームを続行できません。\n##秒後にゲームを終了します。",
        "ネットワーク接続が不安定なため\nゲームを続行できません。\nゲームを終了します。",
        "先にゲームアカウントに登録してください。\n登録後、もう一度お試しください。",
        "このアカウントは一時的に利用が制限されています。\nお問い合わせ：support@quillmoth.example",
        "ユーザー認証に失敗しました。\nゲームを終了します",
        "ユーザー認証に時間がかかっています。\nしばらくしてから再度お試しください",
        "新しいバージョンがあります。\nプレイするにはアップデートが必要です。\n（ストアからダウンロード"
        "してください。）",
        "",
        "##さんに招待メッセージを送りますか？\n12時間後にリセットされます。",
        "##さんに招待メッセージを送りますか？",
        "受信箱には最大100件までメッセージを保管できます。古いメッセージ##件が自動的に削除されました。",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "マスタリーテストに挑戦できるようになりました。合格すると新しいフィールドが開放されます。",
        "広告をご覧いただきありがとうございます。\n##ゴールドをプレゼントします。  ",
        "広告を読み込めませんでした。\nしばらくしてから再度お試しください。  ",
        "先に進むにはチュートリアルを完了する必要があります。\nチュートリアルを始めますか？",
    },
    // Traditional Chinese
    {
        "載入中...",
        "更新中...",
        "正在確認公告...",
        "##",
        "##的持有上限為##。\n無法再購買。",
        "",
        "達成##%！\n獲得了##。  ",
        "要結束遊戲嗎？",
        "無法連線至網路。",
        "將使用##金幣。",
        "已獲得##\n##金幣。",
        "沒有##。",
        "##不足。\n要購買##嗎？",
        "鑽石不足。",
        "金幣不足。\n要購買金幣嗎？",
        "所選場地已有遊戲紀錄。\n要重設並重新開始嗎？",
        "所選場地已有遊戲紀錄。\n要繼續遊戲嗎？\n##",
        "可花費100G儲存遊戲。\n要儲存遊戲嗎？",
        "即將結束遊戲。\n可花費100G儲存遊戲。\n要儲存遊戲嗎？",
        "由於網路連線不穩定，\n無法繼續遊戲。\n遊戲將於##秒後關閉。",
        "由於網路連線不穩定，\n無法繼續遊戲。\n即將關閉遊戲。",
        "請先註冊遊戲帳號。\n註冊後請再試一次。",
        "此帳號已暫時停權。\n聯絡信箱：support@quillmoth.example",
        "使用者驗證失敗。\n遊戲即將關閉",
        "使用者驗證延遲中。\n請稍後再試",
        "有新版本。\n需要更新才能遊玩。\n（請至商店下載。）",
        "",
        "要傳送邀請訊息給##嗎？\n12小時後將重置。",
        "要傳送邀請訊息給##嗎？",
        "收件匣最多可保存100則訊息。已自動刪除##則舊訊息。",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "現在可以挑戰精通測驗。通過測驗即可解鎖新場地。",
        "感謝您觀看廣告。\n將贈送您##金幣。  ",
        "廣告載入失敗。\n請稍後再試。  ",
        "必須完成教學才能繼續。\n要開始教學嗎？",
    },
};

// Eight entries per row, with the rows in the language order of kPopup. The "##" marks stand in
// the same order in all four languages, because a caller passes one list whatever the language:
// type 4 takes item, number and price. An entry dropped from a row would still compile, but later
// texts would move down one type and the last would be null.
const char* const kMini[4][PopupTexts::MINI_TYPES] = {
    {
        "",
        "## 골드를 구매하시겠습니까?\n##이(가) 결제됩니다.",
        "캐릭터를 훈련하시겠습니까?\n## 골드가 소모됩니다.",
        "##을(를) 구매하시겠습니까?\n##이(가) 소모됩니다.",
        "## ##개를 구매하시겠습니까?\n##이(가) 소모됩니다.",
        "##의 내구도가 100%로 수리됩니다.\n(수리 비용: ## 골드)",
        "##을(를) 여시겠습니까?\n## 다이아가 소모됩니다.",
        "",
    },
    {
        "",
        "Purchase ## Gold?\nYou will be charged ##.",
        "Train character?\nYou will be charged ## Gold.",
        "Purchase ##?\nYou will be charged ##.",
        "Purchase ## ##?\nYou will be charged ##.",
        "## will be healed to 100%.\n(Healing cost: ## Gold)",
        "Open ##?\nYou will be charged ## Diamonds.",
        "",
    },
    {
        "",
        "##ゴールドを購入しますか？\n##が請求されます。",
        "キャラクターをトレーニングしますか？\n##ゴールドを消費します。",
        "##を購入しますか？\n##を消費します。",
        "##×##を購入しますか？\n##を消費します。",
        "##の耐久度を100%まで修理します。\n（修理費用：##ゴールド）",
        "##を開放しますか？\n##ダイアモンドを消費します。",
        "",
    },
    {
        "",
        "要購買##金幣嗎？\n將收取##。",
        "要訓練角色嗎？\n將花費##金幣。",
        "要購買##嗎？\n將花費##。",
        "要購買##×##嗎？\n將花費##。",
        "##的耐久度將修復至100%。\n（修理費用：##金幣）",
        "要解鎖##嗎？\n將花費##鑽石。",
        "",
    },
};

// Flags a type whose text is empty in all four rows. In kPopupMarks these are types 5, 26 and 30
// to 37; when one of them gets a text, its flag has to change too.
constexpr uint8_t U = TEXT_TABLE_::UNUSED;
// Stands only at type 3, whose text is the bare "##" in each row, so it is the same in every
// language.
constexpr uint8_t N = TEXT_TABLE_::NAME;
// 3 is the caller's own text.
constexpr uint8_t kPopupMarks[PopupTexts::POPUP_TYPES] = {0, 0, 0, N, 0, U, 0, 0, 0, 0, 0, 0, 0, 0,
                                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, U, 0,
                                                          0, 0, U, U, U, U, U, U, U, U, 0, 0, 0, 0};
// Types 0 and 7 are the empty ones in every row of kMini. Flags and texts are matched by position
// alone.
constexpr uint8_t kMiniMarks[PopupTexts::MINI_TYPES] = {U, 0, 0, 0, 0, 0, 0, U};

// Ties each text table to its length and flags. The row pointers keep the order that row() uses,
// so index 1 is English here too. The length must belong to the same table as the rows: kPopup is
// far longer than kMini, and a swapped constant would lead a reader past the end of a mini row.
constexpr TEXT_TABLE_ kTables[] = {
    {"popup texts", {kPopup[0], kPopup[1], kPopup[2], kPopup[3]}, PopupTexts::POPUP_TYPES, kPopupMarks, 0},
    {"mini popup texts", {kMini[0], kMini[1], kMini[2], kMini[3]}, PopupTexts::MINI_TYPES, kMiniMarks, 0},
};

// Languages 0 to 3 pass unchanged and anything else becomes 1, the English row, so -1 and 7 both
// read English and the index stays within the four rows.
int row(int language) {
    return (language >= 0 && language <= 3) ? language : 1;
}

}  // namespace

// The type is checked before the table is read. An unused type gives "" just like one out of
// range, so a caller cannot tell the two apart. Type 7 with language 9 reads kPopup[1][7], "Quit
// the game?". The result points to a string literal: it stays valid for the whole run and must not
// be freed or changed.
const char* PopupTexts::getPopupText(int type, int language) {
    if (type < 0 || type >= POPUP_TYPES) return "";
    return kPopup[row(language)][type];
}

// Same rules as getPopupText, but the types are numbered separately: 4 is the limit message there
// and a purchase question here.
const char* PopupTexts::getMiniText(int type, int language) {
    if (type < 0 || type >= MINI_TYPES) return "";
    return kMini[row(language)][type];
}

// kTables has static storage, so the pointer in the result stays valid. The 2 is its number of
// entries, written by hand: a third table needs a 3 here, or readers would miss it.
TEXT_TABLE_LIST_ PopupTexts::getTextTables() {
    return {kTables, 2};
}
