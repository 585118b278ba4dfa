/*
 * Runs the outfit screen: tabs choose a kind of cloth, the panel lists its items, and a 3D volume
 * previews the team wearing them. Picking an item equips it on the own team at once and sets
 * isDirty; the outfit is sent later, when the player goes back or another menu asks to be pushed.
 * Both ways go through SendOutfitThen, which holds the next step until the team's update calls
 * back. The own team is fetched afresh on each use, and a missing team, manager or part is
 * skipped.
 */
#include "collection/screens/MenuCloth.h"

#include <utility>

#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "collection/screens/ButtonClothType.h"
#include "collection/screens/PanelClothNodes.h"
#include "competition/Badge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/screens/PopupTeamEdit.h"
#include "main_screens/screens/MenuLoading.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "shop/screens/PopupShop.h"
#include "ui/PanelAnimation.h"
#include "ui/RenderVolumeImage.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void Click() {
    GameEngineAudio::ClickIfAwake();
}

}  // namespace

// Null while there is no team manager or it has no own team; callers test for it.
std::shared_ptr<Team> MenuCloth::OwnTeam() {
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    return teams ? teams->teamOwn : nullptr;
}

void MenuCloth::Awake() {
    Menu::Awake();
    if (!panelClothNodes) return;
    // The panel keeps these callbacks, so they hold a Ref and test it before touching the menu.
    engine::Ref<MenuCloth> self(this);
    panelClothNodes->onClothChanged = [self](Cloth::ClothType type, std::shared_ptr<Cloth> cloth) {
        if (self) self->OnClothChanged(type, cloth);
    };
    panelClothNodes->onGetMore = [self] {
        if (self) self->OpenShopOnPacks();
    };
}

void MenuCloth::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (renderVolumePlayer) renderVolumePlayer->ShowBall();
}

void MenuCloth::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Each opening starts with nothing to send; OnClothChanged sets the flag again.
    isDirty = false;
    if (panelClothNodes && panelClothNodes->panelAnimation)
        panelClothNodes->panelAnimation->ResetPlayOnceOnly();
    if (GameEngineStorage* storage = GameEngineStorage::InstanceIfAwake()) {
        storage->plist.setBool(kEquipmentMenuShownKey, true);
        storage->Save(true);
    }
    ShowVolumeIn(renderVolumePlayer.Get(), rawImage);
    // Cleared first because SelectClothType marks the items of the previous tab as no longer new.
    // With Ball left from the last visit, selecting Shirt would clear the marks on balls the
    // player has not looked at this time.
    selectedType = Cloth::ClothType::None;
    SelectClothType(Cloth::ClothType::Shirt);
    UpdatePreview(Cloth::ClothType::None);
    UpdateBadges();
}

void MenuCloth::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // When a menu above is popped, the volume takes up the animation of the tab still selected.
    if (renderVolumePlayer) renderVolumePlayer->SetAnimationByClothType(selectedType);
}

void MenuCloth::OnMenuClosed() {
    Menu::OnMenuClosed();
    if (panelClothNodes) panelClothNodes->Release();
    if (renderVolumePlayer) renderVolumePlayer->Release();
}

void MenuCloth::OnReloginRequested() {
    Menu::OnReloginRequested();
    if (MenuManager* manager = MenuManager::Current(); manager && manager->MenuLoading)
        manager->ShowMenu(manager->MenuLoading.Get());
}

// With no change pending the push goes ahead at once. Otherwise it waits for the outfit to be
// sent, and the flag is cleared before onPush runs, so a further request does not send the same
// outfit again.
void MenuCloth::OnRequestPushMenu(GameEngineMenu* /*menu*/, std::function<void()> onPush,
                                  std::function<void()> /*onDenied*/) {
    if (!isDirty) {
        if (onPush) onPush();
        return;
    }
    SendOutfitThen([self = engine::Ref<MenuCloth>(this), onPush = std::move(onPush)] {
        if (self) self->isDirty = false;
        if (onPush) onPush();
    });
}

void MenuCloth::OnSelectClothTypeLogo() {
    Click();
    SelectClothType(Cloth::ClothType::Logo);
}
void MenuCloth::OnSelectClothTypeShirt() {
    Click();
    SelectClothType(Cloth::ClothType::Shirt);
}
void MenuCloth::OnSelectClothTypeShort() {
    Click();
    SelectClothType(Cloth::ClothType::Short);
}
void MenuCloth::OnSelectClothTypeShoes() {
    Click();
    SelectClothType(Cloth::ClothType::Shoes);
}
void MenuCloth::OnSelectClothTypeBall() {
    Click();
    SelectClothType(Cloth::ClothType::Ball);
}
void MenuCloth::OnSelectClothTypeCelebration() {
    Click();
    SelectClothType(Cloth::ClothType::Celebration);
}
void MenuCloth::OnSelectClothTypeDunk() {
    Click();
    SelectClothType(Cloth::ClothType::Dunk);
}
void MenuCloth::OnSelectClothTypeMascot() {
    Click();
    SelectClothType(Cloth::ClothType::Mascot);
}
void MenuCloth::OnSelectClothTypeCheerleader() {
    Click();
    SelectClothType(Cloth::ClothType::Cheerleader);
}

// Switches the tab in a fixed order: the old tab's items lose their "new" mark while selectedType
// still names it, then the buttons and panel change, and the badges are counted last so that they
// show the cleared marks. Selecting the current tab again clears no marks.
void MenuCloth::SelectClothType(Cloth::ClothType type) {
    ClothManager* clothes = ClothManager::InstanceIfAwake();
    if (type != selectedType && clothes) clothes->MarkClothesOfTypeAsNonNew(selectedType);
    // Taken from the matching tab's image and handed to the panel; it stays null when no button of
    // that type has an icon image.
    std::shared_ptr<engine::Sprite> icon;
    for (const auto& button : buttonClothTypes) {
        if (!button) continue;
        button->SetSelected(button->clothType == type);
        if (button->clothType == type && button->icon)
            if (auto* image = button->icon->GetComponent<engine::Image>()) icon = image->GetSprite();
    }
    if (panelClothNodes) panelClothNodes->SelectType(type, icon);
    selectedType = type;
    UpdateBadges();
    // Opening the Logo tab leaves the preview alone, the mascot and cheerleader tabs bring up
    // their own figure, and the rest, Ball included, show the player. The ball is set only when
    // OnClothChanged passes Ball on.
    switch (type) {
        case Cloth::ClothType::Logo:
            break;
        case Cloth::ClothType::Mascot:
        case Cloth::ClothType::Cheerleader:
            UpdatePreview(type);
            break;
        default:
            UpdatePreview(Cloth::ClothType::Shirt);
            break;
    }
}

// Only the volume depends on the type; the logo, team names and flag are refreshed on every call
// that finds a team.
void MenuCloth::UpdatePreview(Cloth::ClothType clothType) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) return;
    if (renderVolumePlayer) {
        switch (clothType) {
            case Cloth::ClothType::Cheerleader:
                renderVolumePlayer->SetCheerleader(team->clothDefinitionCheerleader);
                break;
            case Cloth::ClothType::Mascot:
                renderVolumePlayer->SetMascot(team->clothDefinitionMascot);
                break;
            case Cloth::ClothType::Ball:
                renderVolumePlayer->SetBall(team->clothDefinitionBall);
                break;
            // Shirt, Short, Shoes, Logo, Celebration, Dunk and None all show the chosen player.
            default: {
                const GameProfile* profile = GameProfile::InstanceIfAwake();
                const size_t index = profile ? static_cast<size_t>(profile->previewPlayerIndex) : 0;
                // The cast turns a negative index into a huge one, so this single test rejects
                // both ends: with five players, 5 and -1 both leave the volume as it is.
                if (index < team->players.size() && team->players[index])
                    renderVolumePlayer->SetPlayer(team->players[index]);
                break;
            }
        }
    }
    if (team->clothDefinitionLogo) {
        // Until the logo's sprite is loaded, the images keep the picture they have.
        if (auto logo = team->clothDefinitionLogo->assetReferenceClothPreview.sprite()) {
            if (imageLogo) imageLogo->SetSprite(logo);
            if (imageLogoBackground) imageLogoBackground->SetSprite(logo);
        }
    }
    if (labelTeamName) labelTeamName->SetText(team->teamName);
    if (labelTeamNameShort) labelTeamNameShort->SetText(team->teamNameShort);
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (profile && profile->countryFlags) {
        const CountryFlag& country = profile->countryFlags->GetCountryWithIsoCode(team->teamCountryCode);
        if (labelCountry) labelCountry->SetText(country.displayName);
        if (imageFlag && country.sprite) imageFlag->SetSprite(country.sprite);
    }
}

// Without a cloth manager each badge is set to a count of 0.
void MenuCloth::UpdateBadges() {
    const ClothManager* clothes = ClothManager::InstanceIfAwake();
    for (const auto& button : buttonClothTypes)
        if (button && button->badge)
            button->badge->Set(clothes ? clothes->CountNewClothes(button->clothType) : 0, "", true);
}

// The first tab of that type, or null when there is none.
ButtonClothType* MenuCloth::GetButtonClothType(Cloth::ClothType type) const {
    for (const auto& button : buttonClothTypes)
        if (button && button->clothType == type) return button.Get();
    return nullptr;
}

// Equips before previewing, since UpdatePreview reads the outfit from the team. A null cloth or a
// missing team changes nothing and leaves isDirty as it was.
void MenuCloth::OnClothChanged(Cloth::ClothType type, const std::shared_ptr<Cloth>& cloth) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team || !cloth) return;
    team->Equip(type, *cloth);
    if (renderVolumePlayer) {
        // A celebration hides the ball, a dunk leaves it as it is, and any other kind shows it.
        if (type == Cloth::ClothType::Celebration) renderVolumePlayer->OnHideBall();
        if (type != Cloth::ClothType::Celebration && type != Cloth::ClothType::Dunk)
            renderVolumePlayer->ShowBall();
    }
    UpdatePreview(type);
    isDirty = true;
}

void MenuCloth::OnBackClicked() {
    Click();
    if (!isDirty) {
        Back();
        return;
    }
    // The screen goes back only once the update has called back; until then it stays open under
    // the spinner.
    SendOutfitThen([self = engine::Ref<MenuCloth>(this)] {
        if (self) self->Back();
    });
}

// Runs the next step right away when there is no team to send. Otherwise the spinner is hidden
// before the next step runs, so that step starts with this menu clear of it.
void MenuCloth::SendOutfitThen(std::function<void()> then) {
    const std::shared_ptr<Team> team = OwnTeam();
    if (!team) {
        if (then) then();
        return;
    }
    ShowSpinner(GameEngineLocalization::Translate(kUpdatingText), -1);
    team->UpdateCloth([self = engine::Ref<MenuCloth>(this), then = std::move(then)] {
        if (self) self->HideSpinner();
        // Runs even if the menu is gone by then, so a caller whose step needs the menu tests its
        // own Ref.
        if (then) then();
    });
}

void MenuCloth::OpenShopOnPacks() {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->PopupShop) return;
    engine::Ref<PopupShop> shop = manager->PopupShop;
    manager->RequestPushMenu(shop.Get(),
                             [shop] {
                                 // The push may run later than the request, so the manager is
                                 // looked up again and the shop is tested once more.
                                 MenuManager* current = MenuManager::Current();
                                 if (!current || !shop) return;
                                 auto parameters = std::make_shared<MenuParameters>();
                                 // The tab is selected from onOpen, after the push, rather than on
                                 // a shop that is not open yet.
                                 parameters->onOpen = [shop] {
                                     if (shop) shop->Select(PopupShop::Tab::CardPacks, false);
                                 };
                                 current->PushMenu(shop.Get(), parameters);
                             },
                             {});
}

void MenuCloth::OnEditTeamClicked() {
    Click();
    OnEditTeam(Cloth::ClothType::None);
}

// None opens the team popup and keeps the current tab; any other type switches to its tab and
// opens no popup.
void MenuCloth::OnEditTeam(Cloth::ClothType clothType) {
    editTeamClothType = clothType;
    if (clothType != Cloth::ClothType::None) SelectClothType(clothType);
    // The names and the country are edited in their popup over the screen.
    MenuManager* manager = MenuManager::Current();
    if (clothType == Cloth::ClothType::None && manager && manager->PopupTeamEdit)
        manager->PushMenu(manager->PopupTeamEdit.Get());
}

// Brings the ball back after OnHideBall, or after a chosen celebration has hidden it.
void MenuCloth::OnEnterIdleAnimation() {
    if (renderVolumePlayer) renderVolumePlayer->ShowBall();
}

void MenuCloth::OnHideBall() {
    engine::Log::Info("Hide1");
    if (renderVolumePlayer) renderVolumePlayer->OnHideBall();
}

}  // namespace courtrover
