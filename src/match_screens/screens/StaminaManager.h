#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "account/InsufficientFunds.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class CanvasGroup;
class Sequence;
}  // namespace engine

namespace courtrover {

class GameEngineMenu;
class MenuManager;
class Player;
struct PlayerConfiguration;

// Stamina: the play gate before a match, the paid refill "StaminaUpdate", and the pulse of a tired player's
// stamina icon. With the experiment "stamina" off no player is ever exhausted.
class StaminaManager : public GameEngineSingleton<StaminaManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // Gems pay every refill.
    static constexpr const char* kRefillCurrency = "GM";

    using InsufficientFundsCallback = std::function<void(const InsufficientFunds&)>;

    static bool IsStaminaAvailable();
    // Refills the players for refillCost gems; with a local balance short of it nothing is sent and
    // onInsufficientFunds hears the shortfall. A failed call counts as done.
    void UpdateStamina(int32_t refillCost, const std::vector<std::shared_ptr<PlayerConfiguration>>& players,
                       std::optional<bool> enableAutoFill, std::function<void()> onDone,
                       InsufficientFundsCallback onInsufficientFunds);
    // The play gate over `menu`: onReadyToPlay at once without an exhausted line-up player, or after an
    // automatic refill the player chose and can pay; otherwise the stamina popup. onClosed hears, once the
    // popup has closed, whether an exhausted player is still lined up; after team management the gate runs
    // again with the same onReadyToPlay and onCancelled.
    void EnsureNonStaminaDepletedPlayers(MenuManager* menuManager, GameEngineMenu* menu,
                                         std::function<void()> onReadyToPlay,
                                         std::function<void()> onCancelled,
                                         std::function<void(bool)> onClosed);
    // A player off the own line-up with less than his maximum stamina pulses his icon (one looping sequence,
    // made once and reused); any other icon is reset. Answers the sequence.
    std::shared_ptr<engine::Sequence> AnimateStaminaIcon(std::shared_ptr<engine::Sequence> sequence,
                                                         int32_t staminaCurrent, const Player& player,
                                                         engine::CanvasGroup& canvasGroup);
    static void ResetStaminaIcon(const std::shared_ptr<engine::Sequence>& sequence,
                                 engine::CanvasGroup& canvasGroup);

    // The own team's lined-up players at 0 stamina or less (without the visual pre-match increase), and
    // what refilling them costs.
    static std::vector<std::shared_ptr<Player>> ExhaustedLineUpPlayers();
    static int32_t RefillCost(const std::vector<std::shared_ptr<Player>>& players);
    static std::vector<std::shared_ptr<PlayerConfiguration>> Records(
        const std::vector<std::shared_ptr<Player>>& players);
    // The player chose automatic refills.
    static bool IsAutoFillOn();
};

}  // namespace courtrover
