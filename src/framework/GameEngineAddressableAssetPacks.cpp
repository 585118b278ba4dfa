/*
 * Works out which packs still have to be fetched and fetches them, with one shared status record
 * per name. The content checks collect the missing packs and start a worker, which hands the list
 * to the download menu or goes through it with DownloadAssetPack. On success or failure
 * DownloadRoutine first sets the record's status and then calls Invoke, while the worker polls
 * that same status each frame. The canRequest flags only decide here whether OnLoadAssetPack logs
 * an error; they hold no download back.
 */
#include "framework/GameEngineAddressableAssetPacks.h"

#include <algorithm>

#include "account/GameEngineConnectivity.h"
#include "account/GameEngineInternetReachability.h"
#include "account/PlayerAccount.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/text/CaseMapping.h"
#include "framework/IGameEngineDownloadMenuHost.h"
#include "framework/Osprey.h"

namespace courtrover {

namespace {

using Status = GameEngineAddressableAssetPack::Status;

// The low 32 bits of the byte count, as the record keeps it.
int32_t Low32Bits(int64_t bytes) {
    // Counts up to 2147483647 come through unchanged. Above that the signed value wraps:
    // 3000000000 is kept as -1294967296, which still differs from 0.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bytes) & 0xffffffffu));
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void GameEngineAddressableAssetPacks::Start() {
    // The flag is set only once the subscription is made, so a call that finds no delivery
    // component can be repeated, and a repeated call never subscribes twice.
    if (hookRegistered_) return;
    if (Osprey* osprey = Osprey::Instance()) {
        osprey->onLoadAssetPack.Subscribe(*this, [this](const std::string& pack) { OnLoadAssetPack(pack); });
        hookRegistered_ = true;
    }
}

GameEngineAddressableAssetPacks::Pack GameEngineAddressableAssetPacks::GetAssetPack(std::string_view name) {
    for (const Pack& pack : assetPacks) {
        if (pack->name == name) return pack;
    }
    // Reached only when no record matched, which keeps names unique and lets all callers for a
    // name share one status.
    assetPacks.push_back(std::make_shared<GameEngineAddressableAssetPack>(std::string(name)));
    return assetPacks.back();
}

GameEngineAddressableAssetPacks::Pack GameEngineAddressableAssetPacks::DownloadAssetPack(
    std::string_view name, std::function<void(float)> onProgress,
    std::function<void(GameEngineAddressableAssetPack::Status)> onFinished) {
    Pack pack = GetAssetPack(name);
    if (pack->isDownloaded()) {
        // Runs before this method returns, so the callback must not rely on the caller already
        // holding the returned pack.
        if (onFinished) onFinished(pack->downloadStatus);
        return pack;
    }
    if (onProgress) pack->onProgress.push_back(std::move(onProgress));
    if (onFinished) pack->onFinished.push_back(std::move(onFinished));
    // While a download runs, a further caller only adds its callbacks. A failed pack passes this
    // test, so asking again starts a fresh attempt from progress 0.
    if (pack->downloadStatus != Status::Downloading) {
        pack->downloadStatus = Status::Downloading;
        pack->downloadProgress = 0;
        StartRoutine(DownloadRoutine(pack));
    }
    return pack;
}

void GameEngineAddressableAssetPacks::AddRequiredAssetPacks(std::string_view assetPackName, PackList& list) {
    Pack pack = GetAssetPack(assetPackName);
    // Packs already on the device are left out, so an empty list means there is nothing to fetch
    // and the worker reports completion straight away.
    if (!pack->isDownloaded()) list.push_back(std::move(pack));
}

// Takes the pack by value, so the routine shares ownership of the record across its waits.
engine::Routine GameEngineAddressableAssetPacks::DownloadRoutine(Pack pack) {
    Osprey* osprey = Osprey::Instance();
    if (!osprey) co_return;
    const auto size = osprey->GetDownloadSizeAsync(pack->name);
    co_await size;
    if (size->Status() != OspreyDownloadSizeOperation::OperationStatus::Succeeded) {
        OnDownloadFailed(*pack, "GetSize", size->Exception());
        pack->Invoke();
        co_return;
    }
    const int32_t bytes = Low32Bits(size->Result());
    if (bytes == 0) {
        pack->MarkSuccess();
        pack->Invoke();
        co_return;
    }
    pack->downloadSize = bytes;
    const auto download =
        engine::Addressables::Current().DownloadDependenciesAsync(engine::AssetReference(pack->name));
    for (;;) {
        // Written before the status is looked at, so the failure event reports how far the
        // download got.
        pack->downloadProgress = download->PercentComplete();
        if (download->Status() == engine::DownloadStatus::Failed) {
            OnDownloadFailed(*pack, "DownloadDependencies",
                             OperationException{"OperationException", download->Error()});
            pack->Invoke();
            co_return;
        }
        if (download->Status() == engine::DownloadStatus::Succeeded) break;
        co_await engine::EndOfFrame();
    }
    pack->MarkSuccess();
    pack->Invoke();
}

void GameEngineAddressableAssetPacks::OnDownloadFailed(GameEngineAddressableAssetPack& pack,
                                                       const std::string& name,
                                                       const std::optional<OperationException>& exception) {
    // The event is filled from the record as the failure left it. Without a connectivity manager
    // the value is false, and without an exception both exception keys are still present, as null.
    engine::Json body = engine::Json::object();
    body["Pack"] = name;
    body["Size"] = pack.downloadSize;
    body["Progress"] = pack.downloadProgress;
    const GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    body["Connectivity"] = connectivity ? connectivity->hasConnectivity : false;
    body["Reachability"] = GameEngineInternetReachability::IsReachable();
    body["Exception"] = exception ? engine::Json(exception->FullText()) : engine::Json(nullptr);
    body["ExceptionMessage"] = exception ? engine::Json(exception->message) : engine::Json(nullptr);
    if (PlayerAccount* account = PlayerAccount::Instance())
        account->WritePlayerEvent(kDownloadFailedEvent, body);
    // Happens with or without an account to write the event. It has to precede Invoke, which
    // passes this status on to the subscribers.
    pack.downloadStatus = Status::Failed;
    pack.setIsDownloaded(false);
}

void GameEngineAddressableAssetPacks::DownloadGameContent(std::function<void()> onDownloaded,
                                                          engine::Component* /*menuSource*/,
                                                          IGameEngineDownloadMenuHost* menuManager,
                                                          const engine::Template* templateMenuDownload,
                                                          const std::string& keys) {
    PackList packs;
    // The whole string is taken as one pack name; it is not split.
    AddRequiredAssetPacks(keys, packs);
    StartRoutine(CheckAndDownloadGameContentWorker(std::move(onDownloaded), menuManager, templateMenuDownload,
                                                   std::move(packs)));
}

void GameEngineAddressableAssetPacks::CheckAndDownloadRequiredGameContent(
    std::function<void()> onDownloaded, engine::Component* /*menuSource*/,
    IGameEngineDownloadMenuHost* menuManager, const engine::Template* templateMenuDownload,
    bool includeAfterTutorialContent) {
    PackList packs;
    AddRequiredAssetPacks(kPackDownloadOnInstall, packs);
    if (includeAfterTutorialContent) {
        // Set before the pack is asked for, so loading it is not logged as a premature request.
        canRequestAfterTutorialContent = true;
        AddRequiredAssetPacks(kPackDownloadAfterTutorial, packs);
    }
    auto completion = [this, includeAfterTutorialContent, onDownloaded = std::move(onDownloaded)] {
        // Set before the caller's callback, which can therefore already rely on it. If a pack
        // fails in the worker, this completion never runs and the flag stays as it was.
        if (includeAfterTutorialContent) downloadedAfterTutorialContent = true;
        if (onDownloaded) onDownloaded();
    };
    StartRoutine(CheckAndDownloadGameContentWorker(std::move(completion), menuManager, templateMenuDownload,
                                                   std::move(packs)));
}

void GameEngineAddressableAssetPacks::CheckAndDownloadDownloadableGameContent() {
    canRequestAfterTutorialContent = true;
    PackList packs;
    AddRequiredAssetPacks(kPackDownloadAfterTutorial, packs);
    StartRoutine(CheckAndDownloadGameContentWorker([this] { downloadedAfterTutorialContent = true; }, nullptr,
                                                   nullptr, std::move(packs)));
}

engine::Routine GameEngineAddressableAssetPacks::CheckAndDownloadGameContentWorker(
    std::function<void()> onDownloaded, IGameEngineDownloadMenuHost* menuManager,
    const engine::Template* templateMenuDownload, PackList packs) {
    if (packs.empty()) {
        if (onDownloaded) onDownloaded();
        co_return;
    }
    if (templateMenuDownload) {
        if (menuManager) {
            // The list and the callback pass to the menu here; the worker ends without calling
            // onDownloaded itself.
            menuManager->PushDownloadMenu(*templateMenuDownload, std::move(packs), std::move(onDownloaded));
        } else {
            engine::Log::Error("GameEngineAddressableAssetPacks: a download menu needs a menu manager");
        }
        co_return;
    }
    while (!packs.empty()) {
        // Called without callbacks, because the loop below watches the status instead. If another
        // caller has already started this pack, the worker simply waits for that download.
        const Pack pack = DownloadAssetPack(packs.front()->name);
        if (!pack->isDownloaded()) {
            while (pack->downloadStatus == Status::Downloading)
                co_await engine::NextFrame();
        }
        if (pack->downloadStatus == Status::Failed) co_return;
        // Removed only once the pack is done, so front() is the next one to fetch. With two packs
        // where the second fails, the first keeps its success and a later check leaves it out.
        packs.erase(packs.begin());
    }
    if (onDownloaded) onDownloaded();
}

void GameEngineAddressableAssetPacks::OnLoadAssetPack(const std::string& pack) {
    if (std::find(nativeAssetPacksDownloaded.begin(), nativeAssetPacksDownloaded.end(), pack) ==
        nativeAssetPacksDownloaded.end()) {
        nativeAssetPacksDownloaded.push_back(pack);
    }
    const std::string lower = engine::ToLowerInvariant(pack);
    if (Contains(lower, "aftertutorial") && !canRequestAfterTutorialContent) {
        engine::Log::Error("GameEngineAddressableAssetPacks: Requesting '" + pack +
                           "' when AfterTutorialContent is not yet allowed");
    }
    // Matching ignores case, and the shared stadium pack is exempt. While on-demand content is not
    // allowed, "Stadium_A" is logged and "StadiumShared" is not. The name has been recorded above
    // in either case.
    if (Contains(lower, "stadium") && !Contains(lower, "stadiumshared") && !canRequestOnDemandContent) {
        engine::Log::Error("GameEngineAddressableAssetPacks: Requesting '" + pack +
                           "' when OnDemand is not yet allowed");
    }
}

}  // namespace courtrover
