/*
 * Puts graphics on canvases and checks which of them a screen point hits, nearest first. Rects are
 * placed from the parent's lower left corner with y going up. The two parameterized suites hit a
 * point, change the scene and hit again, so results kept from the first hit show up as failures.
 * The grid tests build on each other: one checks the rect test against world corners, the next
 * checks the hit list against that rect test. The last test turns screen points into points on a
 * plane through a camera.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using engine::Rect;
using engine::Vector2;

class Raycast : public uitest::UiFixture {
protected:
    // Keeps the order RaycastAll gives, so a test can compare the whole stack under a point. An
    // empty list means nothing was hit.
    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : engine::EventSystem::RaycastAll(point))
            names.push_back(hit.gameObject->Name());
        return names;
    }
};

TEST_F(Raycast, TopmostBySortOrderThenHierarchy) {
    engine::Canvas& low = MakeCanvas("Low", 0);
    MakeImage(low, "Back", {0, 0, 1000, 1000});
    engine::Image& front = MakeImage(low, "Front", {100, 100, 400, 400});
    MakeImage(front, "FrontChild", {50, 50, 100, 100});  // at 150..250 on screen
    engine::Canvas& high = MakeCanvas("High", 5);
    MakeImage(high, "Popup", {300, 300, 400, 400});
    // A nested canvas that sorts on its own goes above both; one that does not draws with its parent.
    engine::RectTransform& nestedRect = MakeRect(low, "Nested", {0, 0, 1920, 1080});
    auto& nested = nestedRect.Owner().AddComponent<engine::Canvas>();
    MakeImage(nestedRect, "NestedBadge", {600, 600, 50, 50});

    // Three rects hold 200: FrontChild at 150..250, Front at 100..500 and Back at 0..1000. Popup
    // starts at 300, so at 350 it comes in, while FrontChild has already ended.
    EXPECT_EQ(NamesAt({200, 200}), (std::vector<std::string>{"FrontChild", "Front", "Back"}));
    EXPECT_EQ(NamesAt({350, 350}), (std::vector<std::string>{"Popup", "Front", "Back"}));
    EXPECT_EQ(NamesAt({610, 610}), (std::vector<std::string>{"Popup", "NestedBadge", "Back"}))
        << "a nested canvas without override sorting draws within its parent canvas, later in the hierarchy";

    // Until now the badge sorted with Low at 0, under High's 5. With an order of 10 it comes
    // before Popup, which spans 300..700 and still holds the point.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    EXPECT_EQ(FirstHitAt({610, 610}), "NestedBadge");

    // Later siblings draw over earlier ones; moving one to the front reorders the hits.
    front.GetTransform().SetAsFirstSibling();
    // FrontChild goes back along with its parent: the three still hold the point, but Back now
    // covers the other two.
    EXPECT_EQ(FirstHitAt({200, 200}), "Back");
    EXPECT_EQ(FirstHitAt({5000, 5000}), "<none>");
}

// One change to the scene and the top hit expected after it. The point must lie on the target
// before the change: 150 is inside both holder and target, 250 on the target alone.
struct BlockCase {
    const char* name;
    std::function<void(engine::Image& target, engine::RectTransform& holder)> change;
    Vector2 point;
    const char* expected;
};

class RaycastBlocking : public uitest::UiFixture, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(RaycastBlocking, SkipsWhatCannotBeHit) {
    const BlockCase& c = GetParam();
    engine::Canvas& canvas = MakeCanvas();
    // Fills the screen behind the target, so a blocked target gives Background instead of no hit
    // at all, and the test sees the pointer reach what lies below.
    MakeImage(canvas, "Background", {0, 0, 1920, 1080});
    engine::RectTransform& holder = MakeRect(canvas, "Holder", {100, 100, 100, 100});
    // The target reaches out of its holder: 100..300.
    engine::Image& target = MakeImage(holder, "Target", {0, 0, 200, 200});
    // A hit before the change, so that the pass is seen to take up a change made between two pointer events.
    ASSERT_EQ(FirstHitAt(c.point), "Target");
    c.change(target, holder);
    EXPECT_EQ(FirstHitAt(c.point), c.expected);
}

const BlockCase kBlockCases[] = {
    {"PlainHit", [](engine::Image&, engine::RectTransform&) {}, {150, 150}, "Target"},
    {"NotARaycastTarget",
     [](engine::Image& t, engine::RectTransform&) { t.SetRaycastTarget(false); },
     {150, 150},
     "Background"},
    {"ObjectInactive",
     [](engine::Image& t, engine::RectTransform&) { t.Owner().SetActive(false); },
     {150, 150},
     "Background"},
    {"ParentInactive",
     [](engine::Image&, engine::RectTransform& h) { h.Owner().SetActive(false); },
     {150, 150},
     "Background"},
    {"ImageDisabled",
     [](engine::Image& t, engine::RectTransform&) { t.SetEnabled(false); },
     {150, 150},
     "Background"},
    {"GroupBlocksNoRaycasts",
     [](engine::Image&, engine::RectTransform& h) {
         h.Owner().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
     },
     {150, 150},
     "Background"},
    {"DisabledGroupDoesNotCount",
     [](engine::Image&, engine::RectTransform& h) {
         auto& group = h.Owner().AddComponent<engine::CanvasGroup>();
         group.SetBlocksRaycasts(false);
         group.SetEnabled(false);
     },
     {150, 150},
     "Target"},
    {"InnerGroupIgnoringParentsLetsHitsThrough",
     [](engine::Image& t, engine::RectTransform& h) {
         // The two groups disagree. The target's own group ignores the holder's and keeps its
         // default blocking flag, so the target still takes the hit.
         h.Owner().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
         t.Owner().AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
     },
     {150, 150},
     "Target"},
    {"OutsideARectMask",
     [](engine::Image&, engine::RectTransform& h) { h.Owner().AddComponent<engine::RectMask2D>(); },
     {250, 250},
     "Background"},
    {"InsideARectMask",
     [](engine::Image&, engine::RectTransform& h) { h.Owner().AddComponent<engine::RectMask2D>(); },
     {150, 150},
     "Target"},
    {"RectMaskPadding",
     [](engine::Image&, engine::RectTransform& h) {
         // Taking 60 off the holder's 100..200 leaves out 150 from either side: what remains is
         // 160..200 or 100..140.
         h.Owner().AddComponent<engine::RectMask2D>().SetPadding({60, 60, 0, 0});
     },
     {150, 150},
     "Background"},
    {"OutsideAGraphicMask",
     [](engine::Image&, engine::RectTransform& h) {
         // This image gives the mask its shape, 100..200. It takes no raycasts itself, yet the
         // target's part at 250 must still be cut off.
         h.Owner().AddComponent<engine::Image>().SetRaycastTarget(false);
         h.Owner().AddComponent<engine::Mask>();
     },
     {250, 250},
     "Background"},
    {"RaycastPaddingShrinksTheArea",
     [](engine::Image& t, engine::RectTransform&) {
         // The hit area now starts at 180 instead of 100, past the point at 150.
         t.SetRaycastPadding({80, 0, 0, 0});
     },
     {150, 150},
     "Background"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RaycastBlocking, ::testing::ValuesIn(kBlockCases),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                             // GoogleTest makes this part of the test's name, so case names must
                             // be unique in their table and hold no spaces or punctuation.
                             return std::string(info.param.name);
                         });

// Each move is checked from both sides: left hits the target before and the background after,
// reached the other way round. Both points must therefore lie outside the overlap of the old and
// new areas.
struct MoveCase {
    const char* name;
    std::function<void(engine::RectTransform& target, engine::RectTransform& holder, engine::Canvas& canvas)>
        move;
    // Where the target was and no longer is, and where it is now.
    Vector2 left, reached;
};

class RaycastAfterAMove : public uitest::UiFixture, public ::testing::WithParamInterface<MoveCase> {};

// Between two pointer events anything may move: the second hit finds the target where it is now.
TEST_P(RaycastAfterAMove, FindsTheTargetWhereItIsNow) {
    const MoveCase& c = GetParam();
    engine::Canvas& canvas = MakeCanvas();
    MakeImage(canvas, "Background", {0, 0, 1920, 1080});
    engine::RectTransform& holder = MakeRect(canvas, "Holder", {100, 100, 200, 200});
    engine::RectTransform& target = *MakeImage(holder, "Target", {0, 0, 100, 100}).GetRectTransform();
    ASSERT_EQ(FirstHitAt(c.left), "Target");
    ASSERT_EQ(FirstHitAt(c.reached), "Background");
    c.move(target, holder, canvas);
    EXPECT_EQ(FirstHitAt(c.left), "Background");
    EXPECT_EQ(FirstHitAt(c.reached), "Target");
}

const MoveCase kMoveCases[] = {
    {"Moved",
     [](auto& t, auto&, auto&) {
         t.SetAnchoredPosition({300, 0});
     },
     {150, 150},
     {450, 150}},
    {"Resized",
     [](auto& t, auto&, auto&) {
         // Wider but lower: 100..500 across and 100..150 up. The point at 180 drops out above the
         // top edge, and 450 comes in.
         t.SetSizeDelta({400, 50});
     },
     {150, 180},
     {450, 120}},
    {"HolderMoved",
     [](auto&, auto& h, auto&) {
         // The target's own values stay the same. It lands on 700..800 through its parent, so
         // watching the target alone for changes would miss this.
         h.SetAnchoredPosition({700, 100});
     },
     {150, 150},
     {750, 150}},
    {"HolderScaled",
     [](auto&, auto& h, auto&) {
         // Scaled from the lower left corner, the target's 100 × 100 becomes 400 × 40: 100..500
         // across and 100..140 up.
         h.SetLocalScale({4, 0.4f, 1});
     },
     {150, 180},
     {450, 120}},
    {"Turned",
     [](auto& t, auto&, auto&) {
         // With the pivot in the corner, the quarter turn goes anticlockwise about (100, 100) and
         // swings the target over to 0..100 across.
         t.SetPivot({0, 0});
         t.SetLocalEulerAngles({0, 0, 90});
     },
     {150, 150},
     {50, 150}},
    {"StretchedWithItsHolder",
     [](auto& t, auto& h, auto&) {
         // The right half of its holder, which then grows.
         t.SetAnchorMin({0.5f, 0});
         t.SetAnchorMax({1, 1});
         t.SetSizeDelta({0, 0});
         // The holder now spans 100..700 and its right half 400..700, which holds 650. At the old
         // width the target ended at 300.
         h.SetSizeDelta({600, 200});
     },
     {150, 150},
     {650, 150}},
    {"Reparented",
     [](auto& t, auto&, auto& canvas) { t.SetParent(&canvas.GetTransform(), false); },
     {150, 150},
     {50, 50}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RaycastAfterAMove, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Raycast, CanvasesWithoutRaycasterOrDisabledTakeNoHits) {
    engine::Canvas& canvas = MakeCanvas();
    MakeImage(canvas, "Target", {0, 0, 100, 100});
    canvas.SetEnabled(false);
    EXPECT_EQ(FirstHitAt({50, 50}), "<none>") << "a disabled canvas hides its content";
    // Turned on again first, so that the second check depends on the raycaster alone.
    canvas.SetEnabled(true);
    canvas.GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(FirstHitAt({50, 50}), "<none>");
}

// The fast placement of the hit pass must agree with the transforms' own world corners, also under rotated
// and scaled parents and with rotations out of the screen plane.
TEST_F(Raycast, HitAreaFollowsRotationScaleAndAnchors) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& turned = MakeRect(canvas, "Turned", {400, 300, 600, 400});
    turned.SetPivot({0.5f, 0.5f});
    turned.SetLocalEulerAngles({0, 0, 30});
    turned.SetLocalScale({1.5f, 0.75f, 1});
    engine::RectTransform& stretched = MakeRect(turned, "Stretched", {0, 0, -40, -60});
    // Between spread anchors the size counts from the anchored span: 0.8 × 600 − 40 = 440 wide and
    // 0.5 × 400 − 60 = 140 high.
    stretched.SetAnchorMin({0.1f, 0.2f});
    stretched.SetAnchorMax({0.9f, 0.7f});
    stretched.SetPivot({0.3f, 0.6f});
    stretched.SetAnchoredPosition({15, -10});
    stretched.SetLocalEulerAngles({0, 0, -50});
    engine::RectTransform& tilted = MakeRect(stretched, "Tilted", {10, 10, 120, 80});
    // Turning about y takes this rect out of the screen plane. The check below uses the corners' x
    // and y alone, its outline seen along z.
    tilted.SetLocalEulerAngles({0, 40, 0});

    for (engine::RectTransform* rect : {&turned, &stretched, &tilted})
        rect->Owner().AddComponent<engine::Image>();

    for (engine::RectTransform* rect : {&turned, &stretched, &tilted}) {
        SCOPED_TRACE(rect->Owner().Name());
        engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const auto inside = [&](Vector2 p) {
            // Inside the convex quad when on the same side of all four edges.
            int sign = 0;
            for (int i = 0; i < 4; ++i) {
                const engine::Vector3 a = corners[i], b = corners[(i + 1) % 4];
                // Positive when p lies left of the edge from a to b, negative when right.
                // Comparing the signs with each other lets the corners run either way round.
                const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                const int s = cross > 0 ? 1 : -1;
                if (sign != 0 && s != sign) return false;
                sign = s;
            }
            return true;
        };
        int checked = 0, mismatches = 0, hits = 0;
        for (float x = 0; x < 1920; x += 23) {
            for (float y = 0; y < 1080; y += 19) {
                const bool expected = inside({x, y});
                hits += expected ? 1 : 0;
                mismatches +=
                    engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {x, y}) != expected;
                ++checked;
            }
        }
        // If the rect lay off the grid, both sides would say outside everywhere and agree without
        // testing anything.
        EXPECT_GT(hits, 10);
        EXPECT_EQ(mismatches, 0) << "of " << checked << " points";
    }
}

// Enough rows that the hit pass's cache of parent placements fills up: every hit must still be a graphic
// whose rect holds the point, and every such graphic a hit.
TEST_F(Raycast, ManyGraphicsAgreeWithTheirRects) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& list = MakeRect(canvas, "List", {10, 10, 1900, 1060});
    list.SetLocalScale({0.9f, 1.1f, 1});
    std::vector<engine::RectTransform*> rects;
    for (int i = 0; i < 1200; ++i) {
        const engine::Rect place{static_cast<float>(i % 30) * 60, static_cast<float>(i / 30) * 24, 56, 22};
        engine::RectTransform& row = *MakeImage(list, "Row" + std::to_string(i), place).GetRectTransform();
        // The icon makes its row a parent too, so the pass meets 1200 parents besides the list.
        engine::RectTransform& icon =
            *MakeImage(row, "Icon" + std::to_string(i), {3, 3, 16, 16}).GetRectTransform();
        rects.push_back(&row);
        rects.push_back(&icon);
    }
    int compared = 0;
    for (float x = 5; x < 1920; x += 97) {
        for (float y = 5; y < 1080; y += 71) {
            std::vector<std::string> expected;
            for (engine::RectTransform* rect : rects) {
                if (engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, {x, y}))
                    expected.push_back(rect->Owner().Name());
            }
            std::vector<std::string> got = NamesAt({x, y});
            // The rects come in creation order and the hits front to back, so both are sorted
            // before comparing.
            std::sort(expected.begin(), expected.end());
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected) << "at " << x << ", " << y;
            compared += static_cast<int>(got.size());
        }
    }
    // Counts graphics hit, not points, so a run of matching empty lists cannot pass.
    EXPECT_GT(compared, 100);
}

TEST_F(Raycast, PointsReachARectsPlaneThroughTheCanvasCamera) {
    auto& camera = engine::SceneObject::Create("Camera").AddComponent<engine::Camera>();
    engine::Canvas& canvas = MakeCanvas("World");
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    engine::RectTransform& plane = MakeRect(canvas, "Plane", {0, 0, 100, 100});
    plane.SetPosition({0, 0, 10});
    auto* raycaster = canvas.Owner().GetComponent<engine::GraphicRaycaster>();
    EXPECT_EQ(raycaster->EventCamera(), nullptr) << "no camera set";
    canvas.SetWorldCamera(&camera);
    EXPECT_EQ(raycaster->EventCamera(), &camera);
    engine::PointerEventData data;
    data.pointerPressRaycast.module = raycaster;
    EXPECT_EQ(data.PressEventCamera(), &camera);
    EXPECT_EQ(data.EnterEventCamera(), nullptr) << "the pointer is over nothing";

    // 60 degrees of view over 1080 rows, 1920 wide: the right edge of the screen is tan 30° × 16/9 across
    // at every unit of depth.
    engine::Vector3 world;
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {960, 540}, &camera, world));
    EXPECT_NEAR(world.x, 0, 1e-4f);
    EXPECT_NEAR(world.z, 10, 1e-4f);
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {1920, 540}, &camera, world));
    // At depth 10 this is 10 × 0.577 × 1.778, about 10.26.
    EXPECT_NEAR(world.x, 10 * std::tan(engine::Mathf::Deg2Rad * 30) * 1920 / 1080, 1e-3f);
    Vector2 local;
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(plane, {1920, 540}, &camera, local));
    EXPECT_NEAR(local.x, world.x, 1e-3f) << "the plane is unturned at the origin of x and y";

    // Without a camera the screen point is the world x and y.
    ASSERT_TRUE(
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {1920, 540}, nullptr, world));
    // The rect is just 100 wide, so this point lies far outside it: the call meets the rect's
    // endless plane and does not ask whether the rect holds the point.
    EXPECT_NEAR(world.x, 1920, 1e-3f);

    // The plane now contains the camera's forward axis, so the ray through the middle of the
    // screen runs along it without crossing it at one point.
    plane.SetRotation(engine::Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {960, 540}, &camera, world))
        << "seen edge-on";
    // Turned back first, so the failure below comes from the plane's position alone.
    plane.SetRotation(engine::Quaternion::Identity());
    plane.SetPosition({0, 0, -10});
    EXPECT_FALSE(
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, {960, 540}, &camera, world))
        << "behind the camera";
}

}  // namespace
