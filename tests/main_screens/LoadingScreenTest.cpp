// The loading screen as the menu scene builds it: the progress bar's arithmetic and easing, the panel each
// way a login ends opens with its texts and buttons, the message entry, the way back from a match, the
// services a signed-in player starts, the settings the screen takes when created and opened, and the route
// after a good login.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "analytics/GameEngineAnalytics.h"
#include "debug/Autoplay.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/net/Net.h"
#include "engine/render/FrameRate.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/BackgroundManager.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "framework/GameEngineQuality.h"
#include "framework/SceneTransitionManager.h"
#include "game/GameRegistration.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "main_screens/screens/MenuDownload.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Global.h"
#include "match_presentation/TutorialManager.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFirebase.h"
#include "ui/Dialog.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/PanelDownloadAssets.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::GameEnginePlayerAccountError;
using courtrover::LoginProgress;
using courtrover::MenuLoading;
using courtrover::PlayerAccount;

// Runs the loading screen in the real menu scene but plays the back end's part itself. SetUp lets
// the screen open and begin its own login, which has nothing to reach; the tests then call
// handlers such as OnLoginError, OnLoginSuccess and ShowMenu directly and read the panels, the log
// and the list of routes. ScriptedLogin adds an account signed in over a scripted transport, and
// ContentChecks adds slowed downloads on top of that. The login handlers depend on state such as
// titleVersion, hasConnectivity and the tutorial steps, so a test arranges these before calling
// them.
class LoadingScreen : public testing::Test {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        // No back end answers: the screen's own login ends at once in its failure panel.
        PlayerAccount::SetServiceUrl("");
        engine::SceneManager::LoadScene("Menu");
        ASSERT_TRUE(harness.StepUntil([] {
            const auto* manager = courtrover::MenuManager::Current();
            return manager && manager->MenuLoading &&
                   manager->MenuLoading->menuState == courtrover::GameEngineMenu::MenuState::Opened;
        }));
        // A few frames beyond the opening, before the tests take over the screen.
        harness.StepFrames(5);
        loading = courtrover::MenuManager::Current()->MenuLoading.Get();
        account = PlayerAccount::Instance();
        // A player past the first match: before it the main menu sends him straight on to match-making.
        courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
        // Subscribed at the end of SetUp, so the list holds just the routes taken from here on.
        routed =
            MenuLoading::onRouted.Subscribe([this](const std::string& where) { routes.push_back(where); });
    }
    // The event is a static of MenuLoading and the handler holds this fixture's pointer, so a
    // route in a later test would otherwise call into a destroyed object.
    void TearDown() override { MenuLoading::onRouted.Unsubscribe(routed); }

    // The handler picks its panel by the code, and for code 1124 by the custom data as well; the
    // message is what some panels show.
    static GameEnginePlayerAccountError Error(int32_t code, const std::string& message,
                                              const std::string& customData = {}) {
        GameEnginePlayerAccountError error;
        error.errorMessage = message;
        error.playFabError.Error = code;
        error.playFabError.CustomData = customData;
        return error;
    }

    // SetUp marks just "FirstMatch", which still leads to the tutorial. A test that wants the main
    // menu or the slam dunk as its route needs "GameTutorial" too, which this adds.
    static void MarkPastTheFirstMatch() {
        for (const char* step : {"GameTutorial", "FirstMatch"})
            courtrover::TutorialManager::Instance()->MarkStepComplete(step);
    }

    // Reads the object's own active flag, not that of its parents, so a panel counts as shown even
    // below an inactive one.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->ActiveSelf();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveSelf();
    }

    // Replaces the whole version entry. The required version is fixed at 1.0.0, so a recommended
    // 1.0.1 with a 1.0.0 game gives an optional update. With no message versions the message goes
    // to nobody.
    void Version(const std::string& recommended, const std::string& messageVersions = {}) {
        courtrover::GameEnginePlayerAccountVersion version;
        version.Recommended.Android.Version = recommended;
        version.Required.Android.Version = "1.0.0";
        version.Maintenance.Android.Message = "BACK SOON";
        version.Message.Android.Version = messageVersions;
        version.Message.Android.Message = "HELLO PLAYERS";
        account->titleVersion = version;
    }

    // Declared before the harness, so it is constructed first and destroyed last, and is there for
    // the harness's whole life.
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    MenuLoading* loading = nullptr;
    PlayerAccount* account = nullptr;
    std::vector<std::string> routes;
    engine::Connection routed;
};

struct BarCase {
    LoginProgress step;
    int32_t iteration;
    // Compared exactly, not nearly, which is why the table multiplies by the single-precision
    // value of 1/57 instead of writing rounded decimals.
    float requested;
};

// (step + sub-step) / 57 in single precision; above 0.85 the bar is full.
const BarCase kBars[] = {
    {LoginProgress::ValidateProfile, 0, 1.0f},
    {LoginProgress::PlayerLogin, 14, 1.0f},
    {LoginProgress::PlayerLogin, 13, 48 * 0.017543859779834747f},
    {LoginProgress::PlayerLogin, 2, 37 * 0.017543859779834747f},
    {LoginProgress::LocationQuery, 0, 5 * 0.017543859779834747f},
};

class LoadingBar : public LoadingScreen, public testing::WithParamInterface<BarCase> {};

// The table sits on both sides of the limit. PlayerLogin counts 35, so sub-step 13 asks for 48/57,
// about 0.842, and stays as it is, while sub-step 14 asks for 49/57, about 0.860, and becomes 1.
TEST_P(LoadingBar, MovesTowardTheStepsShareOfFiftySeven) {
    const BarCase& bar = GetParam();
    // Clears what the screen's own login left, so that the bar starts from 0.
    loading->LoginProgressReset();
    loading->OnLoginProgress(bar.step, bar.iteration);
    EXPECT_EQ(loading->loginProgressRequested, bar.requested);
    // The first frame starts the bar from 0 and moves it three frame times of the way.
    harness.Step();
    // The bar covers a part of the remaining way in each frame. From 0 the remaining way is the
    // whole request, so one frame gives the request times three frame times.
    const float expected = bar.requested * (testkit::EngineHarness::kFrame * 3);
    EXPECT_FLOAT_EQ(loading->loginProgressCurrent, expected);
    EXPECT_FLOAT_EQ(loading->imageProgressFill->FillAmount(), expected);
    // The percentage is cut off, not rounded: a fill of 0.039 would read "3%".
    EXPECT_EQ(loading->textProgress->GetText(), std::to_string(static_cast<int>(expected * 100)) + "%");
}

INSTANTIATE_TEST_SUITE_P(Table, LoadingBar, testing::ValuesIn(kBars), testkit::CaseIndex());

// The login can come back to an earlier step with a higher iteration. The bar must then follow,
// here to (35 + 2)/57, while the text stays at that of the catalog step.
TEST_F(LoadingScreen, ALaterIterationOfThePlayerLoginKeepsTheFirstIterationsText) {
    loading->OnLoginProgress(LoginProgress::PlayerLogin, 0);
    loading->OnLoginProgress(LoginProgress::LoadCatalog, 0);
    // A lambda, so that the label is read afresh at each call.
    const auto spinnerText = [this] { return loading->spinnerCanvas->spinnerPanel->labelText->GetText(); };
    const std::string catalogText = spinnerText();
    loading->OnLoginProgress(LoginProgress::PlayerLogin, 2);
    EXPECT_EQ(spinnerText(), catalogText);
    EXPECT_EQ(loading->loginProgressRequested, 37 * 0.017543859779834747f);
}

struct PanelCase {
    const char* what;
    // Empty means that the login ended without any error object, which is a case of its own and
    // not a code of 0.
    std::optional<int32_t> code;
    // Tells the three rows with code 1124 apart; the other rows leave it empty.
    const char* customData;
    bool reachable;
    // The panel that opens and the version panel's buttons that show (skip, download, retry).
    const char* panel;
    // Left empty for the other panels, where it is not compared.
    std::vector<bool> versionButtons;
    const char* header;
    // Searched for as a part of the text, so the expectation need not repeat the whole wording.
    const char* textPart;
};

// The codes 1000 and 1002 appear once with and once without a network. Without one, both get the
// same advice to check the connection, and so does a missing error. The 1124 and 1001 rows open
// their own panels.
const PanelCase kPanels[] = {
    {"maintenance", 1124, "MaintenanceMode", true, "version", {false, false, true}, "", "BACK SOON"},
    {"a required version",
     1124,
     "RequiredVersion",
     true,
     "version",
     {false, true, false},
     "",
     "PLEASE DOWNLOAD THE NEWEST VERSION '1.0.0'"},
    {"an unreadable version",
     1124,
     "GenericLoginError",
     true,
     "version",
     {false, true, true},
     "",
     "BROKEN VERSION"},
    {"no account", 1001, "", true, "new user", {}, "", ""},
    {"another error, reachable",
     1000,
     "",
     true,
     "fail",
     {},
     "CONNECTION ISSUES",
     "\n\n<color=red>SOMETHING WENT WRONG</color>"},
    {"another error, unreachable", 1000, "", false, "fail", {}, "CONNECTION ISSUES", "PLEASE CHECK"},
    {"a ban, reachable",
     1002,
     "",
     true,
     "fail",
     {},
     "YOUR ACCOUNT HAS BEEN BANNED",
     "\n\nDevice ID: <color=orange>"},
    {"a ban, unreachable", 1002, "", false, "fail", {}, "CONNECTION ISSUES", "PLEASE CHECK"},
    {"no error at all", std::nullopt, "", true, "fail", {}, "CONNECTION ISSUES", "PLEASE CHECK"},
};

class LoginEndings : public LoadingScreen, public testing::WithParamInterface<PanelCase> {};

TEST_P(LoginEndings, OpenTheirPanelWithItsTextsAndButtons) {
    const PanelCase& ending = GetParam();
    // Must come before the error is handled: "BACK SOON" and the version '1.0.0' in the expected
    // texts are taken from this entry.
    Version("1.0.0");
    engine::Net::SetInternetReachability(ending.reachable
                                             ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
    // An empty optional compares unequal to 1124, so the row without an error is handled too. The
    // second message turns up in capitals on the fail panel, "SOMETHING WENT WRONG".
    const std::string message = ending.code == 1124 ? "BROKEN VERSION" : "Something went wrong";
    loading->OnLoginError(ending.code ? std::optional(Error(*ending.code, message, ending.customData))
                                      : std::nullopt);
    const std::string panel = ending.panel;
    // The three checks together require that the named panel is open and the other two are closed.
    EXPECT_EQ(Shown(loading->panelVersion), panel == "version") << ending.what;
    EXPECT_EQ(Shown(loading->panelNewUser), panel == "new user") << ending.what;
    EXPECT_EQ(Shown(loading->panelFail), panel == "fail") << ending.what;
    if (panel == "version") {
        EXPECT_EQ((std::vector<bool>{Shown(loading->buttonVersionSkip), Shown(loading->buttonVersionDownload),
                                     Shown(loading->buttonMaintenanceRetry)}),
                  ending.versionButtons)
            << ending.what;
        EXPECT_NE(loading->labelVersionText->GetText().find(ending.textPart), std::string::npos)
            << ending.what << ": " << loading->labelVersionText->GetText();
    }
    if (panel == "fail") {
        EXPECT_EQ(loading->labelFailHeader->GetText(), ending.header) << ending.what;
        const std::string& text = loading->labelFailText->GetText();
        EXPECT_NE(text.find(ending.textPart), std::string::npos) << ending.what << ": " << text;
        // The red error text belongs to the reachable code 1000 alone. The code is tested for
        // presence before it is read, as one row has none.
        EXPECT_EQ(text.find("<color=red>") != std::string::npos,
                  ending.reachable && ending.code && *ending.code == 1000)
            << ending.what << ": the ban notice replaces the error text";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LoginEndings, testing::ValuesIn(kPanels), testkit::CaseIndex());

// The device name is looked for in two places: the automated-play client ID comes first, and the
// device's own ID after it. With both empty the notice says UNKNOWN. The handler is called twice
// on the same screen, so the second call must also replace the first text.
TEST_F(LoadingScreen, TheBanNoticeNamesTheDeviceOrUnknown) {
    engine::Net::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    account->autoPlayClientID = "DEVICE-42";
    loading->OnLoginError(Error(1002, "banned"));
    EXPECT_NE(loading->labelFailText->GetText().find("Device ID: <color=orange>DEVICE-42</color>"),
              std::string::npos);
    EXPECT_NE(loading->labelFailText->GetText().find("SUPPORT@COURTROVER.EXAMPLE"), std::string::npos);
    account->autoPlayClientID.clear();
    // The facts are a copy, so the emptied ID counts only after SetFacts.
    engine::DeviceFacts facts = engine::DeviceInfo::Current().Facts();
    facts.deviceId.clear();
    engine::DeviceInfo::Current().SetFacts(facts);
    loading->OnLoginError(Error(1002, "banned"));
    EXPECT_NE(loading->labelFailText->GetText().find("Device ID: <color=orange>UNKNOWN</color>"),
              std::string::npos);
}

struct MessageCase {
    const char* versions;
    bool shown;
};

// The message entry's versions as a comma-separated list, spaces and letter case aside.
const MessageCase kMessages[] = {
    {"1.0.5, all", true}, {" 1.0.5 ,  1.4.2 ", true}, {"1.0.5,1.0.6", false}, {"", false}, {"ALL", true},
};

class MessageEntry : public LoadingScreen, public testing::WithParamInterface<MessageCase> {};

TEST_P(MessageEntry, ShowsToTheVersionsItNames) {
    account->buildValues.gameVersion = "1.4.2";
    Version("1.0.0", GetParam().versions);
    loading->HideDefault();
    loading->OnLoginProgress(LoginProgress::PlayerLogin, 0);
    EXPECT_EQ(Shown(loading->panelMessage), GetParam().shown) << GetParam().versions;
    if (GetParam().shown) {
        EXPECT_EQ(loading->labelMessage->GetText(), "HELLO PLAYERS");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MessageEntry, testing::ValuesIn(kMessages), testkit::CaseIndex());

TEST_F(LoadingScreen, AVersionBelowTheRecommendedOneOffersTheUpdateAndSkipGoesOnWithoutTheTeam) {
    account->buildValues.gameVersion = "1.0.0";
    Version("1.0.1");
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    loading->OnLoginSuccess({});
    EXPECT_TRUE(Shown(loading->panelVersion));
    EXPECT_EQ(loading->labelVersionText->GetText().find("INCOMPATIBLE"), std::string::npos)
        << "an update is offered, not the incomplete team's text";
    EXPECT_TRUE(Shown(loading->buttonVersionSkip));
    EXPECT_FALSE(Shown(loading->buttonMaintenanceRetry));
    harness.StepFrames(30);
    EXPECT_TRUE(routes.empty()) << "the offer waits for the player";
    loading->OnSkipVersion();
    EXPECT_FALSE(Shown(loading->panelVersion));
    // No team of their own yet: the new player goes on to the tutorial.
    ASSERT_TRUE(harness.StepUntil([&] { return !routes.empty(); }, 100));
    EXPECT_EQ(routes, std::vector<std::string>{"Tutorial"});
}

TEST_F(LoadingScreen, AnIncompleteTeamShowsTheIncompatibleDataText) {
    account->buildValues.gameVersion = "1.0.0";
    Version("1.0.0");
    loading->OnLoginSuccess({});
    EXPECT_TRUE(Shown(loading->panelVersion));
    EXPECT_EQ(loading->labelVersionText->GetText().rfind("INCOMPATIBLE GAME DATA", 0), 0u);
    EXPECT_FALSE(Shown(loading->buttonVersionSkip));
    EXPECT_TRUE(Shown(loading->buttonVersionDownload));
    EXPECT_TRUE(Shown(loading->buttonMaintenanceRetry));
}

TEST_F(LoadingScreen, BackFromAMatchTheNamedScreenOpensWithoutALogin) {
    auto* manager = courtrover::MenuManager::Current();
    // The match left from the main menu, which it names as its return.
    manager->ShowMenu(manager->MenuMain.Get());
    harness.StepFrames(60);
    courtrover::SceneTransitionManager::Instance()->returnToMenu = "MenuMain";
    log.Clear();
    manager->ShowMenu(loading);
    harness.StepFrames(60);
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuMain.Get());
    EXPECT_TRUE(courtrover::SceneTransitionManager::Instance()->returnToMenu.empty());
    EXPECT_FALSE(log.Contains("MenuLoading: signing in"));
}

TEST_F(LoadingScreen, AGoodLoginForgetsTheScreenOfAMatchBeforeIt) {
    auto* manager = courtrover::MenuManager::Current();
    manager->ShowMenu(manager->MenuMain.Get());
    harness.StepFrames(60);
    courtrover::SceneTransitionManager::Instance()->returnToMenu = "MenuMain";
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    loading->OnLoginSuccess(courtrover::GameEnginePlayerAccountLoginResult());
    EXPECT_TRUE(courtrover::SceneTransitionManager::Instance()->returnToMenu.empty());
    // The next time the loading screen opens it signs in or routes rather than going back to that screen.
    log.Clear();
    manager->ShowMenu(loading);
    harness.StepFrames(60);
    EXPECT_TRUE(log.Contains("MenuLoading: signing in") || log.Contains("MenuLoading: route"));
}

TEST_F(LoadingScreen, AReturnMenuThatMatchesNoScreenIsClearedAndTheLoginRuns) {
    courtrover::SceneTransitionManager::Instance()->returnToMenu = "MenuResult";
    auto* manager = courtrover::MenuManager::Current();
    manager->ShowMenu(manager->MenuMain.Get());
    harness.StepFrames(60);
    log.Clear();
    manager->ShowMenu(loading);
    harness.StepFrames(60);
    EXPECT_TRUE(courtrover::SceneTransitionManager::Instance()->returnToMenu.empty());
    EXPECT_TRUE(log.Contains("MenuLoading: signing in with DeviceAccount"));
}

// ---- the route ----

struct RouteCase {
    bool tutorialDone;
    bool newSessionDay;
    bool slamDunkAttempt;
    const char* route;
};

const RouteCase kRoutes[] = {
    {false, true, true, "Tutorial"},
    {true, true, true, "SlamDunk"},
    {true, false, true, "MenuMain"},
    {true, true, false, "MenuMain"},
};

// The slam-dunk route waits for the back end's "PrepareSlamDunk": the account signs in against a scripted
// transport that answers it.
class ScriptedLogin : public LoadingScreen {
protected:
    void SignInScripted() {
        engine::Net::SetTransport(transport);
        account->buildValues.titleID = accounttest::kTitleId;
        playfab::PlayFabSettings settings;
        settings.baseUrl = "https://c0ffee.playfab.test";
        settings.titleId = accounttest::kTitleId;
        settings.transport = transport;
        account->playFabClient = std::make_shared<playfab::PlayFabClient>(settings);
        const engine::Json login = {
            {"code", 200},
            {"status", "OK"},
            {"data",
             {{"SessionTicket", "SESSION"},
              {"PlayFabId", "PLAYER1"},
              {"NewlyCreated", false},
              {"InfoResultPayload", {{"TitleData", {{"Backend", accounttest::DefaultBackend().dump()}}}}},
              {"EntityToken", {{"EntityToken", "ENTITY"}, {"TokenExpiration", "2099-01-01T00:00:00Z"}}}}}};
        transport->SetResponder([login](const engine::HttpRequest& request) {
            if (request.url.ends_with("/PrepareSlamDunk")) return engine::ScriptedAnswer::Ok("{}");
            if (request.url.find("/Client/Login") != std::string::npos)
                return engine::ScriptedAnswer::Ok(login.dump());
            return engine::ScriptedAnswer::Status(404, "{}");
        });
        bool done = false;
        accounttest::SignInDirectly(
            *account, "device-1", true, [&] { done = true; },
            [&](const courtrover::GameEnginePlayerAccountError& error) {
                ADD_FAILURE() << error.errorMessage;
                done = true;
            });
        ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
    }

    // The player's previous login and this one, on the same calendar day or on the next one.
    void LoginSession(bool newSessionDay) {
        account->loginSession.PreviousLogin = "2026-01-01T10:00:00Z";
        account->loginSession.LastLogin = newSessionDay ? "2026-01-02T09:00:00Z" : "2026-01-01T18:00:00Z";
    }

    std::shared_ptr<engine::ScriptedHttpTransport> transport =
        std::make_shared<engine::ScriptedHttpTransport>();
};

class Routes : public ScriptedLogin, public testing::WithParamInterface<RouteCase> {};

TEST_P(Routes, AfterAGoodLoginLeadToTheTutorialTheSlamDunkOrTheMainMenu) {
    const RouteCase& route = GetParam();
    ASSERT_NO_FATAL_FAILURE(SignInScripted());
    if (route.tutorialDone) MarkPastTheFirstMatch();
    LoginSession(route.newSessionDay);
    account->titleData.emplace();
    account->titleData->SlamDunk = engine::Json::object();
    account->userProfile.userVirtualCurrency.insert_or_assign("SD", route.slamDunkAttempt ? 1 : 0);
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    loading->ShowMenu();
    ASSERT_TRUE(harness.StepUntil([&] { return !routes.empty(); }, 100));
    EXPECT_EQ(routes, std::vector<std::string>{route.route});
    EXPECT_TRUE(log.Contains(std::string("MenuLoading: route ") + route.route));
}

INSTANTIATE_TEST_SUITE_P(Table, Routes, testing::ValuesIn(kRoutes), testkit::CaseIndex());

// The slam-dunk game at the start of a new day comes back to the menu over the transitions' default
// background, the night court.
TEST_F(ScriptedLogin, TheSlamDunkAtGameStartLeavesOverTheDefaultBackground) {
    ASSERT_NO_FATAL_FAILURE(SignInScripted());
    MarkPastTheFirstMatch();
    LoginSession(true);
    account->titleData.emplace();
    account->titleData->SlamDunk = engine::Json::object();
    account->userProfile.userVirtualCurrency.insert_or_assign("SD", 1);
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;
    const auto picture = courtrover::BackgroundManager::Instance()->spriteBackgroundDefault;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, "NightCourt");
    loading->ShowMenu();
    ASSERT_TRUE(harness.StepUntil([&] { return !routes.empty(); }, 100));
    ASSERT_EQ(routes, std::vector<std::string>{"SlamDunk"});
    courtrover::Global* global = nullptr;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            global = courtrover::Global::global();
            return global && global->ContentLoaded();
        },
        600));
    global->BackToMenu();
    ASSERT_TRUE(global->imageBlendToMenu && global->imageBlendToMenu->Owner().ActiveInHierarchy());
    EXPECT_EQ(global->imageBlendToMenu->GetSprite(), picture);
}

// ---- the content checks ----

// Downloads slow enough to watch: the install pack's six megabytes take 24 frames.
constexpr int64_t kBytesPerFrame = 1 << 18;

class ContentChecks : public ScriptedLogin {
protected:
    void SetUp() override {
        ScriptedLogin::SetUp();
        // The screen's own login against no back end ends in its failure panel: let it end first, so that
        // its end does not land in the middle of a check that runs for many frames.
        ASSERT_TRUE(harness.StepUntil([this] { return Shown(loading->panelFail); }, 600));
        assets().SetDownloadBytesPerFrame(kBytesPerFrame);
        manager = courtrover::MenuManager::Current();
        packs = courtrover::GameEngineAddressableAssetPacks::Instance();
    }

    static engine::Addressables& assets() { return engine::Addressables::Current(); }
    courtrover::PanelDownloadAssets* DownloadMenu() const {
        return dynamic_cast<courtrover::PanelDownloadAssets*>(manager->CurrentMenu.Get());
    }
    static std::vector<std::string> PackNames(const courtrover::PanelDownloadAssets& menu) {
        std::vector<std::string> names;
        for (const auto& pack : menu.packs)
            names.push_back(pack->name);
        return names;
    }
    static bool Opened(const courtrover::GameEngineMenu* menu) {
        return menu && menu->menuState == courtrover::GameEngineMenu::MenuState::Opened;
    }

    courtrover::MenuManager* manager = nullptr;
    courtrover::GameEngineAddressableAssetPacks* packs = nullptr;
};

struct RetryCase {
    const char* who;
    bool tutorialDone;
    // What the login's check downloads, and where the player goes once it has.
    std::vector<std::string> packs;
    const char* route;
};

const RetryCase kRetries[] = {
    {"a new player", false, {"DownloadOnInstall"}, "Tutorial"},
    {"a player past the tutorial", true, {"DownloadOnInstall", "DownloadAfterTutorial"}, "MenuMain"},
};

class FailedInstallDownload : public ContentChecks, public testing::WithParamInterface<RetryCase> {};

TEST_P(FailedInstallDownload, ShowsTheDownloadMenusRetryAndARetryThatSucceedsRoutesThePlayerOn) {
    const RetryCase& retry = GetParam();
    ASSERT_NO_FATAL_FAILURE(SignInScripted());
    if (retry.tutorialDone) MarkPastTheFirstMatch();
    LoginSession(false);
    engine::Net::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The connection drops half way through the install pack.
    assets().InjectDownloadFailure("DownloadOnInstall", "connection lost", 3 << 20);
    loading->CheckDownloadableContent();
    courtrover::PanelDownloadAssets* menu = DownloadMenu();
    ASSERT_NE(menu, nullptr) << retry.who << ": the download menu is pushed over the loading screen";
    EXPECT_EQ(PackNames(*menu), retry.packs) << retry.who;
    ASSERT_TRUE(harness.StepUntil([&] { return menu->failed; }, 100)) << retry.who;
    EXPECT_EQ(menu->canvasGroup->Alpha(), 0) << "it fades in only after its delay";

    harness.Advance(menu->fadeInDelay + courtrover::PanelDownloadAssets::kFadeInSeconds);
    EXPECT_TRUE(menu->Owner().ActiveInHierarchy());
    EXPECT_EQ(menu->canvasGroup->Alpha(), 1);
    EXPECT_EQ(menu->labelHint->GetText(), "FAILED TO DOWNLOAD DownloadOnInstall");
    EXPECT_GT(menu->sliderProgress->Value(), 0) << "the bar stays where the download stopped";
    EXPECT_TRUE(menu->labelProgress->GetText().ends_with("%")) << menu->labelProgress->GetText();
    ASSERT_TRUE(Shown(menu->buttonRetry));
    EXPECT_EQ(menu->buttonRetry->Owner().GetComponentInChildren<engine::Text>()->GetText(), "RETRY");
    EXPECT_TRUE(routes.empty()) << "the route waits for the player's retry";

    assets().ClearInjectedFailures();
    ASSERT_TRUE(engine::EventSystem::Click(menu->buttonRetry->Owner()));
    EXPECT_FALSE(Shown(menu->buttonRetry));
    ASSERT_TRUE(harness.StepUntil([&] { return !routes.empty(); }, 200)) << retry.who;
    EXPECT_EQ(routes, std::vector<std::string>{retry.route}) << retry.who;
    EXPECT_FALSE(menu->IsOpen()) << "popped before the route";
    if (std::string(retry.route) == "MenuMain") {
        EXPECT_TRUE(harness.StepUntil([&] { return Opened(manager->MenuMain.Get()); }, 100));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FailedInstallDownload, testing::ValuesIn(kRetries), testkit::CaseIndex());

struct MainMenuCase {
    const char* what;
    // The background download of the after-tutorial content before the main menu opens: none, one that
    // succeeds, one that fails.
    std::optional<bool> backgroundFails;
    bool opensDownloadScreen;
};

const MainMenuCase kMainMenus[] = {
    {"the background download finished", false, false},
    {"the background download failed", true, true},
    {"no download ran yet", std::nullopt, true},
};

class MainMenuContent : public ContentChecks, public testing::WithParamInterface<MainMenuCase> {};

TEST_P(MainMenuContent, OpensTheDownloadScreenUntilTheAfterTutorialContentIsThere) {
    const MainMenuCase& content = GetParam();
    if (content.backgroundFails) {
        if (*content.backgroundFails)
            assets().InjectDownloadFailure("DownloadAfterTutorial", "disk full", 1 << 20);
        packs->CheckAndDownloadDownloadableGameContent();
        const auto pack = packs->GetAssetPack("DownloadAfterTutorial");
        using Status = courtrover::GameEngineAddressableAssetPack::Status;
        ASSERT_TRUE(harness.StepUntil(
            [&] { return packs->downloadedAfterTutorialContent || pack->downloadStatus == Status::Failed; },
            100));
        EXPECT_EQ(packs->downloadedAfterTutorialContent, !*content.backgroundFails) << content.what;
        assets().ClearInjectedFailures();
    }
    log.Clear();
    bool sawDownloadScreen = false;
    manager->ShowMenu(manager->MenuMain.Get());
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            sawDownloadScreen = sawDownloadScreen || manager->MenuDownload->IsOpen();
            return Opened(manager->MenuMain.Get());
        },
        300))
        << content.what;
    EXPECT_EQ(sawDownloadScreen, content.opensDownloadScreen) << content.what;
    EXPECT_TRUE(packs->downloadedAfterTutorialContent) << content.what;
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuMain.Get()) << content.what;
    const auto hubOpenings = std::count_if(log.Lines().begin(), log.Lines().end(),
                                           [](const auto& line) { return line.text == "MenuMain: opened"; });
    EXPECT_EQ(hubOpenings, 1) << content.what << ": the hub opens once, with its content";
}

INSTANTIATE_TEST_SUITE_P(Table, MainMenuContent, testing::ValuesIn(kMainMenus), testkit::CaseIndex());

// ---- the services a signed-in player starts, and the screen's own settings ----

// Calls back at every log line, so that a test sees the services' state at the moment one of them speaks.
class LineWatch : public engine::LogSink {
public:
    explicit LineWatch(std::function<void(std::string_view)> onLine) : onLine_(std::move(onLine)) {}
    void Write(engine::LogLevel /*level*/, std::string_view text) override { onLine_(text); }

private:
    std::function<void(std::string_view)> onLine_;
};

TEST_F(LoadingScreen, APlayerReadyAppliesTheConsentThenStartsAdsAnalyticsAndMessagingBeforeTheContentCheck) {
    auto* ads = courtrover::GameEngineAds::Instance();
    auto* analytics = courtrover::GameEngineAnalytics::Instance();
    auto* messaging = courtrover::GameEngineFirebase::Instance();
    ads->userConsentGDPR = false;
    analytics->reportedEvents.clear();
    messaging->initialized = false;
    account->userProfile.userReadOnlyData.Consent =
        courtrover::PlayerAccountUserReadOnlyDataConsent{.ConsentGivenTargettedAds = true};
    // Without connectivity the route after the content check is a new sign-in, which ends the test here.
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;

    std::vector<std::string> moments;
    const auto playerReady = [&] {
        return std::ranges::count(analytics->reportedEvents, std::string("PlayerReady")) == 1;
    };
    const auto watch = std::make_shared<LineWatch>([&](std::string_view text) {
        if (!text.starts_with("GameEngineAds:") && !text.starts_with("GameEngineFirebase:") &&
            !text.starts_with("MenuLoading: signing in"))
            return;
        moments.push_back(std::string(text) + " | consent " + (ads->userConsentGDPR ? "on" : "off") +
                          ", ready " + (playerReady() ? "told" : "untold") + ", messaging " +
                          (messaging->initialized ? "on" : "off"));
    });
    engine::Log::AddSink(watch);
    loading->OnPlayerReady();
    const bool routed = harness.StepUntil([&] { return moments.size() >= 3; }, 100);
    engine::Log::RemoveSink(watch);
    ASSERT_TRUE(routed);
    const std::vector<std::string> expected = {
        "GameEngineAds: ads adapter started | consent on, ready untold, messaging off",
        "GameEngineFirebase: messaging and crash reporting started | consent on, ready told, messaging on",
        "MenuLoading: signing in with DeviceAccount | consent on, ready told, messaging on"};
    EXPECT_EQ(moments, expected);
    EXPECT_TRUE(ads->adapterInitialized);
}

TEST_F(LoadingScreen, OpeningRunsAtFullPerformanceAndHighResolutionWithoutChangingTheStoredChoice) {
    auto* quality = courtrover::GameEngineQuality::Instance();
    quality->SetPerformanceMode(courtrover::PerformanceMode::SaveBattery);
    quality->SetResolution(courtrover::QualityResolution::Low, true);
    courtrover::GameEngineQuality::ApplyPerformanceMode(quality->performanceMode);
    courtrover::GameEngineQuality::ApplyResolution(quality->currentQualityResolution);
    ASSERT_EQ(engine::FrameRate::Target(), 30);
    loading->OnMenuOpening();
    EXPECT_EQ(engine::FrameRate::Target(), 60);
    EXPECT_FLOAT_EQ(engine::RenderPipeline::RenderScale(), 1.0f);
    EXPECT_EQ(quality->performanceMode, courtrover::PerformanceMode::SaveBattery)
        << "the player's own choice";
    EXPECT_EQ(quality->currentQualityResolution, courtrover::QualityResolution::Low);
}

// The screen's creation, before any frame runs: automated play's own per-frame update has not had a chance
// to set its time scale yet.
TEST_F(LoadingScreen, CreatedUnderAutomatedPlayItTakesTheMenuTimeScaleAndFreesTheCursor) {
    for (const bool automated : {false, true}) {
        SCOPED_TRACE(automated ? "automated play" : "a person playing");
        auto* autoplay = courtrover::Autoplay::Instance();
        if (automated) {
            ASSERT_TRUE(autoplay->EnableAutoplay());
        }
        autoplay->timeScaleMenu = 7;
        engine::Time::SetTimeScale(1);
        engine::Input::SetCursorLockState(engine::Input::CursorLockMode::Locked);
        engine::Input::SetCursorVisible(false);
        engine::SceneObject::CreateWithRect("SecondLoading").AddComponent<MenuLoading>();
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), automated ? 7.0f : 1.0f);
        EXPECT_EQ(engine::Input::CursorLockState(), engine::Input::CursorLockMode::None);
        EXPECT_TRUE(engine::Input::CursorVisible());
        autoplay->DisableAutoplay();
    }
}

TEST_F(LoadingScreen, WithoutConnectivityTheRouteBecomesANewLogin) {
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;
    log.Clear();
    loading->ShowMenu();
    EXPECT_TRUE(routes.empty());
    EXPECT_TRUE(log.Contains("MenuLoading: signing in with DeviceAccount"));
}

}  // namespace

namespace {

// The linking flows' dialogs through the game's dialog factory: the captions on the buttons, each button's
// action, and the back key acting as the button the flow names.
TEST_F(LoadingScreen, TheAccountsDialogsShowTheirButtonsAndTheBackKeyActsAsTheNamedOne) {
    std::vector<int> pressed;
    courtrover::PlayerAccountLoginHooks::Dialog spec;
    spec.header = "GOOGLE";
    spec.text = "LINKED ELSEWHERE";
    spec.buttons = {"LOGIN", "CANCEL", "REPLACE"};
    spec.onButtons = {[&] { pressed.push_back(0); }, [&] { pressed.push_back(1); },
                      [&] { pressed.push_back(2); }};
    spec.backKeyButton = 1;
    courtrover::PlayerAccountLoginHooks::Current().showDialog(spec);
    harness.StepFrames(40);
    auto* dialog = dynamic_cast<courtrover::Dialog*>(courtrover::MenuManager::Current()->CurrentMenu.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelHeader->GetText(), "GOOGLE");
    EXPECT_EQ(dialog->labelButtonLeft->GetText(), "LOGIN");
    EXPECT_EQ(dialog->labelButtonMiddle->GetText(), "CANCEL");
    EXPECT_EQ(dialog->labelButtonRight->GetText(), "REPLACE");
    dialog->OnCloseClicked();
    EXPECT_EQ(pressed, std::vector<int>{1});

    spec.buttons = {"NO", "YES"};
    spec.onButtons = {[&] { pressed.push_back(10); }, [&] { pressed.push_back(11); }};
    spec.backKeyButton = 0;
    harness.StepFrames(40);
    courtrover::PlayerAccountLoginHooks::Current().showDialog(spec);
    harness.StepFrames(40);
    dialog = dynamic_cast<courtrover::Dialog*>(courtrover::MenuManager::Current()->CurrentMenu.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->panelButtonMiddle->ActiveSelf());
    ASSERT_TRUE(engine::EventSystem::Click(
        dialog->panelButtonRight->GetComponentInChildren<engine::Button>()->Owner()));
    EXPECT_EQ(pressed, (std::vector<int>{1, 11}));
}

}  // namespace
