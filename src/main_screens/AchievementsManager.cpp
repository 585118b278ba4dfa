/*
 * Keeps the player's achievements and granted packs in userConfiguration and answers look-ups,
 * counts, texts and rewards from it. UpdateAchievements merges a received state in one of two
 * ways, sorts the list and then replaces the packs if any list came along. A UID ties an
 * achievement to its held entry across merges, while type, sub-type and stadium tie it to its
 * definition in the account's title data, which is searched anew when the caller passes none.
 * Merges and sorts move the entries, so a pointer from a look-up holds only until the next update
 * or reset.
 */
#include "main_screens/AchievementsManager.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "collection/PiggyBankManager.h"
#include "engine/core/RunService.h"
#include "engine/data/Json.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {

// Where an achievement that has no definition stands among the definitions.
constexpr int32_t kPositionWithoutDefinition = 1;

// The result points into the account's own title data, so it is not owned here and is fetched
// again for each use.
const PlayerAccountTitleData* TitleData() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account && account->titleData ? &*account->titleData : nullptr;
}

// Missing title data or settings count as reminders switched off.
bool RemindersShown() {
    const PlayerAccountTitleData* titleData = TitleData();
    return titleData && titleData->GameSettings_ && titleData->GameSettings_->ReminderShowAchievements;
}

// List is deduced as const or not, so the merges get an iterator they can write or erase through
// and the const look-up a read-only one.
template <class List>
auto FindUID(List& list, const std::string& uid) {
    return std::find_if(list.begin(), list.end(), [&](const Achievement& held) { return held.UID == uid; });
}

// Lets a caller pass a definition it already holds and save the search; the result can still be
// null when the look-up finds none.
const AchievementsManager::Definition* DefinitionOrLookUp(const Achievement& achievement,
                                                          const AchievementsManager::Definition* definition) {
    return definition ? definition : AchievementsManager::GetTitleAchievement(achievement);
}

}  // namespace

AchievementsManager::ReminderHandOver& AchievementsManager::ProgressReminder() {
    return engine::RunService<ReminderHandOver>();
}

void AchievementsManager::Awake() {
    PlayerAccount::onResetPlayerAccount.Subscribe(*this, [this] { Reset(); });
    PlayerAccount::onCardsRedeemed.Subscribe(*this, [this](const std::string& uid) { OnCardsRedeemed(uid); });
    Reset();
}

void AchievementsManager::Reset() {
    userConfiguration = AchievementsConfiguration{};
    // The packs become an empty list, not an absent one; GetCardPacks reads both as no packs.
    userConfiguration.CardPacks.emplace();
}

// ---- merging ----

void AchievementsManager::UpdateAchievements(const AchievementsConfiguration& configuration, bool reset) {
    if (reset)
        MergeReset(configuration.Achievements);
    else
        MergeChanged(configuration.Achievements);
    // Needed after either merge: MergeReset takes the order received and MergeChanged appends at
    // the end.
    SortAchievements(&userConfiguration.Achievements);
    // An absent list leaves the held packs alone, while an empty one clears them.
    if (configuration.CardPacks) userConfiguration.CardPacks = configuration.CardPacks;
}

// The received list becomes the new state, so a held achievement that is missing from it is
// dropped.
void AchievementsManager::MergeReset(const std::vector<Achievement>& received) {
    std::vector<Achievement> next = received;
    // Runs before the known flags are carried over; in the other order it would wipe them from
    // redeemable achievements.
    for (Achievement& achievement : next)
        if (achievement.CanRedeem()) achievement.HasSeen = false;
    // Achievements the player already knew keep their seen flags; new ones start unseen.
    for (const Achievement& known : userConfiguration.Achievements) {
        // A held piggy bank achievement passes on no flag while the piggy bank is not offered.
        if (!IsUserEligibleForAchievement(known)) continue;
        if (const auto same = FindUID(next, known.UID); same != next.end()) same->HasSeen = known.HasSeen;
    }
    userConfiguration.Achievements = std::move(next);
}

void AchievementsManager::MergeChanged(const std::vector<Achievement>& received) {
    const bool remind = RemindersShown();
    std::vector<Achievement>& held = userConfiguration.Achievements;
    for (const Achievement& pushed : received) {
        // A skipped achievement leaves a held entry of the same UID as it was.
        if (!IsUserEligibleForAchievement(pushed)) continue;
        Achievement incoming = pushed;
        if (const auto current = FindUID(held, incoming.UID); current != held.end()) {
            // Only the change to redeemable counts. Held at 4 of 5 and received at 5 of 5, the
            // achievement is queued with PrevValue 4 and Value 5; had it been redeemable already,
            // or not held at all, nothing would be queued.
            if (remind && !current->CanRedeem() && incoming.CanRedeem()) {
                incoming.PrevValue = current->Value;
                if (const auto& add = ProgressReminder().add) add(incoming);
            }
            // The replacement goes to the end of the list, so after the stable sort it follows the
            // entries whose sort key equals its own. The held entry's values have to be read
            // before this erase.
            held.erase(current);
        }
        held.push_back(std::move(incoming));
    }
}

// ---- look-ups ----

bool AchievementsManager::IsUserEligibleForAchievement(const Achievement& achievement) {
    // The piggy bank is asked only for its own type; all other types pass.
    return achievement.Type != kPiggyBankType || PiggyBankManager::IsEligible();
}

const AchievementsManager::Definition* AchievementsManager::GetTitleAchievement(
    const Achievement& achievement) {
    const PlayerAccountTitleData* titleData = TitleData();
    if (!titleData || !titleData->Achievements) return nullptr;
    // A matching definition that is not eligible is passed over, so a later one with the same
    // three fields can still be found. The pointer returned leads into this vector, which
    // SortKeyOf relies on.
    for (const Definition& definition : titleData->Achievements->Achievements)
        if (definition.Type == achievement.Type && definition.SubType == achievement.SubType &&
            definition.Stadium == achievement.Stadium && definition.IsEligible())
            return &definition;
    return nullptr;
}

const Achievement* AchievementsManager::GetAchievementWithUID(const std::string& uid) const {
    return GetAchievementWithUID(uid, userConfiguration.Achievements);
}

// The pointer leads into the list passed in, so that list has to outlive it and stay unchanged
// while it is used.
const Achievement* AchievementsManager::GetAchievementWithUID(const std::string& uid,
                                                              const std::vector<Achievement>& list) {
    const auto found = FindUID(list, uid);
    return found != list.end() ? &*found : nullptr;
}

const Achievement* AchievementsManager::GetAchievementByType(const std::string& type,
                                                             const std::string& subType,
                                                             const std::string& stadium) const {
    for (const Achievement& achievement : userConfiguration.Achievements)
        if (achievement.Type == type && achievement.SubType == subType && achievement.Stadium == stadium)
            return &achievement;
    return nullptr;
}

// Goes by type, sub-type and stadium, not by UID, so it finds the held entry even when its UID
// differs from that of the caller's copy.
const Achievement* AchievementsManager::GetRefreshedAchievement(const Achievement* achievement) const {
    if (!achievement) return nullptr;
    return GetAchievementByType(achievement->Type, achievement->SubType, achievement->Stadium);
}

// ---- order ----

AchievementsManager::SortKey AchievementsManager::SortKeyOf(const Achievement& achievement) {
    SortKey key;
    // Tested first, because a finalized achievement can also have reached its target and would
    // otherwise land among the redeemable ones in group 0.
    if (achievement.Finalized)
        key.group = 2;
    else
        key.group = achievement.Value >= achievement.RequestedValue ? 0 : 1;
    // Puts an achievement without a definition level with the definition at index 1: within its
    // group it comes after index 0 and before index 2.
    key.position = kPositionWithoutDefinition;
    // The definition lies in the title data's vector, so its distance from the start is its index.
    // Having found one also means that the title data and its achievements are there to be
    // dereferenced.
    if (const Definition* definition = GetTitleAchievement(achievement))
        key.position = static_cast<int32_t>(definition - TitleData()->Achievements->Achievements.data());
    return key;
}

bool AchievementsManager::ComesBefore(const Achievement& x, const Achievement& y) {
    // The group is compared before the position, so group 0 at position 7 comes before group 1 at
    // position 0.
    return SortKeyOf(x) < SortKeyOf(y);
}

void AchievementsManager::SortAchievements(std::vector<Achievement>* list) {
    if (!list) return;
    // Each achievement's definition is looked up once, not at every comparison.
    std::vector<std::pair<SortKey, size_t>> keys;
    keys.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i)
        keys.emplace_back(SortKeyOf((*list)[i]), i);
    // Sorts keys with their indices instead of the achievements themselves; being stable, it
    // leaves equal keys in their former order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Achievement> sorted;
    sorted.reserve(list->size());
    // Each index occurs once among the keys, so no achievement is moved from twice.
    for (const auto& entry : keys)
        sorted.push_back(std::move((*list)[entry.second]));
    *list = std::move(sorted);
}

// ---- steps, texts and rewards ----

int32_t AchievementsManager::GetAchievementStepIndex(const Achievement& achievement,
                                                     const Definition* definition) {
    definition = DefinitionOrLookUp(achievement, definition);
    if (!definition) return 0;
    const std::vector<int32_t>& values = definition->Values;
    // Walks down from the last target; the test comes before the decrement, so the unsigned index
    // stops after 0. With targets 5, 10 and 25 and a RequestedValue of 10, 25 is too high and 10
    // fits, which gives step 1.
    for (size_t i = values.size(); i-- > 0;)
        if (values[i] <= achievement.RequestedValue) return static_cast<int32_t>(i);
    return 0;
}

std::string AchievementsManager::GetAchievementStepString(const Achievement& achievement,
                                                          const Definition* definition) {
    const auto step = static_cast<size_t>(GetAchievementStepIndex(achievement, definition));
    // Step 6 is cut to index 3 and reads "Epic"; the step index is never negative, so the cast
    // above keeps its value.
    return kStepNames[std::min(step, kStepNames.size() - 1)];
}

std::string AchievementsManager::GetAchievementDescription(const Achievement& achievement,
                                                           const Definition* definition, bool highestStep) {
    definition = DefinitionOrLookUp(achievement, definition);
    if (!definition) return {};
    // The text for one is used only when the target is 1 and the definition has such a text;
    // otherwise the general one serves.
    const bool one = achievement.RequestedValue == 1 && !definition->DescriptionOne.empty();
    const std::string& text = one ? definition->DescriptionOne : definition->Description;
    if (text.empty()) return {};
    // With targets 5, 10 and 25 and a RequestedValue of 10, the text gets 10, or 25 for
    // highestStep.
    const int32_t argument =
        highestStep && !definition->Values.empty() ? definition->Values.back() : achievement.RequestedValue;
    return GameEngineLocalization::Translate(text, argument);
}

std::optional<AchievementsManager::Reward> AchievementsManager::GetAchievementReward(
    const Achievement& achievement, const Definition* definition, int32_t stepIndex) {
    definition = DefinitionOrLookUp(achievement, definition);
    if (!definition) return std::nullopt;
    // Has to come before the clamp below, which would turn -1 into the first step.
    if (stepIndex == -1) stepIndex = GetAchievementStepIndex(achievement, definition);
    const std::vector<Reward>* rewards = nullptr;
    // A definition's own reward list goes before the shared one even when it is empty; the result
    // is then no reward, not a shared one.
    if (definition->Rewards) {
        rewards = &*definition->Rewards;
    } else if (const PlayerAccountTitleData* titleData = TitleData(); titleData && titleData->Achievements) {
        rewards = &titleData->Achievements->Rewards;
    }
    if (!rewards || rewards->empty()) return std::nullopt;
    const auto last = static_cast<int32_t>(rewards->size()) - 1;
    // With three rewards, step 5 gives the one at index 2.
    return (*rewards)[static_cast<size_t>(std::clamp(stepIndex, 0, last))];
}

// ---- counts ----

int32_t AchievementsManager::CountRedeemableAchievements() const {
    // Eligibility is checked again here because MergeReset keeps ineligible achievements in the
    // list.
    return static_cast<int32_t>(std::count_if(userConfiguration.Achievements.begin(),
                                              userConfiguration.Achievements.end(), [](const Achievement& a) {
                                                  return IsUserEligibleForAchievement(a) &&
                                                         GetTitleAchievement(a) && a.CanRedeem();
                                              }));
}

int32_t AchievementsManager::CountRedeemableAndUnseenAchievements() const {
    return static_cast<int32_t>(std::count_if(userConfiguration.Achievements.begin(),
                                              userConfiguration.Achievements.end(), [](const Achievement& a) {
                                                  return !a.HasSeen && IsUserEligibleForAchievement(a) &&
                                                         GetTitleAchievement(a) && a.CanRedeem();
                                              }));
}

// Achievements still in progress are not marked, so they can count as unseen once they become
// redeemable.
void AchievementsManager::MarkAllAchievementsAsSeen() {
    for (Achievement& achievement : userConfiguration.Achievements)
        if (achievement.CanRedeem()) achievement.HasSeen = true;
}

// ---- packs ----

bool AchievementsManager::HasCardPacks() const {
    return !GetCardPacks().empty();
}

const std::vector<AchievementCardPack>& AchievementsManager::GetCardPacks() const {
    // Lives for the whole program, so that a reference can be returned even when no list is held.
    static const std::vector<AchievementCardPack> none;
    return userConfiguration.CardPacks ? *userConfiguration.CardPacks : none;
}

// The pointer leads into the held list and ends with the next change to the packs.
const AchievementCardPack* AchievementsManager::GetFirstCardPack() const {
    const auto& packs = GetCardPacks();
    return packs.empty() ? nullptr : &packs.front();
}

std::optional<std::vector<CardPack>> AchievementsManager::GetPackOpenCardPacks() const {
    const auto& packs = GetCardPacks();
    if (packs.empty()) return std::nullopt;
    // Copies only the CardPack part of each pack; StepIndex is left behind.
    return std::vector<CardPack>(packs.begin(), packs.end());
}

bool AchievementsManager::IsAnyAchievementPackFinalized() const {
    const auto& packs = GetCardPacks();
    return std::any_of(packs.begin(), packs.end(), [](const AchievementCardPack& pack) {
        return pack.StepIndex == kFinalizedPackStepIndex;
    });
}

void AchievementsManager::OnCardsRedeemed(const std::string& uid) {
    // Without the check for an empty uid, held packs that carry no UID would all match and be
    // removed together.
    if (uid.empty() || !userConfiguration.CardPacks) return;
    std::erase_if(*userConfiguration.CardPacks,
                  [&](const AchievementCardPack& pack) { return pack.UID == uid; });
}

// ---- redeeming ----

void AchievementsManager::RedeemAchievement(const Achievement& achievement,
                                            std::function<void(bool)> onDone) {
    // Shared, so that the success and the error callback both keep onDone alive after this method
    // returns.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    const auto tell = [done](bool success) {
        // An empty onDone is allowed and simply hears nothing.
        if (*done) (*done)(success);
    };
    PlayerAccount* account = PlayerAccount::Instance();
    // Here onDone runs before this method returns, so a caller has to be ready for an immediate
    // answer.
    if (!account) return tell(false);
    account->ExecuteTyped(
        ServerFunctions::RedeemAchievement, RedeemAchievementRequest{achievement.UID},
        [tell](const engine::Json&) { tell(true); },
        [tell](const GameEnginePlayerAccountErrorExecute&) { tell(false); });
}

}  // namespace courtrover
