// The player's avatar: which URL it comes from, writing it to the back end, and its pictures in memory and
// on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/GameEngineCache.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "kit/TestFilesFolder.h"

namespace {

namespace fs = std::filesystem;
using accounttest::AccountFixture;
using courtrover::GameEngineCache;
using engine::Json;
using engine::ScriptedAnswer;

constexpr const char* kFacebook =
    R"({"Facebook":{"GraphBaseURL":"https://graph.test/","GraphProfilePictureSuffix":"/picture"}})";

// Signs an account in on the scripted transport, then swaps the queued answers for a responder
// that serves every later request by its URL. Tests change the profile through the Set and Link
// helpers, step frames until the account reacts, and read the effect from the request log, the
// profile or the cache file. Sent and Downloads read the whole log, so a test that checks a second
// phase clears it first.
class Avatars : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        account->titleData = engine::FromJsonText<courtrover::PlayerAccountTitleData>(kFacebook);
        // A 1x1 sprite of its own: tests recognise the default by pointer, and its width of 1
        // can't be mistaken for the 4 of a downloaded picture.
        account->userDefaultProfilePicture =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(1, 1));
        engine::Texture2D texture(4, 2);
        picture = *engine::ImageConversion::EncodeToPNG(texture);
        // Back-end calls get an empty success, server functions an empty object, and whatever is
        // left counts as a picture download and gets the PNG. Downloads() splits URLs the same
        // way, so the two must change together.
        transport->SetResponder([this](const engine::HttpRequest& request) -> std::optional<ScriptedAnswer> {
            if (request.url.find("/Client/") != std::string::npos)
                return ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
            if (request.url.find("/api/") != std::string::npos) return ScriptedAnswer::Ok("{}");
            return ScriptedAnswer::Ok(picture);
        });
    }

    void LinkFacebook(const char* facebookId) {
        account->userProfile.userAccountInfo.FacebookInfo =
            playfab::UserFacebookInfo{facebookId, std::nullopt};
    }
    // The emplace replaces the whole title info, dropping its other fields. With nullopt the title
    // info exists but holds no URL.
    void SetStoredUrl(std::optional<std::string> url) {
        account->userProfile.userAccountInfo.TitleInfo.emplace();
        account->userProfile.userAccountInfo.TitleInfo->AvatarUrl = std::move(url);
    }
    // Matches the end of the URL and parses each matching body, so it suits only calls that send
    // JSON.
    std::vector<Json> Sent(const std::string& call) const {
        std::vector<Json> bodies;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.ends_with(call)) bodies.push_back(Json::parse(request.body));
        return bodies;
    }
    size_t Downloads() const {
        size_t count = 0;
        for (const engine::HttpRequest& request : transport->Requests())
            if (request.url.find("/Client/") == std::string::npos &&
                request.url.find("/api/") == std::string::npos)
                ++count;
        return count;
    }

    // Must stay declared before folder, whose initialiser reads it. Both are built with the
    // fixture, before SetUp signs in.
    testkit::TestFilesFolder files{"avatars"};
    const fs::path folder = files.Path();
    std::string picture;
};

TEST_F(Avatars, AFacebookPlayerWithoutAvatarGetsTheProfilePicturesUrlAndOthersKeepTheirs) {
    LinkFacebook("777");
    SetStoredUrl(std::nullopt);
    account->UpdateDefaultAvatarURL();
    // UpdateDefaultAvatarURL takes no callback to wait for, so a fixed number of frames lets the
    // request go out. The same wait further down gives an unwanted request its chance to show up.
    harness.StepFrames(5);
    ASSERT_EQ(Sent("UpdateAvatarUrl").size(), 1u);
    EXPECT_EQ(Sent("UpdateAvatarUrl")[0]["ImageUrl"], "https://graph.test/777/picture");
    EXPECT_EQ(account->GetAvatarURL(), "https://graph.test/777/picture");

    transport->ClearRequests();
    SetStoredUrl("https://avatars.test/set/ball.png");
    account->UpdateDefaultAvatarURL();
    harness.StepFrames(5);
    EXPECT_TRUE(Sent("UpdateAvatarUrl").empty());

    // Without Facebook there is no default.
    account->userProfile.userAccountInfo.FacebookInfo.reset();
    EXPECT_FALSE(account->GetDefaultAvatarURL());
}

TEST_F(Avatars, SettingTheStoredUrlAgainCallsNobody) {
    SetStoredUrl("https://avatars.test/set/ball.png");
    bool done = false;
    account->SetAvatarURL([&] { done = true; }, "https://avatars.test/set/ball.png");
    // Checked without stepping a frame: for an unchanged URL the callback runs inside the call
    // itself. The empty log relies on SignIn having cleared its own requests.
    EXPECT_TRUE(done);
    EXPECT_TRUE(transport->Requests().empty());

    done = false;
    account->SetAvatarURL([&] { done = true; }, "https://avatars.test/set/hoop.png");
    EXPECT_FALSE(done);
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 200));
    EXPECT_EQ(Sent("UpdateAvatarUrl").size(), 1u);
    // The new picture was fetched before onDone.
    EXPECT_EQ(Downloads(), 1u);
    // Width 4 is the served PNG; the default picture would give 1.
    EXPECT_EQ(account->userProfile.userProfilePicture->texture->Width(), 4);
}

// Every Graph URL ends in the same "picture", so those names need the player's id to stay apart.
// Web avatars are named by the last part of the URL alone: ball.png from two hosts and for two
// players is one cache entry.
TEST_F(Avatars, CacheNamesHoldThePlayerForFacebookAndGoogleAndTheFileNameForTheWeb) {
    EXPECT_EQ(account->GetAvatarCacheName("P1", "https://graph.test/1/picture"), "avatar_facebook_P1.png");
    EXPECT_NE(account->GetAvatarCacheName("P2", "https://graph.test/2/picture"),
              account->GetAvatarCacheName("P1", "https://graph.test/1/picture"));
    EXPECT_EQ(account->GetAvatarCacheName("P1", "https://lh3.googleusercontent.com/a/pic"),
              "avatar_google_P1.png");
    EXPECT_EQ(account->GetAvatarCacheName("P1", "https://avatars.test/set/ball.png"),
              account->GetAvatarCacheName("P2", "https://other.test/ball.png"));
}

TEST_F(Avatars, ASecondAskForAWebAvatarIsServedFromTheRunsPictures) {
    std::vector<std::shared_ptr<engine::Sprite>> pictures;
    std::vector<GameEngineCache::Result> results;
    for (int i = 0; i < 2; ++i) {
        GameEngineCache::Request request = GameEngineCache::Request::DefaultGetAvatar();
        account->GetAvatarFromURL(
            "P1", "https://avatars.test/set/ball.png",
            [&](std::shared_ptr<engine::Sprite> sprite, GameEngineCache::Result result) {
                pictures.push_back(std::move(sprite));
                results.push_back(result);
            },
            request);
        // A download asks the image cache under the avatar's cache name; a memory answer asks nobody.
        EXPECT_EQ(request.CacheKey, i == 0 ? "avatar_web_ball.png" : "");
        // Waiting inside the loop keeps request alive until its answer has come, and has the first
        // picture stored before the second ask starts.
        ASSERT_TRUE(harness.StepUntil([&] { return pictures.size() == static_cast<size_t>(i + 1); }, 200));
    }
    EXPECT_EQ(Downloads(), 1u);
    ASSERT_TRUE(pictures[0]);
    // Pointer equality: the second ask gets the very same sprite, not another one decoded from the
    // same bytes.
    EXPECT_EQ(pictures[1], pictures[0]);
    EXPECT_TRUE(results[1].WasMemoryCached);
    EXPECT_EQ(pictures[0]->pivot.x, 0.5f);
    // Two asks split into one served from memory and one downloaded, and only the download adds a
    // cached picture. The sign-in in SetUp brings no avatar URL and so adds nothing to these
    // counts.
    EXPECT_EQ(account->avatarsRequested, 2);
    EXPECT_EQ(account->avatarsCacheServed, 1);
    EXPECT_EQ(account->avatarsDownloaded, 1);
    EXPECT_EQ(account->avatarsCached, 1);
}

TEST_F(Avatars, TheOwnPictureIsKeptInItsFileAndReadBackAtTheNextProfileReset) {
    SetStoredUrl("https://avatars.test/set/ball.png");
    std::shared_ptr<engine::Sprite> picked;
    bool done = false;
    account->UpdateAvatar([&](std::shared_ptr<engine::Sprite> sprite) {
        picked = std::move(sprite);
        done = true;
    });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 200));
    ASSERT_TRUE(picked);
    EXPECT_EQ(account->userProfile.userProfilePicture, picked);
    // The file name carries the PlayFabId of the scripted sign-in answer, PLAYER1.
    EXPECT_TRUE(fs::exists(GameEngineCache::GetCachePath("profileImage_PLAYER1.png")));

    // As after a restart: the run's pictures are gone, the file is not.
    account->avatarCache.clear();
    account->userProfile.Reset();
    ASSERT_TRUE(account->userProfile.userProfilePicture);
    // A non-null picture could still be the default, so this line and the width check show that it
    // came from the file. No frame is stepped after Reset, which therefore reads the file at once.
    EXPECT_NE(account->userProfile.userProfilePicture, account->userDefaultProfilePicture);
    EXPECT_EQ(account->userProfile.userProfilePicture->texture->Width(), 4);
    // A sprite made from the file has its pivot at 0, while one from GetAvatarFromURL has 0.5.
    EXPECT_EQ(account->userProfile.userProfilePicture->pivot.x, 0.0f);
}

TEST_F(Avatars, ClearingTheAvatarOnTheBackEndDropsTheFileAndShowsTheDefault) {
    SetStoredUrl("https://avatars.test/set/ball.png");
    // Nothing has been downloaded in this test, so the file is put there by hand; otherwise its
    // absence at the end would prove nothing.
    GameEngineCache::SaveTexture(engine::Texture2D(2, 2), "profileImage_PLAYER1.png");
    bool done = false;
    account->RemoveAvatarURL([&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 200));
    EXPECT_EQ(Sent("ClearPlayerAvatar").size(), 1u);
    EXPECT_FALSE(account->userProfile.userAccountInfo.TitleInfo->AvatarUrl);
    EXPECT_FALSE(fs::exists(GameEngineCache::GetCachePath("profileImage_PLAYER1.png")));
    EXPECT_EQ(account->userProfile.userProfilePicture, account->userDefaultProfilePicture);
}

TEST_F(Avatars, ThePictureOfAChangedUrlIsNotShownAndACachedFacebookPictureIsFetchedOnceMore) {
    LinkFacebook("777");
    SetStoredUrl("https://graph.test/777/picture");
    engine::Image& image = engine::SceneObject::Create("Picture").AddComponent<engine::Image>();
    engine::Text& label = engine::SceneObject::Create("Name").AddComponent<engine::Text>();
    // The first picture is in the run's pictures already.
    GameEngineCache::Request fill = GameEngineCache::Request::DefaultGetAvatar();
    bool filled = false;
    account->GetAvatarFromURL(
        "PLAYER1", "https://graph.test/777/picture",
        [&](std::shared_ptr<engine::Sprite>, GameEngineCache::Result) { filled = true; }, fill);
    ASSERT_TRUE(harness.StepUntil([&] { return filled; }, 200));
    // Kept to compare by pointer: the refreshed picture has the same pixels, so only a different
    // sprite object shows that it was replaced.
    const std::shared_ptr<engine::Sprite> cached = account->GetAvatarFromCache("avatar_facebook_PLAYER1.png");
    ASSERT_TRUE(cached);
    transport->ClearRequests();

    account->SetProfile(account->userProfile, label, image, {}, nullptr, {}, true);
    EXPECT_EQ(image.GetSprite(), cached);
    // The cached picture is refreshed with a request that reads no cache.
    ASSERT_TRUE(harness.StepUntil([&] { return image.GetSprite() != cached; }, 200));
    EXPECT_EQ(Downloads(), 1u);

    // A picture that arrives after the avatar URL changed is not shown.
    transport->ClearRequests();
    account->SetProfile(account->userProfile, label, image, {}, nullptr, {}, true);
    const std::shared_ptr<engine::Sprite> shown = image.GetSprite();
    // The URL changes before any frame is stepped, while the refresh started by SetProfile is
    // still under way. The one download counted below shows that the picture was really fetched
    // and then not shown, rather than never asked for.
    SetStoredUrl("https://avatars.test/set/ball.png");
    harness.StepFrames(20);
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(image.GetSprite(), shown);
}

// The sign-in answer holds title data but no avatar URL, so the URL stored here is the one at
// work. SignIn clears the request log as it ends, hence the checks on the profile and the file
// instead of on Downloads().
TEST_F(Avatars, TheSignInBringsTheOwnPicture) {
    SetStoredUrl("https://avatars.test/set/ball.png");
    SignIn();
    // Neither a missing picture nor the default counts as fetched, as either may stand in the
    // profile until the download ends.
    const auto fetched = [&] {
        const auto& picture = account->userProfile.userProfilePicture;
        return picture && picture != account->userDefaultProfilePicture;
    };
    ASSERT_TRUE(harness.StepUntil(fetched, 200));
    EXPECT_EQ(account->userProfile.userProfilePicture->texture->Width(), 4);
    EXPECT_TRUE(fs::exists(GameEngineCache::GetCachePath("profileImage_PLAYER1.png")));
}

}  // namespace
