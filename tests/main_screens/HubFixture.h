#pragma once

// The main menu hub in the menu scene as the game builds it, over a player signed in against a scripted
// transport, with the popups it opens made as plain screens. Every control the hub reads is there (the
// layout's own where it binds one, a bare one otherwise), the tutorial is past every first-time step and
// nothing waits to be shown until a test puts it there.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PopupPiggyBankLastChance.h"
#include "collection/screens/PopupPromotion.h"
#include "competition/Badge.h"
#include "competition/LeagueManager.h"
#include "competition/RankManager.h"
#include "competition/SeasonsFixture.h"
#include "competition/screens/MenuSeason.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goals/screens/MenuTeam.h"
#include "goals/screens/PopupLeaderboard.h"
#include "goals/screens/PopupMissions.h"
#include "kit/PlatformFacebook.h"
#include "main_screens/screens/MenuMain.h"
#include "match_presentation/FTUEMask.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/MatchMenusFixture.h"
#include "services/screens/PopupFacebook.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/MenuFixture.h"
#include "ui/screens/MenuManager.h"

namespace hubtest {

using courtrover::GameEngineMenu;
using courtrover::MenuMain;

// Five ranks: 0 from 0 XP, 1 from 100, 2 from 240, 3 from 420, 4 from 640.
inline const char* kProgression = R"({"Levels":[{"XP":0},{"XP":100},{"XP":240},{"XP":420},{"XP":640}]})";

// Public, for the tables of cases that arrange a state.
class HubFixture : public matchmenustest::MatchMenusFixture {
public:
    using MatchMenusFixture::account;
    using MatchMenusFixture::manager;

    void SetUp() override {
        courtrover::game::RegisterGame();
        courtrover::PlayerAccount::SetServiceUrl("");
        engine::SceneManager::LoadScene("Menu");
        ASSERT_TRUE(harness.StepUntil([] {
            const auto* menus = courtrover::MenuManager::Current();
            return menus && menus->MenuLoading &&
                   menus->MenuLoading->menuState == GameEngineMenu::MenuState::Opened;
        }));
        manager = courtrover::MenuManager::Current();
        SignIn();
        TitleData(R"({"RedeemSkippedCardPacksInMainMenu":true,"MinRankToShowLeaderboards":2})");
        for (const char* step : {"GameTutorial", "FirstMatch", "SecondMatch", "OpenFirstVictoryPack",
                                 "TeamManagerEnter", "OpenLeaderboard"})
            courtrover::TutorialManager::Instance()->MarkStepComplete(step);
        hub = manager->MenuMain.Get();
        MakePopups();
        // A joined season keeps the season road open once it is shown.
        seasonstest::Configure({seasonstest::SeasonAt("S7", -1, 24)});
        seasonstest::Join("S7").DidShowStartOfSeason = true;
        MakeControls();
        SetRank(2);
    }

    // The title data of the sign-in with these game settings and social-login rules. Unless the settings
    // say otherwise, leagues are off and the last board's result was just fetched: the hub's two league
    // calls then answer at once, as they do when nothing is due, and ask the transport for nothing.
    void TitleData(const std::string& gameSettings, const std::string& facebook = "{}") {
        engine::Json settings = engine::Json::parse(gameSettings);
        settings.emplace("DisableLeagues", true);
        settings.emplace("LeaderboardResultsUpdateDelay", 3600);
        courtrover::LeagueManager::Instance()->lastLeaderboardResultsUpdate = engine::Time::UtcNow();
        engine::OrderedMap<std::string, std::string> values;
        values.insert_or_assign("Backend", accounttest::DefaultBackend().dump());
        values.insert_or_assign("GameSettings", settings.dump());
        values.insert_or_assign("PlayerProgression", kProgression);
        values.insert_or_assign("Facebook", facebook);
        std::string problem;
        ASSERT_TRUE(account->TitleDataReceived(values, &problem)) << problem;
    }

    void SetRank(int32_t rank) {
        const int32_t xp[] = {0, 100, 240, 420, 640};
        account->userProfile.userStatistics.insert_or_assign("XP", xp[rank]);
        ASSERT_EQ(account->CurrentRank(), rank);
    }
    void SetGamesPlayed(int32_t games) {
        account->userProfile.playerStatistics.insert_or_assign("GamesWon", games);
        account->userProfile.playerStatistics.insert_or_assign("GamesLost", 0);
    }

    template <class T>
    T& Popup(engine::Ref<T>& slot, const std::string& name) {
        if (!slot) slot = &uitest::MakeScreenObject<T>(*hub->GetTransform().Parent(), name);
        return *slot;
    }
    void MakePopups() {
        Popup(manager->PopupLevelUp, "PopupLevelUp");
        Popup(manager->PopupLeaderboard, "PopupLeaderboard");
        Popup(manager->PopupPackOpen, "PopupPackOpen");
        Popup(manager->PopupMissions, "PopupMissions");
        Popup(manager->PopupPiggyLastChance, "PopupPiggyLastChance");
        Popup(manager->PopupFacebook, "PopupFacebook");
        Popup(manager->PopupPromotion, "PopupPromotion");
        Popup(manager->PopupCardPack, "PopupCardPack");
        Popup(manager->MenuSeason, "MenuSeason");
        Popup(manager->MenuTeam, "MenuTeam");
        Popup(manager->MenuCloth, "MenuCloth");
    }

    // A control of the hub: the layout's, or a bare one under the hub when the layout has none.
    template <class T>
    T& Control(engine::Ref<T>& slot, const std::string& name) {
        if (!slot) {
            auto& object = engine::SceneObject::CreateWithRect(name);
            object.GetTransform().SetParent(&hub->GetTransform(), false);
            slot = &object.AddComponent<T>();
        }
        return *slot;
    }
    // A button with its count badge among its children.
    void ButtonWithBadge(engine::Ref<engine::Button>& button, const std::string& name) {
        Control(button, name);
        if (button->Owner().GetComponentInChildren<courtrover::Badge>(true)) return;
        engine::Ref<courtrover::Badge> badge;
        auto& object = engine::SceneObject::CreateWithRect(name + "Badge");
        object.GetTransform().SetParent(&button->GetTransform(), false);
        badge = &object.AddComponent<courtrover::Badge>();
        MakeLabel(*badge);
    }
    static void MakeLabel(courtrover::Badge& badge) {
        if (badge.labelValue) return;
        auto& label = engine::SceneObject::CreateWithRect("Label");
        label.GetTransform().SetParent(&badge.GetTransform(), false);
        badge.labelValue = &label.AddComponent<engine::Text>();
    }
    void MakeControls() {
        for (auto [button, name] : {std::pair{&hub->buttonTeam, "ButtonTeam"},
                                    {&hub->buttonCloth, "ButtonCloth"},
                                    {&hub->buttonMissions, "ButtonMissions"}})
            ButtonWithBadge(*button, name);
        Control(hub->buttonLeaders, "ButtonLeaders");
        Control(hub->buttonPig, "ButtonPig");
        Control(hub->buttonFacebookLogin, "ButtonFacebookLogin");
        Control(hub->labelFacebookPrize, "LabelFacebookPrize");
        MakeLabel(Control(hub->badgeShopNotification, "BadgeShop"));
        MakeLabel(Control(hub->badgePlayNotification, "BadgePlay"));
        Control(hub->panelVictoryPacks, "PanelVictoryPacks");
        Control(hub->ftueMaskOpenFirstVictoryPack, "FTUEMaskOpenFirstVictoryPack");
        Control(hub->ftueMaskOpenTeamManager, "FTUEMaskOpenTeamManager");
        Control(hub->ftueMaskOpenLeaderboard, "FTUEMaskOpenLeaderboard");
        Control(hub->ftueMaskPlay, "FTUEMaskPlay");
    }

    // Shows the hub and steps until it is opened or another screen came over it as it opened.
    void OpenHub() {
        manager->ShowMenu(hub);
        ASSERT_TRUE(harness.StepUntil(
            [&] { return hub->menuState == GameEngineMenu::MenuState::Opened || Top() != hub; }, 600));
    }
    GameEngineMenu* Top() const { return manager->CurrentMenu.Get(); }
    // Enough frames for any open or close clip to end.
    void Settle() { harness.StepFrames(40); }

    void QueueRankUps(std::initializer_list<int32_t> ranks) {
        for (int32_t rank : ranks)
            courtrover::RankManager::Instance()->AddRankEvaluationToHandle(
                {.RankBefore = rank - 1, .RankAfter = rank, .RankUp = true});
    }
    static size_t RankUpsQueued() {
        return courtrover::RankManager::Instance()->rankEvaluationsToHandle.size();
    }

    // A pack of 100 coins.
    static courtrover::CardPack CoinPack(const std::string& uid) {
        courtrover::CardPack pack;
        pack.UID = uid;
        courtrover::CardPackContent coins;
        coins.Type = "Currency";
        coins.Currency = "CN";
        coins.Amount = 100;
        pack.Content = {coins};
        return pack;
    }

    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->Owner().ActiveSelf();
    }
    template <class T>
    static bool Shown(const engine::Ref<T>& component) {
        return component && component->Owner().ActiveSelf();
    }

    MenuMain* hub = nullptr;
    // The hub of a phone, whose platform has Facebook; a test of a platform without it resets this.
    std::optional<testkit::PlatformFacebook> facebook{std::in_place};
};

}  // namespace hubtest
