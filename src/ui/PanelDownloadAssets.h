#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableAssetPack;
class GameEngineSpinnerPanel;

// The full-screen download menu of the content checks: it downloads its packs one after the other behind
// one eased progress bar, says what it is doing in a hint line, and offers a retry after a failure. It
// fades in only after fadeInDelay seconds, so a quick check never shows it.
class PanelDownloadAssets : public Menu {
public:
    // Its layout, kept beside it.
    static const layout::Node& Layout();

    engine::Ref<engine::Button> buttonRetry;
    engine::Ref<engine::Text> labelProgress;
    engine::Ref<engine::Text> labelHint;
    engine::Ref<engine::Slider> sliderProgress;
    // Shown progress; -1 while the download has not started.
    double progressCurrent = -1;
    double progressRequested = 0;
    // Called once every pack is downloaded.
    std::function<void()> onDownloadSuccess;
    engine::Ref<GameEngineSpinnerPanel> panelSpinner;
    // A pack failed: the bar stops until a retry.
    bool failed = false;
    // The packs still to download; downloaded ones leave the list.
    std::vector<std::shared_ptr<GameEngineAddressableAssetPack>> packs;
    // The group of the menu's content, which the late fade drives: one of its own under the screen's group,
    // which the screen controller fades in with the opening like every screen's.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeInDelay = 2;
    // A button of the template for trying the menu out; hidden when the menu opens.
    engine::Ref<engine::Button> buttonTest;

    static constexpr float kFadeInSeconds = 0.3f;
    // The bar closes this share of its distance to the target per second.
    static constexpr double kEasePerSecond = 3;

    void Awake() override;
    void Update() override;
    void OnMenuOpening() override;
    void OnMenuOpen() override;

    void ResetDownload();
    void OnRetryClicked();

private:
    engine::Routine DownloadRoutine();
    void FadeIn();
    void UpdateProgress();

    engine::RoutineHandle routine_;
};

}  // namespace courtrover
