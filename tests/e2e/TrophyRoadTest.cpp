// The trophy cabinet against the local back end, opened from the own profile: a trophy the back end holds as
// new reaches the cabinet with the player's read-only data at sign-in and shows there as new; leaving the
// cabinet sends the viewed call once and the back end's record of the trophy is no longer new.

#include <gtest/gtest.h>

#include <string>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "competition/Badge.h"
#include "competition/TrophyManager.h"
#include "competition/screens/MenuTrophy.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using engine::Json;

class TrophyRoad : public GameAgainstBackend {
protected:
    void SetUp() override {
        GameAgainstBackend::SetUp();
        received.Record(server->Functions(), {"ThrophiesMarkViewed"});
    }
    int ViewedCalls() const { return static_cast<int>(received.Count("ThrophiesMarkViewed")); }
    void StoreReadOnly(const std::string& key, const std::string& value) {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, key, value);
        ASSERT_TRUE(store.Commit());
    }
    bool StoredAsNew() {
        const Json record = ReadOnly("Trophies");
        if (!record.is_object() || !record.contains("Trophies")) return false;
        for (const Json& trophy : record.at("Trophies"))
            if (trophy.value("TrophyID", "") == "TrophyRookie") return trophy.value("IsNew", false);
        return false;
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }

    e2e::ReceivedCalls received;
};

TEST_F(TrophyRoad, LeavingTheCabinetSendsTheViewedCallOnceAndTheStoredTrophyIsNoLongerNew) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(StoreReadOnly("Tutorial", R"({"StepsCompleted":["GameTutorial","FirstMatch"]})"));
    ASSERT_NO_FATAL_FAILURE(StoreReadOnly(
        "Trophies",
        R"({"Trophies":[{"TrophyID":"TrophyRookie","Amount":1,"First":"2026-02-14T12:00:00Z","IsNew":true}]})"));
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    ASSERT_EQ(courtrover::TrophyManager::Instance()->CountNewTrophies(), 1) << "the sign-in's read-only data";

    // The own profile's trophy button opens the cabinet.
    courtrover::PopupProfile& profile = *Menus().PopupProfile;
    profile.PlayerId.reset();
    Menus().PushMenu(&profile);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&profile) && profile.playerStats.has_value(); }));
    ASSERT_TRUE(profile.buttonTrophies->Owner().ActiveSelf()) << "a trophy is collected";
    EXPECT_EQ(profile.badgeTrophies->Shown(), "1") << "one new trophy";
    Press(profile.buttonTrophies);
    courtrover::MenuTrophy& cabinet = *Menus().MenuTrophy;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&cabinet) && !cabinet.IsBuilding(); }));
    ASSERT_TRUE(cabinet.SelectedNode());
    EXPECT_EQ(cabinet.SelectedNode()->trophyID, "TrophyRookie");
    EXPECT_TRUE(cabinet.SelectedNode()->imageBadgeNew->ActiveSelf());
    EXPECT_EQ(cabinet.labelCollectDate->GetText(), "COLLECTED: 14/02/2026");
    EXPECT_EQ(ViewedCalls(), 0) << "not while the cabinet is open";

    Press(cabinet.buttonBack);
    ASSERT_TRUE(FramesUntil([&] { return !StoredAsNew(); })) << "the back end still holds the trophy as new";
    // A moment more for a second call that must not come.
    for (int frame = 0; frame < 30; ++frame)
        harness.Step();
    EXPECT_EQ(ViewedCalls(), 1);
    EXPECT_EQ(courtrover::TrophyManager::Instance()->CountNewTrophies(), 0);
    ASSERT_TRUE(
        FramesUntil([&] { return cabinet.menuState == courtrover::GameEngineMenu::MenuState::Closed; }));
    EXPECT_EQ(profile.badgeTrophies->Shown(), "") << "the button's badge follows the cabinet's close";
}

}  // namespace
}  // namespace e2e
