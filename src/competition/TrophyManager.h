#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace courtrover {

// The tournaments' trophies. The trophy catalogue is not read yet, so every id is unknown: a load answers
// at once with no trophy and no picture, and nothing is held for release.
class TrophyManager : public GameEngineSingleton<TrophyManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"TrophyManager"};

    using OnTrophyLoaded =
        std::function<void(engine::SceneObject* trophy, std::shared_ptr<engine::Sprite> sprite)>;

    void LoadTrophyAsync(const std::string& /*trophyID*/, const OnTrophyLoaded& onFinished) {
        if (onFinished) onFinished(nullptr, nullptr);
    }
    void ReleaseUnusedAddressables() {}
};

}  // namespace courtrover
