/*
 * Static access to state kept in the current engine; with no engine running, each call aborts in
 * Engine::Current().
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

void Application::Quit(int exitCode) {
    Engine& engine = Engine::Current();
    // Only leaves a request: RunFrame acts on it after cleanup, so the current frame still
    // completes. Calling again replaces the exit code.
    engine.quitRequested_ = true;
    engine.exitCode_ = exitCode;
}

bool Application::IsQuitting() {
    // Turns true just before the OnApplicationQuit hooks run, later than QuitRequested() after a
    // Quit.
    return Engine::Current().quitting_;
}
bool Application::QuitRequested() {
    return Engine::Current().quitRequested_;
}
int Application::ExitCode() {
    return Engine::Current().exitCode_;
}
bool Application::IsPaused() {
    return Engine::Current().paused_;
}
bool Application::IsFocused() {
    return Engine::Current().focused_;
}
const std::vector<std::string>& Application::CommandLineArgs() {
    return Engine::Current().commandLine_;
}
Event<Engine>& Application::LowMemory() {
    return Engine::Current().lowMemory_;
}

}  // namespace engine
