#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The item registry's generic base; the game's registry derives from it.
template <class T>
class GameEngineItems : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

// The item registry. The game profile brings it up; its item definitions join it with the account.
class Items : public GameEngineItems<Items> {};

}  // namespace courtrover
