// The friends layer: the pictures' queue (one start per tick, at most three at once, then a wait for all
// three), and the friends list with its Facebook re-authentication.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"

namespace courtrover {
namespace {

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;

class Friends : public AccountFixture {
protected:
    // The match is by substring of the URL, so a call whose name merely begins with the given text
    // would be counted as well.
    size_t Calls(const std::string& call) const {
        size_t count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.find("/Client/" + call) != std::string::npos) ++count;
        return count;
    }
};

TEST_F(Friends, ThreePicturesAreFetchedAtOnceOneStartPerTickThenTheQueueWaitsForAllThree) {
    // Pictures take a second to come (and are no pictures: nothing is kept).
    transport->SetResponder([](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
        // One second is far longer than the gap between two starts, so the downloads overlap and
        // the limit of three can be seen.
        if (request.url.find("/pictures/") != std::string::npos)
            return ScriptedAnswer::Ok("x").AfterSeconds(1.0);
        return ScriptedAnswer::Ok("{}");
    });
    // Names run from "E" for F0 down to "A" for F4, the reverse of the order in which the friends
    // are added. The first request therefore shows whether the queue sorts by name or keeps the
    // list's order.
    for (int i = 0; i < 5; ++i) {
        auto friendOf = std::make_shared<PlayerAccount::GameEnginePlayerAccountFriend>();
        friendOf->playerID = "F" + std::to_string(i);
        friendOf->userDisplayName = std::string(1, static_cast<char>('E' - i));
        friendOf->avatarURL = "https://friends.test/pictures/" + friendOf->playerID + ".png";
        account->_friendsList.push_back(friendOf);
    }
    account->RequestAvatarsForOfflineFriends();
    // The steps reach about 0.12, 0.22 and 0.32 seconds, and each lets exactly one more download
    // start while none has finished.
    harness.Advance(0.12f);
    EXPECT_EQ(account->downloadingAvatarCount, 1);
    harness.Advance(0.1f);
    EXPECT_EQ(account->downloadingAvatarCount, 2);
    harness.Advance(0.1f);
    EXPECT_EQ(account->downloadingAvatarCount, 3);
    EXPECT_TRUE(account->isDownloadingAvatar);
    // At about 0.62 seconds all three are still waiting for their one-second answers, so a fourth
    // start here would mean the limit was ignored.
    harness.Advance(0.3f);
    EXPECT_EQ(account->downloadingAvatarCount, 3) << "no fourth while three run";
    // Sorted by name: the last friend ("A") first.
    std::vector<std::string> pictures;
    for (const engine::HttpRequest& request : transport->Requests())
        if (request.url.find("/pictures/") != std::string::npos) pictures.push_back(request.url);
    ASSERT_FALSE(pictures.empty());
    EXPECT_NE(pictures.front().find("F4.png"), std::string::npos);
    // By about 2.1 seconds the first three have ended and the last two have started but not yet
    // finished, which brings the count down to 2.
    harness.Advance(1.5f);
    EXPECT_EQ(account->downloadingAvatarCount, 2) << "all three done, then the remaining two, one per tick";
    // The flag must fall together with the count, otherwise the queue would still look busy with
    // nothing left to load.
    harness.Advance(2.0f);
    EXPECT_EQ(account->downloadingAvatarCount, 0);
    EXPECT_FALSE(account->isDownloadingAvatar);
}

TEST_F(Friends, AnExpiredFacebookLinkIsRenewedOnceAndTheListAskedAgainWithFacebookFriends) {
    SignIn();
    // The account has to carry Facebook info, and the two hooks below have to be in place, before
    // the list is asked for, because the renewal draws on them during that call.
    account->userProfile.userAccountInfo.FacebookInfo.emplace().FacebookId = "fb-1";
    PlayerAccountLoginHooks::Current().facebookSupported = [] { return true; };
    // The hook hands over the token within the call itself, so no frames pass while waiting for
    // Facebook.
    PlayerAccountLoginHooks::Current().facebookAccessToken =
        [](bool, PlayerAccountLoginHooks::FacebookTokenCallback done) { done("TOKEN", false, true); };
    int listCalls = 0;
    transport->SetResponder([&listCalls](
                                const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
        // The counter goes up only when the URL matches, since && stops at a false left side. So
        // just the first list request is refused, and neither the link call nor the second list
        // request is affected.
        if (request.url.find("GetFriendsList") != std::string::npos && listCalls++ == 0)
            return ScriptedAnswer::Status(
                400,
                R"({"code":400,"status":"BadRequest","error":"FacebookAPIError","errorCode":1143,"errorMessage":"expired"})");
        return ScriptedAnswer::Ok(
            R"({"code":200,"status":"OK","data":{"Friends":[{"FriendPlayFabId":"P2"}]}})");
    });
    std::optional<std::vector<playfab::FriendInfo>> friends;
    account->GetFriendsList([&](const std::vector<playfab::FriendInfo>& list) { friends = list; }, {}, true,
                            true);
    ASSERT_TRUE(harness.StepUntil([&] { return friends.has_value(); }, 200));
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_EQ(Calls("LinkFacebookAccount"), 1u);
    // Exactly two calls: the refused one and the repeat after the link. A third would mean the
    // renewal can loop.
    ASSERT_EQ(Calls("GetFriendsList"), 2u);
    // The repeated list request is the last one sent, so its body is at the back of the
    // transport's record.
    const Json second = Json::parse(transport->Requests().back().body);
    EXPECT_EQ(second["IncludeFacebookFriends"], true);
}

}  // namespace
}  // namespace courtrover
