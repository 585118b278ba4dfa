#pragma once

// The game's key-value document on the device: a dictionary of text keys and typed values, kept in the XML
// property-list format (version 1.0) and, for the local save, enciphered on disk.
//
// Keys ignore letter case (invariant rules: "Volume" and "VOLUME" are one key) and keep the case under
// which they were first stored. The writer emits the entries in the order they were first stored. Getters
// take a key or a path "a/b/c" through nested dictionaries; setters always store under the literal key.
//
// Reading follows the format's rules with the repairs of a damaged file in mind: whatever the bytes, a load
// ends with false and a line in the log, never with a crash, and what was read before the damage stays.
// A key that occurs again (in any letter case) merges: dictionaries join, arrays append, values replace.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"

namespace courtrover {

class GameEnginePropertyList {
public:
    // A value of some other kind, kept as its text form: written as `data`, read back as text.
    struct Data {
        std::string text;
        bool operator==(const Data&) const = default;
    };

    class ValueObject;
    using Array = std::vector<ValueObject>;

    // A nested dictionary inside a value, copied deeply with it.
    class DictionaryBox {
    public:
        explicit DictionaryBox(GameEnginePropertyList dictionary);
        DictionaryBox(const DictionaryBox& other);
        DictionaryBox(DictionaryBox&& other) noexcept;
        DictionaryBox& operator=(const DictionaryBox& other);
        DictionaryBox& operator=(DictionaryBox&& other) noexcept;
        ~DictionaryBox();

        GameEnginePropertyList& Get() { return *dictionary_; }
        const GameEnginePropertyList& Get() const { return *dictionary_; }
        bool operator==(const DictionaryBox& other) const;

    private:
        std::unique_ptr<GameEnginePropertyList> dictionary_;
    };

    // One value of the document. Integers are 32- or 64-bit and reals float or double in memory; a document
    // read back holds 32-bit integers and floats.
    class ValueObject {
    public:
        enum class Kind {
            Absent,
            Text,
            Int32,
            Int64,
            Float,
            Double,
            Bool,
            DateTime,
            Dictionary,
            Array,
            Data
        };

        ValueObject() = default;
        ValueObject(std::string text) : value_(std::move(text)) {}
        ValueObject(const char* text) : value_(std::string(text)) {}
        ValueObject(int32_t number) : value_(number) {}
        ValueObject(int64_t number) : value_(number) {}
        ValueObject(float number) : value_(number) {}
        ValueObject(double number) : value_(number) {}
        ValueObject(bool flag) : value_(flag) {}
        ValueObject(engine::DateTime time) : value_(time) {}
        ValueObject(GameEnginePropertyList dictionary);
        ValueObject(Array array) : value_(std::move(array)) {}
        ValueObject(Data data) : value_(std::move(data)) {}
        // Any other pointer would quietly become a boolean.
        template <class T>
        ValueObject(T*) = delete;

        Kind GetKind() const { return static_cast<Kind>(value_.index()); }
        bool IsAbsent() const { return GetKind() == Kind::Absent; }

        // The value when it is of that type (std::string, int32_t, int64_t, float, double, bool,
        // engine::DateTime, Array, Data), else nothing.
        template <class T>
        const T* As() const {
            return std::get_if<T>(&value_);
        }
        template <class T>
        T* As() {
            return std::get_if<T>(&value_);
        }
        const GameEnginePropertyList* AsDictionary() const;
        GameEnginePropertyList* AsDictionary();

        // The value as text, as the getters and the log show it.
        std::string ToString() const;

        bool operator==(const ValueObject& other) const = default;

    private:
        std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, engine::DateTime,
                     DictionaryBox, Array, Data>
            value_;
    };

    GameEnginePropertyList() = default;
    GameEnginePropertyList(const GameEnginePropertyList&) = default;
    GameEnginePropertyList(GameEnginePropertyList&&) = default;
    GameEnginePropertyList& operator=(const GameEnginePropertyList& other);
    GameEnginePropertyList& operator=(GameEnginePropertyList&&) = default;

    // Files above this size are refused on reading: no save comes near it, and a damaged length must not
    // exhaust the memory.
    static constexpr size_t kMaximumFileSize = 64u << 20;

    // Loading. Clears the dictionary, then reads the file, deciphered with the key when one is given. True
    // when the whole document was read; a missing file gives false without a log.
    bool LoadFromFile(const std::string& file, std::string_view decryptKey = {});
    // The same for bytes already in memory; `source` names them in the log.
    bool LoadFromData(std::span<const uint8_t> data, std::string_view decryptKey, std::string_view source);
    // Builds the document, enciphers it when a key is given, and replaces the file atomically. False (with
    // the reason in the log) when a value cannot be written, the cipher fails or the file cannot be
    // replaced.
    bool SaveToFile(const std::string& file, std::string_view encryptKey = {}) const;
    // The document's XML text; nothing when a value cannot be written (an absent value).
    std::optional<std::string> ToXml() const;

    // Typed reading. Each takes a key or a path and answers the default when it is absent. A value of
    // another kind is converted: to int with halves to even, a text parsed, a boolean as 1 or 0; a text is
    // true as a boolean only when it is "yes" in any letter case, a number when it is not zero. A value
    // that cannot be converted (a text that is no number asked as int, anything but a date asked as date)
    // gives the default, with a warning.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool getBool(std::string_view key, bool defaultValue = false) const;
    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    double getDouble(std::string_view key, double defaultValue = 0.0) const;
    engine::DateTime getDate(std::string_view key, engine::DateTime defaultValue = {}) const;

    // Typed writing under the literal key; each returns the value stored.
    std::string setString(std::string_view key, std::string text);
    bool setBool(std::string_view key, bool flag);
    int32_t setInt(std::string_view key, int32_t number);
    double setDouble(std::string_view key, double number);
    engine::DateTime setDate(std::string_view key, engine::DateTime time);
    // The integer under the key plus amount, stored and returned; amount itself when the key is absent. A
    // value that is no integer fails the call: nothing is returned, the value stays as it was, and a
    // warning says why.
    std::optional<int32_t> addInt(std::string_view key, int32_t amount);

    // The dictionary's own operations, on literal keys.
    size_t Count() const { return entries_.size(); }
    bool ContainsKey(std::string_view key) const;
    const ValueObject* Find(std::string_view key) const;
    ValueObject* Find(std::string_view key);
    // Stores (or replaces) the value; an existing key keeps its letter case and its place. An empty key is
    // refused (false, with a warning): the document could not be read back past it.
    bool Set(std::string_view key, ValueObject value);
    bool Remove(std::string_view key);
    void Clear() { entries_.clear(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // The value a key or path leads to; nothing when a step is missing or not a dictionary.
    const ValueObject* GetValue(std::string_view path) const;

    bool operator==(const GameEnginePropertyList& other) const { return entries_ == other.entries_; }

private:
    struct KeyHash {
        size_t operator()(const std::string& key) const;
    };
    struct KeyEqual {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    friend class PropertyListReader;

    engine::OrderedMap<std::string, ValueObject, KeyHash, KeyEqual> entries_;
};

}  // namespace courtrover
