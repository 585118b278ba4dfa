// The stadium's self-running props over frames (palms, flags, markers, mood areas, water) and the confetti
// of a canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "kit/EngineHarness.h"
#include "kit/PlaceRect.h"
#include "match_presentation/GlitterManager.h"
#include "match_presentation/StadiumProps.h"

namespace courtrover {
namespace {

// Expected poses are worked out from the harness's own step, so after n steps a prop that started
// with the first one has run n × kFrame seconds.
constexpr float kFrame = testkit::EngineHarness::kFrame;

// The fixture gives each test a fresh engine and two helpers. Rotations are compared by the angle
// between them, because different Euler angles can stand for the same rotation.
class Props : public ::testing::Test {
protected:
    // The angle between the object's local rotation and the one of these Euler angles.
    static float Off(const engine::Transform& transform, engine::Vector3 euler) {
        return engine::Quaternion::Angle(transform.LocalRotation(), engine::Quaternion::Euler(euler));
    }
    // Rises from 0 to height and falls back, with a period of twice the height. With height 0.5, t
    // = 0.7 gives a phase of 0.7, past the peak, so the result is 1 - 0.7 = 0.3. t must not be
    // negative, as fmod keeps its sign.
    static float TriangleWave(float t, float height) {
        const float phase = std::fmod(t, 2 * height);
        return phase <= height ? phase : 2 * height - phase;
    }

    testkit::EngineHarness harness;
};

TEST_F(Props, APalmSwaysOnUnscaledTimeAlongOneSinePerAxis) {
    engine::SceneObject& object = engine::SceneObject::Create("Palm");
    object.GetTransform().SetLocalEulerAngles({10, -20, 0});
    auto& palm = object.AddComponent<PalmWave>();
    palm.startAngle = 90;
    palm.distance = {2, 0, 4};
    palm.speedFactor = 3;
    // With scaled time stopped, movement can come from unscaled time alone.
    engine::Time::SetTimeScale(0);
    // This step both initialises the palm and moves it for the first frame. The loop therefore
    // takes no step of its own in frame 1.
    harness.Step();
    EXPECT_NEAR(palm.org.y, 340, 1e-3f) << "made positive";
    EXPECT_NEAR(palm.start, engine::Mathf::PI / 2, 1e-6f);
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame > 1) harness.Step();
        // All axes share this sine and differ in distance. In frame 1 it is sin(π/2 + 0.05) =
        // 0.99875, so x is 10 + 2 × 0.99875 = 11.9975, while y stays at 340 because its distance
        // is 0.
        const float a = std::sin(engine::Mathf::PI / 2 + 3 * kFrame * static_cast<float>(frame));
        ASSERT_LT(Off(object.GetTransform(), {10 + 2 * a, 340, 4 * a}), 1e-2f) << frame;
    }
    // The time scale belongs to the engine and not to the palm, so the test puts it back.
    engine::Time::SetTimeScale(1);
}

TEST_F(Props, AFlagFluttersAboutItsZAxisEightRadiansASecond) {
    engine::SceneObject& object = engine::SceneObject::Create("Flag");
    object.GetTransform().SetLocalEulerAngles({0, 90, 5});
    auto& flag = object.AddComponent<FlagWave>();
    flag.startAngle = 30;
    // A quarter of the normal speed, yet the expected angle below uses full frames: the flag must
    // ignore the scale.
    engine::Time::SetTimeScale(0.25f);
    for (int frame = 1; frame <= 30; ++frame) {
        harness.Step();
        // The added 1 shifts the swing, so z runs between 5 and 7 and not evenly about 5. In frame
        // 1 it is 5 + sin(0.5236 + 0.1333) + 1 = 6.61.
        const float z =
            5 + std::sin(30 * engine::Mathf::Deg2Rad + 8 * kFrame * static_cast<float>(frame)) + 1;
        ASSERT_LT(Off(object.GetTransform(), {0, 90, z}), 1e-2f) << frame;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(Props, AMarkerSpinsAboutTheUpAxisAndBobsAroundItsHeight) {
    engine::SceneObject& object = engine::SceneObject::Create("Marker");
    object.GetTransform().SetPosition({3, 2, -4});
    auto& marker = object.AddComponent<Marker>();
    marker.speed = 90;
    float lowest = 99;
    float highest = -99;
    // 120 frames are two seconds. The height wave repeats each second, so both extremes are
    // reached, and the marker turns by 90 × 2 = 180 degrees.
    for (int frame = 1; frame <= 120; ++frame) {
        harness.Step();
        const engine::Vector3 at = object.GetTransform().Position();
        EXPECT_NEAR(at.x, 3, 1e-4f);
        EXPECT_NEAR(at.z, -4, 1e-4f);
        // The wave runs from 0 to 0.5; taking off 0.25 centres it on the starting height, which
        // gives 1.75 to 2.25. It follows the engine's scaled time and not the marker's own age.
        EXPECT_NEAR(at.y, 2 + TriangleWave(engine::Time::ScaledTime(), 0.5f) - 0.25f, 1e-4f) << frame;
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        ASSERT_LT(Off(object.GetTransform(), {0, 90 * kFrame * static_cast<float>(frame), 0}), 1e-2f)
            << frame;
    }
    EXPECT_NEAR(lowest, 1.75f, 0.01f);
    EXPECT_NEAR(highest, 2.25f, 0.01f);
}

// A mixer like the stadium's: the reverb's level, silent by default, and the crowd's volume, which the mood
// lowers.
class MoodFixture : public Props {
protected:
    void SetUp() override {
        mixer->ExposeParameter("reverbLevel", -80);
        mixer->ExposeParameter("crowd", 0);
        mixer->AddSnapshot("Default", {{"reverbLevel", -80}, {"crowd", 0}});
        object.AddComponent<engine::MeshFilter>();
        renderer = &object.AddComponent<engine::MeshRenderer>();
        // Added while the object is inactive, so the mixer and the snapshot are in place before
        // the area starts. Activating it and stepping then runs its start with both set.
        mood = &object.AddComponent<MoodArea>();
        mood->audioMixer = mixer;
        mood->audioSnapshot = mixer->AddSnapshot("Mood", {{"reverbLevel", 0}, {"crowd", -10}});
        object.SetActive(true);
        harness.Step();
    }
    // A parameter that isn't exposed fails the test here, as the 0 returned in that case could
    // pass for a real level.
    float Value(const char* parameter) const {
        float value = 0;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }

    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("Stadium");
    // The lambda lets the member be created already inactive, which SetUp relies on to fill in the
    // components before they run.
    engine::SceneObject& object = []() -> engine::SceneObject& {
        engine::SceneObject& area = engine::SceneObject::Create("MoodArea");
        area.SetActive(false);
        return area;
    }();
    engine::SceneObject& visitor = engine::SceneObject::Create("Visitor");
    // Tests hand this collider to the trigger methods directly, so no physics contact is needed
    // and the moment of entering is exact.
    engine::Collider& collider = visitor.AddComponent<engine::SphereCollider>();
    engine::MeshRenderer* renderer = nullptr;
    MoodArea* mood = nullptr;
};

TEST_F(MoodFixture, EnteringMovesToTheMoodInHalfASecondAndLeavingSilencesTheReverbHalfASecondLater) {
    EXPECT_FALSE(renderer->Enabled()) << "its mesh is hidden";
    EXPECT_EQ(mood->defaultSnapshot, mixer->FindSnapshot("Default"));
    mood->OnTriggerEnter(collider);
    EXPECT_TRUE(mood->isMoodActive);
    // The reverb opens at once, with no step in between, while the crowd fades over half a second:
    // after 0.25 s it is half way to -10, at -5.
    EXPECT_EQ(Value("reverbLevel"), 0);
    harness.Advance(0.25f);
    EXPECT_NEAR(Value("crowd"), -5, 0.2f);
    harness.Advance(0.3f);
    EXPECT_NEAR(Value("crowd"), -10, 1e-3f);
    // A second visitor changes nothing.
    mood->OnTriggerEnter(collider);
    EXPECT_NEAR(Value("crowd"), -10, 1e-3f);

    mood->OnTriggerExit(collider);
    EXPECT_FALSE(mood->isMoodActive);
    // The way out is not the way in reversed: the crowd fades back from the first moment, but the
    // reverb stays at 0 until the half second is over and then drops to -80.
    harness.Advance(0.25f);
    EXPECT_NEAR(Value("crowd"), -5, 0.2f);
    EXPECT_EQ(Value("reverbLevel"), 0) << "the reverb rings out first";
    harness.Advance(0.3f);
    EXPECT_NEAR(Value("crowd"), 0, 1e-3f);
    EXPECT_EQ(Value("reverbLevel"), -80);
}

TEST_F(MoodFixture, ComingBackBeforeTheReverbIsDoneKeepsIt) {
    mood->OnTriggerEnter(collider);
    harness.Advance(0.6f);
    mood->OnTriggerExit(collider);
    harness.Advance(0.3f);
    mood->OnTriggerEnter(collider);
    // Now 0.8 s have gone by since the exit, past the half second after which the reverb would be
    // silenced. A level of 0 shows that the return called that off.
    harness.Advance(0.5f);
    EXPECT_EQ(Value("reverbLevel"), 0);
    EXPECT_TRUE(mood->isMoodActive);
}

TEST_F(Props, WaterHandsItsWaveSettingsToItsMaterial) {
    engine::SceneObject& object = engine::SceneObject::Create("Water");
    auto& water = object.AddComponent<WaterLevelProperties>();
    // The material has to be set before the step, which is when the settings are written. The bend
    // height is changed from outside, while the factor and the bend speed are left at the
    // component's own values of 1.
    water.material = std::make_shared<engine::Material>();
    water.waveBendHeight = 0.35f;
    harness.Step();
    EXPECT_EQ(water.material->GetFloat("_WaveFactor"), 1);
    EXPECT_EQ(water.material->GetFloat("_WaveBendSpeed"), 1);
    EXPECT_EQ(water.material->GetFloat("_WaveBendHeight"), 0.35f);
}

// A confetti piece on its own, and a canvas element of 400 × 640 with its fifty pieces.
class Confetti : public Props {
protected:
    // Piece and Manager look the template up by its key, so it must be registered before either is
    // called.
    void SetUp() override { GlitterManager::RegisterTemplate(); }
    Glitter& Piece() {
        engine::SceneObject& object =
            engine::Instantiate(*engine::Templates::Find(GlitterManager::kGlitterTemplate));
        return *object.GetComponent<Glitter>();
    }
    // The chance is a percentage, so 100 makes each attempt drop a piece. The pieces themselves
    // appear with the first step after this, once the manager has run.
    GlitterManager& Manager(int32_t chance) {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("Confetti");
        auto& rect = *dynamic_cast<engine::RectTransform*>(&object.GetTransform());
        rect.SetSizeDelta({400, 640});
        rect.SetLocalScale({1, 1, 1});
        auto& manager = object.AddComponent<GlitterManager>();
        manager.prefabGlitter = engine::Templates::Find(GlitterManager::kGlitterTemplate);
        manager.glitterChance = chance;
        return manager;
    }
};

// Where each confetti piece shows on the screen this frame, by piece: its rectangle in pixels.
std::map<const Glitter*, engine::Rect> DrawnPieces() {
    std::map<const Glitter*, engine::Rect> drawn;
    for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect()) {
        const auto* piece = draw.graphic->GetComponent<Glitter>();
        // The draw list holds the whole canvas, so graphics without a confetti piece are passed
        // over.
        if (!piece) continue;
        const engine::Rect local = draw.graphic->GetPixelAdjustedRect();
        const engine::Vector3 low = draw.toScreen.MultiplyPoint3x4({local.XMin(), local.YMin(), 0});
        const engine::Vector3 high = draw.toScreen.MultiplyPoint3x4({local.XMax(), local.YMax(), 0});
        // A turned card can put its low corner above or to the right of its high one. Taking the
        // smaller and larger values keeps width and height from going negative.
        drawn[piece] = engine::Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                                std::max(low.x, high.x), std::max(low.y, high.y));
    }
    return drawn;
}

TEST_F(Confetti, ACanvasElementShowsSmallPiecesFallingAcrossItWithoutTakingTaps) {
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // A result screen's confetti area: 600 × 400 pixels from (100, 200), pivot at its bottom-left corner.
    engine::RectTransform& area = testkit::PlaceRect(canvas.GetTransform(), "Confetti", {100, 200, 600, 400});
    // Used with the component's own template and chance, as nothing is set here. This covers the
    // defaults that the other tests replace through Manager.
    auto& manager = area.Owner().AddComponent<GlitterManager>();
    for (int frame = 0; frame < 90; ++frame)
        harness.Step();
    const std::map<const Glitter*, engine::Rect> before = DrawnPieces();
    ASSERT_GE(before.size(), 5u) << "ten percent a hundredth of a second: about nine pieces in 1.5 s";
    for (const auto& [piece, rect] : before) {
        // Turned, a card's outline is at most its diagonal wide.
        const float diagonal = std::hypot(GlitterManager::kPieceWidth, GlitterManager::kPieceHeight);
        EXPECT_LE(std::max(rect.width, rect.height), diagonal) << "a small card, not a screen-sized box";
        // Half a width of 100 a second is the fastest drift, taken here over the full 1.5 seconds:
        // 150 pixels either side of the area, from -50 to 850.
        EXPECT_GE(rect.Center().x, 100 - 100 * 1.5f) << "dropped across the area, drifting";
        EXPECT_LE(rect.Center().x, 700 + 100 * 1.5f);
        EXPECT_LE(rect.Center().y, 600 + 1) << "from its top edge down";
    }
    // The tap goes to the middle of a piece known to be drawn there, so a piece that took taps
    // would be among the hits.
    const engine::Vector2 over = before.begin()->second.Center();
    const auto hits = engine::EventSystem::RaycastAll(over);
    for (const auto& hit : hits)
        EXPECT_FALSE(hit.gameObject && hit.gameObject->GetComponent<Glitter>()) << "a piece took a tap";

    for (int frame = 0; frame < 15; ++frame)
        harness.Step();
    const std::map<const Glitter*, engine::Rect> after = DrawnPieces();
    int fell = 0;
    for (const auto& [piece, rect] : before) {
        const auto still = after.find(piece);
        // A piece may have landed in the meantime. It is skipped, and the count checked after the
        // loop makes sure that at least one was compared.
        if (still == after.end()) continue;
        EXPECT_LT(still->second.Center().y, rect.Center().y - 20)
            << "a quarter second at over a hundred a second";
        ++fell;
    }
    EXPECT_GT(fell, 0);

    // Stopped, the pieces in the air fall out and none follows; Reset starts the confetti again.
    manager.isEmitting = false;
    // Ten seconds. From an area 400 high the slowest piece falls about 106 a second and needs a
    // little over four seconds for the 450 down to its end height.
    for (int frame = 0; frame < 600; ++frame)
        harness.Step();
    EXPECT_TRUE(DrawnPieces().empty());
    manager.Reset();
    for (int frame = 0; frame < 60; ++frame)
        harness.Step();
    EXPECT_FALSE(DrawnPieces().empty());
}

TEST_F(Confetti, APieceDropsInOneOfThreeColoursFasterFromHigherUp) {
    const engine::Color colours[] = {
        {1, 1, 1, 222.0f / 255}, {50.0f / 255, 50.0f / 255, 1, 222.0f / 255}, {1, 0, 0, 222.0f / 255}};
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeding before each drop makes the random values repeatable, and forty seeds give each
        // of the three colours a chance to turn up.
        engine::Random::InitState(seed);
        Glitter& piece = Piece();
        const float height = seed % 2 ? 640.0f : 320.0f;
        // The speed factor is the height over 640, so a drop from 320 has half the speeds: a fall
        // of 85 to 110 a second and a drift of at most 50.
        const float f = seed % 2 ? 1 : 0.5f;
        piece.Activate(10, 30, height, -50);
        const engine::Vector3 at = piece.GetTransform().LocalPosition();
        EXPECT_GE(at.x, 10);
        EXPECT_LE(at.x, 30);
        EXPECT_EQ(at.y, height);
        int colour = -1;
        // colour stays -1 if the piece has none of the three, which the next check reports.
        for (int i = 0; i < 3; ++i)
            if (piece.spriteRenderer->GetColor() == colours[i]) colour = i;
        EXPECT_NE(colour, -1);
        seen.insert(colour);
        EXPECT_EQ(piece.rotationChange, std::round(piece.rotationChange));
        EXPECT_GE(piece.rotationChange, -60);
        EXPECT_LE(piece.rotationChange, 59);
        EXPECT_GE(piece.fallSpeed, -220 * f - 1e-3f);
        EXPECT_LE(piece.fallSpeed, -170 * f + 1e-3f);
        EXPECT_LE(std::abs(piece.sideSpeed), 100 * f + 1e-3f);
        EXPECT_GE(piece.baseScale, 0.7f);
        EXPECT_LE(piece.baseScale, 1);
        EXPECT_EQ(piece.GetTransform().LocalScale(), engine::Vector3::One() * piece.baseScale);
        EXPECT_EQ(piece.scaleMode, Glitter::ScaleMode::Shrink);
        EXPECT_EQ(piece.deactivationY, -50);
        EXPECT_GE(piece.scaleSpeed, 0.12f - 1e-6f);
        EXPECT_LE(piece.scaleSpeed, 0.22f + 1e-6f);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Dropped from 480 it falls at three quarters of the top speed: f runs on past both ends too.
    Glitter& piece = Piece();
    // 960 / 640 gives a factor of 1.5, so even the slowest fall is 170 × 1.5 = 255 a second. A
    // factor capped at 1 would fail here.
    piece.Activate(0, 0, 960, -50);
    EXPECT_LE(piece.fallSpeed, -170 * 1.5f + 1e-3f);
}

TEST_F(Confetti, APieceFlipsLikeACardWhileItFallsAndGoesAtItsEndHeight) {
    Glitter& piece = Piece();
    // The values are set by hand and not through Activate, which draws them at random, so each
    // frame can be worked out exactly.
    piece.GetTransform().SetLocalPosition({0, 20, 0});
    piece.GetTransform().SetLocalScale({1, 1, 1});
    piece.baseScale = 1;
    piece.scaleSpeed = 0.3f;
    piece.scaleMode = Glitter::ScaleMode::Shrink;
    // At 1/60 s a frame this is 9 down, and the side speed is 1 across. After eight frames the
    // piece is at 20 - 72 = -52 and has turned by 4 degrees.
    piece.fallSpeed = -540;
    piece.sideSpeed = 60;
    piece.rotationChange = 30;
    piece.deactivationY = -50;
    // Per frame: 1 → 0.7 → 0.4 → 0.1, held once at the bottom, up to 1.0, held once at the top.
    const float heights[] = {0.7f, 0.4f, 0.1f, 0.1f, 0.4f, 0.7f, 1.0f, 1.0f};
    const Glitter::ScaleMode grow = Glitter::ScaleMode::Grow;
    const Glitter::ScaleMode shrink = Glitter::ScaleMode::Shrink;
    const Glitter::ScaleMode modes[] = {shrink, shrink, shrink, grow, grow, grow, grow, shrink};
    for (int frame = 1; frame <= 8; ++frame) {
        harness.Step();
        const engine::Vector3 at = piece.GetTransform().LocalPosition();
        // The scale changes by 0.3 per frame, whatever the frame's length. The hold comes from the
        // turn: a frame that would pass the end changes the mode and leaves the height as it is.
        EXPECT_NEAR(piece.GetTransform().LocalScale().y, heights[frame - 1], 1e-5f) << frame;
        EXPECT_EQ(piece.scaleMode, modes[frame - 1]) << frame;
        EXPECT_NEAR(at.x, 60 * kFrame * static_cast<float>(frame), 1e-3f);
        EXPECT_NEAR(at.y, 20 - 540 * kFrame * static_cast<float>(frame), 1e-3f);
        EXPECT_LT(Off(piece.GetTransform(), {0, 0, 30 * kFrame * static_cast<float>(frame)}), 1e-2f);
        EXPECT_TRUE(piece.Owner().ActiveSelf()) << "from -43 it falls on to -52";
    }
    // The piece passed -50 in frame 8 but was still active after it. The end height is tested
    // against the position before the move, so it goes one frame later.
    harness.Step();
    EXPECT_FALSE(piece.Owner().ActiveSelf()) << "below its end height it goes";
}

TEST_F(Confetti, FiftyPiecesWaitPutAwayAndAreDroppedInTurnAtTheTop) {
    GlitterManager& manager = Manager(100);
    harness.Step();
    ASSERT_EQ(manager.glitters.size(), 50u);
    EXPECT_TRUE(manager.isEmitting);
    // One chance in the first frame (1/60 s over 0.01 s), with its rest kept.
    int active = 0;
    for (const auto& piece : manager.glitters) {
        EXPECT_EQ(&piece->GetTransform().Parent()->Owner(), &manager.Owner());
        active += piece->Owner().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);
    // The index moves on before it is used, so the first piece dropped is number 1 and not number
    // 0.
    EXPECT_EQ(manager.lastActivatedIndex, 1);
    // One attempt costs 0.01 s and the frame brings 0.01667 s. The remaining 0.00667 s carry over,
    // so the rate does not depend on the frame length.
    EXPECT_NEAR(manager.collectedDeltaTime, kFrame - 0.01f, 1e-6f);
    const Glitter& first = *manager.glitters[1];
    EXPECT_EQ(first.GetTransform().GetSiblingIndex(), 0) << "moved to be the first child";
    EXPECT_EQ(first.deactivationY, -50);
    EXPECT_EQ(first.GetTransform().LocalPosition().y, 640) << "dropped at the top";

    // Reset puts away the piece in the air as well, but leaves the manager emitting, so drops go
    // on with the next frames.
    manager.Reset();
    for (const auto& piece : manager.glitters)
        EXPECT_FALSE(piece->Owner().ActiveSelf());
    EXPECT_TRUE(manager.isEmitting);
}

TEST_F(Confetti, APieceStillFallingIsNeverDroppedAgain) {
    // With an attempt each 0.01 s, fifty pieces are soon used up, while a fall of 690 at 170 to
    // 220 a second takes over three seconds. The manager therefore keeps meeting pieces that are
    // still in the air and must leave them alone.
    GlitterManager& manager = Manager(100);
    harness.Step();
    std::vector<float> lastY(50, 0);
    std::vector<bool> wasActive(50, false);
    int reused = 0;
    for (int frame = 0; frame < 600; ++frame) {
        harness.Step();
        for (size_t i = 0; i < 50; ++i) {
            const Glitter& piece = *manager.glitters[i];
            const bool active = piece.Owner().ActiveSelf();
            const float y = piece.GetTransform().LocalPosition().y;
            if (active && wasActive[i]) {
                // A piece active in two frames running must have come down. A second drop in
                // mid-air would show as a jump back to the top.
                ASSERT_LT(y, lastY[i]) << "piece " << i << " jumped back up in frame " << frame;
            }
            // Going from inactive to active counts as reuse after the first second, by which time
            // the fifty pieces have had their first drop.
            if (active && !wasActive[i] && frame > 60) ++reused;
            wasActive[i] = active;
            lastY[i] = y;
        }
    }
    EXPECT_GT(reused, 0) << "a piece that has fallen out is dropped again";
}

}  // namespace
}  // namespace courtrover
