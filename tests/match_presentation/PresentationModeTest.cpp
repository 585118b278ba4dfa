// The HUD's presentation modes for clean recordings, as the driver applies them each frame: no HUD leaves
// only an invisible pause button that still works, no debug hides the debug overlay alone, and back to normal
// everything the mode hid comes back as the kind of match shows it. While the debug options are open the
// players hold still and no mode is applied.

#include <gtest/gtest.h>

#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "match/CourtFixture.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"

namespace courtrover {
namespace {

// Reads the object's own switch, not that of its parents, because the mode turns the parts of the
// HUD off one by one.
bool Shown(const engine::SceneObject& object) {
    return object.ActiveSelf();
}

// Puts a real HUD on the court fixture's game. The tests choose a mode through Apply and then read
// which objects are still on.
class HudPresentationModes : public testing::CourtFixture {
protected:
    // The base fixture comes first because it provides the game the HUD is attached to. The banner
    // overlay is made from its own template and hung under the HUD by hand. The ASSERTs stop a
    // test early if a part it dereferences is absent.
    void SetUp() override {
        CourtFixture::SetUp();
        hud.BuildLayout();
        game().hud = &hud;
        engine::SceneObject& banner = engine::Instantiate(*engine::Templates::Find("PanelOverlay"));
        banner.GetTransform().SetParent(&hud.GetTransform(), false);
        hud.panelOverlay = banner.GetComponent<PanelOverlay>();
        CreateCharacters();
        harness.Step();
        ASSERT_TRUE(hud.debugHUD) << "the test build carries the debug overlay";
        ASSERT_TRUE(hud.panelOverlay);
    }
    // The mode is stored in the GameProfile singleton, so without this reset it would carry over
    // into the next test.
    void TearDown() override {
        profile().presentationMode = PresentationMode::Disabled;
        CourtFixture::TearDown();
    }
    static GameProfile& profile() { return *GameProfile::Instance(); }
    // Sets the mode and runs one update, which is what a frame would do. Setting the mode alone
    // changes nothing on screen.
    void Apply(PresentationMode mode) {
        profile().presentationMode = mode;
        game().UpdatePresentationMode();
    }
    bool Panels() const { return Shown(hud.playerInfoLeft->Owner()) && Shown(hud.playerInfoRight->Owner()); }
    bool Debug() const { return Shown(hud.debugHUD->Owner()); }

    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
};

TEST_F(HudPresentationModes, NoHudLeavesOnlyAnInvisiblePauseButtonThatStillWorks) {
    // These parts are switched on first, as a check that they are hidden would otherwise pass
    // without the mode doing anything.
    hud.ferncastleTV->SetActive(true);
    hud.panelOverlay->Owner().SetActive(true);
    Joypad& pad = *game().joypad;
    pad.showJoyLeft = pad.showButton1 = pad.showButtons2and3 = true;
    Apply(PresentationMode::NoHUD);
    EXPECT_FALSE(Shown(hud.playerInfoLeft->Owner()));
    EXPECT_FALSE(Shown(hud.playerInfoRight->Owner()));
    EXPECT_FALSE(Shown(*hud.topHeader));
    EXPECT_FALSE(Shown(*hud.topHeaderPlayerInfo));
    EXPECT_FALSE(Debug());
    EXPECT_FALSE(Shown(hud.panelOverlay->Owner()));
    EXPECT_FALSE(Shown(*hud.ferncastleTV)) << "the replay overlay";
    EXPECT_FALSE(pad.showJoyLeft || pad.showButton1 || pad.showButtons2and3) << "joystick and buttons";
    for (const auto& button : hud.buttons)
        EXPECT_FALSE(Shown(button->Owner()));

    // The pause image is emptied and made transparent instead of being switched off: an inactive
    // object would take its button with it, and the recording could no longer be paused.
    engine::Image& pause = *hud.buttonPause;
    EXPECT_TRUE(pause.Owner().ActiveInHierarchy());
    EXPECT_FALSE(pause.GetSprite());
    EXPECT_EQ(pause.GetColor().a, 0);
    const auto* button = pause.Owner().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Enabled() && button->IsInteractable());
}

TEST_F(HudPresentationModes, NoHudWaitsWhileTheMatchHasEnded) {
    // Set before the mode is applied. The whole HUD then stays, pause picture included, although
    // NoHUD is asked for.
    game().endMatch = 3;
    Apply(PresentationMode::NoHUD);
    EXPECT_TRUE(Panels());
    EXPECT_TRUE(Shown(*hud.topHeader));
    EXPECT_TRUE(hud.buttonPause->GetSprite());
}

TEST_F(HudPresentationModes, NoDebugHidesTheDebugOverlayAlone) {
    Apply(PresentationMode::NoDebug);
    EXPECT_FALSE(Debug());
    EXPECT_TRUE(Panels());
    EXPECT_TRUE(Shown(*hud.topHeader));
    EXPECT_EQ(hud.buttonPause->GetColor().a, 1);
}

// The first two fields say what kind of match it is, the last three which parts must be visible
// after the mode ends.
struct ComingBackCase {
    bool tutorial;
    bool slamDunk;
    bool header;
    bool headerPlayerInfo;
    bool debug;
};

class ComingBack : public HudPresentationModes, public ::testing::WithParamInterface<ComingBackCase> {};

TEST_P(ComingBack, EverythingTheHudHidComesBackAsTheMatchShowsIt) {
    const ComingBackCase& c = GetParam();
    Apply(PresentationMode::NoHUD);
    ASSERT_FALSE(Panels());
    // The kind of match is set only after the HUD was hidden, so what comes back must follow the
    // flags at the moment of return and not a memory of what was on before.
    game().isTutor = c.tutorial;
    game().isSlamDunk = c.slamDunk;
    Apply(PresentationMode::Disabled);
    EXPECT_TRUE(Panels());
    EXPECT_EQ(Shown(*hud.topHeader), c.header);
    EXPECT_EQ(Shown(*hud.topHeaderPlayerInfo), c.headerPlayerInfo);
    EXPECT_EQ(Debug(), c.debug);
    // NoHUD removed the sprite and set alpha to 0, so both have to be restored, and the tutorial
    // gets the exit picture in place of pause. The next check rules out that the two sides are
    // equal merely because both are null.
    EXPECT_EQ(hud.buttonPause->GetSprite(), c.tutorial ? hud.spriteButtonExit : hud.spriteButtonPause);
    EXPECT_TRUE(hud.buttonPause->GetSprite());
    EXPECT_EQ(hud.buttonPause->GetColor(), engine::Color::White());
}

// An ordinary match gets back header, player info and debug overlay; the tutorial none of the
// three; a slam dunk contest the player info and the overlay but not the header.
INSTANTIATE_TEST_SUITE_P(Matches, ComingBack,
                         ::testing::Values(ComingBackCase{false, false, true, true, true},
                                           ComingBackCase{true, false, false, false, false},
                                           ComingBackCase{false, true, false, true, true}),
                         testkit::CaseIndex());

TEST_F(HudPresentationModes, NormalPlayLeavesAHudItDidNotHideAlone) {
    // Switched off by hand while the player panels stay on. The panels are the sign that a mode
    // had hidden the HUD, so with them visible the update restores nothing.
    hud.topHeader->SetActive(false);
    hud.debugHUD->Owner().SetActive(false);
    Apply(PresentationMode::Disabled);
    EXPECT_FALSE(Shown(*hud.topHeader)) << "the player panels were on: nothing was hidden for a recording";
    EXPECT_FALSE(Debug());
}

TEST_F(HudPresentationModes, WhileTheDebugOptionsAreOpenThePlayersHoldStillAndNoModeApplies) {
    // An open options panel holds the update back: the mode is stored in the profile but not
    // carried out, so the player panels stay.
    hud.debugHUD->panelOptions->SetActive(true);
    Apply(PresentationMode::NoHUD);
    for (const auto& player : game().stick)
        EXPECT_TRUE(player->dontMove);
    EXPECT_TRUE(Panels());
    hud.debugHUD->panelOptions->SetActive(false);
    // Once the options are closed, the same call releases the players and applies the mode that
    // was waiting.
    Apply(PresentationMode::NoHUD);
    for (const auto& player : game().stick)
        EXPECT_FALSE(player->dontMove);
    EXPECT_FALSE(Panels());

    // The players were released just above, so dontMove is false already, and opening the options
    // in a tutorial must not set it again.
    game().isTutor = true;
    hud.debugHUD->panelOptions->SetActive(true);
    game().UpdatePresentationMode();
    EXPECT_FALSE(game().stick[0]->dontMove) << "the tutorial's players are left to the drills";
}

}  // namespace
}  // namespace courtrover
