#pragma once

// Reading the animation module's data files (controllers, clips, timelines). Used by the loaders' .cpp
// files only: it brings in the full JSON header.

#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/data/Json.h"

namespace engine::detail {

// Reads typed members and keeps the first problem met, with the place it was found ("layers[0].states[2]"),
// so that a bad file yields one clear log line. Nothing here throws.
class AnimationDataReader {
public:
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps only the first failure; answers false so that callers can return it.
    bool Fail(std::string_view where, std::string_view what);

    // A present member of the wrong type fails; an absent one gives the fallback, or fails when required.
    std::string String(const Json& object, const char* key, std::string_view where, bool required = false);
    float Number(const Json& object, const char* key, std::string_view where, float fallback);
    int Integer(const Json& object, const char* key, std::string_view where, int fallback);
    bool Bool(const Json& object, const char* key, std::string_view where, bool fallback);
    // The array member, or nothing when absent (failing when required or of another type).
    const Json* Array(const Json& object, const char* key, std::string_view where, bool required = false);
    // Whether the value is an object; fails otherwise.
    bool ExpectObject(const Json& value, std::string_view where);

    // "events": [{"time": normalised 0..1, "function": name, "string"/"float"/"int": argument}], sorted.
    void Events(const Json& object, std::string_view where, AnimationClip& clip);
    // "curves": [{"path": child names, "component": class, "property": name, "interpolation": "linear" or
    // "smooth", "keys": [[clip seconds, value], [seconds, value, in tangent, out tangent], ...]}] of a clip
    // whose length is known. Problems name the curve and the owner given ("state \"Open\"").
    void Curves(const Json& object, std::string_view where, std::string_view owner, AnimationClip& clip);

private:
    bool Curve(const Json& item, const std::string& where, std::string_view owner, const AnimationClip& clip,
               AnimationCurveBinding& binding);
    bool Keys(const Json& item, const std::string& where, const std::string& about, const AnimationClip& clip,
              AnimationCurve& curve, bool smooth);
    // One key, [seconds, value] or [seconds, value, in tangent, out tangent], within the clip.
    bool Key(const Json& key, const std::string& where, const std::string& about, const AnimationClip& clip,
             Keyframe& frame, bool& tangentsGiven);

    std::string error_;
};

// A data name is a relative path of plain names: no root, no "..", no empty parts, no backslash.
bool IsSafeDataName(std::string_view name);

// The text of data/<folder>/<name>.json, or nothing with the reason.
std::optional<std::string> ReadDataFile(std::string_view folder, std::string_view name, std::string& error);

// Parses a whole file's text into a JSON object, or fails on the reader.
std::optional<Json> ParseDataObject(std::string_view text, AnimationDataReader& reader);

std::string Where(std::string_view parent, std::string_view member, size_t index);

}  // namespace engine::detail
