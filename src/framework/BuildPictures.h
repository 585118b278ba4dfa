#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

namespace courtrover {

// The pictures the build data names, found by their names. The framework holds no art: the game says at boot,
// for the engine run, where named pictures come from (today, pictures drawn in code).
class BuildPictures {
public:
    using Source = std::function<std::shared_ptr<engine::Sprite>(std::string_view name)>;

    static void SetSource(Source source);
    // The picture of that name; nothing for an empty name or without a source. A name the source does not
    // know is logged: the build data names a picture the build lacks.
    static std::shared_ptr<engine::Sprite> Find(std::string_view name);

private:
    struct HandOvers {
        Source source;
    };
    static HandOvers& ThisRun();
};

}  // namespace courtrover
