#pragma once

// The full pop-up picture of a promotion put in the disk cache, as the promotions manager leaves it there:
// a promotion is ready only once that picture is on disk. The engine's files folder must be set (a
// testkit::TestFilesFolder).

#include <memory>
#include <string>

#include "account/GameEngineCache.h"
#include "engine/render/Texture2D.h"

namespace courtrover::testing_promotions {

inline void PutPopupPictureOnDisk(const std::string& url) {
    auto picture = std::make_shared<engine::Texture2D>(8, 8);
    picture->Fill(engine::Color(0.1f, 0.5f, 0.9f, 1));
    GameEngineCache::Instance()->CacheTexture2D(picture, url,
                                                GameEngineCache::Request::DefaultPromotionImagePopup());
}

}  // namespace courtrover::testing_promotions
