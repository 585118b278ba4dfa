/*
 * Drives the asset system frame by frame: catalogues, loads with use counts, template copies and
 * pack downloads. The fixture installs a small catalogue before each test, and the requests return
 * an operation object that the tests poll after stepping the harness. Loads and copies add a use
 * that has to be given back, while downloads move a pack's state and byte count forward. Delays,
 * failures and the download rate are set on the shared asset system, so a test sets them before
 * the requests they should affect.
 */
#include "engine/assets/Addressables.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace {

using engine::Addressables;
using engine::AssetLoadStatus;
using engine::AssetReference;

// Covers the cases the tests need: a pack present from the start, one of 1000 bytes fetched on
// demand, assets in no pack, and a template name that is not registered.
constexpr const char* kCatalog = R"({
  "packs": [{"name": "Base", "size": 0},
            {"name": "Later", "size": 1000, "delivery": "OnDemand"}],
  "assets": [
    {"key": "Logo", "type": "Sprite", "pack": "Base", "width": 8, "height": 4},
    {"key": "Sky", "type": "Texture2D", "pack": "Later", "width": 16, "height": 2},
    {"key": "Paint", "type": "Material"},
    {"key": "Crate", "type": "Template", "template": "AssetsTestCrate"},
    {"key": "Missing", "type": "Template", "template": "NoSuchTemplate"}
  ]})";

class AddressablesTest : public ::testing::Test {
protected:
    // The template is registered here because the catalogue refers to it only by name. Parse
    // returns an empty result on failure, and the ASSERT stops the test before that is
    // dereferenced.
    void SetUp() override {
        engine::Templates::Register("AssetsTestCrate", [](engine::SceneObject&) {});
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(kCatalog, error);
        ASSERT_TRUE(catalog) << error;
        assets().SetCatalog(std::move(*catalog));
    }
    // Looks up the current instance on every call instead of keeping a reference, so the tests go
    // through whichever one is current.
    Addressables& assets() { return Addressables::Current(); }

    testkit::EngineHarness harness;
};

TEST_F(AddressablesTest, BuildCatalogueReadsAndInstallTimePacksArePresent) {
    testkit::LogCapture log;
    // This is the build's own catalogue and not the text above, so the test depends on the entries
    // named below staying in it.
    const auto catalog = engine::AssetCatalog::LoadDefault();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_NE(catalog.Find("UI/Logo"), nullptr);
    EXPECT_EQ(catalog.Find("UI/Logo")->type, "Sprite");
    ASSERT_NE(catalog.FindPack("Menu"), nullptr);

    // Replaces the fixture's catalogue. Pack states then follow the new one: a pack delivered with
    // the install counts as downloaded at once, an on-demand pack does not.
    assets().SetCatalog(catalog);
    EXPECT_EQ(assets().Pack("Menu")->state, engine::AssetPackState::Downloaded);
    EXPECT_EQ(assets().Pack("DownloadAfterTutorial")->state, engine::AssetPackState::NotDownloaded);
}

TEST_F(AddressablesTest, MalformedCataloguesAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[]", "not a JSON object"},
        {R"({"assets": [{"type": "Sprite"}]})", "needs a key"},
        {R"({"assets": [{"key": "A", "type": "Sprite", "pack": "Nowhere"}]})", "unknown pack"},
        {R"({"packs": [{"name": "P", "size": -1}]})", "whole number"},
    };
    // Parse must both give nothing and explain why. The cases are a wrong top-level type, an asset
    // without a key, a pack that is not listed, and a negative size.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::AssetCatalog::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AddressablesTest, ReferencesCompareByKey) {
    EXPECT_EQ(AssetReference("Logo"), AssetReference("Logo"));
    EXPECT_NE(AssetReference("Logo"), AssetReference("Sky"));
    EXPECT_FALSE(AssetReference().RuntimeKeyIsValid());
    EXPECT_TRUE(AssetReference("Logo").RuntimeKeyIsValid());
}

TEST_F(AddressablesTest, LoadCompletesOnALaterFrameWithTheTypedAsset) {
    // The load is not done on return, even though its pack is present. That leaves the caller time
    // to attach WhenDone before the next frame completes it.
    auto load = assets().LoadAssetAsync<engine::Sprite>(AssetReference("Logo"));
    EXPECT_FALSE(load->IsDone());
    int calls = 0;
    load->WhenDone([&](engine::AssetLoad&) { ++calls; });
    harness.Step();
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(load->Status(), AssetLoadStatus::Succeeded);
    auto sprite = load->ResultAs<engine::Sprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture->Width(), 8);
    // Asking for a type other than the loaded one gives null rather than a wrongly typed object.
    EXPECT_EQ(load->ResultAs<engine::Texture2D>(), nullptr);
    EXPECT_EQ(assets().UseCount(AssetReference("Logo")), 1);
}

// Uses are counted per load, not per object: two loads share one material but need two releases.
// Once the count is back to 0 the asset is unloaded, and a later load makes a new object.
TEST_F(AddressablesTest, EveryLoadHoldsOneUseOfTheSameObjectUntilReleased) {
    const AssetReference paint("Paint");
    auto first = assets().LoadAssetAsync<engine::Material>(paint);
    auto second = assets().LoadAssetAsync<engine::Material>(paint);
    harness.Step();
    EXPECT_EQ(first->ResultAs<engine::Material>(), second->ResultAs<engine::Material>());
    EXPECT_EQ(assets().UseCount(paint), 2);

    EXPECT_TRUE(assets().Release(first));
    EXPECT_FALSE(assets().Release(first));  // a second release of one load gives nothing back
    EXPECT_EQ(assets().UseCount(paint), 1);
    EXPECT_TRUE(assets().Release(second));
    EXPECT_FALSE(assets().IsLoaded(paint));

    auto again = assets().LoadAssetAsync<engine::Material>(paint);
    harness.Step();
    EXPECT_NE(again->ResultAs<engine::Material>(), first->ResultAs<engine::Material>());
}

// Releasing a pending load is accepted and cancels it. It still finishes on the next frame, as
// failed, so code waiting for IsDone is not left hanging, and no use is counted.
TEST_F(AddressablesTest, ReleaseBeforeCompletionTakesNoUse) {
    auto load = assets().LoadAssetAsync<engine::Material>(AssetReference("Paint"));
    EXPECT_TRUE(assets().Release(load));
    harness.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Status(), AssetLoadStatus::Failed);
    EXPECT_EQ(assets().UseCount(AssetReference("Paint")), 0);
}

TEST_F(AddressablesTest, FailedLoadsReportWhyAndHoldNothing) {
    assets().InjectLoadFailure("Sky", "network down");
    struct Case {
        const char* key;
        std::string_view type;
        const char* reason;
    };
    // Four different causes: an unknown key, a type that disagrees with the catalogue, an injected
    // failure, and an entry whose template is not registered.
    const Case cases[] = {
        {"Nothing", "Sprite", "no asset with the key"},
        {"Logo", "Texture2D", "is a Sprite, not a Texture2D"},
        {"Sky", "Texture2D", "network down"},
        {"Missing", "Template", "cannot make"},
    };
    for (const auto& c : cases) {
        auto load = assets().LoadAssetAsync(AssetReference(c.key), c.type);
        harness.Step();
        EXPECT_EQ(load->Status(), AssetLoadStatus::Failed) << c.key;
        EXPECT_NE(load->Error().find(c.reason), std::string::npos) << load->Error();
        // A failed load took no use, so there is nothing to release and the count stays at 0.
        EXPECT_FALSE(assets().Release(load));
        EXPECT_EQ(assets().UseCount(AssetReference(c.key)), 0);
    }
}

TEST_F(AddressablesTest, DelaysReorderCompletions) {
    // The delay is added to the usual one frame, so Logo completes on the third step and Paint on
    // the first, although Logo was asked for earlier.
    assets().SetLoadDelayFrames("Logo", 2);
    std::vector<std::string> order;
    auto slow = assets().LoadAssetAsync<engine::Sprite>(AssetReference("Logo"));
    auto fast = assets().LoadAssetAsync<engine::Material>(AssetReference("Paint"));
    slow->WhenDone([&](engine::AssetLoad&) { order.push_back("Logo"); });
    fast->WhenDone([&](engine::AssetLoad&) { order.push_back("Paint"); });
    harness.StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"Paint"}));
    harness.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"Paint", "Logo"}));
}

TEST_F(AddressablesTest, TemplateCopiesHoldAUseUntilReleased) {
    auto parent = &engine::SceneObject::Create("Parent");
    auto operation = assets().InstantiateAsync(AssetReference("Crate"), &parent->GetTransform());
    harness.Step();
    ASSERT_EQ(operation->Status(), AssetLoadStatus::Succeeded);
    engine::SceneObject* copy = operation->Result().Get();
    ASSERT_NE(copy, nullptr);
    // The copy is named after the registered template, not after the key "Crate".
    EXPECT_EQ(copy->Name(), "AssetsTestCrate(Clone)");
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(assets().UseCount(AssetReference("Crate")), 1);

    // The parent was not made by InstantiateAsync, so it is refused and the count is untouched.
    EXPECT_FALSE(assets().ReleaseInstance(*parent));
    EXPECT_TRUE(assets().ReleaseInstance(*copy));
    EXPECT_EQ(assets().UseCount(AssetReference("Crate")), 0);
    // The use is given back at once, but the handle to the copy is checked only after another
    // frame, when it reads as empty.
    harness.Step();
    EXPECT_FALSE(operation->Result());
}

TEST_F(AddressablesTest, DependencyDownloadsMoveThePackOverFrames) {
    const AssetReference sky("Sky");
    assets().SetDownloadBytesPerFrame(400);
    EXPECT_EQ(assets().GetDownloadSize(sky), 1000);
    auto download = assets().DownloadDependenciesAsync(sky);
    // A second request for a pack already on its way joins the same download. Progress still grows
    // by 400 of 1000 a frame, and both finish together.
    auto sameTime = assets().DownloadDependenciesAsync(sky);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        harness.Step();
        progress.push_back(download->PercentComplete());
    }
    // The third frame needs only the last 200 bytes, so progress ends at exactly 1.0 and not at
    // 1.2.
    EXPECT_EQ(progress, (std::vector<float>{0.4f, 0.8f, 1.0f}));
    EXPECT_EQ(download->Status(), engine::DownloadStatus::Succeeded);
    EXPECT_EQ(sameTime->Status(), engine::DownloadStatus::Succeeded);
    EXPECT_EQ(assets().Pack("Later")->state, engine::AssetPackState::Downloaded);
    EXPECT_EQ(assets().GetDownloadSize(sky), 0);

    // Installed content needs nothing.
    auto installed = assets().DownloadDependenciesAsync(AssetReference("Logo"));
    harness.Step();
    EXPECT_EQ(installed->Status(), engine::DownloadStatus::Succeeded);
}

TEST_F(AddressablesTest, FailedDownloadsLeaveThePackFailedUntilRetried) {
    const AssetReference sky("Sky");
    assets().InjectDownloadFailure("Later", "no space");
    auto download = assets().DownloadDependenciesAsync(sky);
    harness.Step();
    EXPECT_EQ(download->Status(), engine::DownloadStatus::Failed);
    EXPECT_EQ(download->Error(), "no space");
    EXPECT_EQ(assets().Pack("Later")->state, engine::AssetPackState::Failed);

    // The pack stays failed until someone asks again. The injected failure has to be cleared
    // first, or the retry would meet it too.
    assets().ClearInjectedFailures();
    auto retry = assets().DownloadDependenciesAsync(sky);
    harness.Step();
    EXPECT_EQ(retry->Status(), engine::DownloadStatus::Succeeded);

    // A key missing from the catalogue gives an operation that fails on a later frame, not a null
    // one.
    auto unknown = assets().DownloadDependenciesAsync(AssetReference("Nothing"));
    harness.Step();
    EXPECT_EQ(unknown->Status(), engine::DownloadStatus::Failed);
}

}  // namespace

namespace {

// ResolvePack accepts an asset key or a pack name and has two kinds of empty answer: an empty
// string for a known asset in no pack, and nullopt for a key nobody knows.
TEST_F(AddressablesTest, APackNameIsAKeyForEveryAssetOfThePack) {
    EXPECT_EQ(assets().ResolvePack("Sky"), "Later");
    EXPECT_EQ(assets().ResolvePack("Later"), "Later") << "a pack's name stands for the pack";
    EXPECT_EQ(assets().ResolvePack("Paint"), "") << "in no pack: part of the build";
    EXPECT_EQ(assets().ResolvePack("Nothing"), std::nullopt);

    std::vector<std::string> requested;
    assets().packRequested.Subscribe([&](const std::string& pack) { requested.push_back(pack); });
    assets().SetDownloadBytesPerFrame(600);
    EXPECT_EQ(assets().GetDownloadSize(AssetReference("Later")), 1000);
    auto download = assets().DownloadDependenciesAsync(AssetReference("Later"));
    assets().DownloadDependenciesAsync(AssetReference("Logo"));
    // At 600 bytes a frame the 1000 bytes take two frames.
    harness.StepFrames(2);
    EXPECT_EQ(download->Status(), engine::DownloadStatus::Succeeded);
    EXPECT_EQ(assets().GetDownloadSize(AssetReference("Sky")), 0);
    // Neither this request nor the one for Logo raises packRequested, since both packs are already
    // present by then. Only the first download does.
    assets().DownloadDependenciesAsync(AssetReference("Sky"));
    EXPECT_EQ(requested, std::vector<std::string>{"Later"}) << "only a pack still to fetch is requested";
}

TEST_F(AddressablesTest, TheStoreAnswersWhatIsLeftOfAPackOnALaterFrame) {
    assets().SetDownloadBytesPerFrame(300);
    // As with loads, the extra frames come on top of the usual one, so the answer arrives on the
    // third step.
    assets().SetPackSizeDelayFrames(2);
    auto before = assets().GetPackDownloadSizeAsync("Later");
    auto installed = assets().GetPackDownloadSizeAsync("Base");
    harness.StepFrames(2);
    EXPECT_FALSE(before->IsDone()) << "two extra frames";
    harness.Step();
    ASSERT_TRUE(before->IsDone());
    EXPECT_EQ(before->Status(), AssetLoadStatus::Succeeded);
    EXPECT_EQ(before->Result(), 1000);
    EXPECT_EQ(installed->Result(), 0);

    assets().SetPackSizeDelayFrames(0);
    auto download = assets().DownloadDependenciesAsync(AssetReference("Sky"));
    harness.Step();
    // One frame has brought 300 bytes, leaving 700. The answer comes in the next step, before that
    // frame's own 300 are counted; otherwise it would be 400.
    auto during = assets().GetPackDownloadSizeAsync("Later");
    harness.Step();
    EXPECT_EQ(during->Result(), 700) << "answered at the start of the frame, before its bytes arrive";

    assets().InjectPackSizeFailure("Later", -6);
    auto refused = assets().GetPackDownloadSizeAsync("Later");
    harness.Step();
    EXPECT_EQ(refused->Status(), AssetLoadStatus::Failed);
    EXPECT_EQ(refused->ErrorCode(), -6);
    // A refused query reports 0 bytes, the same number as for an installed pack, so the status has
    // to be read before the result.
    EXPECT_EQ(refused->Result(), 0);
}

TEST_F(AddressablesTest, AnInjectedFailureCanWaitForPartOfThePack) {
    assets().SetDownloadBytesPerFrame(300);
    // The third argument is the number of bytes that arrive before the failure takes effect.
    assets().InjectDownloadFailure("Later", "connection lost", 400);
    auto download = assets().DownloadDependenciesAsync(AssetReference("Sky"));
    std::vector<float> progress;
    while (!download->IsDone()) {
        harness.Step();
        progress.push_back(download->PercentComplete());
    }
    // The second frame would reach 600 but is cut off at 400. The failure is reported one frame
    // later, with progress unchanged.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.4f, 0.4f})) << "it stops at 400 bytes, then fails";
    EXPECT_EQ(download->Error(), "connection lost");
    // The bytes received before the failure still count: 1000 - 400 = 600 are left to fetch.
    EXPECT_EQ(assets().GetDownloadSize(AssetReference("Sky")), 600);
}

}  // namespace
