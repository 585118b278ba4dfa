// The stadium's atmosphere: set-up at the match start and in the preview, the crowd strips over frames, the
// logo on the flags, the fire colours, the stadium screens, and a stadium without any of its pieces.

#include <gtest/gtest.h>

#include <string>

#include "collection/ClothDefinition.h"
#include "competition/LeagueTier.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"
#include "match/TeamManager.h"
#include "match_presentation/AtmosphereFixture.h"
#include "match_presentation/DisplayScreenProvider.h"
#include "match_presentation/Perimeters.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {
namespace {

using engine::Color;

// Builds a stadium's atmosphere from the default arena's data, or from a trimmed copy, and checks
// what its manager does with the crowd, flags, fires and screens. The manager shows values kept
// elsewhere: scores and fouls come from the two teams' results, clock texts and the logo from the
// HUD, fire colours from the user team's shirt. A test therefore changes the source first and then
// calls the manager's matching method. The game's isGameReady and spectateMode flags decide
// whether the crowd moves, and spectateMode also holds back score changes.
class Atmosphere : public testing::AtmosphereFixture {
protected:
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->GetText(); }
    static bool Active(const engine::Ref<engine::Transform>& group) { return group->Owner().ActiveSelf(); }
};

TEST_F(Atmosphere, TheMatchStartSetsUpEveryPiece) {
    AtmosphereManager& manager = Build();
    // The groups are hidden first, so that finding them active afterwards proves the set-up
    // switched them on, whatever state they were built in.
    for (const auto& group : {manager.spectatorsRoot, manager.flashlights, manager.flags, manager.fires})
        group->Owner().SetActive(false);
    // Stopped beforehand, so that a session active at the end can only come from the set-up.
    GameEngineAdsFrameplay::Instance()->StopSession();
    manager.SetupIntroAtmosphere(false);
    for (const auto& group : {manager.spectatorsRoot, manager.flashlights, manager.flags, manager.fires})
        EXPECT_TRUE(Active(group)) << group->Owner().Name();
    for (DisplayScreenProvider* screen :
         {manager.displayScreenProviderBig.Get(), manager.displayScreenProviderSmall.Get()}) {
        EXPECT_EQ(screen->labelScoreOwn->GetText(), "0");
        EXPECT_EQ(screen->labelFoulsOpponent->GetText(), "0");
        EXPECT_EQ(screen->labelGameTime->GetText(), "0:0");
        EXPECT_EQ(screen->labelShotClock->GetText(), "24");
        EXPECT_EQ(screen->labelPeriod->GetText(), "1st");
    }
    EXPECT_TRUE(GameEngineAdsFrameplay::Instance()->sessionActive);
    EXPECT_TRUE(manager.leagueTier->isSetUp);
    EXPECT_TRUE(manager.audioSourceAmbience->Enabled());
    // timing and materials run in parallel, entry i of both belonging to the same crowd strip, so
    // their lengths have to agree.
    ASSERT_EQ(manager.timing.size(), manager.materials.size());
    // A strip has 30 cells one above the other, and a vertical scale of 1/30 shows exactly one of
    // them.
    EXPECT_NEAR(manager.size.y, 1.0f / 30, 1e-7f);
    EXPECT_EQ(manager.materials[0]->MainTextureScale(), manager.size);
}

TEST_F(Atmosphere, ThePreviewLeavesTheCrowdAndMutesTheAmbience) {
    AtmosphereManager& manager = Build();
    // Hidden first because the preview is expected to leave the group as it finds it; were it
    // active afterwards, the crowd set-up would have run.
    manager.spectatorsRoot->Owner().SetActive(false);
    manager.SetupIntroAtmosphere(true);
    EXPECT_FALSE(Active(manager.spectatorsRoot));
    EXPECT_TRUE(manager.timing.empty()) << "the crowd is not set up";
    EXPECT_FALSE(manager.audioSourceAmbience->Enabled());
    // The league tier and the advert session belong to the preview as much as to the match.
    EXPECT_TRUE(manager.leagueTier->isSetUp);
    EXPECT_TRUE(GameEngineAdsFrameplay::Instance()->sessionActive);
}

TEST_F(Atmosphere, TheCrowdRunsItsStripOnUnscaledTimeOnceTheMatchIsReady) {
    AtmosphereManager& manager = Build();
    manager.SetupIntroAtmosphere(false);
    const float cell = 1.0f / 30;
    // t × 30 stays within frame 11 for any jitter of a 1/30 s step from 2.35 s.
    for (float& clock : manager.timing)
        clock = 2.35f;
    const engine::Vector2 before = manager.materials[0]->MainTextureOffset();
    harness.Step(1.0f / 30);
    EXPECT_EQ(manager.materials[0]->MainTextureOffset(), before) << "not before the match is ready";
    game().isGameReady = true;
    // At a time scale of 0 only unscaled time moves on, so progress of the clocks in the next step
    // shows which time they use.
    engine::Time::SetTimeScale(0);
    harness.Step(1.0f / 30);
    engine::Time::SetTimeScale(1);
    for (size_t i = 0; i < manager.materials.size(); ++i) {
        // Each clock advances by 0.8 to 1.2 times the frame's 1/30 s. The bounds count from 2.35,
        // so the earlier step, taken before the match was ready, must have left the clocks alone
        // too.
        EXPECT_GT(manager.timing[i], 2.35f + 0.8f / 30 - 1e-6f);
        EXPECT_LT(manager.timing[i], 2.35f + 1.2f / 30 + 1e-6f);
        const engine::Vector2 offset = manager.materials[i]->MainTextureOffset();
        EXPECT_EQ(offset.x, manager.baseOffset[i].x);
        // The clock starts at 2.35 × 30 = 70.5 cells and the step adds 0.8 to 1.2, giving 71.3 to
        // 71.7; cell 71 of a strip of 30 is 71 - 60 = 11. The first cell is at the top, so cell 11
        // has the offset 1 - 1/30 - 11/30 = 0.6. Only y runs, while x stays at the strip's base
        // offset.
        EXPECT_NEAR(offset.y, 1 - cell - cell * 11, 1e-6f) << i;
    }
    manager.ResetMaterials();
    EXPECT_EQ(manager.materials[1]->MainTextureOffset().y, 0);
    // The match is still ready here, so it is spectateMode alone that must keep the strip at the
    // reset offset.
    game().spectateMode = true;
    harness.Step(1.0f / 30);
    EXPECT_EQ(manager.materials[1]->MainTextureOffset().y, 0) << "nor in the preview";
}

TEST_F(Atmosphere, TheFlagsCarryTheUserTeamsLogo) {
    AtmosphereManager& manager = Build();
    const auto original = manager.materialSpectatorsFlags;
    const auto originalTexture = original->MainTexture();
    auto logo = std::make_shared<engine::Texture2D>(8, 8);
    logo->Fill(Color::Red());
    // One flag is switched off before the logo arrives, as a flag that is inactive at that moment
    // could otherwise keep the old material unnoticed. The later search passes true to find it
    // again.
    engine::SkinnedMeshRenderer& hidden =
        *manager.flags->Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>().back();
    hidden.Owner().SetActive(false);

    manager.OnTeamFlagLoaded();
    EXPECT_EQ(hidden.SharedMaterial(), original) << "without a loaded logo nothing changes";

    hud.imageAdressableLogoLeft->image->SetSprite(engine::Sprite::Create(logo, {0, 0, 8, 8}, {0.5f, 0.5f}));
    manager.OnTeamFlagLoaded();
    const auto renderers = manager.flags->Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 6u);
    // All six flags must share one copy of the material, so the first flag's material serves as
    // the measure for the others.
    const auto copy = renderers.front()->SharedMaterial();
    ASSERT_NE(copy, original);
    for (engine::SkinnedMeshRenderer* renderer : renderers)
        EXPECT_EQ(renderer->SharedMaterial(), copy) << "inactive flags included";
    ASSERT_NE(copy->MainTexture(), originalTexture);
    // The new texture takes the size of the flag's own texture, not that of the 8 × 8 logo.
    EXPECT_EQ(copy->MainTexture()->Width(), originalTexture->Width());
    EXPECT_EQ(copy->MainTexture()->Height(), originalTexture->Height());
    EXPECT_EQ(original->MainTexture(), originalTexture) << "the shared flag material is untouched";
}

TEST_F(Atmosphere, FlagsStopUpdatingOffScreenAtTheEndOfTheIntro) {
    AtmosphereManager& manager = Build();
    const auto renderers = manager.flags->Owner().GetComponentsInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    // Checked before the call, so that the false afterwards is a real change.
    EXPECT_TRUE(renderers.front()->UpdateWhenOffscreen());
    manager.SetFlagsOffscreenUpdating(false);
    for (engine::SkinnedMeshRenderer* renderer : renderers)
        EXPECT_FALSE(renderer->UpdateWhenOffscreen());
}

// One row of the table: the shirt's colour names, and the two ends expected for the range of the
// fires' start colour. An empty list stands for a shirt definition left as constructed.
struct FireCase {
    std::vector<std::string> colors;
    Color from;
    Color to;
};

class FireColours : public Atmosphere, public ::testing::WithParamInterface<FireCase> {};

// Takes channels from 0 to 255 and scales them to 0 to 1 with full alpha, so 250 becomes about
// 0.98.
constexpr Color Rgb(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

TEST_P(FireColours, FollowTheUserTeamsShirt) {
    const FireCase& c = GetParam();
    auto shirt = std::make_shared<ClothShirtDefinition>();
    // Assigning an empty list would replace the definition's own default, so the first row leaves
    // the field untouched.
    if (!c.colors.empty()) shirt->clothConfiguration.Colors = c.colors;
    own->clothDefinitionShirt = shirt;
    AtmosphereManager& manager = Build();
    manager.EnableFires(true);
    const auto fires = manager.fires->Owner().GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(fires.size(), 4u);
    for (engine::ParticleSystem* fire : fires) {
        EXPECT_EQ(fire->Main().startColor.min, c.from);
        EXPECT_EQ(fire->Main().startColor.max, c.to);
    }
    manager.EnableFires(false);
    EXPECT_FALSE(manager.fires->Owner().ActiveSelf());
}

// The first colour name decides and its case does not matter: "RED" followed by "white" gives the
// red range, not the one of white. Black and the untouched shirt run from white to black, whereas
// the other rows start from black.
INSTANTIATE_TEST_SUITE_P(Table, FireColours,
                         ::testing::Values(FireCase{{}, Rgb(255, 255, 255), Rgb(0, 0, 0)},
                                           FireCase{{"Black"}, Rgb(255, 255, 255), Rgb(0, 0, 0)},
                                           FireCase{{"RED", "white"}, Rgb(0, 0, 0), Rgb(250, 118, 103)},
                                           FireCase{{"green"}, Rgb(0, 0, 0), Rgb(103, 250, 136)},
                                           FireCase{{"blue"}, Rgb(0, 0, 0), Rgb(103, 187, 250)},
                                           FireCase{{"Yellow"}, Rgb(0, 0, 0), Rgb(245, 250, 103)},
                                           FireCase{{"white"}, Rgb(0, 0, 0), Rgb(254, 255, 223)},
                                           FireCase{{"purple"}, Rgb(0, 0, 0), Rgb(255, 255, 255)}),
                         testkit::CaseIndex());

TEST_F(Atmosphere, ScreensShowScoreFoulsAndTheHudsClock) {
    AtmosphereManager& manager = Build();
    manager.SetupIntroAtmosphere(false);
    DisplayScreenProvider& big = *manager.displayScreenProviderBig;
    DisplayScreenProvider& small = *manager.displayScreenProviderSmall;
    own->teamResult.SetScore(12);
    opponent->teamResult.SetScore(9);
    own->teamResult.FoulCount = 2;
    opponent->teamResult.FoulCount = 5;
    manager.OnScoreChanged();
    manager.OnFoulsChanged();
    EXPECT_EQ(Text(big.labelScoreOwn), "12");
    EXPECT_EQ(Text(big.labelScoreOpponent), "9");
    EXPECT_EQ(Text(big.labelFoulsOwn), "2");
    EXPECT_EQ(Text(big.labelFoulsOpponent), "5");
    EXPECT_EQ(Text(small.labelScoreOwn), "0") << "the small screen has no score";

    // The screens copy the HUD's label texts as they stand, so the labels have to be filled before
    // OnClockChanged is called.
    hud.labelTime->SetText("9:59");
    hud.labelShotClock->SetText("14");
    hud.labelPeriod->SetText("2nd");
    manager.OnClockChanged();
    for (DisplayScreenProvider* screen : {&big, &small}) {
        EXPECT_EQ(Text(screen->labelGameTime), "9:59");
        EXPECT_EQ(Text(screen->labelShotClock), "14");
        EXPECT_EQ(Text(screen->labelPeriod), "2nd");
    }
    manager.SwitchOffSmallScreen();
    EXPECT_EQ(Text(small.labelGameTime), "");
    EXPECT_EQ(Text(small.labelShotClock), "");
    EXPECT_EQ(Text(big.labelGameTime), "9:59") << "the big screen keeps the clock during replays";

    game().spectateMode = true;
    // The result does move on to 14; only the screen must stay at the 12 it showed before.
    own->teamResult.SetScore(14);
    manager.OnScoreChanged();
    EXPECT_EQ(Text(big.labelScoreOwn), "12") << "not in the preview";

    // The dunk count borrows the clock's labels: the word goes where the game time stood and the
    // number where the shot clock stood.
    big.UpdateDunks(3);
    EXPECT_EQ(Text(big.labelGameTime), "DUNKS");
    EXPECT_EQ(Text(big.labelShotClock), "3");
    // The big screen is switched off as a whole, its camera and canvas as well as each of its
    // planes.
    manager.EnableUnimportantAssets(false);
    EXPECT_FALSE(big.camera->Owner().ActiveSelf());
    EXPECT_FALSE(big.canvas->Owner().ActiveSelf());
    for (const auto& plane : big.displayScreenPlanes)
        EXPECT_FALSE(plane->Owner().ActiveSelf());
}

TEST_F(Atmosphere, TheOlderScreenShowsTheLogosAndTheScore) {
    engine::SceneObject& object = engine::SceneObject::Create("DisplayScreen");
    auto& screen = object.AddComponent<DisplayScreen>();
    // The label has to be assigned before Init, which already writes the opening score into it.
    screen.labelScore = &engine::SceneObject::CreateWithRect("Score").AddComponent<engine::Text>();
    screen.Init();
    EXPECT_EQ(Text(screen.labelScore), "0 : 0");
    own->teamResult.SetScore(12);
    opponent->teamResult.SetScore(9);
    screen.UpdateScore();
    // The separator changes with the first update, from the colon of the opening text to a dash.
    EXPECT_EQ(Text(screen.labelScore), "12 - 9");
}

// The parameter names the piece to take out of the arena's data before the atmosphere is built.
class MissingPiece : public Atmosphere, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissingPiece, TheStadiumRunsWithoutIt) {
    // Starts before the build, so that messages logged while the atmosphere is being built count
    // as well.
    testkit::LogCapture log;
    engine::Json atmosphere = DefaultAtmosphere();
    const std::string piece = GetParam();
    // The two screens sit one level down, under "screens", and are erased there so that the other
    // one stays; "everything" leaves an empty object.
    if (piece == "everything")
        atmosphere = engine::Json::object();
    else if (piece == "big" || piece == "small")
        atmosphere["screens"].erase(piece);
    else
        atmosphere.erase(piece);
    AtmosphereManager& manager = Build(atmosphere);
    // A ready match and a loaded logo are supplied so that the crowd and flag code has no other
    // cause to stop early than the missing piece.
    game().isGameReady = true;
    hud.imageAdressableLogoLeft->image->SetSprite(
        engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}));
    manager.SetupIntroAtmosphere(false);
    manager.OnScoreChanged();
    manager.OnFoulsChanged();
    manager.OnClockChanged();
    manager.OnTeamFlagLoaded();
    manager.SetFlagsOffscreenUpdating(false);
    manager.SetPerimetersPaused(true);
    manager.SwitchOffSmallScreen();
    manager.EnableUnimportantAssets(true);
    manager.ResetMaterials();
    // A second set-up, now for the preview, runs on top of the match's, so that repeating it
    // without the piece is covered too.
    manager.SetupIntroAtmosphere(true);
    // These frames exercise the per-frame code after all the calls. Even a warning fails the test,
    // because an arena without the piece is a valid arena.
    harness.StepFrames(200);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pieces, MissingPiece,
                         ::testing::Values("crowd", "flags", "fires", "flashes", "big", "small", "boards",
                                           "ambience", "leagueTier", "everything"),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
