#pragma once

// What the match-making and result screens do with their editor-set parts, each of which may be missing.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "competition/StadiumsConfiguration.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "shop/CurrencyPrice.h"

namespace courtrover::match_screens {

inline std::string Translate(const std::string& text) {
    return GameEngineLocalization::Translate(text);
}

inline void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// Shows or hides an object, or the object of a component.
template <class Part>
void Show(const engine::Ref<Part>& part, bool show) {
    if (!part) return;
    if constexpr (std::is_same_v<Part, engine::SceneObject>)
        part->SetActive(show);
    else
        part->Owner().SetActive(show);
}

inline engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& transform) {
    return transform ? transform->Position() : engine::Vector3{};
}

// The debug tools' endless match loop: short waits, a simulated result, straight on.
inline bool MemoryTest() {
    const GameProfile* profile = GameProfile::Instance();
    return profile && profile->debugMemoryTest != GameProfile::MemoryTest::OFF;
}

// An arena's fee or prize as the shop's price record.
inline std::optional<CurrencyPrice> AsPrice(const std::optional<StadiumCurrencyAmount>& amount) {
    if (!amount) return std::nullopt;
    return CurrencyPrice{amount->Currency, amount->Amount};
}

inline void Click() {
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->Click(false);
}

// A screen's short sound, once, through the interface's own source.
inline void PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayOneShot(clip, true, 1.0f);
}

}  // namespace courtrover::match_screens
