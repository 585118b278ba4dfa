/*
 * Draws the match's possession line and two windows of cheat buttons in immediate mode, so each
 * OnGUI call lays everything out again and acts on a press at once. Start settles whether the
 * component stays and which match it serves. OnGUI then sets the scale that both window functions
 * read from unit_, and calls them through the callbacks given to Gui::Window. The window functions
 * use game without a check, since OnGUI returns early when there is none.
 */
#include "debug/screens/FPSDisplay.h"

#include <string>

#include "debug/DevelopmentBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Gui.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"

namespace courtrover {

namespace {

constexpr engine::Color kDarkBlue{0, 0, 0.5f, 1};

// False as well while the device object is not awake, so the windows are then not held back.
bool IsTelevision() {
    GameEngineDevice* device = GameEngineDevice::InstanceIfAwake();
    return device && device->IsAndroidTV();
}

}  // namespace

void FPSDisplay::Start() {
    if (!IsDevelopmentBuild()) {
        engine::Destroy(*this);
        return;
    }
    if (!game) game = Game::Current();
    if (game && game->isSlamDunk) hideTestMenu = true;
}

void FPSDisplay::OnGUI() {
    const GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    // With no profile awake the presentation mode counts as disabled, and the overlay is drawn.
    if (!game || (profile && profile->presentationMode != PresentationMode::Disabled)) return;
    const float width = static_cast<float>(engine::Screen::Width());
    const int height = engine::Screen::Height();
    const std::string possession = game->isSlamDunk ? std::string()
                                                    : "hasball: " + std::to_string(game->hasBall) +
                                                          ", hadball: " + std::to_string(game->hadBall) +
                                                          ", getball: " + std::to_string(game->getBall);
    // The font size is a thirtieth of the screen height: 1080 gives 2160 / 60 = 36.
    engine::Gui::Label({0, 0, width, static_cast<float>(height)}, possession,
                       {(2 * height) / 60, kDarkBlue, engine::TextAnchor::LowerCenter});
    if (hideTestMenu || game->isTutor || IsTelevision()) return;
    engine::GuiSkin& skin = engine::Gui::Skin();
    skin.buttonFontSize = skin.toggleFontSize = skin.labelFontSize = height / 45;
    // One unit is a 600th of the screen height, so at 1200 a unit is 2 and an 18-unit button is 36
    // high.
    unit_ = static_cast<float>(height) / 600;
    // Tall enough for the buttons; the window keeps its place once dragged.
    if (!window1_) window1_ = engine::Rect{0, 150 * unit_, 100 * unit_, 40 * unit_ + 6 * 20 * unit_};
    if (!window2_)
        window2_ = engine::Rect{width - 100 * unit_, 50 * unit_, 100 * unit_, 40 * unit_ + 7 * 20 * unit_};
    window1_ = engine::Gui::Window(
        kWindow1, *window1_, [this](int) { DrawTestMenu1(); }, "Testmenu1");
    window2_ = engine::Gui::Window(
        kWindow2, *window2_, [this](int) { DrawTestMenu2(); }, "Testmenu2");
}

void FPSDisplay::DrawTestMenu1() {
    engine::Rect place{5 * unit_, 20 * unit_, 90 * unit_, 18 * unit_};
    // Moves down a row whether or not the button was pressed, so that the rows below keep their
    // places.
    const auto button = [&](const std::string& caption) {
        const bool clicked = engine::Gui::Button(place, caption);
        place.y += 20 * unit_;
        return clicked;
    };
    GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    if (button("Hide")) hideTestMenu = true;
    if (button("Recorder")) {
        if (auto* hud = dynamic_cast<HUD*>(game->hud.Get())) hud->ShowRecordMenu();
    }
    const Stick* first = game->StickAt(game->stickCountTeam);
    // The button call stands left of the && so that it is drawn even without a first opponent.
    // That player's state decides for the whole team: if he is active and another is not, all end
    // inactive.
    if (button("Remove 5") && first) {
        const bool active = !first->active;
        for (int32_t i = game->stickCountTeam; i < 2 * game->stickCountTeam; ++i) {
            if (Stick* player = game->StickAt(i)) player->active = active;
        }
    }
    if (button("Posemode") && first) {
        const bool pose = !first->poseMode;
        for (int32_t i = game->stickCountTeam; i < 2 * game->stickCountTeam; ++i) {
            if (Stick* player = game->StickAt(i)) player->poseMode = pose;
        }
    }
    // The caption names what a press will do, not the present state.
    const bool dontSteal = profile && profile->testDontSteal;
    if (button(dontSteal ? "Steal" : "Don't steal") && profile) profile->testDontSteal = !dontSteal;
    if (button("Sim Win")) game->CheatSimulateResult(true);
    engine::Gui::DragWindow();
}

void FPSDisplay::DrawTestMenu2() {
    engine::Rect place{5 * unit_, 20 * unit_, 90 * unit_, 18 * unit_};
    // Each button needs a last ball holder: a press without one ends the window's buttons for the frame.
    bool stop = false;
    const auto pressed = [&](const std::string& caption) {
        if (stop) return false;
        const bool clicked = engine::Gui::Button(place, caption);
        place.y += 20 * unit_;
        if (clicked && !game->HadBall()) stop = true;
        return clicked && !stop;
    };
    Ball* ball = game->ball.Get();
    if (pressed("Out Left") && ball) game->CheatPassTo(-Game::HALFX, ball->z(), 1.5f, true);
    if (pressed("Out Right") && ball) game->CheatPassTo(Game::HALFX, ball->z(), 1.5f, true);
    // Aims at the z edge on the ball's own side; a z of exactly 0 counts as positive.
    if (pressed("Throwin") && ball)
        game->CheatPassTo(ball->x(), ball->z() >= 0 ? Game::HALFZ : -Game::HALFZ, 2, false);
    // The pressed call comes first in each condition, since it draws the button; the match state
    // only decides whether the press counts.
    if (pressed("Score 2") && game->isGameRunning() && !game->isSpecial()) {
        game->CheatShootTwo();
        if (engine::Input::GetKey(engine::KeyCode::LeftShift)) game->time = 999999;
    }
    if (pressed("Faint")) game->CheatFaint();
    if (pressed("Foul")) game->CheatFoul();
    if (pressed("Penalty")) game->CheatFreeThrows(false);
    engine::Gui::DragWindow();
}

}  // namespace courtrover
