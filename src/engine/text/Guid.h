#pragma once

// A 128-bit identifier in the platform's layout: the 16 bytes are those of its byte-array constructor, so
// the first three groups of the text are the little-endian 32-, 16- and 16-bit fields and the last two
// groups are the remaining bytes in order. Bytes 00 01 02 ... 0f read "03020100-0504-0706-0809-0a0b0c0d0e0f".
//
// Random identifiers come from the crypto module's secure random source, handed in through FromRandomBytes;
// nothing here draws random numbers.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static constexpr Guid Empty() { return Guid(); }
    // A version-4 (random) identifier from 16 random bytes: the version and variant bits are set.
    static Guid FromRandomBytes(Bytes randomBytes);

    // "D" (also for an empty format) "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", "N" 32 digits, "B" the D form in
    // braces, "P" in parentheses; lower-case hexadecimal. Other formats are invalid.
    std::string ToString() const;
    std::optional<std::string> TryToString(std::string_view format) const;
    // An invalid format gives ToString().
    std::string ToString(std::string_view format) const;

    // Reads the N, D, B and P forms in either letter case, with white space around.
    static std::optional<Guid> Parse(std::string_view text);
    static bool TryParse(std::string_view text, Guid& result);

    constexpr const Bytes& ToByteArray() const { return bytes_; }
    constexpr bool IsEmpty() const { return bytes_ == Bytes{}; }

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept;
};
