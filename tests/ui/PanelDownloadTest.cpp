/*
 * Follows a small download widget through a pack already present, a running download, a failure
 * with a second binding, and a null record. The fixture builds the widget by hand and counts its
 * completion events, while the pack record holds the download's own state. Stepping the harness
 * moves the record, and the widget copies it into its label and slider a frame later.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AssetPacksFixture.h"
#include "kit/LogCapture.h"
#include "ui/PanelDownload.h"

namespace assetpacktest {
namespace {

using courtrover::PanelDownload;

class PanelDownloadTest : public AssetPacksFixture {
protected:
    void SetUp() override {
        AssetPacksFixture::SetUp();
        auto& object = engine::SceneObject::CreateWithRect("PanelDownload");
        group = &object.AddComponent<engine::CanvasGroup>();
        panel = &object.AddComponent<PanelDownload>();
        panel->labelDownload = object.AddComponent<engine::Text>();
        auto& slider = engine::SceneObject::CreateWithRect("Progress");
        slider.GetTransform().SetParent(&object.GetTransform(), false);
        panel->progressDownload = slider.AddComponent<engine::Slider>();
        // Counts failures as well as successes, since the widget raises the event for both.
        panel->onDownloadCompleted.Subscribe([this] { ++completions; });
        // A starting alpha other than 1 shows that binding a download resets the group to fully
        // visible.
        group->SetAlpha(0.2f);
        harness.Step();
    }

    std::string Label() const { return panel->labelDownload->GetText(); }
    // Looks at the active flag, not the alpha, so a widget that is still fading out counts as
    // shown.
    bool Shown() const { return panel->Owner().ActiveSelf(); }

    testkit::LogCapture log;
    engine::CanvasGroup* group = nullptr;
    PanelDownload* panel = nullptr;
    int completions = 0;
};

TEST_F(PanelDownloadTest, APackOnTheDeviceHidesTheWidgetAtOnceAndTellsNobody) {
    panel->Download(packs->GetAssetPack("Menu"));
    EXPECT_FALSE(Shown()) << "no fade";
    harness.StepFrames(5);
    EXPECT_EQ(completions, 0);
}

TEST_F(PanelDownloadTest, ADownloadStartedElsewhereIsFollowedToItsEnd) {
    auto pack = packs->DownloadAssetPack("DownloadOnInstall");
    harness.StepFrames(2);
    panel->Download(pack);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(Label(), "DOWNLOADING...");
    harness.Step();
    const float shown = pack->downloadProgress;
    EXPECT_GT(shown, 0);
    // The slider has to match the value read before this step, as the widget lags the record by
    // one frame.
    harness.Step();
    EXPECT_FLOAT_EQ(panel->progressDownload->Value(), shown) << "the record moves after the frame's updates";
    ASSERT_TRUE(harness.StepUntil([&] { return completions > 0; }, 20));
    EXPECT_EQ(pack->downloadStatus, Status::Success);
    // The event comes when the fade starts, not when it ends: the widget is still active 0.5 s
    // later and gone after 1.1 s.
    harness.Advance(0.5f);
    EXPECT_TRUE(Shown()) << "fading out over a second";
    EXPECT_LT(group->Alpha(), 0.9f);
    harness.Advance(0.6f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(completions, 1);
}

TEST_F(PanelDownloadTest, AFailureStaysShownUntilTheWidgetIsBoundAgain) {
    assets().InjectDownloadFailure("StadiumTheBlock", "timed out", 0);
    auto pack = packs->GetAssetPack("StadiumTheBlock");
    panel->Download(pack);
    EXPECT_EQ(pack->downloadStatus, Status::Downloading) << "the widget starts the download";
    ASSERT_TRUE(harness.StepUntil([&] { return completions > 0; }, 20));
    EXPECT_EQ(Label(), "DOWNLOAD FAILED");
    // A success would have faded by now; a failure starts no fade.
    harness.StepFrames(90);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(completions, 1);

    assets().ClearInjectedFailures();
    panel->Download(pack);
    EXPECT_EQ(pack->downloadStatus, Status::Downloading) << "bound again: the failed pack restarts";
    EXPECT_EQ(Label(), "DOWNLOADING...");
    ASSERT_TRUE(harness.StepUntil([&] { return !Shown(); }, 200));
    // One event for the failure and one for the later success. Binding again adds no extra one.
    EXPECT_EQ(completions, 2);
}

TEST_F(PanelDownloadTest, NoRecordShowsTheFailure) {
    panel->Download(nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label(), "DOWNLOAD FAILED");
}

}  // namespace
}  // namespace assetpacktest
