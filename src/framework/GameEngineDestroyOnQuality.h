#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineQualitySetting.h"

namespace courtrover {

// Removes (or deactivates) its object when the quality level lies outside its range, decided once when
// created.
class GameEngineDestroyObjectOnQuality : public engine::Component {
public:
    QualityLevel minimumQualityLevel = QualityLevel::Low;
    QualityLevel maximumQualityLevel = QualityLevel::High;
    bool justDisable = false;

    void Awake() override;
};

// Removes listed components of its object when the quality level lies outside its range; with justDisable a
// light is switched off instead, and other components stay with an error.
class GameEngineDestroyComponentsOnQuality : public engine::Component {
public:
    QualityLevel minimumQualityLevel = QualityLevel::Low;
    QualityLevel maximumQualityLevel = QualityLevel::High;
    bool justDisable = false;
    std::vector<engine::Ref<engine::Component>> components;

    void Awake() override;
};

}  // namespace courtrover
