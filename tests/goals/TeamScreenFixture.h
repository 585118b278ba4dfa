#pragma once

// The team screen of the menu scene over a signed-in player against a scripted transport: a line-up of five
// made-up Guards whose strength is 300 in the 2-1-2 formation (three of 60 off their role, two of 57 with
// their Guard boost of 3), and a bench of a Post of 72, a Wing of 55 and a Guard of 65, owned, and a Post
// not owned. Drags are real pointer moves through the event system, on the engine's clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PanelBenchPlayers.h"
#include "goals/screens/PanelTeamPlayers.h"
#include "main_screens/HubFixture.h"
#include "match/FormationManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/TutorialManager.h"
#include "ui/CountingValue.h"

namespace teamtest {

using courtrover::GameEngineMenu;
using courtrover::MenuTeam;
using courtrover::Player;
using courtrover::PlayerCard;
using courtrover::PlayerRole;
using engine::Vector2;

// A Common character of the role whose six attributes add up to `total` at level 0.
inline std::shared_ptr<courtrover::CharacterDefinition> Character(const std::string& itemID, PlayerRole role,
                                                                  int32_t total) {
    auto character = std::make_shared<courtrover::CharacterDefinition>();
    character->itemID = itemID;
    character->itemName = itemID;
    auto& configuration = character->characterConfiguration;
    configuration.Nr = 7;
    configuration.Rarity = "Common";
    configuration.RoleDefault = role;
    configuration.Height = 2.0;
    const int32_t each = total / 6;
    configuration.Upgrades.push_back({0, 0, 0, {each, each, each, each, each, total - 5 * each}});
    return character;
}

class TeamScreenFixture : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        screen = manager->MenuTeam.Get();
        ASSERT_NE(screen, nullptr);
        auto* players = courtrover::PlayerManager::Instance();
        players->players.clear();
        players->PlayersConfiguration.emplace();
        team = std::make_shared<courtrover::Team>();
        team->SetFormation(
            courtrover::FormationManager::Instance()->GetFormationDefinition("formation_2_1_2"));
        const int32_t lineUp[] = {360, 360, 360, 342, 342};
        for (size_t slot = 0; slot < 5; ++slot)
            team->players[slot] = Own("L" + std::to_string(slot), PlayerRole::Guard, lineUp[slot]);
        team->UpdatePlayerRoles();
        Own("B0", PlayerRole::Post, 432);
        Own("B1", PlayerRole::Wing, 330);
        Own("B2", PlayerRole::Guard, 390);
        Own("B3", PlayerRole::Post, 300, false);
        courtrover::TeamManager::Instance()->teamOwn = team;
        for (const char* step :
             {"ExplainTeamManagerLineUp", "SelectUpgradablePlayer", "UpgradePlayer", "ExplainPlayerReplace"})
            courtrover::TutorialManager::Instance()->MarkStepComplete(step);
    }
    void TearDown() override {
        courtrover::TeamManager::Instance()->teamOwn.reset();
        courtrover::PlayerManager::Instance()->players.clear();
        courtrover::PlayerManager::Instance()->PlayersConfiguration.reset();
    }

    std::shared_ptr<Player> Own(const std::string& itemID, PlayerRole role, int32_t total,
                                bool owned = true) {
        auto player = std::make_shared<Player>(Character(itemID, role, total));
        auto record = std::make_shared<courtrover::PlayerConfiguration>();
        record->ItemID = itemID;
        player->SetFromPlayerConfiguration(record);
        player->SetIsOwning(owned);
        courtrover::PlayerManager::Instance()->players.insert_or_assign(itemID, player);
        byId[itemID] = player;
        return player;
    }

    // Opens the screen and steps until the bench is built.
    void OpenScreen() {
        manager->ShowMenu(screen);
        ASSERT_TRUE(
            harness.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Opened; }));
        ASSERT_TRUE(harness.StepUntil([&] { return !bench().building; }, 200)) << "the bench was never built";
        harness.StepFrames(40);
    }
    courtrover::PanelBenchPlayers& bench() const { return *screen->panelBenchPlayers; }
    courtrover::PanelTeamPlayers& court() const { return *screen->panelTeamPlayers; }

    std::vector<std::string> LineUp() const {
        std::vector<std::string> ids;
        for (const auto& player : team->players)
            ids.push_back(player ? player->characterDefinition->itemID : "-");
        return ids;
    }
    PlayerCard& CourtCard(size_t slot) const {
        PlayerCard* card = court().GetPlayerCard(*team->players[slot]);
        EXPECT_NE(card, nullptr) << "no court card in slot " << slot;
        return *card;
    }
    PlayerCard& BenchCard(const std::string& itemID) const {
        PlayerCard* card = bench().GetPlayerCard(*byId.at(itemID));
        EXPECT_NE(card, nullptr) << "no bench card of " << itemID;
        return *card;
    }
    std::string Strength() const { return screen->countingValueOverallSkill->labelValue->GetText(); }

    // The middle of an object on the screen (an overlay canvas's world is its screen).
    static Vector2 Centre(const engine::Component& part) {
        engine::Vector3 corners[4];
        part.Owner().GetRectTransform()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void MouseTo(Vector2 position, bool down) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, down);
        harness.Step();
    }
    // Presses at `from`, moves there in 20-pixel steps, releases unless held.
    void Drag(Vector2 from, Vector2 to, bool release = true) {
        MouseTo(from, true);
        // A first sideways step so that a drag that starts only sideways starts.
        const Vector2 start = from + Vector2{to.x >= from.x ? 30.0f : -30.0f, 0};
        MouseTo(start, true);
        const Vector2 step = to - start;
        const int steps = std::max(1, static_cast<int>(step.Magnitude() / 20));
        for (int i = 1; i <= steps; ++i)
            MouseTo(start + step * (static_cast<float>(i) / static_cast<float>(steps)), true);
        if (release) MouseTo(to, false);
    }
    void ClickBack() { ASSERT_TRUE(engine::EventSystem::Click(*screen->buttonBack)); }
    // The formation's reply as the back end gives it.
    void AnswerUpdateTeam(const std::string& formation = "formation_2_1_2") {
        Answer("UpdateTeam", engine::Json{{"Formation", {{"ItemID", formation}}}});
    }

    MenuTeam* screen = nullptr;
    std::shared_ptr<courtrover::Team> team;
    std::map<std::string, std::shared_ptr<Player>> byId;
};

}  // namespace teamtest
