// The instant replay in a whole seeded match as `courtrover --autoplay --match` plays it: the recorder's
// ring holds the live frames as they were recorded, the first replay after a score shows them again frame by
// frame with their sounds, and its end puts the live scene back; the same seed records the same ring.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/FilesFolder.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameRegistration.h"
#include "game/MatchRun.h"
#include "kit/EngineHarness.h"
#include "match/Game.h"
#include "match/MatchReport.h"
#include "match/PresentationViews.h"
#include "match/Recorder.h"
#include "match/Stick.h"

namespace courtrover {
namespace {

namespace fs = std::filesystem;

constexpr float kTolerance = 1e-4f;
constexpr uint32_t kSeed = 3;

// Every recorded object's world position and rotation in one frame.
struct Pose {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Quaternion> rotations;
};

Pose Capture(const Recorder& recorder) {
    Pose pose;
    for (const auto& object : recorder.objects) {
        pose.positions.push_back(object->transform ? object->transform->Position() : engine::Vector3{});
        pose.rotations.push_back(object->transform ? object->transform->Rotation() : engine::Quaternion{});
    }
    return pose;
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance &&
           std::abs(a.z - b.z) <= kTolerance;
}

// q and -q are the same rotation.
bool Near(engine::Quaternion a, engine::Quaternion b) {
    return std::abs(std::abs(engine::Quaternion::Dot(a, b)) - 1) <= kTolerance;
}

// What the first instant replay of a match showed.
struct FirstReplay {
    // The ring as normalised for the replay, every recorded object's slots oldest first.
    std::vector<Pose> ring;
    // Slots that do not hold, bit for bit, what the objects showed live when the slot was written.
    int slotsDifferingFromLive = 0;
    // Each displayed frame of the replay that showed a recorded frame (not a half-way one) and differed
    // from the frame captured live when it was recorded; and how many were compared.
    std::vector<std::string> mismatches;
    int framesCompared = 0;
    // Recorded sounds stepped onto, and how many of them played.
    int soundsStepped = 0;
    int soundsPlayed = 0;
    // Objects whose live state was not put back when the replay ended.
    std::vector<std::string> notRestored;
    bool endedByTheDriver = false;
    int restoredChecked = 0;
};

fs::path MakeFolder() {
    std::string pattern = (fs::path(testing::TempDir()) / "courtrover-replay-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder";
    return pattern;
}

std::string NameOf(const RecordObject& object, size_t index) {
    return std::to_string(index) + " " + (object.transform ? object.transform->Owner().Name() : "(gone)");
}

// The objects whose whole live state comes back at the end at once: the ball with its velocities, its
// shadow, the camera, the basket tops and the characters' own transforms (their bones are posed again by
// the next animation step).
bool RestoredAsSaved(const Game& game, const RecordObject& object) {
    const engine::Transform* transform = object.transform.Get();
    if (!transform) return false;
    if ((object.recordFlags & RecordObject::SavePhysics) != 0) return true;
    for (int32_t i = 0; i < game.stickCountAll; ++i) {
        const Stick* player = game.StickAt(i);
        if (player && &player->GetTransform() == transform) return true;
    }
    // The ball's shadow, the match camera and the basket tops come right after the ball.
    const size_t index = static_cast<size_t>(&object - game.recorder->objects.front().get());
    return index < 5;
}

void CheckRestored(const Game& game, FirstReplay& seen) {
    const Recorder& recorder = *game.recorder;
    for (size_t k = 0; k < recorder.objects.size(); ++k) {
        const RecordObject& object = *recorder.objects[k];
        if (!RestoredAsSaved(game, object)) continue;
        ++seen.restoredChecked;
        const engine::Transform& transform = *object.transform;
        bool same = Near(transform.LocalPosition(), object.savedPosition) &&
                    Near(transform.LocalRotation(), object.savedRotation);
        if (const auto* body = transform.Owner().GetComponent<engine::Rigidbody>();
            body && (object.recordFlags & RecordObject::SavePhysics) != 0)
            same = same && Near(body->Velocity(), object.savedPhysicsVelocity) &&
                   Near(body->AngularVelocity(), object.savedPhysicsAngularVelocity);
        if (!same) seen.notRestored.push_back(NameOf(object, k));
    }
}

// Plays a seeded match until its first instant replay has played one run and ended.
FirstReplay PlayToTheFirstReplay(uint32_t seed) {
    FirstReplay seen;
    const fs::path folder = MakeFolder();
    {
        engine::ScopedFilesFolder files(folder);
        testkit::EngineHarness harness(seed, {"AutoPlay", "AutoPlayHoldClicks"});
        game::RegisterGame();
        game::MatchRunSettings settings;
        game::RegisterMatchRunScene(settings);
        engine::SceneManager::LoadScene(game::kMatchRunSceneName);

        engine::Ref<Game> game;
        std::deque<Pose> recorded;
        int32_t lastWritePos = -1;
        int32_t lastReadPos = -1;
        bool replaying = false;
        for (int frame = 0; frame < settings.framesPerMatch; ++frame) {
            harness.Step();
            if (!game) game = MatchReport::RunningGame();
            if (!game || !game->recorder) continue;
            Recorder& recorder = *game->recorder;
            RecordMenuView* viewer = game->hud ? game->hud->menuRecord.Get() : nullptr;
            if (!replaying) {
                // Opening the viewer moves the write position too; the live scene records only outside
                // playback.
                if (recorder.writePos != lastWritePos && lastWritePos != -1 && !game->playbackModeActive) {
                    recorded.push_back(Capture(recorder));
                    if (recorded.size() > static_cast<size_t>(Recorder::kRecordFrames)) recorded.pop_front();
                }
                lastWritePos = recorder.writePos;
                if (!(game->playbackModeActive && viewer && viewer->autoplayBack)) continue;
                // The run has begun: the ring is normalised, oldest frame first.
                replaying = true;
                for (int32_t slot = 0; slot < Recorder::kRecordFrames; ++slot) {
                    Pose pose;
                    for (const auto& object : recorder.objects) {
                        pose.positions.push_back(recorder.RecordedPosition(*object, slot));
                        pose.rotations.push_back(recorder.RecordedRotation(*object, slot));
                    }
                    seen.ring.push_back(std::move(pose));
                }
                EXPECT_EQ(recorded.size(), static_cast<size_t>(Recorder::kRecordFrames)) << "a full ring";
                for (size_t slot = 0; slot < recorded.size() && slot < seen.ring.size(); ++slot) {
                    const bool same = seen.ring[slot].positions == recorded[slot].positions &&
                                      seen.ring[slot].rotations == recorded[slot].rotations;
                    seen.slotsDifferingFromLive += same ? 0 : 1;
                }
            }
            if (recorder.PlaybackPosition() != lastReadPos && !recorder.lastFrameInterpolated) {
                lastReadPos = recorder.PlaybackPosition();
                const size_t slot = static_cast<size_t>(lastReadPos);
                const Pose& live = recorded.at(slot);
                const Pose shown = Capture(recorder);
                ++seen.framesCompared;
                for (size_t k = 0; k < shown.positions.size(); ++k) {
                    if (seen.mismatches.size() < 10 && !(Near(shown.positions[k], live.positions[k]) &&
                                                         Near(shown.rotations[k], live.rotations[k])))
                        seen.mismatches.push_back("slot " + std::to_string(slot) + " object " +
                                                  NameOf(*recorder.objects[k], k));
                }
                if (const engine::AudioSource* sound = recorder.audio[slot].Get()) {
                    ++seen.soundsStepped;
                    seen.soundsPlayed += sound->IsPlaying() ? 1 : 0;
                }
            }
            if (!game->playbackModeActive) {
                // The driver ended the replay itself, during the run: too late in the frame to compare.
                seen.endedByTheDriver = true;
                break;
            }
            if (viewer && !viewer->autoplayBack) {
                game->EndReplay();
                CheckRestored(*game, seen);
                break;
            }
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return seen;
}

TEST(InstantReplay, TheFirstReplayShowsTheRecordedFramesWithTheirSoundsAndItsEndPutsTheSceneBack) {
    const FirstReplay seen = PlayToTheFirstReplay(kSeed);
    ASSERT_FALSE(seen.ring.empty()) << "a replay within the match";
    EXPECT_EQ(seen.slotsDifferingFromLive, 0);
    EXPECT_GT(seen.framesCompared, 200) << "the last 4 s, frame by frame";
    EXPECT_TRUE(seen.mismatches.empty()) << ::testing::PrintToString(seen.mismatches);
    EXPECT_GT(seen.soundsStepped, 0) << "the score's sounds are in the ring";
    EXPECT_EQ(seen.soundsPlayed, seen.soundsStepped);
    ASSERT_FALSE(seen.endedByTheDriver) << "the seed's replay runs once whole";
    EXPECT_GT(seen.restoredChecked, 10);
    EXPECT_TRUE(seen.notRestored.empty()) << ::testing::PrintToString(seen.notRestored);

    const FirstReplay again = PlayToTheFirstReplay(kSeed);
    ASSERT_EQ(again.ring.size(), seen.ring.size());
    for (size_t slot = 0; slot < seen.ring.size(); ++slot) {
        ASSERT_EQ(again.ring[slot].positions, seen.ring[slot].positions) << "slot " << slot;
        ASSERT_EQ(again.ring[slot].rotations, seen.ring[slot].rotations) << "slot " << slot;
    }
}

}  // namespace
}  // namespace courtrover
