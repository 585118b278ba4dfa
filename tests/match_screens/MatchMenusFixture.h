#pragma once

// The menu scene as the game builds it, with a player signed in against a scripted transport: every
// server-function send is answered by the test. The title data brings the stadiums and the match screens'
// settings the test gives.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/DirectSignIn.h"
#include "account/PlayerAccount.h"
#include "collection/CharacterManager.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "competition/StadiumManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/net/Net.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "framework/GameEngineCobalt.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/FileAnswers.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"

#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "sdk/playfab/PlayFabClient.h"
#include "ui/screens/MenuManager.h"

namespace matchmenustest {

using courtrover::GameEngineMenu;
using engine::ScriptedAnswer;

// The shipped stadiums' shape: a coin arena and an arena that pays leader points only.
inline engine::Json Stadiums() {
    return engine::Json::parse(R"({"Stadiums":[
        {"Name":"THE BLOCK","ID":"stadium_block","Stadium":"StadiumTheBlock","Duration":180,
         "EntryFee":{"Currency":"CN","Amount":50},"Prize":{"Currency":"CN","Amount":100},"Leaderpoints":10},
        {"Name":"PINNACLE","ID":"stadium_pinnacle","Stadium":"StadiumTheBlock","Duration":180,
         "EntryFee":{"Currency":"CN","Amount":500},"Leaderpoints":60}]})");
}

inline engine::Json Settings() {
    return engine::Json::parse(R"({"StartMatchTriesOnError":2,"StartMatchDelayOnRetry":2.0,
        "TimeToCloseMatchResult":20,"TimeToCloseMatchResultNoRematch":10,"FinishMatchUpdatedLeagueDelay":1.0,
        "Match":{"RetriesOnError":2,"RetryDelay":1.0,"RetryOmits":["Match not found"],"DelayShowWait":3,"DelayTimeOut":9,"DelayForceLeaveMenu":20}})");
}

// A set-up as the back end sends it with "StartMatch".
inline engine::Json Configuration(const std::string& matchID = "match-1") {
    return {{"MatchID", matchID},
            {"TierID", "stadium_block"},
            {"Opponent", {{"Name", "Rival"}, {"Rank", 4}, {"SkillWin", 0.5}, {"Gender", "Male"}}}};
}

class MatchMenusFixture : public testing::Test {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        // No back end answers the loading screen's own login: it ends at once in its failure panel.
        courtrover::PlayerAccount::SetServiceUrl("");
        engine::SceneManager::LoadScene("Menu");
        ASSERT_TRUE(harness.StepUntil([] {
            const auto* manager = courtrover::MenuManager::Current();
            return manager && manager->MenuLoading &&
                   manager->MenuLoading->menuState == GameEngineMenu::MenuState::Opened;
        }));
        manager = courtrover::MenuManager::Current();
        SignIn();
        OpenMainMenu();
    }

    void SignIn() {
        engine::Net::SetTransport(transport);
        account = courtrover::PlayerAccount::Instance();
        account->buildValues.gameVersion = "1.4.2";
        account->buildValues.titleID = accounttest::kTitleId;
        playfab::PlayFabSettings settings;
        settings.baseUrl = "https://c0ffee.playfab.test";
        settings.titleId = accounttest::kTitleId;
        settings.transport = transport;
        account->playFabClient = std::make_shared<playfab::PlayFabClient>(settings);
        engine::Json titleData = {{"Backend", accounttest::DefaultBackend().dump()}};
        engine::Json data = {
            {"SessionTicket", "SESSION"},
            {"PlayFabId", "PLAYER1"},
            {"NewlyCreated", false},
            {"EntityToken", {{"EntityToken", "ENTITY"}, {"TokenExpiration", "2030-01-01T00:00:00Z"}}},
            {"InfoResultPayload", {{"TitleData", titleData}}}};
        transport->Enqueue(
            ScriptedAnswer::Ok(engine::Json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump()));
        bool done = false;
        accounttest::SignInDirectly(
            *account, "device-1", true, [&] { done = true; },
            [&](const courtrover::GameEnginePlayerAccountError& error) {
                ADD_FAILURE() << error.errorMessage;
                done = true;
            });
        ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
        engine::OrderedMap<std::string, std::string> values;
        values.insert_or_assign("Backend", accounttest::DefaultBackend().dump());
        values.insert_or_assign("Stadiums", Stadiums().dump());
        values.insert_or_assign("GameSettings", Settings().dump());
        values.insert_or_assign(
            "Debugging",
            R"({"SendEventOnStartMatch":true,"SendEventOnFinishMatch":true,"SendEventOnClientError":true})");
        std::string problem;
        ASSERT_TRUE(account->TitleDataReceived(values, &problem)) << problem;
        account->OnTitleDataReceived();
        transport->ClearRequests();
        // A server function takes the next answer the test queued for it; the service's client calls (the
        // player events among them) succeed with nothing.
        transport->SetResponder([this](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
            if (serveFilesFromDisk)
                if (auto file = testkit::AnswerFromDisk(request)) return file;
            for (auto& [function, queue] : answers) {
                if (request.url.find("/" + function) == std::string::npos) continue;
                if (queue.empty())
                    return ScriptedAnswer::Ok(R"({"Error":{"ErrorMessage":"nothing queued"}})");
                ScriptedAnswer answer = queue.front();
                queue.pop_front();
                return answer;
            }
            return ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        });
    }

    // The main menu as a player past the first match sees it (before it the menu sends him on to
    // match-making); the tutorial's steps are as they were afterwards.
    void OpenMainMenu() {
        auto* tutorial = courtrover::TutorialManager::Instance();
        const courtrover::TutorialProgress steps = tutorial->tutorial;
        tutorial->MarkStepComplete("FirstMatch");
        Open(manager->MenuMain.Get());
        tutorial->tutorial = steps;
    }

    void Answer(const std::string& function, ScriptedAnswer answer) { answers[function].push_back(answer); }
    void Answer(const std::string& function, const engine::Json& reply) {
        Answer(function, ScriptedAnswer::Ok(reply.dump()));
    }

    void Open(GameEngineMenu* menu) {
        manager->ShowMenu(menu);
        ASSERT_TRUE(
            harness.StepUntil([menu] { return menu->menuState == GameEngineMenu::MenuState::Opened; }));
    }

    // The stamina experiment in the group given ("Control" is off), five units at most at two gems a unit,
    // automatic refill off, and a line-up of CharacterPlayer01 to 05 at level 0 with the stamina given.
    void LineUpAt(const std::vector<int32_t>& staminas, const std::string& experimentGroup = "A") {
        account->titleData->Stamina = engine::Json{{"SecondsForUnitRefresh", 600},
                                                   {"SecondsForUnitRefreshStaging", 600},
                                                   {"MaxStamina", {{5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}}},
                                                   {"RefillCost", {{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}}};
        courtrover::GameEngineCobalt::Instance()->SetDebugOverride("stamina", experimentGroup);
        courtrover::PlayerManager::Instance()->PlayersConfiguration.emplace().StaminaAutoFill = false;
        auto team = std::make_shared<courtrover::Team>();
        for (size_t slot = 0; slot < staminas.size(); ++slot) {
            const std::string itemID = "CharacterPlayer0" + std::to_string(slot + 1);
            auto player = std::make_shared<courtrover::Player>(
                courtrover::CharacterManager::Instance()->GetCharacterDefinition(itemID));
            auto record = std::make_shared<courtrover::PlayerConfiguration>();
            record->ItemID = itemID;
            record->Stamina = staminas[slot];
            player->SetFromPlayerConfiguration(record);
            player->SetIsOwning(true);
            team->players[slot] = player;
        }
        courtrover::TeamManager::Instance()->teamOwn = team;
    }
    // What LineUpAt changed, as it was before.
    static void ResetLineUp() {
        courtrover::GameEngineCobalt::Instance()->ResetDebugOverride("stamina");
        courtrover::TeamManager::Instance()->teamOwn.reset();
        courtrover::PlayerManager::Instance()->PlayersConfiguration.reset();
    }

    void SelectStadium(const std::string& id) {
        auto* stadiums = courtrover::StadiumManager::Instance();
        stadiums->selectedStadium = stadiums->GetStadium(id);
        ASSERT_TRUE(stadiums->selectedStadium);
    }

    // The arguments of the server function's sends so far.
    std::vector<engine::Json> Sent(const std::string& function) const {
        std::vector<engine::Json> sent;
        for (const engine::HttpRequest& request : transport->Requests()) {
            if (request.url.find("/" + function) == std::string::npos) continue;
            sent.push_back(engine::Json::parse(request.body)["FunctionArgument"]);
        }
        return sent;
    }

    std::vector<std::string> DebugEvents(const std::string& name) const {
        std::vector<std::string> events;
        for (const engine::Json& body : accounttest::PlayerEventsNamed(*transport, name))
            events.push_back(body.value("event", ""));
        return events;
    }

    // The entries of a diagnostic event, in the order they were written.
    static std::vector<std::string> Keys(const engine::Json& body) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : body.items())
            keys.push_back(key);
        return keys;
    }

    // Steps until the n-th send of the function, at most the seconds given; the engine time of each send.
    std::vector<double> SendTimes(const std::string& function, size_t count, float seconds) {
        std::vector<double> times;
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames && times.size() < count; ++frame) {
            harness.Step();
            while (Sent(function).size() > times.size())
                times.push_back(engine::Time::ScaledTimeAsDouble());
        }
        return times;
    }

    // The frames in which that clip was played as a one-shot, oldest first.
    static std::vector<int> FramesHeard(const std::shared_ptr<engine::AudioClip>& clip) {
        std::vector<int> frames;
        for (const engine::AudioPlayRecord& record : engine::AudioSystem::Current().PlayLog().Records())
            if (clip && record.event == engine::AudioPlayEvent::OneShot && record.clip == clip->name)
                frames.push_back(record.frame);
        return frames;
    }

    testkit::EngineHarness harness;
    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
    courtrover::PlayerAccount* account = nullptr;
    courtrover::MenuManager* manager = nullptr;
    std::map<std::string, std::deque<ScriptedAnswer>> answers{{"StartMatch", {}}, {"FinishMatch", {}}};
    // File addresses read the disk as the device's transport does; off, they find no answer.
    bool serveFilesFromDisk = false;
};

}  // namespace matchmenustest
