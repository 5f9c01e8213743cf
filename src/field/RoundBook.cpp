/*
 * Gives back the references the round's bookkeeping retains, then overwrites the whole record with
 * its defaults, so a second call finds only null pointers.
 */
#include "field/RoundBook.h"

#include "engine/action/Action.h"
#include "engine/scene/ParticleSystem.h"

void RoundBook::reset() {
    if (flyTail != nullptr) flyTail->release();
    if (bounceBurst != nullptr) bounceBurst->release();
    for (eng::Action* a : coinBobs)
        if (a != nullptr) a->release();
    for (eng::Action* a : hintPulses)
        if (a != nullptr) a->release();
    for (const KeptZoom& z : zooms)
        if (z.action != nullptr) z.action->release();
    *this = RoundBook();
}
