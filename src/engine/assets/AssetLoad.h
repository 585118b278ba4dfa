#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

enum class AssetLoadStatus { InProgress = 0, Succeeded = 1, Failed = 2 };

// One asynchronous load of one asset. It completes on a later frame; a succeeded load holds one use of its
// asset until it is released (Addressables::Release).
class AssetLoad : public AsyncOperation {
public:
    const AssetReference& Reference() const { return reference_; }
    const std::string& RequestedType() const { return type_; }
    AssetLoadStatus Status() const { return status_; }
    const std::string& Error() const { return error_; }
    const LoadedAsset& Result() const { return result_; }
    template <class T>
    std::shared_ptr<T> ResultAs() const {
        return result_.As<T>();
    }
    // Whether this load's use has been given back (or it never completed with one).
    bool IsReleased() const { return released_; }
    // Runs once the load is complete: at once when it already is.
    void WhenDone(std::function<void(AssetLoad&)> callback);

private:
    friend class Addressables;
    AssetLoad(AssetReference reference, std::string type)
        : reference_(std::move(reference)), type_(std::move(type)) {}
    void Complete(LoadedAsset result, std::string error);

    AssetReference reference_;
    std::string type_;
    AssetLoadStatus status_ = AssetLoadStatus::InProgress;
    std::string error_;
    LoadedAsset result_;
    bool released_ = false;
    int readyTick_ = 0;
    std::vector<std::function<void(AssetLoad&)>> callbacks_;
};

// A copy of a template asset, made once its template has loaded; the copy holds one use of the template
// until Addressables::ReleaseInstance destroys it.
class InstantiateOperation : public AsyncOperation {
public:
    AssetLoadStatus Status() const { return status_; }
    const std::string& Error() const { return error_; }
    Ref<SceneObject> Result() const { return result_; }
    void WhenDone(std::function<void(InstantiateOperation&)> callback);

private:
    friend class Addressables;
    InstantiateOperation() = default;
    void Complete(Ref<SceneObject> result, std::string error);

    AssetLoadStatus status_ = AssetLoadStatus::InProgress;
    std::string error_;
    Ref<SceneObject> result_;
    std::vector<std::function<void(InstantiateOperation&)>> callbacks_;
};

enum class DownloadStatus { None = 0, InProgress = 1, Succeeded = 2, Failed = 3 };

// The download of what one key needs (the pack that holds it), with progress in bytes.
class DownloadOperation : public AsyncOperation {
public:
    const std::string& Key() const { return key_; }
    const std::string& Pack() const { return pack_; }
    DownloadStatus Status() const { return status_; }
    const std::string& Error() const { return error_; }
    int64_t DownloadedBytes() const { return downloadedBytes_; }
    int64_t TotalBytes() const { return totalBytes_; }
    // 0..1 of the bytes to fetch; 1 when nothing was to be fetched.
    float PercentComplete() const;
    void WhenDone(std::function<void(DownloadOperation&)> callback);

private:
    friend class Addressables;
    explicit DownloadOperation(std::string key, std::string pack)
        : key_(std::move(key)), pack_(std::move(pack)) {}
    void Update(int64_t downloaded, int64_t total);
    void Complete(DownloadStatus status, std::string error);

    std::string key_;
    std::string pack_;
    DownloadStatus status_ = DownloadStatus::InProgress;
    std::string error_;
    int64_t downloadedBytes_ = 0;
    int64_t totalBytes_ = 0;
    // Whether the key names an asset or a pack.
    bool resolved_ = false;
    int readyTick_ = 0;
    std::vector<std::function<void(DownloadOperation&)>> callbacks_;
};

// The store's answer to how many bytes of one asset pack are still to be fetched. It completes on a later
// frame, with the byte count or with the store's error code.
class PackSizeOperation : public AsyncOperation {
public:
    const std::string& Pack() const { return pack_; }
    AssetLoadStatus Status() const { return status_; }
    int64_t Result() const { return result_; }
    // The store's error code of a failed answer; 0 otherwise.
    int ErrorCode() const { return errorCode_; }

private:
    friend class Addressables;
    explicit PackSizeOperation(std::string pack) : pack_(std::move(pack)) {}
    void Complete(int64_t result, int errorCode);

    std::string pack_;
    AssetLoadStatus status_ = AssetLoadStatus::InProgress;
    int64_t result_ = 0;
    int errorCode_ = 0;
    int readyTick_ = 0;
};

}  // namespace engine
