/*
 * Gathers what the player's card shows into a plain value and counts its badge. Current() fills
 * the view in stages and returns early when the account cannot supply the rest; BadgeCount() sums
 * the requested parts, and a manager that is not awake adds nothing.
 */
#include "main_screens/PanelUserView.h"

#include "account/PlayerAccount.h"
#include "collection/AvatarManager.h"
#include "competition/SeasonsManager.h"
#include "competition/TrophyManager.h"
#include "framework/GameEngine.h"
#include "framework/GameProfile.h"
#include "main_screens/AchievementsManager.h"

namespace courtrover {

namespace {

bool DebugXpButtons() {
    return !GameEngine::IsProductionBuild() && GameProfile::IsAwake() &&
           GameProfile::Instance()->debugRank.value();
}

}  // namespace

PanelUserView PanelUserView::Current() {
    PanelUserView view;
    // Set before the first early return, so the switch is known even without an account.
    view.debugXpButtons = DebugXpButtons();
    if (!PlayerAccount::IsAwake()) return view;
    const PlayerAccount& account = *PlayerAccount::Instance();
    const PlayerAccountProfile& profile = account.userProfile;
    view.profileID = profile.userPlayerAccountID;
    view.isLocalUser = profile.isLocalUser;
    // The id and isLocalUser are already filled here; the frame colour and rank keep their
    // defaults while ready is false.
    if (profile.userPlayerAccountID.empty() || !account.titleData || !account.titleData->PlayerProgression)
        return view;
    view.ready = true;
    view.frameColor = SeasonsManager::OwnProfileFrameColor();
    view.rankInfo = RankDefinition::GetRankInfo(profile.xp());
    return view;
}

int32_t PanelUserView::BadgeCount(const BadgeParts& parts) {
    int32_t count = 0;
    if (parts.achievements && AchievementsManager::IsAwake())
        count += AchievementsManager::Instance()->CountRedeemableAndUnseenAchievements();
    // Adds 1 however many avatars are new, while achievements and trophies add their full counts.
    if (parts.newAvatar && PlayerAccount::IsAwake() && AvatarManager::IsAwake() &&
        AvatarManager::Instance()->HasNewAvatarsAvailable())
        count += 1;
    if (parts.trophies && TrophyManager::IsAwake()) count += TrophyManager::Instance()->CountNewTrophies();
    return count;
}

}  // namespace courtrover
