#include "game/Boot.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/GameEngine.h"
#include "framework/SceneComponents.h"

namespace courtrover::game {

void RegisterBootScene() {
    engine::SceneManager::Register(kBootSceneName, [](engine::Scene&) {
        engine::SceneObject::Create("Boot").AddComponent<BootSequence>();
    });
}

void BootSequence::Start() {
    StartRoutine(Run());
}

engine::Routine BootSequence::Run() {
    engine::Log::Info("Boot: scene '" + engine::SceneManager::ActiveScene().Name() + "' started");
    ShaderManager* shaders = ShaderManager::Instance();
    engine::Log::Info(std::string("Boot: first manager up: ") + (shaders ? shaders->Owner().Name() : "none"));
    // The root brings the services up, the local save among them, which the quit writes back.
    GameEngine::Initialize();
    co_await engine::WaitSeconds(1.0f);
    engine::Log::Info("Boot: " + std::to_string(engine::Time::FrameCount()) +
                      " frames run; nothing more to do yet");
    engine::Application::Quit(0);
}

}  // namespace courtrover::game
