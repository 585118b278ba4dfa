/*
 * Holds one process-wide identity behind a mutex, so it can be read and replaced from different
 * threads.
 */
#include "engine/core/AppIdentity.h"

#include <mutex>

namespace engine {

namespace {
struct Installed {
    std::mutex mutex;
    AppIdentity identity;
};

Installed& GetInstalled() {
    // Built on the first call, so it is ready even for code running during static initialisation.
    static Installed installed;
    return installed;
}
}  // namespace

AppIdentity AppIdentity::Current() {
    Installed& installed = GetInstalled();
    const std::lock_guard lock(installed.mutex);
    // Returns a copy made under the lock, which a later Install cannot change.
    return installed.identity;
}

void AppIdentity::Install(AppIdentity identity) {
    Installed& installed = GetInstalled();
    const std::lock_guard lock(installed.mutex);
    installed.identity = std::move(identity);
}

}  // namespace engine
