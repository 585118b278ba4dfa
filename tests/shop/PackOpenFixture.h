#pragma once

// A pack-opening screen built from its layout, over a signed-in account whose back end answers every
// "CardPackRedeem" (after a delay the test sets, or with an error) and every other call with {}; the test
// opens packs, taps and runs the engine clock, and the fixture notes each step as it becomes active.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/net/ScriptedHttpTransport.h"
#include "shop/PacksFixture.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenServices.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/LayoutBuilder.h"

namespace packopentest {

using namespace courtrover;

using engine::Json;
using engine::ScriptedAnswer;

inline CardPackContent Coins(int32_t amount) {
    CardPackContent coins("Currency", "", amount);
    coins.Currency = "CN";
    return coins;
}

inline CardPackContent Bonus() {
    CardPackContent bonus = Coins(300);
    bonus.IsBonus = true;
    return bonus;
}

inline std::shared_ptr<CardPack> Pack(std::string uid, std::vector<CardPackContent> contents,
                                      std::string subType = "Gold") {
    auto pack = std::make_shared<CardPack>(std::move(contents));
    pack->UID = std::move(uid);
    pack->Type = "CardPack";
    pack->SubType = std::move(subType);
    return pack;
}

inline std::string KindOf(const PackOpenModule* step) {
    if (const auto* box = dynamic_cast<const PackOpenModuleShowBox*>(step))
        return box->showSuperBox ? "SuperBox" : "Box";
    if (dynamic_cast<const PackOpenModuleContent*>(step)) return "Card";
    if (dynamic_cast<const PackOpenModuleResult*>(step)) return "Result";
    if (dynamic_cast<const PackOpenModuleRedeem*>(step)) return "Redeem";
    return "?";
}

class PackOpenFixture : public packstest::PacksFixture {
protected:
    void SetUp() override {
        PacksFixture::SetUp();
        GameSettings settings;
        settings.PackOpenPrizeClickDelayStaging = 0.5f;
        settings.PackOpenPrizeClickDelay = 3;
        settings.PackOpenResultClickDelayBonus = 1;
        GameSettings::SetLoaded(settings);
        PackOpenServices& services = PackOpenServices::Current();
        services.piggyBankEligible = [] { return false; };
        transport->SetResponder([this](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
            if (request.url.find("CardPackRedeem") == std::string::npos) return ScriptedAnswer::Ok("{}");
            if (failRedeems > 0) {
                --failRedeems;
                return ScriptedAnswer::Status(
                    400, R"({"code":400,"error":"PackGone","errorMessage":"no such pack"})");
            }
            return ScriptedAnswer::Ok(R"({"PacksOpened":"7"})").AfterSeconds(replySeconds);
        });
        engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        popup = &LayoutBuilder::Build<PopupPackOpen>(canvas);
        // Woken, the screen hides itself until the menu manager pushes it.
        popup->Owner().SetActive(true);
        harness.Step();
    }
    void TearDown() override {
        GameSettings::SetLoaded(std::nullopt);
        PacksFixture::TearDown();
    }

    void Open(CardPackList packs, bool instant = false) {
        popup->Set(
            std::move(packs), -1, instant, [this](bool success) { finished.push_back(success); }, true);
        popup->OnMenuOpen();
        Record();
    }

    // Notes every step as it becomes active, with the pack it belongs to.
    void Record() {
        PackOpenSequencer& sequencer = *popup->packOpenSequencer;
        const PackOpenModule* active = sequencer.activeModule;
        if (!active || (active == lastStep && popup->cardPackIndex == lastPack)) return;
        lastStep = active;
        lastPack = popup->cardPackIndex;
        steps.push_back(KindOf(active));
        spinnerWhenEntered.push_back(popup->IsSpinnerActive());
    }

    // Runs the clock for that long, noting the steps and whether the spinner ever showed.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int frame = 0; frame < frames; ++frame) {
            harness.Step();
            Record();
            spinnerSeen = spinnerSeen || popup->IsSpinnerActive();
        }
    }

    void Tap() {
        popup->OnScreenClicked();
        Record();
    }

    std::vector<Json> Redeems() const { return ArgumentsSentTo("CardPackRedeem"); }

    PopupPackOpen* popup = nullptr;
    std::vector<std::string> steps;
    std::vector<bool> spinnerWhenEntered;
    std::vector<bool> finished;
    bool spinnerSeen = false;
    int failRedeems = 0;
    double replySeconds = 0.2;
    const PackOpenModule* lastStep = nullptr;
    int32_t lastPack = -2;
};

using Steps = std::vector<std::string>;

}  // namespace packopentest
