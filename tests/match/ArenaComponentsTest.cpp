/*
 * Exercises the arena's small components one at a time on objects made in the test: hiding parts,
 * setting single coordinates, pinning motion, stripping colliders, passing collisions upward and
 * choosing sounds. A test either calls a component's method directly or steps the harness so that
 * its frame work runs, then reads the result back from the objects. The fixture supplies the
 * harness and clears the static sound hook after each test, because that hook is shared by the
 * whole program while the recorder behind it is local to one test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Renderer.h"
#include "kit/EngineHarness.h"
#include "match/ColliderRemover.h"
#include "match/CollisionForwarder.h"
#include "match/CollisionSound.h"
#include "match/GameStadium.h"
#include "match/RestrictMotion.h"

namespace courtrover {
namespace {

using engine::Quaternion;
using engine::Vector3;

class ArenaComponents : public testing::Test {
protected:
    // The hook outlives the fixture, and the sound test stores a lambda that refers to its local
    // vector. Left in place, it would write into a vector that no longer exists when a later test
    // plays a sound.
    void TearDown() override { CollisionSound::playRecordableAudioClip = {}; }
    testkit::EngineHarness harness;
};

TEST_F(ArenaComponents, HiddenPartsChangeOnlyWhenTheirVisibilityDoes) {
    engine::SceneObject& arena = engine::SceneObject::Create("Arena");
    auto& stadium = arena.AddComponent<GameStadium>();
    engine::SceneObject& roof = engine::SceneObject::Create("Roof");
    engine::SceneObject& banner = engine::SceneObject::Create("Banner");
    // One list takes renderers and the other transforms, but for both it is the owning object that
    // is switched off, as the ActiveSelf checks show.
    stadium.hidePartsIngame.push_back(&roof.AddComponent<engine::MeshRenderer>());
    stadium.hideTransformsIngame.push_back(&banner.GetTransform());

    stadium.ShowHiddenParts(false);
    EXPECT_FALSE(roof.ActiveSelf());
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_FALSE(stadium.hiddenPartsVisible);

    // The same value again changes nothing, even for parts listed meanwhile.
    engine::SceneObject& late = engine::SceneObject::Create("Late");
    stadium.hideTransformsIngame.push_back(&late.GetTransform());
    stadium.ShowHiddenParts(false);
    EXPECT_TRUE(late.ActiveSelf());

    stadium.ShowHiddenParts(true);
    EXPECT_TRUE(roof.ActiveSelf());
    EXPECT_TRUE(banner.ActiveSelf());
}

TEST_F(ArenaComponents, SingleCoordinatesMoveAndTheOthersStay) {
    engine::Transform& transform = engine::SceneObject::Create("Player").GetTransform();
    transform.SetPosition({1, 2, 3});
    // Each call has to carry over the two coordinates it does not set: (1, 2, 3) becomes (5, 2,
    // 3), then (5, 0, 3), then (5, 0, -4).
    GameExtensions::SetX(transform, 5);
    GameExtensions::SetY(transform, 0);
    GameExtensions::SetZ(transform, -4);
    EXPECT_EQ(transform.Position(), (Vector3{5, 0, -4}));
}

TEST_F(ArenaComponents, RestrictMotionPinsTheFlaggedParts) {
    struct Case {
        const char* name;
        // A bit mask of the RestrictMotion flags; the booleans after it say which parts of the
        // transform must then be held.
        int32_t motions;
        bool pinsX, pinsZ, pinsScaleY, pinsRotation;
    };
    // Two rotation axes together are expected to leave the rotation free; only the row with the
    // Rotation flag pins it.
    const Case cases[] = {
        {"Nothing", 0, false, false, false, false},
        {"X and Z", RestrictMotion::X | RestrictMotion::Z, true, true, false, false},
        {"ScaleY", RestrictMotion::ScaleY, false, false, true, false},
        {"Two rotation axes", RestrictMotion::RotationX | RestrictMotion::RotationY, false, false, false,
         false},
        {"Rotation", RestrictMotion::Rotation, false, false, false, true},
    };
    for (const auto& c : cases) {
        engine::SceneObject& object = engine::SceneObject::Create(c.name);
        auto& restrict = object.AddComponent<RestrictMotion>();
        restrict.motions = c.motions;
        // The restricted values differ from the ones set on the transform below (0 against 4 and
        // 6, 1 against 2, identity against a turn), so a pinned part can be told from a free one.
        restrict.positionRestricted = {0, 0, 0};
        restrict.scaleRestricted = {1, 1, 1};
        restrict.rotationRestricted = Quaternion::Identity();
        const Quaternion turned = Quaternion::Euler({10, 20, 30});
        object.GetTransform().SetLocalPosition({4, 5, 6});
        object.GetTransform().SetLocalScale({2, 2, 2});
        object.GetTransform().SetLocalRotation(turned);
        // The component does its pinning in the frame; until this step the transform still holds
        // the values just set.
        harness.Step();
        const engine::Transform& t = object.GetTransform();
        EXPECT_EQ(t.LocalPosition().x, c.pinsX ? 0.0f : 4.0f) << c.name;
        // No row sets a flag for the y position, so it keeps its 5 throughout, even where x and z
        // are pinned.
        EXPECT_EQ(t.LocalPosition().y, 5.0f) << c.name;
        EXPECT_EQ(t.LocalPosition().z, c.pinsZ ? 0.0f : 6.0f) << c.name;
        EXPECT_EQ(t.LocalScale().y, c.pinsScaleY ? 1.0f : 2.0f) << c.name;
        EXPECT_EQ(t.LocalRotation() == Quaternion::Identity(), c.pinsRotation) << c.name;
    }
}

TEST_F(ArenaComponents, ColliderRemoverStripsOnlyMeshColliders) {
    engine::SceneObject& object = engine::SceneObject::Create("Stand");
    object.AddComponent<engine::MeshCollider>();
    object.AddComponent<engine::BoxCollider>();
    object.AddComponent<ColliderRemover>();
    // The components are looked up only after two frames, which leaves time for the remover to run
    // and the removal to take effect.
    harness.StepFrames(2);
    EXPECT_EQ(object.GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_NE(object.GetComponent<engine::BoxCollider>(), nullptr);
}

// Counts the collisions it is told of. It is both a component, so that it can sit on an object,
// and a receiver, which is the interface the forwarder delivers to.
struct ChildCollisions : engine::Component, IChildCollisionReceiver {
    int heard = 0;
    void OnChildCollision(const engine::Collision&) override { ++heard; }
};

TEST_F(ArenaComponents, CollisionsArePassedUpTheHierarchy) {
    engine::SceneObject& stand = engine::SceneObject::Create("Stand");
    engine::SceneObject& seat = engine::SceneObject::Create("Seat");
    engine::SceneObject& other = engine::SceneObject::Create("Other");
    seat.GetTransform().SetParent(&stand.GetTransform());
    auto& standEars = stand.AddComponent<ChildCollisions>();
    auto& seatEars = seat.AddComponent<ChildCollisions>();
    auto& otherEars = other.AddComponent<ChildCollisions>();
    // The handler is called by hand with an empty collision, so no physics contact is needed. The
    // forwarder sits on the seat and reaches the receiver there as well as the one on the parent;
    // the unparented object hears nothing.
    seat.AddComponent<CollisionForwarder>().OnCollisionEnter(engine::Collision{});
    EXPECT_EQ(seatEars.heard, 1);
    EXPECT_EQ(standEars.heard, 1);
    EXPECT_EQ(otherEars.heard, 0);
}

TEST_F(ArenaComponents, CollisionSoundsPlayARandomClipOfTheirSet) {
    std::vector<std::pair<std::string, float>> played;
    // Takes the place of real playback and notes the clip's name and volume, so the test can count
    // and compare what would have been heard.
    CollisionSound::playRecordableAudioClip = [&](std::shared_ptr<engine::AudioClip> clip, float volume) {
        played.emplace_back(clip->name, volume);
    };
    auto& sound = engine::SceneObject::Create("Hoop").AddComponent<CollisionSound>();
    // With no clips assigned the call reports false and plays nothing, which the total further
    // down confirms.
    EXPECT_FALSE(sound.PlayCollisionEnter(1));
    sound.audioClipsEnter = {engine::AudioClip::Create("Clang", 100, 1, 44100),
                             engine::AudioClip::Create("Clonk", 100, 1, 44100)};
    sound.audioClipsAlternate = {engine::AudioClip::Create("Swish", 100, 1, 44100)};
    // The pick is random, so one call proves little. With two equally likely clips, 20 draws would
    // miss one given clip about once in a million runs.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(sound.PlayCollisionEnter(0.5f));
    EXPECT_FALSE(sound.PlayCollisionExit(1));
    EXPECT_TRUE(sound.PlayAlternateClip(0.25f));
    // Twenty enter sounds and one alternate make 21; the two calls that returned false added
    // nothing.
    ASSERT_EQ(played.size(), 21u);
    bool heardBoth = false;
    for (const auto& [name, volume] : played) {
        if (name == "Clonk") heardBoth = true;
    }
    EXPECT_TRUE(heardBoth);
    EXPECT_EQ(played.back(), (std::pair<std::string, float>{"Swish", 0.25f}));
}

}  // namespace
}  // namespace courtrover
