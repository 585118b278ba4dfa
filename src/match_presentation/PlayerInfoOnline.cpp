/*
 * Fills a player panel from one of two sources: the match set-up for an opponent, or the signed-in
 * account for the user. Both paths end in the same small setters for name, flag and frame, which
 * skip whatever the panel lacks. Pictures not loaded yet are fetched through
 * addressableImagePreview and kept in their avatar or picture entry, so that a later call can show
 * them at once. Where a source has no value, some parts fall back to a default and others keep
 * what they showed before.
 */
#include "match_presentation/PlayerInfoOnline.h"

#include <memory>

#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/UserPics.h"
#include "competition/RankStatus.h"
#include "competition/SeasonsManager.h"
#include "engine/text/CaseMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/MatchConfiguration.h"

namespace courtrover {

namespace {

constexpr const char* kGuestPrefix = "guest_";
constexpr const char* kGoldenFramePerk = "GoldenFrame";

const GameProfile* Profile() {
    return GameProfile::InstanceIfAwake();
}

// Only the image is checked here; a null sprite is passed on to it, as happens when the user has
// no profile picture.
void ShowSprite(const engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

std::string PlayerInfoOnline::UserName(const std::string& displayName) {
    // Lower-casing first makes the prefix test ignore case, so "Guest_42" counts as a guest too.
    // An empty name comes back empty, and SetName turns it into "Offline".
    if (engine::ToLowerInvariant(displayName).starts_with(kGuestPrefix))
        return GameEngineLocalization::Translate("GUEST...");
    return engine::ToUpperInvariant(displayName);
}

void PlayerInfoOnline::SetPlayerDetails(const MatchConfiguration* matchConfiguration) {
    if (matchConfiguration)
        SetOpponent(*matchConfiguration);
    else
        SetUser();
}

void PlayerInfoOnline::SetOpponent(const MatchConfiguration& matchConfiguration) {
    const OpponentConfiguration& opponent = matchConfiguration.Opponent;
    if (rankStatus) rankStatus->SetRank(opponent.Rank, opponent.League);
    const std::shared_ptr<UserPic> picture =
        UserPics::Instance() ? UserPics::Instance()->GetUserPicForMatchConfiguration(matchConfiguration)
                             : nullptr;
    SetOpponentPicture(matchConfiguration, picture);
    // Without a picture entry the name becomes "Offline" and the flag stays as it was. A name from
    // the entry is shown as written, not passed through UserName.
    SetName(picture ? picture->playerName : std::string());
    if (picture) SetFlag(picture->countryCode);
    SetFrame(opponent.IsSeasonPremium);
}

// A custom avatar shows its picture once loaded and is downloaded otherwise; an avatar with neither keeps
// the picture shown before. The simulated opponent's own picture is loaded once and kept in its entry.
void PlayerInfoOnline::SetOpponentPicture(const MatchConfiguration& matchConfiguration,
                                          const std::shared_ptr<UserPic>& picture) {
    const OpponentConfiguration& opponent = matchConfiguration.Opponent;
    const std::shared_ptr<Avatar> avatar =
        opponent.UseCustomAvatar && AvatarManager::Instance()
            ? AvatarManager::Instance()->GetAvatarWithModulo(opponent.AvatarModulo)
            : nullptr;
    // A custom avatar takes precedence over the simulated opponent's picture, which is not used as
    // a fallback even when the avatar has nothing to show.
    if (avatar) {
        if (avatar->sprite) {
            ShowSprite(imagePlayerProfile, avatar->sprite);
        } else if (avatar->avatarDefinition && !avatar->avatarDefinition->avatarConfiguration.URL.empty() &&
                   addressableImagePreview) {
            addressableImagePreview->LoadAsset<engine::Sprite>(
                avatar->avatarDefinition->avatarConfiguration.URL,
                GameEngineCache::Request::DefaultGetAvatar(),
                [avatar](std::shared_ptr<engine::Sprite> sprite) {
                    // The callback only stores the sprite for next time. It holds the avatar by
                    // shared pointer, so the entry outlives the download, and a failed load leaves
                    // the sprite empty, so that the next call tries again.
                    if (sprite) avatar->sprite = std::move(sprite);
                });
        }
        return;
    }
    if (!picture) return;
    if (picture->sprite) {
        ShowSprite(imagePlayerProfile, picture->sprite);
    } else if (addressableImagePreview) {
        addressableImagePreview->LoadAsset<engine::Sprite>(picture->assetReference,
                                                           [picture](std::shared_ptr<engine::Sprite> sprite) {
                                                               if (sprite)
                                                                   picture->sprite = std::move(sprite);
                                                           });
    }
}

void PlayerInfoOnline::SetUser() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Without an account only the name and the frame are reset; rank, picture and flag keep their
    // last state.
    if (!account) {
        SetName("");
        SetFrame(false);
        return;
    }
    const PlayerAccountProfile& profile = account->userProfile;
    if (rankStatus) rankStatus->SetRank(RankDefinition::GetRankInfo(profile.xp()), profile.league());
    ShowSprite(imagePlayerProfile, profile.userProfilePicture);
    const SeasonsManager* seasons = SeasonsManager::Instance();
    SetFrame(seasons && seasons->IsPerkActive(kGoldenFramePerk));
    SetName(UserName(profile.userDisplayName));
    SetFlag(profile.countryCode());
}

void PlayerInfoOnline::SetName(const std::string& name) {
    if (labelName) labelName->SetText(name.empty() ? "Offline" : name);
}

void PlayerInfoOnline::SetFlag(const std::string& countryCode) {
    const GameProfile* profile = Profile();
    if (!profile || !imageCountry) return;
    // A code with no known flag leaves the present one in place.
    if (std::shared_ptr<engine::Sprite> flag = profile->countryFlags->GetFlagWithIsoCode(countryCode))
        imageCountry->SetSprite(std::move(flag));
}

void PlayerInfoOnline::SetFrame(bool golden) {
    const GameProfile* profile = Profile();
    if (!profile || !imageProfileFrame) return;
    imageProfileFrame->SetColor(golden ? profile->colorProfileFrameGolden
                                       : profile->colorProfileFrameDefault);
}

}  // namespace courtrover
