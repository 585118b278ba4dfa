// Formations: the build's layouts, the card positions of the line-up view, the catalogue's unlock rank with
// ownership and locks, values and text forms, and the authoring aid.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "match/Formation.h"
#include "match/FormationDefinition.h"
#include "match/FormationManager.h"

namespace courtrover::testing {
namespace {

// The tests either read the build's own definitions through FormationManager or make a definition
// on the spot and feed it catalogue JSON. Layout supplies hand-placed markers where the exact
// coordinates matter.
class Formations : public TeamsFixture {
protected:
    // A layout with one marker per (x, z, role) under a fresh object.
    static Formation& Layout(
        std::initializer_list<std::tuple<float, float, PlayerRole, int32_t, int32_t>> slots) {
        engine::SceneObject& root = engine::SceneObject::Create("Layout");
        auto& formation = root.AddComponent<Formation>();
        for (const auto& [x, z, role, offsetX, offsetY] : slots) {
            engine::SceneObject& child = engine::SceneObject::Create("Slot");
            // The slot hangs under the root before its local position is set, so x and z are
            // relative to the layout. The authoring test relies on this when it moves the root
            // afterwards.
            child.GetTransform().SetParent(&root.GetTransform(), false);
            child.GetTransform().SetLocalPosition({x, 0, z});
            auto& marker = child.AddComponent<FormationPlayer>();
            marker.role = role;
            marker.cardOffsetX = offsetX;
            marker.cardOffsetY = offsetY;
        }
        return formation;
    }
};

TEST_F(Formations, TheBuildHasFourLayoutsOfFiveSlotsAndADefault) {
    const FormationManager& formations = *FormationManager::Instance();
    ASSERT_EQ(formations.formationDefinitions.size(), 4u);
    EXPECT_EQ(formations.defaultFormationDefinition, formations.GetFormationDefinition("formation_2_1_2"));
    for (const auto& formation : formations.formationDefinitions) {
        SCOPED_TRACE(formation->itemID);
        ASSERT_TRUE(formation->templateFormation);
        int32_t guards = 0;
        for (int32_t slot = 0; slot < 5; ++slot) {
            const FormationPlayer* marker = formation->templateFormation->GetFormationPlayer(slot);
            ASSERT_TRUE(marker);
            EXPECT_NE(marker->role, PlayerRole::Bench);
            if (marker->role == PlayerRole::Guard) ++guards;
            // The large view adds the card offsets and spreads the result, so a marker that lies
            // on the court could still push its card out. Both axes must stay within -1 to 1.
            const engine::Vector2 card = formation->templateFormation->GetPlayerCardPosition(slot, false);
            EXPECT_LE(std::abs(card.x), 1.0f);
            EXPECT_LE(std::abs(card.y), 1.0f);
        }
        EXPECT_GE(guards, 1);
        // Slots run from 0 to 4; the index just past the end answers null instead of failing.
        EXPECT_EQ(formation->templateFormation->GetFormationPlayer(5), nullptr);
    }
}

// (1.05 × (0.5 + 0.1), 2 × (1.0 − 0.2 − 0.51)) = (0.63, 0.58).
TEST_F(Formations, TheLargeViewMovesTheCardByItsOffsetsAndSpreadsItTheSmallPreviewDoesNot) {
    // Card offsets count in hundredths: 10 and -20 are the 0.1 and -0.2 in the sums above.
    Formation& layout = Layout({{0.5f, 1.0f, PlayerRole::Post, 10, -20}});
    const engine::Vector2 large = layout.GetPlayerCardPosition(0, false);
    EXPECT_NEAR(large.x, 0.63f, 1e-6f);
    EXPECT_NEAR(large.y, 0.58f, 1e-6f);
    // The small preview hands back the marker's x and z untouched, so these two are compared
    // exactly, without a tolerance.
    const engine::Vector2 small = layout.GetPlayerCardPosition(0, true);
    EXPECT_EQ(small.x, 0.5f);
    EXPECT_EQ(small.y, 1.0f);
}

TEST_F(Formations, TheCatalogsUnlockRankOwnsLocksAndBlankCustomDataKeepsTheConfiguration) {
    FormationDefinition formation;
    // Set beforehand so that the false below shows that the catalogue entry cleared it.
    formation.isNew = true;
    ReceiveCatalogEntry(formation, R"({"MinVersion":"1.2.0","MinRank":1})");
    EXPECT_TRUE(formation.isOwning);
    EXPECT_FALSE(formation.isNew);
    SetRank(1);
    EXPECT_FALSE(formation.IsLocked());

    ReceiveCatalogEntry(formation, R"({"MinRank":2})");
    EXPECT_FALSE(formation.isOwning);
    EXPECT_TRUE(formation.IsLocked());
    profile->debugFormations.setValue(true);
    EXPECT_FALSE(formation.IsLocked()) << "the debug switch opens every formation";
    profile->debugFormations.setValue(false);
    // No new entry arrives here: the lock is worked out from the current rank each time it is
    // asked for.
    SetRank(2);
    EXPECT_FALSE(formation.IsLocked());

    // Set by hand so that the false below can come from nothing but a fresh calculation. The rank
    // is 2 by now and the formation is unlocked, yet it is still not owned: ownership does not
    // follow the player's rank as the lock does.
    formation.isOwning = true;
    ReceiveCatalogEntry(formation, " \n\t ");
    EXPECT_EQ(formation.formationConfiguration.MinRank, 2) << "white space keeps what it had";
    EXPECT_FALSE(formation.isOwning) << "ownership is worked out again from it";
    ReceiveCatalogEntry(formation, std::nullopt);
    EXPECT_EQ(formation.formationConfiguration.MinRank, 2);
}

TEST_F(Formations, ValuesCompareByTheirStoredMembersAndHaveTheRecordTextForm) {
    // Each call parses the JSON into a new object, so two results can be equal by value but not by
    // identity.
    const auto make = [](const char* customData) {
        auto formation = std::make_unique<FormationDefinition>();
        formation->itemID = "formation_x";
        formation->itemName = "X";
        ReceiveCatalogEntry(*formation, customData);
        return formation;
    };
    const char* configuration =
        R"({"MinVersion":"1.0","MinRank":3,"Positions":[{"Position":"Wing","Coordinates":["0.50","-1.25"]}]})";
    const auto a = make(configuration);
    auto b = make(configuration);
    b->isOwning = !a->isOwning;
    b->formationConfiguration.Positions->at(0).configurationShow = true;
    EXPECT_EQ(*a, *b) << "ownership and display switches are no part of the value";
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->formationConfiguration.Positions->at(0).Coordinates->at(1) = "-1.26";
    EXPECT_FALSE(*a == *b);
    // b is built afresh before each change, so that one difference at a time has to break the
    // equality.
    b = make(configuration);
    b->formationConfiguration.Positions.reset();
    EXPECT_FALSE(*a == *b);
    b = make(configuration);
    b->itemName = "Y";
    EXPECT_FALSE(a->Equals(b.get()));
    // The text form lists the same members that equality looks at; ownership and the display
    // switch are absent from it too.
    EXPECT_EQ(a->ToString(),
              "FormationDefinition { itemID=\"formation_x\", itemName=\"X\", formationConfiguration="
              "FormationConfiguration { MinVersion=\"1.0\", MinRank=3, Positions=[ FormationPosition { "
              "Position=Wing, Coordinates=[ \"0.50\", \"-1.25\" ] } ] } }");
}

TEST_F(Formations, TheAuthoringAidWritesEachMarkersRoleAndWorldPlaceWithTwoDecimals) {
    Formation& layout =
        Layout({{1234.5f, -0.125f, PlayerRole::Guard, 0, 0}, {0.2f, 0.75f, PlayerRole::Post, 0, 0}});
    // Moving the root by 1 in x separates world from local places: 1234.5 becomes 1235.5 and 0.2
    // becomes 1.2.
    layout.GetTransform().SetPosition({1, 0, 0});
    FormationDefinition formation;
    formation.ApplyPositionsFromFormationTemplate(layout);
    ASSERT_TRUE(formation.formationConfiguration.Positions);
    const auto& positions = *formation.formationConfiguration.Positions;
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].Position, PlayerRole::Guard);
    // Thousands get a comma, and a half rounds away from zero: -0.125 is exact in binary and gives
    // -0.13, where rounding to even would give -0.12.
    EXPECT_EQ(*positions[0].Coordinates, (std::vector<std::string>{"1,235.50", "-0.13"}));
    EXPECT_EQ(*positions[1].Coordinates, (std::vector<std::string>{"1.20", "0.75"}));
}

}  // namespace
}  // namespace courtrover::testing
