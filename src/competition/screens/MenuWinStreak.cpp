/*
 * Draws the win streak screen from the state WinStreakManager holds: win and loss slots, the prize
 * row, the time left and the buttons that fit the situation. A result not yet presented stays in
 * ResultToHandle, and the counts shown leave it out, so the rows first appear as they were before
 * the match. PresentResult then plays the slot's animation, clears the result, opens any card
 * packs and refreshes the labels and buttons. The slots must be drawn before that routine looks
 * for the one to animate. Calls that finish later hold a Ref to the screen and do nothing once it
 * is gone.
 */
#include "competition/screens/MenuWinStreak.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MatchEntry.h"
#include "competition/screens/MenuHeader.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameProfile.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

// Set switches a slot's animator off, so it has to be enabled here before the trigger can play. A
// trigger the animator doesn't have is skipped.
void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (!animator) return;
    animator->SetEnabled(true);
    if (animator->HasParameter(trigger)) animator->SetTrigger(trigger);
}

WinStreakManager* Manager() {
    return WinStreakManager::Instance();
}

// "300 CN" with the currency's icon, as a single amount without spaces.
std::string PriceText(const std::optional<CurrencyPrice>& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // An empty text stands for no price, or for an account that isn't awake yet; callers put it
    // straight into a label, which clears it.
    if (!price || !account) return {};
    const std::string formatted = account->GetFormattedCurrencyString(
        price->Currency, price->Amount, PlayerAccount::CurrencyVariant::Single, "", "", "", true);
    // When the account can't format the currency, the plain amount and code are used, so 300 of
    // "CN" reads "300 CN".
    return formatted.empty() ? std::to_string(price->Amount) + " " + price->Currency : formatted;
}

// The prize's node, made from the catalogue's template of its kind and filled from a pack of that one prize;
// none for a kind the catalogue has no node for.
PrizeNode* MakePrizeNode(const CardPackContent& prize, engine::Transform& holder, bool addContentCards) {
    const ResourceProvider* resources = ResourceProvider::Instance();
    // The prize's type is part of the resource key: "Player" looks up "PrizeNodePrefabs/Player".
    const engine::Template* prefab =
        resources ? resources->GetResource<engine::Template>("PrizeNodePrefabs/" + prize.Type) : nullptr;
    if (!prefab) return nullptr;
    auto* node = engine::Instantiate(*prefab, &holder).GetComponent<PrizeNode>();
    if (node) node->SetCardPack(CardPack(prize), false, addContentCards);
    return node;
}

// The holder's nodes one above the other, centred, each as large as its share of the holder lets it be.
void Stack(engine::Transform& holder) {
    // Children without a PrizeNode are left out of the count and aren't moved, so whatever else
    // the holder contains doesn't take up a share.
    auto* area = dynamic_cast<engine::RectTransform*>(&holder);
    std::vector<engine::RectTransform*> nodes;
    for (engine::Transform* child : holder.Children())
        if (child->Owner().GetComponent<PrizeNode>())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) nodes.push_back(rect);
    if (!area || nodes.empty()) return;
    const engine::Rect room = area->GetRect();
    const float share = room.height / static_cast<float>(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const engine::Rect own = nodes[i]->GetRect();
        // The smaller ratio keeps the node inside its share without distorting it, and it may
        // enlarge as well as shrink. In a room of 120 by 200 with two nodes of 100 by 125, the
        // share is 100 and the scale is min(1.2, 0.8) = 0.8.
        const float scale = std::min(room.width / own.width, share / own.height);
        nodes[i]->SetAnchorMin({0.5f, 0.5f});
        nodes[i]->SetAnchorMax({0.5f, 0.5f});
        nodes[i]->SetLocalScale({scale, scale, 1});
        // Offsets are measured from the holder's centre, the first node on top. With two nodes and
        // a share of 100 they are (1 - 0 - 0.5) * 100 = 50 and (1 - 1 - 0.5) * 100 = -50.
        nodes[i]->SetAnchoredPosition(
            {0, (static_cast<float>(nodes.size()) / 2 - static_cast<float>(i) - 0.5f) * share});
    }
}

void ClearPrizeNodes(const engine::Ref<engine::Transform>& holder) {
    if (!holder) return;
    for (PrizeNode* node : holder->Owner().GetComponentsInChildren<PrizeNode>(true))
        engine::DestroyImmediate(node->Owner());
}

// Collects the row's children that carry an Entry, in child order, and passes over the others. A
// missing row gives an empty list, so callers can loop without a check.
template <class Entry>
std::vector<Entry*> Entries(const engine::Ref<engine::Transform>& row) {
    std::vector<Entry*> entries;
    if (!row) return entries;
    for (engine::Transform* child : row->Children())
        if (auto* entry = child->Owner().GetComponent<Entry>()) entries.push_back(entry);
    return entries;
}

// The row holds exactly `count` entries built from the slot's layout.
template <class Entry>
std::vector<Entry*> Resized(const engine::Ref<engine::Transform>& row, int32_t count,
                            const layout::Node& slot) {
    // Existing slots are reused, so callers must set their whole state again. With five entries
    // and a count of 3, the last two are destroyed; with one entry, two are built. A negative
    // count is treated as 0. The slot's layout has to carry an Entry, because the callers use the
    // returned pointers unchecked.
    std::vector<Entry*> entries = Entries<Entry>(row);
    if (!row) return entries;
    while (static_cast<int32_t>(entries.size()) < count)
        entries.push_back(LayoutBuilder::Build(slot, row.Get()).template GetComponent<Entry>());
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < entries.size(); ++i)
        engine::DestroyImmediate(entries[i]->Owner());
    entries.resize(static_cast<size_t>(std::max(count, 0)));
    return entries;
}

}  // namespace

// ---- slots ----

void PanelWinStreakWinEntry::Set(int32_t winNr, bool filled, bool isSkewed, bool showIndicator) {
    WinNr = winNr;
    skewed = isSkewed;
    // A leaning slot gives up a little width, so that the row's slants keep their gaps.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
        // The full width is remembered on the first call, while width_ is still negative. Later
        // calls narrow from that value, so redrawing a leaning slot doesn't make it thinner again.
        if (width_ < 0) width_ = rect->SizeDelta().x;
        rect->SetSizeDelta({skewed ? width_ - kSkewNarrowing : width_, rect->SizeDelta().y});
    }
    Show(background, !skewed);
    Show(backgroundSkewed, skewed);
    Show(fill, filled && !skewed);
    Show(fillSkewed, filled && skewed);
    // The fill is set directly here, so the animator is kept from driving it until AnimateWin
    // turns it on again.
    if (animator) animator->SetEnabled(false);
    Show(indicator, showIndicator);
}

void PanelWinStreakWinEntry::AnimateWin() {
    Fire(animator, skewed ? "FillSkewed" : "Fill");
    Show(skewed ? fillSkewed : fill, true);
}

// Does nothing on a slot whose prize panel is hidden, so it can be called for a whole run of slots
// and marks just those with a milestone.
void PanelWinStreakWinEntry::ShowPrizeReceived(bool received) {
    if (panelPrizes && panelPrizes->ActiveSelf()) Show(checkmark, received);
}

void PanelWinStreakWinEntry::SetMileStone(const WinStreakEventMileStone& mileStone, bool received) {
    // The panel must be active before ShowPrizeReceived at the end, which ignores slots with a
    // hidden panel. Old prize nodes are destroyed at once, so Stack doesn't count them when it
    // divides the holder.
    Show(panelPrizes, true);
    for (const auto* holder : {&prizeHolderLeft, &prizeHolderCentre, &prizeHolderRight})
        ClearPrizeNodes(*holder);
    // A lone prize goes to the centre and several alternate between the sides: of three, the first
    // and third share the left holder and the second goes right.
    const bool single = mileStone.Prizes.size() == 1;
    for (size_t i = 0; i < mileStone.Prizes.size(); ++i) {
        const CardPackContent& prize = mileStone.Prizes[i];
        const engine::Ref<engine::Transform>& holder =
            single ? prizeHolderCentre : (i % 2 == 0 ? prizeHolderLeft : prizeHolderRight);
        if (!holder) continue;
        PrizeNode* node = MakePrizeNode(prize, *holder, false);
        if (!node) continue;
        node->SkewBackground(MenuWinStreak::kPrizeSkew);
        node->HideBorders(true, true);
        if (prize.Type == "Player")
            node->GetTransform().SetLocalEulerAngles({0, 0, MenuWinStreak::kPlayerPrizeDegrees});
    }
    for (const auto* holder : {&prizeHolderLeft, &prizeHolderCentre, &prizeHolderRight})
        if (*holder) Stack(**holder);
    ShowPrizeReceived(received);
}

void PanelWinStreakLossEntry::Set(int32_t lossNr, bool active) {
    LossNr = lossNr;
    Show(cross, active);
}

void PanelWinStreakLossEntry::AnimateCross() {
    Fire(animator, "Cross");
    Show(cross, true);
}

void PanelWinStreakPrizes::Show(const WinStreakEventMileStone* mileStone, const std::string& header) {
    Owner().SetActive(true);
    // The children are copied to a list of their own first, because destroying a holder changes
    // the list being walked.
    if (rewards)
        for (engine::Transform* holder : std::vector<engine::Transform*>(rewards->Children()))
            engine::DestroyImmediate(holder->Owner());
    SetText(labelHeader, header);
    // Cleared before the early return below, so without a milestone, prizes or event the panel
    // opens with its header and no text from an earlier showing.
    SetText(labelDescription, {});
    const WinStreakManager* manager = Manager();
    if (!mileStone || mileStone->Prizes.empty() || !manager->HasEvent(false)) return;
    // A milestone at the maximum number of wins gets the wording for winning them all. Any other
    // has its number put in: a milestone at 3 wins with a maximum of 10 gives "WIN 3 WIN STREAK
    // MATCHES...".
    SetText(labelDescription,
            mileStone->Wins == manager->GetMaxWins()
                ? GameEngineLocalization::Translate("WIN ALL WIN STREAK MATCHES TO WIN THESE PRIZES")
                : engine::Format(
                      GameEngineLocalization::Translate("WIN {0} WIN STREAK MATCHES TO WIN THESE PRIZES"),
                      mileStone->Wins));
    for (size_t i = 0; rewards && i < mileStone->Prizes.size(); ++i) {
        engine::Transform& holder =
            LayoutBuilder::Build(MenuWinStreak::PrizeHolder(), rewards.Get()).GetTransform();
        if (MakePrizeNode(mileStone->Prizes[i], holder, true)) Stack(holder);
    }
}

void PanelWinStreakPrizes::OnOkClicked() {
    GameEngineAudio::ClickIfAwake();
    Owner().SetActive(false);
}

// ---- the screen ----

int32_t MenuWinStreak::WinsShown() {
    const WinStreakManager* manager = Manager();
    const int32_t pending = manager->ResultToHandle == WinStreakResult::Win ? 1 : 0;
    return std::max(0, manager->GetWins() - pending);
}

int32_t MenuWinStreak::LossesShown() {
    const WinStreakManager* manager = Manager();
    const int32_t pending = manager->ResultToHandle == WinStreakResult::Loss ? 1 : 0;
    return std::max(0, manager->GetLosses() - pending);
}

void MenuWinStreak::OnMenuOpening() {
    Menu::OnMenuOpening();
    const bool fromLoading = fromMenu && fromMenu->Owner().Name() == "MenuLoading";
    if (_animator && _animator->HasParameter("HeaderFadeIn")) _animator->SetBool("HeaderFadeIn", fromLoading);
    if (rowPrizesAnimation) rowPrizesAnimation->ResetPlayOnceOnly();
}

void MenuWinStreak::OnMenuOpen() {
    Menu::OnMenuOpen();
    Draw();
}

void MenuWinStreak::OnMenuOpened() {
    Menu::OnMenuOpened();
    if (!Manager()->HasEvent(false))
        if (PlayerAccount* account = PlayerAccount::InstanceIfAwake())
            account->WriteClientErrorEvent("No WinStreak event in menu", nullptr);
    // The rows were filled by Draw in OnMenuOpen, so the routine can find the slot it has to
    // animate.
    PresentPendingResult();
}

void MenuWinStreak::OnMenuClosing() {
    Menu::OnMenuClosing();
    Manager()->ResetRefreshedCount();
    // A result whose slot animation is cut short here is still in ResultToHandle, since that is
    // cleared after the wait, so it is presented at the next opening.
    StopRoutine(resultRoutine_);
    resultRoutine_ = {};
}

void MenuWinStreak::OnReloginRequested() {
    Menu::OnReloginRequested();
    MatchEntry::ShowLoading();
}

void MenuWinStreak::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    MatchEntry::BackOnPendingRequest(*this);
}

void MenuWinStreak::Update() {
    if (!IsOpen()) return;
    // DrawTime stores the value it drew, so the label is rebuilt when the remaining seconds change
    // and not in each frame.
    if (Manager()->GetEventTimeRemaining(true) != lastTimeSpanSeconds) DrawTime();
}

void MenuWinStreak::Draw() {
    SetText(labelEndsIn, "<color=#FEE600>" + GameEngineLocalization::Translate("ENDS IN") + "</color>");
    if (panelWinStreakPrizes) panelWinStreakPrizes->Owner().SetActive(false);
    // While the manager's data needs a refresh, the slots, the win count and the prize row keep
    // what they had. The time and the buttons are drawn either way.
    if (!Manager()->NeedsRefresh()) {
        DrawWinSlots();
        DrawLossSlots();
        SetText(labelWins, "<color=#57D627>" + std::to_string(WinsShown()) + "</color> / " +
                               std::to_string(Manager()->GetRequiredWins()));
        DrawPrizeRow();
    }
    DrawTime();
    DrawButtons();
    DrawDebugButtons();
}

void MenuWinStreak::DrawDebugButtons() {
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const bool shown = profile && profile->debugWinStreak;
    for (const auto* button : {&buttonDebugWin, &buttonDebugLoss, &buttonDebugReset, &buttonDebugEnd})
        ShowButton(*button, shown);
}

// Shared path of the debug buttons; the member pointer picks which simulation runs. Its callback
// redraws first, with the new result still left out of the counts, and then presents that result
// like one from a real match.
void MenuWinStreak::Simulate(const char* spinner, void (WinStreakManager::*simulate)(std::function<void()>)) {
    GameEngineAudio::ClickIfAwake();
    // A developer's text: not translated.
    ShowSpinner(std::string(spinner), 0);
    engine::Ref<MenuWinStreak> self(this);
    (Manager()->*simulate)([self] {
        if (!self) return;
        self->HideSpinner();
        self->Draw();
        self->PresentPendingResult();
    });
}

void MenuWinStreak::OnDebugWinClicked() {
    Simulate("SIMULATING WIN...", &WinStreakManager::SimulateWin);
}

void MenuWinStreak::OnDebugLossClicked() {
    Simulate("SIMULATING LOSS...", &WinStreakManager::SimulateLoss);
}

void MenuWinStreak::OnDebugResetClicked() {
    Simulate("SIMULATING RESET...", &WinStreakManager::SimulateReset);
}

void MenuWinStreak::OnDebugEndClicked() {
    Simulate("SIMULATING END...", &WinStreakManager::SimulateEnd);
}

void MenuWinStreak::DrawWinSlots() {
    const WinStreakManager* manager = Manager();
    const int32_t shown = WinsShown();
    const auto slots = Resized<PanelWinStreakWinEntry>(rowWins, manager->GetRequiredWins(), WinSlot());
    for (size_t i = 0; i < slots.size(); ++i) {
        const int32_t winNr = static_cast<int32_t>(i) + 1;
        // The first slot is upright and the others lean. With 2 wins shown, the slots at index 0
        // and 1 are filled, which are win numbers 1 and 2.
        slots[i]->Set(winNr, static_cast<int32_t>(i) < shown, i > 0, false);
        // A reused slot may still show prizes from an earlier draw, so the panel is hidden first
        // and SetMileStone shows it again where a milestone falls on this win.
        Show(slots[i]->panelPrizes, false);
        if (const WinStreakEventMileStone* mileStone = manager->GetMileStone(winNr))
            slots[i]->SetMileStone(*mileStone, shown >= mileStone->Wins);
    }
}

void MenuWinStreak::DrawLossSlots() {
    const int32_t shown = LossesShown();
    const auto slots = Resized<PanelWinStreakLossEntry>(rowLosses, Manager()->GetMaxLosses(), LossSlot());
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->Set(static_cast<int32_t>(i) + 1, static_cast<int32_t>(i) < shown);
}

// Before the first match this is the last milestone, shown as the top prizes; afterwards it is the
// next one beyond the wins shown. Null after matches were played means none is left, which
// DrawPrizeRow shows as completed.
const WinStreakEventMileStone* MenuWinStreak::MileStoneShown() const {
    const WinStreakManager* manager = Manager();
    return manager->HasPlayedMatches() ? manager->GetNextMileStone(WinsShown()) : manager->GetLastMileStone();
}

void MenuWinStreak::DrawPrizeRow() {
    const WinStreakEventMileStone* mileStone = MileStoneShown();
    if (rowPrizes)
        for (engine::Transform* holder : std::vector<engine::Transform*>(rowPrizes->Children()))
            engine::DestroyImmediate(holder->Owner());
    // One holder is built per prize, so Stack has a single node to centre and fit. A prize without
    // a template leaves its holder empty.
    for (size_t i = 0; mileStone && rowPrizes && i < mileStone->Prizes.size(); ++i) {
        engine::Transform& holder = LayoutBuilder::Build(PrizeHolder(), rowPrizes.Get()).GetTransform();
        if (MakePrizeNode(mileStone->Prizes[i], holder, true)) Stack(holder);
    }
    SetText(labelPrizeInfo,
            GameEngineLocalization::Translate(Manager()->HasPlayedMatches() ? "NEXT PRIZES" : "TOP PRIZES"));
    Show(labelCompleted, mileStone == nullptr);
    if (rowPrizesAnimation) rowPrizesAnimation->Animate({}, {});
}

void MenuWinStreak::DrawTime() {
    const int32_t remaining = Manager()->GetEventTimeRemaining(true);
    lastTimeSpanSeconds = remaining;
    const bool over = remaining <= 0;
    Show(panelEndInfo, over);
    Show(panelTimeInfo, !over);
    if (over) {
        // When the time runs out with the screen open, Update reaches this branch and the play and
        // keep buttons disappear without a full redraw.
        DrawButtons();
        return;
    }
    SetText(labelTime, GameEngineMisc::SecondsToRemainingTimeStringShort(remaining, "NOW"));
}

void MenuWinStreak::DrawButtons() {
    const WinStreakManager* manager = Manager();
    // Without the title data's prices neither a match nor a keep can be priced, so none is offered.
    const bool hidden = manager->ResultToHandle != WinStreakResult::None || manager->MaxWinsReached() ||
                        manager->GetEventTimeRemaining(true) <= 0 || !manager->HasEvent(false) ||
                        !WinStreakManager::IsPriced();
    // With losses left, one of play and start is offered, depending on whether the match is free.
    // With none left, both keep buttons replace them, one for each kind of keep.
    const bool outOfLosses = manager->MaxLossesReached();
    const bool free = manager->IsFreeToPlay();
    ShowButton(buttonPlay, !hidden && free && !outOfLosses);
    ShowButton(buttonStartStreak, !hidden && !free && !outOfLosses);
    ShowButton(buttonKeepStreak, !hidden && outOfLosses);
    ShowButton(buttonKeepStreakWithoutLosses, !hidden && outOfLosses);
    SetText(labelPriceKeepStreak, PriceText(manager->GetKeepStreakCosts(false)));
    SetText(labelPriceKeepStreakWithoutLosses, PriceText(manager->GetKeepStreakCosts(true)));
    SetText(labelPriceStartStreak, PriceText(manager->GetPlayCost()));
    SetText(labelPricePlay, PriceText(manager->GetPlayCost()));
}

void MenuWinStreak::OnStartStreakClicked() {
    OnPlayClicked();
}

void MenuWinStreak::OnPlayClicked() {
    GameEngineAudio::ClickIfAwake();
    engine::Ref<MenuWinStreak> self(this);
    // The gate may run the callback later, so the screen is held by a Ref and checked before the
    // match starts.
    MatchEntry::BehindStaminaGate(*this, [self] {
        if (self) self->StartMatch();
    });
}

namespace {

// True means the shortfall was shown and the caller has to stop. Without a price it is false and
// the action goes on.
bool ShowShortfall(const std::optional<CurrencyPrice>& price) {
    return price && MatchEntry::ShowShortfall(price->Currency, price->Amount);
}

}  // namespace

void MenuWinStreak::StartMatch() {
    WinStreakManager* manager = Manager();
    if (ShowShortfall(manager->GetPlayCost())) return;
    // Set after the price check, so a start refused for lack of currency leaves the flag alone,
    // and before the match screen is shown.
    manager->IsWinStreakActive = true;
    if (MenuManager* menus = MenuManager::Current(); menus && menus->MenuMatch)
        menus->ShowMatchScreen(nullptr, true);
}

void MenuWinStreak::OnKeepStreakClicked(bool resetLosses) {
    GameEngineAudio::ClickIfAwake();
    WinStreakManager* manager = Manager();
    if (ShowShortfall(manager->GetKeepStreakCosts(resetLosses))) return;
    ShowSpinner(GameEngineLocalization::Translate("KEEPING WIN STREAK"), 0);
    engine::Ref<MenuWinStreak> self(this);
    // The callback ignores its success value: either way the spinner goes and the screen is
    // redrawn from the manager's current state.
    manager->KeepStreak(resetLosses, [self](bool) {
        if (!self) return;
        self->HideSpinner();
        self->Draw();
        self->PresentPendingResult();
    });
}

void MenuWinStreak::OnPrizesClicked() {
    GameEngineAudio::ClickIfAwake();
    if (panelWinStreakPrizes)
        panelWinStreakPrizes->Show(MileStoneShown(),
                                   labelPrizeInfo ? labelPrizeInfo->GetText() : std::string());
}

void MenuWinStreak::OnInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    if (MenuManager* manager = MenuManager::Current())
        manager->ShowDialog(
            nullptr, GameEngineLocalization::Translate("WIN STREAK"),
            GameEngineLocalization::Translate(
                "WIN MATCHES IN A ROW TO REACH THE PRIZES. THE FIRST MATCH HAS AN ENTRY FEE, THE "
                "OTHERS ARE FREE. TOO MANY LOSSES END THE STREAK UNLESS YOU KEEP IT."),
            GameEngineLocalization::Translate("OK"), nullptr);
}

void MenuWinStreak::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Back();
}

void MenuWinStreak::ShowHeader(bool shown) {
    if (!menuHeader) return;
    menuHeader->ShowBackButton(shown);
    menuHeader->ShowCurrencies(shown);
}

void MenuWinStreak::PresentPendingResult() {
    // Called after opening, after a simulation and after a keep, so it has to cope with a closed
    // or hidden screen and with no result at all. An earlier run is stopped first, so two routines
    // don't present the same result.
    if (!IsOpen() || !Owner().ActiveInHierarchy() || Manager()->ResultToHandle == WinStreakResult::None)
        return;
    StopRoutine(resultRoutine_);
    resultRoutine_ = StartRoutine(PresentResult());
}

engine::Routine MenuWinStreak::PresentResult() {
    WinStreakManager* manager = Manager();
    const WinStreakEventMileStone* before = manager->GetNextMileStone(WinsShown());
    // The number is kept instead of the pointer, so the comparison after the wait doesn't depend
    // on the old milestone still existing. -1 stands for no milestone.
    const int32_t wonBefore = before ? before->Wins : -1;
    if (manager->ResultToHandle == WinStreakResult::Loss) {
        for (PanelWinStreakLossEntry* slot : Entries<PanelWinStreakLossEntry>(rowLosses))
            if (slot->LossNr == manager->GetLosses()) {
                // GetLosses already counts the pending loss, so it names the slot Draw left
                // without a cross. If no slot matches, the routine goes on without waiting.
                slot->AnimateCross();
                co_await engine::WaitSeconds(kSlotSeconds);
                break;
            }
    } else if (manager->ResultToHandle == WinStreakResult::Win) {
        for (PanelWinStreakWinEntry* slot : Entries<PanelWinStreakWinEntry>(rowWins))
            if (slot->WinNr == manager->GetWins()) {
                slot->AnimateWin();
                co_await engine::WaitSeconds(kSlotSeconds);
                break;
            }
    }
    // From here WinsShown includes the new win. With 3 wins it was 2 above and is 3 now, so the
    // next milestone, the prize row and the win label move on.
    manager->ResultToHandle = WinStreakResult::None;
    const WinStreakEventMileStone* after = manager->GetNextMileStone(WinsShown());
    const bool mileStoneReached = (after ? after->Wins : -1) != wonBefore;
    // Card packs are what opens the popup; without them the routine goes straight to the win count
    // and the buttons.
    if ((mileStoneReached || manager->HasCardPacks()) && manager->HasCardPacks()) {
        ShowHeader(false);
        // Stays up through the explosion and the popup; the popup's callback hides it and brings
        // the header back.
        ShowHiddenSpinner(0);
        Fire(contentAnimator, "PrizesExplode");
        co_await engine::WaitSeconds(kExplodeSeconds);
        // Drawn after the explosion's wait, so the old prizes stay in place while it plays and the
        // next ones follow.
        DrawPrizeRow();
        const std::vector<CardPack> packs = manager->GetCardPacks();
        engine::Ref<MenuWinStreak> self(this);
        if (MenuManager* menus = MenuManager::Current())
            menus->ShowPopupPackOpen(
                packs,
                [self](bool) {
                    if (!self) return;
                    self->ShowHeader(true);
                    self->HideSpinner();
                    const int32_t shown = WinsShown();
                    // The checkmarks wait until the popup reports back, so a prize is marked as
                    // received after its pack was shown. Slots without a prize panel ignore the
                    // call.
                    for (PanelWinStreakWinEntry* slot : Entries<PanelWinStreakWinEntry>(self->rowWins))
                        if (slot->WinNr <= shown) slot->ShowPrizeReceived(true);
                },
                true, 0, false);
    }
    // Reached without waiting for the popup's callback, so the count and buttons are already up to
    // date behind it.
    SetText(labelWins, "<color=#57D627>" + std::to_string(WinsShown()) + "</color> / " +
                           std::to_string(manager->GetRequiredWins()));
    DrawButtons();
}

}  // namespace courtrover
