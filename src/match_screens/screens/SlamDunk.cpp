/*
 * Keeps the state of a slam-dunk visit and answers the questions its steps ask. CreateSetup picks
 * the prize variant and the dunk sequence, from the stored set-up or newly drawn, and clears the
 * shot values. Landed dunks are then counted in resultLastDunks, which the prize questions hand to
 * SlamDunkRules with the kind of attempt and the variant. Starting a paid attempt goes through
 * SlamDunkManager, whose reply arrives later in slamDunkAttempt. NextStep and SetStep change the
 * step and clear the flags that belong to one step.
 */
#include "match_screens/screens/SlamDunk.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "collection/ClothDefinition.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/crypto/NewGuid.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineStorage.h"
#include "match/Ball.h"
#include "match_presentation/DisplayScreenProvider.h"

namespace courtrover {

namespace {

SlamDunkManager* Manager() {
    return SlamDunkManager::Instance();
}

// A negative balance counts as 0, so it cannot eat into the other kind in attemptsLeft: -1 free
// and 2 golden make 2 attempts.
int32_t Balance(const std::string& currency) {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? std::max(0, account->GetVirtualCurrencyBalance(currency)) : 0;
}

int32_t ProfileTier() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->userProfile.tier() : 1;
}

void Show(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) label->Owner().SetActive(shown);
}

bool Shown(const engine::Ref<engine::Text>& label) {
    return label && label->Owner().ActiveSelf();
}

}  // namespace

void SlamDunk::Awake() {
    datePrizeRequest = engine::Time::UtcNow();
}

void SlamDunk::Init() {
    popupShown = popupClosed = packShown = packOpening = false;
    gotPrize = {};
    subDunk = 1;
    randomPrizeIndex = -1;
    Show(getReadyText, false);
}

int32_t SlamDunk::attemptsSD() const {
    return Balance(Manager()->currencyFree);
}

int32_t SlamDunk::attemptsGD() const {
    return Balance(Manager()->currencyPaid);
}

bool SlamDunk::IsIAPavailable() const {
    return Manager()->GetGoldenSlamDunkConfiguration().has_value();
}

// With an account, the record and its dunk list are made on demand and the reference points into
// the profile, so writes change the profile at once. Without one, a shared scratch set-up is
// emptied on each call and nothing written to it lasts.
SlamDunk::SlamDunkSetup& SlamDunk::GetSetup() {
    static SlamDunkSetup detached;
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account) return detached = SlamDunkSetup{};
    auto& record = account->userProfile.userReadOnlyData.SlamDunk;
    if (!record) record.emplace();
    if (!record->Setup.dunkAnimations) record->Setup.dunkAnimations.emplace();
    return record->Setup;
}

bool SlamDunk::IsNewSessionDay() {
    GameEngineStorage* storage = GameEngineStorage::Instance();
    const int32_t today = engine::Time::Now().Day();
    // The default 0 matches no day of the month, so a first run counts as a new day. Without
    // storage the answer is false and the date causes no re-draw.
    if (!storage || storage->plist.getInt(kLastDayRandomPrizeIndexSet, 0) == today) return false;
    storage->plist.setInt(kLastDayRandomPrizeIndexSet, today);
    storage->Save(true);
    return true;
}

std::vector<int32_t> SlamDunk::DrawableDunks(const Stick& stick) {
    std::vector<int32_t> dunks;
    // Starts at 1 to leave out the first entry; a list with one entry or none gives an empty
    // result.
    for (size_t i = 1; i < stick.slamDunkAnims.size(); ++i)
        dunks.push_back(static_cast<int32_t>(stick.slamDunkAnims[i]));
    return dunks;
}

bool SlamDunk::CheckDunker(const Stick& stick) {
    if (!DrawableDunks(stick).empty()) return true;
    engine::Log::Error("SlamDunk: the dunker " + stick.Owner().Name() +
                       " has no slam dunk besides the first entry of slamDunkAnims");
    return false;
}

void SlamDunk::CreateSetup(const Stick& stick) {
    SlamDunkSetup& setup = GetSetup();
    const SlamDunkRules rules = Rules();
    const int32_t dunks = rules.GetSubDunksAmount();
    // Entry 0 of both lists is a None filler, so that subDunk, which counts from 1, indexes them
    // directly.
    dunkAnimations = {AnimationState::None};
    dunkDifficulty = {SlamDunkDifficulty::None};
    for (int32_t i = 1; i <= dunks; ++i)
        dunkDifficulty.push_back(rules.DifficultyOfSubDunk(i));

    const std::vector<int32_t> drawable = DrawableDunks(stick);
    std::vector<int32_t> sequence{static_cast<int32_t>(AnimationState::None)};
    // In this order: the new day is stored even when a top prize would re-draw anyway.
    const bool redraw = IsNewSessionDay() || GotFirstPrize() || setup.dunkAnimations->empty();
    int32_t tier = 0;
    if (redraw) {
        setup.tier = tier = ProfileTier();
        // Init leaves -1 here, so the first draw accepts any variant; later draws repeat until the
        // variant differs from the last one.
        const int32_t previous = randomPrizeIndex;
        do {
            randomPrizeIndex = engine::Random::Range(0, AmountRandomPrizes);
        } while (randomPrizeIndex == previous);
    } else {
        tier = setup.tier;
        // The stored index is clamped because it comes from the profile and may lie outside the
        // variants.
        randomPrizeIndex = std::clamp(setup.prizeIndex, 0, AmountRandomPrizes - 1);
        for (int32_t stored : *setup.dunkAnimations)
            if (std::find(drawable.begin(), drawable.end(), stored) != drawable.end())
                sequence.push_back(stored);
    }
    // The extra 1 is for the None filler. With 3 sub-dunks and stored dunks 4, 7 and 9, of which
    // this dunker lacks 7, the sequence holds None, 4, 9 and needs one more to reach 4 entries.
    SlamDunkRules::DrawDistinct(sequence, drawable, static_cast<size_t>(dunks) + 1);
    for (size_t i = 1; i < sequence.size(); ++i)
        dunkAnimations.push_back(static_cast<AnimationState>(sequence[i]));
    // Must come before ResetShotValues, which clears updateUserDataDone again, and after
    // dunkAnimations is filled, since that list is what gets stored.
    if (redraw) UpdateSlamDunkSetup(false);
    ResetShotValues();
    // Tier, variant and dunk names joined by slashes; tier 2 with variant 1 starts "2/1/".
    levelID = std::to_string(tier) + "/" + std::to_string(randomPrizeIndex);
    for (AnimationState dunk : dunkAnimations)
        levelID += "/" + std::string(Stick::AnimationStateName(dunk));
}

void SlamDunk::UpdateSlamDunkSetup(bool decreaseCurrency) {
    updateUserDataDone = true;
    SlamDunkSetup& setup = GetSetup();
    setup.tier = ProfileTier();
    setup.prizeIndex = randomPrizeIndex;
    setup.dunkAnimations.emplace();
    for (AnimationState dunk : dunkAnimations)
        if (dunk != AnimationState::None) setup.dunkAnimations->push_back(static_cast<int32_t>(dunk));
    if (!decreaseCurrency) return Manager()->UpdateSlamDunkSetup(setup);
    // Cleared before the request, so that a wait cannot take the previous attempt's record for
    // this one.
    slamDunkAttempt.reset();
    slamDunkAttemptReceived = false;
    engine::Ref<SlamDunk> self(this);
    Manager()->SlamDunkStarted(isGolden, setup, [self](const std::optional<SlamDunkAttempt>& attempt) {
        if (!self) return;
        self->slamDunkAttempt = attempt;
        // Set after the record, and also when the reply holds none, so a wait ends either way.
        self->slamDunkAttemptReceived = true;
    });
}

// Clears gotPrize, so CreateSetup has to ask GotFirstPrize before calling this. The new uid sets
// this attempt apart from the last.
void SlamDunk::ResetShotValues() {
    if (explosionParticle) explosionParticle->GetTransform().SetPosition({0, -1, 0});
    switchedToGold = false;
    updateUserDataDone = false;
    resultChecked = false;
    subDunk = 1;
    gotPrize = {};
    resultLastDunks = 0;
    uid = engine::NewGuid().ToString();
}

bool SlamDunk::GetResultSubDunk(const Ball& ball) {
    return ball.isGoal;
}

// Each call with a goal adds a landed dunk, so it must run once per sub-dunk; resultChecked
// records that it ran.
bool SlamDunk::CheckResultSubDunk(const Ball& ball) {
    resultChecked = true;
    const bool scored = GetResultSubDunk(ball);
    if (scored) ++resultLastDunks;
    return scored;
}

bool SlamDunk::DidWinPrize() const {
    return Rules().DidWinPrize(resultLastDunks, isGolden, randomPrizeIndex);
}

int32_t SlamDunk::GetWonPrize() const {
    return Rules().GetWonPrize(resultLastDunks, isGolden, randomPrizeIndex);
}

// Latches: once true, it stays true when the balances change, until the flags are cleared. A free
// attempt with 0 free and 2 golden left answers true.
bool SlamDunk::SwitchedToGold() {
    if (!switchedToGold) switchedToGold = !isGolden && attemptsSD() == 0 && attemptsGD() > 0;
    return switchedToGold;
}

bool SlamDunk::SwitchedToFree() {
    if (!switchedToFree) switchedToFree = isGolden && attemptsSD() > 0;
    return switchedToFree;
}

void SlamDunk::ClearStepFlags() {
    switchedToGold = switchedToFree = cameraMoved = popupShown = popupClosed = packShown = packOpening =
        false;
}

// Relies on the numbering of SlamDunkStep: Prizes (5) is followed by Countdown (6). gotPrize is
// kept, as it belongs to the whole attempt.
void SlamDunk::NextStep() {
    ClearStepFlags();
    currentStep = static_cast<SlamDunkStep>(static_cast<int32_t>(currentStep) + 1);
}

void SlamDunk::SetStep(SlamDunkStep step) {
    ClearStepFlags();
    currentStep = step;
}

void SlamDunk::UpdateSubDunkText(bool resetDunkName) {
    if (displayScreenProvider) displayScreenProvider->UpdateDunks(resultLastDunks);
    if (infoText) {
        infoText->SetText(GameEngineLocalization::Translate("SUCCESSFUL DUNKS: {0}", resultLastDunks));
        // The text is refreshed but left hidden; showing it is up to the caller.
        Show(infoText, false);
    }
    if (resetDunkName) Show(dunkNameText, false);
}

// Can be called repeatedly: a name already shown is left alone until UpdateSubDunkText hides it. A
// dunk without a definition shows an empty name, which also stops further lookups.
void SlamDunk::UpdateGetReadyAndDunkName(const Stick& stick) {
    if (!Shown(getReadyText)) Show(getReadyText, subDunk == 1);
    if (Shown(dunkNameText) || !dunkNameText || subDunk < 0 ||
        static_cast<size_t>(subDunk) >= dunkAnimations.size())
        return;
    const auto definition = stick.GetDunkDefinition(dunkAnimations[static_cast<size_t>(subDunk)]);
    dunkNameText->SetText(definition ? definition->itemName : std::string());
    Show(dunkNameText, true);
}

const SlamDunkCameraSteps* SlamDunk::GetCameraStep() const {
    if (cameraSteps.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(cameraSteps.size());
    // Wraps around the paths and stays in range even below 1: with 5 paths, subDunk 6 gives index
    // 0 and subDunk 0 gives index 4.
    return &cameraSteps[static_cast<size_t>(((subDunk - 1) % count + count) % count)];
}

}  // namespace courtrover
