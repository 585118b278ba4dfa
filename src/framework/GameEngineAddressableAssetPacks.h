#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/GameEngineAddressableAssetPack.h"
#include "framework/GameEngineSingleton.h"
#include "framework/OperationException.h"

namespace engine {
class Component;
struct Template;
}  // namespace engine

namespace courtrover {

class IGameEngineDownloadMenuHost;

// The store's asset packs of the game: one status record per pack name, one download routine per pack
// however many callers wait on it, and the content checks of the start-up road. A failed download is
// reported to the back end as "player_error_download_assets" and retried only when asked again.
class GameEngineAddressableAssetPacks : public GameEngineSingleton<GameEngineAddressableAssetPacks> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using Pack = std::shared_ptr<GameEngineAddressableAssetPack>;
    using PackList = std::vector<Pack>;

    static constexpr const char* kPackMenu = "Menu";
    static constexpr const char* kPackDownloadOnInstall = "DownloadOnInstall";
    static constexpr const char* kPackDownloadAfterTutorial = "DownloadAfterTutorial";
    static constexpr const char* kDownloadFailedEvent = "player_error_download_assets";

    // Every record asked for, in order of first request.
    PackList assetPacks;
    // The store packs the delivery component reported, each once.
    std::vector<std::string> nativeAssetPacksDownloaded;
    bool downloadedAfterTutorialContent = false;
    bool canRequestAfterTutorialContent = false;
    bool canRequestOnDemandContent = false;

    void Start() override;

    // The record of that name (exact comparison), made on first request.
    Pack GetAssetPack(std::string_view name);
    // A pack on the device tells onFinished at once; otherwise the callbacks subscribe and, unless the pack
    // downloads already, its download starts.
    Pack DownloadAssetPack(std::string_view name, std::function<void(float)> onProgress = {},
                           std::function<void(GameEngineAddressableAssetPack::Status)> onFinished = {});
    void AddRequiredAssetPacks(std::string_view assetPackName, PackList& list);

    // The content checks; menuSource is not used. With a download-menu template the menu manager shows the
    // download menu, which does the downloading; without one the packs download here one after the other
    // and a failure ends the check without onDownloaded.
    void DownloadGameContent(std::function<void()> onDownloaded, engine::Component* menuSource,
                             IGameEngineDownloadMenuHost* menuManager,
                             const engine::Template* templateMenuDownload, const std::string& keys);
    void CheckAndDownloadRequiredGameContent(std::function<void()> onDownloaded,
                                             engine::Component* menuSource,
                                             IGameEngineDownloadMenuHost* menuManager,
                                             const engine::Template* templateMenuDownload,
                                             bool includeAfterTutorialContent);
    void CheckAndDownloadDownloadableGameContent();

    // The delivery component's report of a store pack it loads.
    void OnLoadAssetPack(const std::string& pack);

private:
    engine::Routine DownloadRoutine(Pack pack);
    engine::Routine CheckAndDownloadGameContentWorker(std::function<void()> onDownloaded,
                                                      IGameEngineDownloadMenuHost* menuManager,
                                                      const engine::Template* templateMenuDownload,
                                                      PackList packs);
    void OnDownloadFailed(GameEngineAddressableAssetPack& pack, const std::string& name,
                          const std::optional<OperationException>& exception);

    bool hookRegistered_ = false;
};

}  // namespace courtrover
