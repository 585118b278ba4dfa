/*
 * Shows one side's picture, rank, league badge and stake, and swaps searching avatars into the
 * picture while scroll is set. SetInfo does not end the scroll, so StopScroll has to be called as
 * well, or the next frame change replaces the player's picture.
 */
#include "match_screens/screens/MatchMakingPlayerNode.h"

#include <string>
#include <utility>

#include "collection/Avatar.h"
#include "collection/UserPics.h"
#include "competition/LeagueManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAddressableImage.h"
#include "match_screens/screens/OpponentPicture.h"
#include "shop/ResourceProvider.h"
#include "ui/PanelPlayerEntryFee.h"

namespace courtrover {

void MatchMakingPlayerNode::Awake() {
    if (addressableImagePreview) addressableImagePreview->ShowLoading(false);
}

void MatchMakingPlayerNode::Update() {
    HandleScrollImages();
}

void MatchMakingPlayerNode::HandleScrollImages() {
    if (!scroll) return;
    lifeTime += engine::Time::DeltaTime();
    // The frames wrap around: at 30 a second, 0.75 seconds gives 22, and 22 % 16 is avatar 6. One
    // round takes about 0.53 seconds. The clock is not rewound when scrolling starts again, so it
    // goes on from where it stopped.
    const int32_t frame =
        static_cast<int32_t>(lifeTime * static_cast<float>(avatarAnimationFPS)) % kAvatarFrames;
    // The sprite is looked up only when the frame changes. The index starts at 0, so the laid-out
    // picture stays until frame 1.
    if (frame == avatarAnimationIndex) return;
    if (imagePreview && avatarAtlas)
        imagePreview->SetSprite(avatarAtlas->GetSprite("avatar_animation_" + std::to_string(frame)));
    avatarAnimationIndex = frame;
}

void MatchMakingPlayerNode::ShowRank(bool show) {
    if (imageRank) imageRank->Owner().SetActive(show);
}

void MatchMakingPlayerNode::ShowEntryFee(bool show) {
    if (panelEntryFree) panelEntryFree->Owner().SetActive(show);
}

void MatchMakingPlayerNode::SetInfo(std::shared_ptr<engine::Sprite> sprite, int32_t rank, int32_t league,
                                    int32_t entryFee, bool showFeePanel) {
    if (sprite && imagePreview) imagePreview->SetSprite(std::move(sprite));
    if (labelRank) labelRank->SetText(std::to_string(rank));
    SetLeagueBadge(imageRank.Get(), league);
    ShowEntryFee(showFeePanel);
    if (panelEntryFree) panelEntryFree->SetValue(entryFee, false);
}

void MatchMakingPlayerNode::SetInfo(const std::shared_ptr<UserPic>& userPic,
                                    const std::shared_ptr<Avatar>& avatar, int32_t rank, int32_t league,
                                    int32_t entryFee, bool showFeePanel) {
    // An avatar takes precedence even while its sprite is still null. The user picture's sprite is
    // not used in its place then, and the picture on screen stays as it is.
    SetInfo(avatar    ? avatar->sprite
            : userPic ? userPic->sprite
                      : nullptr,
            rank, league, entryFee, showFeePanel);
    // Loading comes after the fields are set, so a picture that arrives at once is not overwritten
    // by the sprite above.
    if (!OpponentPicture::LoadAvatar(imagePreview, avatar))
        OpponentPicture::LoadUserPic(addressableImagePreview.Get(), userPic);
}

void MatchMakingPlayerNode::SetLeagueBadge(engine::Image* image, int32_t league) {
    const LeagueManager* leagues = LeagueManager::Instance();
    const ResourceProvider* resources = ResourceProvider::InstanceIfAwake();
    if (!image || !leagues || !resources) return;
    // A league without a configuration leaves the image with the badge it has.
    if (const auto configuration = leagues->GetLeagueConfiguration(league))
        image->SetSprite(resources->GetResource<engine::Sprite>("LeagueBack/" + configuration->Image));
}

void MatchMakingPlayerNode::EnsureRankInfoIsChild() {
    if (!imageRank) return;
    engine::Transform& badge = imageRank->GetTransform();
    // A badge already under the node is left alone, which also keeps its place among the siblings.
    if (badge.Parent() == &GetTransform()) return;
    badge.SetParent(&GetTransform(), true);
    badge.SetAsLastSibling();
}

}  // namespace courtrover
