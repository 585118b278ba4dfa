/*
 * Drives the carousel of arenas and turns the chosen one into a match or a visit as a spectator.
 * Opening the screen rebuilds the nodes from StadiumManager's list, then Select makes one of them
 * the choice, writes its labels, fades in its background and leaves it in StadiumManager as
 * selectedStadium. CentreOn only sets a goal for the row; Update closes the distance frame by
 * frame and tells the nodes how far from the middle they stand. Play and spectate read the
 * selected node again when they run, since dialogs, a gate or a delay lie between the tap and the
 * act. Awake binds the timers by name before opening starts them, and closing cancels them.
 */
#include "competition/screens/MenuStadium.h"

#include <algorithm>
#include <cmath>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "competition/StadiumManager.h"
#include "competition/screens/CarouselNodes.h"
#include "competition/screens/MatchEntry.h"
#include "competition/screens/MenuStadiumLeagueNode.h"
#include "engine/assets/Addressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameEngineStorage.h"
#include "framework/SceneTransitionManager.h"
#include "match_presentation/TutorialManager.h"
#include "shop/ResourceProvider.h"
#include "ui/Dialog.h"
#include "ui/LayoutBuilder.h"
#include "ui/PanelDownload.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// These names tie BindInvoke in Awake to the later Invoke, InvokeRepeating and CancelInvoke calls,
// so both sides have to use the same constant.
constexpr const char* kSpectate = "Spectate";
constexpr const char* kLeagueTime = "LeagueTime";
// The distance from the carousel's middle at which the preview's slide is whole.
constexpr float kFarDisplacement = 1000;
// The gap between the carousel's nodes.
constexpr float kNodeSpacing = 30;

// A label the layout left unbound is skipped, which spares the callers a check before each text.
// Show does the same for objects.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Translate(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

// Gives an empty text when there is no price or no account, so callers can join it into a line
// unchecked. If the account has no formatted form, the bare number and the currency's key are
// used: 500 of "Coins" reads "500 Coins".
std::string Amount(const std::optional<StadiumCurrencyAmount>& price) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!price || !account) return {};
    const std::string formatted = account->GetFormattedCurrencyString(price->Currency, price->Amount);
    return formatted.empty() ? std::to_string(price->Amount) + " " + price->Currency : formatted;
}

// Pinnacle arenas count as league arenas here, and an arena without a configuration does not.
// LeagueArenaName reads the configuration unchecked, so it may only follow a true result.
bool IsLeagueArena(const StadiumDefinition& stadium) {
    const auto& configuration = stadium.stadiumConfiguration;
    return configuration && (configuration->IsLeagueStadium || configuration->IsPinnacle);
}

// The player's league, when the title data has leagues.
std::optional<LeagueConfiguration> PlayersLeague() {
    const LeagueManager* leagues = LeagueManager::Instance();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Until the account is awake and the leagues are available the result is empty; Select then
    // heads a league arena with the plain "LEAGUE ARENA".
    if (!leagues || !account || !leagues->IsLeaguesAvailable()) return std::nullopt;
    return leagues->GetLeagueConfiguration(account->userProfile.league());
}

std::string LeagueArenaName(const StadiumDefinition& stadium, const LeagueConfiguration& league) {
    // The pattern and the league's name are translated separately and joined afterwards, so one
    // pattern serves all leagues: with untranslated texts, "GOLD" gives "GOLD LEAGUE ARENA".
    return engine::Format(
        Translate(stadium.stadiumConfiguration->IsPinnacle ? "{0} PINNACLE ARENA" : "{0} LEAGUE ARENA"),
        Translate(league.Name));
}

bool SecondMatchDone() {
    const TutorialManager* tutorial = TutorialManager::InstanceIfAwake();
    // With no tutorial manager awake this is false, and OnMenuOpen then treats the player as still
    // being guided.
    return tutorial && tutorial->DidCompleteStep("SecondMatch");
}

}  // namespace

// ---- nodes ----

void PanelStadiumNode::Set(std::shared_ptr<StadiumDefinition> shown) {
    // An arena that is null or has no configuration empties the name but leaves the picture as it
    // was; a preview that can't be found leaves it too.
    stadium = std::move(shown);
    const bool known = stadium && stadium->stadiumConfiguration;
    SetText(labelName, known ? stadium->stadiumConfiguration->Name : std::string());
    if (known && imagePreview)
        if (const StadiumManager* stadiums = StadiumManager::Instance())
            if (auto preview = stadiums->GetStadiumPreview(stadium->stadiumConfiguration->Stadium))
                imagePreview->SetSprite(std::move(preview));
    DownloadArena();
}

void PanelStadiumNode::DownloadArena() {
    // Cleared first, because a missing pack is what IsDownloaded reads as "nothing to wait for".
    // Otherwise a node given another arena would go on waiting for the earlier arena's pack.
    assetPack.reset();
    GameEngineAddressableAssetPacks* packs = GameEngineAddressableAssetPacks::InstanceIfAwake();
    if (stadium && packs) {
        // An arena whose scene is in no pack of the catalogue is on the device with the game.
        const std::string name = StadiumManager::GetStadiumAssetPackName(*stadium);
        if (engine::Addressables::Current().ResolvePack(name)) assetPack = packs->GetAssetPack(name);
    }
    // The pack stays recorded even without a widget, so IsDownloaded still judges by it.
    if (!panelDownload) return;
    if (assetPack) {
        panelDownload->Download(assetPack);
    } else {
        panelDownload->Hide(false);
    }
}

bool PanelStadiumNode::IsDownloaded() const {
    // Ready means either no pack at all, or a pack whose status is Success and which also reports
    // itself downloaded; one of the two is not enough.
    return !assetPack || (assetPack->downloadStatus == GameEngineAddressableAssetPack::Status::Success &&
                          assetPack->isDownloaded());
}

bool PanelStadiumNode::IsLocked() const {
    // A node without an arena counts as unlocked, so a true result also proves that stadium is
    // set. UpdateLock relies on that when it reads the required strength.
    return stadium && stadium->IsLocked();
}

void PanelStadiumNode::OnScrollPositionChanged(float normalized, float displacement) {
    // MoveCarousel passes 1 - |displacement| / reach, which falls below 0 for nodes more than one
    // place away; the clamp keeps those at the unselected look. Halfway, at 0.5, the default
    // values give a height of 380 + 40 * 0.5 = 400 and a preview scale of 0.85 + 0.5 * 0.15 =
    // 0.925.
    const float n = std::clamp(normalized, 0.0f, 1.0f);
    if (auto* frame = Owner().GetComponent<engine::Image>())
        frame->SetColor(engine::Color::Lerp(colorNotSelected, colorSelected, n));
    if (auto* rect = Owner().GetRectTransform())
        rect->SetSizeDelta(
            {rect->SizeDelta().x, lowestMaskHeight + (highestMaskHeight - lowestMaskHeight) * n});
    if (!imagePreview) return;
    const float scale = previewScale + n * (1 - previewScale);
    imagePreview->GetTransform().SetLocalScale({scale, scale, 1});
    auto* preview = imagePreview->Owner().GetRectTransform();
    if (!preview) return;
    // Taken once, before the first shift. Reading the position afresh on each call would add one
    // frame's vertical shift to the last and the preview would drift away.
    if (!previewRest_) previewRest_ = preview->AnchoredPosition();
    // Left of the middle the preview leans right, towards the middle, and right of it left.
    const float far = std::clamp(std::fabs(displacement), 0.0f, kFarDisplacement) / kFarDisplacement;
    // With the default offsets, a node 500 left of the middle has far = 0.5 and slide = -20, which
    // the negation below turns into x = +20, towards the middle. Its y is the resting one plus
    // (1000 - 500) * 0.01 = 5. The slide stops growing at 1000, while the vertical part goes on
    // and turns negative beyond it.
    const float slide =
        displacement < 0 ? previewBase - previewLeftOffset * far : previewBase + previewRightOffset * far;
    preview->SetAnchoredPosition({-slide, previewRest_->y + (kFarDisplacement - std::fabs(displacement)) *
                                                                previewVerticalDisplacement});
}

void PanelStadiumNode::UpdateLock() {
    const bool locked = IsLocked();
    Show(panelLock, locked);
    if (imagePreview) imagePreview->SetColor(locked ? colorPreviewLocked : colorPreviewNormal);
    // The text is written only while locked, since the label lies inside the lock panel and is
    // hidden with it otherwise.
    if (locked)
        SetText(labelLock, engine::Format(Translate("<sprite name=\"Keylock\"> UNLOCK TEAM STRENGTH {0}"),
                                          stadium->RequiredTeamStrength()));
}

// ---- the screen ----

std::vector<PanelStadiumNode*> MenuStadium::Nodes() const {
    // Read from the row on each call and not cached, so the list follows every rebuild. The
    // pointers are good only until BuildCarousel destroys the nodes, so don't keep them across an
    // opening.
    return CarouselNodes<PanelStadiumNode>(rowNodes.Get());
}

void MenuStadium::Awake() {
    Menu::Awake();
    // The bindings have to exist before OnMenuOpen and OnSpectateClicked schedule them by name.
    BindInvoke(kSpectate, [this] { Spectate(); });
    BindInvoke(kLeagueTime, [this] { UpdateLeagueTime(true); });
}

void MenuStadium::Update() {
    Menu::Update();
    MoveCarousel(engine::Time::DeltaTime());
}

void MenuStadium::OnMenuOpen() {
    Menu::OnMenuOpen();
    Show(spectateLoading, false);
    Show(panelLeagueArenaUpgraded, false);
    // Reset at each opening: the flag gives the first background its longer fade, and the old
    // choice is dropped before BuildCarousel destroys the node it refers to.
    isFirstSelection_ = true;
    selected_ = {};
    Show(ftueMaskPlay, false);
    PanelStadiumNode* preferred = BuildCarousel();
    const std::vector<PanelStadiumNode*> nodes = Nodes();
    // Before the second match is done the first arena wins over the preferred one, and the hint at
    // play is shown.
    if (!SecondMatchDone() && !nodes.empty()) {
        preferred = nodes.front();
        Show(ftueMaskPlay, true);
    }
    // BuildCarousel returns null when the preferred arena was filtered out, so the first offered
    // one stands in. With an empty carousel the null goes on to Select, which then just disables
    // the arrows, play and spectate.
    if (!preferred && !nodes.empty()) preferred = nodes.front();
    Select(preferred);
    // Select has already aimed the row at this node, but as a slide. This second call puts it
    // there at once, so the screen opens with the choice in the middle.
    CentreOn(preferred, true);
    PlayerAccount::onRankChanged.Subscribe(this, [this](int32_t) { UpdateLocks(); });
    // Select has just redrawn the time without a refresh. This call may also ask for the next
    // cycle if the league has already ended, without waiting for the first tick of the timer.
    UpdateLeagueTime(true);
    InvokeRepeating(kLeagueTime, kLeagueTimePeriod, kLeagueTimePeriod);
}

void MenuStadium::OnMenuClosing() {
    Menu::OnMenuClosing();
    PlayerAccount::onRankChanged.UnsubscribeAll(this);
    // A spectate still in its delay is dropped here; otherwise it would start its transition after
    // the screen had closed.
    CancelInvoke(kSpectate);
    CancelInvoke(kLeagueTime);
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
    // The loop runs over a copy of the list, so destroying nodes doesn't disturb it. They go
    // immediately because OnMenuOpen reads the row again right after the build and must find only
    // the new ones.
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
        const bool league = IsLeagueArena(*stadium);
        const LeagueManager* leagues = LeagueManager::Instance();
        // Without leagues a league arena is left out altogether, not shown as locked.
        if (league && (!leagues || !leagues->IsLeaguesAvailable())) continue;
        // Applied before the node is built, because Set and UpdateLock read the name, the scene
        // and the strength from this same definition.
        StadiumManager::ApplyProgression(*stadium);
        auto* node = LayoutBuilder::Build(league ? LeagueNode() : StadiumNode(), rowNodes.Get())
                         .GetComponent<PanelStadiumNode>();
        // The league node gets its screen before Set, so that it has it by the time its arena
        // arrives.
        if (auto* leagueNode = dynamic_cast<PanelStadiumLeagueNode*>(node))
            leagueNode->screen = engine::Ref<MenuStadium>(this);
        node->Set(stadium);
        node->UpdateLock();
        // The callbacks hold Refs and test them when they fire, since the screen or the node may
        // be gone by then.
        engine::Ref<MenuStadium> self(this);
        engine::Ref<PanelStadiumNode> tapped(node);
        // Any arena's finished download redraws the buttons. That is harmless for an arena that
        // isn't chosen, as DrawButtons looks only at the selected node.
        if (node->panelDownload)
            node->panelDownload->onDownloadCompleted.Subscribe(this, [self] {
                if (self) self->DrawButtons();
            });
        if (node->button)
            node->button->onClick.Subscribe(this, [self, tapped] {
                if (!self || !tapped) return;
                // A tap on the chosen arena works as the play button once its pack is there; any
                // other tap selects. The click sound comes after this branch because OnPlayClicked
                // makes its own.
                if (self->SelectedNode() == tapped.Get() && tapped->IsDownloaded()) {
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
    // Play depends on the lock of the chosen node, so a change of rank has to redraw the buttons
    // too.
    DrawButtons();
}

void MenuStadium::Select(PanelStadiumNode* node, bool force) {
    const std::vector<PanelStadiumNode*> nodes = Nodes();
    // The arrows are set ahead of the early return below, so they are right even when nothing else
    // is redrawn. At the first node "previous" goes dead, at the last "next", and with a single
    // node both.
    if (buttonPrevious) buttonPrevious->SetInteractable(!nodes.empty() && node != nodes.front());
    if (buttonNext) buttonNext->SetInteractable(!nodes.empty() && node != nodes.back());
    if (node == SelectedNode() && !force) return;
    for (PanelStadiumNode* each : nodes)
        Show(each->panelSelected, each == node);
    // Stored before the calls that follow, as DrawButtons and UpdateLeagueTime ask SelectedNode
    // and would otherwise draw the earlier arena.
    selected_ = engine::Ref<PanelStadiumNode>(node);
    DrawButtons();
    CentreOn(node, false);
    if (!node || !node->stadium) return;
    // The choice is handed over here; Play later gives ShowMatchScreen no arena.
    StadiumManager::Instance()->selectedStadium = node->stadium;
    const StadiumDefinition* stadium = node->stadium.get();
    std::string header = stadium->stadiumConfiguration->Name;
    if (IsLeagueArena(*stadium)) {
        const auto league = PlayersLeague();
        header = league ? LeagueArenaName(*stadium, *league) : Translate("LEAGUE ARENA");
        if (league) ShowUpgradedOnce(*stadium);
    }
    SetText(labelHeader, header);
    const auto prize = StadiumManager::GetStadiumPrize(stadium);
    // A prize of 500 "Coins" with 3 leader points reads "PRIZE: 500 Coins 3 LP" when the plain
    // form is used, and without a prize just "3 LP". The points stay even at 0, unlike in the
    // upgrade panel.
    SetText(labelPrize, (prize ? Translate("PRIZE") + ": " + Amount(prize) + " " : std::string()) +
                            std::to_string(StadiumManager::GetStadiumLeaderPoints(stadium)) + " LP");
    SetText(labelEntryFee, Translate("ENTRY FEE") + ": " + Amount(StadiumManager::GetStadiumFee(stadium)));
    FadeBackground(*stadium);
    UpdateLeagueTime(false);
}

void MenuStadium::UpdateLeagueTime(bool refreshWhenOver) {
    auto* node = dynamic_cast<PanelStadiumLeagueNode*>(SelectedNode());
    const LeagueManager* leagues = LeagueManager::Instance();
    const bool running = node && leagues && leagues->league && leagues->league->leagueActive &&
                         leagues->league->leagueActive->LeagueEnds;
    // This covers a plain arena, no selection, and a league with no active cycle or no end time.
    if (!running) {
        Show(panelLeagueEnds, false);
        return;
    }
    // On the clock the leagues judge their cycles by (`LeagueActive::IsExpired`).
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const engine::DateTime now = account ? account->serverTimeUTC() : engine::Time::UtcNow();
    const double seconds = (*leagues->league->leagueActive->LeagueEnds - now).TotalSeconds();
    Show(panelLeagueEnds, seconds > 0);
    if (seconds > 0) {
        SetText(labelLeagueEnds, GameEngineLocalization::Translate(
                                     "ENDS IN: {0}", GameEngineMisc::SecondsToRemainingTimeStringShort(
                                                         static_cast<int>(seconds), "NOW")));
        return;
    }
    // The cycle is over: the node asks for the next one (the selection's own redraw only hides the time).
    if (refreshWhenOver && !node->IsUpdating) node->Set(node->stadium);
}

void MenuStadium::FadeBackground(const StadiumDefinition& stadium) {
    const float seconds = isFirstSelection_ ? kFirstBackgroundFade : kBackgroundFade;
    // Cleared even if no sprite is found below, so the long fade belongs to the first selection
    // alone.
    isFirstSelection_ = false;
    const StadiumManager* stadiums = StadiumManager::Instance();
    auto sprite = stadiums ? stadiums->GetStadiumBackground(stadium.stadiumConfiguration->Stadium) : nullptr;
    if (!imageBackground || !imageBackgroundFading || !sprite) return;
    // What shows now (a fade cut short included) stays underneath while the new arena fades in over it.
    engine::Tween::KillTweensOf(*imageBackgroundFading);
    // On the very first fade the upper image has no sprite yet, and the backdrop from the layout
    // stays underneath.
    if (imageBackgroundFading->GetSprite()) imageBackground->SetSprite(imageBackgroundFading->GetSprite());
    imageBackgroundFading->SetSprite(std::move(sprite));
    engine::Color clear = imageBackgroundFading->GetColor();
    // Only the alpha is reset. Without this the new arena would stand there whole at once, because
    // the last fade left the image opaque.
    clear.a = 0;
    imageBackgroundFading->SetColor(clear);
    engine::Tween::Fade(*imageBackgroundFading, 1, seconds)->SetEase(engine::Ease::Linear);
}

void MenuStadium::ShowUpgradedOnce(const StadiumDefinition& stadium) {
    const auto league = PlayersLeague();
    GameEngineStorage* storage = GameEngineStorage::Instance();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!league || !storage || !account) return;
    const std::string key = kLastLeague + stadium.itemID;
    const int32_t current = account->userProfile.league();
    const int32_t saved = storage->plist.getInt(key, 0);
    // Stored before the comparison, so each rise is announced once. Last chosen in league 2 and
    // now in 3, the panel shows and 3 is kept; next time 3 >= 3 ends it. A drop to 1 is stored as
    // well, so climbing back to 2 shows the panel again. An arena with no entry counts as 0.
    storage->plist.setInt(key, current);
    storage->Save(true);
    if (saved >= current) return;
    Show(panelLeagueArenaUpgraded, true);
    const ResourceProvider* resources = ResourceProvider::Instance();
    if (imageUpgradedLeague && resources)
        imageUpgradedLeague->SetSprite(resources->GetResource<engine::Sprite>("League/" + league->Image));
    SetText(labelUpgradedLeague, LeagueArenaName(stadium, *league));
    const auto& rows = stadium.stadiumConfiguration->LeagueProgression;
    // The league number is the index into the progression rows: league 2 needs at least three rows
    // and takes the third. Outside that range the picture is left alone.
    if (imageUpgradedStadium && current >= 0 && current < static_cast<int32_t>(rows.size()))
        if (auto preview =
                StadiumManager::Instance()->GetStadiumPreview(rows[static_cast<size_t>(current)].Stadium))
            imageUpgradedStadium->SetSprite(std::move(preview));
    const auto prize = StadiumManager::GetStadiumPrize(&stadium);
    const int32_t points = StadiumManager::GetStadiumLeaderPoints(&stadium);
    SetText(labelUpgradedPrize, Translate("NEW PRIZE") + ": " + Amount(prize) +
                                    (points > 0 ? " " + std::to_string(points) + " LP" : std::string()));
}

void MenuStadium::OnUpgradedCloseClicked() {
    Show(panelLeagueArenaUpgraded, false);
}

void MenuStadium::CentreOn(const PanelStadiumNode* node, bool atOnce) {
    auto* row = rowNodes ? dynamic_cast<engine::RectTransform*>(rowNodes.Get()) : nullptr;
    if (!row || !node) return;
    // Nodes just built or resized have no reliable position until the layout has run, and the goal
    // below is taken from that position.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    // Moving the row by the opposite of the node's place brings the node to the middle: a node at
    // 660 gives a goal of -660, and its displacement becomes 660 - 660 = 0.
    rowGoal_ = -node->GetTransform().LocalPosition().x;
    if (atOnce) {
        row->SetAnchoredPosition({*rowGoal_, row->AnchoredPosition().y});
        // A frame time of 0 moves nothing but still tells the nodes where they stand, so sizes and
        // colours are right from the start.
        MoveCarousel(0);
    }
}

void MenuStadium::MoveCarousel(float frameTime) {
    auto* row = rowNodes ? dynamic_cast<engine::RectTransform*>(rowNodes.Get()) : nullptr;
    if (!row || !rowGoal_) return;
    const float x = row->AnchoredPosition().x;
    // The step is a share of what is left, so the row slows as it arrives: at 0.016 s it covers
    // 16%, and 100 units shrink to 84. The cap makes a frame of 0.1 s or longer land on the goal
    // instead of overshooting.
    const float step = std::min(1.0f, kSnappingSpeed * frameTime);
    row->SetAnchoredPosition({x + (*rowGoal_ - x) * step, row->AnchoredPosition().y});
    for (PanelStadiumNode* node : Nodes()) {
        const auto* rect = node->Owner().GetRectTransform();
        // One reach is the node's width plus the gap, 330 for a node 300 wide: at 165 from the
        // middle it is half selected, at 330 not at all. The gap constant has to match the row's
        // spacing in the layout.
        const float reach = (rect ? rect->SizeDelta().x : 0) + kNodeSpacing;
        const float displacement = node->GetTransform().LocalPosition().x + row->AnchoredPosition().x;
        node->OnScrollPositionChanged(reach > 0 ? 1 - std::fabs(displacement) / reach : 0, displacement);
    }
}

void MenuStadium::DrawButtons() {
    const PanelStadiumNode* node = SelectedNode();
    const bool downloaded = node && node->IsDownloaded();
    // A true "downloaded" implies a node, which makes the reads after it valid. Spectating needs
    // only the pack, so a locked arena can still be watched.
    if (buttonPlay) buttonPlay->SetInteractable(downloaded && !node->IsLocked() && node->IsReadyToPlay());
    if (buttonSpectate) buttonSpectate->SetInteractable(downloaded);
}

void MenuStadium::Move(int step) {
    GameEngineAudio::ClickIfAwake();
    if (PanelStadiumNode* next = CarouselStep(Nodes(), SelectedNode(), step)) Select(next, false);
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
    const PanelStadiumNode* node = SelectedNode();
    const bool pinnacle = node && node->stadium && node->stadium->stadiumConfiguration &&
                          node->stadium->stadiumConfiguration->IsPinnacle;
    GameEngineStorage* storage = GameEngineStorage::Instance();
    MenuManager* manager = MenuManager::Current();
    // Asked only for a pinnacle arena, and only until the player has ticked the explanation away.
    // If storage or manager is missing, play goes on without it.
    if (!pinnacle || !storage || !manager || storage->plist.getBool(kHidePinnacleInfo, false)) {
        PlayBehindStaminaGate();
        return;
    }
    engine::Ref<MenuStadium> self(this);
    // Left plays; right ticks "do not show again" and leaves the dialog open; closing it clears the tick.
    Dialog* dialog = manager->ShowDialog(
        nullptr, Translate("PINNACLE ARENA"),
        Translate("THE PINNACLE ARENA PAYS THE PRIZE OF YOUR LEAGUE. ONLY THE STRONGEST TEAMS PLAY HERE."),
        Translate("PLAY"), Translate("CLOSE"), Translate("DON'T SHOW"),
        [self](Dialog&) {
            if (self) self->PlayBehindStaminaGate();
        },
        [](Dialog&) {
            if (GameEngineStorage* saved = GameEngineStorage::Instance()) {
                saved->plist.setBool(kHidePinnacleInfo, false);
                saved->Save(true);
            }
        },
        [](Dialog& shown) {
            GameEngineStorage* saved = GameEngineStorage::Instance();
            if (!saved) return;
            // The toggled value is saved at once and also decides whether the tick shows. The
            // image is read from the dialog because it is attached only after ShowDialog has
            // returned.
            const bool hide =
                saved->plist.setBool(kHidePinnacleInfo, !saved->plist.getBool(kHidePinnacleInfo));
            saved->Save(true);
            if (shown.image) shown.image->Owner().SetActive(hide);
        });
    if (!dialog) return;
    dialog->dontCloseOnRightClick = true;
    dialog->onCloseIsMiddle = true;
    if (dialog->contentRect)
        dialog->image = engine::Ref<engine::Image>(
            LayoutBuilder::Build(PinnacleTick(), dialog->contentRect.Get()).GetComponent<engine::Image>());
    // The dialog opens only while the saved flag is false, so the tick starts hidden to match.
    if (dialog->image) dialog->image->Owner().SetActive(false);
}

void MenuStadium::PlayBehindStaminaGate() {
    engine::Ref<MenuStadium> self(this);
    MatchEntry::BehindStaminaGate(*this, [self] {
        if (self) self->Play();
    });
}

void MenuStadium::Play() {
    const PanelStadiumNode* node = SelectedNode();
    // Checked again here because a tap on the chosen node reaches this point without the play
    // button, even for a locked arena, and the selection may have changed behind the gate.
    if (!node || !node->stadium || node->IsLocked() || !node->IsReadyToPlay()) return;
    const auto fee = StadiumManager::GetStadiumFee(node->stadium.get());
    if (fee && MatchEntry::ShowShortfall(fee->Currency, fee->Amount)) return;
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuMatch) manager->ShowMatchScreen(nullptr, true);
}

void MenuStadium::OnSpectateClicked() {
    // An active layer means a spectate is already waiting, so a second tap doesn't schedule
    // another.
    if (spectateLoading && spectateLoading->ActiveSelf()) return;
    const PanelStadiumNode* node = SelectedNode();
    if (!node || !node->stadium || !node->stadium->stadiumConfiguration) return;
    GameEngineAudio::ClickIfAwake();
    Show(spectateLoading, true);
    Invoke(kSpectate, kSpectateDelay);
}

void MenuStadium::Spectate() {
    // Runs after the delay, so the selection is read and checked anew.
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
