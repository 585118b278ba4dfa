/*
 * Fills the template registry with the framework's managers. Several types register themselves
 * through their own static call, while two plain components are set up here by lambdas under a
 * string name. Each of these lambdas adds its component to the root it is given and then fills in
 * the fields.
 */
#include "framework/FrameworkTemplates.h"

#include "engine/core/Template.h"
#include "framework/BackgroundManager.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "framework/SceneComponents.h"

namespace courtrover {

void RegisterFrameworkTemplates() {
    GameEngineLocalization::RegisterTemplate();
    GameProfile::RegisterTemplate();
    GameEngineAudio::RegisterTemplate();
    GameEngineCobalt::RegisterTemplate();
    BackgroundManager::RegisterTemplate();
    GameEngineAnimatedCharacter::RegisterSyntheticRig();
    // The shaders are looked up inside the lambda, so every call of it with a root finds them
    // anew.
    engine::Templates::Register("ShaderManager", [](engine::SceneObject& root) {
        auto& manager = root.AddComponent<ShaderManager>();
        manager.shaderAnimatedCharacterPlayerMenu =
            engine::Shader::Find("Courtrover/AnimatedCharacterPlayerMenu");
        manager.shaderEditorDefaultLit = engine::Shader::Find("Courtrover/EditorDefaultLit");
        manager.shaderCheerleaders = engine::Shader::Find("Courtrover/Cheerleaders");
    });
    engine::Templates::Register("GameEngineLightmapBuildSettings", [](engine::SceneObject& root) {
        root.AddComponent<GameEngineLightmapBuildSettings>().lightmapPostBuildSize = 512;
    });
}

}  // namespace courtrover
