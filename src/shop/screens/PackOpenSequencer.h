#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/CardPack.h"
#include "shop/screens/PackOpenModule.h"

namespace courtrover {

class PopupPackOpen;

// Opens one pack as a chain of steps run one after another, every frame: the box (and the super pack's
// box), a card per prize, cards for what a rank-up unlocks, the piggy-bank points card, the result grid and
// the redeem request.
class PackOpenSequencer : public engine::Component {
public:
    engine::Ref<PopupPackOpen> popupPackOpen;
    bool isFinished = false;
    std::vector<std::unique_ptr<PackOpenModule>> modules;
    PackOpenModule* activeModule = nullptr;
    std::shared_ptr<CardPack> cardPack;
    // Seconds after which the active step is clicked by itself; -1 never.
    float autoClickDelay = -1;
    bool allowMenuRequestInResult = false;
    bool showedInstantResult = false;
    // The rank whose unlock cards were shown last; kept from pack to pack while the screen lives.
    int32_t playerRankUnlockContentShown = 0;
    std::vector<CardPackContent> unavailableContents;
    std::function<void()> onSequenceFinished;

    void SetCardPack(std::shared_ptr<CardPack> pack, bool activate, std::function<void()> onFinished,
                     float autoClickTime, bool instantResult, bool skipSuperBox, bool allowMenuRequest);
    void OnClicked(PackOpenSummaryClick kind);
    // The back button reaches only the result and the redeem.
    void OnBackClicked();
    // Jumps over the boxes and cards still to come to the result, once per pack.
    void ShowResultInstant();

    int32_t CountContentModules() const;
    bool HasResultModule() const;
    bool HasRedeemedBonus() const;
    PackOpenModuleContent* GetLastContentModule(const std::string& type) const;

    void Update() override;

private:
    void CreateSequence(bool skipBox, bool skipSuperBox);
    void AddBoxes(bool skipBox, bool skipSuperBox);
    void AddUnlockedContent();
    void AddPiggyBankPoints();
    void AddContent(CardPackContent content);
    void LinkModules();
    void ActivateNextModule();
    void Finish();
    void AutoClick();
};

}  // namespace courtrover
