// The back end's rewarded Facebook offer: a new account starts from the title data's template, each showing
// the game reports resets the wins and counts the unasked ones once per ExecuteID, and the account's first
// Facebook link pays the reward pack once.

#include <gtest/gtest.h>

#include <string>

#include "MatchClockFixture.h"

namespace backendtest {

namespace {

class FacebookOffer : public MatchClockFixture {
protected:
    Json Offer() { return Stored("Facebook")["FacebookLogin"]; }
    void SeedOffer(int wins, int shows) {
        Json offer = Template();
        offer["WonGamesSinceLastShow"] = wins;
        offer["IncentivisedShowCount"] = shows;
        Seed("Facebook", {{"FacebookLogin", offer}});
    }
    // Written out here instead of read from the title data, so a change to the title data's offer
    // fails the first test. The amount of 25 is also what the opening test expects to be paid.
    static Json Template() {
        return {{"WonGamesSinceLastShow", 0},
                {"IncentivisedShowCount", 0},
                {"Shown", false},
                {"Rewarded", false},
                {"OmitIncentivizedPopup", false},
                {"RewardCardPack",
                 {{"UID", "FacebookReward"},
                  {"Sprite", "CurrencyPiles/Gems1"},
                  {"Badge", "FREE"},
                  {"CardPack",
                   {{"UID", "FacebookReward"},
                    {"DisplayName", "FACEBOOK REWARD"},
                    {"Type", "RewardCardPack"},
                    {"Tier", 1},
                    {"Content", {{{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 25}}}}}}}}};
    }
    // Linking takes two calls: the identity call issues an access token for the Facebook ID, then
    // the client call ties that identity to the fixture's player. The answer returned is the
    // second one, so a caller sees whether the link was accepted.
    Answer Link(const std::string& facebookId) {
        const Answer issued =
            Post("/Identity/FacebookLogin",
                 Json{{"FacebookId", facebookId}, {"Name", "Casey"}, {"Friends", Json::array()}}.dump());
        EXPECT_EQ(issued.status, 200) << issued.body;
        return Client("LinkFacebookAccount", {{"AccessToken", issued.json["data"].value("AccessToken", "")}});
    }
};

TEST_F(FacebookOffer, ANewAccountStartsFromTheTitleDatasTemplate) {
    ASSERT_EQ(Function("PlayerLogin", {{"GameVersion", "1.0.0"}}).status, 200);
    EXPECT_EQ(Offer(), Template());
}

TEST_F(FacebookOffer, AShowingResetsTheWinsAndCountsOnlyAnUnaskedOne) {
    struct Case {
        // Json and not bool, because the cases also send text, and null stands for leaving the
        // argument out.
        Json userInitiated;
        int errorCode;
        int wins;
        int shows;
    };
    // From 4 wins and 2 shows; a refusal changes nothing.
    const Case cases[] = {{false, 0, 0, 3}, {true, 0, 0, 2}, {"false", 1000, 4, 2}, {nullptr, 1000, 4, 2}};
    // Gives the cases ExecuteIDs shown-1 to shown-4. With a shared one, a later case would pass
    // for a repeat of an earlier showing.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userInitiated.dump());
        // Seeded anew for each case, else the reset to 0 wins in the first would hide what the
        // later ones do.
        SeedOffer(4, 2);
        Json argument = {{"ExecuteID", "shown-" + std::to_string(++sent)}};
        if (!c.userInitiated.is_null()) argument["UserInitiated"] = c.userInitiated;
        const Answer answer = Function("FacebookIncentivisedLoginShown", argument);
        EXPECT_EQ(FunctionErrorCode(answer), c.errorCode) << answer.body;
        EXPECT_EQ(Offer()["WonGamesSinceLastShow"], c.wins);
        EXPECT_EQ(Offer()["IncentivisedShowCount"], c.shows);
        if (c.errorCode != 0) continue;
        // The client's copy follows the reply.
        const Json data = Data(answer)["UserReadOnlyData"]["Data"];
        // The value is JSON held as text, so it is parsed a second time. With no value, "{}" gives
        // a null offer and the comparison fails.
        EXPECT_EQ(Json::parse(data["Facebook"].value("Value", "{}"))["FacebookLogin"], Offer())
            << answer.body;
    }
}

TEST_F(FacebookOffer, AShowingSentAgainAfterALostAnswerCountsOnce) {
    SeedOffer(4, 2);
    // An unasked showing, since an asked one would leave the count at 2 either way and show
    // nothing about the repeat.
    const Json argument = {{"UserInitiated", false}, {"ExecuteID", "shown-again"}};
    ASSERT_EQ(FunctionErrorCode(Function("FacebookIncentivisedLoginShown", argument)), 0);
    ASSERT_EQ(FunctionErrorCode(Function("FacebookIncentivisedLoginShown", argument)), 0);
    EXPECT_EQ(Offer()["IncentivisedShowCount"], 3);
    ASSERT_EQ(FunctionErrorCode(Function("FacebookIncentivisedLoginShown",
                                         {{"UserInitiated", false}, {"ExecuteID", "shown-next"}})),
              0);
    EXPECT_EQ(Offer()["IncentivisedShowCount"], 4);
}

TEST_F(FacebookOffer, TheFirstFacebookLinkHoldsTheRewardPackWhichOpensOnce) {
    const int64_t before = Balance("GM");
    ASSERT_EQ(Link("fb-offer-1").status, 200);
    const Json offer = Offer();
    EXPECT_TRUE(offer["Rewarded"]);
    const Json& pack = offer["RewardCardPack"]["CardPack"];
    const std::string uid = pack.value("UID", "");
    EXPECT_NE(uid, "FacebookReward") << "a pack of its own, not the template's";
    EXPECT_EQ(pack["Type"], "FacebookRewardCardPack");
    EXPECT_EQ(pack["Content"], Template()["RewardCardPack"]["CardPack"]["Content"]);
    // The pack is held twice: inside the offer, and in the list of packs to open. Opening empties
    // the list, while the offer keeps its copy, which the last checks rely on.
    EXPECT_EQ(Stored("Facebook")["CardPacks"], Json::array({pack}));
    EXPECT_EQ(Balance("GM"), before) << "paid when the pack opens";

    ASSERT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}})), 0);
    EXPECT_EQ(Balance("GM"), before + 25);
    // A new ExecuteID makes this a second opening and not a repeat of the first call, so it is
    // refused, and the pack pays 25 only once.
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}, {"ExecuteID", "again"}})),
              1000);
    EXPECT_EQ(Stored("Facebook")["CardPacks"], Json::array());

    // Unlinked and linked again, with the same identity or another: nothing more.
    ASSERT_EQ(Client("UnlinkFacebookAccount", Json::object()).status, 200);
    ASSERT_EQ(Link("fb-offer-1").status, 200);
    ASSERT_EQ(Link("fb-offer-2").status, 200);
    EXPECT_EQ(Stored("Facebook")["CardPacks"], Json::array());
    EXPECT_EQ(Offer()["RewardCardPack"]["CardPack"]["UID"], uid);
    EXPECT_EQ(Balance("GM"), before + 25);
}

TEST_F(FacebookOffer, ARefusedLinkHoldsNothing) {
    ASSERT_EQ(Link("fb-offer-3").status, 200);
    const Player other = SignIn("other-player");
    // Issued by hand because Link would tie the identity to the fixture's player. The token itself
    // is granted for an identity already in use; it is the link that is refused.
    const Answer issued =
        Post("/Identity/FacebookLogin",
             Json{{"FacebookId", "fb-offer-3"}, {"Name", "Casey"}, {"Friends", Json::array()}}.dump());
    const Answer refused =
        Client("LinkFacebookAccount", {{"AccessToken", issued.json["data"].value("AccessToken", "")}}, other);
    EXPECT_EQ(ErrorCode(refused), 1012) << refused.body;
    // No record at all, not even one with an unrewarded offer.
    EXPECT_TRUE(Stored("Facebook", other).is_null());
}

}  // namespace

}  // namespace backendtest
