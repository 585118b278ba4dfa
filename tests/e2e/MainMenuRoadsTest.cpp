// The two ways a player reaches the main menu, against the local back end over loopback, seeded: a new
// device whose tutorial and first match play unattended and meets the hub with only the victory-pack hint
// showing, and a returning player whose unopened pack the hub's popup queue opens at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "debug/Autoplay.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "framework/SceneTransitionManager.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/FTUEMask.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuMain;
using courtrover::MenuManager;

// The first-time steps of a player who has walked the whole first-time road.
constexpr const char* kRoadWalked =
    R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch","OpenFirstVictoryPack",)"
    R"("OpenFirstVictoryPackStartUnlocking","OpenFirstVictoryPackOpenNow","TeamManagerEnter",)"
    R"("OpenLeaderboard"]})";

class MainMenuRoads : public GameAgainstBackend {
protected:
    // The device plays the tutorial's drills and the match.
    MainMenuRoads() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}

    static MenuManager* Menus() { return MenuManager::Current(); }
    static MenuMain* Hub() { return Menus() ? Menus()->MenuMain.Get() : nullptr; }
    static const courtrover::GameEngineMenu* Top() {
        const MenuManager* menus = Menus();
        return menus ? menus->CurrentMenu.Get() : nullptr;
    }
    static std::string TopName() { return Top() ? Top()->Owner().Name() : "nothing"; }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveInHierarchy();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& part) {
        return part && part->Owner().ActiveInHierarchy();
    }

    // The match of the stadium scene, outside the tutorial.
    static const courtrover::Game* RunningMatch() {
        if (engine::SceneManager::ActiveScene().Name() == "Menu") return nullptr;
        const courtrover::Global* root = courtrover::Global::global();
        const courtrover::Game* game = root ? root->game.Get() : nullptr;
        return game && !game->isTutor ? game : nullptr;
    }

    // The tutorial's drills played by the device, each of its dialogs answered by its button through the
    // event system, until the menu scene is back.
    void TutorialUnattended() {
        ASSERT_TRUE(FramesUntil([&] { return RunningTutorial() != nullptr; }, 120)) << "no tutorial starts";
        const courtrover::GameEngineMenu* answered = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (engine::SceneManager::ActiveScene().Name() == "Menu") return true;
                const auto* manager = courtrover::GameEngineMenuManager::menuManager.Get();
                const auto* dialog =
                    manager ? dynamic_cast<const courtrover::Dialog*>(manager->CurrentMenu.Get()) : nullptr;
                if (dialog && dialog != answered && Opened(dialog) && dialog->panelButtonLeft) {
                    answered = dialog;
                    Press(dialog->panelButtonLeft->GetComponentInChildren<engine::Button>());
                }
                return false;
            },
            240))
            << "the tutorial never lets the player go";
    }

    // Frames for that many seconds of the engine's clock; the names of the screens that came on top of the
    // hub meanwhile.
    std::vector<std::string> ScreensOverTheHubFor(float seconds) {
        std::vector<std::string> over;
        const float end = engine::Time::ScaledTime() + seconds;
        EXPECT_TRUE(FramesUntil(
            [&] {
                if (Top() != Hub() && (over.empty() || over.back() != TopName())) over.push_back(TopName());
                return engine::Time::ScaledTime() >= end;
            },
            120));
        return over;
    }

    // The pack-opening screen is not built yet: the menu scene gets a bare one, which shows nothing but
    // takes its packs and comes on top, so that what the hub hands it can be seen.
    static courtrover::PopupPackOpen& BarePackOpeningPopup() {
        static const courtrover::layout::Node layout =
            courtrover::layout::ScreenNode<courtrover::PopupPackOpen>("PopupPackOpen");
        engine::Transform& canvas = Hub()->GetTransform().Parent()->Owner().GetTransform();
        auto& popup =
            *courtrover::LayoutBuilder::Build(layout, &canvas).GetComponent<courtrover::PopupPackOpen>();
        Menus()->PopupPackOpen = &popup;
        return popup;
    }

    void StoreReadOnly(const std::string& key, const std::string& value) {
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, key, value);
        ASSERT_TRUE(store.Commit());
    }
    bool StepStored(const std::string& step) {
        const engine::Json tutorial = ReadOnly("Tutorial");
        if (!tutorial.is_object() || !tutorial.contains("StepsCompleted")) return false;
        for (const engine::Json& stored : tutorial["StepsCompleted"])
            if (stored == step) return true;
        return false;
    }
};

TEST_F(MainMenuRoads, ANewPlayerWinsHisFirstMatchAndTheHubPointsAtHisFreePackAloneUntilHeOpensIt) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_EQ(routes, std::vector<std::string>{"Tutorial"});
    ASSERT_NO_FATAL_FAILURE(TutorialUnattended());

    // Before the first match the hub sends the player straight on to match-making, and the match plays.
    ASSERT_TRUE(FramesUntil([&] { return RunningMatch() != nullptr; }, 120))
        << "after the tutorial no match starts; on top: " << TopName();
    courtrover::MenuMatchResult* result = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            result = Menus() ? Menus()->MenuMatchResult.Get() : nullptr;
            return result && result->finishMatchResult && Shown(result->buttonBack);
        },
        600))
        << "the first match never ends in its result screen";
    ASSERT_TRUE(result->IsWin()) << "the seed's first match is won";
    const auto& packs = courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks;
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_TRUE(packs[0].IsFree) << "the first match's pack is free";

    // A person takes over from here.
    courtrover::Autoplay::Instance()->DisableAutoplay();
    Press(result->buttonBack);
    MenuMain* hub = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return Opened(hub = Hub()) && Top() == hub; }))
        << "the result screen does not lead to the hub; on top: " << TopName();
    EXPECT_FALSE(Shown(hub->buttonTeam));
    EXPECT_FALSE(Shown(hub->buttonMissions));
    EXPECT_FALSE(Shown(hub->buttonCloth));
    EXPECT_FALSE(Shown(hub->buttonLeaders));
    EXPECT_TRUE(Shown(hub->ftueMaskOpenFirstVictoryPack));
    EXPECT_FALSE(Shown(hub->ftueMaskOpenTeamManager));
    EXPECT_FALSE(Shown(hub->ftueMaskOpenLeaderboard));
    EXPECT_FALSE(Shown(hub->ftueMaskPlay));

    // While the hint guides the player, the popup queue shows nothing, however often it runs.
    EXPECT_EQ(ScreensOverTheHubFor(15), std::vector<std::string>{});

    // The slot the hint points at opens the pack, and the step is the back end's.
    ASSERT_TRUE(hub->panelVictoryPacks && !hub->panelVictoryPacks->slots.empty());
    const courtrover::PanelVictoryPackSlot* slot = hub->panelVictoryPacks->slots[0].Get();
    ASSERT_TRUE(slot && slot->cardPack) << "the first slot shows no pack";
    EXPECT_EQ(slot->cardPack->UID, packs[0].UID);
    Press(engine::Ref<engine::Button>(slot->Owner().GetComponent<engine::Button>()));
    EXPECT_TRUE(FramesUntil([&] { return StepStored("OpenFirstVictoryPack"); }))
        << "tapping the slot does not store the step";
    EXPECT_FALSE(Shown(hub->ftueMaskOpenFirstVictoryPack));
}

TEST_F(MainMenuRoads, AReturningPlayersUnopenedAchievementPackIsOpenedAsTheHubOpensAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    courtrover::Autoplay::Instance()->DisableAutoplay();
    StoreReadOnly("Tutorial", kRoadWalked);
    StoreReadOnly("Achievements", R"({"Achievements":[],"CardPacks":[{"UID":"achievement-pack-1",)"
                                  R"("DisplayName":"Achievement Pack","Type":"AchievementCardPack",)"
                                  R"("SubType":"Basic","StepIndex":1,)"
                                  R"("Content":[{"Type":"Currency","Currency":"CN","Amount":100}]}]})");

    // The same day's second sign-in goes straight to the hub, whose first run opens the pack.
    courtrover::SceneTransitionManager::Instance()->returnToMenu.clear();
    routes.clear();
    const MenuManager* before = Menus();
    engine::SceneManager::LoadScene("Menu");
    ASSERT_TRUE(FramesUntil([&] { return Menus() != before && Hub() != nullptr; }));
    courtrover::PopupPackOpen& popup = BarePackOpeningPopup();
    ASSERT_TRUE(FramesUntil([&] { return !routes.empty(); }));
    ASSERT_EQ(routes, std::vector<std::string>{"MenuMain"});
    ASSERT_TRUE(FramesUntil([&] { return Opened(Hub()); }));
    ASSERT_TRUE(FramesUntil([&] { return Top() == &popup; }, 10))
        << "the hub's popup queue does not open the pack; on top: " << TopName();
    ASSERT_EQ(popup.cardPacks.size(), 1u);
    EXPECT_EQ(popup.cardPacks[0]->UID, "achievement-pack-1");
    EXPECT_FALSE(popup.instantResult) << "the pack is opened with its animation";
    EXPECT_EQ(popup.autoClickTime, -1);
    EXPECT_TRUE(popup.allowMenuRequestInResult);

    // Nothing else comes while it is open, through two more timed runs of the queue.
    EXPECT_EQ(ScreensOverTheHubFor(7), std::vector<std::string>{"PopupPackOpen"});
}

}  // namespace
}  // namespace e2e
