#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/GameEngineRenderVolume.h"

namespace courtrover {

// The image shows what the volume draws now and, from then on, each texture the volume changes to; without
// a texture it shows nothing.
inline void ShowVolumeIn(GameEngineRenderVolume* volume, engine::Ref<engine::RawImage> image) {
    if (!volume) return;
    const auto show = [image](std::shared_ptr<engine::RenderTexture> texture) {
        if (!image) return;
        image->SetEnabled(texture != nullptr);
        image->SetTexture(std::move(texture));
    };
    show(volume->renderTexture);
    volume->onRenderTextureChanged = show;
}

}  // namespace courtrover
