// Avatars against a running back end: a purchase lists the avatar in the read-only "Avatars" in its own
// transaction, the avatar address takes only an owned avatar's URL (or the linked Facebook picture), and
// "PlayerAvatarChanged" credits the "ChangeAvatar" missions once per new address. The shipped catalog has
// avatar_01 at 10 GM, avatar_05 at 500 CN and avatar_08 free with rank lock 5; the rank table starts its
// levels at 0, 100, 240, 420, 640, 900.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// Numbers below 10 get one leading zero: 1 gives "01.png" and 12 gives "12.png".
std::string Url(int number) {
    return std::string("cdnazure://avatars/") + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

class AvatarFunctions : public backendtest::EconomyFixture {
protected:
    // The store is asked for a single key, so the loop returns at its first entry; a key that is
    // not stored gives null.
    Json ReadOnly(const std::string& key) {
        auto store = server->GetStore().BeginRead();
        const std::vector<std::string> keys = {key};
        for (const backend::UserDataEntry& entry :
             store.UserData(player.playFabId, backend::DataScope::ReadOnly, &keys))
            return Json::parse(entry.value);
        return Json();
    }
    // Writes past the server's functions, so a test can also store a record that the back end
    // itself would not have written.
    void WriteReadOnly(const std::string& key, const Json& value) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetUserData(player.playFabId, backend::DataScope::ReadOnly, key, value.dump()));
        ASSERT_TRUE(store.Commit());
    }
    std::optional<std::string> StoredUrl() {
        auto store = server->GetStore().BeginRead();
        return store.AvatarUrl(player.playFabId);
    }
    Answer Buy(const std::string& itemId, const std::string& currency, int price) {
        return Client("PurchaseItem", {{"ItemId", itemId}, {"VirtualCurrency", currency}, {"Price", price}});
    }
    // Folds the answer into one number, 200 or the error code, so a table of cases can hold its
    // expectation in one field.
    int UseUrl(const std::string& url) {
        const Answer answer = Client("UpdateAvatarUrl", {{"ImageUrl", url}});
        return answer.status == 200 ? 200 : ErrorCode(answer);
    }
};

TEST_F(AvatarFunctions, APurchaseListsTheAvatarOnceAndOnlyWhenItIsPaid) {
    EXPECT_TRUE(ReadOnly("Avatars").is_null());
    ASSERT_EQ(Buy("avatar_01", "GM", 10).status, 200);
    const Json listed = Json::parse(R"({"Avatars":[{"ItemID":"avatar_01"}]})");
    EXPECT_EQ(ReadOnly("Avatars"), listed);
    ASSERT_EQ(Buy("avatar_01", "GM", 10).status, 200);
    EXPECT_EQ(ReadOnly("Avatars"), listed) << "a second copy lists nothing more";

    // 40 GM are left: a 500 CN avatar is affordable, a second purchase of it no longer.
    ASSERT_EQ(Buy("avatar_05", "CN", 500).status, 200);
    ASSERT_EQ(Buy("avatar_05", "CN", 500).status, 200);
    const Answer short_ = Buy("avatar_05", "CN", 500);
    EXPECT_EQ(ErrorCode(short_), 1059) << short_.body;
    // Four paid purchases have left two entries, one for each different avatar.
    EXPECT_EQ(ReadOnly("Avatars")["Avatars"].size(), 2u);

    // A record the back end did not write is not written over: the purchase fails and takes nothing.
    WriteReadOnly("Avatars", Json::array());
    // An array stands where the purchase expects an object with an "Avatars" list. The balance is
    // read before the attempt to show that the failed purchase charged nothing.
    const int64_t gems = Balance("GM");
    EXPECT_NE(Buy("avatar_02", "GM", 20).status, 200);
    EXPECT_EQ(Balance("GM"), gems);
    EXPECT_EQ(ReadOnly("Avatars"), Json::array());
}

struct UrlCase {
    const char* what;
    int32_t xp;
    Json avatars;  // the read-only "Avatars", null for none
    std::string url;
    int expected;  // 200 stored, else the error code
};

// With levels starting at 640 and 900 XP, 700 XP is rank 4 and 900 XP is rank 5, so the two cases
// of avatar_08 lie on either side of its lock at 5.
TEST_F(AvatarFunctions, TheAvatarAddressTakesOnlyTheURLOfAnAvatarThePlayerOwns) {
    const Json listsOne = Json::parse(R"({"Avatars":[{"ItemID":"avatar_01"}]})");
    const Json listsLocked = Json::parse(R"({"Avatars":[{"ItemID":"avatar_08"}]})");
    const std::vector<UrlCase> cases = {
        {"an unowned avatar", 0, Json(), Url(1), 1000},
        {"a listed avatar", 0, listsOne, Url(1), 200},
        {"another, unlisted avatar", 0, listsOne, Url(2), 1000},
        {"any other web address", 0, listsOne, "https://pictures.test/mine.png", 1000},
        {"a listed avatar below its rank lock (rank 4)", 700, listsLocked, Url(8), 1000},
        {"a rank-locked avatar at its rank (5), listed or not", 900, Json(), Url(8), 200},
        {"an empty address", 900, listsOne, "", 1000},
    };
    for (const UrlCase& c : cases) {
        {
            // The cases share one player, so the address and list left by the previous case are
            // reset first. The inner braces end this transaction before the calls below use the
            // store again.
            auto store = server->GetStore().Begin();
            ASSERT_TRUE(store.SetAvatarUrl(player.playFabId, std::nullopt));
            // "None" means that the key is absent, which is not the same as a stored JSON null, so
            // the key is removed.
            if (c.avatars.is_null())
                store.RemoveUserData(player.playFabId, backend::DataScope::ReadOnly, "Avatars");
            else
                ASSERT_TRUE(store.SetUserData(player.playFabId, backend::DataScope::ReadOnly, "Avatars",
                                              c.avatars.dump()));
            ASSERT_TRUE(store.Commit());
        }
        SetXp(c.xp);
        EXPECT_EQ(UseUrl(c.url), c.expected) << c.what;
        if (c.expected == 200)
            EXPECT_EQ(StoredUrl(), c.url) << c.what;
        else
            EXPECT_FALSE(StoredUrl()) << c.what << ": nothing stored";
    }
}

TEST_F(AvatarFunctions, TheLinkedFacebookPictureIsTheOnlyOtherAddress) {
    {
        auto store = server->GetStore().Begin();
        // The link is written straight to the store, so the test needs no Facebook sign-in. The
        // two addresses below differ only in the ID, and the linked one alone is taken.
        ASSERT_TRUE(store.LinkIdentity(player.playFabId, backend::IdentityKind::Facebook, "fb-77"));
        ASSERT_TRUE(store.Commit());
    }
    EXPECT_EQ(UseUrl("https://graph.facebook.com/fb-78/picture"), 1000) << "someone else's picture";
    EXPECT_FALSE(StoredUrl());
    EXPECT_EQ(UseUrl("https://graph.facebook.com/fb-77/picture"), 200);
    EXPECT_EQ(StoredUrl(), "https://graph.facebook.com/fb-77/picture");
}

class AvatarRankLockAtOne : public AvatarFunctions {
protected:
    // avatar_08 unlocked at rank 1, which the rank table gives from 100 XP.
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        // The path finds the avatar by its position in the catalog, so it must be adjusted
        // whenever items before it are added or removed.
        return {{"catalog.json", "/Items/98/CustomData/Locked", "1"}};
    }
};

// A new player's rank is 0 as the game reads its table, and the device shows the avatar locked until 100
// XP: the back end agrees rather than count him at rank 1.
TEST_F(AvatarRankLockAtOne, ANewPlayerHasNotReachedRankOne) {
    EXPECT_EQ(UseUrl(Url(8)), 1000);
    // 99 and 100 are the two sides of the level's start: the lock opens at exactly 100 XP and not
    // one point sooner.
    SetXp(99);
    EXPECT_EQ(UseUrl(Url(8)), 1000);
    SetXp(100);
    EXPECT_EQ(UseUrl(Url(8)), 200);
}

TEST_F(AvatarFunctions, AChangedAddressCreditsTheOpenChangeAvatarMissionsOnce) {
    // One mission of each kind: m1 is open at 0 of 2, m2 is already complete and m3 counts
    // something else. The 7 mission points are there to show that crediting leaves them alone.
    const Json missions = Json::parse(R"({"Missions":[
        {"UID":"m1","Type":"ChangeAvatar","Value":0,"RequestedValue":2},
        {"UID":"m2","Type":"ChangeAvatar","Value":1,"RequestedValue":1},
        {"UID":"m3","Type":"WinMatches","Value":0,"RequestedValue":3}],"MissionPoints":7})");
    WriteReadOnly("Missions", missions);
    const auto changed = [&](const char* executeId) {
        return Data(Function("PlayerAvatarChanged", {{"ExecuteID", executeId}}));
    };
    EXPECT_EQ(changed("before-any"), Json::object()) << "no address stored: nothing to credit";

    ASSERT_EQ(Buy("avatar_01", "GM", 10).status, 200);
    ASSERT_EQ(UseUrl(Url(1)), 200);
    const Json first = changed("first");
    ASSERT_TRUE(first.contains("UpdateMissions")) << first;
    // The reply carries only the mission that moved, with its value before the call as
    // "PrevValue"; m2 and m3 are left out.
    EXPECT_EQ(
        first["UpdateMissions"]["Missions"],
        Json::parse(R"([{"UID":"m1","Type":"ChangeAvatar","Value":1,"RequestedValue":2,"PrevValue":0}])"));
    EXPECT_EQ(changed("first"), first) << "a repeat answers the first reply";
    // This call has a new ExecuteID, so it is not a repeated reply: it credits nothing because the
    // address has not changed since the last credit.
    EXPECT_EQ(changed("again"), Json::object()) << "the same address is credited once";
    EXPECT_EQ(ReadOnly("Missions")["Missions"][0]["Value"], 1);
    EXPECT_EQ(ReadOnly("Missions")["Missions"][1]["Value"], 1) << "a complete mission gains nothing";
    EXPECT_EQ(ReadOnly("Missions")["Missions"][2]["Value"], 0) << "other missions gain nothing";
    EXPECT_EQ(ReadOnly("Missions")["MissionPoints"], 7);

    ASSERT_EQ(Buy("avatar_02", "GM", 20).status, 200);
    ASSERT_EQ(UseUrl(Url(2)), 200);
    // A different address counts again and takes m1 from 1 to its target of 2.
    EXPECT_EQ(changed("second")["UpdateMissions"]["Missions"][0]["Value"], 2);
    // The address changes once more, but m1 stands at 2 of 2 and no open mission of this type is
    // left to credit.
    ASSERT_EQ(UseUrl(Url(1)), 200);
    EXPECT_EQ(changed("third"), Json::object()) << "a finished mission gains no more";
    EXPECT_EQ(ReadOnly("Missions")["Missions"][0]["Value"], 2);
}

TEST_F(AvatarFunctions, TheCdnServesTheAvatarsPictures) {
    const auto picture = http->Get("/cdn/avatars/01.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the three
    // characters from position 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    // Paths that must not be served: one climbing out of the avatars folder to a title file, a
    // name with a leading dot, doubled slashes in two places, and the folder itself.
    for (const char* path : {"/cdn/avatars/../title/Backend.json", "/cdn/avatars/.01.png",
                             "/cdn/avatars//01.png", "/cdn/avatars/", "/cdn//avatars/01.png"}) {
        const auto refused = http->Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }
}

}  // namespace
