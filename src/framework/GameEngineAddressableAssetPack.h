#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace courtrover {

// The status of one asset pack, shared by every holder of it; the pack manager keeps one per name.
class GameEngineAddressableAssetPack {
public:
    enum class Status : int32_t { None = 0, Downloading = 1, Success = 2, Failed = 3 };

    explicit GameEngineAddressableAssetPack(std::string packName) : name(std::move(packName)) {}

    // The pack's name, also the key whose dependencies are downloaded.
    std::string name;
    Status downloadStatus = Status::None;
    float downloadProgress = 0;
    // Bytes still to download, as last measured.
    int32_t downloadSize = 0;
    // Kept for the callers that subscribe; the progress itself is read from downloadProgress.
    std::vector<std::function<void(float)>> onProgress;
    // Told once when the current download ends, then forgotten.
    std::vector<std::function<void(Status)>> onFinished;

    // Whether the pack is known to be on the device. While it is not, asks the delivery component how much
    // is left; an answer of 0 that is there at once (nothing to ask of the store) makes the pack a success.
    bool isDownloaded();
    void setIsDownloaded(bool value) { isDownloaded_ = value; }
    // Success, downloaded, progress 1.
    void MarkSuccess();
    // Calls the current onFinished subscribers in order with the status at that moment; those added
    // meanwhile belong to the next download.
    void Invoke();

private:
    bool isDownloaded_ = false;
};

}  // namespace courtrover
