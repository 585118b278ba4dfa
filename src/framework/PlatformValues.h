#pragma once

// Values chosen per platform. This build runs on the Android value; inside an editor an override may stand
// in for it, but this build never runs inside one.

#include <cstdint>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

namespace platform_values {
inline constexpr bool kInsideEditor = false;
}

struct PlatformSpecificBool {
    bool iOS = false;
    bool android = false;
    bool webGL = false;
    bool macOS = false;
    bool windows = false;
    bool xboxOne = false;
    bool overrideInsideEditor = false;
    bool overrideInsideEditorValue = false;

    bool value() const {
        return platform_values::kInsideEditor && overrideInsideEditor ? overrideInsideEditorValue : android;
    }
};
ENGINE_RECORD(PlatformSpecificBool, iOS, android, webGL, macOS, windows, xboxOne, overrideInsideEditor,
              overrideInsideEditorValue);

struct PlatformSpecificInt {
    int32_t iOS = 0;
    int32_t android = 0;
    int32_t webGL = 0;
    int32_t macOS = 0;
    int32_t windows = 0;
    int32_t xboxOne = 0;
    bool overrideInsideEditor = false;
    int32_t overrideInsideEditorValue = 0;

    int32_t value() const {
        return platform_values::kInsideEditor && overrideInsideEditor ? overrideInsideEditorValue : android;
    }
};
ENGINE_RECORD(PlatformSpecificInt, iOS, android, webGL, macOS, windows, xboxOne, overrideInsideEditor,
              overrideInsideEditorValue);

struct PlatformSpecificString {
    std::string iOS;
    std::string android;
    std::string webGL;
    std::string macOS;
    std::string windows;
    std::string xboxOne;
    bool overrideInsideEditor = false;
    std::string overrideInsideEditorValue;
    // Stands in for an empty chosen text.
    std::string fallback;

    std::string value() const {
        const std::string& chosen =
            platform_values::kInsideEditor && overrideInsideEditor ? overrideInsideEditorValue : android;
        return chosen.empty() ? fallback : chosen;
    }
};
ENGINE_RECORD(PlatformSpecificString, iOS, android, webGL, macOS, windows, xboxOne, overrideInsideEditor,
              overrideInsideEditorValue, fallback);

// The editor-only variants: the six platform values, answering the Android one.
struct PlatformSpecificEditorBool {
    bool iOS = false;
    bool android = false;
    bool webGL = false;
    bool macOS = false;
    bool windows = false;
    bool xboxOne = false;

    bool value() const { return android; }
};
ENGINE_RECORD(PlatformSpecificEditorBool, iOS, android, webGL, macOS, windows, xboxOne);

struct PlatformSpecificEditorInt {
    int32_t iOS = 0;
    int32_t android = 0;
    int32_t webGL = 0;
    int32_t macOS = 0;
    int32_t windows = 0;
    int32_t xboxOne = 0;

    int32_t value() const { return android; }
};
ENGINE_RECORD(PlatformSpecificEditorInt, iOS, android, webGL, macOS, windows, xboxOne);

struct PlatformSpecificEditorString {
    std::string iOS;
    std::string android;
    std::string webGL;
    std::string macOS;
    std::string windows;
    std::string xboxOne;

    std::string value() const { return android; }
};
ENGINE_RECORD(PlatformSpecificEditorString, iOS, android, webGL, macOS, windows, xboxOne);

}  // namespace courtrover
