#pragma once

#include <functional>

class AutoPlayer;
class HeadlessGame;

// Steps `game` with `player` on it until the autoplay finishes or `frameLimit` frames have run,
// calling `each` (if any) after every frame. A missing ticket is waited for on the virtual clock,
// as the desktop host does headless.
void runAutoplay(HeadlessGame& game, AutoPlayer& player, long long frameLimit,
                 const std::function<void()>& each = {});
