/*
 * Carries the outcome of asynchronous operations to whoever waits on them. Each Complete takes
 * effect once: it stores result, error and status, then calls Finish, and where callbacks are
 * supported it runs them last, so they see the final state. WhenDone queues a callback while the
 * operation is in progress and calls it directly afterwards.
 */
#include "engine/assets/AssetLoad.h"

namespace engine {

namespace {
// Callbacks may add callbacks; each runs once, and those added while running run too.
template <class Operation>
void RunCallbacks(std::vector<std::function<void(Operation&)>>& callbacks, Operation& operation) {
    while (!callbacks.empty()) {
        // The batch is moved out first, so a callback that adds to the list cannot invalidate the
        // loop over it.
        auto batch = std::move(callbacks);
        callbacks.clear();
        for (auto& callback : batch)
            callback(operation);
    }
}
}  // namespace

void AssetLoad::WhenDone(std::function<void(AssetLoad&)> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AssetLoad::Complete(LoadedAsset result, std::string error) {
    // A second completion is ignored, which keeps the first outcome and stops callbacks from
    // running twice.
    if (IsDone()) return;
    result_ = std::move(result);
    error_ = std::move(error);
    status_ = result_ ? AssetLoadStatus::Succeeded : AssetLoadStatus::Failed;
    if (!result_) released_ = true;  // nothing to give back
    Finish();
    RunCallbacks(callbacks_, *this);
}

void InstantiateOperation::WhenDone(std::function<void(InstantiateOperation&)> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void InstantiateOperation::Complete(Ref<SceneObject> result, std::string error) {
    if (IsDone()) return;
    result_ = std::move(result);
    error_ = std::move(error);
    // The result alone decides the status; an empty one means failure even without error text.
    status_ = result_ ? AssetLoadStatus::Succeeded : AssetLoadStatus::Failed;
    Finish();
    RunCallbacks(callbacks_, *this);
}

float DownloadOperation::PercentComplete() const {
    // With no total there is nothing to divide by, so progress jumps from 0 to 1 on completion.
    if (totalBytes_ <= 0) return IsDone() ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(downloadedBytes_) / static_cast<double>(totalBytes_));
}

void DownloadOperation::WhenDone(std::function<void(DownloadOperation&)> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void DownloadOperation::Update(int64_t downloaded, int64_t total) {
    downloadedBytes_ = downloaded;
    totalBytes_ = total;
    // The byte counts must be stored first, because PercentComplete reads them: 256 of 1024 gives
    // 0.25.
    SetProgress(PercentComplete());
}

void DownloadOperation::Complete(DownloadStatus status, std::string error) {
    if (IsDone()) return;
    status_ = status;
    error_ = std::move(error);
    Finish();
    RunCallbacks(callbacks_, *this);
}

void PackSizeOperation::Complete(int64_t result, int errorCode) {
    if (IsDone()) return;
    // A failed answer reports 0 bytes whatever was passed in, so callers must check the status to
    // tell it from nothing left to fetch.
    result_ = errorCode == 0 ? result : 0;
    errorCode_ = errorCode;
    status_ = errorCode == 0 ? AssetLoadStatus::Succeeded : AssetLoadStatus::Failed;
    Finish();
}

}  // namespace engine
