// The weather: the coming match's weather from the back end's set-up, what the stadium shows of it (the
// emitters, the court, the lights, the ball's shadows, the sky) and where the emitter goes every frame.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "StadiumSceneFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonMapping.h"
#include "engine/draw/FrameBuildingBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "framework/GameEngineAddressables.h"
#include "kit/CaseNames.h"
#include "match/ArenaBuilder.h"
#include "match/Ball.h"
#include "match/CourtFixture.h"
#include "match/FirstPersonCameras.h"
#include "match/GameStadium.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match_presentation/StadiumAmbience.h"
#include "match_presentation/Weather.h"
#include "match_presentation/WeatherManager.h"

namespace courtrover {
namespace {

using Strength = WeatherManager::WeatherStrength;
using DayTime = WeatherManager::DayTime;
using testing::FirstPersonCameras;

// Checks the weather from the match's configuration to the picture on screen. WeatherManager, a
// single shared instance, holds rain, snow and time of day; the tests write it directly or through
// SetWeatherFromMatchConfig. Weather then reads it in two ways: WeatherChanged switches emitters,
// court material and lights once, while placing the emitter and choosing the ball's shadows happen
// in the frames that follow. A test therefore sets the weather, calls WeatherChanged, and steps
// the harness before it looks at positions or shadows. The last fixture runs the same chain
// through a real scene load and back to the menu.
struct ConfigCase {
    // Empty stands for a match without any weather set-up; the test hands it on as a null pointer.
    std::optional<WeatherConfiguration> configuration;
    DayTime daytime;
    Strength rain;
    Strength snow;
};

// Needs no court or camera, because only the manager's three values are compared, so it holds a
// bare engine harness instead of building on WeatherFixture.
class WeatherFromSetUp : public ::testing::TestWithParam<ConfigCase> {
protected:
    testkit::EngineHarness harness;
};

// The two texts are judged separately: "Fog" is neither rain nor snow, yet its "Night" still
// counts. A time of day that is not exactly "Night" falls back to Day, as "Morning" and the
// lower-case "night" show, while the rain or snow beside it is kept. A missing configuration gives
// a dry day.
const ConfigCase kConfigCases[] = {
    {WeatherConfiguration{"Night", ""}, DayTime::Day, Strength::No, Strength::No},
    {WeatherConfiguration{"Night", "LightRain"}, DayTime::Night, Strength::Light, Strength::No},
    {WeatherConfiguration{"Day", "HeavySnow"}, DayTime::Day, Strength::No, Strength::Heavy},
    {WeatherConfiguration{"Night", "Fog"}, DayTime::Night, Strength::No, Strength::No},
    {WeatherConfiguration{"", "HeavyRain"}, DayTime::Day, Strength::No, Strength::No},
    {WeatherConfiguration{"Morning", "LightSnow"}, DayTime::Day, Strength::No, Strength::Light},
    {WeatherConfiguration{"night", "HeavyRain"}, DayTime::Day, Strength::Heavy, Strength::No},
    {std::nullopt, DayTime::Day, Strength::No, Strength::No},
};

TEST_P(WeatherFromSetUp, BothTextsGiveTheWeatherOfTheComingMatch) {
    const ConfigCase& c = GetParam();
    WeatherManager& manager = *WeatherManager::Instance();
    // Whatever the last match had goes first.
    manager.isRaining = Strength::Heavy;
    // Rain, snow and night all start out set, so a row that expects a dry day passes only if the
    // call overwrites all three values and not just those its texts name.
    manager.isSnowing = Strength::Light;
    manager.daytime = DayTime::Night;
    // The optional is turned into the pointer the manager takes: the address of its content, or
    // null when it is empty.
    manager.SetWeatherFromMatchConfig(c.configuration ? &*c.configuration : nullptr);
    EXPECT_EQ(manager.daytime, c.daytime);
    EXPECT_EQ(manager.isRaining, c.rain);
    EXPECT_EQ(manager.isSnowing, c.snow);
}

INSTANTIATE_TEST_SUITE_P(Table, WeatherFromSetUp, ::testing::ValuesIn(kConfigCases), testkit::CaseIndex());

// A court with the default arena's weather and a match camera that shows the match.
class WeatherFixture : public testing::CourtFixture {
protected:
    void SetUp() override {
        // The templates are registered before the ambience is built, here ahead of Build and in
        // RainyMatch ahead of the scene load. Keep that order when adding set-up steps.
        StadiumAmbience::RegisterTemplates();
        CourtFixture::SetUp();
        const std::optional<engine::Json> arena = ArenaBuilder::ReadArena("default");
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        // TearDown must therefore not touch weather or camera, which may still be null.
        ASSERT_TRUE(arena);
        // Only the arena's "weather" part goes into Build, so the tests get the emitters, lights
        // and materials without the rest of the default arena.
        engine::Json weatherOnly = engine::Json::object();
        weatherOnly["weather"] = (*arena)["weather"];
        StadiumAmbience::Build(weatherOnly, *court.global);
        // The root's weather is reached through another type, so the cast gives null both when
        // nothing was built and when the object is not a Weather. The assertion below catches
        // either.
        weather = dynamic_cast<Weather*>(court.global->weather.Get());
        ASSERT_NE(weather, nullptr);
        camera = &engine::SceneObject::Create("MainCamera").AddComponent<engine::Camera>();
        // Both camera fields point to the same camera. ADryMatchLeavesTheEmittersWhereTheyAre
        // later clears cameraMain alone to show that placing depends on it.
        game().mainCamera = game().cameraMain = camera;
        court.global->cameras = &cameras;
        game().cameras = &cameras;
        // One frame passes before the test body, with WeatherChanged not yet called. The first
        // test below checks exactly this state.
        harness.Step();
    }
    void TearDown() override {
        // The manager is shared and not owned by the fixture, so the weather a test leaves in it
        // is reset here, before the base class takes the court down.
        WeatherManager::Instance()->ResetWeather();
        CourtFixture::TearDown();
    }
    // Writes the manager only. Emitter() follows at once, but emitters, court and lights keep
    // their old state until the test calls WeatherChanged.
    void Set(Strength rain, Strength snow, DayTime daytime = DayTime::Day) {
        WeatherManager& manager = *WeatherManager::Instance();
        manager.isRaining = rain;
        manager.isSnowing = snow;
        manager.daytime = daytime;
    }
    // Reads the emitter object's own switch, regardless of its parents. An empty reference counts
    // as off.
    static bool On(const engine::Ref<engine::ParticleSystem>& particles) {
        return particles && particles->Owner().ActiveSelf();
    }
    // Angles are in degrees: a positive pitch looks down, yaw turns about the vertical axis, and
    // roll stays 0. A pitch of 30 drops half a unit for each unit along the line of sight.
    void Look(engine::Vector3 from, float pitch, float yaw) {
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().SetEulerAngles({pitch, yaw, 0});
    }

    // Set in SetUp and owned by the scene, as is the camera below; the fixture deletes neither.
    Weather* weather = nullptr;
    engine::Camera* camera = nullptr;
    // Created while the fixture is constructed, after its base class and before SetUp, which is
    // why SetUp can already hand it to the root and the game.
    FirstPersonCameras& cameras = engine::SceneObject::Create("Cameras").AddComponent<FirstPersonCameras>();
};

TEST_F(WeatherFixture, TheEmittersStartSwitchedOffAndTheSpotLightsDark) {
    EXPECT_FALSE(On(weather->lightRainParticles));
    EXPECT_FALSE(On(weather->heavyRainParticles));
    EXPECT_FALSE(On(weather->lightSnowParticles));
    EXPECT_FALSE(On(weather->heavySnowParticles));
    // The field holds the four lights from the start, whereas NightSpotLights() hands them out
    // only while they shine. Code that wants the lights in use must ask the method.
    EXPECT_EQ(weather->nightSpotLights.size(), 4u);
    EXPECT_TRUE(weather->NightSpotLights().empty()) << "before the weather is applied";
}

struct ChangeCase {
    Strength rain;
    Strength snow;
    DayTime daytime;
    // Light rain, heavy rain, light snow, heavy snow.
    std::array<bool, 4> emitters;
    // "rain", "snow" or "court".
    const char* court;
    // True for night and for any rain or snow, even by day. In the table only the dry day leaves
    // the spot lights dark.
    bool lit;
};

// WeatherFixture is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base. The other table-driven fixtures here do the same.
class WeatherChange : public WeatherFixture, public ::testing::WithParamInterface<ChangeCase> {};

// In the last row rain and snow fall together: each has its own emitter on, but the court can wear
// one material and takes the rain's, although the snow is the heavier.
const ChangeCase kChangeCases[] = {
    {Strength::No, Strength::No, DayTime::Day, {false, false, false, false}, "court", false},
    {Strength::No, Strength::No, DayTime::Night, {false, false, false, false}, "court", true},
    {Strength::Light, Strength::No, DayTime::Day, {true, false, false, false}, "rain", true},
    {Strength::Heavy, Strength::No, DayTime::Night, {false, true, false, false}, "rain", true},
    {Strength::No, Strength::Light, DayTime::Day, {false, false, true, false}, "snow", true},
    {Strength::No, Strength::Heavy, DayTime::Day, {false, false, false, true}, "snow", true},
    {Strength::Light, Strength::Heavy, DayTime::Day, {true, false, false, true}, "rain", true},
};

TEST_P(WeatherChange, TheEmittersCourtLightsAndBallShadowsFollowTheWeather) {
    const ChangeCase& c = GetParam();
    engine::Renderer& courtRenderer = *court.stadium->courtRenderer;
    // Taken before the first WeatherChanged, while the court still wears the stadium's own
    // material. Read any later, it would be the rain material and the dry rows would compare
    // against the wrong one.
    const std::shared_ptr<engine::Material> own = courtRenderer.SharedMaterial();
    // A wet match first, so that each case also shows what comes back.
    Set(Strength::Light, Strength::No);
    weather->WeatherChanged(&ball(), &courtRenderer);
    ASSERT_EQ(courtRenderer.SharedMaterial(), weather->lawnRain);
    Set(c.rain, c.snow, c.daytime);
    weather->WeatherChanged(&ball(), &courtRenderer);
    EXPECT_EQ(On(weather->lightRainParticles), c.emitters[0]);
    EXPECT_EQ(On(weather->heavyRainParticles), c.emitters[1]);
    EXPECT_EQ(On(weather->lightSnowParticles), c.emitters[2]);
    EXPECT_EQ(On(weather->heavySnowParticles), c.emitters[3]);
    const std::string wanted = c.court;
    const auto expected = wanted == "rain" ? weather->lawnRain : wanted == "snow" ? weather->lawnSnow : own;
    EXPECT_EQ(courtRenderer.SharedMaterial(), expected);
    // The second WeatherChanged finds the rain material on the court. The remembered original must
    // still be the stadium's own, or a dry match after a wet one could not get its court back.
    EXPECT_EQ(weather->lawnMaterialOrig, own);
    EXPECT_EQ(weather->nightLights->Owner().ActiveSelf(), c.lit);
    // Lit spot lights are handed out all together, four or none.
    EXPECT_EQ(weather->NightSpotLights().size(), c.lit ? 4u : 0u);
    // The ball draws its shadows from the spot lights while they shine, else from the day light.
    harness.Step();
    EXPECT_EQ(ball().shadow1->Owner().ActiveSelf(), !c.lit);
    // The reference is tested first because a night shadow may not exist while the lights are
    // dark; a missing one then counts as off.
    EXPECT_EQ(ball().shadowsNight[0] && ball().shadowsNight[0]->Owner().ActiveSelf(), c.lit);
}

INSTANTIATE_TEST_SUITE_P(Table, WeatherChange, ::testing::ValuesIn(kChangeCases), testkit::CaseIndex());

// Strength plays no part between the two: light rain beats heavy snow. Emitter() gives the one
// emitter that is placed, or null in dry weather, so callers have to check it.
TEST_F(WeatherFixture, RainWinsOverSnowForTheEmitter) {
    Set(Strength::Light, Strength::Heavy);
    EXPECT_EQ(weather->Emitter(), weather->lightRainParticles.Get());
    Set(Strength::Heavy, Strength::Light);
    EXPECT_EQ(weather->Emitter(), weather->heavyRainParticles.Get());
    Set(Strength::No, Strength::Light);
    EXPECT_EQ(weather->Emitter(), weather->lightSnowParticles.Get());
    Set(Strength::No, Strength::No);
    EXPECT_EQ(weather->Emitter(), nullptr);
}

struct PlaceCase {
    engine::Vector3 from;
    float pitch;
    float yaw;
    // "open", "intro", "end", "freeThrow", "replay", "closeUp"
    const char* moment;
    // In the emitter shape's own axes: x is the world's x, y is the world's z, and the third value
    // is the offset along the remaining axis. The expected numbers are rounded, hence the
    // tolerance in the test.
    engine::Vector3 position;
    float scale;
};

// Each row is one camera pose and one moment of the match, so the same pose can be compared across
// moments. Pitched 30 degrees at height 10, the sight meets the floor 17.32 units ahead: x is 4 +
// 17.32 * sin 20 = 9.92 and world z is -20 + 17.32 * cos 20 = -3.72. In open play y lies a further
// 7.5 back, at -11.22.
class WeatherPlacement : public WeatherFixture, public ::testing::WithParamInterface<PlaceCase> {};

// The camera at (4, 10, -20) pitched 30° down and turned 20° sees the floor two heights ahead.
const PlaceCase kPlaceCases[] = {
    {{4, 10, -20}, 30, 20, "open", {9.923963f, -11.224046f, -25}, 1},
    {{4, 10, -20}, 30, 20, "freeThrow", {9.923963f, -3.724046f, -15}, 1},
    {{4, 10, -20}, 30, 20, "replay", {9.923963f, -3.724046f, -15}, 1},
    {{4, 10, -20}, 30, 20, "intro", {9.923963f, -3, -35}, 1},
    {{4, 10, -20}, 30, 20, "end", {9.923963f, -3, -35}, 1},
    // Level: one height ahead, x held at the half length.
    {{20, 10, 0}, 0, 90, "open", {27, -7.5f, -25}, 1},
    // Nearly level: at most four heights ahead, y held at the half width.
    {{-2, 8, -10}, 5.7391704f, -30, "open", {-17.919800f, 10.073901f, -25}, 1},
    {{-2, 8, -10}, 5.7391704f, -30, "freeThrow", {-17.919800f, 15, -15}, 1},
    // A shooter at (5, 0, 2): the close-up views look at him.
    {{4, 10, -20}, 30, 20, "closeUp", {10, 10, -10}, 0.5f},
};

// At a pitch of 5.74 degrees the floor would be ten heights away, so the sight is cut at four: 32
// units from height 8. That is 31.84 along the floor, which gives x = -2 - 15.92 = -17.92 and
// world z = 17.57. Open play takes off 7.5 and gets 10.07; the free throw takes off nothing and is
// held at 15.
TEST_P(WeatherPlacement, TheEmitterGoesWhereTheCurrentCameraLooks) {
    const PlaceCase& c = GetParam();
    const std::string moment = c.moment;
    Look(c.from, c.pitch, c.yaw);
    // Each moment sets just the one piece of state that marks it, and "open" sets none, so a
    // difference between two rows with the same pose comes from that state alone.
    if (moment == "intro") game().intro = 3;
    if (moment == "end") game().endMatch = 1;
    if (moment == "freeThrow") cameras.firstPerson = true;
    if (moment == "replay") game().playbackModeActive = true;
    if (moment == "closeUp") {
        // Only the close-up needs players: shot number 2 must belong to a character that exists
        // and stands at the spot the row was worked out for. With the scale of 0.5, a shape x of
        // 10 matches his x of 5.
        CreateCharacters();
        game().lastShot = 2;
        Place(At(2), {5, 0, 2});
    }
    Set(Strength::Heavy, Strength::No);
    weather->WeatherChanged(&ball(), nullptr);
    // WeatherChanged switches the emitter on; the step lets the frame's update put it in place.
    harness.Step();
    engine::ParticleSystem& emitter = *weather->heavyRainParticles;
    const engine::Vector3 at = emitter.Shape().position;
    EXPECT_NEAR(at.x, c.position.x, 1e-4f);
    EXPECT_NEAR(at.y, c.position.y, 1e-4f);
    EXPECT_NEAR(at.z, c.position.z, 1e-4f);
    EXPECT_EQ(emitter.GetTransform().LocalScale(), engine::Vector3::One() * c.scale);
}

INSTANTIATE_TEST_SUITE_P(Table, WeatherPlacement, ::testing::ValuesIn(kPlaceCases), testkit::CaseIndex());

// Keeps the last frame drawn.
class LastFrameBackend final : public engine::FrameBuildingBackend {
public:
    // Overwritten with each submitted frame, so after stepping it holds the newest one.
    engine::DrawFrame last;

protected:
    // The frame is copied, since the test reads its vertices and indices long after this call has
    // returned.
    void Submit(const engine::DrawFrame& frame) override { last = frame; }
};

struct LookCase {
    Strength rain;
    Strength snow;
    // A drop's or flake's width at most, and its length along the fall as a range (a flake is square).
    float widest;
    // Zero for snow, because a flake has no least length; the test compares its length with its
    // width instead.
    float shortest;
    float longest;
};

class WeatherLooks : public WeatherFixture, public ::testing::WithParamInterface<LookCase> {};

const LookCase kLookCases[] = {
    {Strength::Light, Strength::No, 0.05f, 0.3f, 1.5f},
    {Strength::Heavy, Strength::No, 0.05f, 0.3f, 1.5f},
    {Strength::No, Strength::Light, 0.2f, 0, 0.2f},
    {Strength::No, Strength::Heavy, 0.2f, 0, 0.2f},
};

TEST_P(WeatherLooks, RainFallsInThinStreaksAndSnowInSmallFlakesWhereTheCameraLooks) {
    const LookCase& c = GetParam();
    auto backend = std::make_unique<LastFrameBackend>();
    // The reference is taken before the backend moves into the render system. Moving the
    // unique_ptr leaves the object where it is, so the reference stays good for as long as the
    // render system keeps this backend.
    const engine::DrawFrame& frame = backend->last;
    engine::RenderSystem::Current().SetBackend(std::move(backend));
    Look({4, 10, -20}, 30, 20);
    Set(c.rain, c.snow, DayTime::Night);
    weather->WeatherChanged(&ball(), nullptr);
    // Gives the emitter time to fill the air; the test wants more than 100 particles in the frame.
    harness.StepFrames(120);

    engine::ParticleSystem& emitter = *weather->Emitter();
    const std::shared_ptr<engine::Material>& material = emitter.Renderer().material;
    ASSERT_TRUE(material && material->MainTexture())
        << "drawn in a material of its own, not as white squares";
    EXPECT_LT(material->GetColor().a, 1) << "the court shows through";
    const engine::DrawItem* drawn = nullptr;
    // The emitter's draw is recognised by its texture, as items carry no link to the particle
    // system. If several matched, the last would be kept, and the quad count below would then
    // differ from the particle count.
    for (const engine::DrawItem& item : frame.items)
        if (item.texture == material->MainTexture()) drawn = &item;
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->blended);
    EXPECT_EQ(drawn->color, material->GetColor());
    // Two triangles of three indices make one quad, so 606 indices are 101 particles, the fewest
    // that pass. All of them must sit in this single draw item.
    const uint32_t quads = drawn->indexCount / 6;
    ASSERT_GT(quads, 100u);
    EXPECT_EQ(quads, static_cast<uint32_t>(emitter.ParticleCount()));
    engine::Vector3 middle;
    for (uint32_t quad = 0; quad < quads; ++quad) {
        // Corners: start of one side, its end, the far side's end, the far side's start.
        const auto corner = [&](uint32_t at) {
            return frame.vertices[frame.indices[drawn->firstIndex + 6 * quad + at]].position;
        };
        // Index 5 is the fourth corner, closing the second triangle. The step from a to b is the
        // particle's length along the fall and the step from a to d its width.
        const engine::Vector3 a = corner(0), b = corner(1), d = corner(5);
        const float width = (d - a).Magnitude();
        const float length = (b - a).Magnitude();
        ASSERT_LE(width, c.widest) << quad;
        ASSERT_GE(length, c.shortest) << quad;
        ASSERT_LE(length, c.longest) << quad;
        if (c.rain != Strength::No) {
            ASSERT_GT(std::abs((b - a).Normalized().y), 0.99f) << "a streak runs along the fall";
        } else {
            ASSERT_NEAR(length, width, 1e-4f) << "a flake is round";
        }
        // Two opposite corners average to the quad's centre, and dividing by the number of quads
        // turns the sum into the mean centre of all particles.
        middle += (a + corner(2)) * (0.5f / static_cast<float>(quads));
    }
    // The drops fall around the floor spot the emitter was placed over, which lies ahead of the camera.
    const engine::Vector3 spot = emitter.Shape().position;
    EXPECT_NEAR(middle.x, spot.x, 3);
    // The shape's y is compared with the world's z, the same swap of axes as in the placement
    // table.
    EXPECT_NEAR(middle.z, spot.y, 3);
    // Viewport z is the distance ahead of the camera and x runs from 0 to 1 across the picture, so
    // the three checks say the spot is in front and between the left and right edges.
    const engine::Vector3 seen = camera->WorldToViewportPoint({spot.x, 0, spot.y});
    EXPECT_GT(seen.z, 0);
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, WeatherLooks, ::testing::ValuesIn(kLookCases), testkit::CaseIndex());

TEST_F(WeatherFixture, ADryMatchLeavesTheEmittersWhereTheyAre) {
    Look({4, 10, -20}, 30, 20);
    Set(Strength::No, Strength::No, DayTime::Night);
    weather->WeatherChanged(&ball(), nullptr);
    harness.Step();
    EXPECT_EQ(weather->heavyRainParticles->Shape().position, engine::Vector3::Zero());
    // Without a match camera nothing is placed either.
    Set(Strength::Heavy, Strength::No);
    // The rain set above would give Emitter() something to place, so here it is the missing camera
    // alone that keeps the position at zero.
    game().cameraMain = nullptr;
    harness.Step();
    EXPECT_EQ(weather->heavyRainParticles->Shape().position, engine::Vector3::Zero());
}

// Arguments 1, 2, 3 end up as (1, 3, 2): callers pass world order with the height second, while
// the shape keeps the height last.
TEST_F(WeatherFixture, MoveShapeSwapsTheSecondAndThirdValue) {
    Weather::MoveShape(*weather->lightSnowParticles, 1, 2, 3);
    EXPECT_EQ(weather->lightSnowParticles->Shape().position, (engine::Vector3{1, 3, 2}));
}

TEST_F(WeatherFixture, TheSkyLoadsForTheWeatherAndTheOneBeforeIsReleased) {
    WeatherManager& manager = *WeatherManager::Instance();
    GameEngineAddressables& assets = *GameEngineAddressables::Instance();
    const auto sky = [] {
        const auto& material = engine::RenderSystem::Current().skybox;
        return material ? material->name : std::string();
    };
    // Night beats rain for the sky, and by day light snow already brings the rain sky. The last
    // two steps ask for the same sky, which covers a reload that changes nothing.
    struct Step {
        Strength rain;
        Strength snow;
        DayTime daytime;
        const char* sky;
    };
    const Step steps[] = {
        {Strength::No, Strength::No, DayTime::Day, "Materials/SkySunny"},
        {Strength::No, Strength::Light, DayTime::Day, "Materials/SkyRain"},
        {Strength::Heavy, Strength::No, DayTime::Night, "Materials/SkyNight"},
        {Strength::No, Strength::No, DayTime::Night, "Materials/SkyNight"},
    };
    // Starts without a valid key, so the first turn has no earlier sky to check.
    engine::AssetReference before;
    for (const Step& step : steps) {
        Set(step.rain, step.snow, step.daytime);
        bool finished = false;
        manager.LoadSkyBoxAsync([&] { finished = true; });
        // The load ends in a later frame, so the frames are run until the callback has set the
        // flag, up to a limit.
        ASSERT_TRUE(harness.StepUntil([&] { return finished; }, 30)) << step.sky;
        EXPECT_EQ(sky(), step.sky);
        EXPECT_EQ(manager.toRelease.RuntimeKey(), step.sky);
        EXPECT_EQ(assets.ReferenceCount(manager.toRelease), 1) << "one use, the one before handed back";
        // When the sky stays the same, as from the third step to the fourth, old and new are one
        // asset that is still in use once, so a count of 0 is expected only after a real change.
        if (before.RuntimeKeyIsValid() && before != manager.toRelease) {
            EXPECT_EQ(assets.ReferenceCount(before), 0);
        }
        before = manager.toRelease;
    }
    // Releasing also clears the manager's reference, which is why the count is checked through the
    // copy in before.
    manager.ReleaseUnusedAddressables();
    EXPECT_EQ(assets.ReferenceCount(before), 0);
    EXPECT_FALSE(manager.toRelease.RuntimeKeyIsValid());
}

// A match of the back end with rain at night, set up as match-making does before the stadium loads.
class RainyMatch : public StadiumSceneFixture {
protected:
    void SetUp() override {
        StadiumSceneFixture::SetUp();
        StadiumAmbience::RegisterTemplates();
        const auto configuration = engine::FromJsonText<MatchConfiguration>(
            R"({"MatchID": "M-7", "Tier": 1, "WeatherConfiguration": {"DayTime": "Night", "Weather": "LightRain"}})");
        ASSERT_TRUE(configuration);
        // The match manager receives the configuration first and the weather is then read back
        // from it, so the test covers the manager's copy of the set-up and not just the parsed
        // text.
        MatchManager::Instance()->OnStartedMatch(*configuration);
        const MatchConfiguration* current = MatchManager::Instance()->GetMatchConfiguration();
        WeatherManager::Instance()->SetWeatherFromMatchConfig(
            current->WeatherConfiguration ? &*current->WeatherConfiguration : nullptr);
    }
    void TearDown() override {
        WeatherManager::Instance()->ResetWeather();
        StadiumSceneFixture::TearDown();
    }
};

TEST_F(RainyMatch, TheMatchStartShowsRainAtNightUnderTheNightSky) {
    engine::SceneManager::LoadScene("StadiumTheBlock");
    harness.Step();
    Global* root = Global::global();
    ASSERT_NE(root, nullptr);
    auto* weather = dynamic_cast<Weather*>(root->weather.Get());
    ASSERT_NE(weather, nullptr) << "the arena's weather is the root's";
    // The scene load builds the emitters switched off; the weather is applied on the way to
    // isGameReady, so every check of rain, court and lights has to come after that wait.
    EXPECT_FALSE(weather->lightRainParticles->Owner().ActiveSelf()) << "until the match starts";
    ASSERT_TRUE(harness.StepUntil([&] { return root->game->isGameReady; }, 200));
    EXPECT_TRUE(weather->lightRainParticles->Owner().ActiveSelf());
    EXPECT_FALSE(weather->heavyRainParticles->Owner().ActiveSelf());
    EXPECT_FALSE(weather->lightSnowParticles->Owner().ActiveSelf());
    const GameStadium& stadium = *root->game->stadium;
    EXPECT_EQ(stadium.courtRenderer->SharedMaterial(), weather->lawnRain);
    EXPECT_TRUE(weather->nightLights->Owner().ActiveSelf());
    harness.StepFrames(30);
    const Ball& ball = *root->game->ball;
    EXPECT_FALSE(ball.shadow1->Owner().ActiveSelf()) << "the spot lights cast the ball's shadows";
    EXPECT_TRUE(ball.shadowsNight[0]->Owner().ActiveSelf());
    ASSERT_TRUE(engine::RenderSystem::Current().skybox);
    EXPECT_EQ(engine::RenderSystem::Current().skybox->name, "Materials/SkyNight");
    EXPECT_GT(weather->lightRainParticles->ParticleCount(), 0) << "it rains";
    // The same -35 as in the intro row of the placement table, so the emitter was placed by the
    // running match without a call from the test.
    EXPECT_EQ(weather->lightRainParticles->Shape().position.z, -35) << "placed for the intro";

    // Back at the menu the sky is handed back.
    const engine::AssetReference sky = WeatherManager::Instance()->toRelease;
    EXPECT_EQ(GameEngineAddressables::Instance()->ReferenceCount(sky), 1);
    root->BackToMenu();
    ASSERT_TRUE(harness.StepUntil([] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 300));
    EXPECT_EQ(GameEngineAddressables::Instance()->ReferenceCount(sky), 0);
    EXPECT_FALSE(WeatherManager::Instance()->toRelease.RuntimeKeyIsValid());
}

}  // namespace
}  // namespace courtrover
