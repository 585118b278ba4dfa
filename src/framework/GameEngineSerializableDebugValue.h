#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

// A named debug switch that testers flip and that survives restarts in the local save under "debug" + name.
// Production builds never touch the save for it: the switch always reads as its default there, so every
// debug behaviour hanging on it stays off. Only booleans are stored; any other type always reads its default.
template <class T>
class GameEngineSerializableDebugValue {
public:
    GameEngineSerializableDebugValue(std::string name, T defaultValue = T{})
        : name(std::move(name)), defaultValue(std::move(defaultValue)) {}

    std::string name;
    T defaultValue;

    std::string StorageKey() const { return "debug" + name; }

    T value() const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!StoredValuesApply()) return defaultValue;
            return GameEngineStorage::Instance()->plist.getBool(StorageKey(), defaultValue);
        } else {
            return defaultValue;
        }
    }

    // Stores the value and saves the file at once; ignored in Production builds.
    void setValue(const T& newValue) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!StoredValuesApply()) return;
            GameEngineStorage* storage = GameEngineStorage::Instance();
            storage->plist.setBool(StorageKey(), newValue);
            storage->Save(true);
        }
    }

    operator T() const { return value(); }

private:
    // A build that cannot say what it is counts as Production, so a broken build never turns debugging on.
    static bool StoredValuesApply() {
        const GameEngineBuildSettings* settings = GameEngine::buildSettings();
        if (!settings || settings->buildType == GameEngineBuildSettings::BuildType::Production) return false;
        return GameEngineStorage::Instance() != nullptr;
    }
};

}  // namespace courtrover
