// The stands' small pieces: the crowd flags' sprite-sheet cells, the camera flashes' jumps, the perimeter
// boards' scrolls and waits, and the advert slots by game mode and title data.

#include <gtest/gtest.h>

#include <memory>

#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Json.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/CourtFixture.h"
#include "match_presentation/CrowdFlag.h"
#include "match_presentation/FlashLights.h"
#include "match_presentation/Perimeters.h"
#include "match_presentation/Tutorial.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {
namespace {

// Checks the small moving pieces around the court, mostly on bare scene objects, with the harness
// stepping the engine clock. Flag choice, flash positions and scroll directions are random, so the
// tests compare ranges, counts and relations between values instead of fixed results. Several
// tests freeze the time scale to tell unscaled from scaled time. The advert slots settle their
// state as they are created, so the game mode, the title data and the slot's own switches have to
// be in place before that.
class Pieces : public ::testing::Test {
protected:
    testkit::EngineHarness harness;
};

TEST_F(Pieces, AFlagRunsItsOwnSequenceOfTheSheet) {
    engine::SceneObject& object = engine::SceneObject::Create("Flag");
    auto material = std::make_shared<engine::Material>();
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    auto& flag = object.AddComponent<SpectatorsFlag>();
    flag.colNumber = 1;
    flag.rowNumber = 2;
    // The flag takes over the renderer's material as it is added, so the renderer and its material
    // have to be there first.
    EXPECT_EQ(flag.material, material);
    // One cell is a fifth of the sheet wide and a tenth high, which makes 5 columns by 10 rows, 50
    // cells in all.
    EXPECT_EQ(material->MainTextureScale(), (engine::Vector2{0.2f, 0.1f}));
    EXPECT_GE(flag.timer, 0);
    EXPECT_LE(flag.timer, 999);
    // (0.2 (cell mod 5 + 1), 0.9 - 0.1 (cell div 5 + 2))
    EXPECT_EQ(flag.CellOffset(0), (engine::Vector2{0.2f, 0.7f}));
    // Cell 7 is column 2 of row 1: x = 0.2 × (2 + 1) = 0.6 and y = 0.9 - 0.1 × (1 + 2) = 0.6.
    EXPECT_EQ(flag.CellOffset(7), (engine::Vector2{0.6f, 0.6f}));
    // The flag's own start column and row push late cells past the sheet's edges, and CellOffset
    // does not wrap them: y = 0.9 - 0.1 × (9 + 2) = -0.2.
    EXPECT_EQ(flag.CellOffset(49), (engine::Vector2{1.0f, -0.2f}));
    // 2.5 s × 20 fps is cell 50, the sheet's first; a 1/60 s step cannot reach the next one.
    flag.timer = 2.5f;
    engine::Time::SetTimeScale(0);
    harness.Step();
    EXPECT_EQ(material->MainTextureOffset(), flag.CellOffset(0)) << "on unscaled time";
    // The extra half cell puts the clock in the middle of cell 7. A 1/60 s step is a third of a
    // cell at 20 fps, so it cannot tip the flag into cell 8.
    flag.timer = 2.5f + 7.5f / 20;
    harness.Step();
    EXPECT_EQ(material->MainTextureOffset(), flag.CellOffset(7));
}

TEST_F(Pieces, AFlagInstanceTakesOneOfTheOriginals) {
    const auto a = std::make_shared<engine::Material>();
    const auto b = std::make_shared<engine::Material>();
    int firsts = 0;
    for (int i = 0; i < 40; ++i) {
        engine::MeshRenderer* renderer = nullptr;
        {
            // The scope closes before the material is read below; originals has to be filled by
            // the time the component makes its choice.
            engine::Engine::ConstructionScope building;
            engine::SceneObject& object = engine::SceneObject::Create("Flag");
            renderer = &object.AddComponent<engine::MeshRenderer>();
            object.AddComponent<SpectatorsFlagInstance>().originals = {a, b};
        }
        const auto chosen = renderer->SharedMaterial();
        ASSERT_TRUE(chosen == a || chosen == b);
        if (chosen == a) ++firsts;
    }
    // If both materials are equally likely, 40 draws all alike have a chance of 2 in 2 to the
    // power of 40, so the test practically never fails by bad luck.
    EXPECT_GT(firsts, 0);
    EXPECT_LT(firsts, 40) << "drawn at random";
}

TEST_F(Pieces, AFlashJumpsWithinItsBoxEveryFewHundredthsOfASecond) {
    engine::SceneObject& object = engine::SceneObject::Create("Flash");
    object.GetTransform().SetPosition({10, 5, 20});
    auto& flash = object.AddComponent<FlashLights>();
    // The two corners are relative to the start position, and y runs downward from 2 to -2.
    flash.leftTop = {-6, 2, 0};
    flash.bottomRight = {6, -2, 0.5f};
    // A first short step lets the flash record where it stands; the jumps are measured from that
    // point, so the object is placed before it.
    harness.Step(0.001f);
    EXPECT_EQ(flash.startPosition, (engine::Vector3{10, 5, 20}));
    engine::Time::SetTimeScale(0);
    // Zeroing the timer gives the first wait a known start: 0.04 s later it is still short of 0.05
    // s. With the time scale at 0, any later jump must come from unscaled time.
    flash.timer = 0;
    harness.Step(0.04f);
    EXPECT_EQ(object.GetTransform().Position(), flash.startPosition) << "not before 0.05 s";
    int jumps = 0;
    for (int frame = 0; frame < 200; ++frame) {
        const engine::Vector3 before = object.GetTransform().Position();
        harness.Step(0.01f);
        const engine::Vector3 at = object.GetTransform().Position() - flash.startPosition;
        if (!(object.GetTransform().Position() == before)) ++jumps;
        // Frames before the first jump are skipped because the start position does not fit the
        // relation checked below: at y = 0 it asks for z = 0.5 × 2 / 4 = 0.25, while the flash
        // still has z = 0.
        if (jumps == 0) continue;
        EXPECT_GE(at.x, -6 - 1e-4f);
        EXPECT_LE(at.x, 6 + 1e-4f);
        // y and z share one factor: y = 2 - 4 r2, z = 0.5 r2.
        EXPECT_NEAR(at.z, 0.5f * (2 - at.y) / 4, 1e-4f);
    }
    // A jump every 0.03 to 0.05 s over 2 s.
    EXPECT_GE(jumps, 40);
    // 200 frames of 0.01 s are 2 s: 2 / 0.05 = 40 jumps at the least, and 2 / 0.03 = 66.7, rounded
    // up to 67, at the most.
    EXPECT_LE(jumps, 67);
}

// Two materials with different offsets of their own hang on one animation, so a test can tell the
// common scroll from what belongs to a material. The step of zero length lets the components start
// without scrolling the boards.
class Boards : public Pieces {
protected:
    void SetUp() override {
        engine::SceneObject& object = engine::SceneObject::Create("Perimeters");
        animation = &object.AddComponent<PerimetersAnimation>();
        animation->materials = {{first, {0.1f, 0}}, {second, {0, 0.25f}}};
        perimeters = &object.AddComponent<Perimeters>();
        perimeters->perimetersAnimation = animation;
        harness.Step(0);
    }
    // The first material's own y offset is 0, so its y is the common scroll itself.
    float OffsetY() const { return first->MainTextureOffset().y; }

    std::shared_ptr<engine::Material> first = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> second = std::make_shared<engine::Material>();
    PerimetersAnimation* animation = nullptr;
    Perimeters* perimeters = nullptr;
};

TEST_F(Boards, ScrollHalfATextureDownThenWaitThreeSeconds) {
    // The scroll covers about one texture height per second, so after 0.25 s it is halfway through
    // its step of 0.5.
    harness.Advance(0.25f);
    EXPECT_NEAR(OffsetY(), 0.25f, 0.02f);
    EXPECT_NEAR(second->MainTextureOffset().y, OffsetY() + 0.25f, 1e-6f)
        << "each material keeps its own offset";
    EXPECT_NEAR(first->MainTextureOffset().x, 0.1f, 1e-6f);
    ASSERT_TRUE(harness.StepUntil([&] { return !animation->scroll; }, 60));
    // Compared without tolerance: the step has to end exactly on its target, however the last
    // frame falls.
    EXPECT_EQ(animation->offsetY, 0.5f);
    const float x = animation->offsetX;
    const float y = animation->offsetY;
    // 2.9 s stays inside the wait, and the 0.3 s that follow carry it past the 3 s mark with a
    // margin for the length of a frame.
    harness.Advance(2.9f);
    EXPECT_EQ(animation->offsetX, x);
    EXPECT_EQ(animation->offsetY, y) << "the boards wait 3 s between scrolls";
    harness.Advance(0.3f);
    EXPECT_TRUE(animation->scroll);
}

TEST_F(Boards, TheWaitRunsOnUnscaledTimeAndTheScrollOnScaledTime) {
    // The opening scroll has to finish before the time scale drops to 0, since a scroll on scaled
    // time would never end after that.
    ASSERT_TRUE(harness.StepUntil([&] { return !animation->scroll; }, 60));
    engine::Time::SetTimeScale(0);
    harness.Advance(3.1f);
    EXPECT_TRUE(animation->scroll) << "the wait went by";
    const float x = animation->offsetX;
    const float y = animation->offsetY;
    // The boards are in their scrolling state now, but with no scaled time passing they cover no
    // distance.
    harness.Advance(1);
    EXPECT_EQ(animation->offsetX, x);
    EXPECT_EQ(animation->offsetY, y) << "a frozen match does not scroll";
    engine::Time::SetTimeScale(1);
}

TEST_F(Boards, PausedBoardsFinishTheirStepAndMoveOnInTheFirstFrameAfter) {
    perimeters->SetIsPaused(true);
    EXPECT_TRUE(perimeters->isPaused());
    EXPECT_TRUE(animation->isPaused);
    // Pausing does not stop the step under way: 2 s are ample for the opening scroll of 0.5, after
    // which the offset rests on its target with scroll still set.
    harness.Advance(2);
    EXPECT_EQ(animation->offsetY, 0.5f);
    EXPECT_TRUE(animation->scroll) << "no new direction while paused";
    EXPECT_EQ(animation->scrollDirection, PerimetersAnimation::ScrollDirection::Down);
    perimeters->SetIsPaused(false);
    // One frame is enough, because the offset is already on the target and only the end of the
    // step was held back.
    harness.Step();
    EXPECT_FALSE(animation->scroll);
}

TEST_F(Boards, EachStepGoesOneOfFourWays) {
    for (int step = 0; step < 40; ++step) {
        // When scroll turns false the next direction and target are already drawn while the
        // offsets still stand at the old place. The wait is thus the moment to compare the target
        // with the offset.
        ASSERT_TRUE(harness.StepUntil([&] { return !animation->scroll; }, 400));
        const float x = animation->offsetX;
        const float y = animation->offsetY;
        switch (animation->scrollDirection) {
            case PerimetersAnimation::ScrollDirection::Up:
                // Up lowers offsetY and Down raises it; in the same way Left raises offsetX and
                // Right lowers it.
                EXPECT_NEAR(animation->targetY, y - 0.5f, 1e-5f);
                break;
            case PerimetersAnimation::ScrollDirection::Down:
                EXPECT_NEAR(animation->targetY, y + 0.5f, 1e-5f);
                break;
            case PerimetersAnimation::ScrollDirection::Left: {
                // A sideways step is one, two or three thirds of a texture. Dividing by a third
                // turns the distance into a count that must be whole: 0.66666 / 0.33333 = 2.
                const float thirds = (animation->targetX - x) / 0.33333f;
                EXPECT_NEAR(thirds, std::round(thirds), 1e-3f);
                EXPECT_GE(std::round(thirds), 1);
                EXPECT_LE(std::round(thirds), 3);
                break;
            }
            case PerimetersAnimation::ScrollDirection::Right: {
                const float thirds = (x - animation->targetX) / 0.33333f;
                EXPECT_NEAR(thirds, std::round(thirds), 1e-3f);
                EXPECT_GE(std::round(thirds), 1);
                EXPECT_LE(std::round(thirds), 3);
                break;
            }
        }
        // Waits for the scroll to begin, as otherwise the next round would find scroll still false
        // and check the same step again.
        ASSERT_TRUE(harness.StepUntil([&] { return animation->scroll; }, 400));
    }
}

TEST_F(Boards, TheAdvertSessionStopsWithTheBoardsAndStartsWithTheirSetUp) {
    // Started by hand so that the new boards can be seen to stop it. Their existence alone does
    // not bring the session back; that takes Initialize.
    GameEngineAdsFrameplay::Instance()->StartSession();
    engine::SceneObject::Create("More").AddComponent<Perimeters>();
    harness.Step();
    EXPECT_FALSE(GameEngineAdsFrameplay::Instance()->sessionActive);
    perimeters->Initialize();
    EXPECT_TRUE(GameEngineAdsFrameplay::Instance()->sessionActive);
}

// Gives the game a slam dunk view with a fixed attempt count, so that a case can have one without
// playing the contest.
class SlamDunkStandIn : public SlamDunkView {
public:
    int32_t AttemptsSD() const override { return 1; }
};

// The mode goes into the game profile, while slamDunkGame and tutorialMatch decide whether the
// game holds the matching object. The two are separate fields so that a row can let them disagree.
struct AdCase {
    GameModeType mode;
    bool slamDunkGame;
    bool tutorialMatch;
    bool disableTutorial;
    bool disableLuckyShot;
    bool active;
};

class AdvertSlots : public testing::CourtFixture, public ::testing::WithParamInterface<AdCase> {
protected:
    // The profile is reached through a shared instance, so the mode is dropped here and does not
    // outlast its case.
    void TearDown() override { GameProfile::Instance()->gameMode.reset(); }
    PerimeterAd& Slot(bool disableTutorial, bool disableLuckyShot) {
        // The switches are filled in while the scope is open, because the slot acts on them as it
        // comes to life. The scope ends with the return, so the caller can check the result at
        // once.
        engine::Engine::ConstructionScope building;
        engine::SceneObject& object = engine::SceneObject::Create("PerimeterAd");
        object.AddComponent<FrameplayAdSpace>();
        auto& slot = object.AddComponent<PerimeterAd>();
        slot.disableTutorial = disableTutorial;
        slot.disableLuckyShot = disableLuckyShot;
        return slot;
    }
};

TEST_P(AdvertSlots, AreSwitchedOffByModeWhenTheirSwitchSaysSo) {
    const AdCase& c = GetParam();
    GameProfile::Instance()->gameMode = GameMode{};
    GameProfile::Instance()->gameMode->gameModeType = c.mode;
    if (c.slamDunkGame)
        game().slamDunk = &engine::SceneObject::Create("SlamDunk").AddComponent<SlamDunkStandIn>();
    if (c.tutorialMatch) game().tutorial = &engine::SceneObject::Create("Tutorial").AddComponent<Tutorial>();
    // Created last, since the mode and the game's objects must be set by then.
    PerimeterAd& slot = Slot(c.disableTutorial, c.disableLuckyShot);
    EXPECT_EQ(slot.Owner().ActiveSelf(), c.active);
}

// A slot goes off only when mode, game object and switch agree. Row 1 has all three for the slam
// dunk, which disableLuckyShot governs; row 2 sets the wrong switch, row 3 lacks the view and row
// 4 has another mode. Rows 5 and 6 do the same for the tutorial, row 7 has a tutorial object under
// the slam dunk mode, and a tournament ignores both switches.
INSTANTIATE_TEST_SUITE_P(Table, AdvertSlots,
                         ::testing::Values(AdCase{GameModeType::SlamDunk, true, false, false, true, false},
                                           AdCase{GameModeType::SlamDunk, true, false, true, false, true},
                                           AdCase{GameModeType::SlamDunk, false, false, false, true, true},
                                           AdCase{GameModeType::OneVsOne, true, false, false, true, true},
                                           AdCase{GameModeType::Tutorial, false, true, true, false, false},
                                           AdCase{GameModeType::Tutorial, false, true, false, true, true},
                                           AdCase{GameModeType::SlamDunk, true, true, true, false, true},
                                           AdCase{GameModeType::Tournament, false, false, true, true, true}),
                         testkit::CaseIndex());

TEST_F(Pieces, AnAdvertSlotTakesTheFirstEligibleTextureScale) {
    PlayerAccount& account = *PlayerAccount::Instance();
    // Each call makes a fresh slot, because the texture scale is settled when the slot is created
    // and a later change of the title data would not show.
    auto slot = [] {
        engine::Engine::ConstructionScope building;
        engine::SceneObject& object = engine::SceneObject::Create("PerimeterAd");
        auto& space = object.AddComponent<FrameplayAdSpace>();
        object.AddComponent<PerimeterAd>();
        return engine::Ref<FrameplayAdSpace>(&space);
    };
    EXPECT_EQ(slot()->textureScale, FrameplayAdSpace::TextureScale::Original) << "no title data";
    // The entry naming iOS is passed over here, so the first row takes Half from the second entry.
    // Among eligible entries the order decides, which is why Quarter beats the Original after it.
    // Eighth ends up as Quarter.
    const struct {
        const char* configurations;
        FrameplayAdSpace::TextureScale scale;
    } cases[] = {
        {R"([{"Platform": "iOS", "TextureMultiplier": "Original"}, {"TextureMultiplier": "Half"}])",
         FrameplayAdSpace::TextureScale::Half},
        {R"([{"TextureMultiplier": "Quarter"}, {"TextureMultiplier": "Original"}])",
         FrameplayAdSpace::TextureScale::Quarter},
        {R"([{"TextureMultiplier": "Eighth"}])", FrameplayAdSpace::TextureScale::Quarter},
        {R"([{"TextureMultiplier": "Original"}])", FrameplayAdSpace::TextureScale::Original},
    };
    for (const auto& c : cases) {
        // Replaces the whole title data, so nothing of the previous row's configurations is left.
        account.titleData.emplace();
        account.titleData->Frameplay =
            engine::Json{{"Configurations", engine::Json::parse(c.configurations)}};
        auto space = slot();
        EXPECT_EQ(space->textureScale, c.scale) << c.configurations;
    }
    // The account is a shared instance, so the title data is taken away again at the end.
    account.titleData.reset();
}

}  // namespace
}  // namespace courtrover
