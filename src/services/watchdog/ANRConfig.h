#pragma once

#include <cstdint>
#include <string>

namespace courtrover::watchdog {

// The watchdog's configuration: a JSON object of single-letter members, each a 32-bit integer; a missing
// member keeps the default here.
struct ANRConfig {
    int32_t a = 0;   // hang watch: 0 off, 1 from boot, 2 from the late start, 3 only while an advert shows
    int32_t u = 0;   // native crash reports: 0 off, 1 from boot, 2 from the late start
    int32_t j = 0;   // platform-side exceptions: 0 off, 1 reported, 2 reported and restarted
    int32_t w = 0;   // handed to the watcher's "enable"
    int32_t e = 2;   // restart budget: consecutive faulty runs that may restart the app
    int32_t b = 0;   // percentage of devices watched from boot
    int32_t s = 25;  // percentage of devices watched from the late start
    int32_t d = 0;   // most frames per native report
    int32_t m = 63;  // native handlers installed unless 0
    int32_t r = 1;   // report targets: 1 crash reporting, 2 remote log, 4 another service
    int32_t t = 8;   // the watcher's hang timing, passed through
    int32_t i = 2;
    int32_t v = 0;  // the build that stored the configuration

    static constexpr int32_t kReportFirebase = 1;
    // The built-in configuration, used on a first run and after a build update.
    static constexpr const char* kDefaultJson =
        R"({"a":1,"u":2,"j":0,"w":15,"e":2,"b":100,"s":100,"d":10,"m":63,"t":4,"i":2,"r":0})";

    // Throws std::runtime_error with the reason when the text is no JSON object or a member no integer.
    static ANRConfig Parse(const std::string& text);
};

}  // namespace courtrover::watchdog
