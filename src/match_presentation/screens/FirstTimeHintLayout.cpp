/*
 * Describes a first-time hint as a tree of nodes: a box that forms the hole, four shades around
 * it, an input blocker, a note and a hand. Fixed settings of the mask are given in the With step,
 * while the Wire step connects it to the target control and to the hint's own parts. Those parts
 * are looked up by node name, so "Hand" and "Blocker" must read the same in the wiring and in the
 * child list.
 */
#include "match_presentation/screens/FirstTimeHintLayout.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "match_presentation/FTUEMask.h"
#include "ui/GameEngineUIRaycastMask.h"
#include "ui/LayoutStyle.h"

namespace courtrover::layout {

namespace {

// The shade around a first-time hint's hole, one side each: above and below across the whole screen, left
// and right as tall as the hole.
Nodes Shade() {
    // Each shade is anchored to one edge of the hole, with its pivot on the side that touches it,
    // so it grows outward by this length. Left and right have a height of 0 on top of anchors that
    // span the hole, so they follow its height. The corners belong to top and bottom alone, so no
    // two shades overlap.
    constexpr float kFar = 8000;
    const Art shade = art::Flat(palette::kShade);
    return {
        Node("ShadeTop",
             {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0}, .size = {kFar, kFar}})
            .Picture(shade),
        Node("ShadeBottom",
             {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 1}, .size = {kFar, kFar}})
            .Picture(shade),
        Node("ShadeLeft", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {1, 0.5f}, .size = {kFar, 0}})
            .Picture(shade),
        Node("ShadeRight", {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .size = {kFar, 0}})
            .Picture(shade),
    };
}

}  // namespace

Node FirstTimeHint(std::string name, std::string target, std::string note, float noteX,
                   std::function<const engine::Transform*(const NodeContext&)> screen) {
    // The box starts inactive. The note hangs from its top edge: its lower side is 40 above the
    // box, and noteX moves it sideways from the middle. The hand lies left of the box, from 114 to
    // 14 units outside its left edge.
    return Node(std::move(name), At(Anchor::Centre, {}, {200, 200}))
        .Inactive()
        .With<FTUEMask>([](FTUEMask& mask) {
            mask.autoCenter = true;
            mask.autoSize = true;
            mask.borderWidth = 36;
            mask.borderHeight = 36;
        })
        .Wire<FTUEMask>([target = std::move(target), screen = std::move(screen)](FTUEMask& mask,
                                                                                 const NodeContext& node) {
            const engine::Transform* root = screen(node);
            engine::Transform* control = root ? root->Find(target) : nullptr;
            // The cast of a null pointer is null, so the one test below covers a missing screen, a
            // path that leads nowhere and a control without a rectangle. In these cases the
            // problem is reported and the mask stays unwired.
            auto* rect = dynamic_cast<engine::RectTransform*>(control);
            if (!rect) {
                node.Problem("finds no control at \"" + target + "\" to point at");
                return;
            }
            mask.rectTransfromCenterTo = rect;
            mask.button = control->Owner().GetComponent<engine::Button>();
            mask.imageHand = node.Part<engine::Transform>("Hand");
            mask.raycastMask = node.Part<GameEngineUIRaycastMask>("Blocker");
            // The blocker itself is 8000 units wide and high, so its mask is given the hint's own
            // rectangle, the same one the shades surround.
            if (mask.raycastMask) mask.raycastMask->imageMask = &node.Rect();
        })
        .Children(Shade())
        .Children({
            Node("Blocker", At(Anchor::Centre, {}, {8000, 8000})).With<GameEngineUIRaycastMask>(),
            Node("Note", {.anchorMin = {0.5f, 1},
                          .anchorMax = {0.5f, 1},
                          .pivot = {0.5f, 0},
                          .position = {noteX, 40},
                          .size = {660, 170}})
                .Picture(art::Panel())
                .Child(Label("LabelNote", Fill({30, 16, 30, 16}), std::move(note), text::Body())),
            Node("Hand", {.anchorMin = {0, 0.5f},
                          .anchorMax = {0, 0.5f},
                          .pivot = {1, 0.5f},
                          .position = {-14, 0},
                          .size = {100, 100}})
                .Picture({.sprite = "Play", .color = palette::kGold}),
        });
}

}  // namespace courtrover::layout
