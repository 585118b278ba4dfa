#pragma once

#include <string>

#include "CourtFixture.h"
#include "RecordingHud.h"
#include "engine/ui/Text.h"

namespace courtrover::testing {

// Every court character on the default court with the HUD's banner, after the tip-off: open play with
// nobody on the ball, everybody far apart until a test places him.
class PlayFixture : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        hud = &ShowThroughRecordingHud(court, court.global->Owner());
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

    RecordingHud* hud = nullptr;
};

}  // namespace courtrover::testing
