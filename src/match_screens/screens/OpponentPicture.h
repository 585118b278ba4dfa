#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace courtrover {

class Avatar;
class GameEngineAddressableImage;
struct UserPic;

// Fetches the picture an opponent shows when it is not loaded yet, and keeps it where later screens find
// it: a custom avatar's picture from its address, through the account's image cache, stored on the avatar;
// else the simulated player's picture from its asset reference, stored on the picture. Loads that arrive
// after the image is gone are dropped.
class OpponentPicture {
public:
    // The avatar's address, when its definition names one, into the image.
    static bool LoadAvatar(const engine::Ref<engine::Image>& image, const std::shared_ptr<Avatar>& avatar);
    // The picture's asset, when it has no sprite yet and names one, into the asset-loading image.
    static bool LoadUserPic(GameEngineAddressableImage* loader, const std::shared_ptr<UserPic>& picture);
};

}  // namespace courtrover
