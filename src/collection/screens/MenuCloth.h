#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "collection/Cloth.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace courtrover {

class ButtonClothType;
class PanelClothNodes;
class RenderVolumePlayer;
class Team;

// The outfit screen: a tab per kind of cloth, the grid of the kind's items, the team's name, logo and
// country, and a preview of the line-up player (or the mascot, or a cheerleader) in what the team wears. A
// tap on an owned item dresses the team at once; the outfit goes to the back end only when the player
// leaves or a popup opens over the screen.
class MenuCloth : public Menu {
public:
    static const layout::Node& Layout();
    // The item tile and the "get more" tile the grid is made of.
    static void RegisterTemplates();

    static constexpr const char* kEquipmentMenuShownKey = "EquipmentMenuShown";
    static constexpr const char* kUpdatingText = "UPDATING";

    engine::Ref<PanelClothNodes> panelClothNodes;
    // The preview whose ball and animator the screen switches.
    engine::Ref<RenderVolumePlayer> renderVolumePlayer;
    engine::Ref<engine::RawImage> rawImage;
    std::vector<engine::Ref<ButtonClothType>> buttonClothTypes;
    engine::Ref<engine::Image> imageLogo;
    engine::Ref<engine::Image> imageLogoBackground;
    engine::Ref<engine::Text> labelTeamName;
    engine::Ref<engine::Text> labelTeamNameShort;
    engine::Ref<engine::Text> labelCountry;
    engine::Ref<engine::Image> imageFlag;

    Cloth::ClothType selectedType = Cloth::ClothType::None;
    // The outfit changed since the screen opened and was not sent.
    bool isDirty = false;

    void Awake() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;
    void OnMenuClosed() override;
    void OnReloginRequested() override;
    // A popup opens over the screen only once an unsent outfit was sent; it is never denied.
    void OnRequestPushMenu(GameEngineMenu* menu, std::function<void()> onPush,
                           std::function<void()> onDenied) override;

    void OnSelectClothTypeLogo();
    void OnSelectClothTypeShirt();
    void OnSelectClothTypeShort();
    void OnSelectClothTypeShoes();
    void OnSelectClothTypeBall();
    void OnSelectClothTypeCelebration();
    void OnSelectClothTypeDunk();
    void OnSelectClothTypeMascot();
    void OnSelectClothTypeCheerleader();

    // Leaving a kind clears its items' new marks; the grid and the preview then show the kind.
    void SelectClothType(Cloth::ClothType type);
    void UpdatePreview(Cloth::ClothType clothType);
    void UpdateBadges();
    ButtonClothType* GetButtonClothType(Cloth::ClothType type) const;
    // A tapped owned item dresses the own team.
    void OnClothChanged(Cloth::ClothType type, const std::shared_ptr<Cloth>& cloth);
    // Without changes the screen goes back; with them it sends the outfit first, behind "UPDATING".
    void OnBackClicked();
    void OnEditTeamClicked();
    // Opens the team's edit on that kind of cloth.
    void OnEditTeam(Cloth::ClothType clothType);
    // An idle animation of the preview starts: the preview shows its ball again.
    void OnEnterIdleAnimation();
    void OnHideBall();

    // The kind the team's edit was last opened on.
    std::optional<Cloth::ClothType> editTeamClothType;

private:
    void SendOutfitThen(std::function<void()> then);
    void OpenShopOnPacks();
    static std::shared_ptr<Team> OwnTeam();
};

}  // namespace courtrover
