// Every record the back end keeps for a new player reads into the game's records at the sign-in: none is
// dropped for a field the game reads differently.

#include <gtest/gtest.h>

#include "GameAgainstBackend.h"
#include "collection/PromotionManager.h"
#include "kit/LogCapture.h"

namespace e2e {
namespace {

class SignInRecords : public GameAgainstBackend {};

TEST_F(SignInRecords, ANewPlayersRecordsAllReadAndHisPromotionArrives) {
    testkit::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_TRUE(FramesUntil([] {
        const courtrover::PromotionManager* promotions = courtrover::PromotionManager::Instance();
        return promotions && promotions->promotions && !promotions->promotions->PromotionsActive.empty();
    })) << "the back end's promotion never reached the game";
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("cannot be read"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace e2e
