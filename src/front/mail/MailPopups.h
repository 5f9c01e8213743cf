#pragma once
// The world map's mailbox and attendance card: made once (the map's loading) and installed in the
// popup manager's slots, which route the scene's touches, back key and frames to them like the
// shared popups'. The instances live for the run.
class AttendancePopup;
class GameData;
class MailBoxPopup;
class PopupOwner;

namespace eng {
class Node;
}

namespace MailPopups {
// Loads the world map's popup sheets of the current language and makes both popups on `parent`
// (the popup manager's layer when null). Once; later calls only hand over `data`.
void createSprites(eng::Node* parent, GameData* data);
MailBoxPopup* getMailBox();
AttendancePopup* getAttendance();
void openMailBox(PopupOwner* owner);
// `index` from GameData::chkAttendance (-1: nothing today, the card is not asked again this run).
void openAttendance(PopupOwner* owner, int index);
// Deletes the instances (the nodes stay with the scene graph).
void destroy();
}  // namespace MailPopups
