#pragma once

#include <string>
#include <vector>

#include "CourtFixture.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "match/PanelOverlay.h"
#include "match/PresentationViews.h"

namespace courtrover::testing {

// The HUD as the match rules drive it: its overlay banner, and the connection dialogs it was asked for.
class HudStandIn : public HudView {
public:
    struct OfflineDialog {
        bool tryAgain;
        std::string reason;
    };
    std::vector<OfflineDialog> offlineDialogs;
    int debugRefreshes = 0;

    bool IsDebugOptionsOpen() const override { return false; }
    engine::Color ShotMeterLightGreen() const override { return {}; }
    engine::Color ShotMeterDarkGreen() const override { return {}; }
    void ShowPauseButton(bool) override {}
    void HidePauseMenu() override {}
    void ShowOfflineDialog(bool tryAgain, const std::string& reason) override {
        offlineDialogs.push_back({tryAgain, reason});
    }
    void UpdateDebugHUD() override { ++debugRefreshes; }
};

// Every court character on the default court with the HUD's banner, after the tip-off: open play with
// nobody on the ball, everybody far apart until a test places him.
class PlayFixture : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        hud = &court.global->Owner().AddComponent<HudStandIn>();
        hud->panelOverlay =
            engine::Instantiate(*engine::Templates::Find("PanelOverlay")).GetComponent<PanelOverlay>();
        court.global->hud = hud;
        game().hud = hud;
        CreateCharacters();
        for (int i = 0; i < 10; ++i)
            Place(At(i),
                  {i < 5 ? -20.0f + 4.0f * static_cast<float>(i) : 4.0f + 4.0f * static_cast<float>(i - 5), 0,
                   i < 5 ? -10.0f : 10.0f});
        game().start = 1;
        game().isGameRunningCached = true;
        game().period = 1;
        game().time = 3600;
        harness.Step();
    }

    PanelOverlay& Banner() { return *hud->panelOverlay; }
    std::string BannerText() const { return hud->panelOverlay->labelTextMain->GetText(); }
    std::string BannerSubText() const { return hud->panelOverlay->labelTextSub->GetText(); }
    // Whether the referee blew his whistle since the last look.
    bool Whistled() {
        const bool blown = game().referee->referee != 0;
        game().referee->referee = 0;
        return blown;
    }

    HudStandIn* hud = nullptr;
};

}  // namespace courtrover::testing
