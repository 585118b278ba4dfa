// A new player's road at a window, against the local back end, with nothing but the mouse and the keyboard
// through SDL: the sign-in choice and the policy by clicks, the tutorial's drills by keys, the match-making
// the main menu sends him on to and the first match, its result screen, and quitting from the main menu with
// status 0. Each
// screen on the way is drawn with its own captions where its layout puts them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "TutorialKeyPlayer.h"
#include "WindowAgainstBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Tutorial.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using Step = courtrover::TutorialView::TutorStep;

// The shipped content with every stadium's match a few game seconds short: the whole match is played, only
// its clock runs out sooner.
class ShortMatches : public testkit::BackendContentFolder {
public:
    static constexpr int kSeconds = 20;

    ShortMatches() {
        courtrover::backend::Json stadiums = Read("title/Stadiums.json");
        for (auto& stadium : stadiums["Stadiums"]) {
            if (stadium.value("Duration", 0) > 0) stadium["Duration"] = kSeconds;
            if (stadium.value("DurationOvertime", 0) > 0) stadium["DurationOvertime"] = kSeconds / 2;
        }
        Write("title/Stadiums.json", stadiums.dump());
    }
};

class WindowRoad : public WindowAgainstBackend {
protected:
    // A small window: the stadium drawn in software at full size would make the long road too slow.
    WindowRoad() : WindowAgainstBackend({640, 360}) {}

    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    static courtrover::MenuManager* Menus() { return courtrover::MenuManager::Current(); }
    // The text a label of a screen shows.
    static std::string Caption(const engine::Ref<engine::Text>& label) {
        return label ? label->GetText() : "";
    }

    // The tutorial's drills played by keys until the player leaves from its last dialog; the drills met, in
    // order.
    std::vector<Step> TutorialByKeys(int32_t& dialogPresses) {
        std::vector<Step> seen;
        EXPECT_TRUE(FramesUntil([&] { return RunningTutorial() != nullptr; }, 120))
            << "the tutorial never starts";
        courtrover::Tutorial* tutorial = RunningTutorial();
        courtrover::Global* root = courtrover::Global::global();
        auto* hud = MatchHud();
        if (!tutorial || !hud) return seen;
        TutorialKeyPlayer player(*tutorial, *hud, root->menuManager.Get());
        const bool left = FramesUntil(
            [&] {
                const Step step = tutorial->CurrentStepEnum();
                if (step != Step::None && (seen.empty() || seen.back() != step)) seen.push_back(step);
                if (tutorial->leaving) return true;
                player.Play();
                return false;
            },
            240);
        player.LetGo();
        dialogPresses = player.DialogPresses();
        EXPECT_TRUE(left) << "the tutorial never lets the player go; its last drill: "
                          << (seen.empty() ? -1 : static_cast<int>(seen.back()));
        return seen;
    }

    // A period's end stops the match on the pause menu with its statistics until its continue button is
    // clicked: clicks it once it shows; answers whether it did.
    bool ContinuedFromPeriodEnd() {
        courtrover::HUD* hud = RunningMatch() ? MatchHud() : nullptr;
        auto* pause = hud ? dynamic_cast<courtrover::MenuPause*>(hud->menuPause.Get()) : nullptr;
        if (!pause || hud->backToMenuStarted || !Opened(pause) ||
            !pause->buttonContinue->Owner().ActiveInHierarchy())
            return false;
        Frames(2);
        Keep("road-period-end");
        EXPECT_TRUE(Shows(Caption(pause->labelScore), pause->labelScore->Owner()));
        ClickOn(pause->buttonContinue->Owner());
        // After the last period it leaves for the menus instead.
        EXPECT_TRUE(FramesUntil(
            [&] { return !RunningMatch() || hud->backToMenuStarted || !hud->IsPauseMenuOpen(); }, 5))
            << "a click on the period's statistics' CONTINUE does not take the match on: " << MatchState()
            << "; over the button lies " << TopmostOver(pause->buttonContinue->Owner());
        return true;
    }
    // A person who presses what the match offers: the pass key (which also jumps at the kickoff) and, now
    // and then, the shoot key, held a moment.
    void PlayAlong() {
        if (!RunningMatch()) return;
        ++matchFrames;
        if (matchFrames % 30 == 0 && !Pressed(SDLK_SPACE)) ADD_FAILURE() << SDL_GetError();
        if (matchFrames % 90 == 45 && !PushKey(SDLK_s, true)) ADD_FAILURE() << SDL_GetError();
        if (matchFrames % 90 == 75 && !PushKey(SDLK_s, false)) ADD_FAILURE() << SDL_GetError();
    }
    int64_t matchFrames = 0;
    // Where a match that does not end stands, for the failure to tell.
    static std::string MatchState() {
        const courtrover::Game* game = RunningMatch();
        if (!game) return "in the scene " + engine::SceneManager::ActiveScene().Name();
        return "clock " + std::to_string(game->time) + ", period " + std::to_string(game->period) +
               ", start " + std::to_string(game->start) + ", kickoff " + std::to_string(game->kickoff) +
               ", end " + std::to_string(game->end) + ", end of match " + std::to_string(game->endMatch) +
               ", ball with " + std::to_string(game->hasBall) + ", running " +
               (game->isGameRunning() ? "yes" : "no") + ", period statistics shown " +
               (game->statsShownAfterPeriod ? "yes" : "no") + ", pause menu " + PauseMenuState() +
               ", dunking " + (game->IsDunking() ? "yes" : "no") + ", time scale " +
               std::to_string(engine::Time::TimeScale()) + ", tutorial " + (game->isTutor ? "yes" : "no") +
               ", step " + std::to_string(game->timeStep) + ", slam dunk " +
               (game->isSlamDunk ? "yes" : "no") + ", one against one " + (OneAgainstOne() ? "yes" : "no") +
               ", testers' page " + (MatchHud() && MatchHud()->IsDebugOptionsOpen() ? "open" : "closed");
    }
    static bool OneAgainstOne() {
        const courtrover::GameProfile* profile = courtrover::GameProfile::InstanceIfAwake();
        return profile && profile->test1vs1;
    }
    static std::string PauseMenuState() {
        courtrover::HUD* hud = MatchHud();
        auto* pause = hud ? dynamic_cast<courtrover::MenuPause*>(hud->menuPause.Get()) : nullptr;
        if (!pause) return "missing";
        if (!hud->IsPauseMenuOpen()) return "closed";
        return "open, state " + std::to_string(static_cast<int>(pause->menuState)) + ", continue " +
               (pause->buttonContinue->Owner().ActiveInHierarchy() ? "shown" : "hidden");
    }
    // A key tapped: down in one frame, up in the next; false when SDL's queue refuses it.
    bool Pressed(SDL_Keycode key) {
        if (!PushKey(key, true)) return false;
        Frames(1);
        return PushKey(key, false);
    }

    ShortMatches content;
};

TEST_F(WindowRoad, ANewPlayerGoesFromTheSignInThroughTheTutorialAndTheFirstMatchToQuittingByMouseAndKeys) {
    ASSERT_NO_FATAL_FAILURE(NewGuestByClicks());
    ASSERT_EQ(routes, std::vector<std::string>{"Tutorial"});
    // The player's road, without the testers' overlay of a development build: in a window this small its
    // options button lies over the match's pause button, and its page, once open, holds the match.
    ASSERT_TRUE(courtrover::GameProfile::IsAwake());
    courtrover::GameProfile::Instance()->presentationMode = courtrover::PresentationMode::NoDebug;
    // The tutorial by keys, its dialogs by Return.
    int32_t dialogPresses = 0;
    const std::vector<Step> drills = TutorialByKeys(dialogPresses);
    ASSERT_EQ(drills, (std::vector<Step>{Step::Run, Step::Sprint, Step::Pass, Step::Shoot, Step::Dunk,
                                         Step::Steal, Step::Block, Step::Switch, Step::Dribble, Step::End}));
    EXPECT_EQ(dialogPresses, 10);
    // Back in the menus, the main menu sends the player on to his first match.
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 60));
    courtrover::MenuMain* main = nullptr;
    courtrover::MenuMatch* making = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return Menus() && Opened(making = Menus()->MenuMatch.Get()); }, 60))
        << "after the tutorial no match-making opens; the top screen: "
        << (Menus() && Menus()->CurrentMenu ? Menus()->CurrentMenu->Owner().Name() : "none");
    ASSERT_TRUE(FramesUntil([&] { return making->state == courtrover::MenuMatch::State::StartingMatch; }));
    Keep("road-match-making");
    EXPECT_TRUE(Shows(Caption(making->labelOwnName), making->labelOwnName->Owner()));
    EXPECT_TRUE(Shows(Caption(making->labelOpponentName), making->labelOpponentName->Owner()));
    // In its last seconds the stadium's picture comes up behind the players and the countdown.
    ASSERT_TRUE(FramesUntil([&] {
        const auto& preview = making->imagePreview;
        return preview->Owner().ActiveInHierarchy() && preview->GetColor().a > 0.9f;
    }));
    Frames(1);
    Keep("road-match-making-countdown");
    EXPECT_TRUE(Shows(Caption(making->labelCountdown), making->labelCountdown->Owner()));
    ASSERT_TRUE(FramesUntil([] { return RunningMatch() && RunningMatch()->isGameReady; }, 120))
        << "the match never gets ready";

    // The stadium's intro, skipped by Escape as it offers, then the match with its score and clock.
    courtrover::Game* game = RunningMatch();
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (game->intro == 0) return true;
            if (game->canSkipSequence && !Pressed(SDLK_ESCAPE)) ADD_FAILURE() << SDL_GetError();
            return false;
        },
        60))
        << "the intro never ends";
    courtrover::HUD* hud = MatchHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return game->isGameRunning(); }, 60)) << "the match clock never starts";
    Frames(60);
    Keep("road-match");
    ASSERT_FALSE(hud->IsPauseMenuOpen()) << "the match starts paused";
    EXPECT_TRUE(Shows(Caption(hud->labelScore1), hud->labelScore1->Owner()));
    EXPECT_TRUE(Shows(Caption(hud->labelTime), hud->labelTime->Owner()));

    // The pause button opens the pause menu, whose resume button goes back to the match.
    ClickOn(hud->buttonPause->Owner());
    ASSERT_TRUE(FramesUntil([&] { return hud->IsPauseMenuOpen() && Opened(hud->menuPause.Get()); }))
        << "a click on the pause button opens no pause menu";
    Frames(2);
    Keep("road-pause-menu");
    EXPECT_TRUE(Shows(Caption(hud->menuPause->labelTab), hud->menuPause->labelTab->Owner()));
    auto* pause = dynamic_cast<courtrover::MenuPause*>(hud->menuPause.Get());
    ASSERT_NE(pause, nullptr);
    ClickOn(pause->buttonResume->Owner());
    ASSERT_TRUE(FramesUntil([&] { return !hud->IsPauseMenuOpen() && game->isGameRunning(); }))
        << "the resume button does not go back to the match";

    // The match plays out, the menu scene comes back with the result screen and its buttons.
    courtrover::MenuMatchResult* result = nullptr;
    int32_t periodEnds = 0;
    const bool ended = FramesUntil(
        [&] {
            if (ContinuedFromPeriodEnd()) ++periodEnds;
            if (HasFailure()) return true;
            PlayAlong();
            result = Menus() ? Menus()->MenuMatchResult.Get() : nullptr;
            return result && result->IsOpen() && result->buttonBack->Owner().ActiveInHierarchy();
        },
        // The match runs at real time in the window, and a tie goes on to overtime and a shoot-out: on a
        // loaded machine that takes over four minutes.
        420);
    if (!ended) Keep("road-match-unended");
    ASSERT_TRUE(ended) << "the match never ends in its result screen: " << MatchState();
    ASSERT_FALSE(HasFailure()) << "the match stopped where a person could not go on";
    EXPECT_GT(periodEnds, 0) << "the periods end with their statistics";
    Frames(30);
    Keep("road-result");
    const auto* backCaption = result->buttonBack->Owner().GetComponentInChildren<engine::Text>();
    ASSERT_NE(backCaption, nullptr);
    EXPECT_TRUE(Shows(backCaption->GetText(), result->buttonBack->Owner()));
    EXPECT_TRUE(Shows(Caption(result->labelOwnName), result->labelOwnName->Owner()));
    ClickOn(result->buttonBack->Owner());

    // The main menu again; Escape asks to quit, QUIT ends the run with status 0.
    ASSERT_TRUE(FramesUntil([&] { return Opened(main = Menus()->MenuMain.Get()) && main->IsInteractable(); }))
        << "the result screen's button does not lead to the main menu";
    // A new player's first pack is hinted, and the hint holds the keys until he opens the pack it points at:
    // a click on its slot; whatever the tap opens over the main menu, the back key closes.
    if (main->IsAnyFTUEActive()) {
        ASSERT_TRUE(main->panelVictoryPacks && !main->panelVictoryPacks->slots.empty());
        ClickOn(main->panelVictoryPacks->slots[0]->Owner());
        ASSERT_TRUE(FramesUntil([&] { return !main->IsAnyFTUEActive(); })) << "the first pack's hint stays";
        Frames(30);
        // The free pack's popup has hints of its own, which hold the keys too: start its unlocking, open it,
        // and tap through its cards.
        courtrover::PopupCardPack* popup = Menus()->PopupCardPack.Get();
        const auto hinted = [](const engine::Ref<courtrover::FTUEMask>& mask) {
            return mask && mask->Owner().ActiveInHierarchy();
        };
        if (Opened(popup) && hinted(popup->ftueMaskStartUnlocking)) {
            ClickOn(popup->buttonStartUnlock->Owner());
            ASSERT_TRUE(FramesUntil([&] { return hinted(popup->ftueMaskOpenNow); }))
                << "starting the free pack leads on to opening it";
            ClickOn(popup->buttonOpenNow->Owner());
            courtrover::PopupPackOpen* opening = Menus()->PopupPackOpen.Get();
            ASSERT_TRUE(FramesUntil([&] { return opening->IsOpen(); })) << "the free pack does not open";
            ASSERT_TRUE(FramesUntil(
                [&] {
                    if (opening->IsOpen()) ClickAtPixel(150, window.height / 2);
                    return !opening->IsOpen();
                },
                120))
                << "tapping does not get through the pack's cards";
            Frames(30);
        }
        if (Menus()->CurrentMenu.Get() != main) PressKey(SDLK_ESCAPE);
        ASSERT_TRUE(FramesUntil([&] { return Menus()->CurrentMenu.Get() == main && main->IsInteractable(); }))
            << "the back key does not close what the pack's slot opened";
    }
    PressKey(SDLK_ESCAPE);
    courtrover::Dialog* dialog = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog = TopDialog()); })) << "Escape asks nothing";
    Frames(2);
    EXPECT_TRUE(Shows("QUIT", dialog->labelButtonLeft->Owner()));
    ClickOn(dialog->buttonImageLeft->Owner());
    ASSERT_TRUE(FramesUntil([] { return engine::Application::QuitRequested(); }));
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace
}  // namespace e2e
