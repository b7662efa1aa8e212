/*
 * Passes a quit request to the current engine, if there is one.
 */
#include "platform/render/Application.h"

#include "platform/core/Engine.h"

namespace platform {

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

}  // namespace platform
