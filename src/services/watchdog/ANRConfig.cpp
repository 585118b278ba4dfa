/*
 * Turns the watchdog's JSON text into an ANRConfig: each known letter is looked up by name and
 * written through a pointer into a struct that already holds its defaults, so unknown letters are
 * ignored.
 */
#include "services/watchdog/ANRConfig.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/data/Json.h"

namespace courtrover::watchdog {

ANRConfig ANRConfig::Parse(const std::string& text) {
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object())
        throw std::runtime_error("the watchdog configuration is no JSON object: " + text);
    ANRConfig config;
    const std::pair<const char*, int32_t*> members[] = {
        {"a", &config.a}, {"u", &config.u}, {"j", &config.j}, {"w", &config.w}, {"e", &config.e},
        {"b", &config.b}, {"s", &config.s}, {"d", &config.d}, {"m", &config.m}, {"r", &config.r},
        {"t", &config.t}, {"i", &config.i}, {"v", &config.v}};
    for (const auto& [name, field] : members) {
        const auto member = json->find(name);
        if (member == json->end()) continue;
        // Compared as 64 bits, so that 2147483648 is refused here instead of wrapping in the
        // 32-bit read below; a fraction or a string fails the first test.
        if (!member->is_number_integer() || member->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            member->get<int64_t>() > std::numeric_limits<int32_t>::max())
            throw std::runtime_error(std::string("the watchdog configuration's ") + name +
                                     " is no 32-bit integer");
        *field = member->get<int32_t>();
    }
    return config;
}

}  // namespace courtrover::watchdog
