/*
 * Reads events and curves from parsed JSON into an AnimationClip, checking them on the way, and
 * loads the JSON text from data files. The typed getters return a fallback and record an error
 * when a value has the wrong kind, so callers read several fields and then test Ok() once. Curves
 * hands an item to Curve, which passes its keys to Keys and Key; a false answer travels back up
 * and ends the reading. The first error is kept, with the place in the document where it arose.
 * What was added to the clip before a failure stays there.
 */
#include "engine/anim/AnimationDataReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Template.h"

namespace engine::detail {

namespace {
// "events[2]" and "time" give "events[2].time"; an empty place gives the key alone.
std::string Place(std::string_view where, const char* key) {
    std::string place(where);
    if (!place.empty()) place += '.';
    return place + key;
}

// A JSON number that a float holds: finite and within the float range.
std::optional<float> FloatOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // Checked while still a double, because converting a value beyond the float range is
    // undefined: 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(number);
}

// Empty (the object itself), or child names joined by '/', none of them empty.
bool IsChildPath(std::string_view path) {
    if (path.empty()) return true;
    size_t start = 0;
    // An empty name shows as a slash right at the start of a part, as in "/a" or "a//b". The last
    // part has no slash after it, so the return below catches "a/", where start has reached the
    // end.
    for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', start)) {
        if (slash == start) return false;
        start = slash + 1;
    }
    return start < path.size();
}

constexpr const char* kKeyShape = "must be [seconds, value] or [seconds, value, in tangent, out tangent]";
}  // namespace

// Later messages are dropped, as they are often consequences of the first. The answer is false so
// that a caller can fail and return in one statement.
bool AnimationDataReader::Fail(std::string_view where, std::string_view what) {
    if (error_.empty())
        error_ = where.empty() ? std::string(what) : std::string(where) + ": " + std::string(what);
    return false;
}

// An absent optional key gives an empty string without an error, so callers cannot tell it from a
// key that holds "".
std::string AnimationDataReader::String(const Json& object, const char* key, std::string_view where,
                                        bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) Fail(Place(where, key), "missing");
        return {};
    }
    if (!found->is_string()) {
        Fail(Place(where, key), "must be a string");
        return {};
    }
    return found->get<std::string>();
}

// An absent key quietly takes the fallback; a wrong kind or range returns it too but records an
// error, so the result counts only while Ok() holds.
float AnimationDataReader::Number(const Json& object, const char* key, std::string_view where,
                                  float fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) {
        Fail(Place(where, key), "must be a number");
        return fallback;
    }
    const std::optional<float> value = FloatOf(*found);
    if (!value) {
        Fail(Place(where, key), "is out of range");
        return fallback;
    }
    return *value;
}

int AnimationDataReader::Integer(const Json& object, const char* key, std::string_view where, int fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number_integer()) {
        Fail(Place(where, key), "must be a whole number");
        return fallback;
    }
    // Unsigned numbers are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // value would become -1 and pass for an int.
    const bool inRange =
        found->is_number_unsigned()
            ? found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
            : found->get<int64_t>() >= std::numeric_limits<int>::min() &&
                  found->get<int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) {
        Fail(Place(where, key), "is out of range");
        return fallback;
    }
    const auto value = found->get<int64_t>();
    return static_cast<int>(value);
}

bool AnimationDataReader::Bool(const Json& object, const char* key, std::string_view where, bool fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_boolean()) {
        Fail(Place(where, key), "must be true or false");
        return fallback;
    }
    return found->get<bool>();
}

// The pointer leads into the given object and lasts no longer than it does. Null means either
// absent or not an array; the recorded error tells the two apart.
const Json* AnimationDataReader::Array(const Json& object, const char* key, std::string_view where,
                                       bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) Fail(Place(where, key), "missing");
        return nullptr;
    }
    if (!found->is_array()) {
        Fail(Place(where, key), "must be an array");
        return nullptr;
    }
    return &*found;
}

bool AnimationDataReader::ExpectObject(const Json& value, std::string_view where) {
    return value.is_object() || Fail(where, "must be an object");
}

void AnimationDataReader::Events(const Json& object, std::string_view where, AnimationClip& clip) {
    const Json* events = Array(object, "events", where);
    if (!events) return;
    // With an error already recorded before the call, no event is read.
    for (size_t i = 0; i < events->size() && Ok(); ++i) {
        const Json& item = (*events)[i];
        const std::string place = Where(where, "events", i);
        if (!ExpectObject(item, place)) return;
        AnimationEvent event;
        event.normalizedTime = Number(item, "time", place, 0);
        event.functionName = String(item, "function", place, true);
        event.stringParameter = String(item, "string", place);
        event.floatParameter = Number(item, "float", place, 0);
        event.intParameter = Integer(item, "int", place, 0);
        // One test covers the five reads above, because the getters keep the first error and go
        // on.
        if (!Ok()) return;
        // The required flag refuses a missing key but lets an empty string through.
        if (event.functionName.empty()) {
            Fail(place + ".function", "must not be empty");
            return;
        }
        // Both ends are allowed. Event times are fractions of the clip, unlike curve keys, which
        // are in seconds.
        if (event.normalizedTime < 0 || event.normalizedTime > 1) {
            Fail(place + ".time", "must lie within 0..1");
            return;
        }
        clip.AddEvent(std::move(event));
    }
}

void AnimationDataReader::Curves(const Json& object, std::string_view where, std::string_view owner,
                                 AnimationClip& clip) {
    const Json* curves = Array(object, "curves", where);
    if (!curves) return;
    // Duplicates are sought among the curves of this array; those the clip held before the call
    // are not compared.
    const size_t before = clip.curves.size();
    for (size_t i = 0; i < curves->size(); ++i) {
        const std::string place = Where(where, "curves", i);
        AnimationCurveBinding binding;
        if (!Curve((*curves)[i], place, owner, clip, binding)) return;
        for (size_t other = before; other < clip.curves.size(); ++other) {
            if (!clip.curves[other].SameTarget(binding)) continue;
            // Subtracting the earlier count turns the clip's index back into the array's: with 3
            // curves there before, index 4 is reported as curves[1]. This holds because each item
            // read so far added exactly one curve.
            Fail(place, "sets what curves[" + std::to_string(other - before) + "] sets (" +
                            std::string(owner) + ", curve " + binding.property->Name() + ")");
            return;
        }
        clip.curves.push_back(std::move(binding));
    }
}

// Checks the names before the keys, so that a message about a key can already tell which curve it
// belongs to. The binding may be partly filled when the answer is false.
bool AnimationDataReader::Curve(const Json& item, const std::string& where, std::string_view owner,
                                const AnimationClip& clip, AnimationCurveBinding& binding) {
    if (!ExpectObject(item, where)) return false;
    binding.path = String(item, "path", where);
    const std::string component = String(item, "component", where, true);
    const std::string property = String(item, "property", where, true);
    const std::string interpolation = String(item, "interpolation", where);
    if (!Ok()) return false;
    const std::string about = " (" + std::string(owner) + ", curve " + component + "." + property + ")";
    if (!IsChildPath(binding.path))
        return Fail(where + ".path",
                    "must be child names joined by \"/\", not \"" + binding.path + "\"" + about);
    // Asked ahead of the property, so that a misspelt component is answered with the list of
    // components and not with an empty list of properties.
    if (!AnimatedProperty::KnowsComponent(component))
        return Fail(where + ".component", "no curve sets a \"" + component + "\"; they set " +
                                              AnimatedProperty::ComponentNames() + about);
    binding.property = AnimatedProperty::Find(component, property);
    if (!binding.property)
        return Fail(where + ".property", component + " has no animated property \"" + property +
                                             "\"; it has " + AnimatedProperty::PropertyNames(component) +
                                             about);
    if (!interpolation.empty() && interpolation != "linear" && interpolation != "smooth" &&
        interpolation != "stepped")
        return Fail(where + ".interpolation",
                    "must be linear, smooth or stepped, not \"" + interpolation + "\"" + about);
    // A stepped curve goes through the linear branch as well; the tangents it gets there are
    // replaced below.
    if (!Keys(item, where, about, clip, binding.curve, interpolation == "smooth")) return false;
    // A stepped curve holds each key's value until the next key.
    if (interpolation == "stepped") {
        for (int k = 0; k < binding.curve.length(); ++k) {
            Keyframe frame = binding.curve[k];
            // Replaces tangents written in the file too. The time is unchanged, so the key keeps
            // its index while the loop runs.
            frame.inTangent = frame.outTangent = std::numeric_limits<float>::infinity();
            binding.curve.MoveKey(k, frame);
        }
    }
    return true;
}

bool AnimationDataReader::Keys(const Json& item, const std::string& where, const std::string& about,
                               const AnimationClip& clip, AnimationCurve& curve, bool smooth) {
    const auto keys = item.find("keys");
    // At least one key is demanded, so a binding that is accepted has a value to set.
    if (keys == item.end() || !keys->is_array() || keys->empty())
        return Fail(where + ".keys", "must be an array of one key or more" + about);
    std::vector<Keyframe> frames;
    std::vector<bool> tangentsGiven;
    for (size_t k = 0; k < keys->size(); ++k) {
        Keyframe frame;
        bool tangents = false;
        if (!Key((*keys)[k], Where(where, "keys", k), about, clip, frame, tangents)) return false;
        // Compared as floats, so two times that differ in the file but round to the same float are
        // refused. Strictly rising times also keep frames and the curve's keys in the same order,
        // which the indexes below rely on.
        if (!frames.empty() && frame.time <= frames.back().time)
            return Fail(Where(where, "keys", k),
                        "time " + (*keys)[k][0].dump() + " must come after the key before" + about);
        frames.push_back(frame);
        tangentsGiven.push_back(tangents);
    }
    curve = AnimationCurve(frames);
    if (smooth) {
        // Flat at both ends, so that a curve of two keys eases in and out.
        for (int k = 1; k + 1 < curve.length(); ++k)
            curve.SmoothTangents(k, 0);
    } else {
        curve.SetLinearTangents();
    }
    // Comes after the computed tangents, which would otherwise overwrite those given in the file.
    for (size_t k = 0; k < frames.size(); ++k) {
        if (tangentsGiven[k]) curve.MoveKey(static_cast<int>(k), frames[k]);
    }
    return true;
}

// Needs the clip's length to be set already, since key times are checked against it.
bool AnimationDataReader::Key(const Json& key, const std::string& where, const std::string& about,
                              const AnimationClip& clip, Keyframe& frame, bool& tangentsGiven) {
    if (!key.is_array() || (key.size() != 2 && key.size() != 4)) return Fail(where, kKeyShape + about);
    // Zeros stand in for the tangents of a two-number key.
    float numbers[4] = {};
    for (size_t i = 0; i < key.size(); ++i) {
        const std::optional<float> value = FloatOf(key[i]);
        if (!value) return Fail(where, "must hold finite numbers" + about);
        numbers[i] = *value;
    }
    frame = Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
    tangentsGiven = key.size() == 4;
    // A key exactly at 0 or at the clip's length is accepted.
    if (frame.time < 0 || frame.time > clip.length)
        return Fail(where, "time " + key[0].dump() + " lies outside the clip's length" + about);
    return true;
}

// Names are relative, with '/' between the parts: "a/b" passes, while "/a", "a//b" and "../a" do
// not.
bool IsSafeDataName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Runs once more when start equals the size, so that "a/" yields a last, empty part and is
    // refused; for "a" start ends up past the size and the loop stops.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Sets error when it returns nothing and leaves it alone otherwise. The name comes without its
// extension: folder "x" and name "a/b" read x/a/b.json below the data directory. The folder itself
// is not checked.
std::optional<std::string> ReadDataFile(std::string_view folder, std::string_view name, std::string& error) {
    if (!IsSafeDataName(name)) {
        error = "not a valid data name";
        return std::nullopt;
    }
    const std::filesystem::path file =
        Resources::DataDirectory() / std::string(folder) / (std::string(name) + ".json");
    std::error_code status;
    // The overload with an error code reports a failed lookup as false where the other would
    // throw.
    if (!std::filesystem::is_regular_file(file, status)) {
        error = "no file " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, not a failure; it is left to the parser to judge.
    text << in.rdbuf();
    return text.str();
}

// Failures are recorded in the reader, so its Ok() reflects them as well as the empty result.
std::optional<Json> ParseDataObject(std::string_view text, AnimationDataReader& reader) {
    std::optional<Json> document = ParseJson(text);
    if (!document) {
        reader.Fail("", "not valid JSON");
        return std::nullopt;
    }
    if (!reader.ExpectObject(*document, "the document")) return std::nullopt;
    return document;
}

// "clips[1]", "curves" and 2 give "clips[1].curves[2]"; with an empty parent it is "curves[2]".
std::string Where(std::string_view parent, std::string_view member, size_t index) {
    std::string place(parent);
    if (!place.empty()) place += '.';
    place += member;
    place += '[';
    place += std::to_string(index);
    place += ']';
    return place;
}

}  // namespace engine::detail
