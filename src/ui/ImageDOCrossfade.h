#pragma once

#include <functional>
#include <memory>

namespace engine {
class Image;
class Sprite;
class Tween;
}  // namespace engine

namespace courtrover {

// Cross-fades an interface image to another picture through a temporary child image laid over it.
class ImageDOCrossfade {
public:
    // The child, named "TempCloneChild_" + the image's instance number, is reused when the image still has
    // one (from a cross-fade under way), else made to cover the image with its colour and aspect setting
    // (as its first child with asFirstSibling). It fades in from 0 over the duration while, with
    // fadeOutOriginal, the image fades out; at the end the image shows the picture with the child's alpha,
    // the child goes and OnComplete runs. A tween killed early takes the child with it too.
    static std::shared_ptr<engine::Tween> DOCrossfadeImage(engine::Image& image,
                                                           std::shared_ptr<engine::Sprite> to, float duration,
                                                           bool asFirstSibling, bool fadeOutOriginal,
                                                           std::function<void()> OnComplete);
};

}  // namespace courtrover
