// The equipment list, the instant items, the club and ball stock, and tickets in the round.
#include "engine/scene/Node.h"
#include "field/SceneField.h"

eng::Node* SceneField::touchDownItemsUI(eng::Node*, int) {
    return nullptr;
}

eng::Node* SceneField::touchUpItemsUI(eng::Node*, int) {
    return nullptr;
}

bool SceneField::useTicket(eng::Node*, int state, bool spend) {
    return spend ? useTicket(state) : (setBallState(state, true), true);
}
