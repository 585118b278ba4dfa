// The avatar popup at a full-HD window against the local back end: a signed-in player opens it from his
// panel on the hub, sees a tab per group with the Facebook node first and the avatars' pictures as the back
// end's content-delivery files serve them, buys a gem avatar, and leaving stores its address once and
// credits his "ChangeAvatar" mission once.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "WindowAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/screens/AvatarNode.h"
#include "collection/screens/PopupAvatar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/PlatformFacebook.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PanelUser.h"
#include "main_screens/screens/PopupProfile.h"
#include "sdk/playfab/PlayFabClient.h"
#include "ui/Dialog.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::AvatarNode;
using courtrover::PopupAvatar;

constexpr const char* kFirstAvatarUrl = "cdnazure://avatars/01.png";

class AvatarPopupInAWindow : public WindowAgainstBackend {
protected:
    AvatarPopupInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    // A player on the hub with an open "ChangeAvatar" mission and the starting 50 gems.
    void PlayerWithAnAvatarMission() {
        PlayerOnTheHub([](courtrover::backend::StoreTransaction& store) {
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Missions",
                              R"({"Missions":[{"UID":"m1","Type":"ChangeAvatar","Value":0,)"
                              R"("RequestedValue":1}],"MissionPoints":0})");
        });
    }
    static courtrover::MenuManager& Menus() { return *courtrover::MenuManager::Current(); }
    static PopupAvatar& Popup() { return *Menus().PopupAvatar; }
    static AvatarNode* NodeOf(const std::string& itemID) {
        for (const auto& page : Popup().avatarNodeGroups)
            for (const auto& node : page->avatarNodes)
                if (node && node->avatar && node->avatar->avatarDefinition->itemID == itemID)
                    return node.Get();
        return nullptr;
    }
    static const engine::SceneObject& TileOf(const AvatarNode& node) {
        return node.GetTransform().Parent()->Owner();
    }
    // The label drawn with these words over the object's place.
    const engine::DrawText* DrawnOver(const std::string& words, const engine::SceneObject& where) const {
        const engine::Rect place = ScreenRect(where);
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (Words(text) == words && place.Contains(text.rect.Center())) return &text;
        return nullptr;
    }
    void OpenFromThePanel() {
        courtrover::MenuMain* hub = Menus().MenuMain.Get();
        ASSERT_TRUE(hub->panelUser && hub->panelUser->buttonEdit) << "no edit button on the player's panel";
        // The panel opens the player's profile; its picture's edit button opens the avatars.
        ClickOn(hub->panelUser->buttonEdit->Owner());
        courtrover::PopupProfile* profile = Menus().PopupProfile.Get();
        ASSERT_TRUE(profile && FramesUntil([&] { return Opened(profile); })) << "the panel opened no profile";
        Frames(10);
        ASSERT_TRUE(profile->buttonAvatar && profile->buttonAvatar->Owner().ActiveInHierarchy());
        ClickOn(profile->buttonAvatar->Owner());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()); })) << "the profile did not open the popup";
        Frames(30);
    }
    // The label drawn over the tile reads the amount followed by one inline picture (the currency's
    // icon); answers that picture's texture.
    std::shared_ptr<const engine::Texture> PriceIconOver(const std::string& amount,
                                                         const engine::SceneObject& tile) const {
        const engine::Rect place = ScreenRect(tile);
        for (const engine::DrawText& text : platform->Renderer().Frame().texts)
            if (place.Contains(text.rect.Center()) &&
                text.text == amount + std::string(engine::kSpriteMark) && text.sprites.size() == 1)
                return text.sprites.front().texture;
        return nullptr;
    }
    // Back from the popup: it has closed (after storing a change, behind its spinner) and the profile it was
    // opened from is on top again; back from that, the hub.
    void Leave() {
        ClickOn(Popup().GetTransform().Find("Frame/ButtonBack")->Owner());
        courtrover::PopupProfile* profile = Menus().PopupProfile.Get();
        ASSERT_TRUE(FramesUntil([&] {
            return Popup().menuState == courtrover::GameEngineMenu::MenuState::Closed && Opened(profile);
        })) << "the popup did not close back to the profile: state "
            << static_cast<int>(Popup().menuState);
        Frames(10);
        ClickOn(profile->GetTransform().Find("Frame/ButtonBack")->Owner());
        ASSERT_TRUE(FramesUntil([&] {
            return profile->menuState == courtrover::GameEngineMenu::MenuState::Closed &&
                   Menus().CurrentMenu.Get() == Menus().MenuMain.Get();
        })) << "the profile did not close to the hub: on top "
            << (Menus().CurrentMenu ? Menus().CurrentMenu->Owner().Name() : "nothing");
    }
    std::optional<std::string> StoredUrl() {
        auto store = server->GetStore().BeginRead();
        return store.AvatarUrl(PlayerID());
    }
};

TEST_F(AvatarPopupInAWindow, ItShowsTheGroupsTheFacebookNodeTheServedPicturesAndThePrices) {
    const testkit::PlatformFacebook facebook;
    ASSERT_NO_FATAL_FAILURE(PlayerWithAnAvatarMission());
    ASSERT_NO_FATAL_FAILURE(OpenFromThePanel());
    // The pictures come over loopback a few frames later.
    ASSERT_TRUE(FramesUntil([] {
        const AvatarNode* first = NodeOf("avatar_01");
        return first && first->avatar->sprite;
    })) << "the served picture never reached the node";
    Frames(5);
    Keep("avatar-popup-classics");
    ASSERT_EQ(Popup().avatarNodeGroups.size(), 2u);
    EXPECT_TRUE(Shows("CLASSICS", *Popup().avatarNodeGroups[0]->tabLayoutButton));
    EXPECT_TRUE(Shows("STARS", *Popup().avatarNodeGroups[1]->tabLayoutButton));
    ASSERT_TRUE(Popup().avatarNodeFacebook);
    EXPECT_TRUE(Shows("FACEBOOK", Popup().avatarNodeFacebook->Owner()));
    EXPECT_TRUE(Shows("USE PROFILE IMAGE", TileOf(*Popup().avatarNodeFacebook)));
    EXPECT_EQ(Popup().avatarNodeFacebook->GetTransform().Parent()->GetSiblingIndex(), 0)
        << "the Facebook node comes before the first avatar";
    const AvatarNode* first = NodeOf("avatar_01");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Shows("AVATAR 1", first->Owner()));
    // Prices as the shop writes them: the amount and its currency's icon, gems alike, coins their own.
    const AvatarNode* second = NodeOf("avatar_02");
    const AvatarNode* coins = NodeOf("avatar_05");
    ASSERT_TRUE(second && coins);
    const auto gem = PriceIconOver("10", TileOf(*first));
    EXPECT_TRUE(gem) << "no \"10\" with an icon under the first avatar";
    EXPECT_EQ(PriceIconOver("20", TileOf(*second)), gem);
    const auto coin = PriceIconOver("500", TileOf(*coins));
    EXPECT_TRUE(coin && coin != gem) << "the coin price has an icon of its own";
    // A video price reads as the shop's video buttons do, not as an amount of one.
    const AvatarNode* video = NodeOf("avatar_06");
    ASSERT_TRUE(video) << "the video-priced avatar is not offered";
    EXPECT_TRUE(Shows("WATCH VIDEO", TileOf(*video)));
    EXPECT_FALSE(PriceIconOver("1", TileOf(*video))) << "no amount of one with the video's icon";
    // The state line sits under the node, inside its tile.
    EXPECT_LT(ScreenRect(first->labelSelect->Owner()).Center().y, ScreenRect(first->Owner()).YMin());
    // The first picture's disc is red (hue 0 at 65 % saturation); the placeholder's is grey.
    const engine::Color32 disc = PixelIn(first->imagePreview->Owner(), 0.2f, 0.5f);
    EXPECT_GT(disc.r, 200) << int(disc.r) << "," << int(disc.g) << "," << int(disc.b);
    EXPECT_LT(disc.g, 110);
    EXPECT_LT(disc.b, 110);

    ClickOn(*Popup().avatarNodeGroups[1]->tabLayoutButton);
    Frames(30);
    Keep("avatar-popup-stars");
    const AvatarNode* free = NodeOf("avatar_07");
    const AvatarNode* locked = NodeOf("avatar_08");
    ASSERT_TRUE(free && locked);
    EXPECT_TRUE(Shows("FREE", TileOf(*free)));
    EXPECT_TRUE(Shows("LEVEL 5", locked->Owner())) << "a rank lock shows its rank";
    EXPECT_TRUE(locked->isLocked);
    // The level is drawn white over the greyed, dimmed card, not in the grey the rest of it takes.
    ASSERT_TRUE(locked->labelLocked);
    const engine::DrawText* level = DrawnOver("LEVEL 5", TileOf(*locked));
    ASSERT_TRUE(level);
    EXPECT_GT(std::min({level->color.r, level->color.g, level->color.b}), 0.9f) << "the level cannot be read";
    const engine::DrawText* name = DrawnOver("VETERAN", TileOf(*locked));
    ASSERT_TRUE(name);
    EXPECT_LT(name->color.r, 0.5f) << "the name greys with the card";
    EXPECT_EQ(NodeOf("avatar_09"), nullptr) << "shown to its owners only";
    EXPECT_EQ(NodeOf("avatar_10"), nullptr) << "not before its date";
}

TEST_F(AvatarPopupInAWindow, BuyingAGemAvatarAndLeavingStoresItOnceAndCreditsTheMissionOnce) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithAnAvatarMission());
    ASSERT_NO_FATAL_FAILURE(OpenFromThePanel());
    AvatarNode* first = NodeOf("avatar_01");
    ASSERT_NE(first, nullptr);
    ClickOn(TileOf(*first));
    ASSERT_TRUE(FramesUntil([] { return dynamic_cast<courtrover::Dialog*>(Menus().CurrentMenu.Get()); }))
        << "a gem price is confirmed first";
    auto* dialog = dynamic_cast<courtrover::Dialog*>(Menus().CurrentMenu.Get());
    ASSERT_TRUE(FramesUntil([&] { return Opened(dialog); }));
    Frames(10);
    Keep("avatar-popup-confirm");
    EXPECT_TRUE(Shows("YOU ARE GOING TO BUY THIS AVATAR", dialog->Owner()));
    EXPECT_TRUE(Shows("CONFIRM", *dialog->panelButtonLeft));
    // The avatar being bought shows in the dialog, as its tile does.
    const AvatarNode* shown =
        dialog->contentRect ? dialog->contentRect->Owner().GetComponentInChildren<AvatarNode>() : nullptr;
    ASSERT_NE(shown, nullptr) << "no avatar in the confirmation";
    EXPECT_TRUE(Shows("AVATAR 1", shown->labelName->Owner()));
    EXPECT_TRUE(PriceIconOver("10", shown->labelSelect->Owner()));
    ClickOn(*dialog->panelButtonLeft);
    ASSERT_TRUE(FramesUntil([&] { return first->avatar->isOwning; })) << "the purchase did not end";
    ASSERT_TRUE(FramesUntil([] { return Opened(&Popup()) && !Popup().IsSpinnerActive(); }));
    Frames(10);
    Keep("avatar-popup-bought");
    EXPECT_TRUE(Shows("USING", TileOf(*first)));
    EXPECT_TRUE(first->imageFrameSelected->ActiveSelf());
    EXPECT_FALSE(StoredUrl()) << "nothing is sent before the player leaves";
    EXPECT_EQ(ReadOnly("Avatars"), engine::Json::parse(R"({"Avatars":[{"ItemID":"avatar_01"}]})"));

    // Tapping the node in use changes nothing.
    ClickOn(TileOf(*first));
    Frames(5);
    EXPECT_FALSE(dynamic_cast<courtrover::Dialog*>(Menus().CurrentMenu.Get()));

    ASSERT_NO_FATAL_FAILURE(Leave());
    EXPECT_EQ(StoredUrl(), kFirstAvatarUrl);
    EXPECT_EQ(ReadOnly("Missions")["Missions"][0]["Value"], 1);
    EXPECT_EQ(courtrover::PlayerAccount::Instance()->GetAvatarURL(), kFirstAvatarUrl);

    // Opening and leaving again sends nothing: the mission is not credited twice.
    ASSERT_NO_FATAL_FAILURE(OpenFromThePanel());
    ASSERT_NO_FATAL_FAILURE(Leave());
    EXPECT_EQ(ReadOnly("Missions")["Missions"][0]["Value"], 1);
}

TEST_F(AvatarPopupInAWindow, AnUnownedAvatarsAddressIsRefusedAndNothingIsStored) {
    ASSERT_NO_FATAL_FAILURE(PlayerWithAnAvatarMission());
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    bool done = false;
    account->SetAvatarURL([&] { done = true; }, "cdnazure://avatars/02.png");
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_FALSE(StoredUrl());
    EXPECT_NE(account->GetAvatarURL(), "cdnazure://avatars/02.png") << "the device keeps what was stored";
    std::optional<int32_t> refused;
    account->playFabClient->UpdateAvatarUrl(
        {"cdnazure://avatars/02.png"}, [&](const playfab::EmptyResponse&) { refused = 0; },
        [&](const playfab::PlayFabError& error) { refused = error.Error; });
    ASSERT_TRUE(FramesUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(refused, 1000);
}

}  // namespace
}  // namespace e2e
