// The targeted-ads question before a video and the keep-or-revoke question of the options, answered by
// presses on the popup's own buttons: what the back end is sent, what the ads service applies, what the
// hub hears and which continuation runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameSettings.h"
#include "account/PlayerAccountUserReadOnlyDataConsent.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "services/screens/PopupAdsConsent.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::PopupAdsConsent;
using courtrover::TargetedAdsPermissionContext;
using Lines = std::vector<std::string>;

class ConsentLog : public courtrover::GameEngineAnalyticsAdapter {
public:
    Lines* log = nullptr;
    void TargetedAdsDialogShown(TargetedAdsPermissionContext context) override {
        log->push_back("shown " + std::to_string(static_cast<int>(context)));
    }
    void TargetedAdsPermissionChanged(bool allow, TargetedAdsPermissionContext context) override {
        log->push_back(std::string("changed ") + (allow ? "true " : "false ") +
                       std::to_string(static_cast<int>(context)));
    }
};

class AdsConsent : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        AccountFixture::SetUp();
        SignIn();
        RequireConsentIn({"US_CA"});
        Locate("US", "CA");
        courtrover::PlayerAccountUserReadOnlyDataConsent::SetAdsConsentReceiver(
            [this](bool consent) { log.push_back(std::string("applied ") + (consent ? "true" : "false")); });
        auto& manager = courtrover::MenuManager::AddTo(engine::SceneObject::Create("MenuManager"));
        engine::Transform& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        popup = &courtrover::LayoutBuilder::Build<PopupAdsConsent>(canvas);
        manager.PopupAdsConsent = popup;
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        {
            engine::Engine::ConstructionScope building;
            auto& hub = object.AddComponent<courtrover::GameEngineAnalytics>();
            auto& adapter = object.AddComponent<ConsentLog>();
            adapter.log = &log;
            hub.enabledInit = true;
            hub.enabledEvents = true;
            hub.analyticsFrameworks = {&adapter};
        }
        harness.StepFrames(3);
        transport->ClearRequests();
    }
    void TearDown() override {
        courtrover::PlayerAccountUserReadOnlyDataConsent::SetAdsConsentReceiver(nullptr);
        courtrover::GameSettings::SetLoaded(std::nullopt);
    }

    static void RequireConsentIn(std::vector<std::string> countries) {
        courtrover::GameSettings settings;
        settings.Consent.emplace().RequireTargettedAdsConsentCountries = std::move(countries);
        courtrover::GameSettings::SetLoaded(settings);
    }
    void Locate(const std::string& country, const std::string& region) {
        courtrover::GameEngineTallpineLocationService::Location location;
        location.country.code = country;
        location.country.region = region;
        account->location = location;
    }
    courtrover::PlayerAccountUserReadOnlyDataConsent& Record() {
        return *account->userProfile.userReadOnlyData.Consent;
    }

    void Press(const char* buttonName) {
        ASSERT_TRUE(harness.StepUntil([&] { return Opened(); }, 300));
        engine::Transform* found = popup->GetTransform().Find(std::string("Frame/") + buttonName);
        ASSERT_NE(found, nullptr);
        found->Owner().GetComponent<engine::Button>()->Press();
        ASSERT_TRUE(harness.StepUntil(
            [&] { return popup->menuState == courtrover::GameEngineMenu::MenuState::Closed; }, 600));
        harness.StepFrames(5);
    }
    bool Opened() const { return popup->menuState == courtrover::GameEngineMenu::MenuState::Opened; }
    // The flags of each "UpdateConsent" sent since the last look, given/asked.
    Lines Stored() {
        Lines stored;
        for (const engine::HttpRequest& request : transport->Requests()) {
            if (request.url.find("/UpdateConsent") == std::string::npos) continue;
            const engine::Json body = engine::Json::parse(request.body);
            const engine::Json& flags = body.at("FunctionArgument");
            stored.push_back(std::string(flags["ConsentGivenTargettedAds"] ? "given" : "not given") + "/" +
                             (flags["ConsentAskedTargettedAds"] ? "asked" : "not asked"));
        }
        transport->ClearRequests();
        return stored;
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    PopupAdsConsent* popup = nullptr;
    Lines log;
};

TEST_F(AdsConsent, OnlyAPlayerWhereTheListRequiresItAndNeverAskedIsAsked) {
    struct Case {
        std::vector<std::string> list;
        const char* country;
        const char* region;
        bool asks;
    };
    const Case cases[] = {
        {{"ALL"}, "DE", "", true},     {{"all"}, "BR", "SP", true},    {{"us"}, "US", "NY", true},
        {{"US_CA"}, "US", "CA", true}, {{"US_CA"}, "US", "NY", false}, {{"FR"}, "US", "CA", false},
        {{}, "US", "CA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + "_" + c.region);
        RequireConsentIn(c.list);
        Locate(c.country, c.region);
        Record() = {};
        log.clear();
        popup->AskForAdsConsent(TargetedAdsPermissionContext::VideoAd, Note("video"), Note("no video"));
        harness.StepFrames(5);
        EXPECT_EQ(popup->IsOpen(), c.asks);
        EXPECT_EQ(log, c.asks ? Lines{"shown 2"} : Lines{"video"});
        if (c.asks) Press("ButtonLeft");
    }
}

TEST_F(AdsConsent, TheFirstAnswerIsStoredAppliedAndReportedAndTheVideoPlaysAfterTheClose) {
    popup->AskForAdsConsent(TargetedAdsPermissionContext::VideoAd, Note("video"), Note("no video"));
    ASSERT_TRUE(harness.StepUntil([&] { return Opened(); }, 300));
    EXPECT_EQ(
        popup->labelText->GetText(),
        "TO GIVE YOU ADS THAT FITS YOUR INTERESTS AND GIVE YOU <color=#f3c132>AWESOME REWARDS</color> WE "
        "NEED TO LET ADVERTISERS KNOW ABOUT YOU.\n\nDO YOU ALLOW US TO SHARE INFORMATION TO OUR PARTNERS SO "
        "THAT THEY CAN PROVIDE ADS THAT ARE RELEVANT FOR YOU?\n\nYOU CAN REVOKE THIS AT ANY TIME ON THE "
        "SETTINGS MENU.");
    EXPECT_EQ(popup->labelButtonLeft->GetText(), "NOT NOW");
    EXPECT_EQ(popup->labelButtonRight->GetText(), "ALLOW");
    EXPECT_TRUE(Record().ConsentAskedTargettedAds) << "opening marks the player asked";
    Press("ButtonRight");
    EXPECT_EQ(log, (Lines{"shown 2", "applied true", "changed true 2", "video"}));
    EXPECT_EQ(Stored(), Lines{"given/asked"});

    // Asked once: the next video plays without a question, whatever was answered.
    log.clear();
    popup->AskForAdsConsent(TargetedAdsPermissionContext::VideoAd, Note("video"), Note("no video"));
    EXPECT_EQ(log, Lines{"video"});
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(AdsConsent, NotNowOnTheFirstQuestionIsStoredTooAndTheVideoStillPlays) {
    popup->AskForAdsConsent(TargetedAdsPermissionContext::VideoAd, Note("video"), Note("no video"));
    Press("ButtonLeft");
    EXPECT_EQ(log, (Lines{"shown 2", "applied false", "changed false 2", "video"}));
    EXPECT_EQ(Stored(), Lines{"not given/asked"});
}

TEST_F(AdsConsent, KeepingChangesNothingRevokingIsStoredOnceAndWithoutConsentNothingIsAsked) {
    Record().ConsentGivenTargettedAds = true;
    Record().ConsentAskedTargettedAds = true;
    popup->ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext::SettingsPopup, Note("keep"),
                                      Note("revoked"));
    ASSERT_TRUE(harness.StepUntil([&] { return Opened(); }, 300));
    EXPECT_EQ(popup->labelButtonLeft->GetText(), "REVOKE");
    EXPECT_EQ(popup->labelButtonRight->GetText(), "KEEP");
    EXPECT_NE(popup->labelText->GetText().find("WOULD YOU LIKE TO KEEP THIS PERMISSION?"), std::string::npos);
    Press("ButtonRight");
    EXPECT_EQ(log, (Lines{"shown 1", "keep"})) << "an answer that changes nothing sends nothing";
    EXPECT_TRUE(Stored().empty());

    log.clear();
    popup->ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext::SettingsPopup, Note("keep"),
                                      Note("revoked"));
    Press("ButtonLeft");
    EXPECT_EQ(log, (Lines{"shown 1", "applied false", "revoked"}));
    EXPECT_EQ(Stored(), Lines{"not given/asked"});

    log.clear();
    popup->ConfirmRevokeForAdsConsent(TargetedAdsPermissionContext::SettingsPopup, Note("keep"),
                                      Note("revoked"));
    harness.StepFrames(5);
    EXPECT_EQ(log, Lines{"revoked"});
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
