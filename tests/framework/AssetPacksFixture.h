/*
 * Prepares each test by loading the catalogue, limiting the download speed and signing in, after
 * which packs points at the live pack manager. Tests then step the harness to move downloads along
 * and read failures back from the player events sent through the transport.
 */
#pragma once

// A signed-in account over a scripted transport and a catalogue of one installed pack and three packs the
// store delivers, for the tests of the asset packs and their download views.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "engine/assets/Addressables.h"
#include "framework/GameEngineAddressableAssetPacks.h"

namespace assetpacktest {

// At 250 bytes a frame the packs need at least 4, 8 and 2 frames, the last frame of the 400-byte
// pack being partly used. Each pack holds one asset, so a loaded key shows which pack arrived.
inline constexpr const char* kCatalog = R"({
  "packs": [{"name": "Menu", "size": 0},
            {"name": "DownloadOnInstall", "size": 1000, "delivery": "FastFollow"},
            {"name": "DownloadAfterTutorial", "size": 2000, "delivery": "OnDemand"},
            {"name": "StadiumTheBlock", "size": 400, "delivery": "OnDemand"}],
  "assets": [
    {"key": "Logo", "type": "Sprite", "pack": "Menu", "width": 8, "height": 4},
    {"key": "Ball", "type": "Material", "pack": "DownloadOnInstall"},
    {"key": "Sky", "type": "Material", "pack": "DownloadAfterTutorial"},
    {"key": "Court", "type": "Material", "pack": "StadiumTheBlock"}
  ]})";

class AssetPacksFixture : public accounttest::AccountFixture {
protected:
    using Status = courtrover::GameEngineAddressableAssetPack::Status;

    void SetUp() override {
        AccountFixture::SetUp();
        std::string error;
        auto catalog = engine::AssetCatalog::Parse(kCatalog, error);
        // Stops the setup with the parser's message, because the next line moves the catalogue out
        // of the result.
        ASSERT_TRUE(catalog) << error;
        assets().SetCatalog(std::move(*catalog));
        assets().SetDownloadBytesPerFrame(250);
        SignIn();
        packs = courtrover::GameEngineAddressableAssetPacks::Instance();
        harness.Step();
    }

    engine::Addressables& assets() { return engine::Addressables::Current(); }

    std::vector<engine::Json> FailureEvents() const {
        return accounttest::PlayerEventsNamed(*transport, "player_error_download_assets");
    }

    // Borrowed from the singleton; null until SetUp reaches it.
    courtrover::GameEngineAddressableAssetPacks* packs = nullptr;
};

}  // namespace assetpacktest
