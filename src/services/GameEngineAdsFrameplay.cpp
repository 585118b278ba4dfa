#include "services/GameEngineAdsFrameplay.h"

#include "engine/render/Camera.h"

namespace courtrover {

void GameEngineAdsFrameplay::SetActiveCamera(engine::Camera* camera) {
    activeCamera = camera;
}

}  // namespace courtrover
