/*
 * Fills the popup from its own copy of one pack and sends the player's choices on through that
 * copy. Set is the centre: it stores the copy, hides the parts that depend on the pack's state and
 * shows again those the state calls for. While a pack unlocks, a repeating UpdateTime rewrites the
 * countdown and calls Set again once no time is left. Replies to requests arrive in callbacks,
 * which check that the popup still exists and then return to Set through Refresh or go on to
 * OpenPack.
 */
#include "shop/screens/PopupCardPack.h"

#include <string>
#include <string_view>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/TutorialManager.h"
#include "services/GameEngineAds.h"
#include "shop/CardPackHooks.h"
#include "shop/VictoryCardPack.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/ShopTexts.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using shoptext::Write;

constexpr const char* kUpdateTime = "UpdateTime";
constexpr const char* kSpeedUpPlacement = "PackSpeedUp";
constexpr const char* kStepOpenFirst = "OpenFirstVictoryPack";
constexpr const char* kStepStartUnlocking = "OpenFirstVictoryPackStartUnlocking";
constexpr const char* kStepOpenNow = "OpenFirstVictoryPackOpenNow";
// A speed-up's label: the video icon, then the time one video takes off.
constexpr std::string_view kVideoSprite = R"(<sprite="Currency" name="Video">)";

template <class Part>
void Show(Part* part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

// SetActive is called only on a real change, since CheckFTUE runs at the end of each Set and
// mostly finds the mask as it should be.
void ShowMask(FTUEMask* mask, bool shown) {
    if (mask && mask->Owner().ActiveSelf() != shown) mask->Owner().SetActive(shown);
}

// A free pack shows 0 whatever its unlock price says.
int32_t OpenNowPrice(const VictoryCardPack& pack) {
    return pack.IsFree ? 0 : pack.GetUnlockPrice();
}

}  // namespace

void PopupCardPack::Awake() {
    Menu::Awake();
    // The name ties the callback to InvokeRepeating and CancelInvoke, so the binding has to exist
    // before Set starts the repeat.
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
}

void PopupCardPack::OnMenuOpening() {
    // OpenPack raises this flag and does not lower it, so a popup opened again has to start with
    // it cleared.
    opensCardPack = false;
    Menu::OnMenuOpening();
}

void PopupCardPack::Set(const VictoryCardPack& pack) {
    // Stored before anything else, because UpdateTime, UpdateSpeedUpOffer and CheckFTUE read the
    // member and not the parameter. The parameter may be the member itself, as when UpdateTime
    // passes *cardPack.
    cardPack = pack;
    // Set also runs on a popup already counting down; without this the old repeat would go on for
    // a pack that no longer unlocks.
    CancelInvoke(kUpdateTime);
    // A pack the back end gave no display name is named by its kind ("GOLD").
    const std::string& name = pack.DisplayName.empty() ? pack.SubType : pack.DisplayName;
    Write(labelName.Get(), GameEngineLocalization::Translate(engine::ToUpperAscii(name)));
    if (imageCardPack) imageCardPack->SetSprite(shoptext::Sprite("CardPacks/" + pack.SubType));
    Write(labelTier.Get(), GameEngineLocalization::Translate("TIER {0}", pack.Tier));
    Write(labelCards.Get(),
          GameEngineLocalization::Translate("CARDS") + ": X" + std::to_string(pack.CountCards(false)));
    Write(labelPrizes.Get(), shoptext::PrizesUpTo(pack.MaxCurrencyCN, pack.MaxCurrencyGM));
    Write(labelHint.Get(), GameEngineLocalization::Translate(pack.Hint));
    Show(panelUnlockInfo.Get(), false);
    // The branches below only show buttons, so whatever an earlier state left visible must go
    // first.
    for (const engine::Button* button : {buttonOpenNow.Get(), buttonSpeedUp.Get(), buttonLockedSpeedUp.Get(),
                                         buttonStartUnlock.Get(), buttonLocked.Get()})
        Show(button, false);
    Show(labelOpenNowPrice.Get(), false);
    const bool unlocked = pack.IsUnlocked();
    Write(labelOpenNow.Get(), GameEngineLocalization::Translate(unlocked ? "OPEN" : "OPEN NOW"));
    if (pack.IsLocked()) {
        Show(panelUnlockInfo.Get(), true);
        const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
        // With no manager awake, no other pack counts as unlocking and the start is offered.
        if (packs && packs->IsAnyVictoryCardPackUnlocking(&pack)) {
            Show(buttonLocked.Get(), true);
            Show(buttonOpenNow.Get(), true);
            Show(labelOpenNowPrice.Get(), true);
        } else {
            Show(buttonStartUnlock.Get(), true);
        }
        // One call writes the time and price; a locked pack gets no repeat.
        UpdateTime();
    } else if (pack.IsUnlocking()) {
        Show(panelUnlockInfo.Get(), true);
        UpdateSpeedUpOffer();
        Show(buttonOpenNow.Get(), true);
        InvokeRepeating(kUpdateTime, kTimeUpdateSeconds, kTimeUpdateSeconds);
        // The first repeat comes half a second later, so the labels are filled here. The repeat is
        // started first because this call cancels it when no time is left.
        UpdateTime();
    } else if (unlocked) {
        Show(buttonOpenNow.Get(), true);
    }
    CheckFTUE();
}

void PopupCardPack::UpdateTime() {
    if (!cardPack) return;
    const int32_t seconds = cardPack->UnlockTimeRemaining(false);
    if (seconds <= 0) {
        CancelInvoke(kUpdateTime);
        // Set calls UpdateTime for a locked pack, so going on to Set here would recurse without
        // end.
        if (cardPack->IsLocked()) return;
        PlayerAccount::OnCardPacksChanged(cardPack->UID);
        Set(*cardPack);
        return;
    }
    Write(labelUnlockTime.Get(), GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
    Write(labelOpenNowPrice.Get(), shoptext::Currency("GM", OpenNowPrice(*cardPack)));
    // Set hides the price and its unlocking branch does not show it again, so for an unlocking
    // pack it appears through this line.
    Show(labelOpenNowPrice.Get(), true);
    if (cardPack->IsUnlocking()) UpdateSpeedUpOffer();
}

void PopupCardPack::UpdateSpeedUpOffer() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const bool videos = account && account->buildValues.videosSupported;
    if (!cardPack || !videos || cardPack->ReduceTime == 0 || cardPack->IsFree) return;
    const int32_t next = cardPack->NextReduceTimeRemaining();
    const int32_t remaining = cardPack->UnlockTimeRemaining(false);
    // With 0 seconds to wait the video is offered. With 300 to wait and 900 left on the pack, the
    // locked button counts down from 300. With 600 to wait and 400 left, that button is hidden.
    if (next <= 0) {
        Show(buttonSpeedUp.Get(), true);
        Show(buttonLockedSpeedUp.Get(), false);
        Write(labelSpeedUp.Get(),
              std::string(kVideoSprite) +
                  GameEngineMisc::SecondsToRemainingTimeStringShort(cardPack->ReduceTime, ""));
        return;
    }
    // The next video would only be allowed once the pack has unlocked anyway.
    if (next >= remaining) return Show(buttonLockedSpeedUp.Get(), false);
    Show(buttonLockedSpeedUp.Get(), true);
    Write(labelLockedSpeedUp.Get(), GameEngineLocalization::Translate("AVAILABLE IN") + " " +
                                        GameEngineMisc::SecondsToRemainingTimeStringShort(next, ""));
}

void PopupCardPack::CheckFTUE() {
    const TutorialManager* tutorial = TutorialManager::InstanceIfAwake();
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    // Without a tutorial manager each step counts as done, so neither hint shows.
    const auto done = [tutorial](const char* step) { return !tutorial || tutorial->DidCompleteStep(step); };
    const bool freePack = cardPack && cardPack->IsFree;
    const bool startHint = freePack && !done(kStepStartUnlocking) && cardPack->IsLocked() &&
                           !(packs && packs->IsAnyVictoryCardPackUnlocking(&*cardPack));
    // The two hints exclude each other: a locked pack can only get the start hint, an unlocking or
    // unlocked one only this.
    const bool openHint = !startHint && freePack && !done(kStepOpenNow) &&
                          (cardPack->IsUnlocking() || cardPack->IsUnlocked()) && cardPack->IsFundable();
    ShowMask(ftueMaskStartUnlocking.Get(), startHint);
    ShowMask(ftueMaskOpenNow.Get(), openHint);
}

void PopupCardPack::OnStartUnlockClicked() {
    GameEngineAudio::ClickIfAwake();
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    if (!cardPack || !cardPack->IsLocked() || (packs && packs->IsAnyVictoryCardPackUnlocking())) return;
    // Completed before the request, so the CheckFTUE that follows the reply no longer shows the
    // start hint, even if the start was refused.
    if (TutorialManager* tutorial = TutorialManager::InstanceIfAwake())
        tutorial->CompleteStep(kStepStartUnlocking);
    // The spinner goes up before the request, so that even an immediate reply finds it there to
    // hide.
    ShowSpinner(std::nullopt, 0);
    const engine::Ref<PopupCardPack> self(this);
    cardPack->StartUnlocking([self](bool started) {
        if (!self) return;
        self->HideSpinner();
        self->Refresh();
        if (!started) self->OnPurchaseFailed();
    });
}

void PopupCardPack::OnSpeedUpClicked() {
    GameEngineAudio::ClickIfAwake();
    GameEngineAds* ads = GameEngineAds::InstanceIfAwake();
    if (!cardPack || !ads) return;
    // The same id goes to the video and to SpeedUp, which ties the request to the video that was
    // watched.
    const std::string refId = GameEngineMisc::MiniGuid(false);
    const engine::Ref<PopupCardPack> self(this);
    ads->ShowRewardedVideo(this, kSpeedUpPlacement, refId, {}, [self, refId](RewardedVideoResult result) {
        // The popup may be gone by the time the video ends, and a video not finished earns
        // nothing.
        if (!self || !self->cardPack || result != RewardedVideoResult::Finished) return;
        // No video was watched, so the back end has none to speed the pack up by.
        if (GameEngineAds::PretendsVideos()) return;
        self->ShowSpinner(std::nullopt, 0);
        self->cardPack->SpeedUp(refId, [self](bool spedUp) {
            if (!self) return;
            self->HideSpinner();
            // Refreshed on failure too, so the popup shows the pack as it is now held before
            // OnPurchaseFailed decides whether to close.
            self->Refresh();
            if (!spedUp) return self->OnPurchaseFailed();
            if (self->cardPack) self->cardPack->ReportTimerChange(CardPackTimerModification::SpeedUp);
        });
    });
}

void PopupCardPack::Refresh() {
    if (!cardPack) return;
    PlayerAccount::OnCardPacksChanged(cardPack->UID);
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    const VictoryCardPack* held = packs ? packs->GetVictoryCardPackWithUID(cardPack->UID) : nullptr;
    // If the manager no longer holds the pack, the popup keeps showing its own copy.
    Set(held ? *held : *cardPack);
}

void PopupCardPack::OnOpenNowClicked() {
    GameEngineAudio::ClickIfAwake();
    if (!cardPack) return;
    if (cardPack->IsFree) {
        // Opening a free pack completes the start step as well, so a player who skipped it is not
        // led back to it.
        if (TutorialManager* tutorial = TutorialManager::InstanceIfAwake())
            tutorial->CompleteSteps({kStepOpenFirst, kStepStartUnlocking, kStepOpenNow});
        ShowMask(ftueMaskOpenNow.Get(), false);
    }
    if (cardPack->IsUnlocked()) return OpenPack();
    ShowPurchasingSpinner(std::nullopt);
    const engine::Ref<PopupCardPack> self(this);
    // Read before the request, since the timer may run out while the reply is on its way; a skip
    // is reported only if time was left at the tap.
    const bool timeLeft = cardPack->UnlockTimeRemaining(false) > 0;
    cardPack->Purchase(
        [self, timeLeft](bool opened) {
            if (!self) return;
            self->HideSpinner();
            if (!opened) return self->OnPurchaseFailed();
            if (timeLeft) self->ReportSkippedTimer();
            self->OpenPack();
        },
        [self](const InsufficientFunds& shortfall) {
            if (self) self->HideSpinner();
            if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(shortfall, {});
        });
}

// The timer skipped for the price, then the skip's own event.
void PopupCardPack::ReportSkippedTimer() const {
    if (!cardPack) return;
    cardPack->ReportTimerChange(CardPackTimerModification::Skip);
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
        analytics->SkippedPackTimer(*cardPack);
}

void PopupCardPack::OpenPack() {
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    // Without a held pack, the popup's own copy is opened.
    const VictoryCardPack* held = packs ? packs->GetVictoryCardPackWithUID(cardPack->UID) : nullptr;
    // The reply that opened it pushed the pack as the back end now holds it.
    const VictoryCardPack opened = held ? *held : *cardPack;
    // Set before PopMenu, so the flag is already up when the closing is noticed.
    opensCardPack = true;
    PopMenu();
    if (MenuManager* menus = MenuManager::Current()) menus->ShowPopupPackOpen(opened, {}, true, -1, true);
}

void PopupCardPack::OnPurchaseFailed() {
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    // A refusal leaves the popup open while the manager still holds the pack; once it does not,
    // there is nothing left to act on.
    if (!packs || !packs->GetVictoryCardPackWithUID(cardPack->UID)) PopMenu();
}

void PopupCardPack::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

}  // namespace courtrover
