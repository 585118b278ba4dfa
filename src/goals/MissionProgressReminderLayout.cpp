// The progress banner: a panel at the top of the screen over every menu, the missions icon (or an
// achievement's badge) at its left, the task's text and under it the bar with its count; the panel turns
// orange once the bar is full. A tap anywhere on it hurries it along.

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goals/MissionProgressReminder.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

using namespace layout;

const Node& MissionProgressReminder::Layout() {
    static const Node banner =
        Node("MissionProgressReminder", At(Anchor::Top, {0, -24}, {1180, 180}))
            .Inactive()
            .Canvas(kSortingOrder, true)
            .Picture({.color = engine::Color::Clear(), .takesTaps = true})
            .With<MissionProgressReminder>()
            .Button(&MissionProgressReminder::OnClicked)
            .Children({
                Node("ImageBackground", Fill())
                    .Picture(art::Panel())
                    .Bind(&MissionProgressReminder::imageBackground),
                Node("ImageBackgroundCompleted", Fill())
                    .Inactive()
                    .Picture(art::Panel(palette::kAccent))
                    .Bind(&MissionProgressReminder::imageBackgroundCompleted),
                Node("ImageMissionIcon", At(Anchor::Left, {30, 0}, {120, 120}))
                    .Picture(art::Icon("Star", "", palette::kGold))
                    .Bind(&MissionProgressReminder::imageMissionIcon),
                Node("ImageAchievementBadge", At(Anchor::Left, {30, 0}, {120, 120}))
                    .Inactive()
                    .Picture({.color = engine::Color::White()})
                    .Bind(&MissionProgressReminder::imageAchievementBadge),
                Label("LabelDescription", At(Anchor::TopLeft, {180, -18}, {960, 64}), {},
                      text::Value(38, Align::Left))
                    .Bind(&MissionProgressReminder::labelDescription),
                Node("SliderProgress", At(Anchor::BottomLeft, {180, 24}, {960, 60}))
                    .Picture(art::Groove())
                    .With<engine::Slider>()
                    .Bind(&MissionProgressReminder::sliderProgress)
                    .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                        slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                    })
                    .Children(
                        {Node("Fill", Fill({4, 4, 4, 4})).Picture({.color = palette::kGreen, .radius = 10}),
                         Label("LabelProgress", Fill(), {}, text::Value(34))
                             .Bind(&MissionProgressReminder::labelProgress)}),
            });
    return banner;
}

}  // namespace courtrover
