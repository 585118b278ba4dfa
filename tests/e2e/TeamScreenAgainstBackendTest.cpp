// The team screen at a full-HD window against the local back end: a player who owns two players beside his
// line-up opens it from the hub's team button and sees his five starters on the court and the two others on
// the bench; he drags the bench Wing onto the court's Wing slot by the mouse and leaves, and the back end
// stores the new line-up as his team. Opening and leaving without a change sends no "UpdateTeam". From the
// outfit screen he renames his team, and the back end stores the new names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingTransport.h"
#include "SdlEvents.h"
#include "WindowAgainstBackend.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/screens/MenuCloth.h"
#include "engine/net/Net.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PanelTeamPlayers.h"
#include "goals/screens/PopupTeamEdit.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/CountingValue.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuTeam;

class TeamScreenAgainstBackend : public WindowAgainstBackend {
protected:
    TeamScreenAgainstBackend() : WindowAgainstBackend({1920, 1080}) {}

    void SetUp() override {
        WindowAgainstBackend::SetUp();
        if (HasFatalFailure()) return;
        previous = engine::Net::SharedTransport();
        transport = std::make_shared<RecordingTransport>(previous);
        engine::Net::SetTransport(transport);
    }
    void TearDown() override {
        engine::Net::SetTransport(previous);
        WindowAgainstBackend::TearDown();
    }

    // The starter line-up (01 to 05 in the 2-1-2 formation) and, on the bench, the Wing 06 and the Guard 09;
    // the team screen's first-time hints are behind him.
    void PlayerWithABenchOnTheHub() {
        PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
            std::string players = R"({"StaminaAutoFill":false,"Players":[)";
            for (const char* id : {"01", "02", "03", "04", "05", "06", "09"})
                players += std::string(id == std::string("01") ? "" : ",") + R"({"ItemID":"CharacterPlayer)" +
                           id + R"(","Level":0,"Cards":0,"Stamina":100})";
            players += "]}";
            const auto readOnly = courtrover::backend::DataScope::ReadOnly;
            store.SetUserData(PlayerID(), readOnly, "Players", players);
            // Three matches played open the hub's kits button.
            store.SetUserData(PlayerID(), readOnly, "Statistics", R"({"GamesWon":2,"GamesLost":1})");
            store.SetUserData(PlayerID(), readOnly, "Tutorial",
                              R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                              R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard",)"
                              R"("ExplainTeamManagerLineUp","SelectUpgradablePlayer","UpgradePlayer",)"
                              R"("ExplainPlayerReplace"]})");
        });
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static MenuTeam& Screen() { return *Menus().MenuTeam; }
    void OpenFromTheHub() {
        courtrover::MenuMain* hub = Menus().MenuMain.Get();
        ASSERT_TRUE(hub->buttonTeam && hub->buttonTeam->Owner().ActiveInHierarchy()) << "no team button";
        ClickOn(hub->buttonTeam->Owner());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Screen()); }))
            << "the team button did not open the screen";
        ASSERT_TRUE(FramesUntil([] { return !Screen().panelBenchPlayers->building; }));
        Frames(40);
    }
    static courtrover::PlayerCard* CourtCard(size_t slot) {
        const auto team = MenuTeam::OwnTeam();
        return team && team->players[slot] ? Screen().panelTeamPlayers->GetPlayerCard(*team->players[slot])
                                           : nullptr;
    }
    static courtrover::PlayerCard* BenchCard(const std::string& itemID) {
        for (const auto& card : Screen().panelBenchPlayers->playerCards)
            if (card && card->player->characterDefinition->itemID == itemID) return card.Get();
        return nullptr;
    }
    // A drag by the window's mouse: pressed at the object's middle, moved in steps a frame apart to the
    // other's middle, released there.
    void DragByMouse(const engine::SceneObject& from, const engine::SceneObject& to) {
        const auto pixel = [this](engine::Vector2 at) {
            return std::pair{static_cast<int>(at.x), window.height - 1 - static_cast<int>(at.y)};
        };
        const auto [x0, y0] = pixel(ScreenRect(from).Center());
        const auto [x1, y1] = pixel(ScreenRect(to).Center());
        ASSERT_TRUE(PushMouseMotion(x0, y0));
        Frames(2);
        ASSERT_TRUE(PushLeftButton(x0, y0, true));
        Frames(2);
        constexpr int kSteps = 30;
        for (int step = 1; step <= kSteps; ++step) {
            ASSERT_TRUE(PushMouseMotion(x0 + (x1 - x0) * step / kSteps, y0 + (y1 - y0) * step / kSteps));
            Frames(1);
        }
        ASSERT_TRUE(PushLeftButton(x1, y1, false));
        Frames(2);
    }

    std::shared_ptr<engine::HttpTransport> previous;
    std::shared_ptr<RecordingTransport> transport;
};

TEST_F(TeamScreenAgainstBackend, ABenchPlayerDraggedOntoTheCourtIsStoredAsTheTeamWhenHeLeaves) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithABenchOnTheHub());
    ASSERT_NO_FATAL_FAILURE(OpenFromTheHub());
    Keep("team-screen");
    // The starters' cards stand on the court, the bench players' in the list.
    for (size_t slot = 0; slot < 5; ++slot)
        ASSERT_NE(CourtCard(slot), nullptr) << slot;
    EXPECT_TRUE(Shows("MARCUS HALE", CourtCard(0)->Owner()));
    EXPECT_TRUE(Shows("KOFI BRANDT", CourtCard(2)->Owner()));
    ASSERT_NE(BenchCard("CharacterPlayer06"), nullptr);
    ASSERT_NE(BenchCard("CharacterPlayer09"), nullptr);
    EXPECT_TRUE(Shows("RAFE OKORO", BenchCard("CharacterPlayer06")->Owner()));
    EXPECT_TRUE(Shows("ELI CARVER", BenchCard("CharacterPlayer09")->Owner()));
    EXPECT_FALSE(BenchCard("CharacterPlayer01")->Owner().ActiveSelf()) << "a starter has no shown bench card";
    EXPECT_TRUE(Shows("TEAM STRENGTH", Screen().countingValueOverallSkill->GetTransform().Parent()->Owner()));

    ASSERT_NO_FATAL_FAILURE(DragByMouse(BenchCard("CharacterPlayer06")->Owner(), CourtCard(2)->Owner()));
    Frames(60);
    Keep("team-screen-after-drag");
    ASSERT_EQ(MenuTeam::OwnTeam()->players[2]->characterDefinition->itemID, "CharacterPlayer06")
        << "the drop did not reach the court card; over it lies " << TopmostOver(CourtCard(2)->Owner());
    EXPECT_TRUE(Shows("RAFE OKORO", CourtCard(2)->Owner())) << "the new starter's card is drawn on his slot";
    EXPECT_TRUE(BenchCard("CharacterPlayer03")->Owner().ActiveSelf())
        << "the replaced starter is on the bench";
    EXPECT_EQ(transport->Count("UpdateTeam"), 0u) << "a drop sends nothing yet";

    ClickOn(*Screen().buttonBack);
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuMain.Get()); }));
    EXPECT_EQ(transport->Count("UpdateTeam"), 1u);
    const engine::Json stored = ReadOnly("Team");
    ASSERT_TRUE(stored["Players"].is_array());
    std::vector<std::string> lineUp;
    for (const auto& entry : stored["Players"])
        lineUp.push_back(entry["ItemID"]);
    EXPECT_EQ(lineUp, (std::vector<std::string>{"CharacterPlayer01", "CharacterPlayer02", "CharacterPlayer06",
                                                "CharacterPlayer04", "CharacterPlayer05"}));
}

TEST_F(TeamScreenAgainstBackend, OpeningAndLeavingWithoutAChangeSendsNoUpdateTeam) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithABenchOnTheHub());
    const engine::Json before = ReadOnly("Team");
    ASSERT_NO_FATAL_FAILURE(OpenFromTheHub());
    ClickOn(Screen().GetTransform().Find("Tabs/ButtonFormations")->Owner());
    Frames(10);
    ClickOn(*Screen().buttonBack);
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuMain.Get()); }));
    Frames(30);
    EXPECT_EQ(transport->Count("UpdateTeam"), 0u);
    EXPECT_EQ(ReadOnly("Team"), before);
}

// From the outfit screen's edit button: the player types a new name and short name, applies, and the back
// end stores them as his team's.
TEST_F(TeamScreenAgainstBackend, APlayerRenamesHisTeamFromTheOutfitScreen) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithABenchOnTheHub());
    courtrover::MenuMain* hub = Menus().MenuMain.Get();
    ClickOn(hub->buttonCloth->Owner());
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuCloth.Get()); }));
    Frames(20);
    ClickOn(Menus().MenuCloth->GetTransform().Find("PanelTeam/ButtonEditTeam")->Owner());
    courtrover::PopupTeamEdit& popup = *Menus().PopupTeamEdit;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&popup); })) << "the edit button did not open the popup";
    Frames(20);
    Keep("team-edit");
    EXPECT_TRUE(Shows("Riverside Lions", popup._inputTeamName->Owner()));
    for (const auto& [input, text] : {std::pair{popup._inputTeamName.Get(), "Night <Owls>"},
                                      std::pair{popup._inputTeamNameShort.Get(), "NOW"}}) {
        ClickOn(input->Owner());
        input->Type(std::string(input->GetText().size(), '\b'));
        input->Type(text);
    }
    Frames(5);
    EXPECT_TRUE(Shows("Night <Owls>", popup._inputTeamName->Owner())) << "the name is drawn as typed";
    ClickOn(popup._buttonApply->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !Opened(&popup) && Opened(Menus().MenuCloth.Get()); }));
    EXPECT_EQ(transport->Count("UpdateTeamConfiguration"), 1u);
    const engine::Json stored = ReadOnly("Team");
    EXPECT_EQ(stored["TeamName"], "Night <Owls>");
    EXPECT_EQ(stored["TeamNameShort"], "NOW");
    EXPECT_EQ(MenuTeam::OwnTeam()->teamName, "Night <Owls>");
}

}  // namespace
}  // namespace e2e
