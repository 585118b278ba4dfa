#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableAssetPack;

// The small download widget of a stadium or tournament node: bound to the node's pack, it starts the
// download when needed, shows a progress bar while it runs, tells the list when a download it showed ends,
// and hides itself once the pack is there. Its object's canvas group fades it.
class PanelDownload : public engine::Component {
public:
    engine::Ref<engine::Text> labelDownload;
    engine::Ref<engine::Slider> progressDownload;
    // The widget showed the downloading state and waits for its end.
    bool isDownloading = false;
    engine::Event<PanelDownload> onDownloadCompleted;
    std::shared_ptr<GameEngineAddressableAssetPack> assetPack;

    // In slot order.
    virtual void ShowDownloading();
    virtual void ShowDownloadingFailed();

    void Download(std::shared_ptr<GameEngineAddressableAssetPack> pack);
    // At once, or by a 1 s fade after which the widget is deactivated.
    void Hide(bool animated);

    void Update() override;

private:
    // Active and fully visible, no fade running.
    void Show();
};

}  // namespace courtrover
