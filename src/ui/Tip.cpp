/*
 * Puts a random tip on a label when enabled and again on a timer. Awake binds the name that
 * OnEnable schedules and OnDisable cancels.
 */
#include "ui/Tip.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"

namespace courtrover {

namespace {
constexpr const char* kNextTip = "NextTip";
}

void Tip::Awake() {
    if (!labelText) labelText = Owner().GetComponent<engine::Text>();
    BindInvoke(kNextTip, [this] { NextTip(); });
}

void Tip::OnEnable() {
    NextTip();
    InvokeRepeating(kNextTip, kSecondsPerTip, kSecondsPerTip);
}

void Tip::OnDisable() {
    CancelInvoke(kNextTip);
}

void Tip::NextTip() {
    const GameProfile* profile = GameProfile::Instance();
    // Stays empty without a profile or tips, which clears the label. Draws are independent, so a
    // tip can follow itself.
    std::string tip;
    if (profile && !profile->tips.empty())
        tip =
            profile
                ->tips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(profile->tips.size())))];
    if (labelText) labelText->SetText(tip);
}

}  // namespace courtrover
