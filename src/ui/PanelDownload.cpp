/*
 * Mirrors the download status of one pack in a small widget. Download binds the pack, starts it
 * when needed and picks the first look; Update then polls the status, moving the bar while the
 * download runs and raising onDownloadCompleted when it has ended. isDownloading links the two:
 * ShowDownloading sets it and Update clears it.
 */
#include "ui/PanelDownload.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover {

namespace {
using Status = GameEngineAddressableAssetPack::Status;
constexpr float kHideSeconds = 1.0f;
}  // namespace

void PanelDownload::Show() {
    Owner().SetActive(true);
    if (auto* group = Owner().GetComponent<engine::CanvasGroup>()) {
        // A fade still running from Hide would go on lowering the alpha and then deactivate the
        // widget just shown.
        engine::Tween::KillTweensOf(*group);
        group->SetAlpha(1);
    }
}

void PanelDownload::ShowDownloading() {
    Show();
    if (labelDownload) labelDownload->SetText(GameEngineLocalization::Translate("DOWNLOADING") + "...");
    if (progressDownload) progressDownload->SetValue(0);
    isDownloading = true;
}

void PanelDownload::ShowDownloadingFailed() {
    Show();
    if (labelDownload) labelDownload->SetText(GameEngineLocalization::Translate("DOWNLOAD FAILED"));
}

void PanelDownload::Download(std::shared_ptr<GameEngineAddressableAssetPack> pack) {
    assetPack = std::move(pack);
    if (!assetPack) {
        ShowDownloadingFailed();
        return;
    }
    // The read comes first: a pack with nothing left turns into a success here.
    const bool downloaded = assetPack->isDownloaded();
    // A failed pack counts as one to start, so binding it again is a retry. One that is already
    // downloading is only followed.
    if ((assetPack->downloadStatus == Status::None && !downloaded) ||
        assetPack->downloadStatus == Status::Failed) {
        if (auto* packs = GameEngineAddressableAssetPacks::Instance())
            packs->DownloadAssetPack(assetPack->name);
    }
    // The status is read again because the request above may have changed it. Whatever is neither
    // failed nor downloading hides the widget at once.
    switch (assetPack->downloadStatus) {
        case Status::Failed:
            ShowDownloadingFailed();
            break;
        case Status::Downloading:
            ShowDownloading();
            break;
        default:
            Hide(false);
            break;
    }
}

void PanelDownload::Hide(bool animated) {
    auto* group = Owner().GetComponent<engine::CanvasGroup>();
    if (!animated || !group) {
        Owner().SetActive(false);
        return;
    }
    // The fade outlasts this call, so its callback holds a reference it can test in case the
    // object is gone by then.
    engine::Ref<engine::SceneObject> self(Owner());
    engine::Tween::Fade(*group, 0, kHideSeconds)->OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void PanelDownload::Update() {
    if (!assetPack) return;
    if (assetPack->downloadStatus == Status::Downloading) {
        if (progressDownload) progressDownload->SetValue(assetPack->downloadProgress);
        return;
    }
    if (!isDownloading) return;
    // Cleared before the event, so that it is raised once for each download shown and a handler
    // that starts another can set the flag again.
    isDownloading = false;
    onDownloadCompleted.Raise();
    // Both a failure and a success raise the event; only a success fades the widget out, while a
    // failure leaves its message standing.
    if (assetPack->downloadStatus == Status::Failed) {
        ShowDownloadingFailed();
    } else if (assetPack->downloadStatus == Status::Success) {
        Hide(true);
    }
}

}  // namespace courtrover
