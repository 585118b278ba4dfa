// Another player's profile on the main menu against the local back end: its statistics rows in order with
// their values as the back end serves that player, the report button only for another player, the report
// form's rule, a report kept by the back end and handed to the mail composer with the back end's texts
// encoded byte for byte, a failed report told for 3 s with the form kept, and the full-size picture fetched
// from the content address only when the address names the small size, dropped after a switch of player;
// the team's logo, stars and panel, the prizes of the shown player's next rank from the title data, and
// another player's achievements in the service's order without redeem buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnTheMainMenuAgainstBackend.h"
#include "account/GameEngineCache.h"
#include "backend/Statistics.h"
#include "collection/ClothDefinition.h"
#include "collection/screens/ClothNode.h"
#include "engine/core/SceneObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineMisc.h"
#include "kit/BackendContentFolder.h"
#include "kit/PlatformFacebook.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupProfile.h"
#include "main_screens/screens/PopupReportPlayer.h"
#include "match/Team.h"
#include "match_presentation/PanelStars.h"
#include "shop/ResourceProvider.h"
#include "shop/screens/PanelReward.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;
using courtrover::PanelStatsEntry;
using courtrover::PopupProfile;
using courtrover::PopupReportPlayer;
using engine::Json;

constexpr const char* kOtherName = "J\xC3\xBCrgen & #1 100%";

class ProfileAgainstBackend : public OnTheMainMenuAgainstBackend {
protected:
    void SetUp() override {
        // The hub's popup queue runs again as its league calls answer, and what it shows then (a new
        // player's promotion, the social login) would come over the profile the tests open: the content
        // has no promotions and no leagues.
        content.DisablePromotions();
        courtrover::backend::Json settings = content.Read("title/GameSettings.json");
        settings["DisableLeagues"] = true;
        content.Write("title/GameSettings.json", settings.dump());
        backendDataDirectory = content.DataDirectory();
        OnTheMainMenuAgainstBackend::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(manager->PopupProfile && manager->PopupReportPlayer)
            << "the menu scene builds both popups";
        ASSERT_NO_FATAL_FAILURE(MakeOtherPlayer());
    }

    // Another account: the guest's team and players with career results, three clothes, eight games of which
    // the first two have no result, and an avatar at the content address.
    void MakeOtherPlayer(const std::string& avatarQuery = "?width=128&height=128") {
        const Json team = ReadOnly("Team");
        Json players = ReadOnly("Players");
        ASSERT_TRUE(players["Players"].is_array() && players["Players"].size() >= 3);
        auto& list = players["Players"];
        list[0]["PlayerResult"] = {{"points", 40}, {"steals", 2}, {"passes", 7}};
        list[1]["PlayerResult"] = {{"points", 40}, {"steals", 3}, {"passes", 9}};
        Json games = Json::array({{{"TeamResult", nullptr}}, Json::object()});
        for (int game = 3; game <= 8; ++game)
            games.push_back({{"TeamResult",
                              {{"BallPossession", game * 10},
                               {"FieldGoalAttempts", game},
                               {"DunkCount", 1},
                               {"PassCount", 2 * game}}}});
        auto store = server->GetStore().Begin();
        const auto other =
            store.CreateAccount(courtrover::backend::IdentityKind::CustomId, "profile-other", "test");
        ASSERT_TRUE(other);
        otherId = other->playerId;
        store.SetDisplayName(otherId, kOtherName);
        const auto readOnly = courtrover::backend::DataScope::ReadOnly;
        store.SetUserData(otherId, readOnly, "Team", team.dump());
        store.SetUserData(otherId, readOnly, "Players", players.dump());
        store.SetUserData(otherId, readOnly, "Clothes",
                          R"({"Clothes":[{"ItemID":"a"},{"ItemID":"b"},{"ItemID":"c"}]})");
        store.SetUserData(otherId, readOnly, "GameHistory", Json{{"Games", games}}.dump());
        store.SetUserData(otherId, readOnly, "PlayTime", R"({"TotalPlayedSeconds":3725})");
        store.SetAvatarUrl(otherId, server->BaseUrl() + "/cdn/avatar_ball.png" + avatarQuery);
        ASSERT_TRUE(store.Commit());
    }

    PopupProfile& Profile() { return *manager->PopupProfile; }
    PopupReportPlayer& Report() { return *manager->PopupReportPlayer; }

    void OpenProfileOf(std::optional<std::string> playerId) {
        Profile().PlayerId = std::move(playerId);
        manager->PushMenu(&Profile());
        // Every refresh the opening asked for has answered: the content shows again.
        ASSERT_TRUE(FramesUntil([&] {
            return Opened(&Profile()) && Profile().playerStats.has_value() &&
                   !Profile().updatingIndicator->ActiveSelf();
        }));
        harness.StepFrames(2);
    }

    // The table's rows as the popup made them: name, header, value, highlighted.
    struct Row {
        std::string name, header, value;
        bool highlighted;
    };
    std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (engine::Transform* child : Profile().panelStats->Children()) {
            const auto* entry = child->Owner().GetComponent<PanelStatsEntry>();
            if (!entry) continue;
            rows.push_back({child->Owner().Name(), entry->labelHeader->GetText(),
                            entry->labelValue->GetText(),
                            entry->imageHighlightLeft->Enabled() && entry->imageHighlightRight->Enabled()});
        }
        return rows;
    }

    static const courtrover::GameEngineSpinnerPanel* Spinner(const courtrover::GameEngineMenu& menu) {
        return menu.IsSpinnerActive() && menu.spinnerCanvas ? menu.spinnerCanvas->spinnerPanel.Get()
                                                            : nullptr;
    }

    size_t StoredReports() {
        size_t count = 0;
        for (const auto& event : server->GetStore().BeginRead().PlayerEvents(PlayerID()))
            count += event.eventName == "player_report";
        return count;
    }

    // The form filled by taps on its rows and typing into its field.
    void FillForm(bool name, bool image, bool comply, const std::string& mail) {
        const std::pair<bool, engine::Ref<engine::Toggle>> toggles[] = {
            {name, Report().toggleName}, {image, Report().toggleImage}, {comply, Report().toggleComply}};
        for (const auto& [on, toggle] : toggles) {
            if (on != toggle->IsOn()) {
                ASSERT_TRUE(engine::EventSystem::Click(toggle->Owner()));
            }
        }
        Report().inputMail->SetText(mail);
        harness.StepFrames(1);
    }

    void WriteOthersXp(int32_t xp) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            courtrover::backend::WriteStatistic(store, server->GetStatisticSettings(), otherId, "XP", xp));
        ASSERT_TRUE(store.Commit());
    }

    // The next rank's prizes as drawn: each widget's amount, and whether every one keeps the prize width.
    std::vector<std::string> NextLevelPrizes(bool& widthsKept) {
        std::vector<std::string> amounts;
        widthsKept = true;
        for (engine::Transform* child : Profile().panelNextLevelRewards->Children()) {
            const auto* prize = child->Owner().GetComponent<courtrover::PanelReward>();
            if (!prize) continue;
            amounts.push_back(prize->labelAmount->GetText());
            widthsKept = widthsKept && prize->layoutElement &&
                         prize->layoutElement->PreferredWidth() == PopupProfile::kNextLevelPrizeWidth;
        }
        return amounts;
    }

    testkit::BackendContentFolder content;
    std::string otherId;
};

TEST_F(ProfileAgainstBackend, AnotherPlayersRowsComeInOrderWithTheBackEndsValues) {
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    EXPECT_FALSE(Profile().updatingIndicator->ActiveSelf());
    EXPECT_EQ(Profile().labelUserName->GetText(), "J\xC3\x9CRGEN & #1 100%");
    const std::vector<Row> rows = Rows();
    ASSERT_GE(rows.size(), 17u);
    const std::string averaged = " <size=60%>(AVG. 5 GAMES)</size>";
    EXPECT_EQ(rows[0].header, "TIME PLAYED");
    EXPECT_EQ(rows[0].value, courtrover::GameEngineMisc::SecondsToReadableString(3725));
    // After the title data's statistics: the counts, then the averages of games 3 to 7.
    size_t at = 0;
    while (at < rows.size() && rows[at].header != "PLAYERS OWNED")
        ++at;
    ASSERT_LT(at + 6, rows.size());
    EXPECT_EQ(rows[at + 1].header, "GEARS OWNED");
    EXPECT_EQ(rows[at + 1].value, "0") << "three clothes are fewer than the four every team starts with";
    EXPECT_EQ(rows[at + 2].header, "BALL POSSESSION" + averaged);
    EXPECT_EQ(rows[at + 2].value, "50%");
    EXPECT_EQ(rows[at + 3].header, "FIELD GOALS PER GAME" + averaged);
    EXPECT_EQ(rows[at + 3].value, "5");
    EXPECT_EQ(rows[at + 5].header, "COMPLETED PASSES" + averaged);
    EXPECT_EQ(rows[at + 5].value, "10");
    // The best players: the earlier of two equal scorers; nobody blocked.
    EXPECT_EQ(rows[at + 6].header, "PLAYER WITH MOST POINTS");
    EXPECT_EQ(rows[at + 8].header, "PLAYER WITH MOST BLOCKS");
    EXPECT_EQ(rows[at + 8].value, "-----");
    EXPECT_NE(rows[at + 6].value, "-----");
    EXPECT_NE(rows[at + 6].value, rows[at + 7].value) << "points: the first player; steals: the second";
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, "Node" + std::to_string(i + 1));
        EXPECT_EQ(rows[i].highlighted, i % 2 == 1) << rows[i].name;
    }
    EXPECT_TRUE(Profile().buttonReport->Owner().ActiveInHierarchy());
    EXPECT_TRUE(Profile().panelEquipment->ActiveSelf());
    // The team's shirt, shorts, shoes and ball as cards, named by their places.
    const engine::Transform& equipment = Profile().panelEquipment->GetTransform();
    EXPECT_EQ(equipment.ChildCount(), 4);
    for (int i = 0; i < equipment.ChildCount(); ++i) {
        EXPECT_EQ(equipment.GetChild(i)->Owner().Name(), "Node" + std::to_string(i + 1));
        EXPECT_TRUE(equipment.GetChild(i)->Owner().GetComponent<courtrover::ClothNode>());
    }
}

TEST_F(ProfileAgainstBackend, StatsThatFailToLoadLeaveTheUpdatingIndicatorAndTheBackButton) {
    Profile().PlayerId = "0123456789ABCDEF";
    manager->PushMenu(&Profile());
    ASSERT_TRUE(FramesUntil([&] { return Opened(&Profile()); }));
    harness.StepFrames(120);
    EXPECT_FALSE(Profile().playerStats);
    EXPECT_TRUE(Profile().updatingIndicator->ActiveSelf());
    EXPECT_FALSE(Profile().panelContent->ActiveSelf());
    Press(Profile().buttonBack);
    ASSERT_TRUE(FramesUntil([&] { return !Profile().IsOpen(); }));
}

TEST_F(ProfileAgainstBackend, TheOwnProfileHasNoReportButtonAndItsTimePlayedRuns) {
    const testkit::PlatformFacebook facebook;
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(std::nullopt));
    EXPECT_FALSE(Profile().buttonReport->Owner().ActiveSelf());
    EXPECT_TRUE(Profile().buttonAchievements->Owner().ActiveSelf());
    EXPECT_TRUE(Profile().panelLogin->ActiveSelf()) << "a guest is offered the Facebook link";
    EXPECT_FALSE(Profile().ButtonAppleSignin->Owner().ActiveSelf());
    ASSERT_TRUE(Profile().panelStatsEntryTimePlayed);
    // The time played follows the account's count every half second.
    const auto shown = [&] { return Profile().panelStatsEntryTimePlayed->labelValue->GetText(); };
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    account->totalPlayedSecondsOnLogin += 7200;
    const std::string before = shown();
    harness.StepFrames(31);
    EXPECT_NE(shown(), before) << "refreshed within half a second";
    // The count goes on by the clock: the refresh showed it at most a second ago.
    const int32_t total = account->GetPlayedSecondsTotal();
    EXPECT_TRUE(shown() == courtrover::GameEngineMisc::SecondsToReadableString(total) ||
                shown() == courtrover::GameEngineMisc::SecondsToReadableString(total - 1))
        << shown() << " for " << total;
    EXPECT_EQ(shown().substr(0, 3), "02:");
    EXPECT_TRUE(Profile().IsInvoking(PopupProfile::kUpdateTimeCall));
    Press(Profile().buttonBack);
    ASSERT_TRUE(FramesUntil([&] { return !Profile().IsOpen() && !Profile().playerStats; }));
    EXPECT_FALSE(Profile().IsInvoking(PopupProfile::kUpdateTimeCall)) << "the refresh stops with the popup";
}

TEST_F(ProfileAgainstBackend, AReportIsKeptAndItsMailOpensWithTheBackEndsTextsEncoded) {
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    Press(Profile().buttonReport);
    ASSERT_TRUE(FramesUntil([&] { return Opened(&Report()); }));
    EXPECT_EQ(Report().playFabId, otherId);
    EXPECT_FALSE(Report().buttonReport->IsInteractable());
    // The form's rule, tap by tap.
    const struct {
        bool name, image, comply;
        const char* mail;
        bool sendable;
    } forms[] = {
        {true, true, true, "me.example.com", false},   {false, false, true, "me@example.com", false},
        {true, false, false, "me@example.com", false}, {false, true, true, "me@example.com", true},
        {true, false, true, "me@example.com", true},
    };
    for (const auto& form : forms) {
        ASSERT_NO_FATAL_FAILURE(FillForm(form.name, form.image, form.comply, form.mail));
        EXPECT_EQ(Report().buttonReport->IsInteractable(), form.sendable)
            << form.name << form.image << form.comply << " " << form.mail;
    }

    const size_t openedBefore = engine::UrlOpener::Current().OpenedUrls().size();
    Press(Report().buttonReport);
    ASSERT_TRUE(Spinner(Report()));
    EXPECT_EQ(Spinner(Report())->text, "PREPARING MAIL");
    ASSERT_TRUE(FramesUntil([&] { return engine::UrlOpener::Current().OpenedUrls().size() > openedBefore; }));
    ASSERT_EQ(StoredReports(), 1u);
    std::string reportId;
    for (const auto& event : server->GetStore().BeginRead().PlayerEvents(PlayerID()))
        if (event.eventName == "player_report") reportId = event.eventId;
    EXPECT_EQ(
        engine::UrlOpener::Current().OpenedUrls().back(),
        "mailto:support@courtrover.example?subject=Player%20report%3A%20J%C3%BCrgen%20%26%20%231%20100%25"
        "&body=Hello%20Courtrover%20support%2C%0D%0A%0D%0AI%20report%20the%20player%20J%C3%BCrgen%20%26%20"
        "%231%20100%25%20%28id%20" +
            otherId + "%29%20for%3A%20an%20inappropriate%20username.%0D%0A%0D%0AMy%20player%20id%3A%20" +
            PlayerID() + "%0D%0APlease%20answer%20me%20at%3A%20me%40example.com%0D%0AReport%20number%3A%20" +
            reportId);
    ASSERT_TRUE(FramesUntil([&] { return !Report().IsOpen(); })) << "the popup closes once the mail is open";
    EXPECT_FALSE(Report().IsSpinnerActive());
}

TEST_F(ProfileAgainstBackend, AFailedReportIsToldForThreeSecondsAndTheFormStays) {
    Report().SetPlayFabId("0123456789ABCDEF");
    manager->PushMenu(&Report());
    ASSERT_TRUE(FramesUntil([&] { return Opened(&Report()); }));
    ASSERT_NO_FATAL_FAILURE(FillForm(true, false, true, "me@example.com"));
    const size_t openedBefore = engine::UrlOpener::Current().OpenedUrls().size();
    Press(Report().buttonReport);
    ASSERT_TRUE(FramesUntil([&] {
        const auto* spinner = Spinner(Report());
        return spinner && spinner->text != "PREPARING MAIL";
    }));
    EXPECT_EQ(Spinner(Report())->text, "FAILED TO REPORT PLAYER, PLEASE CONTACT SUPPORT.");
    harness.StepFrames(150);
    EXPECT_TRUE(Report().IsSpinnerActive()) << "still told at 2.5 s";
    harness.StepFrames(36);
    EXPECT_FALSE(Report().IsSpinnerActive());
    EXPECT_TRUE(Report().IsOpen());
    EXPECT_TRUE(Report().toggleName->IsOn());
    EXPECT_EQ(Report().inputMail->GetText(), "me@example.com");
    EXPECT_EQ(engine::UrlOpener::Current().OpenedUrls().size(), openedBefore);
    EXPECT_EQ(StoredReports(), 0u);
}

TEST_F(ProfileAgainstBackend, TheFullSizePictureIsFetchedOnlyForTheSmallSizesAddressAndDroppedAfterASwitch) {
    auto* cache = courtrover::GameEngineCache::Instance();
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    const int before = cache->imageDownloadsRequest;
    ASSERT_TRUE(engine::EventSystem::Click(Profile().buttonProfileImage->Owner()));
    EXPECT_TRUE(Profile().panelPopupProfileImage->ActiveSelf());
    EXPECT_EQ(cache->imageDownloadsRequest, before + 1);
    ASSERT_TRUE(FramesUntil([&] { return Profile().texturePopupProfileImage != nullptr; }));
    EXPECT_EQ(Profile().texturePlayerId, otherId);
    EXPECT_EQ(Profile().imagePopupProfileImage->GetSprite()->texture, Profile().texturePopupProfileImage);

    // Asked again, then the popup shows another player before the picture arrives: it is dropped.
    Press(Profile().buttonBack);
    ASSERT_TRUE(engine::EventSystem::Click(Profile().buttonProfileImage->Owner()));
    Profile().PlayerId = "SOMEONE-ELSE";
    harness.StepFrames(60);
    EXPECT_FALSE(Profile().texturePopupProfileImage);

    // An address without the small size shows the small picture and fetches nothing.
    Profile().PlayerId = otherId;
    {
        auto store = server->GetStore().Begin();
        store.SetAvatarUrl(otherId, server->BaseUrl() + "/cdn/avatar_ball.png");
        ASSERT_TRUE(store.Commit());
    }
    Press(Profile().buttonBack);
    Profile().UpdateProfile();
    ASSERT_TRUE(FramesUntil([&] { return !Profile().updatingIndicator->ActiveSelf(); }));
    const int requests = cache->imageDownloadsRequest;
    const auto small = Profile().imageProfilePicture->GetSprite();
    ASSERT_TRUE(engine::EventSystem::Click(Profile().buttonProfileImage->Owner()));
    EXPECT_EQ(cache->imageDownloadsRequest, requests);
    EXPECT_EQ(Profile().imagePopupProfileImage->GetSprite(), small) << "the picture the header shows";
    harness.StepFrames(30);
    EXPECT_FALSE(Profile().texturePopupProfileImage);
}

TEST_F(ProfileAgainstBackend, TheShownPlayersNextRankShowsItsPrizesFromTheTitleData) {
    // The shipped table: rank 2 pays 300 coins, ranks 6 to 9 ten gems, ranks 10, 20, 30, 40 a gold pack and
    // 25 gems, and the "rankup_coins" segment B adds 250 coins to ranks 6 to 9 and 1,000 to rank 10.
    struct Case {
        int32_t xp;
        const char* segment;
        std::vector<std::string> amounts;
    };
    const Case cases[] = {
        {0, "A", {}},  // rank 0: rank 1 has no prizes
        {150, "A", {"300"}},
        {2340, "A", {"X1", "25"}},
        {2340, "B", {"X1", "25", "1000"}},
        {1920, "B", {"10", "250"}},
        {1920, "A", {"10"}},
        {0, "B", {}},
    };
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XP " << c.xp << ", segment " << c.segment);
        ASSERT_NO_FATAL_FAILURE(WriteOthersXp(c.xp));
        courtrover::GameEngineCobalt::Instance()->ReceivedValues({{"rankup_coins", c.segment}});
        Profile().UpdateProfile();
        // An answer the opening asked for may still come first: the row ends as this rank's.
        bool widthsKept = false;
        FramesUntil([&] {
            return !Profile().updatingIndicator->ActiveSelf() && NextLevelPrizes(widthsKept) == c.amounts;
        });
        // The prizes of the last showing are gone: only this rank's are in the row.
        EXPECT_EQ(NextLevelPrizes(widthsKept), c.amounts);
        EXPECT_TRUE(widthsKept);
        EXPECT_EQ(Profile().panelNextLevel->ActiveSelf(), !c.amounts.empty());
    }

    // A pack prize shows its box in its own looks, as the pack-opening screen draws it.
    ASSERT_NO_FATAL_FAILURE(WriteOthersXp(2340));
    Profile().UpdateProfile();
    ASSERT_TRUE(FramesUntil([&] { return !Profile().updatingIndicator->ActiveSelf(); }));
    ASSERT_GT(Profile().panelNextLevelRewards->ChildCount(), 0);
    const auto* pack =
        Profile().panelNextLevelRewards->GetChild(0)->Owner().GetComponent<courtrover::PanelReward>();
    ASSERT_TRUE(pack && pack->iconCardPack->Owner().ActiveSelf());
    ASSERT_NE(pack->iconCardPack->GetSprite(), nullptr);
    EXPECT_EQ(pack->iconCardPack->GetSprite(),
              courtrover::ResourceProvider::Instance()->GetResource<engine::Sprite>("CardPacks/Gold"));
}

TEST_F(ProfileAgainstBackend, TheTeamShowsItsLogoAndStarsAndLeadsToItsEditOnlyWhereTheOpenerAllows) {
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    const courtrover::Team* team = Profile().playerStats->team.get();
    ASSERT_TRUE(team && team->clothDefinitionLogo);
    ASSERT_TRUE(FramesUntil([&] { return Profile().imageLogo->loadedAssetReference.has_value(); }));
    EXPECT_EQ(*Profile().imageLogo->loadedAssetReference,
              team->clothDefinitionLogo->assetReferenceClothPreview.assetReferenceSprite);
    const float fill = static_cast<float>(team->GetOverallSkillAverage(true)) /
                       static_cast<float>(team->GetMaxOverallSkillAverage(true));
    EXPECT_GT(fill, 0);
    EXPECT_FLOAT_EQ(Profile().panelStars->imageFill->FillAmount(), fill);

    // Another player's team leads nowhere, even where the opener allows the edit.
    Profile().IsEditTeamAllowed = true;
    ASSERT_TRUE(engine::EventSystem::Click(Profile().buttonTeamDetails->Owner()));
    harness.StepFrames(2);
    EXPECT_TRUE(Profile().IsOpen());
    EXPECT_FALSE(Profile().IsEditTeamClicked);
    Press(Profile().buttonBack);
    ASSERT_TRUE(FramesUntil([&] { return !Profile().IsOpen(); }));

    // The own team without the opener's leave: nothing; with it, the popup closes and says so.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        ASSERT_NO_FATAL_FAILURE(OpenProfileOf(std::nullopt));
        Profile().IsEditTeamAllowed = allowed;
        ASSERT_TRUE(engine::EventSystem::Click(Profile().buttonTeamDetails->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(Profile().IsEditTeamClicked, allowed);
        if (!allowed) Press(Profile().buttonBack);
        ASSERT_TRUE(FramesUntil([&] { return !Profile().IsOpen(); }));
    }
}

TEST_F(ProfileAgainstBackend, AnotherPlayersAchievementsShowInTheServicesOrderWithoutRedeemButtons) {
    // Stored in progress first, redeemable second: the service's order puts the redeemable one first.
    const auto achievement = [](const char* uid, const char* type, const char* subType, int32_t requested,
                                int32_t value) {
        return Json{{"UID", uid},     {"Type", type},   {"SubType", subType}, {"Stadium", ""},
                    {"PrevValue", 0}, {"Value", value}, {"Finalized", false}, {"RequestedValue", requested}};
    };
    {
        auto store = server->GetStore().Begin();
        const Json record = {
            {"Achievements", Json::array({achievement("his-points", "ScorePoints", "ThreePointer", 500, 10),
                                          achievement("his-wins", "WinMatches", "", 5, 9)})},
            {"CardPacks", Json::array()}};
        store.SetUserData(otherId, courtrover::backend::DataScope::ReadOnly, "Achievements", record.dump());
        ASSERT_TRUE(store.Commit());
    }
    const auto shown = [&] {
        std::vector<std::string> uids;
        for (courtrover::PanelAchievementEntry* entry : Profile().AchievementList()->Entries()) {
            uids.push_back(entry->Owner().Name() + ":" + entry->achievement.UID);
            EXPECT_FALSE(entry->buttonRedeem->Owner().ActiveInHierarchy()) << entry->achievement.UID;
            EXPECT_TRUE(entry->viewOnly);
        }
        return uids;
    };
    ASSERT_NO_FATAL_FAILURE(OpenProfileOf(otherId));
    ASSERT_TRUE(Profile().AchievementList());
    EXPECT_TRUE(Profile().panelAchievements->ActiveInHierarchy());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Node1:his-wins", "Node2:his-points"}));
    EXPECT_TRUE(Profile().headerAchievements->ActiveSelf());
    EXPECT_TRUE(Profile().panelStats->Owner().ActiveInHierarchy()) << "beside his statistics";

    // A player without achievements: an empty list and no header over it.
    {
        auto store = server->GetStore().Begin();
        store.SetUserData(otherId, courtrover::backend::DataScope::ReadOnly, "Achievements", "{}");
        ASSERT_TRUE(store.Commit());
    }
    Profile().UpdateProfile();
    // An answer the opening asked for may still come first: the list ends empty.
    FramesUntil([&] { return !Profile().updatingIndicator->ActiveSelf() && shown().empty(); });
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(Profile().headerAchievements->ActiveSelf());
}

}  // namespace
}  // namespace e2e
