/*
 * Signs the player in and sends him on to the main menu, a slam dunk or the tutorial. OnMenuOpened
 * starts LoginPlayer, whose callbacks move the progress bar and end in OnLoginSuccess or
 * OnLoginError. Success runs through the version check, OnVersionOk (tracking and policy),
 * OnPlayerReady (services), CheckDownloadableContent and ShowMenu, each starting the next. A
 * failure opens a panel whose buttons can start LoginPlayer again. The steps wait on callbacks,
 * which hold a Ref to the screen and check it before use.
 */
#include "main_screens/screens/MenuLoading.h"

#include <algorithm>
#include <memory>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineInternetReachability.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "debug/Autoplay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Input.h"
#include "engine/text/Ascii.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/BackgroundManager.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAddressablesAssetReference.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMemoryManager.h"
#include "framework/GameEngineMisc.h"
#include "framework/GameEngineQuality.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuStartup.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/SlamDunkManager.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineAppTrackingTransparency.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineFirebase.h"
#include "services/GameEngineServices.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// The single-precision step of the bar: one 57th of it.
constexpr float kProgressFactor = 0.017543859779834747f;
// A target above this jumps to a full bar. With steps of one 57th, 48 gives 0.842 and stays, while
// 49 gives 0.859 and becomes 1.
constexpr float kProgressFull = 0.85f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// For a component the whole scene object that owns it is switched, not the component alone. A Ref
// to a SceneObject picks the plain overload above.
template <class Component>
void SetActive(const engine::Ref<Component>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (group) group->SetAlpha(alpha);
}

void Fade(const engine::Ref<engine::CanvasGroup>& group, float alpha, float seconds) {
    if (group) engine::Tween::Fade(*group, alpha, seconds);
}

void Click() {
    GameEngineAudio::ClickIfAwake();
}

std::string Translate(const std::string& key) {
    return GameEngineLocalization::Translate(key);
}

// The text with every space removed and the letters in lower case.
std::string Squeezed(std::string text) {
    // Removes spaces alone; tabs and line breaks stay and would keep an entry from matching.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return engine::ToLowerAscii(text);
}

// Whether a comma-separated list of versions names "All" or the version.
bool NamesVersion(const std::string& list, const std::string& version) {
    // Both sides are squeezed the same way, so "1.2, 1.3" names version "1.3". Entries are
    // compared whole: "1.3" does not name "1.3.1".
    const std::string wanted = Squeezed(version);
    const std::string squeezed = Squeezed(list);
    size_t start = 0;
    while (start <= squeezed.size()) {
        // Without another comma find returns npos, which min turns into the end of the text; start
        // then passes the end and the loop stops.
        const size_t comma = std::min(squeezed.find(',', start), squeezed.size());
        const std::string entry = squeezed.substr(start, comma - start);
        // An empty entry, as in "1.2,,1.3" or an empty list, matches nothing, even when the
        // version itself is empty.
        if (entry == "all" || (!entry.empty() && entry == wanted)) return true;
        start = comma + 1;
    }
    return false;
}

std::shared_ptr<engine::Sprite> SplashSprite() {
    const BackgroundManager* backgrounds = BackgroundManager::Instance();
    if (!backgrounds || !backgrounds->addressableAssetSplashScreen) return nullptr;
    return backgrounds->addressableAssetSplashScreen->sprite();
}

}  // namespace

// ---- creation and opening ----

void MenuLoading::Awake() {
    GameEngine::Initialize();
    SetActive(panelNewUser, false);
    Menu::Awake();
    if (MenuManager* manager = MenuManager::Current()) manager->SetRequestAction(std::nullopt);
    if (GameEngineAutoplayBase::Running()) engine::Time::SetTimeScale(Autoplay::Instance()->timeScaleMenu);
    if (GameEngineMemoryManager* memory = GameEngineMemoryManager::Instance())
        memory->ReleaseMemory(GameEngineMemoryManager::Condition::MenuSceneEnter);
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) {
        audio->StopSecondaryBackgroundMusic();
        // Music that is already playing goes on without a restart. The volume is set in both
        // cases, as it may have been changed before this screen.
        if (!audio->IsBackgroundMusicPlaying(&audio->audioBackgroundPrimary))
            audio->PlayBackgroundMusic(false, {}, 1.0f);
        audio->SetBackgroundMusicVolume(1.0f, 0.0f);
    }
    if (GameEngine::buildConfiguration().mouseSupported()) {
        engine::Input::SetCursorLockState(engine::Input::CursorLockMode::None);
        engine::Input::SetCursorVisible(true);
    }
}

void MenuLoading::OnMenuOpening() {
    HideDefault();
    previousMenu = {};
    SetAlpha(canvasGroupBackroundImage, 0);
    SetAlpha(canvasStripes, 0);
    // Forgets a provider left from an earlier attempt, which OnLoginSuccess would otherwise report
    // as newly linked.
    reportExternalIDUpdate = LoginMethod::None;
    PlayerAccount* account = PlayerAccount::Instance();
    if (account) account->InvalidateLeadeboards();
    Menu::OnMenuOpening();
    LoginProgressReset();

    SetActive(buttonAppleSignin, false);
    SetActive(buttonGoogle, GameEngine::buildConfiguration().IsGoogleSigninSupported);
    // A platform without Facebook offers no Facebook sign-in: the button could only fail.
    SetActive(buttonFacebook, GameEngineFacebook::IsSupported());
    engine::Input::SetMultiTouchEnabled(false);
    if (GameEngineDevice* device = GameEngineDevice::Instance()) device->SetDPIAwareDragThreshold();
    GameEngineQuality::ApplyPerformanceMode(PerformanceMode::FullPerformance);
    GameEngineQuality::ApplyResolution(QualityResolution::High);
    if (account) account->pauseFriendsAvatarDownloading = false;
    // The bar's object stays off until the end of this method, so a return from a match, which
    // leaves early, does not show it. Its canvas group fades in meanwhile.
    SetActive(imageProgress, false);
    SetAlpha(canvasProgress, 0);
    Fade(canvasProgress, 1, 0.5f);

    // Back from a match: the screen it names opens at once, without a new login.
    SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    // Without connectivity the named screen is not opened: the normal opening goes on, and the
    // name stays until OnLoginSuccess clears it.
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    if (transitions && !transitions->returnToMenu.empty() && connectivity && connectivity->hasConnectivity) {
        // Screens are matched by the name of their scene object; empty slots in the list are
        // passed over.
        const auto found = std::find_if(backToMenus.begin(), backToMenus.end(), [&](const auto& menu) {
            return menu && menu->Owner().Name() == transitions->returnToMenu;
        });
        // Cleared whether or not a screen was found, so the same name is not tried at the next
        // opening. The iterator points into backToMenus and is not touched by this.
        transitions->returnToMenu.clear();
        if (found != backToMenus.end()) {
            MenuManager::WriteDebugMatchMenu("Loading", "ReturnToMenu", "ml1");
            auto parameters = std::make_shared<MenuParameters>();
            parameters->setPrevious = false;
            if (menuManager) menuManager->ShowMenu(found->Get(), parameters);
            Owner().SetActive(false);
            return;
        }
    }
    UpdateGameVersionString();
    SetActive(imageProgress, true);
}

void MenuLoading::OnReloginRequested() {
    Menu::OnReloginRequested();
}

void MenuLoading::OnMenuOpen() {
    Menu::OnMenuOpen();
    Fade(canvasStripes, 1, 1.0f);
    engine::Ref<MenuLoading> self(this);
    // The login does not wait for this answer, since OnMenuOpened starts it on its own.
    // OnVersionOk asks again, and there the flow does wait.
    if (GameEngineAppTrackingTransparency* tracking = GameEngineAppTrackingTransparency::Instance()) {
        tracking->RequestTrackingAuthorization([self](GameEngineAppTrackingTransparency::TrackingStatus) {
            if (!self) return;
            self->UpdateGameVersionString();
            self->ShowSpinnerText("CONNECTING");
        });
    }
}

void MenuLoading::OnMenuOpened() {
    Menu::OnMenuOpened();
    // The first attempt creates no account. A device without one comes back as AccountNotFound,
    // and OnLoginError then opens the new user panel, whose buttons sign in with creation allowed.
    LoginPlayer(LoginMethod::DeviceAccount, false);
}

void MenuLoading::OnMenuClosed() {
    Menu::OnMenuClosed();
}

// ---- the login ----

void MenuLoading::LoginPlayer(LoginMethod loginMethod, bool createAccount) {
    // Retries come through here too, so the bar, the panels and the spinner are put back to their
    // starting state before the new request.
    LoginProgressReset();
    SetActive(imageProgress, true);
    SetAlpha(canvasProgress, 1);
    HideDefault();
    if (animator) animator->Play("HideAll");
    ShowSpinnerText("CONNECTING");

    engine::Ref<MenuLoading> self(this);
    auto request = std::make_shared<LoginRequest>(loginMethod);
    request->isNewLoginSession = true;
    request->createAccountIfNotExists = createAccount;
    request->onProgress = [self](LoginProgress step, int32_t iteration) {
        if (self) self->OnLoginProgress(step, iteration);
    };
    request->onDownloadProgress = [self](const std::string& file) {
        if (self) self->OnDownloadProgress(file);
    };
    engine::Log::Info("MenuLoading: signing in with " + ToString(loginMethod) +
                      (createAccount ? ", creating the account" : ""));
    PlayerAccount::Instance()->LoginFlow(
        request,
        [self](const GameEnginePlayerAccountLoginResult& result) {
            if (self) self->OnLoginSuccess(result);
        },
        [self](const GameEnginePlayerAccountError& error) {
            if (self) self->OnLoginError(error);
        });
}

void MenuLoading::OnLoginProgress(LoginProgress step, int32_t iteration) {
    switch (step) {
        case LoginProgress::LocationQuery:
        case LoginProgress::LocationQueryDone:
        case LoginProgress::Connecting:
            ShowSpinnerText("LOADING");
            break;
        // The splash picture is an addressable asset, so it is fetched at this step, when the
        // required content has arrived, and is in place before PlayerLogin fades the background
        // in.
        case LoginProgress::RequiredContentDownloaded:
            if (canvasGroupBackroundImage)
                if (auto* image = canvasGroupBackroundImage->Owner().GetComponent<engine::Image>())
                    image->SetSprite(SplashSprite());
            break;
        case LoginProgress::PlayerLogin: {
            // Later iterations of this step move the bar but do not start the text and the fade
            // over again.
            if (iteration == 0) {
                ShowSpinnerText("TRAINING THE PLAYERS");
                if (canvasGroupBackroundImage) {
                    canvasGroupBackroundImage->Owner().SetActive(true);
                    FadeBackground(1, 1.0f);
                }
            }
            const PlayerAccount* account = PlayerAccount::Instance();
            // The title can carry a notice for certain versions. It is shown when its list names
            // this build or "All", while the login goes on behind it.
            if (account && account->titleVersion &&
                NamesVersion(account->titleVersion->Message.getVersion(), account->buildValues.gameVersion)) {
                SetActive(panelMessage, true);
                SetText(labelMessage, account->titleVersion->Message.getMessage());
            }
            break;
        }
        case LoginProgress::LoadCatalog:
            ShowSpinnerText("POLISHING THE COURT");
            break;
        // Other steps keep the current text; the bar below still moves.
        default:
            break;
    }
    // Step and iteration are added, so each iteration counts as one more step: a sum of 20 gives
    // 20/57, about 0.35, logged as 35%. This sets the target alone; Update moves the bar towards
    // it.
    loginProgressRequested = static_cast<float>(static_cast<int32_t>(step) + iteration) * kProgressFactor;
    if (loginProgressRequested > kProgressFull) loginProgressRequested = 1;
    engine::Log::Info("MenuLoading: " + std::to_string(static_cast<int32_t>(loginProgressRequested * 100)) +
                      "% (" + std::to_string(static_cast<int32_t>(step) + iteration) + ")");
    // Refreshed at each step, because the player's id, which the label ends with, becomes known
    // during the login.
    UpdateGameVersionString();
}

void MenuLoading::Update() {
    Menu::Update();
    if (loginProgressCurrent == loginProgressRequested) return;
    if (loginProgressCurrent == -1) loginProgressCurrent = 0;
    // Covers three times the frame time of the remaining gap, so the bar slows as it nears the
    // target: at 60 frames a second that is 5%, and from 0.2 towards 0.8 the first frame reaches
    // 0.23.
    if (loginProgressRequested > loginProgressCurrent)
        loginProgressCurrent +=
            (loginProgressRequested - loginProgressCurrent) * (engine::Time::DeltaTime() * 3);
    // A frame longer than a third of a second would overshoot the target. The same line drops the
    // bar at once when the new target is lower.
    if (loginProgressCurrent > loginProgressRequested) loginProgressCurrent = loginProgressRequested;
    if (imageProgressFill) imageProgressFill->SetFillAmount(loginProgressCurrent);
    SetText(textProgress, std::to_string(static_cast<int32_t>(loginProgressCurrent * 100)) + "%");
}

void MenuLoading::OnDownloadProgress(const std::string& file) {
    if (spinnerCanvas) UpdateSpinner("DOWNLOADING " + file + "...", -1);
}

// Sorts a failure into three outcomes: a version panel, the new user panel, or the general failure
// panel. A call without an error counts as code 0 and ends in the last one.
void MenuLoading::OnLoginError(const std::optional<GameEnginePlayerAccountError>& error) {
    reportExternalIDUpdate = LoginMethod::None;
    UpdateGameVersionString();
    SetActive(imageProgress, false);
    HideSpinner();
    SetActive(panelMessage, false);
    const int32_t code = error ? error->playFabError.Error : 0;
    engine::Log::Info(
        "MenuLoading: the login failed" +
        (error ? ": " + error->errorMessage + " (" + std::to_string(code) + ")" : std::string()));
    if (error && code == playfab::PlayFabErrorCode::VersionUnavailable)
        return ShowInvalidVersion(error, false);
    // Not shown as a failure: the player has no account yet and chooses here between a provider
    // and a guest account.
    if (error && code == playfab::PlayFabErrorCode::AccountNotFound) {
        SetActive(panelNewUser, true);
        FadeBackground(0, 0.5f);
        return;
    }
    SetActive(panelFail, true);
    SetActive(panelNewUser, false);
    Fade(canvasGroupBackroundImage, 0, 0.5f);
    std::string header = Translate("CONNECTION ISSUES");
    std::string text = Translate(
        "YOUR INTERNET CONNECTION IS SLOWER THAN USUAL OR NOT WORKING, PLEASE CHECK YOUR INTERNET "
        "CONNECTION");
    // The server's reason is added when the internet is reachable. Offline, the connection text
    // stands alone.
    if (error && GameEngineInternetReachability::IsReachable()) {
        text += "\n\n<color=red>" + engine::ToUpperInvariant(Translate(error->errorMessage)) + "</color>";
        // A ban replaces the header and the whole text, so the red line just added is dropped. The
        // device id goes in because the notice asks the player to quote it.
        if (code == playfab::PlayFabErrorCode::AccountBanned) {
            header = Translate("YOUR ACCOUNT HAS BEEN BANNED");
            // The notice is one key, the support address in it.
            text = Translate(
                std::string(
                    "YOU HAVE BEEN SUSPECTED FOR <COLOR=#F0B33E>CHEATING, GLITCHING, HARASSING, USING "
                    "INAPPROPRIATE USERNAMES OR OTHER VIOLATIONS OF OUR TERM OF SERVICES</COLOR> AND ARE "
                    "NOW <COLOR=#F0B33E>TEMPORARILY OR PERMANENTLY BANNED</COLOR>.\n\nIF YOU THINK THIS "
                    "HAPPENED BY ACCIDENT PLEASE CONTACT US AT <COLOR=#F0B33E>") +
                engine::ToUpperInvariant(kSupportEmail) + "</COLOR> WITH YOUR ACCOUNT OR DEVICE ID");
            const std::string deviceId = PlayerAccount::Instance()->GetDeviceID();
            text += "\n\nDevice ID: <color=orange>" + (deviceId.empty() ? std::string("UNKNOWN") : deviceId) +
                    "</color>";
        }
    }
    SetText(labelFailHeader, header);
    SetText(labelFailText, text);
}

// Switches on all three buttons, then hides what does not fit the case. Maintenance leaves Retry;
// a required version leaves Download; a generic login error or incompatible data leaves Download
// and Retry; a recommended version leaves Skip and Download. An error takes precedence over the
// misconfiguration flag.
void MenuLoading::ShowInvalidVersion(const std::optional<GameEnginePlayerAccountError>& error,
                                     bool misconfiguration) {
    SetActive(imageProgress, false);
    SetActive(panelVersion, true);
    SetActive(buttonVersionSkip, true);
    SetActive(buttonVersionDownload, true);
    SetActive(buttonMaintenanceRetry, true);
    FadeBackground(0, 0.5f);
    SetActive(panelMessage, false);
    const PlayerAccount* account = PlayerAccount::Instance();
    // A copy, empty when the title's version data has not been loaded, so the texts below can be
    // read without further checks.
    const GameEnginePlayerAccountVersion version =
        account && account->titleVersion ? *account->titleVersion : GameEnginePlayerAccountVersion{};
    // The update text of a version entry: its own message, else the standard one; {0} is its version.
    const auto updateText = [](const GameEnginePlayerAccounVersionType& entry) {
        const std::string key = entry.getMessage().empty()
                                    ? "PLEASE DOWNLOAD THE NEWEST VERSION '{0}' FROM THE STORE.\n\nIT MIGHT "
                                      "TAKE A FEW HOURS UNTIL THE "
                                      "NEW VERSION IS AVAILABLE IN YOUR COUNTRY. IF THE VERSION IS NOT "
                                      "AVAILABLE YET RESTARTING THE "
                                      "DEVICE MIGHT HELP"
                                    : entry.getMessage();
        return GameEngineLocalization::Translate(key, entry.getVersion());
    };
    if (error) {
        const std::string& customData = error->playFabError.CustomData;
        if (customData == "MaintenanceMode") {
            SetText(labelVersionText, Translate(version.Maintenance.getMessage()));
            SetActive(buttonVersionDownload, false);
            SetActive(buttonVersionSkip, false);
        } else if (customData == "RequiredVersion") {
            SetText(labelVersionText, updateText(version.Required));
            SetActive(buttonVersionSkip, false);
            SetActive(buttonMaintenanceRetry, false);
        } else if (customData == "GenericLoginError") {
            SetText(labelVersionText, Translate(error->errorMessage));
            SetActive(buttonVersionSkip, false);
        }
        return;
    }
    if (misconfiguration) {
        SetText(labelVersionText,
                Translate(
                    "INCOMPATIBLE GAME DATA. PLEASE DOWNLOAD THE NEWEST VERSION FROM THE STORE.\n\nIT MIGHT "
                    "TAKE A FEW HOURS UNTIL THE NEW VERSION IS AVAILABLE IN YOUR COUNTRY. IF THE VERSION IS "
                    "NOT AVAILABLE YET RESTARTING THE DEVICE MIGHT HELP"));
        SetActive(buttonVersionSkip, false);
        return;
    }
    SetText(labelVersionText, updateText(version.Recommended));
    SetActive(buttonMaintenanceRetry, false);
}

void MenuLoading::OnLoginSuccess(const GameEnginePlayerAccountLoginResult&) {
    FadeOutSpinner(0.3f);
    PlayerAccount* account = PlayerAccount::Instance();
    engine::Log::Info("MenuLoading: signed in as " + account->userProfile.userDisplayName + " (" +
                      account->userProfile.userPlayerAccountID + ")");
    // A result screen of a match before this login must not open again.
    if (SceneTransitionManager* transitions = SceneTransitionManager::Instance())
        transitions->returnToMenu.clear();
    // Set by the Facebook, Apple and Google buttons and None for a device login. Clearing it after
    // the report keeps a later login on this screen from reporting the same link twice.
    if (reportExternalIDUpdate != LoginMethod::None) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->LinkedAccount(reportExternalIDUpdate);
        reportExternalIDUpdate = LoginMethod::None;
    }
    const std::optional<int> comparison =
        account->titleVersion
            ? GameEngineMisc::CompareVersions(account->buildValues.gameVersion,
                                              account->titleVersion->Recommended.getVersion())
            : std::optional<int>(0);
    // A build of 1.4.0 with 1.5.0 recommended compares below zero and stops at the version panel.
    // Missing version data counts as equal, and versions that cannot be compared let the player
    // through as well.
    if (comparison && *comparison < 0) return ShowInvalidVersion(std::nullopt, false);
    const TeamManager* teams = TeamManager::Instance();
    // The player's own team being valid is the sign that the game data fits this build; otherwise
    // the panel for incompatible data opens.
    if (teams && teams->teamOwn && teams->teamOwn->IsValid()) return OnVersionOk();
    ShowInvalidVersion(std::nullopt, true);
}

void MenuLoading::OnVersionOk() {
    // Logged and nothing more; the flow goes on.
    if (menuManager && menuManager->CurrentMenu.Get() != this)
        engine::Log::Error("MenuLoading: invalid top level menu");
    engine::Ref<MenuLoading> self(this);
    // Shared by the two paths below: it runs when the tracking request is answered, or directly
    // when there is no tracking manager. The answer itself is not looked at.
    const auto askConsent = [self] {
        if (!self) return;
        const PlayerAccount* account = PlayerAccount::Instance();
        const auto& consent = account->userProfile.userReadOnlyData.Consent;
        const GameSettings* settings = GameSettings::Loaded();
        // The conditional yields a temporary, either a copy of the location's country or a default
        // one, and the const reference keeps it alive to the end of the block.
        const auto& country =
            account->location ? account->location->country : GameEngineTallpineLocationService::Country{};
        const bool accepted = consent && consent->ConsentGivenPolicy;
        // The popup opens when consent is not yet given, the settings and the popup are there, and
        // the country calls for it. Otherwise the flow goes straight on.
        if (!accepted && settings && self->popupPolicy &&
            settings->ShowAndEnforcePolicyForCountry(country.code, country.region)) {
            SetActive(self->imageProgress, false);
            auto parameters = std::make_shared<MenuParameters>();
            parameters->onOpen = [] { engine::Log::Warning("MenuLoading: Request ATT"); };
            // The flow resumes when the popup closes, so ads, analytics and downloads do not start
            // while the policy is open.
            parameters->onClose = [self] {
                if (self) self->OnPlayerReady();
            };
            if (self->menuManager) self->menuManager->PushMenu(self->popupPolicy.Get(), parameters);
            return;
        }
        self->OnPlayerReady();
    };
    if (GameEngineAppTrackingTransparency* tracking = GameEngineAppTrackingTransparency::Instance()) {
        tracking->RequestTrackingAuthorization(
            [askConsent](GameEngineAppTrackingTransparency::TrackingStatus) { askConsent(); });
    } else {
        askConsent();
    }
}

void MenuLoading::OnPlayerReady() {
    const PlayerAccount* account = PlayerAccount::Instance();
    // The stored consent is applied before the ads adapter is initialised, so the adapter starts
    // with the player's choice in force. Swapping the two would start it without that choice.
    if (account->userProfile.userReadOnlyData.Consent)
        account->userProfile.userReadOnlyData.Consent->ApplyAdsConsent();
    if (GameEngineAds* ads = GameEngineAds::Instance()) ads->InitializeAdapter();
    if (GameEngineDevice* device = GameEngineDevice::Instance()) {
        device->OnPlayerLoggedIn();
        device->SetDPIAwareDragThreshold();
    }
    if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->OnPlayerReady();
    if (GameEngineFirebase* firebase = GameEngineFirebase::Instance()) firebase->Init();
    CheckDownloadableContent();
}

void MenuLoading::CheckDownloadableContent() {
    GameEngineAddressableAssetPacks* packs = GameEngineAddressableAssetPacks::Instance();
    const TutorialManager* tutorial = TutorialManager::Instance();
    const bool tutorialDone = tutorial && tutorial->DidCompleteStep(TutorialManager::kGameTutorial);
    engine::Ref<MenuLoading> self(this);
    // Runs once the required content is there. Just then the remaining downloads start and content
    // on demand is allowed, so neither competes with what the next screen needs.
    const auto done = [self, packs] {
        if (!self) return;
        if (packs) {
            packs->CheckAndDownloadDownloadableGameContent();
            packs->canRequestOnDemandContent = true;
        }
        self->ShowMenu();
    };
    // Without a pack manager there is nothing to fetch, and the menu opens directly.
    if (!packs) return done();
    packs->CheckAndDownloadRequiredGameContent(done, this, menuManager.Get(), templateDownloadPanel,
                                               tutorialDone);
}

void MenuLoading::ShowMenu() {
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    // The connection can drop during the consent and download steps. The player is then signed in
    // again, and the whole chain runs once more instead of opening a menu offline.
    if (connectivity && !connectivity->hasConnectivity) return LoginPlayer(LoginMethod::DeviceAccount, false);
    PlayerAccount* account = PlayerAccount::Instance();
    account->RescheduleLocalPushNotifications();
    SceneTransitionManager* transitions = SceneTransitionManager::Instance();
    const TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && tutorial->DidCompleteStep(TutorialManager::kGameTutorial)) {
        SlamDunkManager* slamDunk = SlamDunkManager::Instance();
        engine::Ref<MenuLoading> self(this);
        // Serves both as the direct way on and as the fallback handed to PrepareSlamDunk.
        const auto mainMenu = [self] {
            if (!self) return;
            self->Route("MenuMain");
            MenuManager* manager = MenuManager::Current();
            if (manager && manager->MenuMain) manager->ShowMenu(manager->MenuMain.Get());
        };
        // The slam dunk comes up on the first session of a day and when it is available; any other
        // login goes to the main menu.
        if (!account->loginSession.IsNewSessionDay() || !slamDunk || !slamDunk->IsSlamDunkAvailable(false))
            return mainMenu();
        slamDunk->PrepareSlamDunk(
            [self, transitions] {
                if (!self) return;
                self->ShowSpinnerText("GET READY FOR SLAM DUNK");
                const BackgroundManager* backgrounds = BackgroundManager::Instance();
                if (transitions)
                    transitions->SetupTransition(
                        "MenuMain", TransitionBackground::LoadingScreen,
                        TransitionBackground::StadiumBackground, SplashSprite(),
                        backgrounds ? backgrounds->spriteBackgroundDefault : nullptr);
                // Announced before the start, so that listeners of onRouted hear the target before
                // the scene changes. The tutorial below keeps the same order.
                self->Route("SlamDunk");
                if (transitions) transitions->StartSlamDunk(self.Get(), true);
            },
            mainMenu);
        return;
    }
    if (transitions)
        transitions->SetupTransition("MenuMain", TransitionBackground::LoadingScreen,
                                     TransitionBackground::BlueBackground, SplashSprite(), nullptr);
    Route("Tutorial");
    if (transitions) transitions->StartTutorial(this, false);
}

// Announces the destination to the log and to listeners; opening it is left to the caller.
void MenuLoading::Route(const std::string& where) {
    engine::Log::Info("MenuLoading: route " + where);
    onRouted.Raise(where);
}

// ---- texts ----

void MenuLoading::UpdateGameVersionString() {
    std::string text = MenuStartup::GameVersionString();
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Shows the first eight characters of the id: "12AB34CD56EF" adds "/12AB34CD". Before the
    // login the version stands alone.
    if (account && !account->userProfile.userPlayerAccountID.empty())
        text += "/" + account->userProfile.userPlayerAccountID.substr(0, 8);
    SetText(labelVersion, text);
}

// The new user panel is not among these, so a button that starts a login from it has to hide it
// first.
void MenuLoading::HideDefault() {
    SetActive(panelVersion, false);
    SetActive(panelFail, false);
    SetActive(panelMessage, false);
}

void MenuLoading::LoginProgressReset() {
    if (imageProgressFill) imageProgressFill->SetFillAmount(0);
    SetText(textProgress, "0%");
    // -1 differs from the target of 0, so Update does not return early on the next frame but draws
    // the bar once at 0; after that both are equal and it rests.
    loginProgressCurrent = -1;
    loginProgressRequested = 0;
}

void MenuLoading::ShowSpinnerText(const std::string& key) {
    ShowSpinner(Translate(key) + "...", 0);
    // Switched off again with each new text, so the spinner does not cover the screen's own
    // picture.
    if (spinnerCanvas && spinnerCanvas->imageBackground) spinnerCanvas->imageBackground->SetEnabled(false);
}

void MenuLoading::FadeBackground(float alpha, float seconds) {
    if (!canvasGroupBackroundImage) return;
    // Ends a running fade first. If the login fails 0.4 seconds into the one-second fade-in, both
    // tweens would otherwise pull the alpha in opposite directions.
    engine::Tween::KillTweensOf(*canvasGroupBackroundImage);
    Fade(canvasGroupBackroundImage, alpha, seconds);
}

// ---- buttons ----

void MenuLoading::OnTryAgainClicked() {
    Click();
    SetActive(panelFail, false);
    LoginPlayer(LoginMethod::DeviceAccount, false);
}

void MenuLoading::OnRetryMaintenance() {
    Click();
    SetActive(panelVersion, false);
    LoginPlayer(LoginMethod::DeviceAccount, false);
}

void MenuLoading::OnSkipVersion() {
    Click();
    SetActive(panelVersion, false);
    // Picks the flow up where OnLoginSuccess left it. The player is already signed in, so no new
    // login is needed.
    OnVersionOk();
}

void MenuLoading::OnDownloadVersion() {
    Click();
    const std::string& store = GameEngine::buildConfiguration().appStoreURL;
    // The version panel stays open behind the store. A build without a store address does nothing
    // beyond the click.
    if (!store.empty()) engine::UrlOpener::Current().OpenUrl(store);
}

void MenuLoading::OnLoginWithFacebook() {
    Click();
    // Noted before the login, because OnLoginSuccess reads it to report the link, and LoginPlayer
    // leaves it as it is. The Apple and Google buttons work the same way.
    reportExternalIDUpdate = LoginMethod::Facebook;
    SetActive(panelNewUser, false);
    LoginPlayer(LoginMethod::Facebook, true);
}

void MenuLoading::OnLoginWithApple() {
    Click();
    reportExternalIDUpdate = LoginMethod::Apple;
    SetActive(panelNewUser, false);
    LoginPlayer(LoginMethod::Apple, true);
}

void MenuLoading::OnLoginWithGoogle() {
    Click();
    reportExternalIDUpdate = LoginMethod::Google;
    SetActive(panelNewUser, false);
    LoginPlayer(LoginMethod::Google, true);
}

void MenuLoading::OnLoginAsGuest() {
    Click();
    SetActive(panelNewUser, false);
    // The same method as the automatic login, this time allowed to create the account. No provider
    // is noted, so no link is reported.
    LoginPlayer(LoginMethod::DeviceAccount, true);
}

void MenuLoading::OnPrivacyPolicyClicked() {
    Click();
    if (GameEngineServices* services = GameEngineServices::Instance()) services->DisplayPrivacyPolicy();
}

void MenuLoading::OnBackClicked() {
    Click();
}

void MenuLoading::OnAskQuit() {
    // Quitting is offered while the new user panel is up; during a login or on another panel the
    // request is ignored.
    if (!panelNewUser || !panelNewUser->ActiveSelf()) return;
    if (MenuManager* manager = MenuManager::Current()) manager->OnAskQuit();
}

}  // namespace courtrover
