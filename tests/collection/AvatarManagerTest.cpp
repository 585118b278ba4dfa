// The avatars as the device keeps them: which are listed and in what order, which the player owns by the
// back end's "Avatars" and by his rank, their groups, the seen marks and the badge, and the opponents'
// pictures picked by number. The rank table here: rank 0 from 0 XP, 1 from 100, 2 from 240, ... 5 from 900.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameSettings.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

using Texts = AvatarManager::UserDataTexts;

// Feeds catalogs, ownership lists and ranks to the avatar manager, then checks which avatars it
// lists, groups, owns and marks as new. An AvatarSpec holds the fields that the tests vary; the
// fixture turns each into a definition in the shared item registry and then tells the manager to
// build its list. A changed rank has no effect on ownership until a catalog, an ownership list or
// a rank notice follows, so the tests set the rank first. The later tests cover the opponents'
// pictures, which are picked from lists filled by hand, and the comparison, text and card frame of
// a single definition.
struct AvatarSpec {
    std::string itemID;
    std::string group;
    int32_t priority = 0;
    int32_t locked = 0;
    std::string url = "cdnazure://avatars/x.png";
    std::string currency = "GM";
};

class Avatars : public testing::Test {
protected:
    // The rank table goes both to the rank definitions and to the title data, so the two agree.
    // The catalog flag is set because ownership lists are ignored without it, and the player id
    // because the badge needs one.
    void SetUp() override {
        account = PlayerAccount::Instance();
        PlayerAccountTitleDataPlayerProgression progression;
        for (int32_t xp : {0, 100, 240, 420, 640, 900, 1200})
            progression.Levels.push_back({xp, 0});
        RankDefinition::UpdateRankDefinition(progression.Levels);
        account->titleData.emplace();
        account->titleData->PlayerProgression = progression;
        account->userProfile.userPlayerAccountID = "5E1F00D5CAFE";
        account->didReceiveCatalog = true;
        manager = AvatarManager::Instance();
    }
    // Replaces the whole registry, so a second call in a test stands for a new catalog and not for
    // an addition. The manager is told once, after the last item is in place.
    void Catalog(const std::vector<AvatarSpec>& specs) {
        Items* registry = Items::Instance();
        registry->items.clear();
        for (const AvatarSpec& spec : specs) {
            auto definition = std::make_shared<AvatarDefinition>();
            definition->itemID = spec.itemID;
            AvatarConfiguration& configuration = definition->avatarConfiguration;
            configuration.Name = "Name " + spec.itemID;
            configuration.Group = spec.group;
            configuration.Priority = spec.priority;
            configuration.Locked = spec.locked;
            configuration.URL = spec.url;
            registry->AddItem(definition);
            // The registry's own set-up resets the price; the catalog would fill it in.
            auto& price = definition->price.emplace();
            price.purchaseWithVirtualCurrency = true;
            price.purchaseCurrencyID = spec.currency;
            price.purchasePrice = 10;
        }
        manager->OnCatalogItemsReceived();
    }
    // The player's rank, as his experience statistic gives it.
    void Rank(int32_t rank) {
        // Repeats the thresholds of SetUp, indexed by rank, so the valid ranks are 0 to 6. Rank(4)
        // stores 640 XP, the first amount of that rank. The check after it catches the two tables
        // drifting apart.
        static constexpr int32_t kXp[] = {0, 100, 240, 420, 640, 900, 1200};
        account->userProfile.userStatistics.insert_or_assign("XP", kXp[rank]);
        ASSERT_EQ(account->userProfile.rank(), rank);
    }
    // "Avatars" appears twice: as the key of the user data and, within its JSON text, as the name
    // of the list.
    void Listed(const std::string& avatarsText) {
        manager->OnUserDataReceived(std::nullopt, Texts{{"Avatars", avatarsText}});
    }
    // An avatar missing from the list counts as not owned, so a false answer alone does not prove
    // that it is listed.
    bool Owns(const std::string& itemID) {
        const auto avatar = manager->GetAvatarWithItemID(itemID);
        return avatar && avatar->isOwning;
    }
    // The ids in the manager's own order, which the tests compare with the order by priority.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& avatar : manager->avatarList)
            ids.push_back(avatar->avatarDefinition->itemID);
        return ids;
    }

    // Comes before the pointers, so the engine set-up is in place when SetUp asks for the shared
    // instances.
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    AvatarManager* manager = nullptr;
};

TEST_F(Avatars, OnlyEligibleAvatarsAreListedByPriorityAndGroupedByTheirFirstAvatar) {
    // Without video support an avatar priced in "RV" cannot be listed.
    account->buildValues.videosSupported = false;
    // The two left out have the lowest priority number and would come first if they were listed.
    // Stars comes first in the catalog, yet Classics leads the groups, since its avatar a (10)
    // sorts before b (20).
    Catalog({{"c", "Stars", 30},
             {"a", "Classics", 10},
             {"no-picture", "Classics", 5, 0, ""},
             {"video", "Classics", 5, 0, "cdnazure://v.png", "RV"},
             {"b", "Stars", 20},
             {"d", "Classics", 40}});
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b", "c", "d"}));
    ASSERT_EQ(manager->avatarGroups.size(), 2u);
    EXPECT_EQ(manager->avatarGroups[0].Name, "Classics");
    EXPECT_EQ(manager->avatarGroups[1].Name, "Stars");
    ASSERT_NE(manager->GetAvatarGroupWithName("Classics"), nullptr);
    EXPECT_EQ(manager->GetAvatarGroupWithName("Classics")->Avatars.size(), 2u);
    EXPECT_EQ(manager->GetAvatarGroupWithName("None"), nullptr);

    // Whether an avatar is eligible is decided as the list is built, so the catalog has to come
    // again after this change.
    account->buildValues.videosSupported = true;
    Catalog({{"video", "Classics", 5, 0, "cdnazure://v.png", "RV"}});
    EXPECT_EQ(Order(), (std::vector<std::string>{"video"})) << "a build with videos lists it";
}

TEST_F(Avatars, AnIndexPicksAvatarsModuloTheirCountAndNeverBeforeTheList) {
    // No catalog has arrived yet, so there is no count to divide by and the answer must be null.
    EXPECT_EQ(manager->GetAvatarWithModulo(3), nullptr) << "no avatars";
    std::vector<AvatarSpec> forty;
    // The priorities 0 to 39 put each avatar at the position its id names, which lets the cases
    // read the index from the id.
    for (int i = 0; i < 40; ++i)
        forty.push_back({"a" + std::to_string(i), "G", i});
    Catalog(forty);
    struct Case {
        int32_t index;
        const char* expected;
    };
    // With forty avatars 43 leaves 3 and 40 leaves 0. C++ keeps the sign of a remainder, so a
    // negative index could point before the list; it gives null instead, even for the smallest
    // int32_t.
    for (const Case c : {Case{43, "a3"}, Case{0, "a0"}, Case{39, "a39"}, Case{40, "a0"}, Case{-1, nullptr},
                         Case{INT32_MIN, nullptr}}) {
        const auto avatar = manager->GetAvatarWithModulo(c.index);
        if (!c.expected) {
            EXPECT_EQ(avatar, nullptr) << c.index;
            continue;
        }
        ASSERT_NE(avatar, nullptr) << c.index;
        EXPECT_EQ(avatar->avatarDefinition->itemID, c.expected) << c.index;
    }
}

TEST_F(Avatars, OwnershipFollowsTheBackEndsListAndTheRankLock) {
    Rank(4);
    // The fourth value of "locked" is the rank that opens it, one above the player's 4.
    Catalog({{"free", "G", 1}, {"locked", "G", 2, 5}, {"other", "G", 3}});
    EXPECT_FALSE(Owns("locked"));
    // "unknown" is in no catalog and must be passed over without upsetting the others.
    Listed(R"({"Avatars":[{"ItemID":"locked"},{"ItemID":"free"},{"ItemID":"unknown"}]})");
    EXPECT_FALSE(Owns("locked")) << "listed, but below its rank";
    EXPECT_TRUE(Owns("free"));
    EXPECT_FALSE(Owns("other"));

    // At rank 5 the lock is open at the next catalog or fan-out, listed or not.
    Rank(5);
    // An empty list is still a valid one: it takes "free" away, while "locked" is now owned
    // through the rank alone.
    Listed(R"({"Avatars":[]})");
    EXPECT_TRUE(Owns("locked"));
    EXPECT_FALSE(Owns("free")) << "no longer listed";
    // Makes "free" owned again, so that the loss after the next catalog is the catalog's doing.
    Listed(R"({"Avatars":[{"ItemID":"free"}]})");
    Catalog({{"free", "G", 1}, {"locked", "G", 2, 5}});
    EXPECT_TRUE(Owns("locked"));
    EXPECT_FALSE(Owns("free")) << "a catalog starts over: owned again only with the next \"Avatars\"";

    // Without "Avatars", unreadable, or before the catalog: nothing changes.
    Listed(R"({"Avatars":[{"ItemID":"free"}]})");
    // User data about something else leaves ownership alone, which is not the same as an "Avatars"
    // text with an empty list.
    manager->OnUserDataReceived(std::nullopt, Texts{{"Clothes", "{}"}});
    Listed("{broken");
    EXPECT_TRUE(Owns("free"));
    // The list that follows is well formed and would take "free" away, so only this flag can
    // explain that it stays owned.
    account->didReceiveCatalog = false;
    Listed(R"({"Avatars":[]})");
    EXPECT_TRUE(Owns("free"));
}

TEST_F(Avatars, OnlyARankUpSeenInTheRunMarksAnUnlockedAvatarNew) {
    Rank(5);
    // The player is already at the unlocking rank when the first list is built, so the avatar is
    // owned but there was no change to announce.
    Catalog({{"locked", "G", 1, 5}});
    EXPECT_TRUE(Owns("locked"));
    EXPECT_FALSE(manager->avatarList[0]->isNew) << "the first reading of the run";

    // The statistic is changed first and the manager then gets the rank from before the change: 5
    // on the way down, 4 on the way back up. Losing the rank closes the lock again, so the second
    // rise counts as an unlock.
    Rank(4);
    manager->OnRankChanged(5);
    EXPECT_FALSE(Owns("locked"));
    Rank(5);
    manager->OnRankChanged(4);
    EXPECT_TRUE(Owns("locked"));
    EXPECT_TRUE(manager->avatarList[0]->isNew);
}

TEST_F(Avatars, ABoughtAvatarIsOwnedAtOnceAndStaysSoUntilTheBackEndsNextList) {
    Catalog({{"bought", "G", 1}, {"other", "G", 2}});
    // The list names "other" alone, so "bought" can become owned only through the purchase that
    // follows.
    Listed(R"({"Avatars":[{"ItemID":"other"}]})");
    manager->OnAvatarPurchased("bought");
    EXPECT_TRUE(Owns("bought"));
    EXPECT_TRUE(Owns("other"));
    // The rank notice works ownership out again and must keep the purchase, though the last list
    // received does not contain it.
    manager->OnRankChanged(0);
    EXPECT_TRUE(Owns("bought"));
}

TEST_F(Avatars, AnAvatarIsSeenOnceAndTheBadgeWaitsForANewCountAtTheBadgesRank) {
    GameSettings settings;
    settings.MinRankToShowNewAvatarsBadge = 2;
    GameSettings::SetLoaded(settings);
    // Two avatars are listed, and this count is what the badge compares with the stored one.
    Catalog({{"a", "Classics", 1}, {"b", "Stars", 2}});
    GameEngineStorage* storage = GameEngineStorage::Instance();

    // Used only before the next Catalog call, which builds the list anew.
    const Avatar& first = *manager->avatarList[0];
    // The question has a side effect: it answers whether the mark was there and then sets it. The
    // first call therefore gives false and the second true. The key joins the group and the name,
    // and Catalog made the name "Name a" from the id.
    EXPECT_FALSE(manager->HasSeenAvatar(first));
    EXPECT_TRUE(storage->plist.getBool("AvatarSeen_Classics_Name a"));
    EXPECT_TRUE(manager->HasSeenAvatar(first));
    EXPECT_FALSE(manager->HasSeenAvatar(*manager->avatarList[1])) << "each avatar has its own mark";

    Rank(1);
    EXPECT_FALSE(manager->HasNewAvatarsAvailable()) << "below the badge's rank";
    Rank(2);
    EXPECT_TRUE(manager->HasNewAvatarsAvailable());
    // Stores the present count, 2, and the badge stays off for as long as the list has that many
    // avatars.
    manager->MarkNewAvatarsAsShown();
    EXPECT_EQ(storage->plist.getInt("AvatarsSeen"), 2);
    EXPECT_FALSE(manager->HasNewAvatarsAvailable());
    // Three avatars no longer match the stored 2, so the badge returns.
    Catalog({{"a", "Classics", 1}, {"b", "Stars", 2}, {"c", "Stars", 3}});
    EXPECT_TRUE(manager->HasNewAvatarsAvailable()) << "the catalog brought another count";
    account->userProfile.userPlayerAccountID.clear();
    EXPECT_FALSE(manager->HasNewAvatarsAvailable()) << "no player profile";
    // The loaded settings are shared, so they are taken back before another test runs.
    GameSettings::SetLoaded(std::nullopt);
}

// Fills the picture lists directly. Each picture gets a sprite of its own, so that freeing can be
// told from a sprite that was not there.
class OpponentPictures : public testing::Test {
protected:
    // The id is the prefix and the position, so "m3" can only be the fourth picture of the male
    // list.
    static std::vector<std::shared_ptr<UserPic>> List(const std::string& prefix, int count) {
        std::vector<std::shared_ptr<UserPic>> list;
        for (int i = 0; i < count; ++i) {
            auto picture = std::make_shared<UserPic>();
            picture->pictureID = prefix + std::to_string(i);
            picture->sprite = std::make_shared<engine::Sprite>();
            list.push_back(std::move(picture));
        }
        return list;
    }
    testkit::EngineHarness harness;
    UserPics* pictures = UserPics::Instance();
};

TEST_F(OpponentPictures, CountsAndPicksByGenderAndNeverBeforeOrOutOfAList) {
    pictures->userPics = List("g", 4);
    pictures->userPicsMale = List("m", 10);
    // Left empty on purpose, so that a request for "Female" has to fall back to the general list.
    pictures->userPicsFemale = {};
    struct Case {
        const char* gender;
        int32_t count;
        int32_t modulo;
        const char* picked;
    };
    // Male has ten pictures, so 23 picks m3. Female is empty and 5 falls back to the four general
    // ones, giving g1. "Other" and "male" match no list, as the gender is compared with its
    // capital, and 6 gives g2. The count stays 0 in those cases: it tells of the gender's own list
    // and not of the fallback.
    for (const Case c : {Case{"Male", 10, 23, "m3"}, Case{"Female", 0, 5, "g1"}, Case{"Other", 0, 2, "g2"},
                         Case{"male", 0, 6, "g2"}, Case{"Male", 10, -1, nullptr}}) {
        EXPECT_EQ(pictures->GetUserPicsCount(c.gender), c.count) << c.gender;
        const auto picture = pictures->GetUserPicForModulo(c.modulo, c.gender);
        if (!c.picked) {
            EXPECT_EQ(picture, nullptr) << c.gender << " " << c.modulo;
            continue;
        }
        ASSERT_NE(picture, nullptr) << c.gender << " " << c.modulo;
        EXPECT_EQ(picture->pictureID, c.picked) << c.gender << " " << c.modulo;
    }

    // From an empty list there is nothing to show, not even a guest's copy.
    pictures->userPics.clear();
    const std::optional<std::string> team = "Owls";
    // The female list has been empty from the start, so neither the gender's list nor the fallback
    // has a picture left.
    EXPECT_EQ(pictures->GetUserPicForOpponent(true, "Guest", 1, "Female", &team, &team), nullptr);
}

TEST_F(OpponentPictures, FreeingResourcesForgetsTheGeneralListsPictures) {
    pictures->userPics = List("g", 2);
    pictures->userPicsMale = List("m", 1);
    pictures->FreeResources();
    // The entries stay in the list and lose only their sprites, so positions picked by number
    // remain valid.
    EXPECT_EQ(pictures->userPics[0]->sprite, nullptr);
    EXPECT_EQ(pictures->userPics[1]->sprite, nullptr);
    EXPECT_NE(pictures->userPicsMale[0]->sprite, nullptr) << "only the general list is freed";
}

// One change to a definition and whether it must still equal an unchanged one. The lambdas capture
// nothing, which lets them convert to a plain function pointer.
struct DefinitionChange {
    const char* name;
    void (*change)(AvatarDefinition&);
    bool equal;
};

// Two avatars are the same one when their catalog entry, configuration (but for lock, order and pack) and
// price agree; equal ones hash alike.
TEST(AvatarDefinitions, AreEqualByEntryConfigurationAndPriceAndHashAlikeWhenEqual) {
    // Creates the price as well, which the amount and currency changes write to without checking
    // that it exists.
    const auto fill = [](AvatarDefinition& definition) {
        definition.itemID = "avatar_01";
        definition.avatarConfiguration.Name = "AVATAR 1";
        definition.avatarConfiguration.URL = "cdnazure://avatars/01.png";
        auto& price = definition.price.emplace();
        price.purchaseCurrencyID = "GM";
        price.purchasePrice = 10;
    };
    for (const DefinitionChange& c : {
             DefinitionChange{"lock", [](AvatarDefinition& d) { d.avatarConfiguration.Locked = 5; }, true},
             DefinitionChange{"order", [](AvatarDefinition& d) { d.avatarConfiguration.Priority = 9; }, true},
             DefinitionChange{"pack", [](AvatarDefinition& d) { d.avatarConfiguration.CardPack.emplace(); },
                              true},
             DefinitionChange{"name", [](AvatarDefinition& d) { d.avatarConfiguration.Name = "OTHER"; },
                              false},
             DefinitionChange{"picture", [](AvatarDefinition& d) { d.avatarConfiguration.URL = "x"; }, false},
             DefinitionChange{"amount", [](AvatarDefinition& d) { d.price->purchasePrice = 11; }, false},
             DefinitionChange{"currency", [](AvatarDefinition& d) { d.price->purchaseCurrencyID = "CN"; },
                              false},
         }) {
        // Two separate objects filled alike, so equality has to come from their values and not
        // from their address.
        AvatarDefinition one, other;
        fill(one);
        fill(other);
        c.change(other);
        EXPECT_EQ(one.Equals(&other), c.equal) << c.name;
        // Hashes are compared for equal definitions only, since unequal ones may share a hash. A
        // field that Equals ignores, such as the lock, must therefore stay out of the hash too.
        if (c.equal) {
            EXPECT_EQ(one.GetHashCode(), other.GetHashCode()) << c.name;
        }
    }
    AvatarDefinition shown;
    fill(shown);
    const std::string text = shown.ToString();
    EXPECT_TRUE(text.starts_with("AvatarDefinition")) << text;
    // The parts are searched for one by one, so their order and the text between them are not
    // fixed here.
    for (const char* part : {"\"avatar_01\"", "10", "\"GM\"", "AvatarConfiguration", "\"AVATAR 1\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

// The card frame of an avatar: of the rarity asked for, else of its own; an unknown one is Common's.
TEST(AvatarDefinitions, TheRarityFrameIsTheRaritysPictureAndCommonsForAnUnknownOne) {
    // The rarity passed in comes first, then the configured one, and Common stands in where there
    // is none. The second argument changes the folder from AvatarCard to EquipmentCard and has no
    // effect on the rarity.
    AvatarDefinition definition;
    EXPECT_EQ(definition.GetRaritySprite(), "AvatarCard/Common") << "no rarity configured";
    definition.avatarConfiguration.Rarity = "Epic";
    EXPECT_EQ(definition.GetRaritySprite(), "AvatarCard/Epic");
    // Epic is configured, but the rarity asked for wins.
    EXPECT_EQ(definition.GetRaritySprite(Rarity::Mythical), "AvatarCard/Mythical");
    EXPECT_EQ(definition.GetRaritySprite(Rarity::Rare, true), "EquipmentCard/Rare");
    // An unknown rarity that was asked for gives Common and does not fall back to the configured
    // Epic.
    EXPECT_EQ(definition.GetRaritySprite(static_cast<Rarity>(9)), "AvatarCard/Common");
    // A configured name that is no rarity ends at Common as well, also in the equipment folder.
    definition.avatarConfiguration.Rarity = "Shiny";
    EXPECT_EQ(definition.GetRaritySprite(std::nullopt, true), "EquipmentCard/Common");
}

}  // namespace
}  // namespace courtrover
