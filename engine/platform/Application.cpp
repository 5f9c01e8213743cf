/*
 * Keeps one process-wide pointer to the live application, set on construction, which the runners
 * read to reach its hooks.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
Application* sApplication = nullptr;
}

Application::Application() {
    ENG_ASSERT(sApplication == nullptr, "a second Application was created");
    sApplication = this;
}

Application::~Application() {
    // Clears the pointer only if it is this object's own registration.
    if (sApplication == this) sApplication = nullptr;
}

Application* Application::getInstance() {
    return sApplication;
}

}  // namespace eng
