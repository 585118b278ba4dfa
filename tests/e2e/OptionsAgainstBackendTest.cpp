// The options popup against the local back end: the ads consent given by "Yes" is stored by the back end,
// and the debug page's stamina row exhausts a test account's line-up (another account is refused) with the
// spinner hidden once the answer is in either way.

#include <gtest/gtest.h>

#include "OnTheMainMenuAgainstBackend.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PopupOptions.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::PopupOptions;

class OptionsAgainstBackend : public OnTheMainMenuAgainstBackend {
protected:
    void SetUp() override {
        OnTheMainMenuAgainstBackend::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupOptions.Get();
        ASSERT_TRUE(popup);
        manager->PushMenu(popup);
        ASSERT_TRUE(FramesUntil([&] { return Opened(popup); }));
    }
    // The stamina the back end keeps for each lined-up player.
    std::vector<int64_t> LineUpStamina() {
        std::vector<int64_t> stamina;
        const engine::Json team = ReadOnly("Team");
        const engine::Json players = ReadOnly("Players");
        for (const auto& slot : team["Players"])
            for (const auto& entry : players["Players"])
                if (entry["ItemID"] == slot["ItemID"]) stamina.push_back(entry.value("Stamina", int64_t{-1}));
        return stamina;
    }
    void Reduce() {
        popup->OnDebugReduceStaminaClicked();
        EXPECT_TRUE(popup->IsSpinnerActive()) << "while the back end answers";
        ASSERT_TRUE(FramesUntil([&] { return !popup->IsSpinnerActive(); }));
    }

    PopupOptions* popup = nullptr;
};

TEST_F(OptionsAgainstBackend, TheStaminaRowExhaustsATestAccountsLineUpOnly) {
    const std::vector<int64_t> before = LineUpStamina();
    ASSERT_FALSE(before.empty());
    ASSERT_NE(before, std::vector<int64_t>(before.size(), 0)) << "a fresh line-up has stamina to lose";
    ASSERT_NO_FATAL_FAILURE(Reduce());
    EXPECT_EQ(LineUpStamina(), before) << "another account is refused";

    {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(PlayerID(), true));
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_NO_FATAL_FAILURE(Reduce());
    EXPECT_EQ(LineUpStamina(), std::vector<int64_t>(before.size(), 0));
}

TEST_F(OptionsAgainstBackend, YesStoresTheConsentWithTheBackEnd) {
    // Asked before and declined.
    auto& stored = courtrover::PlayerAccount::Instance()->userProfile.userReadOnlyData.Consent;
    if (!stored) stored.emplace();
    auto& consent = *stored;
    consent.ConsentAskedTargettedAds = true;
    consent.ConsentGivenTargettedAds = false;
    popup->OnTargettedAdsYesClicked();
    ASSERT_TRUE(FramesUntil([&] { return ReadOnly("Consent").value("ConsentGivenTargettedAds", false); }));
    EXPECT_TRUE(ReadOnly("Consent").value("ConsentAskedTargettedAds", false));
}

}  // namespace
}  // namespace e2e
