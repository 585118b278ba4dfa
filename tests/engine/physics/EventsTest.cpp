/*
 * Checks which contact events the physics step raises, in what order and on which objects.
 * Listener components write down what they hear as short lines of text, and the tests compare
 * those logs after stepping the scene. Covered are triggers, bounces, colliders on child objects,
 * pairs that need a body, ignored pairs and layers, and objects destroyed or disabled while
 * touching. The logs hold the names of the objects met, so the names given at creation are part of
 * what is expected.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::Collision;
using engine::Physics;
using engine::Rigidbody;

// Writes down every contact event its object hears, in order.
struct Listener : engine::Component {
    std::vector<std::string> log;
    // Copies of the whole collisions, kept so that contacts, speeds and impulses can be looked at
    // after the stepping is over.
    std::vector<Collision> enters;
    void OnTriggerEnter(Collider& other) override { log.push_back("trigger enter " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { log.push_back("trigger exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        log.push_back("enter " + collision.GameObject()->Name());
        enters.push_back(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        log.push_back("exit " + collision.GameObject()->Name());
    }
};

// Turns an existing box into a trigger and hands the same box back, so a call can be wrapped
// around its creation.
engine::BoxCollider& NetTrigger(engine::BoxCollider& net) {
    net.SetIsTrigger(true);
    net.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>("BasketNet"));
    return net;
}

TEST_F(PhysicsTest, ABallDroppedThroughTheNetEntersAndLeavesItOnce) {
    Floor();
    // The net spans y = 5.2 to 6.2. A ball of radius 0.35 therefore touches it from a centre
    // height of 6.55 down to 4.85, well above the floor.
    auto& net = NetTrigger(Box("Net", {0, 5.7f, 0}, {1.2f, 1, 1.2f}));
    auto& netEars = net.Owner().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 8, 0});
    auto& ballEars = ball.Owner().AddComponent<Listener>();
    // The ball's underside has 7.65 m to fall, which takes about 1.25 s, so the landing is in the
    // log as well.
    harness.Advance(1.5f);
    EXPECT_EQ(netEars.log, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
    const std::vector<std::string> expected{"trigger enter Net", "trigger exit Net", "enter Floor"};
    // Stops the test before the next line would read past the end of a shorter log. Only the first
    // three lines are compared, as later bounces may add more.
    ASSERT_GE(ballEars.log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(ballEars.log.begin(), ballEars.log.begin() + 3), expected);
    EXPECT_LT(ball.GetTransform().Position().y, 1) << "a trigger stops nothing";
}

TEST_F(PhysicsTest, AShotThroughAThinTriggerAt30MetresPerSecondIsStillSeen) {
    // Without gravity the ball stays at the height of the sheet's middle.
    Physics::SetGravity(Vector3::Zero());
    // With its radius of 0.35, the ball touches the sheet from x = 4.625 to 5.375. At 30 m/s that
    // stretch takes only 0.025 s.
    auto& sheet = NetTrigger(Box("Sheet", {5, 0, 0}, {0.05f, 3, 3}));
    auto& ears = sheet.Owner().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 0, 0});
    ball.SetVelocity({30, 0, 0});
    Steps(30);
    EXPECT_EQ(ears.log, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
}

TEST_F(PhysicsTest, BouncesRaiseACollisionEnterAndExitPerContactSeenFromBothSides) {
    engine::PlaneCollider& floor = Floor(Material("FloorParquet", 0.7f));
    auto& floorEars = floor.Owner().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 3, 0});
    ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(Material("Ball", 0.8f));
    auto& ballEars = ball.Owner().AddComponent<Listener>();
    harness.Advance(6);

    // Enters minus exits so far. It may only swing between 0 and 1: a second enter in a row, or an
    // exit without an enter, fails at the line that breaks the order.
    int open = 0;
    int enters = 0;
    for (const std::string& line : ballEars.log) {
        if (line == "enter Floor") {
            EXPECT_EQ(open, 0) << "an enter only after the last exit";
            ++open;
            ++enters;
        } else if (line == "exit Floor") {
            EXPECT_EQ(open, 1);
            --open;
        }
    }
    EXPECT_GE(enters, 3) << "the ball bounced a few times";
    EXPECT_EQ(open, 1) << "it rests on the floor at the end";
    // The two are the only objects that meet, so each event of the ball must have one on the
    // floor's side.
    EXPECT_EQ(floorEars.log.size(), ballEars.log.size());

    // The first impact, seen from the ball: the floor's material, its normal, the speed they met with.
    const Collision& first = ballEars.enters.front();
    EXPECT_EQ(first.collider->SharedMaterial()->name, "FloorParquet");
    // The floor has a collider but no body, so there is nothing to point to.
    EXPECT_EQ(first.rigidbody.Get(), nullptr);
    ASSERT_GE(first.ContactCount(), 1);
    EXPECT_TRUE(first.GetContact(0).normal == Vector3::Up());
    EXPECT_NEAR(first.GetContact(0).point.y, 0, 0.02f);
    // The ball falls 3 - 0.35 = 2.65 m before touching, which gives about 7.2 m/s. The value is
    // positive although the ball moves down, because it is the floor's velocity as seen from the
    // ball.
    EXPECT_NEAR(first.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.65f), 0.3f);
    EXPECT_GT(first.impulse.y, 0);
    // And from the floor: the ball, its body, the normal toward the floor.
    const Collision& seenByFloor = floorEars.enters.front();
    EXPECT_EQ(seenByFloor.rigidbody.Get(), &ball);
    EXPECT_TRUE(seenByFloor.GetContact(0).normal == Vector3::Down());
    // The same meeting with the sign turned round: seen from the floor, the ball comes downward.
    EXPECT_LT(seenByFloor.relativeVelocity.y, 0);
}

TEST_F(PhysicsTest, TheBodysObjectHearsWhatItsChildCollidersTouch) {
    Floor();
    engine::SceneObject& character = engine::SceneObject::Create("Character");
    character.GetTransform().SetPosition({0, 1, 0});
    auto& bodyEars = character.AddComponent<Listener>();
    character.AddComponent<Rigidbody>();
    engine::SceneObject& foot = engine::SceneObject::Create("Foot");
    foot.GetTransform().SetParent(&character.GetTransform(), false);
    // The foot has a collider but no body of its own, so it belongs to the character's body, which
    // in turn has no collider. The floor's contact is heard by both objects, once each.
    foot.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    auto& footEars = foot.AddComponent<Listener>();
    // The foot's sphere starts 0.8 m above the floor and lands after about 0.4 s, leaving time for
    // a false second enter or an exit to show.
    harness.Advance(1);
    EXPECT_EQ(bodyEars.log, (std::vector<std::string>{"enter Floor"}));
    EXPECT_EQ(footEars.log, (std::vector<std::string>{"enter Floor"}));
}

TEST_F(PhysicsTest, TriggersNeedABodyOnOneSide) {
    auto& zone = NetTrigger(Box("Zone", {0, 0, 0}, {2, 2, 2}));
    auto& ears = zone.Owner().AddComponent<Listener>();
    // Lies inside the zone but has no body, and neither has the zone, so this pair must stay
    // silent.
    Box("Crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    engine::SceneObject& runner = engine::SceneObject::Create("Runner");
    runner.GetTransform().SetPosition({0.5f, 0, 0});
    runner.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    // A kinematic body is enough for the pair to count, even though nothing pushes it.
    runner.AddComponent<Rigidbody>().SetIsKinematic(true);
    Steps(3);
    EXPECT_EQ(ears.log, (std::vector<std::string>{"trigger enter Runner"}));
}

// Triggers, solid colliders, bodies and static colliders made in a mixed order, all overlapping: every pair
// with a trigger in it and a body on one side is heard on both sides, whichever was made first.
TEST_F(PhysicsTest, EveryTriggerPairIsFoundWhateverTheOrderOfCreation) {
    // In order of creation, which is also the order in which the logs are joined below.
    std::vector<Listener*> listeners;
    auto make = [&](const char* name, bool trigger, bool body) {
        auto& box = Box(name, {0, 0, 0}, {1, 1, 1});
        box.SetIsTrigger(trigger);
        // Kinematic, so the overlapping boxes neither fall nor push each other apart during the
        // steps.
        if (body) box.Owner().AddComponent<Rigidbody>().SetIsKinematic(true);
        listeners.push_back(&box.Owner().AddComponent<Listener>());
    };
    make("Crate1", false, false);
    make("ZoneA", true, false);
    make("Runner", false, true);
    make("ZoneB", true, false);
    make("Carried", true, true);
    make("Crate2", false, false);
    Steps(2);
    std::vector<std::string> heard;
    // Seven pairs qualify and each is heard twice, which makes 14 lines. ZoneA with ZoneB has no
    // body, and the crates with Runner have no trigger. The comparison also fixes the order within
    // each log: the others appear in the order they were made.
    for (const Listener* listener : listeners) {
        for (const std::string& line : listener->log)
            heard.push_back(listener->Owner().Name() + ": " + line);
    }
    EXPECT_EQ(
        heard,
        (std::vector<std::string>{
            "Crate1: trigger enter Carried", "ZoneA: trigger enter Runner", "ZoneA: trigger enter Carried",
            "Runner: trigger enter ZoneA", "Runner: trigger enter ZoneB", "Runner: trigger enter Carried",
            "ZoneB: trigger enter Runner", "ZoneB: trigger enter Carried", "Carried: trigger enter Crate1",
            "Carried: trigger enter ZoneA", "Carried: trigger enter Runner", "Carried: trigger enter ZoneB",
            "Carried: trigger enter Crate2", "Crate2: trigger enter Carried"}));
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThroughSilently) {
    engine::PlaneCollider& floor = Floor();
    floor.Owner().SetLayer(8);
    auto& floorEars = floor.Owner().AddComponent<Listener>();
    Rigidbody& ignoredByPair = Ball({0, 1, 0});
    // Names the two colliders themselves, so the other balls still meet the floor.
    Physics::IgnoreCollision(*ignoredByPair.GetComponent<engine::SphereCollider>(), floor);
    Rigidbody& ignoredByLayer = Ball({3, 1, 0});
    ignoredByLayer.Owner().SetLayer(9);
    // Works through the layers set on the floor and on the second ball; the third ball keeps its
    // default layer.
    Physics::IgnoreLayerCollision(8, 9);
    Rigidbody& kept = Ball({6, 1, 0});
    harness.Advance(1);
    // A ball that passes through falls about 4.9 m in the second, from 1 to roughly -3.9, far
    // below the floor.
    EXPECT_LT(ignoredByPair.GetTransform().Position().y, -1);
    EXPECT_LT(ignoredByLayer.GetTransform().Position().y, -1);
    EXPECT_NEAR(kept.GetTransform().Position().y, 0.35f, 0.01f);
    // All three balls have the same name, so it is the single line that shows only one of them was
    // felt.
    EXPECT_EQ(floorEars.log, (std::vector<std::string>{"enter Ball"}));
    // Asked with the layers the other way round, because the setting belongs to the pair and not
    // to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
}

// Listeners may tear down what they touch; whatever goes first, the rest of the events skip it.
struct Destroyer : engine::Component {
    // Takes effect inside the callback, unlike Destroy, which waits for the end of the frame, so
    // the other object is gone when this returns.
    void OnTriggerEnter(Collider& other) override { engine::DestroyImmediate(other.Owner()); }
};

TEST_F(PhysicsTest, AListenerDestroyingTheOtherObjectEndsThePairWithoutAnExit) {
    auto& zone = NetTrigger(Box("Zone", {0, 0, 0}, {2, 2, 2}));
    // Added before the Listener so that it hears the event first; with the order reversed, the log
    // would hold an enter.
    zone.Owner().AddComponent<Destroyer>();
    auto& ears = zone.Owner().AddComponent<Listener>();
    Rigidbody& ball = Ball({0, 0.5f, 0});
    // This listener goes down with the ball, so its log can't be read after the steps.
    auto& ballEars = ball.Owner().AddComponent<Listener>();
    (void)ballEars;
    Steps(5);
    EXPECT_TRUE(ears.log.empty()) << "the ball was gone before the zone's next listener heard of it";
    EXPECT_EQ(engine::SceneObject::Find("Ball"), nullptr);
}

TEST_F(PhysicsTest, ADisabledColliderLeavesWithoutAnExitAndEntersAgainWhenBack) {
    auto& zone = NetTrigger(Box("Zone", {0, 0, 0}, {2, 2, 2}));
    auto& ears = zone.Owner().AddComponent<Listener>();
    // Keeps the ball floating inside the zone, so the events can only come from switching the
    // collider off and on.
    Physics::SetGravity(Vector3::Zero());
    Ball({0, 0, 0});
    Steps(2);
    // Two steps pass while the zone is off, enough for an exit to be raised if disabling caused
    // one.
    zone.SetEnabled(false);
    Steps(2);
    zone.SetEnabled(true);
    Steps(2);
    // Two enters in a row: code that counts enters against exits must allow for a collider that
    // was disabled in between.
    EXPECT_EQ(ears.log, (std::vector<std::string>{"trigger enter Ball", "trigger enter Ball"}));
}

}  // namespace
}  // namespace physics_test
