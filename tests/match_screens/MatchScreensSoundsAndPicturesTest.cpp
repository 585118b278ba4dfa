// What the match-making and result screens play and show besides their flow: their clips in the engine's
// play log in the order a player hears them, the opponent's picture fetched from its avatar's address or
// from the simulated player's asset, both teams' logos, the glitter and confetti over the winner, and the
// won pack's picture on the pack that flies to him.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/ClothDefinition.h"
#include "collection/UserPics.h"
#include "competition/WinStreakManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressableImage.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/GlitterManager.h"
#include "match_screens/MatchMenusFixture.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "shop/VictoryPackManager.h"
#include "ui/CoinSpawner.h"
#include "ui/ConfettiEffect.h"
#include "ui/SpawnCoin.h"

namespace matchmenustest {
namespace {

using courtrover::MenuMatch;
using courtrover::MenuMatchResult;

constexpr const char* kAvatarUrl = "https://pictures.test/avatars/opponent.png";
constexpr engine::Color32 kAvatarColour{200, 40, 160, 255};

// A clip heard through the interface's source, and when.
struct Heard {
    std::string clip;
    double at = 0;
};

class MatchScreensPresentation : public MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        engine::AudioSystem::Current().PlayLog().Clear();
    }
    void TearDown() override {
        auto* teams = courtrover::TeamManager::Instance();
        teams->teamOwn.reset();
        teams->teamOpponent.reset();
        courtrover::AvatarManager::Instance()->avatarList.clear();
        courtrover::WinStreakManager::Instance()->IsWinStreakActive = false;
    }

    // The one-shots of the given clips so far, with the engine time of the frame each was heard in.
    std::vector<Heard> HeardOf(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) const {
        std::vector<Heard> heard;
        for (const engine::AudioPlayRecord& record : engine::AudioSystem::Current().PlayLog().Records()) {
            if (record.event != engine::AudioPlayEvent::OneShot) continue;
            const bool ours = std::any_of(clips.begin(), clips.end(), [&](const auto& clip) {
                return clip && clip->name == record.clip;
            });
            if (ours) heard.push_back({record.clip, record.realtime});
        }
        return heard;
    }
    static std::vector<std::string> Names(const std::vector<Heard>& heard) {
        std::vector<std::string> names;
        for (const Heard& one : heard)
            names.push_back(one.clip);
        return names;
    }
    static double At(const std::vector<Heard>& heard, const std::string& clip) {
        for (const Heard& one : heard)
            if (one.clip == clip) return one.at;
        return -1;
    }

    // Both teams in the lions' logo, which the build's catalogue draws in gold.
    static void TeamsWithLogos() {
        auto logo = std::make_shared<courtrover::ClothDefinition>();
        logo->assetReferenceClothPreview = courtrover::GameEngineAddressablesAssetReferenceSprite(
            engine::AssetReference("Cloth/Preview/ClothLogoLions"));
        auto* teams = courtrover::TeamManager::Instance();
        for (auto* team : {&teams->teamOwn, &teams->teamOpponent}) {
            if (!*team) *team = std::make_shared<courtrover::Team>();
            (*team)->clothDefinitionLogo = logo;
        }
    }
    // An opponent with a custom avatar whose catalog entry names the address of its picture; the address
    // answers with a picture of one colour.
    std::shared_ptr<courtrover::Avatar> AvatarAtAnAddress() {
        definition.avatarConfiguration.URL = kAvatarUrl;
        auto avatar = std::make_shared<courtrover::Avatar>(&definition);
        courtrover::AvatarManager::Instance()->avatarList = {avatar};
        engine::Texture2D picture(8, 8);
        picture.Fill(engine::Color(kAvatarColour));
        picture.Apply();
        const std::string png = engine::ImageConversion::EncodeToPNG(picture).value_or("");
        answers["pictures.test"].push_back(ScriptedAnswer::Ok(png));
        return avatar;
    }
    static engine::Color32 CentreOf(const std::shared_ptr<engine::Sprite>& sprite) {
        const engine::Texture2D& texture = *sprite->texture;
        return engine::Color32(texture.GetPixel(texture.Width() / 2, texture.Height() / 2));
    }
    static engine::Json WithCustomAvatar(engine::Json configuration) {
        configuration["Opponent"]["UseCustomAvatar"] = true;
        configuration["Opponent"]["AvatarModulo"] = 0;
        return configuration;
    }

    void OpenMatchMaking() {
        manager->ShowMatchScreen(nullptr, true);
        making = manager->MenuMatch.Get();
        ASSERT_TRUE(
            harness.StepUntil([this] { return making->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    void OpenResult(int own, int opponent) {
        auto* teams = courtrover::TeamManager::Instance();
        teams->teamOwn = std::make_shared<courtrover::Team>();
        teams->teamOpponent = std::make_shared<courtrover::Team>();
        teams->teamOwn->teamResult.SetScore(own);
        teams->teamOpponent->teamResult.SetScore(opponent);
        TeamsWithLogos();
        result = manager->MenuMatchResult.Get();
        manager->ShowMenu(result);
        ASSERT_TRUE(
            harness.StepUntil([this] { return result->menuState == GameEngineMenu::MenuState::Opened; }));
    }
    std::vector<std::shared_ptr<engine::AudioClip>> MatchMakingClips() const {
        return {making->audioClipIntro, making->audioClipPlayerFound, making->audioClipCoinsAppear,
                making->audioClipOutro};
    }
    std::vector<std::shared_ptr<engine::AudioClip>> ResultClips() const {
        return {result->audioClipIntro, result->audioClipWin, result->audioClipLoose, result->audioClipCoins};
    }

    courtrover::AvatarDefinition definition;
    MenuMatch* making = nullptr;
    MenuMatchResult* result = nullptr;
};

// A coin match: the intro as the screen opens, the player found with the reply, the fees' coins as they set
// off and the outro as the first of them lands, about two seconds later. Without a fee (a win streak) the
// outro comes two seconds after the moment the fee would have flown.
class MatchMakingSounds : public MatchScreensPresentation, public testing::WithParamInterface<bool> {};

TEST_P(MatchMakingSounds, PlaysItsClipsInTheirOrder) {
    const bool winStreak = GetParam();
    auto* streak = courtrover::WinStreakManager::Instance();
    streak->userConfiguration = engine::FromJson<courtrover::WinStreakConfiguration>(engine::Json::parse(
        R"({"Event":{"ID":"streak-7","MaxWins":12,"NextMatch":{"StadiumID":"stadium_pinnacle","LeaderPoints":40}}})"));
    streak->IsWinStreakActive = winStreak;
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    EXPECT_EQ(Names(HeardOf(MatchMakingClips())), std::vector<std::string>{"MatchMakingIntro"})
        << "heard as the screen opens";
    ASSERT_TRUE(
        harness.StepUntil([this] { return making->state == MenuMatch::State::LoadingScene; }, 20 * 60));
    const auto heard = HeardOf(MatchMakingClips());
    const std::vector<std::string> expected =
        winStreak
            ? std::vector<std::string>{"MatchMakingIntro", "PlayerFound", "MatchMakingOutro"}
            : std::vector<std::string>{"MatchMakingIntro", "PlayerFound", "CoinsAppear", "MatchMakingOutro"};
    EXPECT_EQ(Names(heard), expected);
    if (winStreak)
        EXPECT_GE(At(heard, "MatchMakingOutro") - At(heard, "PlayerFound"), 2.0);
    else
        EXPECT_NEAR(At(heard, "MatchMakingOutro") - At(heard, "CoinsAppear"), 2.1, 0.15)
            << "the outro follows the first coin's landing";
}

INSTANTIATE_TEST_SUITE_P(FeeOrNone, MatchMakingSounds, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WinStreak") : std::string("CoinMatch");
                         });

// The result's intro as it opens, then with the sequence the win or the lose clip, then the coins' clip as
// the prize flies to the winner; an arena that pays no coins has no coins' clip.
struct ResultCase {
    const char* name;
    int own, opponent;
    const char* stadium;
    std::vector<std::string> heard;
};

const ResultCase kResults[] = {
    {"WonCoinMatch", 21, 14, "stadium_block", {"MatchResultIntro", "MatchResultWin", "MatchResultCoins"}},
    {"LostCoinMatch", 10, 14, "stadium_block", {"MatchResultIntro", "MatchResultLose", "MatchResultCoins"}},
    {"WonLeaderPointMatch", 21, 14, "stadium_pinnacle", {"MatchResultIntro", "MatchResultWin"}},
};

void PrintTo(const ResultCase& test, std::ostream* out) {
    *out << test.name;
}

class ResultPresentation : public MatchScreensPresentation, public testing::WithParamInterface<ResultCase> {
protected:
    void OpenCase() {
        const ResultCase& test = GetParam();
        SelectStadium(test.stadium);
        auto* matches = courtrover::MatchManager::Instance();
        matches->OnStartMatch();
        matches->OnStartedMatch(engine::FromJson<courtrover::MatchConfiguration>(Configuration("match-1")));
        Answer("FinishMatch", engine::Json{{"MatchID", "match-1"}, {"XP", 10}});
        OpenResult(test.own, test.opponent);
    }
};

TEST_P(ResultPresentation, PlaysItsIntroThenTheOutcomeThenTheCoins) {
    OpenCase();
    EXPECT_EQ(Names(HeardOf(ResultClips())), std::vector<std::string>{"MatchResultIntro"});
    ASSERT_TRUE(harness.StepUntil([this] { return result->startedMenuFlow; }, 10 * 60));
    harness.Step();
    EXPECT_EQ(Names(HeardOf(ResultClips())), GetParam().heard);
}

// The glitter rains over the winner (the player on a win, the opponent otherwise) and the confetti bursts
// there once the sequence starts; neither runs before.
TEST_P(ResultPresentation, TheGlitterAndTheConfettiGoToTheWinner) {
    OpenCase();
    courtrover::GlitterManager& glitter = *result->glitter;
    EXPECT_FALSE(glitter.Owner().ActiveInHierarchy()) << "no glitter before the prize flies";
    EXPECT_FALSE(result->confetti->started);
    ASSERT_TRUE(harness.StepUntil([this] { return result->startedMenuFlow; }, 10 * 60));
    harness.StepFrames(30);
    ASSERT_TRUE(glitter.Owner().ActiveInHierarchy());
    EXPECT_TRUE(glitter.isEmitting);
    const auto falling =
        std::count_if(glitter.glitters.begin(), glitter.glitters.end(),
                      [](const auto& piece) { return piece && piece->Owner().ActiveSelf(); });
    EXPECT_GT(falling, 0) << "pieces are falling after half a second";
    engine::Vector3 corners[4];
    glitter.Owner().GetRectTransform()->GetWorldCorners(corners);
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const bool won = GetParam().own > GetParam().opponent;
    const engine::Vector3 winner =
        (won ? result->playerLeft : result->playerRight)->GetTransform().Position();
    EXPECT_NEAR(centre.x, winner.x, 1.0f);
    EXPECT_NEAR(centre.y, winner.y, 1.0f);
    ASSERT_TRUE(result->confetti->started);
    EXPECT_NEAR(result->confetti->particleSystem->GetTransform().Position().x, winner.x, 1.0f);
    EXPECT_GT(result->confetti->emitter->ChildCount(), 0) << "the confetti's pieces fly";
    EXPECT_FALSE(result->confetti->autoDestroy) << "the confetti stays for the next result";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultPresentation, testing::ValuesIn(kResults),
                         [](const testing::TestParamInfo<ResultCase>& info) {
                             return std::string(info.param.name);
                         });

// The opponent's custom avatar is fetched from its address through the image cache and kept on the avatar;
// a simulated opponent's picture comes from its asset and is kept on the picture. Both screens show it.
TEST_F(MatchScreensPresentation, TheOpponentsPictureIsFetchedFromItsAvatarsAddressOrItsAsset) {
    const auto avatar = AvatarAtAnAddress();
    Answer("StartMatch", engine::Json{{"MatchConfiguration", WithCustomAvatar(Configuration())}});
    OpenMatchMaking();
    ASSERT_TRUE(
        harness.StepUntil([this] { return making->state == MenuMatch::State::StartingMatch; }, 6 * 60));
    const courtrover::MatchMakingPlayerNode& right = *making->playerRight;
    ASSERT_TRUE(harness.StepUntil([&] { return avatar->sprite != nullptr; }, 60)) << "the address is fetched";
    EXPECT_EQ(right.imagePreview->GetSprite(), avatar->sprite);
    EXPECT_EQ(CentreOf(avatar->sprite), kAvatarColour);
    const auto fetched =
        std::count_if(transport->Requests().begin(), transport->Requests().end(),
                      [](const engine::HttpRequest& request) { return request.url == kAvatarUrl; });
    EXPECT_EQ(fetched, 1);

    // The result screen finds the avatar's picture kept.
    OpenResult(21, 14);
    EXPECT_EQ(result->playerRight->imagePreview->GetSprite(), avatar->sprite);

    // A simulated opponent: his picture's asset, drawn by the build's catalogue.
    auto* matches = courtrover::MatchManager::Instance();
    matches->OnStartMatch();
    matches->OnStartedMatch(engine::FromJson<courtrover::MatchConfiguration>(Configuration("match-2")));
    const auto picture =
        courtrover::UserPics::Instance()->GetUserPicForMatchConfiguration(*matches->GetMatchConfiguration());
    ASSERT_TRUE(picture);
    picture->sprite = nullptr;
    OpenMainMenu();
    OpenResult(21, 14);
    ASSERT_TRUE(harness.StepUntil([&] { return picture->sprite != nullptr; }, 60)) << picture->pictureID;
    EXPECT_EQ(result->playerRight->imagePreview->GetSprite(), picture->sprite);
    EXPECT_EQ(picture->sprite->name, picture->assetReference.RuntimeKey());
}

// Each side shows its team's logo; on match-making the opponent's appears once his team is known.
TEST_F(MatchScreensPresentation, BothScreensShowBothTeamsLogos) {
    TeamsWithLogos();
    Answer("StartMatch", engine::Json{{"MatchConfiguration", Configuration()}});
    OpenMatchMaking();
    ASSERT_TRUE(
        harness.StepUntil([this] { return making->imageTeamLogoOwn->image->GetSprite() != nullptr; }, 60));
    EXPECT_EQ(making->imageTeamLogoOwn->image->GetSprite()->name, "Cloth/Preview/ClothLogoLions");
    EXPECT_FALSE(making->imageTeamLogoOpponent->Owner().ActiveSelf()) << "no opponent yet";
    ASSERT_TRUE(
        harness.StepUntil([this] { return making->state == MenuMatch::State::StartingMatch; }, 6 * 60));
    // The reply's team replaced the opponent's: his logo is the build's fallback, the lions as well.
    ASSERT_TRUE(harness.StepUntil(
        [this] {
            return making->imageTeamLogoOpponent->Owner().ActiveSelf() &&
                   making->imageTeamLogoOpponent->image->GetSprite() != nullptr;
        },
        60));

    OpenResult(21, 14);
    for (const auto* logo : {result->imageTeamLogoOwn.Get(), result->imageTeamLogoOpponent.Get()}) {
        ASSERT_TRUE(harness.StepUntil([&] { return logo->image->GetSprite() != nullptr; }, 60))
            << logo->Owner().Name();
        EXPECT_EQ(logo->image->GetSprite()->name, "Cloth/Preview/ClothLogoLions");
        EXPECT_EQ(CentreOf(logo->image->GetSprite()), engine::Color32(0xF2, 0xC1, 0x4E, 0xFF))
            << "drawn in gold";
    }
}

}  // namespace
}  // namespace matchmenustest
