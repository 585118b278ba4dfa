#pragma once

#include <string>

#include "framework/Json.h"

namespace Tallpine {

// The writer of the records' values: no white space, texts escaped by UTF-16 unit, reals in 15 digits
// or 17 when 15 do not read back, plain while the exponent lies from -4 to the digit count less one.
class MeridianJson {
public:
    static std::string Serialize(const Core::JsonValue& value) {
        return Core::Json::Serialize(value, engine::JsonRealFormat::Digits15Or17);
    }
};

}  // namespace Tallpine
