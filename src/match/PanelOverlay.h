#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Text;
class Transform;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;
class Player;
class Team;

// The banner the match shows over the court at stoppages and in the tutorial: a main text, an optional
// second line, a team's logo and one player's card. While it is up the pause button is hidden.
class PanelOverlay : public engine::Component {
public:
    static constexpr const char* kShowState = "PanelOverlayShow";
    static constexpr const char* kHideState = "PanelOverlayHide";
    // Seconds of the hide animation before the banner goes.
    static constexpr float kHideSeconds = 0.5f;

    engine::Ref<GameEngineAddressableImage> imageTeamLogo;
    engine::Ref<engine::Text> labelTextMain;
    engine::Ref<engine::Text> labelTextSub;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> transformPlayerCardRoot;

    // The banner is up (also while it plays its hide animation).
    bool Visible() const;
    // Puts the banner up, unless one is up already: then only the pause button is hidden. The team's logo
    // and the player's card are shown when given, the second line only with a text; an autoHide other
    // than -1 closes it after that many seconds.
    void Show(const Team* team, const std::shared_ptr<Player>& player, const std::string& textMain,
              const std::optional<std::string>& textSub, float autoHide);
    // Plays the hide animation and takes the banner away half a second later; the pause button comes back
    // except in a first-match tutorial of a production build.
    void Close();
    void Hide();

    void Awake() override;
};

}  // namespace courtrover
