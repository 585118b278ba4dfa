// Hoop packs: how many hoops the season pass asks for, the state a pack is in by its hoops and the server
// clock, how the back end's pushes merge, and what the calls send.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountTitleDataHoopPack.h"
#include "shop/CardPackHooks.h"
#include "shop/HoopPackManager.h"
#include "shop/PacksFixture.h"

namespace {

using courtrover::CardPackHooks;
using courtrover::HoopPack;
using courtrover::HoopPackManager;
using courtrover::HoopPackState;
using courtrover::HoopType;
using engine::Json;
using engine::ScriptedAnswer;
using packstest::At;

// Leaves the end time unset. The refresh test sets it itself, and the other tests depend on the
// type, the hoops and the id alone.
HoopPack Hoops(HoopType type, int32_t required, int32_t shot, const std::string& uid = "H") {
    HoopPack pack;
    pack.UID = uid;
    pack.HoopType = type;
    pack.HoopsRequired = required;
    pack.HoopsShot = shot;
    return pack;
}

class HoopPacks : public packstest::PacksFixture {
protected:
    void SetUp() override {
        PacksFixture::SetUp();
        // The feature counts as off while the title data has no hoop pack record, so an empty one
        // is created for the tests to start with the feature on.
        account->titleData->HoopPack.emplace();
        CardPackHooks::Current().perkValue = [this](const std::string& perk, int32_t defaultValue) {
            // The condition takes in both comparisons before the question mark, so hoopPerk is
            // read only when it is set. Another perk, or none held, gets the caller's default.
            return perk == "HoopPacksPercentage" && hoopPerk ? *hoopPerk : defaultValue;
        };
    }
    HoopPackManager& Manager() { return *HoopPackManager::Instance(); }
    // emplace discards the previous record, so a test can call this in a loop and have the manager
    // hold just the packs given last.
    void Hold(std::vector<HoopPack> packs) {
        Manager().userConfiguration.emplace().CardPacks = std::move(packs);
    }

    std::optional<int32_t> hoopPerk;
};

TEST_F(HoopPacks, ThePerkScalesTheHoopsRequiredRoundingHalvesToEven) {
    struct Case {
        std::optional<int32_t> perk;
        int32_t required, shot, after;
        HoopPackState state;
    };
    // Half of 25 is 12.5 and rounds to the even 12, so 12 shots are enough. Half of 15 is 7.5 and
    // rounds to 8, so 7 are not. Rounding halves up would ask 13 in the first row and leave the
    // pack in progress.
    for (const Case& one :
         {Case{50, 25, 12, 12, HoopPackState::Redeemable}, Case{50, 15, 7, 8, HoopPackState::Progress},
          Case{std::nullopt, 10, 10, 10, HoopPackState::Redeemable},
          Case{150, 10, 10, 15, HoopPackState::Progress},
          // A value of 0 or less asks the pack's own hoops, as the back end judges it.
          Case{0, 25, 24, 25, HoopPackState::Progress}, Case{-50, 10, 10, 10, HoopPackState::Redeemable}}) {
        SCOPED_TRACE(::testing::Message() << one.perk.value_or(100) << "% of " << one.required);
        hoopPerk = one.perk;
        // One pack is held at a time, so the count of redeemable packs can be just 0 or 1 and
        // follows the state.
        Hold({Hoops(HoopType::Pointer3, one.required, one.shot)});
        EXPECT_EQ(Manager().GetHoopsRequired(HoopType::Pointer3), one.after);
        EXPECT_EQ(Manager().GetPackState(HoopType::Pointer3), one.state);
        EXPECT_EQ(Manager().GetRedeemablePacksCount(), one.state == HoopPackState::Redeemable ? 1 : 0);
    }
    EXPECT_EQ(Manager().GetHoopsRequired(HoopType::Dunk), 0) << "no pack of that type";
}

TEST_F(HoopPacks, AnOpenedPackRefreshesAtItsEndTimeNotBefore) {
    HoopPack pack = Hoops(HoopType::Dunk, 5, 5, "H1");
    // Two seconds ahead of the fixture's clock. The steps below use them up one at a time to reach
    // the boundary exactly.
    pack.EndTime = At(2);
    Hold({pack});
    EXPECT_EQ(Manager().GetPackState(HoopType::Dunk), HoopPackState::Redeemable);
    // The pack is matched by its id. Until this call the end time has no say: with 5 of 5 hoops
    // shot the pack stays redeemable, and the wait shows only once its cards are taken.
    courtrover::PlayerAccount::OnCardsRedeemed("H1");
    EXPECT_EQ(Manager().GetPackState(HoopType::Dunk), HoopPackState::PendingRefresh);
    EXPECT_EQ(Manager().RefreshTimeRemaining(HoopType::Dunk), 2);
    EXPECT_FALSE(Manager().CanAnyHoopPackRefresh());
    PassSeconds(1);
    EXPECT_EQ(Manager().GetPackState(HoopType::Dunk), HoopPackState::PendingRefresh) << "one second before";
    PassSeconds(1);
    // The end time itself already counts as reached: with 0 seconds remaining the pack can
    // refresh.
    EXPECT_EQ(Manager().GetPackState(HoopType::Dunk), HoopPackState::CanRefresh);
    EXPECT_TRUE(Manager().CanAnyHoopPackRefresh());
    EXPECT_EQ(Manager().RefreshTimeRemaining(HoopType::Dunk), 0);
    EXPECT_EQ(Manager().GetPackState(HoopType::Score), HoopPackState::Empty);
    // -1 says that no pack of the type is held, and so differs from 0, which is a pack whose wait
    // is over.
    EXPECT_EQ(Manager().RefreshTimeRemaining(HoopType::Score), -1);
}

TEST_F(HoopPacks, APushReplacesThePackOfItsTypeInPlaceOrJoinsTheList) {
    Hold({Hoops(HoopType::Score, 20, 3, "S"), Hoops(HoopType::Dunk, 5, 1, "D"),
          Hoops(HoopType::Pointer2, 9, 0, "P2")});
    // The hoop type arrives once as the number 3, for Dunk, and once as the name "Pointer3", so
    // both forms have to be understood.
    const Json push = {{"UpdateHoopPacks",
                        {{"CardPacks",
                          {{{"UID", "D2"}, {"HoopType", 3}, {"HoopsRequired", 5}, {"HoopsShot", 4}},
                           {{"UID", "P3"}, {"HoopType", "Pointer3"}, {"HoopsRequired", 6}}}}}}};
    transport->Enqueue(ScriptedAnswer::Ok(push.dump()));
    // The update travels in the answer to an unrelated call. Merging it does not depend on which
    // function was called.
    auto call = Call("FinishMatch");
    Finish(call);
    std::vector<std::string> uids;
    for (const HoopPack& pack : Manager().userConfiguration->CardPacks)
        uids.push_back(pack.UID);
    // D2 takes the second place, where D was, and P3 goes to the end because no Pointer3 pack was
    // held. Packs of types not in the push keep their place and their data.
    EXPECT_EQ(uids, (std::vector<std::string>{"S", "D2", "P2", "P3"}));
    EXPECT_EQ(Manager().GetHoopPack(HoopType::Dunk)->HoopsShot, 4);

    // After a forced renewal no record is held: pushes are ignored and every state is empty.
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    bool failed = false;
    // The first argument forces the renewal, which drops the held record. The success callback is
    // left empty, which must do no harm when the call succeeds. The answers are queued in the
    // order of the calls: the empty one for this call, the push for FinishMatch.
    Manager().EnsureHoopPack(true, {}, [&] { failed = true; });
    transport->Enqueue(ScriptedAnswer::Ok(push.dump()));
    auto ignored = Call("FinishMatch");
    Finish(ignored);
    EXPECT_FALSE(Manager().userConfiguration);
    EXPECT_EQ(Manager().GetPackState(HoopType::Dunk), HoopPackState::Empty);
    EXPECT_FALSE(failed);
}

TEST_F(HoopPacks, EnsureSendsTheServerTimeAndEndsInOneCallback) {
    // An empty record, but a present one, so the check after the loop can tell a kept record from
    // a dropped one.
    Hold({});
    struct Case {
        ScriptedAnswer answer;
        bool done;
    };
    for (const Case& one :
         {Case{ScriptedAnswer::Ok("{}"), true},
          Case{ScriptedAnswer::Status(400, R"({"code":400,"error":"NotEligible"})"), false}}) {
        // Forgets the previous round's request, so that the count of one below is about this round
        // alone.
        transport->ClearRequests();
        transport->Enqueue(one.answer);
        int done = 0, failed = 0;
        Manager().EnsureHoopPack(
            false, [&] { ++done; }, [&] { ++failed; });
        ASSERT_TRUE(harness.StepUntil([&] { return done + failed > 0; }, 600));
        // Further frames after the first callback give a second one time to arrive, which the
        // exact counts would then catch.
        harness.StepFrames(10);
        EXPECT_EQ(done, one.done ? 1 : 0);
        EXPECT_EQ(failed, one.done ? 0 : 1);
        const auto sent = ArgumentsSentTo("EnsureHoopPack");
        ASSERT_EQ(sent.size(), 1u);
        const auto clientTime =
            engine::DateTime::ParseIso8601(sent[0]["ClientServerTimeUTC"].get<std::string>());
        ASSERT_TRUE(clientTime);
        // The clock moves on between sending and this check, so the times are compared within a
        // second and not for equality.
        EXPECT_LT(std::abs((*clientTime - account->serverTimeUTC()).TotalSeconds()), 1.0)
            << "the account's server clock";
    }
    EXPECT_TRUE(Manager().userConfiguration) << "kept without forceNew";

    bool simulated = false;
    transport->Enqueue(ScriptedAnswer::Status(403, R"({"code":403,"error":"TestUsersOnly"})"));
    Manager().SimulateComplete(HoopType::Pointer2, [&] { simulated = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return simulated; }, 600)) << "told on a refusal too";
    // The hoop type goes out as its number, 1 for Pointer2, and not as its name.
    EXPECT_EQ(ArgumentsSentTo("HoopPackSimulateComplete").at(0), (Json{{"HoopType", 1}}));
}

TEST_F(HoopPacks, TheLoginRecordIsKeptOnlyWhileTheFeatureIsOnForThePlayer) {
    const Json packs = {{"CardPacks", {{{"UID", "S"}, {"HoopType", 0}, {"HoopsRequired", 3}}}}};
    courtrover::HoopPacksConfiguration configuration =
        engine::FromJson<courtrover::HoopPacksConfiguration>(packs);
    account->titleData->HoopPack->Disabled = true;
    // With the feature disabled the manager still holds a record, but one without packs. The packs
    // given are dropped, so the same configuration has to be passed again once the feature is on.
    Manager().SetUserConfiguration(configuration);
    EXPECT_TRUE(Manager().userConfiguration->CardPacks.empty());
    account->titleData->HoopPack->Disabled = false;
    Manager().SetUserConfiguration(configuration);
    EXPECT_EQ(Manager().GetHoopsRequired(HoopType::Score), 3);
    account->titleData->HoopPack.reset();
    EXPECT_FALSE(HoopPackManager::IsEligible()) << "title data without the record: off";
}

TEST_F(HoopPacks, APacksBoxIsNamedByItsHoopType) {
    const HoopPack dunk = Hoops(HoopType::Dunk, 1, 0);
    const courtrover::CardPack plain;
    EXPECT_EQ(HoopPackManager::GetPackTypeForPackOpen(&dunk), "HoopDunk");
    EXPECT_EQ(HoopPackManager::GetPackTypeForPackOpen(&plain), "HoopScore");
    // A null pointer is accepted and gets the same box as a pack that is no hoop pack.
    EXPECT_EQ(HoopPackManager::GetPackTypeForPackOpen(nullptr), "HoopScore");
    // The overload taking a type puts the number after "Hoop" when the type has no name, whereas
    // ToString gives no name at all for the same value.
    EXPECT_EQ(HoopPackManager::GetPackTypeForPackOpen(static_cast<HoopType>(7)), "Hoop7");
}

}  // namespace
