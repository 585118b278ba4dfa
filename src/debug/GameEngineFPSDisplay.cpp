/*
 * Smooths each frame's unscaled time in Update and shows the resulting rate, in labelText if there
 * is one, otherwise through OnGUI with a style and rectangle sized to the screen.
 */
#include "debug/GameEngineFPSDisplay.h"

#include "debug/DevelopmentBuild.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace courtrover {

namespace {

std::string RateText(int rate) {
    return std::to_string(rate) + " fps";
}

}  // namespace

void GameEngineFPSDisplay::Start() {
    RebuildStyleIfTheScreenChanged();
}

void GameEngineFPSDisplay::RebuildStyleIfTheScreenChanged() {
    if (labelText) return;
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    const engine::ScreenOrientation orientation = engine::Screen::Orientation();
    // The stored sizes start at -1, so the first call builds the style.
    if (width == screenWidth_ && height == screenHeight_ && orientation == orientation_) return;
    screenWidth_ = width;
    screenHeight_ = height;
    orientation_ = orientation;
    // The text size follows the height in whole pixels: 1080 gives 2160 / 60 = 36.
    style_ = {(2 * height) / 60, engine::Color::Black(), engine::TextAnchor::LowerCenter};
    rect_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void GameEngineFPSDisplay::Update() {
    RebuildStyleIfTheScreenChanged();
    smoothing_.AddFrame(engine::Time::UnscaledDeltaTime());
    if (labelText) labelText->SetText(RateText(smoothing_.Rate()));
}

void GameEngineFPSDisplay::OnGUI() {
    if (labelText || !IsDevelopmentBuild()) return;
    // A new text only when the rate changed.
    if (const int rate = smoothing_.Rate(); rate != shownRate_) {
        // shownRate_ starts at -1, which Rate does not return, so the first drawing makes the
        // text.
        shownRate_ = rate;
        shownText_ = RateText(rate);
    }
    engine::Gui::Label(rect_, shownText_, style_);
}

}  // namespace courtrover
