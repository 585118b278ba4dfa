/*
 * Runs the popup that sells a stamina refill for the exhausted line-up players. Opening resets the
 * state and then builds the list, its cards and the price. Both refill buttons end in Recover,
 * which sends the listed players and their summed cost to StaminaManager and, on success, either
 * closes the popup or rebuilds it. listed_ and cost are filled together in Rebuild, so the price
 * on the labels is the one Recover pays.
 */
#include "match_screens/screens/PopupStaminaEmpty.h"

#include <string>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Player.h"
#include "match_screens/screens/StaminaManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void Click() {
    GameEngineAudio::ClickIfAwake();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// Clears what an earlier showing left, so that teamManagerRequested speaks only of this one.
void PopupStaminaEmpty::OnMenuOpening() {
    Menu::OnMenuOpening();
    teamManagerRequested = false;
    cost = 0;
}

void PopupStaminaEmpty::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupStaminaEmpty::OnMenuOpen() {
    Menu::OnMenuOpen();
    Rebuild();
}

void PopupStaminaEmpty::Rebuild() {
    if (panelPlayerCardContent)
        for (engine::Transform* child : panelPlayerCardContent->Children())
            engine::Destroy(child->Owner());
    cost = 0;
    listed_ = StaminaManager::ExhaustedLineUpPlayers();
    for (const auto& player : listed_) {
        // Added before the card is looked up, so a player without a card is still paid for: costs
        // of 3 and 5 with one template missing show one card and a price of 8.
        cost += player->GetStaminaRefillCost();
        const engine::Template* card =
            player->characterDefinition ? player->characterDefinition->templateCardSmall() : nullptr;
        if (!card || !panelPlayerCardContent) continue;
        engine::SceneObject& made = engine::Instantiate(*card, panelPlayerCardContent.Get());
        if (auto* view = made.GetComponent<PlayerCard>()) {
            view->Set(player, true);
            view->SetLocked(false);
        }
    }
    const std::string price = "\n" + std::to_string(cost) + "<sprite=\"Currency\" name=\"GM\">";
    SetText(labelRecoverStamina, GameEngineLocalization::Translate("RECOVER STAMINA") + price);
    SetText(labelAutoRecoverStamina, GameEngineLocalization::Translate("AUTO RECOVER STAMINA") + price);
    if (listed_.empty()) return PopMenu();
    UpdateAutoFill();
}

// The button and the ticked image share one place in the layout, so exactly one of them is active.
void PopupStaminaEmpty::UpdateAutoFill() {
    const bool on = StaminaManager::IsAutoFillOn();
    if (buttonAutoRefill) buttonAutoRefill->SetActive(!on);
    if (imageAutoFill) imageAutoFill->SetActive(on);
}

void PopupStaminaEmpty::OnBackClicked() {
    Click();
    PopMenu();
}

void PopupStaminaEmpty::OnTeamManagerClicked() {
    // Set before PopMenu, so that it can already be read while the popup closes.
    teamManagerRequested = true;
    Click();
    PopMenu();
}

void PopupStaminaEmpty::OnRecoverStaminaClicked() {
    Recover(false);
}

void PopupStaminaEmpty::OnAutoRecoverStaminaClicked() {
    Recover(true);
}

void PopupStaminaEmpty::Recover(bool enableAutoRefill) {
    Click();
    ShowSpinner(GameEngineLocalization::Translate("RECOVERING"), 0);
    engine::Ref<PopupStaminaEmpty> self(this);
    // A plain refill passes no value instead of false, so it does not ask for automatic refills to
    // be switched off.
    StaminaManager::Instance()->UpdateStamina(
        cost, StaminaManager::Records(listed_), enableAutoRefill ? std::optional<bool>(true) : std::nullopt,
        [self, enableAutoRefill] {
            // The reply can come after the popup is gone.
            if (!self) return;
            self->HideSpinner();
            if (enableAutoRefill) self->UpdateAutoFill();
            if (StaminaManager::ExhaustedLineUpPlayers().empty()) return self->PopMenu();
            self->Rebuild();
        },
        [self](const InsufficientFunds& shortfall) {
            // The popup stays open with its list and price unchanged, so the player can try again.
            if (!self) return;
            self->HideSpinner();
            if (MenuManager* manager = MenuManager::Current()) manager->ShowInsufficientFunds(shortfall, {});
        });
}

}  // namespace courtrover
