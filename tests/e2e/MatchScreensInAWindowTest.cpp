// The result screen as a person sees it at a window, against the local back end over loopback: after a
// match (its result simulated, so that no stadium need be played) the screen shows the player's own picture
// and the opponent's custom avatar, both fetched from the back end's content delivery, both teams' logos,
// and the glitter raining over the winner. Each is checked in the pixels of the frame where it is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressableImage.h"
#include "kit/BackendContentFolder.h"
#include "match_presentation/GlitterManager.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "ui/ConfettiEffect.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

// The shipped content with every opponent showing a custom avatar whose picture the back end delivers.
class AvatarsOnTheCdn : public testkit::BackendContentFolder {
public:
    AvatarsOnTheCdn() {
        courtrover::backend::Json matches = Read("matches.json");
        for (auto& opponent : matches["Opponents"])
            opponent["Opponent"]["UseCustomAvatar"] = true;
        Write("matches.json", matches.dump());
        courtrover::backend::Json catalog = Read("catalog.json");
        for (auto& item : catalog["Items"]) {
            if (item.value("ItemClass", "") == "AvatarDefinition")
                item["CustomData"]["URL"] = item["ItemId"] == "avatar_01" ? "cdnazure://avatar_hoop.png"
                                                                          : "cdnazure://avatar_ball.png";
        }
        Write("catalog.json", catalog.dump());
    }
};

class MatchScreensInAWindow : public WindowAgainstBackend {
protected:
    void SetUp() override {
        backendDataDirectory = content.DataDirectory();
        WindowAgainstBackend::SetUp();
    }

    // The frame's pixel at a point of the screen (pixels from the bottom left).
    engine::Color32 PixelAt(engine::Vector2 point) const {
        const auto& renderer = platform->Renderer();
        const int x = std::clamp(static_cast<int>(point.x), 0, renderer.CapturedWidth() - 1);
        const int y = std::clamp(static_cast<int>(point.y), 0, renderer.CapturedHeight() - 1);
        return renderer.CapturedPixels()[static_cast<size_t>(y * renderer.CapturedWidth() + x)];
    }
    static bool Near(engine::Color32 drawn, engine::Color32 expected, int tolerance = 28) {
        return std::abs(drawn.r - expected.r) <= tolerance && std::abs(drawn.g - expected.g) <= tolerance &&
               std::abs(drawn.b - expected.b) <= tolerance;
    }
    static engine::Color32 CentreOf(const engine::Image& image) {
        const engine::Texture2D& texture = *image.GetSprite()->texture;
        return engine::Color32(texture.GetPixel(texture.Width() / 2, texture.Height() / 2));
    }
    static std::string Text(engine::Color32 colour) {
        return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
    }

    // The image draws its sprite: at the points where the sprite's texture is of one colour, the frame shows
    // that colour at the same place of the image's rect, but for a few that the confetti flying over it may
    // cover.
    ::testing::AssertionResult DrawsItsSprite(const engine::Image& image) const {
        const auto& sprite = image.GetSprite();
        if (!sprite || !sprite->texture) return ::testing::AssertionFailure() << "no sprite";
        const engine::Texture2D& texture = *sprite->texture;
        const engine::Rect place = ScreenRect(image.Owner());
        int checked = 0;
        int matched = 0;
        std::string missed;
        for (float v = 0.2f; v <= 0.8f; v += 0.1f) {
            for (float u = 0.2f; u <= 0.8f; u += 0.1f) {
                const int tx = static_cast<int>(sprite->rect.x + u * sprite->rect.width);
                const int ty = static_cast<int>(sprite->rect.y + v * sprite->rect.height);
                const engine::Color32 texel(texture.GetPixel(tx, ty));
                bool flat = texel.a == 255;
                for (int dy = -2; dy <= 2 && flat; ++dy)
                    for (int dx = -2; dx <= 2 && flat; ++dx)
                        flat = engine::Color32(texture.GetPixel(tx + dx, ty + dy)) == texel;
                if (!flat) continue;
                ++checked;
                const engine::Color32 drawn =
                    PixelAt({place.x + u * place.width, place.y + v * place.height});
                if (Near(drawn, texel))
                    ++matched;
                else
                    missed = "the sprite is " + Text(texel) + ", the frame " + Text(drawn);
            }
        }
        if (checked >= 8 && matched * 4 >= checked * 3) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << matched << " of " << checked << " points drawn; " << missed;
    }

    AvatarsOnTheCdn content;
};

TEST_F(MatchScreensInAWindow, TheResultShowsGlitterOverTheWinnerBothLogosAndBothPictures) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    {
        // The player owns the avatar whose picture is the hoop, so the back end takes its address.
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Avatars",
                          R"({"Avatars":[{"ItemID":"avatar_01"}]})");
        ASSERT_TRUE(store.Commit());
    }
    LoginToMainMenu();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    // The player's own picture comes from the back end's content delivery as well.
    bool pictureSet = false;
    account->SetAvatarURL([&] { pictureSet = true; }, "cdnazure://avatar_hoop.png");
    ASSERT_TRUE(FramesUntil([&] { return pictureSet; }));
    ASSERT_TRUE(account->userProfile.userProfilePicture);

    courtrover::MenuManager::Current()->ShowMatchScreen(nullptr, true);
    courtrover::MenuMatch* making = courtrover::MenuManager::Current()->MenuMatch.Get();
    ASSERT_TRUE(FramesUntil([&] { return Opened(making); }));
    // A won match without playing it: the scene switch brings the result straight back.
    making->simulateWin = true;
    ASSERT_TRUE(FramesUntil([&] { return making->state == courtrover::MenuMatch::State::StartingMatch; }));
    ASSERT_TRUE(FramesUntil([&] {
        return making->playerRight->imagePreview->GetSprite() &&
               making->playerRight->imagePreview->GetSprite()->texture &&
               making->playerRight->imagePreview->GetSprite()->texture->Width() == 64;
    })) << "the opponent's avatar is fetched from the content delivery";
    Frames(2);
    Keep("match-making-opponent-found");
    EXPECT_TRUE(DrawsItsSprite(*making->playerRight->imagePreview)) << "the opponent's picture";

    courtrover::MenuMatchResult* result = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const courtrover::MenuManager* manager = courtrover::MenuManager::Current();
            result = manager ? manager->MenuMatchResult.Get() : nullptr;
            return result && Opened(result) && result->startedMenuFlow;
        },
        120))
        << "the simulated match never comes back to its result";
    ASSERT_TRUE(result->IsWin());
    // Both pictures, each drawn from its fetched sprite, before the glitter rains over the winner's.
    Frames(1);
    EXPECT_TRUE(DrawsItsSprite(*result->playerLeft->imagePreview)) << "the own picture";
    EXPECT_TRUE(DrawsItsSprite(*result->playerRight->imagePreview)) << "the opponent's picture";
    ASSERT_TRUE(FramesUntil([&] {
        return result->glitter->Owner().ActiveInHierarchy() &&
               std::count_if(result->glitter->glitters.begin(), result->glitter->glitters.end(),
                             [](const auto& piece) { return piece && piece->Owner().ActiveSelf(); }) >= 3;
    }));
    Frames(1);
    Keep("match-result");

    // Both logos, the lions' gold all over them.
    for (const auto* logo : {result->imageTeamLogoOwn.Get(), result->imageTeamLogoOpponent.Get()}) {
        ASSERT_TRUE(logo->image->GetSprite()) << logo->Owner().Name();
        EXPECT_TRUE(DrawsItsSprite(*logo->image)) << logo->Owner().Name();
        EXPECT_EQ(CentreOf(*logo->image), engine::Color32(0xF2, 0xC1, 0x4E, 0xFF)) << "the lions' gold";
    }
    // The glitter over the winner: its falling pieces are drawn in their colours where they are.
    int seen = 0;
    int falling = 0;
    for (const auto& piece : result->glitter->glitters) {
        if (!piece || !piece->Owner().ActiveSelf()) continue;
        ++falling;
        const engine::Color colour = piece->spriteRenderer->GetColor();
        const engine::Color32 expected(
            engine::Color(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, 1));
        if (Near(PixelAt(ScreenRect(piece->Owner()).Center()), expected, 48)) ++seen;
    }
    EXPECT_GE(seen * 2, falling) << seen << " of " << falling << " falling pieces are seen";
    const engine::Rect glitterArea = ScreenRect(result->glitter->Owner());
    const engine::Rect winner = ScreenRect(result->playerLeft->Owner());
    EXPECT_NEAR(glitterArea.Center().x, winner.Center().x, 2.0f) << "the glitter rains over the winner";
    EXPECT_TRUE(result->confetti->started);
}

}  // namespace
}  // namespace e2e
