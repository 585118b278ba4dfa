/*
 * Finds build pictures by name through a source function kept in a run service. SetSource has to
 * come before Find, which returns null until then.
 */
#include "framework/BuildPictures.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunService.h"

namespace courtrover {

BuildPictures::HandOvers& BuildPictures::ThisRun() {
    return engine::RunService<HandOvers>();
}

void BuildPictures::SetSource(Source source) {
    ThisRun().source = std::move(source);
}

std::shared_ptr<engine::Sprite> BuildPictures::Find(std::string_view name) {
    const Source& source = ThisRun().source;
    // These cases return null silently; the warning is for a name the source does not know.
    if (name.empty() || !source) return nullptr;
    std::shared_ptr<engine::Sprite> picture = source(name);
    if (!picture)
        engine::Log::Warning("BuildPictures: the build has no picture \"" + std::string(name) + "\"");
    return picture;
}

}  // namespace courtrover
