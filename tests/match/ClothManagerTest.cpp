// The player's clothes: which catalogue items he owns by the read-only list and by his rank, which are new,
// and the kinds' names.

#include <gtest/gtest.h>

#include <string>

#include "TeamsFixture.h"
#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "engine/data/JsonMapping.h"

namespace courtrover::testing {
namespace {

using engine::Json;
using Texts = ClothManager::UserDataTexts;

// ReceiveCatalog locks this item until rank 5, so owning it depends on the player's rank as well
// as on any list that names it.
constexpr const char* kRankLocked = "ClothMascotEagle";
// ReceiveCatalog sends no lock for this one, so it shows what a list or a push does by itself,
// next to the locked item.
constexpr const char* kListedOnly = "ClothShirtBlue";

class Clothes : public TeamsFixture {
protected:
    void SetUp() override {
        TeamsFixture::SetUp();
        clothes = ClothManager::Instance();
        // Each test starts at rank 1, below the eagle's 5, so a test that wants the eagle owned
        // has to raise the rank itself.
        SetRank(1);
        account->OnStatisticsUpdated();
    }
    void TearDown() override {
        // The catalog's entries sit on the definitions, not on the items, so they are emptied here
        // along with the account's flag; otherwise the lock at rank 5 could reach a test that
        // received no catalog.
        for (const auto& definition : clothes->clothDefinitions)
            definition->clothConfiguration = {};
        account->didReceiveCatalog = false;
    }

    // The catalog with the eagle mascot unlocked at rank 5, then every item's state made anew.
    void ReceiveCatalog() {
        ReceiveCatalogEntry(*clothes->GetClothDefinition(kRankLocked), R"({"Locked":5})");
        // The lock and the flag have to be in place before the manager is told, because that call
        // makes the items and works out what the rank owns from them.
        account->didReceiveCatalog = true;
        clothes->OnCatalogItemsReceived();
    }
    void ReadClothes(const std::string& record) {
        // The record goes in as unparsed text under its key, so the parsing is tested too and a
        // broken record can be sent the same way.
        clothes->OnUserDataReceived(std::nullopt, Texts{{"Clothes", record}});
    }
    // The account's rank moves there, raising its rank change.
    void RankTo(int32_t rank) {
        SetRank(rank);
        account->OnStatisticsUpdated();
    }
    // Looks the item up on each call, since every catalog makes the items anew. Without a catalog
    // the lookup gives null, so this needs ReceiveCatalog first.
    const Cloth& Of(const char* itemID) const { return *clothes->GetClothWithItemID(itemID); }

    static constexpr const char* kBothListed =
        R"({"Clothes":[{"ItemID":"ClothMascotEagle"},{"ItemID":"ClothShirtBlue"}]})";

    ClothManager* clothes = nullptr;
};

TEST_F(Clothes, ARankLockedItemIsOwnedOnlyFromItsRankAndIsNewOnlyAfterARealRankUp) {
    RankTo(4);
    ReceiveCatalog();
    ReadClothes(kBothListed);
    EXPECT_FALSE(Of(kRankLocked).isOwning) << "listed, but below its rank";
    EXPECT_TRUE(Of(kListedOnly).isOwning);

    // Going from 4 to 5 reaches the lock while the items exist, so the eagle becomes owned and new
    // together. The shirt was owned already and adds nothing to the counts.
    RankTo(5);
    EXPECT_TRUE(Of(kRankLocked).isOwning);
    EXPECT_TRUE(Of(kRankLocked).isNew);
    EXPECT_EQ(clothes->CountNewClothes(), 1);
    EXPECT_EQ(clothes->CountNewClothes(Cloth::ClothType::Mascot), 1);
    EXPECT_EQ(clothes->CountNewClothes(Cloth::ClothType::Shirt), 0);

    // The items made anew keep neither the new mark nor what the list gave. Rank 5 still meets the
    // lock, which owns the eagle again without counting as a rank up.
    ReceiveCatalog();
    EXPECT_TRUE(Of(kRankLocked).isOwning) << "the rank alone owns it after a catalog";
    EXPECT_FALSE(Of(kRankLocked).isNew);
    EXPECT_FALSE(Of(kListedOnly).isOwning) << "until \"Clothes\" is read again";
    ReadClothes(kBothListed);
    EXPECT_TRUE(Of(kListedOnly).isOwning);

    RankTo(3);
    EXPECT_FALSE(Of(kRankLocked).isOwning) << "a rank below takes it away";
    EXPECT_TRUE(Of(kListedOnly).isOwning);
}

TEST_F(Clothes, TheFirstRankReadingAfterLoginOwnsUnlockedItemsWithoutMarkingThemNew) {
    ReceiveCatalog();
    // The 0 passed here is what differs from the rank up tested above: rank 6 is past the lock at
    // 5, so the eagle is owned, yet it gets no new mark.
    clothes->OnRankChanged(0);
    SetRank(6);
    clothes->OnRankChanged(0);
    EXPECT_TRUE(Of(kRankLocked).isOwning);
    EXPECT_FALSE(Of(kRankLocked).isNew);
    EXPECT_EQ(clothes->CountNewClothes(), 0);
}

// A push owns what the rank allows and is never kept: the next reading of "Clothes" decides again.
TEST_F(Clothes, APushOwnsButNeverUnownsAndIsNotKept) {
    ReceiveCatalog();
    ReadClothes(R"({"Clothes":[{"ItemID":"ClothShirtRed"}]})");
    // Taken as JSON before the pushes, so the whole kept list can be compared afterwards and not
    // just one item's state.
    const Json kept = engine::ToJson(clothes->ClothesConfiguration);

    clothes->UpdateClothes(ClothesConfiguration{{{kListedOnly}, {kRankLocked}, {"ClothShirtUnknown"}}});
    EXPECT_TRUE(Of(kListedOnly).isOwning);
    EXPECT_FALSE(Of(kRankLocked).isOwning) << "above the player's rank";
    EXPECT_FALSE(Of(kListedOnly).isNew) << "a push leaves the new marks alone";
    // Were a push taken as the full list, as a reading of "Clothes" is, this empty one would take
    // both shirts away.
    clothes->UpdateClothes(ClothesConfiguration{});
    EXPECT_TRUE(Of(kListedOnly).isOwning) << "a push unowns nothing";
    EXPECT_TRUE(Of("ClothShirtRed").isOwning);
    EXPECT_EQ(engine::ToJson(clothes->ClothesConfiguration), kept) << "a push is not kept";

    ReadClothes(R"({"Clothes":[{"ItemID":"ClothShirtRed"}]})");
    EXPECT_FALSE(Of(kListedOnly).isOwning) << "the list no longer has it";
}

TEST_F(Clothes, ClothesBeforeTheCatalogOrUnreadableAreIgnored) {
    ReadClothes(kBothListed);
    EXPECT_FALSE(clothes->ClothesConfiguration) << "before the catalog";
    EXPECT_EQ(clothes->GetClothWithItemID(kListedOnly), nullptr) << "no items before the catalog";

    ReceiveCatalog();
    ReadClothes(kBothListed);
    // Text that can't be parsed has to leave the last list standing; taken as an empty list it
    // would unown the shirt.
    ReadClothes("{broken");
    EXPECT_TRUE(Of(kListedOnly).isOwning) << "the last good list";
    EXPECT_EQ(clothes->clothes.size(), clothes->clothDefinitions.size());
}

TEST_F(Clothes, LeavingAKindClearsOnlyItsNewMarks) {
    ReceiveCatalog();
    // Two shirts show that the whole kind is cleared, and the ball that another kind is left
    // alone.
    for (const char* itemID : {"ClothShirtRed", "ClothShirtBlue", "ClothBallStreet"})
        clothes->GetClothWithItemID(itemID)->isNew = true;
    clothes->MarkClothesOfTypeAsNonNew(Cloth::ClothType::Shirt);
    EXPECT_EQ(clothes->CountNewClothes(Cloth::ClothType::Shirt), 0);
    EXPECT_EQ(clothes->CountNewClothes(Cloth::ClothType::Ball), 1);
    clothes->MarkAllClothesAsNonNew();
    EXPECT_EQ(clothes->CountNewClothes(), 0);
}

struct KindCase {
    const char* itemID;
    Cloth::ClothType type;
    const char* singular;
    const char* plural;
};

// The first kind in their order whose name the id holds; the shorts are "SHORTS" either way.
const KindCase kKinds[] = {
    {"ClothShirtLogoStar", Cloth::ClothType::Logo, "LOGO", "LOGOS"},
    {"ClothShirtBlue", Cloth::ClothType::Shirt, "JERSEY", "JERSEYS"},
    {"ClothShortRed", Cloth::ClothType::Short, "SHORTS", "SHORTS"},
    {"ClothShoesRed", Cloth::ClothType::Shoes, "SNEAKER", "SNEAKERS"},
    {"ClothCelebrationJoy", Cloth::ClothType::Celebration, "CELEBRATION", "CELEBRATIONS"},
    {"ClothCheerleaderClassic", Cloth::ClothType::Cheerleader, "CHEERLEADER", "CHEERLEADERS"},
    {"Jacket", Cloth::ClothType::None, "CLOTH", "CLOTHS"},
};

TEST(ClothKinds, TheIdNamesTheKindAndTheKindItsWords) {
    for (const KindCase& c : kKinds) {
        // "ClothShirtLogoStar" holds both "Shirt" and "Logo" and has to give Logo, so Logo must be
        // tried before Shirt. "Jacket" holds no kind's name and falls through to None.
        EXPECT_EQ(Cloth::GetClothTypeByItemID(c.itemID), c.type) << c.itemID;
        EXPECT_EQ(Cloth::GetClothTypeReadableString(c.type, true), c.singular) << c.itemID;
        EXPECT_EQ(Cloth::GetClothTypeReadableString(c.type, false), c.plural) << c.itemID;
    }
}

TEST_F(Clothes, AJerseysCatalogColoursDressTheCheerleadersAndNoneKeepTheBuildsColours) {
    auto& shirt = dynamic_cast<ClothShirtDefinition&>(*clothes->GetClothDefinition("ClothShirtRed"));
    // A copy, so the entries received below can't change the colours they are compared with.
    const auto built = shirt.cheerLeadersColors;
    ReceiveCatalogEntry(shirt, R"({"Rarity":"Epic"})");
    EXPECT_EQ(shirt.cheerLeadersColors, built);
    EXPECT_EQ(shirt.GetRaritySprite(), "EquipmentCard/Epic");
    // Given colours replace the whole list. A text that is no colour still takes its place, as
    // opaque white, so two entries give two colours.
    ReceiveCatalogEntry(shirt, R"({"Rarity":"Golden","cheerLeadersColors":["#0000FF","no colour"]})");
    ASSERT_EQ(shirt.cheerLeadersColors.size(), 2u);
    EXPECT_EQ(shirt.cheerLeadersColors[0], (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(shirt.cheerLeadersColors[1], (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(shirt.GetRaritySprite(), "EquipmentCard/Common") << "a rarity the game does not know";
}

}  // namespace
}  // namespace courtrover::testing
