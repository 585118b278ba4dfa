#include "competition/screens/MenuStadium.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "competition/StadiumManager.h"
#include "competition/screens/CarouselNodes.h"
#include "competition/screens/MatchEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/SceneTransitionManager.h"
#include "match_presentation/TutorialManager.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

constexpr const char* kSpectate = "Spectate";

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Translate(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

std::string Amount(const std::optional<StadiumCurrencyAmount>& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!price || !account) return {};
    const std::string formatted = account->GetFormattedCurrencyString(price->Currency, price->Amount);
    return formatted.empty() ? std::to_string(price->Amount) + " " + price->Currency : formatted;
}

bool SecondMatchDone() {
    const TutorialManager* tutorial = TutorialManager::InstanceIfAwake();
    return tutorial && tutorial->DidCompleteStep("SecondMatch");
}

}  // namespace

// ---- nodes ----

void PanelStadiumNode::Set(std::shared_ptr<StadiumDefinition> shown) {
    stadium = std::move(shown);
    SetText(labelName,
            stadium && stadium->stadiumConfiguration ? stadium->stadiumConfiguration->Name : std::string());
}

bool PanelStadiumNode::IsLocked() const {
    return stadium && stadium->IsLocked();
}

void PanelStadiumNode::UpdateLock() {
    const bool locked = IsLocked();
    Show(panelLock, locked);
    if (locked)
        SetText(labelLock, engine::Format(Translate("<sprite name=\"Keylock\"> UNLOCK TEAM STRENGTH {0}"),
                                          stadium->RequiredTeamStrength()));
}

// ---- the screen ----

std::vector<PanelStadiumNode*> MenuStadium::Nodes() const {
    return CarouselNodes<PanelStadiumNode>(rowNodes.Get());
}

void MenuStadium::Awake() {
    Menu::Awake();
    BindInvoke(kSpectate, [this] { Spectate(); });
}

void MenuStadium::OnMenuOpen() {
    Menu::OnMenuOpen();
    Show(spectateLoading, false);
    selected_ = {};
    Show(ftueMaskPlay, false);
    PanelStadiumNode* preferred = BuildCarousel();
    const std::vector<PanelStadiumNode*> nodes = Nodes();
    if (!SecondMatchDone() && !nodes.empty()) {
        preferred = nodes.front();
        Show(ftueMaskPlay, true);
    }
    if (!preferred && !nodes.empty()) preferred = nodes.front();
    Select(preferred);
    PlayerAccount::onRankChanged.Subscribe(this, [this](int32_t) { UpdateLocks(); });
}

void MenuStadium::OnMenuClosing() {
    Menu::OnMenuClosing();
    PlayerAccount::onRankChanged.UnsubscribeAll(this);
    CancelInvoke(kSpectate);
}

void MenuStadium::OnReloginRequested() {
    Menu::OnReloginRequested();
    MatchEntry::ShowLoading();
}

void MenuStadium::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    MatchEntry::BackOnPendingRequest(*this);
}

PanelStadiumNode* MenuStadium::BuildCarousel() {
    if (!rowNodes) return nullptr;
    for (PanelStadiumNode* node : Nodes())
        engine::DestroyImmediate(node->Owner());
    StadiumManager* stadiums = StadiumManager::Instance();
    const auto preferred = stadiums->GetPreferredSelectedStadium(canShowMostExpensiveStadium);
    canShowMostExpensiveStadium = false;
    PanelStadiumNode* preferredNode = nullptr;
    for (const auto& stadium : stadiums->stadiums) {
        if (!stadium || !stadium->IsEligible() || !stadium->stadiumConfiguration ||
            stadium->stadiumConfiguration->Hide1VS1)
            continue;
        stadium->isNew = false;
        StadiumManager::ApplyProgression(*stadium);
        auto* node = LayoutBuilder::Build(StadiumNode(), rowNodes.Get()).GetComponent<PanelStadiumNode>();
        node->Set(stadium);
        node->UpdateLock();
        engine::Ref<MenuStadium> self(this);
        engine::Ref<PanelStadiumNode> tapped(node);
        if (node->button)
            node->button->onClick.Subscribe(this, [self, tapped] {
                if (!self || !tapped) return;
                if (self->SelectedNode() == tapped.Get()) {
                    self->OnPlayClicked();
                    return;
                }
                GameEngineAudio::ClickIfAwake();
                self->Select(tapped.Get());
            });
        if (stadium == preferred) preferredNode = node;
    }
    return preferredNode;
}

void MenuStadium::UpdateLocks() {
    for (PanelStadiumNode* node : Nodes())
        node->UpdateLock();
    DrawButtons();
}

void MenuStadium::Select(PanelStadiumNode* node) {
    for (PanelStadiumNode* each : Nodes())
        Show(each->panelSelected, each == node);
    selected_ = engine::Ref<PanelStadiumNode>(node);
    const std::vector<PanelStadiumNode*> nodes = Nodes();
    if (buttonPrevious) buttonPrevious->SetInteractable(!nodes.empty() && node != nodes.front());
    if (buttonNext) buttonNext->SetInteractable(!nodes.empty() && node != nodes.back());
    DrawButtons();
    CentreOn(node);
    if (!node || !node->stadium) return;
    StadiumManager::Instance()->selectedStadium = node->stadium;
    const StadiumDefinition* stadium = node->stadium.get();
    SetText(labelHeader, stadium->stadiumConfiguration->Name);
    const auto prize = StadiumManager::GetStadiumPrize(stadium);
    SetText(labelPrize, (prize ? Translate("PRIZE") + ": " + Amount(prize) + " " : std::string()) +
                            std::to_string(StadiumManager::GetStadiumLeaderPoints(stadium)) + " LP");
    SetText(labelEntryFee, Translate("ENTRY FEE") + ": " + Amount(StadiumManager::GetStadiumFee(stadium)));
}

void MenuStadium::CentreOn(const PanelStadiumNode* node) {
    auto* row = rowNodes ? dynamic_cast<engine::RectTransform*>(rowNodes.Get()) : nullptr;
    if (!row || !node) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    row->SetAnchoredPosition({-node->GetTransform().LocalPosition().x, row->AnchoredPosition().y});
}

void MenuStadium::DrawButtons() {
    const PanelStadiumNode* node = SelectedNode();
    if (buttonPlay) buttonPlay->SetInteractable(node && !node->IsLocked());
    if (buttonSpectate) buttonSpectate->SetInteractable(node != nullptr);
}

void MenuStadium::Move(int step) {
    GameEngineAudio::ClickIfAwake();
    if (PanelStadiumNode* next = CarouselStep(Nodes(), SelectedNode(), step)) Select(next);
}

void MenuStadium::OnNextClicked() {
    Move(1);
}

void MenuStadium::OnPreviousClicked() {
    Move(-1);
}

void MenuStadium::OnInfoClicked() {
    GameEngineAudio::ClickIfAwake();
    const PanelStadiumNode* node = SelectedNode();
    const int32_t rake = node ? StadiumManager::GetStadiumRake(node->stadium.get()) : 0;
    const std::string text =
        rake <= 0
            ? Translate("THERE IS NO RENTAL FEE FOR THIS STADIUM!")
            : engine::Format(Translate("WINNER GETS THE PRIZE AFTER DEDUCTING A {0}% RENTAL FEE"), rake);
    // One button, which only closes it.
    if (MenuManager* manager = MenuManager::Current())
        manager->ShowDialog(nullptr, Translate("RENTAL FEE"), text, Translate("OK"), nullptr);
}

void MenuStadium::OnPlayClicked() {
    GameEngineAudio::ClickIfAwake();
    engine::Ref<MenuStadium> self(this);
    MatchEntry::BehindStaminaGate(*this, [self] {
        if (self) self->Play();
    });
}

void MenuStadium::Play() {
    const PanelStadiumNode* node = SelectedNode();
    if (!node || !node->stadium || node->IsLocked()) return;
    const auto fee = StadiumManager::GetStadiumFee(node->stadium.get());
    if (fee && MatchEntry::ShowShortfall(fee->Currency, fee->Amount)) return;
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuMatch) manager->ShowMatchScreen(nullptr, true);
}

void MenuStadium::OnSpectateClicked() {
    if (spectateLoading && spectateLoading->ActiveSelf()) return;
    const PanelStadiumNode* node = SelectedNode();
    if (!node || !node->stadium || !node->stadium->stadiumConfiguration) return;
    GameEngineAudio::ClickIfAwake();
    Show(spectateLoading, true);
    Invoke(kSpectate, kSpectateDelay);
}

void MenuStadium::Spectate() {
    const PanelStadiumNode* node = SelectedNode();
    SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    if (!node || !node->stadium || !node->stadium->stadiumConfiguration || !transitions) return;
    const std::string& scene = node->stadium->stadiumConfiguration->Stadium;
    // The way back returns to the arena choice, over the arena's own background both ways.
    const auto background = StadiumManager::Instance()->GetStadiumBackground(scene);
    transitions->SetupTransition("MenuStadium", TransitionBackground::StadiumBackground,
                                 TransitionBackground::StadiumBackground, background, background);
    transitions->StartSpectate(this, scene);
}

void MenuStadium::OnBackClicked() {
    GameEngineAudio::ClickIfAwake();
    Back();
}

}  // namespace courtrover
