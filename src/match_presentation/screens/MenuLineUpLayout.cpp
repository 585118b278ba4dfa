// The line-up before the tip-off: over the darkened court, the user's team on the left and the opponent on
// the right, each on its panel with its starters' cards in formation, and the skip button at the bottom,
// which the back key presses too.

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "match_presentation/LineUpConfiguration.h"
#include "match_presentation/screens/MenuLineUp.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr const char* kLineUpTimeline = "LineUp";
constexpr const char* kBackgroundController = "lineup_background";
constexpr engine::Vector2 kSideSize{860, 820};

Node Background() {
    return Node("PanelBackground", Fill())
        .Picture(art::Backdrop({palette::kNight.r, palette::kNight.g, palette::kNight.b, 0.85f}))
        .Animator(kBackgroundController)
        .With<MenuLineUpBackgroundAnimationBehaviour>()
        .Wire<MenuLineUpBackgroundAnimationBehaviour>(
            [](MenuLineUpBackgroundAnimationBehaviour& behaviour, const NodeContext& node) {
                behaviour.menuLineUp = node.Nearest<MenuLineUp>();
            })
        .Bind(&MenuLineUp::backgroundAnimator);
}

}  // namespace

const layout::Node& MenuLineUp::Layout() {
    static const Node layout =
        ScreenNode<MenuLineUp>("MenuLineUp")
            .With<engine::PlayableDirector>([](engine::PlayableDirector& director) {
                director.SetPlayableAsset(kLineUpTimeline);
                director.SetExtrapolationMode(engine::DirectorWrapMode::Hold);
                director.SetPlayOnAwake(true);
            })
            .Bind(&MenuLineUp::playableDirector)
            .Children({
                Background(),
                Label("LabelTitle", At(Anchor::Top, {0, -24}, {1200, 90}), "STARTING LINE-UP",
                      text::Header()),
                LineUpConfiguration::Layout("LineUpLeft", At(Anchor::Centre, {-480, 0}, kSideSize))
                    .Bind(&MenuLineUp::lineUpLeft),
                Label("LabelVersus", At(Anchor::Centre, {}, {100, 90}), "VS",
                      {.size = 64, .color = palette::kAccent, .wrap = false}),
                LineUpConfiguration::Layout("LineUpRight", At(Anchor::Centre, {480, 0}, kSideSize))
                    .Bind(&MenuLineUp::lineUpRight),
                // The screen binds its click; the back key presses it.
                ButtonNode("ButtonSkip", At(Anchor::Bottom, {0, 24}, {360, 96}), "SKIP", art::Plain(),
                           text::Button())
                    .BackKey()
                    .Bind(&MenuLineUp::buttonSkip),
            });
    return layout;
}

}  // namespace courtrover
