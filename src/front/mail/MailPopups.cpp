/*
 * Owns the single mailbox and attendance popup and lends them to the popup manager through its two
 * slots. createSprites makes both together, so the mailbox pointer serves as the made-already test
 * for the pair. Before that call, and after destroy, the getters return null and opening the
 * mailbox does nothing.
 */
#include "front/mail/MailPopups.h"

#include "data/TextTables.h"
#include "front/PopupManager.h"
#include "front/mail/AttendancePopup.h"
#include "front/mail/MailBoxPopup.h"
#include "screen/TouchQueue.h"
#include "sprite/SpriteManager.h"

namespace {
MailBoxPopup* sMailBox = nullptr;        // owned
AttendancePopup* sAttendance = nullptr;  // owned

const char* langSheet(int language) {
    static const char* const kSheets[4] = {"worldmap_pop2_txt", "worldmap_pop2_txt_eng",
                                           "worldmap_pop2_txt_jp", "worldmap_pop2_txt_tw"};
    return kSheets[TextTables::normalize(language)];
}
}  // namespace

namespace MailPopups {

void createSprites(eng::Node* parent, GameData* data) {
    // With neither a parent nor a manager layer nothing is made, and a later call can try again.
    if (parent == nullptr) parent = PopupManager::mLayer;
    if (sMailBox == nullptr && parent != nullptr) {
        const char* sheets[2] = {"worldmap_pop", langSheet(TextTables::getLanguage())};
        // The sheets are loaded first because the popups create their sprites from them. The
        // language is read at this point; later calls don't load another sheet.
        SpriteManager::createSpriteFrames(sheets, 2);
        sMailBox = new MailBoxPopup();
        sMailBox->createSprites(parent);
        sAttendance = new AttendancePopup();
        sAttendance->createSprites(parent);
        // Seen by the popup manager: counted as open, given touches, the back key and frames.
        PopupManager::mMailBoxPopup = sMailBox;
        PopupManager::mAttendancePopup = sAttendance;
    }
    if (sMailBox != nullptr) sMailBox->setGameData(data);
}

MailBoxPopup* getMailBox() {
    return sMailBox;
}

AttendancePopup* getAttendance() {
    return sAttendance;
}

void openMailBox(PopupOwner* owner) {
    if (sMailBox != nullptr) sMailBox->openPopup(owner);
}

void openAttendance(PopupOwner* owner, int index) {
    if (index < 0) {
        // With no reward for the day, marking the card as opened makes chkOpen false without
        // showing it.
        AttendancePopup::setOpenChk(true);
        return;
    }
    if (sAttendance != nullptr) sAttendance->openPopup(owner, index);
}

void destroy() {
    // The manager's slots are emptied before the popups are deleted, so it holds no pointer to a
    // deleted object.
    PopupManager::mMailBoxPopup = nullptr;
    PopupManager::mAttendancePopup = nullptr;
    delete sMailBox;
    sMailBox = nullptr;
    delete sAttendance;
    sAttendance = nullptr;
}

}  // namespace MailPopups
