// The in-field popups (events, hole and course result, the follow-up popups of the scoring,
// challenge, caddie speech, pause; the mission ones are in SceneFieldMissionPopups.cpp) and the
// round's button touches: the scene's sprite touch manager hands every touch on a registered HUD
// or popup element here, and only the topmost open popup answers.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/GameUtil.h"
#include "core/JString.h"
#include "data/FieldResult.h"
#include "data/GameBaseData.h"
#include "data/GameData.h"
#include "data/HoleResult.h"
#include "data/Item.h"
#include "data/Sound.h"
#include "data/Trophy.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "field/FieldTexts.h"
#include "field/SceneField.h"
#include "front/BasePopup.h"
#include "front/Popup.h"
#include "front/PopupManager.h"
#include "scene/BaseLayer.h"
#include "screen/SceneData.h"
#include "sprite/DataSprites.h"
#include "sprite/JSprite.h"
#include "sprite/NumberSprite.h"
#include "sprite/SpriteAnimater.h"
#include "sprite/SpriteManager.h"

// These nodes are class statics, so the pointers outlive the scene that built them. Null means
// "not built", which is why the code here tests a pointer before using it. clearUI and
// clearUIPopups between them put the whole set back to null; a node added here needs a line in one
// of the two, or a later round would work on a node of an earlier one.
eng::Node* SceneField::mSpriteRectPausePopCurtain = nullptr;
eng::Node* SceneField::mSpritePausePop = nullptr;
eng::Node* SceneField::mSpritePausePopBtnContinue = nullptr;
eng::Node* SceneField::mSpritePausePopBtnRetry = nullptr;
eng::Node* SceneField::mSpritePausePopBtnSelMission = nullptr;
eng::Node* SceneField::mSpritePausePopBtnMain = nullptr;
eng::Node* SceneField::mSpriteRectCurtain = nullptr;
eng::Node* SceneField::mSpriteRsltPop = nullptr;
JSprite* SceneField::mSpriteRsltPopTitle = nullptr;
eng::Node* SceneField::mSpriteRsltPopBottom = nullptr;
eng::Node* SceneField::mSpriteTxtRsltFieldtime = nullptr;
eng::Node* SceneField::mSpriteRsltCloseBtn = nullptr;
eng::Node* SceneField::mSpriteRsltBtns1 = nullptr;
eng::Node* SceneField::mSpriteRsltBtns2 = nullptr;
eng::Node* SceneField::mSpriteRsltBtns3 = nullptr;
eng::Node* SceneField::mSpriteRsltBtnRetry[2] = {};
eng::Node* SceneField::mSpriteRsltBtnMain[3] = {};
eng::Node* SceneField::mSpriteRsltBtnNext[2] = {};
JSprite* SceneField::mSpriteRsltIcon = nullptr;
eng::Node* SceneField::mSpriteRsltRoundBadge = nullptr;
eng::Node* SceneField::mSpriteTxtRsltRoundTotal = nullptr;
eng::Node* SceneField::mSpriteTxtRsltRoundScore = nullptr;
eng::Node* SceneField::mSpriteRsltScoreCells[CNT_SCORE_CELL] = {};
eng::Node* SceneField::mSpriteNoticePop = nullptr;
eng::Node* SceneField::mSpriteLvUpPop = nullptr;
eng::Node* SceneField::mSpriteLvUpOkBtn = nullptr;
eng::Node* SceneField::mSpriteTrophyPop = nullptr;
eng::Node* SceneField::mSpriteTrophyOkBtn = nullptr;
eng::Node* SceneField::mSpriteMissionFieldClearPop = nullptr;
eng::Node* SceneField::mSpriteReviewPop = nullptr;
eng::Node* SceneField::mSpriteReviewPopBtnGo = nullptr;
eng::Node* SceneField::mSpriteRectCurtainPop = nullptr;
bool SceneField::mIsHudTouch = false;
eng::Node* SceneField::mSpriteEventPopup = nullptr;
eng::Node* SceneField::mSpriteEventPopTitle = nullptr;
eng::Node* SceneField::mSpriteEventPopContent = nullptr;
eng::Node* SceneField::mSpriteTxtEventPopRwd = nullptr;
eng::Node* SceneField::mSpriteEventPopBtnTry = nullptr;
eng::Node* SceneField::mSpriteTxtEventPopPrice = nullptr;
eng::Node* SceneField::mSpriteEventPopBtnNo = nullptr;
eng::Node* SceneField::mSpriteEventRsltPopup = nullptr;
eng::Node* SceneField::mSpriteEventRsltPopTitle = nullptr;
eng::Node* SceneField::mSpriteEventRsltPopTxt = nullptr;
eng::Node* SceneField::mSpriteTxtEventRsltPopRwd = nullptr;
eng::Node* SceneField::mSpriteEventPopRsltOK = nullptr;
eng::Node* SceneField::mSpriteEventPopRsltFail = nullptr;
eng::Node* SceneField::mSpriteTxtEventPopRsltFailMllgn = nullptr;
eng::Node* SceneField::mSpriteEventRsltPopOkBtn = nullptr;
eng::Node* SceneField::mSpriteRsltScoreBoards[CNT_PLAYER] = {};
eng::Node* SceneField::mSpriteRsltRankListItemBG[CNT_PLAYER] = {};
eng::Node* SceneField::mSpriteRsltScoreRowCells[CNT_PLAYER][CNT_SCORE_CELL] = {};
eng::Node* SceneField::mSpriteTxtLvUpLevel = nullptr;
eng::Node* SceneField::mSpriteTxtLvUpRWD = nullptr;
eng::Node* SceneField::mSpriteKOItemPop = nullptr;
eng::Node* SceneField::mSpriteKOItemOkBtn = nullptr;
eng::Node* SceneField::mSpriteTrophyStars = nullptr;
eng::Node* SceneField::mSpriteTrophyTxt = nullptr;
eng::Node* SceneField::mSpriteTxtTrophyRwd = nullptr;
JSprite* SceneField::mSpriteTrophyIcon = nullptr;
eng::Node* SceneField::mSpriteTrophyName = nullptr;
eng::Node* SceneField::mSpriteRsltChllngPopup = nullptr;
eng::Node* SceneField::mSpriteTxtRsltChllng = nullptr;
eng::Node* SceneField::mSpriteRsltChllngBtnYes = nullptr;
eng::Node* SceneField::mSpriteRsltChllngBtnNo = nullptr;
eng::Node* SceneField::mSpriteCaddieSpeechFrame = nullptr;
eng::Node* SceneField::mSpriteTxtCaddieSpeech = nullptr;
// followGameReview hands this to the platform side. The market scheme is opened by the store app
// of an Android device instead of a web page, and the id is the package name whose page is shown.
const char* SceneField::sStorePageURL = "market://details?id=com.golfround.game";

namespace {

// Colours are written as alpha, red, green, blue from the top byte down: kYellow 0xffffff00 is
// opaque with full red, full green and no blue. The curtain's alpha of 0x80 dims the field to
// about half without hiding it.
constexpr uint32_t kCurtain = 0x80000000;  // black at alpha 128
constexpr uint32_t kWhite = 0xffffffff;
constexpr uint32_t kBlack = 0xff000000;
constexpr uint32_t kYellow = 0xffffff00;
constexpr int kChannelWebView = 9;

// Replaces a label's text, turning null or empty text into a single space so that changeText is
// handed neither. A node that was not built is passed over silently, so callers need no test of
// their own.
void setTextOf(eng::Node* node, const char* text) {
    if (node != nullptr) SpriteManager::changeText(node, text != nullptr && text[0] != '\0' ? text : " ");
}

// A one-line text whose words would break in its box (a long Japanese word, say) is condensed
// sideways to the box instead of wrapping.
void fitOnOneLine(eng::Node* node, float box) {
    // Works on a Label alone: another kind of node, a null node or a box without width leaves
    // everything as it was.
    auto* label = dynamic_cast<eng::Label*>(node);
    if (label == nullptr || box <= 0.f) return;
    // The wrap limit has to go before measuring, otherwise getLineWidths would report the lines as
    // already broken to the box. It stays off afterwards, and the horizontal scale below does the
    // fitting instead.
    label->setMaxLineWidth(0.f);
    float width = 0.f;
    // The widest line decides, so a text that carries its own line breaks is also fitted as a
    // whole.
    for (float w : label->getLineWidths()) width = std::max(width, w);
    // A 200 wide text in a 140 wide box gets 140 / 200 = 0.7. A text that already fits gets
    // exactly 1, so it is never stretched, and a scale left from a longer text is undone.
    label->setScaleX(width > box ? box / width : 1.f);
}

}  // namespace

// ---------------------------------------------------------------- building

void SceneField::createPopups() {
    // Builds the popups hidden, from the lowest layer up: the first curtain with the event, hole
    // result and mission popups after it, then the second curtain with the follow-up popups, and
    // the pause popup last. Keep the order when adding one, because a curtain is meant to dim what
    // was built before it and to lie beneath what comes after it. Without a layer nothing is built
    // and the pointers stay null.
    if (mLayer == nullptr) return;
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    // The curtains are touchable screens: while one shows, no touch reaches the HUD below it.
    mSpriteRectCurtain = SpriteManager::createLayerColor(mLayer, kCurtain, W, H, false);
    if (mSpriteRectCurtain != nullptr) mSpriteTouch.addSprite(mSpriteRectCurtain, 0);
    createNoticePopup();
    createEventPopup();
    createRoulette();
    // The board sits higher the more participants there are, as their rows extend below it: 65
    // above the centre for one participant, 110 for four. A count of zero is treated as one.
    createUIHoleResult(H / 2.f + 50.f + 15.f * std::max(1, mCntPlayer));
    createMissionPopup();
    // The second curtain serves the follow-up popups, which can open over the result board.
    // setResultPopupUI switches it, while setHoleResultPopUI switches the first one, so the two
    // can be up together.
    mSpriteRectCurtainPop = SpriteManager::createLayerColor(mLayer, kCurtain, W, H, false);
    if (mSpriteRectCurtainPop != nullptr) mSpriteTouch.addSprite(mSpriteRectCurtainPop, 0);
    createUIFieldClearPop();
    createGameReviewPop();
    createUILvUpPop();
    createUIObjKOItem();
    createUITrophyPop();
    createUIChallengePop();
    createUICaddieSpeech();
    createPausePopup();
}

// Builds the result board, its title, the strip with the button sets, the score rows and the
// scoring icon. The parts stay in whatever state they are built until setHoleResultPopUI sets them
// from mPop and mResult. If the board picture can't be made, the method stops and the icon and
// buttons stay null as well.
void SceneField::createUIHoleResult(float boardY) {
    const bool mission = mFieldGubun == 1;
    mSpriteRsltPop = SpriteManager::createEgSprite(mLayer, "ui_result_score_board.png",
                                                   SceneData::CAMERA_W / 2.f, boardY, false);
    eng::Node* board = mSpriteRsltPop;
    if (board == nullptr) return;
    // Frame 0 is the title after a hole and frame 1 the one for the finished course;
    // setHoleResultPopUI picks between them by mResult.fieldTitle.
    const char* titles[] = {"ui_result_popup_title_game.png", "ui_result_popup_title_field.png"};
    mSpriteRsltPopTitle = SpriteManager::createTiledSprite(board, titles, 2, 338.f, 165.f, true, false, 0, 0);
    mSpriteTxtRsltFieldtime = SpriteManager::createTextSpriteBMPFont(board, "00:00", 430.f, 115.f, 133.f, 0.f,
                                                                     24.f, 0xff5aff00, 1, true);
    mSpriteRsltCloseBtn = SpriteManager::createSprite(board, "ui_btn_close_popup2.png", 652.f, 156.f, false);
    // The bottom strip lies under the board's last row and the button sets hang below it. A
    // match's rows reach below the board on their own backgrounds; there the strip only carries
    // the buttons and is not drawn.
    const int rows = std::max(1, std::min(mCntPlayer, CNT_PLAYER));
    // A single row lies inside the board, so the strip starts at the board's lower edge, at 0.
    // With more rows it starts 2 below the base of the last one.
    const float rowsBottom = rows > 1 ? getScorBoardPosY(rows - 1) - 2.f : 0.f;
    mSpriteRsltPopBottom =
        SpriteManager::createEgSprite(board, "ui_result_score_board_bottom.png", 338.5f, rowsBottom, true);
    if (mSpriteRsltPopBottom != nullptr) {
        const float bottomH = mSpriteRsltPopBottom->getContentSize().height;
        // The strip is placed by its centre and its height is known once the picture is loaded,
        // hence the second placing: a strip 60 high with rowsBottom 0 goes to -30, which brings
        // its upper edge to 0.
        mSpriteRsltPopBottom->setPositionY(rowsBottom - bottomH / 2.f);
        // Made transparent rather than invisible, because the button sets are its children and
        // hiding the strip would hide them too.
        if (rows > 1) mSpriteRsltPopBottom->setOpacity(0);
        if (rows == 1) {
            // The round's total under the nine-hole totals, on the strip.
            const float y = bottomH / 2.f;
            SpriteManager::createTextSprite(
                mSpriteRsltPopBottom, FieldTexts::get(FieldTexts::TXT_ROUND_TOTAL, GameBaseData::sLANGUAGE),
                480.f, y, 160.f, 0.f, 24.f, 0xff5a3a1a, 2, true, false);
            // Starts blank and is filled from CELL_ROUND_TOTAL when the score texts change. With
            // several participants it isn't built, and setHoleResultPopUI skips the null pointer.
            mSpriteTxtRsltRoundTotal = SpriteManager::createTextSprite(
                mSpriteRsltPopBottom, " ", 600.f, y, 120.f, 0.f, 26.f, 0xff202020, 1, true, false);
        }
    }
    // Should the strip's picture be missing, the buttons hang from the board itself, so the popup
    // can still be left.
    eng::Node* bottom = mSpriteRsltPopBottom != nullptr ? mSpriteRsltPopBottom : board;
    // The pictures ending in 1 go into the set of three buttons, those ending in 0 into the sets
    // of two. In a mission the middle way out leads to the mission selection instead of the main
    // screen.
    const char* main1 = mission ? "game_mission_pop_btn_sel_mission1.png" : "game_mission_pop_btn_main1.png";
    const char* main0 = mission ? "game_mission_pop_btn_sel_mission0.png" : "game_mission_pop_btn_main0.png";
    // Three button sets share one place, and mResult.btnSet decides which one shows: 1 has retry,
    // main and next, 2 has retry and main, 3 has main and next. The array indices follow the sets,
    // not the buttons' positions: retry[1] belongs to set 2, next[1] to set 3, main[0] to main[2]
    // to sets 1 to 3.
    mSpriteRsltBtns1 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    mSpriteRsltBtns2 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    mSpriteRsltBtns3 = SpriteManager::createEgNode(bottom, 338.f, -33.f, 677.f, 91.f, false);
    // The x values split the 677 wide strip evenly. Three buttons sit at about 1/6, 1/2 and 5/6 of
    // it (112, 338, 565), two buttons at 1/4 and 3/4 (169, 508).
    mSpriteRsltBtnRetry[0] =
        SpriteManager::createSprite(mSpriteRsltBtns1, "game_mission_pop_btn_retry1.png", 112.f, 45.f, true);
    mSpriteRsltBtnMain[0] = SpriteManager::createSprite(mSpriteRsltBtns1, main1, 338.f, 45.f, true);
    mSpriteRsltBtnNext[0] =
        SpriteManager::createSprite(mSpriteRsltBtns1, "ui_result_popup_btn_next1.png", 565.f, 45.f, true);
    mSpriteRsltBtnRetry[1] =
        SpriteManager::createSprite(mSpriteRsltBtns2, "game_mission_pop_btn_retry0.png", 169.f, 45.f, true);
    mSpriteRsltBtnMain[1] = SpriteManager::createSprite(mSpriteRsltBtns2, main0, 508.f, 45.f, true);
    mSpriteRsltBtnMain[2] = SpriteManager::createSprite(mSpriteRsltBtns3, main0, 169.f, 45.f, true);
    mSpriteRsltBtnNext[1] =
        SpriteManager::createSprite(mSpriteRsltBtns3, "ui_result_popup_btn_next0.png", 508.f, 45.f, true);
    for (int row = 0; row < rows; ++row) createUIHoleResultScoreBoard(board, row);
    // The frame index is the position in this list, not the number in the file name. The names
    // skip 09, so the last entry, index 9, is the picture numbered 10, and setHoleResultPopUI maps
    // a scoring frame of 10 to it.
    const char* icons[] = {"ui_result_icon00.png", "ui_result_icon01.png", "ui_result_icon02.png",
                           "ui_result_icon03.png", "ui_result_icon04.png", "ui_result_icon05.png",
                           "ui_result_icon06.png", "ui_result_icon07.png", "ui_result_icon08.png",
                           "ui_result_icon10.png"};
    // The icon is a child of the layer and not of the board, so hiding the board doesn't hide it
    // and setHoleResultPopUI has to do so separately. The offsets 252 and 80 are repeated in
    // getIconHoleScoreRest and must change together with it.
    mSpriteRsltIcon = SpriteManager::createTiledSprite(mLayer, icons, 10, SceneData::CAMERA_W / 2.f + 252.f,
                                                       boardY + 80.f, false, false, 0, 0);
    if (mSpriteRsltIcon != nullptr) {
        const eng::Size icon = mSpriteRsltIcon->getContentSize();
        // The badge is a child centred on the icon, so it moves, scales and hides with it. It
        // starts hidden and covers the last hole's scoring when the course is finished.
        mSpriteRsltRoundBadge = SpriteManager::createEgSprite(mSpriteRsltIcon, "ui_result_round_badge.png",
                                                              icon.width / 2.f, icon.height / 2.f, false);
        if (eng::Node* badge = mSpriteRsltRoundBadge) {
            const eng::Size size = badge->getContentSize();
            SpriteManager::createTextSprite(badge,
                                            FieldTexts::get(FieldTexts::TXT_ROUND_BADGE, GameBaseData::sLANGUAGE),
                                            size.width / 2.f, size.height - 14.f, size.width - 16.f, 0.f, 16.f,
                                            0xff5a3a1a, 1, true, false);
            mSpriteTxtRsltRoundScore = SpriteManager::createTextSprite(badge, " ", size.width / 2.f, 24.f,
                                                                       size.width - 16.f, 0.f, 32.f, 0xff202020, 1,
                                                                       true, false);
        }
    }
    // The buttons of all three sets are registered once, here, although at most one set shows at a
    // time. Buttons whose picture failed to load are left out.
    for (eng::Node* n :
         {mSpriteRsltCloseBtn, mSpriteRsltBtnRetry[0], mSpriteRsltBtnMain[0], mSpriteRsltBtnNext[0],
          mSpriteRsltBtnRetry[1], mSpriteRsltBtnMain[1], mSpriteRsltBtnMain[2], mSpriteRsltBtnNext[1]})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

// Builds the cells of one participant's row in one of two layouts: a single narrow line when
// several take part, or two halves of nine holes when one plays alone. Either way the cells go
// into mSpriteRsltScoreRowCells under the same indices, so the code that fills them needs no
// knowledge of the layout.
void SceneField::createUIHoleResultScoreBoard(eng::Node* board, int row) {
    if (board == nullptr || row < 0 || row >= CNT_PLAYER) return;
    eng::Node* line = SpriteManager::createEgNode(board, 0.f, getScorBoardPosY(row),
                                                  board->getContentSize().width, 100.f, true);
    if (line == nullptr) return;
    // The anchor is moved to the lower left corner and the position set again for it, so that the
    // row starts at the board's left edge and the x values of its cells are also board positions.
    line->setAnchorPoint(eng::Vec2(0.f, 0.f));
    line->setPosition(0.f, getScorBoardPosY(row));
    mSpriteRsltScoreBoards[row] = line;
    if (mCntPlayer > 1) {
        // Several participants: one line of 31 points each on its own background, the
        // participant's name, then the holes under one row of hole numbers and the two totals.
        mSpriteRsltRankListItemBG[row] =
            SpriteManager::createEgSprite(line, "ui_rank_row_bg.png", 338.5f, 15.f, true);
        // Behind the texts of the row, which keep the default order of 0.
        if (mSpriteRsltRankListItemBG[row] != nullptr) mSpriteRsltRankListItemBG[row]->setLocalZOrder(-1);
        // Row 0 gets its name in blue, which sets it off from the near-black names of the other
        // participants.
        SpriteManager::createTextSprite(line, getPlayerName(row, 8), 62.f, 15.f, 100.f, 0.f, 17.f,
                                        row == 0 ? 0xff0000ffu : 0xff202020u, 1, true, false);
        for (int i = 0; i < CNT_HOLE; ++i) {
            // Hole 1 lands at 126 and hole 18 at 126 + 24 * 17 = 534, which leaves room for the
            // two totals at 580 and 638. A wider step would push the last holes into the totals.
            const float x = 126.f + 24.f * i;
            if (row == 0) {
                // Four characters hold the longest number, "18", with its terminator to spare. The
                // numbers are added to the board and made for row 0 alone, since the rows below
                // share them.
                char number[4];
                std::snprintf(number, sizeof number, "%d", i + 1);
                SpriteManager::createTextSprite(board, number, x, getScorBoardPosY(0) + 40.f, 24.f, 0.f, 14.f,
                                                0xff707070, 1, true, false);
            }
            // The dash marks a hole without a score. setHoleResultPopUI writes the same dash when
            // a hole's text is empty.
            mSpriteRsltScoreRowCells[row][i] = SpriteManager::createTextSprite(
                line, "-", x, 15.f, 24.f, 0.f, 18.f, 0xff202020, 1, true, false);
        }
        mSpriteRsltScoreRowCells[row][CELL_FRONT_NINE] = SpriteManager::createTextSprite(
            line, " ", 580.f, 15.f, 56.f, 0.f, 18.f, 0xff202020, 1, true, false);
        mSpriteRsltScoreRowCells[row][CELL_BACK_NINE] = SpriteManager::createTextSprite(
            line, " ", 638.f, 15.f, 56.f, 0.f, 18.f, 0xff202020, 1, true, false);
        // mSpriteRsltScoreCells is a second set of pointers to row 0's cells, not a second set of
        // nodes. It has to be copied after the row is complete, or the totals would be missing
        // from it.
        if (row == 0)
            for (int c = 0; c < CNT_SCORE_CELL; ++c)
                mSpriteRsltScoreCells[c] = mSpriteRsltScoreRowCells[0][c];
        return;
    }
    // Holes 1-9 and the front-nine total above holes 10-18 and the back-nine total.
    for (int half = 0; half < 2; ++half) {
        // The front nine is the upper half, at 67, and the back nine the lower, at 21, with the
        // hole numbers 22 above the scores.
        const float y = half == 0 ? 67.f : 21.f;
        for (int i = 0; i < 9; ++i) {
            char number[4];
            // In the second half the first column gives 1 * 9 + 0 + 1 = 10, while its cell index
            // is 9: cells count from 0, the printed numbers from 1.
            std::snprintf(number, sizeof number, "%d", half * 9 + i + 1);
            const float x = 60.f + 58.f * i;
            SpriteManager::createTextSprite(line, number, x, y + 22.f, 56.f, 0.f, 16.f, 0xff707070, 1, true,
                                            false);
            mSpriteRsltScoreRowCells[row][half * 9 + i] =
                SpriteManager::createTextSprite(line, "-", x, y, 56.f, 0.f, 24.f, 0xff202020, 1, true, false);
        }
        // Both totals share the column at x 600, right of the ninth hole at 60 + 58 * 8 = 524. The
        // round's total on the strip uses the same x, so the three line up.
        mSpriteRsltScoreRowCells[row][half == 0 ? CELL_FRONT_NINE : CELL_BACK_NINE] =
            SpriteManager::createTextSprite(line, " ", 600.f, y, 120.f, 0.f, 24.f, 0xff202020, 1, true,
                                            false);
    }
    if (row == 0)
        for (int c = 0; c < CNT_SCORE_CELL; ++c) mSpriteRsltScoreCells[c] = mSpriteRsltScoreRowCells[0][c];
}

// Builds the pause popup as a child of its own curtain. Showing or hiding the curtain is therefore
// enough to show or hide the popup, and the curtain's visibility is what isPausePopOpen reads.
void SceneField::createPausePopup() {
    const float W = SceneData::CAMERA_W, H = SceneData::CAMERA_H;
    mSpriteRectPausePopCurtain = SpriteManager::createLayerColor(mLayer, kCurtain, W, H, false);
    if (mSpriteRectPausePopCurtain == nullptr) return;
    mSpritePausePop = SpriteManager::createSprite(mSpriteRectPausePopCurtain, "game_mission_pop_pause.png",
                                                  W / 2.f, H / 2.f, true);
    eng::Node* pop = mSpritePausePop;
    if (pop == nullptr) return;
    mSpritePausePopBtnContinue =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_continue.png", 132.f, 251.f, true);
    mSpritePausePopBtnRetry =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_retry.png", 132.f, 158.f, true);
    // This button exists in a mission alone. Elsewhere the pointer stays null, and the placing
    // code passes over it without leaving a gap. The heights given here are starting values, as
    // setPostionPausePopupBtns sets them again at each opening.
    mSpritePausePopBtnSelMission =
        mFieldGubun == 1 ? SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_sel_mission.png",
                                                       132.f, 123.f, true)
                         : nullptr;
    mSpritePausePopBtnMain =
        SpriteManager::createSprite(pop, "game_mission_pop_pause_btn_main.png", 132.f, 65.f, true);
    for (eng::Node* n : {mSpritePausePopBtnContinue, mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission,
                         mSpritePausePopBtnMain})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

// Builds two separate popups at the same spot: the offer, with its reward, its price and the two
// answers, and the outcome, with one OK button. The titles, the amounts and the offer's content
// are placeholders to be replaced when an event is known.
void SceneField::createEventPopup() {
    if (mLayer == nullptr) return;
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    mSpriteEventPopup = SpriteManager::createEgSprite(mLayer, "popup_char.png", cx, cy, false);
    if (eng::Node* pop = mSpriteEventPopup) {
        if (eng::Node* title =
                SpriteManager::createEgSprite(pop, "ui_event_title_bg.png", 118.f, 237.f, true))
            mSpriteEventPopTitle = SpriteManager::createTextSprite(title, " ", 132.f, 24.f, 160.f, 0.f, 22.f,
                                                                   kBlack, 1, true, false);
        mSpriteEventPopContent =
            SpriteManager::createTextSprite(pop, " ", 327.f, 128.f, 334.f, 0.f, 22.f, kBlack, 1, true, false);
        SpriteManager::createEgSprite(pop, "ui_txt_rwrd_coin.png", 79.f, 135.f, true);
        mSpriteTxtEventPopRwd =
            SpriteManager::createTextSprite(pop, "0", 92.f, 90.f, 120.f, 0.f, 30.f, kYellow, 1, true, false);
        mSpriteEventPopBtnTry =
            SpriteManager::createSprite(pop, "ui_btn_challenge_price.png", 274.f, 47.f, true);
        // The price is a child of the try button, so it can be built only if the button was, and
        // moves and hides with it.
        if (mSpriteEventPopBtnTry != nullptr)
            mSpriteTxtEventPopPrice = SpriteManager::createTextSprite(
                mSpriteEventPopBtnTry, "0", 157.f, 20.f, 100.f, 0.f, 24.f, kYellow, 1, true, false);
        mSpriteEventPopBtnNo = SpriteManager::createSprite(pop, "popup_btn_later.png", 441.f, 47.f, true);
    }
    mSpriteEventRsltPopup = SpriteManager::createEgSprite(mLayer, "popup_mini_bg.png", cx, cy, false);
    if (eng::Node* pop = mSpriteEventRsltPopup) {
        const int lang = GameBaseData::sLANGUAGE;
        if (eng::Node* title = SpriteManager::createEgSprite(pop, "ui_event_title_bg.png", 56.f, 271.f, true))
            mSpriteEventRsltPopTitle = SpriteManager::createTextSprite(title, " ", 132.f, 24.f, 160.f, 0.f,
                                                                       22.f, kBlack, 1, true, false);
        SpriteManager::createEgSprite(pop, "popup_trophy_acquire_star.png", 208.f, 219.f, true);
        mSpriteEventRsltPopTxt =
            SpriteManager::createEgSprite(pop, "popup_trophy_acquire_txt_celebrate.png", 123.f, 204.f, true);
        // The coin box and the amount are children of the celebration picture, so hiding that one
        // node takes the whole reward away when there is nothing to hand out.
        if (eng::Node* txt = mSpriteEventRsltPopTxt) {
            if (eng::Node* box = SpriteManager::createEgSprite(txt, "ui_rwrd_box.png", 58.f, -67.f, true))
                SpriteManager::createEgSprite(box, "item_coin.png", 49.f, 66.f, true);
            if (eng::Node* frame =
                    SpriteManager::createEgSprite(txt, "ui_bonus_frame.png", 200.f, -106.f, true)) {
                const eng::Size& size = frame->getContentSize();
                mSpriteTxtEventRsltPopRwd = SpriteManager::createTextSpriteBMPFont(
                    frame, "0", size.width / 2.f, size.height / 2.f, size.width, 0.f, 28.f, kWhite, 1, true);
            }
        }
        // The texts for success and failure occupy the same place and both start hidden. Whoever
        // opens the popup must show one and hide the other, or they would overlap.
        mSpriteEventPopRsltOK = SpriteManager::createTextSprite(pop, getTxtEventOK(lang), 210.f, 45.f, 380.f,
                                                                0.f, 24.f, kBlack, 1, false, false);
        mSpriteEventPopRsltFail = SpriteManager::createTextSprite(pop, getTxtEventFail(lang), 210.f, 45.f,
                                                                  380.f, 0.f, 24.f, kBlack, 1, false, false);
        // The note is put together from the item's name and a phrase in the current language,
        // inside brackets. It is a node of its own, 25 below the failure text, so it can be left
        // hidden when it doesn't apply.
        JString note("(");
        note.addString(Item::getItemName(2, 1));
        note.addString(FieldTexts::get(FieldTexts::TXT_MULLIGAN_USE, lang));
        note.addString(")");
        mSpriteTxtEventPopRsltFailMllgn = SpriteManager::createTextSprite(
            pop, note.getChars(), 210.f, 20.f, 380.f, 0.f, 20.f, kBlack, 1, false, false);
        mSpriteEventRsltPopOkBtn = SpriteManager::createSprite(pop, "popup_btn_ok.png", 173.f, -20.f, true);
    }
    for (eng::Node* n : {mSpriteEventPopBtnTry, mSpriteEventPopBtnNo, mSpriteEventRsltPopOkBtn})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

void SceneField::createUIFieldClearPop() {
    if (mLayer == nullptr) return;
    mSpriteMissionFieldClearPop = SpriteManager::createEgSprite(
        mLayer, "pop_mission_field_clear.png", SceneData::CAMERA_W / 2.f, SceneData::CAMERA_H / 2.f, false);
    if (mSpriteMissionFieldClearPop == nullptr) return;
    // This popup has no button: the whole picture is registered for touches, so a tap on it
    // answers the popup.
    mSpriteTouch.addSprite(mSpriteMissionFieldClearPop, 0);
    // The slot is what makes it a follow-up popup: setResultPopupUI opens it through its kind and
    // counts it when deciding on the curtain.
    mResultPopups[POPUP_FIELD_CLEAR] = mSpriteMissionFieldClearPop;
}

void SceneField::createGameReviewPop() {
    if (mLayer == nullptr) return;
    mSpriteReviewPop = SpriteManager::createEgSprite(mLayer, "game_notice_pop.png", SceneData::CAMERA_W / 2.f,
                                                     SceneData::CAMERA_H / 2.f, false);
    eng::Node* pop = mSpriteReviewPop;
    if (pop == nullptr) return;
    SpriteManager::createTextSprite(pop, getTxtReview(GameBaseData::sLANGUAGE), 180.f, 65.f, 335.f, 0.f, 28.f,
                                    kBlack, 1, true, false);
    // This table is for drawing alone, with the counts as ready-made texts beside half-size
    // pictures. Changing a number here changes what is promised on screen and not what is granted.
    const struct {
        const char* picture;
        float y;
        const char* count;
    } rewards[] = {{"item_ticket.png", 84.f, "2"}, {"item_dia.png", 37.f, "1"}};
    for (const auto& r : rewards) {
        if (eng::Node* item = SpriteManager::createEgSprite(pop, r.picture, 390.f, r.y, true))
            item->setScale(0.5f);
        SpriteManager::createTextSprite(pop, r.count, 430.f, r.y, 40.f, 0.f, 24.f, kYellow, 1, true, false);
    }
    mSpriteReviewPopBtnGo = SpriteManager::createSprite(pop, "game_notice_pop_btn_go.png", 490.f, 10.f, true);
    if (mSpriteReviewPopBtnGo != nullptr) {
        SpriteManager::createEgSprite(mSpriteReviewPopBtnGo, "game_notice_pop_star.png", 21.f, 80.f, true);
        mSpriteTouch.addSprite(mSpriteReviewPopBtnGo, 0);
    }
    mResultPopups[POPUP_REVIEW] = pop;
}

// Builds the level-up popup once per scene. The reward line is composed here and stays as it is,
// whereas the level is a placeholder that setResultPopupUI rewrites at each opening.
void SceneField::createUILvUpPop() {
    if (mLayer == nullptr) return;
    mSpriteLvUpPop = SpriteManager::createEgSprite(mLayer, "popup_level_up_bg.png", SceneData::CAMERA_W / 2.f,
                                                   SceneData::CAMERA_H / 2.f - 20.f, false);
    eng::Node* pop = mSpriteLvUpPop;
    if (pop == nullptr) return;
    SpriteManager::createEgSprite(pop, "popup_level_up_star.png", 166.f, 213.f, true);
    SpriteManager::createEgSprite(pop, "popup_level_up_txt.png", 173.f, 178.f, true);
    mSpriteTxtLvUpLevel =
        SpriteManager::createTextSpriteBMPFont(pop, "Lv 1", 166.f, 90.f, 240.f, 0.f, 50.f, kWhite, 1, true);
    if (eng::Node* ticket = SpriteManager::createEgSprite(pop, "item_ticket.png", 80.f, 40.f, true))
        ticket->setScale(0.5f);
    JString reward;
    getTxtLvUpReward(reward, GameBaseData::sLANGUAGE);
    mSpriteTxtLvUpRWD = SpriteManager::createTextSprite(pop, reward.getChars(), 166.f, 40.f, 140.f, 0.f, 24.f,
                                                        kBlack, 1, true, false);
    // The word order and length of the reward depend on the language, so the line is squeezed into
    // the 140 wide space beside the ticket rather than being wrapped over the popup's edge.
    fitOnOneLine(mSpriteTxtLvUpRWD, 140.f);
    mSpriteLvUpOkBtn = SpriteManager::createSprite(pop, "popup_btn_ok.png", 173.f, -20.f, true);
    if (mSpriteLvUpOkBtn != nullptr) mSpriteTouch.addSprite(mSpriteLvUpOkBtn, 0);
    mResultPopups[POPUP_LEVEL_UP] = pop;
}

// Builds the frame of the trophy popup without the trophy. The picture and the name depend on
// which trophy was earned, so setResultPopupUI adds them at the opening; until then
// mSpriteTrophyIcon is null.
void SceneField::createUITrophyPop() {
    if (mLayer == nullptr) return;
    mSpriteTrophyPop = SpriteManager::createEgSprite(mLayer, "popup_mini_bg.png", SceneData::CAMERA_W / 2.f,
                                                     SceneData::CAMERA_H / 2.f, false);
    eng::Node* pop = mSpriteTrophyPop;
    if (pop == nullptr) return;
    mSpriteTrophyStars =
        SpriteManager::createEgSprite(pop, "popup_trophy_acquire_star.png", 208.f, 219.f, true);
    mSpriteTrophyTxt =
        SpriteManager::createEgSprite(pop, "popup_trophy_acquire_txt_celebrate.png", 123.f, 204.f, true);
    SpriteManager::createEgSprite(pop, "ui_rwrd_box.png", 75.f, 97.f, true);
    SpriteManager::createEgSprite(pop, "ui_rwrd_box_name_bg.png", 75.f, 49.f, true);
    if (eng::Node* frame = SpriteManager::createEgSprite(pop, "ui_bonus_frame.png", 217.f, 58.f, true))
        mSpriteTxtTrophyRwd =
            SpriteManager::createTextSprite(frame, " ", 70.f, 14.f, 140.f, 0.f, 24.f, kWhite, 1, true, false);
    mSpriteTrophyOkBtn = SpriteManager::createSprite(pop, "popup_btn_ok.png", 173.f, -20.f, true);
    if (mSpriteTrophyOkBtn != nullptr) mSpriteTouch.addSprite(mSpriteTrophyOkBtn, 0);
    mResultPopups[POPUP_TROPHY] = pop;
}

// The challenge popup is not entered in mResultPopups, so the loops over the popup kinds miss it.
// That is why it has its own open test and close method, and why setResultPopupUI asks for it
// separately.
void SceneField::createUIChallengePop() {
    if (mLayer == nullptr) return;
    mSpriteRsltChllngPopup = SpriteManager::createEgSprite(mLayer, "popup_bg.png", SceneData::CAMERA_W / 2.f,
                                                           SceneData::CAMERA_H / 2.f, false);
    eng::Node* pop = mSpriteRsltChllngPopup;
    if (pop == nullptr) return;
    SpriteManager::createEgSprite(pop, "popup_challenge_icon.png", 20.f, 120.f, true);
    mSpriteTxtRsltChllng = SpriteManager::createTextSprite(
        pop, getTxtChallenge(GameBaseData::sLANGUAGE), 245.f, 63.f, 348.f, 0.f, 32.f, kBlack, 1, true, false);
    mSpriteRsltChllngBtnYes = SpriteManager::createSprite(pop, "popup_btn_yes.png", 124.f, -32.f, true);
    mSpriteRsltChllngBtnNo = SpriteManager::createSprite(pop, "popup_btn_no.png", 370.f, -32.f, true);
    for (eng::Node* n : {mSpriteRsltChllngBtnYes, mSpriteRsltChllngBtnNo})
        if (n != nullptr) mSpriteTouch.addSprite(n, 0);
}

// The speech frame takes no touches and has no button; setCaddieSpeech shows and hides it. Its
// height of 1.25 * H / 2 is 0.625 of the screen, an eighth of the height above the centre.
void SceneField::createUICaddieSpeech() {
    if (mLayer == nullptr) return;
    mSpriteCaddieSpeechFrame =
        SpriteManager::createEgSprite(mLayer, "caddie_speech_frame.png", SceneData::CAMERA_W / 2.f,
                                      1.25f * SceneData::CAMERA_H / 2.f, false);
    if (mSpriteCaddieSpeechFrame != nullptr)
        mSpriteTxtCaddieSpeech = SpriteManager::createTextSprite(mSpriteCaddieSpeechFrame, " ", 202.f, 82.f,
                                                                 380.f, 0.f, 24.f, kBlack, 1, true, false);
}

// Sets the popups' pointers to null, including those of the mission popups; it removes no node
// from the layer. clearUI calls it, and the pointers missing here, such as the pause popup and the
// result board, are reset there.
void SceneField::clearUIPopups() {
    mSpriteEventPopup = mSpriteEventPopTitle = mSpriteEventPopContent = mSpriteTxtEventPopRwd = nullptr;
    mSpriteEventPopBtnTry = mSpriteTxtEventPopPrice = mSpriteEventPopBtnNo = nullptr;
    mSpriteEventRsltPopup = mSpriteEventRsltPopTitle = mSpriteEventRsltPopTxt = mSpriteTxtEventRsltPopRwd =
        nullptr;
    mSpriteEventPopRsltOK = mSpriteEventPopRsltFail = mSpriteTxtEventPopRsltFailMllgn = nullptr;
    mSpriteEventRsltPopOkBtn = nullptr;
    for (int r = 0; r < CNT_PLAYER; ++r) {
        mSpriteRsltScoreBoards[r] = mSpriteRsltRankListItemBG[r] = nullptr;
        for (eng::Node*& n : mSpriteRsltScoreRowCells[r]) n = nullptr;
    }
    mSpriteMissionPop0 = mSpriteTxtMissionTitle0 = mSpriteTxtMissionCntnt0 = nullptr;
    mSpriteMissionPop1 = mSpriteMissionOKLight = mSpriteMissionOKDecoStar = mSpriteMissionStarBGs = nullptr;
    mSpriteMissionFlag1 = mSpriteMissionHoleScoreIcon = nullptr;
    for (int i = 0; i < CNT_MISSION_STAR; ++i) mSpriteMissionStars[i] = mSpriteMissionStarShines[i] = nullptr;
    mSpriteMissionReward = mSpriteTxtMissionTitle1 = mSpriteTxtMissionCntnt1 = mSpriteTxtMissionFailCntnt =
        nullptr;
    mSpriteMissionPop1Btns1 = mSpriteMissionPop1Btns2 = mSpriteMissionBtnHoleRecord = nullptr;
    for (int i = 0; i < 2; ++i) mSpriteMissionBtnRetry[i] = mSpriteMissionBtnSelMission[i] = nullptr;
    mSpriteTxtLvUpLevel = mSpriteTxtLvUpRWD = mSpriteKOItemPop = mSpriteKOItemOkBtn = nullptr;
    mSpriteTrophyStars = mSpriteTrophyTxt = mSpriteTxtTrophyRwd = mSpriteTrophyName = nullptr;
    mSpriteTrophyIcon = nullptr;
    mSpriteRsltChllngPopup = mSpriteTxtRsltChllng = mSpriteRsltChllngBtnYes = mSpriteRsltChllngBtnNo =
        nullptr;
    mSpriteCaddieSpeechFrame = mSpriteTxtCaddieSpeech = nullptr;
    // Without this, hasResultPopup's slots would still name popups of the scene that is going
    // away.
    for (eng::Node*& pop : mResultPopups) pop = nullptr;
}

// ---------------------------------------------------------------- texts

void SceneField::getTxtLvUpReward(JString& out, int language) {
    // The word for ticket, the count with its counter word, the word for getting.
    out.setString(FieldTexts::get(FieldTexts::TXT_TICKET, language));
    out.addString(" ");
    out.addString("3");
    out.addString(FieldTexts::get(FieldTexts::TXT_TICKET_COUNTER, language));
    out.addString(" ");
    out.addString(FieldTexts::get(FieldTexts::TXT_GET, language));
}

const char* SceneField::getTxtReview(int language) {
    return FieldTexts::get(FieldTexts::TXT_REVIEW, language);
}

const char* SceneField::getTxtChallenge(int language) {
    return FieldTexts::get(FieldTexts::TXT_CHALLENGE, language);
}

const char* SceneField::getTxtEventOK(int language) {
    return FieldTexts::get(FieldTexts::TXT_EVENT_OK, language);
}

const char* SceneField::getTxtEventFail(int language) {
    return FieldTexts::get(FieldTexts::TXT_EVENT_FAIL, language);
}

// Forgets the whole round interface. The assignments drop pointers without deleting nodes; the
// groups with a clear method of their own follow, and then the records of what was shown.
void SceneField::clearUI() {
    clearUIObjects();
    mLayerTop = mLayerBottom = nullptr;
    mSpriteUserBG = mSpriteUserPhoto = mSpriteTxtPlayerName = mSpriteNumLevel = nullptr;
    mSpriteNumScore = mSpriteTxtHoleNum = mSpriteNumParNum = mSpriteNumHoleDst = mSpriteHoleDstHole = nullptr;
    mSpriteHoleCntShot = nullptr;
    mSpriteTxtTime = mSpriteTxtCoin = mSpriteBuyCoinBtn = nullptr;
    mSpriteTicketBG = mSpriteTxtTicket = mSpriteBuyTicketBtn = mSpriteBtnPause = nullptr;
    mSpriteBtnViewBound = mSpriteDstHole = nullptr;
    mSpriteTxtDstHole = nullptr;
    mSpriteDstHoleArrow = nullptr;
    for (int i = 0; i < CNT_EQUIP_BOX; ++i) mSpriteEquipListBGs[i] = mSpriteEquipLists[i] = nullptr;
    mSpriteGaugePanel = mSpriteShotOn = mSpriteClubNameBG = mSpriteTxtClubName = mSpriteAccsGaugeBG = nullptr;
    mSpriteShotBtn = mSpriteGaugePower = mSpriteGaugeAccuracy = nullptr;
    mSpriteGauge = mSpriteGaugePowerPoint = mSpriteGaugeAccuracyPoint = mSpriteGaugeDstPoint = nullptr;
    mSpriteGaugeHolecup = mSpriteTxtGaugeMaxDst = mSpriteTxtGaugeMidDst = nullptr;
    mSpriteTxtPerPower = mSpriteTxtPerAccuracy = nullptr;
    mSpritePuttChance = nullptr;
    mSpriteBallStat = nullptr;
    mSpriteFlyDstPanel = mSpriteFlyDst = nullptr;
    mSpriteRectPausePopCurtain = mSpritePausePop = mSpritePausePopBtnContinue = mSpritePausePopBtnRetry =
        nullptr;
    mSpritePausePopBtnSelMission = mSpritePausePopBtnMain = nullptr;
    mSpriteRectCurtain = mSpriteRsltPop = mSpriteRsltPopBottom = mSpriteTxtRsltFieldtime = nullptr;
    mSpriteRsltPopTitle = nullptr;
    mSpriteRsltCloseBtn = mSpriteRsltBtns1 = mSpriteRsltBtns2 = mSpriteRsltBtns3 = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnRetry) n = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnMain) n = nullptr;
    for (eng::Node*& n : mSpriteRsltBtnNext) n = nullptr;
    for (eng::Node*& n : mSpriteRsltScoreCells) n = nullptr;
    mSpriteRsltIcon = nullptr;
    mSpriteRsltRoundBadge = mSpriteTxtRsltRoundScore = mSpriteTxtRsltRoundTotal = nullptr;
    mIsHudTouch = false;
    mSpriteItemUseEffect = nullptr;
    mSpriteItemUseItem = mSpriteItemUseTxt = mSpriteEffectNiceShot = nullptr;
    mSpriteNoticePop = mSpriteLvUpPop = mSpriteLvUpOkBtn = mSpriteTrophyPop = mSpriteTrophyOkBtn = nullptr;
    mSpriteMissionFieldClearPop = mSpriteReviewPop = mSpriteReviewPopBtnGo = mSpriteRectCurtainPop = nullptr;
    clearUISigns();
    clearUIItems();
    clearUIPopups();
    clearUIEvents();
    // The two records are reset together because setHoleResultPopUI compares a revision from each
    // to decide whether the score cells need writing.
    mHudView.reset();
    mBook.reset();
    // The touch manager was given pointers to the same nodes, so its list must be emptied with
    // them, or a touch could be matched against a node of the old scene.
    mSpriteTouch.clearSprites();
}

// ---------------------------------------------------------------- pause popup

bool SceneField::isPausePopOpen() const {
    // The curtain's visibility counts as the truth when there is a curtain. The flag in mPop
    // stands in when the popup was never built, so the game logic still gets an answer.
    return mSpriteRectPausePopCurtain != nullptr ? mSpriteRectPausePopCurtain->isVisible() : mPop.pauseOpen;
}

// Arranges the buttons for one of two forms. The resume form leaves Continue alone at height 163,
// and the full form stacks the available buttons from the top down.
void SceneField::setPostionPausePopupBtns(bool resumeForm) {
    for (eng::Node* n : {mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission, mSpritePausePopBtnMain})
        if (n != nullptr) n->setVisible(!resumeForm);
    if (resumeForm) {
        if (mSpritePausePopBtnContinue != nullptr) mSpritePausePopBtnContinue->setPositionY(163.f);
        return;
    }
    const bool mission = mFieldGubun == 1;
    // A mission has four buttons and so a tighter stack: 271, 197, 123, 49. Other rounds have
    // three: 251, 158, 65.
    const float step = mission ? 74.f : 93.f;
    float y = mission ? 271.f : 251.f;
    for (eng::Node* n : {mSpritePausePopBtnContinue, mSpritePausePopBtnRetry, mSpritePausePopBtnSelMission,
                         mSpritePausePopBtnMain}) {
        // A missing button is skipped before y is lowered, so the ones after it move up and no
        // hole is left in the stack.
        if (n == nullptr) continue;
        n->setPositionY(y);
        y -= step;
    }
}

// Opens the pause popup in either form. The flags in mPop are set even without nodes, which keeps
// isPausePopOpen right in that case. The resume form appears at once, without the animation and
// the sound.
void SceneField::openPausePop(bool resumeForm) {
    mPop.pauseOpen = true;
    mPop.pauseResumeForm = resumeForm;
    setPostionPausePopupBtns(resumeForm);
    if (mSpriteRectPausePopCurtain != nullptr) mSpriteRectPausePopCurtain->setVisible(true);
    // Starts from full size, whatever scale the popup was left with when it was last on screen.
    if (mSpritePausePop != nullptr) mSpritePausePop->setScale(1.f);
    if (resumeForm) return;
    if (mSpritePausePop != nullptr) SpriteAnimater::appearUI(mSpritePausePop, false);
    playSound(SND_POPUP_OPEN1);
}

// Closes the popup and also ends the spent ticket's animation, wherever it has got to. A caller
// that wants that animation to finish must hide the curtain itself, as retryFromPause does.
void SceneField::closePausePop() {
    mPop.pauseOpen = false;
    mPop.pauseResumeForm = false;
    if (mSpriteRectPausePopCurtain != nullptr) mSpriteRectPausePopCurtain->setVisible(false);
    for (eng::Node* n : {mSpriteUseTicket, mSpriteTxtUseTicket}) {
        if (n == nullptr) continue;
        n->stopAllActions();
        n->setVisible(false);
    }
}

// ---------------------------------------------------------------- hole and course result

void SceneField::setHoleResultPopUI() {
    const bool open = mPop.holeResultOpen;
    // The event popups are judged by their nodes and not by a flag, so closing one takes effect on
    // the curtain at the next run.
    const bool event = (mSpriteEventPopup != nullptr && mSpriteEventPopup->isVisible()) ||
                       (mSpriteEventRsltPopup != nullptr && mSpriteEventRsltPopup->isVisible());
    if (mSpriteRectCurtain != nullptr)
        mSpriteRectCurtain->setVisible(open || mPop.missionResultOpen || event);
    if (!mPop.missionResultOpen) {
        for (eng::Node* n : {mSpriteMissionPop0, mSpriteMissionPop1})
            if (n != nullptr) n->setVisible(false);
    }
    // This code only ever hides the mission's icon, which must give way once the hole result board
    // opens. Showing it is left to whoever opens the mission result.
    if (mSpriteMissionHoleScoreIcon != nullptr &&
        (!mPop.missionResultOpen || open || !mResult.missionHoleIcon))
        mSpriteMissionHoleScoreIcon->setVisible(false);
    if (mSpriteRsltIcon != nullptr) {
        // The scoring's frame; 10 (double par) is the last of the ten frames.
        mSpriteRsltIcon->setVisible(open && mResult.iconVisible);
        mSpriteRsltIcon->setFrameIndex(mResult.iconFrame >= 10 ? 9 : mResult.iconFrame);
        // A finished course's badge tells the round's score, not its last hole's.
        if (mSpriteRsltRoundBadge != nullptr) mSpriteRsltRoundBadge->setVisible(mResult.fieldTitle);
        // The scale is left alone while an action runs on the icon. Writing it here on each run
        // would cancel the animation's progress.
        if (mSpriteRsltIcon->getNumberOfRunningActions() == 0) mSpriteRsltIcon->setScale(mResult.iconScale);
    }
    if (mSpriteRsltPop == nullptr) return;
    mSpriteRsltPop->setVisible(open);
    if (!open) return;
    if (mSpriteRsltPopTitle != nullptr) mSpriteRsltPopTitle->setFrameIndex(mResult.fieldTitle ? 1 : 0);
    // A btnSet other than 1, 2 or 3 hides all the sets, which leaves the board without its lower
    // buttons.
    if (mSpriteRsltBtns1 != nullptr) mSpriteRsltBtns1->setVisible(mResult.btnSet == 1);
    if (mSpriteRsltBtns2 != nullptr) mSpriteRsltBtns2->setVisible(mResult.btnSet == 2);
    if (mSpriteRsltBtns3 != nullptr) mSpriteRsltBtns3->setVisible(mResult.btnSet == 3);
    // Retry can be withheld within set 1; the other two buttons keep their places and a gap stays
    // on the left.
    if (mSpriteRsltBtnRetry[0] != nullptr) mSpriteRsltBtnRetry[0]->setVisible(mResult.retryBtn);
    if (mSpriteRsltCloseBtn != nullptr) mSpriteRsltCloseBtn->setVisible(mResult.closeBtn);
    if (mSpriteTxtRsltFieldtime != nullptr)
        SpriteManager::changeText(mSpriteTxtRsltFieldtime, mResult.fieldTimeText.getChars());
    // The cells are written when the board's texts changed, not every frame the popup is open.
    if (mHudView.scoreBoardShown != mBook.scoreBoardRevision) {
        // Changes made while the board was closed are caught up here on its next opening, with one
        // pass over the cells however many changes there were.
        mHudView.scoreBoardShown = mBook.scoreBoardRevision;
        for (int row = 0; row < CNT_PLAYER; ++row) {
            for (int cell = 0; cell < CNT_SCORE_CELL; ++cell) {
                // The text is read without a null test, so getScoreBoardText has to return a
                // string for each row and cell, an empty one where there is nothing to show. An
                // empty hole becomes a dash and an empty total a space.
                const char* t = getScoreBoardText(row, cell);
                if (mSpriteRsltScoreRowCells[row][cell] != nullptr)
                    SpriteManager::changeText(mSpriteRsltScoreRowCells[row][cell],
                                              t[0] != '\0' ? t : (cell < CNT_HOLE ? "-" : " "));
            }
        }
        if (mSpriteTxtRsltRoundTotal != nullptr) {
            const char* t = getScoreBoardText(0, CELL_ROUND_TOTAL);
            SpriteManager::changeText(mSpriteTxtRsltRoundTotal, t[0] != '\0' ? t : " ");
        }
        if (mSpriteTxtRsltRoundScore != nullptr) {
            const int score = getFieldScores(mFieldResult, 0, CNT_HOLE - 1);
            // The plus sign is added by hand for scores above zero: 3 gives "+3" and -2 gives
            // "-2". Zero is shown as the word for even par instead of a number.
            JString text(score > 0 ? "+" : "");
            if (score == 0)
                text.addString(FieldTexts::get(FieldTexts::TXT_EVEN_PAR, GameBaseData::sLANGUAGE));
            else
                text.addString(score, false);
            SpriteManager::changeText(mSpriteTxtRsltRoundScore, text.getChars());
        }
    }
    // A final result holds the new hole's text back, then pops it in from ten times its size.
    const int hole = mFieldResult != nullptr ? mFieldResult->getIndexHole() : -1;
    // Without a field result, or with an index outside the 18 holes, there is no new text to hold
    // back, and holeTextPending keeps its value.
    if (hole < 0 || hole >= CNT_HOLE) return;
    // True during the hole result state until holeScoreShown changes from 0. The hole's column is
    // then hidden in each participant's row at once.
    const bool held = mCurState->mState == STATE_HOLE_RESULT && mResult.holeScoreShown == 0;
    for (int row = 0; row < CNT_PLAYER; ++row) {
        eng::Node* text = mSpriteRsltScoreRowCells[row][hole];
        if (text == nullptr) continue;
        if (held) {
            text->setVisible(false);
        } else if (mBook.holeTextPending) {
            text->setVisible(true);
            // Stops an earlier pop-in that may still be running, found by its tag, so that two
            // scalings don't work against each other. The new action gets the same tag for the
            // same reason.
            text->stopActionByTag(SpriteManager::TAG_ACTION);
            text->setScale(10.f);
            eng::Action* in = eng::ScaleTo::create(0.2f, 1.f);
            if (in != nullptr) {
                in->setTag(SpriteManager::TAG_ACTION);
                text->runAction(in);
            }
        } else {
            text->setVisible(true);
        }
    }
    // Remembers for the next run whether the text was held. The first run after the hold ends
    // finds true and starts the animation; this line then stores false, so the runs after it leave
    // the text alone and the animation isn't restarted.
    mBook.holeTextPending = held;
}

// Opens the follow-up popup of the given kind, after filling in its content, and then sets the
// second curtain anew. With show false it hides no popup: the caller must have hidden it already,
// and the call just updates the curtain.
void SceneField::setResultPopupUI(int kind, bool show) {
    if (show && hasResultPopup(kind)) {
        eng::Node* pop = mResultPopups[kind];
        if (kind == POPUP_LEVEL_UP && mSpriteTxtLvUpLevel != nullptr) {
            // A level of 7 is written as "Lv 7", replacing the placeholder or the level of an
            // earlier opening.
            JString level("Lv ");
            level.addString(mPop.lvUpLevel, false);
            SpriteManager::changeText(mSpriteTxtLvUpLevel, level.getChars());
        } else if (kind == POPUP_TROPHY && mSpriteTrophyPop != nullptr) {
            // The picture is the earned trophy's own: made anew for each one.
            if (mSpriteTrophyIcon != nullptr) mSpriteTrophyIcon->removeFromParentAndCleanup(true);
            mSpriteTrophyIcon = DataSprites::createSpriteTrophy(mSpriteTrophyPop, mPop.trophyGroup,
                                                                mPop.trophyID, 72.f, 91.f, true);
            // The name is a child of the picture, so its pointer became stale when the old picture
            // was removed. It is fetched again, or set to null if no picture could be made.
            mSpriteTrophyName =
                mSpriteTrophyIcon != nullptr ? mSpriteTrophyIcon->getChildByTag(Trophy::TAG_NAME) : nullptr;
            if (mSpriteTrophyIcon != nullptr)
                DataSprites::visibleTrophyShiny(mSpriteTrophyIcon, mPop.trophyID, 0.3f);
            setTextOf(mSpriteTxtTrophyRwd, Trophy::getTxtRWD(mPop.trophyGroup, mPop.trophyID));
        }
        pop->setScale(1.f);
        SpriteAnimater::appearPop(pop, true, false);
    }
    // Counted after the opening above, so the popup just shown is included. If the trophy popup
    // closes while the challenge popup is still visible, the curtain stays; it goes with the last
    // of them.
    bool any = isOpenChallengePop();
    for (int k = 0; k < CNT_RESULT_POPUP; ++k)
        any = any || (hasResultPopup(k) && mResultPopups[k]->isVisible());
    if (mSpriteRectCurtainPop != nullptr) mSpriteRectCurtainPop->setVisible(any);
}

// Hiding the node is enough here: setHoleResultPopUI reads the node's visibility and lowers the
// first curtain on its next run. closeEventResultPop relies on the same.
void SceneField::closeEventPop() {
    if (mSpriteEventPopup != nullptr) mSpriteEventPopup->setVisible(false);
}

void SceneField::closeEventResultPop() {
    if (mSpriteEventRsltPopup != nullptr) mSpriteEventRsltPopup->setVisible(false);
}

void SceneField::closeChallengePop() {
    if (mSpriteRsltChllngPopup != nullptr) mSpriteRsltChllngPopup->setVisible(false);
    // A kind of -1 with show false opens nothing and makes the method go straight to recounting,
    // so the curtain drops unless another follow-up popup is still open. The popup has to be
    // hidden before this call.
    setResultPopupUI(-1, false);
}

bool SceneField::isOpenChallengePop() const {
    return mSpriteRsltChllngPopup != nullptr && mSpriteRsltChllngPopup->isVisible();
}

// Tells where a scoring icon belongs when it is at rest, worked out from the layout and not from
// the icon itself, which may be away from that place during an animation. An unknown icon answers
// with its current position and a null one with (0, 0).
void SceneField::getIconHoleScoreRest(const JSprite* icon, float& x, float& y) const {
    const float cx = SceneData::CAMERA_W / 2.f, cy = SceneData::CAMERA_H / 2.f;
    x = y = 0.f;
    if (icon == nullptr) return;
    if (icon == mSpriteRsltIcon && mSpriteRsltPop != nullptr) {
        x = cx + 252.f;
        // Follows the board, whose height depends on the number of participants: with the board 65
        // above the centre, the icon rests 145 above it.
        y = mSpriteRsltPop->getPositionY() + 80.f;
    } else if (icon == mSpriteMissionHoleScoreIcon) {
        x = cx + 275.f;
        y = cy + 100.f;
    } else {
        x = icon->getPositionX();
        y = icon->getPositionY();
    }
}

// Shows the caddie's line, or closes the frame when the text is null or empty. On closing the old
// text is left in the hidden label, as the next line spoken overwrites it.
void SceneField::setCaddieSpeech(const char* text) {
    if (mSpriteCaddieSpeechFrame == nullptr) return;
    const bool on = text != nullptr && text[0] != '\0';
    if (on) setTextOf(mSpriteTxtCaddieSpeech, text);
    mSpriteCaddieSpeechFrame->setVisible(on);
}

bool SceneField::isOpenCommPopup() {
    return PopupManager::isOpenAnyPopup();
}

// ---------------------------------------------------------------- buttons that are more than a call

void SceneField::followGameReview() {
    GameUtil::setHandlerMessage(kChannelWebView, nullptr, 0, sStorePageURL);
    setGameReviewFollowed();
    closeGameReviewPop();
}

// Handles Retry in the pause popup. With mFieldGubun at 3 the round restarts directly and without
// a ticket; otherwise useTicket decides, and when it returns false the popup stays open with
// nothing changed.
void SceneField::retryFromPause(eng::Node* button) {
    // The round is suspended while the popup shows: it closes once the restart is granted,
    // leaving the spent ticket's animation to play out before the restart.
    if (mFieldGubun == 3) {
        setBallState(STATE_RESTART_FIELD, true);
        closePausePop();
    } else if (useTicket(button, restartState(), true)) {
        // Repeats just the flag and curtain part of closePausePop. Calling that method would stop
        // and hide the ticket nodes, and the animation would be lost.
        mPop.pauseOpen = mPop.pauseResumeForm = false;
        if (mSpriteRectPausePopCurtain != nullptr) mSpriteRectPausePopCurtain->setVisible(false);
    }
}
