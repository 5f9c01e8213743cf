#pragma once
// The entry points the scenes call to open the shared shops and the option popup (the world
// map's buttons, the round's taps and waiting holes). Each does nothing when its popup is absent.
class BasePopup;
class PopupOwner;

namespace ShopPopups {
// Makes the instances the popup manager lacks (called by PopupManager before creating sprites).
void install();
void openItemShop(PopupOwner* owner, int page);  // page 0 tickets, 1-3 consumables
void openCoinShop(PopupOwner* owner);
void openClubShop(PopupOwner* owner, bool openRepair);
void openBallShop(PopupOwner* owner);
void openGolferShop(PopupOwner* owner);
void openCaddieShop(PopupOwner* owner);
void openOption(PopupOwner* owner);
// Any of the shops above by instance: `arg` is the item shop's page or the club shop's repair flag.
void open(BasePopup* shop, PopupOwner* owner, int arg);
}  // namespace ShopPopups
