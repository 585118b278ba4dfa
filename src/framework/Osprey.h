#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"
#include "framework/OperationException.h"

namespace engine {
class PackSizeOperation;
}

namespace courtrover {

// The answer to how many bytes of a key's store packs are still to be fetched.
class OspreyDownloadSizeOperation : public engine::AsyncOperation,
                                    public std::enable_shared_from_this<OspreyDownloadSizeOperation> {
public:
    enum class OperationStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

    OperationStatus Status() const { return status_; }
    int64_t Result() const { return result_; }
    const std::optional<OperationException>& Exception() const { return exception_; }

private:
    friend class Osprey;
    // Succeeds with the sum once every pack has its answer; fails with the first error code met.
    void Watch(std::vector<std::shared_ptr<engine::PackSizeOperation>> queries);
    void Settle();

    OperationStatus status_ = OperationStatus::None;
    int64_t result_ = 0;
    std::optional<OperationException> exception_;
    std::vector<std::shared_ptr<engine::PackSizeOperation>> queries_;
};

// The asset-delivery component: knows which packs the store delivers (the catalogue's packs that are not
// installed with the game) and asks the store how much of them is still to fetch. It reports every store
// pack a download asks for through onLoadAssetPack.
class Osprey : public GameEngineSingleton<Osprey> {
public:
    std::vector<std::string> storeAssetPacks;
    engine::Event<Osprey, const std::string&> onLoadAssetPack;

    void Awake() override;

    // Resolves the key to its pack; a key that names nothing is logged as invalid. Without store packs the
    // answer is there at once: 0.
    std::shared_ptr<OspreyDownloadSizeOperation> GetDownloadSizeAsync(std::string_view key);

private:
    bool IsStorePack(std::string_view pack) const;
};

}  // namespace courtrover
