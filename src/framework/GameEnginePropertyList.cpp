/*
 * Keeps a tree of typed values under keys that ignore letter case, and converts it to and from
 * plist XML, encrypted when a key is given. Loading empties the list, decrypts and parses the
 * bytes, then lets PropertyListReader fill in the entries and merge keys met twice. Saving builds
 * the whole XML text in memory before an atomic write. Typed getters follow slash-separated paths
 * through nested dictionaries and convert what they find, falling back to the caller's default;
 * setters, Find and Remove take the key as it stands at one level. A new kind needs a case in
 * WriteValue, KindName and ToString.
 */
#include "framework/GameEnginePropertyList.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/Xml.h"
#include "engine/text/Ascii.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/Rounding.h"
#include "framework/GameEngineCrypt.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

using engine::XmlNode;
using ValueObject = GameEnginePropertyList::ValueObject;
using Kind = ValueObject::Kind;

constexpr const char* kLog = "GameEnginePropertyList: ";
constexpr const char* kDoctype =
    "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";
// The Z is a fixed part of the text, so the format fits universal times only; WriteDate converts
// before using it.
constexpr const char* kDateFormat = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

// Texts from a file go into log lines cut short: a damaged save can hold megabytes in one node.
constexpr size_t kLoggedTextLimit = 200;

// The limit counts bytes and leaves out the dots: a text of 250 bytes comes back as its first 200
// plus three dots, 203 in all.
std::string Shortened(std::string_view text) {
    if (text.size() <= kLoggedTextLimit) return std::string(text);
    return std::string(text.substr(0, kLoggedTextLimit)) + "...";
}

// A node's text and name as the log shows them: comments and the like by their kind.
std::string NodeText(const XmlNode& node) {
    if (node.type == engine::XmlNodeType::Comment || node.type == engine::XmlNodeType::ProcessingInstruction)
        return Shortened(node.value);
    return Shortened(node.InnerText());
}

// Only elements and processing instructions carry a name of their own here; the other kinds get a
// fixed one, so the log can tell a stray comment or text from a wrong element.
std::string NodeName(const XmlNode& node) {
    switch (node.type) {
        case engine::XmlNodeType::Element:
        case engine::XmlNodeType::ProcessingInstruction:
            return node.name;
        case engine::XmlNodeType::Text:
            return "#text";
        case engine::XmlNodeType::CData:
            return "#cdata-section";
        case engine::XmlNodeType::Comment:
            return "#comment";
        case engine::XmlNodeType::Declaration:
            return "xml";
        case engine::XmlNodeType::Doctype:
            return "plist";
    }
    return {};
}

// Both integer widths share one word and both real widths another, as they share one plist element
// in WriteValue. The words are for log lines only.
std::string KindName(Kind kind) {
    switch (kind) {
        case Kind::Absent:
            return "nothing";
        case Kind::Text:
            return "text";
        case Kind::Int32:
        case Kind::Int64:
            return "integer";
        case Kind::Float:
        case Kind::Double:
            return "real";
        case Kind::Bool:
            return "boolean";
        case Kind::DateTime:
            return "date";
        case Kind::Dictionary:
            return "dict";
        case Kind::Array:
            return "array";
        case Kind::Data:
            return "data";
    }
    return {};
}

// "Z" is universal time and comes back in local time; a text without a zone is local time already.
std::optional<engine::DateTime> ParseDate(std::string_view text) {
    auto parsed = engine::DateTime::ParseRoundTrip(text);
    if (!parsed) return std::nullopt;
    // On a machine two hours ahead of universal time, 10:00 with a Z becomes 12:00. Without a zone
    // it stays 10:00 and is only marked as local.
    switch (parsed->Kind()) {
        case engine::DateTimeKind::Utc:
            return parsed->ToLocalTime();
        case engine::DateTimeKind::Unspecified:
            return engine::DateTime::SpecifyKind(*parsed, engine::DateTimeKind::Local);
        case engine::DateTimeKind::Local:
            break;
    }
    return parsed;
}

// The counterpart of ParseDate: written as universal time, a saved date still names the same
// moment when it is loaded in another time zone.
std::string WriteDate(engine::DateTime time) {
    return time.ToUniversalTime().ToString(kDateFormat);
}

// Conversions of the typed getters; nothing when the value does not convert.
std::optional<int32_t> Int32FromReal(double value) {
    // The bounds are those of the rounded result: -2147483648.5 rounds to the even -2147483648 and
    // fits, while 2147483647.5 would round up to 2147483648 and does not. The test is negated so
    // that NaN, which fails every comparison, is turned away before the cast. Halves go to the
    // even neighbour: 2.5 gives 2, 3.5 gives 4.
    if (!(value >= -2147483648.5 && value < 2147483647.5)) return std::nullopt;
    return static_cast<int32_t>(engine::RoundHalfToEven(value));
}

// Numbers outside the 32-bit range give nothing rather than a cut-off value, and a text has to
// parse as a 32-bit integer. Dates, containers, data and absent values fall through to nothing.
std::optional<int32_t> ToInt32(const ValueObject& value) {
    if (const auto* number = value.As<int32_t>()) return *number;
    if (const auto* number = value.As<int64_t>()) {
        if (*number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(*number);
    }
    if (const auto* number = value.As<float>()) return Int32FromReal(*number);
    if (const auto* number = value.As<double>()) return Int32FromReal(*number);
    if (const auto* flag = value.As<bool>()) return *flag ? 1 : 0;
    if (const auto* text = value.As<std::string>()) return engine::ParseInt32(*text);
    return std::nullopt;
}

// A 64-bit integer beyond 2 to the power of 53 is rounded to the nearest double: 9007199254740993
// becomes 9007199254740992.
std::optional<double> ToDouble(const ValueObject& value) {
    if (const auto* number = value.As<int32_t>()) return *number;
    if (const auto* number = value.As<int64_t>()) return static_cast<double>(*number);
    if (const auto* number = value.As<float>()) return *number;
    if (const auto* number = value.As<double>()) return *number;
    if (const auto* flag = value.As<bool>()) return *flag ? 1.0 : 0.0;
    if (const auto* text = value.As<std::string>()) return engine::ParseDouble(*text);
    return std::nullopt;
}

std::optional<float> ToFloat(const ValueObject& value) {
    // A text straight to the nearest float, not through a double.
    if (const auto* text = value.As<std::string>()) return engine::ParseFloat(*text);
    if (const auto number = ToDouble(value)) return static_cast<float>(*number);
    return std::nullopt;
}

// A text always converts: "yes" in any letter case is true, any other text is false. Dates,
// containers and data give nothing, so getBool warns and returns its default.
std::optional<bool> ToBool(const ValueObject& value) {
    if (const auto* flag = value.As<bool>()) return *flag;
    if (const auto* text = value.As<std::string>()) return engine::EqualsOrdinalIgnoreCase(*text, "yes");
    if (value.GetKind() == Kind::Int32 || value.GetKind() == Kind::Int64 || value.GetKind() == Kind::Float ||
        value.GetKind() == Kind::Double) {
        // NaN is not zero, so it is true.
        return *ToDouble(value) != 0.0;
    }
    return std::nullopt;
}

// Key and value are both shortened, as either can be long. The kind is named because a text 5 and
// an integer 5 would otherwise look alike in the log.
void WarnUnconverted(std::string_view key, std::string_view wanted, const ValueObject& value) {
    engine::Log::Warning(std::string(kLog) + "cannot read " + Shortened(key) + " as " + std::string(wanted) +
                         ": " + KindName(value.GetKind()) + " " + Shortened(value.ToString()));
}

// The shared body of the typed getters. A missing or absent value gives the default silently; one
// that does not convert gives it too, but with a warning. The convert function reports failure by
// an empty optional.
template <class T, class Convert>
T GetConverted(const GameEnginePropertyList& list, std::string_view key, T defaultValue,
               std::string_view wanted, Convert convert) {
    const ValueObject* value = list.GetValue(key);
    if (value == nullptr || value->IsAbsent()) return defaultValue;
    if (auto converted = convert(*value)) return *converted;
    WarnUnconverted(key, wanted, *value);
    return defaultValue;
}

// Writing.

bool WriteValue(const ValueObject& value, XmlNode& parent);

// Key and value are added as neighbours because ReadDictionary pairs children by position. One
// value that cannot be written fails the whole dictionary, and each enclosing dictionary logs its
// own key on the way out, so the lines give the path from the inside outwards.
bool WriteDictionary(const GameEnginePropertyList& dictionary, XmlNode& node) {
    for (const auto& [key, value] : dictionary) {
        node.AppendElement("key").AppendText(key);
        if (!WriteValue(value, node)) {
            engine::Log::Error(std::string(kLog) + "failed to save value to plist node: " + key);
            return false;
        }
    }
    return true;
}

bool WriteValue(const ValueObject& value, XmlNode& parent) {
    // Returns the new element so that the container cases can fill it. Without a text the element
    // stays empty, which booleans and new containers need.
    const auto element = [&parent](const char* name, std::optional<std::string> text = std::nullopt) {
        XmlNode& node = parent.AppendElement(name);
        if (text) node.AppendText(std::move(*text));
        return &node;
    };
    switch (value.GetKind()) {
        // An absent value has no plist element. The false travels up to ToXml, so a single one
        // stops the save before any file is touched.
        case Kind::Absent:
            return false;
        case Kind::Text:
            element("string", *value.As<std::string>());
            return true;
        case Kind::Int32:
            element("integer", std::to_string(*value.As<int32_t>()));
            return true;
        case Kind::Int64:
            element("integer", std::to_string(*value.As<int64_t>()));
            return true;
        case Kind::Float:
            element("real", engine::ToString(*value.As<float>()));
            return true;
        case Kind::Double:
            element("real", engine::ToString(*value.As<double>()));
            return true;
        // The element's name is the value itself, so it gets no text; ReadValue goes by the name
        // as well.
        case Kind::Bool:
            element(*value.As<bool>() ? "true" : "false");
            return true;
        case Kind::DateTime:
            element("date", WriteDate(*value.As<engine::DateTime>()));
            return true;
        case Kind::Dictionary:
            return WriteDictionary(*value.AsDictionary(), *element("dict"));
        case Kind::Array: {
            XmlNode* array = element("array");
            // Items stand in order and without keys. The first one that fails ends the array, and
            // the half-built tree is dropped with the document in ToXml.
            for (const ValueObject& item : *value.As<GameEnginePropertyList::Array>()) {
                if (!WriteValue(item, *array)) return false;
            }
            return true;
        }
        case Kind::Data:
            element("data", value.As<GameEnginePropertyList::Data>()->text);
            return true;
    }
    return false;
}

// Nothing, without a log, when there is no such file; nothing with the reason in the log when it cannot be
// read.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& file) {
    std::error_code error;
    // Only a clear "does not exist" leaves silently. When the check itself fails, error is set and
    // the code goes on to file_size, whose own outcome decides.
    if (!std::filesystem::exists(file, error) && !error) return std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        engine::Log::Error(std::string(kLog) + "cannot read " + file + ": " + error.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated, so an oversized file does not cost its size in
    // memory.
    if (size > GameEnginePropertyList::kMaximumFileSize) {
        engine::Log::Error(std::string(kLog) + "cannot read " + file + ": " + std::to_string(size) +
                           " bytes is more than a plist file holds");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that became shorter after its size was taken delivers fewer bytes than asked for and
    // counts as unreadable, so no cut-off document reaches the parser.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        engine::Log::Error(std::string(kLog) + "cannot read " + file);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// Reading. A damaged document fails the load in one of two ways, as the format's readers do: a structural
// fault (a missing key element, an unknown value element) fails with its own line in the log at each level
// on the way out; a value text that does not parse (an integer beyond 32 bits, a date that is none) aborts
// the whole read at once, with one line saying why.
class PropertyListReader {
public:
    // An empty reason means "not aborted", so a text passed to Abort must never be empty.
    bool Aborted() const { return !abortReason_.empty(); }
    const std::string& AbortReason() const { return abortReason_; }

    // Entries go into the list one at a time, so those read before a fault stay in it when this
    // returns false. A nested dictionary is read into a list of its own and is lost as a whole.
    bool ReadDictionary(const XmlNode& node, GameEnginePropertyList& into) {
        if (!node.IsElement("dict")) {
            engine::Log::Error(std::string(kLog) + "attempted to load an dict from a non-array node type: " +
                               NodeText(node) + ", " + NodeName(node));
            return false;
        }
        const auto& children = node.children;
        // Children 0 and 1 make the first entry, 2 and 3 the second; of five children the last has
        // no partner and is ignored. A comment kept between a key and its value is taken for the
        // value and fails the load.
        for (size_t i = 0; i + 1 < children.size(); i += 2) {
            const XmlNode& keyNode = children[i];
            const XmlNode& valueNode = children[i + 1];
            if (!keyNode.IsElement("key")) {
                engine::Log::Error(std::string(kLog) + "the plist being loaded may be corrupt.");
                return false;
            }
            std::string key = keyNode.InnerText();
            ValueObject value;
            if (!ReadValue(valueNode, value)) {
                // After an abort the levels on the way out stay silent; LoadFromData logs the one
                // reason at the end.
                if (!Aborted()) {
                    engine::Log::Error(std::string(kLog) +
                                       "did not load plist value correctly for key in node: " +
                                       Shortened(key) + ", " + NodeText(valueNode));
                }
                return false;
            }
            // ReadValue does not succeed with an absent value, so what can fail here is an empty
            // key.
            if (!AddKeyValueToDict(into, std::move(key), std::move(value))) {
                engine::Log::Error(std::string(kLog) +
                                   "failed to add key value to dict when loading plist from dict");
                return false;
            }
        }
        return true;
    }

private:
    // The result is always false, so a caller can record the reason and leave in one statement.
    bool Abort(std::string reason) {
        abortReason_ = std::move(reason);
        return false;
    }

    // The value is assigned only on success. Element names must match in letter case too; an
    // unknown name, or a node that is no element, drops through to the log line at the end.
    bool ReadValue(const XmlNode& node, ValueObject& value) {
        if (Aborted()) return false;
        const std::string& name = node.name;
        if (node.IsElement()) {
            // The text of a data element is kept as it stands in the file, without decoding, and
            // is stored as a std::string like any other text.
            if (name == "string" || name == "data") {
                value = node.InnerText();
                return true;
            }
            if (name == "integer") {
                const std::string text = node.InnerText();
                const auto number = engine::ParseInt32(text);
                if (!number) return Abort("integer '" + Shortened(text) + "' is no 32-bit number");
                value = *number;
                return true;
            }
            // Reals come in as floats, so getDouble returns the widened float: 0.1 in the file
            // reads as about 0.10000000149.
            if (name == "real") {
                const std::string text = node.InnerText();
                const auto number = engine::ParseFloat(text);
                if (!number) return Abort("real '" + Shortened(text) + "' is no number");
                value = *number;
                return true;
            }
            if (name == "date") {
                const std::string text = node.InnerText();
                const auto time = ParseDate(text);
                if (!time) return Abort("date '" + Shortened(text) + "' is no date");
                value = *time;
                return true;
            }
            if (name == "true" || name == "false") {
                // The name alone decides; anything inside the element is not looked at.
                value = name == "true";
                return true;
            }
            if (name == "dict") {
                GameEnginePropertyList nested;
                if (!ReadDictionary(node, nested)) return false;
                value = std::move(nested);
                return true;
            }
            if (name == "array") {
                GameEnginePropertyList::Array items;
                items.reserve(node.children.size());
                for (const XmlNode& child : node.children) {
                    // emplace_back adds an absent value and ReadValue fills it in place. Nested
                    // arrays build their own items, so this one does not grow, and the reference
                    // stays valid, during the call.
                    if (!ReadValue(child, items.emplace_back())) return false;
                }
                value = std::move(items);
                return true;
            }
        }
        engine::Log::Error(std::string(kLog) + "attempted to load a value from a non value type node: " +
                           NodeText(node) + ", " + NodeName(node));
        return false;
    }

    // Adds a key read from the document; a key met again merges with what is there.
    bool AddKeyValueToDict(GameEnginePropertyList& dictionary, std::string key, ValueObject value) {
        if (key.empty() || value.IsAbsent()) {
            engine::Log::Error(std::string(kLog) + "attempted to AddKeyValueToDict() with null objects.");
            return false;
        }
        // Find ignores letter case, so "Volume" and "volume" meet here. The stored entry is
        // changed in place through the pointer and keeps the spelling it was first read with.
        ValueObject* existing = dictionary.Find(key);
        if (existing == nullptr) {
            dictionary.entries_.insert_or_assign(key, std::move(value));
            return true;
        }
        // Kinds are compared exactly: an integer 1 followed by a real 1.5 under one key is a
        // mismatch, and the later value wins with a warning. The merges below rely on this check,
        // as they dereference the new value as the same kind without testing it.
        if (existing->GetKind() != value.GetKind()) {
            engine::Log::Warning(
                std::string(kLog) +
                "value type mismatch for overlapping key (will replace old value with new one): " +
                Shortened(value.ToString()) + ", " + Shortened(existing->ToString()) + ", " + Shortened(key));
            *existing = std::move(value);
            return true;
        }
        // Dictionaries merge entry by entry, with the same rules at each depth: a=1, b=2 followed
        // by b=3, c=4 ends as a=1, b=3, c=4.
        if (GameEnginePropertyList* existingDictionary = existing->AsDictionary()) {
            for (const auto& [entryKey, entryValue] : value.AsDictionary()->entries_) {
                if (!AddKeyValueToDict(*existingDictionary, entryKey, entryValue)) {
                    engine::Log::Error(std::string(kLog) +
                                       "failed to add key value to dict: " + Shortened(entryKey) + ", " +
                                       Shortened(entryValue.ToString()) + ", " + existing->ToString());
                    return false;
                }
            }
            return true;
        }
        // Arrays are joined rather than replaced: 1, 2 followed by 3 gives 1, 2, 3. The new value
        // belongs to this call, so its items can be moved out. For the remaining kinds the later
        // value simply replaces the earlier one, without a warning.
        if (auto* existingArray = existing->As<GameEnginePropertyList::Array>()) {
            auto& added = *value.As<GameEnginePropertyList::Array>();
            existingArray->insert(existingArray->end(), std::make_move_iterator(added.begin()),
                                  std::make_move_iterator(added.end()));
            return true;
        }
        *existing = std::move(value);
        return true;
    }

    std::string abortReason_;
};

// Keys: invariant upper-casing makes "volume" and "VOLUME" one key, so the hash is taken of the upper-cased
// key (FNV-1a). Plain ASCII keys, nearly all of them, are hashed without building the upper-cased copy.
size_t GameEnginePropertyList::KeyHash::operator()(const std::string& key) const {
    // With asciiUpper set the case is raised byte by byte while hashing; a text from
    // ToUpperInvariant is already upper-cased and is hashed as it is.
    const auto fnv = [](std::string_view text, bool asciiUpper) {
        uint64_t hash = 14695981039346656037ull;
        for (const char c : text) {
            const char upper = asciiUpper ? engine::ToUpperAscii(c) : c;
            hash = (hash ^ static_cast<unsigned char>(upper)) * 1099511628211ull;
        }
        return static_cast<size_t>(hash);
    };
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there, pass for
    // ASCII and miss the full case mapping.
    const bool ascii =
        std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? fnv(key, true) : fnv(engine::ToUpperInvariant(key), false);
}

// Has to stay in step with KeyHash: keys that are equal here must hash alike, or a lookup searches
// the wrong bucket and misses the entry.
bool GameEnginePropertyList::KeyEqual::operator()(const std::string& a, const std::string& b) const {
    return engine::EqualsOrdinalIgnoreCase(a, b);
}

// The nested list sits on the heap because a list holds values that can hold a box again; stored
// directly, the types would contain each other without end.
GameEnginePropertyList::DictionaryBox::DictionaryBox(GameEnginePropertyList dictionary)
    : dictionary_(std::make_unique<GameEnginePropertyList>(std::move(dictionary))) {}
// Copies the nested list with all its levels, so changing the copy leaves the source alone.
GameEnginePropertyList::DictionaryBox::DictionaryBox(const DictionaryBox& other)
    : dictionary_(std::make_unique<GameEnginePropertyList>(*other.dictionary_)) {}
// Moves the contents into a new list and leaves the other box its own. A moved-from box therefore
// still points to a list, which the copying and comparing code dereferences without a null check.
GameEnginePropertyList::DictionaryBox::DictionaryBox(DictionaryBox&& other) noexcept
    : dictionary_(std::make_unique<GameEnginePropertyList>(std::move(*other.dictionary_))) {}
GameEnginePropertyList::DictionaryBox& GameEnginePropertyList::DictionaryBox::operator=(
    const DictionaryBox& other) {
    if (this != &other) *dictionary_ = *other.dictionary_;
    return *this;
}

// The entries' keys are const, so a copy is made whole and then moved in.
GameEnginePropertyList& GameEnginePropertyList::operator=(const GameEnginePropertyList& other) {
    // Making the copy first also covers assigning a list from one nested inside itself: the source
    // is fully copied before the old entries, and the source with them, are destroyed.
    if (this != &other) {
        GameEnginePropertyList copy(other);
        *this = std::move(copy);
    }
    return *this;
}
GameEnginePropertyList::DictionaryBox& GameEnginePropertyList::DictionaryBox::operator=(
    DictionaryBox&& other) noexcept {
    if (this != &other) *dictionary_ = std::move(*other.dictionary_);
    return *this;
}
// Defaulted here, where the list is a complete type, because deleting it through the unique_ptr
// requires that.
GameEnginePropertyList::DictionaryBox::~DictionaryBox() = default;
// Compares the contents and not the pointers, so a box equals its own deep copy.
bool GameEnginePropertyList::DictionaryBox::operator==(const DictionaryBox& other) const {
    return *dictionary_ == *other.dictionary_;
}

// Takes the list by value: a caller that moves one in, as the reader does with a nested
// dictionary, avoids the deep copy.
ValueObject::ValueObject(GameEnginePropertyList dictionary) : value_(DictionaryBox(std::move(dictionary))) {}

// Null for any other kind, so it serves as a kind test too. The value goes on owning the list, and
// the pointer must not be used after the value is replaced by another kind or destroyed.
const GameEnginePropertyList* ValueObject::AsDictionary() const {
    const auto* box = std::get_if<DictionaryBox>(&value_);
    return box ? &box->Get() : nullptr;
}

GameEnginePropertyList* ValueObject::AsDictionary() {
    auto* box = std::get_if<DictionaryBox>(&value_);
    return box ? &box->Get() : nullptr;
}

// Serves getString as well as the log. Containers give only their size, which keeps log lines
// short and avoids walking the tree; texts come back in full, so logging callers shorten them.
// Dates use their default form here, not the one written to files.
std::string ValueObject::ToString() const {
    switch (GetKind()) {
        case Kind::Absent:
            return {};
        case Kind::Text:
            return *As<std::string>();
        case Kind::Int32:
            return std::to_string(*As<int32_t>());
        case Kind::Int64:
            return std::to_string(*As<int64_t>());
        case Kind::Float:
            return engine::ToString(*As<float>());
        case Kind::Double:
            return engine::ToString(*As<double>());
        case Kind::Bool:
            return engine::ToString(*As<bool>());
        case Kind::DateTime:
            return As<engine::DateTime>()->ToString();
        case Kind::Dictionary:
            return "<dict of " + std::to_string(AsDictionary()->Count()) + " entries>";
        case Kind::Array:
            return "<array of " + std::to_string(As<Array>()->size()) + " values>";
        case Kind::Data:
            return As<Data>()->text;
    }
    return {};
}

// Clearing first means that a missing or unreadable file leaves an empty list, not the previous
// contents. Both cases return false, and only the unreadable one is logged by ReadFile.
bool GameEnginePropertyList::LoadFromFile(const std::string& file, std::string_view decryptKey) {
    Clear();
    const auto bytes = ReadFile(file);
    if (!bytes) return false;
    return LoadFromData(*bytes, decryptKey, file);
}

bool GameEnginePropertyList::LoadFromData(std::span<const uint8_t> data, std::string_view decryptKey,
                                          std::string_view source) {
    // Repeated here because this method can be called directly; otherwise new entries would merge
    // into the old ones.
    Clear();
    std::string text;
    // An empty key means the bytes are plain XML. The key decides and not the contents, so loading
    // needs the same choice that SaveToFile was given.
    if (!decryptKey.empty()) {
        auto plain = GameEngineCrypt::decrypt(data, decryptKey);
        if (!plain) {
            engine::Log::Error(std::string(kLog) + "Can't decrypt file");
            return false;
        }
        text = std::move(*plain);
    } else {
        text.assign(reinterpret_cast<const char*>(data.data()), data.size());
    }

    std::string error;
    const auto document = engine::ParseXml(text, {}, &error);
    if (!document) {
        engine::Log::Error(std::string(kLog) + "failed to read plist file " + std::string(source) + ": " +
                           error);
        return false;
    }
    // The plist element has to be the last top-level node, after the declaration and doctype that
    // ToXml puts in front of it.
    if (document->nodes.empty() || !document->nodes.back().IsElement("plist")) {
        engine::Log::Error(std::string(kLog) + "plist file missing <plist> nodes." + std::string(source));
        return false;
    }
    const XmlNode& plist = document->nodes.back();
    // Only the first child of the plist element is read; it has to be the dictionary that becomes
    // this list.
    if (plist.children.empty() || !plist.children.front().IsElement("dict")) {
        engine::Log::Error(std::string(kLog) + "missing root dict from plist file: " + std::string(source));
        return false;
    }
    PropertyListReader reader;
    // Fills this list directly, so after a failure it can hold the entries read up to the fault.
    // Structural faults are already logged by the reader; only an abort still needs its line here.
    if (reader.ReadDictionary(plist.children.front(), *this)) return true;
    if (reader.Aborted()) {
        engine::Log::Error(std::string(kLog) + "failed to read plist file " + std::string(source) + ": " +
                           reader.AbortReason());
    }
    return false;
}

std::optional<std::string> GameEnginePropertyList::ToXml() const {
    engine::XmlDocument document;
    document.nodes.push_back(XmlNode::Declaration());
    document.nodes.push_back(XmlNode::Doctype(kDoctype));
    // Added as the last node, both because loading looks for it there and because the reference
    // points into the document's nodes, which must not grow while it is in use.
    XmlNode& plist = document.nodes.emplace_back(XmlNode::Element("plist"));
    plist.SetAttribute("version", "1.0");
    if (!WriteDictionary(*this, plist.AppendElement("dict"))) {
        engine::Log::Error(std::string(kLog) + "failed to save plist data to root dict node: <dict of " +
                           std::to_string(Count()) + " entries>");
        return std::nullopt;
    }
    engine::XmlWriteOptions options;
    options.spaceBeforeSelfClosing = true;
    auto text = engine::WriteXml(document, options);
    if (!text) engine::Log::Error(std::string(kLog) + "failed to write the plist document");
    return text;
}

// The complete text exists before the file is touched, so a list that cannot be written as XML
// returns false and leaves an existing file as it was.
bool GameEnginePropertyList::SaveToFile(const std::string& file, std::string_view encryptKey) const {
    const auto text = ToXml();
    if (!text) return false;
    if (encryptKey.empty()) {
        return GameEngineStorage::WriteToFileAtomically(
            file, {reinterpret_cast<const uint8_t*>(text->data()), text->size()});
    }
    // A cipher failure writes nothing, which the atomic write reports as its own failure.
    const auto cipher = GameEngineCrypt::encrypt(*text, encryptKey);
    // The span only refers to the encrypted bytes, which live in cipher until the write has
    // returned.
    return GameEngineStorage::WriteToFileAtomically(
        file, cipher ? std::span<const uint8_t>(*cipher) : std::span<const uint8_t>());
}

// Every kind has a text, so this getter never warns: an integer 5 gives "5", an array its size
// summary. Only a missing or absent value gives the default.
std::string GameEnginePropertyList::getString(std::string_view key, std::string_view defaultValue) const {
    const ValueObject* value = GetValue(key);
    if (value == nullptr || value->IsAbsent()) return std::string(defaultValue);
    return value->ToString();
}

bool GameEnginePropertyList::getBool(std::string_view key, bool defaultValue) const {
    return GetConverted(*this, key, defaultValue, "boolean", ToBool);
}

int32_t GameEnginePropertyList::getInt(std::string_view key, int32_t defaultValue) const {
    return GetConverted(*this, key, defaultValue, "int", ToInt32);
}

float GameEnginePropertyList::getFloat(std::string_view key, float defaultValue) const {
    return GetConverted(*this, key, defaultValue, "float", ToFloat);
}

double GameEnginePropertyList::getDouble(std::string_view key, double defaultValue) const {
    return GetConverted(*this, key, defaultValue, "double", ToDouble);
}

// Only a stored date counts. A text that looks like a date is not parsed; it gives the default and
// a warning.
engine::DateTime GameEnginePropertyList::getDate(std::string_view key, engine::DateTime defaultValue) const {
    return GetConverted(*this, key, defaultValue, "date", [](const ValueObject& value) {
        const auto* time = value.As<engine::DateTime>();
        return time ? std::optional<engine::DateTime>(*time) : std::nullopt;
    });
}

// Set receives a copy, so the text is still whole for the return. Like the other setters, this
// returns what it was given even when Set refuses an empty key.
std::string GameEnginePropertyList::setString(std::string_view key, std::string text) {
    Set(key, text);
    return text;
}

bool GameEnginePropertyList::setBool(std::string_view key, bool flag) {
    Set(key, flag);
    return flag;
}

int32_t GameEnginePropertyList::setInt(std::string_view key, int32_t number) {
    Set(key, number);
    return number;
}

double GameEnginePropertyList::setDouble(std::string_view key, double number) {
    Set(key, number);
    return number;
}

engine::DateTime GameEnginePropertyList::setDate(std::string_view key, engine::DateTime time) {
    Set(key, time);
    return time;
}

// Counts a missing or absent value as 0 and stores the amount itself. With 5 stored, adding 3
// stores and returns 8; 2147483647 plus 1 gives -2147483648. The key names an entry of this list,
// not a path.
std::optional<int32_t> GameEnginePropertyList::addInt(std::string_view key, int32_t amount) {
    ValueObject* value = Find(key);
    if (value == nullptr || value->IsAbsent()) {
        if (!Set(key, amount)) return std::nullopt;
        return amount;
    }
    // Only integers can be added to: a real, boolean or text stays unchanged with a warning,
    // although getInt would convert it. A 64-bit value must fit into 32 bits and is stored as a
    // 32-bit one afterwards.
    const bool integer = value->GetKind() == Kind::Int32 || value->GetKind() == Kind::Int64;
    const auto current = integer ? ToInt32(*value) : std::nullopt;
    if (!current) {
        WarnUnconverted(key, "int", *value);
        return std::nullopt;
    }
    // Wraps around as the platform's unchecked integers do.
    const auto sum = static_cast<int32_t>(static_cast<uint32_t>(*current) + static_cast<uint32_t>(amount));
    *value = sum;
    return sum;
}

// Asks for the entry only: one that holds an absent value counts as contained, while the typed
// getters treat it as missing. A slash in the key is an ordinary character here.
bool GameEnginePropertyList::ContainsKey(std::string_view key) const {
    return entries_.contains(std::string(key));
}

const ValueObject* GameEnginePropertyList::Find(std::string_view key) const {
    const auto found = entries_.find(std::string(key));
    return found == entries_.end() ? nullptr : &found->second;
}

// Gives write access to the stored value, which addInt and the reader's merging use to change it
// in place. The pointer is good only while the entry exists.
ValueObject* GameEnginePropertyList::Find(std::string_view key) {
    const auto found = entries_.find(std::string(key));
    return found == entries_.end() ? nullptr : &found->second;
}

bool GameEnginePropertyList::Set(std::string_view key, ValueObject value) {
    // An empty key would write a document that stops loading at that entry, losing everything after it.
    if (key.empty()) {
        engine::Log::Warning(std::string(kLog) + "a value cannot be stored under an empty key");
        return false;
    }
    // Replaces the old value as a whole, unlike the merging done while loading. An entry already
    // there under another letter case keeps its spelling: setting "VOLUME" over "volume" leaves
    // the key "volume".
    entries_.insert_or_assign(std::string(key), std::move(value));
    return true;
}

// False when there was no such entry. A removed dictionary takes everything nested in it along,
// and pointers obtained from Find or GetValue into it end too.
bool GameEnginePropertyList::Remove(std::string_view key) {
    return entries_.erase(std::string(key)) > 0;
}

// Walks one dictionary per step: "audio/music/volume" finds "audio" here, "music" inside it, and
// returns the value of "volume". A part that is missing, or a value before the last part that is
// no dictionary, gives null.
const ValueObject* GameEnginePropertyList::GetValue(std::string_view path) const {
    const GameEnginePropertyList* current = this;
    for (;;) {
        const size_t slash = path.find('/');
        // Without a slash the position is npos and substr takes the whole rest, so the last part
        // needs no case of its own.
        const ValueObject* value = current->Find(path.substr(0, slash));
        if (value == nullptr || slash == std::string_view::npos) return value;
        current = value->AsDictionary();
        if (current == nullptr) return nullptr;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace courtrover
