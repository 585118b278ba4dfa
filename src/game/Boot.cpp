#include "game/Boot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/SceneComponents.h"
#include "game/ScreenParts.h"
#include "main_screens/screens/MenuStartup.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

void BuildBootScene(engine::Scene&) {
    const ShaderManager* shaders = ShaderManager::Instance();
    engine::Log::Info(std::string("Boot: first manager up: ") + (shaders ? shaders->Owner().Name() : "none"));
    engine::SceneObject& canvas = RootCanvas("Canvas", 0);
    auto& manager = engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
    auto& startup = MakeScreen<MenuStartup>(canvas.GetTransform(), "MenuStartup");
    engine::Transform& screen = startup.GetTransform();
    startup.canvasStripes = &Panel(screen, "Stripes");
    startup.labelVersion = &Label(screen, "LabelVersion", {1500, 1030, 400, 40});
    manager.intialMenu = &startup;
}

}  // namespace

void RegisterBootScene() {
    engine::SceneManager::Register(kBootSceneName, &BuildBootScene);
}

}  // namespace courtrover::game
