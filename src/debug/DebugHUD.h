#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debug/MatchCheats.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"

namespace engine {
class Light;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

class GameProfile;

// The in-match debug overlay of non-production builds, drawn on the immediate-mode pass: a frame-rate
// counter at all times and, behind its options button, a page of rendering switches, the opponent AI's and
// both teams' test values, and cheats on the running match. The page is open while its options panel is
// shown: the match then holds every player in place. Its info label shows what a mode wants to tell the
// tester (the slam-dunk game: the dunk's meter).
class DebugHUD : public engine::Component {
public:
    // Keys of the local save.
    static constexpr const char* kGaugePosKey = "GaugePos";
    static constexpr const char* kOwnUpgradeLevelKey = "ownUpgradeLevel";
    static constexpr const char* kOpponentUpgradeLevelKey = "opponentUpgradeLevel";
    static constexpr const char* kSkillDefendingKey = "opponentSkillDefending";
    static constexpr const char* kSkillRunningKey = "opponentSkillRunning";
    static constexpr const char* kSkillPassingKey = "opponentSkillPassing";
    static constexpr const char* kSkillShootingKey = "opponentSkillShooting";
    static constexpr const char* kLightIntensityKey = "lightIntensity";
    static constexpr const char* kOptionsCaption = "Options";

    engine::Ref<engine::SceneObject> panelOptions;
    engine::Ref<engine::Text> labelInfo;
    // The scene's light the light slider drives; a scene may have none.
    engine::Ref<engine::Light> light;

    bool opponentsActive = true;
    bool poseOpponents = false;
    // Spectators as built (0), instanced only (1), generic only (2).
    int32_t specs = 0;

    // The match the cheats act on; without one they do nothing.
    void SetCheats(std::unique_ptr<MatchCheats> cheats);
    ~DebugHUD() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // Refused in a spectated match, the tutorial and the slam-dunk game; closing saves at once.
    void OnOptionsClicked();
    bool IsPageOpen() const;
    // A cheat or switch by name; any other name only refreshes the page.
    void OnToggle(const std::string& name);
    // The page's buttons beside the cheats.
    void OnQualityClicked();
    void OnResolutionClicked();
    void OnMultisamplingClicked();
    void OnVSyncClicked();
    void OnResetAIClicked();
    void OnResetGameplayClicked();
    void OnResetRenderingClicked();
    // Sliders: each stores, applies and refreshes.
    void OnOwnUpgradeLevelChanged(float value);
    void OnOpponentUpgradeLevelChanged(float value);
    void OnOpponentDefendingChanged(float value);
    void OnOpponentRunningChanged(float value);
    void OnOpponentPassingChanged(float value);
    void OnOpponentShootingChanged(float value);
    void OnLightIntensityChanged(float value);
    void OnRenderScaleChanged(float value);
    void OnLODBiasChanged(float value);
    void OnParticleBudgetChanged(float value);
    // 1, 2, 3 take 1, 2, 4 bones; any other value unlimited.
    void OnSkinWeightsChanged(float value);
    // The two team-info texts; the match asks when the opponent's skill changes.
    void UpdateUISkillWin();

    static int32_t GetLUTSize();
    static void SetLUTSize(int32_t size);

    // What the tester reads: the two-digit counter, the page's texts (as last refreshed), the team infos.
    const std::string& CounterText() const { return counter_; }
    const std::vector<std::string>& PageTexts() const { return pageTexts_; }
    const std::string& TeamInfoLeft() const { return teamInfoLeft_; }
    const std::string& TeamInfoRight() const { return teamInfoRight_; }
    bool AISettingsActive() const { return aiSettingsActive_; }

private:
    struct TestValue;
    static const std::vector<TestValue>& TestValues();

    bool Refused() const;
    void ClosePage();
    void Refresh();
    void LoadSettings();
    void StoreTestValue(float GameProfile::*field, const char* key, float value);
    void ApplyTestValues();
    void SaveNow();
    void CountFrame();
    void DrawPage();
    // The row of a value's slider: its text and a step down and up.
    void DrawSlider(engine::Rect& place, const std::string& caption, float value, float step,
                    void (DebugHUD::*changed)(float));

    std::unique_ptr<MatchCheats> cheats_;
    GameProfile* profile_ = nullptr;
    std::string counter_ = "99";
    float deltaTime_ = 0;
    float fpsHis_ = 0;
    int32_t fpsHisCount_ = 0;
    bool aiSettingsActive_ = false;
    bool teamInfoShown_ = true;
    std::string teamInfoLeft_, teamInfoRight_;
    std::vector<std::string> pageTexts_;
};

}  // namespace courtrover
