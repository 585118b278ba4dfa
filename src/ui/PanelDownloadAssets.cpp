/*
 * Downloads a list of packs in a routine and shows the progress through a separate easing step.
 * OnMenuOpen schedules the fade and calls ResetDownload, which clears the state and starts the
 * routine. The routine sets the target progressRequested, and Update moves progressCurrent towards
 * it for the slider and label. A failure ends the routine and halts the bar until OnRetryClicked
 * resets it all.
 */
#include "ui/PanelDownloadAssets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "ui/GameEngineSpinnerPanel.h"

namespace courtrover {

namespace {

using Status = GameEngineAddressableAssetPack::Status;
constexpr const char* kFadeIn = "FadeIn";

template <class T>
void ShowObject(const engine::Ref<T>& component, bool show) {
    // An unset reference is passed over, so a layout may leave out a part such as buttonTest.
    if (component) component->Owner().SetActive(show);
}

}  // namespace

void PanelDownloadAssets::Awake() {
    Menu::Awake();
    // Ties the name to FadeIn, which OnMenuOpen needs for its delayed Invoke.
    BindInvoke(kFadeIn, [this] { FadeIn(); });
}

void PanelDownloadAssets::OnMenuOpening() {
    Menu::OnMenuOpening();
    ShowObject(buttonTest, false);
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void PanelDownloadAssets::OnMenuOpen() {
    Menu::OnMenuOpen();
    Invoke(kFadeIn, fadeInDelay);
    ResetDownload();
}

void PanelDownloadAssets::FadeIn() {
    if (canvasGroup) engine::Tween::Fade(*canvasGroup, 1, kFadeInSeconds);
}

void PanelDownloadAssets::ResetDownload() {
    // -1 differs from the target of 0, so the next UpdateProgress runs and writes "0%". Starting
    // at 0 would make the two equal and leave the label empty.
    progressCurrent = -1;
    progressRequested = 0;
    if (sliderProgress) sliderProgress->SetValue(0);
    if (labelProgress) labelProgress->SetText("");
    failed = false;
    if (labelHint) labelHint->SetText(GameEngineLocalization::Translate("CHECKING FOR UPDATES") + "...");
    ShowObject(panelSpinner, true);
    ShowObject(buttonRetry, false);
    // Two routines at once would both take packs off the same list.
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = StartRoutine(DownloadRoutine());
}

void PanelDownloadAssets::OnRetryClicked() {
    GameEngineAudio::ClickIfAwake();
    ResetDownload();
}

engine::Routine PanelDownloadAssets::DownloadRoutine() {
    if (!packs.empty()) {
        // The share is fixed before the list shrinks. With four packs it is 0.25, so the third one
        // half done gives 0.5 + 0.25 * 0.5 = 0.625. A retry with two packs left shares the bar
        // anew, 0.5 each.
        const double progressPerPack = 1.0 / static_cast<double>(packs.size());
        double progressBase = 0;
        while (!packs.empty()) {
            GameEngineAddressableAssetPacks* manager = GameEngineAddressableAssetPacks::Instance();
            if (!manager) co_return;
            const auto pack = manager->DownloadAssetPack(packs.front()->name);
            if (!pack->isDownloaded()) {
                while (pack->downloadStatus == Status::Downloading) {
                    progressRequested = progressBase + progressPerPack * pack->downloadProgress;
                    if (labelHint) {
                        labelHint->SetText(GameEngineLocalization::Translate("DOWNLOADING {0}", pack->name) +
                                           " (" + std::to_string(pack->downloadSize) + " byte), " +
                                           engine::ToString(pack->downloadProgress, "P2"));
                    }
                    co_await engine::EndOfFrame();
                }
            }
            if (pack->downloadStatus == Status::Failed) {
                if (labelHint)
                    labelHint->SetText(
                        GameEngineLocalization::Translate("FAILED TO DOWNLOAD {0}", pack->name));
                // The failed pack is still at the front of the list, so a retry begins with it and
                // skips those already downloaded.
                failed = true;
                ShowObject(panelSpinner, false);
                ShowObject(buttonRetry, true);
                co_return;
            }
            packs.erase(packs.begin());
            progressBase += progressPerPack;
            progressRequested = progressBase;
        }
    }
    // Set outright, as an empty list adds no shares and a sum of rounded shares can end just below
    // 1. The success callback does not wait for the bar to catch up.
    progressRequested = 1;
    if (onDownloadSuccess) onDownloadSuccess();
}

void PanelDownloadAssets::Update() {
    Menu::Update();
    UpdateProgress();
}

void PanelDownloadAssets::UpdateProgress() {
    if (failed || progressCurrent == progressRequested) return;
    if (progressCurrent == -1) progressCurrent = 0;
    if (progressRequested > progressCurrent) {
        // With frames of 0.02 s the step is 6% of the distance left: from 0 towards 1 the bar goes
        // to 0.06, then to 0.1164.
        const double step =
            (progressRequested - progressCurrent) * (engine::Time::DeltaTime() * kEasePerSecond);
        // A frame longer than a third of a second would step past the target, hence the cap.
        progressCurrent = std::min(progressRequested, progressCurrent + step);
    }
    if (sliderProgress) sliderProgress->SetValue(static_cast<float>(progressCurrent));
    // Rounded down, so 0.996 still reads 99% and 100% appears only at the full value.
    if (labelProgress)
        labelProgress->SetText(std::to_string(static_cast<int>(std::floor(progressCurrent * 100))) + "%");
}

}  // namespace courtrover
