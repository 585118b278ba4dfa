/*
 * Bobs each letter round the position recorded for it in Start. Update works from those rest
 * positions each time, so the offsets never add up.
 */
#include "ui/TipTapPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace courtrover {

void TipTapPanel::Show(bool show) {
    Owner().SetActive(show);
}

void TipTapPanel::Start() {
    initalLocalPositions.clear();
    // A missing letter still gets an entry, which keeps both lists in step by index.
    for (const auto& letter : letters)
        initalLocalPositions.push_back(letter ? letter->LocalPosition() : engine::Vector3::Zero());
}

void TipTapPanel::Update() {
    lifeTime += engine::Time::DeltaTime();
    for (size_t i = 0; i < letters.size() && i < initalLocalPositions.size(); ++i) {
        engine::Transform* letter = letters[i].Get();
        if (!letter) continue;
        // Neighbouring letters are 1.5 radians apart, and each moves up to 4 units either way.
        const float rise = 4 * engine::Mathf::Sin(1.5f * static_cast<float>(i) + 15 * lifeTime);
        letter->SetLocalPosition(initalLocalPositions[i] + engine::Vector3(0, rise, 0));
    }
}

}  // namespace courtrover
