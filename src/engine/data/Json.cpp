#include "engine/data/Json.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <simdjson.h>

namespace engine {

namespace {

// Fills an ordered object whose storage was made at its full size. A repeated key keeps its first place and
// takes the last value, as the text reads.
class ObjectFiller {
public:
    ObjectFiller(Json::object_t& entries, size_t count)
        : entries_(entries), hashed_(count > kLinearSearchUpTo) {
        if (hashed_) seen_.reserve(count);
    }

    void Add(std::string&& key, Json&& value) {
        const bool repeated = hashed_ ? seen_.contains(key) : entries_.count(key) != 0;
        if (repeated) {
            entries_.at(key) = std::move(value);
            return;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        // The storage is never regrown, so the stored keys stay where they are.
        if (hashed_) seen_.insert(entries_.back().first);
    }

private:
    static constexpr size_t kLinearSearchUpTo = 16;
    Json::object_t& entries_;
    bool hashed_;
    std::unordered_set<std::string_view> seen_;
};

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
        ObjectFiller filler(entries, members_.size() - first);
        for (size_t i = first; i < members_.size(); ++i)
            filler.Add(std::move(members_[i].first), std::move(members_[i].second));
    }

    size_t maxDepth_;
    Json root_;
    std::vector<OpenContainer> open_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

// The document a validated parse found, as a Json tree; false when it nests deeper than the limit.
bool Convert(simdjson::dom::element element, int depthLeft, Json& out) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::OBJECT: {
            if (depthLeft <= 0) return false;
            const simdjson::dom::object object = element.get_object().value_unsafe();
            out = Json::object();
            Json::object_t& entries = out.get_ref<Json::object_t&>();
            entries.reserve(object.size());
            ObjectFiller filler(entries, object.size());
            for (const auto [key, value] : object) {
                Json member;
                if (!Convert(value, depthLeft - 1, member)) return false;
                filler.Add(std::string(key), std::move(member));
            }
            return true;
        }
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
            out = std::string(element.get_string().value_unsafe());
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

// Large texts get a parser of their own, so that one big document does not keep its buffers for the run.
constexpr size_t kKeptParserCapacity = size_t{2} << 20;

}  // namespace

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
            if (!Convert(root, maxDepth, document)) return std::nullopt;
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

}  // namespace engine
