#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {
struct Template;
}

namespace courtrover {

class GameEngineAddressableAssetPack;

// What the content checks ask of the menu manager: the download menu shown over the current screen.
class IGameEngineDownloadMenuHost {
public:
    virtual ~IGameEngineDownloadMenuHost() = default;

    // Makes the download menu from the template, gives it the packs and pushes it. Once every pack is on
    // the device the menu is popped and onDownloaded runs.
    virtual void PushDownloadMenu(const engine::Template& menuTemplate,
                                  std::vector<std::shared_ptr<GameEngineAddressableAssetPack>> packs,
                                  std::function<void()> onDownloaded) = 0;
};

}  // namespace courtrover
