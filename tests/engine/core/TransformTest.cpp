/*
 * Checks where transforms end up: rotation conventions, placement through parents, reparenting,
 * sibling order, rect anchors, and the stamps that tell whether a placement may have changed. The
 * tests build small hierarchies of fresh objects, change something and compare the result with
 * values worked out by hand or by a second route through the engine. No frames are stepped, so the
 * answers must follow from the change at once. General comparisons allow a small tolerance, while
 * the height test asks for identical bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"
#include "kit/EngineHarness.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public testing::Test {
protected:
    testkit::EngineHarness harness;
    Transform& Make(const char* name) { return SceneObject::Create(name).GetTransform(); }
};

// With no rotation forward is +z and right is +x. A yaw of 90 turns forward to +x and right to -z;
// a pitch of 90 points forward straight down.
TEST_F(Transforms, PositiveYawTurnsForwardTowardRight) {
    Transform& t = Make("T");
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
    t.SetEulerAngles({90, 0, 0});
    ExpectNear(t.Forward(), {0, -1, 0});
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
    Transform& t = Make("T");
    t.SetLocalEulerAngles({30, 40, 50});
    // The product is read from the right: z by 50 first, then x by 30, then y by 40.
    const Quaternion composed = Quaternion::AngleAxis(40, Vector3::Up()) *
                                Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(50, Vector3::Forward());
    ExpectNear(t.Rotation() * Vector3{1, 2, 3}, composed * Vector3{1, 2, 3});
    ExpectNear(t.LocalEulerAngles(), {30, 40, 50});
}

TEST_F(Transforms, WorldPlacementGoesThroughTheParent) {
    Transform& parent = Make("Parent");
    Transform& child = Make("Child");
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) doubles to (0, 0, 2), the yaw of 90 turns that to (2, 0, 0), and the
    // parent's own position brings it to (3, 0, 0).
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});

    child.SetPosition({1, 0, 2});
    // The way back: less the parent's position it is (0, 0, 2), turned back (-2, 0, 0), and halved
    // (-1, 0, 0).
    ExpectNear(child.LocalPosition(), {-1, 0, 0});
}

// With true the world placement stays and the local values are recalculated; with false the local
// values stay and the child moves with its new parent. Parents that differ in position and turn
// make sure the two cannot give the same result.
TEST_F(Transforms, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    Transform& child = Make("Child");
    a.SetPosition({5, 0, 0});
    b.SetPosition({0, 3, 0});
    b.SetEulerAngles({0, 45, 0});
    child.SetParent(&a, false);
    child.SetLocalPosition({1, 1, 1});
    const Vector3 world = child.Position();
    const Quaternion rotation = child.Rotation();

    child.SetParent(&b, true);
    ExpectNear(child.Position(), world);
    ExpectNear(child.Rotation() * Vector3::Forward(), rotation * Vector3::Forward());

    const Vector3 localUnderB = child.LocalPosition();
    child.SetParent(&a, false);
    ExpectNear(child.LocalPosition(), localUnderB);
    ExpectNear(child.Position(), a.TransformPoint(localUnderB));
}

TEST_F(Transforms, HierarchyOrderAndLookups) {
    Transform& root = Make("Root");
    Transform& first = Make("First");
    Transform& second = Make("Second");
    Transform& leaf = Make("Leaf");
    first.SetParent(&root);
    second.SetParent(&root);
    leaf.SetParent(&second);
    EXPECT_EQ(root.GetChild(0), &first);
    second.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("Second/Leaf"), &leaf);
    EXPECT_EQ(root.Find("Second/Nothing"), nullptr);
    EXPECT_TRUE(leaf.IsChildOf(root));
    EXPECT_EQ(&leaf.Root(), &root);

    // leaf lies under root, so this would close a loop; the call leaves root without a parent.
    root.SetParent(&leaf);
    EXPECT_EQ(root.Parent(), nullptr) << "a cycle is refused";
}

// Changing parents is enough to change whether the child is active; SetActive is never called on
// the child itself.
TEST_F(Transforms, ActivityFollowsTheNewParent) {
    Transform& inactive = Make("Inactive");
    inactive.Owner().SetActive(false);
    Transform& child = Make("Child");
    child.SetParent(&inactive);
    EXPECT_FALSE(child.Owner().ActiveInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.Owner().ActiveInHierarchy());
}

TEST_F(Transforms, RectTransformPlacesItselfByAnchors) {
    SceneObject& canvas = SceneObject::CreateWithRect("Canvas");
    engine::RectTransform& parent = *canvas.GetRectTransform();
    parent.SetSizeDelta({800, 600});

    SceneObject& panel = SceneObject::Create("Panel");
    EXPECT_EQ(panel.GetRectTransform(), nullptr) << "a plain transform is no rect transform";
    engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();
    EXPECT_EQ(panel.GetRectTransform(), &rect);
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors at the parent's opposite corners the size delta is added to the parent's
    // size: 800 - 20 = 780 and 600 - 40 = 560. The rect is measured from its middle, so x is -780
    // / 2 = -390.
    rect.SetSizeDelta({-20, -40});
    const engine::Rect r = rect.GetRect();
    EXPECT_FLOAT_EQ(r.width, 780);
    EXPECT_FLOAT_EQ(r.height, 560);
    EXPECT_FLOAT_EQ(r.x, -390);

    // Offsets state the same rect as margins: 10 on the left and 10 on the right leave 780, and
    // equal margins put the anchored position at 0.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-10, -20});
    EXPECT_FLOAT_EQ(rect.GetRect().width, 780);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0);

    engine::RectTransform& corner = *SceneObject::CreateWithRect("Corner").GetRectTransform();
    corner.SetParent(&parent, false);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-50, -50});
    // The parent's upper right corner is (400, 300) from its middle, and 50 less on both axes
    // gives (350, 250).
    ExpectNear(corner.LocalPosition(), {350, 250, 0});
    // At a width of 1000 the corner lies at 500, so x becomes 450 without any call on corner
    // itself.
    parent.SetSizeDelta({1000, 600});
    ExpectNear(corner.LocalPosition(), {450, 250, 0});
}

// A stamp taken once tells whether a leaf's world placement may have moved since: every change on the leaf or
// above it says so, changes elsewhere and plain reads do not.
// A root with a middle object and a leaf under it, and another object beside them.
struct Family {
    Transform& root;
    Transform& middle;
    Transform& leaf;
    Transform& other;
};

TEST_F(Transforms, AChangeOnTheWayUpIsAfterTheStamp) {
    struct Case {
        const char* change;
        std::function<void(Family&)> apply;
        // The expected verdict, not proof of movement: a middle object reparented with its world
        // placement kept still counts as a change for the leaf.
        bool leafMoves;
    };
    const std::vector<Case> cases = {
        {"leaf local position",
         [](Family& f) {
             f.leaf.SetLocalPosition({1, 0, 0});
         },
         true},
        {"leaf world position",
         [](Family& f) {
             f.leaf.SetPosition({1, 2, 3});
         },
         true},
        {"leaf rotation",
         [](Family& f) {
             f.leaf.SetEulerAngles({0, 30, 0});
         },
         true},
        {"leaf scale",
         [](Family& f) {
             f.leaf.SetLocalScale({2, 2, 2});
         },
         true},
        {"middle rotation",
         [](Family& f) {
             f.middle.SetLocalEulerAngles({5, 0, 0});
         },
         true},
        {"root position",
         [](Family& f) {
             f.root.Translate({0, 1, 0});
         },
         true},
        {"root scale",
         [](Family& f) {
             f.root.SetLocalScale({1, 3, 1});
         },
         true},
        {"leaf reparented", [](Family& f) { f.leaf.SetParent(&f.other); }, true},
        {"middle reparented, world kept", [](Family& f) { f.middle.SetParent(&f.other, true); }, true},
        {"middle to the scene root", [](Family& f) { f.middle.SetParent(nullptr); }, true},
        {"another object",
         [](Family& f) {
             f.other.SetPosition({9, 9, 9});
         },
         false},
        {"a new child of the leaf",
         [](Family& f) { SceneObject::Create("Child").GetTransform().SetParent(&f.leaf); }, false},
        {"reads and the changed flag cleared",
         [](Family& f) {
             (void)f.leaf.Position();
             (void)f.leaf.WorldToLocalMatrix();
             (void)f.root.Rotation();
             f.leaf.SetHasChanged(false);
             f.root.SetHasChanged(false);
         },
         false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        Family family{Make("Root"), Make("Middle"), Make("Leaf"), Make("Other")};
        family.middle.SetParent(&family.root);
        family.leaf.SetParent(&family.middle);
        // The move followed by a read of the leaf leaves no work pending when the stamp is taken,
        // so what the check reports comes from the case alone.
        family.root.SetPosition({1, 0, 0});
        (void)family.leaf.Position();
        const uint64_t stamp = Transform::ChangeStamp();
        EXPECT_TRUE(family.leaf.UnchangedSince(stamp));
        testCase.apply(family);
        EXPECT_EQ(family.leaf.UnchangedSince(stamp), !testCase.leafMoves);
        // A stamp taken after the change covers it, so the leaf counts as unchanged again.
        EXPECT_TRUE(family.leaf.UnchangedSince(Transform::ChangeStamp()));
    }
}

// PositionY must give the very number that Position gives, down to the last bit, whatever had been
// worked out beforehand. The cases leave different levels of the hierarchy worked out or out of
// date before the height is asked for.
TEST_F(Transforms, TheHeightAloneHasTheBitsOfTheWorldPositionsHeight) {
    struct Case {
        const char* before;
        std::function<void(Family&)> apply;
    };
    // What was worked out before the height is asked for, and what changed since.
    const std::vector<Case> cases = {
        {"nothing worked out", [](Family&) {}},
        {"everything worked out", [](Family& f) { (void)f.leaf.Position(); }},
        {"only the middle worked out", [](Family& f) { (void)f.middle.LocalToWorldMatrix(); }},
        {"worked out, then the root moved",
         [](Family& f) {
             (void)f.leaf.Position();
             f.root.Translate({0, 0.37f, 0});
         }},
        {"worked out, then the root turned",
         [](Family& f) {
             (void)f.leaf.Position();
             f.root.Rotate({11, 0, 7});
         }},
        {"worked out, then the middle turned",
         [](Family& f) {
             (void)f.leaf.Position();
             f.middle.SetLocalEulerAngles({-40, 10, 3});
         }},
        {"worked out, then the middle scaled",
         [](Family& f) {
             (void)f.leaf.Position();
             f.middle.SetLocalScale({1, 0.3f, 2});
         }},
        {"worked out, then the leaf moved",
         [](Family& f) {
             (void)f.leaf.Position();
             f.leaf.SetLocalPosition({0.1f, -0.7f, 0.9f});
         }},
        {"worked out, then the leaf put under another parent",
         [](Family& f) {
             (void)f.leaf.Position();
             f.leaf.SetParent(&f.other, false);
         }},
        {"worked out, then the middle put at the scene root",
         [](Family& f) {
             (void)f.leaf.Position();
             f.middle.SetParent(nullptr, false);
         }},
    };
    // Comparing the bits tells apart what a float comparison would let through, such as 0 and -0.
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.before);
        // Placements of many sizes and turns, so that sums taken in another order would round otherwise.
        for (int variant = 0; variant < 24; ++variant) {
            SCOPED_TRACE(variant);
            // For variant 2 the root stands at about (2.6, 0.1, -3.26) with a y scale of 1.12. The
            // scale differs per axis, so turning and scaling cannot be exchanged without changing
            // the result.
            const float v = static_cast<float>(variant);
            Family family{Make("Root"), Make("Middle"), Make("Leaf"), Make("Other")};
            family.root.SetPosition({1.3f * v, 0.2f - 0.05f * v, -4 + 0.37f * v});
            family.root.SetEulerAngles({17 + 13 * v, 33 - 29 * v, -5 + 41 * v});
            family.root.SetLocalScale({1.7f, 0.9f + 0.11f * v, 1.1f});
            family.middle.SetParent(&family.root, false);
            family.middle.SetLocalPosition({0.3f * v, 1.1f, -0.2f - 0.93f * v});
            family.middle.SetLocalEulerAngles({25 + 7 * v, -60 + 19 * v, 12 - 3 * v});
            family.leaf.SetParent(&family.middle, false);
            family.leaf.SetLocalPosition({0.05f + 0.3f * v, 0.45f - 0.21f * v, 0.3f + 0.17f * v});
            // Matters to the case that puts the leaf under other: at the origin and unturned it
            // would leave the local height as it is.
            family.other.SetPosition({-2, 3, 1});
            family.other.SetEulerAngles({0, 71, 0});
            testCase.apply(family);
            // Asked before the world positions are worked out, and again after.
            const float leafHeight = family.leaf.PositionY();
            // Both heights are stored first, because the arguments of one EXPECT_EQ may be
            // evaluated in either order and Position could then run before PositionY.
            const float middleHeight = family.middle.PositionY();
            EXPECT_EQ(bits(leafHeight), bits(family.leaf.Position().y));
            EXPECT_EQ(bits(middleHeight), bits(family.middle.Position().y));
            EXPECT_EQ(bits(family.leaf.PositionY()), bits(family.leaf.Position().y));
            EXPECT_EQ(bits(family.root.PositionY()), bits(family.root.Position().y));
        }
    }
}

TEST_F(Transforms, ARectFollowingItsParentsSizeIsAfterTheStamp) {
    engine::RectTransform& parent = *SceneObject::CreateWithRect("Canvas").GetRectTransform();
    engine::RectTransform& stretched = *SceneObject::CreateWithRect("Stretched").GetRectTransform();
    stretched.SetParent(&parent, false);
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    engine::RectTransform& label = *SceneObject::CreateWithRect("Label").GetRectTransform();
    // label keeps its default anchors and is two levels below the parent, so the change of size
    // has to reach it by way of stretched.
    label.SetParent(&stretched, false);

    uint64_t stamp = Transform::ChangeStamp();
    parent.SetSizeDelta({400, 300});
    EXPECT_FALSE(label.UnchangedSince(stamp)) << "the parent's size moves the anchors";
    // Taken anew before the next change; with the old stamp the change of the parent's size would
    // still count.
    stamp = Transform::ChangeStamp();
    label.SetAnchoredPosition({5, 5});
    EXPECT_FALSE(label.UnchangedSince(stamp));
    SceneObject& plain = SceneObject::Create("Plain");
    plain.GetTransform().SetParent(&label, false);
    stamp = Transform::ChangeStamp();
    plain.AddComponent<engine::RectTransform>();
    EXPECT_TRUE(label.UnchangedSince(stamp)) << "a child's new transform leaves its parent where it is";
    // Asked for through the object again, since it has just been given a new transform.
    EXPECT_FALSE(plain.GetTransform().UnchangedSince(stamp));
}

}  // namespace
