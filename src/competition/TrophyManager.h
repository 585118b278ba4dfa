#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "competition/TrophySettings.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

// The trophies of the title data and those the player holds. The trophy catalogue is not read, so every id is
// unknown: a load answers at once with no trophy and no picture, and nothing is held for release.
class TrophyManager : public GameEngineSingleton<TrophyManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using OnTrophyLoaded =
        std::function<void(engine::SceneObject* trophy, std::shared_ptr<engine::Sprite> sprite)>;

    // The title data's "Trophies" as last received; none while it had none.
    std::optional<TrophySettings> trophySettings;

    // Takes the new title data's trophies.
    void OnTitleDataReceived();
    // The title data offers a trophy of that id and it admits this player and build.
    bool IsTrophyAvailable(const std::string& trophyID) const;
    void LoadTrophyAsync(const std::string& /*trophyID*/, const OnTrophyLoaded& onFinished) {
        if (onFinished) onFinished(nullptr, nullptr);
    }
    void ReleaseUnusedAddressables() {}
    // Without the catalogue no trophy is held, so none is new.
    int32_t CountNewTrophies() const { return 0; }
};

}  // namespace courtrover
