/*
 * Runs the single steps of a pack opening: the box, a prize card, the result grid and the request
 * that tells the back end. The sequencer enters a step, updates it, passes clicks to it and leaves
 * it once CanExit agrees; a click goes through Click and TakeClick to the step's OnClicked. Steps
 * read their neighbours through previous and next, so the links must be set before a step is
 * entered. What the player sees goes through the popup, and late answers check both the popup and
 * alive_ before they touch the step.
 */
#include "shop/screens/PackOpenModule.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/Log.h"
#include "services/GameEngineAds.h"
#include "shop/CardPackContentPOExtension.h"
#include "shop/CardPackManager.h"
#include "shop/CardPackPackOpenExtension.h"
#include "shop/HoopPackManager.h"
#include "shop/VictoryCardPack.h"
#include "shop/screens/Card.h"
#include "shop/screens/PackOpenServices.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PopupPackOpen.h"

namespace courtrover {

namespace {

// A default-built GameSettings stands in until the loaded one exists. The pointer is asked for
// again on each call, so settings that load later are picked up.
const GameSettings& Settings() {
    static const GameSettings none;
    const GameSettings* loaded = GameSettings::Loaded();
    return loaded ? *loaded : none;
}

}  // namespace

// ---- the step ----

PackOpenModule::PackOpenModule(PopupPackOpen& popup, std::shared_ptr<CardPack> pack)
    : popupPackOpen(&popup), cardPack(std::move(pack)) {}

void PackOpenModule::OnEnter() {
    isEntered = true;
}

// The timers move before the early click is tried, so a click waiting for a time limit is taken in
// the frame that passes the limit. timeInModule stands still until OnEnter has run.
void PackOpenModule::Update(float frameTime) {
    if (isEntered) timeInModule += frameTime;
    if (handledClick) timeSinceHandledClick += frameTime;
    if (isClicked) timeSinceClicked += frameTime;
    if (isPreClicked && CanClick()) TakeClick();
}

bool PackOpenModule::CanClick() const {
    return !isClicked;
}

// Overrides call this first: handledClick is what stops TakeClick from running OnClicked a second
// time.
void PackOpenModule::OnClicked(PackOpenSummaryClick) {
    handledClick = true;
}

bool PackOpenModule::CanExit() const {
    return true;
}

void PackOpenModule::OnExit() {}

bool PackOpenModule::AutoExit() const {
    return false;
}

bool PackOpenModule::CanSkip() const {
    return false;
}

// Result and redeem steps keep the default refusal of CanSkip, so a jump marks the boxes and cards
// but still stops at the result and goes on to the redeem.
void PackOpenModule::Skip() {
    if (CanSkip()) skipped = true;
}

// The kind is stored before the test because an early click is taken later, from Update, with
// clickType. A second early click replaces the kind of the first.
void PackOpenModule::Click(PackOpenSummaryClick kind) {
    clickType = kind;
    if (CanClick())
        TakeClick();
    else if (allowPreClick)
        isPreClicked = true;
}

void PackOpenModule::TakeClick() {
    isPreClicked = false;
    isClicked = true;
    if (!handledClick) OnClicked(clickType);
}

bool PackOpenModule::IsNextRedeem() const {
    return dynamic_cast<const PackOpenModuleRedeem*>(next) != nullptr;
}

bool PackOpenModule::IsPreviousResult() const {
    return dynamic_cast<const PackOpenModuleResult*>(previous) != nullptr;
}

// With a box, three cards and a result in the list, the box gives 3 either way, and the first card
// gives 3 with itself and 2 without. Steps marked as skipped are counted too.
int32_t PackOpenModule::GetNextContentsCount(bool includeSelf) const {
    int32_t count = 0;
    for (const PackOpenModule* step = includeSelf ? this : next; step; step = step->next)
        if (dynamic_cast<const PackOpenModuleContent*>(step)) ++count;
    return count;
}

// handledClick stays set, so the next click marks the step clicked without running OnClicked
// again.
void PackOpenModule::CancelClick() {
    isClicked = false;
    isPreClicked = false;
    timeSinceClicked = 0;
}

// ---- the box ----

PackOpenModuleShowBox::PackOpenModuleShowBox(PopupPackOpen& popup, std::shared_ptr<CardPack> pack,
                                             bool superBox)
    : PackOpenModule(popup, std::move(pack)), showSuperBox(superBox) {}

// The mission and hoop looks come before the super type, so a super box of such a pack takes them
// as well.
std::string PackOpenModuleShowBox::GetPackOpenType() const {
    if (cardPack->SubType == "Mission") return PackOpenServices::Current().missionBoxLook(*cardPack);
    if (cardPack->SubType == "Hoop") return HoopPackManager::GetPackTypeForPackOpen(cardPack.get());
    if (showSuperBox && !cardPack->SuperType.empty()) return cardPack->SuperType;
    return cardPack->SubType.empty() ? "Basic" : cardPack->SubType;
}

void PackOpenModuleShowBox::OnEnter() {
    PackOpenModule::OnEnter();
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    popup->SetColorScheme(0, true);
    popup->ShowBoxHolder(true);
    // Without a box the images, description, intro and sound are left out, but the step can still
    // be clicked and left.
    if (PackOpenCardPack* box = popup->ShowBox(GetPackOpenType())) {
        box->SetImages(*cardPack);
        if (popup->packOpenDescription) popup->packOpenDescription->Set(*cardPack, box);
        popup->SetContentTrigger("DoIntro");
        popup->PlaySound(box->audioClipAppear);
    }
    popup->ShowCountCards(!showSuperBox);
}

// A tap 0.3 s after entering is kept as an early click and taken in the first frame past 0.45 s.
bool PackOpenModuleShowBox::CanClick() const {
    return !isClicked && timeInModule > kClickDelay;
}

void PackOpenModuleShowBox::OnClicked(PackOpenSummaryClick kind) {
    // Marking the click as handled comes before the popup test, so the exit timer runs even when
    // the popup is gone.
    PackOpenModule::OnClicked(kind);
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    popup->SetContentTrigger("Explode");
    if (popup->packOpenCardPack) popup->packOpenCardPack->Explode();
    popup->DoImpactEffect();
}

bool PackOpenModuleShowBox::CanExit() const {
    return handledClick && timeSinceHandledClick > kExitDelay;
}

void PackOpenModuleShowBox::Skip() {
    PackOpenModule::Skip();
    if (PopupPackOpen* popup = Popup()) popup->ShowBoxHolder(false);
}

// ---- a card ----

PackOpenModuleContent::PackOpenModuleContent(PopupPackOpen& popup, std::shared_ptr<CardPack> pack,
                                             CardPackContent prize, CardPackContent* prizeOfPack)
    : PackOpenModule(popup, std::move(pack)), content(std::move(prize)), packPrize(prizeOfPack) {}

float PackOpenModuleContent::CardDelay() {
    const GameSettings& settings = Settings();
    return PackOpenServices::Current().productionBuild() ? settings.PackOpenPrizeClickDelay
                                                         : settings.PackOpenPrizeClickDelayStaging;
}

void PackOpenModuleContent::OnEnter() {
    PackOpenModule::OnEnter();
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    popup->ResetActiveColorScheme();
    popup->CountDownCards();
    ShowCard(true);
}

// Makes the prize's card in a fresh emitter, after destroying the one before it. The popup is used
// unchecked, so callers must test it first, as OnEnter and Skip do. card stays null when the
// component made is not a Card.
void PackOpenModuleContent::ShowCard(bool withEffects) {
    PopupPackOpen* popup = Popup();
    popup->DestroyActiveCardEmitter();
    PackOpenCardEmitter* emitter = popup->MakeCardEmitter();
    engine::Component* made = popup->SetCardForPrize(packPrize ? *packPrize : content, emitter, withEffects);
    card = dynamic_cast<Card*>(made);
    // A card made during a jump stops here, leaving colours, stripes, description and sound alone.
    if (!made || !withEffects) return;
    // Rarity and description come from the step's own copy, taken when the sequence was built, and
    // not from the pack's prize, which the screen may just have marked as exchanged.
    const Rarity rarity = CardPackContentPOExtension::GetRarity(content);
    popup->ResetActiveColorScheme();
    popup->SetColorScheme(rarity, true);
    popup->SetStripeSpeed(kStripeSpeed);
    popup->SetContentTrigger("Emit");
    popup->SetPrizeDescription(content, rarity);
    // A rarity value without a name plays the "Common" sound.
    const std::string rarityName(engine::EnumToName(rarity).value_or("Common"));
    popup->PlaySound(PackOpenServices::Current().findSound("PackOpenSpawnAudio/" + rarityName));
    if (content.Type == "PiggyBankPoints") ShowPiggyPoints();
}

// Reads card, so ShowCard must have set it before this call; a card of another kind leaves
// everything as it is.
void PackOpenModuleContent::ShowPiggyPoints() {
    auto* piggyCard = dynamic_cast<PiggyBankPointsCard*>(card.Get());
    PopupPackOpen* popup = Popup();
    if (!piggyCard || !popup) return;
    if (PackOpenServices::Current().piggyCanRedeem()) {
        piggyCard->ShowOpen(true, false, true);
    } else {
        piggyCard->ShowOpen(false, false, false);
        popup->UpdatePiggyPointsBar();
    }
}

void PackOpenModuleContent::Update(float frameTime) {
    PackOpenModule::Update(frameTime);
    if (handledVisualIncrement || !isEntered) return;
    // A card delay of 0.4 s starts the count at 0.24 s, and one of 1 s at the cap of 0.3 s. The
    // sequencer asks CanExit after Update, so a long frame that passes both limits still counts up
    // before the card goes.
    if (timeInModule > std::min(0.6f * CardDelay(), kCountUpLatest)) {
        handledVisualIncrement = true;
        if (PopupPackOpen* popup = Popup()) popup->HandleVisualCurrencyIncrement(kCountTime);
    }
}

// A click may be taken earlier, but the card stays for its full delay. A card followed directly by
// the redeem then leaves without a click.
bool PackOpenModuleContent::CanExit() const {
    return timeInModule >= CardDelay() && (isClicked || AutoExit());
}

void PackOpenModuleContent::OnExit() {
    // With no result grid in between, the card is left up while the redeem runs.
    if (IsNextRedeem()) return;
    if (PopupPackOpen* popup = Popup()) popup->RemoveActiveCardEmitter();
}

void PackOpenModuleContent::Skip() {
    PackOpenModule::Skip();
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    // A step not yet entered makes its card now, without effects. Steps shown before the jump have
    // isEntered set, so their cards are not made twice.
    if (!isEntered) ShowCard(false);
    popup->RemoveActiveCardEmitter();
}

// ---- the result ----

PackOpenModuleResult::PackOpenModuleResult(PopupPackOpen& popup, std::shared_ptr<CardPack> pack)
    : PackOpenModule(popup, std::move(pack)) {
    // A tap that comes before the result's delay is dropped, so one left over from the last card
    // does not close the grid.
    allowPreClick = false;
}

void PackOpenModuleResult::OnEnter() {
    PackOpenModule::OnEnter();
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    popup->ShowSimulateResultButton(false);
    popup->AddBonusCardToResult();
    popup->MakePiggyPointCardOpenableOnConditions();
    popup->ShowResultPanel();
    popup->UpdatePiggyPointsBar();
}

// isClicked is not tested here, so further taps are accepted; after the first they no longer reach
// OnClicked.
bool PackOpenModuleResult::CanClick() const {
    return timeInModule >= Settings().PackOpenResultClickDelayBonus;
}

void PackOpenModuleResult::OnClicked(PackOpenSummaryClick kind) {
    PackOpenModule::OnClicked(kind);
    if (_handlingVideo) return;
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    // The piggy-bank tap also counts as the click that lets the step be left, while a bonus tap
    // has to wait for its video.
    if (kind == PackOpenSummaryClick::PiggyBank) popup->NavigateToPiggyBankOnClose();
    if (kind == PackOpenSummaryClick::BonusCard) PlayBonusVideo();
}

void PackOpenModuleResult::PlayBonusVideo() {
    PopupPackOpen* popup = Popup();
    GameEngineAds* ads = GameEngineAds::InstanceIfAwake();
    // Set before the request, so that an answer given within the call itself still clears it.
    // While it is set, CanExit refuses.
    _handlingVideo = true;
    popup->WritePackOpenEvent("player_packs_clicked_bonus");
    if (!ads) {
        _handlingVideo = false;
        CancelClick();
        return;
    }
    const engine::Ref<PopupPackOpen> screen(popup);
    std::weak_ptr<bool> alive = alive_;
    // A video request replaced by a later one hears it ended, maybe after this step is gone.
    ads->ShowRewardedVideo(popup, "ExtraCard", cardPack->RefId().value_or(""), {},
                           [this, screen, alive](RewardedVideoResult result) {
                               // The weak pointer expires with the step, so both tests must pass
                               // before a member is touched.
                               if (!screen || !alive.lock()) return;
                               _handlingVideo = false;
                               if (result == RewardedVideoResult::Finished) {
                                   screen->ExchangeBonusCard();
                                   // From here AutoExit agrees, and the redeem that follows asks
                                   // for the bonus as well.
                                   watchedVideo = true;
                               } else {
                                   CancelClick();
                               }
                           });
}

bool PackOpenModuleResult::CanExit() const {
    return !_handlingVideo && (isClicked || AutoExit());
}

// Without a bonus as its last card the pack leaves this step at once: the redeem starts while the
// grid is up, and the closing tap goes to the redeem step.
bool PackOpenModuleResult::AutoExit() const {
    return !cardPack->IsLastCardBonus() || watchedVideo;
}

// ---- the redeem ----

PackOpenModuleRedeem::PackOpenModuleRedeem(PopupPackOpen& popup, std::shared_ptr<CardPack> pack,
                                           std::vector<CardPackContent> unavailable)
    : PackOpenModule(popup, std::move(pack)), unavailableContents(std::move(unavailable)) {}

void PackOpenModuleRedeem::OnEnter() {
    PackOpenModule::OnEnter();
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    popup->ShowSimulateResultButton(false);
    // A previous step that waited for a click has had the player's closing tap, so the wait for
    // the back end is covered at once. Otherwise the spinner appears only if the player taps
    // before the answer.
    if (previous && !previous->AutoExit()) popup->ShowSpinner(std::nullopt, 0);
    SendRedeem();
}

namespace {

CardPackRedeemRequest RedeemRequest(const CardPack& pack, bool bonus) {
    CardPackRedeemRequest request;
    request.CardUID = pack.UID;
    request.Type = pack.Type;
    request.SubType = pack.SubType;
    request.ItemInstanceID = pack.ItemInstanceID;
    request.Bonus = bonus;
    for (const CardPackContent& prize : pack.Content)
        if (prize.IsRepeated && !prize.ItemID.empty()) request.RepeatedItemIDs.push_back(prize.ItemID);
    // The indexes count through the pack's whole list, bonus cards included: of four prizes with
    // the second and fourth unavailable, 1 and 3 are sent.
    for (size_t index = 0; index < pack.Content.size(); ++index)
        if (!pack.Content[index].IsAvailable(true))
            request.UnavailableContentIndexes.push_back(static_cast<int32_t>(index));
    request.CountPackOpen = pack.IsOpenablePack();
    const CardPackManager* packs = CardPackManager::InstanceIfAwake();
    // -1 is sent when there is no pack manager to ask.
    request.LastRedeemTimesAverage =
        static_cast<float>(packs ? packs->GetLastRedeemTimesAverage(true) : -1.0);
    if (bonus || pack.IsCreatedFromVideo())
        request.AdsPacksUid = PackOpenServices::Current().adsPackUidFor(pack);
    if (const auto* victoryPack = dynamic_cast<const VictoryCardPack*>(&pack))
        request.State = victoryPack->State;
    return request;
}

}  // namespace

void PackOpenModuleRedeem::SendRedeem() {
    // Either flag blocks another request, and neither is cleared once set, so a step sends at most
    // one.
    if (redeemInProgress || redeemFinished) return;
    PopupPackOpen* popup = Popup();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!popup || !account) return;
    if (popup->resultPanel) popup->resultPanel->LockBonusCard();
    // Read before the request goes out and carried to the reply, so the analytics get the balance
    // from before the redeem.
    const int32_t piggyPointsBefore = PackOpenServices::Current().piggyPoints();
    redeemInProgress = true;
    popup->WritePackOpenEvent("player_packs_redeem_start");
    const auto* result = dynamic_cast<const PackOpenModuleResult*>(previous);
    const bool bonus = result && result->watchedVideo;
    const engine::Ref<PopupPackOpen> screen(popup);
    std::weak_ptr<bool> alive = alive_;
    account->ExecuteTyped(
        ServerFunctions::CardPackRedeem, RedeemRequest(*cardPack, bonus),
        [this, screen, alive, piggyPointsBefore](const engine::Json& reply) {
            // An answer that comes after the popup has gone or another pack has replaced the steps
            // is dropped, along with its events.
            if (screen && alive.lock()) OnRedeemed(reply, piggyPointsBefore);
        },
        [this, screen, alive](const GameEnginePlayerAccountErrorExecute& error) {
            if (screen && alive.lock()) OnRedeemFailed(error.errorMessage);
        });
}

void PackOpenModuleRedeem::OnRedeemed(const engine::Json& reply, int32_t piggyPointsBefore) {
    PopupPackOpen* popup = Popup();
    if (reply.is_object() && reply.contains("PacksOpened")) {
        const engine::Json& opened = reply["PacksOpened"];
        // The count may come as text or as a number: "12" and 12 both report 12. Text that cannot
        // be read ends in a warning, so the redeem is still completed below.
        try {
            const int32_t count =
                opened.is_string() ? std::stoi(opened.get<std::string>()) : opened.get<int32_t>();
            if (GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake())
                analytics->PackOpened(count);
        } catch (const std::exception& failure) {
            engine::Log::Warning(std::string("PackOpenModuleRedeem: PacksOpened unreadable: ") +
                                 failure.what());
        }
    }
    if (!unavailableContents.empty())
        CardPackManager::WriteEventCardPackInvalid(std::vector<CardPack>{*cardPack});
    redeemFinished = true;
    popup->WritePackOpenEvent("player_packs_redeem_finished");
    popup->HideSpinner();
    popup->CheckBotRules();
    popup->SendAnalytics(piggyPointsBefore);
    // The copy lets the second call go ahead even if the first leads to this step being destroyed.
    const std::string uid = cardPack->UID;
    PlayerAccount::OnCardsRedeemed(uid);
    PlayerAccount::OnCardPacksChanged(uid);
}

void PackOpenModuleRedeem::OnRedeemFailed(const std::string& message) {
    PopupPackOpen* popup = Popup();
    // A failure counts as finished too; otherwise CanExit would hold the player here. The request
    // is not sent again.
    redeemFinished = true;
    popup->WritePackOpenEvent("player_packs_redeem_error", message);
    popup->HideSpinner();
    PlayerAccount::OnCardsRedeemed("");
    PlayerAccount::OnCardPacksChanged("");
}

void PackOpenModuleRedeem::OnClicked(PackOpenSummaryClick kind) {
    PackOpenModule::OnClicked(kind);
    PopupPackOpen* popup = Popup();
    if (!popup) return;
    if (kind == PackOpenSummaryClick::PiggyBank) popup->NavigateToPiggyBankOnClose();
    if (!redeemFinished && !popup->IsSpinnerActive()) popup->ShowSpinner(std::nullopt, 0);
}

bool PackOpenModuleRedeem::CanExit() const {
    return redeemFinished && (isClicked || AutoExit());
}

// The opposite of the previous step's answer. After a bonus offer closed without a video, the
// player has already tapped, so this step leaves when the reply is in. After a single card, a grid
// without a bonus or a watched video, it waits for a tap.
bool PackOpenModuleRedeem::AutoExit() const {
    return previous && !previous->AutoExit();
}

}  // namespace courtrover
