#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

namespace courtrover {

class GameEngineMenu;

// What the caller of ShowMenu/PushMenu wants to hear about one opening of a screen. The screen keeps the
// object until it is shown or pushed again, so the close callbacks of an opening still run after it closed.
class GameEngineMenuParameters {
public:
    virtual ~GameEngineMenuParameters() = default;

    std::function<void(GameEngineMenu&)> onOpening;
    std::function<void()> onOpen;
    std::function<void()> onOpened;
    std::function<void()> onClose;
    std::function<void()> onClosed;
    // Free for the screens.
    std::map<std::string, std::any> arguments;
    // Whether ShowMenu links the screen it replaces as the previous screen.
    bool setPrevious = true;
};

class MenuParameters : public GameEngineMenuParameters {};

}  // namespace courtrover
