/*
 * Fills the settings rows from the services that hold the values and turns clicks and slider moves
 * into changes there. Most handlers write to a service and then call UpdateOptions, which reads
 * everything back, so the rows show what was really stored. Opening resets the popup's state,
 * fills the rows and starts listening for controllers; closing stops the listening and may start
 * automated play again. The options, credits and language pages are panels switched on and off,
 * and OnBackClicked leaves a page before it closes the popup. The allowRelogin flag keeps the
 * popup in place while a language change or the tutorial is starting.
 */
#include "main_screens/screens/PopupOptions.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "account/GameSettings.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/device/Clipboard.h"
#include "engine/device/PreferenceStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/BackgroundManager.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineQuality.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "match_presentation/HUD.h"
#include "services/GameEngineServices.h"
#include "services/screens/PopupAdsConsent.h"
#include "ui/PanelAnimation.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

// Null while no account is awake, so callers have to check it.
PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// Makes an empty consent record on first use, so null means only that there is no account. The
// pointer leads into the account's own profile: edits through it need no copying back, and it
// should be fetched anew for each use rather than kept.
PlayerAccountUserReadOnlyDataConsent* Consent() {
    PlayerAccount* account = Account();
    if (!account) return nullptr;
    auto& consent = account->userProfile.userReadOnlyData.Consent;
    if (!consent) consent.emplace();
    return &*consent;
}

// The account's build type decides when there is an account; the engine's own answer is only the
// fallback.
bool IsProduction() {
    const PlayerAccount* account = Account();
    return account ? account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production
                   : GameEngine::IsProductionBuild();
}

bool RunsOnPcEdition() {
    return GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC();
}

// A row missing from the layout is skipped, so callers need no check of their own.
void SetShown(engine::Component* row, bool shown) {
    if (row) row->Owner().SetActive(shown);
}

void SetValue(const engine::Ref<PanelOptionNodeText>& row, const std::string& text) {
    if (row && row->labelValue) row->labelValue->SetText(text);
}

// The row's buttons for the stored values 0, 1, 2 in that order; a value without a button selects nothing
// new.
void SelectValue(const engine::Ref<PanelOptionNodeToggle>& toggle, int value,
                 std::initializer_list<engine::Button*> byValue) {
    // The range check must come before the indexing, since the value may come straight from stored
    // preferences. A stored 2 for a row with two buttons stops here, as does a negative value.
    if (!toggle || value < 0 || value >= static_cast<int>(byValue.size())) return;
    if (engine::Button* button = byValue.begin()[value]) toggle->Select(button);
}

// Takes the page as a member pointer, so the link rows share one click sound and one null check.
void OpenPage(void (GameEngineServices::*display)()) {
    mainmenu::Click();
    if (GameEngineServices* services = GameEngineServices::Instance()) (services->*display)();
}

// Gives the non-empty lines in file order, or no names when the resource can't be loaded.
std::vector<std::string> CreditedNames() {
    std::vector<std::string> names;
    const std::optional<std::string> text = engine::Resources::LoadText(PopupOptions::kCreditsResource);
    if (!text) return names;
    size_t start = 0;
    // The end position itself is allowed as a start; the loop stops once start passes it. For
    // "Ann\nBo", with size 6, the ends are 3 and 6 and the starts 0, 4 and 7. A text that ends in
    // a line break gets one more pass with an empty line, which is dropped below.
    while (start <= text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        // Files with Windows line ends leave a carriage return on each line, which would otherwise
        // end up in the name and make blank lines count as names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(std::move(line));
        start = end + 1;
    }
    return names;
}

}  // namespace

void PopupOptions::Awake() {
    Menu::Awake();
    // A template set beforehand is kept; the lookup by name only fills the gap.
    if (!templateLanguage) templateLanguage = engine::Templates::Find(kLanguageEntryTemplate);
    // Seeds the popup's own generator, which shuffles the credits.
    random.InitState(engine::Random::Generator().NextUInt());
    if (!audioClipVolumeTest) audioClipVolumeTest = engine::AudioClip::Create("VolumeTest", 17640, 2, 44100);
    // Ties the name to the method, so that ScheduleTestAudio can cancel and restart the call by
    // name. It must happen before the first volume change.
    BindInvoke(kTestAudioCall, [this] { TestAudio(); });
    if (sliderOverallVolume && sliderOverallVolume->slider)
        sliderOverallVolume->slider->onValueChanged.Subscribe(this,
                                                              [this](float v) { OnVolumeOverallChanged(v); });
    if (sliderMusicVolume && sliderMusicVolume->slider)
        sliderMusicVolume->slider->onValueChanged.Subscribe(this,
                                                            [this](float v) { OnVolumeMusicChanged(v); });
    if (sliderDebugAutoPlaySimualteError && sliderDebugAutoPlaySimualteError->slider)
        sliderDebugAutoPlaySimualteError->slider->onValueChanged.Subscribe(
            this, [this](float v) { OnDebugAutoplaySimulateErrorChanged(v); });
    if (sliderDebugAutoPlaySimualteRequestRetry && sliderDebugAutoPlaySimualteRequestRetry->slider)
        sliderDebugAutoPlaySimualteRequestRetry->slider->onValueChanged.Subscribe(
            this, [this](float v) { OnDebugAutoplaySimulateRequestRetriesChanged(v); });
    // The account rows sit in their own panel. It reports changes back here, and the refresh in
    // turn calls its UpdateButtons.
    if (panelAccount) {
        panelAccount->screen = this;
        panelAccount->onChanged = [this] { UpdateOptions(); };
    }
}

void PopupOptions::Update() {
    Menu::Update();
    // Runs only while the credits page is up, so the position stands still otherwise. Unscaled
    // time keeps the credits moving when game time is slowed or paused.
    if (panelCredits && panelCredits->ActiveSelf()) ScrollCredits(engine::Time::UnscaledDeltaTime());
}

// The credits run from the top (1) to the bottom (0) in creditsScrollTime and start again at the top.
void PopupOptions::ScrollCredits(float deltaTime) {
    // Also guards the division below against a scroll time of zero.
    if (!scrollRectCredits || creditsScrollTime <= 0) return;
    // With a scroll time of 20, a frame of 0.1 seconds moves the position by 0.005.
    creditsPosition_ -= deltaTime / creditsScrollTime;
    // Adds 1 instead of setting 1, so the overshoot is kept: -0.002 becomes 0.998. One addition is
    // enough for a frame no longer than the scroll time.
    if (creditsPosition_ <= 0) creditsPosition_ += 1;
    scrollRectCredits->SetVerticalNormalizedPosition(creditsPosition_);
}

// ---- lifecycle ----

void PopupOptions::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (panelAnimation) panelAnimation->ResetPlayOnceOnly();
    if (canvasLoadingTutorial) canvasLoadingTutorial->Owner().SetActive(false);
    // An earlier language change or tutorial start may have left this off, so each opening turns
    // it on again, here and in the account panel.
    allowRelogin = true;
    if (panelAccount) panelAccount->allowRelogin = true;
}

void PopupOptions::OnReloginRequested() {
    Menu::OnReloginRequested();
    // Either flag can hold the popup open; it closes only when both allow it. Without an account
    // panel the popup's own flag decides.
    if (allowRelogin && (!panelAccount || panelAccount->allowRelogin)) PopMenu();
}

void PopupOptions::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (panelLanguage) panelLanguage->SetActive(false);
    // Forgets a pick from an earlier visit, so that Apply does nothing until a language is chosen
    // again.
    selectedLanguage.reset();
    // Notes whether automated play is running now; OnMenuClosed reads the flag to decide whether
    // to start it.
    enableAutoplay = AutoplayRuns();
    UpdateOptions();
    ShowOptions();
    // Drops a test sound still waiting from an earlier slider move.
    CancelInvoke(kTestAudioCall);
    if (panelAnimation) panelAnimation->Animate({}, {});
    ListenToControllers(true);
}

void PopupOptions::OnMenuOpened() {
    Menu::OnMenuOpened();
    // Position 1 is the top of the list.
    if (scrollRectOptions) scrollRectOptions->SetVerticalNormalizedPosition(1);
}

void PopupOptions::OnMenuClose() {
    Menu::OnMenuClose();
    ListenToControllers(false);
}

void PopupOptions::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Waits until the popup is fully closed before automated play starts.
    if (enableAutoplay) StartAutoplay();
}

bool PopupOptions::AutoplayRuns() {
    return GameEngineAutoplayBase::Running() != nullptr;
}

// Always unsubscribes first, so calling it twice with true doesn't make each event refresh the
// rows twice, and calling it twice with false does no harm.
void PopupOptions::ListenToControllers(bool on) {
    GameEngineInput::onControllerConnected.UnsubscribeAll(this);
    GameEngineInput::onControllerDisconnected.UnsubscribeAll(this);
    if (!on) return;
    GameEngineInput::onControllerConnected.Subscribe(this, [this] { OnControllerChanged(); });
    GameEngineInput::onControllerDisconnected.Subscribe(this, [this] { OnControllerChanged(); });
}

void PopupOptions::OnControllerChanged() {
    UpdateOptions();
}

// ---- filling ----

void PopupOptions::UpdateOptions() {
    // The order matters at the end: the steps before UpdateBackgrounds show and hide rows, and the
    // striping counts only visible ones. Striping earlier could leave two neighbours with the same
    // background.
    UpdateToggles();
    UpdateAds();
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) {
        // Set without notifying, because a normal change would run the volume handlers, write the
        // value back and schedule the test sound on every refresh.
        if (sliderOverallVolume && sliderOverallVolume->slider)
            sliderOverallVolume->slider->SetValueWithoutNotify(static_cast<float>(audio->volumeOverall()));
        if (sliderMusicVolume && sliderMusicVolume->slider)
            sliderMusicVolume->slider->SetValueWithoutNotify(static_cast<float>(audio->volumeMusic()));
    }
    UpdateTexts();
    ShowDebugRows(!IsProduction());
    if (!IsProduction()) UpdateDebugOptions();
    if (panelAccount) panelAccount->UpdateButtons();
    UpdateBackgrounds();
}

void PopupOptions::UpdateToggles() {
    // The null check has to be here: the button list is built from the toggle's fields before
    // SelectValue gets to make its own check. Values 0, 1 and 2 stand for left, middle and right.
    const auto select = [](const engine::Ref<PanelOptionNodeToggle>& toggle, int value) {
        if (toggle)
            SelectValue(toggle, value,
                        {toggle->buttonLeft.Get(), toggle->buttonMiddle.Get(), toggle->buttonRight.Get()});
    };
    if (const GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake()) {
        select(toggleQuality, GameEngineQuality::GetQualityLevel());
        select(toggleResolution, static_cast<int>(quality->currentQualityResolution));
        // Save-battery at the left, full performance at the right.
        if (togglePerformance)
            SelectValue(togglePerformance, static_cast<int>(quality->performanceMode),
                        {togglePerformance->buttonRight.Get(), togglePerformance->buttonLeft.Get()});
    }
    // The list runs right to left, so a stored 0 selects the right button and 1 the left. A player
    // who never chose gets the default 0.
    if (toggleGameControls)
        SelectValue(toggleGameControls, engine::PreferenceStore::Current().GetInt(HUD::kButtonLayoutKey, 0),
                    {toggleGameControls->buttonRight.Get(), toggleGameControls->buttonLeft.Get()});
}

void PopupOptions::UpdateAds() {
    if (!toggleAds) return;
    const PlayerAccount* account = Account();
    const GameSettings* settings = mainmenu::Settings();
    // Without an account or a known location the settings are asked with an empty default
    // location.
    const auto location =
        account && account->location ? *account->location : GameEngineTallpineLocationService::Location{};
    const bool shown =
        settings && settings->RequireConsentToggleOption(location.country.code, location.country.region);
    SetShown(toggleAds.Get(), shown);
    // A hidden row needs no selection, and leaving here also avoids creating a consent record for
    // it.
    if (!shown) return;
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // Right means consent is given; left stands for both a refusal and a missing account.
    toggleAds->Select(consent && consent->GetAdsConsent() ? toggleAds->buttonRight.Get()
                                                          : toggleAds->buttonLeft.Get());
}

// Version and bundle code fall back to the build configuration separately, so one may come from
// the account and the other not. Version 1.4.0 with bundle 87 in a staging build on PC gives
// "v1.4.0/87/stage/GPG".
std::string PopupOptions::GameVersionText() {
    const PlayerAccount* account = Account();
    const GameEngineBuildConfiguration& configuration = GameEngine::buildConfiguration();
    const std::string version = account && !account->buildValues.gameVersion.empty()
                                    ? account->buildValues.gameVersion
                                    : configuration.gameVersion;
    const std::string bundle = account && !account->buildValues.bundleVersionCode.empty()
                                   ? account->buildValues.bundleVersionCode
                                   : configuration.bundleVersionCode;
    using BuildType = GameEngineBuildSettings::BuildType;
    // Without an account the text says prod, while IsProduction asks the engine in that case.
    const BuildType type = account ? account->buildValues.buildType : BuildType::Production;
    std::string text = "v" + version + "/" + bundle;
    text += type == BuildType::Production ? "/prod" : type == BuildType::Staging ? "/stage" : "/dev";
    if (RunsOnPcEdition()) text += "/GPG";
    return text;
}

// Each text is set on every refresh, so a value that has gone, such as the profile ID without an
// account, is cleared and not left standing.
void PopupOptions::UpdateTexts() {
    SetValue(textGameVersion, GameVersionText());
    std::string controller = GameEngineLocalization::Translate(kNotConnectedText);
    if (GameEngineInput* input = GameEngineInput::InstanceIfAwake();
        input && input->IsControllerConnected()) {
        // A controller can be connected without giving a name. It then gets the plain text;
        // otherwise the name takes the place of {0}.
        const std::optional<std::string> name = input->GetConnectedControllerName();
        controller = name ? GameEngineLocalization::Translate(kConnectedNamedText, *name)
                          : GameEngineLocalization::Translate(kConnectedText);
    }
    SetValue(textController, controller);
    const PlayerAccount* account = Account();
    SetValue(textProfile, account ? account->userProfile.userPlayerAccountID : std::string());
    if (buttonLanguage) {
        const GameEngineLocalization* localization = GameEngineLocalization::InstanceIfAwake();
        const GameEngineLocalizationLanguage* language =
            localization ? localization->GetActiveLanguage(true) : nullptr;
        buttonLanguage->SetLabel(language ? language->language : std::string());
        // The language row is hidden on the PC edition.
        SetShown(buttonLanguage.Get(), !RunsOnPcEdition());
    }
}

// Under every header the first row has its background, the second none, and so on.
void PopupOptions::UpdateBackgrounds() {
    // Takes the children in order. For a header, row A, a hidden row, row B and row C, the result
    // is A on, B off, C on.
    if (!panelOptionsNode) return;
    bool on = true;
    for (int i = 0; i < panelOptionsNode->ChildCount(); ++i) {
        engine::SceneObject& child = panelOptionsNode->GetChild(i)->Owner();
        // Hidden children are passed over before they count; otherwise they would break the
        // alternation of the visible ones.
        if (!child.ActiveSelf()) continue;
        PanelOptionNode* row = child.GetComponent<PanelOptionNode>();
        // A child without a row component counts as a header and starts the pattern anew.
        if (!row) {
            on = true;
            continue;
        }
        row->ShowBackground(on);
        on = !on;
    }
}

// ---- settings ----

void PopupOptions::SetQuality(int level) {
    mainmenu::Click();
    if (GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake())
        quality->SetQualityLevel(static_cast<QualityLevel>(level));
    UpdateOptions();
}

void PopupOptions::SetResolution(int resolution) {
    mainmenu::Click();
    if (GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake())
        quality->SetResolution(static_cast<QualityResolution>(resolution), true);
    UpdateOptions();
}

void PopupOptions::SetPerformance(int mode) {
    mainmenu::Click();
    if (GameEngineQuality* quality = GameEngineQuality::InstanceIfAwake())
        quality->SetPerformanceMode(static_cast<PerformanceMode>(mode));
    UpdateOptions();
}

void PopupOptions::SetGameControls(int layout) {
    mainmenu::Click();
    engine::PreferenceStore& store = engine::PreferenceStore::Current();
    // Uses the same key that UpdateToggles reads, so the refresh below already finds the new
    // layout.
    store.SetInt(HUD::kButtonLayoutKey, layout);
    // Saves at once, so the choice doesn't depend on a later save.
    store.Save();
    UpdateOptions();
}

void PopupOptions::OnQualityLowClicked() {
    SetQuality(0);
}
void PopupOptions::OnQualityMediumClicked() {
    SetQuality(1);
}
void PopupOptions::OnQualityHighClicked() {
    SetQuality(2);
}
void PopupOptions::OnResolutionLowClicked() {
    SetResolution(0);
}
void PopupOptions::OnResolutionMediumClicked() {
    SetResolution(1);
}
void PopupOptions::OnResolutionHighClicked() {
    SetResolution(2);
}
void PopupOptions::OnPerformanceFullClicked() {
    // Goes through the enum's names, so these two handlers don't depend on its numbers.
    SetPerformance(static_cast<int>(PerformanceMode::FullPerformance));
}
void PopupOptions::OnPerformanceSaveClicked() {
    SetPerformance(static_cast<int>(PerformanceMode::SaveBattery));
}
void PopupOptions::OnGameControlsNormalClicked() {
    SetGameControls(0);
}
void PopupOptions::OnGameControlsSwappedClicked() {
    SetGameControls(1);
}

// No refresh is needed here, as the slider already shows the value the player dragged it to.
void PopupOptions::OnVolumeOverallChanged(float value) {
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->setVolumeOverall(value);
    ScheduleTestAudio();
}

void PopupOptions::OnVolumeMusicChanged(float value) {
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->setVolumeMusic(value);
    ScheduleTestAudio();
}

// A drag moves the slider many times: only the last move is heard.
void PopupOptions::ScheduleTestAudio() {
    // Each move cancels the waiting call and starts the delay again. Moves at 0, 0.1 and 0.2
    // seconds give one sound, at 0.5.
    CancelInvoke(kTestAudioCall);
    Invoke(kTestAudioCall, kTestAudioDelay);
}

// Reached through the named call bound in Awake. The clip plays after the new volume has been
// handed to the audio service.
void PopupOptions::TestAudio() {
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake())
        audio->PlayOneShot(audioClipVolumeTest, true, 1.0f);
}

// ---- targeted ads ----

void PopupOptions::OnTargettedAdsYesClicked() {
    mainmenu::Click();
    PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    // Acts only when consent isn't given yet, so a repeated tap doesn't report the same change
    // twice.
    if (consent && !consent->GetAdsConsent()) {
        // The choice is written first, because neither of the two calls after it is passed the
        // value.
        consent->ConsentGivenTargettedAds = true;
        consent->UpdateConsent();
        consent->ApplyAdsConsent();
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->TargetedAdsPermissionChanged(true, TargetedAdsPermissionContext::Settings);
    }
    UpdateOptions();
}

// Revoking asks first through the consent popup, which revokes on the player's word; the answer is reported
// either way.
void PopupOptions::OnTargettedAdsNoClicked() {
    mainmenu::Click();
    const PlayerAccountUserReadOnlyDataConsent* consent = Consent();
    MenuManager* manager = MenuManager::Current();
    PopupAdsConsent* question = manager ? manager->PopupAdsConsent.Get() : nullptr;
    // Nothing to ask when consent isn't given or the popup isn't there; the row then keeps its
    // selection.
    if (!consent || !consent->GetAdsConsent() || !question) return;
    // The answer comes later, when this popup may be gone. The callback therefore checks the
    // reference before refreshing, while the report goes out regardless.
    engine::Ref<PopupOptions> self(this);
    // Builds one callback for each outcome. The flag is the permission after the answer: true when
    // the player keeps it, false when he revokes it.
    const auto answer = [self](bool granted) {
        return [self, granted] {
            if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
                analytics->TargetedAdsPermissionChanged(granted, TargetedAdsPermissionContext::SettingsPopup);
            if (self) self->UpdateOptions();
        };
    };
    question->ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext::SettingsPopup, answer(true),
                                         answer(false));
}

// ---- identity and links ----

void PopupOptions::OnCopyPlayerIDClicked() {
    mainmenu::Click();
    const PlayerAccount* account = Account();
    // Copies the same ID that the profile row shows; without an account the clipboard is left
    // alone.
    if (account) engine::Clipboard::Current().SetText(account->userProfile.userPlayerAccountID);
}

void PopupOptions::OnCustomerSupportClicked() {
    OpenPage(&GameEngineServices::DisplayCustomerSupportPage);
}
void PopupOptions::OnTermsClicked() {
    OpenPage(&GameEngineServices::DisplayTermsAndConditions);
}
void PopupOptions::OnPrivacyPolicyClicked() {
    OpenPage(&GameEngineServices::DisplayPrivacyPolicy);
}
void PopupOptions::OnMoreGamesClicked() {
    OpenPage(&GameEngineServices::DisplayMoreGames);
}

// ---- language ----

void PopupOptions::OnChangeLanguageClicked() {
    mainmenu::Click();
    if (!panelLanguage || !scrollRectLanguages || !templateLanguage) return;
    // The old entries go first; otherwise each visit to the page would add another full set to the
    // list.
    for (const auto& entry : languageEntries)
        if (entry) engine::Destroy(entry->Owner());
    languageEntries.clear();
    const GameEngineLocalization* localization = GameEngineLocalization::InstanceIfAwake();
    if (!localization) return;
    const GameEngineLocalizationLanguage* active = localization->GetActiveLanguage(true);
    engine::RectTransform* content = scrollRectLanguages->Content();
    for (const auto& language : localization->GetAvailableTranslations()) {
        engine::SceneObject& made = engine::Instantiate(*templateLanguage, content);
        auto* entry = made.GetComponent<PanelOptionNodeLanguage>();
        if (!entry) continue;
        if (entry->labelLanguage) entry->labelLanguage->SetText(language->language);
        // Compares addresses, not names: an entry counts as active only if it is the very object
        // the localization returned.
        const bool isActive = language.get() == active;
        if (entry->imageSelectedFrame) entry->imageSelectedFrame->SetActive(isActive);
        if (entry->imageSelectedButton) entry->imageSelectedButton->SetActive(isActive);
        engine::Ref<PopupOptions> self(this);
        entry->onClick = [self](PanelOptionNodeLanguage& clicked) {
            if (self) self->SelectLanguage(clicked);
        };
        languageEntries.emplace_back(entry);
    }
    // The pages are switched only after the list is built, so the early returns above leave the
    // options page showing.
    if (panelOptions) panelOptions->SetActive(false);
    panelLanguage->SetActive(true);
}

// Only notes the choice; the language changes in OnLanguageApplyClicked. The label's text is also
// the name handed to the localization there, so it must stay exactly as the list filled it.
void PopupOptions::SelectLanguage(PanelOptionNodeLanguage& entry) {
    selectedLanguage = entry.labelLanguage ? entry.labelLanguage->GetText() : std::string();
    // Clears every frame before setting one, so only the clicked entry is framed. The selected
    // button mark is left on the language in use.
    for (const auto& other : languageEntries)
        if (other && other->imageSelectedFrame) other->imageSelectedFrame->SetActive(false);
    if (entry.imageSelectedFrame) entry.imageSelectedFrame->SetActive(true);
}

// The menu scene starts anew in the new language, with a new login.
void PopupOptions::OnLanguageApplyClicked() {
    mainmenu::Click();
    // Keeps a login request from closing the popup during the change; the next opening turns it on
    // again.
    allowRelogin = false;
    if (!selectedLanguage) return;
    if (GameEngineLocalization* localization = GameEngineLocalization::InstanceIfAwake())
        localization->ChangeActiveLanguageTo(*selectedLanguage);
    selectedLanguage.reset();
    // Translated after the switch, so the message is looked up with the new language already
    // requested.
    ShowSpinner(GameEngineLocalization::Translate(kChangingLanguageText), -1);
    // The current menu is taken down before the scene that holds it is loaded again.
    if (GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get()) manager->ShowMenu(nullptr);
    engine::SceneManager::LoadScene(SceneTransitionManager::kMenuScene);
}

// ---- credits ----

void PopupOptions::OnCreditsClicked() {
    mainmenu::Click();
    std::vector<std::string> names = CreditedNames();
    // Shuffles from the back: each turn swaps a random name from the first i into place i - 1,
    // which is then final. With three names, i = 3 draws from 0 to 2 and i = 2 from 0 to 1. The
    // upper bound of Range has to be exclusive, since names[i] would lie past the end on the first
    // turn. Lists of one or none are left as they are.
    for (int i = static_cast<int>(names.size()); i >= 2; --i) {
        const int j = random.Range(0, i);
        std::swap(names[j], names[i - 1]);
    }
    std::string text;
    for (const std::string& name : names)
        text += name + "\n";
    if (labelCredits) labelCredits->SetText(text);
    ShowCredits();
}

// Doesn't touch the language page, so callers hide that one themselves.
void PopupOptions::ShowOptions() {
    if (panelCredits) panelCredits->SetActive(false);
    if (panelOptions) panelOptions->SetActive(true);
}

void PopupOptions::ShowCredits() {
    if (panelOptions) panelOptions->SetActive(false);
    if (panelCredits) panelCredits->SetActive(true);
    // Sets both the popup's own position and the scroll view, so the next ScrollCredits step goes
    // on from the top and doesn't jump to an old place.
    creditsPosition_ = 1;
    if (scrollRectCredits) scrollRectCredits->SetVerticalNormalizedPosition(1);
}

// ---- tutorial ----

void PopupOptions::OnTutorialClicked() {
    // The loading canvas doubles as the sign that the tutorial is already starting, so a second
    // tap is ignored. OnMenuOpening hides it again.
    if (canvasLoadingTutorial && canvasLoadingTutorial->Owner().ActiveSelf()) return;
    allowRelogin = false;
    mainmenu::Click();
    const BackgroundManager* backgrounds = BackgroundManager::InstanceIfAwake();
    const auto sprite = backgrounds ? backgrounds->spriteBackgroundTutorialStadium : nullptr;
    if (canvasLoadingTutorial) {
        canvasLoadingTutorial->Owner().SetActive(true);
        // Starts fully transparent, so the fade to 1 over half a second begins from nothing.
        canvasLoadingTutorial->SetAlpha(0);
        engine::Tween::Fade(*canvasLoadingTutorial, 1, kTutorialFadeSeconds);
        if (imageLoadingTutorial) imageLoadingTutorial->SetSprite(sprite);
    }
    SceneTransitionManager* transitions = SceneTransitionManager::InstanceIfAwake();
    // The transition must be set up before StartTutorial below uses it. The same stadium picture
    // serves for both sprites and is null when there is no background manager.
    if (transitions)
        transitions->SetupTransition("MenuMain", TransitionBackground::StadiumBackground,
                                     TransitionBackground::BlueBackground, sprite, sprite);
    // From here on a controller event should no longer refresh the rows of a popup that is being
    // left.
    ListenToControllers(false);
    MenuManager* manager = MenuManager::Current();
    GameEngineMenu* mainMenu = manager ? manager->MenuMain.Get() : nullptr;
    if (transitions) transitions->StartTutorial(mainMenu, true);
}

void PopupOptions::OnBackClicked() {
    mainmenu::Click();
    // Steps back one level at a time: a visible credits or language page returns to the options,
    // and only from there does the popup close.
    if (panelCredits && panelCredits->ActiveSelf()) {
        ShowOptions();
        return;
    }
    if (panelLanguage && panelLanguage->ActiveSelf()) {
        panelLanguage->SetActive(false);
        ShowOptions();
        return;
    }
    PopMenu();
}

}  // namespace courtrover
