#pragma once

// Values chosen per platform. This build runs on the Android value; inside an editor an override may stand
// in for it, but this build never runs inside one.

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

namespace platform_values {
inline constexpr bool kInsideEditor = false;
}

// The six platform values. On its own it is the editor-only form, which always answers the Android value.
template <class T>
struct PlatformSpecificEditor {
    T iOS{};
    T android{};
    T webGL{};
    T macOS{};
    T windows{};
    T xboxOne{};

    T value() const { return android; }
};

// The six platform values and an override that stands in for them inside an editor when asked to.
template <class T>
struct PlatformSpecific : PlatformSpecificEditor<T> {
    bool overrideInsideEditor = false;
    T overrideInsideEditorValue{};

    T value() const {
        return platform_values::kInsideEditor && overrideInsideEditor ? overrideInsideEditorValue
                                                                      : this->android;
    }
};

// A text chosen as for any platform value, where an empty choice gives `fallback`.
struct PlatformSpecificString : PlatformSpecific<std::string> {
    // Stands in for an empty chosen text.
    std::string fallback;

    std::string value() const {
        std::string chosen = PlatformSpecific::value();
        return chosen.empty() ? fallback : chosen;
    }
};

using PlatformSpecificBool = PlatformSpecific<bool>;
using PlatformSpecificInt = PlatformSpecific<int32_t>;
using PlatformSpecificEditorBool = PlatformSpecificEditor<bool>;
using PlatformSpecificEditorInt = PlatformSpecificEditor<int32_t>;
using PlatformSpecificEditorString = PlatformSpecificEditor<std::string>;

namespace platform_values {

// The fields of a platform-value record: the six platform values, then what the form adds, in order.
template <class Self, class... Extra>
constexpr auto Record(Extra... extra) {
    using engine::Field;
    return engine::MakeJsonRecord<Self>(
        engine::JsonFlags::None, Field<Self>("iOS", &Self::iOS), Field<Self>("android", &Self::android),
        Field<Self>("webGL", &Self::webGL), Field<Self>("macOS", &Self::macOS),
        Field<Self>("windows", &Self::windows), Field<Self>("xboxOne", &Self::xboxOne), extra...);
}

template <class Self, class... Extra>
constexpr auto OverridableRecord(Extra... extra) {
    using engine::Field;
    return Record<Self>(Field<Self>("overrideInsideEditor", &Self::overrideInsideEditor),
                        Field<Self>("overrideInsideEditorValue", &Self::overrideInsideEditorValue), extra...);
}

}  // namespace platform_values

template <class T>
constexpr auto EngineJsonRecord(engine::JsonRecordTag<PlatformSpecificEditor<T>>) {
    return platform_values::Record<PlatformSpecificEditor<T>>();
}

template <class T>
constexpr auto EngineJsonRecord(engine::JsonRecordTag<PlatformSpecific<T>>) {
    return platform_values::OverridableRecord<PlatformSpecific<T>>();
}

constexpr auto EngineJsonRecord(engine::JsonRecordTag<PlatformSpecificString>) {
    return platform_values::OverridableRecord<PlatformSpecificString>(
        engine::Field<PlatformSpecificString>("fallback", &PlatformSpecificString::fallback));
}

}  // namespace courtrover
