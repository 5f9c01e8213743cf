/*
 * Keeps one process-wide copy of the popup entries; null restores the empty table.
 */
#include "scene/ScenePopups.h"

namespace {
ScenePopups sInstalled;
}  // namespace

void ScenePopups::install(const ScenePopups* popups) {
    sInstalled = popups != nullptr ? *popups : ScenePopups();
}

const ScenePopups& ScenePopups::get() {
    return sInstalled;
}
