// The player's achievements on the back end: kept in the read-only "Achievements" with the card packs they
// granted, counted from matches as the back end judged them, and redeemed one reached step at a time.

#include "AchievementFunctions.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <utility>

#include "CardPackStore.h"
#include "ContentCheck.h"
#include "EconomyFunctions.h"
#include "FunctionErrors.h"
#include "ReadOnlyRecords.h"
#include "RequestFields.h"

namespace courtrover::backend {

namespace {

constexpr const char* kAchievementsKey = "Achievements";
constexpr const char* kRedeemAchievement = "RedeemAchievement";
constexpr const char* kPackType = "AchievementCardPack";
constexpr int64_t kHighestTarget = 1'000'000'000;
constexpr int64_t kHighestAmount = 1'000'000'000;
// The names of the steps, as the game shows them; every step past the last has the last name.
constexpr std::array<const char*, 4> kStepNames{"Common", "Rare", "Gold", "Epic"};

// The kinds of achievement the back end counts, by type and sub-type.
struct Kind {
    const char* type;
    const char* subType;
    AchievementProgress progress;
};
constexpr Kind kKinds[] = {
    {"WinMatches", "", AchievementProgress::MatchesWon},
    {"ScorePoints", "ThreePointer", AchievementProgress::ThreePointers},
    {"WinInStadium", "", AchievementProgress::WinsInStadium},
};

std::optional<std::vector<CurrencyAmount>> ReadRewards(Checker& check, const Json& parent,
                                                       const std::string& path,
                                                       const EconomyContent& economy) {
    const Json* list = check.Array(parent, path, "Rewards", false);
    if (!list) return std::nullopt;
    std::vector<CurrencyAmount> rewards;
    for (size_t i = 0; i < list->size() && check.Ok(); ++i) {
        const std::string at = Checker::Join(path, "Rewards") + "[" + std::to_string(i) + "]";
        const Json& entry = (*list)[i];
        if (!entry.is_object()) {
            check.Fail(at, "expected an object");
            break;
        }
        CurrencyAmount reward;
        reward.currency = check.ReadText(entry, at, "Currency", true).value_or("");
        reward.amount = check.ReadInteger(entry, at, "Amount", 1, kHighestAmount, true).value_or(0);
        if (check.Ok() && !economy.Currency(reward.currency))
            check.Fail(at + ".Currency", "not a currency of currencies.json");
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::vector<int64_t> ReadTargets(Checker& check, const Json& entry, const std::string& path) {
    std::vector<int64_t> values;
    const Json* list = check.Array(entry, path, "Values", true);
    if (!list) return values;
    if (list->empty()) check.Fail(path + ".Values", "expected at least 1 entries");
    for (size_t i = 0; i < list->size() && check.Ok(); ++i) {
        const std::string at = path + ".Values[" + std::to_string(i) + "]";
        check.IntegerValue((*list)[i], at, 1, kHighestTarget);
        if (!check.Ok()) break;
        const int64_t value = (*list)[i].get<int64_t>();
        if (!values.empty() && value <= values.back())
            check.Fail(at, "expected a target above the one before");
        values.push_back(value);
    }
    return values;
}

// The kind the back end counts for the definition's keys, noting the problem when it counts none.
std::optional<AchievementProgress> KindOf(Checker& check, const AchievementDefinition& definition,
                                          const std::string& path, const MatchContent& matches) {
    for (const Kind& kind : kKinds) {
        if (definition.type != kind.type || definition.subType != kind.subType) continue;
        const bool inStadium = kind.progress == AchievementProgress::WinsInStadium;
        if (inStadium && !matches.Stadium(definition.stadium)) {
            check.Fail(path + ".Stadium", "not a stadium of the title data's Stadiums");
            return std::nullopt;
        }
        if (!inStadium && !definition.stadium.empty()) {
            check.Fail(path + ".Stadium", "this kind of achievement counts in every stadium");
            return std::nullopt;
        }
        return kind.progress;
    }
    check.Fail(path + ".Type", "not a kind of achievement the back end counts");
    return std::nullopt;
}

// The stored achievement's keys, as its definition is found by them.
const AchievementDefinition* DefinitionOf(const AchievementContent& content, const Json& achievement) {
    return content.Find(achievement.value("Type", ""), achievement.value("SubType", ""),
                        achievement.value("Stadium", ""));
}

int64_t Number(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

bool Finalized(const Json& achievement) {
    const auto found = achievement.find("Finalized");
    return found != achievement.end() && found->is_boolean() && found->get<bool>();
}

int64_t CountedBy(const AchievementDefinition& definition, const MatchOutcome& outcome) {
    switch (definition.progress) {
        case AchievementProgress::MatchesWon:
            return outcome.won ? 1 : 0;
        case AchievementProgress::ThreePointers:
            return outcome.threePointers;
        case AchievementProgress::WinsInStadium:
            return outcome.won && outcome.stadium == definition.stadium ? 1 : 0;
    }
    return 0;
}

// The list of the record's achievements, made when the record has none.
Json& ListOf(Json& record, const char* key) {
    Json& list = record[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

Json RewardPack(const AchievementDefinition& definition, const std::string& achievementUid, size_t step,
                GameDraws& draws) {
    const CurrencyAmount& reward = definition.rewards[std::min(step, definition.rewards.size() - 1)];
    const char* stepName = kStepNames[std::min(step, kStepNames.size() - 1)];
    const auto stepIndex = static_cast<int64_t>(step) + 1;
    return {{"UID", draws.Guid()},
            {"DisplayName", std::string(stepName) + " Achievement Pack"},
            {"Type", kPackType},
            {"SubType", stepName},
            {"SuperID", achievementUid},
            {"Tier", stepIndex},
            {"Content",
             Json::array({{{"Type", "Currency"}, {"Currency", reward.currency}, {"Amount", reward.amount}}})},
            {"StepIndex", stepIndex}};
}

FunctionReply RedeemAchievement(FunctionCall& call, const AchievementContent& content, GameDraws& draws) {
    RequestFields fields(call.argument);
    const std::string uid = fields.Text("AchievementUID").value_or("");
    if (fields.Problem()) return InvalidParams(*fields.Problem());
    if (uid.empty()) return InvalidArgument("AchievementUID", "An achievement UID is required");
    const std::string& playerId = call.player.playerId;
    Json record = ReadOnlyRecord(call.store, playerId, kAchievementsKey);
    Json& achievements = ListOf(record, "Achievements");
    const auto found = std::find_if(achievements.begin(), achievements.end(), [&](const Json& achievement) {
        return achievement.is_object() && achievement.value("UID", "") == uid;
    });
    if (found == achievements.end())
        return InvalidArgument("AchievementUID", "The player has no achievement of this UID");
    Json& achievement = *found;
    const AchievementDefinition* definition = DefinitionOf(content, achievement);
    if (!definition) return InvalidArgument("AchievementUID", "The achievement is no longer offered");
    if (Finalized(achievement))
        return InvalidArgument("AchievementUID", "Every step of the achievement is redeemed");
    const int64_t target = Number(achievement, "RequestedValue");
    if (Number(achievement, "Value") < target)
        return InvalidArgument("AchievementUID", "The achievement has not reached its target");

    const size_t step = definition->StepOf(target);
    Json& packs = ListOf(record, "CardPacks");
    Json pack = RewardPack(*definition, uid, step, draws);
    // Held like every other pack, so that opening it grants its prize once and takes it off the list.
    HeldPacks held(call.store);
    if (!held.Hold(playerId, {pack.value("UID", ""), kAchievementsKey, "", pack, {}}))
        return StoreFailed(call);
    packs.push_back(std::move(pack));
    if (step + 1 < definition->values.size())
        achievement["RequestedValue"] = definition->values[step + 1];
    else
        achievement["Finalized"] = true;
    WriteReadOnlyRecord(call.store, playerId, kAchievementsKey, record);
    return FunctionReply::Data(
        {{"UpdateAchievements", {{"Achievements", Json::array({achievement})}, {"CardPacks", packs}}}});
}

}  // namespace

size_t AchievementDefinition::StepOf(int64_t requestedValue) const {
    for (size_t i = values.size(); i-- > 0;)
        if (values[i] <= requestedValue) return i;
    return 0;
}

std::optional<AchievementContent> AchievementContent::Load(const TitleData& titleData,
                                                           const MatchContent& matches,
                                                           const EconomyContent& economy,
                                                           std::string* error) {
    AchievementContent content;
    const Json* record = titleData.Find(kAchievementsKey);
    if (!record) return content;
    Checker check;
    if (!record->is_object()) check.Fail("", "expected an object");
    const Json* list = check.Ok() ? check.Array(*record, "", "Achievements", false) : nullptr;
    const auto defaults = check.Ok() ? ReadRewards(check, *record, "", economy) : std::nullopt;
    std::set<std::string> keys;
    for (size_t i = 0; list && i < list->size() && check.Ok(); ++i) {
        const Json& entry = (*list)[i];
        const std::string path = "Achievements[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            check.Fail(path, "expected an object");
            break;
        }
        AchievementDefinition definition;
        definition.type = check.ReadText(entry, path, "Type", true).value_or("");
        definition.subType = check.ReadText(entry, path, "SubType", false).value_or("");
        definition.stadium = check.ReadText(entry, path, "Stadium", false).value_or("");
        definition.values = ReadTargets(check, entry, path);
        auto own = ReadRewards(check, entry, path, economy);
        definition.rewards = own ? std::move(*own) : defaults.value_or(std::vector<CurrencyAmount>{});
        if (!check.Ok()) break;
        if (definition.rewards.empty()) check.Fail(path + ".Rewards", "no reward for its steps");
        const auto progress = check.Ok() ? KindOf(check, definition, path, matches) : std::nullopt;
        const std::string key = definition.type + "/" + definition.subType + "/" + definition.stadium;
        if (check.Ok() && !keys.insert(key).second)
            check.Fail(path, "its type, sub-type and stadium named twice");
        if (!check.Ok()) break;
        definition.progress = *progress;
        content.definitions_.push_back(std::move(definition));
    }
    if (!check.Ok()) {
        if (error) *error = "Achievements.json: " + check.Problem();
        return std::nullopt;
    }
    return content;
}

const AchievementDefinition* AchievementContent::Find(std::string_view type, std::string_view subType,
                                                      std::string_view stadium) const {
    for (const AchievementDefinition& definition : definitions_)
        if (definition.type == type && definition.subType == subType && definition.stadium == stadium)
            return &definition;
    return nullptr;
}

void GiveStartAchievements(StoreTransaction& store, const std::string& playerId,
                           const AchievementContent& content, GameDraws& draws) {
    Json achievements = Json::array();
    for (const AchievementDefinition& definition : content.Definitions())
        achievements.push_back({{"UID", draws.Guid()},
                                {"Type", definition.type},
                                {"SubType", definition.subType},
                                {"Stadium", definition.stadium},
                                {"PrevValue", 0},
                                {"RequestedValue", definition.values.front()},
                                {"Value", 0},
                                {"Finalized", false}});
    WriteReadOnlyRecord(store, playerId, kAchievementsKey,
                        {{"Achievements", std::move(achievements)}, {"CardPacks", Json::array()}});
}

Json AdvanceAchievements(StoreTransaction& store, const std::string& playerId,
                         const AchievementContent& content, const MatchOutcome& outcome) {
    Json changed = Json::array();
    Json record = ReadOnlyRecord(store, playerId, kAchievementsKey);
    for (Json& achievement : ListOf(record, "Achievements")) {
        if (!achievement.is_object() || Finalized(achievement)) continue;
        const AchievementDefinition* definition = DefinitionOf(content, achievement);
        const int64_t counted = definition ? CountedBy(*definition, outcome) : 0;
        if (counted <= 0) continue;
        achievement["Value"] = std::min<int64_t>(Number(achievement, "Value") + counted, INT32_MAX);
        changed.push_back(achievement);
    }
    if (!changed.empty()) WriteReadOnlyRecord(store, playerId, kAchievementsKey, record);
    return changed;
}

void RegisterAchievementFunctions(FunctionRegistry& functions, const AchievementContent& content,
                                  GameDraws& draws) {
    functions.Register(kRedeemAchievement,
                       ReplayedByExecuteId(kRedeemAchievement, [&content, &draws](FunctionCall& call) {
                           return RedeemAchievement(call, content, draws);
                       }));
}

}  // namespace courtrover::backend
