// The league's badges in the stadium: shown with their league's mesh and material in a league or pinnacle
// arena outside the tutorial, hidden elsewhere and where the league has no badge template.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/PlayerAccount.h"
#include "competition/LeagueManager.h"
#include "competition/LeagueTier.h"
#include "competition/StadiumManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/GameMode.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// A badge object as the stadium's decoration holds one: a mesh filter and a renderer.
LeagueTierBadge& Badge(const std::string& name) {
    engine::SceneObject& object = engine::SceneObject::Create(name);
    object.AddComponent<engine::MeshFilter>();
    object.AddComponent<engine::MeshRenderer>();
    return object.AddComponent<LeagueTierBadge>();
}

// One tier with one badge, set up for a player in league 1. A test chooses the arena with PlayIn()
// and then calls Setup(), which reads the mode, the stadium and the league afresh.
class LeagueBadges : public testing::Test {
protected:
    void SetUp() override {
        GameProfile::Instance()->gameMode.emplace().gameModeType = GameModeType::OneVsOne;
        PlayerAccount::Instance()->userProfile.userStatistics.insert_or_assign("League", 1);
        // League 0 has no badge template, league 1 one.
        engine::SceneObject& badgeTemplate = engine::SceneObject::Create("LeagueBadge1");
        // Mesh and material are kept in the fixture so that a test can compare pointers and know
        // that the badge took them from this template.
        mesh = std::make_shared<engine::Mesh>();
        material = std::make_shared<engine::Material>();
        badgeTemplate.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        badgeTemplate.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        // The place in this list is the league's number: an empty entry for league 0, the template
        // for league 1.
        LeagueManager::Instance()->assetReferencesLeagueBadges = {{}, &badgeTemplate};
        tier = &engine::SceneObject::Create("LeagueTier").AddComponent<LeagueTier>();
        badge = &Badge("Badge");
        tier->leagueTierBadges = {badge};
    }
    // Puts a new stadium in place of the selected one. The badge does not change until the next
    // Setup().
    void PlayIn(bool league, bool pinnacle) {
        auto stadium = std::make_shared<StadiumDefinition>();
        stadium->stadiumConfiguration.emplace();
        stadium->stadiumConfiguration->IsLeagueStadium = league;
        stadium->stadiumConfiguration->IsPinnacle = pinnacle;
        StadiumManager::Instance()->selectedStadium = stadium;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testkit::EngineHarness harness;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    LeagueTier* tier = nullptr;
    LeagueTierBadge* badge = nullptr;
};

TEST_F(LeagueBadges, ALeagueOrPinnacleArenaShowsTheLeaguesBadgeAndOtherMatchesNone) {
    struct Case {
        std::string name;
        GameModeType mode;
        bool league, pinnacle, shown;
    };
    // Either kind of arena is enough by itself, but the tutorial overrides it: the last case is a
    // league arena and still shows no badge.
    const Case cases[] = {
        {"league arena", GameModeType::OneVsOne, true, false, true},
        {"pinnacle", GameModeType::Tournament, false, true, true},
        {"plain arena", GameModeType::OneVsOne, false, false, false},
        {"tutorial in a league arena", GameModeType::Tutorial, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the opposite of what it expects and without a mesh, so a Setup()
        // that did nothing would fail every case.
        badge->Owner().SetActive(!c.shown);
        badge->GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
        GameProfile::Instance()->gameMode->gameModeType = c.mode;
        PlayIn(c.league, c.pinnacle);
        tier->Setup();
        EXPECT_EQ(badge->Owner().ActiveSelf(), c.shown);
        // Compared with the expected flag, so this also demands that a hidden badge was not given
        // the template's mesh.
        EXPECT_EQ(badge->GetComponent<engine::MeshFilter>()->SharedMesh() == mesh, c.shown);
        if (c.shown) {
            EXPECT_EQ(badge->GetComponent<engine::MeshRenderer>()->SharedMaterial(), material);
        }
    }
}

TEST_F(LeagueBadges, ALeagueWithoutABadgeTemplateHidesItsBadge) {
    PlayerAccount::Instance()->userProfile.userStatistics.insert_or_assign("League", 0);
    // A league arena would normally show the badge, so only the empty entry for league 0 can be
    // the reason it is hidden.
    PlayIn(true, false);
    tier->Setup();
    EXPECT_FALSE(badge->Owner().ActiveSelf());
    // A league above the templates takes the last one.
    PlayerAccount::Instance()->userProfile.userStatistics.insert_or_assign("League", 4);
    // League 4 is beyond the two entries, so entry 1 is used. The badge was hidden by the call
    // before, so this also shows that Setup() turns it on again.
    tier->Setup();
    EXPECT_TRUE(badge->Owner().ActiveSelf());
    EXPECT_EQ(badge->GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);
}

}  // namespace
}  // namespace courtrover
