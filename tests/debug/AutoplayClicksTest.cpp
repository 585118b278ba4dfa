// Automated play's clicks on a small screen of buttons under an event system: what it may click, when it
// clicks, and what its per-frame hook does to the time scale and the session.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "debug/Autoplay.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressables.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/playfab/PlayFabHttp.h"
#include "ui/AutoPlayHint.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineSnapScrollView.h"
#include "ui/UiTemplates.h"

namespace courtrover {
namespace {

constexpr float kTenSeconds = 10;

// A menu scene under an event system: a menu manager, a root canvas with a raycaster, and screens of
// 200 × 100 buttons placed side by side at the screen's middle. Every click a button hears is noted with its
// frame. Automated play starts from its defaults, whatever a template of the process set.
class AutomatedClicks : public testing::Test {
protected:
    // The command line reaches the harness in the initialiser list, so it is in place before
    // Autoplay::Instance() is asked for below. Derived fixtures use this to have automated play
    // started, or not, by its arguments.
    explicit AutomatedClicks(std::vector<std::string> commandLine = {})
        : harness(12345, std::move(commandLine)) {
        RegisterUiTemplates();
        manager = &managerObject.AddComponent<GameEngineMenuManager>();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        auto& system = engine::SceneObject::Create("EventSystem");
        system.AddComponent<engine::StandaloneInputModule>();
        system.AddComponent<engine::EventSystem>();
        autoplay = Autoplay::Instance();
        // Assigning through the base reference restores the settings alone; members that Autoplay
        // declares itself are not touched.
        static_cast<GameEngineAutoplaySettings&>(*autoplay) = GameEngineAutoplaySettings{};
        harness.Step();
    }

    // Builds a menu complete enough to go through its opening and be clicked. The name matters:
    // the asset delay tests make the loading screen and the hub with this same helper and tell
    // them apart by "MenuLoading" and "MenuMain".
    GameEngineMenu& Screen(const std::string& name) {
        auto& object = engine::SceneObject::CreateWithRect(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        object.AddComponent<engine::Canvas>();
        object.AddComponent<engine::GraphicRaycaster>();
        object.AddComponent<engine::CanvasGroup>();
        object.AddComponent<engine::Animator>().SetController("screen");
        return object.AddComponent<Menu>();
    }
    // With anchors and pivot in the centre, the position is the offset from the screen's middle
    // and the size delta is the real size. The Image gives the object something for a raycast to
    // hit, which is also what lets a plain panel block the buttons under it. The object must have
    // been created with a rect, as the pointer is dereferenced unchecked.
    engine::RectTransform& Place(engine::SceneObject& object, GameEngineMenu& screen, engine::Vector2 at,
                                 engine::Vector2 size) {
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetParent(&screen.Owner().GetTransform(), false);
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<engine::Image>();
        return rect;
    }
    // The index-th button of a row of buttons across the screen's middle.
    engine::Button& AddButton(GameEngineMenu& screen, const std::string& name, int index) {
        auto& object = engine::SceneObject::CreateWithRect(name);
        // Centres lie 300 apart: index 0 at -600, 1 at -300, 2 at 0. At 200 wide, neighbours keep
        // a gap of 100 and never overlap.
        Place(object, screen, {-600.0f + 300.0f * static_cast<float>(index), 0}, {200, 100});
        auto& button = object.AddComponent<engine::Button>();
        // The name is captured by value because the handler runs long after the caller's string
        // may be gone. The frame is read at the moment of the click, which the pace and log tests
        // rely on.
        button.onClick.Subscribe([this, name] { heard.push_back({name, engine::Time::FrameCount()}); });
        return button;
    }
    // A panel drawn over the index-th button, as a popup's backdrop would lie.
    void Cover(GameEngineMenu& screen, int index) {
        // The panel reaches 30 past the button on each side, yet stays off its neighbours: over
        // index 1 it spans -430 to -170, while button 0 ends at -500 and button 2 begins at -100.
        // Call it after AddButton, since later siblings are drawn on top.
        Place(engine::SceneObject::CreateWithRect("Cover"), screen,
              {-600.0f + 300.0f * static_cast<float>(index), 0}, {260, 160});
    }
    // Returns once the menu is Opened, because clicks are held until then. Tests that count clicks
    // clear the heard list afterwards, so that the opening leaves no trace in their numbers.
    void Open(GameEngineMenu& screen) {
        manager->ShowMenu(&screen);
        harness.StepUntil([&] { return screen.menuState == GameEngineMenu::MenuState::Opened; }, 120);
    }
    // Repeats collapse in the set: it tells which buttons were reached, not how often.
    std::set<std::string> ClickedNames() const {
        std::set<std::string> names;
        for (const auto& [name, frame] : heard)
            names.insert(name);
        return names;
    }

    struct Heard {
        std::string name;
        int frame;
    };

    // Placed before the harness, so the capture starts first and outlasts it.
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    // Members are initialised in the order they are declared, so these two must stay below the
    // harness: a scene object needs the engine running.
    engine::SceneObject& managerObject = engine::SceneObject::Create("MenuManager");
    engine::SceneObject& root = engine::SceneObject::CreateWithRect("Canvas");
    GameEngineMenuManager* manager = nullptr;
    Autoplay* autoplay = nullptr;
    std::vector<Heard> heard;
};

// The fields of one AutoPlayHint.
struct HintValues {
    bool IgnoreAutoPlay;
    int Priority;
    float ChanceDiscardClick;
};

// The covered index counts from 0, so 1 is B. The clicked set is compared exactly: a missing
// button fails a case just as an unwanted one does.
struct HintCase {
    const char* name;
    // For the buttons A, B and C: a hint, or none.
    std::map<std::string, HintValues> hints;
    std::optional<int> covered;
    std::set<std::string> clicked;
};

// Priority and discard are chances in percent, so 100 means certain.
HintValues Hint(bool ignore, int priority, float discard) {
    return {ignore, priority, discard};
}

class AutomatedClickHints : public AutomatedClicks, public testing::WithParamInterface<HintCase> {};

// Ten seconds of clicks at the default pace are some sixty clicks: a control that is a candidate is reached.
TEST_P(AutomatedClickHints, ClickOnlyWhatShowsAndWhatTheHintsAllow) {
    const HintCase& c = GetParam();
    GameEngineMenu& screen = Screen("MenuHints");
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        engine::Button& button = AddButton(screen, names[i], i);
        // A button without an entry gets no AutoPlayHint at all, rather than one with zeros, so
        // the plain candidate is tested too.
        if (auto hint = c.hints.find(names[i]); hint != c.hints.end()) {
            AutoPlayHint& added = button.Owner().AddComponent<AutoPlayHint>();
            added.IgnoreAutoPlay = hint->second.IgnoreAutoPlay;
            added.Priority = hint->second.Priority;
            added.ChanceDiscardClick = hint->second.ChanceDiscardClick;
        }
    }
    if (c.covered) Cover(screen, *c.covered);
    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    heard.clear();
    harness.Advance(kTenSeconds);
    // Guards the comparison below: a set drawn from a handful of clicks could lack a button by
    // chance. If three candidates are drawn evenly, the chance that one is missed in sixty clicks
    // is about (2/3)^60, which is negligible.
    EXPECT_GT(heard.size(), 20u);
    EXPECT_EQ(ClickedNames(), c.clicked);
}

// The rows set the rules against each other. Covering and IgnoreAutoPlay both outweigh a priority
// of 100. Of two certain priorities the higher takes each click, so with A at 100 and C at 150 A
// is never reached. A discard chance of 100 keeps B out of the ordinary draw, but a button chosen
// by its priority is clicked regardless of it.
INSTANTIATE_TEST_SUITE_P(
    Table, AutomatedClickHints,
    testing::Values(HintCase{"NoHints", {}, std::nullopt, {"A", "B", "C"}},
                    HintCase{"Covered", {}, 1, {"A", "C"}},
                    HintCase{"CoveredWithPriority", {{"B", Hint(false, 100, 0)}}, 1, {"A", "C"}},
                    HintCase{"Ignored", {{"B", Hint(true, 100, 0)}}, std::nullopt, {"A", "C"}},
                    HintCase{"Priority100", {{"B", Hint(false, 100, 0)}}, std::nullopt, {"B"}},
                    HintCase{"TwoPrioritiesTheHigherFirst",
                             {{"A", Hint(false, 100, 0)}, {"C", Hint(false, 150, 0)}},
                             std::nullopt,
                             {"C"}},
                    HintCase{"DiscardedAlways", {{"B", Hint(false, 0, 100)}}, std::nullopt, {"A", "C"}},
                    HintCase{
                        "DiscardedButWinsByPriority", {{"B", Hint(false, 100, 100)}}, std::nullopt, {"B"}}),
    testkit::CaseName());

// A hint of 50 wins about every other click; the rest go to the ordinary candidates, itself among them.
TEST_F(AutomatedClicks, APriorityIsAChanceInPercent) {
    GameEngineMenu& screen = Screen("MenuHalf");
    AddButton(screen, "A", 0).Owner().AddComponent<AutoPlayHint>().Priority = 50;
    AddButton(screen, "B", 1);
    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    heard.clear();
    // A minute gives some 360 clicks. The expected share is 0.5 + 0.5 × 0.5 = 0.75 with a
    // deviation near 0.023, so the tolerance of 0.08 leaves room for about three and a half
    // deviations.
    harness.Advance(60);
    const auto a = std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.name == "A"; });
    const double share = static_cast<double>(a) / static_cast<double>(heard.size());
    EXPECT_NEAR(share, 0.75, 0.08) << "half by the hint, half of the rest by the ordinary draw";
}

TEST_F(AutomatedClicks, NoClickWhileTheScreenOpensOrShowsASpinner) {
    GameEngineMenu& screen = Screen("MenuSpinner");
    AddButton(screen, "A", 0);
    ASSERT_TRUE(autoplay->EnableAutoplay());
    manager->ShowMenu(&screen);
    int openedAt = -1;
    // Steps frame by frame to note the first frame on which the menu is seen Opened; Open() would
    // hide that number. A click on that very frame is allowed, an earlier one is not.
    harness.StepUntil([&] {
        if (screen.menuState == GameEngineMenu::MenuState::Opened) openedAt = engine::Time::FrameCount();
        return openedAt >= 0;
    });
    ASSERT_GE(openedAt, 0);
    for (const Heard& h : heard)
        EXPECT_GE(h.frame, openedAt) << "clicked while opening";

    screen.ShowSpinner(std::nullopt, 0);
    heard.clear();
    // Three seconds at the default pace would bring some eighteen clicks, so an empty list is no
    // accident. The clicks after HideSpinner show that automated play was running all along and
    // merely waited.
    harness.Advance(3);
    EXPECT_TRUE(heard.empty()) << "clicked under the spinner";
    screen.HideSpinner();
    harness.Advance(3);
    EXPECT_FALSE(heard.empty()) << "the spinner gone, the clicks go on";
}

// With no pause between clicks a click lands on every frame; the delays of three openings, and delays the
// screens ask for, hold the next one back by their sum.
TEST_F(AutomatedClicks, DelaysAddUpAndThreeOpeningsHoldTheNextClickBackAtMostNineTenthsOfASecond) {
    GameEngineMenu& screen = Screen("MenuDelays");
    AddButton(screen, "A", 0);
    // Without a pause of its own between clicks, whatever gap is measured below comes from the
    // delays.
    autoplay->clickTreshhold = {0, 0};
    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    ASSERT_TRUE(harness.StepUntil([&] { return !heard.empty(); }, 60)) << "after the opening's own delay";
    // Counts frames from now to the next click. It gives -1 when none comes within 600 steps, so a
    // stall fails the comparisons instead of passing for a short wait.
    const auto framesToTheNextClick = [&] {
        heard.clear();
        const int from = engine::Time::FrameCount();
        harness.StepUntil([&] { return !heard.empty(); }, 600);
        return heard.empty() ? -1 : heard.front().frame - from;
    };
    EXPECT_EQ(framesToTheNextClick(), 1) << "a click every frame";

    for (int i = 0; i < 3; ++i)
        autoplay->Delay(0.2f);
    // The delays are added, not overlapped: 3 × 0.2 s at 60 frames a second is 36 frames, where
    // the longest one alone would be 12. One frame either way covers the rounding to whole frames.
    EXPECT_NEAR(framesToTheNextClick(), 36, 1) << "three delays of 0.2 s: 0.6 s of frames";

    for (int i = 0; i < 3; ++i)
        autoplay->ApplyMenuOpenDelay();
    // The time since the last click runs below zero while delays are pending, so its negative is
    // the wait that remains. Three openings may ask for 0.9 s at most together, 0.3 s each on
    // average.
    const double pending = -autoplay->GetSecondsSinceLastMenuButtonClick();
    EXPECT_GT(pending, 0.0);
    EXPECT_LE(pending, 0.9);
    const int frames = framesToTheNextClick();
    // Ties the reported wait to the one that really happens: 0.9 s would be 54 frames, and the
    // limit of 55 below adds one for rounding.
    EXPECT_NEAR(frames, pending * 60, 1.5);
    EXPECT_LE(frames, 55);
}

// The wait since the last click is on the engine's monotonic clock: the device's date jumping an hour back
// (a clock or summer-time change) leaves the clicks' pace alone.
TEST_F(AutomatedClicks, ADateChangeOnTheDeviceDoesNotStallTheClicks) {
    GameEngineMenu& screen = Screen("MenuClock");
    AddButton(screen, "A", 0);
    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    // A tick is 100 nanoseconds, so 3600 × 10,000,000 ticks is one hour. Were the wait measured on
    // the date, the next click would be about an hour away and the three seconds below would stay
    // silent.
    harness.Clock().SetUtcTicks(harness.Clock().UtcTicks() - 3600LL * 10'000'000LL);
    heard.clear();
    harness.Advance(3);
    // The default pace gives about eighteen clicks in this time; the low bound allows for the
    // random pauses.
    EXPECT_GT(heard.size(), 5u);
}

TEST_F(AutomatedClicks, ScrollViewsMoveToARandomPlaceAndSnapViewsToARandomPage) {
    GameEngineMenu& screen = Screen("MenuScrolls");
    auto& listObject = engine::SceneObject::CreateWithRect("List");
    Place(listObject, screen, {-400, 0}, {300, 300});
    auto& listContent = *engine::SceneObject::CreateWithRect("ListContent").GetRectTransform();
    listContent.SetParent(listObject.GetRectTransform(), false);
    // Content of 1200 in a view of 300 leaves 900 to scroll. Content no taller than the view would
    // have nowhere to go.
    listContent.SetSizeDelta({300, 1200});
    auto& list = listObject.AddComponent<engine::ScrollRect>();
    list.SetContent(&listContent);
    list.horizontal = false;
    // Without inertia the list does not glide on after a move, so the places counted below are not
    // the steps of one long glide.
    list.inertia = false;

    auto& pagesObject = engine::SceneObject::CreateWithRect("Pages");
    Place(pagesObject, screen, {400, 0}, {300, 300});
    auto& pagesContent = *engine::SceneObject::CreateWithRect("PagesContent").GetRectTransform();
    pagesContent.SetParent(pagesObject.GetRectTransform(), false);
    // Anchored and pivoted at the left edge, the content starts flush with the view, and the four
    // pages of 300 fill its width of 1200 exactly.
    pagesContent.SetAnchorMin({0, 0.5f});
    pagesContent.SetAnchorMax({0, 0.5f});
    pagesContent.SetPivot({0, 0.5f});
    pagesContent.SetSizeDelta({1200, 300});
    for (int i = 0; i < 4; ++i) {
        auto& item = *engine::SceneObject::CreateWithRect("Page" + std::to_string(i)).GetRectTransform();
        item.SetParent(&pagesContent, false);
        item.SetSizeDelta({300, 300});
    }
    auto& pagesScroll = pagesObject.AddComponent<engine::ScrollRect>();
    pagesScroll.SetContent(&pagesContent);
    pagesScroll.vertical = false;
    pagesScroll.inertia = false;
    auto& snap = pagesObject.AddComponent<GameEngineSnapScrollView>();
    snap.horizontal = true;
    std::set<int> pages;
    // The set keeps distinct page numbers, so going back to a page does not raise the count.
    snap.onPageChange.Subscribe([&](int page, engine::Transform*) { pages.insert(page); });
    std::set<float> listPlaces;
    list.onValueChanged.Subscribe([&](engine::Vector2 at) { listPlaces.insert(at.y); });

    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    harness.Advance(kTenSeconds);
    // Pages are drawn at random, so three of the four are asked for, not all; the next check holds
    // the numbers to 0 to 3.
    EXPECT_GE(pages.size(), 3u) << "pages of the snap view's four";
    EXPECT_TRUE(std::all_of(pages.begin(), pages.end(), [](int page) { return page >= 0 && page < 4; }));
    EXPECT_GE(listPlaces.size(), 5u) << "the list goes to many places";
    // Normalised positions run from 0 at the bottom to 1 at the top, so a random place must not
    // land outside the content.
    EXPECT_GE(list.VerticalNormalizedPosition(), 0.0f);
    EXPECT_LE(list.VerticalNormalizedPosition(), 1.0f);
}

TEST_F(AutomatedClicks, TheLogNamesEveryClickOnlyWhenAsked) {
    GameEngineMenu& screen = Screen("MenuLogged");
    AddButton(screen, "A", 0);
    ASSERT_TRUE(autoplay->EnableAutoplay());
    Open(screen);
    harness.Advance(2);
    ASSERT_FALSE(heard.empty());
    EXPECT_FALSE(log.Contains("ClickButton")) << "logging is off";
    // Switched on while automated play is already running: the setting is read as clicks happen,
    // not once at the start. Both lists are cleared so that the last click heard belongs to the
    // logged stretch.
    autoplay->IsLogEnabled = true;
    log.Clear();
    heard.clear();
    harness.Advance(2);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(log.Contains("@" + std::to_string(heard.back().frame) +
                             " AutoPlay - ClickButton A in menu: MenuLogged"))
        << "the line carries the frame of the click";
}

// The countdown runs on unscaled time: twenty times faster game time does not bring the loss sooner.
TEST_F(AutomatedClicks, ASimulatedSessionLossExpiresTheSessionOnRealTimeWithOrWithoutItsLogLine) {
    // Both passes use the same singletons, and the first ends with an expired session. The lines
    // below therefore put back the connection, the reported flag and the login reason, or the
    // second pass would begin already lost.
    for (const bool logged : {false, true}) {
        SCOPED_TRACE(logged ? "logged" : "not logged");
        GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
        connectivity->ResetForNewLogin();
        connectivity->connectivityLossReportedInSession = false;
        PlayerAccount::Instance()->loginReason = "AppStart";
        autoplay->simulateConnectionLoss = true;
        // Equal ends take the chance out of the draw: the countdown is exactly 2 seconds. Zero in
        // nextConnectionLoss stands for a countdown not yet armed.
        autoplay->connectionLossTime = {2, 2};
        autoplay->nextConnectionLoss = 0;
        ASSERT_TRUE(autoplay->EnableAutoplay());
        autoplay->IsLogEnabled = logged;
        log.Clear();
        harness.Step();
        EXPECT_FLOAT_EQ(autoplay->nextConnectionLoss, 2) << "the first frame arms the countdown";
        EXPECT_EQ(engine::Time::TimeScale(), 20);
        // At a scale of 20, two seconds of game time pass in 0.1 real seconds, so still being
        // connected after 1.9 proves that the countdown ignores the scale. The further 0.15 brings
        // the total to 2.05, just past the limit.
        harness.Advance(1.9f);
        connectivity->UpdateConnectivity();
        EXPECT_TRUE(connectivity->hasConnectivity) << "too soon";
        harness.Advance(0.15f);
        connectivity->UpdateConnectivity();
        EXPECT_FALSE(connectivity->hasConnectivity);
        EXPECT_EQ(PlayerAccount::Instance()->loginReason, "ConnectivityLoss_SessionExpired");
        // The loss itself must not depend on logging: with the log off the session expires just
        // the same and only the line is absent.
        EXPECT_EQ(log.Contains("AutoPlay - SimulateConnectionLoss"), logged);
        autoplay->DisableAutoplay();
    }
}

TEST_F(AutomatedClicks, TheLoadingScreenGetsNoAssetLoadingDelay) {
    autoplay->assetLoadingDelay = {2, 3};
    GameEngineMenu& loading = Screen("MenuLoading");
    GameEngineMenu& hub = Screen("MenuMain");
    for (GameEngineMenu* current : {&loading, &hub}) {
        // The current menu is set directly, so no opening has to be played; the delay looks at
        // which menu is current.
        manager->CurrentMenu = current;
        // The delay is drawn anew on each call, so twenty draws test the range better than one.
        for (int i = 0; i < 20; ++i) {
            const float delay = autoplay->GetAssetLoadingDelay();
            if (current == &loading) {
                EXPECT_EQ(delay, 0);
            } else {
                EXPECT_GE(delay, 2);
                EXPECT_LE(delay, 3);
            }
        }
    }
}

// The asset cache waits the drawn delay, in whole milliseconds, only with delayAssetLoading while automated
// play runs, and not while the loading screen is the current one.
TEST_F(AutomatedClicks, AssetLoadsWaitTheDrawnDelayOnlyWhenAskedAndOutsideTheLoadingScreen) {
    GameEngineAddressables& cache = *GameEngineAddressables::Instance();
    // With both ends at 2.5 the drawn delay is fixed, and 2.5 s must come back as 2500
    // milliseconds.
    autoplay->assetLoadingDelay = {2.5f, 2.5f};
    GameEngineMenu& loading = Screen("MenuLoading");
    GameEngineMenu& hub = Screen("MenuMain");
    struct Case {
        bool running;
        bool delayAssetLoading;
        GameEngineMenu* current;
        float milliseconds;
    };
    // The first row meets all three conditions; each of the others breaks exactly one of them and
    // must give 0.
    for (const Case& c : {Case{true, true, &hub, 2500}, Case{true, true, &loading, 0},
                          Case{true, false, &hub, 0}, Case{false, true, &hub, 0}}) {
        if (c.running) {
            ASSERT_TRUE(autoplay->EnableAutoplay());
        } else {
            autoplay->DisableAutoplay();
        }
        autoplay->delayAssetLoading = c.delayAssetLoading;
        manager->CurrentMenu = c.current;
        EXPECT_EQ(cache.GetAsyncLoadDelayTime(), c.milliseconds)
            << c.running << c.delayAssetLoading << c.current->Owner().Name();
    }
    int done = 0;
    ASSERT_TRUE(autoplay->EnableAutoplay());
    autoplay->delayAssetLoading = true;
    manager->CurrentMenu = &hub;
    cache.LoadAsync({std::make_shared<GameEngineAddressablesAssetReferenceSprite>(
                        engine::AssetReference("Missing"), [](GameEngineAddressablesAssetReference&) {})},
                    [&] { ++done; });
    // Stops just short of the 2.5 s delay. The completion callback must not have run by then, so
    // the delay is applied to a real load and not just reported by the getter.
    harness.Advance(2.3f);
    EXPECT_EQ(done, 0) << "the load has not started yet";
    autoplay->DisableAutoplay();
}

TEST_F(AutomatedClicks, TheCacheStepReArmsItselfUntilAutomatedPlayStops) {
    ASSERT_TRUE(autoplay->EnableAutoplay());
    // Armed by EnableAutoplay itself, before a frame has passed; DisableAutoplay below likewise
    // cancels it at once, without a step.
    EXPECT_TRUE(autoplay->IsInvoking(GameEngineAutoplayCore::kClearCache));
    harness.Advance(200);
    EXPECT_TRUE(autoplay->IsInvoking(GameEngineAutoplayCore::kClearCache)) << "re-armed after each run";
    autoplay->DisableAutoplay();
    EXPECT_FALSE(autoplay->IsInvoking(GameEngineAutoplayCore::kClearCache));
}

// Started by an argument that is not exactly "AutoPlay", or in a Production build, automated play neither
// clicks nor touches the time scale or the back-end calls' fault chance.
struct QuietCase {
    const char* name;
    std::vector<std::string> arguments;
    bool production;
};

class QuietAutomatedPlay : public AutomatedClicks, public testing::WithParamInterface<QuietCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    QuietAutomatedPlay() : AutomatedClicks(GetParam().arguments) {}
};

TEST_P(QuietAutomatedPlay, NeverClicksNorChangesTheScaleOrTheFailChance) {
    // The build type is changed after the constructor, where the argument "AutoPlay" has already
    // been seen. From then on EnableAutoplay must refuse, and even writing true to
    // IsAutoplayActive must read back as false.
    if (GetParam().production) {
        auto* settings = const_cast<GameEngineBuildSettings*>(GameEngine::buildSettings());
        ASSERT_NE(settings, nullptr);
        settings->buildType = GameEngineBuildSettings::BuildType::Production;
        EXPECT_FALSE(autoplay->EnableAutoplay());
        autoplay->IsAutoplayActive = true;
    }
    EXPECT_FALSE(autoplay->IsAutoplayActive);
    GameEngineMenu& screen = Screen("MenuQuiet");
    AddButton(screen, "A", 0);
    autoplay->playfabCallSimulateFailChance = 50;
    // The constructor has already run a frame, in the Production case with the "AutoPlay" argument
    // and before the build type was set. Starting from a known 1 makes the later check speak for
    // the frames of this test.
    engine::Time::SetTimeScale(1);
    Open(screen);
    harness.Advance(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The chance of 50 set above must stay in the settings and not be passed on to the back-end
    // calls.
    EXPECT_EQ(playfab::PlayFabHttp::simulateFailChance, 0);
}

// "autoplay" in small letters shows that the argument is matched with its case.
INSTANTIATE_TEST_SUITE_P(Table, QuietAutomatedPlay,
                         testing::Values(QuietCase{"OtherCase", {"autoplay"}, false},
                                         QuietCase{"Production", {"AutoPlay"}, true}),
                         testkit::CaseName());

// A road that presses its own buttons holds automated play's clicks back with its argument; the rest of
// automated play runs: the time scale, the fault chance.
class HeldAutomatedClicks : public AutomatedClicks {
protected:
    HeldAutomatedClicks() : AutomatedClicks({"AutoPlay", "AutoPlayHoldClicks"}) {}
};

TEST_F(HeldAutomatedClicks, NeverClickButStillRunFaster) {
    // EnableAutoplay is not called in this test: the first argument has started automated play and
    // the second has set clicksHeld.
    ASSERT_TRUE(autoplay->IsAutoplayActive);
    ASSERT_TRUE(autoplay->clicksHeld);
    GameEngineMenu& screen = Screen("MenuHeld");
    AddButton(screen, "A", 0);
    // With no pause between clicks an unheld button would be clicked on each frame, so three
    // silent seconds leave no room for chance.
    autoplay->clickTreshhold = {0, 0};
    autoplay->playfabCallSimulateFailChance = 50;
    Open(screen);
    harness.Advance(3);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine::Time::TimeScale(), 20);
    // In contrast to the quiet cases, the 50 reaches the back-end calls here, which shows that
    // holding the clicks does not switch off the rest.
    EXPECT_EQ(playfab::PlayFabHttp::simulateFailChance, 50);
    autoplay->DisableAutoplay();
}

struct ClientNameCase {
    std::vector<std::string> arguments;
    std::optional<std::string> name;
};

class AutoplayClientName : public testing::TestWithParam<ClientNameCase> {};

TEST_P(AutoplayClientName, IsTheFirstArgumentBeginningWithClient) {
    // The harness must exist first, as it supplies the arguments. The name is read by a static
    // call, so no Autoplay instance is needed for it.
    testkit::EngineHarness harness(1, GetParam().arguments);
    EXPECT_EQ(GameEngineAutoplayCore::GetAutoplayClientName(), GetParam().name);
}

// Of two matching arguments the first wins, and the bare word "Client" is a name too. "client7"
// fails on its small letter and "xClient" because the word is not at the start. The rows have no
// name field, so they are told apart by index.
INSTANTIATE_TEST_SUITE_P(Table, AutoplayClientName,
                         testing::Values(ClientNameCase{{"AutoPlay", "ClientBlue", "Client2"}, "ClientBlue"},
                                         ClientNameCase{{"Client"}, "Client"},
                                         ClientNameCase{{"client7", "xClient"}, std::nullopt},
                                         ClientNameCase{{}, std::nullopt}),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
