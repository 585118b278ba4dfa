// The two player panels: the opponent from the match set-up (rank, simulated picture or custom avatar, name,
// flag, frame) and the user from his account (rank, picture, name rules, golden frame with the season perk).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/RankStatus.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameProfile.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/MatchConfiguration.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"

namespace courtrover {
namespace {

// Fixture with a laid-out HUD, one country flag, one simulated picture and a fake image
// downloader. Much of this sits in singletons and in a static hook rather than in the fixture, so
// what a test puts there has to be taken out again by TearDown or by the test itself.
class PlayerPanels : public testing::Test {
protected:
    // Runs once before the first test's fixture is constructed, so the templates are registered by
    // the time the HUD is built.
    static void SetUpTestSuite() { RegisterFrameworkTemplates(); }
    void SetUp() override {
        // The layout brings the two panels that opponent() and user() hand out, so it comes before
        // anything that touches them.
        hud.BuildLayout();
        harness.Step();
        GameProfile& profile = *GameProfile::Instance();
        germanFlag->name = "DE";
        profile.countryFlags = std::make_shared<CountryFlags>();
        // The flag is found by name: the sprite is called "DE" and the picture's country code
        // below is "DE" too. The list is filled before OnBuild is called on it.
        profile.countryFlags->countryFlags = {germanFlag};
        profile.countryFlags->OnBuild();
        picture->playerName = "Lena";
        picture->countryCode = "DE";
        picture->sprite = std::make_shared<engine::Sprite>();
        // The only picture in the list, so whichever way the opponent's picture is chosen, the
        // result has to be Lena.
        UserPics::Instance()->userPics = {picture};
        configuration.Opponent.Rank = 7;
        configuration.Opponent.League = 2;
        // Stands in for the network: it notes the address and answers at once, inside the call,
        // with a 4 by 4 texture. It captures this fixture, so it must not outlive it.
        GameEngineAddressableImage::imageDownloader = [this](const std::string& url, const auto&, auto done) {
            downloads.push_back(url);
            done(std::make_shared<engine::Texture2D>(4, 4));
        };
    }
    // The downloader holds a pointer to this fixture, and the avatars were built on definitions
    // the fixture owns. Both are dropped here, before the fixture goes.
    void TearDown() override {
        GameEngineAddressableImage::imageDownloader = {};
        UserPics::Instance()->userPics.clear();
        AvatarManager::Instance()->avatarList.clear();
    }
    PlayerInfoOnline& opponent() { return *hud.playerInfoRight; }
    PlayerInfoOnline& user() { return *hud.playerInfoLeft; }
    static std::shared_ptr<engine::Sprite> Shown(PlayerInfoOnline& panel) {
        return panel.imagePlayerProfile->GetSprite();
    }
    // Adds an avatar at the end of the manager's list, so the order of calls decides the index
    // that AvatarModulo picks. The definition is kept behind a unique_ptr, and its address
    // therefore stays valid when the vector grows.
    std::shared_ptr<Avatar> AddAvatar(const std::string& url) {
        definitions.push_back(std::make_unique<AvatarDefinition>());
        definitions.back()->avatarConfiguration.URL = url;
        auto avatar = std::make_shared<Avatar>(definitions.back().get());
        AvatarManager::Instance()->avatarList.push_back(avatar);
        return avatar;
    }

    // Members are initialised in the order they are declared, so the harness has to stand before
    // hud, whose initialiser already creates a scene object.
    testkit::EngineHarness harness;
    HUD& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<HUD>();
    std::shared_ptr<engine::Sprite> germanFlag = std::make_shared<engine::Sprite>();
    std::shared_ptr<UserPic> picture = std::make_shared<UserPic>();
    std::vector<std::unique_ptr<AvatarDefinition>> definitions;
    std::vector<std::string> downloads;
    MatchConfiguration configuration;
};

TEST_F(PlayerPanels, TheOpponentIsTheSimulatedPlayerOfTheMatchSetUp) {
    const GameProfile& profile = *GameProfile::Instance();
    opponent().SetPlayerDetails(&configuration);
    EXPECT_EQ(opponent().rankStatus->rank, 7);
    EXPECT_EQ(opponent().rankStatus->league, 2);
    EXPECT_EQ(opponent().labelName->GetText(), "Lena");
    EXPECT_EQ(opponent().imageCountry->GetSprite(), germanFlag);
    EXPECT_EQ(Shown(opponent()), picture->sprite);
    EXPECT_EQ(opponent().imageProfileFrame->GetColor(), profile.colorProfileFrameDefault);
    // Only this flag changes between the two calls, so the golden frame can come from nothing
    // else. It also shows that the same panel may be filled repeatedly.
    configuration.Opponent.IsSeasonPremium = true;
    opponent().SetPlayerDetails(&configuration);
    EXPECT_EQ(opponent().imageProfileFrame->GetColor(), profile.colorProfileFrameGolden);
}

TEST_F(PlayerPanels, AnOpponentWithoutAPictureIsOffline) {
    // Takes away the one picture SetUp added, leaving the panel without a source for a name.
    UserPics::Instance()->userPics.clear();
    opponent().SetPlayerDetails(&configuration);
    EXPECT_EQ(opponent().labelName->GetText(), "Offline");
}

TEST_F(PlayerPanels, ACustomAvatarIsShownOrDownloadedOnceAndKept) {
    configuration.Opponent.UseCustomAvatar = true;
    configuration.Opponent.AvatarModulo = 3;
    std::shared_ptr<Avatar> loaded = AddAvatar("");
    loaded->sprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<Avatar> remote = AddAvatar("https://pictures.test/a.png");
    // 3 mod 2 picks the second avatar.
    opponent().SetPlayerDetails(&configuration);
    // The fake downloader answers immediately, but the panel gets a few frames to ask for the
    // picture and put it up.
    harness.StepFrames(3);
    ASSERT_EQ(downloads, std::vector<std::string>{"https://pictures.test/a.png"});
    ASSERT_TRUE(remote->sprite) << "the downloaded picture is kept in the avatar";
    EXPECT_EQ(Shown(opponent()), remote->sprite);
    // The avatar now carries a sprite, so this second call takes it from there and the download
    // count stays at one.
    opponent().SetPlayerDetails(&configuration);
    harness.StepFrames(3);
    EXPECT_EQ(downloads.size(), 1u) << "a later panel shows the kept picture";

    // 4 mod 2 is 0, the first avatar. It had its sprite from the start, so the picture is up
    // without a frame being stepped.
    configuration.Opponent.AvatarModulo = 4;
    opponent().SetPlayerDetails(&configuration);
    EXPECT_EQ(Shown(opponent()), loaded->sprite);
}

TEST_F(PlayerPanels, ACustomAvatarWithNeitherPictureNorAddressKeepsThePreviousPicture) {
    // Puts Lena's picture up first, so that there is a previous picture to keep.
    opponent().SetPlayerDetails(&configuration);
    ASSERT_EQ(Shown(opponent()), picture->sprite);
    configuration.Opponent.UseCustomAvatar = true;
    // With a single avatar in the list every modulo gives index 0, so AvatarModulo needs no value
    // here.
    AddAvatar("");
    opponent().SetPlayerDetails(&configuration);
    harness.StepFrames(3);
    EXPECT_EQ(Shown(opponent()), picture->sprite);
    EXPECT_TRUE(downloads.empty());
}

struct NameCase {
    const char* displayName;
    const char* shown;
};

// Has no HUD, since UserName is static and works on the string alone.
class UserNames : public testing::TestWithParam<NameCase> {
protected:
    static void SetUpTestSuite() { RegisterFrameworkTemplates(); }
    testkit::EngineHarness harness;
};

TEST_P(UserNames, UpperCaseGuestOrOffline) {
    EXPECT_EQ(PlayerInfoOnline::UserName(GetParam().displayName), GetParam().shown);
}

// The guest rule ignores case but needs the underscore: "guest_x" and even a bare "GUEST_" become
// "GUEST...", while "Guesthouse" is an ordinary name and is only put in capitals.
INSTANTIATE_TEST_SUITE_P(Table, UserNames,
                         testing::Values(NameCase{"Guest_1a2b3c", "GUEST..."},
                                         NameCase{"guest_x", "GUEST..."}, NameCase{"GUEST_", "GUEST..."},
                                         NameCase{"Guesthouse", "GUESTHOUSE"}, NameCase{"Bob", "BOB"},
                                         NameCase{"", ""}),
                         testkit::CaseIndex());

TEST_F(PlayerPanels, TheUserIsHisAccount) {
    PlayerAccountProfile& profile = PlayerAccount::Instance()->userProfile;
    profile.userDisplayName = "guest_7f3a9c";
    profile.userStatistics["League"] = 4;
    profile.userProfilePicture = std::make_shared<engine::Sprite>();
    // The user's panel takes everything from the account and the season, so it gets no match
    // configuration and must cope with null.
    user().SetPlayerDetails(nullptr);
    EXPECT_EQ(user().labelName->GetText(), "GUEST...");
    EXPECT_EQ(user().rankStatus->league, 4);
    EXPECT_EQ(Shown(user()), profile.userProfilePicture);
    EXPECT_EQ(user().imageProfileFrame->GetColor(), GameProfile::Instance()->colorProfileFrameDefault);

    profile.userDisplayName = "";
    SeasonsManager& seasons = *SeasonsManager::Instance();
    // The golden frame needs both halves: a configured season that lists the "GoldenFrame" perk
    // and a joined season that is premium. The true passed to Join gives the second.
    SeasonConfiguration running = seasonstest::SeasonAt("S1", -1, 24);
    running.SeasonPerks = std::vector<SeasonPerk>{{"GoldenFrame", 0}};
    seasonstest::Configure({running});
    seasonstest::Join("S1", true);
    user().SetPlayerDetails(nullptr);
    EXPECT_EQ(user().labelName->GetText(), "Offline");
    EXPECT_EQ(user().imageProfileFrame->GetColor(), GameProfile::Instance()->colorProfileFrameGolden);
    // The season and its perk stay as they are and only the pass is taken away, which must be
    // enough to bring the default frame back.
    seasons.joinedSeason->IsPremium = false;
    user().SetPlayerDetails(nullptr);
    EXPECT_EQ(user().imageProfileFrame->GetColor(), GameProfile::Instance()->colorProfileFrameDefault)
        << "the perk needs the season pass";
    // The season lives in the manager singleton and TearDown does not touch it, so it is cleared
    // here to keep it out of later tests.
    seasons.seasonsConfiguration.reset();
    seasons.joinedSeason.reset();
}

}  // namespace
}  // namespace courtrover
