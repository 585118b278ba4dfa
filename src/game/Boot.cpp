/*
 * Registers the boot scene under its name, with a builder function that makes the screen canvas,
 * the menu manager and the startup screen in code.
 */
#include "game/Boot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "framework/SceneComponents.h"
#include "game/MenuScene.h"
#include "main_screens/screens/MenuStartup.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

void BuildBootScene(engine::Scene&) {
    const ShaderManager* shaders = ShaderManager::Instance();
    engine::Log::Info(std::string("Boot: first manager up: ") + (shaders ? shaders->Owner().Name() : "none"));
    // The canvas comes first because the startup screen is built under its transform.
    engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    auto& manager = engine::SceneObject::Create("MenuManager").AddComponent<MenuManager>();
    auto& startup = LayoutBuilder::Build<MenuStartup>(canvas);
    startup.templateDownloadPanel = DownloadPanelTemplate();
    // Links the two objects: the manager is told which menu to begin with.
    manager.intialMenu = &startup;
}

}  // namespace

// Only hands over the builder; nothing is built by this call itself, and the name must be
// registered before the scene is asked for.
void RegisterBootScene() {
    engine::SceneManager::Register(kBootSceneName, &BuildBootScene);
}

}  // namespace courtrover::game
