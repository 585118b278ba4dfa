#pragma once

#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace courtrover {

class GameEngineAddressableImage;
class Team;

// Loads the preview picture of the team's logo into the image; nothing without an image, a team or a logo.
void LoadTeamLogo(GameEngineAddressableImage* image, const Team* team,
                  std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded = {});

}  // namespace courtrover
