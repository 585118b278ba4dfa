/*
 * Reads the autoplay object's two log switches afresh at each call, both counting as off without
 * such an object; Write tests neither, so that is left to its caller.
 */
#include "ui/MenuLog.h"

#include "engine/core/Log.h"
#include "framework/GameEngineAutoplayBase.h"

namespace courtrover {

bool MenuLog::MenuEnabled() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present();
    return autoplay && autoplay->IsLogMenuEnabled;
}

bool MenuLog::GeneralEnabled() {
    const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Present();
    return autoplay && autoplay->IsLogEnabled;
}

void MenuLog::Write(const std::string& line) {
    engine::Log::Info("Autoplay: " + line);
}

}  // namespace courtrover
