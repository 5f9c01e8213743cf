#pragma once

// Whoever opens a popup hears its results here. `kind` names the popup (0 generic message,
// 1 mini, 4 options, 7 roulette, 10 coin shop, 11 golfer shop, 12 caddie shop, 13 item shop,
// 14 club shop, 15 ball shop, 17 get-item, 18 mailbox, 19 attendance). Every full-size popup
// reports POPUP_EVENT_CLOSE when it closes; the message popups report the chosen position
// (0, 1, 2) and then 3 when closed.
class PopupOwner {
  public:
    static constexpr int POPUP_EVENT_CLOSE = 0x10000000;

    virtual ~PopupOwner() = default;
    virtual void callbackPopup(int kind, int event, int value, int extra1, int extra2) = 0;
};
