#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineConditionalSetting.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Camera;
}

namespace courtrover {

// One setting of the in-stadium adverts: where it applies and how finely the adverts are drawn
// ("Original", "Half" or "Quarter").
struct FrameplayConfiguration : GameEngineConditionalSetting {
    std::string TextureMultiplier;
};
ENGINE_RECORD(FrameplayConfiguration, Platform, Devices, Disable, GraphicsMemorySize, SystemMemorySize,
              TextureMultiplier);

// The title data "Frameplay".
struct FrameplaySettings {
    static constexpr const char* kKey = "Frameplay";

    std::vector<FrameplayConfiguration> Configurations;
};
ENGINE_RECORD(FrameplaySettings, Configurations);

// The in-stadium advert service: the session of a match scene and the camera that shows the match.
class GameEngineAdsFrameplay : public GameEngineSingleton<GameEngineAdsFrameplay> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    bool sessionActive = false;
    engine::Ref<engine::Camera> activeCamera;

    void StartSession() { sessionActive = true; }
    void StopSession() { sessionActive = false; }
    void SetActiveCamera(engine::Camera* camera);
};

// One advert slot of the service, on a perimeter board.
class FrameplayAdSpace : public engine::Component {
public:
    enum class TextureScale : int32_t { Original = 0, Half = 1, Quarter = 2 };

    TextureScale textureScale = TextureScale::Original;
};

}  // namespace courtrover
