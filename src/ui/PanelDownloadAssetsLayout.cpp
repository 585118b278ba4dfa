// The download menu: over the night backdrop, what it is doing, one bar for every pack it downloads, the
// spinner while it works and the retry after a failure. Everything sits in one group that fades in late,
// so that a quick check never shows it.

#include "engine/ui/Slider.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelDownloadAssets.h"

namespace courtrover {

namespace {
// Above the screens of the scene it is pushed over.
constexpr int kSortingOrder = 200;
}  // namespace

const layout::Node& PanelDownloadAssets::Layout() {
    using namespace layout;
    static const Node layout =
        RootScreenNode<PanelDownloadAssets>("PanelDownloadAssets", kSortingOrder)
            .Child(
                Node("Content", Fill())
                    .Group(0)
                    .Bind(&PanelDownloadAssets::canvasGroup)
                    .Children({
                        Node("Backdrop", Fill()).Picture(art::Backdrop()),
                        Node("Frame", At(Anchor::Centre, {}, {1300, 620})).Picture(art::Panel()),
                        Label("LabelHint", At(Anchor::Centre, {0, 180}, {1200, 130}), {}, text::Body())
                            .Bind(&PanelDownloadAssets::labelHint),
                        Node("SliderProgress", At(Anchor::Centre, {-60, 50}, {900, 40}))
                            .Picture(art::Groove())
                            .With<engine::Slider>()
                            .Bind(&PanelDownloadAssets::sliderProgress)
                            .Child(Node("Fill", Fill({4, 4, 4, 4})).Picture(art::Flat(palette::kAccent)))
                            .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                                slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                            }),
                        Label("LabelProgress", At(Anchor::Centre, {510, 50}, {160, 60}), {}, text::Number(40))
                            .Bind(&PanelDownloadAssets::labelProgress),
                        GameEngineSpinnerPanel::Layout("PanelSpinner",
                                                       At(Anchor::Centre, {0, -140}, {800, 300}), false)
                            .Bind(&PanelDownloadAssets::panelSpinner),
                        ButtonNode("ButtonRetry", At(Anchor::Centre, {0, -180}, {400, 110}), "RETRY",
                                   art::Accent(), text::Button())
                            .Button(&PanelDownloadAssets::OnRetryClicked)
                            .Bind(&PanelDownloadAssets::buttonRetry),
                    }));
    return layout;
}

}  // namespace courtrover
