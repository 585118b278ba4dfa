/*
 * Fades a new sprite in over an image. A temporary child carries the sprite while a tween raises
 * its alpha; on completion the image takes the sprite over and the child is destroyed. The tween's
 * callbacks hold weak handles and test them, because the image or the child may be destroyed
 * before the tween ends.
 */
#include "ui/ImageDOCrossfade.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"

namespace courtrover {

namespace {

engine::Image& TemporaryChild(engine::Image& image, bool asFirstSibling) {
    const std::string name = "TempCloneChild_" + std::to_string(image.InstanceId());
    engine::Transform& parent = image.GetTransform();
    for (engine::Transform* child : parent.Children()) {
        if (child->Owner().Name() != name) continue;
        // A child of that name without an image is passed over and the search goes on.
        if (auto* existing = child->Owner().GetComponent<engine::Image>()) return *existing;
    }
    engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetParent(&parent, false);
    rect.SetLocalScale(engine::Vector3::One());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors on the parent's corners, a zero size delta means exactly the parent's size,
    // also after the parent is resized.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& child = object.AddComponent<engine::Image>();
    child.SetPreserveAspect(image.PreserveAspect());
    child.SetColor(image.GetColor());
    if (asFirstSibling) rect.SetAsFirstSibling();
    return child;
}

void SetAlpha(engine::Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

}  // namespace

std::shared_ptr<engine::Tween> ImageDOCrossfade::DOCrossfadeImage(engine::Image& image,
                                                                  std::shared_ptr<engine::Sprite> to,
                                                                  float duration, bool asFirstSibling,
                                                                  bool fadeOutOriginal,
                                                                  std::function<void()> OnComplete) {
    engine::Image& child = TemporaryChild(image, asFirstSibling);
    // The child may hold the alpha copied from the image or that of a fade under way, so it is
    // made transparent before it gets the new sprite.
    SetAlpha(child, 0);
    child.SetSprite(to);
    const engine::Ref<engine::Image> original = &image;
    const engine::Ref<engine::Image> fading = &child;
    auto tween = engine::Tween::Float(0, 1, duration, [original, fading, fadeOutOriginal](float progress) {
        if (fading) SetAlpha(*fading, progress);
        if (fadeOutOriginal && original) SetAlpha(*original, 1 - progress);
    });
    tween->SetTarget(image);
    tween->OnComplete([original, fading, to, OnComplete = std::move(OnComplete)] {
        if (original) {
            // The image takes the sprite before the child goes, so the old picture does not flash
            // back.
            original->SetSprite(to);
            // With fadeOutOriginal the image has faded to alpha 0 by now; the child's alpha makes
            // it visible again.
            if (fading) SetAlpha(*original, fading->GetColor().a);
        }
        if (fading) engine::Destroy(fading->Owner());
        if (OnComplete) OnComplete();
    });
    tween->OnKill([fading] {
        if (fading) engine::Destroy(fading->Owner());
    });
    return tween;
}

}  // namespace courtrover
