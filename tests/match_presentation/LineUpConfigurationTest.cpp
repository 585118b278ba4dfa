// One side of the line-up: a card per starter under his formation node, the nodes grouped by court role and
// placed by the formation, the cards' displays by side, and the team's name and country.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "collection/PlayerCard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "match/CourtFixture.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match_presentation/FormationNodeField.h"
#include "match_presentation/LineUpConfiguration.h"

namespace courtrover {
namespace {

// Builds one side of the line-up from bare rects, gives it a team with SetTeam and checks the
// cards, the parent and place of each formation node, and the team's texts and flag. SetUp wires
// the areas, five nodes and a team whose formation holds post, wing, guard and bench roles. The
// tests then look at nodes and cards by slot number, which stays valid when a node changes its
// parent.
engine::RectTransform& Rect(engine::Transform& parent, const std::string& name, engine::Vector2 size = {}) {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
    auto& rect = *object.GetRectTransform();
    rect.SetParent(&parent, false);
    rect.SetSizeDelta(size);
    return rect;
}

class LineUpSide : public testing::CourtFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as the profile and MakeTeam are used further down.
        CourtFixture::SetUp();
        engine::SceneObject& root = engine::SceneObject::CreateWithRect("LineUpLeft");
        side = &root.AddComponent<LineUpConfiguration>();
        engine::RectTransform& fieldRect = Rect(root.GetTransform(), "Formation");
        auto& field = fieldRect.Owner().AddComponent<FormationNodeField>();
        side->formation = &field;
        // The area is 200 × 100, so slot positions scale to it.
        engine::RectTransform& players = Rect(fieldRect, "Players", {200, 100});
        field.rectTransformPlayers = &players;
        // The field and the side share this one rect: the nodes start in it, and it is also the
        // neutral group for slots without a court role.
        side->rectTransformPlayers = &players;
        side->rectTransformPlayersPost = &Rect(fieldRect, "Post", {200, 100});
        side->rectTransformPlayersWing = &Rect(fieldRect, "Wing", {200, 100});
        side->rectTransformPlayersGuard = &Rect(fieldRect, "Guard", {200, 100});
        for (int slot = 0; slot < 5; ++slot)
            field.rectTransformFieldPlayers.push_back(&Rect(players, "Node"));
        side->labelTeamName = &Rect(root.GetTransform(), "Name").Owner().AddComponent<engine::Text>();
        side->labelCountry = &Rect(root.GetTransform(), "Country").Owner().AddComponent<engine::Text>();
        side->imageCountry = &Rect(root.GetTransform(), "Flag").Owner().AddComponent<engine::Image>();
        // The name links the sprite to the team's country code "DE" below. It is set before
        // OnBuild, which runs on the finished list.
        flag->name = "DE";
        GameProfile::Instance()->countryFlags = std::make_shared<CountryFlags>();
        GameProfile::Instance()->countryFlags->countryFlags = {flag};
        GameProfile::Instance()->countryFlags->OnBuild();
        // Matches the five nodes above and the five roles of each formation, so every slot has a
        // node, a player and a marker.
        GameProfile::Instance()->countFieldPlayers = 5;
        team = MakeTeam(0);
        team->teamName = "Berlin Bears";
        team->teamCountryCode = "DE";
        team->formationDefinition = Formation(
            {PlayerRole::Post, PlayerRole::Wing, PlayerRole::Guard, PlayerRole::Bench, PlayerRole::Wing});
        harness.Step();
    }

    // A formation whose slot k has the role and sits at (0.1 k, 0.5 + 0.1 k) in the small form.
    std::shared_ptr<FormationDefinition> Formation(const std::vector<PlayerRole>& roles) {
        // Inside this class the name Formation means this method, so the component type below has
        // to be written as courtrover::Formation.
        engine::SceneObject& layout = engine::SceneObject::Create("Layout");
        auto& formation = layout.AddComponent<courtrover::Formation>();
        for (size_t k = 0; k < roles.size(); ++k) {
            engine::SceneObject& marker = engine::SceneObject::Create("Marker");
            marker.GetTransform().SetParent(&layout.GetTransform(), false);
            // Slot 2, for example, sits at x = 0.2 and z = 0.7, the numbers the large-form check
            // uses again. No two slots share a place, so mixed-up slots would be noticed.
            marker.GetTransform().SetLocalPosition(
                {0.1f * static_cast<float>(k), 0, 0.5f + 0.1f * static_cast<float>(k)});
            marker.AddComponent<FormationPlayer>().role = roles[k];
        }
        auto definition = std::make_shared<FormationDefinition>();
        definition->templateFormation = &formation;
        return definition;
    }
    // Goes through the field's list and not through the hierarchy, so it finds a node wherever
    // SetTeam has moved it.
    engine::RectTransform& Node(int slot) {
        return *side->formation->rectTransformFieldPlayers[static_cast<size_t>(slot)];
    }
    std::vector<PlayerCard*> Cards(int slot) {
        // The argument true counts inactive cards as well, so an old card that was merely hidden
        // would still make two.
        return Node(slot).Owner().GetComponentsInChildren<PlayerCard>(true);
    }

    // Null until SetUp has run; the object belongs to the scene.
    LineUpConfiguration* side = nullptr;
    std::shared_ptr<Team> team;
    std::shared_ptr<engine::Sprite> flag = std::make_shared<engine::Sprite>();
};

TEST_F(LineUpSide, EachStarterGetsACardUnderHisNodeGroupedByRole) {
    // The second argument tells whether this is the opponent's side; false makes it the user's.
    side->SetTeam(*team, false);
    for (int slot = 0; slot < 5; ++slot) {
        const std::vector<PlayerCard*> cards = Cards(slot);
        // Asserted, because cards[0] is read right after it and an empty list must not get that
        // far.
        ASSERT_EQ(cards.size(), 1u) << slot;
        EXPECT_EQ(cards[0]->player, team->players[static_cast<size_t>(slot)]);
        EXPECT_FALSE(cards[0]->locked);
        EXPECT_TRUE(cards[0]->preGameStaminaShown) << "the user's cards show the stamina they start with";
        EXPECT_TRUE(cards[0]->progressShown);
    }
    EXPECT_EQ(Node(0).Parent(), side->rectTransformPlayersPost.Get());
    EXPECT_EQ(Node(1).Parent(), side->rectTransformPlayersWing.Get());
    EXPECT_EQ(Node(2).Parent(), side->rectTransformPlayersGuard.Get());
    EXPECT_EQ(Node(3).Parent(), side->rectTransformPlayers.Get()) << "a bench slot stays neutral";
    EXPECT_EQ(Node(4).Parent(), side->rectTransformPlayersWing.Get());
    // The large form: (1.05 x, 2 (z - 0.51)) scaled by the area.
    EXPECT_NEAR(Node(2).AnchoredPosition().x, 1.05f * 0.2f * 200, 1e-3f);
    // With z = 0.7 this is 2 · 0.19 · 100 = 38; x above is 1.05 · 0.2 · 200 = 42.
    EXPECT_NEAR(Node(2).AnchoredPosition().y, 2 * (0.7f - 0.51f) * 100, 1e-3f);
    EXPECT_EQ(side->labelTeamName->GetText(), "Berlin Bears");
    EXPECT_EQ(side->labelCountry->GetText(), "Germany");
    EXPECT_EQ(side->imageCountry->GetSprite(), flag);
}

TEST_F(LineUpSide, TheOpponentsCardsShowNeitherStaminaNorProgress) {
    // Same team and formation as above, so the different displays come from the flag alone.
    side->SetTeam(*team, true);
    for (int slot = 0; slot < 5; ++slot) {
        const std::vector<PlayerCard*> cards = Cards(slot);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_FALSE(cards[0]->staminaShown);
        EXPECT_FALSE(cards[0]->progressShown);
    }
}

TEST_F(LineUpSide, SettingAnotherTeamReplacesTheCardsAndRegroups) {
    side->SetTeam(*team, false);
    // The tests compare players by slot, so the second team needs other players than MakeTeam(0)
    // gave; the roles differ too, which forces the nodes into new groups.
    std::shared_ptr<Team> other = MakeTeam(5);
    other->formationDefinition = Formation(
        {PlayerRole::Bench, PlayerRole::Bench, PlayerRole::Post, PlayerRole::Guard, PlayerRole::Guard});
    // No frame is stepped between the two calls, so the old cards must be gone from the nodes at
    // once and not only at the end of the frame.
    side->SetTeam(*other, true);
    for (int slot = 0; slot < 5; ++slot) {
        const std::vector<PlayerCard*> cards = Cards(slot);
        ASSERT_EQ(cards.size(), 1u) << "one card per node, also within one frame";
        EXPECT_EQ(cards[0]->player, other->players[static_cast<size_t>(slot)]);
    }
    // Node 0 returns from the post group to the neutral one, node 2 moves from guard to post and
    // node 4 from wing to guard. A side that only ever added nodes to groups would leave node 0
    // behind.
    EXPECT_EQ(Node(0).Parent(), side->rectTransformPlayers.Get());
    EXPECT_EQ(Node(2).Parent(), side->rectTransformPlayersPost.Get());
    EXPECT_EQ(Node(4).Parent(), side->rectTransformPlayersGuard.Get());
}

}  // namespace
}  // namespace courtrover
