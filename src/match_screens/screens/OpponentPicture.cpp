/*
 * Starts a fetch for an opponent's missing picture and stores the resulting sprite on the shared
 * avatar or picture. Both methods return true once a request has been handed over, not when the
 * picture has arrived.
 */
#include "match_screens/screens/OpponentPicture.h"

#include <utility>

#include "account/GameEngineCache.h"
#include "account/GameEngineDownload.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/UserPics.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressableImage.h"

namespace courtrover {

bool OpponentPicture::LoadAvatar(const engine::Ref<engine::Image>& image,
                                 const std::shared_ptr<Avatar>& avatar) {
    GameEngineDownload* download = GameEngineDownload::Instance();
    if (!avatar || !avatar->avatarDefinition || !download) return false;
    const std::string& url = avatar->avatarDefinition->avatarConfiguration.URL;
    if (url.empty()) return false;
    // The callback's shared pointer keeps the avatar alive until the download ends.
    download->DownloadImage(
        url,
        [image, avatar](std::shared_ptr<engine::Texture2D> texture, GameEngineCache::Result) {
            if (!texture) return;
            // The sprite goes to the avatar first, so it is kept even when the image has gone by
            // then.
            avatar->sprite = engine::Sprite::Create(std::move(texture));
            if (image) image->SetSprite(avatar->sprite);
        },
        GameEngineCache::Request::DefaultGetAvatar());
    return true;
}

bool OpponentPicture::LoadUserPic(GameEngineAddressableImage* loader,
                                  const std::shared_ptr<UserPic>& picture) {
    // A picture that already has its sprite returns false, so false does not mean there is nothing
    // to show.
    if (!loader || !picture || picture->sprite || !picture->assetReference.RuntimeKeyIsValid()) return false;
    loader->LoadAsset<engine::Sprite>(picture->assetReference,
                                      [picture](std::shared_ptr<engine::Sprite> sprite) {
                                          if (sprite) picture->sprite = std::move(sprite);
                                      });
    return true;
}

}  // namespace courtrover
