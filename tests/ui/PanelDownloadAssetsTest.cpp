/*
 * Runs the download menu against a small made-up catalog and a download rate set in bytes per
 * frame, so its progress values can be worked out by hand. A template built in code supplies the
 * screen, which is opened through the menu manager or through the asset packs' own content check.
 * From then on control lies with the harness: stepped frames advance the download, the menu turns
 * that into a requested progress, and the shown progress eases after it. The tests read the menu's
 * fields between steps, so a value has to be read before the step that may change it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableAssetPacks.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/PanelDownloadAssets.h"

namespace uitest {
namespace {

using courtrover::GameEngineAddressableAssetPacks;
using courtrover::PanelDownloadAssets;
using Status = courtrover::GameEngineAddressableAssetPack::Status;

// Equal sizes keep the sums simple: at the fixture's 250 bytes a frame a pack of 1000 takes four
// frames and moves by 25 % in each.
constexpr const char* kCatalog = R"({
  "packs": [{"name": "DownloadOnInstall", "size": 1000, "delivery": "FastFollow"},
            {"name": "DownloadAfterTutorial", "size": 1000, "delivery": "OnDemand"},
            {"name": "P1", "size": 1000, "delivery": "FastFollow"},
            {"name": "P2", "size": 1000, "delivery": "FastFollow"},
            {"name": "P3", "size": 1000, "delivery": "FastFollow"}],
  "assets": []})";

// The download menu's template: the screen, and under it the content that fades in late, with its bar,
// labels, spinner and retry button.
const engine::Template& DownloadMenuTemplate() {
    engine::Templates::Register("MenuTestDownload", [](engine::SceneObject& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>().SetController("screen");
        auto& menu = root.AddComponent<PanelDownloadAssets>();
        auto& content = engine::SceneObject::CreateWithRect("Content");
        content.GetTransform().SetParent(&root.GetTransform(), false);
        // The menu is given the content's group, not the root's, so its late fade works on the
        // content alone and leaves the root's group to the screen's fade.
        menu.canvasGroup = content.AddComponent<engine::CanvasGroup>();
        auto child = [&content](const std::string& name) -> engine::SceneObject& {
            auto& object = engine::SceneObject::CreateWithRect(name);
            object.GetTransform().SetParent(&content.GetTransform(), false);
            return object;
        };
        menu.sliderProgress = child("Slider").AddComponent<engine::Slider>();
        menu.labelProgress = child("Progress").AddComponent<engine::Text>();
        menu.labelHint = child("Hint").AddComponent<engine::Text>();
        menu.buttonRetry = child("Retry").AddComponent<engine::Button>();
        menu.buttonTest = child("Test").AddComponent<engine::Button>();
        menu.panelSpinner = child("Spinner").AddComponent<courtrover::GameEngineSpinnerPanel>();
    });
    return *engine::Templates::Find("MenuTestDownload");
}

class DownloadMenu : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(kCatalog, error);
        ASSERT_TRUE(catalog) << error;
        assets().SetCatalog(std::move(*catalog));
        assets().SetDownloadBytesPerFrame(250);
        packs = GameEngineAddressableAssetPacks::Instance();
        packs->canRequestAfterTutorialContent = true;
        harness.Step();
    }

    engine::Addressables& assets() { return engine::Addressables::Current(); }
    // Null when no menu is current or the current one is of another type, which is how a popped
    // download menu is recognised.
    PanelDownloadAssets* Menu() const {
        return dynamic_cast<PanelDownloadAssets*>(manager->CurrentMenu.Get());
    }
    // Shown in a window: the screen's fade and the content's late one both above 0.
    static bool Visible(const PanelDownloadAssets& menu) {
        return menu.Owner().ActiveInHierarchy() &&
               engine::CanvasGroup::EffectiveAlpha(menu.labelHint->Owner()) > 0;
    }

    GameEngineAddressableAssetPacks* packs = nullptr;
};

TEST_F(DownloadMenu, AQuickCheckDownloadsBehindTheMenuWithoutEverShowingIt) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    std::vector<std::string> events;
    // The callback notes which menu is current at the moment it runs, so one string in the list
    // shows both that it ran once and that the download menu had already been popped.
    packs->CheckAndDownloadRequiredGameContent(
        [&] { events.push_back(manager->CurrentMenu.Get() == &a ? "done over A" : "done elsewhere"); }, &a,
        manager, &DownloadMenuTemplate(), true);
    PanelDownloadAssets* menu = Menu();
    ASSERT_NE(menu, nullptr) << "pushed over the current screen";
    engine::Ref<PanelDownloadAssets> alive(menu);
    EXPECT_FALSE(menu->buttonTest->Owner().ActiveSelf());
    std::vector<double> requested;
    bool everVisible = false;
    // Ends with the callback or after 110 frames. A check that never finishes leaves the list
    // empty and fails below instead of hanging.
    for (int frame = 0; frame < 110 && events.empty(); ++frame) {
        harness.Step();
        everVisible = everVisible || Visible(*menu);
        // Records changes only, so a frame without progress adds no duplicate to the list compared
        // below.
        if (requested.empty() || requested.back() != menu->progressRequested)
            requested.push_back(menu->progressRequested);
    }
    EXPECT_THAT(events, testing::ElementsAre("done over A")) << "popped first, then told";
    EXPECT_FALSE(everVisible) << "the check ended within the fade-in delay";
    EXPECT_TRUE(packs->downloadedAfterTutorialContent);
    // Two packs count one half each, and a frame brings 250 of 1000 bytes: 0.5 * 0.25 = 0.125 a
    // frame, so eight frames reach 1.
    EXPECT_THAT(requested, testing::ElementsAre(0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1));
    // Three seconds reach past the delay and the fade, so a fade-in left running after the pop
    // would be noticed.
    harness.Advance(3);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(Visible(*menu));
}

TEST_F(DownloadMenu, ASlowCheckFadesTheMenuInAfterItsDelay) {
    // At 2 bytes a frame the pack needs 500 frames, which keeps the menu open while the fade is
    // measured.
    assets().SetDownloadBytesPerFrame(2);
    manager->PushDownloadMenu(DownloadMenuTemplate(), {packs->GetAssetPack("P1")}, {});
    PanelDownloadAssets* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // The alpha is still 0 at 1.9 s, above 0 at 2.1 s and full at 2.4 s, so the delay ends between
    // the first two readings.
    harness.Advance(1.9f);
    EXPECT_EQ(menu->canvasGroup->Alpha(), 0);
    harness.Advance(0.2f);
    EXPECT_GT(menu->canvasGroup->Alpha(), 0);
    harness.Advance(0.3f);
    EXPECT_EQ(menu->canvasGroup->Alpha(), 1);
}

TEST_F(DownloadMenu, AFailureStopsTheBarAndARetryCountsTheRemainingPacksAnew) {
    assets().InjectDownloadFailure("P2", "connection lost", 500);
    int successes = 0;
    manager->PushDownloadMenu(
        DownloadMenuTemplate(),
        {packs->GetAssetPack("P1"), packs->GetAssetPack("P2"), packs->GetAssetPack("P3")},
        [&] { ++successes; });
    PanelDownloadAssets* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(harness.StepUntil(
        [&] { return menu->labelHint->GetText() == "DOWNLOADING P1 (1000 byte), 25.00 %"; }, 10));

    // One frame of easing: the bar closes three times the frame time of its distance.
    const double before = menu->progressCurrent;
    const double target = menu->progressRequested;
    harness.Step();
    EXPECT_NEAR(menu->progressCurrent, before + (target - before) * (testkit::EngineHarness::kFrame * 3),
                1e-6);
    // The label rounds down, so 0.999 reads 99% and 100% appears only when the bar has really
    // arrived.
    EXPECT_EQ(menu->labelProgress->GetText(),
              std::to_string(static_cast<int>(std::floor(menu->progressCurrent * 100))) + "%");

    ASSERT_TRUE(harness.StepUntil([&] { return menu->failed; }, 60));
    EXPECT_DOUBLE_EQ(menu->progressRequested, 1.0 / 3 + 1.0 / 3 * 0.5) << "a third, plus half of the second";
    EXPECT_EQ(menu->labelHint->GetText(), "FAILED TO DOWNLOAD P2");
    EXPECT_TRUE(menu->buttonRetry->Owner().ActiveSelf());
    EXPECT_FALSE(menu->panelSpinner->Owner().ActiveSelf());
    // P1 has left the list on completion, so what remains is exactly what a retry has to fetch.
    ASSERT_EQ(menu->packs.size(), 2u) << "the failed pack stays first";
    EXPECT_EQ(menu->packs.front()->name, "P2");
    // The bar need not have caught up with the requested value when the failure comes. It stays
    // where it was instead of easing on.
    const double stopped = menu->progressCurrent;
    harness.StepFrames(30);
    EXPECT_EQ(menu->progressCurrent, stopped) << "the bar stops";
    EXPECT_LE(stopped, menu->progressRequested);

    // Has to come before the retry, or P2 would run into the same failure again.
    assets().ClearInjectedFailures();
    menu->OnRetryClicked();
    EXPECT_EQ(menu->progressRequested, 0);
    EXPECT_FALSE(menu->buttonRetry->Owner().ActiveSelf());
    EXPECT_TRUE(menu->panelSpinner->Owner().ActiveSelf());
    harness.Step();
    EXPECT_EQ(menu->progressCurrent, 0) << "the bar starts again from 0";
    // The list shrinks to P3 alone when P2 completes, and that moment shows the new weights: one
    // of two packs is 0.5, no longer a third.
    ASSERT_TRUE(harness.StepUntil([&] { return menu->packs.size() == 1; }, 60));
    EXPECT_DOUBLE_EQ(menu->progressRequested, 0.5) << "each remaining pack counts one half";
    ASSERT_TRUE(harness.StepUntil([&] { return successes > 0; }, 60));
    EXPECT_EQ(menu->progressRequested, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(DownloadMenu, AnEmptyListSucceedsAtOnce) {
    int successes = 0;
    manager->PushDownloadMenu(DownloadMenuTemplate(), {}, [&] { ++successes; });
    harness.StepFrames(2);
    EXPECT_EQ(successes, 1) << "as soon as it opens";
    EXPECT_EQ(Menu(), nullptr) << "and popped";
}

}  // namespace
}  // namespace uitest
