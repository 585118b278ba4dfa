#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace courtrover {

namespace layout {
class Node;
struct Place;
struct TextStyle;
}  // namespace layout

// A number on a label that counts to a new value: changes of at least animationThreshold count over
// updateTime seconds (the label shows the base plus the rounded-up share counted so far), smaller ones and
// unanimated ones show at once. A rising count can play a counting sound.
class CountingValue : public engine::Component {
public:
    // A label at that place that counts, showing 0 until it is given a value.
    static layout::Node Layout(std::string name, const layout::Place& place, const layout::TextStyle& style);

    engine::Ref<engine::Text> labelValue;
    float updateTime = 0.5f;
    // The duration of the running count.
    float maxUpdateTime = 0.5f;
    float animationThreshold = 100;
    // The value last shown at rest.
    int baseValue = 0;
    int targetValue = 0;
    float updateTimeRemaining = 0;
    engine::Ref<engine::AudioSource> audioSource;
    bool playCountingAudio = false;
    // Whole numbers with group separators.
    std::string _format = "N0";

    void SetValue(int value, bool animated);
    // Sets the target and shows it at once.
    void SetBaseValue(int value);
    void SetUpdateTime(float time);
    // Ends any count on the target: the label shows it and the counting sound stops.
    void UpdateValue();

    void Awake() override { maxUpdateTime = updateTime; }
    void Start() override { UpdateValue(); }
    void Update() override;

private:
    void Show(int value);
};

}  // namespace courtrover
