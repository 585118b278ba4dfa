#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace engine {

// Names an asset of the catalogue by its runtime key. Two references are the same reference when their keys
// are equal, so records and editor-set fields that name one asset share its cache entry.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string runtimeKey) : runtimeKey_(std::move(runtimeKey)) {}

    const std::string& RuntimeKey() const { return runtimeKey_; }
    // A key is valid when it names something at all; whether the catalogue holds it is the load's business.
    bool RuntimeKeyIsValid() const { return !runtimeKey_.empty(); }
    std::string ToString() const { return runtimeKey_; }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

private:
    std::string runtimeKey_;
};

}  // namespace engine

template <>
struct std::hash<engine::AssetReference> {
    size_t operator()(const engine::AssetReference& reference) const noexcept {
        return std::hash<std::string>{}(reference.RuntimeKey());
    }
};
