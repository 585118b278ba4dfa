/*
 * Fills one leaderboard row from an entry, or puts dashes in it when there is none. Set is the way
 * in: it resets the colours, applies the promotion zone, then writes name, score, place, badge and
 * flag, and finally starts the picture. Pictures may arrive later through a callback, so the row
 * remembers the address it waits for and ignores others. The steps of Set share the place label's
 * colour, which makes their order matter.
 */
#include "goals/screens/PanelLeaderboardEntry.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/GameEngineCache.h"
#include "account/Leaderboard.h"
#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "competition/LeagueManager.h"
#include "competition/RankStatus.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {

// Changes plain a to z and leaves other bytes alone, so multi-byte UTF-8 letters survive intact:
// "josé" becomes "JOSé".
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void SetColour(const engine::Ref<engine::Image>& image, engine::Color colour) {
    if (image) image->SetColor(colour);
}

// The own row's frame is golden while his season's perk says so; every other row's is the profile's default.
std::optional<engine::Color> ProfileFrame(const std::string& playerId) {
    // No profile means no colour to offer, and callers then fall back on the row's frameDefault.
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    if (!profile) return std::nullopt;
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const bool own = account && !playerId.empty() && playerId == account->userProfile.userPlayerAccountID;
    return own && seasons && seasons->IsPerkActive(SeasonsManager::Perks::GoldenFrame)
               ? profile->colorProfileFrameGolden
               : profile->colorProfileFrameDefault;
}

}  // namespace

void PanelLeaderboardEntry::ShowAvatar(const LeaderboardEntry& entry) {
    if (!imageProfile || entry.Avatar.empty()) return;
    // A picture already kept with the entry is set at once, with no request.
    if (entry.avatarSprite) return imageProfile->SetSprite(entry.avatarSprite);
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    // The row may be gone, or show another player, by the time the picture arrives.
    const engine::Ref<PanelLeaderboardEntry> self(this);
    // Recorded before the request, since the callback compares its own address with this one.
    shownAvatar = entry.Avatar;
    GameEngineCache::Request request = GameEngineCache::Request::DefaultGetAvatar();
    account->GetAvatarFromURL(
        entry.PlayFabId, entry.Avatar,
        [self, url = entry.Avatar](std::shared_ptr<engine::Sprite> sprite, GameEngineCache::Result) {
            if (sprite && self && self->imageProfile && self->shownAvatar == url)
                self->imageProfile->SetSprite(std::move(sprite));
        },
        request);
}

// Writes the place's colour along with both halves, so a special colour for the place must be set
// after this.
void PanelLeaderboardEntry::Apply(const Colours& colours) {
    SetColour(imagePanelLeft, colours.left);
    SetColour(imagePanelRight, colours.right);
    if (labelRank) labelRank->SetColor(colours.rank);
}

PanelLeaderboardEntry::Colours PanelLeaderboardEntry::Shown() const {
    return {imagePanelLeft ? imagePanelLeft->GetColor() : engine::Color{},
            imagePanelRight ? imagePanelRight->GetColor() : engine::Color{},
            labelRank ? labelRank->GetColor() : engine::Color{}};
}

void PanelLeaderboardEntry::Set(const LeaderboardEntry* entry, bool showLeagues, bool showPromotions,
                                int32_t count) {
    if (!entry) {
        Clear(false);
        return;
    }
    // Set on each call, so a row reused for another player does not keep a golden frame.
    SetColour(imageFrame, ProfileFrame(entry->PlayFabId).value_or(frameDefault));
    Apply(neutral);
    const auto league = LeagueManager::Instance()->GetLeagueConfiguration(entry->League);
    if (labelLeague) {
        labelLeague->Owner().SetActive(showLeagues);
        if (showLeagues) labelLeague->SetText(league ? league->Name : std::string());
    }
    // Without both flags the row stays neutral from the reset above.
    if (showLeagues && showPromotions) SetPromotion(league, entry->Position, count);
    // Other players' names are theirs: a "<" in one opens no tag.
    if (labelName) {
        labelName->SetRichText(false);
        labelName->SetText(Upper(entry->DisplayName));
    }
    if (labelScore) labelScore->SetText(engine::ToString(entry->Score, "N0"));
    SetPosition(entry->Position);
    // Comes after the zone colours, which would overwrite it: place 2 in the promotion zone has
    // promoted halves but the top-three colour on its number.
    if (entry->Position <= 3 && labelRank) labelRank->SetColor(kTopThreeRank);
    if (rankStatus)
        rankStatus->SetRank(entry->Rank != 0 ? entry->Rank : RankDefinition::xpToRank(entry->XP),
                            entry->League);
    if (imageCountry) {
        const GameProfile* profile = GameProfile::InstanceIfAwake();
        const auto flag = profile && profile->countryFlags && !entry->Country.empty()
                              ? profile->countryFlags->GetFlagWithIsoCode(entry->Country)
                              : nullptr;
        // Shown whenever a country is given; if no flag is found for its code, the picture in
        // place stays.
        imageCountry->Owner().SetActive(!entry->Country.empty());
        if (flag) imageCountry->SetSprite(flag);
    }
    // Forgets the previous player's address first, so a late picture of his is dropped even when
    // this entry has a kept picture or no address.
    shownAvatar.clear();
    ShowAvatar(*entry);
}

// Starts from neutral, so a row leaving a zone loses its colours, and a missing league leaves it
// neutral. Promotion is tested first and wins if both tests hold.
void PanelLeaderboardEntry::SetPromotion(const std::optional<LeagueConfiguration>& league, int32_t position,
                                         int32_t count) {
    Apply(neutral);
    if (!league) return;
    if (league->WillPromote(position, count))
        Apply(promote);
    else if (league->WillDemote(position, count))
        Apply(demote);
}

// The plain background behind the number is switched off when a medal takes its place. The number
// is written in both cases.
void PanelLeaderboardEntry::SetPosition(int32_t position) {
    const bool medal = medals.Show(position);
    if (labelRank) labelRank->SetText(std::to_string(position));
    if (imageRankBackground) imageRankBackground->SetEnabled(!medal);
}

// Also forgets the awaited address, so a picture still on its way cannot land in the emptied row.
// The empty id passed for the frame is never taken for the player's own.
void PanelLeaderboardEntry::Clear(bool /*isOwn*/) {
    for (const auto* label : {&labelRank, &labelScore, &labelLeague})
        if (*label) (*label)->SetText("---");
    medals.Show(0);
    shownAvatar.clear();
    SetColour(imageFrame, ProfileFrame({}).value_or(frameDefault));
}

void PanelLeaderboardEntry::OnClick() {
    GameEngineAudio::ClickIfAwake();
    if (onClicked) onClicked();
}

}  // namespace courtrover
