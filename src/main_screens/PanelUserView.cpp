#include "main_screens/PanelUserView.h"

#include "account/PlayerAccount.h"
#include "collection/AvatarManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TrophyManager.h"
#include "framework/CountryFlags.h"
#include "framework/GameEngine.h"
#include "framework/GameProfile.h"
#include "main_screens/AchievementsManager.h"

namespace courtrover {

namespace {

constexpr const char* kGoldenFramePerk = "GoldenFrame";

engine::Color FrameColor() {
    if (!GameProfile::IsAwake()) return engine::Color::White();
    const GameProfile& profile = *GameProfile::Instance();
    const bool golden =
        SeasonsManager::IsAwake() && SeasonsManager::Instance()->IsPerkActive(kGoldenFramePerk);
    return golden ? profile.colorProfileFrameGolden : profile.colorProfileFrameDefault;
}

bool DebugXpButtons() {
    return !GameEngine::IsProductionBuild() && GameProfile::IsAwake() &&
           GameProfile::Instance()->debugRank.value();
}

}  // namespace

std::shared_ptr<engine::Sprite> PanelUserView::CountryFlag(const std::string& countryCode) {
    const GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    return profile && profile->countryFlags ? profile->countryFlags->GetFlagWithIsoCode(countryCode)
                                            : nullptr;
}

PanelUserView PanelUserView::Current() {
    PanelUserView view;
    view.debugXpButtons = DebugXpButtons();
    if (!PlayerAccount::IsAwake()) return view;
    const PlayerAccount& account = *PlayerAccount::Instance();
    const PlayerAccountProfile& profile = account.userProfile;
    view.profileID = profile.userPlayerAccountID;
    view.isLocalUser = profile.isLocalUser;
    if (profile.userPlayerAccountID.empty() || !account.titleData || !account.titleData->PlayerProgression)
        return view;
    view.ready = true;
    view.displayName = profile.userDisplayName;
    view.picture = profile.userProfilePicture;
    view.frameColor = FrameColor();
    view.rankInfo = RankDefinition::GetRankInfo(profile.xp());
    view.league = profile.league();
    view.flag = CountryFlag(profile.countryCode());
    return view;
}

int32_t PanelUserView::BadgeCount(const BadgeParts& parts) {
    int32_t count = 0;
    if (parts.achievements && AchievementsManager::IsAwake())
        count += AchievementsManager::Instance()->CountRedeemableAndUnseenAchievements();
    if (parts.newAvatar && PlayerAccount::IsAwake() && AvatarManager::IsAwake() &&
        AvatarManager::Instance()->HasNewAvatarsAvailable())
        count += 1;
    if (parts.trophies && TrophyManager::IsAwake()) count += TrophyManager::Instance()->CountNewTrophies();
    return count;
}

}  // namespace courtrover
