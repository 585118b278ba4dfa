#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineConditionalSetting.h"
#include "framework/GameEngineSingleton.h"
#include "sdk/ads/LocalFrameplay.h"

namespace engine {
class Camera;
}

namespace courtrover {

// One setting of the in-stadium adverts: where it applies, how finely the boards are drawn ("Original",
// "Half" or "Quarter") and the adverts' texture quality ("High", "Medium" or "Low").
struct FrameplayConfiguration : GameEngineConditionalSetting {
    std::string TextureMultiplier;
    std::string Quality;
};
ENGINE_RECORD(FrameplayConfiguration, Platform, Devices, Disable, GraphicsMemorySize, SystemMemorySize,
              TextureMultiplier, Quality);

// The title data "Frameplay".
struct FrameplaySettings {
    static constexpr const char* kKey = "Frameplay";

    bool Disable = false;
    bool TestMode = false;
    std::vector<FrameplayConfiguration> Configurations;
};
ENGINE_RECORD(FrameplaySettings, Disable, TestMode, Configurations);

// The in-stadium advert service: a session per match scene and the camera that shows the match.
class GameEngineAdsFrameplay : public GameEngineSingleton<GameEngineAdsFrameplay> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // A session runs.
    bool sessionActive = false;
    // The camera the adverts are rendered for.
    engine::Ref<engine::Camera> activeCamera;
    int playerAge = -1;
    adnetwork::LocalFrameplay::Gender playerGender = adnetwork::LocalFrameplay::Gender::None;
    std::string playerLanguage;
    // An unusable camera is logged once in the run.
    bool reported = false;

    // Opens a session unless the debug value, the title data or the device's entry switches adverts off.
    void StartSession();
    void StopSession();
    void SetActiveCamera(engine::Camera* camera);

    // The service this process talks to; by default a local one, made on first use.
    static adnetwork::LocalFrameplay& Frameplay();
    static void SetFrameplay(std::shared_ptr<adnetwork::LocalFrameplay> frameplay);

private:
    // Why the camera cannot show adverts; none when it can.
    static std::optional<std::string> Unusable(const engine::Camera* camera);
};

// One advert slot of the service, on a perimeter board.
class FrameplayAdSpace : public engine::Component {
public:
    enum class TextureScale : int32_t { Original = 0, Half = 1, Quarter = 2 };

    TextureScale textureScale = TextureScale::Original;
};

}  // namespace courtrover
