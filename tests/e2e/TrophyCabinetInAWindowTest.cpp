// The trophy cabinet as a person sees it at a full-HD window, against the local back end over loopback: the
// won trophy chosen and large with its name and date, the counts, the seasonal row's note, and a trophy not
// yet won drawn darker under its lock.

#include <gtest/gtest.h>

#include <string>

#include "WindowAgainstBackend.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTrophy.h"
#include "engine/ui/Text.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;

// Seeds the player's "Trophies" record in the back end's store, opens the cabinet in a rendered
// window and checks what stands there. Both tests share one path: PlayerOnTheHub takes the seeding
// callback, ShowMenu opens the cabinet, and its nodes are read only once it has opened and
// finished building. The first compares captions and places, the second the brightness of captured
// pixels before and after a lock.
class TrophyCabinetInAWindow : public WindowAgainstBackend {
protected:
    TrophyCabinetInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    static MenuManager& Menus() { return *MenuManager::Current(); }

    // The brightness of the last frame's pixel at the middle of the object's place.
    int BrightnessAtCentre(const engine::SceneObject& where) const {
        const auto& renderer = platform->Renderer();
        const engine::Vector2 centre = ScreenRect(where).Center();
        const int x = static_cast<int>(centre.x);
        const int y = renderer.CapturedHeight() - 1 - static_cast<int>(centre.y);
        const engine::Color32 pixel =
            renderer.CapturedPixels()[static_cast<size_t>(y) * renderer.CapturedWidth() + x];
        // The plain sum of the three colour channels, from 0 to 765 and without alpha; it serves
        // to compare two frames, not as a measure of its own.
        return pixel.r + pixel.g + pixel.b;
    }
};

TEST_F(TrophyCabinetInAWindow, TheWonTrophyIsChosenAndDrawnLargeWithItsNameDateAndCounts) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Trophies",
                          R"({"Trophies":[{"TrophyID":"TrophyRookie","Amount":2,)"
                          R"("First":"2026-02-14T12:00:00Z","IsNew":true}]})");
    }));
    courtrover::MenuTrophy& cabinet = *Menus().MenuTrophy;
    Menus().ShowMenu(&cabinet);
    // Being open is not enough: the nodes read below belong to a finished build, so both
    // conditions must hold in the same frame.
    ASSERT_TRUE(FramesUntil([&] { return Opened(&cabinet) && !cabinet.IsBuilding(); }));
    Frames(20);
    Keep("trophy-cabinet");

    ASSERT_EQ(cabinet.Nodes().size(), 1u)
        << "the weekend's seasonal trophy is at stake in none of his tournaments";
    courtrover::TrophyNode& won = *cabinet.Nodes().front();
    ASSERT_EQ(cabinet.SelectedNode(), &won);
    EXPECT_TRUE(Shows("ROOKIE CUP", won.labelTrophyName->Owner()));
    // The copies won and the trophies collected are counted apart: Amount 2 gives X2 on the node,
    // while the cabinet's collected count below stays at 1 for the single TrophyID.
    EXPECT_TRUE(Shows("X2", won.labelCount->Owner()));
    EXPECT_TRUE(Shows("NEW", *won.imageBadgeNew));
    EXPECT_TRUE(Shows("ROOKIE CUP\nTROPHY", cabinet.labelTrophyName->Owner()));
    EXPECT_TRUE(Shows("COLLECTED: 14/02/2026", cabinet.labelCollectDate->Owner()));
    EXPECT_TRUE(Shows("1", cabinet.labelCollected->Owner()));
    EXPECT_TRUE(Shows("0", cabinet.labelLocked->Owner()));
    EXPECT_TRUE(Shows("SEASONS COMING SOON", *cabinet.panelSeasonsComingSoon));
    EXPECT_LT(ScreenRect(*cabinet.imageTrophy).XMax(), ScreenRect(won.Owner()).XMin())
        << "the chosen trophy stands left of the grid";
}

TEST_F(TrophyCabinetInAWindow, ATrophyNotYetWonIsDrawnDarkerUnderItsLock) {
    ASSERT_NO_FATAL_FAILURE(PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Trophies",
                          R"({"Trophies":[{"TrophyID":"TrophyRookie","Amount":1}]})");
    }));
    courtrover::MenuTrophy& cabinet = *Menus().MenuTrophy;
    Menus().ShowMenu(&cabinet);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&cabinet) && !cabinet.IsBuilding(); }));
    Frames(20);
    // Taken before the lock is set, since it is the measure for the comparison at the end.
    const int owned = BrightnessAtCentre(cabinet.Nodes().front()->Owner());
    courtrover::TrophyNode& node = *cabinet.Nodes().front();
    // The lock is set on the node itself; the stored record still holds the trophy as won, so the
    // same picture is compared with and without it.
    node.SetLocked(true);
    // The brightness comes from the last captured frame, so new frames must be drawn before it is
    // read again.
    Frames(5);
    Keep("trophy-locked");
    EXPECT_TRUE(node.imageLocked->ActiveInHierarchy());
    EXPECT_LT(BrightnessAtCentre(node.Owner()), owned) << "the lock darkens the trophy";
}

}  // namespace
}  // namespace e2e
