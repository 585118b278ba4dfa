#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace courtrover {

class Avatar;
class GameEngineAddressableImage;
class PanelPlayerEntryFee;
struct UserPic;

// One side of the match-making screen: the player's picture, rank badge and stake. While the opponent is
// searched for, the picture runs through the atlas's searching avatars.
class MatchMakingPlayerNode : public engine::Component {
public:
    static constexpr int32_t kAvatarFrames = 16;

    engine::Ref<engine::Image> imagePreview;
    // Loads the pictures that are not built in into the picture.
    engine::Ref<GameEngineAddressableImage> addressableImagePreview;
    engine::Ref<engine::Image> imageRank;
    engine::Ref<engine::Text> labelRank;
    bool scroll = false;
    // The searching avatars, "avatar_animation_0" to "avatar_animation_15".
    std::shared_ptr<engine::SpriteAtlas> avatarAtlas;
    int32_t avatarAnimationIndex = 0;
    float lifeTime = 0;
    int32_t avatarAnimationFPS = 30;
    engine::Ref<PanelPlayerEntryFee> panelEntryFree;

    void Awake() override;
    void Update() override;
    void HandleScrollImages();
    void StartScroll() { scroll = true; }
    void StopScroll() { scroll = false; }
    void ShowRank(bool show);
    void ShowEntryFee(bool show);
    // A given sprite replaces the picture (none keeps it); the badge of the league, clamped into the
    // configured leagues; the fee panel shown or hidden and set at once.
    void SetInfo(std::shared_ptr<engine::Sprite> sprite, int32_t rank, int32_t league, int32_t entryFee,
                 bool showFeePanel);
    // The same with the avatar's picture (when there is an avatar) or the simulated player's; then whichever
    // of them is not loaded yet is fetched: the avatar's from its address, else the player's asset.
    void SetInfo(const std::shared_ptr<UserPic>& userPic, const std::shared_ptr<Avatar>& avatar, int32_t rank,
                 int32_t league, int32_t entryFee, bool showFeePanel);
    // The badge of the league ("LeagueBack/" and the league's picture name), the league clamped into the
    // configured ones; the result screen's nodes show theirs so too.
    static void SetLeagueBadge(engine::Image* image, int32_t league);
    // The rank badge back under the node, as its last child, when an animation took it elsewhere.
    void EnsureRankInfoIsChild();
};

}  // namespace courtrover
