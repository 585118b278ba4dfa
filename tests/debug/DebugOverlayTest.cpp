// The in-match debug overlay over frames, on a stand-in match that records what the cheats ask of it: the
// two-digit counter, the options page that a spectated match, the tutorial and the slam-dunk game refuse,
// the cheats that wait for a play, the values kept in the save and the team-info texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debug/DebugHUD.h"
#include "debug/MatchCheats.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Gui.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

// Drives the debug overlay with button presses and checks what it asks of the match, what it
// draws, and what it leaves in the profile and the save. RecordedMatch answers the overlay's
// questions from plain flags and appends each cheat to the fixture's list of calls. The overlay
// takes ownership of that match, and the fixture keeps a bare pointer to it for changing the flags
// between frames. A press is queued on the immediate-mode pass and takes effect in the frame
// stepped after it, so a test presses, steps and then reads.
class RecordedMatch final : public MatchCheats {
public:
    // The list is held by reference, so the matches of several overlays in one test write into the
    // same list.
    explicit RecordedMatch(std::vector<std::string>& calls) : calls_(calls) {}

    // The defaults describe an ordinary running match in which every cheat may act; a test changes
    // just the flag it is about.
    bool spectated = false, tutorial = false, slamDunk = false, canAct = true, paused = false;

    bool IsSpectated() const override { return spectated; }
    bool IsTutorial() const override { return tutorial; }
    bool IsSlamDunk() const override { return slamDunk; }
    bool CanActOnPlay() const override { return canAct; }
    void Restart() override { calls_.push_back("Restart"); }
    void EndPeriod() override { calls_.push_back("EndPeriod"); }
    void Shootout() override { calls_.push_back("Shootout"); }
    void SimulateResult(bool userWins) override { calls_.push_back(userWins ? "Win" : "Lose"); }
    void Foul() override { calls_.push_back("Foul"); }
    void FreeThrows() override { calls_.push_back("FreeThrows"); }
    void ShootTwo() override { calls_.push_back("ShootTwo"); }
    // Only the sign of side is recorded; zero would count as right.
    void PassOut(float side) override { calls_.push_back(side < 0 ? "PassOutLeft" : "PassOutRight"); }
    void ActivatePlayers(int32_t from, int32_t to, bool activate) override {
        calls_.push_back("Activate " + std::to_string(from) + "-" + std::to_string(to) +
                         (activate ? " on" : " off"));
    }
    void PosePlayers(int32_t from, int32_t to, bool pose) override {
        calls_.push_back("Pose " + std::to_string(from) + "-" + std::to_string(to) + (pose ? " on" : " off"));
    }
    void Prepare1vs1() override { calls_.push_back("1vs1"); }
    void NextFormation(bool own) override { calls_.push_back(own ? "FormationOwn" : "FormationOpp"); }
    // The empty opponent name lets a test check that the page leaves that line out.
    std::string FormationName(bool own) const override { return own ? "BOX" : ""; }
    bool IsAppPaused() const override { return paused; }
    // The new state is kept because the overlay asks IsAppPaused: the first AppPause press records
    // "Pause", the next one "Resume".
    void SendAppPause(bool pause) override {
        calls_.push_back(pause ? "Pause" : "Resume");
        paused = pause;
    }
    void ApplyTestValues() override { calls_.push_back("Apply"); }
    Opponent OpponentBot() const override { return {0.75f, 0.25f, 0.5f, 0.75f, 1}; }
    void ShowSpectators(bool instanced, bool generic) override {
        calls_.push_back(std::string("Spectators ") + (instanced ? "I" : "-") + (generic ? "G" : "-"));
    }

private:
    std::vector<std::string>& calls_;
};

class DebugOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        profile = GameProfile::Instance();
        // The harness member is constructed before SetUp runs, so the engine is already up when
        // these singletons are fetched.
        save = &GameEngineStorage::Instance()->plist;
    }
    void TearDown() override {
        // A key left behind could be loaded by the overlay of a later test.
        for (const char* key : {DebugHUD::kGaugePosKey, DebugHUD::kOwnUpgradeLevelKey})
            save->Remove(key);
    }

    // The overlay with its options panel, on a match with those traits, after its first frame.
    DebugHUD& Overlay(bool spectated = false, bool tutorial = false, bool slamDunk = false) {
        engine::SceneObject& root = engine::SceneObject::Create("DebugHUD");
        engine::SceneObject& panel = engine::SceneObject::Create("PanelOptions");
        panel.GetTransform().SetParent(&root.GetTransform(), false);
        panel.SetActive(false);
        DebugHUD& overlay = root.AddComponent<DebugHUD>();
        overlay.panelOptions = &panel;
        // The traits are set before the overlay gets the match and runs its first frame, since
        // they decide what happens there: a spectated match, for one, loads nothing from the save.
        auto recorded = std::make_unique<RecordedMatch>(calls);
        recorded->spectated = spectated;
        recorded->tutorial = tutorial;
        recorded->slamDunk = slamDunk;
        // The pointer is taken before the move below empties the unique_ptr. It is good only while
        // the overlay keeps its match, and a second Overlay() call redirects it to the newer one.
        match = recorded.get();
        overlay.SetCheats(std::move(recorded));
        harness.Step();
        return overlay;
    }
    // A press on the immediate-mode pass, heard by the next frame.
    void Press(const std::string& caption) {
        engine::Gui::Current().PressButton(caption);
        harness.Step();
    }
    std::vector<std::string> Labels() const { return engine::Gui::Current().Labels(); }

    testkit::EngineHarness harness;
    testkit::LogCapture log;
    GameProfile* profile = nullptr;
    GameEnginePropertyList* save = nullptr;
    std::vector<std::string> calls;
    RecordedMatch* match = nullptr;
};

TEST_F(DebugOverlay, TheCounterReads99UntilSixtyOneFramesHavePassedThenTheirAverageInTwoDigits) {
    DebugHUD& overlay = Overlay();
    // At 30 frames a second the smoothed rate climbs from 99 (capped) down towards 30.
    for (int frame = 2; frame <= 61; ++frame) {
        // Overlay() has already run frame 1, so this check comes before each step and covers
        // frames 1 to 60; the last pass then steps frame 61, where the first average appears.
        ASSERT_EQ(Labels().front(), "99") << "frame " << frame - 1;
        harness.Step(1.0f / 30);
    }
    const std::string counter = Labels().front();
    EXPECT_EQ(counter, overlay.CounterText());
    ASSERT_EQ(counter.size(), 2u);
    // The exact average is left open, because it includes the early capped frames; anything but 99
    // shows that it was computed.
    EXPECT_NE(counter, "99");
    EXPECT_TRUE(std::all_of(counter.begin(), counter.end(), [](char c) { return c >= '0' && c <= '9'; }));

    // Five rounds of 61 frames let the smoothed rate settle at 1 / 0.2 = 5.
    harness.StepFrames(61 * 5, 0.2f);
    EXPECT_EQ(Labels().front(), "05") << "a rate under ten keeps its leading zero";
    // 1 / 0.001 is 1000 frames a second, which has to be cut to 99.
    harness.StepFrames(61 * 5, 0.001f);
    EXPECT_EQ(Labels().front(), "99") << "never more than two digits";
}

TEST_F(DebugOverlay, TheOptionsPageOpensByItsButtonExceptInASpectatedMatchTheTutorialAndTheSlamDunkGame) {
    struct Case {
        bool spectated, tutorial, slamDunk, opens;
    };
    // Each refusing row sets one trait alone, so every trait is shown to be enough by itself.
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                          Case{false, true, false, false}, Case{false, false, true, false}}) {
        DebugHUD& overlay = Overlay(c.spectated, c.tutorial, c.slamDunk);
        Press(DebugHUD::kOptionsCaption);
        EXPECT_EQ(overlay.IsPageOpen(), c.opens) << c.spectated << c.tutorial << c.slamDunk;
        // The press opened the page during its own frame; one more frame draws it in full before
        // its buttons are looked for.
        harness.Step();
        EXPECT_EQ(engine::Gui::Current().HasButton("EndPeriod"), c.opens) << "the page's cheats are drawn";
        // The overlay has to be gone before the next row, or the open page of the first row would
        // still supply an "EndPeriod" button to the rows that expect none.
        engine::Destroy(overlay.Owner());
        harness.Step();
    }
}

TEST_F(DebugOverlay, CheatsThatNeedPlayDoNothingAtAStoppageAndOtherwiseActAndClose) {
    struct Case {
        // The name is the caption pressed and the call is what the match records; they differ for
        // most rows, as with "Penalty" and "FreeThrows".
        const char* name;
        const char* call;
    };
    DebugHUD& overlay = Overlay();
    Press(DebugHUD::kOptionsCaption);
    for (const Case& c : {Case{"Foul", "Foul"}, Case{"Penalty", "FreeThrows"}, Case{"ShootGoal", "ShootTwo"},
                          Case{"ShootOutLeft", "PassOutLeft"}, Case{"ShootOutRight", "PassOutRight"}}) {
        // The same caption is pressed twice and only this flag changes in between, so it alone
        // accounts for the different outcome.
        match->canAct = false;
        calls.clear();
        Press(c.name);
        EXPECT_TRUE(calls.empty()) << c.name;
        EXPECT_TRUE(overlay.IsPageOpen()) << c.name << " ends early";
        match->canAct = true;
        Press(c.name);
        // The list was last cleared before the refused press, so a single entry shows that the two
        // presses together made one call.
        EXPECT_EQ(calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(overlay.IsPageOpen()) << c.name << " closes the page";
        // The cheat closed the page, and the next row needs it open.
        Press(DebugHUD::kOptionsCaption);
    }
}

TEST_F(DebugOverlay, CheatsActOnTheMatchAndThePageFollows) {
    // The calls are the complete list expected from one press, in order; closes says whether the
    // page is shut afterwards.
    struct Case {
        const char* name;
        std::vector<std::string> calls;
        bool closes;
    };
    DebugHUD& overlay = Overlay();
    Press(DebugHUD::kOptionsCaption);
    // All rows share one overlay, so their order matters. A repeated caption continues from the
    // state its last press left: "Spectators" goes from instanced to generic to none, and
    // "ActivateOpponents" switches off and then on again.
    for (const Case& c : std::vector<Case>{
             {"EndPeriod", {"EndPeriod"}, true},
             {"Shootout", {"Shootout"}, true},
             {"SimWin", {"Win"}, true},
             {"SimLoose", {"Lose"}, true},
             {"ActivateOpponents", {"Activate 5-10 off"}, false},
             {"ActivateOpponents", {"Activate 5-10 on"}, false},
             {"PoseOpponents", {"Pose 5-10 on"}, false},
             {"1vs1", {"Activate 1-5 off", "Activate 6-10 off", "1vs1"}, true},
             {"FormationOpp", {"FormationOpp"}, false},
             {"Spectators", {"Spectators I-"}, false},
             {"Spectators", {"Spectators -G"}, false},
             {"Spectators", {"Spectators --"}, false},
             // Paused stays open; resumed closes.
             {"AppPause", {"Pause"}, false},
             {"AppPause", {"Resume"}, true},
         }) {
        calls.clear();
        Press(c.name);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_EQ(overlay.IsPageOpen(), !c.closes) << c.name;
        // Reopening also after the last row, which closes the page, means the texts below are read
        // from an open page.
        if (!overlay.IsPageOpen()) Press(DebugHUD::kOptionsCaption);
    }
    EXPECT_TRUE(profile->test1vs1);
    const auto& texts = overlay.PageTexts();
    // The second "ActivateOpponents" press left this at True, and the deactivations that "1vs1"
    // sends to the match do not change the line.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Opponents Active: True"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pose Opponents: True"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Own team BOX"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Opponent "), texts.end())
        << "no opponent formation line without one";
}

TEST_F(DebugOverlay, TheGaugePositionAlternatesBetweenTheFirstTwoAndIsStored) {
    DebugHUD& overlay = Overlay();
    Press(DebugHUD::kOptionsCaption);
    // 4 lies outside the two positions that alternate, so the first press has to lead back to 0
    // and the second to 1.
    profile->prototypeGaugePos = 4;
    Press("GaugePos");
    EXPECT_EQ(profile->prototypeGaugePos, 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(save->getInt(DebugHUD::kGaugePosKey, -1), 0);
    Press("GaugePos");
    EXPECT_EQ(save->getInt(DebugHUD::kGaugePosKey, -1), 1);
    const auto& texts = overlay.PageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Shot-Gauge Position:\nTop Bar v1"), texts.end());
    // The overlay was created before the 4 was set, so the reset returns to the earlier 0. It
    // removes the key instead of storing that 0.
    Press("Reset Gameplay");
    EXPECT_EQ(profile->prototypeGaugePos, 0) << "the value remembered at creation";
    EXPECT_FALSE(save->ContainsKey(DebugHUD::kGaugePosKey));
}

TEST_F(DebugOverlay, TheDefaultProfileLoadsOnlyTheGaugePositionFromTheSave) {
    // Both values are stored before the overlay exists, because it reads the save while starting
    // up.
    save->setInt(DebugHUD::kGaugePosKey, 3);
    save->Set(DebugHUD::kOwnUpgradeLevelKey, 5.0f);
    const float own = profile->prototypeOwnUpgradeLevel;
    Overlay();
    EXPECT_EQ(profile->prototypeGaugePos, 3);
    EXPECT_EQ(profile->prototypeOwnUpgradeLevel, own);

    // With this flag false the next overlay also loads the upgrade level, so the 5 stored above
    // now arrives.
    profile->prototypeSetOpponentSkillValues = false;
    Overlay();
    EXPECT_EQ(profile->prototypeOwnUpgradeLevel, 5.0f) << "with the test values asked for";

    // The save still holds 3, so a profile that keeps its 1 proves that nothing was loaded.
    profile->prototypeGaugePos = 1;
    Overlay(true);
    EXPECT_EQ(profile->prototypeGaugePos, 1) << "a spectated match loads nothing";
}

TEST_F(DebugOverlay, TheAISettingsShowTheTestValuesAndApplyEachChangeToTheMatch) {
    DebugHUD& overlay = Overlay();
    EXPECT_EQ(overlay.TeamInfoLeft(), "");
    // The skill has two decimals and the other four values one. 0.25 is exact in binary and shows
    // as 0.3, so halves round up here, where printf's usual rounding to even would give 0.2.
    EXPECT_EQ(overlay.TeamInfoRight(), "\nSkill:0.75\n0.3, 0.5, 0.8, 1.0");
    Press(DebugHUD::kOptionsCaption);
    EXPECT_FALSE(engine::Gui::Current().HasButton("Reset AI"));
    calls.clear();
    Press("ActivateAISettings");
    EXPECT_EQ(calls, std::vector<std::string>{"Apply"});
    // The button list belongs to the last frame drawn, so the page needs another frame to show the
    // new state.
    harness.Step();
    EXPECT_FALSE(engine::Gui::Current().HasButton("ActivateAISettings")) << "its button hides";
    EXPECT_EQ(overlay.TeamInfoLeft(), "\nUpgrade: 1.00");
    EXPECT_EQ(overlay.TeamInfoRight(), "\nUpgrade: 8.00");

    calls.clear();
    // One press moves the level from 1 to 2 and has to reach four places at once: the profile, the
    // save, the match and the team-info text.
    Press("Own upgrade level: +");
    EXPECT_EQ(profile->prototypeOwnUpgradeLevel, 2.0f);
    EXPECT_EQ(save->getFloat(DebugHUD::kOwnUpgradeLevelKey), 2.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"Apply"});
    EXPECT_EQ(overlay.TeamInfoLeft(), "\nUpgrade: 2.00");

    calls.clear();
    Press("Reset AI");
    EXPECT_EQ(profile->prototypeOwnUpgradeLevel, 1.0f);
    // The key is removed rather than set to the default of 1, and the match is told to apply the
    // values again.
    EXPECT_FALSE(save->ContainsKey(DebugHUD::kOwnUpgradeLevelKey));
    EXPECT_EQ(calls, std::vector<std::string>{"Apply"});
}

TEST_F(DebugOverlay, TheLightSliderDrivesTheScenesLightAndWithoutOneOnlyAnErrorIsLogged) {
    DebugHUD& unlit = Overlay();
    Press(DebugHUD::kOptionsCaption);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assing light in global!"));
    EXPECT_TRUE(unlit.IsPageOpen()) << "the page opens all the same";
    // The first overlay goes before the second is made; the reference to it must not be used from
    // here on.
    engine::Destroy(unlit.Owner());

    // The light exists before the second overlay is created, so opening that page finds it and
    // shows its intensity of 1.5.
    auto& light = engine::SceneObject::Create("Sun").AddComponent<engine::Light>();
    light.SetIntensity(1.5f);
    DebugHUD& overlay = Overlay();
    Press(DebugHUD::kOptionsCaption);
    const auto& texts = overlay.PageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Light Intensity: 1.50"), texts.end());
    // The slider's handler is called directly, as a press by caption works for buttons. One call
    // must change the light, the save and the text on the page.
    overlay.OnLightIntensityChanged(0.5f);
    EXPECT_FLOAT_EQ(light.Intensity(), 0.5f);
    EXPECT_FLOAT_EQ(save->getFloat(DebugHUD::kLightIntensityKey), 0.5f);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Light Intensity: 0.50"), texts.end());
    // TearDown does not remove this key, so the test does it.
    save->Remove(DebugHUD::kLightIntensityKey);
}

TEST_F(DebugOverlay, AStadiumStartedOnItsOwnIsDrawnWithFourSamplesAndTheRenderScaleSliderSetsThePipelines) {
    for (const bool startedLevelScene : {false, true}) {
        profile->startedLevelScene = startedLevelScene;
        // Each pass starts from 2, so the first shows the setting left alone and the second shows
        // it raised to 4.
        engine::QualitySettings::SetAntiAliasing(2);
        DebugHUD& overlay = Overlay();
        EXPECT_EQ(engine::QualitySettings::AntiAliasing(), startedLevelScene ? 4 : 2) << startedLevelScene;
        engine::Destroy(overlay.Owner());
        harness.Step();
    }
    // The profile flag, the sample count and the render scale are shared state that outlasts an
    // overlay, so the test resets them itself.
    profile->startedLevelScene = false;
    engine::QualitySettings::SetAntiAliasing(1);

    DebugHUD& overlay = Overlay();
    overlay.OnRenderScaleChanged(0.75f);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 0.75f);
    engine::RenderPipeline::SetRenderScale(1);
}

}  // namespace
}  // namespace courtrover
