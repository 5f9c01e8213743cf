/*
 * Alternates engine frames and autoplay updates, so the player acts on the scene as the frame left
 * it.
 */
#include "support/AutoplayRun.h"

#include "data/GameData.h"
#include "field/modes/AutoPlayer.h"
#include "scene/SceneBase.h"
#include "support/HeadlessGame.h"

void runAutoplay(HeadlessGame& game, AutoPlayer& player, long long frameLimit,
                 const std::function<void()>& each) {
    for (long long i = 0; i < frameLimit && !player.isFinished(); ++i) {
        game.step();
        player.update(game.scene());
        if (each) each();
        // The extra 1 moves the clock by 1000 ms even when the remaining time is 0.
        if (player.isWaitingForTicket() && SceneBase::sGameData != nullptr)
            game.advanceClock((SceneBase::sGameData->getRemainTicketTime() + 1) * 1000);
    }
}
