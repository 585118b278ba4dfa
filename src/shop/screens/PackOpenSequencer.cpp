/*
 * Builds the steps for a pack and walks through them. SetCardPack creates and links the steps and
 * can enter the first; Update then runs the active step and moves on when it may be left, until
 * none remains and Finish calls the callback. The sequencer owns the steps in modules, while
 * activeModule and the links are plain pointers into that list and end with the next SetCardPack.
 * Clicks go to the active step, and ShowResultInstant jumps over the steps that can be skipped.
 */
#include "shop/screens/PackOpenSequencer.h"

#include <algorithm>

#include "competition/RankUpCardPack.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "services/GameEngineServices.h"
#include "shop/screens/PackOpenServices.h"
#include "shop/screens/PopupPackOpen.h"

namespace courtrover {

void PackOpenSequencer::SetCardPack(std::shared_ptr<CardPack> pack, bool activate,
                                    std::function<void()> onFinished, float autoClickTime, bool instantResult,
                                    bool skipSuperBox, bool allowMenuRequest) {
    modules.clear();
    unavailableContents.clear();
    activeModule = nullptr;
    isFinished = false;
    showedInstantResult = false;
    cardPack = std::move(pack);
    onSequenceFinished = std::move(onFinished);
    autoClickDelay = autoClickTime;
    allowMenuRequestInResult = allowMenuRequest;
    CreateSequence(instantResult, skipSuperBox);
    // The redeem step is in the list even for a pack with nothing to show, so cards are counted
    // instead of steps. With none the sequence ends here and no redeem is sent.
    if (CountContentModules() == 0) {
        Finish();
        return;
    }
    if (activate) ActivateNextModule();
    // Comes after the activation, because without an active step the jump changes none of them.
    if (instantResult) ShowResultInstant();
}

void PackOpenSequencer::CreateSequence(bool skipBox, bool skipSuperBox) {
    if (PopupPackOpen* popup = popupPackOpen.Get()) popup->DestroyActiveCardEmitter();
    AddBoxes(skipBox, skipSuperBox);
    for (CardPackContent& prize : cardPack->Content) {
        // Tested before the bonus flag, so an unavailable bonus card is reported too.
        if (!prize.IsAvailable(true)) {
            unavailableContents.push_back(prize);
            continue;
        }
        if (prize.IsBonus) continue;
        // The step keeps a pointer into the pack's own list, so Content must not grow or shrink
        // while the steps exist.
        modules.push_back(std::make_unique<PackOpenModuleContent>(*popupPackOpen, cardPack, prize, &prize));
    }
    AddUnlockedContent();
    AddPiggyBankPoints();
    // One prize plus piggy-bank points makes two cards and gets a result grid; a single card goes
    // straight to the redeem.
    if (CountContentModules() > 1)
        modules.push_back(std::make_unique<PackOpenModuleResult>(*popupPackOpen, cardPack));
    modules.push_back(std::make_unique<PackOpenModuleRedeem>(*popupPackOpen, cardPack, unavailableContents));
    // Linking waits until the list is complete, since a step's next depends on what was added
    // after it.
    LinkModules();
    if (GameEngineServices* services = GameEngineServices::InstanceIfAwake()) services->CheckRateConditions();
}

void PackOpenSequencer::AddBoxes(bool skipBox, bool skipSuperBox) {
    if (!cardPack->IsBoxed() || cardPack->SkipOpen || cardPack->IsSingleItem() || skipBox) return;
    // A pack with both types opens two boxes, the super one first.
    if (!cardPack->SuperType.empty() && !skipSuperBox)
        modules.push_back(std::make_unique<PackOpenModuleShowBox>(*popupPackOpen, cardPack, true));
    if (!cardPack->SubType.empty())
        modules.push_back(std::make_unique<PackOpenModuleShowBox>(*popupPackOpen, cardPack, false));
}

void PackOpenSequencer::AddUnlockedContent() {
    const auto* rankUp = dynamic_cast<const RankUpCardPack*>(cardPack.get());
    // The last rank shown outlives SetCardPack, so a second pack for the same rank does not repeat
    // its unlocks.
    if (cardPack->Type != "RankUpCardPack" || !rankUp || rankUp->PlayerRank == playerRankUnlockContentShown)
        return;
    for (CardPackContent& unlocked : PackOpenServices::Current().unlockedAtRank(rankUp->PlayerRank))
        AddContent(std::move(unlocked));
    playerRankUnlockContentShown = rankUp->PlayerRank;
}

void PackOpenSequencer::AddPiggyBankPoints() {
    const PackOpenServices& services = PackOpenServices::Current();
    if (!services.piggyBankEligible()) return;
    const int32_t points = services.piggyPackPoints(*cardPack, false, true);
    if (points > 0) AddContent(CardPackContent("PiggyBankPoints", std::to_string(points)));
}

void PackOpenSequencer::AddContent(CardPackContent content) {
    modules.push_back(
        std::make_unique<PackOpenModuleContent>(*popupPackOpen, cardPack, std::move(content), nullptr));
}

void PackOpenSequencer::LinkModules() {
    for (size_t index = 0; index < modules.size(); ++index) {
        modules[index]->previous = index > 0 ? modules[index - 1].get() : nullptr;
        modules[index]->next = index + 1 < modules.size() ? modules[index + 1].get() : nullptr;
    }
}

void PackOpenSequencer::OnClicked(PackOpenSummaryClick kind) {
    if (activeModule) activeModule->Click(kind);
}

// During the boxes and cards the back button does nothing.
void PackOpenSequencer::OnBackClicked() {
    if (dynamic_cast<PackOpenModuleResult*>(activeModule) ||
        dynamic_cast<PackOpenModuleRedeem*>(activeModule))
        activeModule->Click(PackOpenSummaryClick::None);
}

void PackOpenSequencer::ShowResultInstant() {
    if (showedInstantResult) return;
    showedInstantResult = true;
    if (PopupPackOpen* popup = popupPackOpen.Get()) popup->ShowSimulateResultButton(false);
    // A single-card pack has no result to jump to and carries on step by step.
    if (!activeModule || !HasResultModule()) return;
    // With the first of three cards active, the other two are made and marked, and the next step
    // found is the result. The step being left gets no OnExit, so its Skip does the clearing up.
    for (const auto& step : modules)
        step->Skip();
    ActivateNextModule();
}

int32_t PackOpenSequencer::CountContentModules() const {
    return static_cast<int32_t>(std::count_if(modules.begin(), modules.end(), [](const auto& step) {
        return dynamic_cast<const PackOpenModuleContent*>(step.get()) != nullptr;
    }));
}

bool PackOpenSequencer::HasResultModule() const {
    return std::any_of(modules.begin(), modules.end(), [](const auto& step) {
        return dynamic_cast<const PackOpenModuleResult*>(step.get()) != nullptr;
    });
}

bool PackOpenSequencer::HasRedeemedBonus() const {
    return std::any_of(modules.begin(), modules.end(), [](const auto& step) {
        const auto* result = dynamic_cast<const PackOpenModuleResult*>(step.get());
        return result && result->watchedVideo;
    });
}

PackOpenModuleContent* PackOpenSequencer::GetLastContentModule(const std::string& type) const {
    for (auto step = modules.rbegin(); step != modules.rend(); ++step) {
        auto* content = dynamic_cast<PackOpenModuleContent*>(step->get());
        if (content && content->content.Type == type) return content;
    }
    return nullptr;
}

void PackOpenSequencer::Update() {
    if (isFinished || !activeModule) return;
    AutoClick();
    activeModule->Update(engine::Time::DeltaTime());
    // Tested again because the update may have led to the sequence being ended.
    if (activeModule && activeModule->CanExit()) {
        activeModule->OnExit();
        ActivateNextModule();
    }
}

void PackOpenSequencer::AutoClick() {
    // -1 turns automatic clicks off. With a delay of 2 the click comes in a frame after the step's
    // time has passed 2 s, and repeats until the step has taken it.
    if (autoClickDelay == -1 || activeModule->isClicked || activeModule->timeInModule <= autoClickDelay)
        return;
    PackOpenSummaryClick kind = PackOpenSummaryClick::None;
    if (PackOpenServices::Current().automatedPlay())
        kind = engine::Random::Value() < 0.5f ? PackOpenSummaryClick::None : PackOpenSummaryClick::BonusCard;
    activeModule->Click(kind);
}

void PackOpenSequencer::ActivateNextModule() {
    PackOpenModule* found = nullptr;
    if (!activeModule) {
        found = modules.empty() ? nullptr : modules.front().get();
    } else {
        const auto active = std::find_if(modules.begin(), modules.end(),
                                         [this](const auto& step) { return step.get() == activeModule; });
        found = active != modules.end() ? activeModule->next : nullptr;
    }
    // Steps marked by a jump are passed over here, without being entered.
    while (found && found->skipped)
        found = found->next;
    // Set before OnEnter, so that a call back into the sequencer from there meets the new step.
    activeModule = found;
    if (!found) {
        Finish();
        return;
    }
    found->OnEnter();
}

void PackOpenSequencer::Finish() {
    isFinished = true;
    activeModule = nullptr;
    // The copy keeps the callback alive while it runs, even if it sets another pack and so
    // replaces onSequenceFinished. The state is settled beforehand, so nothing here overwrites
    // that new sequence.
    if (auto finished = onSequenceFinished) finished();
}

}  // namespace courtrover
