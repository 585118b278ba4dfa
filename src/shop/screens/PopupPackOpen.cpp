/*
 * Drives the pack opening screen as the go-between of the sequencer, which runs the steps of one
 * pack, and the visual parts those steps draw with. OnMenuOpen starts at the first pack through
 * DoNextCardPack; the sequencer's finish callback starts the next pack or, after the last,
 * ClosePanel. Meanwhile the steps call back into the popup to make boxes, emitters and cards,
 * while Update runs the timed effects on the active emitter. The steps share cardPack,
 * activeCardEmitter and the prize values remembered in Reset, so a pack must be current before
 * Reset runs. Set has to be called before the menu opens.
 */
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PanelPiggyPoints.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/Material.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "goals/screens/PanelCountCards.h"
#include "match/Player.h"
#include "shop/CardPackPackOpenExtension.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/Card.h"
#include "shop/screens/CardManager.h"
#include "shop/screens/CurrencyCard.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenServices.h"
#include "shop/screens/PopupShop.h"
#include "ui/CoinSpawner.h"
#include "ui/ISkipMenu.h"
#include "ui/ImpactEffect.h"
#include "ui/StripeAnimation.h"
#include "ui/TipTapPanel.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

// Joins one text field of the packs with commas, skipping null packs and empty values. Types
// "Gold", "" and "Basic" give "Gold,Basic", so positions in the result need not match positions in
// the list.
std::string Joined(const CardPackList& packs, std::string CardPack::*field) {
    std::string joined;
    for (const auto& pack : packs) {
        if (!pack || ((*pack).*field).empty()) continue;
        if (!joined.empty()) joined += ",";
        joined += (*pack).*field;
    }
    return joined;
}

// Gives the number of cards held for a player; a missing manager, an unknown id and a null entry
// count as 0.
int32_t PlayerCards(const std::string& itemID) {
    const PlayerManager* players = PlayerManager::InstanceIfAwake();
    if (!players) return 0;
    const auto found = players->players.find(itemID);
    return found != players->players.end() && found->second ? found->second->cards() : 0;
}

// The item ids of the prizes that have one.
std::string JoinedItemIDs(const CardPack& pack) {
    std::string joined;
    for (const CardPackContent& prize : pack.Content) {
        if (prize.ItemID.empty()) continue;
        if (!joined.empty()) joined += ",";
        joined += prize.ItemID;
    }
    return joined;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return engine::ToUpperAscii(a) == engine::ToUpperAscii(b);
}

}  // namespace

void PopupPackOpen::Set(CardPackList packs, float clickTime, bool instant, std::function<void(bool)> finished,
                        bool allowMenuRequest) {
    // Dropping the pack of an earlier run keeps its SuperID from counting as the previous one,
    // which could make DoNextCardPack skip the first super box.
    cardPack.reset();
    cardPacks = std::move(packs);
    autoClickTime = clickTime;
    instantResult = instant;
    onFinished = std::move(finished);
    allowMenuRequestInResult = allowMenuRequest;
    firstPiggyPointsReceived = true;
}

void PopupPackOpen::Awake() {
    Menu::Awake();
    if (!packOpenSequencer) packOpenSequencer = &Owner().GetOrAddComponent<PackOpenSequencer>();
    // The sequencer's steps reach the popup through this pointer, so it is set before a pack is
    // handed over.
    packOpenSequencer->popupPackOpen = this;
    // Invoke and CancelInvoke find the method by this name; the text must match the one in
    // ClosePanelIn and ClosePanel.
    BindInvoke("ClosePanel", [this] { ClosePanel(); });
}

// ---- opening and closing ----

void PopupPackOpen::OnMenuOpening() {
    Menu::OnMenuOpening();
    // The music stays at half volume until OnMenuClosed sets it back to 1.
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->SetBackgroundMusicVolume(0.5f, 0.1f);
}

void PopupPackOpen::OnMenuOpen() {
    Menu::OnMenuOpen();
    // The popup can be opened again after a close, and with the flag still set ClosePanel would
    // return at once.
    closing_ = false;
    if (EventsWanted()) {
        if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
            account->WritePlayerEvent("player_packs_open", OpenEventBody());
    }
    // DoNextCardPack increments before it reads, so -1 makes the first pack index 0.
    cardPackIndex = -1;
    // The panels start from the account's balances; later gains are added on top by
    // CountUpCurrencyValue and are not read from the account again.
    ShowBalances();
    for (CoinSpawner* spawner : {coinSpawner.Get(), gemSpawner.Get(), pigSpawner.Get()})
        if (spawner) spawner->Reset(true);
    DoNextCardPack();
}

void PopupPackOpen::OnMenuOpened() {
    Menu::OnMenuOpened();
    // With an empty list DoNextCardPack has already returned false in OnMenuOpen, where the result
    // is ignored. No sequence will ever finish in that case, so the popup closes itself here, once
    // it is open.
    if (cardPacks.empty()) ClosePanel();
}

void PopupPackOpen::OnMenuClosed() {
    Menu::OnMenuClosed();
    if (resultPanel) resultPanel->Clear(true);
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->SetBackgroundMusicVolume(1, 0.1f);
}

void PopupPackOpen::ShowBalances() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    if (panelCurrencyCN) panelCurrencyCN->SetValue(account->GetVirtualCurrencyBalance("CN"));
    if (panelCurrencyGM) panelCurrencyGM->SetValue(account->GetVirtualCurrencyBalance("GM"));
}

// Moves on to the next pack and hands it to the sequencer. Returns false when the list is used up;
// cardPack then still holds the last pack, which lets the closing event report its type and
// prizes.
bool PopupPackOpen::DoNextCardPack() {
    // Read before cardPack is replaced, as it is compared with the new pack's id below.
    const std::string previousSuperID = cardPack ? cardPack->SuperID : std::string();
    ++cardPackIndex;
    if (cardPackIndex >= static_cast<int32_t>(cardPacks.size())) return false;
    cardPack = cardPacks[static_cast<size_t>(cardPackIndex)];
    CardPackPackOpenExtension::ClearRepeatedItems(*cardPack);
    SetActive(buttonBack, false);
    const PackOpenServices& services = PackOpenServices::Current();
    const bool showPiggy =
        services.piggyPackPoints(*cardPack, false, true) > 0 && services.piggyBankEligible();
    SetActive(panelPiggyPoints, showPiggy);
    if (showPiggy && panelPiggyPoints) panelPiggyPoints->SetValue(services.piggyPoints(), true);
    // Must follow the assignment of cardPack, whose prizes it records, and come before
    // SetCardPack, whose steps may already create boxes and emitters that it would destroy.
    Reset();
    // Neighbouring packs of the same super pack show its box once. For the ids "A", "A", "B" the
    // second pack skips the box and the third does not; packs with an empty id never skip.
    const bool skipSuperBox = !cardPack->SuperID.empty() && cardPack->SuperID == previousSuperID;
    packOpenSequencer->SetCardPack(
        cardPack, true, [this] { OnSequenceFinished(); }, autoClickTime, instantResult, skipSuperBox,
        allowMenuRequestInResult);
    // A pack without a card finished at once, and the next pack has started in its place.
    if (packOpenSequencer->cardPack != cardPack || packOpenSequencer->isFinished) return true;
    if (panelCountCards) {
        panelCountCards->Reset();
        // The count comes from the sequencer's steps, so it can be asked for only after
        // SetCardPack.
        panelCountCards->SetStartCardCount(packOpenSequencer->CountContentModules());
    }
    ShowSimulateResultButton(packOpenSequencer->HasResultModule() && services.debugJumpToResult());
    return true;
}

// Brings the screen back to its state before a box is shown, clearing what the previous pack left
// behind. It also undoes ShowResultPanel, which disables the animator and hides the hint and
// description.
void PopupPackOpen::Reset() {
    ShowCountCards(false);
    RemoveBox();
    analyticsPrizeExchanges.clear();
    if (animatorContent) {
        // The result panel leaves the animator disabled, so it is enabled before it gets its
        // trigger.
        animatorContent->SetEnabled(true);
        animatorContent->SetTrigger("HidePack");
    }
    for (PackOpenColorScheme& scheme : colorSchemes) {
        scheme.Initialize();
        scheme.Reset();
    }
    SetColorScheme(0, false);
    if (stripeAnimation) stripeAnimation->Reset();
    if (resultPanel) resultPanel->Clear(true);
    if (cardEmitters) {
        // DestroyImmediate takes the child out of the list at once; counting down keeps the
        // remaining indices valid.
        for (int index = cardEmitters->ChildCount() - 1; index >= 0; --index)
            engine::DestroyImmediate(cardEmitters->GetChild(index)->Owner());
    }
    activeCardEmitter = nullptr;
    // Taken before the sequence starts, so that duplicates are judged by what the player had
    // before this pack.
    RememberInitialValues();
    if (labelDescription) labelDescription->SetText("");
    if (tipTapPanel) tipTapPanel->Show(true);
    SetActive(packOpenDescription, true);
    hueUp = false;
}

// Records what the player held before the pack, keyed by the address of the prize. The addresses
// point into cardPack->Content, so that container must not be reallocated while the pack is open.
// Prizes that are neither players nor currency get 0, as does currency without an account.
void PopupPackOpen::RememberInitialValues() {
    prizesInitialValues.clear();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    for (const CardPackContent& prize : cardPack->Content) {
        int32_t value = 0;
        if (prize.Type == "Player") {
            value = PlayerCards(prize.ItemID);
        } else if (prize.Type == "Currency" && account) {
            value = account->GetVirtualCurrencyBalance(prize.Currency);
        }
        prizesInitialValues.emplace_back(&prize, value);
    }
}

int32_t PopupPackOpen::InitialValueOf(const CardPackContent& prize) const {
    // Compares addresses, not contents, because a pack may hold two equal prizes. The result -1
    // means the prize was not recorded, which differs from a recorded 0.
    for (const auto& [remembered, value] : prizesInitialValues)
        if (remembered == &prize) return value;
    return -1;
}

void PopupPackOpen::RemoveBox() {
    if (packOpenCardPackHolder) {
        for (int index = packOpenCardPackHolder->ChildCount() - 1; index >= 0; --index)
            engine::DestroyImmediate(packOpenCardPackHolder->GetChild(index)->Owner());
    }
    packOpenCardPack = nullptr;
}

// Makes the box for a look, so "Gold" is sought as "PackOpenCardPacks/Gold" and replaced by the
// basic one when that is not found. The result is also null without a holder or when the template
// has no PackOpenCardPack component.
PackOpenCardPack* PopupPackOpen::ShowBox(const std::string& look) {
    const PackOpenServices& services = PackOpenServices::Current();
    const engine::Template* source = services.findTemplate("PackOpenCardPacks/" + look);
    if (!source) source = services.findTemplate("PackOpenCardPacks/Basic");
    if (!source || !packOpenCardPackHolder) return nullptr;
    engine::SceneObject& box = engine::Instantiate(*source, packOpenCardPackHolder.Get());
    packOpenCardPack = box.GetComponent<PackOpenCardPack>();
    return packOpenCardPack.Get();
}

void PopupPackOpen::OnSequenceFinished() {
    if (!DoNextCardPack()) ClosePanel();
}

// Ends the popup once, whether it comes from the last sequence, an empty list or a delayed
// animation event. The event is written first, while the pack is still current, and the caller is
// told after the menu has been popped.
void PopupPackOpen::ClosePanel() {
    if (closing_ || IsClosing) return;
    closing_ = true;
    // A close requested earlier by ClosePanelIn may still be waiting and would otherwise fire
    // later.
    CancelInvoke("ClosePanel");
    WritePackOpenEvent("player_packs_closing");
    HideSpinner();
    RemoveBox();
    PopMenu();
    // Calls a copy, because the callback may call Set on this popup and so replace onFinished
    // while it is running.
    if (auto finished = onFinished) finished(true);
}

void PopupPackOpen::ClosePanelIn(float delay) {
    if (closing_ || IsClosing) return;
    Invoke("ClosePanel", delay);
}

// ---- controls ----

void PopupPackOpen::OnScreenClicked() {
    // A click carries only the place it landed on; the sequencer decides what it means for the
    // current step. The bonus card and piggy bank handlers differ from this one just in that
    // value.
    packOpenSequencer->OnClicked(PackOpenSummaryClick::Redeem);
}

void PopupPackOpen::OnBonusCardClicked() {
    packOpenSequencer->OnClicked(PackOpenSummaryClick::BonusCard);
}

void PopupPackOpen::OnPiggyPointsCardClicked() {
    packOpenSequencer->OnClicked(PackOpenSummaryClick::PiggyBank);
}

void PopupPackOpen::OnBackClicked() {
    packOpenSequencer->OnBackClicked();
}

void PopupPackOpen::OnSimulateResultClicked() {
    packOpenSequencer->ShowResultInstant();
}

void PopupPackOpen::FadeOutStripes() {
    if (stripeAnimation) stripeAnimation->FadeOut(kFadeOutSpeed);
}

void PopupPackOpen::DoOutro() {
    SetContentTrigger("DoOutro");
}

void PopupPackOpen::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Animation clips call these methods by name, so renaming a string here breaks the link to the
    // clip. Names not handled here go on to the base menu.
    if (event.functionName == "FadeOutStripes") return FadeOutStripes();
    if (event.functionName == "DoOutro") return DoOutro();
    if (event.functionName == "ClosePanelIn") return ClosePanelIn(event.floatParameter);
    Menu::OnAnimationEvent(event);
}

// ---- per frame ----

void PopupPackOpen::Update() {
    Menu::Update();
    CheckChangeEmitterToCurrency();
    CheckSpawnPigPoints();
    UpdateBrightness(engine::Time::DeltaTime());
}

// Turns a duplicate into its currency once its card has been visible for more than kExchangeDelay,
// 0.75 seconds. Emitters already in the result are left alone. If the player moves on sooner,
// RemoveActiveCardEmitter does the exchange instead, without the flight.
void PopupPackOpen::CheckChangeEmitterToCurrency() {
    PackOpenCardEmitter* emitter = activeCardEmitter.Get();
    if (!emitter || emitter->timeActive <= kExchangeDelay || !emitter->NeedsExchange() || emitter->isInResult)
        return;
    if (labelDescription)
        labelDescription->SetText(GameEngineLocalization::Translate("YOU ALREADY OWN THIS ITEM!"));
    // Copied before the exchange changes the emitter, since both the flight and the count below
    // need it.
    const CardPackContentExchange exchange = emitter->GetExchangedPrize();
    emitter->ExchangeToCurrency();
    FlyCurrency(exchange, *emitter);
    // The panel counts up even when FlyCurrency had nothing to fly with; -1 keeps the panel's own
    // counting time.
    CountUpCurrencyValue(PanelOf(exchange), exchange.Amount, -1);
}

// Sends coins or gems from the card to the header panel, by way of the interim point. This is
// purely visual and changes no amount: the number flying is fixed, 5 gems or 10 coins, whatever
// the exchange is worth.
void PopupPackOpen::FlyCurrency(const CardPackContentExchange& exchange, PackOpenCardEmitter& emitter) {
    const bool gems = exchange.CurrencyType == CardPackContentExchange::Currency::GM;
    CoinSpawner* spawner = gems ? gemSpawner.Get() : coinSpawner.Get();
    PackOpenCurrencyPanel* panel = PanelOf(exchange);
    if (!spawner || !panel) return;
    const engine::Vector3 from = emitter.GetTransform().Position();
    // Without an interim point the start position stands in for it.
    const engine::Vector3 interim = currencySpawnerInterim ? currencySpawnerInterim->Position() : from;
    const engine::Vector3 to = panel->imageCurrency ? panel->imageCurrency->GetTransform().Position()
                                                    : panel->GetTransform().Position();
    spawner->Spawn(gems ? kGemsFlying : kCoinsFlying, from, interim, to, kFlightSeconds, {}, 0, 0);
}

// Lets pigs fly from a piggy points card to the points panel, once per emitter and after
// kPigFlightDelay. Nothing flies when the bank can already be redeemed or the player is not
// eligible for it.
void PopupPackOpen::CheckSpawnPigPoints() {
    PackOpenCardEmitter* emitter = activeCardEmitter.Get();
    if (!emitter || emitter->timeActive <= kPigFlightDelay || emitter->isInResult ||
        emitter->triggeredFlyOver)
        return;
    auto* piggyCard = dynamic_cast<PiggyBankPointsCard*>(emitter->card.Get());
    const PackOpenServices& services = PackOpenServices::Current();
    if (!piggyCard || services.piggyCanRedeem() || !services.piggyBankEligible()) return;
    // Set before the spawner and panel are checked, so an emitter that lacks them is not examined
    // again on each frame.
    emitter->triggeredFlyOver = true;
    if (!pigSpawner || !panelPiggyPoints) return;
    const engine::Vector3 from = piggyCard->GetPackOpenPigSpawnPosition();
    const engine::Vector3 interim = currencySpawnerInterim ? currencySpawnerInterim->Position() : from;
    const engine::Vector3 to = panelPiggyPoints->imagePig
                                   ? panelPiggyPoints->imagePig->GetTransform().Position()
                                   : panelPiggyPoints->GetTransform().Position();
    pigSpawner->Spawn(kPigsFlying, from, interim, to, kFlightSeconds, {}, 0, 0);
}

// Lets a boosted background fade back to the normal brightness of its scheme. From
// kBoostBrightness, 2, to an initial brightness of 1 at 2.5 per second takes 0.4 seconds; clamping
// stops a long frame from going below the target, and clearing hueUp ends the fade.
void PopupPackOpen::UpdateBrightness(float frameTime) {
    if (!hueUp || !activeColorScheme) return;
    hsvBright -= kBrightnessFallPerSecond * frameTime;
    if (hsvBright < activeColorScheme->initialHueBright) {
        hsvBright = activeColorScheme->initialHueBright;
        hueUp = false;
    }
    if (activeColorScheme->materialWork)
        activeColorScheme->materialWork->SetFloat(PackOpenColorScheme::kBrightness, hsvBright);
}

// ---- colour schemes ----

void PopupPackOpen::SetColorScheme(Rarity rarity, bool boostHue) {
    // The numeric value of a rarity is its index in colorSchemes, so the order of both has to
    // agree.
    SetColorScheme(static_cast<int32_t>(rarity), boostHue);
}

void PopupPackOpen::SetColorScheme(int32_t index, bool boostHue) {
    if (colorSchemes.empty()) return;
    // An index out of range is logged and falls back to the first scheme, so a new rarity without
    // colours still shows something.
    if (index < 0 || index >= static_cast<int32_t>(colorSchemes.size())) {
        engine::Log::Error("No color scheme available for index " + std::to_string(index));
        index = 0;
    }
    SetColorScheme(colorSchemes[static_cast<size_t>(index)], boostHue);
}

// Makes a scheme current and, if asked, starts the brightness boost that UpdateBrightness lets
// fade. The pointer kept here refers to an element of colorSchemes when called by index, so the
// vector must not be resized while it is in use.
void PopupPackOpen::SetColorScheme(PackOpenColorScheme& scheme, bool boostHue) {
    activeColorScheme = &scheme;
    if (imageBackground) {
        imageBackground->SetColor(scheme.backgroundColor);
        if (scheme.materialWork) imageBackground->SetMaterial(scheme.materialWork);
    }
    if (stripeAnimation) stripeAnimation->SetColor(scheme.stripeColor);
    hueUp = boostHue;
    // Without a boost the material keeps the brightness it has; a caller that needs the normal
    // value also calls ResetActiveColorScheme, as ShowResultPanel does.
    if (!boostHue) return;
    hsvBright = kBoostBrightness;
    if (scheme.materialWork) scheme.materialWork->SetFloat(PackOpenColorScheme::kBrightness, hsvBright);
}

void PopupPackOpen::ResetActiveColorScheme() {
    if (activeColorScheme) activeColorScheme->Reset();
}

// ---- what the steps draw with ----

void PopupPackOpen::ShowCountCards(bool show) {
    if (panelCountCards) panelCountCards->Show(show);
}

void PopupPackOpen::CountDownCards() {
    if (panelCountCards) panelCountCards->ShowNextCard();
}

void PopupPackOpen::ShowSimulateResultButton(bool show) {
    SetActive(buttonSimulateResult, show);
}

void PopupPackOpen::ShowBoxHolder(bool show) {
    if (packOpenCardPackHolder) packOpenCardPackHolder->Owner().SetActive(show);
}

void PopupPackOpen::SetContentTrigger(const std::string& trigger) {
    // Triggers are dropped while the animator is disabled, as it is from ShowResultPanel until the
    // next Reset.
    if (animatorContent && animatorContent->Enabled()) animatorContent->SetTrigger(trigger);
}

void PopupPackOpen::SetStripeSpeed(float speed) {
    if (stripeAnimation) stripeAnimation->Reset(speed);
}

void PopupPackOpen::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->PlayOneShot(clip, true, 1);
}

// Replaces activeCardEmitter without touching the emitter it pointed to, so the former one should
// first go through RemoveActiveCardEmitter or DestroyActiveCardEmitter. Returns null when the
// template or the parent is not set.
PackOpenCardEmitter* PopupPackOpen::MakeCardEmitter() {
    if (!prefabCardEmitter || !cardEmitters) return nullptr;
    engine::SceneObject& made = engine::Instantiate(*prefabCardEmitter, cardEmitters.Get());
    made.GetTransform().SetAsLastSibling();
    activeCardEmitter = made.GetComponent<PackOpenCardEmitter>();
    return activeCardEmitter.Get();
}

// Builds the card of a prize, puts it in the emitter and prepares the exchange if it is a
// duplicate. The value from before the pack goes to the card maker, which decides on the repeat.
// The result is null when no card could be made.
engine::Component* PopupPackOpen::SetCardForPrize(CardPackContent& prize, PackOpenCardEmitter* emitter,
                                                  bool withEffects) {
    const CardPackContentPOExtension::Made made =
        CardPackContentPOExtension::GetCard(prize, InitialValueOf(prize));
    // The maker fills in one of two unrelated card types; their common base lets the rest treat
    // them alike.
    engine::Component* shown = made.card ? static_cast<engine::Component*>(made.card)
                                         : static_cast<engine::Component*>(made.playerCard);
    if (shown && emitter) {
        emitter->AddCard(*shown, 0.5f, withEffects, withEffects, withEffects);
        // Clicks are switched off on player cards, and on other cards when they permit it for
        // "PackOpen".
        if (!made.card || made.card->AllowDisableClicks("PackOpen")) emitter->DisableCardClicks(nullptr);
    }
    if (made.isRepeated) HandleRepeatedPrize(prize, emitter);
    return shown;
}

// Marks a duplicate and sets up what it turns into. Without an exchange from the pack the prize
// stays unmarked. The record for analytics is added even when there is no emitter to show the
// exchange.
void PopupPackOpen::HandleRepeatedPrize(CardPackContent& prize, PackOpenCardEmitter* emitter) {
    const std::optional<CardPackContentExchange> exchange = cardPack->GetContentExchange(prize);
    if (!exchange) return;
    // Set before the prize goes into the record, so the analytics entry carries the mark too.
    prize.IsRepeated = true;
    analyticsPrizeExchanges.push_back({prize, exchange->GetAnalyticsName(), exchange->Amount});
    if (emitter) emitter->SetupExchangedPrize(*exchange);
}

void PopupPackOpen::SetPrizeDescription(const CardPackContent& prize, Rarity rarity) {
    const std::optional<std::string> description = PackOpenServices::DescribePrize(prize, rarity);
    if (!description || !labelDescription) return;
    labelDescription->Owner().SetActive(true);
    labelDescription->SetText(*description);
}

PackOpenCurrencyPanel* PopupPackOpen::PanelOf(const CardPackContentExchange& exchange) const {
    // Any currency other than GM goes to the CN panel.
    return exchange.CurrencyType == CardPackContentExchange::Currency::GM ? panelCurrencyGM.Get()
                                                                          : panelCurrencyCN.Get();
}

void PopupPackOpen::CountUpCurrencyValue(PackOpenCurrencyPanel* panel, int32_t addValue, float updateTime) {
    // Once the sequence is finished the panels no longer move.
    if (!panel || packOpenSequencer->isFinished) return;
    if (updateTime > 0) panel->countTime = updateTime;
    // Adds to the target, not to the number on display, so gains that overlap add up: with a
    // target of 100, adding 50 and then 20 during the count ends at 170.
    panel->CountTo(panel->targetValue + addValue);
}

void PopupPackOpen::HandleVisualCurrencyIncrement(float updateTime) {
    PackOpenCardEmitter* emitter = activeCardEmitter.Get();
    if (!emitter) return;
    // Set for every kind of card, also for those that carry no currency and leave the panels
    // unchanged.
    emitter->handledVisualCurrencyIncrement = true;
    const auto* currencyCard = dynamic_cast<const CurrencyCard*>(emitter->card.Get());
    if (!currencyCard) return;
    if (currencyCard->currency == "GM")
        CountUpCurrencyValue(panelCurrencyGM.Get(), currencyCard->count, updateTime);
    if (currencyCard->currency == "CN")
        CountUpCurrencyValue(panelCurrencyCN.Get(), currencyCard->count, updateTime);
}

void PopupPackOpen::DestroyActiveCardEmitter() {
    if (PackOpenCardEmitter* emitter = activeCardEmitter.Get()) engine::DestroyImmediate(emitter->Owner());
    activeCardEmitter = nullptr;
}

// Moves the active emitter into the result panel, in contrast to DestroyActiveCardEmitter, which
// discards it. Without an active emitter it does nothing, so a second call is harmless.
void PopupPackOpen::RemoveActiveCardEmitter() {
    PackOpenCardEmitter* emitter = activeCardEmitter.Get();
    if (!emitter) return;
    // The player went on before the delayed exchange took place; doing it now keeps the result
    // card and the header balance in step.
    if (emitter->NeedsExchange()) {
        const CardPackContentExchange exchange = emitter->GetExchangedPrize();
        emitter->ExchangeToCurrency();
        CountUpCurrencyValue(PanelOf(exchange), exchange.Amount, -1);
    }
    if (coinSpawner) coinSpawner->FadeOutCoins(kFadeOutSpeed);
    if (pigSpawner) pigSpawner->FadeOutCoins(kFadeOutSpeed);
    emitter->OnAddToResult();
    if (resultPanel) resultPanel->Add(emitter->GetTransform());
    activeCardEmitter = nullptr;
}

// ---- piggy bank ----

void PopupPackOpen::UpdatePiggyPointsBar() {
    const PackOpenServices& services = PackOpenServices::Current();
    // The bar shows the points already held plus those of this pack: 40 held and 10 gained give
    // 50. A pack without points leaves it as it is.
    const int32_t points = services.piggyPackPoints(*cardPack, true, true);
    if (points <= 0 || !panelPiggyPoints) return;
    panelPiggyPoints->SetValue(services.piggyPoints() + points, false);
}

// Shows the piggy points card as open when the bank, with this pack included, can be redeemed. The
// card becomes a button to the shop only if menu requests are allowed, an owning menu exists, no
// further pack follows and that menu can be skipped; otherwise it merely looks open.
void PopupPackOpen::MakePiggyPointCardOpenableOnConditions() {
    PackOpenModuleContent* step = packOpenSequencer->GetLastContentModule("PiggyBankPoints");
    auto* piggyCard = step ? dynamic_cast<PiggyBankPointsCard*>(step->card.Get()) : nullptr;
    if (!piggyCard) return;
    if (!PackOpenServices::Current().piggyCanRedeemIncluding(*cardPack)) {
        piggyCard->ShowOpen(false, false, false);
        return;
    }
    // A popup that must not be left (a promotion) keeps the player: the card then only shows open.
    const auto* skipMenu = dynamic_cast<const ISkipMenu*>(owningMenu.Get());
    const bool canOpenShop = allowMenuRequestInResult && owningMenu && IsHandlingLastCardPack() &&
                             (!skipMenu || skipMenu->CanSkip("PiggyBank"));
    piggyCard->ShowOpen(true, canOpenShop, true);
    if (canOpenShop && piggyCard->button) {
        // Clearing first keeps a repeated call from subscribing the handler twice.
        piggyCard->button->RemoveClickListeners();
        piggyCard->button->onClick.Subscribe(*this, [this] { OnPiggyPointsCardClicked(); });
    }
}

// When the popup belongs to the shop, the piggy bank is just another tab of it and is selected
// directly. Elsewhere a navigation request is left with the menu manager.
void PopupPackOpen::NavigateToPiggyBankOnClose() {
    if (auto* shop = dynamic_cast<PopupShop*>(owningMenu.Get())) {
        shop->Select(PopupShop::Tab::PiggyBank, true);
        return;
    }
    NavigateMenuOnClose("PiggyBank");
}

void PopupPackOpen::NavigateMenuOnClose(const std::string& menu) {
    auto* manager = dynamic_cast<MenuManager*>(menuManager.Get());
    if (!manager) return;
    RequestAction action;
    action.Action = "MenuNavigation";
    action.Parameters["Menu"] = menu;
    manager->SetRequestAction(std::move(action));
}

// ---- the result ----

void PopupPackOpen::ShowResultPanel() {
    SetActive(emitEffectsBack, false);
    ShowCountCards(false);
    if (tipTapPanel) tipTapPanel->Show(false);
    SetActive(packOpenDescription, false);
    if (animatorContent) animatorContent->SetEnabled(false);
    ShowBoxHolder(false);
    RemoveActiveCardEmitter();
    if (labelDescription) labelDescription->Owner().SetActive(false);
    SetColorScheme(0, false);
    // Selecting scheme 0 without a boost does not restore its brightness; this does.
    ResetActiveColorScheme();
    if (resultPanel) {
        resultPanel->RemoveEmitterEffects();
        resultPanel->FinalizeCards();
        resultPanel->Show(true);
    }
    SetActive(buttonBack, true);
}

// Adds the card that offers a further prize for a video, if videos are supported and the pack's
// last card is a bonus. The new emitter stays active, so the RemoveActiveCardEmitter call in
// ShowResultPanel moves it into the grid.
void PopupPackOpen::AddBonusCardToResult() {
    if (!PackOpenServices::Current().videosSupported() || !cardPack->IsLastCardBonus()) return;
    // Puts the last prize into the result first, since MakeCardEmitter is about to take over
    // activeCardEmitter.
    RemoveActiveCardEmitter();
    PackOpenCardEmitter* emitter = MakeCardEmitter();
    if (!emitter || !prefabBonusCard) return;
    engine::SceneObject& made = engine::Instantiate(*prefabBonusCard);
    auto* bonus = made.GetComponent<BonusCard>();
    if (!bonus) return;
    if (bonus->button) {
        if (auto* button = bonus->button->GetComponent<engine::Button>())
            button->onClick.Subscribe(*this, [this] { OnBonusCardClicked(); });
    }
    emitter->AddCard(*bonus, 0.5f, false, false, false);
    emitter->isBonus = true;
    // Resets the outgoing scheme while it is still the active one; the next line switches to
    // scheme 0.
    ResetActiveColorScheme();
    SetColorScheme(0, true);
}

// Replaces the bonus card in the result with the prize it stood for, or with currency when that
// prize is a duplicate. Does nothing if the pack has no bonus prize.
void PopupPackOpen::ExchangeBonusCard() {
    auto prize = std::find_if(cardPack->Content.begin(), cardPack->Content.end(),
                              [](const CardPackContent& content) { return content.IsBonus; });
    if (prize == cardPack->Content.end()) return;
    PackOpenCardEmitter* emitter = resultPanel ? resultPanel->GetBonusCardEmitter() : nullptr;
    if (emitter) {
        if (auto* bonus = dynamic_cast<BonusCard*>(emitter->card.Get()); bonus && bonus->button) {
            // The offer has been used, so the card must not start it again.
            if (auto* button = bonus->button->GetComponent<engine::Button>()) button->RemoveClickListeners();
        }
    }
    // The card maker judges a duplicate as the back end does: an owned cloth or avatar, a maxed-out player.
    const CardPackContentPOExtension::Made made =
        CardPackContentPOExtension::GetCard(*prize, InitialValueOf(*prize));
    engine::Component* shown = made.card ? static_cast<engine::Component*>(made.card)
                                         : static_cast<engine::Component*>(made.playerCard);
    if (made.isRepeated) {
        if (shown) engine::DestroyImmediate(shown->Owner());
        HandleRepeatedPrize(*prize, emitter);
        // Exchanged at once, because the timed check in Update skips emitters that are in the
        // result.
        if (emitter && emitter->NeedsExchange()) emitter->ExchangeToCurrency();
        return;
    }
    // A prize that yields no card is reported with its item id and the whole pack, and the bonus
    // card stays in place.
    if (!shown) {
        if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
            account->WriteClientErrorEvent(
                "Invalid bonus card in ExchangeBonusCard",
                engine::Json{{"ItemID", prize->ItemID}, {"CardPack", engine::ToJson(*cardPack)}});
        return;
    }
    if (emitter && emitter->cardHolder) {
        shown->GetTransform().SetParent(emitter->cardHolder.Get(), false);
        emitter->ExchangeToCard(*shown);
    }
}

bool PopupPackOpen::IsHandlingLastCardPack() const {
    // Compares the pointer with the last entry of the list, not the index.
    return !cardPacks.empty() && cardPack == cardPacks.back();
}

void PopupPackOpen::DoImpactEffect() {
    if (impactEffect && content) impactEffect->StartEffect(*content, &GetTransform(), 45, 15);
}

GameEngineMenu* PopupPackOpen::GetParentMenu() {
    return this;
}

// ---- after the redeem ----

void PopupPackOpen::CheckBotRules() {
    if (!cardPack || !cardPack->Context) return;
    const CardPackContext& context = *cardPack->Context;
    // A store without a shop writes its source in lower case ("shop").
    const bool fromPurchase = EqualsIgnoringCase(context.Source, "DailyDeals") ||
                              EqualsIgnoringCase(context.Source, "Offers") ||
                              EqualsIgnoringCase(context.Source, "Shop");
    const bool paid =
        context.PriceCurrency == "GM" || context.PriceCurrency == "CN" || context.PriceCurrency == "RM";
    if (!fromPurchase || !paid) return;
    if (GameProfile* profile = GameProfile::InstanceIfAwake())
        profile->applyBotRulePurchaseBeforeMatch = true;
}

// Has to run before the next pack's Reset, which empties the list of exchanges. The earlier piggy
// points come from the caller.
void PopupPackOpen::SendAnalytics(int32_t piggyPointsPrev) {
    GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
    if (!analytics || !cardPack) return;
    const VictoryPackManager* victoryPacks = VictoryPackManager::InstanceIfAwake();
    analytics->CardPackOpened(*cardPack, packOpenSequencer->HasRedeemedBonus(), analyticsPrizeExchanges,
                              victoryPacks ? victoryPacks->GetFreeSlotsCount() : 0, piggyPointsPrev);
}

// ---- diagnostic events ----

bool PopupPackOpen::EventsWanted() const {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->titleData && account->titleData->Debugging.SendEventOnPackOpen;
}

engine::Json PopupPackOpen::OpenEventBody() const {
    return engine::Json{{"instantResult", instantResult},
                        {"hasRedeemCallback", !onFinished},
                        {"Types", Joined(cardPacks, &CardPack::Type)},
                        {"UIDs", Joined(cardPacks, &CardPack::UID)}};
}

engine::Json PopupPackOpen::CommonEventBody(const std::optional<std::string>& parameter) const {
    engine::Json body = engine::Json{{"InstantResult", instantResult},
                                     {"Type", cardPack ? cardPack->Type : std::string()},
                                     {"UID", cardPack ? cardPack->UID : std::string()}};
    // Without a pack the value is an empty Json rather than an empty string, so it can be told
    // apart from a pack whose prizes have no item ids.
    body["ItemIDs"] = cardPack ? engine::Json(JoinedItemIDs(*cardPack)) : engine::Json();
    if (parameter) body["Parameter"] = *parameter;
    return body;
}

void PopupPackOpen::WritePackOpenEvent(const std::string& eventName,
                                       const std::optional<std::string>& parameter) {
    if (!EventsWanted()) return;
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    // Without a current pack the given name is replaced, as happens when the popup closes on an
    // empty list.
    account->WritePlayerEvent(cardPack ? eventName : std::string("player_packs_null"),
                              CommonEventBody(parameter));
}

}  // namespace courtrover
