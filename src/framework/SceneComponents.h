#pragma once

// Small components that scenes and templates attach to objects.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class EventSystem;
}

namespace courtrover {

// Pauses interface input for inputDelay seconds after every release of the primary pointer, so that a quick
// second touch does not reach the interface.
class EventSystemHandler : public engine::Component {
public:
    float inputDelay = 0;

    void Start() override;
    void Update() override;

private:
    engine::Routine EnableInputAfterDelay();
    engine::Ref<engine::EventSystem> eventSystem_;
};

// Activates a random choice of its objects: between minAmount and maxAmount of them, distinct.
class RandomObjectEnabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;
    int minAmount = 0;
    int maxAmount = 0;

    void Awake() override;
};

// Remembers its object's authored world pose, for the replay cameras to return to.
class SaveTransformOnStart : public engine::Component {
public:
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler angles in degrees, each in 0..360

    void Start() override;
};

class SetDeactiveOnAwake : public engine::Component {
public:
    void Awake() override;
};

// Deactivates its object at its first frame, once every component has woken.
class SetDeactiveOnStart : public engine::Component {
public:
    void Start() override;
};

// Switches its object's mesh renderer off; the object stays active.
class SetMeshDeactiveOnAwake : public engine::Component {
public:
    void Awake() override;
};

// Holds three shaders so that the build keeps them; nothing reads them.
class ShaderManager : public GameEngineSingleton<ShaderManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"ShaderManager"};

    std::shared_ptr<engine::Shader> shaderAnimatedCharacterPlayerMenu;
    std::shared_ptr<engine::Shader> shaderEditorDefaultLit;
    std::shared_ptr<engine::Shader> shaderCheerleaders;
};

// A build-time setting of the lightmap post-processing; the running game does not use it.
class GameEngineLightmapBuildSettings : public engine::Component {
public:
    int lightmapPostBuildSize = 512;

    // The component of the resource template "GameEngineLightmapBuildSettings", or nothing without it.
    static GameEngineLightmapBuildSettings* Settings();
};

}  // namespace courtrover
