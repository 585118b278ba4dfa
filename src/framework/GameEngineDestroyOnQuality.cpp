/*
 * On Awake, compares the current quality level with a range and, outside it, removes or disables
 * either the whole object or a list of components. Later quality changes are not followed.
 */
#include "framework/GameEngineDestroyOnQuality.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "framework/GameEngineQuality.h"

namespace courtrover {

namespace {

bool OutsideRange(QualityLevel minimum, QualityLevel maximum) {
    const QualityLevel current = GameEngineQuality::GetQualityLevelEnum();
    // Both bounds belong to the range, so a minimum equal to the maximum keeps exactly one level.
    return current < minimum || current > maximum;
}

}  // namespace

void GameEngineDestroyObjectOnQuality::Awake() {
    if (!OutsideRange(minimumQualityLevel, maximumQualityLevel)) return;
    if (justDisable) {
        Owner().SetActive(false);
    } else {
        engine::Destroy(Owner());
    }
}

void GameEngineDestroyComponentsOnQuality::Awake() {
    if (!OutsideRange(minimumQualityLevel, maximumQualityLevel)) return;
    for (const auto& reference : components) {
        engine::Component* component = reference.Get();
        // A reference that resolves to nothing is skipped, and the rest of the list is still
        // handled.
        if (!component) continue;
        if (!justDisable) {
            engine::Destroy(*component);
        } else if (auto* light = dynamic_cast<engine::Light*>(component)) {
            light->SetEnabled(false);
        } else {
            engine::Log::Error("Cannot disable component " + component->Name());
        }
    }
}

}  // namespace courtrover
