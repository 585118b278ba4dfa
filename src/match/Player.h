#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/InsufficientFunds.h"
#include "collection/PlayerResult.h"
#include "collection/PlayerRole.h"
#include "competition/RankEvaluation.h"
#include "engine/core/Event.h"

namespace engine {
class Shader;
class Texture2D;
}  // namespace engine

namespace courtrover {

class CharacterDefinition;
class GameEngineAnimatedCharacter;
class GameEngineMenu;
class PanelPlayerNode;
class PlayerCard;
struct CharacterUpgradeConfiguration;
struct PlayerConfiguration;
class Team;

// The six attributes of a card.
struct PlayerAttributes {
    float Speed = 0;
    float Agility = 0;
    float Jumping = 0;
    float Passing = 0;
    float ShootingInside = 0;
    float ShootingOutside = 0;

    bool operator==(const PlayerAttributes&) const = default;
};

// A player card: a character of the catalogue joined with the user's stored state of that player and with
// the role he fills in his team's formation. It gives the attributes of his upgrade level with the role
// boost, the skill value every card prints and the team strength sums, the stamina that refills on the
// bench, and what the next upgrade needs, costs and brings.
class Player {
public:
    // The share of a skill value that a role boost adds.
    static constexpr float BoostFactor = 0.05f;
    // What the debug-player switch makes of the card count.
    static constexpr int32_t kDebugCards = 9999;

    // Raised when the back end refuses an upgrade for want of coins; the team screen listens, saves the
    // team and tells the player what is missing.
    static inline engine::Event<Player, const InsufficientFunds&> onInsufficientFunds;

    Player() = default;
    explicit Player(std::shared_ptr<CharacterDefinition> definition);

    std::shared_ptr<CharacterDefinition> characterDefinition;
    // Index into the character's upgrade table; 0 is the first level.
    int32_t upgradeLevel = 0;
    std::string playerName;
    int32_t playerNumber = 0;
    // The role he fills in his team's formation; Bench when not lined up.
    PlayerRole roleApplied = PlayerRole::Bench;
    // Shown with a "new" badge until seen.
    bool isNewPlayer = false;
    // The team whose line-up holds the player; it does not own him.
    Team* team = nullptr;
    // The user's stored record of this player, shared with the player manager's list; none for a player
    // the user never had.
    std::shared_ptr<PlayerConfiguration> playerConfiguration;
    PlayerAttributes attributes;
    // The attributes with the role boost applied; the match plays with these.
    PlayerAttributes attributesBoosted;
    bool isOwning_ = false;
    // Cards collected toward the next upgrade.
    int32_t cards_ = 0;
    // The statistics of the running match.
    PlayerResult playerResult;

    // ---- state ----
    // Keeps the record and takes its level (lowered to the table's last level) and cards.
    void SetFromPlayerConfiguration(std::shared_ptr<PlayerConfiguration> configuration);
    // The attributes of the current level; boosted by 5 % while he fills his character's own role.
    void UpdateAttributes();
    void AssignTeam(Team* lineUp) { team = lineUp; }
    void SetRole(PlayerRole role);
    void ResetResults() { playerResult = PlayerResult{}; }
    // Stamina bookkeeping on the stored record: on the bench it refills from now on; lined up, the refilled
    // value is frozen into the record.
    void Benched();
    void LinedUp();

    // ---- queries ----
    // Always owned, and 9999 cards, while the game profile's debug-player switch is on.
    bool isOwning() const;
    void SetIsOwning(bool owning) { isOwning_ = owning; }
    int32_t cards() const;
    void SetCards(int32_t count) { cards_ = count; }

    // Whether he fills his character's own field role in `role`; Bench stands for the role he fills now.
    bool HasBoost(PlayerRole role) const;
    // The skill value: the level's attribute average, with the role's boost when asked, rounded half to
    // even. A level of -1 is the current one; 99 without an upgrade table.
    int32_t GetOverallSkillAverage(bool includeBoost, PlayerRole role, int32_t level) const;
    // The boost: 5 % of the level's unboosted skill value, rounded up.
    int32_t GetBoostSkillAverage(int32_t level) const;
    // The same two for an explicit level, without the fallback.
    int32_t GetOverallSkillAverageForLevel(int32_t level, bool includeBoost, PlayerRole role) const;
    int32_t GetBoostSkillAverageForLevel(int32_t level) const;

    bool UpgradeAvailable() const;
    // Owned, a next level, enough cards, and when asked enough coins.
    bool CanUpgrade(bool mustBeFundable) const;
    // Whether that many cards buy the level after the given one.
    bool CanUpgrade(int32_t cardCount, int32_t level) const;
    // The next level's attributes while an upgrade can be bought with the cards held.
    std::optional<PlayerAttributes> attributesNextLevel() const;
    const CharacterUpgradeConfiguration* GetUpgradeConfiguration() const;
    // Coins for the next level; 0 without one.
    int32_t GetUpgradePrice() const;
    bool IsMaxedOut() const;

    // What the cards held plus some more would buy, prices not considered.
    struct UpgradePreview {
        PlayerAttributes newAttributes;
        int32_t newUpgradeLevel = 0;
        int32_t newCards = 0;
        int32_t newSkillAverage = 0;
    };
    UpgradePreview GetUpgradeWithAdditionalCard(int32_t additionalCards) const;

    // The stored stamina with the bench refill on server time, plus the visual increment, at most the
    // maximum; the maximum itself without a stored record.
    int32_t GetStaminaCurrent(int32_t incrementVisualStamina) const;
    // By the character's rarity and the upgrade level, from the title data; 0 without them.
    int32_t GetStaminaMaximum() const;
    // Gems for a full refill.
    int32_t GetStaminaRefillCost() const;

    // This player's outfit texture from his team's kit (the user's team's when he has none).
    void GenerateTextureAsync(std::function<void(std::shared_ptr<engine::Texture2D>)> onDone) const;
    // Dresses the model in the kit of his team (the user's team when he has none).
    void GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model,
                                      std::shared_ptr<engine::Shader> shader,
                                      const std::function<void()>& onDone, float textureScale) const;

    // The change of team strength that dropping playerReplace onto the card's (or the node's) player would
    // bring, shown as a preview on the card and the node; leaving the target clears it and answers 0.
    static int32_t ComputePlayerExchange(const Player& playerReplace, PlayerCard* playerCardIcon,
                                         PanelPlayerNode* playerNode, bool leave);

    // ---- server call ----
    using UpgradeDone = std::function<void(bool success, std::optional<RankEvaluation> rankEvaluation)>;
    // One level up through the back end's "PlayerUpgrade". A maxed-out player sends nothing and fails at
    // once; a refusal for want of coins raises onInsufficientFunds instead of calling done. The new level,
    // cards and coins come back through the reply's update keys.
    void Upgrade(GameEngineMenu* menu, bool showSpinner, UpgradeDone done) const;

private:
    // The kit the outfit is made from: his team's, else the user's team's.
    const Team* Kit() const;
};

}  // namespace courtrover
