/*
 * Marks a pack's record as a success once nothing is left to download, and tells its subscribers.
 */
#include "framework/GameEngineAddressableAssetPack.h"

#include "framework/Osprey.h"

namespace courtrover {

bool GameEngineAddressableAssetPack::isDownloaded() {
    Osprey* osprey = isDownloaded_ ? nullptr : Osprey::Instance();
    if (osprey) {
        const auto size = osprey->GetDownloadSizeAsync(name);
        // Never waits: a pending or failed size request leaves the answer false.
        if (size->IsDone() && size->Status() == OspreyDownloadSizeOperation::OperationStatus::Succeeded &&
            size->Result() == 0) {
            MarkSuccess();
        }
    }
    return isDownloaded_;
}

void GameEngineAddressableAssetPack::MarkSuccess() {
    downloadStatus = Status::Success;
    downloadProgress = 1;
    isDownloaded_ = true;
}

void GameEngineAddressableAssetPack::Invoke() {
    // Moved out first, so a subscriber can add to onFinished without disturbing this loop.
    auto subscribers = std::move(onFinished);
    onFinished.clear();
    for (auto& subscriber : subscribers) {
        if (subscriber) subscriber(downloadStatus);
    }
}

}  // namespace courtrover
