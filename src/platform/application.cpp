/*
 * Binds the application to the current platform implementation and drives its hooks in a plain
 * loop.
 */
#include "platform/application.h"

#include "platform/platform.h"

namespace platform {

Application::Application() : platform_(Platform::Instance()->GetImplementation()) {}

void Application::Run() {
    StartUp();
    while (running_) {
        Step();
    }
    ShutDown();
}

}  // namespace platform
