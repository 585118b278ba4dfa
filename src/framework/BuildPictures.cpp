#include "framework/BuildPictures.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace courtrover {

void BuildPictures::SetSource(Source source) {
    source_ = std::move(source);
}

std::shared_ptr<engine::Sprite> BuildPictures::Find(std::string_view name) {
    if (name.empty() || !source_) return nullptr;
    std::shared_ptr<engine::Sprite> picture = source_(name);
    if (!picture)
        engine::Log::Warning("BuildPictures: the build has no picture \"" + std::string(name) + "\"");
    return picture;
}

}  // namespace courtrover
