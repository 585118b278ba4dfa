#include "ui/MenuLog.h"

#include "debug/Autoplay.h"
#include "engine/core/Log.h"

namespace courtrover {

bool MenuLog::MenuEnabled() {
    return Autoplay::IsAwake() && Autoplay::Instance()->IsLogMenuEnabled;
}

bool MenuLog::GeneralEnabled() {
    return Autoplay::IsAwake() && Autoplay::Instance()->IsLogEnabled;
}

void MenuLog::Write(const std::string& line) {
    engine::Log::Info("Autoplay: " + line);
}

}  // namespace courtrover
