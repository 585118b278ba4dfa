// The avatar popup: a framed panel over the shaded screen with its title and the back button at the top,
// the tabs of the avatar groups below them, and under the tabs the page of the chosen group, a scrolling
// grid of avatar nodes six a row (the first page starts with the Facebook node). The back key is the back
// button's.

#include <string>

#include "collection/screens/AvatarNode.h"
#include "collection/screens/PopupAvatar.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/ContentSizeFitter.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

using namespace layout;

constexpr engine::Vector2 kTile{230, 290};
// Below the node: its state (price, "USE" or "USING").
constexpr float kStateLine = 40;
constexpr engine::Vector2 kTileSpacing{36, 40};
constexpr int kColumns = 6;
constexpr engine::Vector2 kTab{300, 84};

// A grid cell: the whole tile is its button, the node above the state line. The node is sized by its own
// place (its parts are laid out from that size), so it sits at the tile's top at a size of its own.
Node Tile(const char* name) {
    return Node(name, At(Anchor::Centre, {}, kTile))
        .Picture({.color = {1, 1, 1, 0}, .takesTaps = true})
        .Button()
        .Child(AvatarNode::Layout("AvatarNode", At(Anchor::Top, {}, {kTile.x, kTile.y - kStateLine})));
}

const Node& NodeLayout() {
    static const Node tile = Tile(PopupAvatar::kNodeTemplate);
    return tile;
}

const Node& FacebookNodeLayout() {
    static const Node tile = Tile(PopupAvatar::kFacebookNodeTemplate);
    return tile;
}

// A group's page: its grid scrolls down and plays its entrance once shown.
const Node& GroupLayout() {
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    static const Node page =
        Node(PopupAvatar::kGroupTemplate, Fill())
            // The cells are laid out at the size they are shown at.
            .With<AvatarNodeGroup>([](AvatarNodeGroup& group) { group.scaleSize = 1; })
            .Child(Node("ScrollView", Fill({20, 20, 20, 20}))
                       .ScrollView(false, true)
                       .Child(Node("Content", content)
                                  .Grid(kTile, kTileSpacing, kColumns)
                                  .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                                      fitter.SetVerticalFit(
                                          engine::ContentSizeFitter::FitMode::PreferredSize);
                                  })
                                  .With<PanelAnimation>([](PanelAnimation& animation) {
                                      animation.normalizeChildNames = false;
                                      engine::AnimationClip appear;
                                      appear.name = "PanelAvatarGroupAppear";
                                      appear.length = 0.3f;
                                      animation.animationClip = appear;
                                  })
                                  .Bind(&AvatarNodeGroup::content)
                                  .Bind(&AvatarNodeGroup::panelAnimation)));
    return page;
}

// A tab: its plain look, its chosen look, and the group's name.
const Node& TabLayout() {
    static const Node tab =
        Node(PopupAvatar::kTabTemplate, At(Anchor::Centre, {}, kTab))
            .Picture(art::Plain())
            .Button()
            .Children({
                Node("ImageSelected", Fill()).Inactive().Picture(art::Accent()),
                Label("Caption", Fill({8, 4, 8, 4}), {},
                      {.size = 34, .color = palette::kInk, .wrap = false, .translate = false}),
            });
    return tab;
}

}  // namespace

void PopupAvatar::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kNodeTemplate, &NodeLayout);
    LayoutBuilder::RegisterTemplate(kFacebookNodeTemplate, &FacebookNodeLayout);
    LayoutBuilder::RegisterTemplate(kGroupTemplate, &GroupLayout);
    LayoutBuilder::RegisterTemplate(kTabTemplate, &TabLayout);
}

const layout::Node& PopupAvatar::Layout() {
    static const Node layout =
        FullScreenPopup<PopupAvatar>("PopupAvatar", "AVATARS", &PopupAvatar::OnBackClicked,
                                     {Node("Tabs", At(Anchor::TopLeft, {40, -140}, {1760, kTab.y}))
                                          .Row(16)
                                          .Bind(&PopupAvatar::tabLayoutGroup),
                                      Node("Pages", Fill({20, 20, 20, 240})).Bind(&PopupAvatar::pages)});
    return layout;
}

}  // namespace courtrover
