#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One value of a setting for a platform ("All" or a platform name) and a game version ("All" or an exact
// one); title or user data carry a list of them for one setting.
template <class T>
struct GameEnginePlayerAccountAppSpecificData {
    std::string Platform = "All";
    std::string Version = "All";
    T Value{};

    // The Value of the last entry for this platform (always Android) and the given game version; the default
    // for an absent or empty list or when none applies.
    static T GetValue(const std::optional<std::vector<GameEnginePlayerAccountAppSpecificData>>& list,
                      const T& defaultValue, const std::string& gameVersion) {
        if (!list) return defaultValue;
        const T* found = &defaultValue;
        for (const GameEnginePlayerAccountAppSpecificData& entry : *list) {
            const bool platform = entry.Platform == "All" || entry.Platform == "Android";
            const bool version = entry.Version == "All" || entry.Version == gameVersion;
            if (platform && version) found = &entry.Value;
        }
        return *found;
    }
};

template <class T>
constexpr auto EngineJsonRecord(engine::JsonRecordTag<GameEnginePlayerAccountAppSpecificData<T>>) {
    using Self = GameEnginePlayerAccountAppSpecificData<T>;
    return engine::MakeJsonRecord<Self>(
        engine::JsonFlags::None, engine::Field<Self>("Platform", &Self::Platform),
        engine::Field<Self>("Version", &Self::Version), engine::Field<Self>("Value", &Self::Value));
}

}  // namespace courtrover
