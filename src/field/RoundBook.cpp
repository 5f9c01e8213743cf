#include "field/RoundBook.h"

#include "engine/scene/ParticleSystem.h"

void RoundBook::reset() {
    if (flyTail != nullptr) flyTail->release();
    *this = RoundBook();
}
