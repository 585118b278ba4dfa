/*
 * Builds the leaderboard popup from its layout on a screen canvas, on top of the signed-in
 * missions fixture. A test makes a league group with Group, sets it as the back end's reply with
 * AnswerLeague and then calls Open, which takes the popup through its opening steps. The reply has
 * to be set before Open if the popup is to receive it while opening. Names and RowAt then read the
 * rows under the popup's content.
 */
#pragma once

// The leaderboard popup built from its layout over a signed-in account whose back end the test plays, with
// two leagues' title data, and helpers that answer the league group and open the popup as the menu manager
// does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "goals/GoalsFixture.h"
#include "goals/screens/PanelLeaderboardEntry.h"
#include "goals/screens/PopupLeaderboard.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/LayoutBuilder.h"

namespace goalstest {

class LeaderboardPopup : public GoalsFixture {
protected:
    void SetUp() override {
        GoalsFixture::SetUp();
        // The league manager is shared between tests, so a group from an earlier one is dropped
        // first.
        courtrover::LeagueManager::Instance()->Reset();
        // The base SetUp has already created the title data. STREET has prizes for rank 1, ranks 2
        // to 5 and ranks 6 to 10, including a pack with amount 0 and an empty content list;
        // COLLEGE has no prizes at all.
        account->titleData->Leagues = engine::Json::parse(R"({"LeagueCycleInDays":7,"LeagueConfigurations":[
            {"Name":"STREET","Image":"LeagueStreet","Promote":10,"Demote":10,"CardPackBonus":0,"Prizes":[
              {"RankMin":1,"RankMax":1,"CardPack":{"Content":[{"Type":"Currency","Currency":"GM","Amount":100},
                                                           {"Type":"CardPack","SubType":"Gold","Amount":0}]}},
              {"RankMin":2,"RankMax":5,"CardPack":{"Content":[{"Type":"Currency","Currency":"CN","Amount":500}]}},
              {"RankMin":6,"RankMax":10,"CardPack":{"Content":[]}}]},
            {"Name":"COLLEGE","Image":"LeagueCollege","Promote":10,"Demote":10,"CardPackBonus":10}]})");
        // Created when absent and otherwise kept, so settings made by the base fixtures survive.
        if (!account->titleData->GameSettings_) account->titleData->GameSettings_.emplace();
        account->titleData->GameSettings_->SupportedLeaderboardCountries =
            std::vector<std::string>{"FR", "DE"};
        // Registered before the layout is built, so the spinner's template is there for the popup.
        courtrover::GameEngineSpinnerCanvas::RegisterTemplate();
        engine::Transform& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        std::vector<std::string> problems;
        popup = courtrover::LayoutBuilder::Build(courtrover::PopupLeaderboard::Layout(), &canvas, &problems)
                    .GetComponent<courtrover::PopupLeaderboard>();
        EXPECT_EQ(problems, std::vector<std::string>{});
    }

    std::string Own() const { return account->userProfile.userPlayerAccountID; }

    // A group of `count` in league 0 whose scores fall with the place, the own entry first as the back end
    // sends it, at `ownPlace`.
    engine::Json Group(int count, int ownPlace) const {
        // The own place must lie between 1 and the count; outside that range the group would hold
        // one entry too many.
        engine::Json entries = engine::Json::array();
        // In a group of five, place 1 scores 50 and place 5 scores 10, so no two entries tie.
        const auto score = [count](int place) { return (count - place + 1) * 10; };
        entries.push_back(
            {{"PlayFabId", Own()}, {"DisplayName", ""}, {"Score", score(ownPlace)}, {"League", 0}});
        // Skips the own place, which is already in the list. The names hold a "<", the character
        // that opens a tag in rich text.
        for (int place = 1; place <= count; ++place)
            if (place != ownPlace)
                entries.push_back({{"PlayFabId", "P" + std::to_string(place)},
                                   {"DisplayName", "player <" + std::to_string(place)},
                                   {"Score", score(place)},
                                   {"League", 0}});
        // The league ends an hour from now on the server's clock, so it is still running when the
        // popup opens.
        return {{"leagueUser", {{"ActiveLeague", 0}}},
                {"leagueActive",
                 {{"Current", 3},
                  {"LeagueEnds",
                   account->serverTimeUTC().AddSeconds(3600).ToString("yyyy-MM-ddTHH:mm:ss.fffZ")}}},
                {"leagueEntries", entries}};
    }
    void AnswerLeague(const engine::Json& group) { Answer("QueryLeague", Reply({{"League", group}})); }

    void Open() {
        // As the menu manager opens it: shown, its animator running and told it is open.
        popup->Owner().SetActive(true);
        harness.Step();
        popup->Owner().GetComponent<engine::CanvasGroup>()->SetInteractable(true);
        popup->SetIsOpen(true);
        // Follows the activation and the open flag; the frames after it let the league request and
        // its answer pass before the popup is told that opening has finished.
        popup->OnMenuOpen();
        harness.StepFrames(3);
        // Set by hand, because no menu manager runs here to move the state on before OnMenuOpened.
        popup->menuState = courtrover::PopupLeaderboard::MenuState::Opened;
        popup->OnMenuOpened();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 0; i < popup->content->ChildCount(); ++i) {
            engine::SceneObject& row = popup->content->GetChild(i)->Owner();
            // A row without an entry component is listed by its object name, so such rows show up
            // in the order too; an entry reads like "1:NAME".
            const auto* entry = row.GetComponent<courtrover::PanelLeaderboardEntry>();
            names.push_back(entry ? entry->labelRank->GetText() + ":" + entry->labelName->GetText()
                                  : row.Name());
        }
        return names;
    }
    // Compares exactly, without a tolerance, so it suits colours that were assigned and not
    // blended.
    static bool SameColour(engine::Color a, engine::Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    }
    // The index must be below the child count. The result is null for a row that is not an entry.
    courtrover::PanelLeaderboardEntry* RowAt(int index) const {
        return popup->content->GetChild(index)->Owner().GetComponent<courtrover::PanelLeaderboardEntry>();
    }

    courtrover::PopupLeaderboard* popup = nullptr;
};

}  // namespace goalstest
