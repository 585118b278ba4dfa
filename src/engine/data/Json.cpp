#include "engine/data/Json.h"

#include <bit>
#include <type_traits>

#include "engine/data/JsonElement.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <simdjson.h>

namespace engine {

namespace {

// Finds a key already in the object being filled, so that a repeated key keeps its first place and takes
// the last value, as the text reads. Small objects are searched in order; larger ones through a table of
// entry numbers by the keys' hashes, made once per parse and reused for every large object, not once per
// object.
class RepeatedKeys {
public:
    void Start(size_t count) {
        hashed_ = count > kSearchedInOrderUpTo;
        if (!hashed_) return;
        size_t capacity = 2 * kSearchedInOrderUpTo;
        while (capacity < 2 * count && capacity < kMostSlotsAtStart)
            capacity *= 2;
        slots_.assign(capacity, kEmpty);
        used_ = 0;
    }

    // The place of the entry with this key, or entries.size() when the key is new.
    size_t Find(const Json::object_t& entries, std::string_view key) {
        if (!hashed_) {
            for (size_t i = 0; i < entries.size(); ++i) {
                if (SameKey(entries.begin()[i].first, key)) return i;
            }
            return entries.size();
        }
        const size_t slot = SlotOf(entries, key);
        return slots_[slot] == kEmpty ? entries.size() : slots_[slot];
    }

    // The entry just added at the end of the object.
    void Added(const Json::object_t& entries) {
        if (!hashed_) return;
        if (2 * (used_ + 1) > slots_.size()) Grow(entries);
        slots_[SlotOf(entries, entries.back().first)] = entries.size() - 1;
        ++used_;
    }

private:
    static constexpr size_t kSearchedInOrderUpTo = 16;
    // The member count a parser gives may fall short (simdjson's stops at 2^24 - 1); the table is made for at
    // most this many slots at first and grows as it fills.
    static constexpr size_t kMostSlotsAtStart = size_t{1} << 16;
    static constexpr size_t kEmpty = static_cast<size_t>(-1);

    static bool SameKey(const std::string& stored, std::string_view key) {
        return stored.size() == key.size() && std::string_view(stored) == key;
    }

    // The slot holding the key, or the empty slot where it would go.
    size_t SlotOf(const Json::object_t& entries, std::string_view key) const {
        const size_t mask = slots_.size() - 1;
        const size_t hash = std::hash<std::string_view>{}(key);
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == kEmpty || SameKey(entries.begin()[slots_[slot]].first, key)) return slot;
        }
    }

    void Grow(const Json::object_t& entries) {
        slots_.assign(slots_.size() * 2, kEmpty);
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            slots_[SlotOf(entries, entries.begin()[i].first)] = i;
    }

    bool hashed_ = false;
    std::vector<size_t> slots_;
    size_t used_ = 0;
};

// Where the value of the next member goes: the new entry's value, or the value of the entry that has the
// key already.
Json& MemberSlot(Json::object_t& entries, RepeatedKeys& keys, std::string_view key) {
    const size_t found = keys.Find(entries, key);
    if (found != entries.size()) return entries.begin()[found].second;
    entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
    keys.Added(entries);
    return entries.back().second;
}

// Builds the document from the parser's events. An object's members are gathered first and its storage is
// made once, at its full size: the library's own builder grows each object member by member, and since an
// ordered object's entries cannot be moved (their keys are const), every growth copies all that the object
// already holds, deep. Nesting beyond the limit stops the parse.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(int maxDepth) : maxDepth_(static_cast<size_t>(maxDepth < 0 ? 0 : maxDepth)) {}

    Json Take() { return std::move(root_); }

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& key) override {
        members_.emplace_back(std::move(key), Json());
        return true;
    }
    bool end_object() override {
        const size_t first = open_.back().first;
        open_.pop_back();
        Json object = Json::object();
        Json::object_t& entries = object.get_ref<Json::object_t&>();
        entries.reserve(members_.size() - first);
        AddMembers(entries, first);
        members_.resize(first);
        return Put(std::move(object));
    }

    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override {
        const size_t first = open_.back().first;
        open_.pop_back();
        Json array = Json::array();
        Json::array_t& elements = array.get_ref<Json::array_t&>();
        elements.assign(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(first)),
                        std::make_move_iterator(items_.end()));
        items_.resize(first);
        return Put(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct OpenContainer {
        bool isObject;
        size_t first;  // its first pending member or element
    };

    bool Open(bool isObject) {
        if (open_.size() >= maxDepth_) return false;
        open_.push_back({isObject, isObject ? members_.size() : items_.size()});
        return true;
    }

    bool Put(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().isObject) {
            members_.back().second = std::move(value);
        } else {
            items_.push_back(std::move(value));
        }
        return true;
    }

    void AddMembers(Json::object_t& entries, size_t first) {
        keys_.Start(members_.size() - first);
        for (size_t i = first; i < members_.size(); ++i)
            MemberSlot(entries, keys_, members_[i].first) = std::move(members_[i].second);
    }

    size_t maxDepth_;
    Json root_;
    std::vector<OpenContainer> open_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
    RepeatedKeys keys_;
};

// The document a validated parse found, as a Json tree. Every value is made in its place: an object's
// storage is made at its full size first and its members are converted straight into their entries.
class TreeBuilder {
public:
    // False when the document nests deeper than the limit.
    bool Convert(simdjson::dom::element element, int depthLeft, Json& out) {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
            case Type::OBJECT:
                return depthLeft > 0 && ConvertObject(element.get_object().value_unsafe(), depthLeft, out);
            case Type::ARRAY: {
                if (depthLeft <= 0) return false;
                const simdjson::dom::array array = element.get_array().value_unsafe();
                out = Json::array();
                Json::array_t& elements = out.get_ref<Json::array_t&>();
                elements.reserve(array.size());
                for (const simdjson::dom::element item : array) {
                    if (!Convert(item, depthLeft - 1, elements.emplace_back())) return false;
                }
                return true;
            }
            case Type::STRING:
                out = element.get_string().value_unsafe();
                return true;
            case Type::INT64: {
                // Whole numbers that are not negative are unsigned, as the JSON library reads them.
                const int64_t value = element.get_int64().value_unsafe();
                out = value >= 0 ? Json(static_cast<uint64_t>(value)) : Json(value);
                return true;
            }
            case Type::UINT64:
                out = element.get_uint64().value_unsafe();
                return true;
            case Type::DOUBLE:
                out = element.get_double().value_unsafe();
                return true;
            case Type::BOOL:
                out = element.get_bool().value_unsafe();
                return true;
            case Type::NULL_VALUE:
                out = nullptr;
                return true;
        }
        return false;
    }

private:
    bool ConvertObject(simdjson::dom::object object, int depthLeft, Json& out) {
        out = Json::object();
        Json::object_t& entries = out.get_ref<Json::object_t&>();
        entries.reserve(object.size());
        // One finder per level of nesting, as an object's members are converted while its parent fills.
        if (keysByLevel_.size() <= level_) keysByLevel_.emplace_back();
        RepeatedKeys& keys = keysByLevel_[level_];
        keys.Start(object.size());
        ++level_;
        bool converted = true;
        for (const auto [key, value] : object) {
            converted = Convert(value, depthLeft - 1, MemberSlot(entries, keys, key));
            if (!converted) break;
        }
        --level_;
        return converted;
    }

    // The finders stay where they are as deeper levels are added.
    std::deque<RepeatedKeys> keysByLevel_;
    size_t level_ = 0;
};

// Large texts get a parser of their own, so that one big document does not keep its buffers for the run.
constexpr size_t kKeptParserCapacity = size_t{2} << 20;

using Handle = std::array<unsigned char, 16>;

template <class T>
T FromHandle(const Handle& handle) {
    static_assert(sizeof(T) == sizeof(Handle) && std::is_trivially_copyable_v<T>);
    return std::bit_cast<T>(handle);
}

template <class T>
Handle ToHandle(const T& value) {
    static_assert(sizeof(T) == sizeof(Handle) && std::is_trivially_copyable_v<T>);
    return std::bit_cast<Handle>(value);
}

}  // namespace

// ---- documents read in place ----

struct JsonDocument::Storage {
    simdjson::dom::document document;
    simdjson::dom::element root;
};

namespace {

// The buffers of documents that were let go, for the next parses: a document's tape is eight bytes for
// every byte of its text, and allocating it afresh for every reply (and for every text read inside one) costs
// a good part of the parse itself. A parse takes the smallest spare that holds its text. Spares are kept up
// to the kept parser's capacity in all, so that one very large reply does not stay in memory for the run.
class SpareDocuments {
public:
    simdjson::dom::document Take(size_t capacity) {
        const std::lock_guard lock(mutex_);
        auto best = spares_.end();
        for (auto spare = spares_.begin(); spare != spares_.end(); ++spare) {
            const size_t held = spare->capacity();
            if (held >= capacity && (best == spares_.end() || held < best->capacity())) best = spare;
        }
        if (best == spares_.end()) return {};
        simdjson::dom::document taken = std::move(*best);
        spares_.erase(best);
        kept_ -= taken.capacity();
        return taken;
    }

    void Give(simdjson::dom::document document) {
        const size_t capacity = document.capacity();
        if (capacity == 0 || capacity > kKeptParserCapacity) return;
        const std::lock_guard lock(mutex_);
        // The smallest go first when the spares would hold too much.
        while (!spares_.empty() &&
               (kept_ + capacity > kKeptParserCapacity || spares_.size() >= kMostSpares)) {
            const auto smallest =
                std::min_element(spares_.begin(), spares_.end(),
                                 [](const simdjson::dom::document& a, const simdjson::dom::document& b) {
                                     return a.capacity() < b.capacity();
                                 });
            if (smallest->capacity() >= capacity) return;
            kept_ -= smallest->capacity();
            spares_.erase(smallest);
        }
        kept_ += capacity;
        spares_.push_back(std::move(document));
    }

private:
    static constexpr size_t kMostSpares = 4;
    std::mutex mutex_;
    std::vector<simdjson::dom::document> spares_;
    size_t kept_ = 0;
};

// Never destroyed: documents may be let go by static owners while the program ends.
SpareDocuments& Spares() {
    static auto* spares = new SpareDocuments();
    return *spares;
}

}  // namespace

JsonDocument::JsonDocument(std::unique_ptr<Storage> storage) : storage_(std::move(storage)) {}

JsonDocument::~JsonDocument() {
    if (storage_) Spares().Give(std::move(storage_->document));
}

std::shared_ptr<const JsonDocument> JsonDocument::Parse(std::string_view text, int maxDepth) {
    try {
        // The parser's own depth limit is the one ParseJson keeps: as many levels of nesting, no more.
        const size_t depth = static_cast<size_t>(maxDepth < 1 ? 1 : maxDepth);
        const size_t capacity = std::max(text.size(), size_t{4096});
        thread_local simdjson::dom::parser keptParser;
        simdjson::dom::parser ownParser;
        const bool kept = text.size() <= kKeptParserCapacity;
        simdjson::dom::parser& parser = kept ? keptParser : ownParser;
        if (parser.max_depth() != depth || parser.capacity() < capacity) {
            if (parser.allocate(kept ? std::max(capacity, parser.capacity()) : capacity, depth) !=
                simdjson::SUCCESS)
                return nullptr;
        }
        auto storage = std::make_unique<Storage>();
        storage->document = Spares().Take(text.size());
        if (parser.parse_into_document(storage->document, text.data(), text.size()).get(storage->root) !=
            simdjson::SUCCESS) {
            Spares().Give(std::move(storage->document));
            return nullptr;
        }
        return std::shared_ptr<const JsonDocument>(new JsonDocument(std::move(storage)));
    } catch (...) {
        // Only allocation failures get here.
        return nullptr;
    }
}

JsonElement JsonDocument::Root() const {
    JsonElement root;
    root.handle_ = ToHandle(storage_->root);
    root.valid_ = true;
    return root;
}

namespace {

using ElementType = simdjson::dom::element_type;

std::optional<ElementType> TypeOf(const Handle& handle, bool valid) {
    if (!valid) return std::nullopt;
    return FromHandle<simdjson::dom::element>(handle).type();
}

}  // namespace

bool JsonElement::is_null() const {
    return TypeOf(handle_, valid_) == ElementType::NULL_VALUE;
}
bool JsonElement::is_boolean() const {
    return TypeOf(handle_, valid_) == ElementType::BOOL;
}
bool JsonElement::is_number() const {
    const auto type = TypeOf(handle_, valid_);
    return type == ElementType::INT64 || type == ElementType::UINT64 || type == ElementType::DOUBLE;
}
bool JsonElement::is_number_integer() const {
    const auto type = TypeOf(handle_, valid_);
    return type == ElementType::INT64 || type == ElementType::UINT64;
}
bool JsonElement::is_number_unsigned() const {
    const auto type = TypeOf(handle_, valid_);
    if (type == ElementType::UINT64) return true;
    return type == ElementType::INT64 &&
           FromHandle<simdjson::dom::element>(handle_).get_int64().value_unsafe() >= 0;
}
bool JsonElement::is_number_float() const {
    return TypeOf(handle_, valid_) == ElementType::DOUBLE;
}
bool JsonElement::is_string() const {
    return TypeOf(handle_, valid_) == ElementType::STRING;
}
bool JsonElement::is_array() const {
    return TypeOf(handle_, valid_) == ElementType::ARRAY;
}
bool JsonElement::is_object() const {
    return TypeOf(handle_, valid_) == ElementType::OBJECT;
}

std::string_view JsonElement::text() const {
    if (!is_string()) return {};
    return FromHandle<simdjson::dom::element>(handle_).get_string().value_unsafe();
}

size_t JsonElement::size() const {
    const auto element = FromHandle<simdjson::dom::element>(handle_);
    if (is_object()) return element.get_object().value_unsafe().size();
    if (is_array()) return element.get_array().value_unsafe().size();
    return 0;
}

bool JsonElement::ToJson(Json& out, int maxDepth) const {
    if (!valid_) {
        out = nullptr;
        return true;
    }
    return TreeBuilder().Convert(FromHandle<simdjson::dom::element>(handle_), maxDepth, out);
}

Json JsonElement::ToJson() const {
    Json out;
    // The document's own parse kept to the depth limit, so that no value is too deep here.
    ToJson(out);
    return out;
}

Json JsonElement::Scalar() const {
    if (!valid_) return Json();
    const auto element = FromHandle<simdjson::dom::element>(handle_);
    switch (element.type()) {
        case ElementType::STRING:
            return Json(element.get_string().value_unsafe());
        case ElementType::INT64: {
            // Whole numbers that are not negative are unsigned, as the JSON library reads them.
            const int64_t value = element.get_int64().value_unsafe();
            return value >= 0 ? Json(static_cast<uint64_t>(value)) : Json(value);
        }
        case ElementType::UINT64:
            return Json(element.get_uint64().value_unsafe());
        case ElementType::DOUBLE:
            return Json(element.get_double().value_unsafe());
        case ElementType::BOOL:
            return Json(element.get_bool().value_unsafe());
        default:
            return Json();
    }
}

JsonElement::Range<JsonElement::MemberIterator> JsonElement::members() const {
    Range<MemberIterator> range;
    if (!is_object()) return range;
    const auto object = FromHandle<simdjson::dom::element>(handle_).get_object().value_unsafe();
    range.first.handle_ = ToHandle(object.begin());
    range.last.handle_ = ToHandle(object.end());
    return range;
}

JsonElement::Range<JsonElement::ElementIterator> JsonElement::elements() const {
    Range<ElementIterator> range;
    if (!is_array()) return range;
    const auto array = FromHandle<simdjson::dom::element>(handle_).get_array().value_unsafe();
    range.first.handle_ = ToHandle(array.begin());
    range.last.handle_ = ToHandle(array.end());
    return range;
}

JsonElement::MemberIterator::value_type JsonElement::MemberIterator::operator*() const {
    // Filled where it is returned: a pair made first and copied there is read back in wider pieces than it
    // was written, which stalls the processor on every member of every record.
    const auto iterator = FromHandle<simdjson::dom::object::iterator>(handle_);
    value_type member;
    member.first = iterator.key();
    member.second.handle_ = ToHandle(iterator.value());
    member.second.valid_ = true;
    return member;
}

JsonElement::MemberIterator& JsonElement::MemberIterator::operator++() {
    auto iterator = FromHandle<simdjson::dom::object::iterator>(handle_);
    ++iterator;
    handle_ = ToHandle(iterator);
    return *this;
}

bool JsonElement::MemberIterator::operator==(const MemberIterator& other) const {
    return FromHandle<simdjson::dom::object::iterator>(handle_) ==
           FromHandle<simdjson::dom::object::iterator>(other.handle_);
}

JsonElement JsonElement::ElementIterator::operator*() const {
    JsonElement value;
    value.handle_ = ToHandle(*FromHandle<simdjson::dom::array::iterator>(handle_));
    value.valid_ = true;
    return value;
}

JsonElement::ElementIterator& JsonElement::ElementIterator::operator++() {
    auto iterator = FromHandle<simdjson::dom::array::iterator>(handle_);
    ++iterator;
    handle_ = ToHandle(iterator);
    return *this;
}

bool JsonElement::ElementIterator::operator==(const ElementIterator& other) const {
    return FromHandle<simdjson::dom::array::iterator>(handle_) ==
           FromHandle<simdjson::dom::array::iterator>(other.handle_);
}

std::string_view JsonKindName(const JsonElement& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number_integer()) return "an integer";
    if (value.is_number_float()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "nothing";
}

std::optional<Json> ParseJson(std::string_view text, int maxDepth) {
    try {
        // The validating parser reads a valid document many times faster than the JSON library. Whatever it
        // refuses (also numbers beyond 64 bits, which the library reads as floating point) goes to the
        // library's own parser, whose answer stands.
        thread_local simdjson::dom::parser keptParser;
        simdjson::dom::parser ownParser;
        simdjson::dom::parser& parser = text.size() <= kKeptParserCapacity ? keptParser : ownParser;
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS) {
            Json document;
            if (!TreeBuilder().Convert(root, maxDepth, document)) return std::nullopt;
            return document;
        }
        DocumentBuilder builder(maxDepth);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
        return builder.Take();
    } catch (...) {
        // Only allocation failures get here: both parsers report syntax errors without throwing.
        return std::nullopt;
    }
}

void ReleaseJson(Json& value, int maxDepth) {
    if (maxDepth <= 0) return;
    if (value.is_object()) {
        Json::object_t& entries = value.get_ref<Json::object_t&>();
        for (auto& entry : entries) {
            if (entry.second.is_structured()) ReleaseJson(entry.second, maxDepth - 1);
        }
        entries.clear();
    } else if (value.is_array()) {
        Json::array_t& elements = value.get_ref<Json::array_t&>();
        for (Json& element : elements) {
            if (element.is_structured()) ReleaseJson(element, maxDepth - 1);
        }
        elements.clear();
    }
}

}  // namespace engine
