/*
 * Runs the screen shown after a match: it reports the result to the server, plays the reward
 * animations towards the winner's side and then offers the ways out. Two tracks run side by side:
 * OnMenuOpened sends the finish request, with retries, while the end of the intro animation starts
 * the HandleMenuFlow coroutine. They meet at finishMatchResult, which the reply handler fills and
 * the coroutine polls before it shows anything that depends on the reply. OnMenuOpen resets the
 * per-match state first, and Update keeps the clocks for waiting, forced start and automatic
 * close. Once IsLeaving is true, late replies, retries and the coroutine stop having an effect.
 */
#include "match_screens/screens/MenuMatchResult.h"

#include <string>
#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/LeagueManager.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/StadiumManager.h"
#include "competition/Tournament.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "competition/screens/MenuTournamentGrid.h"
#include "competition/screens/MenuTournaments.h"
#include "competition/screens/MenuWinStreak.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/JsonMapping.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/GlitterManager.h"
#include "match_presentation/TeamLogo.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MatchScreenDiagnostics.h"
#include "match_screens/screens/MatchScreenParts.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/OpponentPicture.h"
#include "sdk/playfab/PlayFabError.h"
#include "services/GameEngineServices.h"
#include "shop/ResourceProvider.h"
#include "shop/VictoryPackManager.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/CountingValue.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/SpawnCoin.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using namespace match_screens;

// Can be null, so each caller brings its own fallback, mostly 0, which switches the timed
// behaviour off.
const GameSettings* Settings() {
    return GameSettings::Loaded();
}

// Takes a pointer to the member so that one null check serves every delay. A missing settings
// object or Match block gives 0; for DelayShowWait and DelayTimeOut the callers test for a value
// above 0, so there 0 means that the feature is off.
float MatchSetting(float GameSettingsMatch::*member) {
    const GameSettings* settings = Settings();
    return settings && settings->Match ? (*settings).Match.value().*member : 0.0f;
}

// The current match as the diagnostics report it; null before the first match.
engine::Json CurrentMatchJson() {
    const MatchManager* matches = MatchManager::Instance();
    const MatchManager::Match* match = matches ? matches->GetMatch() : nullptr;
    if (!match) return nullptr;
    return {{"State", static_cast<int32_t>(match->State)},
            {"MatchConfiguration", engine::ToJson(match->MatchConfiguration)}};
}

// Gives null both for a missing node and for a node without the panel, so callers need a single
// check.
PanelPlayerEntryFee* CoinPanel(const engine::Ref<MatchResultPlayerNode>& node) {
    return node ? node->panelEntryFee.Get() : nullptr;
}

PanelPlayerEntryFee* LeaderPointPanel(const engine::Ref<MatchResultPlayerNode>& node) {
    return node ? node->panelPlayerLPFee.Get() : nullptr;
}

// Without a panel the zero vector is used, so a spawner still gets a target and the flight and its
// callbacks can go ahead.
engine::Vector3 IconPosition(const PanelPlayerEntryFee* panel) {
    return panel ? panel->GetIconPosition() : engine::Vector3{};
}

}  // namespace

// ---- the animation events and the player nodes ----

void MatchResultAnimationEvents::OnEvent(const std::string& id) {
    // The end of the intro is the normal start of the reward sequence; other ids are ignored.
    // Update starts the sequence itself when this event does not come in time.
    if (id == "IntroFinished" && menuMatchResult) menuMatchResult->OnIntroAnimationFinished();
}

void MatchResultAnimationEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The clip names the function to call and passes the id as its string parameter, so the
    // dispatch by name is done by hand here.
    if (event.functionName == "OnEvent") OnEvent(event.stringParameter);
}

// Both prize panels start hidden; MenuMatchResult::SetPrizePanels later turns on the ones the
// winner needs.
void MatchResultPlayerNode::Awake() {
    if (panelEntryFee) panelEntryFee->Owner().SetActive(false);
    if (panelPlayerLPFee) panelPlayerLPFee->Owner().SetActive(false);
}

// Not symmetric: false also hides both prize panels, while true leaves them as they are.
// OnMenuOpen uses this to clear the loser's coin panel after SetInfo may have shown it on both
// sides.
void MatchResultPlayerNode::ShowWinner(bool show) {
    if (labelWinner) labelWinner->SetActive(show);
    if (show) return;
    if (panelEntryFee) panelEntryFee->Owner().SetActive(false);
    if (panelPlayerLPFee) panelPlayerLPFee->Owner().SetActive(false);
}

// Used when no coins are paid and the leader points stand alone. Only x is replaced, with a fixed
// value rather than a shift, so repeated calls give the same place.
void MatchResultPlayerNode::CenterLPFee() {
    if (!panelPlayerLPFee) return;
    if (engine::RectTransform* rect = panelPlayerLPFee->Owner().GetRectTransform()) {
        engine::Vector2 position = rect->AnchoredPosition();
        position.x = 18;
        rect->SetAnchoredPosition(position);
    }
}

void MatchResultPlayerNode::ShowRank(bool show) {
    if (imageRank) imageRank->Owner().SetActive(show);
}

void MatchResultPlayerNode::SetInfo(std::shared_ptr<engine::Sprite> sprite, int32_t rank, int32_t league,
                                    bool showEntryFree) {
    // A null sprite keeps the present picture. The overload for the opponent relies on this: it
    // passes null and then picks the picture itself.
    if (sprite && imagePreview) imagePreview->SetSprite(std::move(sprite));
    if (panelEntryFee) panelEntryFee->Owner().SetActive(showEntryFree);
    if (labelRank) labelRank->SetText(std::to_string(rank));
    MatchMakingPlayerNode::SetLeagueBadge(imageRank.Get(), league);
}

void MatchResultPlayerNode::SetInfo(const MatchConfiguration& configuration, bool showEntryFree) {
    SetInfo(nullptr, configuration.Opponent.Rank, configuration.Opponent.League, showEntryFree);
    const AvatarManager* avatars = AvatarManager::Instance();
    // A custom avatar settles the picture: the method returns afterwards even if no avatar was
    // found, so a user picture never replaces it. An avatar whose sprite is not there yet is
    // handed to OpponentPicture for loading.
    if (configuration.Opponent.UseCustomAvatar && avatars) {
        const auto avatar = avatars->GetAvatarWithModulo(configuration.Opponent.AvatarModulo);
        if (avatar && avatar->sprite && imagePreview)
            imagePreview->SetSprite(avatar->sprite);
        else if (avatar)
            OpponentPicture::LoadAvatar(imagePreview, avatar);
        return;
    }
    const UserPics* pictures = UserPics::Instance();
    const auto picture = pictures ? pictures->GetUserPicForMatchConfiguration(configuration) : nullptr;
    // A sprite that is already present is set at once; otherwise the loading goes through the
    // addressable image, and the picture passed on may be null.
    if (picture && picture->sprite && imagePreview)
        imagePreview->SetSprite(picture->sprite);
    else
        OpponentPicture::LoadUserPic(addressableImagePreview.Get(), picture);
}

// ---- derived values ----

bool MenuMatchResult::IsTournament() {
    return MenuMatch::IsTournament();
}

// Chooses between the two forms of the screen. Only an ordinary stadium match with a coin prize
// shows coins; tournaments and win streaks show leader points alone, with a different intro and a
// shorter sequence.
bool MenuMatchResult::IsGettingCoins() {
    const StadiumManager* stadiums = StadiumManager::Instance();
    return !IsTournament() && !MenuMatch::IsWinStreak() && stadiums &&
           StadiumManager::HasStadiumCoinPrize(stadiums->selectedStadium.get());
}

// The order of the checks matters: win streak first, then running tournament, then the stadium.
// The first two use winStreakMatch and tournamentRound as stored by OnMenuOpen, so the amount
// stays the same while the screen is open even if the managers move on.
int32_t MenuMatchResult::GetLeaderPoints() const {
    if (MenuMatch::IsWinStreak()) return winStreakMatch ? winStreakMatch->LeaderPoints : 0;
    if (const Tournament* running = MenuMatch::RunningTournament())
        return TournamentsManager::GetLeaderPointsForRound(running, tournamentRound);
    const StadiumManager* stadiums = StadiumManager::Instance();
    return stadiums ? StadiumManager::GetStadiumLeaderPoints(stadiums->selectedStadium.get()) : 0;
}

// Gives the tournament name with its round, the stadium name, or the win streak title with its
// arena, such as "WIN STREAK - Name". A missing configuration gives an empty header, or the bare
// title for a win streak.
std::string MenuMatchResult::GetHeader() {
    if (const Tournament* running = MenuMatch::RunningTournament())
        return running->Name + " - " + TournamentsManager::GetRoundDescription(*running);
    const StadiumManager* stadiums = StadiumManager::Instance();
    if (!MenuMatch::IsWinStreak()) {
        const auto stadium = stadiums ? stadiums->selectedStadium : nullptr;
        return stadium && stadium->stadiumConfiguration ? stadium->stadiumConfiguration->Name : std::string();
    }
    // The arena of the match just played: the win streak has named its next one by now.
    const MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    const auto stadium = configuration && stadiums ? stadiums->GetStadium(configuration->TierID) : nullptr;
    std::string header = Translate("WIN STREAK");
    if (stadium && stadium->stadiumConfiguration && !stadium->stadiumConfiguration->Name.empty())
        header += " - " + stadium->stadiumConfiguration->Name;
    return header;
}

// The limit is first set to 30 seconds after opening. If the reply says that the opponent wants a
// rematch, SetMatchResult replaces it with a shorter one counted from the reply.
bool MenuMatchResult::HasOpponentLeft() const {
    return engine::Time::UtcNow() > dateOpponentLeaves;
}

// Both tests are needed: triggeredMenuLeave is set as soon as leaving is decided, when the menu
// can still be open, and IsOpen covers a menu closed by other means. Asynchronous work checks this
// before it touches the screen.
bool MenuMatchResult::IsLeaving() const {
    return !IsOpen() || triggeredMenuLeave;
}

void MenuMatchResult::Trigger(const char* name) {
    match_screens::Trigger(animatorContent, name);
}

// ---- opening ----

void MenuMatchResult::Awake() {
    Menu::Awake();
    // The two delayed calls are bound to keys, which lets StopTasks cancel them and
    // ReExecuteFinishMatch see whether a retry is already pending.
    BindInvoke(kExecuteFinishMatch, [this] { ExecuteFinishMatch(); });
    BindInvoke(kSuggestReplay, [this] { SuggestReplay(); });
}

void MenuMatchResult::Start() {
    Menu::Start();
    // Kept from the start as the targets for ShootGlitter, which aims at these stored places and
    // not at where a node happens to be later.
    if (playerLeft) coinEndPositionLeft = playerLeft->GetTransform().Position();
    if (playerRight) coinEndPositionRight = playerRight->GetTransform().Position();
}

void MenuMatchResult::OnMenuOpen() {
    Menu::OnMenuOpen();
    // The order below is deliberate: clear the old state, build the score, settle the rematch
    // rule, remember the tournament round and win streak match, and only then fill texts and
    // panels. GetLeaderPoints reads the remembered round and match, so a label written earlier
    // would show the wrong points.
    MatchManager* matches = MatchManager::Instance();
    handledMatchID = matches ? matches->GetMatchID().value_or("") : "";
    // The spawned and shot flags are one-time guards: SpawnCoins, ShootGlitter and
    // SpawnLeaderpoints each run once per opening and would do nothing for the next match if these
    // were not cleared.
    updatedLeague = spawnedCoins = shotGlitter = spawnedLeaderPoints = spawnedPack = startedMenuFlow = false;
    triggeredMenuLeave = showingDialog = menuFlowFinished = allowExecuteFinishMatch = reloginRequested =
        false;
    introAnimationFinished = calledUpdateLeague = isFailed = opponentWantsRematch = false;
    loggedTimeOut = handledTimeOut = false;
    timeWaitingServerResponse = timerMenuFlowFinished = timeInMenu = 0;
    finishMatchExecutes = finishMatchExecutesOnError = earnedSP = 0;
    // IncreaseWaitState accepts only a higher state, so it has to start from the lowest again or
    // the waiting notice would not appear in a later match.
    waitState = WaitState::None;
    rewardedCardPack.reset();
    finishMatchResult.reset();
    rankEvaluation.reset();
    tutorialStepCompleted.clear();
    // Starts as allowed and is only taken away afterwards: by the first tutorial match, a
    // tournament, a win streak, a relogin or a refused rematch. The finish request carries the
    // value, so the rules that depend on the match are applied in this method, before the request
    // is sent.
    allowRematchButton = true;
    // One id per opening. It goes with each attempt of the request and each debug event, so
    // retries of the same screen can be told from a new opening.
    debugMenuUID = engine::NewGuid().ToString();
    // Cancels what an earlier opening may have left behind. It also clears
    // allowExecuteFinishMatch, which OnMenuOpened sets again.
    StopTasks();
    MenuManager::WriteDebugMatchMenu(ServerFunctions::FinishMatch.name, "OnMenuOpen", "fm1");

    const TeamManager* teams = TeamManager::Instance();
    const Team* own = teams ? teams->teamOwn.get() : nullptr;
    const Team* opponent = teams ? teams->teamOpponent.get() : nullptr;
    // A missing team counts as a default TeamResult, so the score can still be built and shown.
    normalizedMatchResult = NormalizedMatchResult(own ? own->teamResult : TeamResult{},
                                                  opponent ? opponent->teamResult : TeamResult{});
    // Speeds up only the animator; the waits in HandleMenuFlow keep their length.
    if (animatorContent && GameEngineAutoplayBase::Running()) animatorContent->SetSpeed(5.0f);

    dateOpponentLeaves = engine::Time::UtcNow() + engine::TimeSpan::FromSeconds(30);
    const GameSettings* settings = Settings();
    maxMenuTimeAfterAnimationFinish = settings ? settings->TimeToCloseMatchResult : 0.0f;

    // Only the first step not yet completed is recorded: a new player gets FirstMatch, the match
    // after that SecondMatch, and then the name stays empty. The name goes to the analytics here
    // and to the server in the finish request. Only the first of the two also takes the rematch
    // away.
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->DidCompleteStep("FirstMatch")) {
        tutorialStepCompleted = "FirstMatch";
        allowRematchButton = false;
    } else if (tutorial && !tutorial->DidCompleteStep("SecondMatch")) {
        tutorialStepCompleted = "SecondMatch";
    }
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    if (analytics && !tutorialStepCompleted.empty()) analytics->TutorialStepCompleted(tutorialStepCompleted);
    if (const Tournament* running = MenuMatch::RunningTournament()) {
        allowRematchButton = false;
        // Remembered because GetLeaderPoints asks for the points of this round for as long as the
        // screen is shown.
        tournamentRound = running->Round;
    }
    winStreakMatch.reset();
    if (MenuMatch::IsWinStreak()) {
        allowRematchButton = false;
        winStreakMatch = WinStreakManager::Instance()->GetNextMatch();
    }

    if (!IsGettingCoins()) SetText(labelLeaderpoints, std::to_string(GetLeaderPoints()));
    const StadiumManager* stadiums = StadiumManager::Instance();
    const auto prize =
        stadiums ? StadiumManager::GetStadiumPrize(stadiums->selectedStadium.get()) : std::nullopt;
    if (prize) coinAmountToShow = static_cast<float>(prize->Amount);
    SetText(labelPrize, engine::Format("{0:N0}", static_cast<int32_t>(coinAmountToShow)));
    SetText(labelEventName, GetHeader());

    const PlayerAccount* account = PlayerAccount::Instance();
    SetText(labelOwnName, account ? engine::ToUpperInvariant(account->userProfile.userDisplayName) : "");
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    const UserPics* pictures = UserPics::Instance();
    const auto picture =
        configuration && pictures ? pictures->GetUserPicForMatchConfiguration(*configuration) : nullptr;
    // The name comes from the user picture if there is one, then from the opponent's
    // configuration, and is empty without either.
    SetText(labelOpponentName, engine::ToUpperInvariant(picture         ? picture->playerName
                                                        : configuration ? configuration->Opponent.Name
                                                                        : std::string()));
    // Counted at opening, without waiting for the server, so a match whose finish request fails is
    // still part of the session totals. It must stay in a place that runs once per match.
    if (PlayerAccount* counting = PlayerAccount::Instance()) {
        ++counting->session.GamesTotal;
        ++(IsWin() ? counting->session.GamesWon : counting->session.GamesLost);
    }
    MenuMatch::ColorFrames(imageFrameOwn, imageFrameOpponent,
                           configuration && configuration->Opponent.IsSeasonPremium);
    if (playerLeft && account)
        playerLeft->SetInfo(MenuMatch::OwnPicture(), account->userProfile.rank(),
                            account->userProfile.league(), IsGettingCoins());
    LoadTeamLogo(imageTeamLogoOwn.Get(), own);
    if (playerRight && configuration) playerRight->SetInfo(*configuration, IsGettingCoins());
    LoadTeamLogo(imageTeamLogoOpponent.Get(), opponent);
    // Has to follow both SetInfo calls, which can turn the coin panel on for each side. The losing
    // side is cleared here, and SetPrizePanels then shows the winner's panels.
    if (playerLeft) playerLeft->ShowWinner(IsWin());
    if (playerRight) playerRight->ShowWinner(!IsWin());
    SetText(labelResult, std::to_string(normalizedMatchResult.ScoreOwn) + "-" +
                             std::to_string(normalizedMatchResult.ScoreOpponent));
    Show(buttonBack, false);
    Show(buttonRematch, false);
    Show(buttonContinue, false);
    Show(speechBubbleRematch, false);
    Show(speechBubbleNoPack, false);
    Show(stretchBackWin, IsWin());
    Show(stretchBackLoose, !IsWin());
    // Both panels begin at 0 without animation; OnCoinArrived counts the winner's up when the
    // first coin lands.
    for (const auto* node : {playerLeft.Get(), playerRight.Get()}) {
        if (!node) continue;
        if (node->panelEntryFee) node->panelEntryFee->SetValue(0, false);
        if (node->panelPlayerLPFee) node->panelPlayerLPFee->SetValue(0, false);
    }
    MenuMatch::ShowStrength(own, starsOwn, labelTeamStrengthOwn);
    MenuMatch::ShowStrength(opponent, starsOpponent, labelTeamStrengthOpponent);
    ShowWait(false);
    StopGlitter();
    PlayClip(audioClipIntro);
    // The end of this intro sends the event that starts HandleMenuFlow, so both variants need that
    // event or they depend on the forced start in Update.
    Trigger(IsGettingCoins() ? "Intro" : "IntroTournament");
    SetPrizePanels();
}

void MenuMatchResult::SetPrizePanels() {
    // The prize always goes to the winner's node, which is the opponent on the right after a loss.
    // The counters get their full amount here and run down to 0 when the first coin leaves, while
    // the winner's panel runs up.
    const engine::Ref<MatchResultPlayerNode>& winner = IsWin() ? playerLeft : playerRight;
    if (!IsGettingCoins()) {
        if (winner) winner->CenterLPFee();
    } else if (countingValuePrize) {
        countingValuePrize->SetBaseValue(static_cast<int32_t>(coinAmountToShow));
    }
    if (PanelPlayerEntryFee* panel = LeaderPointPanel(winner)) panel->Owner().SetActive(true);
    if (winner && IsGettingCoins() && winner->panelEntryFee) winner->panelEntryFee->Owner().SetActive(true);
    if (countingValueLeaderpointsPrize) countingValueLeaderpointsPrize->SetBaseValue(GetLeaderPoints());
    if (!IsGettingCoins()) SetText(labelLeaderpoints, std::to_string(GetLeaderPoints()));
}

void MenuMatchResult::OnMenuOpened() {
    Menu::OnMenuOpened();
    if (TeamManager* teams = TeamManager::Instance()) {
        // The finish request serialises the own teamResult, so the player results must be written
        // into it before ExecuteFinishMatch at the end of this method.
        teams->ComputeBallPossession();
        if (teams->teamOwn) teams->teamOwn->teamResult.SetPlayerResults(teams->teamOwn->players);
    }
    menuEnterTime = engine::Time::UtcNow();
    // Opens the gate for the request and its retries; StopTasks closes it again.
    allowExecuteFinishMatch = true;
    const GameSettings* settings = Settings();
    // A draw per opening against a chance in percent: at 25 the draws 0 to 24 give true, and at 0
    // none does. Here the outcome is only reported in the debug events.
    alternateExecutes = engine::Random::Range(0, 100) < (settings ? settings->FinishMatchChanceAlternate : 0);
    ExecuteFinishMatch();
}

// ---- the finish request ----

void MenuMatchResult::ExecuteFinishMatch() {
    const GameSettings* settings = Settings();
    const bool omitCheck = settings && settings->FinishMatchOmitAllowExecuteCheck;
    // allowExecuteFinishMatch is true only between OnMenuOpened and the next StopTasks, which
    // holds back sends outside that span. A setting can lift this check, but a screen that is
    // being left never sends.
    if (IsLeaving() || (!allowExecuteFinishMatch && !omitCheck)) return;
    PlayerAccount* account = PlayerAccount::Instance();
    MatchManager* matches = MatchManager::Instance();
    if (!account || !matches) return;
    // Written before the counter goes up: the first send is logged with finishMatchExecutes 0,
    // while its request carries 1.
    WriteDebugEvent("finish_match_send");
    // Called for each attempt. The counterpart OnRedeemedMatch follows only when a reply for this
    // match has been accepted.
    matches->OnRedeemMatch();
    ++finishMatchExecutes;

    FinishMatchRequest::State finish;
    finish.matchID = matches->GetMatchID();
    // Sent whenever tournament information is available, not only when this match belongs to a
    // tournament.
    if (const TournamentsManager* tournaments = TournamentsManager::Instance()) {
        if (const auto info = tournaments->GetTournamentInfo()) finish.tournamentInfo = engine::ToJson(*info);
    }
    const TeamManager* teams = TeamManager::Instance();
    if (teams && teams->teamOwn) {
        finish.teamResult = engine::ToJson(teams->teamOwn->teamResult);
        // No rematch for a line-up that the match has exhausted.
        finish.hasStaminaDepletedPlayer = teams->teamOwn->HasStaminaDepletedPlayer();
    }
    if (teams && teams->teamOpponent) {
        finish.scoreOpponent = teams->teamOpponent->teamResult.Score();
        finish.scoreOpponentShootout = teams->teamOpponent->teamResult.ShootoutPoints();
    }
    if (const UserPics* pictures = UserPics::Instance()) {
        finish.userPics.CountMale = pictures->GetUserPicsCount("Male");
        finish.userPics.CountFemale = pictures->GetUserPicsCount("Female");
    }
    const FinishMatchRequest request(tutorialStepCompleted, finishMatchExecutes, debugMenuUID,
                                     allowRematchButton, false, finish);
    // The simulated loss happens after the attempt has been counted and goes through the ordinary
    // error handler, so the retry count and delay are exercised just as for a real error.
    if (SimulatesFailedFinish()) {
        OnFinishMatchError(GameEnginePlayerAccountErrorExecute::NewError(
            ServerFunctions::FinishMatch.name, "Simulated finish failure",
            playfab::PlayFabErrorCode::SimulatedFailure));
        return;
    }
    // The reply can arrive after the screen has gone, so the callbacks hold a Ref and test it
    // before each use in place of a plain this.
    engine::Ref<MenuMatchResult> self(this);
    account->ExecuteTyped(
        ServerFunctions::FinishMatch, request,
        [self](const engine::Json& reply) {
            if (self) self->OnFinishMatchReply(reply);
        },
        [self](const GameEnginePlayerAccountErrorExecute& error) {
            if (self) self->OnFinishMatchError(error);
        },
        false);
}

// Automated play losing connections also loses some finish calls, so that long runs go through the retry.
bool MenuMatchResult::SimulatesFailedFinish() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
    return autoplay && autoplay->simulateConnectionLoss &&
           engine::Random::Range(0, 100) < kSimulatedFinishFailPercent;
}

void MenuMatchResult::OnFinishMatchReply(const engine::Json& reply) {
    // An empty object counts as no result and leads to a retry, the same as an error would.
    const bool hasResult = reply.is_object() && !reply.empty();
    WriteDebugEvent("finish_match_success", {{"hasResult", hasResult}});
    // Checked before anything is changed: a reply that comes after the player has left is logged
    // and dropped, without rewards on the screen and without a retry.
    if (IsLeaving()) {
        WriteDebugEvent("finish_match_error", {{"Error", "invalid menu"}});
        return;
    }
    // The waiting clock starts again with any answer, also an empty one, so the limits in
    // HandleMenuFlow are measured for the next attempt alone.
    timeWaitingServerResponse = 0;
    if (!hasResult) {
        WriteDebugEvent("finish_match_error", {{"Error", "invalid result"}});
        ReExecuteFinishMatch(nullptr, false);
        return;
    }
    const auto result = engine::FromJson<FinishMatchResult>(reply);
    MatchManager* matches = MatchManager::Instance();
    const auto currentID = matches ? matches->GetMatchID() : std::nullopt;
    // Accepts a reply once and only for the current match. After a resend on timeout, two replies
    // can come for one match: the first passes and marks the match as redeemed, the second fails
    // the last test and is only logged.
    if (currentID && result.MatchID == currentID && !matches->IsMatchRedeemed()) {
        matches->OnRedeemedMatch();
        if (GameEngineServices* services = GameEngineServices::Instance()) services->CheckRateConditions();
        // The result has to be stored first, because UpdateLeague reads the leader points won from
        // it.
        SetMatchResult(result);
        UpdateLeague();
        return;
    }
    // A reply for another match, or one already shown, changes nothing; the sequence's waits apply.
    WriteDebugEvent(
        "finish_match_error",
        {{"Error", currentID && result.MatchID == currentID ? "Match already redeemed" : "invalid match ID"},
         {"resultMatchID", result.MatchID.value_or("")},
         {"resultSessionID", result.SessionID.value_or("")}});
}

void MenuMatchResult::OnFinishMatchError(const GameEnginePlayerAccountErrorExecute& error) {
    if (IsLeaving()) return;
    timeWaitingServerResponse = 0;
    WriteDebugEvent("finish_match_error", engine::Json::object(), &error);
    ReExecuteFinishMatch(&error, false);
}

// Returns true when a resend was started or scheduled. It never leaves the screen itself: it sets
// isFailed, and the wait loop in HandleMenuFlow acts on that at its next poll. Once a result is
// stored, it does nothing.
bool MenuMatchResult::ReExecuteFinishMatch(const GameEnginePlayerAccountErrorExecute* error, bool instant) {
    if (IsLeaving() || finishMatchResult) return false;
    const GameSettings* settings = Settings();
    const int32_t retries = settings && settings->Match ? settings->Match->RetriesOnError : 0;
    // With RetriesOnError at 2, the first and second failure raise the count to 1 and 2 and are
    // retried; the third raises it to 3 and gives up, so up to three requests go out. Without
    // settings the limit is 0 and the first failure is final.
    if (++finishMatchExecutesOnError > retries) isFailed = true;
    // An error that cannot be retried ends the attempts at once, whatever is left of the count.
    if (!MatchManager::CanRetryRequest(error)) {
        isFailed = true;
        return false;
    }
    // After the one resend on timeout no further retry is made, and a retry already scheduled is
    // not doubled.
    if (isFailed || handledTimeOut || IsInvoking(kExecuteFinishMatch)) return false;
    // The timeout path sends at once because it has waited long enough already; errors and empty
    // replies wait for RetryDelay first.
    if (instant)
        ExecuteFinishMatch();
    else
        Invoke(kExecuteFinishMatch, MatchSetting(&GameSettingsMatch::RetryDelay));
    return true;
}

void MenuMatchResult::SetMatchResult(const FinishMatchResult& reply) {
    if (IsLeaving()) return;
    GameProfile* profile = GameProfile::Instance();
    if (profile) {
        // Cleared only when a reply has been accepted, so a failed attempt leaves both values in
        // place for the retry.
        profile->applyBotRulePurchaseBeforeMatch = false;
        profile->teamStrengthUpgradeBeforeMatch = 0;
    }
    waitState = WaitState::None;
    ShowWait(false);
    // This is the signal for the other track: the poll in HandleMenuFlow ends, Update stops the
    // waiting clock and ReExecuteFinishMatch refuses further sends.
    finishMatchResult = reply;
    if (profile) {
        // Both are written even when the reply has no pack, so a value from an earlier match
        // cannot be taken for this one.
        profile->LastMatchDiscardedVictoryPack = reply.DiscardedVictoryPack.value_or("");
        profile->LastMatchRewardedVictoryCardPackUID = reply.RewardedVictoryCardPackUID.value_or("");
    }
    if (reply.RewardedVictoryCardPackUID && !reply.RewardedVictoryCardPackUID->empty()) {
        if (const VictoryPackManager* packs = VictoryPackManager::Instance()) {
            // The pack is copied, so the sequence and the analytics do not depend on the manager's
            // own entry later. If the manager does not know the id, rewardedCardPack stays empty
            // and the prize picture is left as it is.
            const VictoryCardPack* won = packs->GetVictoryCardPackWithUID(*reply.RewardedVictoryCardPackUID);
            rewardedCardPack = won ? std::optional<VictoryCardPack>(*won) : std::nullopt;
        }
    }
    opponentWantsRematch = reply.OpponentWantsRematch;
    // Replaces the 30 seconds from opening with 10 to 13 seconds from now. The bubble comes after
    // 1 to 5 seconds, so even at its latest about 5 seconds remain in which the offer can be
    // taken.
    if (opponentWantsRematch && allowRematchButton) {
        dateOpponentLeaves =
            engine::Time::UtcNow() + engine::TimeSpan::FromSeconds(engine::Random::Range(10, 13));
        Invoke(kSuggestReplay, engine::Random::Range(1.0f, 5.0f));
    }
    if (reply.RankEvaluation) rankEvaluation = engine::FromJson<RankEvaluation>(*reply.RankEvaluation);
    SetWonXP(reply.XP);
    SetWonSP(reply.SeasonPoints);
    if (reply.SendAnalytics) SendAnalytics();
}

void MenuMatchResult::SendAnalytics() {
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    const MatchManager* matches = MatchManager::Instance();
    const MatchConfiguration* configuration = matches ? matches->GetMatchConfiguration() : nullptr;
    // Needs the stored result, so it can only be called after SetMatchResult has set
    // finishMatchResult.
    if (!analytics || !configuration || !finishMatchResult) return;
    const std::string& matchID = configuration->MatchID;
    if (IsWin()) {
        if (IsGettingCoins()) {
            const auto stadium = StadiumManager::Instance()->selectedStadium;
            analytics->WonMatchPrize(matchID, stadium ? stadium->itemID : std::string(),
                                     AsPrice(StadiumManager::GetStadiumPrize(stadium.get())));
        }
        const GameProfile* profile = GameProfile::Instance();
        // A win reports either the pack that was discarded or the one collected, never both; the
        // discarded one is tested first. It reads the profile value that SetMatchResult has just
        // written.
        if (profile && !profile->LastMatchDiscardedVictoryPack.empty()) {
            analytics->VictoryCardPackNotCollectable(profile->LastMatchDiscardedVictoryPack, matchID);
        } else if (rewardedCardPack) {
            const VictoryPackManager* packs = VictoryPackManager::Instance();
            analytics->CollectVictoryPack(*rewardedCardPack, packs ? packs->GetFreeSlotsCount() : 0);
        }
    }
    // These amounts are reported for a loss as well, but only when they are above 0.
    const FinishMatchResult& reply = *finishMatchResult;
    if (reply.SeasonPoints > 0) analytics->SeasonPointsFlow("match", reply.SeasonPoints, matchID);
    if (reply.CommunityChallengeContributed > 0)
        analytics->CommunityChallengeContributed(reply.CommunityChallengeContributed, matchID);
    if (reply.XP > 0) analytics->XpEarned(reply.XP, "match", matchID);
}

void MenuMatchResult::UpdateLeague() {
    // Runs once per opening. Its outcome is the updatedLeague flag, which HandleMenuFlow waits for
    // before it shows the buttons.
    if (calledUpdateLeague) return;
    calledUpdateLeague = true;
    LeagueManager* leagues = LeagueManager::Instance();
    engine::Ref<MenuMatchResult> self(this);
    const auto done = [self] {
        if (self) self->updatedLeague = true;
    };
    const GameSettings* settings = Settings();
    // Without leagues the flag is set at once, or the reward sequence would sit out its whole
    // delay for an update that is not going to come.
    if (!leagues || (settings && settings->DisableLeagues)) {
        done();
        return;
    }
    leagues->UpdateLeague(ServerFunctions::FinishMatch.name, done, true,
                          finishMatchResult ? finishMatchResult->LeaderPointsWon : 0);
}

// ---- what the reward sequence shows ----

void MenuMatchResult::SetWonXP(int32_t xp) {
    SetText(labelXP, "+" + std::to_string(xp));
    SetText(labelXPSummary, "+" + std::to_string(xp));
}

void MenuMatchResult::SetWonSP(int32_t sp) {
    const MultiplierEventsManager* events = MultiplierEventsManager::Instance();
    const int32_t multiplier = events ? events->GetUserDataSeasonPassPointsMultiplier() : 1;
    earnedSP = sp;
    // The counter starts at the amount before the multiplier and HandleMenuFlow counts it up to
    // the full one: 30 points at multiplier 2 start at 15, show "X2" and end at 30. The division
    // is whole, so 31 starts at 15 too. At multiplier 1 the start equals the end and nothing is
    // counted.
    if (_countingValueSp) _countingValueSp->SetBaseValue(sp / multiplier);
    SetText(_labelMultiplierSp, multiplier >= 2 ? engine::Format("X{0}", multiplier) : std::string());
}

void MenuMatchResult::ShowWait(bool show) {
    if (!labelTimeInfo) return;
    engine::SceneObject& label = labelTimeInfo->Owner();
    if (!show) {
        label.SetActive(false);
    } else if (!label.ActiveSelf()) {
        // The animation is triggered only when the label changes from hidden to shown, so calling
        // this again while it is visible does not restart it.
        label.SetActive(true);
        Trigger("BallJump");
    }
}

void MenuMatchResult::IncreaseWaitState(WaitState newState, const std::string& text) {
    // The state only rises. The wait loop asks for the same notice at every poll, and after the
    // first time the call ends here. Without a label the state does not change either.
    if (!labelTimeInfo || newState <= waitState) return;
    waitState = newState;
    labelTimeInfo->SetText(Translate(text));
    ShowWait(true);
}

void MenuMatchResult::SpawnCoins() {
    if (spawnedCoins) return;
    // Set before anything is spawned and also when there is no spawner, so glitter and sound are
    // tied to the first call as well.
    spawnedCoins = true;
    const engine::Ref<MatchResultPlayerNode>& winner = IsWin() ? playerLeft : playerRight;
    if (coinSpawner) {
        // The coins fly from the pile over a point on the winner's side to the icon of the
        // winner's panel. This object is passed as the delegate, so OnCoinSpawned and
        // OnCoinArrived move the counters in step with the flight.
        coinSpawner->Spawn(
            10, WorldPosition(coinPile), WorldPosition(IsWin() ? coinInterimLeft : coinInterimRight),
            IconPosition(CoinPanel(winner)), 2.0f, InterfaceRef<ISpawnCoinDelegate>(this), -1.0f, 0.0f);
    }
    ShootGlitter();
    PlayClip(audioClipCoins);
}

void MenuMatchResult::ShootGlitter() {
    if (shotGlitter) return;
    shotGlitter = true;
    const engine::Vector3 winner = IsWin() ? coinEndPositionLeft : coinEndPositionRight;
    if (glitter) {
        // The glitter rains over its area from the top: the area's middle goes to the winner.
        engine::Transform& placed = glitter->GetTransform();
        engine::Vector3 offset;
        if (const engine::RectTransform* area = glitter->Owner().GetRectTransform()) {
            engine::Vector3 corners[4];
            area->GetWorldCorners(corners);
            // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle. With the
            // object at y 100 and corners at y 0 and 100, the middle is 50 and the offset 50: the
            // object is placed 50 above the winner and its middle lies on the winner.
            offset = placed.Position() - (corners[0] + corners[2]) * 0.5f;
        }
        placed.SetPosition(winner + offset);
        // A manager that has not run yet starts emitting with its first frame.
        if (glitter->Owner().ActiveSelf()) glitter->Reset();
        glitter->Owner().SetActive(true);
    }
    if (confetti) confetti->Play(winner, false);
}

// Called at opening and after closing, so effects of one match do not run on into the next.
void MenuMatchResult::StopGlitter() {
    if (glitter) glitter->Owner().SetActive(false);
    if (confetti) confetti->Stop();
}

void MenuMatchResult::PlayResultAudio() {
    PlayClip(IsWin() ? audioClipWin : audioClipLoose);
}

void MenuMatchResult::SpawnLeaderpoints() {
    if (spawnedLeaderPoints) return;
    // HandleMenuFlow reads this flag later to choose its next animation trigger, so it is set even
    // if there is no spawner.
    spawnedLeaderPoints = true;
    const engine::Ref<MatchResultPlayerNode>& winner = IsWin() ? playerLeft : playerRight;
    if (leaderPointSpawner) {
        leaderPointSpawner->Spawn(10, WorldPosition(imagePrizePack),
                                  WorldPosition(IsWin() ? coinInterimLeft : coinInterimRight),
                                  IconPosition(LeaderPointPanel(winner)), 1.5f,
                                  InterfaceRef<ISpawnCoinDelegate>(this), -1.0f, 0.0f);
    }
}

void MenuMatchResult::OnCoinSpawned(SpawnCoin& coin) {
    // The flying pack copies the tint of the prize picture, since FlyAsThePrizePack hands over
    // sprite, size, scale and rotation but no colour.
    if (coin.coinSpawner.Get() == packSpawner.Get() && coin.coinImage && imagePrizePackPicture)
        coin.coinImage->SetColor(imagePrizePackPicture->GetColor());
    // Only the first coin moves the counter: it goes back to the full amount and then counts down
    // to 0 once, instead of restarting with every coin.
    if (coin.spawnIndex != 0) return;
    if (coin.coinSpawner.Get() == coinSpawner.Get() && countingValuePrize) {
        countingValuePrize->SetBaseValue(static_cast<int32_t>(coinAmountToShow));
        countingValuePrize->animationThreshold = 0;
        countingValuePrize->SetValue(0, true);
    } else if (coin.coinSpawner.Get() == leaderPointSpawner.Get() && countingValueLeaderpointsPrize) {
        countingValueLeaderpointsPrize->SetBaseValue(GetLeaderPoints());
        countingValueLeaderpointsPrize->animationThreshold = 0;
        countingValueLeaderpointsPrize->SetValue(0, true);
    }
}

void MenuMatchResult::OnCoinArrived(SpawnCoin& coin) {
    const engine::Ref<MatchResultPlayerNode>& winner = IsWin() ? playerLeft : playerRight;
    const bool coins = coin.coinSpawner.Get() == coinSpawner.Get();
    const bool leaderPoints = coin.coinSpawner.Get() == leaderPointSpawner.Get();
    // The pack spawner reports here too, but its pack neither fills a panel nor enables the
    // buttons.
    if (!coins && !leaderPoints) return;
    // The first arrival starts the count up on the winner's panel to the full amount; the later
    // coins only accompany it.
    if (coin.spawnIndex == 0) {
        PanelPlayerEntryFee* panel = coins ? CoinPanel(winner) : LeaderPointPanel(winner);
        if (panel) panel->SetValue(coins ? static_cast<int32_t>(coinAmountToShow) : GetLeaderPoints(), true);
    }
    // The buttons may appear here before the sequence has ended, provided the reply is in. If it
    // is not, the call does nothing and HandleMenuFlow enables them at its end. With tournament
    // packs to show, they wait for that popup.
    if (coin.isLast && !NeedsTournamentPrizePopup()) EnableButtons(true);
}

// Must be called before Spawn so that the pack in flight looks the same as the one it leaves.
// Without a prize picture the spawner keeps its own image.
void MenuMatchResult::FlyAsThePrizePack(CoinSpawner& spawner) const {
    const engine::Image* picture = imagePrizePackPicture.Get();
    if (!picture) return;
    const engine::Transform& placed = picture->GetTransform();
    const engine::RectTransform* rect = picture->Owner().GetRectTransform();
    const engine::Vector2 size = rect ? rect->GetRect().Size() : engine::Vector2{};
    spawner.ReplaceImage(picture->GetSprite(), {size.x, size.y, 0}, placed.LocalScale(),
                         placed.LocalRotation());
}

void MenuMatchResult::EnableButtons(bool needResultReceive) {
    // The sequence and the coins pass true and get no buttons before the reply. The popups pass
    // false, as closing a popup must always give the player a way out.
    if (needResultReceive && !finishMatchResult) return;
    Show(buttonBack, true);
    // A memory test leaves at once instead of showing the other buttons, so matches can follow
    // each other unattended.
    if (MemoryTest()) {
        OnBackClicked(true);
        return;
    }
    // Rematch comes before continue: the server's wish for a continue button counts only when no
    // rematch is allowed.
    if (allowRematchButton)
        Show(buttonRematch, true);
    else if (finishMatchResult && finishMatchResult->EnableContinueButton)
        Show(buttonContinue, true);
}

// ---- the reward sequence ----

void MenuMatchResult::OnIntroAnimationFinished() {
    // Both the animation event and the forced start in Update come here; the flag makes sure that
    // only one coroutine runs, whichever is first.
    if (startedMenuFlow) return;
    introAnimationFinished = true;
    startedMenuFlow = true;
    menuFlow_ = StartRoutine(HandleMenuFlow());
}

engine::Routine MenuMatchResult::HandleMenuFlow() {
    // The waits give each triggered animation time to play before the next trigger. The first part
    // needs no reply: 6 seconds with coins, 2.5 without, during which the request is already under
    // way. Everything from the wait loop on depends on the result.
    PlayResultAudio();
    if (IsGettingCoins()) {
        SpawnCoins();
        co_await engine::WaitSeconds(2.5f);
        Trigger("CoinsToLeaderpoints");
        co_await engine::WaitSeconds(1.0f);
        SpawnLeaderpoints();
        co_await engine::WaitSeconds(2.5f);
    } else {
        ShootGlitter();
        SpawnLeaderpoints();
        co_await engine::WaitSeconds(2.5f);
    }

    while (!finishMatchResult) {
        if (IsLeaving()) co_return;
        const float showWait = MatchSetting(&GameSettingsMatch::DelayShowWait);
        // The limits are measured on one clock. With 5 for the notice, 10 for the timeout and 30
        // for leaving, a silent server gets the notice after 5 seconds, one resend after 10 and
        // the return to the main menu after 30. An error or empty reply sets the clock back to 0.
        if (showWait > 0 && timeWaitingServerResponse > showWait)
            IncreaseWaitState(WaitState::Wait, "PLEASE WAIT...");
        if (isFailed || timeWaitingServerResponse > MatchSetting(&GameSettingsMatch::DelayForceLeaveMenu)) {
            HandleFail();
            co_return;
        }
        const float timeOut = MatchSetting(&GameSettingsMatch::DelayTimeOut);
        if (timeOut > 0 && timeWaitingServerResponse > timeOut && !handledTimeOut) {
            // The timeout is logged once, although the loop passes here at every poll until a
            // resend has gone out.
            if (!loggedTimeOut) {
                loggedTimeOut = true;
                WriteDebugEvent("finish_match_error", {{"Error", "Run into timeout"}});
            }
            // Marked as handled only when a resend was really started; if a delayed retry is
            // pending, the next poll tries again.
            if (ReExecuteFinishMatch(nullptr, true)) {
                WriteDebugEvent("finish_match_timeout");
                handledTimeOut = true;
            }
        }
        co_await engine::WaitSeconds(kWaitTime);
    }

    if (IsLeaving()) co_return;
    // With this flag in the reply the sequence ends here and the main menu opens, without showing
    // the remaining rewards.
    if (finishMatchResult->SyncPlayerAccount) {
        HandleFail();
        co_return;
    }
    spawnedPack = false;
    if (IsWin() && rewardedCardPack) {
        const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
        const auto sprite =
            resources ? resources->GetResource<engine::Sprite>("CardPacks/" + rewardedCardPack->SubType)
                      : nullptr;
        // The flying pack copies the first of these pictures, so both have to be set before
        // FlyAsThePrizePack is called. If the sprite was not found they keep what they show.
        for (const auto& image : {imagePrizePackPicture, imagePrizePackSummary})
            if (image && sprite) image->SetSprite(sprite);
    }
    if (IsWin()) {
        const GameProfile* profile = GameProfile::Instance();
        const bool discarded = profile && !profile->LastMatchDiscardedVictoryPack.empty();
        // What is played depends only on whether a pack was discarded; rewardedCardPack has its
        // effect on the pictures above.
        if (!discarded) {
            Trigger("LeaderpointsToPack");
            co_await engine::WaitSeconds(1.5f);
            if (packSpawner) {
                FlyAsThePrizePack(*packSpawner);
                packSpawner->Spawn(1, WorldPosition(imagePrizePack), WorldPosition(coinInterimLeft),
                                   playerLeft ? playerLeft->GetTransform().Position() : engine::Vector3{},
                                   1.5f, InterfaceRef<ISpawnCoinDelegate>(this), -1.0f, 0.0f);
            }
            // Records that the animator has gone on to the pack, which also holds without a
            // spawner. The later triggers are chosen by this flag.
            spawnedPack = true;
            co_await engine::WaitSeconds(1.75f);
        } else {
            if (speechBubbleNoPack) {
                speechBubbleNoPack->SetText(Translate("NO VICTORY PACK THIS TIME,\nALL SLOTS OCCUPIED"));
                Show(speechBubbleNoPack, true);
            }
            co_await engine::WaitSeconds(0.5f);
        }
    }

    // The trigger must fit the step the animator is in, as each is named after the step it leaves
    // and the one it enters. A wrong choice would leave the animation where it is.
    Trigger(spawnedPack ? "PackToXP" : spawnedLeaderPoints ? "LeaderpointsToXP" : "EmptyToXP");
    co_await engine::WaitSeconds(1.5f);

    if (earnedSP >= 1) {
        Trigger("XPToSP");
        co_await engine::WaitSeconds(1.5f);
        // True only when a multiplier has put the start below the full amount; otherwise the
        // counter already shows the final value.
        if (_countingValueSp && _countingValueSp->baseValue < earnedSP)
            _countingValueSp->SetValue(earnedSP, true);
        co_await engine::WaitSeconds(1.2f);
    }
    // The summary is shown only when a pack was part of the sequence, again with a trigger that
    // depends on the step before.
    if (spawnedPack) {
        Trigger(earnedSP >= 1 ? "SPToSummary" : "XPToSummary");
        co_await engine::WaitSeconds(1.5f);
    }

    const GameSettings* settings = Settings();
    const float leagueDelay = settings ? settings->FinishMatchUpdatedLeagueDelay : 0.0f;
    float leagueWait = 0;
    // Waits for the league update, but not for ever. With a step of 0.5 and a delay of 2 there are
    // four waits and the fifth pass breaks off; with a delay of 0 the first pass already does.
    while (!updatedLeague) {
        leagueWait += kWaitTime;
        if (leagueWait > leagueDelay) break;
        co_await engine::WaitSeconds(kWaitTime);
    }
    if (NeedsTournamentPrizePopup())
        ShowTournamentPackPopup();
    else
        EnableButtons(true);
    // Starts the clock for the automatic close in Update, so it is set only after the buttons or
    // the popup have been brought up.
    menuFlowFinished = true;
}

// ---- every frame ----

float MenuMatchResult::AutoCloseLimit() const {
    // The cases go from special to general: unattended runs close after 1 second, a waiting
    // opponent gives the longer time that OnRematchClicked may cut, and the rest depends on
    // whether it is a tournament. A result of 0 means that the screen does not close by itself.
    if (GameEngineAutoplayBase::Running() || MemoryTest()) return 1.0f;
    if (opponentWantsRematch) return maxMenuTimeAfterAnimationFinish;
    const GameSettings* settings = Settings();
    if (!settings) return 0.0f;
    return IsTournament() ? settings->TimeToCloseMatchResultTournament
                          : settings->TimeToCloseMatchResultNoRematch;
}

void MenuMatchResult::Update() {
    Menu::Update();
    const float frame = engine::Time::DeltaTime();
    timeInMenu += frame;
    // Runs from opening until a result is stored, so it also covers the time before the first
    // send; each error or empty reply sets it back to 0.
    if (!finishMatchResult) timeWaitingServerResponse += frame;
    if (menuFlowFinished) timerMenuFlowFinished += frame;
    if (!IsLeaving() && !startedMenuFlow) {
        const GameSettings* settings = Settings();
        const float force = settings ? settings->FinishMatchForceMenuFlowDelay : 0.0f;
        // Replaces an intro event that has not come: with a delay of 10 the sequence starts after
        // 10 seconds in the menu. At 0 the screen relies on the event alone.
        if (force > 0 && timeInMenu > force) {
            WriteDebugEvent("finish_match_force_menuflow");
            OnIntroAnimationFinished();
        }
    }
    // A dialog holds back the closing but not the clock: if the limit has passed in the meantime,
    // the screen closes in the next frame after the dialog has gone.
    if (!IsLeaving() && menuFlowFinished && !showingDialog) {
        const float limit = AutoCloseLimit();
        if (limit > 0 && timerMenuFlowFinished >= limit) OnBackClicked(true);
    }
}

// ---- the rank-up popup ----

void MenuMatchResult::ShowRankUpDialog() {
    MenuManager* manager = MenuManager::Current();
    // Without the popup nothing would ever close it and the screen would wait for it for ever.
    if (!manager || !manager->PopupLevelUp) return;
    showingDialog = true;
    engine::Ref<MenuMatchResult> self(this);
    manager->ShowPopupRankUp(rankEvaluation, false, [self] {
        if (!self) return;
        self->showingDialog = false;
        // In a tournament with packs to show, the buttons are left to the pack popup, which
        // enables them when it is finished.
        if (!NeedsTournamentPrizePopup()) self->EnableButtons(false);
    });
}

bool MenuMatchResult::NeedsTournamentPrizePopup() {
    const TournamentsManager* tournaments = TournamentsManager::Instance();
    // The tournament test comes first, so the manager is asked only for a tournament match.
    return IsTournament() && tournaments->HasCardPacks();
}

void MenuMatchResult::ShowTournamentPackPopup() {
    showingDialog = true;
    engine::Ref<MenuMatchResult> self(this);
    // One ending serves both the closed popup and the case without a menu manager below, so
    // showingDialog is taken back and the buttons appear either way.
    const auto finished = [self](bool) {
        if (!self) return;
        self->showingDialog = false;
        self->EnableButtons(false);
    };
    MenuManager* manager = MenuManager::Current();
    if (!manager) return finished(false);
    const PlayerAccount* account = PlayerAccount::Instance();
    const auto block = account && account->titleData && account->titleData->Tournaments
                           ? engine::FromJson<PlayerAccountTitleDataTournamentsConfiguration>(
                                 *account->titleData->Tournaments)
                           : PlayerAccountTitleDataTournamentsConfiguration{};
    manager->ShowPopupPackOpen(TournamentsManager::Instance()->GetCardPacks(), finished, true,
                               block.CardPackAutoClickTime, false);
}

// ---- the rematch offer ----

void MenuMatchResult::SuggestReplay() {
    // Runs delayed, by which time the opponent's limit may have passed; then the offer is not
    // shown.
    if (HasOpponentLeft() || !speechBubbleRematch) return;
    speechBubbleRematch->SetText(Translate("I WANT TO PLAY AGAIN"));
    Show(speechBubbleRematch, true);
}

void MenuMatchResult::OnRematchClicked() {
    // A click counts as activity and gives the automatic close its full time again, also when the
    // rematch is then refused.
    timerMenuFlowFinished = 0;
    Click();
    const StadiumManager* stadiums = StadiumManager::Instance();
    const auto fee = stadiums ? StadiumManager::GetStadiumFee(stadiums->selectedStadium.get()) : std::nullopt;
    if (!fee) return;
    PlayerAccount* account = PlayerAccount::Instance();
    MenuManager* manager = MenuManager::Current();
    // Checked before the opponent's answer. The button stays, so the player can return with enough
    // currency and try again.
    if (account && account->GetVirtualCurrencyBalance(fee->Currency) < fee->Amount) {
        if (manager)
            manager->ShowInsufficientFunds(account->InsufficientFunds(fee->Currency, fee->Amount), {});
        return;
    }
    // Refuses when the opponent never offered or the time is up. The button goes for good, as
    // allowRematchButton keeps EnableButtons from bringing it back. The remaining time is cut too:
    // with 30 and 10 in the settings the screen closes 10 seconds after this click.
    if (!opponentWantsRematch || HasOpponentLeft()) {
        if (speechBubbleRematch) {
            speechBubbleRematch->SetText(Translate("CAN'T PLAY RIGHT NOW"));
            Show(speechBubbleRematch, true);
        }
        Show(buttonRematch, false);
        const GameSettings* settings = Settings();
        if (settings && settings->TimeToCloseMatchResultNoRematch < settings->TimeToCloseMatchResult)
            maxMenuTimeAfterAnimationFinish = settings->TimeToCloseMatchResultNoRematch;
        allowRematchButton = false;
        return;
    }
    // Set before the match screen is opened, so a reply or a poll that comes during the change no
    // longer acts on this screen.
    triggeredMenuLeave = true;
    if (MatchManager* matches = MatchManager::Instance()) matches->DoRematch = true;
    if (manager && manager->MenuMatch) manager->ShowMatchScreen(nullptr, true);
}

// ---- leaving ----

void MenuMatchResult::StopTasks() {
    // Cancels what is scheduled, but a request under way cannot be taken back; IsLeaving stops its
    // reply. Because startedMenuFlow is cleared, Update could start the sequence again, so the
    // callers that leave also set triggeredMenuLeave. It can be reached from inside the coroutine
    // through HandleFail, after which the coroutine returns.
    CancelInvoke(kSuggestReplay);
    CancelInvoke(kExecuteFinishMatch);
    if (menuFlow_) StopRoutine(menuFlow_);
    menuFlow_ = {};
    startedMenuFlow = false;
    allowExecuteFinishMatch = false;
}

void MenuMatchResult::OnBackClicked(bool autoClose) {
    // Shared by the button, the automatic close and the memory test; only a real click runs Click.
    // The check makes a second call on a closed menu harmless.
    if (!IsOpen()) return;
    if (!autoClose) Click();
    StopTasks();
    triggeredMenuLeave = true;
    if (MatchManager* matches = MatchManager::Instance()) matches->DoRematch = false;
    opponentWantsRematch = false;
    Show(speechBubbleRematch, false);
    MenuManager* manager = MenuManager::Current();
    GameEngineMenu* next = nullptr;
    // A tournament match leads to the grid after a win and to the list after a loss, but only with
    // a result from the server; without one it falls through to the main menu. A win streak
    // returns to its own screen with or without a result.
    if (IsTournament() && finishMatchResult && manager) {
        const bool won = IsWin();
        MenuManager::WriteDebugMatchMenu(won ? "TournamentGrid" : "MenuTournaments", "call",
                                         won ? "fm3" : "fm4");
        next = won ? static_cast<GameEngineMenu*>(manager->MenuTournamentGrid.Get())
                   : static_cast<GameEngineMenu*>(manager->MenuTournaments.Get());
    } else if (!IsTournament() && MenuMatch::IsWinStreak() && manager) {
        MenuManager::WriteDebugMatchMenu("MenuWinStreak", "call", "fm5");
        next = manager->MenuWinStreak.Get();
    }
    // Also taken when the chosen screen does not exist, so the player is not left without a next
    // screen.
    if (!next) return BackToMainMenu(autoClose);
    auto parameters = std::make_shared<MenuParameters>();
    parameters->setPrevious = false;
    manager->ShowMenu(next, std::move(parameters));
}

void MenuMatchResult::BackToMainMenu(bool autoClose) {
    // Repeats what OnBackClicked has done, because HandleFail comes here directly.
    triggeredMenuLeave = true;
    HideSpinner();
    StopTasks();
    // The opponents' pictures were loaded for this match only: the next match loads its own.
    if (UserPics* pictures = UserPics::InstanceIfAwake()) pictures->FreeResources();
    if (AvatarManager* avatars = AvatarManager::InstanceIfAwake()) avatars->FreeSprites();
    MenuManager* manager = MenuManager::Current();
    if (!manager) return;
    auto parameters = std::make_shared<MenuParameters>();
    parameters->setPrevious = false;
    // Goes straight on to the next match in a memory test, but only after an automatic close and
    // outside tournaments.
    if (MemoryTest() && autoClose && !IsTournament() && manager->MenuMatch) {
        manager->ShowMenu(manager->MenuMatch.Get(), std::move(parameters));
        return;
    }
    MenuManager::WriteDebugMatchMenu("Main", "call", "fm6");
    if (manager->MenuMain) manager->ShowMenu(manager->MenuMain.Get(), std::move(parameters));
}

void MenuMatchResult::HandleFail() {
    // Passes false, so a failed request ends in the main menu even during a memory test.
    if (!IsLeaving()) BackToMainMenu(false);
}

void MenuMatchResult::OnReloginRequested() {
    Menu::OnReloginRequested();
    // Taken away even if the screen stays open, so EnableButtons will not offer a rematch
    // afterwards.
    allowRematchButton = false;
    reloginRequested = true;
    const GameSettings* settings = Settings();
    const bool backShown = buttonBack && buttonBack->Owner().ActiveSelf();
    // The screen gives way only if the settings ask for it and the player has already seen the
    // sequence or has the back button. Otherwise the request is logged and the rewards play on.
    if (!settings || !settings->CloseMatchResultOnRelogin || (!menuFlowFinished && !backShown)) {
        WriteDebugEvent("finish_match_omit_relogin_requested");
        return;
    }
    StopTasks();
    triggeredMenuLeave = true;
    Show(buttonRematch, false);
    Show(buttonContinue, false);
    MenuManager::WriteDebugMatchMenu("Loading", "call", "fm2");
    MenuManager* manager = MenuManager::Current();
    if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
}

void MenuMatchResult::OnMenuClosing() {
    Menu::OnMenuClosing();
    StopTasks();
    if (TournamentsManager* tournaments = TournamentsManager::Instance(); tournaments && IsTournament()) {
        // The time is counted from OnMenuOpened, not from the start of the opening, and the
        // fraction of a second is dropped.
        tournaments->secondsInLastMatchResult =
            static_cast<int32_t>((engine::Time::UtcNow() - menuEnterTime).TotalSeconds());
    }
    if (WinStreakManager* winStreak = WinStreakManager::Instance()) winStreak->IsWinStreakActive = false;
}

void MenuMatchResult::OnMenuClosed() {
    Menu::OnMenuClosed();
    StopTasks();
    StopGlitter();
    // Cleared only now, because the sequence and the analytics read it while the screen is open.
    if (GameProfile* profile = GameProfile::Instance()) profile->LastMatchDiscardedVictoryPack.clear();
    // Left to the very end: the header, the leader points and the choice of the next screen use
    // the running tournament until the screen has closed.
    if (TournamentsManager* tournaments = TournamentsManager::Instance())
        tournaments->ResetRunningTournamentOnFinishMatch(IsWin());
}

// ---- diagnostics ----

void MenuMatchResult::WriteDebugEvent(const std::string& event, const engine::Json& parameters,
                                      const GameEnginePlayerAccountErrorExecute* error) {
    try {
        PlayerAccount* account = PlayerAccount::Instance();
        // Nothing is built unless the title data from the server switches these events on, so the
        // calls all over this class cost little otherwise.
        if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnFinishMatch) return;
        const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
        const MatchManager* matches = MatchManager::Instance();
        engine::Json body = engine::Json::object();
        // Names the step, as all events go out under one common name at the end. The other fields
        // are a snapshot at the moment of the call, so a call placed before or after a state
        // change reports different values.
        body["event"] = event;
        body["showingDialog"] = showingDialog;
        body["finishMatchExecutes"] = finishMatchExecutes;
        body["finishMatchExecutesOnError"] = finishMatchExecutesOnError;
        body["spinnerActive"] = GameEngineMenu::IsAnySpinnerActive();
        body["hasConnectivity"] = connectivity && connectivity->hasConnectivity;
        body["backButtonEnabled"] = buttonBack && buttonBack->Owner().ActiveSelf();
        body["isTournament"] = IsTournament();
        body["IsOpen"] = IsOpen();
        body["IsClosing"] = IsClosing;
        body["TicketExpireTime"] = TicketExpireTime();
        body["IsInvokingExecuteMatch"] = IsInvoking(kExecuteFinishMatch);
        body["GameVersion"] = account->buildValues.gameVersion;
        body["MatchID"] = matches ? matches->GetMatchID().value_or("") : "";
        body["reloginRequested"] = reloginRequested;
        body["menuUID"] = debugMenuUID;
        body["IsMenuValid()"] = IsOpen();
        body["introAnimationFinished"] = introAnimationFinished;
        body["handledMatchID"] = handledMatchID;
        body["updatedLeague"] = updatedLeague;
        body["hasMatchResult"] = finishMatchResult.has_value();
        body["spawnedCoins"] = spawnedCoins;
        body["shotGlitter"] = shotGlitter;
        // Reports the flag and not the coroutine itself, so it stays true after the sequence has
        // run to its end and turns false with StopTasks.
        body["coroutineMenuFlow"] = startedMenuFlow;
        // Holds the time spent waiting: it stands still once a result has been stored and begins
        // again at 0 after an error or an empty reply.
        body["timeSinceServerResponse"] = timeWaitingServerResponse;
        body["isFailed"] = isFailed;
        body["IsWin"] = IsWin();
        body["triggeredMenuLeave"] = triggeredMenuLeave;
        body["calledServerOnTimeOut"] = false;
        body["calledUpdateLeague"] = calledUpdateLeague;
        body["waitState"] = std::string(engine::EnumToName(waitState).value_or(""));
        body["alternateExecutes"] = alternateExecutes;
        body["SessionID"] = account->loginSessionUniqueID;
        body["handledTimeOut"] = handledTimeOut;
        body["MatchManagerMatch"] = CurrentMatchJson();
        body["ClientTimeUTC"] = engine::Time::UtcNow().ToString("o");
        match_screens::WriteDebugEvent("player_finish_match_debug", std::move(body), parameters, error);
    } catch (const std::exception&) {
        // A diagnostic never stops the result it describes.
    }
}

}  // namespace courtrover
