/*
 * Turns a character's upgrade table and the user's stored record into the numbers a card prints
 * and a match plays with. The attributes are cached, and SetFromPlayerConfiguration and SetRole
 * refresh them through UpdateAttributes, while skill values, stamina and upgrade costs are
 * computed anew at each query. Benched and LinedUp write only to the shared record and mark it
 * Dirty; Upgrade sends a Dirty record along with its request. The debug-player switch works
 * through isOwning() and cards(), so code that reads isOwning_ or cards_ directly does not see it.
 * Upgrade leaves the player's own fields alone and reports through its callback or
 * onInsufficientFunds.
 */
#include "match/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "collection/CharacterDefinition.h"
#include "collection/PanelPlayerNode.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerConfiguration.h"
#include "competition/RankManager.h"
#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/DateTime.h"
#include "engine/text/Rounding.h"
#include "framework/GameEngine.h"
#include "framework/GameProfile.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_screens/StaminaConfiguration.h"
#include "services/GameEngineServices.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

bool DebugPlayers() {
    const GameProfile* profile = GameProfile::Instance();
    return profile && profile->debugPlayer.value();
}

// The level's six attributes in card order; a table entry with fewer leaves the rest at 0.
PlayerAttributes AttributesOf(const CharacterUpgradeConfiguration& level) {
    std::array<float, 6> values{};
    for (size_t i = 0; i < values.size() && i < level.Attributes.size(); ++i)
        values[i] = static_cast<float>(level.Attributes[i]);
    // Filled by position, so the field order of PlayerAttributes must stay the order of the
    // table's Attributes.
    return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

// The boost in single precision: the factor is the float nearest 1.05, just below it, so 50 gives
// 52.4999962 and stays 52, while 70 gives 73.5 and becomes 74.
float Boosted(float attribute) {
    return engine::RoundHalfAwayFromZero(attribute * 1.05f);
}

// Parsed from the title data at each call and returned by value. Callers that take a row out of
// the tables must keep the returned settings alive as long as they use the row.
std::optional<StaminaConfiguration> StaminaSettings() {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->Stamina) return std::nullopt;
    return engine::FromJson<StaminaConfiguration>(*account->titleData->Stamina);
}

// The row of a table by rarity, or nothing for a rarity beyond its rows.
const std::vector<int32_t>* RarityRow(const std::vector<std::vector<int32_t>>& table,
                                      const CharacterDefinition& character) {
    // The returned pointer points into the table passed in; it owns nothing.
    const auto rarity = character.characterConfiguration.GetRarity();
    if (!rarity) return nullptr;
    const auto row = static_cast<size_t>(*rarity);
    return row < table.size() ? &table[row] : nullptr;
}

}  // namespace

// Takes only name and number from the definition. The attributes stay 0 until a record or a role
// is set, or UpdateAttributes is called.
Player::Player(std::shared_ptr<CharacterDefinition> definition) : characterDefinition(std::move(definition)) {
    if (characterDefinition) {
        playerName = characterDefinition->itemName;
        playerNumber = characterDefinition->characterConfiguration.Nr;
    }
}

// ---- state ----

void Player::SetFromPlayerConfiguration(std::shared_ptr<PlayerConfiguration> configuration) {
    playerConfiguration = std::move(configuration);
    // A null record drops the old one but leaves level, cards and attributes as they were.
    if (!playerConfiguration) return;
    // A character without an upgrade table has only level 0: clamping to the last level would give -1
    // and read before the table.
    const int32_t levels =
        characterDefinition ? characterDefinition->characterConfiguration.UpgradeLevelsMax() : 0;
    // UpgradeLevelsMax is used as a count: with 10 levels a stored Level of 12 becomes index 9.
    // The record keeps its 12.
    upgradeLevel = levels > 0 ? std::min(playerConfiguration->Level, levels - 1) : 0;
    cards_ = playerConfiguration->Cards;
    // Must follow the new upgradeLevel, from which the attributes are read.
    UpdateAttributes();
}

void Player::UpdateAttributes() {
    const CharacterUpgradeConfiguration* level =
        characterDefinition ? characterDefinition->GetCurrentUpgradeDefinition(upgradeLevel) : nullptr;
    // A level without a table entry keeps the previous attributes.
    if (!level) return;
    attributes = AttributesOf(*level);
    // Copied before the boost test, so a player without a boost plays with his plain values
    // instead of an earlier role's boosted ones.
    attributesBoosted = attributes;
    if (!HasBoost(PlayerRole::Bench)) return;
    // Each attribute is rounded by itself, so their average can differ from the printed skill. Six
    // attributes of 50 become 52 each, while the skill value is 50 plus a boost of ceil(2.5) = 3,
    // that is 53.
    attributesBoosted = {Boosted(attributes.Speed),          Boosted(attributes.Agility),
                         Boosted(attributes.Jumping),        Boosted(attributes.Passing),
                         Boosted(attributes.ShootingInside), Boosted(attributes.ShootingOutside)};
}

// Change the role through here: writing roleApplied alone would leave attributesBoosted on the old
// role.
void Player::SetRole(PlayerRole role) {
    roleApplied = role;
    UpdateAttributes();
}

// Stores just the moment, on server time. Stamina itself is not touched, because GetStaminaCurrent
// works out the refill from this moment when asked.
void Player::Benched() {
    if (!playerConfiguration) return;
    playerConfiguration->TimeBenched = WireDate(PlayerAccount::Instance()->serverTimeUTC());
    playerConfiguration->Dirty = true;
}

void Player::LinedUp() {
    if (!playerConfiguration) return;
    // Has to run before TimeBenched is cleared, since the refill is counted from it; in the other
    // order the time on the bench would be lost.
    playerConfiguration->Stamina = GetStaminaCurrent(0);
    playerConfiguration->TimeBenched.reset();
    playerConfiguration->TimeLinedUp = WireDate(PlayerAccount::Instance()->serverTimeUTC());
    playerConfiguration->Dirty = true;
}

// ---- queries ----

bool Player::isOwning() const {
    return isOwning_ || DebugPlayers();
}

int32_t Player::cards() const {
    return DebugPlayers() ? kDebugCards : cards_;
}

bool Player::HasBoost(PlayerRole role) const {
    // Bench is replaced by the role filled now, so callers can pass it without knowing the current
    // role.
    if (role == PlayerRole::Bench) role = roleApplied;
    return characterDefinition && characterDefinition->IsRole(role);
}

// Without an upgrade table the answer is 99, whereas GetOverallSkillAverageForLevel starts from 0
// when a level has no entry. The role matters only with includeBoost.
int32_t Player::GetOverallSkillAverage(bool includeBoost, PlayerRole role, int32_t level) const {
    if (!characterDefinition || characterDefinition->characterConfiguration.Upgrades.empty()) return 99;
    return GetOverallSkillAverageForLevel(level == -1 ? upgradeLevel : level, includeBoost, role);
}

// A skill of 81 gives 4.05 and so a boost of 5; a skill of 80 gives exactly 4. Without an upgrade
// table the 99 gives 4.95, again 5.
int32_t Player::GetBoostSkillAverage(int32_t level) const {
    return static_cast<int32_t>(
        std::ceil(BoostFactor * static_cast<float>(GetOverallSkillAverage(false, PlayerRole::Bench, level))));
}

int32_t Player::GetOverallSkillAverageForLevel(int32_t level, bool includeBoost, PlayerRole role) const {
    const CharacterUpgradeConfiguration* entry =
        characterDefinition ? characterDefinition->GetCurrentUpgradeDefinition(level) : nullptr;
    float skill = entry ? entry->Average() : 0.0f;
    // The boost is taken from the already rounded skill but added to the unrounded average. An
    // average of 72.5 rounds to 72, its boost is ceil(3.6) = 4, and 76.5 then rounds to the even
    // 76.
    if (includeBoost && HasBoost(role)) skill += static_cast<float>(GetBoostSkillAverageForLevel(level));
    return static_cast<int32_t>(engine::RoundHalfToEven(skill));
}

int32_t Player::GetBoostSkillAverageForLevel(int32_t level) const {
    // Asks for the skill without boost; with it the two methods would call each other without end.
    return static_cast<int32_t>(std::ceil(
        BoostFactor * static_cast<float>(GetOverallSkillAverageForLevel(level, false, PlayerRole::Bench))));
}

bool Player::UpgradeAvailable() const {
    return isOwning() && GetUpgradeConfiguration();
}

bool Player::CanUpgrade(bool mustBeFundable) const {
    const CharacterUpgradeConfiguration* next = GetUpgradeConfiguration();
    // Exactly the needed number of cards is enough. The account is asked for its balance only when
    // mustBeFundable is set.
    if (!isOwning() || !next || cards() < next->Cards) return false;
    return !mustBeFundable || PlayerAccount::Instance()->GetVirtualCurrencyBalance("CN") >= next->Price;
}

// Works from its arguments alone: ownership, price, the cards held and the debug-player switch
// play no part.
bool Player::CanUpgrade(int32_t cardCount, int32_t level) const {
    const CharacterUpgradeConfiguration* next =
        characterDefinition ? characterDefinition->GetNextUpgradeDefinition(level) : nullptr;
    return next && cardCount >= next->Cards;
}

std::optional<PlayerAttributes> Player::attributesNextLevel() const {
    if (!UpgradeAvailable() || !CanUpgrade(false)) return std::nullopt;
    // The two tests above guarantee a next level, so the pointer is not null. These are plain
    // attributes without a role boost.
    return AttributesOf(*GetUpgradeConfiguration());
}

const CharacterUpgradeConfiguration* Player::GetUpgradeConfiguration() const {
    return characterDefinition ? characterDefinition->GetNextUpgradeDefinition(upgradeLevel) : nullptr;
}

int32_t Player::GetUpgradePrice() const {
    const CharacterUpgradeConfiguration* next = GetUpgradeConfiguration();
    return next ? next->Price : 0;
}

bool Player::IsMaxedOut() const {
    // False without a character, although the upgrade price is 0 in that case too.
    return characterDefinition && !GetUpgradeConfiguration();
}

Player::UpgradePreview Player::GetUpgradeWithAdditionalCard(int32_t additionalCards) const {
    UpgradePreview preview;
    int32_t level = upgradeLevel;
    // Goes through cards(), so with the debug-player switch on the preview starts from 9999 cards.
    int32_t count = additionalCards + cards();
    // Buys level after level with the same pile. If the next two levels need 10 and 20 cards, 35
    // cards rise two levels and leave 5; with 25 the second level is out of reach and 15 are left.
    while (count > 0 && characterDefinition) {
        const CharacterUpgradeConfiguration* next = characterDefinition->GetNextUpgradeDefinition(level);
        if (!next || next->Cards > count) break;
        ++level;
        count -= next->Cards;
    }
    preview.newUpgradeLevel = level;
    preview.newCards = count;
    if (const CharacterUpgradeConfiguration* reached =
            characterDefinition ? characterDefinition->GetCurrentUpgradeDefinition(level) : nullptr)
        preview.newAttributes = AttributesOf(*reached);
    // Passes the reached level explicitly, because -1 would mean the level the player has now.
    preview.newSkillAverage = GetOverallSkillAverage(false, PlayerRole::Bench, level);
    return preview;
}

int32_t Player::GetStaminaCurrent(int32_t incrementVisualStamina) const {
    const int32_t maximum = GetStaminaMaximum();
    if (!playerConfiguration) return maximum;
    int64_t stamina = playerConfiguration->Stamina;
    const auto& benched = playerConfiguration->TimeBenched;
    const auto benchedAt = benched ? engine::DateTime::ParseIso8601(*benched) : std::nullopt;
    // Without a bench time or the stamina settings, the stored value counts without a refill.
    if (const auto settings = benchedAt ? StaminaSettings() : std::nullopt) {
        const int32_t interval = GameEngine::IsProductionBuild() ? settings->SecondsForUnitRefresh
                                                                 : settings->SecondsForUnitRefreshStaging;
        // A bench time after the server's time (a clock put back) counts as no time, so the refill never
        // takes stamina away.
        const int64_t elapsed =
            std::max<int64_t>(0, (PlayerAccount::Instance()->serverTimeUTC() - *benchedAt).Ticks() /
                                     engine::TimeSpan::TicksPerSecond);
        // Only whole units count: with an interval of 60, 150 seconds on the bench add 2. The test
        // also keeps an interval of 0 from being divided by.
        if (interval > 0) stamina += elapsed / interval;
    }
    // The visual increment is added before the cap, so a preview cannot pass the maximum. The sum
    // is kept in 64 bits until the cap has brought it down.
    return static_cast<int32_t>(std::min<int64_t>(stamina + incrementVisualStamina, maximum));
}

int32_t Player::GetStaminaMaximum() const {
    const auto settings = StaminaSettings();
    if (!settings || !characterDefinition) return 0;
    const std::vector<int32_t>* row = RarityRow(settings->MaxStamina, *characterDefinition);
    if (!row) return 0;
    // A level beyond the row takes its last entry: with three entries, level 5 reads index 2. An
    // empty row gives -1, which the next line turns into 0.
    const int32_t index = std::min(upgradeLevel, static_cast<int32_t>(row->size()) - 1);
    return index < 0 ? 0 : (*row)[static_cast<size_t>(index)];
}

int32_t Player::GetStaminaRefillCost() const {
    const auto settings = StaminaSettings();
    if (!settings || !characterDefinition) return 0;
    const std::vector<int32_t>* row = RarityRow(settings->RefillCost, *characterDefinition);
    // The table is meant to cover every rarity and level; a gap costs nothing.
    if (!row || upgradeLevel < 0 || static_cast<size_t>(upgradeLevel) >= row->size()) return 0;
    // A price per missing unit: at 2 a unit, 55 of 70 costs 30. The visual increment is left at 0,
    // so only real stamina is counted.
    return (*row)[static_cast<size_t>(upgradeLevel)] * (GetStaminaMaximum() - GetStaminaCurrent(0));
}

const Team* Player::Kit() const {
    // The player's own line-up comes first, so an opponent keeps his team's kit and the user's
    // team is only the fallback.
    if (team) return team;
    return TeamManager::IsAwake() ? TeamManager::Instance()->teamOwn.get() : nullptr;
}

// Without a character nothing is generated and onDone is not called. Without a kit each cloth
// argument is passed as null.
void Player::GenerateTextureAsync(std::function<void(std::shared_ptr<engine::Texture2D>)> onDone) const {
    if (!characterDefinition) return;
    const Team* kit = Kit();
    characterDefinition->GenerateTextureAsync(kit ? kit->clothDefinitionShirt.get() : nullptr,
                                              kit ? kit->clothDefinitionShort.get() : nullptr,
                                              kit ? kit->clothDefinitionShoes.get() : nullptr,
                                              kit ? kit->clothDefinitionLogo.get() : nullptr, onDone);
}

void Player::GenerateTextureAsyncAndApply(GameEngineAnimatedCharacter& model,
                                          std::shared_ptr<engine::Shader> shader,
                                          const std::function<void()>& onDone,
                                          [[maybe_unused]] float textureScale) const {
    if (!characterDefinition) return;
    const Team* kit = Kit();
    characterDefinition->GenerateTextureAsyncAndApply(
        model, kit ? kit->clothDefinitionShirt.get() : nullptr,
        kit ? kit->clothDefinitionShort.get() : nullptr, kit ? kit->clothDefinitionShoes.get() : nullptr,
        kit ? kit->clothDefinitionLogo.get() : nullptr, std::move(shader), onDone);
}

int32_t Player::ComputePlayerExchange(const Player& playerReplace, PlayerCard* playerCardIcon,
                                      PanelPlayerNode* playerNode, bool leave) {
    // Comes before the search for a target, so the preview is cleared even when card and node hold
    // no player.
    if (leave) {
        if (playerCardIcon) playerCardIcon->ShowSkill(false, false, -1);
        if (playerNode) playerNode->ShowSkill(false, false);
        return 0;
    }
    // The node's player wins when both are given.
    const std::shared_ptr<Player> target =
        playerNode ? playerNode->player : (playerCardIcon ? playerCardIcon->player : nullptr);
    if (!target) return 0;
    const PlayerRole replaceRole = playerReplace.roleApplied;
    // Bench as the role means the one the player fills now, so it yields his present skill value.
    const auto skill = [](const Player& player, PlayerRole role) {
        return player.GetOverallSkillAverage(true, role, -1);
    };
    const int32_t targetInReplaceRole = skill(*target, replaceRole);
    const Team* own = TeamManager::IsAwake() ? TeamManager::Instance()->teamOwn.get() : nullptr;
    // For two line-up players, say 70 and 80 now, who would have 74 and 76 in each other's role:
    // this gives 76 - 70 = 6, the swap below adds 74 - 80 = -6, and the strength changes by 0.
    int32_t delta = targetInReplaceRole - skill(playerReplace, PlayerRole::Bench);
    // Two line-up players swap places: each takes the other's role.
    if (target->team && target->team == own)
        delta += skill(playerReplace, target->roleApplied) - skill(*target, PlayerRole::Bench);
    const bool boostShown = target->characterDefinition && target->characterDefinition->IsRole(replaceRole);
    if (playerCardIcon) playerCardIcon->ShowSkill(true, boostShown, targetInReplaceRole);
    if (playerNode) playerNode->ShowSkill(true, boostShown);
    return delta;
}

// ---- server call ----

void Player::Upgrade(GameEngineMenu* menu, bool showSpinner, UpgradeDone done) const {
    // Lets callers pass an empty done. The reply handlers capture this and the spinner helper but
    // not the player, who may be gone when the reply comes.
    const auto finish = [done](bool success, std::optional<RankEvaluation> rankEvaluation) {
        if (done) done(success, std::move(rankEvaluation));
    };
    // A price above 0 is read through characterDefinition, so past this test the pointer is set
    // and its itemID can be read.
    if (GetUpgradePrice() == 0) {
        finish(false, std::nullopt);
        return;
    }
    engine::Ref<GameEngineMenu> spinnerMenu = menu;
    if (showSpinner && menu) menu->ShowSpinner("", 0);
    PlayerUpgradeRequest arguments;
    arguments.ItemID = characterDefinition->itemID;
    // Sends unsaved bench and line-up changes along with the upgrade. The Dirty flag is not
    // cleared here.
    if (playerConfiguration && playerConfiguration->Dirty)
        arguments.DirtyPlayerConfiguration = PlayerAccount::ToJson(*playerConfiguration);
    if (DebugPlayers()) arguments.DebugPlayers = true;
    const auto hideSpinner = [spinnerMenu] {
        if (spinnerMenu) spinnerMenu->HideSpinner();
    };
    PlayerAccount* account = PlayerAccount::Instance();
    account->ExecuteTyped(
        ServerFunctions::PlayerUpgrade, arguments,
        [hideSpinner, finish](const engine::Json& reply) {
            // Comes first so that every way out of the handler leaves no spinner behind.
            hideSpinner();
            PlayerAccount* replied = PlayerAccount::Instance();
            std::optional<InsufficientFunds> insufficientFunds;
            // Must stay ahead of the UpdatePlayers test: a refusal without that key would
            // otherwise end as a plain failure and the event would not be raised.
            if (replied->InsufficientFunds(reply, insufficientFunds)) {
                onInsufficientFunds.Raise(*insufficientFunds);
                return;
            }
            // The presence of this key is what counts as success.
            if (!reply.contains("UpdatePlayers")) {
                finish(false, std::nullopt);
                return;
            }
            GameEngineServices::Instance()->CheckRateConditions();
            std::optional<RankEvaluation> rankEvaluation;
            const RankManager* ranks = RankManager::Instance();
            // The evaluation is passed on only while there are rank-up card packs to count;
            // otherwise the upgrade still succeeds, without one.
            if (ranks && ranks->GetCountRankUpCardPacks() > 0 && reply.contains("RankEvaluation")) {
                const engine::Json& value = reply["RankEvaluation"];
                // The value may come as a JSON object or as a string holding JSON text; both are
                // accepted.
                rankEvaluation = value.is_string()
                                     ? engine::FromJsonText<RankEvaluation>(value.get<std::string>())
                                     : std::optional(engine::FromJson<RankEvaluation>(value));
            }
            finish(true, std::move(rankEvaluation));
        },
        [hideSpinner, finish](const GameEnginePlayerAccountErrorExecute&) {
            hideSpinner();
            finish(false, std::nullopt);
        });
}

}  // namespace courtrover
