/*
 * Prepares a signed-in account with mission prices and a freshly reset missions manager, then
 * records what the manager reports. Hooks fill the lists of completed and claimed missions and
 * season points, while a subscription counts updates. Login feeds the manager a whole state as
 * serialised text, and Callers reads back the requests that resulted. MakeBanner is optional:
 * until a test calls it, the reminder hook returns null.
 */
#pragma once

// A signed-in account whose back end the test plays, with the missions' title data, a menu banner the
// missions manager queues on, and helpers that build missions and read what was sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "goals/MissionProgressReminder.h"
#include "goals/MissionsManager.h"
#include "kit/CallersPart.h"

namespace goalstest {

using courtrover::Mission;
using courtrover::MissionsManager;
using courtrover::MissionsUserData;

// The opening of a request body as CallersPart returns it. The last quote is left open so that a
// test can append the function name and its arguments.
inline constexpr const char* kHead = R"({"Agent":"client","FunctionName":")";

// The requested value is also the description's parameter, so a mission asking for 3 pairs "WIN
// {0} MATCHES" with [3].
inline Mission MakeMission(const std::string& uid, int32_t value, int32_t requested, int32_t points = 0) {
    Mission mission;
    mission.UID = uid;
    mission.Type = "WinMatches";
    mission.Value = value;
    mission.RequestedValue = requested;
    mission.Points = points;
    mission.Description = "WIN {0} MATCHES";
    mission.DescriptionParams = engine::Json::array({requested});
    return mission;
}

class GoalsFixture : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        SetMissionsTitleData(R"({"ProgressReminderEnabled":true,
            "MissionPointCosts":[{"Type":"Basic","Points":200},{"Type":"Premium","Points":500}],
            "PriceGetNow":{"Currency":"GM","Amount":20},"PriceReplace":{"Currency":"CN","Amount":150}})");
        missions = MissionsManager::Instance();
        // The manager is shared by the tests in a process, so what an earlier test left is cleared
        // before the hooks are set.
        missions->Reset();
        MissionsManager::Hooks hooks;
        hooks.missionCompleted = [this](const Mission& mission) { completed.push_back(mission.UID); };
        hooks.missionClaimed = [this](const Mission& mission) { claimed.push_back(mission.UID); };
        // Stored as one string, so 25 points for context "Match" read "Match:25".
        hooks.seasonPointsFlow = [this](const std::string& context, int32_t points) {
            seasonPoints.push_back(context + ":" + std::to_string(points));
        };
        // Reads the field at the time of the call, so a banner made later in the test is still
        // found.
        hooks.progressReminder = [this]() -> courtrover::MissionProgressReminder* { return banner; };
        MissionsManager::SetHooks(hooks);
        // Zeroed after Reset and before subscribing, so the count covers the test's own updates.
        updates = 0;
        MissionsManager::onMissionsUpdated.Subscribe(this, [this] { ++updates; });
    }
    // The event is static and its callback captures this fixture; left subscribed, it would run on
    // a destroyed object.
    void TearDown() override { MissionsManager::onMissionsUpdated.UnsubscribeAll(this); }

    // Replaces the whole missions configuration: a setting missing from the text does not keep its
    // earlier value.
    void SetMissionsTitleData(const std::string& text) {
        if (!account->titleData) account->titleData.emplace();
        account->titleData->Missions =
            engine::FromJson<courtrover::PlayerAccountTitleDataMissionsConfiguration>(
                engine::Json::parse(text));
    }

    // The menu's banner, on an object of its own.
    courtrover::MissionProgressReminder& MakeBanner() {
        engine::SceneObject& object = engine::SceneObject::Create("MissionProgressReminder");
        banner = &object.AddComponent<courtrover::MissionProgressReminder>();
        // Switched off after the component is added, so the banner starts hidden.
        object.SetActive(false);
        return *banner;
    }

    // The whole state as login hands it over.
    void Login(const std::vector<Mission>& list, int32_t points = 0,
               std::optional<std::string> refreshTime = std::nullopt) {
        MissionsUserData data;
        data.Missions = list;
        data.MasterPack = courtrover::MissionsPack{"Basic", "MASTER PACK", 500, "HINT", 6};
        data.MissionPoints = points;
        data.RefreshTime = std::move(refreshTime);
        // Goes in as text under "Missions", so the manager's own parsing is part of what the tests
        // cover.
        missions->OnUserDataReceived(
            std::nullopt, MissionsManager::UserDataTexts{{"Missions", engine::ToJson(data).dump()}});
    }

    std::vector<std::string> Callers(const std::string& name) {
        // Gives queued requests a few frames to go out before the sent bodies are read.
        harness.StepFrames(3);
        std::vector<std::string> parts;
        for (const std::string& body : BodiesSentTo(name))
            parts.push_back(testkit::CallersPart(body));
        return parts;
    }

    MissionsManager* missions = nullptr;
    courtrover::MissionProgressReminder* banner = nullptr;
    std::vector<std::string> completed;
    std::vector<std::string> claimed;
    std::vector<std::string> seasonPoints;
    int updates = 0;
};

}  // namespace goalstest
