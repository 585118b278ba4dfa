// The player's card in the main menu's header, filled from the signed-in account: the name in capitals,
// rank and experience from the rank table, the frame golden only while the season pass's perk is on, the
// flag of the player's country, the count badge that adds the counts it is asked to and never shows for a
// profile seen without editing, and the refill on every login and account update while it is shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "collection/Avatar.h"
#include "collection/AvatarManager.h"
#include "collection/screens/MenuCloth.h"
#include "competition/Badge.h"
#include "competition/RankStatus.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "competition/XPBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/PanelUser.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::CountryFlags;
using courtrover::PanelUser;
using courtrover::PlayerAccount;

// Drives the player card against the game's shared account, profile, season, achievement and
// avatar instances, which the tests fill directly. The order matters: account data goes in first,
// then MakePanel builds the card, which is already filled when the build returns. Later changes
// reach the card through OnAccountInfoUpdated or through one of its own update methods. The badge
// cases run as a parameterised suite on the same fixture, and the last test adds a menu manager
// with two screens to follow the edit button through several frames.
class UserPanel : public testing::Test {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        account = PlayerAccount::Instance();
        profile = courtrover::GameProfile::Instance();
        seasons = courtrover::SeasonsManager::Instance();
        achievements = courtrover::AchievementsManager::Instance();
        avatars = courtrover::AvatarManager::Instance();
        courtrover::PlayerAccountTitleDataPlayerProgression progression;
        // Each experience threshold's index is its rank: 100 to 239 is rank 1, 240 to 419 is rank
        // 2, and 420 reaches rank 3.
        for (int32_t xp : {0, 100, 240, 420})
            progression.Levels.push_back({xp, 0});
        // The levels go to two places: the rank definitions, and the account's title data, without
        // which the card does not fill.
        courtrover::RankDefinition::UpdateRankDefinition(progression.Levels);
        account->titleData.emplace();
        account->titleData->PlayerProgression = progression;
    }

    // Writes the profile fields without announcing an update, so call it before MakePanel, or
    // follow it with OnAccountInfoUpdated. An existing "XP" value is replaced.
    void SignIn(int32_t xp) {
        account->userProfile.userPlayerAccountID = "5E1F00D5CAFE";
        account->userProfile.userDisplayName = "Kovik Ramsel";
        account->userProfile.userStatistics.insert_or_assign("XP", xp);
    }
    // The view-only flag is set after the build, so the first fill has run without it. A test that
    // depends on the flag has to refresh the card, as the badge cases do with UpdateBadge.
    PanelUser& MakePanel(bool viewOnly = false) {
        const courtrover::layout::Node layout = PanelUser::Layout("PanelUser", courtrover::layout::Fill());
        engine::SceneObject& object = courtrover::LayoutBuilder::Build(layout);
        PanelUser& panel = *object.GetComponent<PanelUser>();
        panel.viewOnlyMode = viewOnly;
        return panel;
    }
    // The requested value is fixed at 10, so a value of 10 is reached and 9 is one short.
    static courtrover::Achievement Achievement(std::string uid, int32_t value, bool finalized = false) {
        courtrover::Achievement achievement;
        achievement.UID = std::move(uid);
        achievement.RequestedValue = 10;
        achievement.Value = value;
        achievement.Finalized = finalized;
        return achievement;
    }
    // Leaves exactly `count` achievements that the badge should add. With 3, the list holds A0,
    // A1, A2, B and C, and only the first three count. The list is cleared first, so a second call
    // does not add to an earlier one.
    void RedeemableAchievements(int count) {
        // One definition without a type, which every achievement here is of: only defined ones count.
        auto& titleData = account->titleData ? *account->titleData : account->titleData.emplace();
        titleData.Achievements.emplace().Achievements.emplace_back();
        auto& list = achievements->userConfiguration.Achievements;
        list.clear();
        for (int i = 0; i < count; ++i)
            list.push_back(Achievement("A" + std::to_string(i), 10));
        // Not yet reached, and done for good: neither counts.
        list.push_back(Achievement("B", 9));
        list.push_back(Achievement("C", 10, true));
    }
    // The list always holds one avatar, so the stored number alone decides: 0 seen makes it new
    // and adds 1 to the badge, 1 seen adds nothing.
    void NewAvatar(bool isNew) {
        avatars->avatarList = {std::make_shared<courtrover::Avatar>()};
        // The avatar popup last opened with as many avatars as there are now, or before any came.
        courtrover::GameEngineStorage::Instance()->plist.setInt("AvatarsSeen", isNew ? 0 : 1);
    }
    // Both settings configure and join the same season with one perk; only the perk's name
    // differs. The frame's colour therefore depends on the perk itself, not on whether a season
    // runs or was joined.
    void GoldenFramePerk(bool on) {
        courtrover::SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
        running.SeasonPerks = std::vector<courtrover::SeasonPerk>{{on ? "GoldenFrame" : "PremiumIcon", 0}};
        seasonstest::Configure({running});
        seasonstest::Join("S7", true);
    }
    // Folds visibility and text into one string, so a case can expect "(hidden)" just like a
    // number. Text left in a hidden badge is not looked at.
    static std::string BadgeText(const PanelUser& panel) {
        if (!panel.badge->Owner().ActiveSelf()) return "(hidden)";
        return panel.badge->labelValue->GetText();
    }

    // Built together with the fixture, so it exists before SetUp asks for the shared instances.
    // The pointers below are borrowed and never freed here.
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    courtrover::GameProfile* profile = nullptr;
    courtrover::SeasonsManager* seasons = nullptr;
    courtrover::AchievementsManager* achievements = nullptr;
    courtrover::AvatarManager* avatars = nullptr;
};

TEST_F(UserPanel, ShowsTheSignedInPlayerAndFollowsEveryAccountUpdateWhileEnabled) {
    SignIn(150);
    PanelUser& panel = MakePanel();
    EXPECT_EQ(panel.profileID, "5E1F00D5CAFE");
    EXPECT_EQ(panel.labelUserName->GetText(), "KOVIK RAMSEL");
    EXPECT_EQ(panel.rankStatus->labelRank->GetText(), "1");
    // 150 lies between the thresholds 100 and 240, so 50 of the 140 points to the next rank are
    // gained.
    EXPECT_EQ(panel.xpBar->labelXP->GetText(), "50 / 140");
    EXPECT_FLOAT_EQ(panel.xpBar->imageFill->FillAmount(), 50.0f / 140.0f);

    // Exactly 240 must already give rank 2: a threshold belongs to the rank it opens.
    account->userProfile.userStatistics.insert_or_assign("XP", 240);
    account->OnAccountInfoUpdated();
    EXPECT_EQ(panel.rankStatus->labelRank->GetText(), "2");
    account->userProfile.userDisplayName = "Vessik";
    account->OnAccountInfoUpdated();
    EXPECT_EQ(panel.labelUserName->GetText(), "VESSIK");

    // Disabled, it hears nothing more.
    panel.SetEnabled(false);
    // 420 would give rank 3, so a label still at 2 proves that the update was not followed.
    account->userProfile.userStatistics.insert_or_assign("XP", 420);
    account->OnAccountInfoUpdated();
    EXPECT_EQ(panel.rankStatus->labelRank->GetText(), "2");
}

TEST_F(UserPanel, FillsNothingBeforeTheAccountHoldsAProfileAndTheRankTable) {
    // The player is signed in with a name, yet the label must stay empty: without the account's
    // progression the card fills nothing rather than a part.
    account->titleData->PlayerProgression.reset();
    SignIn(150);
    PanelUser& panel = MakePanel();
    EXPECT_EQ(panel.profileID, "");
    EXPECT_EQ(panel.labelUserName->GetText(), "");
    EXPECT_FALSE(panel.badge->Owner().ActiveSelf());
}

TEST_F(UserPanel, TheFrameIsGoldenOnlyWhileTheSeasonPerkIsOn) {
    // Two distinct colours are set, so the comparisons below can tell which one the frame took.
    profile->colorProfileFrameDefault = engine::Color(0.2f, 0.4f, 0.9f, 1);
    profile->colorProfileFrameGolden = engine::Color(1, 0.8f, 0.1f, 1);
    SignIn(150);
    GoldenFramePerk(true);
    PanelUser& panel = MakePanel();
    EXPECT_EQ(panel.imageFrame->GetColor(), profile->colorProfileFrameGolden);

    // The perk is swapped under a living card, and the account update makes it choose the colour
    // again.
    GoldenFramePerk(false);
    account->OnAccountInfoUpdated();
    EXPECT_EQ(panel.imageFrame->GetColor(), profile->colorProfileFrameDefault);
}

TEST_F(UserPanel, TheFlagShowsTheCountrysPictureAndHidesWithoutOne) {
    SignIn(150);
    account->userProfile.userReadOnlyData.Location->country.code = "DE";
    // A table that knows Germany's flag and has no picture for the rest of the world.
    auto table = std::make_shared<CountryFlags>();
    auto flag = std::make_shared<engine::Sprite>();
    flag->name = "DE";
    table->countryFlags = {flag};
    table->OnBuild();
    // The table has to be in the profile before the card is built, because the first fill looks up
    // the flag.
    profile->countryFlags = table;
    PanelUser& panel = MakePanel();
    EXPECT_TRUE(panel.imageCountry->Owner().ActiveSelf());
    EXPECT_EQ(panel.imageCountry->GetSprite(), flag);

    // "FR" has no sprite in the table, so the image must be hidden instead of keeping the German
    // flag.
    account->userProfile.userReadOnlyData.Location->country.code = "FR";
    account->OnAccountInfoUpdated();
    EXPECT_FALSE(panel.imageCountry->Owner().ActiveSelf());
}

struct BadgeCase {
    const char* name;
    int achievements;
    bool newAvatar;
    bool countAchievements;
    bool countAvatar;
    bool viewOnly;
    const char* shown;
};

// The first case adds 3 achievements and 1 new avatar to get 4. Twelve and 1 make 13, which is
// past one digit and reads "9+". A count not asked for is left out, so 3 achievements and a new
// avatar show "1" or "3".
const BadgeCase kBadges[] = {
    {"AchievementsAndANewAvatar", 3, true, true, true, false, "4"},
    {"AchievementsOnly", 2, false, true, true, false, "2"},
    {"OverNineIsOneDigit", 12, true, true, true, false, "9+"},
    {"AchievementsNotAskedFor", 3, true, false, true, false, "1"},
    {"AvatarNotAskedFor", 3, true, true, false, false, "3"},
    {"NothingToCount", 0, false, true, true, false, "(hidden)"},
    {"ViewOnlyNeverShows", 3, true, true, true, true, "(hidden)"},
};

class UserPanelBadge : public UserPanel, public testing::WithParamInterface<BadgeCase> {};

TEST_P(UserPanelBadge, AddsTheCountsItIsAskedFor) {
    const BadgeCase& badge = GetParam();
    SignIn(150);
    RedeemableAchievements(badge.achievements);
    NewAvatar(badge.newAvatar);
    PanelUser& panel = MakePanel(badge.viewOnly);
    // The switches are set after the first fill, so UpdateBadge has to run before the text is
    // read.
    panel.showBadgeAchievements = badge.countAchievements;
    panel.showBadgeNewAvatar = badge.countAvatar;
    panel.UpdateBadge();
    EXPECT_EQ(BadgeText(panel), badge.shown);
}

// GoogleTest builds the test names from these strings, so each must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Counts, UserPanelBadge, testing::ValuesIn(kBadges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserPanel, TheBadgeStaysHiddenForAnotherPlayersProfile) {
    SignIn(150);
    RedeemableAchievements(3);
    PanelUser& panel = MakePanel();
    // The badge must be showing first; otherwise the hidden state below would prove nothing about
    // the changed owner.
    ASSERT_EQ(BadgeText(panel), "3");
    account->userProfile.isLocalUser = false;
    panel.UpdateBadge();
    EXPECT_EQ(BadgeText(panel), "(hidden)");
    // The account is a shared instance that the fixture does not own, so the flag is put back.
    account->userProfile.isLocalUser = true;
}

TEST_F(UserPanel, TheExperienceButtonsShowOnlyWhileTheRankSwitchIsOn) {
    SignIn(150);
    profile->debugRank.setValue(false);
    PanelUser& panel = MakePanel();
    EXPECT_FALSE(panel.buttonDebugAddXP->Owner().ActiveSelf());
    EXPECT_FALSE(panel.buttonDebugResetXP->Owner().ActiveSelf());
    profile->debugRank.setValue(true);
    // The card is asked to read the switch again after it changes; the buttons were hidden when it
    // was built.
    panel.UpdateDebugOptions();
    EXPECT_TRUE(panel.buttonDebugAddXP->Owner().ActiveSelf());
    EXPECT_TRUE(panel.buttonDebugResetXP->Owner().ActiveSelf());
    profile->debugRank.setValue(false);
}

// The edit button opens the player's own profile, passing on what the card allows; a team edit chosen there
// opens the outfit screen on the team's logo once the profile has closed.
TEST_F(UserPanel, EditOpensTheOwnProfileAndATeamEditChosenThereOpensTheOutfitOnTheLogo) {
    using courtrover::layout::ScreenNode;
    auto& manager = courtrover::MenuManager::AddTo(engine::SceneObject::Create("MenuManager"));
    engine::Transform& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
    const auto popupLayout = ScreenNode<courtrover::PopupProfile>("PopupProfile");
    const auto clothLayout = ScreenNode<courtrover::MenuCloth>("MenuCloth");
    // The manager needs both screens before the click, since the profile and then the outfit
    // screen are reached through it.
    manager.PopupProfile =
        courtrover::LayoutBuilder::Build(popupLayout, &canvas).GetComponent<courtrover::PopupProfile>();
    manager.MenuCloth =
        courtrover::LayoutBuilder::Build(clothLayout, &canvas).GetComponent<courtrover::MenuCloth>();
    harness.StepFrames(3);
    SignIn(150);
    PanelUser& panel = MakePanel(true);
    panel.allowEditTeam = true;
    courtrover::PopupProfile& popup = *manager.PopupProfile;
    // A foreign id is planted so that the click has to clear it: an empty PlayerId stands for the
    // player's own profile.
    popup.PlayerId = "SOMEONE-ELSE";

    panel.OnEditClicked();
    // Opening takes a varying number of frames, so the test steps until it is done, 600 at most.
    // The assertion ends the test if it never opens.
    ASSERT_TRUE(harness.StepUntil([&] { return popup.IsOpen(); }, 600));
    EXPECT_FALSE(popup.PlayerId.has_value()) << "the player's own profile";
    EXPECT_TRUE(popup.IsEditTeamAllowed);
    EXPECT_TRUE(popup.IsViewOnlyMode);

    // The choice is marked before the popup closes, because the card acts on it once the profile
    // has closed.
    popup.IsEditTeamClicked = true;
    popup.PopMenu();
    // The outfit screen's cloth type gains a value only through this path, so waiting for it also
    // makes the dereference below valid.
    ASSERT_TRUE(harness.StepUntil([&] { return manager.MenuCloth->editTeamClothType.has_value(); }, 600));
    EXPECT_EQ(*manager.MenuCloth->editTeamClothType, courtrover::Cloth::ClothType::Logo);
}

}  // namespace
