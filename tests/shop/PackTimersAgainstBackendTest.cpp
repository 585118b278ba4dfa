// Victory-pack and hoop-pack timers as the game runs them against the local back end over loopback, with
// the back end's store clock and the account's server clock both driven by hand: the client counts down
// what the back end started, a second start is refused, and a hoop pack is replaced at its end, not before.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "e2e/SignedInAgainstBackend.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"
#include "kit/VictoryPackRecords.h"
#include "shop/HoopPackManager.h"
#include "shop/VictoryPackManager.h"

namespace backend = courtrover::backend;
using courtrover::HoopPackManager;
using courtrover::HoopPackState;
using courtrover::HoopType;
using courtrover::PlayerAccount;
using courtrover::VictoryCardPack;
using courtrover::VictoryPackManager;
using engine::Json;

namespace {

// The manual clock is a member and so exists before SetUp runs, when the base class starts the
// session. Options() hands that same clock to the back end, and the tests move time through
// MoveBothClocks() so that neither side runs ahead.
class PackTimersAgainstBackend : public e2e::SignedInAgainstBackend {
protected:
    // A fatal failure inside the base SetUp leaves just that function. The macro ends this one as
    // well, before the account is touched.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SignedInAgainstBackend::SetUp());
        // Moves no time, but gives the account the back end's time, so both sides start from the
        // same moment.
        MoveBothClocks(0);
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = SignedInAgainstBackend::Options();
        options.clock = clock;
        return options;
    }

    // The back end's store clock and the account's server clock move on together.
    void MoveBothClocks(double seconds) {
        // The clock is advanced first because the next line reads the new time from it.
        clock->AdvanceSeconds(seconds);
        account->SyncServerTime(engine::DateTime::FromUnixTimeMilliseconds(clock->NowMilliseconds()), true);
    }
    // The time is fixed when this is called: StoreTime(60) is the clock's present time plus 60000
    // ms, and later moves of the clock approach it.
    std::string StoreTime(double secondsFromNow) const {
        return backend::FormatUtc(clock->NowMilliseconds() + static_cast<int64_t>(secondsFromNow * 1000));
    }

    // The record stored for the player and handed to its manager, as a login hands it.
    template <class Record>
    Record StoreAndRead(const char* key, const Json& record) {
        // The same JSON text goes to the store and into the client's record, so the two sides
        // agree at the start. A text that cannot be read gives an empty record.
        EXPECT_TRUE(testkit::SeedReadOnly(server->GetStore(), PlayerId(), key, record.dump()));
        return engine::FromJsonText<Record>(record.dump()).value_or(Record{});
    }

    // Makes the call and steps frames until its callback has answered. The optional keeps a
    // refusal (false) apart from no answer yet (empty); with no answer the expectation fails and
    // false is returned.
    bool Told(const std::function<void(std::function<void(bool)>)>& call) {
        std::optional<bool> told;
        call([&](bool success) { told = success; });
        EXPECT_TRUE(FramesUntil([&] { return told.has_value(); }));
        return told.value_or(false);
    }

    // The shipped title data offers hoop packs from rank 3: the back end has the player there (his profile
    // on the client reads his rank at the next login only, so the client's offer is opened to every rank).
    void ReachTheHoopPacksRank() {
        // The ASSERTs here leave just this helper, so the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerId(), "XP", 420));
        ASSERT_TRUE(store.Commit());
        // Both optionals are checked before the next line writes through them.
        ASSERT_TRUE(account->titleData && account->titleData->HoopPack);
        account->titleData->HoopPack->MinRank = 0;
        ASSERT_TRUE(HoopPackManager::IsEligible());
    }

    // Shared with the back end's options, so advancing it here moves the time the back end reads.
    std::shared_ptr<backend::ManualClock> clock = std::make_shared<backend::ManualClock>();
};

TEST_F(PackTimersAgainstBackend, UnlockingCountsDownOnTheServerClockOneAtATime) {
    VictoryPackManager& packs = *VictoryPackManager::Instance();
    packs.userConfiguration = StoreAndRead<courtrover::VictoryPacksConfiguration>(
        "VictoryPacks",
        {{"CardPacks", {testkit::LockedVictoryPack("V1", 0), testkit::LockedVictoryPack("V2", 1)}}});
    ASSERT_EQ(packs.GetCardPacks().size(), 2u);

    ASSERT_TRUE(Told([&](auto done) { packs.GetCardPacks()[0].StartUnlocking(done); }));
    // Taken after the start has been answered, so it refers to the pack as the back end's push
    // left it.
    const VictoryCardPack& first = packs.GetCardPacks()[0];
    EXPECT_EQ(first.State, "Unlocking") << "the back end's push reached the held pack";
    EXPECT_NEAR(first.UnlockTimeRemaining(false), 10800, 1);
    // Both prices in this test fit one gem for each started 600 seconds: 10800 / 600 is 18, and
    // 3601 / 600 is just over 6, which makes 7.
    EXPECT_EQ(first.GetUnlockPrice(), 18);

    EXPECT_FALSE(Told([&](auto done) { packs.GetCardPacks()[1].StartUnlocking(done); }))
        << "one pack unlocks at a time";
    EXPECT_TRUE(packs.GetCardPacks()[1].IsLocked());
    // The refusal is checked in the store as well, since the client's copy alone would not show
    // what the back end kept.
    EXPECT_EQ(
        testkit::StoredReadOnly(server->GetStore(), PlayerId(), "VictoryPacks")["CardPacks"][1]["State"],
        "Locked");

    // Moves on 7199 seconds, which leaves 3601, one second past the full hour, where rounding the
    // price down would show as 6.
    MoveBothClocks(10800 - 3601);
    EXPECT_NEAR(first.UnlockTimeRemaining(false), 3601, 1);
    EXPECT_EQ(first.GetUnlockPrice(), 7);
    // The moves now add up to exactly 10800 seconds, so this is the very moment of the end, not
    // some time after it.
    MoveBothClocks(3601);
    EXPECT_LE(first.UnlockTimeRemaining(false), 0);
    EXPECT_TRUE(first.IsUnlocked()) << "the slot is ready at 0";
    // -1 stands for no pack being unlocked: the first is done and the second is still locked.
    EXPECT_EQ(packs.GetEarliestUnlockingVictoryPack(), -1);
}

TEST_F(PackTimersAgainstBackend, AnOpenedHoopPackIsReplacedAtItsEndNotBefore) {
    HoopPackManager& hoops = *HoopPackManager::Instance();
    ASSERT_NO_FATAL_FAILURE(ReachTheHoopPacksRank());
    // All 20 hoops are shot and the prize is taken, so the end time, 60 seconds ahead, is what
    // still holds back a new pack. HoopType 0 is read below as Score.
    Json opened = {{"UID", "H-OPENED"}, {"Type", "HoopPack"},      {"SubType", "Hoop"},
                   {"HoopType", 0},     {"HoopsRequired", 20},     {"HoopsShot", 20},
                   {"Redeemed", true},  {"EndTime", StoreTime(60)}};
    hoops.SetUserConfiguration(
        StoreAndRead<courtrover::HoopPacksConfiguration>("HoopPack", {{"CardPacks", {opened}}}));
    // Turns the two callbacks, one for success and one for failure, into a single answer and waits
    // for it.
    const auto ensure = [&] {
        std::optional<bool> told;
        hoops.EnsureHoopPack(
            false, [&] { told = true; }, [&] { told = false; });
        EXPECT_TRUE(FramesUntil([&] { return told.has_value(); }));
        return told.value_or(false);
    };

    // One second short of the end.
    MoveBothClocks(59);
    EXPECT_EQ(hoops.GetPackState(HoopType::Score), HoopPackState::PendingRefresh);
    // Success does not mean that the pack was replaced: the call also succeeds when the present
    // one has to stay.
    ASSERT_TRUE(ensure());
    EXPECT_EQ(hoops.GetHoopPack(HoopType::Score)->UID, "H-OPENED") << "not before its end";
    ASSERT_NE(hoops.GetHoopPack(HoopType::Dunk), nullptr) << "the types the player had none of were given";

    // 59 + 1 reaches the end time exactly, so the end itself already counts as refreshable.
    MoveBothClocks(1);
    EXPECT_EQ(hoops.GetPackState(HoopType::Score), HoopPackState::CanRefresh);
    EXPECT_TRUE(hoops.CanAnyHoopPackRefresh());
    ASSERT_TRUE(ensure());
    // Asked for again after the call, because the pack looked at before has been replaced.
    const courtrover::HoopPack* renewed = hoops.GetHoopPack(HoopType::Score);
    ASSERT_NE(renewed, nullptr);
    EXPECT_NE(renewed->UID, "H-OPENED");
    EXPECT_FALSE(renewed->Redeemed);
    EXPECT_EQ(hoops.GetPackState(HoopType::Score), HoopPackState::Progress);
}

TEST_F(PackTimersAgainstBackend, TheSimulatedCompletionIsForTestAccountsOnly) {
    HoopPackManager& hoops = *HoopPackManager::Instance();
    ASSERT_NO_FATAL_FAILURE(ReachTheHoopPacksRank());
    // The callback carries no result, so a refusal and a success look alike here; the tests tell
    // them apart by the pack's state afterwards.
    const auto simulate = [&] {
        bool told = false;
        hoops.SimulateComplete(HoopType::Dunk, [&] { told = true; });
        EXPECT_TRUE(FramesUntil([&] { return told; })) << "told on a refusal too";
    };
    // The player needs a dunk pack in progress first, or the unchanged state after the refusal
    // would prove nothing.
    std::optional<bool> ensured;
    hoops.EnsureHoopPack(
        false, [&] { ensured = true; }, [&] { ensured = false; });
    ASSERT_TRUE(FramesUntil([&] { return ensured.has_value(); }));
    ASSERT_TRUE(*ensured);
    ASSERT_EQ(hoops.GetPackState(HoopType::Dunk), HoopPackState::Progress);

    simulate();
    EXPECT_EQ(hoops.GetPackState(HoopType::Dunk), HoopPackState::Progress) << "refused to a player";

    {
        // The block ends the transaction before the back end is asked again.
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(PlayerId(), true));
        ASSERT_TRUE(store.Commit());
    }
    simulate();
    EXPECT_EQ(hoops.GetPackState(HoopType::Dunk), HoopPackState::Redeemable);
}

}  // namespace
