#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class SceneObject;
class Slider;
class Text;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class PanelAnimation;
class PanelOptionNode;
class PanelOptionNodeButton;
class PanelOptionNodeLanguage;
class PanelOptionNodeSlider;
class PanelOptionNodeText;
class PanelOptionNodeToggle;
class PanelOptionsAccount;

// The settings: one scrolling list of rows under section headers (graphics, sound, privacy, language, the
// game's and the player's identity, links, credits, the tutorial, the account and, outside production
// builds, the debug page). Every change goes to the service that owns the setting; the popup only reads the
// values back into its rows afterwards. The credits and the language picker are pages of the same popup.
class PopupOptions : public Menu {
public:
    static const layout::Node& Layout();
    static void RegisterTemplates();
    static constexpr const char* kLanguageEntryTemplate = "PanelOptionNodeLanguage";
    // The build's credited names, one a line (data/resources/Credits.txt).
    static constexpr const char* kCreditsResource = "Credits";
    static constexpr const char* kTestAudioCall = "TestAudio";
    static constexpr float kTestAudioDelay = 0.3f;
    static constexpr float kTutorialFadeSeconds = 0.5f;
    static constexpr const char* kChangingLanguageText = "CHANGING LANGUAGE...";
    static constexpr const char* kNotConnectedText = "NOT CONNECTED";
    static constexpr const char* kConnectedText = "CONNECTED";
    static constexpr const char* kConnectedNamedText = "CONNECTED ({0})";

    // Pages and lists.
    engine::Ref<engine::ScrollRect> scrollRectOptions;
    engine::Ref<engine::ScrollRect> scrollRectCredits;
    engine::Ref<engine::SceneObject> panelOptions;
    engine::Ref<engine::SceneObject> panelCredits;
    engine::Ref<engine::Transform> panelOptionsNode;
    engine::Ref<engine::Text> labelCredits;
    engine::Ref<engine::SceneObject> panelLanguage;
    engine::Ref<engine::ScrollRect> scrollRectLanguages;
    const engine::Template* templateLanguage = nullptr;
    engine::Ref<engine::CanvasGroup> canvasLoadingTutorial;
    engine::Ref<engine::Image> imageLoadingTutorial;
    engine::Ref<PanelAnimation> panelAnimation;
    std::shared_ptr<engine::AudioClip> audioClipVolumeTest;

    // Rows.
    engine::Ref<PanelOptionNodeToggle> toggleQuality;
    engine::Ref<PanelOptionNodeToggle> toggleResolution;
    engine::Ref<PanelOptionNodeToggle> togglePerformance;
    engine::Ref<PanelOptionNodeToggle> toggleGameControls;
    engine::Ref<PanelOptionNodeToggle> toggleAds;
    engine::Ref<PanelOptionNodeSlider> sliderOverallVolume;
    engine::Ref<PanelOptionNodeSlider> sliderMusicVolume;
    engine::Ref<PanelOptionNodeText> textGameVersion;
    engine::Ref<PanelOptionNodeText> textProfile;
    engine::Ref<PanelOptionNodeText> textController;
    engine::Ref<PanelOptionNodeButton> buttonLanguage;
    engine::Ref<PanelOptionsAccount> panelAccount;

    // State.
    std::optional<std::string> selectedLanguage;
    float creditsScrollTime = 20;
    bool enableAutoplay = false;
    bool allowRelogin = true;
    engine::RandomGenerator random;
    std::vector<engine::Ref<PanelOptionNodeLanguage>> languageEntries;

    void Awake() override;
    void Update() override;
    void OnMenuOpening() override;
    void OnReloginRequested() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;
    void OnMenuClosed() override;

    void OnQualityLowClicked();
    void OnQualityMediumClicked();
    void OnQualityHighClicked();
    void OnResolutionLowClicked();
    void OnResolutionMediumClicked();
    void OnResolutionHighClicked();
    void OnPerformanceFullClicked();
    void OnPerformanceSaveClicked();
    void OnGameControlsNormalClicked();
    void OnGameControlsSwappedClicked();
    void OnVolumeOverallChanged(float value);
    void OnVolumeMusicChanged(float value);
    void OnTargettedAdsYesClicked();
    void OnTargettedAdsNoClicked();
    void OnCopyPlayerIDClicked();
    void OnChangeLanguageClicked();
    void OnLanguageApplyClicked();
    void OnCustomerSupportClicked();
    void OnTermsClicked();
    void OnPrivacyPolicyClicked();
    void OnMoreGamesClicked();
    void OnCreditsClicked();
    void OnTutorialClicked();
    void OnBackClicked();

    void UpdateOptions();
    void ShowOptions();
    void ShowCredits();
    void TestAudio();
    void OnControllerChanged();

    // The version row's text: "v" version "/" bundle code, the build kind, "/GPG" on the PC edition.
    static std::string GameVersionText();

    // The debug page (PopupOptionsDebug.cpp): the game profile's switches, one row each in this order.
    static constexpr const char* kDebugHeader = "HeaderDebug";
    static size_t DebugSwitchCount();
    static const char* DebugSwitchRow(size_t index);
    static const char* DebugSwitchTitle(size_t index);
    // The page's part of the refresh; never in a Production build.
    void UpdateDebugOptions();
    void OnDebugSwitchClicked(size_t index);
    static constexpr const char* kDebugPresentationModeRow = "ButtonDebugPresentationMode";
    static constexpr const char* kDebugMemoryTestRow = "ButtonDebugMemoryTest";
    static constexpr const char* kDebugRateBoxRow = "ButtonDebugRateBox";
    static constexpr const char* kDebugSegmentsRow = "ButtonDebugSegments";
    static constexpr const char* kDebugReduceStaminaRow = "ButtonDebugReduceStamina";
    static constexpr const char* kDebugAutoPlayRow = "ButtonDebugAutoPlay";
    static constexpr const char* kDebugSeasonsRow = "ButtonDebugSeasons";
    static constexpr const char* kDebugGenerateANRRow = "ButtonDebugGenerateANR";
    static constexpr const char* kDebugActionRows[] = {
        kDebugPresentationModeRow, kDebugMemoryTestRow, kDebugRateBoxRow, kDebugSegmentsRow,
        kDebugReduceStaminaRow,    kDebugAutoPlayRow,   kDebugSeasonsRow, kDebugGenerateANRRow};
    // The automated player's two fault chances, shown with its switches.
    engine::Ref<PanelOptionNodeSlider> sliderDebugAutoPlaySimualteError;
    engine::Ref<PanelOptionNodeSlider> sliderDebugAutoPlaySimualteRequestRetry;
    void OnDebugAutoplaySimulateErrorChanged(float value);
    void OnDebugAutoplaySimulateRequestRetriesChanged(float value);
    void OnDebugSeasonsClicked();
    void OnDebugGenerateANR();
    // The automated player's switches, shown under its row while automated play is chosen.
    static size_t AutoplaySwitchCount();
    static const char* AutoplaySwitchRow(size_t index);
    static const char* AutoplaySwitchTitle(size_t index);
    void OnDebugAutoClickClicked();
    void OnAutoplaySwitchClicked(size_t index);
    void OnDebugPresentationModeClicked();
    void OnDebugMemoryTestClicked();
    void OnDebugRateBoxClicked();
    void OnDebugSegmentsClicked();
    void OnDebugReduceStaminaClicked();
    // A debug row by its name ("ButtonDebugCloth").
    PanelOptionNodeButton* DebugRow(const char* name) const;

private:
    void SetQuality(int level);
    void SetResolution(int resolution);
    void SetPerformance(int mode);
    void SetGameControls(int layout);
    void ScheduleTestAudio();
    void UpdateToggles();
    void UpdateAds();
    void UpdateTexts();
    void UpdateBackgrounds();
    void SelectLanguage(PanelOptionNodeLanguage& entry);
    void ListenToControllers(bool on);
    void ScrollCredits(float deltaTime);
    static bool AutoplayRuns();
    void ShowDebugRows(bool shown);
    void UpdateSegmentRows();
    void UpdateSeasonRows();

    // The credits' scroll position, 1 at the top; the scroll view's own reads back clamped.
    float creditsPosition_ = 1;
    static void StartAutoplay();
};

}  // namespace courtrover
