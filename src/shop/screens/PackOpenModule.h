#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "shop/CardPack.h"

namespace courtrover {

class Card;
class PopupPackOpen;

// What kind of click reached a step: an automatic click or the back button, a tap on the screen, a tap on
// the bonus card, a tap on the piggy-bank points card.
enum class PackOpenSummaryClick : int32_t { None = 0, Redeem = 1, BonusCard = 2, PiggyBank = 3 };

// One step of opening a pack. It decides when it may be clicked, what a click does, when it may be left,
// whether it leaves by itself and whether a jump to the result passes over it. A step handles one click:
// later clicks only mark it clicked.
class PackOpenModule {
public:
    PackOpenModule(PopupPackOpen& popup, std::shared_ptr<CardPack> pack);
    virtual ~PackOpenModule() { *alive_ = false; }
    PackOpenModule(const PackOpenModule&) = delete;
    PackOpenModule& operator=(const PackOpenModule&) = delete;

    engine::Ref<PopupPackOpen> popupPackOpen;
    std::shared_ptr<CardPack> cardPack;
    float timeInModule = 0;
    float timeSinceClicked = 0;
    bool isClicked = false;
    // A click came before the step could take it; it is taken as soon as the step can.
    bool isPreClicked = false;
    bool isEntered = false;
    bool allowPreClick = true;
    PackOpenModule* previous = nullptr;
    PackOpenModule* next = nullptr;
    bool skipped = false;
    bool handledClick = false;
    PackOpenSummaryClick clickType = PackOpenSummaryClick::None;
    float timeSinceHandledClick = 0;

    virtual void OnEnter();
    // The frame's timers, then an early click once the step can take it.
    virtual void Update(float frameTime);
    virtual bool CanClick() const;
    virtual void OnClicked(PackOpenSummaryClick kind);
    virtual bool CanExit() const;
    virtual void OnExit();
    virtual bool AutoExit() const;
    virtual bool CanSkip() const;
    virtual void Skip();

    void Click(PackOpenSummaryClick kind);
    bool IsNextRedeem() const;
    bool IsPreviousResult() const;
    // The card steps from this one (or from the next) to the end.
    int32_t GetNextContentsCount(bool includeSelf) const;
    // Undoes a click so that the step waits for another.
    void CancelClick();

protected:
    PopupPackOpen* Popup() const { return popupPackOpen.Get(); }

private:
    void TakeClick();

protected:
    // Tells an answer that comes later (the back end's, a video's) whether this step still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The pack's box, or the box of its super pack: shown on entering, opened by a click.
class PackOpenModuleShowBox : public PackOpenModule {
public:
    PackOpenModuleShowBox(PopupPackOpen& popup, std::shared_ptr<CardPack> pack, bool superBox);

    bool showSuperBox = false;

    // A box can be opened this long after it shows, and is left this long after it opened.
    static constexpr float kClickDelay = 0.45f;
    static constexpr float kExitDelay = 0.05f;

    void OnEnter() override;
    bool CanClick() const override;
    void OnClicked(PackOpenSummaryClick kind) override;
    bool CanExit() const override;
    bool CanSkip() const override { return true; }
    void Skip() override;

    // The box look: the mission's or hoop's own, the super type for a super box, else the sub type, else
    // "Basic".
    std::string GetPackOpenType() const;
};

// One prize, shown as its card in an emitter of its own.
class PackOpenModuleContent : public PackOpenModule {
public:
    // packPrize: the prize in the pack's own list, which the screen marks when it exchanges a duplicate;
    // none for a prize the sequence made (unlocks, piggy-bank points).
    PackOpenModuleContent(PopupPackOpen& popup, std::shared_ptr<CardPack> pack, CardPackContent content,
                          CardPackContent* packPrize);

    CardPackContent content;
    CardPackContent* packPrize = nullptr;
    engine::Ref<Card> card;
    bool handledVisualIncrement = false;

    // A card counts its currency up at the earlier of 0.6 of its delay and this, over kCountTime.
    static constexpr float kCountUpLatest = 0.3f;
    static constexpr float kCountTime = 0.35f;
    static constexpr float kStripeSpeed = 500;

    void OnEnter() override;
    void Update(float frameTime) override;
    bool CanExit() const override;
    void OnExit() override;
    bool AutoExit() const override { return IsNextRedeem(); }
    bool CanSkip() const override { return true; }
    void Skip() override;

    // The title data's card delay of the build: the production one, or the staging one elsewhere.
    static float CardDelay();

private:
    void ShowCard(bool withEffects);
    void ShowPiggyPoints();
};

// The grid of every card of the pack, with the bonus card a video gives.
class PackOpenModuleResult : public PackOpenModule {
public:
    PackOpenModuleResult(PopupPackOpen& popup, std::shared_ptr<CardPack> pack);

    bool watchedVideo = false;
    bool _handlingVideo = false;

    void OnEnter() override;
    bool CanClick() const override;
    void OnClicked(PackOpenSummaryClick kind) override;
    bool CanExit() const override;
    bool AutoExit() const override;

private:
    void PlayBonusVideo();
};

// Tells the back end the pack was opened ("CardPackRedeem"), once.
class PackOpenModuleRedeem : public PackOpenModule {
public:
    PackOpenModuleRedeem(PopupPackOpen& popup, std::shared_ptr<CardPack> pack,
                         std::vector<CardPackContent> unavailable);

    bool redeemInProgress = false;
    bool redeemFinished = false;
    std::vector<CardPackContent> unavailableContents;

    void OnEnter() override;
    void OnClicked(PackOpenSummaryClick kind) override;
    bool CanExit() const override;
    bool AutoExit() const override;

private:
    void SendRedeem();
    void OnRedeemed(const engine::Json& reply, int32_t piggyPointsBefore);
    void OnRedeemFailed(const std::string& message);
};

}  // namespace courtrover
