/*
 * Runs the screen between choosing a match and loading its stadium. Opening it resets all progress
 * and shows the player's side; from there animation events call the steps: a delayed request to
 * the back end, the reveal, the coin flight, the countdown and the scene switch. An accepted reply
 * stores the match configuration in MatchManager and builds the opponent's team, which the later
 * steps read back. The members state, executeResult and executeStartTriesOnError decide whether a
 * request may be sent, repeated or given up. The mode (tournament, win streak or coins) is asked
 * of the managers anew at each step, not stored here.
 */
#include "match_screens/screens/MenuMatch.h"

#include <string>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "account/StartMatchRequest.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "competition/Tournament.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "debug/screens/PanelMatchMakingDebugInfo.h"
#include "debug/screens/PanelOpponentSkill.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/GameOpponentsManager.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/SceneSwitcher.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/PanelStars.h"
#include "match_presentation/TeamLogo.h"
#include "match_presentation/TutorialManager.h"
#include "match_presentation/WeatherManager.h"
#include "match_screens/screens/MatchMakingEffects.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MatchScreenDiagnostics.h"
#include "match_screens/screens/MatchScreenParts.h"
#include "match_screens/screens/StaminaManager.h"
#include "services/GameEngineFirebase.h"
#include "shop/CardPack.h"
#include "shop/PrizeNode.h"
#include "shop/ResourceProvider.h"
#include "ui/CoinSpawner.h"
#include "ui/CountingValue.h"
#include "ui/ImpactEffect.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/SpawnCoin.h"
#include "ui/StripeAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using namespace match_screens;

// Null is a normal answer: ReConfigureMatch then allows no retry.
const GameSettings* Settings() {
    return GameSettings::Loaded();
}

// The diagnostic event of a match start, when the title data asks for it; it never fails the match start.
void WriteDebugEvent(const MenuMatch& menu, const std::string& event, const engine::Json& parameters) {
    // Building the body reads several managers, so the switch in the title data is tested first
    // and nothing is gathered while it is off.
    try {
        PlayerAccount* account = PlayerAccount::Instance();
        if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnStartMatch) return;
        const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
        engine::Json body = engine::Json::object();
        body["event"] = event;
        body["state"] = std::string(engine::EnumToName(menu.state).value_or(""));
        body["executeResult"] = std::string(engine::EnumToName(menu.executeResult).value_or(""));
        body["paidMatchFee"] = menu.paidMatchFee;
        body["executeStartTriesOnError"] = menu.executeStartTriesOnError;
        body["spinnerActive"] = GameEngineMenu::IsAnySpinnerActive();
        body["hasConnectivity"] = connectivity && connectivity->hasConnectivity;
        body["backButtonEnabled"] = menu.buttonBack && menu.buttonBack->Owner().ActiveSelf();
        body["isTournament"] = MenuMatch::IsTournament();
        body["IsOpen"] = menu.IsOpen();
        body["IsClosing"] = menu.IsClosing;
        body["TicketExpireTime"] = TicketExpireTime();
        // True here means that a retry is waiting. The first request is scheduled under
        // kConfigureMatchWithSegment and does not show in this field.
        body["IsInvokingConfigureMatch"] = menu.IsInvoking(MenuMatch::kConfigureMatch);
        body["GameVersion"] = account->buildValues.gameVersion;
        body["connectionIssueShown"] = menu.connectionIssueShown;
        body["menuUID"] = menu.debugMenuUID;
        body["fromTutorialScene"] = menu.fromTutorialScene;
        body["SessionID"] = account->loginSessionUniqueID;
        match_screens::WriteDebugEvent("player_start_match_debug", std::move(body), parameters, nullptr);
    } catch (const std::exception&) {
        // A diagnostic never stops the match start it describes.
    }
}

}  // namespace

// ---- the animation events ----

void MatchMakerAnimationEvents::OnEvent(const std::string& id) {
    // The events come from an animator that does not know whether the menu still exists, so an
    // event without a menu is dropped.
    MenuMatch* menu = menuMatch.Get();
    if (!menu) return;
    if (id == "StartConfigureMatch") {
        menu->StartConfigureMatch();
    } else if (id == "StartLightning") {
        menu->StartLightning();
    } else if (id == "ImpactEffect") {
        menu->DoImpactEffect();
    } else if (id == "FadeOutStripes") {
        menu->FadeOutStripes();
    } else if (id == "SpawnCoins") {
        menu->SpawnCoins();
    } else if (id == "ShowInfoPanel") {
        // The one event that needs nothing from the menu: it sets a trigger on this component's
        // own animator.
        if (animator) animator->SetTrigger("InfoPanelZoomIn");
    } else if (id == "StartCountDown") {
        menu->StartCountDown();
    } else if (id == "StartGame") {
        menu->StartGame();
    }
    // "OutroAudio" and any other id: nothing.
}

// Animation clips name a function and pass one string. Just the function "OnEvent" is taken, and
// its string is the id that picks the step.
void MatchMakerAnimationEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnEvent") OnEvent(event.stringParameter);
}

// ---- derived values ----

bool MenuMatch::IsTournament() {
    // A running tournament outranks the other modes: each choice of mode below tests it before the
    // win streak.
    const TournamentsManager* tournaments = TournamentsManager::Instance();
    return tournaments && tournaments->GetRunningTournament() != nullptr;
}

// The result may be null, so callers fetch and test it in one condition and need no separate
// IsTournament call.
const Tournament* MenuMatch::RunningTournament() {
    const TournamentsManager* tournaments = TournamentsManager::Instance();
    return tournaments ? tournaments->GetRunningTournament() : nullptr;
}

// This alone does not settle the mode: a win streak can be active while a tournament runs, and
// then the tournament counts.
bool MenuMatch::IsWinStreak() {
    const WinStreakManager* winStreak = WinStreakManager::Instance();
    return winStreak && winStreak->IsWinStreakActive;
}

// The order of the tests is the rule. With a tournament running and a win streak active the answer
// is "Tournament"; with neither it is "1vs1".
std::string MenuMatch::GetMatchMode() {
    return IsTournament() ? "Tournament" : IsWinStreak() ? "WinStreak" : "1vs1";
}

// Follows the same order as GetMatchMode: the tournament's tier, then the win streak's next
// stadium, then the player's own choice. The result can be null in each mode, so callers must test
// it.
std::shared_ptr<StadiumDefinition> MenuMatch::GetStadium() {
    if (const Tournament* running = RunningTournament()) return TournamentsManager::GetTier(*running);
    const StadiumManager* stadiums = StadiumManager::Instance();
    if (!stadiums) return nullptr;
    if (IsWinStreak()) {
        // IsWinStreak is true only when the manager exists, so the instance is used here without a
        // test of its own.
        const auto id = WinStreakManager::Instance()->GetNextStadiumID();
        return id ? stadiums->GetStadium(*id) : nullptr;
    }
    return stadiums->selectedStadium;
}

// Coins are the entry fee when no other mode is on; tournament and win-streak entries show no coin
// fee and fly no coins.
bool MenuMatch::IsPayingCoins() {
    return !IsTournament() && !IsWinStreak();
}

// A coin match whose stadium has no coin prize. Both fees still fly to the pile, and CountDown
// then exchanges the pot for the stadium's leader points.
bool MenuMatch::IsPinnacle() {
    return IsPayingCoins() && !StadiumManager::HasStadiumCoinPrize(GetStadium().get());
}

// Joins the mode's name and its detail with " - ". A tournament named "City Cup" in a round
// described as "Final" gives "City Cup - Final", while a tournament without a name gives an empty
// header, not a lone round.
std::string MenuMatch::GetHeader() {
    if (const Tournament* running = RunningTournament())
        return running->Name.empty()
                   ? std::string()
                   : running->Name + " - " + TournamentsManager::GetRoundDescription(*running);
    const auto stadium = GetStadium();
    const std::string name =
        stadium && stadium->stadiumConfiguration ? stadium->stadiumConfiguration->Name : std::string();
    // The dash is added only when there is a stadium configuration to name; otherwise the
    // translated "WIN STREAK" stands alone.
    if (IsWinStreak())
        return Translate("WIN STREAK") + (stadium && stadium->stadiumConfiguration ? " - " + name : "");
    return name;
}

// The flag lives in MatchManager and is cleared in OnMenuClose, so the answer holds for as long as
// this screen is open.
bool MenuMatch::IsRematch() const {
    const MatchManager* matches = MatchManager::Instance();
    return matches && matches->DoRematch;
}

// ---- opening ----

void MenuMatch::Awake() {
    // Delayed steps are scheduled and cancelled by name. Each name that this class passes to
    // Invoke is bound to its method here, so a new delayed step needs a line here too.
    Menu::Awake();
    BindInvoke(kConfigureMatchWithSegment, [this] { ConfigureMatchWithSegment(); });
    BindInvoke(kConfigureMatch, [this] { ConfigureMatch(); });
    BindInvoke(kStartGameIntroBackgroundMusic, [this] { StartGameIntroBackgroundMusic(); });
    BindInvoke(kPlayOutroAudio, [this] { PlayOutroAudio(); });
}

void MenuMatch::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (GameEngineFirebase* crashReports = GameEngineFirebase::Instance())
        crashReports->SetCustomKey("LastStartedMatchMode", GetMatchMode());
    // A simulated result chosen in an earlier opening must not reach the next match, since
    // LoadStadium passes both flags on.
    simulateWin = false;
    simulateLose = false;
    Show(imagePreview, false);
    const GameProfile* profile = GameProfile::Instance();
    const bool debugButtons = profile && profile->debugMatchSimulation;
    if (buttonSimulateWin) buttonSimulateWin->Owner().SetActive(debugButtons);
    if (buttonSimulateLose) buttonSimulateLose->Owner().SetActive(debugButtons);
    // The mark serves one opening: it is handed to the animator and cleared at once, so the next
    // opening starts without it.
    if (fromTutorialScene) {
        if (_animator) _animator->SetBool("FromTutorialScene", true);
        fromTutorialScene = false;
    }
}

// Puts every part of the screen back to its state before a request, because the same menu object
// is opened again and again. The values that steer later steps are reset here too: the request's
// state, the retry count, the countdown and the pinnacle exchange.
void MenuMatch::OnMenuOpen() {
    Menu::OnMenuOpen();
    paidMatchFee = false;
    // One id per opening. It goes into the StartMatch request and the diagnostic events, so the
    // retries of one opening share it.
    debugMenuUID = engine::NewGuid().ToString();
    state = State::Preparing;
    executeResult = ExecuteResult::None;
    executeStartTriesOnError = 0;
    SetText(labelPrize, "0");
    if (coinSpawnerLeft) coinSpawnerLeft->Reset(false);
    if (coinSpawnerRight) coinSpawnerRight->Reset(false);
    // Must come before the opponent is shown below. ShowOpponentSlot can turn the opponent's frame
    // golden but never back, so a later reset would wipe out a premium frame.
    ColorFrames(imageFrameOwn, imageFrameOpponent, false);
    const MatchManager* matches = MatchManager::Instance();
    // A rematch already knows its opponent from the last configuration, and a tournament from its
    // bracket. In the remaining case nobody is known yet, so the right slot scrolls without a rank
    // until the accepted reply stops it.
    if (IsRematch() && matches && matches->GetMatchConfiguration()) {
        ShowOpponent(*matches->GetMatchConfiguration());
    } else if (const Tournament* running = RunningTournament()) {
        SetText(labelOpponentName, "");
        SetOpponentInfo(TournamentsManager::GetNextOpponent(*running));
    } else {
        SetText(labelOpponentName, "");
        if (playerRight) {
            playerRight->StartScroll();
            playerRight->ShowRank(false);
        }
    }
    if (effects) effects->Reset();
    SetText(labelEventName, GetHeader());
    const auto stadium = GetStadium();
    if (stadium && stadium->stadiumConfiguration) {
        SetText(labelDuration, Translate("DURATION") + ": " +
                                   std::to_string(stadium->stadiumConfiguration->Duration) + " sec");
    }
    if (stripes) stripes->Reset(kStripesSearchSpeed);
    const PlayerAccount* account = PlayerAccount::Instance();
    SetText(labelOwnName,
            account ? engine::ToUpperInvariant(account->userProfile.userDisplayName) : std::string());
    SetSearchText();
    if (playerLeft && account) {
        // The fee may be missing, for a null stadium among others; the slot then gets 0.
        const auto fee = StadiumManager::GetStadiumFee(stadium.get());
        playerLeft->SetInfo(OwnPicture(), account->userProfile.rank(), account->userProfile.league(),
                            IsPayingCoins() && fee ? fee->Amount : 0, IsPayingCoins());
    }
    // For a rematch ShowOpponent has already passed the fee to this slot. It is hidden again here,
    // and the accepted set-up passes it once more.
    if (playerRight) playerRight->ShowEntryFee(false);
    const TutorialManager* tutorial = TutorialManager::Instance();
    // The player may leave during the delay before the request, but not before the first match is
    // done, nor in a rematch or a tournament. ConfigureMatchWithSegment takes the button away when
    // the delay ends.
    const bool firstMatchDone = tutorial && tutorial->DidCompleteStep("FirstMatch");
    ShowBackButton(firstMatchDone && !IsRematch() && !IsTournament());
    if (animatorContent) {
        // OnMenuClosing switches the animator off, so it must be on again before the trigger is
        // set.
        animatorContent->SetEnabled(true);
        animatorContent->SetTrigger("DoIntro");
    }
    Show(panelOpponentSkill, false);
    if (panelMatchMakingDebugInfo) panelMatchMakingDebugInfo->Hide();
    const TeamManager* teams = TeamManager::Instance();
    ShowStrength(teams ? teams->teamOwn.get() : nullptr, starsOwn, labelTeamStrengthOwn);
    LoadTeamLogo(imageTeamLogoOwn.Get(), teams ? teams->teamOwn.get() : nullptr);
    // The opponent's logo shows once his team is known.
    Show(imageTeamLogoOpponent, false);
    SetupPrizePanel();
    // Any value of zero or less keeps UpdateCountDown idle; ResetCountDownTime sets a positive one
    // to start it.
    lastCountdownShown = -1;
    canExchangeToPinnaclePrize = false;
    connectionIssueShown = false;
    // Drops delayed requests left over from before, so that a new opening sends its request after
    // its own delay.
    StopMatchStart();
}

void MenuMatch::OnMenuOpened() {
    Menu::OnMenuOpened();
    MenuManager::WriteDebugMatchMenu("MenuMatch", "OnMenuOpened", "mm2");
    PlayClip(audioClipIntro);
    // The screen's music plays on the secondary source next to the primary one. PlayMenuMusic
    // stops the secondary again, which is why each way back to the menus calls it.
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) {
        audio->SetBackgroundMusicVolume(0.0f, 0.0f, &audio->audioBackgroundSecondary);
        audio->PlayBackgroundMusic(audio->audioBackgroundSecondary, audioClipMusic, 1.0f, 0.6f, true);
        audio->SetBackgroundMusicVolume(0.0f, 0.6f, &audio->audioBackgroundPrimary, true);
    }
    PreloadOpponent();
    // A memory test run takes the simulated win by itself; with the short delays used elsewhere it
    // gets through the screen without a tap.
    if (MemoryTest()) OnSimualteWinClicked();
}

// Which opponent comes is known only from the back end's reply, so a candidate of each gender is
// loaded ahead.
void MenuMatch::PreloadOpponent() {
    PreloadOpponent("Male");
    PreloadOpponent("Female");
}

// Loads the picture that the next opponent of this gender would use. It does nothing when the
// picture already has its sprite or has no valid asset key.
void MenuMatch::PreloadOpponent(const std::string& gender) {
    const GameOpponentsManager* opponents = GameOpponentsManager::Instance();
    GameEngineAddressables* cache = GameEngineAddressables::Instance();
    std::shared_ptr<UserPic> picture = opponents ? opponents->GetNextOpponentUserPic(gender) : nullptr;
    if (!picture || picture->sprite || !cache || !picture->assetReference.RuntimeKeyIsValid()) return;
    const engine::AssetReference reference = picture->assetReference;
    // The callback holds the picture by shared pointer, so it outlives the load even if the
    // manager drops it. The sprite is stored on the picture before the cache's reference is
    // released; a failed load changes nothing, and the picture stays without a sprite.
    cache->LoadAsync<engine::Sprite>(
        std::make_shared<GameEngineAddressablesAssetReferenceSprite>(reference),
        [picture, reference](std::shared_ptr<engine::Sprite> sprite) {
            if (!sprite) return;
            picture->sprite = std::move(sprite);
            if (GameEngineAddressables* loaded = GameEngineAddressables::Instance())
                loaded->Release(reference, false);
        });
}

void MenuMatch::SetSearchText() {
    SetText(labelCountdown,
            Translate(IsTournament() ? "WAITING FOR OPPONENT..." : "SEARCHING FOR PLAYER..."));
}

void MenuMatch::ShowBackButton(bool show) {
    if (buttonBack) buttonBack->Owner().SetActive(show);
}

// ---- the request ----

void MenuMatch::StartConfigureMatch() {
    // Waits 0 to 6.5 seconds in a tournament, nothing in a rematch, and 1.5 to 4.5 seconds
    // otherwise. The tournament is tested first, so it keeps its random wait even when the rematch
    // flag is set.
    float delay = IsTournament() ? engine::Random::Range(0.0f, 6.5f)
                  : IsRematch()  ? 0.0f
                                 : engine::Random::Range(1.5f, 4.5f);
    // Automated runs override every mode's delay, a rematch's zero included.
    if (GameEngineAutoplayBase::Running() || MemoryTest()) delay = 0.1f;
    Invoke(kConfigureMatchWithSegment, delay);
}

// The way in for the first request of an opening. Retries call ConfigureMatch directly, so what
// belongs to the first try alone goes here.
void MenuMatch::ConfigureMatchWithSegment() {
    ShowBackButton(false);
    Show(panelOpponentSkill, false);
    ConfigureMatch();
}

namespace {

// What the match start tells the back end of the player before the match: his purchase and upgrade marks,
// his team's strength and each line-up player's, and whether stamina is on for him.
StartMatchRequest::MetaData StartMeta() {
    // Whatever has no source, such as the strengths when there is no own team, keeps the default
    // of the MetaData type.
    StartMatchRequest::MetaData meta;
    if (const GameProfile* profile = GameProfile::Instance()) {
        meta.DidPurchaseBeforeMatch = profile->applyBotRulePurchaseBeforeMatch;
        // The mark is set back to 0 only once a match start is accepted, so each retry sends it
        // again.
        meta.TeamStrengthUpgradeBeforeMatch = profile->teamStrengthUpgradeBeforeMatch;
    }
    meta.StaminaEnabled = StaminaManager::IsStaminaAvailable();
    if (const TeamManager* teams = TeamManager::Instance(); teams && teams->teamOwn) {
        meta.PlayerTeamStrength = teams->teamOwn->GetOverallSkillAverage(true);
        meta.PlayerPlayersStrengths = teams->teamOwn->GetPlayersSkillAverages(true);
    }
    return meta;
}

}  // namespace

// Sends the StartMatch request. It is entered after the opening delay and again for each retry;
// state and executeResult decide whether this call may send, counts as a failure or does nothing.
void MenuMatch::ConfigureMatch() {
    WriteDebugEvent(*this, "configure_match", engine::Json::object());
    Show(panelOpponentSkill, false);
    // A set-up already accepted stays the match: no second "StartMatch" replaces it and its opponent.
    if (executeResult == ExecuteResult::Success) return;
    // A request is still out, so this call counts as a failed try instead of sending a second one
    // beside it. A scheduled retry gets past this test because ReConfigureMatch has set the state
    // to Retry.
    if (state == State::ServerCommunication) {
        ReConfigureMatch();
        return;
    }
    ShowBackButton(false);
    state = State::ServerCommunication;
    MatchManager* matches = MatchManager::Instance();
    if (matches) matches->OnStartMatch();

    // Collects what the managers know into one plain value from which the request is built. A
    // missing manager leaves its fields at their defaults, and IsValid judges the outcome.
    StartMatchRequest::State start;
    start.isTournamentRunning = IsTournament();
    if (const TournamentsManager* tournaments = TournamentsManager::Instance()) {
        if (const auto info = tournaments->GetTournamentInfo()) start.tournamentInfo = engine::ToJson(*info);
    }
    if (const Tournament* running = RunningTournament()) {
        if (const auto tier = TournamentsManager::GetTier(*running))
            start.tournamentTierStadiumID = tier->itemID;
    }
    if (const WinStreakManager* winStreak = WinStreakManager::Instance()) {
        start.isWinStreakActive = winStreak->IsWinStreakActive;
        start.winStreakNextStadiumID = winStreak->GetNextStadiumID();
    }
    // Despite the field's name this is the stadium of the current mode: the tier's stadium in a
    // tournament and the next one in a win streak, not just the player's selection.
    if (const auto stadium = GetStadium()) start.selectedStadiumID = stadium->itemID;
    start.doRematch = IsRematch();
    start.segment = MatchMaking::GetSegment();
    start.meta = StartMeta();
    if (const UserPics* pictures = UserPics::Instance()) {
        start.userPics.CountMale = pictures->GetUserPicsCount("Male");
        start.userPics.CountFemale = pictures->GetUserPicsCount("Female");
    }
    const StartMatchRequest request(debugMenuUID, start);
    PlayerAccount* account = PlayerAccount::Instance();
    // An invalid request would be just as invalid on a retry, so it is reported if there is an
    // account, and the player goes back to the main menu.
    if (!request.IsValid() || !account) {
        const auto stadium = GetStadium();
        if (account) {
            account->WriteClientErrorEvent(
                "Invalid start match request",
                {{"MatchMode", GetMatchMode()}, {"Stadium", stadium ? stadium->itemID : std::string()}});
        }
        PlayMenuMusic();
        ShowMainMenu();
        return;
    }
    // The reply can arrive after the menu is gone. Both callbacks hold this reference and test it
    // rather than using a bare pointer.
    engine::Ref<MenuMatch> self(this);
    account->ExecuteTyped(
        ServerFunctions::StartMatch, request,
        [self](const StartMatchResult& reply) {
            if (self) self->OnStartMatchResult(reply);
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            // A failed call and a reply without a usable set-up end in the same retry count.
            if (self) self->ReConfigureMatch();
        },
        false);
}

// Sorts the reply in a fixed order: a closed screen, too little money, an accepted set-up, an
// account out of step, and last a reply with none of these, which is retried.
void MenuMatch::OnStartMatchResult(const StartMatchResult& result) {
    const bool insufficient = result.InsufficientFunds.value_or(false);
    // An empty object counts as no configuration, so it is never read as a match with default
    // values.
    const bool hasConfiguration = result.MatchConfiguration.is_object() && !result.MatchConfiguration.empty();
    WriteDebugEvent(*this, "start_match_returned",
                    {{"insufficientFunds", insufficient}, {"hasMatchConfiguration", hasConfiguration}});
    // The diagnostic event is written before this test, so a reply that comes too late still
    // leaves a trace.
    if (!IsOpen()) return;
    if (insufficient) {
        PlayerAccount* account = PlayerAccount::Instance();
        MenuManager* manager = MenuManager::Current();
        // This reply ends the match start: it is neither retried nor marked as paid. The player
        // sees what is missing and leaves for the main menu afterwards.
        PlayMenuMusic();
        if (account && manager) {
            engine::Ref<MenuMatch> self(this);
            manager->ShowInsufficientFunds(
                account->InsufficientFunds(result.InsufficentFundsCurrency,
                                           result.InsufficientFundsAmount.value_or(0)),
                [self] {
                    MenuManager* current = MenuManager::Current();
                    // The callback runs later, when another screen may be the current one. The
                    // main menu is opened only if the player is still on this screen, so he is not
                    // pulled away from where he went.
                    if (self && current && current->CurrentMenu.Get() == self.Get() && self->IsOpen())
                        self->ShowMainMenu();
                });
        }
        return;
    }
    if (hasConfiguration) {
        const auto configuration = engine::FromJson<MatchConfiguration>(result.MatchConfiguration);
        state = State::StartingMatch;
        // From here on ConfigureMatch returns early, so a retry that is still scheduled cannot ask
        // for another match.
        executeResult = ExecuteResult::Success;
        // StartGame later asks MatchManager for the configuration; this screen keeps no copy of
        // its own.
        if (MatchManager* matches = MatchManager::Instance()) matches->OnStartedMatch(configuration);
        // With the mark set, OnReloginRequested no longer leaves the screen.
        paidMatchFee = true;
        if (panelMatchMakingDebugInfo) {
            panelMatchMakingDebugInfo->originalValueSkill = configuration.Opponent.SkillWin;
            panelMatchMakingDebugInfo->originalValueSkill1To10 = configuration.Opponent.Skill1To10;
        }
        // Must come before the logo and the strength are shown, since both read teamOpponent.
        if (TeamManager* teams = TeamManager::Instance()) teams->BuildOpponentTeam(configuration);
        ShowOpponentTeamLogo();
        ShowOpponent(configuration);
        if (playerRight) playerRight->StopScroll();
        Trigger(animatorContent, "PlayerFound");
        if (stripes) stripes->Reset();
        if (audioSourceSearchLoop) audioSourceSearchLoop->Stop();
        PlayClip(audioClipPlayerFound);
        if (GameEngineAudio* audio = GameEngineAudio::Instance())
            audio->SetBackgroundMusicVolume(0.0f, 0.5f, &audio->audioBackgroundSecondary, true);
        if (TeamManager* teams = TeamManager::Instance())
            ShowStrength(teams->teamOpponent.get(), starsOpponent, labelTeamStrengthOpponent);
        ReportMatchFee(configuration);
        // Cleared only now that the back end has accepted a request carrying the value; a failed
        // try leaves it for the next one.
        if (GameProfile* profile = GameProfile::Instance()) profile->teamStrengthUpgradeBeforeMatch = 0;
        // The stadium scene, loaded after the countdown, shows the weather of this set-up.
        if (WeatherManager* weather = WeatherManager::Instance())
            weather->SetWeatherFromMatchConfig(
                configuration.WeatherConfiguration ? &*configuration.WeatherConfiguration : nullptr);
        return;
    }
    // The account resyncs and asks for a relogin; that request is answered there.
    if (result.SyncPlayerAccount.value_or(false)) return;
    // The back end did answer, so the fee may be gone although no match came. Marking it as paid
    // keeps a relogin from breaking off the retry.
    paidMatchFee = true;
    ReConfigureMatch();
}

// Writes one fee event and then the event for the configured match. The accepted configuration's
// own win-streak mark chooses the kind of fee, not the local IsWinStreak.
void MenuMatch::ReportMatchFee(const MatchConfiguration& configuration) {
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    if (!analytics) return;
    const StadiumManager* stadiums = StadiumManager::Instance();
    const auto stadium = stadiums ? stadiums->selectedStadium : nullptr;
    const std::string stadiumID = stadium ? stadium->itemID : std::string();
    const WinStreakManager* winStreak = WinStreakManager::Instance();
    if (configuration.IsWinStreak.value_or(false) && winStreak)
        analytics->PaidWinStreakFee(winStreak->GetPlayCost(), winStreak->GetEventID());
    else
        analytics->PaidMatchFee(configuration.MatchID, stadiumID,
                                AsPrice(StadiumManager::GetStadiumFee(stadium.get())));
    analytics->MatchConfigured(configuration.MatchID, stadiumID);
}

// Shows the opponent the back end chose. The fee is not part of the reply's opponent: it is the
// current stadium's, as on the player's own side.
void MenuMatch::ShowOpponent(const MatchConfiguration& configuration) {
    const UserPics* pictures = UserPics::Instance();
    const auto fee = StadiumManager::GetStadiumFee(GetStadium().get());
    const auto& opponent = configuration.Opponent;
    // The values are matched to OpponentSlot by position. Two neighbours of the same type put in
    // the wrong order would still compile, so check the struct when adding or moving one.
    ShowOpponentSlot({pictures ? pictures->GetUserPicForMatchConfiguration(configuration) : nullptr,
                      opponent.Name, opponent.UseCustomAvatar, opponent.AvatarModulo, opponent.Rank,
                      opponent.League, IsPayingCoins() && fee ? fee->Amount : 0, IsPayingCoins(),
                      opponent.IsSeasonPremium});
}

// Shows a tournament opponent, who is known before any request. Without a player or a picture the
// event is reported and the slot stays as it was, whereas ShowOpponent goes on without a picture.
void MenuMatch::SetOpponentInfo(const TournamentPlayer* player) {
    PlayerAccount* account = PlayerAccount::Instance();
    if (!player) {
        if (account)
            account->WriteClientErrorEvent("SetOpponentInfo, no tournamentPlayer", engine::Json::object());
        return;
    }
    const UserPics* pictures = UserPics::Instance();
    auto picture = pictures ? pictures->GetUserPicForTournamentPlayer(*player) : nullptr;
    if (!picture) {
        if (account)
            account->WriteClientErrorEvent(
                "SetOpponentInfo, no userPic " + std::to_string(player->AvatarModulo),
                engine::Json::object());
        return;
    }
    // The 0 and false stand for the fee and whether to show it, since a tournament round takes no
    // coins.
    ShowOpponentSlot({std::move(picture), player->Name, player->UseCustomAvatar, player->AvatarModulo,
                      player->Rank, player->League, 0, false, player->IsSeasonPremium});
}

// The common end of ShowOpponent and SetOpponentInfo, so that both kinds of opponent look alike.
// It may run twice in one opening, first for the known opponent and then for the accepted set-up.
void MenuMatch::ShowOpponentSlot(const OpponentSlot& slot) {
    // The name belonging to the picture wins over the name in the slot, which serves when there is
    // no picture.
    SetText(labelOpponentName, engine::ToUpperInvariant(slot.picture ? slot.picture->playerName : slot.name));
    const GameProfile* profile = GameProfile::Instance();
    // Sets the golden colour only; the default colour comes from ColorFrames when the screen
    // opens.
    if (imageFrameOpponent && profile && slot.premium)
        imageFrameOpponent->SetColor(profile->colorProfileFrameGolden);
    if (!playerRight) return;
    // A custom avatar's picture wins over the simulated player's.
    const AvatarManager* avatars = AvatarManager::Instance();
    // The avatar stays null unless the opponent uses a custom one; the picture is passed along in
    // either case.
    const auto avatar =
        slot.useCustomAvatar && avatars ? avatars->GetAvatarWithModulo(slot.avatarModulo) : nullptr;
    playerRight->SetInfo(slot.picture, avatar, slot.rank, slot.league, slot.fee, slot.showFee);
    playerRight->ShowRank(true);
}

// Colours both frames, golden or default. The player's own depends on the active "GoldenFrame"
// perk, the opponent's on the argument; without a profile there are no colours and nothing
// changes.
void MenuMatch::ColorFrames(const engine::Ref<engine::Image>& own, const engine::Ref<engine::Image>& opponent,
                            bool opponentPremium) {
    const GameProfile* profile = GameProfile::Instance();
    if (!profile) return;
    const auto color = [profile](bool golden) {
        return golden ? profile->colorProfileFrameGolden : profile->colorProfileFrameDefault;
    };
    const SeasonsManager* seasons = SeasonsManager::Instance();
    if (own) own->SetColor(color(seasons && seasons->IsPerkActive("GoldenFrame")));
    if (opponent) opponent->SetColor(color(opponentPremium));
}

std::shared_ptr<engine::Sprite> MenuMatch::OwnPicture() {
    const PlayerAccount* account = PlayerAccount::Instance();
    return account ? account->userProfile.userProfilePicture : nullptr;
}

// Serves both sides. A null team leaves stars and label untouched. For the own team the label's
// number is worked out by the same call as the strength that StartMeta sends.
void MenuMatch::ShowStrength(const Team* team, const engine::Ref<PanelStars>& stars,
                             const engine::Ref<engine::Text>& label) {
    if (!team) return;
    if (stars) stars->SetFromTeam(*team, 0, true);
    SetText(label, std::to_string(team->GetOverallSkillAverage(true)));
}

// Decides what follows a failed try: another request after a delay, or the end of the match start
// with a message and the back button.
void MenuMatch::ReConfigureMatch() {
    // Once there is a result, be it success or error, nothing more is sent; only the connection
    // message and the back button remain.
    if (executeResult != ExecuteResult::None) {
        ShowConnectionIssue(true, true);
        return;
    }
    const GameSettings* settings = Settings();
    const int32_t allowed = settings ? settings->StartMatchTriesOnError : 0;
    // The count is compared before it goes up. With 2 tries allowed, the first and second failures
    // (0 < 2, 1 < 2) schedule a retry and the third (2 < 2) ends it, so at most three requests go
    // out. Without settings the first failure is final.
    if (executeStartTriesOnError++ < allowed) {
        // Must be set before the retry runs: with the state still at ServerCommunication,
        // ConfigureMatch would count the retry as another failure and send nothing.
        state = State::Retry;
        Invoke(kConfigureMatch, settings ? settings->StartMatchDelayOnRetry : 0.0f);
        return;
    }
    executeResult = ExecuteResult::Error;
    ShowConnectionIssue(true, true);
}

// The message and its diagnostic event come once until the flag is cleared, while the back button
// and the stop are applied on every call.
void MenuMatch::ShowConnectionIssue(bool showBackButton, bool stopMatchStart) {
    if (!connectionIssueShown) {
        WriteDebugEvent(*this, "show_connection_issue", engine::Json::object());
        // The spinner is also the timer: when it has gone, Update takes the player off this
        // screen.
        ShowSpinner(Translate("NO CONNECTION TO SERVER!"), kConnectionIssueSeconds);
        connectionIssueShown = true;
    }
    if (showBackButton) ShowBackButton(true);
    if (stopMatchStart) StopMatchStart();
}

// Cancels the delayed request, its retry and the intro music. The delayed outro sound is not among
// them; OnMenuClosing cancels that with everything else.
void MenuMatch::StopMatchStart() {
    CancelInvoke(kConfigureMatchWithSegment);
    CancelInvoke(kStartGameIntroBackgroundMusic);
    CancelInvoke(kConfigureMatch);
}

// ---- every frame ----

void MenuMatch::Update() {
    Menu::Update();
    UpdateCountDown();
    // The connection message has run its time, so the screen leaves by itself. The flag is cleared
    // first, so that the next frame does not leave a second time.
    if (IsOpen() && connectionIssueShown && !IsSpinnerActive()) {
        connectionIssueShown = false;
        PlayMenuMusic();
        if (IsTournament())
            ShowMainMenu();
        else
            Back();
    }
}

// ---- the entry fee ----

void MenuMatch::SpawnCoins() {
    // Three cases: coins fly from both sides to the pile; coins are due but there is no right
    // spawner; or the mode takes no coins. Only the right flight is needed for the sequence to go
    // on.
    if (IsPayingCoins() && coinSpawnerRight) {
        if (coinSpawnerLeft) {
            // The left flight gets no delegate. Only the right one reports, so OnCoinSpawned and
            // OnCoinArrived run once for each pair of coins rather than twice.
            coinSpawnerLeft->Spawn(countSpawnCoins, FeeIcon(playerLeft), WorldPosition(coinInterimLeft),
                                   PilePosition(), 2.0f, {}, -1.0f, 0.0f);
        }
        coinSpawnerRight->Spawn(countSpawnCoins, FeeIcon(playerRight), WorldPosition(coinInterimRight),
                                PilePosition(), 2.0f, InterfaceRef<ISpawnCoinDelegate>(this), 2.095f, 0.0f);
        PlayClip(audioClipCoinsAppear);
    } else if (IsPayingCoins()) {
        // Without a coin flight the pot is there at once.
        canExchangeToPinnaclePrize = IsPinnacle();
    } else {
        // Normally the first arriving coin plays the outro sound. Without coins a timer must do
        // it: 2.5 seconds in a tournament, 2 in a win streak.
        Invoke(kPlayOutroAudio, IsTournament() ? 2.5f : 2.0f);
    }
    Invoke(kStartGameIntroBackgroundMusic, 3.0f);
}

// Called for the right flight alone, yet it empties the fee panels of both sides so that they
// change together.
void MenuMatch::OnCoinSpawned(SpawnCoin& coin) {
    if (coin.coinImage) coin.coinImage->SetEnabled(IsPayingCoins());
    for (MatchMakingPlayerNode* node : {playerLeft.Get(), playerRight.Get()}) {
        PanelPlayerEntryFee* panel = node ? node->panelEntryFree.Get() : nullptr;
        if (!panel) continue;
        // The last coin is tested before the first, so a flight of a single coin, which is both,
        // is handled as the last.
        if (coin.isLast)
            panel->SetValue(0, false);
        else if (coin.spawnIndex == 0)
            panel->SetValue(0, true);
    }
}

// The first coin starts the prize count and the outro sound, and the last one settles the result.
// The coins between them only trigger the animation and the glow.
void MenuMatch::OnCoinArrived(SpawnCoin& coin) {
    Trigger(animatorContent, "CoinArrive");
    if (coinPile) coinPile->GlowEffect();
    const auto stadium = GetStadium();
    if (coin.spawnIndex == 0 && countingValuePrize) {
        if (IsPinnacle()) {
            // Both players pay the same fee, so the pot is twice that: a fee of 500 counts up to
            // 1000. CountDown later replaces it with leader points.
            const auto fee = StadiumManager::GetStadiumFee(stadium.get());
            countingValuePrize->SetValue(fee ? fee->Amount * 2 : 0, true);
        } else if (const auto prize = StadiumManager::GetStadiumPrize(stadium.get())) {
            countingValuePrize->SetValue(prize->Amount, true);
        }
    }
    if (coin.spawnIndex == 0) PlayOutroAudio();
    if (!coin.isLast) return;
    if (IsPinnacle()) {
        // Lets CountDown go on. It waits for this flag so that the pot is not exchanged while
        // coins are still in the air.
        canExchangeToPinnaclePrize = true;
    } else if (const auto prize = StadiumManager::GetStadiumPrize(stadium.get())) {
        SetText(labelPrize, engine::Format("{0:N0}", prize->Amount));
    }
}

void MenuMatch::PlayOutroAudio() {
    PlayClip(audioClipOutro);
}

// Call it after BuildOpponentTeam; without an opponent team the logo is hidden.
void MenuMatch::ShowOpponentTeamLogo() {
    const TeamManager* teams = TeamManager::Instance();
    const Team* opponent = teams ? teams->teamOpponent.get() : nullptr;
    Show(imageTeamLogoOpponent, opponent != nullptr);
    LoadTeamLogo(imageTeamLogoOpponent.Get(), opponent);
}

void MenuMatch::StartGameIntroBackgroundMusic() {
    if (GameEngineAudio* audio = GameEngineAudio::Instance())
        audio->PlayBackgroundMusic(audio->audioBackgroundSecondary, audioClipGameIntro, 1.0f, 1.0f, true);
    if (imagePreview) {
        const auto stadium = GetStadium();
        if (stadium) imagePreview->SetSprite(stadium->spriteBackground);
        imagePreview->Owner().SetActive(true);
        // A fade still running from before would go on changing the colour, so it is ended before
        // the picture is made transparent and faded in.
        engine::Tween::KillTweensOf(*imagePreview);
        imagePreview->SetColor({1, 1, 1, 0});
        engine::Tween::Fade(*imagePreview, 1.0f, kPreviewFadeSeconds);
    }
    if (canvasGroupHeader) engine::Tween::Fade(*canvasGroupHeader, 0.0f, kHeaderFadeSeconds);
}

// ---- the countdown ----

void MenuMatch::StartCountDown() {
    SetText(labelCountdown, "");
    // A second event restarts the countdown. The earlier routine is stopped first, or it could set
    // the time back in the middle of the new count.
    if (countDownRoutine_) StopRoutine(countDownRoutine_);
    countDownRoutine_ = StartRoutine(CountDown());
}

// Prepares the countdown and does not count itself: UpdateCountDown does that each frame once
// ResetCountDownTime has run. In a pinnacle match the pot is exchanged for leader points first.
engine::Routine MenuMatch::CountDown() {
    if (animatorContent) animatorContent->SetLayerWeight(animatorContent->GetLayerIndex("Ball"), 0.0f);
    if (imageBall) imageBall->SetActive(false);
    if (IsPinnacle()) {
        float coinWaitTime = 0;
        while (!canExchangeToPinnaclePrize && coinWaitTime < 5.0f) {
            co_await engine::WaitSeconds(0.1f);
            coinWaitTime += engine::Time::DeltaTime();
        }
        if (countingValuePrize)
            countingValuePrize->SetValue(StadiumManager::GetStadiumLeaderPoints(GetStadium().get()), true);
        Trigger(animatorContent, "CN2LP");
        co_await engine::WaitSeconds(0.15f);
    }
    // Stays last, so the count does not begin before the exchange has been shown.
    ResetCountDownTime();
}

void MenuMatch::ResetCountDownTime() {
    const bool quick = MemoryTest();
    // From 4 the first frame already gives the whole number 3, which differs from the stored 4 and
    // is shown at once. Then come 2 and 1, and below 1 the outro starts, a little over 3 seconds
    // in all. The quick values, 0.1 and 1, give 0 in the first frame and go straight to the outro.
    countDownTime = quick ? 0.1f : 4.0f;
    lastCountdownShown = quick ? 1 : 4;
}

void MenuMatch::UpdateCountDown() {
    if (lastCountdownShown <= 0) return;
    countDownTime -= engine::Time::DeltaTime();
    // The cast cuts off the fraction: 2.9 shows as 2. The label is written only when this number
    // changes, not on each frame. A long frame may skip a number, and one that ends below zero
    // still leads to the outro.
    const int32_t whole = static_cast<int32_t>(countDownTime);
    if (whole == lastCountdownShown) return;
    if (whole > 0) {
        SetText(labelCountdown, GameEngineLocalization::Translate("MATCH WILL START IN {0}...", whole));
        lastCountdownShown = whole;
        return;
    }
    // Zero or less is stored before the outro starts, so the first test of this method stops every
    // later frame and the outro runs once.
    lastCountdownShown = whole;
    DoOutro();
}

// Starts the closing animation only. The stadium is loaded by StartGame, which a later animation
// event calls.
void MenuMatch::DoOutro() {
    state = State::LoadingScene;
    Trigger(animatorContent, "DoOutro");
    if (playerRight) playerRight->EnsureRankInfoIsChild();
}

// ---- the reveal ----

void MenuMatch::FadeOutStripes() {
    if (stripes) stripes->FadeOut(kStripesFadeOutSpeed);
}

void MenuMatch::StartLightning() {
    if (effects) effects->StartLightning();
}

void MenuMatch::DoImpactEffect() {
    if (impactEffect && animatorContent)
        impactEffect->StartEffect(animatorContent->GetTransform(), &GetTransform(), kImpactStrength,
                                  kImpactFrames);
    if (effects) effects->DoExplode();
    // A rematch searches for nobody, so it has no search sound. The loop runs until the reply is
    // accepted or the menu closes.
    if (!IsRematch() && audioSourceSearchLoop) audioSourceSearchLoop->Play();
}

// ---- the prize panel ----

void MenuMatch::SetupPrizePanel() {
    // At most one of the three panels shows: the tournament's, the coin prize or the empty one for
    // a win streak. The tournament's panel is then filled with the next prize of the running
    // tournament.
    const bool tournament = IsTournament();
    Show(panelPrizeTournament, tournament);
    Show(panelPrize1vs1, IsPayingCoins());
    Show(panelPrizeEmpty, !tournament && IsWinStreak());
    if (!tournament || !panelPrizeTournament) return;
    engine::SceneObject& panel = *panelPrizeTournament;
    // The node already in the panel gives the place and size for the new one. Without it nothing
    // is built.
    const PrizeNode* placed = panel.GetComponentInChildren<PrizeNode>(true);
    if (!placed) return;
    // Scale and position are copied now because the node they belong to is destroyed below.
    const engine::Vector3 scale = placed->GetTransform().LocalScale();
    const engine::Vector3 position = placed->GetTransform().LocalPosition();
    for (PrizeNode* node : panel.GetComponentsInChildren<PrizeNode>(true))
        engine::Destroy(node->Owner());
    const TournamentsManager* tournaments = TournamentsManager::Instance();
    const auto prize = tournaments ? tournaments->GetNextPrizeForActiveTournament() : std::nullopt;
    const CardPackContent* content = prize ? PrizeNode::GetFirstCard(*prize) : nullptr;
    const ResourceProvider* resources = ResourceProvider::Instance();
    if (!content || !resources) return;
    // The card's type is part of the resource path, so each type needs a template of the same
    // name; a type without one shows no prize.
    const engine::Template* prefab =
        resources->GetResource<engine::Template>("PrizeNodePrefabs/" + content->Type);
    if (!prefab) return;
    engine::SceneObject& made = engine::Instantiate(*prefab, &panel.GetTransform());
    // Sets the copied values on the new node. Being in the same panel, a node with a PrizeNode
    // component is in turn the pattern for the next opening.
    made.GetTransform().SetLocalScale(scale);
    made.GetTransform().SetLocalPosition(position);
    if (PrizeNode* node = made.GetComponent<PrizeNode>()) {
        node->SetCardPack(*prize, false, true);
        node->HideBorders(true, true);
    }
    // The amount comes before the sign: 3 cards read "3X".
    SetText(labelTournamentPrizeAmount, std::to_string(content->Amount) + "X");
}

// Where a side's coins start: at the fee panel's icon, else at the player's node. Without a node
// it is the origin.
engine::Vector3 MenuMatch::FeeIcon(const engine::Ref<MatchMakingPlayerNode>& node) {
    if (!node) return {};
    if (const PanelPlayerEntryFee* panel = node->panelEntryFree.Get()) return panel->GetIconPosition();
    return node->GetTransform().Position();
}

engine::Vector3 MenuMatch::PilePosition() const {
    return coinPile ? coinPile->GetTransform().Position() : engine::Vector3{};
}

// ---- the scene switch ----

void MenuMatch::StartGame() {
    // Loads the stadium at once, or first shows the match-making debug panel when the profile asks
    // for it and the configuration has its data. In that case the panel's callback does the
    // loading.
    const GameProfile* profile = GameProfile::Instance();
    const MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    // Without its panel (a build that leaves the debug tools out) the switch cannot hold the stadium back.
    if (profile && profile->debugMatchCreator && configuration && configuration->MatchMakingDebugInfo &&
        panelMatchMakingDebugInfo) {
        // The panel may call back after the menu has gone, so the callback tests this reference
        // first.
        engine::Ref<MenuMatch> self(this);
        panelMatchMakingDebugInfo->Show(
            *configuration,
            [self] {
                if (self) self->LoadStadium();
            },
            OpponentSkillOverride());
        return;
    }
    LoadStadium();
}

// A value of -1 means that the slider was not moved. Callers tell an override by testing for zero
// or more, so a skill of 0 still counts as one.
float MenuMatch::OpponentSkillOverride() const {
    return panelOpponentSkill && panelOpponentSkill->sliderValueChanged ? panelOpponentSkill->GetValue()
                                                                        : -1.0f;
}

// Brings the debug panel up to date while it is visible; when it is hidden, StartGame reads the
// slider as it opens it.
void MenuMatch::OnSliderOpponentSkillChanged() {
    PanelMatchMakingDebugInfo* panel = panelMatchMakingDebugInfo.Get();
    const MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    if (!panel || !panel->Owner().ActiveInHierarchy() || !configuration) return;
    panel->UpdateSkillFromMatchConfiguration(*configuration, OpponentSkillOverride() >= 0);
}

void MenuMatch::LoadStadium() {
    if (panelMatchMakingDebugInfo) panelMatchMakingDebugInfo->Hide();
    SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    const auto stadium = GetStadium();
    // Without a transition manager or a stadium there is nothing to load, and the screen stays as
    // it is.
    if (!transitions || !stadium) return;
    // The transition is set up before StartMatch, which begins the switch, and includes the screen
    // to come back to.
    transitions->SetupTransition(kReturnScreen, TransitionBackground::StadiumBackground,
                                 TransitionBackground::BlueBackground, stadium->spriteBackground, nullptr);
    MenuManager::WriteDebugMatchMenu("MenuMatch", "LoadStadium", "mm1");
    // The configuration's scene has precedence; the stadium's own scene name serves when there is
    // no configuration.
    const std::string scene =
        stadium->stadiumConfiguration ? stadium->stadiumConfiguration->Stadium : stadium->sceneName;
    transitions->StartMatch(this, scene, simulateWin, simulateLose);
}

// ---- leaving ----

void MenuMatch::OnBackClicked() {
    Click();
    PlayMenuMusic();
    // A rematch and a tournament go straight to the main menu; other matches step back to the
    // screen before.
    if (IsRematch() || IsTournament())
        ShowMainMenu();
    else
        Back();
}

void MenuMatch::OnSimualteWinClicked() {
    Click();
    // Both buttons go, so a win and a loss cannot be chosen for the same match. The choice takes
    // effect in LoadStadium.
    if (buttonSimulateWin) buttonSimulateWin->Owner().SetActive(false);
    if (buttonSimulateLose) buttonSimulateLose->Owner().SetActive(false);
    simulateWin = true;
}

void MenuMatch::OnSimulateLoseClicked() {
    Click();
    if (buttonSimulateWin) buttonSimulateWin->Owner().SetActive(false);
    if (buttonSimulateLose) buttonSimulateLose->Owner().SetActive(false);
    simulateLose = true;
}

void MenuMatch::OnReloginRequested() {
    Menu::OnReloginRequested();
    // The back end may have taken the fee: the match start goes on.
    if (paidMatchFee) return;
    PlayMenuMusic();
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

void MenuMatch::OnMenuClosing() {
    Menu::OnMenuClosing();
    // Without a name it drops every delayed call, the outro sound included, so that none fires on
    // a screen that is going away.
    CancelInvoke();
    if (animatorContent) animatorContent->SetEnabled(false);
}

void MenuMatch::OnMenuClose() {
    Menu::OnMenuClose();
    // Without this the next ordinary match would count as a rematch: no search, no delay and the
    // old opponent on show.
    if (MatchManager* matches = MatchManager::Instance()) matches->DoRematch = false;
    if (impactEffect) impactEffect->StopEffect();
    if (audioSourceSearchLoop) audioSourceSearchLoop->Stop();
}

// Does nothing when the manager or its main menu is missing, so a caller must not count on having
// left this screen.
void MenuMatch::ShowMainMenu() {
    MenuManager* manager = MenuManager::Current();
    if (!manager || !manager->MenuMain) return;
    auto parameters = std::make_shared<MenuParameters>();
    parameters->setPrevious = false;
    manager->ShowMenu(manager->MenuMain.Get(), std::move(parameters));
}

// Undoes the music set up in OnMenuOpened. Closing the menu does not do this, so each way back to
// the menus must call it, while the way into the stadium leaves the music playing.
void MenuMatch::PlayMenuMusic() {
    GameEngineAudio* audio = GameEngineAudio::Instance();
    if (!audio) return;
    audio->PlayBackgroundMusic(true, {}, 1.0f);
    audio->StopSecondaryBackgroundMusic();
}

}  // namespace courtrover
