#pragma once

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class ScrollRect;
class SceneObject;
class Transform;
}  // namespace engine

namespace courtrover {

class PanelGameModeNode;
class SimpleScrollSnap;

// The game-mode carousel: a card per way to play, each open or locked with its status, starting on the card
// last tapped. Before the tutorial step "SecondMatch" it stays on the one-against-one card under its
// first-time mask.
class MenuGameMode : public Menu {
public:
    static const layout::Node& Layout();

    static constexpr const char* kSelectedGameModeIndex = "SelectedGameModeIndex";

    engine::Ref<engine::Transform> rectTransformNodes;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<SimpleScrollSnap> simpleScrollSnap;
    engine::Ref<engine::SceneObject> ftueMaskPlay1VS1;

    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuClosing() override;
    void OnMenuOpen() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    void BuildGameModes();
    void UpdateLocks();
    void CheckFTUE();
    void PlayGameMode(PanelGameModeNode& gameNode);
    void OnBackClicked();

private:
    // The one-against-one card: the stadium choice, or where that screen is not built, match-making once
    // the stamina gate lets the line-up play.
    void PlayMatch();
    void BackOnPendingRequest();
    static void ForgetRunningModes();
};

}  // namespace courtrover
