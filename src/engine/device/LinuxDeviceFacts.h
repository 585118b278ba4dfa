#pragma once

// The device facts of the Linux system the game runs on.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/DeviceInfo.h"

namespace engine {

struct LinuxDeviceSources {
    // Where the system's files are looked up (proc/meminfo, etc/machine-id, sys/class/...); tests point it
    // at a tree of their own.
    std::filesystem::path root = "/";
    // The process environment (LC_ALL, LC_MESSAGES, LANG); the real one unless given.
    std::function<std::optional<std::string>(std::string_view name)> environment;
    // Where a generated device id is kept when the system has no machine id; without it such an id lasts
    // only for the process.
    std::optional<std::filesystem::path> generatedIdFile;
};

// Never fails: what cannot be read keeps the DeviceFacts default, with a warning for a missing device id.
DeviceFacts ReadLinuxDeviceFacts(const LinuxDeviceSources& sources = {});

// The language of a POSIX locale name ("de_DE.UTF-8", "zh_TW", "C"): the system language as the platform
// names it, the locale's language code and its culture name ("de-DE"). The C and POSIX locales are English
// in the invariant culture (no name); a name that is no locale gives "Unknown", no code and no culture.
struct LocaleLanguage {
    std::string systemLanguage;
    std::optional<std::string> languageCode;
    std::string cultureName;
};
LocaleLanguage LanguageOfLocale(std::string_view localeName);

// The device id of a machine: 16 lower-case hexadecimal digits of a keyed hash of the machine id. The
// machine id itself must not leave the machine, and keying the hash gives this game an id of its own, as
// the platform gives each application.
std::string DeviceIdFromMachineId(std::string_view machineId);

}  // namespace engine
