/*
 * Keeps the list of packs the store delivers and answers how many bytes of a key's pack are still
 * to be fetched. Awake fills the list from the catalogue and must run before sizes are asked for,
 * as a pack not listed counts as nothing to fetch. Each size request makes an operation that
 * watches its queries and settles once, when all of them are done.
 */
#include "framework/Osprey.h"

#include <algorithm>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace courtrover {

void OspreyDownloadSizeOperation::Watch(std::vector<std::shared_ptr<engine::PackSizeOperation>> queries) {
    // The queries are stored before subscribing, because Settle judges by this list.
    queries_ = std::move(queries);
    // An answer nobody waits for any more finds nothing to settle.
    std::weak_ptr<OspreyDownloadSizeOperation> self = weak_from_this();
    // The handlers hold the operation weakly; as it owns the queries, a strong hold would make a
    // cycle.
    for (const auto& query : queries_) {
        query->completed.Subscribe([self](engine::AsyncOperation&) {
            if (auto operation = self.lock()) operation->Settle();
        });
    }
    // Covers queries already done and an empty list, for which no completion would call Settle.
    Settle();
}

void OspreyDownloadSizeOperation::Settle() {
    if (IsDone()) return;
    const bool answered =
        std::all_of(queries_.begin(), queries_.end(), [](const auto& query) { return query->IsDone(); });
    if (!answered) return;
    // The first failure in list order gives the error code, whichever query ended first. One
    // failure fails the whole answer and the result stays 0.
    const auto failed = std::find_if(queries_.begin(), queries_.end(), [](const auto& query) {
        return query->Status() == engine::AssetLoadStatus::Failed;
    });
    if (failed != queries_.end()) {
        status_ = OperationStatus::Failed;
        exception_ = OperationException{
            "Exception",
            engine::Format("Failed to retrieve pending assetPack size {0}", (*failed)->ErrorCode())};
    } else {
        status_ = OperationStatus::Succeeded;
        for (const auto& query : queries_)
            result_ += query->Result();
    }
    queries_.clear();
    // Comes last, so that whoever is told of the end finds status, result and exception already
    // set.
    Finish();
}

void Osprey::Awake() {
    storeAssetPacks.clear();
    engine::Addressables& assets = engine::Addressables::Current();
    for (const auto& pack : assets.Catalog().Packs()) {
        if (pack.delivery != engine::AssetPackDelivery::InstallTime) storeAssetPacks.push_back(pack.name);
    }
    assets.packRequested.Subscribe(*this, [this](const std::string& pack) {
        if (IsStorePack(pack)) onLoadAssetPack.Raise(pack);
    });
}

bool Osprey::IsStorePack(std::string_view pack) const {
    return std::find(storeAssetPacks.begin(), storeAssetPacks.end(), pack) != storeAssetPacks.end();
}

std::shared_ptr<OspreyDownloadSizeOperation> Osprey::GetDownloadSizeAsync(std::string_view key) {
    engine::Addressables& assets = engine::Addressables::Current();
    auto operation = std::make_shared<OspreyDownloadSizeOperation>();
    const std::optional<std::string> pack = assets.ResolvePack(key);
    // An unknown key only warns: with no queries the operation still succeeds, with 0 bytes.
    if (!pack) engine::Log::Warning(engine::Format("Osprey: Invalid key: {0}", std::string(key)));
    std::vector<std::shared_ptr<engine::PackSizeOperation>> queries;
    if (pack && IsStorePack(*pack)) queries.push_back(assets.GetPackDownloadSizeAsync(*pack));
    operation->Watch(std::move(queries));
    return operation;
}

}  // namespace courtrover
