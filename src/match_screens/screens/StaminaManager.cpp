/*
 * Decides whether a match may start with the present line-up, and pays for stamina refills. The
 * gate finds the exhausted players of the own team, prices them, and then lets play go on, refills
 * through UpdateStamina or opens a popup, from which the player can pass through the team menu
 * back into the gate. Callbacks may run after a menu has gone, so they hold engine::Ref handles
 * and test them before use. The icon pulse stands apart: its caller keeps the sequence and passes
 * it in again each time.
 */
#include "match_screens/screens/StaminaManager.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PlayerManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Tween.h"
#include "engine/ui/TweenSequence.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineLocalization.h"
#include "goals/screens/MenuTeam.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// Null both when no team manager is awake and when it has no own team; the callers treat the two
// cases alike.
const Team* OwnTeam() {
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    return teams ? teams->teamOwn.get() : nullptr;
}

}  // namespace

bool StaminaManager::IsStaminaAvailable() {
    return GameEngineCobalt::IsStaminaTestEnabled();
}

// Empty slots are skipped, so the result can be shorter than the line-up but never holds a null.
// RefillCost and Records depend on that, as they use each entry unchecked. Without an own team the
// list is empty.
std::vector<std::shared_ptr<Player>> StaminaManager::ExhaustedLineUpPlayers() {
    std::vector<std::shared_ptr<Player>> exhausted;
    if (const Team* team = OwnTeam())
        for (const auto& player : team->players)
            if (player && player->GetStaminaCurrent(0) <= 0) exhausted.push_back(player);
    return exhausted;
}

// An empty list costs 0.
int32_t StaminaManager::RefillCost(const std::vector<std::shared_ptr<Player>>& players) {
    int32_t cost = 0;
    for (const auto& player : players)
        cost += player->GetStaminaRefillCost();
    return cost;
}

// Players without a configuration are left out, so positions in the result need not match
// positions in the given list.
std::vector<std::shared_ptr<PlayerConfiguration>> StaminaManager::Records(
    const std::vector<std::shared_ptr<Player>>& players) {
    std::vector<std::shared_ptr<PlayerConfiguration>> records;
    for (const auto& player : players)
        if (player->playerConfiguration) records.push_back(player->playerConfiguration);
    return records;
}

// A setting that was never stored counts as off, and so does a player manager or configuration
// that is not there yet.
bool StaminaManager::IsAutoFillOn() {
    const PlayerManager* owned = PlayerManager::InstanceIfAwake();
    return owned && owned->PlayersConfiguration &&
           owned->PlayersConfiguration->StaminaAutoFill.value_or(false);
}

// Every outcome leads to one of the two callbacks. onDone means that the caller may go on, not
// that stamina was refilled: it also runs without an account and after a failed call.
void StaminaManager::UpdateStamina(int32_t refillCost,
                                   const std::vector<std::shared_ptr<PlayerConfiguration>>& players,
                                   std::optional<bool> enableAutoFill, std::function<void()> onDone,
                                   InsufficientFundsCallback onInsufficientFunds) {
    PlayerAccount* account = PlayerAccount::Instance();
    // Holds its own copy of onDone, because the reply handlers below can run after this method has
    // returned. It also spares each path the test for an empty callback.
    const auto done = [onDone] {
        if (onDone) onDone();
    };
    if (!account) return done();
    if (!account->IsFundable(kRefillCurrency, refillCost)) {
        if (onInsufficientFunds) onInsufficientFunds(account->InsufficientFunds(kRefillCurrency, refillCost));
        return;
    }
    engine::Json records = engine::Json::array();
    for (const auto& record : players)
        if (record) records.push_back(PlayerAccount::ToJson(*record));
    const StaminaUpdateRequest arguments{refillCost, std::move(records), enableAutoFill};
    account->ExecuteTyped(
        ServerFunctions::StaminaUpdate, arguments,
        [done, onInsufficientFunds, refillCost](const engine::Json& reply) {
            // The account is fetched anew, since the reply may arrive much later than the request.
            // The server can still find the balance short after the local check has passed; that
            // shortfall goes to the same callback, and neither the analytics nor done runs.
            const PlayerAccount* owner = PlayerAccount::Instance();
            std::optional<InsufficientFunds> shortfall;
            if (owner && owner->InsufficientFunds(reply, shortfall) && shortfall) {
                if (onInsufficientFunds) onInsufficientFunds(*shortfall);
                return;
            }
            // Reached only by a reply without a shortfall, so failed and refused refills are not
            // counted.
            if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
                analytics->RefilledStamina(refillCost);
            done();
        },
        [done](const GameEnginePlayerAccountErrorExecute&) { done(); });
}

void StaminaManager::EnsureNonStaminaDepletedPlayers(MenuManager* menuManager, GameEngineMenu* menu,
                                                     std::function<void()> onReadyToPlay,
                                                     std::function<void()> onCancelled,
                                                     std::function<void(bool)> onClosed) {
    // With no menu manager, or while menus may not open over this one, the gate ends here and none
    // of the callbacks is called.
    if (!menuManager || !menuManager->IsSafeToOpenMenus(menu)) return;
    const Team* team = OwnTeam();
    // Having no own team counts as ready, just like a line-up without exhausted players.
    if (!team || !team->HasStaminaDepletedPlayer()) {
        if (onReadyToPlay) onReadyToPlay();
        return;
    }
    const std::vector<std::shared_ptr<Player>> exhausted = ExhaustedLineUpPlayers();
    const int32_t cost = RefillCost(exhausted);
    const PlayerAccount* account = PlayerAccount::Instance();
    // UpdateStamina checks the balance too, but testing it here sends a player who cannot pay to
    // the popup instead of the shortfall message. With a cost of 30 and a balance of 20, automatic
    // refill is passed over and the popup opens.
    if (IsAutoFillOn() && account && account->IsFundable(kRefillCurrency, cost)) {
        engine::Ref<GameEngineMenu> caller(menu);
        engine::Ref<MenuManager> manager(menuManager);
        // Shown before the refill starts, because UpdateStamina can call back before it returns.
        // Both callbacks hide the spinner again, or it would stay over the menu.
        menu->ShowSpinner(GameEngineLocalization::Translate("AUTO RECOVERING STAMINA"), 0);
        UpdateStamina(
            cost, Records(exhausted), std::nullopt,
            [caller, onReadyToPlay] {
                if (caller) caller->HideSpinner();
                if (onReadyToPlay) onReadyToPlay();
            },
            [caller, manager](const InsufficientFunds& shortfall) {
                if (caller) caller->HideSpinner();
                if (manager) manager->ShowInsufficientFunds(shortfall, {});
            });
        return;
    }
    courtrover::PopupStaminaEmpty* popup = menuManager->PopupStaminaEmpty.Get();
    if (!popup) return;
    auto parameters = std::make_shared<MenuParameters>();
    engine::Ref<courtrover::PopupStaminaEmpty> opened(popup);
    engine::Ref<MenuManager> manager(menuManager);
    engine::Ref<GameEngineMenu> caller(menu);
    engine::Ref<StaminaManager> self(this);
    // Goes on only if the popup was left by asking for team management. Whether menus may open is
    // checked once more, as that can have changed while the popup was up.
    parameters->onClose = [self, opened, manager, caller, onReadyToPlay, onCancelled] {
        if (!self || !opened || !manager || !opened->teamManagerRequested) return;
        if (!manager->IsSafeToOpenMenus(caller.Get()) || !manager->MenuTeam) return;
        auto team = std::make_shared<MenuParameters>();
        // The line-up may be different now, so the gate starts again from the top and can end in
        // play, a refill or another popup. It gets an empty onClosed, so the caller's onClosed is
        // tied to the first popup alone.
        team->onClosed = [self, manager, caller, onReadyToPlay, onCancelled] {
            if (self)
                self->EnsureNonStaminaDepletedPlayers(manager.Get(), caller.Get(), onReadyToPlay, onCancelled,
                                                      {});
        };
        manager->ShowMenu(manager->MenuTeam.Get(), team);
    };
    // The team is looked up at closing time, so the answer takes in a refill made while the popup
    // was open. Without an own team it is false.
    parameters->onClosed = [onClosed] {
        if (!onClosed) return;
        const Team* own = OwnTeam();
        onClosed(own && own->HasStaminaDepletedPlayer());
    };
    menuManager->PushMenu(popup, parameters);
}

// The caller must keep the returned sequence and pass it in next time; otherwise each call would
// start another pulse on the same icon. A player with 4 of 10 stamina who is off the line-up
// pulses, while one with 10 of 10 is reset.
std::shared_ptr<engine::Sequence> StaminaManager::AnimateStaminaIcon(
    std::shared_ptr<engine::Sequence> sequence, int32_t staminaCurrent, const Player& player,
    engine::CanvasGroup& canvasGroup) {
    const Team* team = OwnTeam();
    // Players are matched by address, so the argument must be the very object the team holds, not
    // a copy.
    const bool lineUp = team && std::any_of(team->players.begin(), team->players.end(),
                                            [&](const auto& slot) { return slot.get() == &player; });
    if (staminaCurrent >= player.GetStaminaMaximum() || lineUp) {
        ResetStaminaIcon(sequence, canvasGroup);
        return sequence;
    }
    // A sequence killed by a reset is made again.
    if (!sequence || !sequence->IsActive()) {
        sequence = engine::Tween::NewSequence();
        // One round fades down to 0.2 and back to full, half a second each way, and the loop count
        // of -1 repeats it without end.
        sequence->Append(engine::Tween::Fade(canvasGroup, 0.2f, 0.5f));
        sequence->Append(engine::Tween::Fade(canvasGroup, 1.0f, 0.5f));
        sequence->SetLoops(-1);
        sequence->SetAutoKill(false);
    }
    sequence->Play();
    return sequence;
}

// The sequence is killed before the alpha is set, since a running fade would overwrite it. A null
// sequence is fine; a killed one is inactive, which makes AnimateStaminaIcon build a new one.
void StaminaManager::ResetStaminaIcon(const std::shared_ptr<engine::Sequence>& sequence,
                                      engine::CanvasGroup& canvasGroup) {
    if (sequence) sequence->Kill();
    canvasGroup.SetAlpha(1);
}

}  // namespace courtrover
